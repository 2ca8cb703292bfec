#include "problemkit/MPolynomialPieces.h"
#include "problemkit/MKitPreferences.h"
#include "problemkit/MRandomVariables.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include "KitDraws.h"

#include "KitValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

TEST(MPolynomialPieces, RandomPrimesCompositesFactors)
{
    std::set<int> primes, composites, factors;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        vnSrand(seed);
        primes.insert(getRandPrime(200));
        composites.insert(getRandComposite(1000));
        factors.insert(getRandFactor(12, 0));
        ASSERT_LE(getRandPrime(5), 5);
        const int seven = getRandComposite(7);
        ASSERT_TRUE(seven == 4 || seven == 6);
    }
    // 51 = 3 * 17 is a composite, never a prime.
    EXPECT_EQ(primes.size(), 29u);
    EXPECT_EQ(*primes.rbegin(), 109);
    EXPECT_EQ(primes.count(51), 0u);
    EXPECT_EQ(composites.size(), 51u);
    EXPECT_EQ(composites.count(51), 1u);
    EXPECT_EQ(*composites.rbegin(), 72);
    EXPECT_EQ(factors, (std::set<int>{2, 3, 4, 6, 12}));
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getRandPrime(3), 2); }), 0);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getRandComposite(6), 4); }), 0);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getRandFactor(7, 0), 7); }), 0);
    EXPECT_EQ(getRandFactor(1, 1), 1);
}

TEST(MPolynomialPieces, Monomials)
{
    const MExpression x("x"), y("y"), one(1);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        int value = 0;
        MExpression coefficient;
        const MExpression m = createMonomial(x, y, value, coefficient, -5, 5, 3, 0, 0, 3);
        const double c = valueOf(coefficient);
        ASSERT_NE(c, 0);
        ASSERT_NE(c, 1);
        ASSERT_EQ(value, static_cast<int>(c * 1000));
        ASSERT_LE(m.getDegree(0, 0), 3);
        const MExpression constant = createMonomial(x, y, value, coefficient, -5, 5, 3, 0, 0, 0);
        ASSERT_EQ(constant.countVars(1, 1), 0);
        createMonomial('a', 'b', value, coefficient, 2, 9, 3, 1, 1, 2);
        ASSERT_EQ(value, 1000);
        const MExpression fraction = createMonomial(x, one, value, coefficient, -6, 6, 2, 0, 0, 2);
        ASSERT_NE(valueOf(coefficient), std::trunc(valueOf(coefficient)));
        (void)fraction;
    }
}

TEST(MPolynomialPieces, BinomialsAndTrinomials)
{
    const MExpression x("x"), one(1);
    std::set<int> firsts;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        int v1 = 0, v2 = 0, v3 = 0;
        MExpression c1, c2, c3;
        const MExpression b = createBinomial(x, one, v1, v2, c1, c2, -10, 10, 3, 1, 0, 1);
        firsts.insert(v1 / 1000);
        ASSERT_NE(v2, 0);
        for (double point : {-1.5, 2.0})
            ASSERT_NEAR(valueOf(b.evaluateAt(MExpression(point))), valueOf(c1) * point + valueOf(c2), 1e-9);
        const MExpression t = createTrinomial(x, one, v1, v2, v3, c1, c2, c3, -6, 6, 2, 0, 0);
        ASSERT_FALSE(valueOf(c1) == std::trunc(valueOf(c1)) && valueOf(c2) == std::trunc(valueOf(c2)) &&
                     valueOf(c3) == std::trunc(valueOf(c3)));
        ASSERT_NEAR(valueOf(t.evaluateAt(MExpression(2))), 4 * valueOf(c1) + 2 * valueOf(c2) + valueOf(c3),
                    1e-9);
        int w1 = 0, w2 = 0;
        getVariedBinomial(x, 5, 3, w1, w2, 100);
        ASSERT_EQ(std::abs(w1) == 1000 || std::abs(w2) == 1000, true);
    }
    EXPECT_EQ(firsts, (std::set<int>{2, 3, 5, 7}));
}

TEST(MPolynomialPieces, Polynomials)
{
    int values[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(createExpression(3, 5, values, 6, -5, 5, 3, 0), MExpression(0));
    EXPECT_EQ(createExpression(2, 0, values, 6, -5, 5, 3, 0), MExpression(0));
    EXPECT_EQ(values[0], 7);
    for (unsigned seed = 1; seed <= 100; ++seed) {
        vnSrand(seed);
        const MExpression descending = createExpression(3, 4, values, 6, -5, 5, 3, 1);
        ASSERT_EQ(descending.getDegree(0, 0), 3);
        ASSERT_EQ(descending.getNumTerms(), 4);
        ASSERT_TRUE(descending.isSumOfTermsWithDescendingDegree());
        ASSERT_EQ(values[4], 7);
        const MExpression number = createExpression(0, 1, values, 1, 1, 9, 3, 0);
        ASSERT_EQ(number.countVars(1, 1), 0);
        ASSERT_EQ(values[0], static_cast<int>(valueOf(number)) * 1000);
        const MExpression three = createExpression(5, 3, nullptr, 0, -5, 5, 3, 0);
        ASSERT_EQ(three.getNumTerms(), 3);
        ASSERT_EQ(three.getDegree(0, 0), 5);
    }
}

TEST(MPolynomialPieces, RelatedNumbersAndUnfactorableTrinomials)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        const int related = getRelatedNum(7, 2);
        ASSERT_TRUE(related == 7 || related == 14 || related == 1 || related == 2) << related;
        long a = 0, b = 0, c = 0;
        getUnfactorableTrinomialCoefficients(a, b, c, 3, 100, 0, 0, 100, 0);
        ASSERT_EQ(a, 1);
        ASSERT_NE(c, 0);
        const long d = b * b - 4 * c;
        ASSERT_LT(d, 0);
        const long root = std::lround(std::sqrt(double(-d)));
        ASSERT_EQ(root * root, -d);
        getUnfactorableTrinomialCoefficients(a, b, c, 8, 0, 50, 0, 0, 1);
        ASSERT_LT(b * b - 4 * a * c, 0);
        ASSERT_GT(a, 1);
    }
    // Requests without an answer end with x^2 + 1.
    for (int range : {0, 1}) {
        long a = 0, b = 0, c = 0;
        vnSrand(4);
        getUnfactorableTrinomialCoefficients(a, b, c, range, 0, 100, 0, 100, 0);
        EXPECT_LT(b * b - 4 * a * c, 0);
    }
    long p = -3, q = 5;
    swapSigns(p, q);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(q, -5);
    long r = -3, s = -5;
    swapSigns(r, s);
    EXPECT_EQ(r, -3);
    EXPECT_EQ(s, -5);
}

// Under "prefer x" a polynomial is always in x; otherwise its letter comes from the pool.
TEST(MPolynomialPieces, PolynomialLetterFollowsThePreference)
{
    std::set<std::string> letters;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        letters.insert(
            static_cast<const char*>(createExpression(2, 3, nullptr, 0, 1, 5, 3, 1).getVars(1, 0)));
    }
    EXPECT_GT(letters.size(), 3u);
    for (const std::string& letter : letters)
        EXPECT_NE(std::string("xnabmkvrp").find(letter), std::string::npos) << letter;

    setVariablePreferenceReader([] { return 1; });
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        EXPECT_EQ(createExpression(2, 3, nullptr, 0, 1, 5, 3, 1).getVars(1, 0), CString("x"));
    }
    setVariablePreferenceReader(nullptr);
}
