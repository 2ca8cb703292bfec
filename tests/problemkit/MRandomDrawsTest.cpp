/*
 * Checks the functions that draw numbers by percentages, weights or shaped distributions, and
 * those that choose among flags. Where a result follows from one vnRand value, a test seeds, works
 * out the expected answer from that value, seeds again and compares. Where the shape matters, it
 * counts results over thousands of runs and compares shares. Seeding goes through vnSrand,
 * seedRandWithWeights or seedStdRandom, and a test has to use the one that its function draws
 * from.
 */
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPicks.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// The band of each t is read off the draw that the call itself takes.
TEST(MRandomDraws, PercentBandsFollowTheDraw)
{
    struct Row
    {
        const char* name;
        std::function<int()> call;
        // Maps t, the first draw modulo 100, to the result that the call must give.
        std::function<int(int)> expected;
    };
    const Row rows[] = {
        {"36 36 28", [] { return getRandWithDistribution(36, 36, 28); },
         [](int t) { return t < 36   ? 0
                            : t < 72 ? 1
                                     : 2; }},
        {"last takes the rest", [] { return getRandWithDistribution(50, 10, 0); },
         [](int t) { return t < 50   ? 0
                            : t < 60 ? 1
                                     : 2; }},
        {"zero percent", [] { return getRandWithDistribution(0, 100); }, [](int) { return 1; }},
        {"eleven read as bands",
         [] { return getRandWithDistribution(8, 12, 12, 12, 12, 12, 12, 8, 12, 0, 0); },
         [](int t) {
             // The bands are 8 wide for index 0, 12 for indexes 1 to 6, 8 for index 7 and 12 for
             // index 8. For t = 45, 1 + 37 / 12 = 4, whose band runs from 44 to 55.
             return t < 8 ? 0 : t < 80 ? 1 + (t - 8) / 12 : t < 88 ? 7 : 8;
         }},
        {"eleven short of 100", [] { return getRandWithDistribution(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90); },
         [](int t) { return t < 90 ? 10 : 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= 400; ++seed) {
            const int t = firstDraw(seed) % 100;
            // Seeding again makes the call start from the same draw that t was taken from.
            vnSrand(seed);
            ASSERT_EQ(row.call(), row.expected(t)) << "t " << t;
        }
        EXPECT_EQ(vnRandDrawsMade([&] { row.call(); }), 1);
    }
}

TEST(MRandomDraws, WeightedValues)
{
    // -99 marks unusable weights: a total of zero, or a negative weight even when the sum is
    // positive. With a single non-zero weight the value is certain, so no draw is spent.
    EXPECT_EQ(getRandWithWeights3(0, 0, 0, 1, 2, 3), -99);
    EXPECT_EQ(getRandWithWeights3(2, -1, 5, 1, 2, 3), -99);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getRandWithWeights3(0, 1, 0, 7, 8, 9), 8); }), 0);
    EXPECT_EQ(vnRandDrawsMade([] { getRandWithWeights2(3, 4, 1, 2); }), 1);
    std::map<int, int> counts;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        vnSrand(seed);
        // The weights 1, 0, 6, 3 add up to 10 and their running sums are 1, 1, 7, 10. So d = 1
        // gives 10, d from 2 to 7 gives 30, and 8 to 10 gives 40; the zero weight leaves no d for
        // 20.
        const int d = vnRand() % 10 + 1;
        vnSrand(seed);
        const int value = getRandWithWeights4(1, 0, 6, 3, 10, 20, 30, 40);
        ASSERT_EQ(value, d <= 1 ? 10 : d <= 7 ? 30 : 40);
        ++counts[value];
    }
    EXPECT_EQ(counts.count(20), 0u);
    EXPECT_EQ(getRandWithWeights8(0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8), 8);
}

TEST(MRandomDraws, LinearDistributions)
{
    EXPECT_EQ(getRandWithLinearDecreasingDistribution(3, 3), 3);
    EXPECT_EQ(getRandWithLinearDecreasingDistribution(5, 2), 0);
    EXPECT_EQ(getRandWithLinearIncreasingDistribution(5, 2), 0);
    // From 1 to 4 the decreasing weights are 4, 3, 2, 1 out of 10, hence shares of 0.4 and 0.1 at
    // the ends. Over 20000 runs a share of 0.4 has a standard deviation near 0.0035, so a
    // tolerance of 0.02 leaves ample room.
    seedRandWithWeights(99);
    std::map<long, int> down, up;
    const int runs = 20000;
    for (int i = 0; i < runs; ++i) {
        ++down[getRandWithLinearDecreasingDistribution(1, 4)];
        ++up[getRandWithLinearIncreasingDistribution(1, 4)];
    }
    ASSERT_EQ(down.size(), 4u);
    EXPECT_NEAR(down[1] / double(runs), 0.4, 0.02);
    EXPECT_NEAR(down[4] / double(runs), 0.1, 0.02);
    EXPECT_NEAR(up[4] / double(runs), 0.4, 0.02);
    EXPECT_NEAR(up[1] / double(runs), 0.1, 0.02);
}

TEST(MRandomDraws, PyramidFavoursTheMiddle)
{
    // 0 is returned when no value remains, here because zero is excluded from a range holding
    // nothing else, or because the range is reversed.
    EXPECT_EQ(getRandWithPyramidDistribution(0, 0, 1), 0);
    EXPECT_EQ(getRandWithPyramidDistribution(4, 1, 0), 0);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getRandWithPyramidDistribution(2, 2, 0), 2); }), 0);
    EXPECT_EQ(vnRandDrawsMade([] { getRandWithPyramidDistribution(5, 6, 0); }), 1);
    EXPECT_EQ(vnRandDrawsMade([] { getRandWithPryamidDistribution(1, 5, 0); }), 2);
    // From 1 to 5 the weights are 1, 2, 3, 2, 1 out of 9, so 3 has the share 3/9 and the ends 1/9.
    std::map<long, int> counts;
    const int runs = 18000;
    for (unsigned seed = 1; seed <= runs; ++seed) {
        vnSrand(seed);
        const long value = getRandWithPryamidDistribution(1, 5, 0);
        vnSrand(seed);
        // Both spellings must give the same value from the same seed.
        ASSERT_EQ(value, getRandWithPyramidDistribution(1, 5, 0));
        ++counts[value];
        vnSrand(seed);
        // Without the exclusion flag, 0 would be the middle and so the likeliest value of this
        // range.
        ASSERT_NE(getRandWithPyramidDistribution(-1, 1, 1), 0);
    }
    EXPECT_NEAR(counts[3] / double(runs), 3.0 / 9, 0.02);
    EXPECT_NEAR(counts[1] / double(runs), 1.0 / 9, 0.015);
    EXPECT_NEAR(counts[5] / double(runs), 1.0 / 9, 0.015);
}

TEST(MRandomDraws, WholeOrDecimal)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        // The fourth argument is the percentage of decimals: 0 forces a whole number, 100 a
        // decimal with the given number of places.
        const double whole = getRandIntDecimal(1, 5, 0, 0, 2);
        ASSERT_EQ(whole, static_cast<int>(whole));
        ASSERT_GE(whole, 1);
        ASSERT_LE(whole, 5);
        const double tenths = getRandIntDecimal(1, 5, 0, 100, 1);
        ASSERT_NEAR(tenths * 10, std::round(tenths * 10), 1e-9);
        ASSERT_GE(tenths, 1.0);
        ASSERT_LE(tenths, 5.0);
        ASSERT_NE(getRandIntDecimal(-1, 1, 1, 50, 3), 0.0);
        // Huge place counts are capped rather than overflowing.
        const double capped = getRandIntDecimal(-2, 2, 0, 100, 40);
        ASSERT_GE(capped, -2.0);
        ASSERT_LE(capped, 2.0);
    }
    // A range of one value still costs a draw.
    EXPECT_EQ(vnRandDrawsMade([] { getRandIntDecimal(3, 3, 0, 0, 0); }), 1);
}

TEST(MRandomDraws, PickAnEnabledFlag)
{
    // The result is a zero-based index. 0 also comes back when no flag is set, so a caller cannot
    // tell that from a choice of the first flag.
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(pickRandomTrue(0, 0, 0), 0); }), 0);
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        ASSERT_EQ(pickRandomTrue(0, 0, 1), 2);
        const int pick = pickRandomTrue(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        ASSERT_TRUE(pick == 1 || pick == 21);
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(MRandomDraws, SelectFromTruesKeepsAtMostM)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        seedStdRandom(seed);
        int a = 1, b = 1, c = 1;
        selectFromTrues(1, a, b, c);
        ASSERT_EQ(a + b + c, 1);
        // Four flags are set, one of them to 5. The count below tests for non-zero instead of
        // summing, because a flag that survives may be that 5.
        int f[8] = {1, 0, 1, 0, 5, 0, 1, 0};
        selectFromTrues(3, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        int enabled = 0;
        for (int i = 0; i < 8; ++i)
            enabled += f[i] != 0;
        ASSERT_EQ(enabled, 3);
        ASSERT_EQ(f[1] + f[3] + f[5] + f[7], 0);
    }
    // The functions change the flags in place. Clearing two flags takes 7 draws here, while a
    // request that already fits takes none; a different count would shift whatever draws next.
    EXPECT_EQ(stdRandomDrawsMade([] {
                  int a = 1, b = 1;
                  selectFromTrues(0, a, b);
              }),
              7);
    EXPECT_EQ(stdRandomDrawsMade([] {
                  int a = 1, b = 0, c = 1;
                  selectFromTrues(2, a, b, c);
              }),
              0);
}
