/*
 * Checks the builders that wrap a wanted value in an expression in x: binomials, assembled parts,
 * and expressions of one or two steps. The tests run them over many seeds and evaluate each result
 * at the chosen x, so the drawn form may vary while the value may not. Where the set of possible
 * draws is small, it is collected and compared exactly. The last test reaches the same assembly
 * through the function pointers of the shared measurement kit, which it changes and then puts
 * back.
 */
#include "problemkit/MAlgebraicParts.h"

#include "core/VnRandom.h"
#include "document/MMeasurementKit.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const MExpression x("x");

// Evaluates with the letter x replaced by the given number. A failed evaluation is reported with
// the printed expression, but the test goes on with whatever value holds, which starts at 0.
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
        // With 0 as the fourth argument no seed changes the split: 4 goes into 30 seven times and
        // leaves 2, so the result is 7x+2 in one order or the other.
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
    // The matching constants are 3 - 5c, that is -2, -7 and -12. A coefficient of 4 would need
    // -17, which is past the 16 passed in.
    EXPECT_EQ(coefficients, (std::set<int>{1, 2, 3}));

    // Fractions: at x = 3/2 the binomial is worth 7/4.
    for (int seed = 1; seed <= 50; ++seed) {
        vnSrand(unsigned(seed));
        const MExpression e = createBinomialWithValue(x, MExpression("3/2"), MExpression("7/4"), 16, 1);
        EXPECT_NEAR(valueAt(e, 1.5), 1.75, 1e-12) << seed;
    }
    // A variable value that is no number, here y, gives 0 and writes neither output; 99 would show
    // a write.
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
        // With 2 as the last argument the second part stays the plain number 70, whatever the
        // seed.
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
    // This value marks where the failed call left the random stream. Replaying seed 11 with ten
    // single binomials has to stop at the same place, so an eleventh attempt or a stray draw would
    // show.
    const int next = vnRand();
    vnSrand(11);
    for (int attempt = 0; attempt < 10; ++attempt)
        createBinomialWithValue(x, MExpression(5), MExpression(40), 24, 1);
    EXPECT_EQ(vnRand(), next);
    // The call returned 0, yet the first part still holds a binomial worth 40 at x = 5.
    EXPECT_DOUBLE_EQ(valueAt(only, 5), 40);
}

} // namespace

namespace {

TEST(AlgebraicParts, ExpressionWithGivenValueByForm)
{
    // The outputs start at -1, so one that form 0 failed to write would be seen. Form 0 gives x
    // itself and reports the wanted value, 12, as the value of x.
    long variableValue = -1;
    int coefficient = -1;
    int constant = -1;
    const MExpression plain = createExpressionWithGivenValue(12, x, 5, 0, variableValue, coefficient, constant, 0);
    EXPECT_EQ(plain.print(), x.print());
    EXPECT_EQ(variableValue, 12);
    EXPECT_EQ(coefficient, 1);
    EXPECT_EQ(constant, 0);

    std::set<int> quotients;
    std::set<int> coefficientsOfTwoSteps;
    for (int seed = 1; seed <= 600; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(unsigned(seed));
        const MExpression one = createExpressionWithGivenValue(6, x, 5, 1, variableValue, coefficient, constant, 0);
        ASSERT_DOUBLE_EQ(valueAt(one, double(variableValue)), 6);
        // A coefficient above 10000 marks a quotient, with the divisor added to 10000. For the
        // value 6, a coefficient of 10003 means x / 3 with x = 18.
        if (coefficient > 10000) {
            const int k = coefficient - 10000;
            quotients.insert(k);
            ASSERT_EQ(variableValue, 6L * k);
            ASSERT_EQ(one.print(), (x / MExpression(k)).print());
        } else if (constant != 0) {
            // A nonzero constant in the one-step form means a sum or difference, so x has no
            // factor and the constant is at most the 5 passed in.
            ASSERT_EQ(coefficient, 1);
            ASSERT_GE(std::abs(constant), 1);
            ASSERT_LE(std::abs(constant), 5);
        }

        // Set afresh in each round because the one-step call overwrote it. The final argument 1 in
        // the next call makes the builder keep this x instead of drawing one.
        variableValue = 3;
        const MExpression two =
            createExpressionWithGivenValue(14, x, 5, 2, variableValue, coefficient, constant, 1);
        ASSERT_EQ(variableValue, 3);
        ASSERT_DOUBLE_EQ(valueAt(two, 3), 14);
        ASSERT_EQ(constant, 14 - 3 * coefficient);
        ASSERT_NE(constant, 0);
        ASSERT_NE(coefficient, 0);
        ASSERT_NE(coefficient, 1);
        coefficientsOfTwoSteps.insert(coefficient);

        // Drawn x, values that a product or a tie could trap: the value still holds at the drawn x.
        for (int value : {0, 1, -1, 7, -12, 36}) {
            for (int form : {1, 2}) {
                const MExpression e =
                    createExpressionWithGivenValue(value, x, 4, form, variableValue, coefficient, constant, 0);
                ASSERT_DOUBLE_EQ(valueAt(e, double(variableValue)), value) << value << " form " << form;
            }
        }
    }
    EXPECT_EQ(quotients, (std::set<int>{2, 3, 4, 5}));
    // For 14 at x = 3 these coefficients go with the constants 5, 2 and -1. A coefficient of 2
    // would need 8, more than the 5 passed in.
    EXPECT_EQ(coefficientsOfTwoSteps, (std::set<int>{3, 4, 5}));

    // An unknown form gives the variable and leaves the outputs alone; x = 0 with value 0 keeps its e.
    variableValue = 77;
    EXPECT_EQ(createExpressionWithGivenValue(5, x, 5, 9, variableValue, 0).print(), x.print());
    EXPECT_EQ(variableValue, 77);
    variableValue = 0;
    const MExpression zero = createExpressionWithGivenValue(0, x, 3, 2, variableValue, coefficient, constant, 1);
    // At x = 0 the coefficient contributes nothing, so the constant must equal the wanted value 0,
    // although two-step results above never have a zero constant.
    EXPECT_EQ(constant, 0);
    EXPECT_DOUBLE_EQ(valueAt(zero, 0), 0);
    // A hostile range neither overflows nor spins.
    for (int form : {1, 2}) {
        const MExpression e =
            createExpressionWithGivenValue(9, x, 2147483647, form, variableValue, coefficient, constant, 0);
        EXPECT_DOUBLE_EQ(valueAt(e, double(variableValue)), 9);
    }
}

} // namespace

namespace {

// The measure writers reach the assembly through the kit: parts worth their values at x, the part named by
// keep stays a number, and A + B - C still holds x.
TEST(AlgebraicParts, MeasurementKitAssemblesThroughTheHook)
{
    // A copy, since the install below changes the shared kit; it is put back at the end of the
    // test.
    const MMeasurementKit saved = measurementKit();
    installAlgebraicPartsInMeasurementKit();
    const MMeasurementKit& kit = measurementKit();
    ASSERT_NE(kit.assembleAlgebraicParts, nullptr);
    ASSERT_NE(kit.createBinomialWithValue, nullptr);
    EXPECT_EQ(kit.angleName, saved.angleName);
    const MExpression relation("A+B-C");
    int assembled = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(unsigned(seed));
        const int m1 = 20 + seed % 90;
        const int m2 = 25 + seed % 60;
        const MExpression values[3] = {MExpression(m1), MExpression(m2), MExpression(m1 + m2)};
        MExpression results[3];
        // Counts from 1 to 3, so the kept part is results[pick - 1]. The -1 entries after it name
        // no part.
        const int pick = 1 + seed % 3;
        const int keep[3] = {pick, -1, -1};
        const MExpression xValue(long(seed % 25 - 12));
        // An assembly may fail for some seeds. Those are skipped here, and the count after the
        // loop makes sure that more than 80 of the 150 succeeded.
        if (!kit.assembleAlgebraicParts(x, xValue, 3, values, results, 12, relation, keep))
            continue;
        ++assembled;
        double atX = 0;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(results[i].asDecimal(atX, 'x', double(seed % 25 - 12)));
            EXPECT_DOUBLE_EQ(atX, i == 0 ? m1 : i == 1 ? m2 : m1 + m2) << i;
        }
        EXPECT_TRUE(results[pick - 1].isNumeric());
        // Puts the built parts into the relation. Parts such as A = x+1, B = 5 and C = x+6 have
        // matching values but cancel to a number, which would leave no equation to solve for x.
        MExpression t = relation;
        t.substitute('A', results[0], 0);
        t.substitute('B', results[1], 0);
        t.substitute('C', results[2], 0);
        t.realSimplifyExpression(600, nullptr);
        EXPECT_FALSE(t.isNumeric());
    }
    EXPECT_GT(assembled, 80);
    const MExpression one = kit.createBinomialWithValue(x, MExpression(4), MExpression(30), 0, 1);
    EXPECT_DOUBLE_EQ(valueAt(one, 4), 30);
    setMeasurementKit(saved);
}

} // namespace
