#include "problemkit/MRandomPicks.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MRandomPicks, DegenerateWeights)
{
    struct Row
    {
        const char* name;
        std::vector<unsigned> weights;
        int count;
        int expected;
    };
    const Row rows[] = {
        {"no entries", {}, 0, 0},
        {"negative count", {3, 4}, -2, 0},
        {"all zero", {0, 0, 0}, 3, 0},
        {"one non-zero weight", {0, 0, 5}, 3, 2},
        {"zero weights around one", {0, 7, 0}, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<unsigned> weights = row.weights;
        for (int draw = 0; draw < 50; ++draw)
            EXPECT_EQ(getRandWithWeights(weights.empty() ? nullptr : weights.data(), row.count),
                      row.expected);
    }
}

// The pending seed is applied before the next draw, as state = seed mod (2^31 - 1) advanced by 48271.
TEST(MRandomPicks, SeededSequenceIsFixed)
{
    unsigned weights[] = {3, 4, 5};
    unsigned zeros[] = {0, 0};
    seedRandWithWeights(1);
    // Calls that draw nothing leave the seed pending.
    EXPECT_EQ(getRandWithWeights(zeros, 2), 0);
    EXPECT_EQ(getRandWithWeights(weights, 0), 0);
    // Outputs 48271 and 182605794; minus 1, modulo 12: 6 and 5, both in the band of index 1 (3..6).
    EXPECT_EQ(getRandWithWeights(weights, 3), 1);
    EXPECT_EQ(getRandWithWeights(weights, 3), 1);

    std::vector<int> first;
    std::vector<int> second;
    seedRandWithWeights(20261216);
    for (int i = 0; i < 40; ++i)
        first.push_back(getRandWithWeights(weights, 3));
    seedRandWithWeights(20261216);
    for (int i = 0; i < 40; ++i)
        second.push_back(getRandWithWeights(weights, 3));
    EXPECT_EQ(first, second);

    // A seed that is a multiple of the modulus acts as the seed 1.
    seedRandWithWeights(2147483647u);
    EXPECT_EQ(getRandWithWeights(weights, 3), 1);
}

TEST(MRandomPicks, ChancesFollowTheWeights)
{
    unsigned weights[] = {1, 0, 3, 6};
    int counts[4] = {};
    seedRandWithWeights(777);
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const int index = getRandWithWeights(weights, 4);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        ++counts[index];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], draws * 0.1, draws * 0.015);
    EXPECT_NEAR(counts[2], draws * 0.3, draws * 0.015);
    EXPECT_NEAR(counts[3], draws * 0.6, draws * 0.015);
}

// Totals beyond the engine's range would reject nearly every draw; each draw must still end.
TEST(MRandomPicks, HugeTotalsStillDraw)
{
    unsigned weights[] = {4000000000u, 200000000u};
    seedRandWithWeights(5);
    for (int i = 0; i < 100; ++i) {
        const int index = getRandWithWeights(weights, 2);
        EXPECT_TRUE(index == 0 || index == 1);
    }
}
