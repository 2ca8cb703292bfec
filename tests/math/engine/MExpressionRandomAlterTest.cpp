/*
 * Checks the random changes made to expressions: flipped signs, altered numbers and swapped
 * absolute values. Every random test seeds the shared generator with vnSrand first, so its results
 * can be repeated. Ranges are tested over many seeds, while countDraws measures how many numbers
 * an operation takes from the generator. That count matters because an extra or missing draw would
 * shift every later random choice made from the same seed.
 */
#include "ExpressionTestSupport.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionCompare.h"
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>

namespace {

const MExpression x = term("x");

// How many numbers the action draws from the standard generator: the next draw after it is found in a
// fresh sequence of the same seed.
int countDraws(unsigned seed, const std::function<void()>& action)
{
    // Seeding twice with the same value replays one sequence. If the action takes two numbers,
    // next is the third, and the search below finds it at position 2. The first match counts, so
    // the answer relies on that value not occurring earlier in the sequence.
    vnSrand(seed);
    action();
    const int next = vnRand();
    vnSrand(seed);
    for (int drawn = 0; drawn < 1000; ++drawn) {
        if (vnRand() == next)
            return drawn;
    }
    // Reached if the value does not turn up within 1000 draws; -1 cannot equal an expected count.
    return -1;
}

// Evaluates without a variable, so it suits expressions made of numbers alone. A failed evaluation
// is recorded but does not stop the test.
double alteredValueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0));
    return v;
}

} // namespace

TEST(MExpressionRandomAlter, ChangeSignsFlipsTermsOutsideExponentsAndRoots)
{
    struct Row
    {
        const char* name;
        MExpression tree;
        MExpression expected;
        // The count is the same for a chance of 100 and of 0, because each term that is reached
        // draws once whether or not it is flipped. In (x + 1)^3 the terms x and 1 draw and the
        // exponent does not, which makes 2.
        int draws;
    };
    const Row rows[] = {
        {"2x - 3", nodeOf(ETSUM, {term("2x"), MExpression(-3)}), nodeOf(ETSUM, {term("-2x"), MExpression(3)}),
         2},
        {"(x + 1)^3", nodeOf(ETPOWER, {nodeOf(ETSUM, {x, MExpression(1)}), MExpression(3)}),
         nodeOf(ETPOWER, {nodeOf(ETSUM, {term("-x"), MExpression(-1)}), MExpression(3)}), 2},
        {"sqrt(4)", nodeOf(ETROOT, {MExpression(2), MExpression(4)}),
         nodeOf(ETROOT, {MExpression(2), MExpression(4)}), 0},
        {"matrix", MExpression(MMatrix("[[1,-x]]")), MExpression(MMatrix("[[-1,x]]")), 2},
        {"empty sum", nodeOf(ETSUM, {}), nodeOf(ETSUM, {}), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression changed = row.tree;
        EXPECT_EQ(countDraws(3, [&] { changed.randomlyChangeSigns(100); }), row.draws);
        EXPECT_TRUE(changed.treeEqualExact(row.expected)) << printed(changed);
        // The status is reset even if nothing could be flipped, as with the empty sum.
        EXPECT_EQ(changed.status, ESUNSIMPLIFIED);

        MExpression unchanged = row.tree;
        EXPECT_EQ(countDraws(4, [&] { unchanged.randomlyChangeSigns(0); }), row.draws);
        EXPECT_TRUE(unchanged.treeEqualExact(row.tree));
    }
}

// The arguments are the range, the chance in percent, a flag that keeps values from going below 0,
// and a flag that leaves logarithm bases alone. Whole numbers move in steps of 1 and decimals in
// steps of 0.1.
TEST(MExpressionRandomAlter, AlterValuesStaysInItsRange)
{
    std::set<double> integers, tenths;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        MExpression five(5);
        five.randomlyAlterValues(3, 100, 0, 0);
        const double v = alteredValueOf(five);
        EXPECT_EQ(v, std::round(v));
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 8);
        integers.insert(v);

        MExpression half(2.5);
        half.randomlyAlterValues(3, 100, 0, 0);
        const double w = alteredValueOf(half);
        EXPECT_GE(w, -0.5 - 1e-9);
        EXPECT_LE(w, 5.5 + 1e-9);
        EXPECT_NEAR(w * 10, std::round(w * 10), 1e-6);
        tenths.insert(std::round(w * 10));

        // The radicand never goes below 0, whatever nonNegative says.
        MExpression root = nodeOf(ETROOT, {MExpression(2), MExpression(9)});
        // With a range of 20 the 9 could fall to -11, so the lower limit of 0 really comes into
        // play. The index stays 2, since changing it would change the kind of root.
        root.randomlyAlterValues(20, 100, 0, 0);
        EXPECT_GE(alteredValueOf(*root.children[1]), 0);
        EXPECT_EQ(alteredValueOf(*root.children[0]), 2);

        MExpression log = nodeOf(ETLOG, {MExpression(2), MExpression(8)});
        log.randomlyAlterValues(3, 100, 0, 1);
        EXPECT_EQ(alteredValueOf(*log.children[0]), 2);

        MExpression negative(-1);
        negative.randomlyAlterValues(3, 100, 1, 0);
        EXPECT_GE(alteredValueOf(negative), 0);
    }
    // 5 changed by up to 3 gives the whole numbers 2 to 8, which are 7 values; 2.5 gives -0.5 to
    // 5.5 in tenths, which are 61. Reaching every one shows that both ends are included and no
    // step is left out.
    EXPECT_EQ(integers.size(), 7u);
    EXPECT_EQ(tenths.size(), 61u);

    // Without keepLogBases the base may change.
    bool baseChanged = false;
    // One seed may happen to keep the base, so seeds are tried until it changes, up to 50 of them.
    for (unsigned seed = 1; seed <= 50 && !baseChanged; ++seed) {
        vnSrand(seed);
        MExpression log = nodeOf(ETLOG, {MExpression(2), MExpression(8)});
        log.randomlyAlterValues(3, 100, 0, 0);
        baseChanged = alteredValueOf(*log.children[0]) != 2;
    }
    EXPECT_TRUE(baseChanged);
}

TEST(MExpressionRandomAlter, AlterValuesDrawsAndDefinedExtremes)
{
    // A term reached draws for its chance, and for its amount only when chosen with a range above 0.
    MExpression e = nodeOf(ETSUM, {term("2x"), MExpression(3)});
    // Two terms with a chance and an amount each make 4 draws. If the chance is 0 or the range is
    // 0, the amounts are not drawn and 2 remain.
    EXPECT_EQ(countDraws(7, [&] { e.randomlyAlterValues(3, 100, 0, 0); }), 4);
    EXPECT_EQ(countDraws(7, [&] { e.randomlyAlterValues(3, 0, 0, 0); }), 2);
    EXPECT_EQ(countDraws(7, [&] { e.randomlyAlterValues(0, 100, 0, 0); }), 2);
    // The exponent is never reached: the base alone draws for chance and amount.
    MExpression p = nodeOf(ETPOWER, {x, MExpression(2)});
    EXPECT_EQ(countDraws(7, [&] { p.randomlyAlterValues(3, 100, 0, 0); }), 2);
    EXPECT_EQ(alteredValueOf(*p.children[1]), 2);

    // Range 0 keeps values but makes fractions decimal.
    MExpression third(MNumber(1L, 3L, 0, 0));
    // The range of 0 adds nothing, yet 1/3 is turned into a decimal, so the comparison needs a
    // tolerance.
    third.randomlyAlterValues(0, 100, 0, 0);
    EXPECT_NEAR(alteredValueOf(third), 1.0 / 3, 1e-9);

    // An undefined coefficient stays a defined node.
    MExpression undefined(MNumber(1L, 0L, 0, 0));
    undefined.randomlyAlterValues(3, 100, 1, 0);
    undefined.randomlyChangeSigns(100);
    EXPECT_EQ(undefined.type, ETTERM);
    MExpression huge(1e300);
    huge.randomlyAlterValues(3, 100, 0, 0);
    EXPECT_EQ(huge.type, ETTERM);

    // Huge and negative ranges are clamped, never overflowing the draw.
    for (int range : {INT_MAX, INT_MAX / 10 + 1, -5, INT_MIN}) {
        // Decimals count in tenths, so a range is multiplied by 10. INT_MAX / 10 + 1 is the
        // smallest range for which that product no longer fits an int, where a 32-bit int gives
        // 2147483650 against a limit of 2147483647.
        SCOPED_TRACE(range);
        vnSrand(9);
        MExpression n(5), d(2.5);
        n.randomlyAlterValues(range, 100, 0, 0);
        d.randomlyAlterValues(range, 100, 0, 0);
        // A negative range acts like 0 and keeps the value. For the huge ranges, the point is that
        // the calls complete.
        if (range <= 0) {
            EXPECT_EQ(alteredValueOf(n), 5);
            EXPECT_EQ(alteredValueOf(d), 2.5);
        }
    }
}

// The range is a percentage of the value but no less than the given minimum. 20 percent of 100 is
// 20, giving 80 to 120; 20 percent of 10 is just 2, so the minimum of 5 applies and gives 5 to 15.
TEST(MExpressionRandomAlter, AlterByPercentScalesTheRange)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        MExpression hundred(100), ten(10);
        hundred.randomlyAlterValuesByPercent(20, 5, 100, 1);
        ten.randomlyAlterValuesByPercent(20, 5, 100, 1);
        EXPECT_GE(alteredValueOf(hundred), 80);
        EXPECT_LE(alteredValueOf(hundred), 120);
        EXPECT_GE(alteredValueOf(ten), 5);
        EXPECT_LE(alteredValueOf(ten), 15);
    }
    // The same draws as the plain form with the computed range.
    MExpression a(100), b(100);
    vnSrand(21);
    a.randomlyAlterValuesByPercent(20, 5, 100, 1);
    vnSrand(21);
    // 20 is the range computed from 100, and the same seed must then give the same tree, so the
    // percentage form may not draw anything extra.
    b.randomlyAlterValues(20, 100, 1, 0);
    EXPECT_TRUE(a.treeEqualExact(b));
    // Variables or huge values: a defined range.
    vnSrand(2);
    MExpression withX = nodeOf(ETSUM, {x, MExpression(3)});
    withX.randomlyAlterValuesByPercent(20, 2, 100, 0);
    MExpression huge(1e300);
    huge.randomlyAlterValuesByPercent(INT_MAX, 5, 100, 0);
    EXPECT_TRUE(huge.isValid());
}

// The sign belongs to the place and the size moves: -3 and 5 become -5 and 3. Zero has no sign to
// keep, so 0 and -2 simply change places and the minus goes along.
TEST(MExpressionRandomAlter, SwapAbsoluteValuesKeepsSigns)
{
    struct Row
    {
        const char* name;
        MExpression a, b;
        bool ok;
        double va, vb;
    };
    const Row rows[] = {
        {"-3, 5", MExpression(-3), MExpression(5), true, -5, 3},
        {"3, 5", MExpression(3), MExpression(5), true, 5, 3},
        {"0, -2", MExpression(0), MExpression(-2), true, -2, 0},
        {"-3, -5", MExpression(-3), MExpression(-5), true, -5, -3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression a = row.a, b = row.b;
        EXPECT_EQ(swapAbsoluteValuesKeepSigns(a, b, SIQUOTIENTOFSUMS), row.ok);
        EXPECT_EQ(alteredValueOf(a), row.va);
        EXPECT_EQ(alteredValueOf(b), row.vb);
    }
    MExpression a = x, b(2);
    // A variable has no absolute value to swap, so the call returns false and must leave both
    // sides untouched, the number included.
    EXPECT_FALSE(swapAbsoluteValuesKeepSigns(a, b, SIQUOTIENTOFSUMS));
    EXPECT_TRUE(a.treeEqualExact(x));
    EXPECT_TRUE(b.treeEqualExact(MExpression(2)));
    MExpression illegal;
    illegal.type = ETILLEGAL;
    EXPECT_FALSE(swapAbsoluteValuesKeepSigns(illegal, b, SIQUOTIENTOFSUMS));
    EXPECT_EQ(illegal.type, ETILLEGAL);
}
