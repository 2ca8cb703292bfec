/*
 * Draws random paired data whose trend is absent, linear, quadratic or exponential. The x values
 * are generated on a working span of about 0 to 100000; both lists are then scaled and rounded,
 * and the rounded values are judged by fitting rival regression models. Each generator reports its
 * verdict through needsRetry, and create repeats the draw until that flag and its own range checks
 * agree or the attempts run out. Points are paired by index across xData and yData.
 */
#include "statistics/MScatterPlotData.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPicks.h"
#include "statistics/MExponentialRegression.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MLogarithmicRegression.h"
#include "statistics/MQuadraticRegression.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A retry bound for draws that are accepted almost always.
constexpr int scatterDataDrawCap = 1000;

MStatisticalData scatterEval(const MStatisticalData& x, const std::function<double(double)>& f)
{
    MStatisticalData y;
    for (double v : x)
        y << f(v);
    return y;
}

} // namespace

MScatterPlotData::MScatterPlotData()
{
    reset();
}

MScatterPlotData::~MScatterPlotData() = default;

void MScatterPlotData::reset()
{
    xData.clear();
    yData.clear();
    xScale = std::pow(10.0, getRandWithDistribution(14, 18, 27, 23, 18) - 1);
    yScale = std::pow(10.0, getRandWithDistribution(14, 18, 27, 23, 18) - 1);
    xDigits = getRandom(1, 2);
    yDigits = getRandom(1, 2);
    numPoints = 10;
    correlation = 1;
    model = 0;
    ignoreLogarithmicModel = true;
}

int MScatterPlotData::fewestPoints(int correlation, int model)
{
    // Through four points an exponential trend never fits better than its rivals by the margin asked.
    return correlation != 0 && model == 2 ? 5 : 4;
}

// On success the lists hold an accepted draw; when the attempts run out both are emptied and
// needsRetry is left true. A model outside 0 to 2 becomes 0 and a small numPoints is raised, and
// both changes persist after the call.
bool MScatterPlotData::create()
{
    if (model < 0 || model > 2)
        model = 0;
    numPoints = std::max(numPoints, fewestPoints(correlation, model));
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        needsRetry = false;
        xData.clear();
        yData.clear();
        if (correlation == 0)
            createNoCorrelationData();
        else if (model == 0)
            createLinearData();
        else if (model == 1)
            createQuadraticData();
        else
            createExponentialData();
        // An empty list is given a value that the test below rejects, so no minimum or maximum is
        // asked of it. The ratio test wants the smallest y at most 0.3 of the largest: 20 to 100
        // passes, 40 to 100 does not.
        const double smallestX = xData.isEmpty() ? -99 : xData.minimum();
        const double largestY = yData.isEmpty() ? 0 : yData.maximum();
        const double smallestY = yData.isEmpty() ? 0 : yData.minimum();
        if (needsRetry || smallestX <= 0 || largestY == 0 || smallestY / largestY > 0.3 || largestY > 21000000
            || (largestY > 0 && largestY < 0.5) || numDuplicates() > 2)
            continue;
        return true;
    }
    xData.clear();
    yData.clear();
    needsRetry = true;
    return false;
}

void MScatterPlotData::createXData()
{
    const bool uniform = meetsChance(63);
    for (int draw = 0; draw < scatterDataDrawCap; ++draw) {
        xData.clear();
        if (uniform)
            xData.addDataUniform(numPoints, 0, 100000, 1);
        else
            xData.addDataFastNormal(numPoints, 50000, 24000, 1);
        if (!xData.isEmpty() && xData.minimum() > 0 && xData.minimum() / xData.maximum() <= 0.3)
            return;
    }
}

// A span of 100000 becomes ten times the scale, then values snap to one scale unit for one digit
// or a tenth of it for two. With scale 100 and two digits, 43210 becomes 432.1 and then 430.
void MScatterPlotData::scaleAndRound(MStatisticalData& data, double scale, int digits)
{
    data.multiplyBy(scale / 10000);
    data.roundToNearest(scale / std::pow(10.0, digits - 1));
}

void MScatterPlotData::scaleAndRoundXValues()
{
    scaleAndRound(xData, xScale, xDigits);
}

void MScatterPlotData::scaleAndRoundYValues()
{
    scaleAndRound(yData, yScale, yDigits);
}

void MScatterPlotData::createNoCorrelationData()
{
    createXData();
    if (meetsChance(63))
        yData.addDataUniform(numPoints, 0, 100000, 1);
    else
        yData.addDataFastNormal(numPoints, 50000, 24000, 1);
    scaleAndRoundXValues();
    scaleAndRoundYValues();
    needsRetry = yData.isEmpty() || yData.minimum() <= 0 || !showsNoCorrelation();
}

void MScatterPlotData::createLinearData()
{
    createXData();
    const int low = getRandom(0, 25000);
    const int high = getRandom(std::min(roundUp(low / 0.3), 100000), 100000);
    const bool decreasing = correlation == -1 || (correlation == 2 && meetsChance(50));
    const double start = decreasing ? high : low;
    const double end = decreasing ? low : high;
    const auto f = [=](double x) { return (end - start) / 100000 * x + start; };
    yData = scatterEval(xData, f);
    yData.addNoiseFastNormal(0, 2500);
    // Noise can push a small value to zero or below; such a point goes back onto the line. f
    // expects unscaled x, so this must happen before the scaling.
    for (int i = 0; i < yData.size(); ++i) {
        if (yData[i] <= 0)
            yData[i] = f(xData[i]);
    }
    scaleAndRoundXValues();
    scaleAndRoundYValues();
    needsRetry = !(yData.size() == xData.size() && !yData.isEmpty() && yData.minimum() > 0 && fitsLinearModelBest());
}

// Starts from four spread anchors and draws further x values with weights that grow with the gap
// between the wanted model and one rival at that place, since points there tell the two curves
// apart. Each pass adds one point, even when the wanted model cannot be fitted, so the loop ends.
void MScatterPlotData::growAnchorsWhereModelsDiffer(const std::function<double(double)>& f, bool exponential)
{
    xData.clear();
    xData << getRandom(2000, 8000) << getRandom(22000, 32000) << getRandom(60000, 70000) << getRandom(92000, 98000);
    const int slots = exponential ? 20 : 10;
    const double spacing = exponential ? 5000 : 10000;
    while (xData.size() < numPoints) {
        yData = scatterEval(xData, f);
        const std::unique_ptr<MRegression> own = fit(exponential ? Model::exponential : Model::quadratic);
        const std::unique_ptr<MRegression> other = fit(exponential ? Model::quadratic : Model::linear);
        if (!own->isValid()) {
            xData << getRandom(5000, 95000);
            continue;
        }
        std::vector<unsigned> weights(size_t(slots), 0);
        unsigned long long sum = 0;
        for (int k = 1; k <= slots; ++k) {
            const double difference = std::fabs(own->modelledValue(spacing * k, nullptr)
                                                - other->modelledValue(spacing * k, nullptr));
            // Converting a double beyond the unsigned range is undefined, so the gap is capped
            // first; a NaN fails the comparison and gets the cap too.
            weights[size_t(k - 1)] = difference < 4294967295.0 ? unsigned(difference) : 4294967295u;
            sum += weights[size_t(k - 1)];
        }
        // Halving all weights keeps their proportions, apart from dropped fractions, while
        // bringing the total down: 5000000000 becomes 2500000000 and then 1250000000.
        while (sum > 2000000000ULL) {
            sum = 0;
            for (unsigned& w : weights) {
                w >>= 1;
                sum += w;
            }
        }
        xData << spacing * (getRandWithWeights(weights.data(), slots) + 1);
    }
    // Moves the points off the slot grid. A shift that would leave the range 1000 to 99000 is
    // drawn again, so a point at 100000 needs a shift below -1000. The y values are recomputed
    // afterwards because the x values moved.
    for (double& x : xData) {
        for (int draw = 0; draw < scatterDataDrawCap; ++draw) {
            const double d = fastGetRandomNormal(2000, 0, 1);
            if (x + d > 1000 && x + d < 99000) {
                x += d;
                break;
            }
        }
    }
    yData = scatterEval(xData, f);
    yData.addNoiseFastNormal(0, 1000);
}

void MScatterPlotData::createQuadraticData()
{
    // Shapes 1 and 4 turn near the middle, 2 and 5 climb from a low start to a vertex near 80000,
    // and 3 and 6 drop to one there.
    int shape = 1;
    if (correlation == 2)
        shape = getRandom(1, 6);
    else if (correlation == 1)
        shape = getRandWithDistribution(0, 0, 50, 0, 0, 50);
    else if (correlation == -1)
        shape = getRandWithDistribution(0, 0, 0, 50, 0, 0, 50);
    double y0 = 0;
    double vy = 0;
    double vx = 0;
    const int base = shape > 3 ? shape - 3 : shape;
    // Shapes 4 to 6 mirror the y values of the ranges of shapes 1, 3 and 2.
    const int ranges = shape == 5 ? 3 : shape == 6 ? 2 : base;
    if (ranges == 1) {
        y0 = getRandom(2000, 12000);
        vy = getRandom(80000, 95000);
        vx = getRandom(45000, 55000);
    } else if (ranges == 2) {
        y0 = getRandom(2000, 12000);
        vy = getRandom(80000, 90000);
        vx = getRandom(75000, 85000);
    } else {
        y0 = getRandom(88000, 98000);
        vy = getRandom(10000, 20000);
        vx = getRandom(75000, 85000);
    }
    if (shape > 3) {
        y0 = 100000 - y0;
        vy = 100000 - vy;
    }
    // The parabola with vertex (vx, vy) through (0, y0).
    const double a = (y0 - vy) / (vx * vx);
    // With y0 = 10000, vy = 90000 and vx = 50000, a is -0.000032, so f climbs from 10000 at 0 to
    // 90000 at the vertex and is back at 10000 at 100000.
    const auto f = [=](double x) { return a * (x - vx) * (x - vx) + vy; };
    growAnchorsWhereModelsDiffer(f, false);
    scaleAndRoundXValues();
    scaleAndRoundYValues();
    needsRetry =
        !(yData.size() == xData.size() && !yData.isEmpty() && yData.minimum() > 0 && fitsQuadraticModelBest());
}

void MScatterPlotData::createExponentialData()
{
    const bool decreasing = correlation == -1 || (correlation == 2 && meetsChance(50));
    const double a = getRandom(2000, 10000);
    const double k = getRandom(25000, 35000);
    // Chosen so that f(0) = a and f(k) = 90000: with a = 10000 and k = 25000 the value grows
    // ninefold over every 25000 of x.
    const double b = std::exp(std::log(90000 / a) / k);
    const auto f = [=](double x) { return a * std::pow(b, x); };
    growAnchorsWhereModelsDiffer(f, true);
    // Mirroring x after y is computed reverses the trend without a second formula; it has to
    // precede the scaling, since 100000 is the unscaled span.
    if (decreasing) {
        for (double& x : xData)
            x = 100000 - x;
    }
    scaleAndRoundXValues();
    scaleAndRoundYValues();
    // Small values may round to 0, which the check below refuses. They all become c tenths of
    // yScale instead: 20 for c = 2 and yScale = 100.
    const int c = getRandom(1, 3);
    for (double& y : yData) {
        if (y <= 0)
            y = c * yScale / 10;
    }
    needsRetry =
        !(yData.size() == xData.size() && !yData.isEmpty() && yData.minimum() > 0 && fitsExponentialModelBest());
}

// Counts pairs of equal points, not points: one point occurring three times counts 3, which create
// rejects, while two separate doubles count 2 and pass.
int MScatterPlotData::numDuplicates() const
{
    const qsizetype n = std::min(xData.size(), yData.size());
    int count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (areEqual(xData[i], xData[j], 4) && areEqual(yData[i], yData[j], 4))
                ++count;
        }
    }
    return count;
}

std::unique_ptr<MRegression> MScatterPlotData::fit(Model kind) const
{
    switch (kind) {
    case Model::linear:
        return std::make_unique<MLinearRegression>(&yData, &xData);
    case Model::quadratic:
        return std::make_unique<MQuadraticRegression>(&yData, &xData);
    case Model::exponential:
        return std::make_unique<MExponentialRegression>(&yData, &xData);
    case Model::logarithmic:
        break;
    }
    return std::make_unique<MLogarithmicRegression>(&yData, &xData);
}

// A model that cannot be fitted fails the check as well, so data pass only when every listed model
// is both valid and acceptable.
bool MScatterPlotData::othersStayBelow(std::initializer_list<Model> others, bool withLogarithmic,
                                       const std::function<bool(double)>& acceptable) const
{
    std::vector<Model> models(others);
    if (withLogarithmic)
        models.push_back(Model::logarithmic);
    for (Model kind : models) {
        const std::unique_ptr<MRegression> regression = fit(kind);
        if (!regression->isValid() || !acceptable(regression->rSquared()))
            return false;
    }
    return true;
}

bool MScatterPlotData::showsNoCorrelation() const
{
    return othersStayBelow({Model::linear, Model::quadratic, Model::exponential}, !ignoreLogarithmicModel,
                           [](double r) { return r <= 0.1; });
}

// For a linear r of 0.9 the others may reach about 0.918; for a curved r of 0.96 they may reach
// about 0.8.
bool MScatterPlotData::fitsBest(Model own, double threshold, std::initializer_list<Model> others,
                                bool withLogarithmic) const
{
    const std::unique_ptr<MRegression> regression = fit(own);
    if (!regression->isValid())
        return false;
    const double r = regression->rSquared();
    if (r < threshold)
        return false;
    // The linear model wins unless another is more than 2 % better; the curved ones must beat the others by 20 %.
    if (own == Model::linear)
        return othersStayBelow(others, withLogarithmic, [r](double other) { return other <= 1.02 * r; });
    return othersStayBelow(others, withLogarithmic, [r](double other) { return 1.2 * other <= r; });
}

bool MScatterPlotData::fitsLinearModelBest() const
{
    return fitsBest(Model::linear, 0.75, {Model::quadratic, Model::exponential}, !ignoreLogarithmicModel);
}

bool MScatterPlotData::fitsQuadraticModelBest() const
{
    return fitsBest(Model::quadratic, 0.9, {Model::linear, Model::exponential}, !ignoreLogarithmicModel);
}

bool MScatterPlotData::fitsExponentialModelBest() const
{
    return fitsBest(Model::exponential, 0.9, {Model::linear, Model::quadratic}, !ignoreLogarithmicModel);
}

bool MScatterPlotData::fitsLogarithmicModelBest() const
{
    return fitsBest(Model::logarithmic, 0.75, {Model::linear, Model::quadratic, Model::exponential}, false);
}

// Reorders both lists together, so pairs stay matched. The default pair comparison breaks ties in
// x by y: (3, 5), (1, 2), (3, 4) becomes (1, 2), (3, 4), (3, 5). Lists of unequal length are left
// untouched.
bool MScatterPlotData::sortByX()
{
    if (xData.size() != yData.size() || xData.isEmpty())
        return false;
    std::vector<std::pair<double, double>> points;
    for (qsizetype i = 0; i < xData.size(); ++i)
        points.emplace_back(xData[i], yData[i]);
    std::stable_sort(points.begin(), points.end());
    for (size_t i = 0; i < points.size(); ++i) {
        xData[qsizetype(i)] = points[i].first;
        yData[qsizetype(i)] = points[i].second;
    }
    return true;
}

bool lessThanSortByX(const std::pair<double, double>& a, const std::pair<double, double>& b)
{
    return a.first < b.first;
}
