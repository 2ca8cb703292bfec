/*
 * Checks the arithmetic base of MIntegerPolynomial: construction, printing, queries, assignment,
 * products, evaluation, division by small factors and the bounds of the real roots. A polynomial
 * carries an array of coefficients and a degree; the array may be longer than the degree needs,
 * and its spare elements have to be zero. A product or sign change that overflows gives the empty
 * polynomial, whereas a division that fails returns null and changes nothing. Constructor
 * arguments run from the highest power down, but indices count powers of x.
 */
#include "math/engine/MIntegerPolynomial.h"

#include "EngineTestSupport.h"
#include "MIntegerPolynomialTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>

namespace {

TEST(MIntegerPolynomialTest, ConstructionSetsTheDegreeOfTheHighestNonzeroCoefficient)
{
    struct Row
    {
        const char* name;
        MIntegerPolynomial p;
        int degree;
        // Leading zeros keep their place in the array: (0, 0, 5) has degree 0 and three elements.
        int allocated;
        std::string text;
    };
    // A single argument is a count, not a coefficient: MIntegerPolynomial(4) holds four zeros and
    // has degree 3, while four explicit zeros have degree 0.
    const Row rows[] = {
        {"leading zeros drop", MIntegerPolynomial(0, 0, 5), 0, 3, "5"},
        {"trailing zeros stay", MIntegerPolynomial(2, 0, 0), 2, 3, "2x²"},
        {"all zero", MIntegerPolynomial(0, 0, 0, 0), 0, 4, "0"},
        {"linear", MIntegerPolynomial(2, -1), 1, 2, "2x - 1"},
        {"quartic", MIntegerPolynomial(-1, 0, 0, 0, 2), 4, 5, "-x^4 + 2"},
        {"quintic", MIntegerPolynomial(1, 0, 0, 0, 0, -1), 5, 6, "x^5 - 1"},
        {"n zero coefficients", MIntegerPolynomial(4), 3, 4, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.p.isValid());
        EXPECT_EQ(row.p.getDegree(), row.degree);
        EXPECT_EQ(row.p.allocatedSize(), row.allocated);
        EXPECT_EQ(printed(row.p), row.text);
    }
}

TEST(MIntegerPolynomialTest, EmptyPolynomialIsAcceptedEverywhere)
{
    // Degree -1 sets the empty polynomial apart from the zero polynomial, which has degree 0. It
    // also marks failed results, so the methods called here have to accept it although there is no
    // coefficient to read.
    MIntegerPolynomial empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getDegree(), -1);
    EXPECT_EQ(empty[0], 0);
    EXPECT_EQ(empty.countTerms(), 0);
    EXPECT_EQ(empty.greatestCoefByAbs(), 0);
    EXPECT_EQ(empty.leadingCoefficient(), 0);
    EXPECT_EQ(printed(empty), "");
    empty.changeAllSigns();
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.divideBy(1), nullptr);
    EXPECT_EQ(empty.divideBy(1, 0, 1), nullptr);
    // A recognizable start value shows that a failed evaluation does not write to it.
    long value = 7;
    EXPECT_FALSE(empty.evaluateAt(1, value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(empty.getLeastUpperBound(), -1);
    EXPECT_EQ(empty.getGreatestLowerBound(), 1);
    EXPECT_FALSE((empty * MIntegerPolynomial(1, 1)).isValid());
    EXPECT_FALSE((MIntegerPolynomial(1, 1) * empty).isValid());
    FactorList factors;
    EXPECT_TRUE(empty.factor(&factors.list, 0, 1));
    EXPECT_TRUE(factors.list.isEmpty());

    // Degree kMaxDegree takes kMaxDegree + 1 coefficients, so kMaxDegree + 2 is the first count
    // over the limit.
    for (int n : {0, -3, MIntegerPolynomial::kMaxDegree + 2, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(MIntegerPolynomial(n).isValid());
    }
}

TEST(MIntegerPolynomialTest, PrintsSignsBetweenTermsAndUnitCoefficients)
{
    struct Row
    {
        const char* name;
        MIntegerPolynomial p;
        std::string text;
    };
    // LONG_MIN has no positive counterpart in a long, yet after a term it must print as a minus
    // sign and 9223372036854775808.
    const Row rows[] = {
        {"cubic", MIntegerPolynomial(3, 0, -1, 5), "3x³ - x + 5"},
        {"negative quartic", MIntegerPolynomial(-1, 0, 0, 0, 2), "-x^4 + 2"},
        {"quadratic", MIntegerPolynomial(1, -5, 6), "x² - 5x + 6"},
        {"unit constant", MIntegerPolynomial(0, -1), "-1"},
        {"unit constant after a term", MIntegerPolynomial(1, 1), "x + 1"},
        {"negative unit middle", MIntegerPolynomial(2, -1, 0), "2x² - x"},
        {"zero", MIntegerPolynomial(0, 0), "0"},
        {"large", polynomial({LONG_MIN, LONG_MAX}), "-9223372036854775808x + 9223372036854775807"},
        {"most negative after a term", polynomial({1, LONG_MIN}), "x - 9223372036854775808"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(printed(row.p), row.text);
    }
    EXPECT_EQ(text(MIntegerPolynomial(1, 0, 0, 0, 0, 2).print(CString("t"))), "t^5 + 2");
}

TEST(MIntegerPolynomialTest, QueriesLookAtCoefficientsUpToTheDegree)
{
    const MIntegerPolynomial p(-4, 0, 3, -7);
    EXPECT_EQ(p[0], -7);
    EXPECT_EQ(p[3], -4);
    // Past the degree an index reads as 0, even one far beyond the array.
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[4000000000U], 0);
    EXPECT_TRUE(p.leadingCoefficientIsNegative());
    EXPECT_TRUE(p.constantIsNegative());
    EXPECT_FALSE(p.coefAllNonzero());
    EXPECT_TRUE(MIntegerPolynomial(1, 2, 3).coefAllNonzero());
    // The limit is exclusive and applies to absolute values: with -7 as the largest, 8 passes and
    // 7 does not.
    EXPECT_TRUE(p.coefAllLessThan(8));
    EXPECT_FALSE(p.coefAllLessThan(7));
    EXPECT_FALSE(p.coefAllLessThan(INT_MIN));
    EXPECT_TRUE(polynomial({-2147483646L, 2147483646L}).coefAllLessThan(INT_MAX));
    EXPECT_EQ(p.greatestCoefByAbs(), 7);
    // With a 64-bit long the magnitude of LONG_MIN does not fit in long long, so the result is
    // capped at LLONG_MAX.
    EXPECT_EQ(polynomial({LONG_MIN, 1}).greatestCoefByAbs(), LLONG_MAX);
    EXPECT_EQ(p.countTerms(), 3);
    EXPECT_EQ(MIntegerPolynomial(0, 0).countTerms(), 0);
}

TEST(MIntegerPolynomialTest, EqualityComparesDegreeAndValueOnly)
{
    // Nine zeros make degree 8, so this differs from the zero polynomial of degree 0 although
    // neither has a nonzero coefficient.
    MIntegerPolynomial big(9);
    EXPECT_NE(big, MIntegerPolynomial(0, 0));
    big = MIntegerPolynomial(2, 3);
    EXPECT_EQ(big.allocatedSize(), 9);
    EXPECT_EQ(big, MIntegerPolynomial(2, 3));
    EXPECT_NE(big, MIntegerPolynomial(2, 4));
    EXPECT_NE(MIntegerPolynomial(0, 0, 3), MIntegerPolynomial(1, 0, 3));
    EXPECT_EQ(MIntegerPolynomial(), MIntegerPolynomial());
}

TEST(MIntegerPolynomialTest, AssignmentKeepsElementsAboveTheDegreeZero)
{
    MIntegerPolynomial p(5, 4, 3, 2, 1);
    MIntegerPolynomial same = p;
    same = same;
    EXPECT_EQ(same, p);

    // The array keeps its five elements, and the old 3x² and 4x³ lie above the new degree. They
    // must be zeroed, because raising the degree again would bring them back as x^4 + 4x³ + 3x² +
    // x + 1.
    p = MIntegerPolynomial(1, 1);
    EXPECT_EQ(p.allocatedSize(), 5);
    EXPECT_EQ(printed(p), "x + 1");
    // A stale higher coefficient would surface here.
    p.setCoefficient(4, 1);
    EXPECT_EQ(printed(p), "x^4 + x + 1");

    MIntegerPolynomial small(1, 1);
    small = MIntegerPolynomial(1, 0, 0, 0);
    EXPECT_EQ(printed(small), "x³");

    // Assigning a number sets the constant, unlike the one-argument constructor, and also has to
    // clear the powers above it.
    p = 7L;
    EXPECT_EQ(p.getDegree(), 0);
    EXPECT_EQ(p[0], 7);
    p.setCoefficient(2, 1);
    EXPECT_EQ(printed(p), "x² + 7");

    MIntegerPolynomial fromEmpty;
    fromEmpty = -3L;
    EXPECT_EQ(fromEmpty.allocatedSize(), 1);
    EXPECT_EQ(printed(fromEmpty), "-3");

    MIntegerPolynomial copyOfEmpty(fromEmpty);
    copyOfEmpty = MIntegerPolynomial();
    EXPECT_FALSE(copyOfEmpty.isValid());
}

TEST(MIntegerPolynomialTest, SetCoefficientGrowsAndLowersTheDegree)
{
    MIntegerPolynomial p(1, 2, 3);
    // A zero above the array changes nothing, so it must not lengthen it.
    p.setCoefficient(5, 0);
    EXPECT_EQ(p.allocatedSize(), 3);
    EXPECT_EQ(p.getDegree(), 2);

    p.setCoefficient(5, 7);
    EXPECT_EQ(p.allocatedSize(), 6);
    EXPECT_EQ(p.getDegree(), 5);
    EXPECT_EQ(printed(p), "7x^5 + x² + 2x + 3");

    // With x^5 gone, the degree falls past the zeros at 4 and 3 to the x² term.
    p.setCoefficient(5, 0);
    EXPECT_EQ(p.getDegree(), 2);

    MIntegerPolynomial q(0, 5);
    q.setCoefficient(0, 0);
    EXPECT_EQ(q.getDegree(), 0);
    EXPECT_EQ(printed(q), "0");
}

TEST(MIntegerPolynomialTest, DegreeBeyondTheLimitLeavesNoHugeArray)
{
    MIntegerPolynomial p(1, 1);
    // Beyond the limit an index already reads as 0, so storing a zero is ignored; a nonzero value
    // cannot be stored, and the polynomial becomes empty rather than wrong.
    p.setCoefficient(4000000000U, 0);
    EXPECT_EQ(printed(p), "x + 1");
    p.setCoefficient(4000000000U, 1);
    EXPECT_FALSE(p.isValid());

    MIntegerPolynomial top(1, 1);
    top.setCoefficient(MIntegerPolynomial::kMaxDegree, 1);
    EXPECT_EQ(top.getDegree(), MIntegerPolynomial::kMaxDegree);
    EXPECT_FALSE((top * MIntegerPolynomial(1, 0)).isValid());

    MIntegerPolynomial grown(1, 1);
    // grow takes the number of elements to add, 2 + 3 = 5 below; a negative count or one over the
    // limit leaves the array as it is.
    grown.grow(-5);
    EXPECT_EQ(grown.allocatedSize(), 2);
    grown.grow(INT_MAX);
    EXPECT_EQ(grown.allocatedSize(), 2);
    grown.grow(3);
    EXPECT_EQ(grown.allocatedSize(), 5);
    EXPECT_EQ(printed(grown), "x + 1");
}

TEST(MIntegerPolynomialTest, ProductMultipliesOutOrGivesUpOnOverflow)
{
    struct Row
    {
        const char* name;
        MIntegerPolynomial a;
        MIntegerPolynomial b;
        std::string product;
    };
    // Overflow is caught in a single product, 2^62 * 4 = 2^64, as well as in the sum of products,
    // LONG_MAX + 1 for the x term of (x + LONG_MAX)(x + 1).
    const Row rows[] = {
        {"binomials", MIntegerPolynomial(1, -2), MIntegerPolynomial(1, 2), "x² - 4"},
        {"by a constant", MIntegerPolynomial(1, 0, -3), MIntegerPolynomial(0, -2), "-2x² + 6"},
        {"by zero", MIntegerPolynomial(1, 0, -3), MIntegerPolynomial(0, 0), "0"},
        {"zero first", MIntegerPolynomial(0, 0), MIntegerPolynomial(5, 1), "0"},
        {"sum of cubes", MIntegerPolynomial(1, 1), MIntegerPolynomial(1, -1, 1), "x³ + 1"},
        {"overflowing coefficient", polynomial({1L << 62, 1}), MIntegerPolynomial(4, 1), ""},
        {"overflowing sum", polynomial({1, LONG_MAX}), polynomial({1, 1}), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(printed(row.a * row.b), row.product);
    }
}

TEST(MIntegerPolynomialTest, ChangeAllSignsNegatesOrRefusesTheUnnegatable)
{
    MIntegerPolynomial p(3, 0, -1, 5);
    p.changeAllSigns();
    EXPECT_EQ(printed(p), "-3x³ + x - 5");

    // -LONG_MIN does not fit in a long, so the whole polynomial is given up instead of keeping one
    // wrong sign.
    MIntegerPolynomial extreme = polynomial({1, LONG_MIN});
    extreme.changeAllSigns();
    EXPECT_FALSE(extreme.isValid());
}

TEST(MIntegerPolynomialTest, EvaluationStaysWithinTheRunningRange)
{
    long value = 0;
    const MIntegerPolynomial p(50000, 0, 0);
    // 50000 * 300 * 300 is 4.5 billion, outside the range allowed for running values, though a
    // 64-bit long could hold it.
    EXPECT_FALSE(p.evaluateAt(300, value));
    EXPECT_TRUE(p.evaluateAt(2, value));
    EXPECT_EQ(value, 200000);
    EXPECT_TRUE(MIntegerPolynomial(3, 0, -1, 5).evaluateAt(-2, value));
    EXPECT_EQ(value, -17);
    EXPECT_FALSE(MIntegerPolynomial(1, 0, 0).evaluateAt(LONG_MAX, value));
    EXPECT_TRUE(MIntegerPolynomial(0, 42).evaluateAt(LONG_MIN, value));
    EXPECT_EQ(value, 42);

    long long inside = kPolynomialValueLimit;
    long long outside = -kPolynomialValueLimit - 1;
    EXPECT_FALSE(willOverflowLong(inside));
    EXPECT_TRUE(willOverflowLong(outside));
}

TEST(MIntegerPolynomialTest, DivisionByLinearAndQuadraticFactors)
{
    struct Row
    {
        const char* name;
        MIntegerPolynomial p;
        std::vector<long> divisor; // a, b for a*x - b; a, b, c for a*x^2 + b*x + c
        std::string quotient;
        std::string factor;
    };
    // The linear divisor {2, 1} stands for 2x - 1 with the root 1/2, and 2x² + x - 1 leaves x + 1.
    // With a = 0 the quadratic form falls back to the linear one: {0, 1, -3} is x - 3.
    const Row rows[] = {
        {"root 2", MIntegerPolynomial(1, -5, 6), {1, 2}, "x - 3", "x - 2"},
        {"not a root", MIntegerPolynomial(1, -5, 6), {1, 4}, "x² - 5x + 6", "null"},
        {"rational root", MIntegerPolynomial(2, 1, -1), {2, 1}, "x + 1", "2x - 1"},
        {"negative leading divisor", MIntegerPolynomial(2, 1, -1), {-2, -1}, "-x - 1", "-2x + 1"},
        {"root 0", MIntegerPolynomial(3, 5, 0), {1, 0}, "3x + 5", "x"},
        {"leading not divisible", MIntegerPolynomial(3, -1, -2), {2, 1}, "3x² - x - 2", "null"},
        {"by zero", MIntegerPolynomial(1, -5, 6), {0, 3}, "x² - 5x + 6", "null"},
        {"constant polynomial", MIntegerPolynomial(0, 6), {1, 6}, "6", "null"},
        {"most negative root", polynomial({1, 0}), {1, LONG_MIN}, "x", "null"},
        {"quadratic", MIntegerPolynomial(1, 0, 0, 0, -1), {1, 0, 1}, "x² - 1", "x² + 1"},
        {"quadratic with middle term",
         MIntegerPolynomial(1, 0, 0, 0, 4),
         {1, 2, 2},
         "x² - 2x + 2",
         "x² + 2x + 2"},
        {"quadratic remainder", MIntegerPolynomial(1, 0, 0, 0, 4), {1, 0, 2}, "x^4 + 4", "null"},
        {"quadratic into quadratic", MIntegerPolynomial(2, 3, 1), {2, 3, 1}, "1", "2x² + 3x + 1"},
        {"quadratic into linear", MIntegerPolynomial(2, 3), {1, 0, 1}, "2x + 3", "null"},
        {"quadratic with a = 0", MIntegerPolynomial(1, -5, 6), {0, 1, -3}, "x - 2", "x - 3"},
        {"all zero divisor", MIntegerPolynomial(1, -5, 6), {0, 0, 0}, "x² - 5x + 6", "null"},
        {"zero constant of a = 0", MIntegerPolynomial(1, -5, 6), {0, 0, LONG_MIN}, "x² - 5x + 6", "null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MIntegerPolynomial p = row.p;
        const bool linear = row.divisor.size() == 2;
        // Asked before the division, because divideBy replaces p by the quotient.
        const bool divisible = linear ? p.isDivisibleBy(row.divisor[0], row.divisor[1])
                                      : p.isDivisibleBy(row.divisor[0], row.divisor[1], row.divisor[2]);
        // divideBy returns the divisor as a new polynomial that the caller owns, or null with p
        // unchanged.
        std::unique_ptr<MIntegerPolynomial> factor(
            linear ? p.divideBy(row.divisor[0], row.divisor[1])
                   : p.divideBy(row.divisor[0], row.divisor[1], row.divisor[2]));
        EXPECT_EQ(printed(factor.get()), row.factor);
        EXPECT_EQ(printed(p), row.quotient);
        if (row.divisor.size() == 3 && row.divisor[0] == 0)
            continue; // isDivisibleBy refuses degree below 2 first; divideBy hands over to the linear test
        EXPECT_EQ(divisible, factor != nullptr);
        if (factor) {
            EXPECT_EQ(p * *factor, row.p);
        }
    }
    EXPECT_EQ(MIntegerPolynomial(1, 2).divideBy(5), nullptr);
    std::unique_ptr<MIntegerPolynomial> root(MIntegerPolynomial(1, -5, 6).divideBy(3));
    EXPECT_EQ(printed(root.get()), "x - 3");
    EXPECT_FALSE(MIntegerPolynomial(1, -2).isDivisibleBy(0, 1, -2));
    EXPECT_FALSE(MIntegerPolynomial(1, -5, 6).isDivisibleBy(0, 2));
}

TEST(MIntegerPolynomialTest, DivisionGivesUpWhenARunningValueLeavesTheRange)
{
    // (x - 100000)^2 stays within the range; (x - 100000)^2 (x + 1) reaches 10^10 in its quotient.
    MIntegerPolynomial square(1, -200000, 10000000000L);
    std::unique_ptr<MIntegerPolynomial> root(square.divideBy(100000));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(printed(square), "x - 100000");

    MIntegerPolynomial cubic = MIntegerPolynomial(1, -200000, 10000000000L) * MIntegerPolynomial(1, 1);
    const MIntegerPolynomial before = cubic;
    // x + 1 divides the cubic exactly, so null here means given up, not indivisible; the
    // polynomial must be untouched either way.
    EXPECT_EQ(cubic.divideBy(-1), nullptr);
    EXPECT_EQ(cubic, before);

    // Products of the root with the running value overflow 64 bits long before the range test.
    MIntegerPolynomial wide(1, 5, 1, 7);
    EXPECT_EQ(wide.divideBy(LONG_MAX), nullptr);
    EXPECT_EQ(wide.divideBy(3, LONG_MAX, LONG_MAX), nullptr);
    EXPECT_EQ(printed(wide), "x³ + 5x² + x + 7");
}

TEST(MIntegerPolynomialTest, DivisionIdentityOverSeededRandomPolynomials)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<long> coefficient(-9, 9);
    std::uniform_int_distribution<int> degree(0, 5);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        MIntegerPolynomial quotient(1);
        const int n = degree(random);
        for (int k = 0; k <= n; ++k)
            quotient.setCoefficient(static_cast<unsigned>(k), coefficient(random));
        // The lead is 0 just when all drawn coefficients were 0; a 1 at x^n then keeps the
        // dividend from being zero.
        if (quotient.leadingCoefficient() == 0)
            quotient.setCoefficient(static_cast<unsigned>(n), 1);
        const bool quadratic = round % 2 == 1;
        long a = coefficient(random);
        if (a == 0)
            a = 1;
        const long b = coefficient(random);
        const long c = coefficient(random);
        const MIntegerPolynomial divisor =
            quadratic ? MIntegerPolynomial(a, b, c) : MIntegerPolynomial(a, -b);
        const MIntegerPolynomial dividend = quotient * divisor;
        ASSERT_TRUE(dividend.isValid());

        // A product of small factors always divides back.
        MIntegerPolynomial p = dividend;
        std::unique_ptr<MIntegerPolynomial> found(quadratic ? p.divideBy(a, b, c) : p.divideBy(a, b));
        // For a linear divisor a constant quotient is left out, as success is not demanded there;
        // a quadratic divisor must succeed even when the dividend has the same degree.
        if (dividend.getDegree() > divisor.getDegree() || quadratic) {
            ASSERT_NE(found, nullptr) << printed(dividend) << " by " << printed(divisor);
            EXPECT_EQ(*found, divisor);
            EXPECT_EQ(p, quotient);
        }

        // Any divisor: either p = q * divisor exactly, or nothing changes.
        MIntegerPolynomial other = dividend;
        other.setCoefficient(0, other[0] + coefficient(random));
        const MIntegerPolynomial before = other;
        const long r = coefficient(random);
        std::unique_ptr<MIntegerPolynomial> tried(quadratic ? other.divideBy(1, r, c) : other.divideBy(r));
        if (tried) {
            EXPECT_EQ(other * *tried, before);
        } else {
            EXPECT_EQ(other, before);
        }
    }
}

TEST(MIntegerPolynomialTest, BoundsOfTheRealRoots)
{
    // The roots are 1, 2 and 3. A value is an upper bound when its synthetic division row has no
    // negative entry: 5 gives 1, -1, 6, 24 and fails, 6 gives 1, 0, 11, 60 and passes. The bound
    // found can therefore lie well above the largest root.
    const MIntegerPolynomial cubic(1, -6, 11, -6);
    EXPECT_EQ(cubic.getLeastUpperBound(), 6);
    for (long v : {3L, 4L, 5L}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(cubic.valuePassesUpperBoundTest(v));
    }
    // For a lower bound the row has to alternate in sign, as the coefficients 1, -6, 11, -6 do at
    // 0.
    EXPECT_EQ(cubic.getGreatestLowerBound(), 0);
    EXPECT_TRUE(cubic.valuePassesLowerBoundTest(0));
    EXPECT_FALSE(cubic.valuePassesLowerBoundTest(1));
    EXPECT_FALSE(cubic.valuePassesUpperBoundTest(-1));

    const MIntegerPolynomial shifted(1, 6, 11, 6); // roots -1, -2, -3
    EXPECT_EQ(shifted.getLeastUpperBound(), 0);
    EXPECT_EQ(shifted.getGreatestLowerBound(), -6);

    // No bound is reported as -1 above and 1 below, each on the wrong side of zero for a real
    // bound. That is the answer for a negative lead, for a constant, and for a bound the search
    // does not get to, such as 5000.
    EXPECT_EQ(MIntegerPolynomial(-1, 0, 4).getLeastUpperBound(), -1);
    EXPECT_EQ(MIntegerPolynomial(-1, 0, 4).getGreatestLowerBound(), 1);
    EXPECT_EQ(MIntegerPolynomial(0, 4).getLeastUpperBound(), -1);
    EXPECT_EQ(MIntegerPolynomial(1, -5000).getLeastUpperBound(), -1);
    EXPECT_EQ(MIntegerPolynomial(1, 5000).getGreatestLowerBound(), 1);
    EXPECT_EQ(MIntegerPolynomial(1, -998).getLeastUpperBound(), 998);
    // Rows whose values overflow fail the test rather than wrap into a false pass.
    EXPECT_FALSE(polynomial({LONG_MAX, LONG_MAX, 1}).valuePassesUpperBoundTest(999));
}

TEST(MIntegerPolynomialTest, SyntheticDivisionRowForDebugging)
{
    // Each entry is the next coefficient plus the entry before times the root: 1, -6 + 1, 11 - 5,
    // -6 + 6. The last one is the remainder, so 0 marks a root.
    EXPECT_EQ(text(MIntegerPolynomial(1, -6, 11, -6).dumpSyntheticDivisionBy(1)), "1   -5   6   0");
    EXPECT_EQ(text(MIntegerPolynomial(0, 4).dumpSyntheticDivisionBy(9)), "4");
    EXPECT_EQ(text(MIntegerPolynomial().dumpSyntheticDivisionBy(9)), "");
}

TEST(MIntegerPolynomialTest, BeautifyFlipsAnEvenNumberOfNegativeFactors)
{
    struct Row
    {
        const char* name;
        std::vector<MIntegerPolynomial> factors;
        // 0 judges a factor by its leading coefficient, 1 by its constant.
        int ascending;
        std::string result;
    };
    // Signs are flipped in pairs, which leaves the product as it was; a lone negative factor
    // stays, as in (-x + 2)(x + 3).
    const Row rows[] = {
        {"two negative leading", {MIntegerPolynomial(-1, 2), MIntegerPolynomial(-1, 3)}, 0, "(x - 2)(x - 3)"},
        {"one negative leading", {MIntegerPolynomial(-1, 2), MIntegerPolynomial(1, 3)}, 0, "(-x + 2)(x + 3)"},
        {"ascending looks at constants",
         {MIntegerPolynomial(1, -2), MIntegerPolynomial(1, -3)},
         1,
         "(-x + 2)(-x + 3)"},
        {"ascending, one negative constant",
         {MIntegerPolynomial(1, -2), MIntegerPolynomial(1, 3)},
         1,
         "(x - 2)(x + 3)"},
        {"none negative", {MIntegerPolynomial(1, 2)}, 0, "(x + 2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FactorList list;
        for (const MIntegerPolynomial& f : row.factors)
            list.list.AddTail(new MIntegerPolynomial(f));
        beautifyFactorList(&list.list, row.ascending, 0);
        EXPECT_EQ(list.printedFactors(), row.result);
    }
    beautifyFactorList(nullptr, 0, 0);
}

} // namespace
