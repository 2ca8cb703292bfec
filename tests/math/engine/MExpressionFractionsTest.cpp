/*
 * Exercises the conversions between quotients, coefficients, mixed numbers and decimals, together
 * with the number predicates they lean on. Most tests walk a table: each row's input is copied,
 * converted in place, and its tree compared as text through shape(), which tells quotient(3,4)
 * from a single fraction term where a value comparison could not. Rows that must not convert
 * matter as much as the others, since they check that the input or the output argument keeps its
 * old content. Where the form of a result is free, asDecimal compares values instead.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "core/VnRandom.h"

#include <climits>
#include <limits>
#include <string>

namespace {

MExpression fractionsNumber(long n)
{
    return MExpression(n);
}

// Builds a quotient node with two integer children and reduces nothing, so 5/5, 5/0 and a negative
// denominator reach the code under test as written.
MExpression quotient(long numerator, long denominator)
{
    return MExpression(ETQUOTIENT, new MExpression(numerator), new MExpression(denominator));
}

// The third argument of MNumber, 1 here, makes the number mixed; the plain fraction row in
// NumberTests passes 0 and must not count as mixed.
MExpression mixedTerm(long numerator, long denominator)
{
    return MExpression(MTerm(MNumber(numerator, denominator, 1, 0)));
}

} // namespace

TEST(MExpressionFractionsTest, NumberTests)
{
    // The predicates look at the form of the node and not just at its value. The term 3/2 is a
    // real number, while the quotient node 3/4 is only numeric, and so is 2pi. An imaginary term
    // such as 2i is none of these.
    struct Row
    {
        const char* name;
        MExpression e;
        bool integer;
        bool realNumber;
        bool numeric;
        bool mixed;
    } rows[] = {
        {"negative integer", fractionsNumber(-7), true, true, true, false},
        {"term with a variable", MExpression("2x"), false, false, false, false},
        {"imaginary", MExpression("2i"), false, false, false, false},
        {"fraction", MExpression(MTerm(MNumber(3L, 2L, 0, 0))), false, true, true, false},
        {"mixed number", mixedTerm(7, 2), false, true, true, true},
        {"pi", MExpression("2pi"), false, false, true, false},
        {"decimal", MExpression(2.5), false, true, true, false},
        {"numeric quotient", quotient(3, 4), false, false, true, false},
        {"sum with a variable", MExpression("x + 1"), false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.isInteger(), row.integer);
        long value = 0;
        EXPECT_EQ(row.e.isInteger(value), row.integer);
        EXPECT_EQ(row.e.isRealNumber(), row.realNumber);
        EXPECT_EQ(row.e.isNumeric(), row.numeric);
        EXPECT_EQ(row.e.isMixedNumber(), row.mixed);
    }

    long value = 0;
    ASSERT_TRUE(fractionsNumber(-7).isInteger(value));
    EXPECT_EQ(value, -7);

    EXPECT_TRUE(
        (MExpression("x") + MExpression(ETQUOTIENT, new MExpression(mixedTerm(5, 2)), new MExpression(3L)))
            .hasMixedNumberInDivision());
    EXPECT_FALSE((MExpression("x") + mixedTerm(5, 2)).hasMixedNumberInDivision()) << "not inside a quotient";
    // The exponent counts too: 4 is the only number in the tree above 3.5. The comparison is
    // strict, so a limit of 4 is not exceeded.
    EXPECT_TRUE(MExpression("3x^4 + 2").maxValueExceeds(3.5));
    EXPECT_FALSE(MExpression("3x^4 + 2").maxValueExceeds(4));
}

TEST(MExpressionFractionsTest, FractionsBecomeCoefficientsByShape)
{
    const auto over = [](const MExpression& numerator, long denominator) {
        return MExpression(ETQUOTIENT, new MExpression(numerator), new MExpression(denominator));
    };
    const MExpression threeXY = nodeOf(ETPRODUCT, {fractionsNumber(3), MExpression("x"), MExpression("y")});
    struct Row
    {
        const char* name;
        MExpression input;
        // With 0 a product node in the numerator stays whole; with 1 its leading number moves into
        // the coefficient. A product that starts with a variable is kept even then. In the nested
        // row the inner quotient is rewritten first, which leaves the outer one with a product led
        // by a quotient, not by a number, so the outer one stays.
        int splitProducts;
        std::string expected;
    } rows[] = {
        {"variable term over a number", over(MExpression("3x"), 4), 0, "product(quotient(3,4),x)"},
        {"pi stays with the variables", over(MExpression(MTerm(3L) * MTerm("pi") * MTerm("x")), 4), 0,
         "product(quotient(3,4),PI*x)"},
        {"imaginary term with a variable", over(MExpression("3ix"), 4), 0, "product(quotient(3,4),ix)"},
        {"i alone is no variable", over(MExpression("3i"), 4), 0, "quotient(3i,4)"},
        {"product split when asked", over(threeXY, 4), 1, "product(quotient(3,4),x,y)"},
        {"product kept otherwise", over(threeXY, 4), 0, "quotient(product(3,x,y),4)"},
        {"product led by a variable", over(nodeOf(ETPRODUCT, {MExpression("x"), fractionsNumber(3)}), 4), 1,
         "quotient(product(x,3),4)"},
        {"inside a function", fn(ETSIN, over(MExpression("2x"), 5)), 0, "t20(product(quotient(2,5),x))"},
        {"nested quotients, children first", over(over(MExpression("2x"), 3), 5), 1,
         "quotient(product(quotient(2,3),x),5)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        // The result is true even for rows whose tree stays as it was, so it does not tell whether
        // anything changed. That is why the status is checked only after the shapes have been
        // compared.
        EXPECT_TRUE(e.makeFractionsIntoCoefficients(row.splitProducts));
        EXPECT_EQ(shape(e), row.expected);
        if (shape(row.input) != row.expected) {
            EXPECT_EQ(e.status, ESUNSIMPLIFIED);
        }
    }
}

TEST(MExpressionFractionsTest, FractionsBecomeCoefficients)
{
    const MExpression twoXOverThree = MExpression(ETQUOTIENT, new MExpression("2x"), new MExpression(3L));
    // Only the first quotient has a variable to move out. 5/7 has none and keeps its form inside
    // the same sum.
    MExpression sum = twoXOverThree + quotient(5, 7);
    EXPECT_TRUE(sum.makeFractionsIntoCoefficients(0));
    EXPECT_EQ(shape(sum), "sum(product(quotient(2,3),x),quotient(5,7))");

    const MExpression sixXOverFive =
        MExpression(ETQUOTIENT, new MExpression(MExpression(6L) * MExpression("x")), new MExpression(5L));
    MExpression kept(sixXOverFive);
    kept.makeFractionsIntoCoefficients(0);
    EXPECT_EQ(shape(kept), "quotient(product(6,x),5)") << "products are split only when asked";
    MExpression split(sixXOverFive);
    split.makeFractionsIntoCoefficients(1);
    EXPECT_EQ(shape(split), "product(quotient(6,5),x)");

    // The denominator has to be a number: y in that place leaves the quotient alone, even with
    // splitting on.
    MExpression byVariable = MExpression(ETQUOTIENT, new MExpression("3x"), new MExpression("y"));
    byVariable.makeFractionsIntoCoefficients(1);
    EXPECT_EQ(shape(byVariable), "quotient(3x,y)");
    MExpression byPi = MExpression(ETQUOTIENT, new MExpression("3pi"), new MExpression(2L));
    byPi.makeFractionsIntoCoefficients(1);
    EXPECT_EQ(byPi.type, ETQUOTIENT) << "pi does not count as a variable";
}

TEST(MExpressionFractionsTest, MixedNumbers)
{
    // An improper quotient splits into whole part and rest, as 17/5 = 3 rest 2 gives 3 2/5, and a
    // minus on either side ends up in front. The numerator must be strictly larger in size, so 5/5
    // is refused. LONG_MIN is refused as well; its magnitude does not fit in a long.
    struct Row
    {
        const char* name;
        MExpression input;
        bool changes;
        std::string printedResult;
    } rows[] = {
        {"improper", quotient(17, 5), true, "3 2/5"},
        {"negative", quotient(-17, 5), true, "-3 2/5"},
        {"negative denominator", quotient(17, -5), true, "-3 2/5"},
        {"proper", quotient(3, 5), false, ""},
        {"equal parts", quotient(5, 5), false, ""},
        {"by zero", quotient(5, 0), false, ""},
        {"extreme numerator", quotient(LONG_MIN, 3), false, ""},
        {"variable", MExpression(ETQUOTIENT, new MExpression("7x"), new MExpression(2L)), false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression out("y");
        ASSERT_EQ(row.input.changeToMixedNumber(out), row.changes);
        if (!row.changes) {
            EXPECT_EQ(shape(out), "y") << "out untouched";
            continue;
        }
        EXPECT_TRUE(out.isMixedNumber());
        EXPECT_EQ(printed(out), row.printedResult);
        // The printed text does not show how the sign is applied. -3 2/5 has to mean -3.4, the
        // value of -17/5, and not -3 + 2/5 = -2.6.
        double a = 0;
        double b = 0;
        ASSERT_TRUE(row.input.asDecimal(a, 0, 0));
        ASSERT_TRUE(out.asDecimal(b, 0, 0));
        EXPECT_DOUBLE_EQ(a, b);
    }

    // With 100 the improper 7/2 is converted and the proper 1/3 is left; with 0 nothing is
    // converted.
    MExpression sum = quotient(7, 2) + quotient(1, 3);
    sum.changeAllFractionsToMixedNumbers(100);
    EXPECT_TRUE(sum.children[0]->isMixedNumber());
    EXPECT_EQ(sum.children[1]->type, ETQUOTIENT);
    MExpression never = quotient(7, 2);
    never.changeAllFractionsToMixedNumbers(0);
    EXPECT_EQ(never.type, ETQUOTIENT);

    // One draw for every quotient of integers, proper ones included, and none for other quotients.
    MExpression drawn = nodeOf(ETSUM, {quotient(7, 2), quotient(1, 3),
                                       MExpression(ETQUOTIENT, new MExpression("x"), new MExpression(2L)),
                                       fn(ETSIN, quotient(9, 4))});
    // The same seed is replayed with three plain draws, for 7/2, 1/3 and the 9/4 inside the sine,
    // and the fourth number must match. One draw more or less would shift every later random
    // choice made from that seed.
    vnSrand(11);
    drawn.changeAllFractionsToMixedNumbers(50);
    const int next = vnRand();
    vnSrand(11);
    for (int i = 0; i < 3; ++i)
        vnRand();
    EXPECT_EQ(vnRand(), next);
}

TEST(MExpressionFractionsTest, DecimalsBecomeFractions)
{
    // True means that the node now is, or already was, an integer or a quotient of integers, so 7
    // and 3/4 succeed unchanged. An empty expected text means that the shape must equal the one
    // taken before the call.
    struct Row
    {
        const char* name;
        MExpression input;
        bool result;
        std::string expected;
    } rows[] = {
        {"three quarters", MExpression(0.75), true, "quotient(3,4)"},
        {"negative", MExpression(-2.5), true, "quotient(-5,2)"},
        {"whole decimal", MExpression(MTerm(MNumber(1e12, 0))), true, "1000000000000"},
        // No 64-bit integer is near it: the node must not become a wrapped or saturated integer.
        {"beyond 64 bits", MExpression(MTerm(MNumber(3.5e19, 0))), false, ""},
        {"far beyond 64 bits", MExpression(MTerm(MNumber(-1e300, 0))), false, ""},
        {"variable", MExpression("0.5x"), false, "0.5x"},
        {"integer", fractionsNumber(7), true, "7"},
        {"integer quotient", quotient(3, 4), true, "quotient(3,4)"},
        {"decimal times pi is left alone", MExpression(MTerm(MNumber(2.5, 0)) * MTerm("pi")), false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        const std::string before = shape(e);
        EXPECT_EQ(e.decimalToFraction(), row.result);
        EXPECT_EQ(shape(e), row.expected.empty() ? before : row.expected);
    }

    // Values without a short continued fraction fall back to a power of ten, still exact to the double.
    MExpression tiny(MTerm(MNumber(1.234567890123e-5, 0)));
    ASSERT_TRUE(tiny.decimalToFraction());
    double value = 0;
    ASSERT_TRUE(tiny.asDecimal(value, 0, 0));
    EXPECT_NEAR(value, 1.234567890123e-5, 1e-15);
}

TEST(MExpressionFractionsTest, RoundingToAStep)
{
    // The value is rounded to a multiple of the step: 2.26 / 0.5 = 4.52 goes to 5 and gives 2.5.
    // Halves go away from zero, so 12.5 / 5 = 2.5 goes to 3 and gives 15, where rounding to even
    // would give 10. An undefined value or an infinite step fails and leaves the tree alone.
    struct Row
    {
        const char* name;
        MExpression input;
        double step;
        bool result;
        std::string expected;
    } rows[] = {
        {"half steps", MExpression(2.26), 0.5, true, "2.5"},
        {"half away from zero", MExpression(12.5), 5, true, "15"},
        {"quotient", quotient(7, 3), 1, true, "2"},
        {"variable", MExpression("x"), 1, false, "x"},
        // The shared helper leaves a value alone for the step 0, so the value is defined.
        {"zero step", MExpression(2.26), 0, true, "2.26"},
        {"negative step", MExpression(12.5), -5, true, "15"},
        {"not a finite step", MExpression(2.26), std::numeric_limits<double>::infinity(), false, "2.26"},
        {"beyond 32-bit multiples", MExpression(1e10 + 0.3), 1, true, "10000000000"},
        {"undefined", quotient(1, 0), 1, false, "quotient(1,0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        // Set before rounding, so that a result node built without taking over the old output
        // options is noticed.
        e.setOutputOption(DSMIXED, 0);
        EXPECT_EQ(e.roundToNearest(row.step), row.result);
        EXPECT_EQ(shape(e), row.expected);
        if (row.result) {
            EXPECT_EQ(e.divisionStyle, DSMIXED) << "output options kept";
            EXPECT_EQ(e.status, ESSIMPLIFIED);
        }
    }

    MExpression large(1e10 + 0.3);
    ASSERT_TRUE(large.roundToNearest(1));
    EXPECT_TRUE(large.isInteger()) << "a whole value is an integer beyond 32 bits too";
}

TEST(MExpressionFractionsTest, PrimePowers)
{
    // The y shows that a refused input leaves out untouched. For 72 = 2^3 * 3^2 only the value is
    // compared, so the order and form of the factors are not fixed here.
    MExpression out("y");
    EXPECT_FALSE(MExpression("2x").getPrimePowerFactorization(out, 1));
    EXPECT_EQ(shape(out), "y");
    ASSERT_TRUE(fractionsNumber(72).getPrimePowerFactorization(out, 1));
    double value = 0;
    ASSERT_TRUE(out.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 72);
}
