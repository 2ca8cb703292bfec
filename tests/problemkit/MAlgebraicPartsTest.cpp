#include "problemkit/MAlgebraicParts.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const MExpression x("x");

double valueAt(const MExpression& e, double at)
{
    double value = 0;
    EXPECT_TRUE(e.asDecimal(value, 'x', at)) << static_cast<const char*>(e.print());
    return value;
}

TEST(AlgebraicParts, BinomialsTakeTheValueAtTheVariableValue)
{
    int termFirst = 0;
    const int trials = 1000;
    for (int seed = 1; seed <= trials; ++seed) {
        vnSrand(unsigned(seed));
        int coefficient = 0;
        int constant = 0;
        const MExpression e = createBinomialWithValue(x, 4, 30, 0, coefficient, constant, 0);
        ASSERT_EQ(coefficient, 7);
        ASSERT_EQ(constant, 2);
        EXPECT_DOUBLE_EQ(valueAt(e, 4), 30);
        termFirst += e.print() == MExpression("7x+2").print();
    }
    // The constant comes first in about one call in ten.
    EXPECT_NEAR(double(termFirst) / trials, 0.9, 0.04);

    std::set<int> coefficients;
    for (int seed = 1; seed <= 300; ++seed) {
        vnSrand(unsigned(seed));
        int coefficient = 0;
        int constant = 0;
        const MExpression e = createBinomialWithValue(x, 5, 3, 16, coefficient, constant, 1);
        coefficients.insert(coefficient);
        EXPECT_DOUBLE_EQ(valueAt(e, 5), 3);
    }
    EXPECT_EQ(coefficients, (std::set<int>{1, 2, 3}));

    // Fractions: at x = 3/2 the binomial is worth 7/4.
    for (int seed = 1; seed <= 50; ++seed) {
        vnSrand(unsigned(seed));
        const MExpression e = createBinomialWithValue(x, MExpression("3/2"), MExpression("7/4"), 16, 1);
        EXPECT_NEAR(valueAt(e, 1.5), 1.75, 1e-12) << seed;
    }
    int untouched = 99;
    EXPECT_TRUE(
        createBinomialWithValue(x, MExpression("y"), MExpression(3), 8, untouched, untouched, 1).isValue(0));
    EXPECT_EQ(untouched, 99);
}

TEST(AlgebraicParts, AssemblyTestsTheRelation)
{
    for (int seed = 1; seed <= 50; ++seed) {
        vnSrand(unsigned(seed));
        MExpression part1;
        MExpression part2;
        EXPECT_EQ(assembleAlgebraicParts(x, MExpression(5), MExpression(40), MExpression(70), part1, part2, 0,
                                         MExpression("A+B"), 0),
                  1);
        EXPECT_DOUBLE_EQ(valueAt(part1, 5), 40);
        EXPECT_DOUBLE_EQ(valueAt(part2, 5), 70);
        MExpression given1;
        MExpression given2;
        assembleAlgebraicParts(x, MExpression(5), MExpression(40), MExpression(70), given1, given2, 0,
                               MExpression(0), 2);
        EXPECT_TRUE(given2 == MExpression(70));
    }

    // A relation that never holds the variable (A - A, built unsimplified) runs out of attempts: ten draws of
    // one binomial.
    const MExpression alwaysNumeric = MExpression("A") - MExpression("A");
    vnSrand(11);
    MExpression only;
    MExpression unused;
    EXPECT_EQ(assembleAlgebraicParts(x, MExpression(5), MExpression(40), MExpression(70), only, unused, 24,
                                     alwaysNumeric, 2),
              0);
    const int next = vnRand();
    vnSrand(11);
    for (int attempt = 0; attempt < 10; ++attempt)
        createBinomialWithValue(x, MExpression(5), MExpression(40), 24, 1);
    EXPECT_EQ(vnRand(), next);
    EXPECT_DOUBLE_EQ(valueAt(only, 5), 40);
}

} // namespace
