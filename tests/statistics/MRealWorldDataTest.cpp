// The record of real-world data: choosing, trimming, windowing, sorting and titles.

#include "statistics/MRealWorldData.h"

#include "core/VnRandom.h"
#include "problemkit/MRandomPicks.h"

#include <gtest/gtest.h>

#include <set>

// A full table must come back in its stored order, and a shorter request must drop rows without
// reordering the rest or parting a label from its value.
TEST(MRealWorldData, FixedTablesKeepTheirOrderWhenTrimmed)
{
    vnSrand(4);
    MRealWorldData set;
    set.create(45, 0, 6);
    EXPECT_EQ(set.dataSetId, 6);
    ASSERT_EQ(set.values.size(), 45);
    ASSERT_EQ(set.labels.size(), 45);
    EXPECT_EQ(set.labels.first(), "United States");
    EXPECT_EQ(set.values.first(), 104);
    EXPECT_EQ(set.labels[3], "Russia");
    EXPECT_EQ(set.labels.last(), "Tunisia");
    EXPECT_EQ(set.values.sum(), 884);

    // An untrimmed copy of the same table serves as the reference for positions and values.
    MRealWorldData full;
    full.create(45, 0, 6);
    for (int trial = 0; trial < 20; ++trial) {
        set.create(3, 0, 6);
        ASSERT_EQ(set.values.size(), 3);
        // Still in the table's relative order, each label with its own value.
        int last = -1;
        for (int i = 0; i < 3; ++i) {
            const int at = int(full.labels.indexOf(set.labels[i]));
            // Starting last at -1 lets row 0 pass, yet rejects a label that is not in the table,
            // for which indexOf also gives -1. A strict increase rules out repeated rows as well.
            EXPECT_GT(at, last);
            EXPECT_EQ(full.values[at], set.values[i]);
            last = at;
        }
    }

    // This set carries its unit in both short titles, so they come out the same.
    set.create(28, 0, 21);
    EXPECT_EQ(set.values.size(), 28);
    EXPECT_STREQ(set.titleWhenNoHorzAxis(), "Melting Point (°C)");
    EXPECT_STREQ(set.titleWhenNoAxes(), "Melting Point (°C)");
    // Id and title are filled even when no rows are wanted.
    set.create(0, 0, 20);
    EXPECT_EQ(set.dataSetId, 20);
    EXPECT_TRUE(set.values.isEmpty());
    EXPECT_STREQ(set.title, "Boiling Point");
}

// Counts that are too large, negative or impossible to meet must give a bounded result and must
// not keep the choice running forever.
TEST(MRealWorldData, CountsOutsideTheTableAreBounded)
{
    vnSrand(6);
    MRealWorldData set;
    // A named table shorter than the count gives all its rows, at once.
    set.create(500, 0, 21);
    EXPECT_EQ(set.values.size(), 28);
    // A negative count acts like 0: no values, but the named set is still recorded.
    set.create(-3, 0, 6);
    EXPECT_TRUE(set.values.isEmpty());
    EXPECT_EQ(set.dataSetId, 6);
    // An id that names nothing fills nothing and ends.
    set.create(5, 0, 77);
    // The earlier id 6 must not linger after a failed choice; 0 marks that no set was found.
    EXPECT_EQ(set.dataSetId, 0);
    // A random choice too long for every table ends after the bounded attempts.
    set.create(100000, 100, 0);
    // At most the rows of the longest fixed table.
    EXPECT_LE(set.values.size(), 314);

    // This set comes back whole at 64 values, so its tallies are fixed. It is a plain list of
    // numbers, without labels.
    set.create(64, 0, 101);
    ASSERT_EQ(set.values.size(), 64);
    EXPECT_EQ(set.values.count(4.0), 13);
    EXPECT_EQ(set.values.count(7.0), 26);
    EXPECT_TRUE(set.labels.isEmpty());
}

TEST(MRealWorldData, TimeSeriesWindowsAndSmallSamples)
{
    vnSrand(8);
    seedRandWithWeights(9);
    MRealWorldData set;
    set.createTimeSeries(12, 210);
    ASSERT_EQ(set.values.size(), 12);
    EXPECT_EQ(set.labels.first(), "January");
    EXPECT_EQ(set.labels.last(), "December");
    EXPECT_STREQ(set.titleWhenNoAxes(), "Tech Company Monthly Revenue (Billions)");

    // The full year of labels turns each month name back into its position, from which strides can
    // be measured.
    const QStringList months = set.labels;
    std::set<int> strides;
    // Enough draws that both possible strides appear, since the set of strides is compared exactly
    // below. Stride 2 covers 3 * 2 = 6 positions, so it fits in the 12 months from several
    // starting points.
    for (int trial = 0; trial < 200; ++trial) {
        set.createTimeSeries(4, 210);
        ASSERT_EQ(set.values.size(), 4);
        const int first = int(months.indexOf(set.labels[0]));
        const int stride = int(months.indexOf(set.labels[1])) - first;
        strides.insert(stride);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(months.indexOf(set.labels[i]), first + i * stride);
    }
    // g = 11 / 3 = 3: consecutive months or every second month.
    EXPECT_EQ(strides, (std::set<int>{1, 2}));
    // One point has no neighbour to measure a stride to, as count - 1 is 0, so it is a case of its
    // own.
    set.createTimeSeries(1, 210);
    EXPECT_EQ(set.values.size(), 1);
    set.createTimeSeries(0, 210);
    EXPECT_TRUE(set.values.isEmpty());

    set.createForMiddleSchoolBoxPlot(20, 302);
    ASSERT_EQ(set.values.size(), 20);
    EXPECT_TRUE(set.values.allValuesIntegers());
    EXPECT_GE(set.values.minimum(), 5);
    EXPECT_LE(set.values.maximum(), 29);
    EXPECT_STREQ(set.titleWhenNoAxes(), "Cups of Water Drunk Last Week");
    // The copy is compared through the QList base, so the check is on the plain elements in order.
    const MStatisticalData before = set.values;
    set.recreate();
    // The small samples are not drawn again.
    EXPECT_EQ(static_cast<const QList<double>&>(set.values), static_cast<const QList<double>&>(before));
}

// Labels and values are parallel lists, so each operation must move both together.
TEST(MRealWorldData, SortingScramblingAndTitles)
{
    MRealWorldData set;
    set.addDatum(3, "L1");
    set.addDatum(1, "L2");
    set.addDatum(3, "L3");
    // Equal values keep the order they were added in: L1 and L3 both hold 3, and L1 stays ahead.
    set.sortByValues();
    EXPECT_EQ(set.labels, (QList<QString>{"L2", "L1", "L3"}));
    EXPECT_EQ(set.values, MStatisticalData({1, 3, 3}));

    vnSrand(1);
    for (int trial = 0; trial < 10; ++trial) {
        // Only L2 holds 1, so this shows the pairing survives whatever order the shuffle gives.
        set.scramble();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(set.values[i], set.labels[i] == "L2" ? 1 : 3);
    }
    set.title = "T";
    // The title for no axes falls back in steps: its own text first, then the one for no
    // horizontal axis, then the plain title. Setting them from the last resort upwards shows each
    // step taking over.
    EXPECT_STREQ(set.titleWhenNoAxes(), "T");
    set.titleNoHorzAxis = "H";
    EXPECT_STREQ(set.titleWhenNoAxes(), "H");
    set.titleNoAxes = "A";
    EXPECT_STREQ(set.titleWhenNoAxes(), "A");
    EXPECT_STREQ(set.titleWhenNoHorzAxis(), "H");

    MRealWorldData empty;
    // Nothing was ever chosen, so there is nothing to draw again and the id stays 0.
    empty.recreate();
    EXPECT_EQ(empty.dataSetId, 0);
    empty.resetAll();
    EXPECT_TRUE(empty.title.IsEmpty());
}
