/*
 * Creates random samples of a requested size, each with its own titles, id and distribution. Some
 * creators draw an index from a weight table and turn it into a value, others hand the count and
 * parameters to the generators on values. Where units matter, getUnitSystem is asked first, so
 * that titles and numbers come from the same branch. The samples add numbers without labels, and a
 * new call gives new draws.
 */
#include "core/VnRandom.h"
#include "problemkit/MUnits.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MRealWorldDataRows.h"

#include <iterator>

namespace {

// Women's shoe sizes 4, 4.5, ..., 12.5, 13, 14.
unsigned realWorldShoeSizeWeights[] = {9, 2, 18, 19, 59, 58, 125, 112, 160, 118, 130, 45, 93, 7, 30, 1, 8, 1, 3, 1};
// Goals in a hockey game, 0 to 12 (never 0).
unsigned realWorldGoalWeights[] = {0, 3, 3, 17, 6, 32, 13, 21, 5, 9, 3, 4, 1};
// Whole minutes for a 5 km run, 15 to 48.
unsigned realWorldRunTimeWeights[] = {2,   8,   11,  24,  55,  66,  80,  101, 119, 128, 204, 237,
                                      249, 247, 301, 330, 323, 372, 286, 260, 208, 181, 131, 111,
                                      100, 82,  106, 83,  64,  52,  52,  32,  29,  16};
// Age at a first job, 11 to 23.
unsigned realWorldFirstJobWeights[] = {2, 4, 9, 7, 9, 9, 14, 10, 3, 2, 3, 3, 1};
// Household income in thousands, 5 to 44.
unsigned realWorldIncomeWeights[] = {35, 41, 59, 57, 59, 55, 56, 51, 48, 41, 43, 35, 37, 32, 30, 29, 25, 21, 21, 19,
                                     21, 14, 14, 13, 13, 11, 10, 7,  8,  7,  10, 6,  6,  5,  5,  4,  3,  3,  3,  2};
// The weights climb evenly to 10 at index 9 and then fall to 3 and 1, so heavier classes are
// favoured and the top two are rare.
unsigned realWorldCarWeights[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 1};
// Words in a book title, 1 to 6.
unsigned realWorldTitleLengthWeights[] = {11, 32, 16, 10, 7, 4};

// Takes the array by reference so that its length is deduced and cannot disagree with the table. A
// plain pointer does not match, so pass the table itself.
template <size_t N>
int realWorldIndex(unsigned (&weights)[N])
{
    return getRandWithWeights(weights, int(N));
}

} // namespace

void MRealWorldData::createHoursSleptData(int count)
{
    realWorldSetTitles(*this, 102, "Hours Slept", "Person", "Hours", nullptr, nullptr);
    values.addDataNormal(count, 7, 1, 0.25);
}

void MRealWorldData::createShoeSizeData(int count)
{
    realWorldSetTitles(*this, 103, "Shoe Size", "Woman", "Size", nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        const int index = realWorldIndex(realWorldShoeSizeWeights);
        // Half sizes stop at 12.5, so the last two indexes need their own values. Index 8 gives 4
        // + 0.5 * 8 = 8, index 17 gives 12.5, 18 gives 13 and 19 gives 14. A new weight in the
        // table means changing these limits too.
        values << (index <= 17 ? 4 + 0.5 * index : index == 18 ? 13.0 : 14.0);
    }
}

void MRealWorldData::createMaleHeightData(int count)
{
    // The value 1 selects metric, and any other value falls to inches. Each branch has its own
    // mean and spread, not a conversion of the other.
    if (getUnitSystem() == 1) {
        realWorldSetTitles(*this, 104, "Adult Male Heights", "Man", "Centimeters", nullptr,
                           "Mens Heights (Centimeters)");
        values.addDataNormal(count, 176, 5, 1);
    } else {
        realWorldSetTitles(*this, 104, "Adult Male Heights", "Man", "Inches", nullptr, "Mens Heights (Inches)");
        values.addDataNormal(count, 70, 4, 1);
    }
}

void MRealWorldData::createHackySackData(int count)
{
    realWorldSetTitles(*this, 105, "Hits in a Round of Hacky Sack", "Round", "Hits", nullptr, nullptr);
    realWorldAppendSmallCounts(*this, count, 0);
}

void MRealWorldData::createTestScoreData(int count)
{
    realWorldSetTitles(*this, 106, "Test Scores", "Student", "Score", nullptr, nullptr);
    values.addDataInvertedGumbel(count, 50, 5, 1);
}

void MRealWorldData::createHockeyGoalData(int count)
{
    realWorldSetTitles(*this, 107, "Goals in a Hockey Game", "Game", "Goals", nullptr, nullptr);
    // No offset is needed because the index is the goal count itself; the leading zero weight must
    // stay to keep that match.
    realWorldAppendWeighted(*this, count, realWorldGoalWeights, int(std::size(realWorldGoalWeights)), 0, 1);
}

void MRealWorldData::create5kRunData(int count)
{
    // Only the wording depends on the unit system; the minutes below are drawn the same way for
    // both.
    if (getUnitSystem() == 1)
        realWorldSetTitles(*this, 108, "Time to Run 5km", "Runner", "Minutes", nullptr, "Minutes to Run 5km");
    else
        realWorldSetTitles(*this, 108, "Time to Run 3 miles", "Runner", "Minutes", nullptr,
                           "Minutes to Run 3 miles");
    for (int i = 0; i < count; ++i) {
        const int minutes = 15 + realWorldIndex(realWorldRunTimeWeights);
        // Adds tenths to the whole minute, and dividing by 10.0 keeps the fraction. The heaviest
        // weight is at index 17, so with a second draw of 4 the result is 15 + 17 + 0.4 = 32.4.
        values << minutes + getRandom(0, 10) / 10.0;
    }
}

void MRealWorldData::createAgeAtFirstJobData(int count)
{
    realWorldSetTitles(*this, 109, "Age at First Job", "Person", "Age", nullptr, nullptr);
    realWorldAppendWeighted(*this, count, realWorldFirstJobWeights, int(std::size(realWorldFirstJobWeights)), 11, 1);
}

void MRealWorldData::createHouseholdIncomeData(int count)
{
    realWorldSetTitles(*this, 110, "Annual Household Income", "Household", "Income ($)", nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        const int thousands = realWorldIndex(realWorldIncomeWeights);
        // The second draw spreads incomes in steps of 50, so they are not all round thousands.
        // Index 10 with a draw of 30 gives 5000 + 10000 + 1500 = 16500.
        values << 5000.0 + 1000.0 * thousands + 50.0 * getRandom(0, 99);
    }
}

void MRealWorldData::createPrecipitationData(int count)
{
    if (getUnitSystem() == 1) {
        realWorldSetTitles(*this, 111, "Annual Precipitation", "Year", "cm", nullptr,
                           "Annual Precipitation (Centimeters)");
        values.addDataUniform(count, 40, 160, 1);
    } else {
        realWorldSetTitles(*this, 111, "Annual Precipitation", "Year", "Inches", nullptr,
                           "Annual Precipitation (Inches)");
        values.addDataUniform(count, 5, 70, 0.2);
    }
}

void MRealWorldData::createMonthlyRevenueData(int count)
{
    realWorldSetTitles(*this, 112, "Monthly Revenue", "Month", "Revenue", nullptr, nullptr);
    // Drawn once before the sample, so all its values share one location while another call may
    // get a different one. A draw of 37 gives 37000.
    const double location = 1000.0 * getRandom(20, 60);
    values.addDataGumbelWithStd(count, location, 15000, 10);
}

void MRealWorldData::createSingleFamilyHomePriceData(int count)
{
    realWorldSetTitles(*this, 113, "Single Family Home Prices", "House", "Price", nullptr, nullptr);
    // One mean serves the whole sample, so prices cluster together: a draw of 250 centres them on
    // 250000.
    const double mean = 1000.0 * getRandom(120, 600);
    values.addDataNormal(count, mean, 12000, 100);
}

void MRealWorldData::createCarWeightData(int count)
{
    const bool metric = getUnitSystem() == 1;
    if (metric)
        realWorldSetTitles(*this, 114, "Car Masses", "Car", "Mass (kg)", nullptr, "Car Masses (kg)");
    else
        realWorldSetTitles(*this, 114, "Car Weights", "Car", "Weight (lb)", nullptr, "Car Weights (lb)");
    for (int i = 0; i < count; ++i) {
        const int index = realWorldIndex(realWorldCarWeights);
        // The second draw fills the gap between classes without reaching the next: at most 95 in
        // steps of 100 kg, or 195 in steps of 200 lb. Index 9 with a draw of 4 gives 1720 kg or
        // 3620 lb.
        values << (metric ? 800.0 + 100.0 * index + 5.0 * getRandom(0, 19)
                          : 1800.0 + 200.0 * index + 5.0 * getRandom(0, 39));
    }
}

void MRealWorldData::createDistractedDrivingData(int count)
{
    realWorldSetTitles(*this, 115, "Injuries Due to Distracted Driving", "Month", "Injuries",
                       "Injuries Due to Distracted Driving per Month", nullptr);
    values.addDataNormal(count, 8100, 2000, 1);
}

void MRealWorldData::createNumWordsInBookTitleData(int count)
{
    realWorldSetTitles(*this, 116, "Length of Book Titles", "Book", "# Words", nullptr, "# Words in Book Titles");
    // The offset of 1 turns index 0 into a one-word title; the heaviest weight, 32, is at index 1
    // and so stands for two words.
    realWorldAppendWeighted(*this, count, realWorldTitleLengthWeights, int(std::size(realWorldTitleLengthWeights)),
                            1, 1);
}
