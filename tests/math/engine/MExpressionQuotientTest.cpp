/*
 * Checks how quotients are reduced, first one rule at a time and then through the whole
 * simplifier. The rule tests pass a tree and a rule to runRule, which compares the resulting shape
 * and whether the rule reported acting. Shapes from single rules keep leftovers, such as factors
 * of 1 where something cancelled, while the simplifyExpression tests show the finished forms. The
 * last tests evaluate the original and the simplified expression at the same points, so they catch
 * a changed value whatever form the result takes.
 */
#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"

#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rule = std::function<int(MExpression&)>;

// The input is a ready tree and not a text, so a row can hold forms built node by node as well as
// parsed ones.
struct RuleRow
{
    const char* name;
    MExpression input;
    std::string expected;
    bool acted;
};

void runRule(const Rule& rule, const std::vector<RuleRow>& rows)
{
    for (const RuleRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The rule changes its argument in place, so it works on a copy and the row stays as
        // written.
        MExpression e(row.input);
        ASSERT_TRUE(e.isValid());
        // Rules return an int, and just its being zero or not is compared here.
        EXPECT_EQ(rule(e) != 0, row.acted);
        EXPECT_EQ(shape(e), row.expected);
    }
}

// Builds the quotient node directly from two trees, which fixes the exact form that a rule
// receives, such as a single term 6x^2 over a single term 4x.
MExpression quotient(const MExpression& numerator, const MExpression& denominator)
{
    return fn(ETQUOTIENT, numerator, denominator);
}

MExpression quotientTyped(const char* text)
{
    return MExpression(text);
}

// The rule works on the leading term of each part, either the part itself or the first factor of a
// product. In 6x(x+1) over 4x^2 the number 2 and one x cancel, leaving 3(x+1) over 2x. Two terms
// count as acted on even if they share nothing, as 3x over 2y shows, so the result does not prove
// a change.
TEST(MExpressionQuotient, SimpleDivisionCancelsTheLeadingTerms)
{
    runRule(
        [](MExpression& e) { return e.checkSimpleDivision(); },
        {
            {"term over term", quotient(mono(6, {{'x', 2}}), mono(4, {{'x', 1}})), "quotient(3x,2)", true},
            {"first term factor of a product",
             quotient(mono(6, {{'x', 1}}) * quotientTyped("x+1"), mono(4, {{'x', 2}})),
             "quotient(product(3,sum(x,1)),2x)", true},
            {"signs go to the numerator", quotient(mono(-6, {{'x', 1}}), mono(-4, {})), "quotient(3x,2)",
             true},
            {"nothing in common", quotient(mono(3, {{'x', 1}}), mono(2, {{'y', 1}})), "quotient(3x,2y)",
             true},
            {"the higher power stays below", quotient(mono(1, {{'x', 2}}), mono(1, {{'x', 5}})),
             "quotient(1,xxx)", true},
            {"no term in the denominator", quotient(mono(6, {}), quotientTyped("x+1")), "quotient(6,sum(x,1))",
             false},
            {"not a quotient", mono(6, {{'x', 1}}) * mono(4, {}), "product(6x,4)", false},
        });
}

// Whole parts are compared as well as single factors, and equality may show up only after
// simplifying or multiplying out: (x+1)^2 matches xx+2x+1. A cancelled factor leaves 1 in its
// place, or -1 if the two were opposites, which keeps the remaining factors where they were. Parts
// that are both zero give an illegal expression and not 1, since 0/0 has no value.
TEST(MExpressionQuotient, CommonFactorsCancel)
{
    // Passing no options leaves rational exponents off; a later test shows that the rule steps
    // aside when they are on.
    const Rule rule = [](MExpression& e) { return e.checkForCommonFactors(nullptr); };
    runRule(rule,
            {
                {"equal parts", quotientTyped("(x+1)/(x+1)"), "1", true},
                {"opposite parts", quotientTyped("(x-1)/(1-x)"), "-1", true},
                {"parts that are zero", quotientTyped("(x-x)/(2x-2x)"), "ILLEGAL", true},
                {"exact common factor", quotientTyped("((x+1)*(x+2))/((x+1)*(x-3))"),
                 "quotient(product(1,sum(x,2)),product(1,sum(x,-3)))", true},
                {"equal after simplifying", quotientTyped("((x+2)*(x+1))/((1+x)*(x-3))"),
                 "quotient(product(sum(x,2),1),product(1,sum(x,-3)))", true},
                {"opposite factor leaves -1", quotientTyped("((x-1)*(x+2))/((1-x)*(x+3))"),
                 "quotient(product(-1,sum(x,2)),product(1,sum(x,3)))", true},
                {"every numerator factor cancels", quotientTyped("((x+1)*(x+2))/((x+2)*(x+1)*(x+3))"),
                 "quotient(1,sum(x,3))", true},
                {"a zero factor is never cancelled", quotientTyped("((x+1)*0)/((x+1)*(x+2))"),
                 "quotient(product(1,0),product(1,sum(x,2)))", true},
                {"equal once multiplied out", quotientTyped("(x+1)^2/(xx+2x+1)"), "1", true},
                {"opposite once multiplied out", quotientTyped("(1-x)^3/(xxx-3xx+3x-1)"), "-1", true},
                {"nothing in common", quotientTyped("(x+1)/(x+2)"), "quotient(sum(x,1),sum(x,2))", false},
                {"a cube of a sum against roots", quotientTyped("(x*abs(y)+sqrt(x))^3/(abs(x)*sqrt(x))"),
                 "quotient(power(sum(product(x,abs(y)),root(2,x)),3),product(abs(x),root(2,x)))", false},
                {"a term part is left alone", quotientTyped("x/x"), "quotient(x,x)", false},
            });
}

// Symbolic exponents keep the parts powers when they are simplified (integer powers of sums expand).
TEST(MExpressionQuotient, PowersOfEqualBaseKeepTheNonNegativeDifference)
{
    // Exponents are subtracted and the power goes to the side where the difference is not
    // negative. For n+3 and n, 3 stays above; for 2n and 5n the difference is -3n, so the power
    // goes below with 3n.
    const Rule rule = [](MExpression& e) { return e.checkForCommonFactors(nullptr); };
    runRule(
        rule,
        {
            {"numerator higher", quotientTyped("(x+1)^(n+3)/(x+1)^n"), "quotient(power(sum(x,1),3),1)", true},
            {"denominator higher", quotientTyped("(x+1)^(2n)/(x+1)^(5n)"), "quotient(1,power(sum(x,1),3n))", true},
            {"inside products", quotientTyped("((x+1)^(n+2)*(x+2))/((x+1)^n*(x+3))"),
             "quotient(product(power(sum(x,1),2),sum(x,2)),product(1,sum(x,3)))", true},
            {"different bases", quotientTyped("(x+1)^n/(x+2)^n"), "quotient(power(sum(x,1),n),power(sum(x,2),n))",
             false},
        });
}

// Two roots of equal index become one root of the quotient of their radicands: 8/2 = 4 gives the
// whole number 2. For 2/6 = 1/3 the numerator root becomes 1 and the root of 3 stays in the
// denominator.
TEST(MExpressionQuotient, RootsOfEqualIndexShareOneRadicand)
{
    const Rule rule = [](MExpression& e) { return e.checkForCommonFactors(nullptr); };
    runRule(rule, {
                      {"whole quotient of radicands", quotientTyped("(sqrt(8)*x)/(sqrt(2)*(x+1))"),
                       "quotient(product(2,x),product(1,sum(x,1)))", true},
                      {"radicands reduce to a fraction", quotientTyped("(sqrt(2)*x)/(sqrt(6)*(x+1))"),
                       "quotient(product(1,x),product(root(2,3),sum(x,1)))", true},
                  });
}

// Exponents of an equal base are subtracted even if they are fractions: for x over x^(1/2), 1 -
// 1/2 = 1/2 leaves root(2,x). The sum row has 5/2 - 1/2 = 2, and the square is multiplied out. A
// base that stands without a power, such as the plain x+1 below, is not matched when it is a sum.
TEST(MExpressionQuotient, QuotientPropertyActsWithRationalExponents)
{
    MSimplificationOptions options;
    options.rationalExponents = 1;
    // The options are captured by reference and must outlive the call; here they do, because
    // runRule finishes before the test ends.
    runRule([&options](MExpression& e) { return e.checkForQuotientOfPowers(801, &options); },
            {
                {"powers of one letter", quotientTyped("x^2/x^5"), "quotient(1,xxx)", true},
                {"a product over a power", quotientTyped("(x*y^2)/x^(1/2)"), "product(yy,root(2,x))", true},
                {"powers of a sum", quotientTyped("(x+1)^(5/2)/(x+1)^(1/2)"), "sum(xx,2x,1)", true},
                {"a sum is not taken apart", quotientTyped("((x+1)^(1/2)*x)/(x+1)"),
                 "quotient(product(power(sum(x,1),quotient(1,2)),x),sum(x,1))", false},
            });
}

TEST(MExpressionQuotient, RationalExponentsHandCancellationToTheQuotientProperty)
{
    MSimplificationOptions options;
    options.rationalExponents = 1;
    MExpression e("(x+1)/(x+1)");
    // Even identical parts are left as they are with this option on, so cancellation is then the
    // task of checkForQuotientOfPowers.
    EXPECT_EQ(e.checkForCommonFactors(&options), 0);
    EXPECT_EQ(shape(e), "quotient(sum(x,1),sum(x,1))");

    MExpression terms(quotient(mono(1, {{'x', 5}}), mono(1, {{'x', 2}})));
    // A quotient of two plain terms, x^5 over x^2, is refused with the option on and also without
    // options, unlike the typed x^2/x^5 above.
    EXPECT_EQ(terms.checkForQuotientOfPowers(801, &options), 0);
    EXPECT_EQ(terms.checkForQuotientOfPowers(801, nullptr), 0);
}

// Dividing by b/c multiplies by c/b, and dividing a/b by c multiplies the denominators. Under mode
// 0 the results stay as unfinished products, so a/(b/c) is a times c/b and not yet ca over b.
TEST(MExpressionQuotient, NestedQuotientsUnfoldWithoutFinishingOutsideKnownContexts)
{
    runRule([](MExpression& e) { return e.checkForDivisionInDenominator(0, nullptr); },
            {
                {"quotient in the denominator", quotientTyped("a/(b/c)"), "product(a,quotient(c,b))", true},
                {"plain denominator", quotientTyped("a/b"), "quotient(a,b)", false},
            });
    runRule([](MExpression& e) { return e.checkForDivisionInNumerator(0, nullptr); },
            {
                {"quotient in the numerator", quotientTyped("(a/b)/c"), "quotient(a,product(b,c))", true},
                {"plain numerator", quotientTyped("a/b"), "quotient(a,b)", false},
                {"not a quotient", quotientTyped("a*b"), "product(a,b)", false},
            });
}

// Both parts change sign together, which keeps the value: (x+1)/(-3y) becomes (-x-1)/(3y). Only a
// number or term is judged; the sum 1-y is left alone because its sign depends on y.
TEST(MExpressionQuotient, DenominatorMadePositive)
{
    runRule(
        [](MExpression& e) { return e.makeDenominatorPositive(nullptr); },
        {
            {"negative number", quotient(quotientTyped("x"), mono(-2, {})), "quotient(-x,2)", true},
            {"negative term", quotient(quotientTyped("x+1"), mono(-3, {{'y', 1}})), "quotient(sum(-x,-1),3y)", true},
            {"positive", quotient(quotientTyped("x"), mono(2, {})), "quotient(x,2)", false},
            {"zero is not positive either", quotient(quotientTyped("x"), mono(0, {})), "quotient(-x,0)", true},
            // An imaginary coefficient has no sign; flipping it would flip back on every pass.
            {"imaginary", quotient(quotientTyped("x"), MExpression(MTerm(MNumber(-2L, 1)))), "quotient(x,-2i)",
             false},
            {"sum denominator", quotientTyped("x/(1-y)"), "quotient(x,sum(1,-y))", false},
        });
}

TEST(MExpressionQuotient, RationalizingIsSwitchable)
{
    MSimplificationOptions off;
    off.rationalizeDenominators = 0;
    MExpression e("1/sqrt(2)");
    // The shape is taken from the parsed tree, so the check does not depend on how the parser
    // represents a square root.
    const std::string before = shape(e);
    EXPECT_EQ(e.rationalizeDenominator(801, &off), 0);
    EXPECT_EQ(shape(e), before);

    // Here the rule is not switched off but has nothing to do, since x+1 contains no root.
    MExpression rational("1/(x+1)");
    EXPECT_EQ(rational.rationalizeDenominator(801, nullptr), 0);
    EXPECT_EQ(shape(rational), "quotient(1,sum(x,1))");
}

// Typed text -> simplified (mode 600) -> printed shape.
TEST(MExpressionQuotient, PipelineShapes)
{
    // Compare these with the single-rule shapes: the leftover factors of 1 are gone, and products
    // of letters have merged into terms such as ca and bc.
    struct Row
    {
        const char* typed;
        std::string expected;
    };
    const Row rows[] = {
        {"x/x", "1"},
        {"(-x)/x", "-1"},
        {"(x+1)/(x+1)", "1"},
        {"(x-1)/(1-x)", "-1"},
        {"6x^2/(4x)", "quotient(3x,2)"},
        {"x^2/x^5", "quotient(1,xxx)"},
        {"x/(-2)", "quotient(-x,2)"},
        {"x/(-1)", "-x"},
        {"x/1", "x"},
        {"0/x", "0"},
        {"((x+1)*(x+2))/((x+1)*(x-3))", "quotient(sum(x,2),sum(x,-3))"},
        // (x+1)^3 over 1, and then the power of the sum is multiplied out.
        {"(x+1)^(n+3)/(x+1)^n", "sum(xxx,3xx,3x,1)"},
        {"(x+1)^(2n)/(x+1)^(5n)", "quotient(1,power(sum(x,1),3n))"},
        {"a/(b/c)", "quotient(ca,b)"},
        {"(a/b)/c", "quotient(a,bc)"},
        {"1/sqrt(2)", "quotient(root(2,2),2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        e.simplifyExpression(600, nullptr, 0);
        EXPECT_EQ(shape(e), row.expected);
    }
}

TEST(MExpressionQuotient, PipelineMakesValuelessQuotientsIllegal)
{
    // The cases are a plain division by zero, 0/0, a denominator that becomes zero on simplifying,
    // and an illegal inner quotient. The last must make the whole expression illegal and not be
    // inverted to 0/1.
    for (const char* t : {"x/0", "(x-x)/(2x-2x)", "(x+1)/(x-x)", "1/(1/0)"}) {
        SCOPED_TRACE(t);
        MExpression e(t);
        e.simplifyExpression(600, nullptr, 0);
        EXPECT_FALSE(e.isValid());
    }
}

// Each conjugate brings back a root of a quotient; the pipeline must still end, with a right value when
// it gives one.
TEST(MExpressionQuotient, RationalizingEndsOnRootsOfNegativeIndex)
{
    // The index comes first, so root(-2,3) is 3 to the power -1/2, or 1 over the square root of 3.
    // A root of negative index is therefore a hidden quotient, and clearing it from a denominator
    // can create another one.
    for (const char* t : {"x/root(-2,3)", "1/root(-3,x+1)", "(x+1)/(root(-2,2)+1)", "root(-5,x/(x+1))",
                          "root(-3,root(-3,root(-3,x/2)))", "root(4,1/(root(-4,x)+1))"}) {
        SCOPED_TRACE(t);
        // A separate parse keeps the unsimplified tree for evaluation, since simplifying changes e
        // in place.
        const MExpression original(t);
        MExpression e(t);
        e.simplifyExpression(600, nullptr, 0);
        // The quotients have values, so giving up on rationalising must not make them illegal.
        EXPECT_TRUE(e.isValid());
        double before = 0;
        double after = 0;
        // Values are compared only if both trees can be evaluated at x = 1.7; otherwise validity
        // is the sole check.
        if (e.isValid() && original.asDecimal(before, 'x', 1.7) && e.asDecimal(after, 'x', 1.7)) {
            EXPECT_NEAR(before, after, 1e-9 * (1 + std::abs(before))) << printed(e);
        }
    }
}

// Multiplying by the conjugate gives a radicand of degree 18 or more, which factoring does not take back
// into a perfect power: the quotient stays as it was instead of becoming illegal.
TEST(MExpressionQuotient, DenominatorThatStaysIrrationalLeavesTheQuotient)
{
    // Powers of x + 1 factor back; those of 2x + 3 leave the integer polynomials' range and do not.
    MExpression rule("1/root(18,2x+3)");
    // The tree before and after must match, not just the return value: an attempt that is given up
    // has to leave no trace.
    const std::string before = shape(rule);
    EXPECT_EQ(rule.rationalizeDenominator(801, nullptr), 0);
    EXPECT_EQ(shape(rule), before);

    struct Row
    {
        const char* typed;
        std::string expected;
    };
    // In the first row the nested indices multiply, 6*3 = 18, before rationalising is tried, so
    // both rows end with an 18th root in the denominator.
    const Row rows[] = {
        {"x/root(6,root(3,4x^2+12x+9))", "quotient(x,root(18,sum(4xx,12x,9)))"},
        {"1/root(18,2x+3)", "quotient(1,root(18,sum(2x,3)))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MExpression original(row.typed);
        MExpression e(row.typed);
        e.simplifyExpression(600, nullptr, 0);
        EXPECT_EQ(shape(e), row.expected);
        double before = 0;
        double after = 0;
        // The radicands are positive at x = 1.7, where 2x+3 is 6.4, so an evaluation that fails is
        // an error here and not a point to skip.
        ASSERT_TRUE(original.asDecimal(before, 'x', 1.7));
        ASSERT_TRUE(e.asDecimal(after, 'x', 1.7)) << printed(e);
        EXPECT_NEAR(before, after, 1e-9 * (1 + std::abs(before)));
    }
}

// This enters through simplify with the options, and the root must survive below the line; with
// the defaults the same input becomes root(2,2) over 2.
TEST(MExpressionQuotient, PipelineLeavesRootsWhenRationalizingIsOff)
{
    MSimplificationOptions options;
    options.rationalizeDenominators = 0;
    MExpression e("1/sqrt(2)");
    e.simplify(&options);
    EXPECT_EQ(shape(e), "quotient(1,root(2,2))");
}

// Simplifying must not change the value: random points before and after.
TEST(MExpressionQuotient, PipelineKeepsTheValue)
{
    const char* inputs[] = {
        "(x^2-1)/(x-1)",
        "(x+1)^3/(x+1)",
        "(2x+2)/(4x+4)",
        "6x^2/(4x)",
        "((x+2)*(x-3))/((x-3)*(x+5))",
        "x/(1/(x+1))",
        "(x/(x+1))/(x+2)",
        "3/(x*(-2))",
        "(x^2+2x+1)/(x^2-1)",
        "1/(sqrt(2)+1)",
        "(x-2)/(2-x)",
        "(4x^3)/(6x)",
        "(sqrt(8)*x)/(sqrt(2)*(x+1))",
        "x/sqrt(x+3)",
        "x^(5/2)/x^(1/2)",
        "(x+1)^(1/3)/(x+1)",
        "x/root(3,4)",
        "root(3,x/4)*(3x+6)",
        "1/(root(3,2)*x)",
        "root(3,1/(x+1))*root(3,1/x)",
        "sqrt(x/(sqrt(2)+1))",
        "root(5,1/(x+1))/root(5,1/(x+2))",
        "(root(3,x/4)+1)/(root(3,x/4)-1)",
        "x/(sqrt(x)+sqrt(2)+1)",
        "x/root(6,root(3,x^2+2x+1))",
        "((x+1)/(x+2))/((x+3)/(x+4))",
    };
    // Both signs are covered, and no point is an integer, which keeps clear of the inputs' poles,
    // for instance at 1, 3 and -5. The points are fixed, so a failure can be repeated exactly.
    const double points[] = {0.37, 1.9, -2.6, 4.25};
    MSimplificationOptions rationalExponents;
    rationalExponents.rationalExponents = 1;
    MSimplificationOptions keepRoots;
    keepRoots.rationalizeDenominators = 0;
    // The same input can take different routes: by cancelling factors, by subtracting exponents,
    // or with roots left in the denominator. Each route has to give the same value.
    const struct
    {
        const char* name;
        int mode;
        const MSimplificationOptions* options;
    } variants[] = {
        {"defaults", 600, nullptr},
        {"rational exponents", 600, &rationalExponents},
        {"roots kept", 600, &keepRoots},
        {"rational exponents mode", 607, nullptr},
    };
    for (const char* t : inputs) {
        for (const auto& variant : variants) {
            SCOPED_TRACE(t);
            SCOPED_TRACE(variant.name);
            const MExpression original(t);
            MExpression simplified(t);
            // A fresh copy for each run means that nothing the simplifier does to its options can
            // reach the next input.
            MSimplificationOptions copy;
            if (variant.options)
                copy = *variant.options;
            simplified.simplifyExpression(variant.mode, variant.options ? &copy : nullptr, 0);
            ASSERT_TRUE(simplified.isValid()) << printed(simplified);
            for (double x : points) {
                double before = 0;
                double after = 0;
                // A point is skipped if the original has no value there. The reverse is not
                // allowed: where the original has a value, the simplified form must have one too.
                if (!original.asDecimal(before, 'x', x))
                    continue;
                ASSERT_TRUE(simplified.asDecimal(after, 'x', x)) << printed(simplified);
                // The tolerance is absolute near zero and relative for large values; for a value
                // of 99 it is 1e-9 * 100 = 1e-7.
                EXPECT_NEAR(before, after, 1e-9 * (1 + std::abs(before)))
                    << printed(simplified) << " at " << x;
            }
        }
    }
}

} // namespace
