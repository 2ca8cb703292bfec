/*
 * Checks the rewrites that move between roots, powers, quotients and logarithms. Results are
 * compared through shape, which spells out the node tree, because different trees can stand for
 * the same value: xx is a single term while power(x,2) is a node with two children. Many rewrites
 * change the expression in place and leave arithmetic undone, so an exponent may read
 * sum(5,product(-1,2)) instead of 3. Where the form alone would not show that the value survived,
 * the expression is evaluated before and after.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "PowerTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const int quotientOfSums = 600;

TEST(MExpressionPowerRewrite, RootsToPowers)
{
    MExpression squareRoot = sqrt(MExpression("x"));
    EXPECT_TRUE(squareRoot.changeRootToPower());
    EXPECT_EQ(shape(squareRoot), "power(x,quotient(1,2))");
    // The new exponent is a quotient node that nobody has worked on yet, so the status has to fall
    // back to unsimplified.
    EXPECT_EQ(squareRoot.status, ESUNSIMPLIFIED);
    MExpression power = MExpression("x") ^ MExpression(2);
    EXPECT_FALSE(power.changeRootToPower());
    EXPECT_EQ(shape(power), "power(x,2)");

    struct Row
    {
        const char* name;
        MExpression e;
        const char* shape;
    };
    // The power inside is divided by the index: 6 over 3 gives 2, while 2 over 3 stays a quotient.
    // A term such as x^6 is taken apart like a power node, but in 4x^2 the 2 belongs to x alone,
    // so the whole term goes under the exponent 1/2.
    const Row rows[] = {
        {"power of a letter", root(MExpression(3), MExpression("x") ^ MExpression(6)), "power(x,2)"},
        {"term power of a letter", root(MExpression(3), MExpression(MTerm('x', 6))), "power(x,2)"},
        {"power of a sum", root(MExpression(3), MExpression("x + 1") ^ MExpression(2)),
         "power(sum(x,1),quotient(2,3))"},
        {"plain radicand", sqrt(MExpression("x + 1")), "power(sum(x,1),quotient(1,2))"},
        {"coefficient keeps the radicand whole", sqrt(mono(4, {{'x', 2}})), "power(4xx,quotient(1,2))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.e);
        EXPECT_TRUE(e.changeRootToPowerEx(quotientOfSums, nullptr));
        EXPECT_EQ(shape(e), row.shape);
        EXPECT_EQ(e.status, ESUNSIMPLIFIED);
    }
    // An index of 0 would need the exponent 1/0. The call still returns true, as the expression
    // did change, but what it leaves is illegal; the return value does not promise a usable
    // result.
    MExpression indexZero = root(MExpression(0), MExpression("x"));
    EXPECT_TRUE(indexZero.changeRootToPowerEx(quotientOfSums, nullptr));
    EXPECT_EQ(shape(indexZero), "ILLEGAL");
    MExpression notRoot("x + 1");
    EXPECT_FALSE(notRoot.changeRootToPowerEx(quotientOfSums, nullptr));
    EXPECT_EQ(shape(notRoot), "sum(x,1)");
}

TEST(MExpressionPowerRewrite, PowersToRoots)
{
    // The denominator becomes the index and a numerator other than 1 stays inside as a power, so
    // x^(2/3) turns into root(3,power(x,2)). Only a quotient node is recognised as a fractional
    // exponent: fraction(1, 2) is a single term, printed as 1/2, and is left alone.
    expectRewrites(
        {
            {"unit numerator", MExpression("x") ^ (MExpression(1) / MExpression(3)), true, "root(3,x)"},
            {"other numerator", MExpression("x") ^ (MExpression(2) / MExpression(3)), true,
             "root(3,power(x,2))"},
            {"integer exponent", MExpression("x") ^ MExpression(2), false, "power(x,2)"},
            {"fraction term exponent", MExpression("x") ^ fraction(1, 2), false, "power(x,1/2)"},
            {"not a power", MExpression("x"), false, "x"},
        },
        [](MExpression& e) { return e.changePowerToRootEx(); });
}

TEST(MExpressionPowerRewrite, ExponentsCanBeSimpler)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool result;
    };
    // The first exponent belongs to the numerator, the second to the denominator. A half over 2 is
    // refused, the same pair as x^(1/2) over x^2 in the QuotientProperty test, yet a half over -2
    // or over 1/3 is accepted. A letter on either side is accepted, whereas pi/4 over 2 is refused
    // like a fraction. Even 1/0 gives an answer.
    const Row rows[] = {
        {"1/2", "2", false}, {"3", "2", true},     {"1/2", "1/3", true}, {"n", "2", true},
        {"2", "n", true},    {"-1", "2", true},    {"1/2", "-2", true},  {"1", "5", true},
        {"0", "5", false},   {"pi/4", "2", false}, {"1/0", "2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " over " + row.b);
        EXPECT_EQ(MExpression::exponentsCanBeSimpler(MExpression(row.a), MExpression(row.b)), row.result);
    }
}

TEST(MExpressionPowerRewrite, QuotientProperty)
{
    // x^5 over x^2 (x + 1): the term x^2 divides twice and is left as 1.
    MExpression numerator = mono(1, {{'x', 5}});
    MExpression denominator = mono(1, {{'x', 2}}) * MExpression("x + 1");
    EXPECT_TRUE(MExpression::applyQuotientProperty(&numerator, &denominator));
    // The exponent stands for 5 - 2 = 3 but is left unevaluated, and the factor 1 stays in both
    // products. Simplifying is left to a later step.
    EXPECT_EQ(shape(numerator), "product(1,power(x,sum(5,product(-1,2))))");
    EXPECT_EQ(shape(denominator), "product(1,sum(x,1))");

    // A radical numerator never combines with a non-negative integer power of the denominator.
    MExpression radical = MExpression("x") ^ fraction(1, 2);
    MExpression square = mono(1, {{'x', 2}});
    // A refusal must leave both arguments exactly as they were, since both are passed by pointer
    // and changed in place on success.
    EXPECT_FALSE(MExpression::applyQuotientProperty(&radical, &square));
    EXPECT_EQ(shape(radical), "power(x,1/2)");
    EXPECT_EQ(shape(square), "xx");

    // Powers of a common base subtract their exponents; the denominator's power becomes 1.
    MExpression power = MExpression("x + 1") ^ MExpression("n");
    MExpression below = MExpression("y") * (MExpression("x + 1") ^ MExpression(3));
    EXPECT_TRUE(MExpression::applyQuotientProperty(&power, &below));
    // Only the exponents are subtracted, giving n - 3, so a letter in the exponent is no obstacle.
    EXPECT_EQ(shape(power), "power(sum(x,1),sum(n,product(-1,3)))");
    EXPECT_EQ(shape(below), "product(y,1)");

    // Any other factor counts as a power 1 of itself.
    MExpression sine = fn(ETSIN, MExpression("x"));
    MExpression sines = fn(ETSIN, MExpression("x")) ^ MExpression(2);
    EXPECT_TRUE(MExpression::applyQuotientProperty(&sine, &sines));
    // The bare sine counts as power 1, so the exponent stands for 1 - 2 = -1. The denominator is
    // used up entirely and becomes 1 rather than an empty node.
    EXPECT_EQ(shape(sine), "power(t20(x),sum(1,product(-1,2)))");
    EXPECT_EQ(shape(sines), "1");

    // A product numerator: each factor looks on its own.
    MExpression product = mono(3, {{'y', 1}}) * (MExpression("x + 1") ^ MExpression(2));
    MExpression unrelated("z + 1");
    // Neither y nor x + 1 has a partner in z + 1, so nothing combines and the result is false.
    EXPECT_FALSE(MExpression::applyQuotientProperty(&product, &unrelated));
    EXPECT_EQ(shape(unrelated), "sum(z,1)");
}

TEST(MExpressionPowerRewrite, FindAndRemovePower)
{
    MExpression denominator = mono(2, {{'x', 7}});
    // The base x^2 fits three times into x^7, as 7 = 3 * 2 + 1. The call returns (x^2)^3 as a new
    // node and leaves 2x behind, so result and remainder multiply back to 2x^7.
    MExpression* found = denominator.findAndRemovePower(MExpression(MTerm('x', 2)), MExpression(1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(shape(*found), "power(xx,3)");
    EXPECT_EQ(shape(denominator), "2x");
    // The returned node belongs to the caller, who has to delete it.
    delete found;

    MExpression decimal = MExpression(MTerm(MNumber(2.5, 0))) * MExpression("x");
    // A decimal coefficient is not taken out even when the base equals it, and a missing letter
    // gives null as well. Callers must therefore test the pointer before using it.
    EXPECT_EQ(decimal.findAndRemovePower(MExpression(2.5), MExpression(1)), nullptr);
    EXPECT_EQ(decimal.findAndRemovePower(MExpression("y"), MExpression(1)), nullptr);

    // A power far beyond what is divided out in one search: what is taken out and what stays still
    // make up the whole power.
    MExpression huge(MTerm('x', 5000));
    found = huge.findAndRemovePower(MExpression("x"), MExpression(2));
    ASSERT_NE(found, nullptr);
    // How much one search takes out is left open. What counts is that something was removed and
    // that the removed power and the remaining one add up to 5000, so no factor is lost or
    // doubled.
    long removed = 0;
    EXPECT_TRUE(found->children[1]->isInteger(removed)) << shape(*found);
    EXPECT_GT(removed, 0);
    EXPECT_EQ(removed + huge.term.getPower('x'), 5000) << shape(*found);
    delete found;
    double before = 0;
    EXPECT_TRUE(huge.asDecimal(before, 'x', 1.0));
}

TEST(MExpressionPowerRewrite, PowerOfAPowerBottomUp)
{
    MExpression e = (MExpression("x") ^ MExpression(2)) ^ MExpression(3);
    e.calcBasicApplyCertainExponents();
    // The exponents multiply, 2 * 3 = 6, and the result is a single power node.
    EXPECT_EQ(shape(e), "power(x,6)");
    MExpression nested =
        MExpression(2) * (((MExpression("y") ^ MExpression(2)) ^ MExpression(2)) ^ MExpression(0));
    nested.calcBasicApplyCertainExponents();
    // Here the exponents come to 2 * 2 * 0 = 0, which turns the power into 1. The product around
    // it is not multiplied out, so the 1 stays next to the 2.
    EXPECT_EQ(shape(nested), "product(2,1)");
    // (0^2)^0 is 0^0, and the impossible part makes the whole impossible.
    MExpression impossible = MExpression("y") + ((MExpression(0) ^ MExpression(2)) ^ MExpression(0));
    impossible.calcBasicApplyCertainExponents();
    EXPECT_EQ(shape(impossible), "ILLEGAL");
}

TEST(MExpressionPowerRewrite, TakingPowersApart)
{
    struct Row
    {
        const char* name;
        MExpression e;
        bool found;
        const char* exponent;
        const char* rest;
    };
    // An exponent is found only if it covers the whole expression. In 2x^3 it does not reach the
    // 2, and two letters are refused even when both have the power 3.
    const Row rows[] = {
        {"power", MExpression("x + 1") ^ MExpression("n"), true, "n", "sum(x,1)"},
        {"term power", mono(1, {{'x', 3}}), true, "3", "x"},
        {"coefficient", mono(2, {{'x', 3}}), false, "", "2xxx"},
        {"two letters", mono(1, {{'x', 3}, {'y', 3}}), false, "", "xxxyyy"},
        {"power one", MExpression("x"), false, "", "x"},
        {"sum", MExpression("x + 1"), false, "", "sum(x,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The placeholder lets the call start from a filled expression; its content is looked at
        // only in rows where an exponent is found.
        MExpression global("junk");
        EXPECT_EQ(row.e.getGlobalExponent(global), row.found);
        MExpression picked("junk");
        MExpression e(row.e);
        // Unlike getGlobalExponent, this takes the exponent off e itself, so it runs on a copy.
        // When nothing is found, e must keep its shape.
        EXPECT_EQ(e.pickOffExponent(picked), row.found);
        EXPECT_EQ(shape(e), row.rest);
        if (row.found) {
            EXPECT_EQ(shape(global), row.exponent);
            EXPECT_EQ(shape(picked), row.exponent);
        }
        MExpression base;
        MExpression exponent;
        // separatePower always has an answer, but it splits only real power nodes. The term x^3,
        // from which the two calls above get the exponent 3, comes back whole with the exponent 1.
        row.e.separatePower(base, exponent);
        EXPECT_EQ(shape(base), row.e.type == ETPOWER ? shape(*row.e.children[0]) : shape(row.e));
        EXPECT_EQ(shape(exponent), row.e.type == ETPOWER ? shape(*row.e.children[1]) : "1");
    }
}

TEST(MExpressionPowerRewrite, ExpandLogs)
{
    struct Row
    {
        const char* name;
        MExpression e;
        const char* shape;
    };
    const MExpression two(2);
    // Factors become sums, a divisor is subtracted as -1 times its log, a power moves in front and
    // a root divides by its index. Splitting -x would need the log of -1, so it stays whole, and a
    // sum inside a log has no rule. A coefficient of 1 adds no log of its own.
    const Row rows[] = {
        {"product and quotient", log(two, MExpression("8x/y")),
         "sum(sum(log(2,8),log(2,x)),product(-1,log(2,y)))"},
        {"minus x stays", log(two, MExpression("-x")), "log(2,-x)"},
        {"x stays", log(two, MExpression("x")), "log(2,x)"},
        {"number stays", log(two, MExpression(8)), "log(2,8)"},
        {"term power", log(two, mono(1, {{'x', 3}})), "product(3,log(2,x))"},
        {"power node", log(two, MExpression("x + 1") ^ MExpression("n")), "product(n,log(2,sum(x,1)))"},
        {"root", log(two, sqrt(MExpression("x"))), "quotient(log(2,x),2)"},
        {"two letters", log(two, mono(1, {{'x', 2}, {'y', 1}})), "sum(product(2,log(2,x)),log(2,y))"},
        {"sum stays", log(two, MExpression("x + 1")), "log(2,sum(x,1))"},
        {"inside other nodes", MExpression(1) + log(two, mono(5, {{'x', 1}})),
         "sum(1,sum(log(2,5),log(2,x)))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.e);
        // True comes back even for the rows that stay as they are, so the result cannot be used to
        // tell whether something was expanded.
        EXPECT_TRUE(e.expandLogs());
        EXPECT_EQ(shape(e), row.shape);
    }
}

// The expanded form keeps the value: compare at a few points.
TEST(MExpressionPowerRewrite, ExpandLogsKeepsTheValue)
{
    const MExpression texts[] = {log(MExpression(3), MExpression("2x^3/(x+1)")),
                                 log(MExpression("e"), MExpression("5x*sqrt(x)")),
                                 log(MExpression(10), MExpression("(x^2)(x+2)^3"))};
    for (const MExpression& original : texts) {
        SCOPED_TRACE(printed(original));
        MExpression expanded(original);
        expanded.expandLogs();
        // The points are all positive because the expanded form takes the log of x by itself,
        // which has no real value at zero or below.
        for (double x : {0.5, 1.7, 4.0}) {
            double before = 0;
            double after = 0;
            ASSERT_TRUE(original.asDecimal(before, 'x', x));
            ASSERT_TRUE(expanded.asDecimal(after, 'x', x)) << shape(expanded);
            // The tolerance grows with the value and, through the added 1, does not shrink to
            // nothing when the log is close to zero.
            EXPECT_NEAR(before, after, 1e-9 * (1 + std::fabs(before)));
        }
    }
}

TEST(MExpressionPowerRewrite, WriteWithoutRadicals)
{
    struct Row
    {
        const char* typed;
        const char* shape;
    };
    // In sqrt(x)/x the half power is not merged with the x below it. In the long row, x^(1/2) is
    // multiplied into x^3 + x, which gives the exponents 1/2 + 3 = 7/2 and 1/2 + 1 = 3/2.
    const Row rows[] = {
        {"sqrt(x)", "power(x,quotient(1,2))"},
        {"root(3, x^2)", "power(x,quotient(2,3))"},
        {"sqrt(x)/x", "quotient(power(x,quotient(1,2)),x)"},
        // The square root of -1 turns into i; kept as (-1)^(1/2), the quotient rules cancelled and
        // rationalised it back and forth until the depth budget made the whole illegal.
        {"1/(sqrt(-1)*(x^(1/2)*(x^3+x))+x^2)",
         "quotient(1,sum(product(i,power(x,quotient(7,2))),product(i,power(x,quotient(3,2))),xx))"},
        {"(-1)^(3/2)*x^(1/2)", "product(i,power(x,quotient(1,2)))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        e.writeWithoutRadicals(1);
        EXPECT_FALSE(e.containsRoot()) << shape(e);
        EXPECT_EQ(shape(e), row.shape);
    }
}

TEST(MExpressionPowerRewrite, FinishRearrangingPowers)
{
    // The product starts with a sum, and its terms y, z and 3 come later, two of them in a nested
    // product. Afterwards a term has to stand first.
    MExpression e = MExpression("x + 1") * MExpression("y") * (MExpression("z") * MExpression(3));
    e.helpFinishRearrangingPowers(quotientOfSums, nullptr);
    // This must stop the test on failure, because the next line reads the first child and means
    // something only for a product.
    ASSERT_EQ(e.type, ETPRODUCT);
    EXPECT_EQ(e.children[0]->type, ETTERM) << shape(e);
}

} // namespace
