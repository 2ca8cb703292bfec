#include "problemkit/MFactorErrorChoices.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(factorRatioStandsOut(row.values), row.standsOut);
    }
}

// Over many seeds: the wrong values come in the number asked, positive, distinct and at the shown step, with
// no factor's ratio standing out; the error shows where a pair can match it, and the answer's place among
// the choices is not fixed where either side is allowed.
TEST(MFactorErrorChoices, TheErrorComesWithAPairInItsRatio)
{
    const struct
    {
        const char* name;
        double answer;
        std::vector<double> named;
        int wrongCount;
        bool eitherSide;
        bool errorShown;
    } rows[] = {
        {"a half forgotten", 24.6, {49.2}, 3, false, true},
        {"twice or half", 24.6, {49.2}, 3, true, true},
        {"a third forgotten beside other errors", 100, {300, 137.2, 71.4}, 3, false, true},
        {"the diameter for the radius in a volume", 50, {400}, 3, false, true},
        {"five choices", 24.6, {49.2, 31.5}, 4, true, true},
        {"three choices", 24.6, {49.2}, 2, false, false},
        {"three choices, either side", 24.6, {49.2}, 2, true, false},
        {"no factor error", 24.6, {31.5, 19.2}, 3, false, false},
        {"a small answer", 0.4, {0.8}, 3, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double spread = std::max(1.0, row.answer / 2);
        const auto near = [&row, spread]() { return row.answer + spread * getRandom(-10, 10, 0) / 10.0; };
        constexpr int seeds = 200;
        int errors = 0, answerSmaller = 0;
        std::array<int, 5> ranks{};
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            vnSrand(seed);
            const std::vector<double> wrong =
                factorErrorChoices(row.answer, row.named, row.wrongCount, near, 0.1, row.eitherSide);
            ASSERT_EQ(int(wrong.size()), row.wrongCount);
            std::vector<double> shown{row.answer};
            for (double value : wrong) {
                ASSERT_GT(value, 0);
                ASSERT_NEAR(value * 10, std::round(value * 10), 1e-6) << value;
                ASSERT_EQ(std::count_if(shown.begin(), shown.end(),
                                        [value](double held) { return std::fabs(held - value) < 1e-9; }),
                          0)
                    << value;
                shown.push_back(value);
            }
            ASSERT_FALSE(factorRatioStandsOut(shown)) << seed;
            const auto error = std::find_if(wrong.begin(), wrong.end(),
                                            [&row](double v) { return factorRatio(row.answer, v) != 0; });
            if (error != wrong.end()) {
                ++errors;
                answerSmaller += *error > row.answer ? 1 : 0;
            }
            std::sort(shown.begin(), shown.end());
            ++ranks[size_t(std::find(shown.begin(), shown.end(), row.answer) - shown.begin())];
        }
        EXPECT_EQ(errors, row.errorShown ? seeds : 0);
        if (row.eitherSide && row.errorShown) {
            EXPECT_GT(answerSmaller, seeds * 3 / 10);
            EXPECT_LT(answerSmaller, seeds * 7 / 10);
            EXPECT_LT(*std::max_element(ranks.begin(), ranks.end()), seeds * 6 / 10);
        }
    }
}

// Exact wrong values: the error's decoy pair is a drawn radical and that radical times or divided by the
// factor, written as the question writes it; values the question cannot show are never offered.
TEST(MFactorErrorChoices, ExpressionsComeAsWrittenWithTheirDecoyPartner)
{
    const MExpression answer = MExpression(3L) * sqrt(MExpression(2L));
    const MExpression error = MExpression(9L) * sqrt(MExpression(2L));
    const struct
    {
        const char* name;
        double limit; // the largest value the question shows
        bool errorShown;
    } rows[] = {{"room for every partner", 1000, true}, {"no value above 30", 30, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto shown = [&row](const MExpression& e) -> std::optional<MExpression> {
            MExpression simple = e;
            simple.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            double v = 0;
            if (!simple.asDecimal(v, 0, 0) || v > row.limit)
                return std::nullopt;
            return simple;
        };
        const auto near = [] { return sqrt(MExpression(long(getRandom(2, 200, 0)))); };
        for (unsigned seed = 1; seed <= 100; ++seed) {
            vnSrand(seed);
            const std::vector<MExpression> wrong = factorErrorExpressions(answer, {error}, 3, near, shown);
            ASSERT_EQ(wrong.size(), 3u) << seed;
            std::vector<double> values{3 * std::sqrt(2.0)};
            bool errorFound = false;
            for (const MExpression& e : wrong) {
                double v = 0;
                ASSERT_TRUE(e.asDecimal(v, 0, 0));
                EXPECT_LE(v, row.limit) << seed;
                MExpression simple = e;
                simple.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
                EXPECT_TRUE(simple == e) << seed << " " << static_cast<const char*>(e.print());
                errorFound = errorFound || e == error;
                values.push_back(v);
            }
            EXPECT_EQ(errorFound, row.errorShown) << seed;
            EXPECT_FALSE(factorRatioStandsOut(values)) << seed;
        }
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
            ASSERT_FALSE(factorRatioStandsOut(shown)) << seed;
            const int rank =
                int(std::count_if(wrong.begin(), wrong.end(), [answer](double v) { return v < answer; }));
            ++ranks[size_t(rank)];
            if (!row.named.empty() && std::find(wrong.begin(), wrong.end(), row.named[0]) != wrong.end())
                ++errors;
        }
        for (int rank = 0; rank < 4; ++rank) {
            const bool possible = rank >= row.lowestRank && rank <= row.highestRank;
            const int span = row.highestRank - row.lowestRank + 1;
            if (!possible)
                EXPECT_EQ(ranks[size_t(rank)], 0) << rank;
            else if (span > 1)
                EXPECT_NEAR(ranks[size_t(rank)], seeds / span, seeds / span / 3) << rank;
        }
        if (!row.named.empty() && row.roomBelow > 1)
            EXPECT_GT(errors, seeds / 5);
    }
}
