#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/objects/MRealInterval.h"
#include "math/typeset/MMathList.h"
#include "statistics/MScatterPlotData.h"

#include <QList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class MDataList;
class MRegression;
class MScatterPlot;

namespace StatsModel {
// The model fitted to paired data; every value other than Linear and Quadratic fits as Exponential.
enum Type : int
{
    Linear = 0,
    Quadratic = 1,
    Exponential = 2
};
} // namespace StatsModel

// A complete regression problem about a real-world situation: data that follow the scenario's built-in
// relationship with noise, the rounded fitted model, three questions (interpolation, extrapolation, inverse)
// with their answers, the meanings of slope and intercept with wrong meanings for choices, and the
// sentences that introduce data and model. The fields are public: callers read them after create.
// The scenario builders are split by group: MRealWorldScatterPlotData_linear.cpp and
// MRealWorldScatterPlotData_curved.cpp.
class MRealWorldScatterPlotData : public MScatterPlotData
{
public:
    enum Scenario : int
    {
        RandomScenario = 0,
        HeightWeightLinear = 101,
        FlightCostMetric = 102,
        FlightCostImperial = 103,
        CorruptionGDPLinear = 104,
        VegasWeddingLinear = 105,
        TemperatureElectricity = 106,
        Hurricane = 107,
        CerealYieldLinear = 108,
        NickelCoin = 109,
        MarchMadnessSeed = 110,
        HeightWeightQuadratic = 201,
        MarathonTime = 202,
        FiveKPace = 203,
        VegasWeddingQuadratic = 204,
        CerealYieldQuadratic = 205,
        Twilighter2014Men = 206,
        MarchMadnessChampions = 207,
        Investment = 301,
        CorruptionGDPExponential = 302,
        ChesapeakeBayOysters = 303,
        CityPopulation = 304
    };

    MRealWorldScatterPlotData();
    ~MRealWorldScatterPlotData() override;

    void resetAll();
    // A complete problem; false (data emptied) when no attempt was accepted within maxAttempts. A sample
    // size below 3 counts as 3 and one above the scenario's largestSampleSize as that; a scenario that is
    // not one of the table draws from the model type's group.
    bool create(int sampleSize, StatsModel::Type modelType, Scenario scenario);
    // The most data points the scenario's range of x holds, in their slots, with the question values; 0 when
    // its range sets no bound.
    static int largestSampleSize(Scenario scenario);
    // The data points, the fitted model, the question values and answers for the current settings; sets
    // scenarioRejected when the attempt cannot be used.
    void implementValues();

    // The table of the data, its x values as categories (drawn with blocks groups).
    MDataList getDataTable(bool columnLayout, int blocks) const;
    // The data with the unrounded fitted curve. The chart reads xData and yData: this object must outlive
    // it.
    MScatterPlot getScatterPlot(bool withTitle) const;
    MMathList addUnitsToXValue(double value) const;
    MMathList addUnitsToYValue(double value) const;

    // The scenario's group for the model type, the Units preference respected.
    static Scenario drawScenario(StatsModel::Type modelType);
    static bool isKnownScenario(int scenario);

    // Scenario builders: one attempt each (MRealWorldScatterPlotData_linear.cpp).
    void createHeightWeightData();
    void createFlightDistanceCostDataMetric();
    void createFlightDistanceCostDataImperial();
    void createCorruptionGDPdata();
    void createVegasWeddingData();
    void createTemperatureElectricityData();
    void createHurricaneData();
    void createCerealYieldLinearData();
    void createNickelCoinData();
    void createMarchMadnessSeedData();
    // (MRealWorldScatterPlotData_curved.cpp)
    void createMarathonTimeData();
    void create5kPaceData();
    void createCerealYieldQuadraticData();
    void createTwilighter2014MenData();
    void createMarchMadnessChampionsData();
    void createInvestmentData();
    void createChespeakeBayOysterData();
    void createCityPopulationData();

    CString title;
    CString xAxisTitle;
    CString yAxisTitle;
    CString xColumnTitle;
    CString yColumnTitle;
    int scenario = RandomScenario;
    int modelType = StatsModel::Linear;
    CString interpolationQuestion;
    CString extrapolationQuestion;
    CString inverseQuestion;
    CString slopeMeaning;
    CString interceptMeaning;
    std::array<CString, 4> wrongMeanings;
    double interpolationX = 0;
    double extrapolationX = 0;
    double interpolationAnswer = 0;
    double extrapolationAnswer = 0;
    MMathList modelStatement;
    MMathList dataIntroduction;
    MMathList dataModelStatement;
    double inverseY = 0;
    QList<double> inverseAnswers;
    MExpression trueModel;
    MExpression fittedModel;
    MRealInterval dataRange{0, 0, 0, 0};
    MRealInterval extrapolationRange{0, 0, 0, 0};
    MRealInterval answerRange{0, 0, 0, 0};
    int sampleSize = 10;
    double noisePercent = 2;
    bool fitXAxisToData = false;
    bool fitYAxisToData = false;
    bool scenarioRejected = false;
    int modelSigFigs = 3;
    double xStep = 0.1;
    int ySigFigs = 3;
    double yStep = 0;
    double xAnswerStep = 0.1;
    double yAnswerStep = 0.1;
    int inverseYSigFigs = 2;
    double inverseYStep = 0;

protected:
    // The numbers every builder sets before implementValues; the three ranges are closed.
    struct Settings
    {
        double dataLow, dataHigh;
        double extrapolationLow, extrapolationHigh;
        double answerLow, answerHigh;
        double xStep, xAnswerStep, yAnswerStep;
        double noisePercent;
        bool fitX, fitY;
        // Set by a few scenarios only.
        double yStep = 0;
        double inverseYStep = 0;
        int inverseYSigFigs = 2;
        int modelSigFigs = 3;
    };
    // The texts of a scenario. The questions are formats: the first takes interpolationX, the second
    // extrapolationX, the third inverseY (%g) or inverseY with thousands commas (%s). A statement is the lead
    // text, the equation y = fittedModel, " where ", then x with its text and y with its text.
    struct Texts
    {
        CString title, xAxisTitle, yAxisTitle, xColumnTitle, yColumnTitle;
        CString interpolationQuestion, extrapolationQuestion, inverseQuestion;
        CString slopeMeaning, interceptMeaning;
        std::array<CString, 4> wrongMeanings;
        CString modelLead, modelXText, modelYText;
        CString dataIntroduction;
        CString dataModelLead, dataModelXText, dataModelYText;
    };
    // ((a x + b) x + c) ... in nested form, the coefficients from the highest power down.
    static MExpression nestedPolynomialInX(std::initializer_list<double> coefficients);
    // a × b^x.
    static MExpression exponentialInX(double a, double b);
    // Texts shared by two scenarios of different units or groups.
    static Texts flightTexts(bool metric);
    static Texts cerealYieldTexts(const CString& country);
    static Texts raceTexts(const CString& title, const CString& race, const CString& distance);
    void applySettings(const MExpression& model, const Settings& settings);
    void applyTexts(const Texts& texts);
    // One attempt at a scenario: settings, implementValues, then the scenario's own test (false rejects; it
    // may also adjust the question values), then the texts.
    void buildScenario(const MExpression& model, const Settings& settings, const Texts& texts,
                       const std::function<bool()>& accept = {});
    // The regression of the current modelType over the data (never null; it may be invalid).
    std::unique_ptr<MRegression> fitModel() const;
    // The accepted-attempt tests that every scenario shares.
    bool attemptIsUsable() const;
    MMathList statement(const CString& lead, const CString& xText, const CString& yText) const;
    bool writesXWithoutCommas() const;
};
