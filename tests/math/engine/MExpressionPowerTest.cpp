/*
 * Checks how the expression engine rewrites powers, roots, absolute values and logarithms, both
 * through whole simplifications and one rule at a time. Table tests parse a typed string, rewrite
 * the tree in place and compare the text that shape makes of it with the expected text. Numeric
 * tests keep an untouched copy of the tree, evaluate both with asDecimal at sample points and
 * allow only for rounding. Random trees from seeded generators cover nestings that the tables do
 * not list, and there the trace prints the tree so that a failing one can be typed in by hand.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "PowerTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace {

// Context argument for rules that are called on their own. SingleRules passes 0 instead where it
// wants to see the raw result of a rule.
const int simplifying = 801;

// Starts from default-constructed options and lets the callback change them in place, so a caller
// names only the fields that differ. The result comes back by value and can be stored as const.
MSimplificationOptions optionsWith(const std::function<void(MSimplificationOptions&)>& set)
{
    MSimplificationOptions options;
    set(options);
    return options;
}

// The power and absolute-value pipelines through simplify, with default options.
TEST(MExpressionPower, Pipelines)
{
    struct Row
    {
        const char* typed;
        const char* shape;
    };
    // In the expected texts a small variable power is written as repeated letters, so (x^2)^3
    // gives six x's. x^(3/2) is the square root of x^3, and the x^2 taken out from under the root
    // becomes abs(x), not x, because the root cannot be negative. In (3x^2y)^2 the typed exponent
    // is read as 2y, so the result is 3^2 = 9 times x^(2y*2) = x^(4y).
    const Row rows[] = {
        {"0^0", "ILLEGAL"},
        {"x + 0^0", "ILLEGAL"},
        {"0^(-1)", "ILLEGAL"},
        {"0^(-1/2)", "ILLEGAL"},
        {"0^(1/2)", "0"},
        {"0^5", "0"},
        {"5^0", "1"},
        {"1^x", "1"},
        {"x^1", "x"},
        {"(x+1)^2", "sum(xx,2x,1)"},
        {"(a+b+c)^2", "sum(aa,2ab,2ac,bb,2bc,cc)"},
        {"x^(1/2)", "root(2,x)"},
        {"x^(3/2)", "product(abs(x),root(2,x))"},
        {"8^(2/3)", "4"},
        {"abs(x)^2", "xx"},
        {"abs(x)^3", "power(abs(x),3)"},
        {"(x^2)^3", "xxxxxx"},
        {"(x^(1/2))^2", "x"},
        {"root(6,x)^4", "root(3,xx)"},
        {"x^-2", "quotient(1,xx)"},
        {"(x+1)^-1", "quotient(1,sum(x,1))"},
        {"(2/3)^-2", "quotient(9,4)"},
        {"(x/y)^2", "quotient(xx,yy)"},
        {"2^0.5", "1.41421356237"},
        {"2.5^2", "6.25"},
        {"(0.5i)^2", "-0.25"},
        {"2^(0.5i)", "power(2,0.5i)"},
        {"sqrt(2)^3", "product(2,root(2,2))"},
        {"x^3", "xxx"},
        // Multiplied out, these would leave infinite coefficients.
        {"1000000^64", "power(1000000,64)"},
        {"(70000x)^64", "power(70000x,64)"},
        {"2^log(2,x)", "x"},
        {"3^log(2,x)", "power(3,log(2,x))"},
        {"(3x^2y)^2", "product(9,power(x,4y))"},
        {"abs(-3)", "3"},
        {"abs(2-5)", "3"},
        {"abs(x^2)", "xx"},
        {"abs(x)", "abs(x)"},
        {"abs(abs(x))", "abs(x)"},
        {"abs(x-3)", "abs(sum(x,-3))"},
        {"abs(x^2+1)", "sum(xx,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        e.simplify(nullptr);
        EXPECT_EQ(shape(e), row.shape);
        // Rows that end as ILLEGAL, such as 0^0, are exempt from the status check. A valid result
        // must also carry the simplified mark, not merely look right.
        if (e.isValid()) {
            EXPECT_EQ(e.status, ESSIMPLIFIED);
        }
    }
}

TEST(MExpressionPower, OptionsSteerThePipeline)
{
    const MSimplificationOptions defaults;
    // With this field off (x+1)^2 stays a power, but the neighbouring rules still run: x^3 becomes
    // xxx and an exponent of 1 disappears.
    const MSimplificationOptions noExpansion = optionsWith([](auto& o) { o.expandPowersOfSums = 0; });
    const MSimplificationOptions noRoots = optionsWith([](auto& o) { o.powersToRoots = 0; });
    // Covers product nodes such as x*sin(y), while the next option covers single terms such as 2x.
    // Under either one a factor with an exact root is pulled out: (-8x)^(1/3) becomes -2 times the
    // cube root of x, since (-2)^3 = -8.
    const MSimplificationOptions overProducts = optionsWith([](auto& o) { o.exponentOverProducts = 1; });
    const MSimplificationOptions overTerms = optionsWith([](auto& o) { o.exponentOverTerms = 1; });
    struct Row
    {
        const char* typed;
        // A reference, not a copy, so the option sets above must be declared before the table and
        // live as long as it does.
        const MSimplificationOptions& options;
        const char* shape;
    };
    const Row rows[] = {
        {"(x+1)^2", noExpansion, "power(sum(x,1),2)"},
        {"(x+1)^13", noExpansion, "power(sum(x,1),13)"},
        {"(x+1)^1", noExpansion, "sum(x,1)"},
        {"x^3", noExpansion, "xxx"},
        {"x^(1/2)", noRoots, "power(x,quotient(1,2))"},
        {"x^(1/2)", defaults, "root(2,x)"},
        {"(x*sin(y))^(-1)", defaults, "quotient(1,product(x,t20(y)))"},
        {"(x*sin(y))^z", overProducts, "product(power(x,z),power(t20(y),z))"},
        {"(2x)^y", defaults, "power(2x,y)"},
        {"(2x)^y", overTerms, "product(power(2,y),power(x,y))"},
        {"x^y", overTerms, "power(x,y)"},
        {"(-8x)^(1/3)", overTerms, "product(-2,root(3,x))"},
        {"(-8*sin(x))^(1/3)", overProducts, "product(-2,root(3,t20(x)))"},
        // (-6)^1.5 has no value, so distributing would make these defined powers illegal.
        {"(-6x)^1.5", overTerms, "power(-6x,1.5)"},
        {"(-2*sin(x))^1.5", overProducts, "power(product(-2,t20(x)),1.5)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // Each row gets its own mutable copy, so nothing that simplify does through the pointer
        // can reach the const sets shared with other rows.
        MSimplificationOptions options(row.options);
        MExpression e(row.typed);
        e.simplify(&options);
        EXPECT_EQ(shape(e), row.shape);
    }
}

// A power of a function is multiplied out by simplify, whose product rules merge only powers; the modes
// write the copies back as a power.
TEST(MExpressionPower, CopiesOfAFunction)
{
    MExpression simplified("sin(y)^2");
    simplified.simplify(nullptr);
    EXPECT_EQ(shape(simplified), "product(t20(y),t20(y))");
    MExpression full("sin(y)^2");
    full.simplifyExpression(600, nullptr, 0);
    EXPECT_EQ(shape(full), "power(t20(y),2)");
}

// Beyond 12 the multinomial rule gives way to multiplying copies out; the result is the same polynomial.
TEST(MExpressionPower, PowersOfSums)
{
    MExpression thirteenth("(x+1)^13");
    thirteenth.simplify(nullptr);
    ASSERT_EQ(thirteenth.type, ETSUM) << shape(thirteenth);
    // Once like terms are merged there is one summand for each degree from 0 to 13. Copies left
    // unmerged would give a higher count.
    EXPECT_EQ(thirteenth.children.count(), 14);

    MExpression direct("(a+b+c)^2");
    // The rule is called directly below, so the test first makes sure that parsing left a power
    // whose base is still a sum. Otherwise a return of 0 could come from the input and not from
    // the rule.
    ASSERT_EQ(direct.children[0]->type, ETSUM);
    EXPECT_EQ(direct.expandPowerOfSum(nullptr), 1);
    EXPECT_EQ(shape(direct), "sum(aa,2ab,2ac,bb,2bc,cc)");

    // Each entry misses one condition of the rule: an exponent above 12, an exponent of 1, a
    // variable exponent, a base that is not a sum, and a negative exponent. A return of 0 must go
    // with an unchanged tree.
    const char* untouched[] = {"(x+1)^13", "(x+1)^1", "(x+1)^y", "x^3", "(x+1)^(-2)"};
    for (const char* typed : untouched) {
        SCOPED_TRACE(typed);
        MExpression e(typed);
        const std::string before = shape(e);
        EXPECT_EQ(e.expandPowerOfSum(nullptr), 0);
        EXPECT_EQ(shape(e), before);
    }

    // The leading coefficient would be (10^30)^12 = 10^360, while a double ends near 1.8 * 10^308.
    // The rule has to refuse before it builds an infinite coefficient, and simplify must then keep
    // the power as well.
    MExpression beyondDoubles = (MExpression(1e30) + MExpression("x")) ^ MExpression(12);
    EXPECT_EQ(beyondDoubles.expandPowerOfSum(nullptr), 0);
    beyondDoubles.simplify(nullptr);
    EXPECT_EQ(beyondDoubles.type, ETPOWER) << shape(beyondDoubles);

    // The expansions agree with the power at sample points.
    for (int n = 2; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const MExpression power = MExpression("2x - 1 + x^2") ^ MExpression(n);
        MExpression expanded(power);
        expanded.simplify(nullptr);
        // Fails only if a power is left and the first child is a sum, which is the form of the
        // input before expansion.
        EXPECT_FALSE(expanded.containsType(ETPOWER) && expanded.children[0]->type == ETSUM);
        // The base 2x - 1 + x^2 is -1.75, -0.4375 and 2.41 at these points. The negative values
        // matter because they expose sign errors in odd powers.
        for (double x : {-1.5, 0.25, 1.1}) {
            double before = 0;
            double after = 0;
            ASSERT_TRUE(power.asDecimal(before, 'x', x));
            ASSERT_TRUE(expanded.asDecimal(after, 'x', x));
            // The tolerance is absolute near zero and relative for large values. For n = 12 at x =
            // -1.5 the power is about 825, so roughly 8e-7 is allowed.
            EXPECT_NEAR(before, after, 1e-9 * (1 + std::fabs(before)));
        }
    }
}

// The rules change the expression in place and report 1 when they apply and 0 when they do not, so
// a fresh tree is built for each call. Calling them directly shows one step, before the rest of
// simplify can tidy it up.
TEST(MExpressionPower, SingleRules)
{
    MExpression evenAbs = fn(ETABS, MExpression("x + 1")) ^ MExpression(4);
    EXPECT_EQ(evenAbs.checkForEvenPowerOfAbs(), 1);
    EXPECT_EQ(shape(evenAbs), "power(sum(x,1),4)");
    // An odd exponent must keep the absolute value: at x = -2, abs(x)^3 is 8 but x^3 is -8.
    MExpression oddAbs = fn(ETABS, MExpression("x")) ^ MExpression(3);
    EXPECT_EQ(oddAbs.checkForEvenPowerOfAbs(), 0);

    // The base is x + 1 and the logarithm's base is 1 + x, so the rule has to match sums whose
    // summands come in a different order before it can reduce b^log(b,y) to y.
    MExpression logExponent = MExpression("x + 1") ^ log(MExpression("1 + x"), MExpression("y"));
    EXPECT_EQ(logExponent.checkForLogAsExponent(), 1);
    EXPECT_EQ(shape(logExponent), "y");

    // A decimal operand makes the rule compute a number, here log(2, 0.5) = -1. Two integers such
    // as 2^3 are left for the exact rules, and an imaginary operand is left alone too.
    MExpression decimalLog = log(MExpression(2), MExpression(0.5));
    EXPECT_EQ(decimalLog.checkForDecimalNumbers(), 1);
    EXPECT_EQ(shape(decimalLog), "-1");
    MExpression integers = MExpression(2) ^ MExpression(3);
    EXPECT_EQ(integers.checkForDecimalNumbers(), 0);
    MExpression imaginary = MExpression(MTerm(MNumber(2.5, 1))) ^ MExpression(2);
    EXPECT_EQ(imaginary.checkForDecimalNumbers(), 0);
    EXPECT_EQ(shape(imaginary), "power(2.5i,2)");
    // The square root of -2.5 has no real value. The rule still reports 1, because it has replaced
    // the tree with the illegal node.
    MExpression noValue = MExpression(-2.5) ^ fraction(1, 2);
    EXPECT_EQ(noValue.checkForDecimalNumbers(), 1);
    EXPECT_EQ(shape(noValue), "ILLEGAL");

    // Nested exponents are multiplied, and a times b is joined into the single term ab.
    MExpression twice = (MExpression("x") ^ MExpression("a")) ^ MExpression("b");
    EXPECT_EQ(twice.checkForDoubleExponent(nullptr), 1);
    EXPECT_EQ(shape(twice), "power(x,ab)");

    // With powersToRoots off the rule reports true and changes nothing.
    MSimplificationOptions noRoots;
    noRoots.powersToRoots = 0;
    MExpression fractional = MExpression("x") ^ fraction(2, 3);
    EXPECT_EQ(fractional.changePowerToRoot(simplifying, &noRoots), 1);
    EXPECT_EQ(shape(fractional), "power(x,2/3)");

    // Outside the contexts 800 and 801 these rules leave their result unfinished.
    MExpression negative = MExpression("x") ^ MExpression(-2);
    EXPECT_EQ(negative.checkForNegativeExponent(0, nullptr), 1);
    EXPECT_EQ(shape(negative), "quotient(1,power(x,2))");
    // On a quotient the sign of the exponent is used up by swapping the two parts: (x/y)^(-3)
    // becomes (y/x)^3, with the exponent still outside. The rule tested next goes further and
    // gives each part its own power.
    MExpression quotientBase = (MExpression("x") / MExpression("y")) ^ MExpression(-3);
    EXPECT_EQ(quotientBase.checkForNegativeExponent(0, nullptr), 1);
    EXPECT_EQ(shape(quotientBase), "power(quotient(y,x),3)");
    MExpression quotientPower = (MExpression("x") / MExpression("y")) ^ MExpression(-2);
    EXPECT_EQ(quotientPower.applyExponentToQuotient(0, nullptr), 1);
    EXPECT_EQ(shape(quotientPower), "quotient(power(y,2),power(x,2))");

    MExpression product = (MExpression("x") * MExpression("y")) ^ MExpression(2);
    EXPECT_EQ(product.applyExponentToProduct(simplifying, nullptr), 0) << "needs the option";
    // A single variable has no second factor to spread the exponent over, so the rule declines
    // even with its option on.
    MExpression loneVariable = MExpression("x") ^ MExpression(5);
    MSimplificationOptions overTerms;
    overTerms.exponentOverTerms = 1;
    EXPECT_EQ(loneVariable.applyExponentToTerm(simplifying, &overTerms), 0);

    MExpression absOfAbs = fn(ETABS, fn(ETABS, MExpression("x")));
    EXPECT_EQ(absOfAbs.checkForAbsOfAbs(), 1);
    EXPECT_EQ(shape(absOfAbs), "abs(x)");

    MExpression unsimplifiedTerm(MTerm("xx"));
    // Clears the term's simplified mark by hand, so that simplifyTerm has work to do and must set
    // the mark again. An expression that is a sum holds no term of its own, hence the 0 further
    // down.
    unsimplifiedTerm.term.setStatus(0);
    EXPECT_EQ(unsimplifiedTerm.simplifyTerm(604), 1);
    EXPECT_TRUE(unsimplifiedTerm.term.isSimplified());
    MExpression sum("x + 1");
    EXPECT_EQ(sum.simplifyTerm(604), 0);
}

// A true result means that the structure proves the value cannot be below zero. False only means
// that there is no such proof: x^2 - 4 is false although it is positive at x = 3. A cube root
// follows the sign of its radicand, so root(3,x) is false while root(3,x^2) is true.
TEST(MExpressionPower, IsNonNegative)
{
    struct Row
    {
        const char* name;
        MExpression e;
        bool result;
    };
    const Row rows[] = {
        {"even power", MExpression("x") ^ MExpression(2), true},
        {"odd power", MExpression("x") ^ MExpression(3), false},
        {"power of a non-negative base", MExpression("x^2 + 1") ^ MExpression("y"), true},
        {"even term", mono(3, {{'x', 2}}), true},
        {"negative term", mono(-3, {{'x', 2}}), false},
        {"sum of squares", MExpression("x^2 + 4"), true},
        {"difference", MExpression("x^2 - 4"), false},
        {"quotient", MExpression("x^2") / MExpression("y^2 + 1"), true},
        {"absolute value", fn(ETABS, MExpression("x")), true},
        {"factorial", fn(ETFACTORIAL, MExpression("x")), true},
        {"norm", fn(ETNORM, MExpression("x")), true},
        {"square root", sqrt(MExpression("x")), true},
        {"cube root", root(MExpression(3), MExpression("x")), false},
        {"cube root of a square", root(MExpression(3), MExpression("x^2")), true},
        {"log above 1", log(MExpression(2), MExpression(8)), true},
        {"log below 1", log(MExpression(2), MExpression(0.5)), false},
        {"log of a variable", log(MExpression(2), MExpression("x")), false},
        {"greatest integer", fn(ETGREATESTINTEGER, MExpression("x^2")), true},
        {"sine", fn(ETSIN, MExpression("x")), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.isNonNegative(), row.result);
    }
}

// Trees of powers, roots, absolute values and logarithms keep their value through simplify. Every subtree
// is positive for x > 0, where the rules that merge exponents hold.
TEST(MExpressionPower, SimplifyKeepsTheValue)
{
    // The seed is fixed, so a failure comes back on the next run with the same build. The standard
    // fixes the numbers of mt19937 but not how uniform_int_distribution maps them, so another
    // standard library may draw other trees.
    std::mt19937 random(7);
    const MExpression leaves[] = {MExpression("x"),   MExpression(2),       MExpression(3),
                                  MExpression("1/2"), MExpression("x + 1"), MExpression("2x")};
    // Held in a std::function so that the lambda can call itself through the captured reference.
    // Each call passes depth - 1, and a depth of 0 forces choice 9, a leaf, which is what ends the
    // recursion.
    std::function<MExpression(int)> tree = [&](int depth) -> MExpression {
        const int choice = depth <= 0 ? 9 : std::uniform_int_distribution<int>(0, 9)(random);
        switch (choice) {
        case 0:
            return tree(depth - 1) ^ MExpression(std::uniform_int_distribution<int>(-3, 4)(random));
        case 1:
            return tree(depth - 1) ^
                   (MExpression(1) / MExpression(std::uniform_int_distribution<int>(2, 4)(random)));
        case 2:
            return root(MExpression(std::uniform_int_distribution<int>(2, 4)(random)), tree(depth - 1));
        case 3:
            return fn(ETABS, tree(depth - 1));
        case 4:
            // Adding 2 to a positive subtree keeps the argument above 2, so the logarithm is above
            // 1 and this subtree is positive too. Without it, log(2, 1/2) = -1 could end up under
            // a root.
            return log(MExpression(2), tree(depth - 1) + MExpression(2));
        case 5:
            // C++ does not fix which operand is built first, so the same random numbers may land
            // in swapped subtrees under another compiler.
            return tree(depth - 1) * tree(depth - 1);
        case 6:
            return tree(depth - 1) + tree(depth - 1);
        case 7:
            // Denominators stay free of roots of sums: rationalising those is not this test's subject.
            return tree(depth - 1) / leaves[std::uniform_int_distribution<int>(0, 5)(random)];
        case 8:
            return (tree(depth - 1) ^ MExpression(2)) ^ tree(depth - 1);
        default:
            return leaves[std::uniform_int_distribution<int>(0, 5)(random)];
        }
    };
    for (int round = 0; round < 150; ++round) {
        const MExpression original = tree(3);
        SCOPED_TRACE(printed(original));
        MExpression simplified(original);
        simplified.simplify(nullptr);
        for (double x : {0.7, 1.9, 3.3}) {
            double before = 0;
            double after = 0;
            // Skips points where the original has no value or a very large one. The order of the
            // two checks matters, because before is meaningful only after asDecimal has returned
            // true.
            if (!original.asDecimal(before, 'x', x) || std::fabs(before) > 1e6)
                continue;
            ASSERT_TRUE(simplified.asDecimal(after, 'x', x))
                << shape(simplified) << " from " << shape(original);
            EXPECT_NEAR(before, after, 1e-7 * (1 + std::fabs(before))) << shape(simplified);
        }
    }
}

// Fractional powers of even powers, of products with a negative number and of absolute values of
// imaginary numbers keep their value at negative x as well, and stay legal where they are defined.
TEST(MExpressionPower, FractionalPowersKeepTheValueForNegativeBases)
{
    struct Row
    {
        const char* typed;
        // Selects the mode of simplifyExpression. The same input can end differently: with
        // -7/3(1/4x^2-1), modes 600, 603 and 604 keep a fraction inside the power, while 607
        // factors it and computes 7^1.5 = 18.52 and 12^1.5 = 41.57.
        int mode;
        const char* shape;
    };
    // x^(-2/3) becomes x^(1/3)/x because -2/3 = 1/3 - 1. (-2x)^1.5 must stay whole: at x = -1.37
    // its base is 2.74, but (-2)^1.5 alone has no real value. abs(i)^2 keeps its absolute value
    // because it equals 1, while i^2 is -1.
    const Row rows[] = {
        {"x^(-2/3)", 607, "quotient(power(x,quotient(1,3)),x)"},
        {"1/x^(2/3)", 607, "quotient(power(x,quotient(1,3)),x)"},
        {"x^(-3/4)+4x", 607, "quotient(sum(4xx,power(x,quotient(1,4))),x)"},
        {"(-2x)^1.5", 607, "power(-2x,1.5)"},
        {"(-2x)^(-0.5)", 607, "quotient(1,power(-2x,0.5))"},
        {"(4x-x^2)^(-3/2)", 607,
         "quotient(1,product(power(abs(x),quotient(3,2)),power(abs(sum(4,-x)),quotient(3,2))))"},
        {"(x^2)^(1/2)", 607, "abs(x)"},
        {"(x^2)^(3/2)", 607, "power(abs(x),3)"},
        {"(x^2)^1.5", 607, "power(abs(x),3)"},
        {"(x^2)^(1/3)", 607, "power(x,quotient(2,3))"},
        {"(x^4)^(1/2)", 607, "xx"},
        {"((x+1)^2)^(-1/2)", 607, "quotient(1,abs(sum(x,1)))"},
        {"1/((x+1)^2)^(1/2)", 607, "quotient(1,abs(sum(x,1)))"},
        {"((x+1)^2)^(1/2)", 600, "abs(sum(x,1))"},
        {"1/((-7/3(1/4x^2-1))^(-1.5))", 600, "quotient(1,power(quotient(-12,sum(-28,7xx)),1.5))"},
        {"1/((-7/3(1/4x^2-1))^(-1.5))", 603, "quotient(1,power(quotient(-12,sum(-28,7xx)),1.5))"},
        {"1/((-7/3(1/4x^2-1))^(-1.5))", 604, "quotient(1,power(quotient(-12,sum(-28,7xx)),1.5))"},
        {"1/((-7/3(1/4x^2-1))^(-1.5))", 607,
         "quotient(product(18.5202591775,power(abs(sum(2,-x)),1.5),power(abs(sum(2,x)),1.5)),41.5692193817)"},
        {"1/((-2(1/4x^2-1))^(-1.5))", 600, "quotient(1,power(quotient(-2,sum(-4,xx)),1.5))"},
        {"abs(x)^2", 600, "xx"},
        {"abs(i)^2", 600, "power(abs(i),2)"},
        {"abs(2i)^2", 600, "power(abs(2i),2)"},
        {"abs(x*i)^2", 600, "power(abs(ix),2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " in mode " + std::to_string(row.mode));
        const MExpression original(row.typed);
        MExpression e(original);
        e.simplifyExpression(row.mode, nullptr, 0);
        EXPECT_EQ(shape(e), row.shape);
        for (double x : {-2.83, -1.37, -0.61, 0.37, 1.73, 3.17}) {
            double before = 0;
            double after = 0;
            // Only points where the original is defined count. There the result must be defined as
            // well; being defined at further points is not reported. For (-2x)^1.5 just the
            // negative samples take part.
            if (!original.asDecimal(before, 'x', x))
                continue;
            ASSERT_TRUE(e.asDecimal(after, 'x', x)) << "at " << x << ": " << shape(e);
            EXPECT_NEAR(before, after, 1e-9 * (1 + std::fabs(before))) << "at " << x;
        }
    }
}

// Large exponents and indexes and random nesting must end; the sanitizers report any fault on the way.
TEST(MExpressionPower, HostileInputEnds)
{
    // These inputs have no expected result in the loop below: a row passes when simplify returns.
    // The checks after the loop pin down a few outcomes.
    const char* texts[] = {"x^999999999",
                           "(x+1)^100000",
                           "(x+y+z+w+v+u+t+s)^12",
                           "2^100000",
                           "root(1000000000, x^3)",
                           "root(-2, x^4)",
                           "sqrt(x)^(2^40)",
                           "log(2, 2^(2^40))",
                           "abs(abs(abs(abs(x))))",
                           "(((x^2)^2)^2)^2",
                           "root(2, root(2, root(2, root(2, x))))",
                           "0^(1/2)",
                           "(0/0)^2",
                           "root(2, 1/0)",
                           "log(0.5, x)^-3"};
    for (const char* typed : texts) {
        SCOPED_TRACE(typed);
        MExpression e(typed);
        e.simplify(nullptr);
    }
    MExpression huge("x^999999999");
    huge.simplify(nullptr);
    EXPECT_EQ(shape(huge), "power(x,999999999)") << "not multiplied out";
    // Squaring 70 times goes past 64-bit variable powers: what cannot be multiplied out stays a power.
    std::string squares = "x";
    for (int i = 0; i < 70; ++i)
        squares = "(" + squares + ")^2";
    MExpression squared(squares.c_str());
    squared.simplify(nullptr);
    EXPECT_TRUE(squared.isValid());
    EXPECT_TRUE(squared.containsType(ETPOWER)) << shape(squared);
    // Squaring x^(2^62) needs the exponent 2^63, one more than a signed 64-bit integer can hold,
    // so the power node has to stay.
    MExpression bigPower = MExpression(MTerm(MVar('x', 1L << 62, nullptr))) ^ MExpression(2);
    bigPower.simplify(nullptr);
    EXPECT_EQ(bigPower.type, ETPOWER);

    MExpression undefined("(0/0)^2");
    undefined.simplify(nullptr);
    EXPECT_FALSE(undefined.isValid());

    std::mt19937 random(2026);
    // Unlike the leaves of SimplifyKeepsTheValue, these include 0 and -2, so divisions by zero,
    // 0^0 and roots or logarithms of negative numbers turn up on purpose. That is why no values
    // are compared here.
    const MExpression leaves[] = {MExpression("x"), MExpression(0),    MExpression(1),    MExpression(-2),
                                  MExpression(0.5), MExpression("pi"), MExpression("3y"), MExpression("1/2")};
    std::function<MExpression(int)> tree = [&](int depth) -> MExpression {
        const int choice = depth <= 0 ? 8 : std::uniform_int_distribution<int>(0, 8)(random);
        switch (choice) {
        case 0:
            return tree(depth - 1) ^ tree(depth - 1);
        case 1:
            return root(tree(depth - 1), tree(depth - 1));
        case 2:
            return log(tree(depth - 1), tree(depth - 1));
        case 3:
            return fn(ETABS, tree(depth - 1));
        case 4:
            return tree(depth - 1) * tree(depth - 1);
        case 5:
            return tree(depth - 1) + tree(depth - 1);
        case 6:
            return tree(depth - 1) / tree(depth - 1);
        case 7:
            return -tree(depth - 1);
        default:
            return leaves[std::uniform_int_distribution<int>(0, 7)(random)];
        }
    };
    for (int round = 0; round < 300; ++round) {
        const MExpression original = tree(4);
        SCOPED_TRACE(printed(original));
        MExpression simplified(original);
        simplified.simplify(nullptr);
        // A second copy of the raw tree goes through two passes that simplify has not prepared for
        // them, so they meet zero denominators and nested powers as built.
        MExpression rewritten(original);
        rewritten.expandLogs();
        rewritten.calcBasicApplyCertainExponents();
    }
}

} // namespace
