#include "math/engine/MExpression.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

namespace {

double valueAt(const MExpression& e, double x)
{
    double value = 0;
    EXPECT_TRUE(e.evaluateAt(x, value, 'x')) << static_cast<const char*>(e.print());
    return value;
}

} // namespace

TEST(MExpressionSolveReduce, Isolate)
{
    struct Row
    {
        const char* name;
        MExpression equationSide;
        const char* target;
        const char* rhs;
        bool isolated;
        double value;
    };
    const Row rows[] = {
        {"term", MExpression("3x"), "x", "12", true, 4},
        {"sum", MExpression("2x + 5"), "x", "11", true, 3},
        {"denominator", MExpression(ETQUOTIENT, new MExpression(4L), new MExpression("x")), "x", "2", true,
         2},
        {"numerator", MExpression(ETQUOTIENT, new MExpression("x"), new MExpression(3L)), "x", "2", true, 6},
        {"radical", MExpression("sqrt(x) - 3"), "sqrt(x)", "0", true, 3},
        {"two places in a sum", MExpression("2x + 3x - 10"), "x", "0", true, 2},
        {"other variable", MExpression("y"), "x", "7", false, 0},
        {"sum without it", MExpression("y + 2"), "x", "7", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression rhs(row.rhs);
        const CString before = row.equationSide.print();
        EXPECT_EQ(row.equationSide.isolate(MExpression(row.target), rhs), row.isolated);
        EXPECT_EQ(row.equationSide.print(), before);
        if (row.isolated) {
            double value = 0;
            ASSERT_TRUE(rhs.asDecimal(value, 0, 0)) << static_cast<const char*>(rhs.print());
            EXPECT_NEAR(value, row.value, 1e-12);
        }
    }
    // The quotient is left for the caller to simplify.
    MExpression rhs("12");
    ASSERT_TRUE(MExpression("3x").isolate(MExpression("x"), rhs));
    EXPECT_EQ(rhs.getType(), ETQUOTIENT);
}

TEST(MExpressionSolveReduce, FindFunctionOrPowerOf)
{
    MExpression out;
    ASSERT_TRUE(MExpression("3 + sin(x)^2").findFunctionOrPowerOf(ETSIN, out));
    EXPECT_EQ(out.getType(), ETPOWER);
    ASSERT_TRUE(MExpression("3 + cos(sin(x))").findFunctionOrPowerOf(ETSIN, out));
    EXPECT_EQ(out.getType(), ETSIN);
    out = MExpression("5");
    EXPECT_FALSE(MExpression("x^2 + 1").findFunctionOrPowerOf(ETSIN, out));
    EXPECT_EQ(out.print(), MExpression("5").print());
}

TEST(MExpressionSolveReduce, ScrambleKeepsTheEquation)
{
    // Moving terms across keeps left - right the same function, whatever the draw.
    const MExpression original("3x^2 - 2x + 7 - y");
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MExpression left(original);
        MExpression right(0L);
        left.scrambleSumForEquation(right);
        for (const char* y : {"2", "-1"}) {
            MExpression difference = left - right;
            difference.substitute('y', MExpression(y), 0);
            MExpression expected(original);
            expected.substitute('y', MExpression(y), 0);
            for (double x : {-1.5, 0.0, 2.0})
                EXPECT_NEAR(valueAt(difference, x), valueAt(expected, x), 1e-9);
        }
    }
    MExpression notASum("4x");
    MExpression right("2");
    notASum.scrambleSumForEquation(right);
    EXPECT_EQ(notASum.print(), MExpression("4x").print());
    EXPECT_EQ(right.print(), MExpression("2").print());
}
