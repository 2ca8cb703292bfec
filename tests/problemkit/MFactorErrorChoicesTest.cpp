/*
 * Checks how wrong answers are chosen so that no telling ratio marks out values in the shown set.
 * factorRatio finds the factor between two values, factorRatioStandsOut judges a whole set, and
 * rankedFactorErrorChoices is run over many seeds with its output fed back through
 * factorRatioStandsOut. The seeded runs also count where the answer ranks among the shown values.
 */
#include "problemkit/MFactorErrorChoices.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

TEST(MFactorErrorChoices, RatiosOfFactorsAreFoundToAFewHundredths)
{
    const struct
    {
        const char* name;
        double a, b;
        int factor;
    } rows[] = {
        {"doubled", 10, 20, 2},     {"halved", 20, 10, 2},      {"tripled, rounded", 10, 30.5, 3},
        {"four times", 2.5, 10, 4}, {"eight times", 10, 80, 8}, {"between two factors", 10, 25, 0},
        {"equal", 10, 10, 0},       {"zero", 0, 0, 0},          {"negative", -5, -10, 0},
    };
    // The order of the two values doesn't matter: 10, 20 and 20, 10 both give 2. 30.5 / 10 = 3.05
    // still counts as 3, but 2.5 gives 0.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(factorRatio(row.a, row.b), row.factor);
    }
}

TEST(MFactorErrorChoices, APairOrChainStandsOutWhenItIsTheOnlyOne)
{
    const struct
    {
        const char* name;
        std::vector<double> values;
        bool standsOut;
    } rows[] = {
        {"one doubled pair", {10, 20, 13, 17}, true},
        {"two doubled pairs", {10, 20, 13, 26}, false},
        {"two tripled pairs", {10, 30, 12, 36}, false},
        {"one pair of each of two factors", {10, 20, 12, 36}, true},
        {"one pair in eight", {10, 80, 13, 17}, true},
        {"one chain and no pair alone", {5, 10, 20, 7, 28}, true},
        {"two chains", {5, 10, 20, 7, 14, 28}, false},
        {"no pair", {10, 13, 17, 19}, false},
    };
    // In {5, 10, 20, 7, 28} the doubled pairs are 5, 10 and 10, 20 and the fourfold ones 5, 20 and
    // 7, 28, so no pair is alone, but 5, 10, 20 is the one chain. Adding 14 makes 7, 14, 28 a
    // second chain.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(factorRatioStandsOut(row.values), row.standsOut);
    }
}

// With the rank planned: the answer is any rank among the shown values alike (as far as the room below
// allows), no factor's ratio stands out, and an error in a factor's ratio shows with its pair whenever it
// shows.
TEST(MFactorErrorChoices, RankedChoicesLeaveTheAnswerAnyRank)
{
    const struct
    {
        const char* name;
        double answer;
        std::vector<double> named;
        int roomBelow;
        int lowestRank, highestRank; // of the number of wrong values below the answer
    } rows[] = {
        {"the miscount twice the count", 60, {120}, 59, 0, 3},
        {"the selections counted, far below", 720, {120}, 719, 0, 3},
        {"no named error", 35, {}, 34, 0, 3},
        {"every error above the answer", 10, {20, 35, 45, 55}, 9, 0, 3},
        {"room for two below", 10, {}, 2, 0, 2},
        {"no room below", 1, {3}, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double answer = row.answer;
        const auto near = [answer](bool below) {
            // Offsets reach half the answer but at least 5, so small answers still have several
            // neighbours to draw from.
            const double spread = std::max(5.0, answer / 2);
            return below ? answer - getRandom(1, int(spread), 0) : answer + getRandom(1, int(spread), 0);
        };
        constexpr int seeds = 400;
        std::array<int, 4> ranks{};
        int errors = 0;
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            vnSrand(seed);
            const std::vector<double> wrong =
                rankedFactorErrorChoices(answer, row.named, 3, row.roomBelow, near, 1);
            ASSERT_EQ(wrong.size(), 3u) << seed;
            std::vector<double> shown{answer};
            shown.insert(shown.end(), wrong.begin(), wrong.end());
            for (const double v : wrong)
                ASSERT_GT(v, 0) << seed;
            // An answer of 60 with the error 120 would be a lone doubled pair, so another such as
            // 45 and 90 has to be shown with it.
            ASSERT_FALSE(factorRatioStandsOut(shown)) << seed;
            const int rank =
                int(std::count_if(wrong.begin(), wrong.end(), [answer](double v) { return v < answer; }));
            ++ranks[size_t(rank)];
            if (!row.named.empty() && std::find(wrong.begin(), wrong.end(), row.named[0]) != wrong.end())
                ++errors;
        }
        for (int rank = 0; rank < 4; ++rank) {
            const bool possible = rank >= row.lowestRank && rank <= row.highestRank;
            // Each possible rank should take an equal share of the 400 seeds, within a third: 100
            // give or take 33 for 4 ranks, 133 give or take 44 for 3. A span of 1 needs no check,
            // since the other ranks must be 0 and that one holds all the seeds.
            const int span = row.highestRank - row.lowestRank + 1;
            if (!possible)
                EXPECT_EQ(ranks[size_t(rank)], 0) << rank;
            else if (span > 1)
                EXPECT_NEAR(ranks[size_t(rank)], seeds / span, seeds / span / 3) << rank;
        }
        // The first named error must appear in more than 80 of the 400 runs.
        if (!row.named.empty() && row.roomBelow > 1)
            EXPECT_GT(errors, seeds / 5);
    }
}
