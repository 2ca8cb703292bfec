/*
 * Compares the built-in data sets of MRealWorldData with known rows, bounds and titles. An id
 * picks the set and a count says how many rows to take; each call to create or createTimeSeries
 * replaces what the record held, so one object serves many checks. Sets that depend on the Units
 * preference read it through a function pointer, which the tests point at a file-level variable,
 * so changing that variable affects the next create. Random draws are seeded first to make them
 * repeatable.
 */
#include "core/VnRandom.h"
#include "problemkit/MKitPreferences.h"
#include "problemkit/MRandomPicks.h"
#include "statistics/MRealWorldData.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <set>

namespace {

// The value the installed reader hands back: 1 gives metric sets, 2 gives imperial ones, and 0 is
// the resting value the tests return to.
int catalogueUnits = 0;

int readCatalogueUnits()
{
    return catalogueUnits;
}

bool isMultipleOf(double value, double step)
{
    // Steps such as 0.1 have no exact binary form, so 15.3 / 0.1 may miss 153 by a hair. Comparing
    // the quotient with its nearest whole number allows for that, where fmod could report a
    // remainder of almost a full step.
    return std::fabs(value / step - std::round(value / step)) < 1e-9;
}

} // namespace

TEST(RealWorldDataCatalogue, TimeSeriesSpanTheirYearsWithTheirTellingRows)
{
    struct Row
    {
        int id;
        int points;
        const char* first;
        const char* last;
        double firstValue;
        double lastValue;
        double smallest;
        double largest;
    };
    // Each count is the full length of its series, so the window has only one place to go and the
    // first and last rows are fixed. For 201 that is 2015 - 1870 + 1 = 146. Series 214 has 24
    // points over 1908 to 2012, so its rows are not yearly, and 207 is labelled by amounts of
    // money instead of years.
    const Row rows[] = {
        {201, 146, "1870", "2015", 6, 49, 2, 49},          {202, 25, "1990", "2014", 7.7, 8.2, 7.6, 9.1},
        {203, 43, "1970", "2012", 20, 14, 6, 24},          {204, 65, "1950", "2014", 5.2, 6.2, 2.9, 9.7},
        {205, 154, "1860", "2013", 6, 2, 0, 15},           {206, 66, "1950", "2015", 2, 3.25, 2, 21.5},
        {207, 40, "$5,000", "$200,000", 10, 25, 10, 25},   {208, 35, "1980", "2014", 20, 54, 20, 54},
        {209, 35, "1980", "2014", 5, 13, 5, 13},           {210, 12, "January", "December", 10, 15, 7, 22},
        {211, 105, "1910", "2014", 5, 13, 0, 15},          {212, 35, "1980", "2014", 492, 513, 492, 520},
        {213, 35, "1980", "2014", 502, 497, 496, 509},     {214, 24, "1908", "2012", 5, 3, 2, 37},
        {215, 55, "1960", "2014", 35, 23, 10, 116},        {216, 45, "1970", "2014", 7, 15, 2, 17},
        {217, 114, "1900", "2013", 2, 0.7, 0, 2},
    };
    MRealWorldData set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        set.createTimeSeries(row.points, row.id);
        // The sizes are asserted before first() and last() are called, because those need a list
        // that is not empty.
        ASSERT_EQ(set.values.size(), row.points);
        ASSERT_EQ(set.labels.size(), row.points);
        EXPECT_EQ(set.labels.first().toStdString(), row.first);
        EXPECT_EQ(set.labels.last().toStdString(), row.last);
        EXPECT_DOUBLE_EQ(set.values.first(), row.firstValue);
        EXPECT_DOUBLE_EQ(set.values.last(), row.lastValue);
        EXPECT_DOUBLE_EQ(set.values.minimum(), row.smallest);
        EXPECT_DOUBLE_EQ(set.values.maximum(), row.largest);
        EXPECT_EQ(set.dataSetId, row.id);
    }
    set.createTimeSeries(115, 218);
    ASSERT_EQ(set.values.size(), 115);
    // Id 218 can yield either of two series of 115 rows, so the title decides which set of numbers
    // to expect.
    const bool pennies = QString(set.title) == "Pennies Minted";
    EXPECT_DOUBLE_EQ(set.values.first(), pennies ? 67 : 25);
    EXPECT_DOUBLE_EQ(set.values.last(), pennies ? 8146 : 2303);
    EXPECT_DOUBLE_EQ(set.values.maximum(), pennies ? 16726 : 3661);

    // Ten points of the stamp series: consecutive years or 2, 5 or 10 apart.
    vnSrand(3);
    std::set<int> gaps;
    for (int trial = 0; trial < 100; ++trial) {
        set.createTimeSeries(10, 201);
        ASSERT_EQ(set.values.size(), 10);
        // The gap between the first two labels is taken as the stride, and the loop then requires
        // the same gap between the other neighbours. Ten points 10 years apart span 90 years,
        // which fits in the 146 of this series.
        const int gap = set.labels[1].toInt() - set.labels[0].toInt();
        gaps.insert(gap);
        for (int i = 1; i < 10; ++i)
            EXPECT_EQ(set.labels[i].toInt() - set.labels[i - 1].toInt(), gap);
    }
    // Only the gap of 1 has to turn up in the 100 draws. The others are allowed but not demanded.
    EXPECT_TRUE(gaps.count(1));
    for (int gap : gaps)
        EXPECT_TRUE(gap == 1 || gap == 2 || gap == 5 || gap == 10) << gap;
}

TEST(RealWorldDataCatalogue, SamplesDrawOnTheirGrids)
{
    setUnitsPreferenceReader(readCatalogueUnits);
    // There are two generators to seed, the plain one and the weighted one.
    vnSrand(11);
    seedRandWithWeights(12);
    MRealWorldData set;
    set.create(64, 0, 101);
    EXPECT_EQ(set.values.size(), 64);
    EXPECT_DOUBLE_EQ(set.values.first(), 7);
    // A count of 0 still selects the set and fills its id and title; only the values stay empty.
    set.create(0, 0, 105);
    EXPECT_EQ(set.dataSetId, 105);
    EXPECT_TRUE(set.values.isEmpty());
    EXPECT_EQ(QString(set.title).toStdString(), "Hits in a Round of Hacky Sack");

    // Half steps from 4 to 13, then 14: a draw of 13.5 would be an error. All of these are exact
    // in binary, so looking them up in a set of doubles works.
    const std::set<double> sizes = {4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 12.5, 13, 14};
    for (int trial = 0; trial < 20; ++trial) {
        set.create(12, 0, 103);
        ASSERT_EQ(set.values.size(), 12);
        EXPECT_TRUE(set.labels.isEmpty());
        for (double v : set.values)
            EXPECT_TRUE(sizes.count(v)) << v;
        set.create(40, 0, 107);
        EXPECT_GE(set.values.minimum(), 1);
        set.create(40, 0, 108);
        EXPECT_GE(set.values.minimum(), 15);
        EXPECT_LE(set.values.maximum(), 49);
        for (double v : set.values)
            EXPECT_TRUE(isMultipleOf(v, 0.1)) << v;
        // Draws are multiples of 50 from 5000 up to 48950, so the top of the range, 50000 less any
        // smaller step, is never expected here.
        set.create(40, 0, 110);
        EXPECT_GE(set.values.minimum(), 5000);
        EXPECT_LE(set.values.maximum(), 48950);
        for (double v : set.values)
            EXPECT_TRUE(isMultipleOf(v, 50)) << v;
        set.create(40, 0, 116);
        EXPECT_GE(set.values.minimum(), 1);
        EXPECT_LE(set.values.maximum(), 6);
    }
    // The same id gives a different title and range for each preference: 800 to 1995 under masses,
    // 1800 to 4195 under weights. The preference is read during create, so it has to be set before
    // the call.
    catalogueUnits = 1;
    set.create(30, 0, 114);
    EXPECT_EQ(QString(set.title).toStdString(), "Car Masses");
    EXPECT_GE(set.values.minimum(), 800);
    EXPECT_LE(set.values.maximum(), 1995);
    catalogueUnits = 2;
    set.create(30, 0, 114);
    EXPECT_EQ(QString(set.title).toStdString(), "Car Weights");
    EXPECT_GE(set.values.minimum(), 1800);
    EXPECT_LE(set.values.maximum(), 4195);
    // Every id in this range must give as many values as asked for, whatever its kind. The
    // imperial setting from above is still in force.
    for (int id = 102; id <= 116; ++id) {
        SCOPED_TRACE(id);
        set.create(25, 0, id);
        EXPECT_EQ(set.values.size(), 25);
        EXPECT_EQ(set.dataSetId, id);
        EXPECT_FALSE(set.title.IsEmpty());
    }
    // The reader is a global, so it is taken out again to keep later tests from seeing this test's
    // units.
    catalogueUnits = 0;
    setUnitsPreferenceReader(nullptr);
}

TEST(RealWorldDataCatalogue, FixedTablesHoldTheirRows)
{
    struct Row
    {
        int id;
        int rows;
        const char* first;
        double firstValue;
        const char* last;
        double lastValue;
    };
    // Each count equals the length of its table, so nothing is trimmed and the first and last rows
    // can be named outright.
    const Row rows[] = {
        {5, 51, "Hawaii", 79.7, "Wyoming", 78.3},
        {9, 51, "District of Columbia", 48.5, "West Virginia", 17.3},
        {12, 68, "Artichoke", 95, "Zucchini", 50},
        {13, 44, "George Washington", 57, "Barack Obama", 47},
        {18, 51, "Alabama", 4, "Wyoming", 4},
        {23, 35, "UCLA", 11, "Wyoming", 1},
        {7, 84, "Shanghai", 24150000, "Wenzhou", 3039439},
        {2, 192, "Niger", 6.89, "Singapore", 0.8},
        {11, 150, "African Grey Parrot", 50, "Zebra Finch", 17},
        {22, 314, "Kentucky", 54, "Houston Baptist", 1},
        {14, 100, "Richard Shelby", 52, "John Barrasso", 54},
        {19, 298, "Wilhelm Rontgen", 56, "Malala Yousafzai", 17},
        {3, 190, "Andorra", 84.2, "Sierra Leone", 47.5},
        {4, 189, "Macau", 142564, "Central African Rep.", 604},
        {10, 101, "New York", 8175133, "Birmingham", 212237},
        {15, 85, "Ben-Hur", 11, "The Great Ziegfeld", 1},
    };
    MRealWorldData set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        set.create(row.rows, 0, row.id);
        ASSERT_EQ(set.values.size(), row.rows);
        EXPECT_EQ(set.labels.first().toStdString(), row.first);
        EXPECT_DOUBLE_EQ(set.values.first(), row.firstValue);
        EXPECT_EQ(set.labels.last().toStdString(), row.last);
        EXPECT_DOUBLE_EQ(set.values.last(), row.lastValue);
        // Asking for 5 rows too many gives the whole table, not padding or repeated rows.
        set.create(row.rows + 5, 0, row.id);
        EXPECT_EQ(set.values.size(), row.rows);
    }
    // Runs over all ids from 2 to 23, including those with no row above, to show that each can be
    // trimmed to 3 values with a label for each.
    for (int id = 2; id <= 23; ++id) {
        SCOPED_TRACE(id);
        set.create(3, 0, id);
        EXPECT_EQ(set.dataSetId, id);
        EXPECT_EQ(set.values.size(), 3);
        EXPECT_EQ(set.labels.size(), 3);
    }
    set.create(51, 0, 18);
    // Rows in the middle of a table are found by label, so the check does not depend on their
    // position.
    EXPECT_DOUBLE_EQ(set.values[int(set.labels.indexOf("Minnesota"))], 6.875);
    EXPECT_DOUBLE_EQ(set.values.maximum(), 7.5);
    set.create(51, 0, 5);
    EXPECT_DOUBLE_EQ(set.values.maximum(), 83.8);
    EXPECT_DOUBLE_EQ(set.values.minimum(), 74.1);
    set.create(101, 0, 10);
    EXPECT_DOUBLE_EQ(set.values.minimum(), 204214);
    set.create(85, 0, 15);
    EXPECT_DOUBLE_EQ(set.values[int(set.labels.indexOf("Titanic"))], 11);
    EXPECT_DOUBLE_EQ(set.values[int(set.labels.indexOf("West Side Story"))], 10);
    set.create(84, 0, 7);
    EXPECT_DOUBLE_EQ(set.values.minimum(), 3039439);
    set.create(90, 0, 17);
    ASSERT_EQ(set.values.size(), 90);
    EXPECT_EQ(set.labels.first().toStdString(), "Yosemite");
    EXPECT_EQ(set.labels.last().toStdString(), "Grand Teton");
    // The values of this set are not matched exactly. The allowance of 22979 is 5 percent of
    // 459565, rounded up, and the last row may come out as 9, 10 or 11.
    EXPECT_NEAR(set.values.first(), 459565, 22979);
    EXPECT_TRUE(set.values.last() == 10 || set.values.last() == 11 || set.values.last() == 9) << set.values.last();
    set.create(298, 0, 19);
    EXPECT_DOUBLE_EQ(set.values.minimum(), 17);
    EXPECT_DOUBLE_EQ(set.values.maximum(), 88);
    set.create(44, 0, 13);
    EXPECT_DOUBLE_EQ(set.values.minimum(), 42);
    EXPECT_DOUBLE_EQ(set.values.maximum(), 69);

    // Sets 8 and 16 hold different numbers for each preference, so the reader is installed before
    // they are created.
    setUnitsPreferenceReader(readCatalogueUnits);
    catalogueUnits = 1;
    set.create(5, 0, 8);
    EXPECT_EQ(set.dataSetId, 8);
    EXPECT_EQ(set.values.size(), 5);
    EXPECT_EQ(set.labels.size(), 5);
    EXPECT_EQ(QString(set.title).toStdString(), "Land Area of US States/Territories");
    EXPECT_EQ(QString(set.valuesTitle).toStdString(), "Area (km²)");
    // Without a horizontal axis the values axis still shows the unit, so the title stays plain.
    // With no axes at all the unit has to move into the title, as the next check shows.
    EXPECT_EQ(QString(set.titleWhenNoHorzAxis()).toStdString(), "Land Area of US States/Territories");
    EXPECT_EQ(QString(set.titleWhenNoAxes()).toStdString(), "Land Area of US States (km²)");
    set.create(56, 0, 8);
    ASSERT_EQ(set.values.size(), 56);
    EXPECT_DOUBLE_EQ(set.values.first(), 1477953);
    EXPECT_EQ(set.labels.last().toStdString(), "Guam");
    set.create(109, 0, 16);
    ASSERT_EQ(set.values.size(), 109);
    EXPECT_DOUBLE_EQ(set.values[0], 8848);
    EXPECT_DOUBLE_EQ(set.values[1], 8611);
    EXPECT_EQ(set.labels.last().toStdString(), "Lupghar Sar");
    // Switching the preference does not alter the record already built; the set must be created
    // again to get feet in place of metres, 29029 for 8848.
    catalogueUnits = 2;
    set.create(109, 0, 16);
    EXPECT_EQ(QString(set.valuesTitle).toStdString(), "Feet");
    EXPECT_DOUBLE_EQ(set.values[0], 29029);
    EXPECT_DOUBLE_EQ(set.values[1], 28251);
    EXPECT_DOUBLE_EQ(set.values.last(), 23622);
    set.create(56, 0, 8);
    EXPECT_EQ(QString(set.valuesTitle).toStdString(), "Area (mi²)");
    EXPECT_DOUBLE_EQ(set.values.first(), 570640);
    EXPECT_DOUBLE_EQ(set.values.last(), 209);
    // Id 0 leaves the choice of set to chance. Sets 20 and 21 can be had by asking for their ids
    // but must not come up in these draws, made with the imperial preference on.
    for (int trial = 0; trial < 60; ++trial) {
        set.create(3, 100, 0);
        EXPECT_NE(set.dataSetId, 20);
        EXPECT_NE(set.dataSetId, 21);
        EXPECT_EQ(set.values.size(), 3);
    }
    catalogueUnits = 0;
    setUnitsPreferenceReader(nullptr);
}
