/*
 * Checks how expression trees share, cancel and rearrange factors: common factors, factor lists,
 * merging quotients in products and sums, combining powers across a quotient, and dividing sums or
 * polynomials. Most tests walk a table of rows whose input trees are rewritten in place by the
 * method under test, which returns 1 for a change and 0 for none. Because of that, a copy is taken
 * first, and the result is compared with it by value through sameValues, while shape pins the
 * exact tree where the form matters. GCF instead returns a new expression, and polynomialDivide
 * fills two output arguments.
 */
#include "FactoringTestSupport.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives an operand whose tree has been destroyed, for the rows that expect a common factor of 1
// and an empty factor list.
MExpression gcfIllegal()
{
    MExpression e;
    e.destroyTree();
    return e;
}

// Joins the shapes of the entries with semicolons and then deletes the entries, so a list passed
// here is used up. An empty list gives an empty string.
std::string listShape(MChildList list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i)
        out += (i > 0 ? ";" : "") + shape(*list[i]);
    list.deleteAll();
    return out;
}

} // namespace

TEST(MExpressionGcf, GreatestCommonFactor)
{
    struct Row
    {
        const char* name;
        MExpression a;
        MExpression b;
        const char* shape;
    };
    // For 6x^2 and 4x the numbers share 2 and the lower power of x is 1, giving 2x. For
    // (x+1)^2*(x+3) and (x+1)^3 the smaller count of x+1 is 2, so the sum appears twice as
    // separate factors.
    const Row rows[] = {
        {"equal trees", typed("x+1"), typed("x+1"), "sum(x,1)"},
        {"two terms", mono(6, {{'x', 2}}), mono(4, {{'x', 1}}), "2x"},
        {"nothing common", term("x"), typed("y+1"), "1"},
        {"number and sum factors", typed("2*(x+1)"), typed("4*(x+1)*(x+2)"), "product(2,sum(x,1))"},
        {"sign-blind, in the shorter list's form", typed("(x-1)*(x+2)"), typed("1-x"), "sum(1,-x)"},
        {"repeated factor", typed("(x+1)^2*(x+3)"), typed("(x+1)^3"), "product(sum(x,1),sum(x,1))"},
        // Copies the growth budget would not let be multiplied out stay one power.
        {"a power past the growth budget", typed("(x+y+1)^22*(x+3)"), typed("(x+y+1)^30"),
         "power(sum(x,y,1),22)"},
        {"illegal operand", typed("x+1"), gcfIllegal(), "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression common = GCF(row.a, row.b);
        EXPECT_EQ(shape(common), row.shape);
    }
    // The status tells the two outcomes apart: a found factor such as 2x comes back unsimplified,
    // while the plain 1 for nothing in common is already marked simplified.
    EXPECT_EQ(GCF(mono(6, {{'x', 2}}), mono(4, {{'x', 1}})).status, ESUNSIMPLIFIED);
    EXPECT_EQ(GCF(term("x"), typed("y+1")).status, ESSIMPLIFIED);
}

TEST(MExpressionGcf, FactorLists)
{
    struct Row
    {
        const char* name;
        MExpression input;
        const char* list;
    };
    // Multiplicity shows as repeated entries, so an exponent of 3 lists the base three times. The
    // denominator x+5 of the quotient row leaves no entry.
    const Row rows[] = {
        {"power to 3", fn(ETPOWER, typed("x+1"), MExpression(3L)), "sum(x,1);sum(x,1);sum(x,1)"},
        // Factoring the copy first turns these into 1 and 1 / (x + 1)^2.
        {"power to 0", fn(ETPOWER, typed("x+1"), MExpression(0L)), "1"},
        {"power to -2", fn(ETPOWER, typed("x+1"), MExpression(-2L)), "1"},
        {"quotient gives its numerator's factors", fn(ETQUOTIENT, typed("2*(x+1)"), typed("x+5")),
         "2;sum(x,1)"},
        {"illegal", gcfIllegal(), ""},
        {"a term", term("x"), "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(listShape(row.input.getFactorList()), row.list);
    }
    // A huge exponent is listed once, not as a million copies of its base.
    const MExpression huge = fn(ETPOWER, typed("x+1"), MExpression(1000000L));
    MChildList list = huge.getFactorList();
    // The bound accepts either one entry or none; what matters is that the exponent is not
    // unrolled.
    EXPECT_LE(list.count(), 1);
    // The entries belong to the caller, and this list does not pass through listShape, so it has
    // to be emptied here.
    list.deleteAll();
}

TEST(MExpressionGcf, CancelCommonFactor)
{
    // Both arguments are rewritten: 2x+2 is 2*(x+1) and shares 2 with 4, which leaves x+1 and 2.
    MExpression a = typed("2x+2");
    MExpression b(4L);
    cancelGCF(a, b);
    EXPECT_EQ(shape(a), "sum(x,1)");
    EXPECT_EQ(shape(b), "2");

    MExpression c = typed("x+1");
    MExpression d = typed("y");
    cancelGCF(c, d);
    EXPECT_EQ(shape(c), "sum(x,1)");
    EXPECT_EQ(shape(d), "y");
}

TEST(MExpressionGcf, MultiplyQuotientFactors)
{
    // The two quotients merge into ad/(bz) at the place of the first one, and the plain factor c
    // stays outside.
    MExpression product = typed("(a/b)*c*(d/z)");
    EXPECT_EQ(product.checkMultOfDiv(), 1);
    EXPECT_EQ(shape(product), "product(quotient(ad,bz),c)");

    // One quotient alone has no partner, so c is not drawn into its numerator and the order of the
    // factors stays.
    MExpression single = typed("c*(a/b)");
    EXPECT_EQ(single.checkMultOfDiv(), 0);
    EXPECT_EQ(shape(single), "product(c,quotient(a,b))");

    // When the merged quotient is the only factor left, the product node around it disappears.
    MExpression two = typed("(a/b)*(c/z)");
    EXPECT_EQ(two.checkMultOfDiv(), 1);
    EXPECT_EQ(shape(two), "quotient(ac,bz)");
}

TEST(MExpressionGcf, AddQuotientSummands)
{
    MExpression pair = typed("1/(x+1)+1/(x-1)");
    const MExpression before(pair);
    EXPECT_EQ(pair.checkSumOfDiv(800, nullptr), 1);
    // This must stop the test on failure, because the next check reads the second child as the
    // denominator.
    ASSERT_EQ(pair.getType(), ETQUOTIENT) << printed(pair);
    EXPECT_EQ(pair.children[1]->getType(), ETPRODUCT) << printed(pair);
    EXPECT_TRUE(sameValues(before, pair));

    // One call adds just one pair: three quotients become a sum of two summands, not a single
    // quotient.
    MExpression three = typed("1/x+1/(x+1)+1/(x+2)");
    const MExpression beforeThree(three);
    EXPECT_EQ(three.checkSumOfDiv(801, nullptr), 1);
    ASSERT_EQ(three.getType(), ETSUM);
    EXPECT_EQ(three.children.count(), 2);
    EXPECT_TRUE(sameValues(beforeThree, three));

    // The fast variant leaves a new quotient with variables as it added it, and drops a denominator factor 1.
    struct Row
    {
        const char* text;
        const char* fast;
        const char* simplified;
    };
    // In 1/(2x)+1/(4x) the denominators share 2x, so the numerators are scaled by 2 and 1 and the
    // denominator becomes 2x*2. The fast form keeps those products, and the other form works them
    // out to 3/(4x). Without variables, 1/2+1/3 is worked out to 5/6 by both.
    const Row rows[] = {
        {"1/(x+1)+2/(x+1)", "quotient(sum(product(1,1),product(2,1)),sum(x,1))", "quotient(3,sum(x,1))"},
        {"1/(2x)+1/(4x)", "quotient(sum(product(1,2),product(1,1)),product(2x,2))", "quotient(3,4x)"},
        {"1/2+1/3", "quotient(5,6)", "quotient(5,6)"},
        {"x+1/(x+1)+3/(x+1)", "sum(x,quotient(sum(product(1,1),product(3,1)),sum(x,1)))",
         "sum(x,quotient(4,sum(x,1)))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MExpression fast = typed(row.text);
        EXPECT_EQ(fast.checkSumOfDivFast(nullptr), 1);
        EXPECT_EQ(shape(fast), row.fast);
        MExpression simplified = typed(row.text);
        EXPECT_EQ(simplified.checkSumOfDiv(801, nullptr), 1);
        EXPECT_EQ(shape(simplified), row.simplified);
        EXPECT_TRUE(sameValues(typed(row.text), fast));
    }

    // Unlike the pairwise call above, this variant must bring all three summands over one
    // denominator in a single call.
    MExpression all = typed("1/x+1/(2x)+1/(x+1)");
    const MExpression beforeAll(all);
    EXPECT_EQ(all.checkSumOfDivMultiple(801, nullptr), 1);
    EXPECT_EQ(all.getType(), ETQUOTIENT) << printed(all);
    EXPECT_TRUE(sameValues(beforeAll, all));

    // With fewer than two quotients there is nothing to add, so all three variants must report no
    // change.
    for (const char* text : {"1/x", "x+1", "x+1/x"}) {
        SCOPED_TRACE(text);
        MExpression none = typed(text);
        EXPECT_EQ(none.checkSumOfDiv(800, nullptr), 0);
        EXPECT_EQ(none.checkSumOfDivFast(nullptr), 0);
        EXPECT_EQ(none.checkSumOfDivMultiple(800, nullptr), 0);
    }
}

TEST(MExpressionGcf, RecombinePowersInAQuotient)
{
    struct Row
    {
        const char* name;
        MExpression input;
        int changed;
        const char* shape;
    };
    const MExpression xPlus1 = typed("x+1");
    // Exponents are subtracted, top minus bottom: 5-2 gives 3, and 2-5 gives -3, kept as a
    // negative power instead of a new denominator. A number can take part as a power of the other
    // base: 8 is 2^3, so 8/2^x becomes 2^(3-x).
    const Row rows[] = {
        {"more on top",
         fn(ETQUOTIENT, fn(ETPOWER, xPlus1, MExpression(5L)), fn(ETPOWER, xPlus1, MExpression(2L))), 1,
         "power(sum(x,1),3)"},
        {"more below stays on top",
         fn(ETQUOTIENT, fn(ETPOWER, xPlus1, MExpression(2L)), fn(ETPOWER, xPlus1, MExpression(5L))), 1,
         "power(sum(x,1),-3)"},
        {"plain factor over a power", fn(ETQUOTIENT, xPlus1, fn(ETPOWER, xPlus1, MExpression(3L))), 1,
         "power(sum(x,1),-2)"},
        {"number gives up a power", fn(ETQUOTIENT, MExpression(8L), fn(ETPOWER, MExpression(2L), term("x"))),
         1, "power(2,sum(3,-x))"},
        {"two terms are left alone", fn(ETQUOTIENT, mono(1, {{'x', 5}}), mono(1, {{'x', 2}})), 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        const MExpression before(e);
        EXPECT_EQ(e.recombinePowersInAQuotient(600, 1, nullptr), row.changed);
        // A null shape marks the row where nothing may change; it is covered by the return value
        // and the value comparison.
        if (row.shape) {
            EXPECT_EQ(shape(e), row.shape);
        }
        EXPECT_TRUE(sameValues(before, e));
    }
}

TEST(MExpressionGcf, RecombineOppositeBasesCountsSigns)
{
    const MExpression xMinus1 = typed("x-1");
    const MExpression oneMinusX = typed("1-x");
    // Since x-1 is -(1-x), an odd exponent on the replaced base flips the sign: (x-1)^3/(1-x)
    // equals -(x-1)^2, whereas the two squares give 1. Only values are compared, so either base
    // may survive.
    const MExpression inputs[] = {
        fn(ETQUOTIENT, fn(ETPOWER, xMinus1, MExpression(3L)), oneMinusX),
        fn(ETQUOTIENT, fn(ETPOWER, xMinus1, MExpression(2L)), fn(ETPOWER, oneMinusX, MExpression(2L))),
        fn(ETQUOTIENT, fn(ETPOWER, xMinus1, MExpression(4L)), fn(ETPOWER, oneMinusX, MExpression(3L))),
        fn(ETQUOTIENT, xMinus1, oneMinusX),
    };
    for (const MExpression& input : inputs) {
        SCOPED_TRACE(printed(input));
        MExpression e(input);
        EXPECT_EQ(e.recombinePowersInAQuotient(600, 1, nullptr), 1);
        EXPECT_TRUE(sameValues(input, e));
    }
}

TEST(MExpressionGcf, RecombiningNeverCancelsAZeroDenominator)
{
    const MExpression sinZero = fn(ETSIN, MExpression(0L));
    // Each denominator here is zero for every x, so cancelling equal factors would turn an
    // undefined quotient into a number. The call must report a change and leave an invalid
    // expression, even when the quotient is just one summand of a sum.
    const MExpression inputs[] = {
        fn(ETQUOTIENT, MExpression(0L), MExpression(0L)),
        fn(ETQUOTIENT, typed("x-x"), typed("x-x")),
        fn(ETQUOTIENT, fn(ETPRODUCT, sinZero, term("y")), sinZero),
        fn(ETQUOTIENT, fn(ETPOWER, typed("x-x"), MExpression(3L)),
           fn(ETPOWER, typed("x-x"), MExpression(2L))),
        fn(ETSUM, term("x"), fn(ETQUOTIENT, sinZero, sinZero)),
    };
    for (const MExpression& input : inputs) {
        SCOPED_TRACE(printed(input));
        MExpression e(input);
        EXPECT_EQ(e.recombinePowersInAQuotient(600, 1, nullptr), 1);
        EXPECT_FALSE(e.isValid()) << shape(e);
    }
    // A denominator that is zero only at x = -1 does not count as zero, so equal sums still cancel
    // to 1.
    MExpression nonZero = fn(ETQUOTIENT, typed("x+1"), typed("x+1"));
    EXPECT_EQ(nonZero.recombinePowersInAQuotient(600, 1, nullptr), 1);
    EXPECT_EQ(shape(nonZero), "1");
}

TEST(MExpressionGcf, QuotientsOfSumsBecomeSums)
{
    using Split = std::function<int(MExpression&)>;
    const Split toSum = [](MExpression& e) { return e.changeDivToSum(nullptr); };
    struct Row
    {
        const char* name;
        const char* text;
        Split split;
        // Despite its name this also covers products, because the check accepts a child of either
        // type.
        bool keepsAQuotient;
    };
    const Row rows[] = {
        {"exact long division", "(x^2+3x+2)/(x+1)", toSum, false},
        {"long division with a remainder", "(x^2+1)/(x+1)", toSum, true},
        {"by a term", "(x^2+3x)/(2x)", toSum, true},
        {"each summand over the denominator", "(x+1)/y",
         [](MExpression& e) { return e.changeDivToSumSpecial(600); }, true},
        {"by a term, directly", "(x+1)/(3y)", [](MExpression& e) { return e.changeDivByTermToSum(nullptr); },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = typed(row.text);
        const MExpression before(e);
        EXPECT_EQ(row.split(e), 1);
        EXPECT_EQ(e.getType(), ETSUM) << printed(e);
        EXPECT_EQ(e.hasChildWithType(ETQUOTIENT) || e.hasChildWithType(ETPRODUCT), row.keepsAQuotient)
            << printed(e);
        EXPECT_TRUE(sameValues(before, e));
    }
    // Long division gives the quotient, then the remainder over the divisor.
    for (const auto& [text, expected] : {std::pair{"(x^2+3x+2)/(x+1)", "sum(x,2)"},
                                         std::pair{"(x^2+1)/(x+1)", "sum(x,-1,quotient(2,sum(x,1)))"}}) {
        SCOPED_TRACE(text);
        MExpression e = typed(text);
        EXPECT_EQ(e.changeDivToSum(nullptr), 1);
        EXPECT_EQ(shape(e), expected);
    }
    // These are refused for different reasons: a numerator that is not a sum, no quotient at all,
    // and a divisor that is not a polynomial in x.
    for (const char* text : {"x/(x+1)", "x+1", "(x+1)/(sin(x)+x)"}) {
        SCOPED_TRACE(text);
        MExpression untouched = typed(text);
        const MExpression before(untouched);
        EXPECT_EQ(untouched.changeDivToSum(nullptr), 0);
        // A refusal must leave the very same tree, which is stricter than keeping the value.
        EXPECT_TRUE(untouched.treeEqualExact(before));
    }
}

TEST(MExpressionGcf, PolynomialLongDivision)
{
    struct Row
    {
        const char* name;
        const char* dividend;
        const char* divisor;
        // 1 divides, 0 is refused.
        int divides;
        const char* remainder;
    };
    // Dividing x^2+1 by x+1 gives x-1 with remainder 2, since (x-1)*(x+1)+2 is x^2+1. A dividend
    // of lower degree is refused, not answered with quotient 0.
    const Row rows[] = {
        {"exact", "x^3-1", "x-1", 1, "0"},
        {"with remainder", "x^2+1", "x+1", 1, "2"},
        {"by a number", "x^2+2x", "2", 1, "0"},
        {"lower degree", "x+1", "x^2+1", 0, nullptr},
        {"not a polynomial", "1/x+1", "x+1", 0, nullptr},
        {"constant divisor that is not a number", "x^2+1", "1+sqrt(2)", 0, nullptr},
        {"by a number, remainder 0 ends it", "6x^3+4", "2", 1, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression dividend = typed(row.dividend);
        const MExpression divisor = typed(row.divisor);
        // The outputs start as 7 and 9 so that a refused division can be seen to have left both
        // untouched.
        MExpression quotient(7L);
        MExpression remainder(9L);
        const bool divided = polynomialDivide(dividend, divisor, quotient, remainder);
        if (row.divides == 0) {
            EXPECT_FALSE(divided);
        }
        if (!divided) {
            EXPECT_NE(row.divides, 1);
            EXPECT_EQ(shape(quotient), "7");
            EXPECT_EQ(shape(remainder), "9");
            continue;
        }
        EXPECT_EQ(shape(remainder), row.remainder);
        // The quotient has no expected shape of its own; it is verified by multiplying back and
        // adding the remainder.
        EXPECT_TRUE(sameValues(dividend, quotient * divisor + remainder));
    }
}
