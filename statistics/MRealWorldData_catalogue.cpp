/*
 * Fills a data set with titles and numbers for a given catalogue id, and supplies the title and
 * weighted-draw helpers that other creators share. A caller passes an id to fillById or
 * fillTimeSeriesById, the switch picks one creator, and that creator sets the id and titles and
 * then adds its values. The constant row tables give a label with each value, while the weighted
 * draws and the World Series games add bare numbers. Nothing here empties the set first, so a
 * caller who wants a single data set should start from a fresh object.
 */
#include "statistics/MRealWorldData.h"

#include "problemkit/MRandomPicks.h"
#include "statistics/MRealWorldDataRows.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// 2012 Summer Olympics, medals by country, in the table's own order.
const RealWorldRow realWorldMedalRows[] = {
    {104, "United States"}, {88, "China"},      {65, "Great Britain"},  {81, "Russia"},
    {28, "South Korea"},    {44, "Germany"},    {34, "France"},         {28, "Italy"},
    {18, "Hungary"},        {35, "Australia"},  {38, "Japan"},          {13, "Kazakhstan"},
    {20, "Netherlands"},    {20, "Ukraine"},    {13, "New Zealand"},    {15, "Cuba"},
    {12, "Iran"},           {12, "Jamaica"},    {10, "Czech Republic"}, {6, "North Korea"},
    {17, "Spain"},          {17, "Brazil"},     {6, "South Africa"},    {7, "Ethiopia"},
    {6, "Croatia"},         {12, "Belarus"},    {9, "Romania"},         {11, "Kenya"},
    {9, "Denmark"},         {10, "Azerbaijan"}, {10, "Poland"},         {5, "Turkey"},
    {4, "Switzerland"},     {5, "Lithuania"},   {4, "Norway"},          {18, "Canada"},
    {8, "Sweden"},          {8, "Colombia"},    {7, "Georgia"},         {7, "Mexico"},
    {5, "Ireland"},         {4, "Argentina"},   {4, "Serbia"},          {4, "Slovenia"},
    {3, "Tunisia"},
};

// Boiling points in degrees Celsius.
const RealWorldRow realWorldBoilingRows[] = {
    {2519, "Aluminum"},   {1484, "Calcium"},     {4827, "Carbon"},     {61.2, "Chloroform"},
    {2870, "Cobalt"},     {2562, "Copper"},      {78.4, "Ethanol"},    {2856, "Gold"},
    {290, "Glycerol"},    {184.3, "Iodine"},     {2862, "Iron"},       {1750, "Lead"},
    {1091, "Magnesium"},  {356.7, "Mercury"},    {64.7, "Methanol"},   {2913, "Nickel"},
    {83, "Nitric Acid"},  {280.5, "Phosphorus"}, {3825, "Platinum"},   {3232, "Plutonium"},
    {758.8, "Potassium"}, {1140, "Radium"},      {100.7, "Sea Water"}, {2357, "Silicon"},
    {2162, "Silver"},     {882.8, "Sodium"},     {444.7, "Sulfur"},    {337, "Sulfuric Acid"},
    {2603, "Tin"},        {3287, "Titanium"},    {4131, "Uranium"},    {100, "Water"},
    {907, "Zinc"},
};

// Melting points in degrees Celsius.
const RealWorldRow realWorldMeltingRows[] = {
    {660.3, "Aluminum"},  {189.2, "Argon"},        {842, "Calcium"},
    {3550, "Carbon"},     {1495, "Cobalt"},        {1085, "Copper"},
    {1064, "Gold"},       {17.8, "Glycerol"},      {113.7, "Iodine"},
    {1538, "Iron"},       {327.5, "Lead"},         {650, "Magnesium"},
    {1455, "Nickel"},     {44.2, "Phosphorus"},    {1768, "Platinum"},
    {639.4, "Plutonium"}, {63.4, "Potassium"},     {699.8, "Radium"},
    {1414, "Silicon"},    {961.8, "Silver"},       {97.7, "Sodium"},
    {115.2, "Sulfur"},    {10.3, "Sulfuric Acid"}, {231.9, "Tin"},
    {1668, "Titanium"},   {1132, "Uranium"},       {0, "Water"},
    {419.5, "Zinc"},
};

// Monthly revenue of a technology company, billions.
const RealWorldRow realWorldTechRevenueRows[] = {
    {10, "January"}, {7, "February"}, {16, "March"},     {22, "April"},   {21, "May"},      {22, "June"},
    {11, "July"},    {15, "August"},  {17, "September"}, {16, "October"}, {17, "November"}, {15, "December"},
};

// Games per World Series.
const double realWorldSeriesGames[] = {7, 6, 4, 7, 5, 6, 5, 4, 5, 4, 4, 6, 7, 7, 5, 4, 4, 7, 6, 6, 6, 6,
                                       7, 4, 4, 5, 7, 7, 7, 5, 5, 7, 6, 6, 7, 6, 6, 4, 7, 5, 7, 7, 7, 5,
                                       5, 7, 7, 4, 7, 7, 4, 7, 5, 7, 6, 7, 7, 7, 7, 4, 6, 7, 6, 4};

// How often each small whole count (0 to 24) occurs in the middle-school samples.
unsigned realWorldSmallCountWeights[] = {2,  6, 12, 30, 30, 45, 33, 18, 24, 9, 6, 3, 21,
                                         12, 3, 12, 1,  3,  9,  9,  3,  1,  1, 1, 2};

} // namespace

// Writes straight to values, so the drawn numbers carry no labels. An index runs from 0 to
// weightCount - 1, which puts results between offset and offset + scale * (weightCount - 1). With
// offset 11 and scale 1, a drawn index of 6 gives 17. The parameter points to non-const weights,
// which is why the weight tables are declared without const, unlike the row tables.
void realWorldAppendWeighted(MRealWorldData& set, int count, unsigned* weights, int weightCount, double offset,
                             double scale)
{
    // A count of zero or less skips the loop and leaves the set with titles but no values.
    for (int i = 0; i < count; ++i)
        set.values << offset + scale * getRandWithWeights(weights, weightCount);
}

// Shares one distribution between several unrelated samples; only the offset sets them apart.
void realWorldAppendSmallCounts(MRealWorldData& set, int count, int offset)
{
    // Taking the length from the array keeps it right when weights are added or removed. The 25
    // weights give indexes 0 to 24, and the largest, 45, sits at index 5, so 5 is the likeliest
    // result with offset 0 and 10 with offset 5.
    realWorldAppendWeighted(set, count, realWorldSmallCountWeights, int(std::size(realWorldSmallCountWeights)),
                            offset, 1);
}

// The first three titles are required and the last two are optional. Passing nullptr for an
// optional title means the set keeps whatever that field already holds.
void realWorldSetTitles(MRealWorldData& set, int id, const char* title, const char* labelsTitle,
                        const char* valuesTitle, const char* titleNoHorzAxis, const char* titleNoAxes)
{
    // The id must equal the case number that leads to the creator, or a set would report an id
    // that rebuilds different data.
    set.dataSetId = id;
    set.title = vnDataText(title);
    set.labelsTitle = vnDataText(labelsTitle);
    set.valuesTitle = vnDataText(valuesTitle);
    // The test skips the assignment instead of storing an empty text, so a title left from an
    // earlier fill would survive here.
    if (titleNoHorzAxis)
        set.titleNoHorzAxis = vnDataText(titleNoHorzAxis);
    if (titleNoAxes)
        set.titleNoAxes = vnDataText(titleNoAxes);
}

// Returns true once a creator has run and false for an id without a case, in which event the set
// is untouched. The count matters only for the random samples, ids 102 to 116; the other creators
// have a fixed content and take no count.
bool MRealWorldData::fillById(int id, int count)
{
    switch (id) {
    case 2:
        createBirthRateData();
        return true;
    case 3:
        createLifeExpectancyData();
        return true;
    case 4:
        createPerCapitaIncomeData();
        return true;
    case 5:
        createLifeExpectancyByStateData();
        return true;
    case 6:
        createMedalCountData2012();
        return true;
    case 7:
        createCityPopulationWorld();
        return true;
    case 8:
        createAreaOfStates();
        return true;
    case 9:
        createBachelorsDegreeByStateData();
        return true;
    case 10:
        createCityPopulationUSA();
        return true;
    case 11:
        createAnimalLifespanData();
        return true;
    case 12:
        createDaysToMaturityData();
        return true;
    case 13:
        createAgeAtInaugurationData();
        return true;
    case 14:
        createAgeBecameSenatorData();
        return true;
    case 15:
        createAcademyAwardData();
        return true;
    case 16:
        createMountainHeightData();
        return true;
    case 17:
        createCampersAtNationalParksData();
        return true;
    case 18:
        createSalesTaxData();
        return true;
    // Cases 22 and 23 stand before 19 with no effect on the result, since each case returns on its
    // own.
    case 22:
        createMarchMadnessAppearancesData();
        return true;
    case 23:
        createMarchMadnessTitlesData();
        return true;
    case 19:
        createNobelLaureateAgeData();
        return true;
    case 20:
        createBoilingPointData();
        return true;
    case 21:
        createMeltingPointData();
        return true;
    // Id 101 sits among the sample ids but is a fixed table, so the requested count does not
    // change its length.
    case 101:
        createWorldSeriesData();
        return true;
    case 102:
        createHoursSleptData(count);
        return true;
    case 103:
        createShoeSizeData(count);
        return true;
    case 104:
        createMaleHeightData(count);
        return true;
    case 105:
        createHackySackData(count);
        return true;
    case 106:
        createTestScoreData(count);
        return true;
    case 107:
        createHockeyGoalData(count);
        return true;
    case 108:
        create5kRunData(count);
        return true;
    case 109:
        createAgeAtFirstJobData(count);
        return true;
    case 110:
        createHouseholdIncomeData(count);
        return true;
    case 111:
        createPrecipitationData(count);
        return true;
    case 112:
        createMonthlyRevenueData(count);
        return true;
    case 113:
        createSingleFamilyHomePriceData(count);
        return true;
    case 114:
        createCarWeightData(count);
        return true;
    case 115:
        createDistractedDrivingData(count);
        return true;
    case 116:
        createNumWordsInBookTitleData(count);
        return true;
    // Ids such as 1, 201 or 300 end up here; the time series have their own switch below.
    default:
        break;
    }
    return false;
}

// Takes no count because a series has as many points as its table. The ids 201 to 218 do not
// overlap those of fillById, so a caller can try one method and then the other and rely on the
// returned bool.
bool MRealWorldData::fillTimeSeriesById(int id)
{
    switch (id) {
    case 201:
        createCostOfStampData();
        return true;
    case 202:
        createStrongestEarthquakePerYearData();
        return true;
    case 203:
        createNumStrongEarthquakesPerYearData();
        return true;
    case 204:
        createAnnualUnemploymentData();
        return true;
    case 205:
        createAtlanticHurricaneData();
        return true;
    case 206:
        createUSPrimeInterestRateData();
        return true;
    case 207:
        createFederalIncomeTaxRateData();
        return true;
    case 208:
        createCostOfFlourData();
        return true;
    case 209:
        createCostOfElectricityData();
        return true;
    // This series runs over twelve months, so its labels are month names and not years.
    case 210:
        createTechCompanyMonthlyRevenueData();
        return true;
    case 211:
        createNobelLaureatesPerYearData();
        return true;
    case 212:
        createMathSATScoreData();
        return true;
    case 213:
        createReadingSATScoreData();
        return true;
    case 214:
        createFinlandOlmypicMedalCountData();
        return true;
    case 215:
        createUSSpacecraftLaunchData();
        return true;
    case 216:
        createEuropeanSpacecraftLaunchData();
        return true;
    case 217:
        createPopulationGrowthRateData();
        return true;
    // The one id in this switch whose content varies between calls, because its creator picks one
    // of two coins at random.
    case 218:
        createCoinsMintedData();
        return true;
    default:
        return false;
    }
}

void MRealWorldData::createMedalCountData2012()
{
    // The two last arguments are easy to swap: the fifth text goes to titleNoHorzAxis and the
    // sixth to titleNoAxes.
    realWorldSetTitles(*this, 6, "2012 Summer Olympics", "Country", "Medals", "Olympic Medals Won", nullptr);
    // Rows are added in table order and not sorted by value: South Korea with 28 comes before
    // Germany with 44. Labels pass through the translator, which returns the source text when it
    // finds no translation.
    realWorldAppendRows(*this, realWorldMedalRows);
}

void MRealWorldData::createBoilingPointData()
{
    realWorldSetTitles(*this, 20, "Boiling Point", "Substance", "°C", "Boiling Point (°C)", nullptr);
    // Values keep the precision of the table, so 61.2 for chloroform stands beside the whole
    // number 1484 for calcium.
    realWorldAppendRows(*this, realWorldBoilingRows);
}

void MRealWorldData::createMeltingPointData()
{
    realWorldSetTitles(*this, 21, "Melting Point", "Substance", "°C", "Melting Point (°C)", nullptr);
    realWorldAppendRows(*this, realWorldMeltingRows);
}

void MRealWorldData::createWorldSeriesData()
{
    realWorldSetTitles(*this, 101, "Games per World Series", "Series", "Games", nullptr, nullptr);
    // Only numbers are added, since a single series has no name in the table. Their order is that
    // of the array.
    for (double games : realWorldSeriesGames)
        values << games;
}

void MRealWorldData::createTechCompanyMonthlyRevenueData()
{
    realWorldSetTitles(*this, 210, "Tech Company Revenue", "Month", "Revenue (Billions)", nullptr,
                       "Tech Company Monthly Revenue (Billions)");
    // The row order is the time order here, so January must stay first and December last.
    realWorldAppendRows(*this, realWorldTechRevenueRows);
}

// Id 300 has no case in either switch, and the same holds for 301 and 302, so these three samples
// are made by calling their creators directly.
void MRealWorldData::createBooksRead(int count)
{
    realWorldSetTitles(*this, 300, "Books Read over the Summer", "Student", "Books", nullptr, nullptr);
    realWorldAppendSmallCounts(*this, count, 0);
}

void MRealWorldData::createPushUps(int count)
{
    realWorldSetTitles(*this, 301, "Number of Push-Ups", "Athletes", "Push-Ups", nullptr, nullptr);
    // Uses the same weights and offset as the books sample; only the titles and the id differ.
    realWorldAppendSmallCounts(*this, count, 0);
}

void MRealWorldData::createCupsOfWater(int count)
{
    realWorldSetTitles(*this, 302, "Cups of Water Drunk Last Week", "Students", "Cups of Water", nullptr,
                       nullptr);
    // The offset of 5 moves the whole range to 5 to 29 cups, so a drawn index of 4 is stored as 9.
    realWorldAppendSmallCounts(*this, count, 5);
}
