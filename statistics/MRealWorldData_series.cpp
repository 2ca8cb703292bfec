/*
 * Builds labelled series from constant tables, most of them with one value per year. A creator
 * sets its titles and id, then passes its table and a first year to realWorldAppendYears, which
 * derives each label from the position in the array. Stamps, tax rates and Olympic medals do not
 * fit that pattern and loop over their tables themselves. The position is the only link between a
 * value and its year, so inserting or dropping an entry shifts the labels of those after it. Only
 * the coin series involves a random choice.
 */
#include "core/VnRandom.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MRealWorldDataRows.h"

#include <QString>

#include <iterator>

// The yearly tables of unemployment, hurricanes, the prime rate, laureates, launches, population growth and
// coins minted keep the telling rows exactly; their other rows are approximate figures of the right span,
// unit, precision and range, written from general knowledge.

namespace {

// A price that held for several years is stored once with its span. Both years are included, and
// runs must follow on without gap or overlap, or a year would be missing or appear twice.
struct RealWorldYearRun
{
    int firstYear;
    // Equals firstYear for a price that lasted a single year, as in 1975.
    int lastYear;
    double value;
};

// Cost of a first-class stamp in cents, 1870 to 2015.
const RealWorldYearRun realWorldStampRuns[] = {
    {1870, 1883, 6},  {1884, 1885, 4},  {1886, 1917, 2},  {1918, 1919, 3},  {1920, 1932, 2},  {1933, 1958, 3},
    {1959, 1963, 4},  {1964, 1968, 5},  {1969, 1971, 6},  {1972, 1974, 8},  {1975, 1975, 10}, {1976, 1978, 13},
    {1979, 1981, 15}, {1982, 1985, 20}, {1986, 1988, 22}, {1989, 1991, 25}, {1992, 1994, 29}, {1995, 1999, 32},
    {2000, 2001, 33}, {2002, 2002, 34}, {2003, 2006, 37}, {2007, 2007, 39}, {2008, 2008, 41}, {2009, 2009, 42},
    {2010, 2012, 44}, {2013, 2013, 45}, {2014, 2014, 46}, {2015, 2015, 49},
};

// Covers 1990 to 2014 with 25 values. The 9.1 at index 14 belongs to 1990 + 14 = 2004.
const double realWorldStrongestQuakes[] = {7.7, 7.6, 7.8, 7.8, 8.3, 8,   8.2, 7.8, 8.1, 7.7, 8,   8.4, 7.9,
                                           8.3, 9.1, 8.6, 8.3, 8.5, 7.9, 8.1, 8.8, 9,   8.6, 8.3, 8.2};
// Covers 1970 to 2012 with 43 values, so it ends two years before the table of strongest
// earthquakes. The 24 at index 40 is the count for 2010.
const double realWorldStrongQuakeCounts[] = {20, 20, 15, 13, 14, 15, 17, 13, 16, 13, 14, 13, 10, 14, 8,
                                             14, 6,  11, 8,  7,  18, 16, 13, 12, 13, 20, 15, 16, 12, 18,
                                             15, 16, 13, 15, 16, 11, 11, 18, 12, 17, 24, 20, 14};
// Approximate but for 1950, 1953, 1982, 2010 and 2014.
const double realWorldUnemployment[] = {
    5.2, 3.3, 3.0, 2.9, 5.5, 4.4, 4.1, 4.3, 6.8, 5.5, 5.5, 6.7, 5.5, 5.7, 5.2, 4.5, 3.8, 3.8, 3.6, 3.5, 4.9, 5.9,
    5.6, 4.9, 5.6, 8.5, 7.7, 7.1, 6.1, 5.8, 7.1, 7.6, 9.7, 9.6, 7.5, 7.2, 7.0, 6.2, 5.5, 5.3, 5.6, 6.8, 7.5, 6.9,
    6.1, 5.6, 5.4, 4.9, 4.5, 4.2, 4.0, 4.7, 5.8, 6.0, 5.5, 5.1, 4.6, 4.6, 5.8, 9.3, 9.6, 8.9, 8.1, 7.4, 6.2};
// Approximate but for 1860, 1907, 1914, 2005 and 2013.
const double realWorldHurricanes[] = {
    6, 6, 3, 5, 3, 3, 6, 7, 3, 7, 10, 6, 4, 3, 5, 3, 4, 3, 10, 6, 9, 4, 6, 3, 4, 6, 10, 11, 6, 6, 2, 7, 5, 10, 5, 2,
    6, 6, 5, 5, 3, 3, 3, 7, 3, 1, 6, 0, 6, 6, 3, 3, 4, 3, 0, 5, 10, 2, 4, 2, 4, 5, 3, 4, 5, 1, 8, 4, 4, 3, 2, 10,
    6, 10, 6, 5, 7, 3, 4, 3, 4, 6, 4, 5, 8, 5, 3, 5, 6, 7, 11, 8, 6, 6, 8, 9, 4, 3, 7, 7, 4, 8, 3, 7, 6, 4, 7, 6,
    5, 12, 5, 6, 3, 4, 4, 6, 6, 5, 5, 5, 9, 7, 2, 3, 5, 7, 4, 3, 5, 7, 8, 4, 4, 4, 3, 11, 9, 3, 10, 8, 8, 9, 4, 7,
    9, 15, 5, 6, 8, 3, 12, 7, 10, 2};
// Approximate but for 1950, 1951, 1981 and 2013 to 2015.
const double realWorldPrimeRate[] = {
    2,    2.25, 3,     3.25, 3.25, 3.25, 3.75, 4,    4,     4.5,  5,    4.5,   4.5,  4.5,  4.5,  4.5,  5,
    5.5,  6,    7,     8.5,  6.75, 5.25, 6,    9.75, 10.5,  7.25, 6.25, 8,     11.75, 15.25, 21.5, 15.75, 11,
    11,   10.75, 9.5,  7.5,  8.75, 10.5, 10.5, 10,   6.5,   6,    6,    8.5,   8.5,  8.25, 8.5,  7.75, 8.5,
    9.5,  4.75, 4.25,  4,    5.25, 7.25, 8.25, 7.25, 3.25,  3.25, 3.25, 3.25,  3.25, 3.25, 3.25};
// Holds 40 rates by income, not by year: the first is for 5000 dollars and each further entry for
// 5000 more, up to 200000.
const double realWorldTaxRates[] = {10, 10, 12, 13, 13, 13, 14, 15, 16, 17, 17, 18, 19, 19, 19, 20, 20, 20, 21, 21,
                                    22, 22, 22, 22, 23, 23, 23, 23, 23, 23, 24, 24, 24, 24, 24, 24, 24, 25, 25, 25};
// Covers 1980 to 2014 in whole cents.
const double realWorldFlourCents[] = {20, 22, 22, 22, 21, 21, 21, 20, 20, 23, 25, 24, 24, 24, 23, 24, 26, 31,
                                      30, 30, 29, 30, 32, 32, 31, 33, 33, 35, 42, 52, 49, 48, 53, 52, 54};
// Has 35 entries like the flour prices and the same first year, so the two series span the same
// period.
const double realWorldElectricityCents[] = {5, 6, 7, 8, 8, 8, 8, 8,  8,  8,  8,  8,  9,  9,  9,  9,  9, 9,
                                            9, 8, 8, 9, 9, 9, 9, 9, 11, 11, 12, 13, 12, 13, 13, 13, 13};
// Approximate but for 1910, 1940 to 1942, 2001 and 2014.
const double realWorldLaureates[] = {
    5,  6, 6, 6,  3,  6,  1,  4, 2, 5, 5, 5,  6,  5,  3,  6,  6,  6,  5,  7,  5,  4, 5,  4,  5,  7,  7,
    8,  5, 6, 0,  0,  0,  5,  7, 7, 7, 6, 4,  5,  6,  7,  7,  6,  6,  7,  7,  7,  9, 7,  7,  5,  7,  8,
    8,  9, 5, 7,  6,  9,  8,  7, 10, 11, 9, 10, 7,  9,  10, 10, 10, 9,  6,  7,  7,  7, 9,  7,  7,  9,  8,
    8,  6, 9, 10, 7,  10, 12, 9, 7, 10, 15, 9, 9, 10, 10, 9,  9,  10, 12, 10, 11, 10, 12, 13};
// Covers 1980 to 2014; the highest score, 520 at index 25, falls in 2005.
const double realWorldMathSat[] = {492, 492, 493, 494, 497, 500, 500, 501, 501, 502, 501, 500,
                                   501, 503, 504, 506, 508, 511, 512, 511, 514, 514, 516, 519,
                                   518, 520, 518, 515, 515, 515, 516, 514, 514, 514, 513};
// Kept parallel to the math scores, with 35 entries from 1980, so equal positions mean equal
// years.
const double realWorldReadingSat[] = {502, 502, 504, 503, 504, 509, 509, 507, 505, 504, 500, 499,
                                      500, 500, 499, 504, 505, 505, 505, 505, 505, 506, 504, 507,
                                      508, 508, 503, 502, 502, 501, 501, 497, 496, 496, 497};
// One entry per Games and not per year. The first seven go with an explicit list of years in the
// creator, and the other 17 with a four-year step.
const double realWorldFinlandMedals[] = {5, 26, 34, 37, 25, 25, 19, 20, 22, 15, 5, 5, 4, 8, 6, 8, 12, 4, 5, 4, 4, 2, 4, 3};
// Approximate but for 1960, 1966, 2004 and 2014.
const double realWorldUsLaunches[] = {35, 49, 72, 60, 74, 96, 116, 92, 66, 54, 41, 41, 39, 29, 27, 33, 28, 26, 34,
                                      18, 16, 20, 18, 20, 22, 17, 12,  13, 14, 18, 27, 20, 28, 24, 26, 27, 33, 38,
                                      36, 31, 28, 24, 18, 26, 10, 12, 18,  19, 15, 24, 15, 18, 13, 19, 23};
// Covers 1970 to 2014 with 45 values, so it starts ten years after the US launches.
const double realWorldEuropeanLaunches[] = {7, 9,  5,  3,  10, 7,  2,  6,  4,  2, 6,  5,  2,  2,  5,
                                            3, 2,  2,  6,  5,  8,  9,  10, 5,  3, 10, 12, 10, 12, 8,
                                            17, 8, 12, 8,  13, 15, 9,  9,  11, 17, 10, 10, 13, 17, 15};
// Approximate but for 1900, 1918 and 2013.
const double realWorldPopulationGrowth[] = {
    2.0, 1.9, 1.9, 2.0, 2.0, 1.9, 2.0, 1.9, 2.0, 1.8, 2.0, 1.5, 1.4, 1.9, 1.8, 1.3, 1.2, 1.3, 0.0, 1.1, 1.9, 1.8, 1.5,
    1.7, 1.8, 1.5, 1.4, 1.4, 1.2, 1.1, 1.1, 0.8, 0.7, 0.6, 0.7, 0.8, 0.7, 0.7, 0.9, 1.0, 1.0, 1.0, 1.5, 1.4, 1.0, 0.7,
    1.3, 1.9, 1.7, 1.6, 1.7, 1.6, 1.7, 1.6, 1.8, 1.8, 1.8, 1.8, 1.7, 1.7, 1.7, 1.7, 1.5, 1.4, 1.4, 1.3, 1.1, 1.1, 1.0,
    1.0, 1.2, 1.3, 1.0, 0.9, 0.9, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0, 1.0, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 1.1, 1.3,
    1.4, 1.3, 1.2, 1.2, 1.2, 1.2, 1.2, 1.1, 1.1, 1.0, 0.9, 0.9, 0.9, 0.9, 1.0, 1.0, 0.9, 0.9, 0.8, 0.7, 0.7, 0.7};
// Millions minted, 1900 to 2014; approximate but for 1900, 1922, 1982 and 2014.
const double realWorldPennies[] = {
    67,    80,    88,    85,    61,    80,    96,    108,   33,    15,    149,   110,   82,    95,    73,   48,
    157,   250,   323,   512,   448,   55,    7,     75,    160,   166,   157,   144,   175,   269,   208,  23,
    10,    222,   256,   331,   438,   445,   257,   458,   687,   1108,  1176,  1094,  1769,  1298,  1331, 495,
    518,   510,   632,   995,   1004,  1004,  345,   781,   1006,  1333,  1051,  1625,  2170,  2840,  2357, 2690,
    5330,  1497,  2188,  3048,  3200,  4000,  5250,  5090,  5900,  7040,  8200,  7650,  6440,  6610,  6850, 7000,
    11600, 10500, 16726, 14200, 14000, 10700, 8400,  9400,  11500, 13000, 12800, 11300, 9600,  10200, 13400, 12600,
    11900, 9700,  9700,  11700, 14200, 10800, 7300,  6800,  7200,  7900,  8200,  7400,  5400,  2350,  4000, 4900,
    6000,  7000,  8146};
// Millions minted, 1900 to 2014; approximate but for 1900, 1922, 1932, 1933, 2000 and 2014.
const double realWorldDimes[] = {
    25,   40,   50,   40,   30,   40,   50,   40,   40,   30,   30,   60,   40,   40,   30,   30,   70,   80,  60,
    70,   80,   1,    0,    50,   40,   30,   40,   40,   20,   30,   10,   20,   0,    0,    40,   70,   90,  70,
    40,   80,   70,   140,  240,  300,  270,  230,  490,  320,  240,  120,  110,  170,  210,  200,  170,  60,  140,
    190,  140,  180,  290,  310,  400,  500,  2000, 1650, 1380, 2240, 830,  1090, 1340, 1100, 1300, 1400, 1100, 1100,
    1300, 900,  1000, 1100, 1400, 1400, 1100, 1300, 1500, 1300, 1100, 1400, 1600, 1400, 1700, 1500, 1100, 1400,
    1400, 2000, 1600, 1300, 1600, 2200, 3661, 2700, 2500, 2400, 2400, 2400, 2200, 2000, 1000, 150,  1100, 1900,
    1600, 2000, 2303};

} // namespace

// Expands the runs into one point per year, 146 in all from 1870 to 2015. A chart of them shows
// flat stretches with steps.
void MRealWorldData::createCostOfStampData()
{
    realWorldSetTitles(*this, 201, "Cost of a Stamp", "Year", "Cost (¢)", nullptr, "Cost of a Stamp (¢)");
    for (const RealWorldYearRun& run : realWorldStampRuns) {
        // The test is <= because the last year still has the old price: the run 1918 to 1919
        // yields two points of 3 cents, and 1920 comes from the next run.
        for (int year = run.firstYear; year <= run.lastYear; ++year)
            addDatum(run.value, QString::number(year));
    }
}

void MRealWorldData::createStrongestEarthquakePerYearData()
{
    realWorldSetTitles(*this, 202, "Strongest Earthquake", "Year", "Magnitude", "Strongest Earthquake Each Year",
                       "Strength of Strongest Earthquake");
    // The first year must be that of the first array entry; nothing checks it against the table.
    realWorldAppendYears(*this, 1990, realWorldStrongestQuakes);
}

void MRealWorldData::createNumStrongEarthquakesPerYearData()
{
    realWorldSetTitles(*this, 203, "7.0+ Magnitude Earthquakes", "Year", "Number", nullptr,
                       "Number of 7.0+ Magnitude Earthquakes by Year");
    // Starts in 1970, twenty years earlier than the strongest-earthquake series, so equal
    // positions in the two tables are different years.
    realWorldAppendYears(*this, 1970, realWorldStrongQuakeCounts);
}

void MRealWorldData::createAnnualUnemploymentData()
{
    realWorldSetTitles(*this, 204, "Unemployment Rate", "Year", "Percent", "Unemployment Rate By Year",
                       "Unemployment Rate By Year (%)");
    // The 65 values run to 2014. Index 32 is 1982 with 9.7, and index 60 is 2010 with 9.6.
    realWorldAppendYears(*this, 1950, realWorldUnemployment);
}

void MRealWorldData::createAtlanticHurricaneData()
{
    realWorldSetTitles(*this, 205, "Atlantic Hurricanes", "Year", "Number", nullptr, "# Hurricanes Each Year");
    // Zeros in this table are real counts and must not be dropped as blanks: index 47 is 1907 and
    // index 54 is 1914, both with 0.
    realWorldAppendYears(*this, 1860, realWorldHurricanes);
}

void MRealWorldData::createUSPrimeInterestRateData()
{
    realWorldSetTitles(*this, 206, "Prime Interest Rate", "Year", "Percent", "Prime Interest Rate By Year",
                       "Prime Interest Rate By Year (%)");
    // The 66 values run from 1950 to 2015, with the peak of 21.5 at index 31, which is 1981.
    realWorldAppendYears(*this, 1950, realWorldPrimeRate);
}

// The horizontal axis is income here, so the labels are dollar amounts and realWorldAppendYears
// cannot be used, even though the id belongs to the time series.
void MRealWorldData::createFederalIncomeTaxRateData()
{
    realWorldSetTitles(*this, 207, "Federal Income Tax", "Income", "Tax Rate (%)", nullptr,
                       "Federal Income Tax Rate (%)");
    // Uses i + 1 because the first income is 5000 and not 0, so index 7 gives 40000 with a rate of
    // 15. %L1 groups digits by the default locale, and the replacement turns a no-break space used
    // as separator into a comma.
    for (size_t i = 0; i < std::size(realWorldTaxRates); ++i)
        addDatum(realWorldTaxRates[i], QString("$%L1").arg(5000 * int(i + 1)).replace(QChar(0xA0), ','));
}

void MRealWorldData::createCostOfFlourData()
{
    realWorldSetTitles(*this, 208, "Cost of Flour, per Pound", "Year", "Cost (¢)", nullptr,
                       "Cost of Flour per Pound by Year (¢)");
    // The table is in cents to match the axis title, so a new price must be added as 54 and not
    // 0.54.
    realWorldAppendYears(*this, 1980, realWorldFlourCents);
}

void MRealWorldData::createCostOfElectricityData()
{
    realWorldSetTitles(*this, 209, "Cost of Electricity, per kWh", "Year", "Cost (¢)", nullptr,
                       "Cost of Electricity per kWh by Year (¢)");
    // Whole cents make neighbouring years often equal, as with the nine values of 8 from 1983 on.
    realWorldAppendYears(*this, 1980, realWorldElectricityCents);
}

void MRealWorldData::createNobelLaureatesPerYearData()
{
    realWorldSetTitles(*this, 211, "Nobel Laureates", "Year", "Number", "Nobel Laureates per Year",
                       "# Nobel Laureates per Year");
    // Index 30 is 1940, and the three zeros from there are years without laureates. They hold the
    // place of 1940 to 1942, so that 1943 keeps its own value.
    realWorldAppendYears(*this, 1910, realWorldLaureates);
}

void MRealWorldData::createMathSATScoreData()
{
    realWorldSetTitles(*this, 212, "Average Math SAT Score", "Year", "Score", "Average Math SAT Score by Year",
                       nullptr);
    // Titles for the missing horizontal axis are set, while titleNoAxes gets nullptr and stays as
    // it was.
    realWorldAppendYears(*this, 1980, realWorldMathSat);
}

void MRealWorldData::createReadingSATScoreData()
{
    realWorldSetTitles(*this, 213, "Average Reading SAT Score", "Year", "Score",
                       "Average Reading SAT Score by Year", nullptr);
    // Separate from the math series in titles, id and table, so a change to the span must be made
    // in both to keep them comparable.
    realWorldAppendYears(*this, 1980, realWorldReadingSat);
}

void MRealWorldData::createFinlandOlmypicMedalCountData()
{
    realWorldSetTitles(*this, 214, "Olympic Medal Count", "Year", "Medals", "Olympic Medal Count by Year", nullptr);
    // These Games do not follow a regular step: 1916 is absent, and the next entry after 1936 is
    // 1948. The list has to match the first seven medal counts in order.
    const int early[] = {1908, 1912, 1920, 1924, 1928, 1932, 1936};
    for (size_t i = 0; i < std::size(realWorldFinlandMedals); ++i) {
        // After the listed years the step is four: index 7 gives 1948 with 20 medals, and index 23
        // gives 1948 + 4 * 16 = 2012 with 3. The subtraction is unsigned, but it is reached only
        // when i is at least the list length, so it cannot wrap.
        const int year = i < std::size(early) ? early[i] : 1948 + 4 * int(i - std::size(early));
        addDatum(realWorldFinlandMedals[i], QString::number(year));
    }
}

void MRealWorldData::createUSSpacecraftLaunchData()
{
    realWorldSetTitles(*this, 215, "US Spacecraft Launches", "Year", "Launches", "US Spacecraft Launches per Year",
                       nullptr);
    // The 55 values run to 2014; index 6 is 1966 with 116 launches and index 44 is 2004 with 10.
    realWorldAppendYears(*this, 1960, realWorldUsLaunches);
}

void MRealWorldData::createEuropeanSpacecraftLaunchData()
{
    realWorldSetTitles(*this, 216, "European Spacecraft Launches", "Year", "Launches",
                       "European Spacecraft Launches per Year", nullptr);
    // Ends in 2014 like the US series, but a comparison by position would be off by ten years, so
    // compare by label.
    realWorldAppendYears(*this, 1970, realWorldEuropeanLaunches);
}

void MRealWorldData::createPopulationGrowthRateData()
{
    realWorldSetTitles(*this, 217, "US Population Growth", "Year", "Growth Rate", "US Population Growth Rate by Year",
                       "US Population Growth Rate by Year (%)");
    // The 114 values run to 2013. The 0.0 at index 18 is the figure for 1918 and must keep its
    // place.
    realWorldAppendYears(*this, 1900, realWorldPopulationGrowth);
}

// Both coins use id 218, so the id alone does not tell which one was chosen; the titles do.
// Filling the same id again may give the other coin.
void MRealWorldData::createCoinsMintedData()
{
    // The choice is made once, so titles and table belong to the same coin.
    if (getRandom(1, 2) == 1) {
        realWorldSetTitles(*this, 218, "Pennies Minted", "Year", "Millions of Pennies", "Pennies Minted by Year",
                           "Millions of Pennies Minted by Year");
        realWorldAppendYears(*this, 1900, realWorldPennies);
    } else {
        realWorldSetTitles(*this, 218, "Dimes Minted", "Year", "Millions of Dimes", "Dimes Minted by Year",
                           "Millions of Dimes Minted by Year");
        // The zeros at indexes 22, 32 and 33 stand for 1922, 1932 and 1933. Both coin tables have
        // 115 entries, so the labels are the same whichever coin is picked.
        realWorldAppendYears(*this, 1900, realWorldDimes);
    }
}
