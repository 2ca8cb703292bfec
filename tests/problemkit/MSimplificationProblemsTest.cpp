/*
 * Generates simplification expressions from many seeds and checks them against the integers the
 * generators report through their output arguments. Those integers are in thousandths, so 2000
 * means 2, and they are divided by 1000.0 before use to keep fractions. The expressions are
 * compared by evaluating them at chosen points, which leaves the order of terms free. Reseeding at
 * the head of each pass lets a failing seed be replayed alone.
 */
#include "problemkit/MSimplificationProblems.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include "KitValues.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

TEST(MSimplificationProblems, DistributivePieces)
{
    const MExpression x("x");
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        int c1 = 0, c2 = 0, factor = 0;
        const MExpression negative = getDistPiece(x, 6, 3, 1, 1, 0, c1, c2, factor);
        ASSERT_LT(factor, 0);
        ASSERT_LE(negative.getDegree(0, 0), 1);
        const MExpression plain = getDistPiece(x, 6, 3, 0, 0, 1, c1, c2, factor);
        ASSERT_NE(factor, 0);
        ASSERT_NE(factor, 1000);
        ASSERT_LE(plain.getDegree(0, 0), 1);
        // The piece is the factor times c1 v + c2 or c1 + c2 v.
        const double f = factor / 1000.0, a = c1 / 1000.0, b = c2 / 1000.0;
        // At 1 both forms of the piece give f(a + b), so this checks the numbers whichever form
        // was drawn. At 0 only the constant term is left, f b or f a, which is why either is
        // accepted below.
        ASSERT_NEAR(at(plain, 1), f * (a + b), 1e-9);
        const double atZero = at(plain, 0);
        ASSERT_TRUE(std::fabs(atZero - f * a) < 1e-9 || std::fabs(atZero - f * b) < 1e-9);
    }
}

TEST(MSimplificationProblems, SlotsOfEachKind)
{
    const MExpression x("x");
    for (unsigned seed = 1; seed <= 100; ++seed) {
        vnSrand(seed);
        std::array<int, 8> one;
        // The fill value marks slots that were not written. Checking the last slot in use and the
        // one after it pins how many each kind fills: three for kind 1, six for kind 3 and four
        // for kind 2.
        one.fill(123456);
        createDistProblem(x, 1, 5, one.data(), 3, 1, 0, 0);
        ASSERT_NE(one[2], 123456);
        ASSERT_EQ(one[3], 123456);
        std::array<int, 8> two;
        two.fill(123456);
        createDistProblem(x, 3, 5, two.data(), 3, 1, 0, 0);
        for (int i = 0; i < 6; ++i)
            ASSERT_NE(two[static_cast<size_t>(i)], 123456) << i;
        ASSERT_EQ(two[6], 123456);
        std::array<int, 8> term;
        term.fill(123456);
        const MExpression withTerm = createDistProblem(x, 2, 5, term.data(), 3, 0, 0, 0);
        ASSERT_NE(term[3], 123456);
        ASSERT_EQ(term[4], 123456);
        ASSERT_LE(withTerm.getDegree(0, 0), 3);
        std::array<int, 8> like;
        like.fill(123456);
        createLikeTermProblem(x, 5, 3, like.data(), 1);
        ASSERT_EQ(like[3], 123456);
    }
}

TEST(MSimplificationProblems, OneStepExpressions)
{
    const MExpression x("x");
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        std::array<int, 3> values{};
        const MExpression e = getOneStepExpression(x, 6, 3, values.data(), 1);
        ASSERT_GE(values[0], 0);
        ASSERT_LE(values[0], 3);
        const double n = values[1] / 1000.0;
        ASSERT_NE(n, 0);
        const double value = at(e, 2);
        // The first value names the operation and the second its number. Subtraction may run
        // either way, x - n or n - x. For division with -3000 reported, n is -3 and the expression
        // at 2 must be 2/3, hence the absolute value.
        switch (values[0]) {
        case 0:
            ASSERT_NEAR(value, 2 + n, 1e-9);
            break;
        case 1:
            ASSERT_TRUE(std::fabs(value - (2 - n)) < 1e-9 || std::fabs(value - (n - 2)) < 1e-9);
            break;
        case 2:
            ASSERT_NE(std::fabs(n), 1);
            ASSERT_NEAR(value, 2 * n, 1e-9);
            break;
        default:
            ASSERT_NE(std::fabs(n), 1);
            // Never divided by a negative whole number.
            ASSERT_NEAR(value, 2 / std::fabs(n), 1e-9);
            break;
        }
        // A range without a multiplier other than 1 and -1 ends with 2.
        std::array<int, 3> small{};
        getOneStepExpression(x, 1, 3, small.data(), 0);
        // Kinds 2 and 3 multiply and divide, where 1 or -1 would leave nothing to simplify.
        if (small[0] >= 2) {
            ASSERT_EQ(small[1], 2000);
        }
    }
}
