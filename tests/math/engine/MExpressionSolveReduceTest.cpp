/*
 * Checks the building blocks for solving equations: isolating a target, finding a function inside
 * an expression, moving terms to the other side, and the solvers for absolute values, radicals and
 * exponentials. The three solvers read their expression as equal to 0 and add what they find to a
 * solution set. Results are mostly compared as decimals, because their written form is left open.
 * Random tests set the seed first, so a failing draw can be repeated from the seed in the trace.
 */
#include "math/engine/MExpression.h"

#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// EXPECT is used because the ASSERT macros work only in functions that return void. A failed
// evaluation is therefore reported, and the test carries on with whatever value holds.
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
    // The value column counts only where isolated is true. For 4/x = 2 the unknown has to leave
    // the denominator, giving 4/2 = 2. In 2x + 3x - 10 = 0 the two terms with x must be taken
    // together, 5x = 10. The target may also be a whole function such as sqrt(x), which then
    // equals 3.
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
        // rhs goes in as the other side of the equation and comes out as what the target equals.
        MExpression rhs(row.rhs);
        const CString before = row.equationSide.print();
        EXPECT_EQ(row.equationSide.isolate(MExpression(row.target), rhs), row.isolated);
        // The expression itself must stay as it was, whether isolating succeeds or not; only rhs
        // carries the result.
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
    // The square is returned together with the sine. Where the sine is only the argument of a
    // cosine, the search goes inside and returns the sine alone.
    ASSERT_TRUE(MExpression("3 + sin(x)^2").findFunctionOrPowerOf(ETSIN, out));
    EXPECT_EQ(out.getType(), ETPOWER);
    ASSERT_TRUE(MExpression("3 + cos(sin(x))").findFunctionOrPowerOf(ETSIN, out));
    EXPECT_EQ(out.getType(), ETSIN);
    // A search without a match must leave the output alone, so it is first given a value that can
    // be recognized.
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
        // The right side starts at 0, so left - right equals the original before the call. If -2x
        // moves across, right becomes 2x and the difference is unchanged.
        MExpression right(0L);
        left.scrambleSumForEquation(right);
        for (const char* y : {"2", "-1"}) {
            MExpression difference = left - right;
            // evaluateAt is given a value for x alone, so y is replaced by a number first, in both
            // expressions.
            difference.substitute('y', MExpression(y), 0);
            MExpression expected(original);
            expected.substitute('y', MExpression(y), 0);
            for (double x : {-1.5, 0.0, 2.0})
                EXPECT_NEAR(valueAt(difference, x), valueAt(expected, x), 1e-9);
        }
    }
    // A single term has no parts to move, so neither side may change.
    MExpression notASum("4x");
    MExpression right("2");
    notASum.scrambleSumForEquation(right);
    EXPECT_EQ(notASum.print(), MExpression("4x").print());
    EXPECT_EQ(right.print(), MExpression("2").print());
}

TEST(MExpressionSolveReduce, FunctionReductions)
{
    struct Row
    {
        const char* name;
        MExpression e;
        int solver; // 0 abs, 1 radical, 2 exponential
        bool solved;
        // Solutions are compared by position, so their order matters: abs(x - 1) = 3 must give 4
        // before -2.
        std::vector<double> solutions;
    };
    const Row rows[] = {
        {"both signs of abs", MExpression("abs(x - 1) - 3"), 0, true, {4, -2}},
        {"no abs", MExpression("x - 3"), 0, false, {}},
        {"square root", MExpression("sqrt(x) - 3"), 1, true, {9}},
        {"cube root of a square", MExpression("root(3, x^2) - 2"), 1, true, {std::pow(2.0, 1.5)}},
        {"no root", MExpression("x^2 - 3"), 1, false, {}},
        {"exponential", MExpression("2^x - 8"), 2, true, {3}},
        {"other variable left over", MExpression("2^x - y"), 2, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSolutionSet set;
        const bool solved = row.solver == 0   ? row.e.solveAbs(set)
                            : row.solver == 1 ? row.e.solveRadical(set)
                                              : row.e.solveExponential(set);
        EXPECT_EQ(solved, row.solved);
        // The count has to match before the loop, which uses the position in the set as an index
        // into row.solutions. For refused rows this also checks that the set is still empty.
        ASSERT_EQ(set.count(), int(row.solutions.size()));
        MExpression s;
        for (int i = 0; set.getNumber(i, s); ++i) {
            double value = 0;
            ASSERT_TRUE(s.asDecimal(value, 0, 0)) << static_cast<const char*>(s.print());
            EXPECT_NEAR(value, row.solutions[std::size_t(i)], 1e-9);
        }
    }
    // A solver that finds nothing to do must keep the solutions already collected by the caller.
    MSolutionSet untouched;
    untouched.append(MExpression("7"));
    EXPECT_FALSE(MExpression("x + 1").solveAbs(untouched));
    EXPECT_EQ(untouched.count(), 1);
}

TEST(MExpressionSolveReduce, RandomEquationsEnd)
{
    // Nested functions and nonsense forms give an answer or a refusal, never a hang or a crash.
    const char* parts[] = {"abs(", "sqrt(", "2^(", "log(3, ", "x", "x^2", "-1", "+3", "/(x-1)", ")", "*x"};
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        CString text;
        for (int i = getRandom(2, 9, 0); i > 0; --i)
            text += parts[getRandom(0, int(std::size(parts)) - 1, 0)];
        MSolutionSet set;
        // The result is not looked at: the test passes if the call returns for all eighty seeds.
        MEquation(MExpression(static_cast<const char*>(text)), MExpression(0L)).solve(set, nullptr, 1);
    }
}
