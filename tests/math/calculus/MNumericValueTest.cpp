/*
 * Checks evaluation of an expression at a number and the search for an exponent that writes one
 * expression as a power of another. The two evaluation methods run side by side on the same rows,
 * since they must agree on both the value and whether it is defined. The power tests read the
 * exponent as a decimal on success and require the output to be untouched on refusal.
 */
#include "math/engine/MExpression.h"

#include "../engine/ExpressionShape.h"

#include <gtest/gtest.h>

TEST(MNumericValue, EvaluateAt)
{
    struct Row
    {
        const char* typed;
        double x;
        char letter;
        bool defined;
        double value;
    };
    // A letter of 0 lets the method use the only variable present, so x + y is refused while 2 + 3
    // accepts any x. In 0y + x the y has coefficient 0 and does not count. A named letter must
    // cover every variable: x*y with y alone leaves x without a value.
    const Row rows[] = {
        {"x + y", 1, 0, false, 0},          {"2 + 3", 7, 0, true, 5}, {"x^2", 3, 0, true, 9},
        {"t^2 + pi", 2, 0, true, 4 + M_PI}, {"1/x", 0, 0, false, 0},  {"sqrt(x)", -4, 'x', false, 0},
        {"x*y", 2, 'y', false, 0},          {"3y", 2, 'y', true, 6},  {"e^x", 0, 'x', true, 1},
        {"0y + x", 2, 0, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MExpression e(row.typed);
        // This is the value evaluateAtDecimal returns for an undefined x + y in the next test, so
        // undefined rows can also compare equal.
        double value = -99;
        EXPECT_EQ(e.evaluateAt(row.x, value, row.letter), row.defined);
        // A start of -1 is neither answer, so the flag must have been written.
        int ok = -1;
        const double decimal = e.evaluateAtDecimal(row.x, row.letter, &ok);
        EXPECT_EQ(ok, row.defined ? 1 : 0);
        // Both forms leave the same value, defined or not.
        EXPECT_EQ(decimal, value);
        EXPECT_EQ(e.evaluateAtDecimal(row.x, row.letter, nullptr), value);
        if (row.defined) {
            EXPECT_NEAR(value, row.value, 1e-12);
        }
    }
}

TEST(MNumericValue, EvaluateAtDecimalKeepsItsStartValueWhereUndefined)
{
    int ok = 1;
    EXPECT_EQ(MExpression("x + y").evaluateAtDecimal(1, 0, &ok), -99);
    EXPECT_EQ(ok, 0);
}

TEST(MNumericValue, IsPowerOf)
{
    struct Row
    {
        const char* name;
        MExpression e;
        const char* base;
        double exponent;
    };
    // Exponents add in a product, 2 + 3 = 5 for 4 * 8, and subtract in a quotient, 1 - 3 = -2 for
    // 2/8. They multiply for a power of a power and are divided by the index of a root, which
    // gives 3/2 for sqrt(8).
    const Row rows[] = {
        {"8 of 2", MExpression("8"), "2", 3},
        {"1 of anything", MExpression("1"), "7", 0},
        {"the base itself", MExpression("sin(x)"), "sin(x)", 1},
        {"product", MExpression(ETPRODUCT, new MExpression(4L), new MExpression(8L)), "2", 5},
        {"quotient", MExpression(ETQUOTIENT, new MExpression(2L), new MExpression(8L)), "2", -2},
        {"power of a power", MExpression("(2^3)^2"), "2", 6},
        {"root", MExpression("sqrt(8)"), "2", 1.5},
        {"root of a power of a sum", MExpression("root(3, (x+1)^2)"), "x+1", 2.0 / 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression exponent;
        ASSERT_TRUE(row.e.isPowerOf(MExpression(row.base), exponent));
        double value = 0;
        ASSERT_TRUE(exponent.asDecimal(value, 0, 0)) << shape(exponent);
        EXPECT_NEAR(value, row.exponent, 1e-12);
    }
    // The root's exponent is the unsimplified quotient of the radicand's exponent by the index.
    MExpression exponent;
    ASSERT_TRUE(MExpression("sqrt(8)").isPowerOf(MExpression("2"), exponent));
    EXPECT_EQ(shape(exponent), "quotient(3,2)");
}

TEST(MNumericValue, IsPowerOfRefusalsLeaveTheExponent)
{
    struct Row
    {
        const char* name;
        MExpression e;
        const char* base;
    };
    // In the product and quotient rows 4 is a power of 2 but 3 is not, so the exponent found for
    // the first child must not reach the output.
    const Row rows[] = {
        {"9 of 2", MExpression("9"), "2"},
        {"a sum", MExpression("x + 1"), "x"},
        {"product with a stranger", MExpression(ETPRODUCT, new MExpression(4L), new MExpression(3L)), "2"},
        {"quotient with a stranger", MExpression(ETQUOTIENT, new MExpression(4L), new MExpression(3L)), "2"},
        {"function", MExpression("sin(x)"), "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The 42 is a marker: finding it again after the call proves that the refusal wrote
        // nothing.
        MExpression exponent(42L);
        EXPECT_FALSE(row.e.isPowerOf(MExpression(row.base), exponent));
        EXPECT_EQ(shape(exponent), "42");
    }
}
