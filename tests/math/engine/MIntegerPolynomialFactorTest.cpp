/*
 * Checks the factoring methods of MIntegerPolynomial, from common factors and rational roots to
 * quadratic forms and interpolated quadratic factors, and the divisor counts that tell whether a
 * search stays short. A method appends the factors it finds to the caller's list and leaves the
 * cofactor in the polynomial itself. The invariant the factoring tests rely on is that the listed
 * factors times what is left give the original again. Coefficients are written from the highest
 * power down.
 */
#include "math/engine/MIntegerPolynomial.h"

#include "MIntegerPolynomialTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

enum class Method
{
    Factor,
    CommonFactor,
    QuadraticForm,
    RationalRoots,
    Interpolation
};

struct FactorRow
{
    const char* name;
    MIntegerPolynomial p;
    Method method;
    // 0 sets no limit. Otherwise the coefficients must stay below it: 12x² + 7x + 1 is left whole
    // with 10 and factored with 13.
    int maxCoef;
    // 0 rules out quadratic factors with an x term in the interpolation, so x^4 + 4 stays whole
    // instead of giving x² + 2x + 2.
    int allowMiddleTerm;
    // The return value is not the same as having found a factor: the rational-root search returns
    // true for x² - 2 with nothing listed.
    bool result;
    std::string factors;
    std::string cofactor;
};

bool run(MIntegerPolynomial& p, CPtrList* list, const FactorRow& row)
{
    switch (row.method) {
    case Method::Factor:
        return p.factor(list, row.maxCoef, row.allowMiddleTerm);
    case Method::CommonFactor:
        return p.extractCommonFactor(list);
    case Method::QuadraticForm:
        return p.factorByQuadraticForm(list, row.maxCoef, row.allowMiddleTerm);
    case Method::RationalRoots:
        return p.factorByRationalRoots(list);
    case Method::Interpolation:
        return p.factorByQuadraticInterpolation(list, row.allowMiddleTerm);
    }
    return false;
}

TEST(MIntegerPolynomialFactorTest, WorkedExamples)
{
    // The quadratic form reads a polynomial in a power of x. With y = x², x^4 - 5x² + 4 is (y -
    // 4)(y - 1), which splits on into four linear factors; with y = x³, x^6 - 9x³ + 8 is (y - 8)(y
    // - 1), which gives two linear and two quadratic ones. In factor the common factor goes first:
    // 24x² + 14x + 2 with limit 10 still yields the 2, and then the 12 stops the rest.
    const FactorRow rows[] = {
        {"common factor 3x", MIntegerPolynomial(6, 9, 0), Method::CommonFactor, 0, 1, true, "(3x)", "2x + 3"},
        {"common constant", MIntegerPolynomial(4, -6, 8), Method::CommonFactor, 0, 1, true, "(2)",
         "2x² - 3x + 4"},
        {"common x squared", MIntegerPolynomial(-1, 5, 0, 0), Method::CommonFactor, 0, 1, true, "(x²)",
         "-x + 5"},
        {"unit constant", MIntegerPolynomial(4, 6, 1), Method::CommonFactor, 0, 1, false, "", "4x² + 6x + 1"},
        {"monomial is not split", MIntegerPolynomial(6, 0, 0), Method::CommonFactor, 0, 1, false, "", "6x²"},
        {"no common factor", MIntegerPolynomial(2, 3, 4), Method::CommonFactor, 0, 1, false, "",
         "2x² + 3x + 4"},
        {"constant", MIntegerPolynomial(0, 12), Method::CommonFactor, 0, 1, false, "", "12"},
        {"negative roots", MIntegerPolynomial(1, 5, 6), Method::RationalRoots, 0, 1, true, "(x + 3)",
         "x + 2"},
        {"positive roots", MIntegerPolynomial(1, -5, 6), Method::RationalRoots, 0, 1, true, "(x - 3)",
         "x - 2"},
        {"negative discriminant", MIntegerPolynomial(1, 1, 1), Method::RationalRoots, 0, 1, false, "",
         "x² + x + 1"},
        {"rational roots", MIntegerPolynomial(6, -5, 1), Method::RationalRoots, 0, 1, true, "(2x - 1)",
         "3x - 1"},
        {"repeated root", MIntegerPolynomial(1, -6, 12, -8), Method::RationalRoots, 0, 1, true,
         "(x - 2)(x - 2)", "x - 2"},
        {"irrational roots stay", MIntegerPolynomial(1, 0, -2), Method::RationalRoots, 0, 1, true, "",
         "x² - 2"},
        {"linear is left", MIntegerPolynomial(2, -4), Method::RationalRoots, 0, 1, true, "", "2x - 4"},
        {"quadratic form", MIntegerPolynomial(1, 0, -5, 0, 4), Method::Factor, 0, 1, true,
         "(x - 2)(x + 2)(x - 1)(x + 1)", "1"},
        {"quadratic form alone", MIntegerPolynomial(1, 0, -5, 0, 4), Method::QuadraticForm, 0, 1, true,
         "(x - 2)(x + 2)(x - 1)(x + 1)", "1"},
        {"odd degree is no quadratic form", MIntegerPolynomial(1, 0, -5, 0, 4, 0), Method::QuadraticForm, 0,
         1, false, "", "x^5 - 5x³ + 4x"},
        {"stray term is no quadratic form", MIntegerPolynomial(1, 1, -5, 0, 4), Method::QuadraticForm, 0, 1,
         false, "", "x^4 + x³ - 5x² + 4"},
        {"quadratic form that does not split", MIntegerPolynomial(1, 0, 1, 0, 1), Method::QuadraticForm, 0, 1,
         false, "", "x^4 + x² + 1"},
        {"sixth degree form", polynomial({1, 0, 0, -9, 0, 0, 8}), Method::Factor, 0, 1, true,
         "(x - 2)(x² + 2x + 4)(x - 1)(x² + x + 1)", "1"},
        {"interpolation with middle term", MIntegerPolynomial(1, 0, 0, 0, 4), Method::Interpolation, 0, 1,
         true, "(x² + 2x + 2)", "x² - 2x + 2"},
        {"interpolation without middle term", MIntegerPolynomial(1, 0, 0, 0, 4), Method::Interpolation, 0, 0,
         true, "", "x^4 + 4"},
        {"interpolation of a quadratic", MIntegerPolynomial(1, 0, 4), Method::Interpolation, 0, 1, true, "",
         "x² + 4"},
        {"interpolation out of range", polynomial({1, 0, 0, 3000000000L}), Method::Interpolation, 0, 1, false,
         "", "x³ + 3000000000"},
        {"coefficient limit", MIntegerPolynomial(12, 7, 1), Method::Factor, 10, 1, true, "", "12x² + 7x + 1"},
        {"coefficient limit after the common factor", MIntegerPolynomial(24, 14, 2), Method::Factor, 10, 1,
         true, "(2)", "12x² + 7x + 1"},
        {"below the coefficient limit", MIntegerPolynomial(12, 7, 1), Method::Factor, 13, 1, true, "(3x + 1)",
         "4x + 1"},
        {"sum of two squares", MIntegerPolynomial(1, 0, 0, 0, 4), Method::Factor, 0, 1, true, "(x² + 2x + 2)",
         "x² - 2x + 2"},
        {"common factor then roots", MIntegerPolynomial(2, -2, -4, 0), Method::Factor, 0, 1, true,
         "(2x)(x - 2)", "x + 1"},
        {"cubic with a quadratic factor", MIntegerPolynomial(1, 1, 1, 1), Method::Factor, 0, 1, true,
         "(x + 1)", "x² + 1"},
    };
    for (const FactorRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The method divides p down in place; the row keeps the original for the product check.
        MIntegerPolynomial p = row.p;
        FactorList factors;
        EXPECT_EQ(run(p, &factors.list, row), row.result);
        EXPECT_EQ(factors.printedFactors(), row.factors);
        EXPECT_EQ(printed(p), row.cofactor);
        // This holds for refused rows too: with an empty list the product is p alone, which must
        // then be unchanged.
        EXPECT_EQ(factors.productWith(p), row.p);
    }
}

TEST(MIntegerPolynomialFactorTest, QuadraticFormKeepsEveryPieceOfACommonFactor)
{
    // Called directly on a polynomial with a common factor, the inner quadratic yields a constant factor and
    // a root: all of them must reach the list.
    const MIntegerPolynomial original(2, 0, -10, 0, 8);
    // With y = x², 2y² - 10y + 8 is 2 (y - 4)(y - 1): the constant 2 and two differences of
    // squares.
    MIntegerPolynomial p = original;
    FactorList factors;
    EXPECT_TRUE(p.factorByQuadraticForm(&factors.list, 0, 1));
    EXPECT_EQ(printed(p), "1");
    EXPECT_EQ(factors.printedFactors(), "(2)(x - 2)(x + 2)(x - 1)(x + 1)");
    EXPECT_EQ(factors.productWith(p), original);
}

TEST(MIntegerPolynomialFactorTest, NumPositiveFactorsUpperBound)
{
    struct Row
    {
        long long n;
        int bound;
    };
    // The sign plays no part, and odd numbers have smaller bounds of their own. 720 has exactly
    // its 30 divisors, whereas 718 = 2 * 359 has 4 and gets 24, the most that a number up to it
    // can have. LLONG_MAX - 1 gets the same 2016 as 4655851200.
    const Row rows[] = {
        {0, 1},
        {1, 1},
        {-1, 1},
        {2, 2},
        {3, 2},
        {720, 30},
        {718, 24},
        {-945, 16},
        {943, 12},
        {-720, 30},
        {4655851200LL, 2016},
        {LLONG_MAX - 1, 2016},
        {4583103525LL, 720},
        {LLONG_MAX, 720},
        {LLONG_MIN, 2016},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(numPositiveFactorsUpperBound(row.n), row.bound);
    }
    // The bound holds for every number it covers exactly.
    for (long long n = 1; n <= 5000; ++n) {
        int divisors = 0;
        for (long long d = 1; d <= n; ++d)
            divisors += n % d == 0 ? 1 : 0;
        ASSERT_LE(divisors, numPositiveFactorsUpperBound(n)) << n;
    }
}

// The rational-root search is short when the lead and constant have no more divisors than numbers below the
// limit can have (64 below 10000, 4 below 10), whatever their size.
TEST(MIntegerPolynomialFactorTest, DivisorSearchesAreMeasuredByDivisorCounts)
{
    struct Row
    {
        const char* name;
        MIntegerPolynomial p;
        int maxCoef;
        bool within;
    };
    // Lead and constant are not held to the limit one by one: 12x² + 7x + 1 passes with limit 10
    // although 12 has 6 divisors, beside a constant that has a single one. 110880 has 144
    // divisors, and as both lead and constant it fails the limit 10000.
    const Row rows[] = {
        {"coefficients within the limit", polynomial({7560, 9999, -7560}), 10000, true},
        {"constant beyond the limit with few divisors",
         polynomial({8, 12, -90, 209, 576, -4320, -3792, 6912, -51840, -100800}), 10000, true},
        {"lead beyond the limit with few divisors", MIntegerPolynomial(12, 7, 1), 10, true},
        {"huge lead, unit constant", MIntegerPolynomial(735134400, 0, 1), 10000, true},
        {"lead and constant with many divisors", MIntegerPolynomial(110880, 1, 110880), 10000, false},
        {"constant with more divisors than any number below the limit", MIntegerPolynomial(1, 0, -963761198400L),
         10000, false},
        {"the common factor is taken out first", MIntegerPolynomial(963761198400L, 963761198400L, 0), 10000,
         true},
        // The quadratic-factor search has its own cap on triples, which polynomials within the limit reach too.
        {"values at 1 and -1 are not measured", MIntegerPolynomial(1, 0, 735134398, 0, 1), 10000, true},
        {"empty polynomial", MIntegerPolynomial(), 10000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.p.divisorSearchesWithin(row.maxCoef), row.within);
    }
}

// Random products of small factors: the factors found multiply back to the original, and every rational
// root that the search covers is found.
TEST(MIntegerPolynomialFactorTest, FactorsMultiplyBackOverSeededRandomPolynomials)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<long> small(-6, 6);
    std::uniform_int_distribution<int> count(1, 4);
    for (int round = 0; round < 4000; ++round) {
        SCOPED_TRACE(round);
        // Four families take turns: monic linear pieces, linear pieces with any nonzero lead,
        // monic quadratics, and pieces up to cubic.
        const int shape = round % 4;
        // The number is drawn again after the test for 0, so it can still be 0; the next step
        // turns that into 1. Two arguments are needed, since a single one would be taken as a
        // size.
        MIntegerPolynomial original(0, small(random) == 0 ? 1 : small(random));
        if (original[0] == 0)
            original = 1L;
        bool monicRoots = shape == 0;
        const int pieces = count(random);
        for (int i = 0; i < pieces; ++i) {
            MIntegerPolynomial piece;
            if (shape == 0) {
                piece = MIntegerPolynomial(1, small(random));
            } else if (shape == 1) {
                const long a = small(random);
                piece = MIntegerPolynomial(a == 0 ? 2 : a, small(random));
            } else if (shape == 2) {
                piece = MIntegerPolynomial(1, small(random), small(random));
            } else {
                piece = MIntegerPolynomial(small(random), small(random), small(random), small(random));
            }
            original = original * piece;
        }
        // A piece has coefficients whose absolute values sum to at most 24, so four of them times
        // 6 stay within 6 * 24^4 = 1990656, far from overflow.
        ASSERT_TRUE(original.isValid());
        // A piece of the last family can come out as all zeros and make the product zero, which
        // has no factorization to check.
        if (original.getDegree() == 0 && original[0] == 0)
            continue;

        MIntegerPolynomial p = original;
        FactorList factors;
        // The periods 4, 3 and 5 share no factor, so 60 rounds meet each combination of family,
        // limit and middle-term setting.
        const int maxCoef = round % 3 == 0 ? 10000 : 0;
        EXPECT_TRUE(p.factor(&factors.list, maxCoef, round % 5 != 0));
        ASSERT_TRUE(p.isValid()) << printed(original);
        for (const MIntegerPolynomial* f : factors.factors())
            ASSERT_TRUE(f->isValid());
        EXPECT_EQ(factors.productWith(p), original)
            << printed(original) << " = " << factors.printedFactors() << "(" << printed(p) << ")";
        // Products of x + s must split completely, but a coefficient limit may leave one whole, so
        // those rounds are left out.
        if (monicRoots && maxCoef == 0) {
            // Only the common monomial may have a higher degree.
            for (const MIntegerPolynomial* f : factors.factors()) {
                EXPECT_TRUE(f->getDegree() <= 1 || f->countTerms() == 1)
                    << printed(original) << " = " << factors.printedFactors() << "(" << printed(p) << ")";
            }
            EXPECT_LE(p.getDegree(), 1) << printed(original) << " = " << factors.printedFactors();
        }
    }
}

// No particular factors are expected here, just that the calls come to an end and that what they
// list is true to the original.
TEST(MIntegerPolynomialFactorTest, HostileCoefficientsEndWithTheProductWhole)
{
    struct Row
    {
        const char* name;
        MIntegerPolynomial p;
    };
    const Row rows[] = {
        {"extreme coefficients", polynomial({LONG_MAX, LONG_MIN, LONG_MAX})},
        {"extreme constant", polynomial({1, 0, 0, LONG_MIN})},
        {"extreme quadratic form", polynomial({LONG_MIN, 0, LONG_MIN, 0, LONG_MIN})},
        {"huge highly composite", polynomial({963761198400L, 0, 1, 963761198400L})},
        {"large double root", MIntegerPolynomial(1, -200000, 10000000000L)},
        {"highly composite values", MIntegerPolynomial(367567200, 0, 0, 735134400)},
        {"high degree", polynomial({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int allow = 0; allow <= 1; ++allow) {
            MIntegerPolynomial p = row.p;
            FactorList factors;
            EXPECT_TRUE(p.factor(&factors.list, 0, allow));
            const MIntegerPolynomial product = factors.productWith(p);
            // Multiplying back can itself overflow and give the empty polynomial, which says
            // nothing about the factors.
            if (product.isValid()) {
                EXPECT_EQ(product, row.p) << factors.printedFactors() << "(" << printed(p) << ")";
            }
        }
        // Calls the two searches directly, without the steps factor takes around them; the second
        // works on what the first left over.
        MIntegerPolynomial q = row.p;
        FactorList direct;
        q.factorByQuadraticInterpolation(&direct.list, 1);
        q.factorByRationalRoots(&direct.list);
        const MIntegerPolynomial product = direct.productWith(q);
        if (product.isValid()) {
            EXPECT_EQ(product, row.p);
        }
    }

    // Without a list the factors would have nowhere to go, so the methods must refuse before they
    // divide anything: the polynomial is unchanged at the end.
    MIntegerPolynomial unlisted(1, 0, -5, 0, 4);
    EXPECT_FALSE(unlisted.factor(nullptr, 0, 1));
    EXPECT_FALSE(unlisted.extractCommonFactor(nullptr));
    EXPECT_FALSE(unlisted.factorByQuadraticForm(nullptr, 0, 1));
    EXPECT_FALSE(unlisted.factorByRationalRoots(nullptr));
    EXPECT_FALSE(unlisted.factorByQuadraticInterpolation(nullptr, 1));
    EXPECT_EQ(printed(unlisted), "x^4 - 5x² + 4");

    MIntegerPolynomial high(1, 1);
    // Sets the highest power allowed, so the searches run on the longest polynomial there can be.
    high.setCoefficient(MIntegerPolynomial::kMaxDegree, -1);
    FactorList factors;
    EXPECT_TRUE(high.factor(&factors.list, 0, 1));
}

} // namespace
