/*
 * Checks summations in three respects: reading typed text, evaluating over the index range, and
 * storing to an archive. Parsed objects are compared with ones that the summation helper builds
 * from their parts. Evaluation writes to a separate expression, which summationValueOf turns into
 * a number; where a sum is refused, that expression must stay as it was.
 */
#include "math/objects/MSummation.h"

#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

MSummation summation(const char* lower, const char* upper, const char* body)
{
    return MSummation(MEquation(lower), MExpression(upper), MExpression(body));
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a function
// that returns a double.
double summationValueOf(const MExpression& e)
{
    double value = 0;
    EXPECT_TRUE(e.asDecimal(value, 'x', 0)) << e.print();
    return value;
}

} // namespace

TEST(MSummationText, Prefixes)
{
    // Outer brackets, letter case, and a leading "the", even one joined to "sum", make no
    // difference to the result.
    const char* const typed[] = {"sum from [n = 1] to [4] of [n^2]", "[SUM from [n = 1] to [4] of [n^2]]",
                                 "The Sum from [n = 1] to [4] of [n^2]", "theSUM FROM [n = 1] TO [4] OF [n^2]"};
    const MSummation expected = summation("n = 1", "4", "n^2");
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const MSummation s(text);
        // Must come before the comparison: an incomplete summation equals any other, so an unread
        // text would pass it.
        ASSERT_TRUE(s.isValid());
        EXPECT_FALSE(s != expected);
    }
    for (const char* bad : {"summ [n = 1] to [4] of [n]", "total from [n = 1] to [4] of [n]",
                            "sum from [n = 1] to [4]", "sum from n = 1 to [4] of [n]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(MSummation(bad).isValid());
    }
    MSummation s("[sum from [n = 1] to [10] of [2n + 1]]");
    EXPECT_FALSE(MSummation(static_cast<const char*>(s.getManualEditFormat())) != s);
    // The count is the distance between the bounds, 10 - 1 = 9, while n takes ten values.
    EXPECT_EQ(s.getTermCount(), 9);
    EXPECT_EQ(summation("n = 1", "k", "n").getTermCount(), 0);
    MSummation& alias = s;
    s = alias;
    EXPECT_TRUE(s.isValid());
}

TEST(MSummationValue, Evaluation)
{
    MSummation s = summation("n = 3", "5", "n");
    ASSERT_TRUE(s.canEvaluate());
    MExpression out;
    ASSERT_TRUE(s.evaluate(out, SIQUOTIENTOFSUMS, 0));
    EXPECT_EQ(summationValueOf(out), 12);

    struct Row
    {
        int errorType;
        double value;
    };
    // 3 + 5; 1 + ... + 5; 3 + ... + 7.
    const Row rows[] = {{1, 8}, {2, 15}, {3, 25}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.errorType);
        MExpression wrong;
        // For n from 3 to 5, type 1 adds just the end terms, type 2 starts at 1, and type 3 takes
        // five terms starting at 3.
        ASSERT_TRUE(s.evaluateIncorrectly(wrong, row.errorType, SIQUOTIENTOFSUMS, 0));
        EXPECT_EQ(summationValueOf(wrong), row.value);
    }
    EXPECT_FALSE(s.evaluateIncorrectly(out, 4, 0, 0));
    // All rows share s, so a limit left at 7 by type 3 would distort later results.
    EXPECT_EQ(text(s.getUpperLimit()->print()), "5") << "the upper limit is put back";

    // Grouped terms print as groups, and a sum body never merges into its neighbours.
    MSummation grouped = summation("k = 1", "2", "k + 1");
    ASSERT_TRUE(grouped.evaluate(out, 0, 1));
    EXPECT_EQ(summationValueOf(out), 5);

    // Refused in turn: an index with a coefficient, a fractional start, an upper limit below the
    // lower, and no parts.
    for (const MSummation& refused : {summation("2n = 1", "3", "n"), summation("n = 1/2", "3", "n"),
                                      summation("n = 4", "3", "n"), MSummation()}) {
        SCOPED_TRACE(refused.print());
        EXPECT_FALSE(refused.canEvaluate());
        MExpression untouched(7L);
        EXPECT_FALSE(MSummation(refused).evaluate(untouched, 0, 0));
        EXPECT_EQ(untouched, MExpression(7L));
    }
    MExpression untouched(7L);
    EXPECT_FALSE(summation("n = 1", "1000000000", "n").evaluate(untouched, 0, 0)) << "too many terms";
    EXPECT_EQ(summation("n = 1", "1000000000", "n").getTermCount(), 0);

    // Against a direct loop.
    std::mt19937 random(8);
    std::uniform_int_distribution<int> bound(-5, 8);
    for (int round = 0; round < 20; ++round) {
        const int a = bound(random);
        // The remainder keeps its sign and lies in -5..5, so b - a is 0..10 and the range is never
        // empty.
        const int b = a + bound(random) % 6 + 5;
        const std::string lower = "i = " + std::to_string(a);
        SCOPED_TRACE(lower + " to " + std::to_string(b));
        MSummation random_sum = summation(lower.c_str(), std::to_string(b).c_str(), "i^2 - 3i");
        ASSERT_TRUE(random_sum.evaluate(out, SIQUOTIENTOFSUMS, round % 2));
        double expected = 0;
        for (int i = a; i <= b; ++i)
            expected += double(i) * i - 3.0 * i;
        // Exact comparison works because the terms are small integers, which a double holds
        // without rounding.
        EXPECT_EQ(summationValueOf(out), expected);
    }
}

TEST(MSummationRecord, RoundTripAndEmpty)
{
    MSummation s("[sum from [n = 1] to [10] of [2n + 1]]");
    const QByteArray bytes = storeBytes([&](CArchive& ar) { s.Serialize(ar); });
    MSummation back;
    loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_FALSE(back != s);
    EXPECT_TRUE(back.isValid());
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    MSummation empty;
    EXPECT_EQ(storeBytes([&](CArchive& ar) { empty.Serialize(ar); }), hexBytes("01000000 00000000"));
    // back still holds the full sum here, so reading an empty record has to clear it.
    loadBytes(hexBytes("01000000 00000000"), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_FALSE(back.isValid());
    EXPECT_THROW(loadBytes(hexBytes("02000000 00000000"), [&](CArchive& ar) { back.Serialize(ar); }),
                 MArchiveException);
}
