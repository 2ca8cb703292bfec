/*
 * Exercises the scatter plot problems built by MRealWorldScatterPlotData. Its create call picks a
 * scenario, draws points, fits and rounds a model, then fills in questions, answers and texts. The
 * central check, expectSoundProblem, recomputes the fit by separate arithmetic and works the
 * answers out again from the rounded coefficients. Other tests cover rules special to one
 * scenario, the choice of scenario by model type and units, limits on sample size, and the tables
 * and plots. Draws come from the shared random generator, so tests seed it before calling create.
 */
#include "statistics/MRealWorldScatterPlotData.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MKitPreferences.h"
#include "statistics/ChartSheet.h"
#include "statistics/MDataList.h"
#include "statistics/MExponentialRegression.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MQuadraticRegression.h"
#include "statistics/MScatterPlot.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

int scatterScenarioUnits = 0;

int readScatterScenarioUnits()
{
    return scatterScenarioUnits;
}

// Installs the Units preference for one test and restores "either" afterwards.
class ScatterScenarioUnits
{
public:
    // The variable is set before the reader is installed, so the first read already sees the
    // wanted value.
    explicit ScatterScenarioUnits(int units)
    {
        scatterScenarioUnits = units;
        setUnitsPreferenceReader(readScatterScenarioUnits);
    }
    // Runs at the end of the scope even when an ASSERT returns early, so the global reader cannot
    // leak into the next row or test.
    ~ScatterScenarioUnits()
    {
        scatterScenarioUnits = 0;
        setUnitsPreferenceReader(nullptr);
    }
};

std::string scatterText(const CString& text)
{
    return QString(text).toStdString();
}

bool scatterIsMultiple(double value, double step)
{
    // The quotient is compared with its nearest whole number because steps such as 0.05 are not
    // exact in binary.
    return std::fabs(value / step - std::round(value / step)) < 1e-6;
}

// A least-squares fit in plain doubles, independent of the regression classes: coefficients of y = c0 + c1 x
// (+ c2 x²), or for the exponential model a and b of y = a b^x.
struct ScatterScenarioFit
{
    // 0 is linear, 1 quadratic and 2 exponential. The evaluation below treats whatever is neither
    // of the first two as exponential.
    int type = 0;
    // Lowest power first: two entries for a line, three for a quadratic, and a then b for an
    // exponential. Empty means the coefficients could not be read.
    std::vector<double> c;

    double at(double x) const
    {
        if (type == StatsModel::Linear)
            return c[0] + c[1] * x;
        if (type == StatsModel::Quadratic)
            return c[0] + c[1] * x + c[2] * x * x;
        return c[0] * std::pow(c[1], x);
    }
};

ScatterScenarioFit scatterScenarioFit(const MRealWorldScatterPlotData& data)
{
    ScatterScenarioFit fit;
    // A model type that is neither linear nor quadratic counts as exponential.
    fit.type =
        data.modelType == StatsModel::Linear || data.modelType == StatsModel::Quadratic ? data.modelType : 2;
    // An exponential is fitted as a straight line through ln y, since ln(a b^x) = ln a + x ln b,
    // so it needs degree 1.
    const int degree = fit.type == StatsModel::Quadratic ? 2 : 1;
    // Normal equations in u = x - mean of x (well conditioned even for calendar years), solved by
    // Gauss-Jordan elimination in long doubles, then expanded back to powers of x.
    long double mean = 0;
    for (double x : data.xData)
        mean += x;
    mean /= data.xData.size();
    // One row for each coefficient, with the right-hand side in column degree + 1. For a line only
    // the upper left 2 by 3 part is used.
    long double m[3][4] = {};
    for (int i = 0; i < data.xData.size(); ++i) {
        const long double u = data.xData[i] - mean;
        // Taking the logarithm requires every y to be above 0 in the exponential case.
        const long double y =
            fit.type == 2 ? std::log(static_cast<long double>(data.yData[i])) : data.yData[i];
        // Row r, column k gathers the sum of u^(r + k). For r = k = 0 each point adds 1, even one
        // with u = 0, because pow(0, 0) is 1, so m[0][0] ends up as the number of points.
        for (int r = 0; r <= degree; ++r) {
            for (int k = 0; k <= degree; ++k)
                m[r][k] += std::pow(u, r + k);
            m[r][degree + 1] += y * std::pow(u, r);
        }
    }
    // Clears each column both above and below the diagonal. No rows are swapped: these normal
    // equations have positive pivots as long as there are more distinct x values than the degree.
    for (int col = 0; col <= degree; ++col) {
        for (int r = 0; r <= degree; ++r) {
            if (r == col)
                continue;
            const long double f = m[r][col] / m[col][col];
            // Starting at col is enough, as the entries to its left in the pivot row are already
            // zero.
            for (int k = col; k <= degree + 1; ++k)
                m[r][k] -= f * m[col][k];
        }
    }
    // After elimination only the diagonal and the right-hand side matter. d[2] stays 0 for a line,
    // which lets the expansion below serve both degrees.
    long double d[3] = {};
    for (int r = 0; r <= degree; ++r)
        d[r] = m[r][degree + 1] / m[r][r];
    // Multiplies out d0 + d1 (x - mean) + d2 (x - mean)². With mean 3 and d = 5, 2, 1 this gives 5
    // - 6 + 9 = 8 and 2 - 6 = -4, so the curve is 8 - 4x + x².
    fit.c = {static_cast<double>(d[0] - d[1] * mean + d[2] * mean * mean),
             static_cast<double>(d[1] - 2 * d[2] * mean)};
    if (degree == 2)
        fit.c.push_back(static_cast<double>(d[2]));
    // Undoes the logarithm: the line's constant is ln a and its slope is ln b.
    if (fit.type == 2)
        fit.c = {std::exp(fit.c[0]), std::exp(fit.c[1])};
    return fit;
}

// The coefficients of the fitted model, read from its values at -1, 0 and 1.
ScatterScenarioFit scatterFittedCoefficients(const MRealWorldScatterPlotData& data)
{
    ScatterScenarioFit fit;
    fit.type =
        data.modelType == StatsModel::Linear || data.modelType == StatsModel::Quadratic ? data.modelType : 2;
    double below = 0;
    double zero = 0;
    double one = 0;
    // If the model has no value at one of the three points, the fit is returned without
    // coefficients, and the caller's comparison of sizes reports it.
    if (!data.fittedModel.asDecimal(below, 'x', -1) || !data.fittedModel.asDecimal(zero, 'x', 0) ||
        !data.fittedModel.asDecimal(one, 'x', 1))
        return fit;
    // A line has slope f(1) - f(0), and an exponential has b = f(1) / f(0). For y = 2x² + 3x + 1
    // the values at -1, 0 and 1 are 0, 1 and 6, so the middle coefficient is (6 - 0) / 2 = 3 and
    // the square's is (6 + 0 - 2) / 2 = 2.
    if (fit.type == StatsModel::Linear)
        fit.c = {zero, one - zero};
    else if (fit.type == StatsModel::Quadratic)
        fit.c = {zero, (one - below) / 2, (one + below - 2 * zero) / 2};
    else
        fit.c = {zero, one / zero};
    return fit;
}

struct ScatterScenarioRow
{
    int scenario;
    StatsModel::Type model;
    // The grid the x values lie on. It also sets the slack allowed at the ends of the ranges.
    double xStep;
    // Whether the scenario explains the slope in words; where this is false, slopeMeaning must be
    // empty.
    bool hasSlopeMeaning;
};

const ScatterScenarioRow scatterScenarioRows[] = {
    {101, StatsModel::Linear, 0.05, true},    {102, StatsModel::Linear, 50, true},
    {103, StatsModel::Linear, 25, true},      {104, StatsModel::Linear, 1, true},
    {105, StatsModel::Linear, 1, true},       {106, StatsModel::Linear, 1, true},
    {107, StatsModel::Linear, 1, true},       {108, StatsModel::Linear, 1, true},
    {109, StatsModel::Linear, 0.1, true},     {110, StatsModel::Linear, 1, true},
    {201, StatsModel::Quadratic, 0.05, true}, {202, StatsModel::Quadratic, 1, false},
    {203, StatsModel::Quadratic, 1, false},   {204, StatsModel::Quadratic, 1, true},
    {205, StatsModel::Quadratic, 1, true},    {206, StatsModel::Quadratic, 1, false},
    {207, StatsModel::Quadratic, 1, false},   {301, StatsModel::Exponential, 1, false},
    {302, StatsModel::Exponential, 1, true},  {303, StatsModel::Exponential, 1, false},
    {304, StatsModel::Exponential, 1, false},
};

// The checks every accepted problem must pass, whatever its scenario.
void expectSoundProblem(const MRealWorldScatterPlotData& data, const ScatterScenarioRow& row, int size)
{
    // An ASSERT here returns from this function only, and the caller goes on to its next seed. The
    // size checks must come first because the loop below indexes both lists.
    ASSERT_EQ(data.scenario, row.scenario);
    ASSERT_EQ(data.xData.size(), size);
    ASSERT_EQ(data.yData.size(), size);
    for (int i = 0; i < size; ++i) {
        EXPECT_TRUE(scatterIsMultiple(data.xData[i], row.xStep)) << data.xData[i];
        // Half a step of slack lets a value near the end of the range be rounded outwards to the
        // grid.
        EXPECT_GE(data.xData[i], data.dataRange.low - row.xStep / 2);
        EXPECT_LE(data.xData[i], data.dataRange.high + row.xStep / 2);
        // Strictly rising x rules out duplicates and makes first() and last() the smallest and
        // largest, which the interpolation checks rely on.
        if (i > 0) {
            EXPECT_LT(data.xData[i - 1], data.xData[i]);
        }
        EXPECT_TRUE(std::isfinite(data.yData[i]));
    }
    // The oyster questions speak of calendar years, the data of years since 1900.
    const double shift = row.scenario == 303 ? 1900 : 0;
    // Brings the question back to the scale of the data: for the oysters, a question about 1950 is
    // x = 50.
    const double interpolationX = data.interpolationX - shift;
    const double extrapolationX = data.extrapolationX - shift;
    EXPECT_GT(interpolationX, data.xData.first());
    EXPECT_LT(interpolationX, data.xData.last());
    EXPECT_GE(extrapolationX, data.extrapolationRange.low - row.xStep / 2);
    EXPECT_LE(extrapolationX, data.extrapolationRange.high + row.xStep / 2);
    // None of the three questions may be answered by reading a point straight out of the table.
    EXPECT_FALSE(data.xData.contains(interpolationX));
    EXPECT_FALSE(data.xData.contains(extrapolationX));
    EXPECT_FALSE(data.yData.contains(data.inverseY));
    ASSERT_FALSE(data.inverseAnswers.isEmpty());
    EXPECT_GE(data.interpolationAnswer, 0);
    EXPECT_GE(data.extrapolationAnswer, 0);

    // The fitted model read back as coefficients: each has at most modelSigFigs figures and is the rounding
    // of an independent least-squares fit; the answers are then recomputed from them in doubles.
    const ScatterScenarioFit fit = scatterFittedCoefficients(data);
    const ScatterScenarioFit exact = scatterScenarioFit(data);
    // A model that could not be evaluated has no coefficients, so this also stops the loops below
    // from indexing an empty list.
    ASSERT_EQ(fit.c.size(), exact.c.size()) << scatterText(data.fittedModel.print());
    // Rounding each coefficient to modelSigFigs moves the curve by at most half a unit of each one's last
    // figure times the power of x; beyond that the fit itself is off.
    std::vector<double> units;
    for (size_t k = 0; k < fit.c.size(); ++k) {
        SCOPED_TRACE("coefficient " + std::to_string(k) + " of " + scatterText(data.fittedModel.print()));
        // Rounding a coefficient that is already rounded must change nothing beyond floating-point
        // noise. The fixed term keeps the tolerance above 0 when the coefficient is very small.
        EXPECT_NEAR(fit.c[k], roundToSignificantFigures(fit.c[k], data.modelSigFigs),
                    1e-9 * std::fabs(fit.c[k]) + 1e-12);
        // The place value of the last kept figure. For 84.46 at three figures, floor(log10) is 1,
        // so the unit is 10^(1 - 3 + 1) = 0.1.
        units.push_back(
            std::pow(10.0, std::floor(std::log10(std::fabs(exact.c[k]))) - data.modelSigFigs + 1));
    }
    // These classes take the y values first and the x values second, by address, so data must
    // outlive them.
    const MQuadraticRegression quadratic(&data.yData, &data.xData);
    const MLinearRegression linear(&data.yData, &data.xData);
    const MExponentialRegression exponential(&data.yData, &data.xData);
    const MRegression& regression = fit.type == 0   ? static_cast<const MRegression&>(linear)
                                    : fit.type == 1 ? static_cast<const MRegression&>(quadratic)
                                                    : static_cast<const MRegression&>(exponential);
    for (double x : data.xData) {
        bool defined = false;
        const double unrounded = regression.modelledValue(x, &defined);
        EXPECT_TRUE(defined);
        // Tests the library's fit before any rounding, so a failure here points at the regression
        // and not at the rounding of its coefficients.
        EXPECT_NEAR(unrounded, exact.at(x), 1e-7 * std::fabs(exact.at(x))) << "unrounded fit at " << x;
        double bound = 0;
        if (fit.type == 2) {
            // Two effects add up: half a unit in a shifts the value by that much times b^x, and
            // half a unit in b shifts it by about a |x| b^(|x| - 1) times that half unit. Using
            // the larger base b + units / 2 and the factor 1.001 leaves room for the two errors
            // acting together.
            bound = (units[0] / 2 * std::pow(exact.c[1], x) +
                     exact.c[0] * std::fabs(x) * std::pow(exact.c[1] + units[1] / 2, std::fabs(x) - 1) *
                         units[1] / 2) *
                    1.001;
        } else {
            // For y = 1.2 + 0.35x at two figures the units are 0.1 and 0.01, so at x = 10 the
            // curve may move by 0.05 + 0.005 * 10 = 0.1.
            for (size_t k = 0; k < units.size(); ++k)
                bound += units[k] / 2 * std::pow(std::fabs(x), double(k));
        }
        EXPECT_LE(std::fabs(fit.at(x) - exact.at(x)), bound * 1.0001 + 1e-9)
            << "at x = " << x << " of " << scatterText(data.fittedModel.print());
    }
    const auto expectAnswer = [&](double answer, double x) {
        const double value = fit.at(x);
        // Answers are rounded to a multiple of yAnswerStep, so they may differ from the model's
        // value by half a step. The second term covers floating-point error and grows with the
        // size of the value.
        EXPECT_NEAR(answer, value, data.yAnswerStep / 2 + 1e-9 * std::max(1.0, std::fabs(value)))
            << "at " << x;
    };
    expectAnswer(data.interpolationAnswer, interpolationX);
    expectAnswer(data.extrapolationAnswer, extrapolationX);
    // There may be several inverse answers, since a parabola can reach the same y at two places;
    // each is checked alone.
    for (double answer : data.inverseAnswers) {
        const double x = answer - shift;
        EXPECT_TRUE(scatterIsMultiple(answer, data.xAnswerStep)) << answer;
        // The x being asked for must not already appear in one of the other two questions.
        EXPECT_FALSE(areEqual(answer, data.interpolationX, 4) || areEqual(answer, data.extrapolationX, 4));
        EXPECT_GE(x, data.answerRange.low - data.xAnswerStep);
        EXPECT_LE(x, data.answerRange.high + data.xAnswerStep);
        // Within half an answer step of an x where the model gives inverseY.
        const double slope = std::max(std::fabs(fit.at(x + data.xAnswerStep) - fit.at(x)),
                                      std::fabs(fit.at(x) - fit.at(x - data.xAnswerStep)));
        // The variable slope is the larger change in y over one answer step to either side, not a
        // rate. For y = 3x and a step of 0.1 it is 0.3, so an answer rounded by at most half a
        // step may miss inverseY by 0.15.
        EXPECT_LE(std::fabs(fit.at(x) - data.inverseY), slope / 2 + 1e-6 * std::fabs(data.inverseY) + 1e-9)
            << "inverse answer " << answer << " for " << data.inverseY;
    }

    // Texts: every field filled, every format consumed.
    for (const CString* text : {&data.title, &data.xAxisTitle, &data.yAxisTitle, &data.xColumnTitle,
                                &data.yColumnTitle, &data.interpolationQuestion, &data.extrapolationQuestion,
                                &data.inverseQuestion, &data.interceptMeaning}) {
        EXPECT_FALSE(text->IsEmpty());
        // A leftover format mark would mean a value was never put into the sentence.
        EXPECT_EQ(text->Find("%g"), -1) << scatterText(*text);
        EXPECT_EQ(text->Find("%s"), -1) << scatterText(*text);
    }
    EXPECT_EQ(!data.slopeMeaning.IsEmpty(), row.hasSlopeMeaning);
    // Starts with the correct meanings, so a failed insert catches a wrong choice that equals a
    // right one as well as two equal wrong ones.
    std::set<std::string> meanings = {scatterText(data.interceptMeaning), scatterText(data.slopeMeaning)};
    for (const CString& wrong : data.wrongMeanings) {
        EXPECT_FALSE(wrong.IsEmpty());
        EXPECT_TRUE(meanings.insert(scatterText(wrong)).second) << scatterText(wrong);
    }
    // Formatted with %g so that the number can be searched for in the question's text.
    CString interpolationText;
    interpolationText.Format("%g", data.interpolationX);
    EXPECT_GE(data.interpolationQuestion.Find(interpolationText), 0)
        << scatterText(data.interpolationQuestion);
    CString extrapolationText;
    extrapolationText.Format("%g", data.extrapolationX);
    EXPECT_GE(data.extrapolationQuestion.Find(extrapolationText), 0)
        << scatterText(data.extrapolationQuestion);
    EXPECT_EQ(data.modelStatement.count(), 7);
    EXPECT_EQ(data.dataModelStatement.count(), 7);
    EXPECT_EQ(data.dataIntroduction.count(), 1);
}

} // namespace

TEST(RealWorldScatterPlotData, EveryScenarioMakesSoundProblemsOverManySeeds)
{
    // One object is reused for all scenarios and seeds, so anything left over from the previous
    // problem would show up in the checks.
    MRealWorldScatterPlotData data;
    for (const ScatterScenarioRow& row : scatterScenarioRows) {
        for (unsigned seed = 1; seed <= 16; ++seed) {
            SCOPED_TRACE("scenario " + std::to_string(row.scenario) + " seed " + std::to_string(seed));
            vnSrand(seed);
            // Sizes run from 5 to 9 as the seed changes: seed 5 gives 5 points and seed 4 gives 9.
            const int size = 5 + int(seed % 5);
            ASSERT_TRUE(data.create(size, row.model, MRealWorldScatterPlotData::Scenario(row.scenario)));
            expectSoundProblem(data, row, size);
        }
    }
}

namespace {

// A math list as plain text, numbers in brackets: "[3]rd", "$12,346".
std::string scatterUnitsText(const MMathList& list)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        if (object->getType() == MMathObject::expressionType) {
            double value = 0;
            // There is no variable to fill in, so the expression must be a plain number. If it is
            // not, the failure is recorded and the text shows 0.
            EXPECT_TRUE(object->extractExpression().asDecimal(value, 0, 0));
            CString number;
            number.Format("[%g]", value);
            text += scatterText(number);
        } else {
            text += scatterText(object->extractString());
        }
    }
    return text;
}

// The text of a statement list (its text objects only).
std::string scatterStatementText(const MMathList& list)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i) {
        // Numbers and other objects are skipped, so a phrase can only be found if it lies in the
        // text objects, which are joined with nothing between them.
        if (list[i]->getType() == MMathObject::textType)
            text += scatterText(list[i]->extractString());
    }
    return text;
}

double scatterModelAt(const MExpression& model, double x)
{
    double value = 0;
    // A failed evaluation is recorded as a test failure and the function then returns a value that
    // callers should not rely on.
    EXPECT_TRUE(model.asDecimal(value, 'x', x));
    return value;
}

} // namespace

TEST(RealWorldScatterPlotData, ScenarioRulesHoldOverSeeds)
{
    using Data = MRealWorldScatterPlotData;
    struct Row
    {
        const char* name;
        int scenario;
        StatsModel::Type model;
        // The rule for this scenario. An ASSERT inside it leaves only the lambda, so the remaining
        // seeds and rows still run.
        std::function<void(const Data&)> check;
    };
    const Row rows[] = {
        {"marriage licenses: five figures, Q3 with commas", 105, StatsModel::Linear,
         [](const Data& d) {
             EXPECT_EQ(d.modelSigFigs, 5);
             EXPECT_DOUBLE_EQ(d.inverseY, roundToSignificantFigures(d.inverseY, 2));
             EXPECT_GE(d.inverseQuestion.Find(addCommasToNumber(d.inverseY, 0)), 0)
                 << scatterText(d.inverseQuestion);
             // At 1000 or more the number must contain a comma, which makes the search for one
             // below meaningful.
             EXPECT_GE(d.inverseY, 1000);
             EXPECT_GE(d.inverseQuestion.Find(","), 0);
         }},
        {"hurricane extrapolates below the data", 107, StatsModel::Linear,
         [](const Data& d) { EXPECT_LT(d.extrapolationX, d.xData.minimum()); }},
        {"cereal country matches its line", 108, StatsModel::Linear,
         [](const Data& d) {
             const std::map<std::string, double> slopes = {
                 {"China", 90.38},     {"the United Kingdom", 84.161}, {"Colombia", 43.691},
                 {"Cameroon", 22.084}, {"the Philippines", 49.665},    {"the United States", 84.46}};
             // For a straight line the difference between the values at 1 and 0 is the slope, here
             // taken before the coefficients are rounded.
             const double slope = scatterModelAt(d.trueModel, 1) - scatterModelAt(d.trueModel, 0);
             int matches = 0;
             for (const auto& [country, countrySlope] : slopes) {
                 const bool named = scatterStatementText(d.modelStatement).find(" in " + country + " is") !=
                                    std::string::npos;
                 // Checked in both directions: the country with the matching slope must be named,
                 // and no other may be. The wording searched for includes " in " and " is" so that
                 // it matches the statement's own phrase.
                 EXPECT_EQ(named, std::fabs(slope - countrySlope) < 1e-6) << country;
                 matches += named;
                 if (named) {
                     EXPECT_NE(scatterStatementText(d.dataIntroduction).find(country), std::string::npos);
                 }
             }
             // Guards against a slope that belongs to no listed country, for which the comparisons
             // above would all hold with nothing named.
             EXPECT_EQ(matches, 1);
         }},
        {"nickels: whole counts from 1, inverse of one figure", 109, StatsModel::Linear,
         [](const Data& d) {
             EXPECT_TRUE(d.yData.allValuesIntegers());
             EXPECT_GE(d.yData.minimum(), 1);
             EXPECT_DOUBLE_EQ(d.inverseY, roundToSignificantFigures(d.inverseY, 1));
         }},
        {"seed: whole percents", 110, StatsModel::Linear,
         [](const Data& d) {
             EXPECT_TRUE(d.yData.allValuesIntegers());
             EXPECT_GE(d.yData.minimum(), 0);
             EXPECT_LE(d.yData.maximum(), 100);
             EXPECT_NE(scatterText(d.inverseQuestion).find("% chance"), std::string::npos);
         }},
        {"quadratic cereal yields at least 1000", 205, StatsModel::Quadratic,
         [](const Data& d) {
             EXPECT_GE(d.interpolationAnswer, 1000);
             EXPECT_GE(d.extrapolationAnswer, 1000);
         }},
        {"championships: upward curve, singular exactly for one", 207, StatsModel::Quadratic,
         [](const Data& d) {
             // Reads the x² coefficient alone. It must be at least 0.001, so the parabola opens
             // upwards and is not almost flat.
             double square = 0;
             ASSERT_TRUE(d.fittedModel.getSumOfTerms(2, 0, 0).asDecimal(square, 0, 0));
             EXPECT_GE(square, 0.001);
             EXPECT_GE(d.yData.minimum(), 0);
             // At most half of the points may be zero, which for 8 points means 4.
             const auto zeros = std::count(d.yData.begin(), d.yData.end(), 0.0);
             EXPECT_LE(zeros, d.yData.size() / 2);
             EXPECT_GE(d.inverseY, 0.5);
             // The question mark right after the word keeps the plural from matching, since
             // "championships?" has an s in between.
             const bool singular = scatterText(d.inverseQuestion).find(" championship?") != std::string::npos;
             EXPECT_EQ(singular, areEqual(d.inverseY, 1, 4)) << scatterText(d.inverseQuestion);
         }},
        {"investment: principal and growth", 301, StatsModel::Exponential,
         [](const Data& d) {
             // The value at 0 is the starting amount, and the value at 1 divided by it is the
             // yearly factor. Factors from 1.02 to 1.15 stand for growth of 2 to 15 percent, with
             // a tiny allowance for division error.
             const double principal = scatterModelAt(d.trueModel, 0);
             const double growth = scatterModelAt(d.trueModel, 1) / principal;
             EXPECT_TRUE(scatterIsMultiple(principal, 100));
             EXPECT_GE(principal, 1000);
             EXPECT_LE(principal, 10000);
             EXPECT_GE(growth, 1.02 - 1e-12);
             EXPECT_LE(growth, 1.15 + 1e-12);
         }},
        {"oysters: data in years since 1900, questions in calendar years", 303, StatsModel::Exponential,
         [](const Data& d) {
             // The data keep x between 0 and 100 while the questions ask about 1900 to 2000.
             // Extrapolation goes backwards, to 1860 at the earliest, which is x = -40.
             EXPECT_GE(d.xData.minimum(), 0);
             EXPECT_LE(d.xData.maximum(), 100);
             EXPECT_GE(d.interpolationX, 1900);
             EXPECT_LE(d.interpolationX, 2000);
             EXPECT_GE(d.extrapolationX, 1860);
             EXPECT_LE(d.extrapolationX, 1890);
             for (double answer : d.inverseAnswers) {
                 EXPECT_GE(answer, 1800);
                 EXPECT_LE(answer, 2025);
             }
             EXPECT_GE(d.yData.minimum(), 1);
         }},
        {"city: a times b to the x with three figures", 304, StatsModel::Exponential,
         [](const Data& d) {
             // At x = 0 the model gives a, and the ratio to its value at 1 gives b. The value at 5
             // then confirms that the curve really has the form a b^x.
             const double a = scatterModelAt(d.fittedModel, 0);
             const double b = scatterModelAt(d.fittedModel, 1) / a;
             EXPECT_NEAR(a, roundToSignificantFigures(a, 3), 1e-9 * a);
             EXPECT_NEAR(b, roundToSignificantFigures(b, 3), 1e-9);
             EXPECT_NEAR(scatterModelAt(d.fittedModel, 5), a * std::pow(b, 5), 1e-9 * a * std::pow(b, 5));
         }},
    };
    MRealWorldScatterPlotData data;
    for (const Row& row : rows) {
        // Different seeds from the test of all scenarios, so these rules are tried on other draws.
        for (unsigned seed = 101; seed <= 110; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            ASSERT_TRUE(data.create(8, row.model, MRealWorldScatterPlotData::Scenario(row.scenario)));
            row.check(data);
        }
    }
}

TEST(RealWorldScatterPlotData, RandomScenariosKeepToTheGroupAndTheUnitsPreference)
{
    struct Row
    {
        const char* name;
        int units;
        StatsModel::Type model;
        std::set<int> allowed;
    };
    // The preference removes scenarios tied to the other system: imperial drops 102, 106 and 108
    // from the linear group, metric drops 101 and 103. A type outside the enum falls into the
    // exponential group.
    const Row rows[] = {
        {"linear, either", 0, StatsModel::Linear, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
        {"linear, imperial only", 2, StatsModel::Linear, {101, 103, 104, 105, 107, 109, 110}},
        {"linear, metric only", 1, StatsModel::Linear, {102, 104, 105, 106, 107, 108, 109, 110}},
        {"quadratic, imperial only", 2, StatsModel::Quadratic, {201, 202, 203, 204, 206, 207}},
        {"quadratic, metric only", 1, StatsModel::Quadratic, {202, 203, 204, 205, 206, 207}},
        {"exponential", 2, StatsModel::Exponential, {301, 302, 303, 304}},
        {"a model type out of range draws as exponential", 0, StatsModel::Type(7), {301, 302, 303, 304}},
    };
    MRealWorldScatterPlotData data;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives for one pass of the loop, so each row starts from the resting preference.
        const ScatterScenarioUnits units(row.units);
        vnSrand(7);
        std::set<int> seen;
        for (int draw = 0; draw < 400; ++draw)
            seen.insert(MRealWorldScatterPlotData::drawScenario(row.model));
        // Equality asks for two things: nothing outside the group was drawn, and each allowed
        // scenario came up at least once in the 400 draws.
        EXPECT_EQ(seen, row.allowed);
        for (int trial = 0; trial < 6; ++trial) {
            ASSERT_TRUE(data.create(7, row.model, MRealWorldScatterPlotData::RandomScenario));
            EXPECT_TRUE(row.allowed.count(data.scenario)) << data.scenario;
            // The type is kept as it was passed, even the out-of-range 7, although the scenario
            // comes from the exponential group.
            EXPECT_EQ(data.modelType, row.model);
        }
    }
    // A scenario outside the table draws from the model type's group.
    vnSrand(8);
    ASSERT_TRUE(data.create(7, StatsModel::Quadratic, MRealWorldScatterPlotData::Scenario(999)));
    EXPECT_GE(data.scenario, 201);
    EXPECT_LE(data.scenario, 207);
}

TEST(RealWorldScatterPlotData, InvestmentOfEightPointsAvoidsTheQuestionValues)
{
    vnSrand(301);
    MRealWorldScatterPlotData data;
    ASSERT_TRUE(data.create(8, StatsModel::Exponential, MRealWorldScatterPlotData::Investment));
    ASSERT_EQ(data.xData.size(), 8);
    EXPECT_TRUE(std::is_sorted(data.xData.begin(), data.xData.end()));
    // Removing duplicates from a sorted copy reports 0 removed, so all eight years differ.
    EXPECT_EQ(MStatisticalData(data.xData.sorted()).removeDuplicates(), 0);
    EXPECT_FALSE(data.inverseAnswers.isEmpty());
    for (double x : data.xData) {
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 20);
        // Stricter than the exact lookup in expectSoundProblem: values that areEqual treats as the
        // same are refused too, and the inverse answers are included.
        EXPECT_FALSE(areEqual(x, data.interpolationX, 4));
        EXPECT_FALSE(areEqual(x, data.extrapolationX, 4));
        for (double answer : data.inverseAnswers)
            EXPECT_FALSE(areEqual(x, answer, 4)) << answer;
    }
    EXPECT_NE(scatterStatementText(data.modelStatement).find("'s investment"), std::string::npos);
}

TEST(RealWorldScatterPlotData, AttemptsAreBoundedAndSmallSamplesRaised)
{
    MRealWorldScatterPlotData data;
    vnSrand(3);
    ASSERT_TRUE(data.create(1, StatsModel::Linear, MRealWorldScatterPlotData::HeightWeightLinear));
    // A request for 1 point is raised to 3, and sampleSize reports the number actually used.
    EXPECT_EQ(data.sampleSize, 3);
    EXPECT_EQ(data.xData.size(), 3);

    // More distinct ranks or years than the range holds could never be drawn: the size is brought down to
    // the most it holds, which every seed reaches.
    struct Row
    {
        MRealWorldScatterPlotData::Scenario scenario;
        StatsModel::Type model;
        int largest;
    };
    for (const Row& row :
         {Row{MRealWorldScatterPlotData::MarchMadnessSeed, StatsModel::Linear, 10},
          Row{MRealWorldScatterPlotData::VegasWeddingLinear, StatsModel::Linear, 14},
          Row{MRealWorldScatterPlotData::VegasWeddingQuadratic, StatsModel::Quadratic, 14}}) {
        SCOPED_TRACE(int(row.scenario));
        EXPECT_EQ(MRealWorldScatterPlotData::largestSampleSize(row.scenario), row.largest);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            vnSrand(seed);
            // The request runs from the limit itself up to 3 above it, and each must succeed with
            // exactly the limit.
            ASSERT_TRUE(data.create(row.largest + int(seed) - 1, row.model, row.scenario));
            EXPECT_EQ(data.sampleSize, row.largest);
            EXPECT_EQ(data.xData.size(), row.largest);
        }
    }
    // 0 means that this scenario sets no upper limit; it is not a size, as the three points made
    // above show.
    EXPECT_EQ(MRealWorldScatterPlotData::largestSampleSize(MRealWorldScatterPlotData::HeightWeightLinear), 0);
}

TEST(RealWorldScatterPlotData, ValuesWithUnits)
{
    struct Row
    {
        int scenario;
        bool x;
        double value;
        const char* expected;
    };
    // The second field chooses between the x and the y wording. The cases cover the singular for 1
    // only, ordinals that take their ending from the number (11.2 gives "th"), years without
    // commas, and rounding that adds a digit, as 999.5 becoming $1,000.
    const Row rows[] = {
        {207, true, 1, "[1] appearance"},
        {207, true, 4, "[4] appearances"},
        {110, true, 3, "[3]rd"},
        {110, true, 11.2, "[11.2]th"},
        {101, true, 5.5, "[5.5] ft"},
        {106, true, 72, "[72]°F"},
        {109, true, 12.5, "[12.5] hundred million nickels"},
        {203, true, 40, "[40] years old"},
        {105, true, 2005, "[2005]"},
        {102, false, 12345.6, "$12,346"},
        {304, false, 12345.6, "12,345.6"},
        {105, false, 98765.4, "98,765"},
        {108, false, 4321, "4,321 kg/ha"},
        {110, false, 64, "[64]%"},
        {207, false, 1, "[1] championship"},
        {207, false, 0, "[0] championships"},
        {203, false, 7.5, "[7.5] minutes/mile"},
        {303, false, 12.5, "[12.5] metric tons"},
        {302, false, 999.5, "$1,000"},
    };
    MRealWorldScatterPlotData data;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.scenario) + (row.x ? " x " : " y ") + std::to_string(row.value));
        // Setting the scenario alone is enough, as the wording for units does not need a created
        // problem.
        data.scenario = row.scenario;
        const MMathList list = row.x ? data.addUnitsToXValue(row.value) : data.addUnitsToYValue(row.value);
        EXPECT_EQ(scatterUnitsText(list), row.expected);
    }
}

TEST(RealWorldScatterPlotData, DataTableWritesYearsWithoutCommas)
{
    struct Row
    {
        int scenario;
        double x;
        const char* category;
    };
    // 105 and 108 have years on the x axis and must print 2005 and 1987, while 1250 in scenario
    // 102 is a quantity and gets its comma.
    const Row rows[] = {{105, 2005, "2005"}, {108, 1987, "1987"}, {109, 12.5, "12.5"}, {102, 1250, "1,250"}};
    // Tables lay out through the math figures.
    installRidorevaMathFigures();
    MRealWorldScatterPlotData data;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        // The fields a table needs are filled by hand, so the category text can be checked for a
        // chosen x and not a random one.
        data.scenario = row.scenario;
        data.xData = MStatisticalData({row.x, row.x + 1, row.x + 2});
        data.yData = MStatisticalData({10.0, 20.0, 30.0});
        data.xColumnTitle = "X";
        data.yColumnTitle = "Y";
        // Both layouts, with the data in columns or in rows, must carry the same categories and
        // axis titles.
        for (bool columns : {true, false}) {
            const MDataList list = data.getDataTable(columns, 1);
            ASSERT_EQ(list.categories.size(), 3);
            EXPECT_EQ(list.categories.first().toStdString(), row.category);
            EXPECT_GT(list.count(), 0);
            EXPECT_EQ(scatterText(list.horzAxisTitle), "X");
            EXPECT_EQ(scatterText(list.vertAxisTitle), "Y");
        }
    }
}

TEST(RealWorldScatterPlotData, ScatterPlotsWithTheirCurvesRender)
{
    struct Row
    {
        const char* file;
        int scenario;
        StatsModel::Type model;
    };
    const Row rows[] = {{"scenario-101-height.png", 101, StatsModel::Linear},
                        {"scenario-107-hurricane.png", 107, StatsModel::Linear},
                        {"scenario-204-licenses.png", 204, StatsModel::Quadratic},
                        {"scenario-207-championships.png", 207, StatsModel::Quadratic},
                        {"scenario-303-oysters.png", 303, StatsModel::Exponential},
                        {"scenario-304-city.png", 304, StatsModel::Exponential}};
    MRealWorldScatterPlotData data;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        // Seeded again for each row, so one picture does not depend on the rows before it.
        vnSrand(40);
        ASSERT_TRUE(data.create(10, row.model, MRealWorldScatterPlotData::Scenario(row.scenario)));
        MScatterPlot bare = data.getScatterPlot(false);
        EXPECT_TRUE(bare.title.IsEmpty());
        EXPECT_EQ(scatterText(bare.horzAxisTitle), scatterText(data.xAxisTitle));
        EXPECT_EQ(scatterText(bare.vertAxisTitle), scatterText(data.yAxisTitle));
        // Only scenario 207 asks for whole-number ticks.
        EXPECT_EQ(bare.wholeNumberTicks, row.scenario == 207);
        // The closing sentence of the description shows that the plot includes its fitted curve.
        EXPECT_TRUE(QString(bare.getDescription()).endsWith("of best fit is drawn through the points."))
            << bare.getDescription();

        ChartSheet sheet(900, 420, false);
        MScatterPlot titled = data.getScatterPlot(true);
        EXPECT_EQ(scatterText(titled.title), scatterText(data.title));
        sheet.drawAt(titled, 20, 20);
        MDataList table = data.getDataTable(true, 2);
        sheet.drawAt(table, 420, 20);
        // The same data laid out in rows, placed below the first table on the sheet.
        MDataList rowsTable = data.getDataTable(false, 2);
        sheet.drawAt(rowsTable, 420, 260);
        EXPECT_GT(sheet.inkedPixels(), 3000);
        EXPECT_TRUE(sheet.save(row.file));
    }
}

TEST(RealWorldScatterPlotData, QuadraticFitOverCalendarYearsIsTheLeastSquaresOne)
{
    // Exact points of a known parabola in raw years: the fit must give its coefficients back.
    MStatisticalData years;
    MStatisticalData licences;
    for (int year = 2000; year <= 2014; ++year) {
        years << year;
        // At year 2000 the terms are about -352.7, 700.6 and -347.7 million and leave only
        // 143062.52. With that much cancellation, a fit in raw powers of the year would lose most
        // of its figures.
        licences << (-88.17 * year + 350279.37) * year - 347735677.48;
    }
    const MQuadraticRegression fit(&licences, &years);
    ASSERT_TRUE(fit.isValid());
    // Tolerances are relative, one part in a million, because the three coefficients differ in
    // size by several powers of ten.
    EXPECT_NEAR(fit.coefficients()[2], -88.17, 1e-6 * 88.17);
    EXPECT_NEAR(fit.coefficients()[1], 350279.37, 1e-6 * 350279.37);
    EXPECT_NEAR(fit.coefficients()[0], -347735677.48, 1e-6 * 347735677.48);
    // The curve is also compared at every year, as small errors in large coefficients could still
    // add up to a visible gap. The years are distinct, so indexOf finds the matching count.
    for (double year : years)
        EXPECT_NEAR(fit.modelledValue(year, nullptr), licences[years.indexOf(year)], 1e-3);
}
