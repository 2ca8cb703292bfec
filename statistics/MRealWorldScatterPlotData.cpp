/*
 * Builds scatter plot problems from scenarios such as flight costs or city populations. create
 * picks a scenario, and its builder goes through buildScenario, which stores the settings, draws
 * the data and then writes the texts. implementValues adds noise to points on a known model, fits
 * a regression to the rounded points and takes the question answers from that fit. An attempt that
 * fails sets scenarioRejected or is refused by attemptIsUsable, and create starts again from
 * resetAll. The table, plot and unit methods read the state that a successful create leaves
 * behind.
 */
#include "statistics/MRealWorldScatterPlotData.h"

#include "core/CRect.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MUnits.h"
#include "statistics/MDataList.h"
#include "statistics/MExponentialRegression.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MQuadraticRegression.h"
#include "statistics/MScatterPlot.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// Draws that almost never repeat (two different slot numbers, a scenario the Units preference allows).
constexpr int realWorldScatterDrawCap = 1000;

// v truncated toward zero, as the slot and range draws read their ends.
int realWorldScatterTruncate(double v)
{
    // Drops the fraction on either side of zero, so 2.7 gives 2 and -2.7 gives -2. The result must
    // fit an int, which limits how large a range the callers can scale up.
    return static_cast<int>(std::trunc(v));
}

MMathList realWorldScatterNumberThen(double value, const CString& text)
{
    MMathList list{MMathObject(MExpression(value), 0)};
    // An empty text adds no second item, so a value without a unit is a list of one number.
    if (!text.IsEmpty())
        list.append(MMathObject(text));
    return list;
}

MMathList realWorldScatterText(const CString& text)
{
    return MMathList{MMathObject(text)};
}

} // namespace

MRealWorldScatterPlotData::MRealWorldScatterPlotData() = default;

MRealWorldScatterPlotData::~MRealWorldScatterPlotData() = default;

void MRealWorldScatterPlotData::resetAll()
{
    // Runs first so that the defaults assigned below have the last word.
    reset();
    title = xAxisTitle = yAxisTitle = xColumnTitle = yColumnTitle = CString();
    scenario = RandomScenario;
    modelType = StatsModel::Linear;
    interpolationQuestion = extrapolationQuestion = inverseQuestion = CString();
    slopeMeaning = interceptMeaning = CString();
    wrongMeanings.fill(CString());
    interpolationX = extrapolationX = interpolationAnswer = extrapolationAnswer = 0;
    modelStatement.removeAll();
    dataIntroduction.removeAll();
    dataModelStatement.removeAll();
    inverseY = 0;
    inverseAnswers.clear();
    trueModel = MExpression(0);
    fittedModel = MExpression(0);
    dataRange = MRealInterval(0, 1, 0, 1);
    extrapolationRange = MRealInterval(0, 1, 0, 1);
    // Wide enough to keep almost any solution until applySettings narrows it to the scenario's own
    // range.
    answerRange = MRealInterval(-999999999, 1, 999999999, 1);
    noisePercent = 2;
    fitXAxisToData = false;
    fitYAxisToData = false;
    modelSigFigs = 3;
    xStep = 0.1;
    ySigFigs = 3;
    // A step of 0 means that ySigFigs decides the rounding instead; inverseYStep works the same
    // way with inverseYSigFigs.
    yStep = 0;
    xAnswerStep = 0.1;
    yAnswerStep = 0.1;
    inverseYSigFigs = 2;
    inverseYStep = 0;
}

int MRealWorldScatterPlotData::largestSampleSize(Scenario scenario)
{
    // The data and the interpolation x are distinct values of the range: whole ranks 1 to 11, whole years
    // 2000 to 2014.
    switch (scenario) {
    // Ten data ranks and one question rank use up the 11 values. In the same way 14 years and one
    // question year use up 15. The default of 0 means no limit.
    case MarchMadnessSeed:
        return 10;
    case VegasWeddingLinear:
    case VegasWeddingQuadratic:
        return 14;
    default:
        return 0;
    }
}

bool MRealWorldScatterPlotData::isKnownScenario(int value)
{
    return (value >= 101 && value <= 110) || (value >= 201 && value <= 207) || (value >= 301 && value <= 304);
}

// Draws from the group of the wanted model: 101 to 110 for linear, 201 to 207 for quadratic, and
// 301 to 304 for any other type. Scenarios tied to the excluded unit system are drawn again. No
// exponential scenario is excluded, so that group succeeds on its first draw.
MRealWorldScatterPlotData::Scenario MRealWorldScatterPlotData::drawScenario(StatsModel::Type type)
{
    const bool imperialOnly = isUnitsImperialOnly();
    const bool metricOnly = isUnitsMetricOnly();
    const auto allowed = [&](int value) {
        if (imperialOnly && (value == 102 || value == 106 || value == 108 || value == 205))
            return false;
        return !(metricOnly && (value == 101 || value == 103 || value == 201));
    };
    const int low = type == StatsModel::Linear ? 101 : type == StatsModel::Quadratic ? 201 : 301;
    const int high = type == StatsModel::Linear ? 110 : type == StatsModel::Quadratic ? 207 : 304;
    for (int draw = 0; draw < realWorldScatterDrawCap; ++draw) {
        const int value = getRandom(low, high);
        if (allowed(value))
            return Scenario(value);
    }
    // Every group keeps most of its scenarios under either preference, so this is never reached in practice.
    for (int value = low; value <= high; ++value) {
        if (allowed(value))
            return Scenario(value);
    }
    return Scenario(low);
}

// Tries up to maxAttempts times to build a usable problem and reports whether it managed. A known
// scenario is taken as given, but the kind of fit still comes from type, so a caller that names a
// scenario must pass the type of its group.
bool MRealWorldScatterPlotData::create(int size, StatsModel::Type type, Scenario wanted)
{
    const Scenario chosen = isKnownScenario(wanted) ? wanted : drawScenario(type);
    // At least 3 points are kept, so that implementValues has two different slots for its
    // questions. A size of 1 becomes 3, and a size of 20 becomes 10 for MarchMadnessSeed.
    sampleSize = std::max(size, 3);
    if (const int largest = largestSampleSize(chosen); largest > 0)
        sampleSize = std::min(sampleSize, largest);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        scenarioRejected = false;
        resetAll();
        // Must follow resetAll, which sets the scenario back to RandomScenario and the model to
        // linear.
        scenario = chosen;
        modelType = type;
        switch (chosen) {
        case HeightWeightLinear:
        case HeightWeightQuadratic:
            createHeightWeightData();
            break;
        case FlightCostMetric:
            createFlightDistanceCostDataMetric();
            break;
        case FlightCostImperial:
            createFlightDistanceCostDataImperial();
            break;
        case CorruptionGDPLinear:
        case CorruptionGDPExponential:
            createCorruptionGDPdata();
            break;
        case VegasWeddingLinear:
        case VegasWeddingQuadratic:
            createVegasWeddingData();
            break;
        case TemperatureElectricity:
            createTemperatureElectricityData();
            break;
        case Hurricane:
            createHurricaneData();
            break;
        case CerealYieldLinear:
            createCerealYieldLinearData();
            break;
        case NickelCoin:
            createNickelCoinData();
            break;
        case MarchMadnessSeed:
            createMarchMadnessSeedData();
            break;
        case MarathonTime:
            createMarathonTimeData();
            break;
        case FiveKPace:
            create5kPaceData();
            break;
        case CerealYieldQuadratic:
            createCerealYieldQuadraticData();
            break;
        case Twilighter2014Men:
            createTwilighter2014MenData();
            break;
        case MarchMadnessChampions:
            createMarchMadnessChampionsData();
            break;
        case Investment:
            createInvestmentData();
            break;
        case ChesapeakeBayOysters:
            createChespeakeBayOysterData();
            break;
        case CityPopulation:
            createCityPopulationData();
            break;
        case RandomScenario:
            scenarioRejected = true;
            break;
        }
        if (!scenarioRejected && attemptIsUsable())
            return true;
    }
    // After the last failed attempt only the data and inverse answers are emptied. Titles and
    // texts of that attempt may remain, so callers have to check the result.
    xData.clear();
    yData.clear();
    inverseAnswers.clear();
    scenarioRejected = true;
    return false;
}

// Refuses data that would make a question ambiguous or give its answer away.
bool MRealWorldScatterPlotData::attemptIsUsable() const
{
    if (xData.isEmpty() || xData.size() != yData.size())
        return false;
    // Works on a copy because removeDuplicates changes the list it is called on.
    MStatisticalData distinct = xData;
    if (distinct.removeDuplicates() > 0)
        return false;
    // A question value that is also in the table could be read off without using the model.
    if (yData.contains(inverseY) || xData.contains(extrapolationX) || xData.contains(interpolationX))
        return false;
    if (interpolationAnswer < 0 || extrapolationAnswer < 0 || inverseAnswers.isEmpty())
        return false;
    // If the given y matched another answer, one question would reveal the other; the test on the
    // x values below guards the opposite direction.
    if (areEqual(inverseY, interpolationAnswer, 4) || areEqual(inverseY, extrapolationAnswer, 4))
        return false;
    return std::none_of(inverseAnswers.begin(), inverseAnswers.end(), [&](double answer) {
        return areEqual(answer, interpolationX, 4) || areEqual(answer, extrapolationX, 4);
    });
}

std::unique_ptr<MRegression> MRealWorldScatterPlotData::fitModel() const
{
    if (modelType == StatsModel::Linear)
        return std::make_unique<MLinearRegression>(&yData, &xData);
    if (modelType == StatsModel::Quadratic)
        return std::make_unique<MQuadraticRegression>(&yData, &xData);
    return std::make_unique<MExponentialRegression>(&yData, &xData);
}

// Draws the points, fits the model and works out the three answers. On failure it sets
// scenarioRejected and returns early, which leaves the members partly filled.
void MRealWorldScatterPlotData::implementValues()
{
    const int n = sampleSize;
    // Slots run from 0 to n + 1, and questions use only 1 to n - 1. Slot 0 and the last two always
    // hold data, so the question x values lie between data points.
    const int interpolationSlot = getRandom(1, n - 1);
    int inverseSlot = getRandom(1, n - 1);
    for (int draw = 0; draw < realWorldScatterDrawCap && inverseSlot == interpolationSlot; ++draw)
        inverseSlot = getRandom(1, n - 1);
    // Covers the case where each draw hit the same slot; 1 and 2 are both valid because n is at
    // least 3.
    if (inverseSlot == interpolationSlot)
        inverseSlot = interpolationSlot == 1 ? 2 : 1;

    // N + 2 slots: two of them hold the question x values, so no question asks about a data x.
    const double lo = dataRange.low;
    // With a range of 0 to 12 and n = 10 the width is 1. Slot 0 draws from 0.1 to 0.9 and slot 1
    // from 1.1 to 1.9, so neighbours start at least a fifth of a width apart.
    const double width = (dataRange.high - lo) / (n + 2);
    double inverseX = 0;
    xData.clear();
    for (int i = 0; i < n + 2; ++i) {
        // The ends are scaled to draw in ten-thousandths. Range ends must therefore stay below
        // about 214748, or the product no longer fits an int.
        const int low = realWorldScatterTruncate((lo + i * width + width / 10) * 10000);
        const int high = realWorldScatterTruncate((lo + (i + 1) * width - width / 10) * 10000);
        // Rounding can undo the gap between slots: with a step of 1, both 0.6 and 1.4 become 1.
        // The duplicate check after the loop exists for this.
        const double v = roundToNearestMultiple(getRandom(low, high) / 10000.0, xStep);
        if (i == interpolationSlot)
            interpolationX = v;
        else if (i == inverseSlot)
            inverseX = v;
        else
            xData << v;
    }

    // create refuses repeated x values first of all; finding them here saves the fit and the solving.
    MStatisticalData distinct = xData;
    if (distinct.removeDuplicates() > 0) {
        scenarioRejected = true;
        return;
    }

    yData = xData.eval(trueModel);
    // A different count would pair y values with the wrong x values.
    if (yData.size() != xData.size()) {
        scenarioRejected = true;
        return;
    }
    // Noise comes before rounding, so the table shows values with the intended precision. The fit
    // then uses those rounded values, the same ones a student sees.
    yData.addNoiseByPercent(noisePercent);
    if (yStep > 0)
        yData.roundToNearest(yStep);
    else
        yData.roundToSignificantFigures(ySigFigs);

    const std::unique_ptr<MRegression> fit = fitModel();
    if (!fit->isValid()) {
        scenarioRejected = true;
        return;
    }
    // Linear and quadratic fits take the first branch. The static_cast in the other is valid only
    // because fitModel creates no further kind than exponential; a new model type needs its own
    // branch.
    if (const auto* polynomial = dynamic_cast<const MPolynomialRegression*>(fit.get()))
        fittedModel = polynomial->asFunctionOfXRoundedToSignificantFigures(modelSigFigs);
    else
        fittedModel =
            static_cast<const MExponentialRegression*>(fit.get())->asFunctionOfXRoundedToSignificantFigures(
                modelSigFigs);
    if (!fittedModel.isCompletelyValid()) {
        scenarioRejected = true;
        return;
    }

    extrapolationX = getRandom(realWorldScatterTruncate(1000 * extrapolationRange.low),
                               realWorldScatterTruncate(1000 * extrapolationRange.high)) /
                     1000.0;
    // Rounding can move the value past the end of its range by up to half a step.
    extrapolationX = roundToNearestMultiple(extrapolationX, xStep);

    double atInterpolation = 0;
    double atExtrapolation = 0;
    double atInverse = 0;
    if (!fittedModel.asDecimal(atInterpolation, 'x', interpolationX) ||
        !fittedModel.asDecimal(atExtrapolation, 'x', extrapolationX) ||
        !fittedModel.asDecimal(atInverse, 'x', inverseX)) {
        scenarioRejected = true;
        return;
    }
    // The answers come from fittedModel with its rounded coefficients, so working from the printed
    // equation leads to the same numbers.
    interpolationAnswer = roundToNearestMultiple(atInterpolation, yAnswerStep);
    extrapolationAnswer = roundToNearestMultiple(atExtrapolation, yAnswerStep);
    // Rounding y shifts the x that belongs to it. With y = 30x + 15 and a drawn x of 3.4, y is
    // 117, two significant figures give 120, and solving gives 3.5. That is why the equation is
    // solved again below and inverseX is not used as the answer.
    inverseY = inverseYStep > 0 ? roundToNearestMultiple(atInverse, inverseYStep)
                                : roundToSignificantFigures(atInverse, inverseYSigFigs);

    MSolutionSet solutions;
    if (!MEquation(MExpression(inverseY), fittedModel).solve(solutions, nullptr, 1)) {
        scenarioRejected = true;
        return;
    }
    inverseAnswers.clear();
    for (int i = 0; i < solutions.count(); ++i) {
        MExpression solution;
        double value = 0;
        if (!solutions.getNumber(i, solution) || !solution.asDecimal(value, 0, 0)) {
            scenarioRejected = true;
            inverseAnswers.clear();
            return;
        }
        // A quadratic can have two solutions, and each one inside the range is kept. The test uses
        // the value before rounding. If none qualifies, the list stays empty and attemptIsUsable
        // refuses the attempt.
        if (answerRange.contains(value))
            inverseAnswers << roundToNearestMultiple(value, xAnswerStep);
    }
}

// Takes the coefficients from the highest power down and multiplies by x before adding each next
// one. For 2, -3, 5 it builds 2, then 2x - 3, then (2x - 3)x + 5.
MExpression MRealWorldScatterPlotData::nestedPolynomialInX(std::initializer_list<double> coefficients)
{
    MExpression result;
    bool first = true;
    for (double c : coefficients) {
        result = first ? MExpression(c) : result * MExpression("x") + MExpression(c);
        first = false;
    }
    return result;
}

MExpression MRealWorldScatterPlotData::exponentialInX(double a, double b)
{
    // The inner brackets are needed because ^ binds more loosely than * in C++. Without them 3 and
    // 2 would give (3 * 2)^x, which is 36 at x = 2 instead of 12.
    return MExpression(a) * (MExpression(b) ^ MExpression("x"));
}

// Copies the settings into the members that implementValues reads. ySigFigs is not among them and
// keeps the 3 from resetAll unless it is set elsewhere.
void MRealWorldScatterPlotData::applySettings(const MExpression& model, const Settings& settings)
{
    trueModel = model;
    dataRange = MRealInterval(settings.dataLow, 1, settings.dataHigh, 1);
    extrapolationRange = MRealInterval(settings.extrapolationLow, 1, settings.extrapolationHigh, 1);
    answerRange = MRealInterval(settings.answerLow, 1, settings.answerHigh, 1);
    xStep = settings.xStep;
    xAnswerStep = settings.xAnswerStep;
    yAnswerStep = settings.yAnswerStep;
    noisePercent = settings.noisePercent;
    fitXAxisToData = settings.fitX;
    fitYAxisToData = settings.fitY;
    yStep = settings.yStep;
    inverseYStep = settings.inverseYStep;
    inverseYSigFigs = settings.inverseYSigFigs;
    modelSigFigs = settings.modelSigFigs;
}

// The order matters: values need the settings, and texts need the drawn values. accept may be
// empty; otherwise it runs only after the values succeeded and can refuse them.
void MRealWorldScatterPlotData::buildScenario(const MExpression& model, const Settings& settings,
                                              const Texts& texts, const std::function<bool()>& accept)
{
    applySettings(model, settings);
    implementValues();
    if (!scenarioRejected && accept && !accept())
        scenarioRejected = true;
    if (!scenarioRejected)
        applyTexts(texts);
}

// Puts the current fittedModel into the sentence, so it has to run after implementValues. The
// texts must bring their own spaces, as nothing is added between the pieces.
MMathList MRealWorldScatterPlotData::statement(const CString& lead, const CString& xText,
                                               const CString& yText) const
{
    MMathList list{MMathObject(lead)};
    list.append(MMathObject(MEquation(MExpression("y"), fittedModel)));
    list.append(MMathObject(CString(" where ")));
    list.append(MMathObject(MExpression("x"), 0));
    list.append(MMathObject(xText));
    list.append(MMathObject(MExpression("y"), 0));
    list.append(MMathObject(yText));
    return list;
}

void MRealWorldScatterPlotData::applyTexts(const Texts& texts)
{
    title = texts.title;
    xAxisTitle = texts.xAxisTitle;
    yAxisTitle = texts.yAxisTitle;
    xColumnTitle = texts.xColumnTitle;
    yColumnTitle = texts.yColumnTitle;
    // The template needs exactly one floating-point specifier, because a double is passed.
    interpolationQuestion.Format(texts.interpolationQuestion, interpolationX);
    extrapolationQuestion.Format(texts.extrapolationQuestion, extrapolationX);
    // A template with %s gets the number as text with commas, and any other gets the plain double.
    // The cast is needed because a class object cannot stand in for a C string among variable
    // arguments.
    if (texts.inverseQuestion.Find("%s") >= 0)
        inverseQuestion.Format(texts.inverseQuestion,
                               static_cast<const char*>(addCommasToNumber(inverseY, 0)));
    else
        inverseQuestion.Format(texts.inverseQuestion, inverseY);
    slopeMeaning = texts.slopeMeaning;
    interceptMeaning = texts.interceptMeaning;
    wrongMeanings = texts.wrongMeanings;
    modelStatement = statement(texts.modelLead, texts.modelXText, texts.modelYText);
    dataIntroduction = realWorldScatterText(texts.dataIntroduction);
    dataModelStatement = statement(texts.dataModelLead, texts.dataModelXText, texts.dataModelYText);
}

bool MRealWorldScatterPlotData::writesXWithoutCommas() const
{
    // Years and counts of years read wrong with a thousands comma.
    switch (scenario) {
    case VegasWeddingLinear:
    case CerealYieldLinear:
    case VegasWeddingQuadratic:
    case CerealYieldQuadratic:
    case ChesapeakeBayOysters:
    case CityPopulation:
        return true;
    default:
        return false;
    }
}

MDataList MRealWorldScatterPlotData::getDataTable(bool columnLayout, int blocks) const
{
    MDataList list(&yData);
    // The flag is inverted: 2005 must not appear as 2,005, while other x values keep their commas.
    list.setCategories(xData, !writesXWithoutCommas());
    list.horzAxisTitle = xColumnTitle;
    list.vertAxisTitle = yColumnTitle;
    if (!columnLayout) {
        list.orientation = 0;
        list.valueAlignment = 3;
        list.labelAlignment = 3;
        list.cellPadding = CRect(72, 36, 72, 36);
    }
    list.draw(blocks);
    return list;
}

MScatterPlot MRealWorldScatterPlotData::getScatterPlot(bool withTitle) const
{
    MScatterPlot plot(&xData, &yData, QColor(Qt::black));
    plot.wholeNumberTicks = scenario == MarchMadnessChampions;
    plot.recenterX = fitXAxisToData;
    plot.recenterY = fitYAxisToData;
    plot.axisLength = 1.3;
    plot.graphHeight = 1.3;
    if (withTitle)
        plot.title = title;
    plot.horzAxisTitle = xAxisTitle;
    plot.vertAxisTitle = yAxisTitle;
    if (plot.draw()) {
        // The curve is fitted afresh to the data and is not taken from fittedModel, so its
        // coefficients are unrounded. The fit is destroyed at the end of this block, while the
        // plot lives on.
        const std::unique_ptr<MRegression> fit = fitModel();
        if (fit->isValid())
            plot.addRegression(fit.get(), 0xFF0000);
    }
    return plot;
}

MMathList MRealWorldScatterPlotData::addUnitsToXValue(double value) const
{
    switch (scenario) {
    case HeightWeightLinear:
    case HeightWeightQuadratic:
        return realWorldScatterNumberThen(value, " ft");
    case FlightCostMetric:
        return realWorldScatterNumberThen(value, " kilometers");
    case FlightCostImperial:
        return realWorldScatterNumberThen(value, " miles");
    case TemperatureElectricity:
        return realWorldScatterNumberThen(value, "°F");
    case Hurricane:
        return realWorldScatterNumberThen(value, " kPa");
    case NickelCoin:
        return realWorldScatterNumberThen(value, " hundred million nickels");
    case MarchMadnessSeed:
        // The suffix follows the rounded value while the number is shown as given, so ranks should
        // be whole: 3 gives 3rd.
        return realWorldScatterNumberThen(value, getOrdinalSuffix(long(roundToInt(value))));
    case MarathonTime:
    case FiveKPace:
    case Twilighter2014Men:
        return realWorldScatterNumberThen(value, " years old");
    case MarchMadnessChampions:
        return realWorldScatterNumberThen(value, areEqual(value, 1, 4) ? " appearance" : " appearances");
    case Investment:
        return realWorldScatterNumberThen(value, " years");
    default:
        return realWorldScatterNumberThen(value, CString());
    }
}

MMathList MRealWorldScatterPlotData::addUnitsToYValue(double value) const
{
    switch (scenario) {
    case HeightWeightLinear:
    case HeightWeightQuadratic:
        return realWorldScatterNumberThen(value, " lbs");
    case FlightCostMetric:
    case FlightCostImperial:
    case CorruptionGDPLinear:
    case Investment:
    case CorruptionGDPExponential: {
        MMathList list = realWorldScatterText("$");
        // Dollar amounts are rounded to whole numbers before the commas go in, so 1234.6 is shown
        // as 1,235.
        list.append(MMathObject(addCommasToNumber(double(roundToInt(value)), 0)));
        return list;
    }
    case VegasWeddingLinear:
    case VegasWeddingQuadratic:
        return realWorldScatterText(addCommasToNumber(double(roundToInt(value)), 0));
    case TemperatureElectricity:
        return realWorldScatterNumberThen(value, " kWh");
    case Hurricane:
        return realWorldScatterNumberThen(value, " knots");
    case CerealYieldLinear:
    case CerealYieldQuadratic: {
        // Unlike the money and wedding cases, the value is passed on without rounding, so it keeps
        // the precision of its answer step.
        MMathList list = realWorldScatterText(addCommasToNumber(value, 0));
        list.append(MMathObject(CString(" kg/ha")));
        return list;
    }
    case NickelCoin:
        return realWorldScatterNumberThen(value, " nickels");
    case MarchMadnessSeed:
        return realWorldScatterNumberThen(value, "%");
    case MarathonTime:
    case Twilighter2014Men:
        return realWorldScatterNumberThen(value, " minutes");
    case FiveKPace:
        return realWorldScatterNumberThen(value, " minutes/mile");
    case MarchMadnessChampions:
        return realWorldScatterNumberThen(value, areEqual(value, 1, 4) ? " championship" : " championships");
    case ChesapeakeBayOysters:
        return realWorldScatterNumberThen(value, " metric tons");
    case CityPopulation:
        return realWorldScatterText(addCommasToNumber(value, 0));
    default:
        return realWorldScatterNumberThen(value, CString());
    }
}
