/*
 * Checks the generators of random radicals, the number tests on squares and higher powers, and the
 * simplifying of radical answers. The generators return an expression and fill two integers,
 * identity and report; for radicals without letters the tests get the radicand back by dividing
 * identity by 100000. Random cases set the seed on each pass, so a failure can be repeated, and
 * claims about what can come up rest on a set gathered over many seeds.
 */
#include "problemkit/MRadicalMonomials.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include "KitDraws.h"
#include "KitValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(MRadicalMonomials, GivenSquareAndFactor)
{
    // The square 4 and the factor 3 give the radicand 4 * 3 = 12, and identity holds 12 * 100000.
    // One draw is made even though the radicand is fixed.
    int identity = 0, report = 0;
    const MExpression r = createRadicalMonomial(identity, report, 0, 0, 6, 0, 4, 3);
    EXPECT_EQ(r.getType(), ETROOT);
    EXPECT_NEAR(valueOf(r), std::sqrt(12.0), 1e-12);
    EXPECT_EQ(identity, 1200000);
    EXPECT_EQ(report, 1);
    EXPECT_EQ(vnRandDrawsMade([&] { createRadicalMonomial(identity, report, 0, 0, 6, 0, 4, 3); }), 1);
}

TEST(MRadicalMonomials, PopulationsOfRadicals)
{
    const MExpression x("x"), y("y"), one(1);
    std::set<long> squareFree;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        int identity = 0, report = 0;
        // Square-part branch with variables: the radicand has x and y, each to a power 1..3.
        const MExpression r = createRadicalMonomial(x, y, one, identity, report, 0, 0, 5, 3, 0, 0, 0);
        ASSERT_EQ(r.getType(), ETROOT);
        const int degree = r.getChild(1)->getDegree(0, 0);
        ASSERT_GE(degree, 2);
        ASSERT_LE(degree, 6);
        // Square-free branch, F = 5: 30 or other products without square factors, never 12 or 8.
        createRadicalMonomial(identity, report, 100, 1, 5, 0, 0, 0);
        // Integer division drops what lies below the 100000 place. This recovers the radicand
        // because the call passes no letters; with letters, their powers add to the same places.
        const long number = identity / 100000;
        squareFree.insert(number);
        ASSERT_EQ(GPSF(number), 1) << number;
        ASSERT_NE(report, 0);
        ASSERT_NE(report, 1000);
        ASSERT_GE(std::abs(report), 1000);
        // Higher index, square: bases 2..10 with F = 20.
        const MExpression higher =
            createRadicalMonomialHigherDegree(identity, report, 2, 0, 0, 0, 20, 0, 0, 7);
        const long radicandNumber = identity / 100000;
        ASSERT_EQ(radicandNumber % 7, 0);
        // Undoes radicand = 7 * base^2: 63 / 7 = 9 gives base 3. Rounding keeps a root that lands
        // just below a whole number from being cut to the one beneath.
        const long base = std::lround(std::sqrt(radicandNumber / 7.0));
        ASSERT_GE(base, 2);
        ASSERT_LE(base, 10);
        ASSERT_EQ(report, 2 + 10000);
        // Cube roots free of cubes.
        createRadicalMonomialHigherDegree(identity, report, 3, 1, 100, 0, 6, 0, 0, 0);
        ASSERT_EQ(greatestPowerFactor(identity / 100000, 3), 1);
    }
    // 30 = 2 * 3 * 5 has to turn up, so products of three primes are within reach, while 12 = 4 *
    // 3 and 8 = 4 * 2 contain a square.
    EXPECT_EQ(squareFree.count(30), 1u);
    EXPECT_EQ(squareFree.count(12), 0u);
    EXPECT_EQ(squareFree.count(8), 0u);
}

TEST(MRadicalMonomials, IdentityOfVariables)
{
    const MExpression x("x"), y("y"), one(1);
    for (unsigned seed = 1; seed <= 100; ++seed) {
        vnSrand(seed);
        int identity = 0, report = 0;
        createRadicalMonomial(x, y, one, identity, report, 0, 0, 4, 3, 9, 2, 0);
        // The number part is 9 * 2 = 18. With a = 2 and b = 3, rest is 202000 + 30000 = 232000 and
        // identity is 2032000. The thousands digit of rest is a, so no two pairs share a sum.
        const long rest = identity - 100000L * 18;
        // rest = 101000 a + 10000 b with a, b in 1..3.
        bool matched = false;
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b)
                matched = matched || rest == 101000L * a + 10000L * b;
        ASSERT_TRUE(matched) << identity;
    }
}

TEST(MRadicalMonomials, NumberTests)
{
    // The result is the power, not its base: 72 = 36 * 2 gives 36, and 54 = 27 * 2 gives 27 for
    // cubes. The sign is ignored, 0 gives 0, and exponent 1 gives 1 rather than the number.
    EXPECT_EQ(greatestPowerFactor(72, 2), 36);
    EXPECT_EQ(greatestPowerFactor(-50, 2), 25);
    EXPECT_EQ(greatestPowerFactor(10, 1), 1);
    EXPECT_EQ(greatestPowerFactor(3, 2), 1);
    EXPECT_EQ(greatestPowerFactor(0, 2), 0);
    EXPECT_EQ(greatestPowerFactor(1, 5), 1);
    EXPECT_EQ(greatestPowerFactor(54, 3), 27);
    EXPECT_EQ(getMaxBase(2), 15);
    EXPECT_EQ(getMaxBase(6), 2);
    EXPECT_EQ(getMaxBase(7), 2);
    EXPECT_TRUE(isPerfectSquare(0));
    EXPECT_FALSE(isPerfectSquare(-4));
    EXPECT_TRUE(isPerfectSquare(49));
    EXPECT_FALSE(isPerfectSquare(50));
    EXPECT_FALSE(isPerfectPower(27, 1));
    EXPECT_TRUE(isPerfectPower(27, 3));
    // 10^18 is the cube of 10^6 and needs a 64-bit long.
    EXPECT_TRUE(isPerfectPower(1000000000000000000L, 3));
    EXPECT_FALSE(isPerfectPower(-8, 3));
    EXPECT_TRUE(isPerfectPower(1, 2147483647));

    // A reversed range gives 0, as does a range without candidates: 48 = 16 * 3, 49 and 50 = 25 *
    // 2 contain squares, so nothing is drawn. From 0 to 2 the answer is 2, so 0 and 1 do not count
    // as candidates.
    EXPECT_EQ(getRandNoPSF(5, 3), 0);
    EXPECT_EQ(getRandNoPSF(0, 2), 2);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getRandNoPSF(48, 50), 0); }), 0);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        const int n = getRandNoPSF(2, 12);
        ASSERT_TRUE(n != 4 && n != 8 && n != 9 && n != 12) << n;
        ASSERT_GE(n, 2);
    }
}

// Radical answers lose their bars unless they are kept, and come out as the tree a second pass over a
// barless result would make again: that pass is skipped.
TEST(MRadicalMonomials, RadicalAnswersTakeAwayBarsOnly)
{
    struct Row
    {
        const char* name;
        const char* text;
        int keepBars;
        bool barsAfter;
    };
    const Row rows[] = {
        {"binomial quotient", "(3-3sqrt(5))/(4sqrt(3)+2sqrt(2))", 0, false},
        {"rational quotient", "(4-2sqrt(3))/(1+sqrt(3))", 0, false},
        {"monomial quotient", "sqrt(12)/sqrt(3)", 0, false},
        {"letters without bars", "sqrt(8x^3)/sqrt(2x)", 0, false},
        {"bars taken away", "sqrt(x^2)/(2+sqrt(3))", 0, false},
        {"bars kept", "sqrt(x^2)/(2+sqrt(3))", 1, true},
        {"bars in a numerator", "sqrt(9x^2)/(sqrt(2)-1)", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression answer(row.text);
        simplifyRadicalAnswer(answer, row.keepBars);
        EXPECT_EQ(answer.containsType(ETABS), row.barsAfter) << answer.print();
        MExpression twice(answer);
        twice.removeAllAbs();
        twice.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        // With bars kept, twice has lost them and answer has not, so the two trees are not
        // comparable.
        if (!row.keepBars)
            EXPECT_TRUE(answer.treeEqualExact(twice)) << answer.print() << " | " << twice.print();
        // At a positive x the bars change nothing.
        EXPECT_NEAR(at(answer, 2.0), at(MExpression(row.text), 2.0), 1e-9);
    }
}
