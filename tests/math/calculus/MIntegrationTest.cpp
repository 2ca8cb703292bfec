/*
 * Checks the calculus side of MExpression: limits at a value, antiderivatives, closed forms of
 * sums over k from 1 to n, binomial expansion and a few small queries. Fixed cases pin the
 * expected expression or tree, while random cases with constant seeds compare the symbolic result
 * with a number worked out another way, such as a difference quotient or a running sum. The
 * helpers at the top build expressions and reduce them to doubles for those comparisons. Methods
 * that refuse an input are also checked for leaving it as it was.
 */
#include "math/engine/MExpression.h"

#include "math/calculus/MCalculusBuilders.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/engine/MVar.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

MExpression integrationTyped(const char* text)
{
    return MExpression(text);
}

MExpression integrationNumber(long value)
{
    return MExpression(value);
}

// Unlike integrationTyped, this simplifies the parsed text first; the sum tests use it to hand in
// simplified summands.
MExpression simplifiedTyped(const char* text)
{
    MExpression e(text);
    e.simplify(nullptr);
    return e;
}

double at(const MExpression& e, char letter, double x)
{
    // NAN fails every EXPECT_NEAR, so an evaluation that writes no value cannot pass by accident.
    double value = NAN;
    e.asDecimal(value, letter, x);
    return value;
}

// The value with k and n set, for closed forms of sums.
double atKN(MExpression e, long k, long nValue)
{
    // The expression arrives by value, so the caller's closed form keeps its letters and can be
    // evaluated again for the next n. Once both are replaced, asDecimal needs no letter.
    e.substitute('k', integrationNumber(k), 0);
    e.substitute('n', integrationNumber(nValue), 0);
    e.simplify(nullptr);
    double value = NAN;
    e.asDecimal(value, 0, 0);
    return value;
}

} // namespace

TEST(MIntegration, LimitsAtValues)
{
    MExpression square = limit(integrationTyped("x"), integrationNumber(2), integrationTyped("x^2 + 1"), 0);
    ASSERT_TRUE(square.evaluateLimit(801, nullptr, 0));
    EXPECT_TRUE(square == integrationNumber(5));

    MExpression substituted;
    // The substituted expression is handed back even when the answer is false. The check accepts
    // either the exact tree 1/(2 - 2) or an expression that compares equal to it.
    EXPECT_FALSE(integrationTyped("1/(x - 2)").isDefinedAtValue(integrationTyped("x"), integrationNumber(2), substituted));
    EXPECT_TRUE(substituted.treeEqualExact(MExpression(ETQUOTIENT, new MExpression(1L),
                                                       new MExpression(integrationTyped("2 - 2")))) ||
                substituted == integrationTyped("1/(2 - 2)"))
        << substituted.print();
    EXPECT_TRUE(integrationTyped("1/(x - 2)").isDefinedAtValue(integrationTyped("x"), integrationNumber(3), substituted));

    // Limits of polynomials and rational functions where they are defined equal the value beside the point.
    std::mt19937 random(15108);
    std::uniform_int_distribution<int> pick(-6, 6);
    for (int round = 0; round < 20; ++round) {
        const long a = pick(random), b = pick(random), c = pick(random), target = pick(random);
        SCOPED_TRACE(round);
        MExpression f = integrationNumber(a) * integrationTyped("x^2") + integrationNumber(b) * integrationTyped("x") + integrationNumber(c);
        // The pole sits 20 to the right of the target, for example at 14 for target -6, so f is
        // defined at each point used below.
        f = f / (integrationTyped("x") - integrationNumber(target + 20));
        f.simplify(nullptr);
        for (int side : {-1, 0, 1}) {
            MExpression e = limit(integrationTyped("x"), integrationNumber(target), f, side);
            e.simplify(nullptr);
            double value = NAN;
            ASSERT_TRUE(e.asDecimal(value, 0, 0)) << e.print();
            // A one-sided limit is compared with f a millionth to that side of the target. The
            // slopes possible here change f by only a few millionths over that distance, well
            // within 1e-4.
            EXPECT_NEAR(value, at(f, 'x', target + side * 1e-6), 1e-4);
        }
    }
}

TEST(MIntegration, Antiderivatives)
{
    struct Row
    {
        const char* integrand;
        MExpression expected;
    };
    // The power rule turns 4x into 2x^2 but would divide by zero for exponent -1. Both spellings
    // of 3/x must therefore give 3 ln|x|.
    const Row rows[] = {
        {"3x^2 + 4x", integrationTyped("x^3 + 2x^2")},
        {"5", integrationTyped("5x")},
        {"3/x", integrationNumber(3) * ln(abs(integrationTyped("x")))},
        {"0", integrationNumber(0)},
        {"3x^(-1)", integrationNumber(3) * ln(abs(integrationTyped("x")))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.integrand);
        MExpression integrand = integrationTyped(row.integrand);
        const MExpression before(integrand);
        // Starting from 7 shows that the output is written for every row, including the integrand
        // 0, whose antiderivative is 0.
        MExpression antiderivative(7L);
        EXPECT_EQ(integrand.integrate('x', antiderivative), 1);
        EXPECT_TRUE(integrand.treeEqualExact(before)) << "the integrand is not changed";
        EXPECT_TRUE(antiderivative == row.expected) << antiderivative.print();
    }

    // The slope of each antiderivative is its integrand, for random sums of power terms.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> coefficient(-9, 9);
    std::uniform_int_distribution<int> power(0, 5);
    std::uniform_real_distribution<double> where(0.5, 3);
    for (int round = 0; round < 25; ++round) {
        MExpression integrand(0L);
        for (int k = 0; k < 3; ++k)
            integrand = integrand + integrationNumber(coefficient(random)) * (integrationTyped("x") ^ integrationNumber(power(random)));
        integrand.simplify(nullptr);
        MExpression antiderivative;
        integrand.integrate('x', antiderivative);
        SCOPED_TRACE(integrand.print() + " -> " + antiderivative.print());
        for (int i = 0; i < 3; ++i) {
            const double x = where(random);
            // The slope is a central difference, whose error shrinks with h squared. The tolerance
            // below grows with the integrand, because rounding in the two nearly equal values
            // grows with their size.
            const double h = 1e-5;
            const double slope = (at(antiderivative, 'x', x + h) - at(antiderivative, 'x', x - h)) / (2 * h);
            EXPECT_NEAR(slope, at(integrand, 'x', x), 1e-4 * (1 + std::abs(at(integrand, 'x', x))));
        }
    }
}

TEST(MIntegration, ClosedFormsOfSums)
{
    MExpression work;
    MExpression closedForm;
    // The work expression keeps the constant in front of a summation that is still standing, while
    // closedForm has the sum replaced. For n = 2 the formula gives 3 * 30/6 = 15, which is 3 * (1
    // + 4).
    ASSERT_TRUE(simplifiedTyped("3k^2").summation1NHelper(work, closedForm));
    EXPECT_EQ(work.type, ETPRODUCT);
    EXPECT_TRUE(work.findFunction(ETSUMMATION));
    EXPECT_TRUE(closedForm == integrationTyped("3(n(n + 1)(2n + 1))/6")) << closedForm.print();

    // A sum is split term by term, and the constant 5 adds up to 5n. For n = 2 that is 6 + 10 =
    // 16, the same as 7 + 9.
    ASSERT_TRUE(simplifiedTyped("2k + 5").summation1NHelper(work, closedForm));
    EXPECT_EQ(work.type, ETSUM);
    EXPECT_TRUE(closedForm == integrationTyped("2(n(n+1))/2 + 5n")) << closedForm.print();

    // n does not change while k runs, so 6/n^3 counts as a constant factor and moves in front of
    // the sum.
    ASSERT_TRUE(simplifiedTyped("6k^2/n^3").summation1NHelper(work, closedForm));
    EXPECT_TRUE(closedForm == integrationTyped("6/n^3 * (n(n + 1)(2n + 1))/6")) << closedForm.print();

    EXPECT_FALSE(simplifiedTyped("k^4").summation1NHelper(work, closedForm));
    // The whole denominator divides (k/2 sums to n(n + 1)/4); an index in the denominator is refused.
    ASSERT_TRUE(simplifiedTyped("k/2").summation1NHelper(work, closedForm));
    // For n = 4 the direct sum is (1 + 2 + 3 + 4)/2 = 5, which matches 4 * 5/4.
    EXPECT_DOUBLE_EQ(atKN(closedForm, 0, 4), 5);
    EXPECT_FALSE(simplifiedTyped("3/k").summation1NHelper(work, closedForm));
    EXPECT_FALSE(MExpression(MTerm(MNumber(1.5, 0), MVar('k', 1, nullptr))).summation1NHelper(work, closedForm))
        << "a coefficient that is no integer";
    EXPECT_FALSE(simplifiedTyped("sin(k)").summation1NHelper(work, closedForm));

    // The closed forms equal the sums for n = 1 to 30.
    std::mt19937 random(30);
    std::uniform_int_distribution<int> coefficient(-7, 7);
    for (int round = 0; round < 6; ++round) {
        long c[4];
        MExpression summand(0L);
        for (int degree = 0; degree < 4; ++degree) {
            c[degree] = coefficient(random);
            summand = summand + integrationNumber(c[degree]) * (integrationTyped("k") ^ integrationNumber(degree));
        }
        summand.simplify(nullptr);
        SCOPED_TRACE(summand.print());
        // A refused summand is skipped, so this loop checks the formulas that are given, not which
        // summands are accepted.
        if (!summand.summation1NHelper(work, closedForm))
            continue;
        double direct = 0;
        for (long upper = 1; upper <= 30; ++upper) {
            // Each pass adds only the term for k = upper, so direct holds the whole sum from 1 to
            // upper when it is compared.
            direct += c[0] + c[1] * upper + c[2] * upper * upper + c[3] * upper * upper * upper;
            EXPECT_NEAR(atKN(closedForm, 0, upper), direct, 1e-6) << upper;
        }
    }
}

TEST(MIntegration, BinomialExpansions)
{
    // The coefficients are 1, 3 * 2 = 6, 3 * 4 = 12 and 2^3 = 8.
    MExpression cube = integrationTyped("x + 2") ^ integrationNumber(3);
    cube.applyBinomialTheorem();
    EXPECT_TRUE(cube == integrationTyped("x^3 + 6x^2 + 12x + 8")) << cube.print();
    EXPECT_EQ(cube.type, ETSUM);

    // An exponent of 1, a fractional exponent and a base that is no sum give nothing to expand. In
    // each case the tree must stay exactly as it was.
    for (MExpression unchanged : {integrationTyped("x + 2") ^ integrationNumber(1), integrationTyped("x + 2") ^ (integrationNumber(1) / integrationNumber(2)), integrationTyped("x") ^ integrationNumber(3)}) {
        const MExpression before(unchanged);
        unchanged.applyBinomialTheorem();
        EXPECT_TRUE(unchanged.treeEqualExact(before)) << unchanged.print();
    }

    // (a + b + c)^2 splits into a + c and b.
    MExpression three(ETPOWER, new MExpression(integrationTyped("a + b + c")), new MExpression(2L));
    three.applyBinomialTheorem();
    EXPECT_TRUE(three == integrationTyped("(a + c)^2 + 2(a + c)b + b^2")) << three.print();

    // A coefficient that overflows leaves the power alone.
    MExpression huge = integrationTyped("x + 1") ^ integrationNumber(100);
    const MExpression hugeBefore(huge);
    huge.applyBinomialTheorem();
    EXPECT_TRUE(huge.treeEqualExact(hugeBefore));

    std::mt19937 random(3);
    std::uniform_int_distribution<int> small(-4, 4);
    std::uniform_int_distribution<int> exponent(2, 7);
    for (int round = 0; round < 12; ++round) {
        // Adding 5 keeps the constant between 1 and 9. The coefficient of x can be 0, which leaves
        // a plain number, and the type check below skips that base.
        MExpression base = integrationNumber(small(random)) * integrationTyped("x") + integrationNumber(small(random) + 5);
        base.simplify(nullptr);
        if (base.type != ETSUM)
            continue;
        const long e = exponent(random);
        // The power is kept unexpanded as the reference, and only the copy is expanded.
        MExpression power(ETPOWER, new MExpression(base), new MExpression(e));
        MExpression expanded(power);
        expanded.applyBinomialTheorem();
        SCOPED_TRACE(power.print());
        for (double x : {-1.5, 0.25, 2.0})
            EXPECT_NEAR(at(expanded, 'x', x), at(power, 'x', x), 1e-6 * (1 + std::abs(at(power, 'x', x))));
    }
}

TEST(MIntegration, SmallQueries)
{
    int count = 0;
    // x, y and z are counted, but pi is a constant and is not. The array belongs to the caller,
    // who frees it with delete[].
    MVar* vars = integrationTyped("x^2 y + 3z + pi").getVarsEx(count, 1, 1, 1);
    ASSERT_TRUE(vars);
    EXPECT_EQ(count, 3);
    delete[] vars;
    // Without variables there is no array to free, and count is reset from 3 to 0.
    EXPECT_EQ(integrationTyped("7").getVarsEx(count, 1, 1, 1), nullptr);
    EXPECT_EQ(count, 0);

    // x^2 is never negative, so x^2 + 1 is at least 1 for every real x. A bare x can be negative,
    // so nothing can be guaranteed.
    EXPECT_TRUE(integrationTyped("x^2 + 1").isGuaranteedGreaterThanOrEqualTo(integrationNumber(1)));
    EXPECT_FALSE(integrationTyped("x").isGuaranteedGreaterThanOrEqualTo(integrationNumber(0)));

    MExpression flat = norm(vector(integrationNumber(3), integrationNumber(4)));
    // Evaluation only writes the norm out as sqrt(3^2 + 4^2); the simplify call afterwards reduces
    // it to 5.
    ASSERT_TRUE(flat.evaluateVectorNorm());
    EXPECT_TRUE(flat == sqrt((integrationNumber(3) ^ integrationNumber(2)) + (integrationNumber(4) ^ integrationNumber(2))));
    flat.simplify(nullptr);
    EXPECT_TRUE(flat == integrationNumber(5));
    MExpression solid = norm(vector(integrationNumber(1), integrationNumber(2), integrationNumber(2)));
    ASSERT_TRUE(solid.evaluateVectorNorm());
    solid.simplify(nullptr);
    EXPECT_TRUE(solid == integrationNumber(3));
    // A vector known only by its letter has no components to square, so the norm stays in place.
    MExpression named = norm(vector('u'));
    EXPECT_FALSE(named.evaluateVectorNorm());
    EXPECT_EQ(named.type, ETNORM);
    MExpression bare(ETNORM, nullptr);
    // A norm whose child list is empty must be refused before any child is read.
    bare.children.deleteAll();
    EXPECT_FALSE(bare.evaluateVectorNorm());

    // Typed text reaches the norm of a vector and simplifies it.
    MExpression typedNorm("norm(vector(3, 4))");
    typedNorm.simplify(nullptr);
    EXPECT_TRUE(typedNorm == integrationNumber(5));
}
