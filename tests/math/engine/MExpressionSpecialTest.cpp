/*
 * Checks the rules that turn one special node into a value: factorials and counts, the greatest
 * integer, trigonometric functions of standard angles and their inverses, and rounding, and also
 * that preparing a tree for evaluation keeps its value. The tables hold ready-built nodes; a loop
 * copies a row's node, applies the rule to the copy in place, then compares the tree left behind
 * through shape, printed or a decimal value. The rules answer whether they replaced the node, and
 * the tests check that answer together with the tree, since a refusal must leave the node as it
 * was. Angle units are stored on the nodes, so they have to be set before a rule runs.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Used only for expected values, so that these come from the standard library and not from the
// engine under test.
constexpr double pi = 3.14159265358979323846;

// Evaluates a constant expression: 0 instead of a letter means that no variable gets a value. A
// failed evaluation is recorded without ending the test, and the caller then gets out as it
// stands, 0 unless asDecimal wrote to it.
double specialValueOf(const MExpression& e)
{
    double out = 0;
    EXPECT_TRUE(e.asDecimal(out, 0, 0)) << printed(e);
    return out;
}

// Changes its own copy, so a node passed by name keeps its units.
MExpression inRadians(MExpression e)
{
    e.setOutputOption(TURADIANS, 0);
    return e;
}

// A sum whose value is within the integer tolerance of 3 but not exactly 3.
MExpression almostThree()
{
    // The value is about 2.9999999999999, whose plain floor is 2; only a rule that first allows
    // for the tolerance gets 3.
    return MExpression(ETSUM, new MExpression(3L), new MExpression(MNumber(-1e-13, 0)));
}

// The answer, the node type and the status have to agree: a computed count is an ETTERM marked
// ESSIMPLIFIED, while a refused node keeps both its shape and ESUNSIMPLIFIED.
TEST(MExpressionSpecial, CountingNodesOfWholeNumbers)
{
    struct Row
    {
        const char* name;
        MExpression node;
        // Takes a reference because the rule rewrites the node itself; the wrapper lets one table
        // mix three different member functions.
        std::function<bool(MExpression&)> evaluate;
        const char* result; // the shape afterwards; the node's own shape when it stays
    };
    const auto fact = [](MExpression& e) { return e.evaluateFactorial(); };
    const auto perm = [](MExpression& e) { return e.evaluatePermutation(); };
    const auto comb = [](MExpression& e) { return e.evaluateCombination(); };
    const MExpression n5(5L);
    // 5P2 is 5 * 4 = 20, and 5C2 divides that by 2! to give 10. 20! is about 2.4e18 and fits in a
    // signed 64-bit integer, whose limit is about 9.2e18; 21! is about 5.1e19 and does not, nor
    // does 100C50 with about 1e29.
    const Row rows[] = {
        {"5!", factorial(n5), fact, "120"},
        {"0!", factorial(MExpression(0L)), fact, "1"},
        {"20! is the largest that fits", factorial(MExpression(20L)), fact, "2432902008176640000"},
        {"21! overflows", factorial(MExpression(21L)), fact, "factorial(21)"},
        {"(-3)!", factorial(MExpression(-3L)), fact, "factorial(-3)"},
        {"2.5!", factorial(MExpression(2.5)), fact, "factorial(2.5)"},
        {"x!", factorial(MExpression("x")), fact, "factorial(x)"},
        {"pi!", factorial(MExpression("pi")), fact, "factorial(PI)"},
        {"(5i)!", factorial(MExpression(MNumber(5L, 1))), fact, "factorial(5i)"},
        {"(2+3)! is not a term", factorial(MExpression("2+3")), fact, "factorial(sum(2,3))"},
        {"5P2", permutation(n5, MExpression(2L)), perm, "20"},
        {"5P0", permutation(n5, MExpression(0L)), perm, "1"},
        {"0P0", permutation(MExpression(0L), MExpression(0L)), perm, "perm(0,0)"},
        {"2P5", permutation(MExpression(2L), n5), perm, "perm(2,5)"},
        {"5Px", permutation(n5, MExpression("x")), perm, "perm(5,x)"},
        {"5C2", combination(n5, MExpression(2L)), comb, "10"},
        {"5C5", combination(n5, n5), comb, "1"},
        {"100C50 too large", combination(MExpression(100L), MExpression(50L)), comb, "comb(100,50)"},
        {"5C7", combination(n5, MExpression(7L)), comb, "comb(5,7)"},
        {"wrong kind: factorial asked of a permutation", permutation(n5, n5), fact, "perm(5,5)"},
        {"wrong kind: combination asked of a factorial", factorial(n5), comb, "factorial(5)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.node;
        const bool replaced = row.evaluate(e);
        EXPECT_EQ(shape(e), row.result);
        // This works as a test for replacement because no row starts as an ETTERM; the operands
        // are terms, but the node above them is a function.
        EXPECT_EQ(replaced, e.getType() == ETTERM);
        EXPECT_EQ(e.status, replaced ? ESSIMPLIFIED : ESUNSIMPLIFIED);
    }
}

// Two different letters make swapped operands visible in the shape, and changing n after the nodes
// are built would show a 7 in them if they still referred to it.
TEST(MExpressionSpecial, BuildersCopyTheirArgumentsInOrder)
{
    MExpression n("n");
    MExpression r("r");
    const MExpression built[] = {factorial(n), permutation(n, r), combination(n, r), abs(n), greatestInt(n)};
    n = MExpression(7L); // the nodes hold copies
    EXPECT_EQ(shape(built[0]), "factorial(n)");
    EXPECT_EQ(shape(built[1]), "perm(n,r)");
    EXPECT_EQ(shape(built[2]), "comb(n,r)");
    EXPECT_EQ(shape(built[3]), "abs(n)");
    EXPECT_EQ(shape(built[4]), "int(n)");
    // Building a node must not evaluate it; that is left to the rules, which start from this
    // status.
    for (const MExpression& e : built)
        EXPECT_EQ(e.status, ESUNSIMPLIFIED);
}

TEST(MExpressionSpecial, GreatestInteger)
{
    struct Row
    {
        const char* name;
        MExpression argument;
        const char* result;
    };
    // -2.5 tells floor from truncation, which would give -2. 3000000000 * 2.5 is 7500000000, more
    // than 32 bits hold. Near 1e300 neighbouring doubles lie far more than 1 apart, so no
    // particular whole number can be named and the node stays.
    const Row rows[] = {
        {"2.7", MExpression(2.7), "2"},
        {"-2.5 goes down", MExpression(-2.5), "-3"},
        {"within the tolerance below 3", almostThree(), "3"},
        {"whole", MExpression(4L), "4"},
        {"variable", MExpression("x"), "int(x)"},
        {"beyond 32 bits", MExpression(ETPRODUCT, new MExpression(3000000000L), new MExpression(2.5)),
         "7500000000"},
        {"too large to tell whole numbers apart", MExpression(1e300), "int(1e+300)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = greatestInt(row.argument);
        const bool replaced = e.checkCanEvaluateGreatestInt();
        EXPECT_EQ(shape(e), row.result);
        EXPECT_EQ(replaced, e.getType() == ETTERM);
    }
    // The rule checks the kind of node itself, so callers may ask it of a node that is no greatest
    // integer and get false with the node unchanged.
    MExpression notGreatest = abs(MExpression(2.7));
    EXPECT_FALSE(notGreatest.checkCanEvaluateGreatestInt());
    EXPECT_EQ(shape(notGreatest), "abs(2.7)");
}

// An exact value replaces the function: the value is kept and no trigonometric node is left.
void expectExactValue(MExpression e, bool inverse, double expected)
{
    // The node is the helper's own copy, so a caller can use the same row again afterwards.
    const bool replaced = inverse ? e.checkForStandardAngleInv() : e.checkForStandardAngle();
    // A fatal failure leaves only this helper; the calling loop goes on with its next row.
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(e.containsTrigFunction()) << printed(e);
    EXPECT_FALSE(e.containsInverseTrigFunction()) << printed(e);
    EXPECT_NEAR(specialValueOf(e), expected, 1e-9) << printed(e);
}

TEST(MExpressionSpecial, TrigonometricFunctionsOfStandardAngles)
{
    struct Row
    {
        const char* name;
        MExpression node;
        double expected;
        // With nullptr only the value is checked, so the engine is free in how it writes the exact
        // form.
        const char* result; // the exact form, where the row pins it
    };
    // The pinned forms are surds: sin 15 degrees is (sqrt(6) - sqrt(2)) / 4, about 0.2588, and sin
    // 22.5 degrees is sqrt(2 - sqrt(2)) / 2, about 0.3827. In a shape the index of a root comes
    // first, so root(2,6) is the square root of 6. The argument 100+20 must be evaluated to 120
    // before it can be recognised.
    const Row rows[] = {
        {"sin 30 degrees", sin(MExpression(30L)), 0.5, "quotient(1,2)"},
        {"sin pi/6 radians", inRadians(sin(MExpression("pi/6"))), 0.5, "quotient(1,2)"},
        {"cos 60 degrees", cos(MExpression(60L)), 0.5, nullptr},
        {"tan 45 degrees", tan(MExpression(45L)), 1, "1"},
        {"sec 60 degrees (kind and ratio code differ)", sec(MExpression(60L)), 2, "2"},
        {"csc 30 degrees", csc(MExpression(30L)), 2, nullptr},
        {"cot 45 degrees", cot(MExpression(45L)), 1, nullptr},
        {"sin 15 degrees", sin(MExpression(15L)), std::sin(pi / 12),
         "quotient(sum(root(2,6),product(-1,root(2,2))),4)"},
        {"sin 22.5 degrees", sin(MExpression(22.5)), std::sin(pi / 8),
         "quotient(root(2,sum(2,product(-1,root(2,2)))),2)"},
        {"cos of a constant sum", cos(MExpression("100+20")), -0.5, nullptr},
        {"sin 210 degrees", sin(MExpression(210L)), -0.5, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectExactValue(row.node, false, row.expected);
        if (row.result) {
            // The rule runs again on a fresh copy, because the helper above kept its rewritten
            // node to itself.
            MExpression e = row.node;
            e.checkForStandardAngle();
            EXPECT_EQ(shape(e), row.result);
        }
    }
}

TEST(MExpressionSpecial, UndefinedRatioLeavesNoValue)
{
    // These ratios divide by zero: tan 90 is 1/0, sec 270 is 1/cos 270 and cot 180 is cos 180 /
    // sin 180. The rule still answers true, so a caller must not take that answer as proof that a
    // value exists.
    for (MExpression e : {tan(MExpression(90L)), sec(MExpression(270L)), cot(MExpression(180L))}) {
        SCOPED_TRACE(printed(e));
        EXPECT_TRUE(e.checkForStandardAngle());
        double value = 0;
        EXPECT_FALSE(e.asDecimal(value, 0, 0));
        EXPECT_FALSE(e.containsTrigFunction());
    }
}

TEST(MExpressionSpecial, TrigonometricFunctionsThatStay)
{
    MExpression degreesArgumentInRadiansNode = sin(MExpression(30L));
    degreesArgumentInRadiansNode.setOutputOption(TURADIANS, 1); // 30 radians is no standard angle
    MExpression piInDegrees = sin(MExpression("pi"));           // pi counts as a variable in degrees
    MExpression unknownUnits = sin(MExpression(30L));
    // Only the argument's units are changed, not those of the sine node, and that alone must make
    // the rule refuse.
    unknownUnits.children[0]->trigUnits = 0;
    const struct
    {
        const char* name;
        MExpression node;
    } rows[] = {
        {"sin 10 degrees", sin(MExpression(10L))},
        {"sin x", sin(MExpression("x"))},
        {"x in radians", inRadians(sin(MExpression("x*pi")))},
        {"30 radians", degreesArgumentInRadiansNode},
        {"pi with degrees", piInDegrees},
        {"argument units neither degrees nor radians", unknownUnits},
        {"not a trigonometric node", abs(MExpression(30L))},
        {"an inverse node", asin(MExpression(30L))},
        {"no value", sin(MExpression("1/0"))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.node;
        EXPECT_FALSE(e.checkForStandardAngle());
        // Compares whole trees, so a refusal that had already rewritten part of the argument would
        // be noticed.
        EXPECT_TRUE(e.treeEqualExact(row.node));
    }
}

TEST(MExpressionSpecial, InverseFunctionsOfStandardRatios)
{
    MExpression degrees = asin(MExpression("1/2"));
    EXPECT_TRUE(degrees.checkForStandardAngleInv());
    EXPECT_EQ(shape(degrees), "30");
    // Unlike the factorial rules, this one leaves its result marked unsimplified, so a later
    // simplification does not skip it.
    EXPECT_EQ(degrees.status, ESUNSIMPLIFIED);

    // The results are principal values: arccos of -1/2 is 180 - 60 = 120. arcsec 2 is the angle
    // whose cosine is 1/2, hence 60, and arccsc 2 the one whose sine is 1/2, hence 30.
    const struct
    {
        const char* name;
        MExpression node;
        const char* result;
    } degreeRows[] = {
        {"arccos -1/2 is obtuse", acos(MExpression("-1/2")), "120"},
        {"arctan 1", atan(MExpression(1L)), "45"},
        {"arcsec 2 (kind and ratio code differ)", asec(MExpression(2L)), "60"},
        {"arccsc 2", acsc(MExpression(2L)), "30"},
        {"arccot 1", acot(MExpression(1L)), "45"},
    };
    for (const auto& row : degreeRows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.node;
        EXPECT_TRUE(e.checkForStandardAngleInv());
        EXPECT_EQ(shape(e), row.result);
    }

    // In radians the same ratio gives an exact multiple of pi, not a decimal such as 0.5236.
    MExpression radians = inRadians(asin(MExpression("1/2")));
    EXPECT_TRUE(radians.checkForStandardAngleInv());
    EXPECT_EQ(shape(radians), "quotient(PI,6)");
    expectExactValue(inRadians(asin(MExpression("1/2"))), true, pi / 6);
    expectExactValue(inRadians(atan(MExpression(1L))), true, pi / 4);

    MExpression unknownUnits = asin(MExpression("1/2"));
    // Here the units are read from the inverse node itself, since they describe its result and not
    // its argument.
    unknownUnits.trigUnits = 0;
    const struct
    {
        const char* name;
        MExpression node;
    } rows[] = {
        {"arcsin 0.3", asin(MExpression(0.3))},
        {"arcsin x", asin(MExpression("x"))},
        {"arcsin of a multiple of pi", asin(MExpression("pi/6"))},
        {"units neither degrees nor radians", unknownUnits},
        {"not an inverse node", sin(MExpression("1/2"))},
        {"illegal node", MExpression("abs()")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.node;
        EXPECT_FALSE(e.checkForStandardAngleInv());
        EXPECT_EQ(shape(e), shape(row.node));
    }
}

TEST(MExpressionSpecial, RoundingToADecimal)
{
    struct Row
    {
        const char* name;
        MExpression e;
        // The number of parts in a unit, not the number of digits: 10 rounds to tenths, 100 to
        // hundredths.
        int n;
        const char* result;
    };
    // 2/3 * 10 is 6.67, which rounds to 7 and gives 0.7. The double nearest to 1.005 lies slightly
    // below it, so rounding the bare product with 100 could give 1; the expected 1.01 needs an
    // allowance for that error.
    const Row rows[] = {
        {"2/3 to tenths", MExpression("2/3"), 10, "0.7"},
        {"1.005 to hundredths: a half rounds away from zero", MExpression(1.005), 100, "1.01"},
        {"-2/3 to hundredths", MExpression("-2/3"), 100, "-0.67"},
        {"whole result is an integer", MExpression("7/2+1/2"), 10, "4"},
        {"function of a number", sin(MExpression(30L)), 10, "0.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.e;
        // Set before rounding, because the rule puts a new value in place of the node and could
        // lose the options stored on it.
        e.setOutputOption(DSDIVIDESIGN, 0);
        EXPECT_TRUE(e.round(row.n));
        EXPECT_EQ(shape(e), row.result);
        EXPECT_EQ(e.status, ESSIMPLIFIED);
        EXPECT_EQ(e.divisionStyle, DSDIVIDESIGN) << "the node keeps its own output options";
    }
    // None of these has a real decimal value: a free variable, a division by zero, an illegal
    // input and the square root of a negative number.
    for (const char* typed : {"x", "1/0", "abs()", "sqrt(-4)"}) {
        SCOPED_TRACE(typed);
        MExpression e(typed);
        const std::string before = shape(e);
        EXPECT_FALSE(e.round(10));
        EXPECT_EQ(shape(e), before);
    }
}

TEST(MExpressionSpecial, PreparingForEvaluationKeepsValuesAndUnits)
{
    // The denominator 1 + x^2 is at least 1, so the quotient has a value at every point tried
    // below.
    for (const char* typed : {"3/4x + 1/2", "(x+1)*(x-1)*1 + 0", "sin(2x)/(1+x^2)"}) {
        // The units matter for the sine: at x = 3, sin(2x) is about 0.105 in degrees but -0.279 in
        // radians, so losing them changes the value.
        for (int units : {TUDEGREES, TURADIANS}) {
            SCOPED_TRACE(std::string(typed) + (units == TURADIANS ? " radians" : " degrees"));
            MExpression original(typed);
            original.setOutputOption(units, 0);
            // Copied after the units are set, so that both trees are evaluated in the same units.
            MExpression prepared = original;
            prepared.prepareForEvaluation();
            EXPECT_EQ(prepared.trigUnits, units);
            for (double x : {-2.5, 0.75, 3.0}) {
                double before = 0;
                double after = 0;
                ASSERT_TRUE(original.asDecimal(before, 'x', x));
                ASSERT_TRUE(prepared.asDecimal(after, 'x', x)) << printed(prepared);
                EXPECT_NEAR(after, before, 1e-9) << "at " << x << ": " << printed(prepared);
            }
        }
    }
}

} // namespace
