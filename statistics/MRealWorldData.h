#pragma once

#include "core/CString.h"
#include "statistics/MStatisticalData.h"

#include <QList>
#include <QString>

// One built-in data set of real-world numbers for word problems and the charts that show them: values,
// one label per value or none, five titles and the id that filled it. Charts made from a record keep
// referring to its values, so the record outlives them. Titles and labels are translated in the context
// "MAbsValueEquationsGenerator". The dispatchers try at most maxAttempts times; a negative count is 0.
// Creators of the catalogue are in MRealWorldData_catalogue.cpp (dispatch, short tables, small samples),
// MRealWorldData_tables.cpp (further fixed tables), MRealWorldData_samples.cpp (samples 102-116) and
// MRealWorldData_series.cpp (time series).
class MRealWorldData
{
public:
    static constexpr int maxAttempts = 1000;

    MRealWorldData() = default;
    virtual ~MRealWorldData();

    void resetAll();
    // count values of a fixed table (ids 2-23) or sample (101-116); id 0 or less chooses one, a fixed
    // table with the chance given in percent. A named data set shorter than count gives all its rows.
    void create(int count, int tableChance, int id);
    // A run of count points (consecutive, or every 2nd, 5th, 10th or 20th) of a time series (201-218).
    void createTimeSeries(int count, int id);
    // count whole values of a small sample (300-302).
    void createForMiddleSchoolBoxPlot(int count, int id);
    // The same data set and number of values again (fixed tables, samples and time series only).
    void recreate();
    // Ascending values, labels kept with them; equal values keep their order.
    void sortByValues();
    void scramble();
    CString titleWhenNoHorzAxis() const;
    CString titleWhenNoAxes() const;
    void addDatum(double value, const QString& label);

    // The catalogue: each sets the id and titles and appends its rows.
    void createBirthRateData();
    void createLifeExpectancyData();
    void createPerCapitaIncomeData();
    void createLifeExpectancyByStateData();
    void createMedalCountData2012();
    void createCityPopulationWorld();
    void createAreaOfStates();
    void createBachelorsDegreeByStateData();
    void createAnimalLifespanData();
    void createDaysToMaturityData();
    void createCityPopulationUSA();
    void createAgeAtInaugurationData();
    void createAgeBecameSenatorData();
    void createAcademyAwardData();
    void createMountainHeightData();
    void createCampersAtNationalParksData();
    void createSalesTaxData();
    void createMarchMadnessAppearancesData();
    void createMarchMadnessTitlesData();
    void createNobelLaureateAgeData();
    void createBoilingPointData();
    void createMeltingPointData();
    void createWorldSeriesData();
    void createCostOfStampData();
    void createStrongestEarthquakePerYearData();
    void createNumStrongEarthquakesPerYearData();
    void createAnnualUnemploymentData();
    void createAtlanticHurricaneData();
    void createUSPrimeInterestRateData();
    void createFederalIncomeTaxRateData();
    void createCostOfFlourData();
    void createCostOfElectricityData();
    void createTechCompanyMonthlyRevenueData();
    void createNobelLaureatesPerYearData();
    void createMathSATScoreData();
    void createReadingSATScoreData();
    void createFinlandOlmypicMedalCountData();
    void createUSSpacecraftLaunchData();
    void createEuropeanSpacecraftLaunchData();
    void createPopulationGrowthRateData();
    void createCoinsMintedData();
    void createHoursSleptData(int count);
    void createShoeSizeData(int count);
    void createMaleHeightData(int count);
    void createHackySackData(int count);
    void createTestScoreData(int count);
    void createHockeyGoalData(int count);
    void create5kRunData(int count);
    void createAgeAtFirstJobData(int count);
    void createHouseholdIncomeData(int count);
    void createPrecipitationData(int count);
    void createMonthlyRevenueData(int count);
    void createSingleFamilyHomePriceData(int count);
    void createCarWeightData(int count);
    void createDistractedDrivingData(int count);
    void createNumWordsInBookTitleData(int count);
    void createBooksRead(int count);
    void createPushUps(int count);
    void createCupsOfWater(int count);

    MStatisticalData values;
    CString title;
    CString labelsTitle;
    CString valuesTitle;
    QList<QString> labels;
    CString titleNoHorzAxis;
    CString titleNoAxes;
    int dataSetId = 0;

private:
    // Calls the creator of a fixed table or sample; false for an id without one.
    bool fillById(int id, int count);
    bool fillTimeSeriesById(int id);
    // Removes random rows until count are left; false when fewer were there.
    bool trimTo(int count);
    void keepEvery(int stride);
    void keepWindow(int first, int count);
};

// The text translated in the data sets' context.
CString vnDataText(const char* text);
