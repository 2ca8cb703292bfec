/*
 * Seeds the global generator with vnSrand, draws numbers and right triangles from it, and checks
 * rules that every draw must obey. Drawn expressions pass through numberKind and valueOf, which
 * reduce a tree to a kind and a double, so the range, exclusion and step checks work on plain
 * numbers. The draws share one generator stream, so a failure can be repeated from the traced seed
 * only if the calls after vnSrand keep their order. Other tests cover ranges with nothing to draw,
 * extreme arguments, and how often each Pythagorean triple comes up.
 */
#include "math/engine/MRandomExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>

namespace {

// Each table row gets 40 * 25 = 1000 draws.
constexpr int seedCount = 40;
constexpr int drawsPerSeed = 25;

// Reports a failed conversion without ending the test. If v is left unwritten it stays NaN, which
// also fails the callers' range checks, because ordered comparisons with NaN are false.
double valueOf(const MExpression& e)
{
    double v = std::nan("");
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0));
    return v;
}

// The number kind of a term leaf; a quotient of two integer terms (the simplified form of a
// drawn fraction) counts as a fraction; 0 for any other node.
int numberKind(const MExpression& e)
{
    if (e.getType() == ETTERM)
        return e.term.getCoef().getType();
    // The null test has to come first, since the later conditions dereference the child. An
    // integer coefficient alone is not enough; the child must pass isNumber as well.
    const auto integerTerm = [](const MExpression* c) {
        return c && c->getType() == ETTERM && c->term.getCoef().getType() == MNumber::Integer &&
               c->isNumber(0, 0);
    };
    if (e.getType() == ETQUOTIENT && e.children.count() == 2 && integerTerm(e.children[0]) &&
        integerTerm(e.children[1]))
        return MNumber::Fraction;
    return 0;
}

// The fields from low to decimals are the arguments of getRand, in its order. The last three are
// the expected outcome: minValue and maxValue apply to whole numbers, decimals and the whole part
// of mixed numbers, and may be wider than low to high.
struct KindRow
{
    const char* name;
    long low, high;
    int kind, nonZero, excluded, denominator, decimals;
    std::set<int> allowedKinds;
    double minValue, maxValue;
};

TEST(MRandomExpression, SeededPopulationsKeepKindRangeAndExclusions)
{
    // The expected bounds already allow for exclusions: -1 to 1 without zero and without -1 leaves
    // just 1, so that row has 1 as both minimum and maximum. "decimal drawn places" rules out 0
    // and 1, the only whole values in its range, so it does not list Integer as an allowed kind.
    const KindRow rows[] = {
        {"integer", -5, 5, MNumber::Integer, 0, 0, 0, 0, {MNumber::Integer}, -5, 5},
        {"integer non-zero", -2, 2, MNumber::Integer, 1, 0, 0, 0, {MNumber::Integer}, -2, 2},
        {"integer excluded", 3, 4, MNumber::Integer, 0, 3, 0, 0, {MNumber::Integer}, 4, 4},
        {"integer non-zero excluded", -1, 1, MNumber::Integer, 1, -1, 0, 0, {MNumber::Integer}, 1, 1},
        {"decimal two places",
         -3,
         3,
         MNumber::Decimal,
         0,
         0,
         0,
         2,
         {MNumber::Decimal, MNumber::Integer},
         -3,
         3},
        {"decimal drawn places", 0, 1, MNumber::Decimal, 0, 1, 0, 0, {MNumber::Decimal}, 0, 1},
        {"fraction positive", 0, 9, kRandomFraction, 0, 0, 0, 0, {MNumber::Fraction, MNumber::Integer}, 0, 9},
        {"fraction signed non-zero",
         -4,
         6,
         kRandomFraction,
         1,
         1,
         0,
         0,
         {MNumber::Fraction, MNumber::Integer},
         -4,
         6},
        {"fraction given denominator",
         1,
         1,
         kRandomFraction,
         0,
         0,
         6,
         0,
         {MNumber::Fraction, MNumber::Integer},
         1,
         1},
        {"mixed small",
         1,
         5,
         MNumber::Mixed,
         0,
         0,
         0,
         0,
         {MNumber::Mixed, MNumber::Fraction, MNumber::Integer},
         -3,
         5},
        {"mixed wide",
         -10,
         40,
         MNumber::Mixed,
         0,
         0,
         0,
         0,
         {MNumber::Mixed, MNumber::Fraction, MNumber::Integer},
         -10,
         40},
        {"fraction or mixed",
         2,
         8,
         kRandomFractionOrMixed,
         1,
         0,
         0,
         0,
         {MNumber::Mixed, MNumber::Fraction, MNumber::Integer},
         0,
         8},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= seedCount; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            vnSrand(seed);
            for (int i = 0; i < drawsPerSeed; ++i) {
                const MExpression e = getRand(row.low, row.high, row.kind, row.nonZero, row.excluded,
                                              row.denominator, row.decimals);
                ASSERT_TRUE(e.isValid());
                // A tree of unexpected shape gives 0, which no row allows, so it fails here before
                // its value is used.
                const int kind = numberKind(e);
                ASSERT_TRUE(row.allowedKinds.count(kind)) << "kind " << kind;
                const double v = valueOf(e);
                // Fractions bound their denominator, not their value: at most 2 in size.
                const bool fraction = kind == MNumber::Fraction;
                // Fractions from a fraction row are checked by size. A fraction that a mixed row
                // simplified to meets neither this branch nor the next, as low and high do not
                // bound it.
                if (row.kind == kRandomFraction && fraction) {
                    ASSERT_LE(std::fabs(v), 2.0);
                    if (row.low >= 0) {
                        ASSERT_GT(v, 0.0);
                    }
                } else if (!fraction) {
                    // A mixed number's whole part keeps to the range; its fraction part may pass the top.
                    const double whole = kind == MNumber::Mixed ? std::trunc(v) : v;
                    // With high 5, a drawn 5 3/4 is compared as 5.
                    ASSERT_GE(whole, row.minValue);
                    ASSERT_LE(whole, row.maxValue);
                }
                // Decimals drawn from a real range avoid zero even when nonZero is 0.
                if (row.nonZero || row.kind == MNumber::Decimal) {
                    ASSERT_NE(v, 0.0);
                }
                // An excluded value of 0 means that nothing is excluded; zero is ruled out through
                // nonZero instead.
                if (row.excluded != 0) {
                    ASSERT_NE(v, static_cast<double>(row.excluded));
                }
                if (row.kind == MNumber::Decimal && row.decimals > 0) {
                    ASSERT_NEAR(v * 100, std::round(v * 100), 1e-9);
                }
                // Testing the product rather than the printed denominator lets reduced results
                // pass: 4/6 simplified to 2/3 still gives 2/3 * 6 = 4.
                if (row.denominator > 1 && fraction) {
                    ASSERT_NEAR(v * row.denominator, std::round(v * row.denominator), 1e-9);
                }
            }
        }
    }
}

// Reseeding before each call puts the generator in the same state, so getRand and getRandom must
// build identical trees from identical arguments.
TEST(MRandomExpression, SameSeedGivesSameDrawsAndTwinAgrees)
{
    // The casts give the braced list a single element type, without which it could not be deduced.
    for (int kind : {int(MNumber::Integer), int(MNumber::Decimal), int(MNumber::Mixed), kRandomFraction}) {
        SCOPED_TRACE(kind);
        vnSrand(77);
        const MExpression a = getRand(-6, 12, kind, 1, 2, 0, 0);
        vnSrand(77);
        const MExpression b = getRandom(-6, 12, kind, 1, 2, 0, 0);
        EXPECT_TRUE(a.treeEqualExact(b));
    }
}

// Covers arguments that leave nothing to return. From 0 to 1, non-zero with 1 excluded, no
// candidate remains, so redrawing until one fits would never end. The reversed range 4 to 1 would
// answer its lower bound 4, but 4 is excluded. Unknown kinds must also give an invalid expression.
TEST(MRandomExpression, RangesWithoutAnAllowedValueFailInsteadOfSpinning)
{
    struct Row
    {
        const char* name;
        long low, high;
        int kind, nonZero, excluded;
    } rows[] = {
        {"single excluded value", 4, 4, MNumber::Integer, 0, 4},
        {"reversed range at excluded bound", 4, 1, MNumber::Integer, 0, 4},
        {"pair of zero and excluded", 0, 1, MNumber::Integer, 1, 1},
        {"decimal single excluded value", 3, 3, MNumber::Decimal, 0, 3},
        {"unknown kind", 1, 9, 17, 0, 0},
        {"kind zero", 1, 9, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(5);
        EXPECT_FALSE(getRand(row.low, row.high, row.kind, row.nonZero, row.excluded, 0, 0).isValid());
    }
}

// An empty range answers its lower bound without a draw, even 0 when non-zero is asked.
TEST(MRandomExpression, EmptyRangesAnswerTheirLowerBound)
{
    // Empty here means low >= high, so 5 to 5 counts as well as 7 to 3.
    struct Row
    {
        const char* name;
        long low, high;
        int kind, nonZero, excluded, decimals;
        const char* printed;
    } rows[] = {
        {"integer single value", 5, 5, MNumber::Integer, 1, 0, 0, "5"},
        {"integer reversed", 7, 3, MNumber::Integer, 0, 2, 0, "7"},
        {"integer only zero, non-zero asked", 0, 0, MNumber::Integer, 1, 0, 0, "0"},
        {"decimal only zero", 0, 0, MNumber::Decimal, 0, 0, 2, "0"},
        {"decimal reversed", 3, 1, MNumber::Decimal, 0, 0, 1, "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(3);
        const MExpression e =
            getRand(row.low, row.high, row.kind, row.nonZero, row.excluded, 0, row.decimals);
        // Shows whether getRand used the generator: after a call without draws, the next number is
        // still the first one of seed 3. A single draw inside would make it the second.
        const int next = vnRand();
        vnSrand(3);
        EXPECT_EQ(vnRand(), next) << "no draw was made";
        // The kind is asserted first because e.term is read on the next line.
        ASSERT_EQ(e.getType(), ETTERM);
        EXPECT_EQ(text(e.term.print()), row.printed);
    }
}

// Populations of draws: exclusions, steps, denominators and how often the rarer whole parts come.
TEST(MRandomExpression, WorkedPopulations)
{
    int seen4 = 0;
    std::set<long> decimalSteps;
    std::set<long> denominators;
    int wideWholeParts = 0;
    int mixedCount = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // All draws of one pass come from this seed in sequence, so adding, removing or moving a
        // call changes every later draw in the pass and the tallies below.
        vnSrand(seed);
        const MExpression integer = getRand(3, 5, MNumber::Integer, 0, 4, 0, 0);
        seen4 += valueOf(integer) == 4;

        // Ten draws for each of 400 seeds make 4000, about 40 on average for each of the 101 steps
        // that must all appear.
        for (int k = 0; k < 10; ++k) {
            const MExpression decimal = getRand(1, 2, MNumber::Decimal, 0, 0, 0, 2);
            const double d = valueOf(decimal);
            ASSERT_GE(d, 1.0);
            ASSERT_LE(d, 2.0);
            ASSERT_NEAR(d * 100, std::round(d * 100), 1e-9);
            // A decimal that lands on a whole value must come back as an integer: 2.00 is Integer,
            // 1.37 is Decimal.
            ASSERT_EQ(numberKind(decimal), d == std::round(d) ? MNumber::Integer : MNumber::Decimal);
            // Rounding matters here: 1.15 * 100 is slightly below 115 in binary, and truncation
            // would file it under 114.
            decimalSteps.insert(std::lround(d * 100));
        }
        // The range spans zero and nonZero is 0, yet a decimal draw must still not be zero.
        ASSERT_NE(valueOf(getRand(-1, 1, MNumber::Decimal, 0, 0, 0, 0)), 0.0);

        const MExpression fraction = getRand(2, 6, kRandomFraction, 0, 0, 0, 0);
        const double f = valueOf(fraction);
        if (numberKind(fraction) == MNumber::Integer) {
            // The integer branch gives 2 to 6; a whole quotient such as 4/2 gives 1 or 2.
            ASSERT_GE(f, 1.0);
            ASSERT_LE(f, 6.0);
        } else {
            ASSERT_EQ(numberKind(fraction), MNumber::Fraction) << printed(fraction);
            ASSERT_GT(f, 0.0);
            ASSERT_LE(f, 2.0);
            long denominator = 0;
            // A denominator of 1 cannot reach this point, since whole values took the branch
            // above.
            ASSERT_TRUE(fraction.children[1]->isInteger(denominator));
            ASSERT_GE(denominator, 2);
            ASSERT_LE(denominator, 6);
            denominators.insert(denominator);
        }

        const MExpression mixed = getRand(2, 10, MNumber::Mixed, 0, 0, 4, 0);
        const double m = valueOf(mixed);
        if (numberKind(mixed) == MNumber::Integer) {
            ASSERT_GE(m, 2.0);
            ASSERT_LE(m, 10.0);
            // Ends the pass for this seed, so a check added below runs for mixed results only.
            continue;
        }
        ASSERT_EQ(numberKind(mixed), MNumber::Mixed) << printed(mixed);
        const double whole = std::trunc(m);
        const double part = m - whole;
        // Quarters are exact in binary, so equality is reliable. A part of 2/4 would show up as
        // 0.5 and fail.
        ASSERT_TRUE(part == 0.25 || part == 0.75) << printed(mixed);
        ASSERT_GE(whole, 2.0);
        ASSERT_LE(whole, 10.0);
        ++mixedCount;
        wideWholeParts += whole > 5;
    }
    EXPECT_EQ(seen4, 0);
    EXPECT_EQ(decimalSteps.size(), 101u) << "1.00 to 2.00 in steps of 0.01 all appear in 4000 draws";
    EXPECT_EQ(denominators, (std::set<long>{2, 3, 4, 5, 6}));
    // Whole parts above high / 2 come only from the 5 percent branch.
    EXPECT_LT(wideWholeParts, mixedCount / 8);
}

// The bounds exceed 32 bits, the fraction denominator is the largest 32-bit signed integer, and 40
// decimals are more than a double can hold. Either an invalid expression or one with a decimal
// value is accepted; asDecimal is called on valid ones only.
TEST(MRandomExpression, HostileArgumentsStayBounded)
{
    vnSrand(9);
    for (int kind : {int(MNumber::Integer), int(MNumber::Decimal), int(MNumber::Mixed), kRandomFraction}) {
        SCOPED_TRACE(kind);
        for (long low : {-9000000000L, -1L, 3L}) {
            const MExpression e =
                getRand(low, 9000000000L, kind, 1, 0, kind == kRandomFraction ? 2147483647 : 0, 40);
            double v = 0;
            EXPECT_TRUE(!e.isValid() || e.asDecimal(v, 0, 0.0));
        }
    }
}

TEST(MRandomExpression, IntegerTriplesArePythagorean)
{
    for (int limit : {-3, 5, 13, 30, 100, 1000000}) {
        SCOPED_TRACE(limit);
        for (unsigned seed = 1; seed <= seedCount; ++seed) {
            vnSrand(seed);
            int a = 0, b = 0, c = 0;
            getRandomRightTriangleSides(a, b, c, limit);
            ASSERT_GT(a, 0);
            ASSERT_LE(a, b);
            // 3, 4, 5 is the smallest triple, so limits below 5, even negative ones, still allow a
            // hypotenuse of 5.
            ASSERT_LE(c, std::max(limit, 5));
            // Widening before multiplying avoids int overflow: with limit 1000000 a square can
            // reach 10^12.
            ASSERT_EQ(long(a) * a + long(b) * b, long(c) * c) << "seed " << seed;
        }
    }
}

// The chances the draw is said to take each table row with are the shares it takes them in.
TEST(MRandomExpression, TripleChancesAreTheDrawsShares)
{
    constexpr int draws = 20000;
    for (int limit : {5, 8, 30, 50, 100}) {
        SCOPED_TRACE(limit);
        const std::vector<double> chances = rightTriangleTripleChances(limit);
        ASSERT_EQ(chances.size(), size_t(kPythagoreanTripleCount));
        double total = 0;
        for (const double c : chances)
            total += c;
        EXPECT_NEAR(total, 1.0, 1e-9);
        std::vector<int> counts(kPythagoreanTripleCount, 0);
        vnSrand(unsigned(limit) * 7919u + 3u);
        for (int n = 0; n < draws; ++n) {
            int a = 0, b = 0, c = 0;
            getRandomRightTriangleSides(a, b, c, limit);
            // Dividing by the common divisor maps a scaled triple to its table row: 6, 8, 10
            // becomes 3, 4 and counts for that row. A draw that matches no row is counted nowhere
            // and lowers the measured shares.
            const int common = std::gcd(a, b);
            for (int row = 0; row < kPythagoreanTripleCount; ++row)
                counts[size_t(row)] +=
                    kPythagoreanTriples[row][0] == a / common && kPythagoreanTriples[row][1] == b / common;
        }
        for (int row = 0; row < kPythagoreanTripleCount; ++row) {
            const double p = chances[size_t(row)];
            // The tolerance is 4.5 standard errors of a share over 20000 draws: for p = 0.5 that
            // is 4.5 * 0.0035, about 0.016. For p = 0 or 1 just the 1e-9 remains, so such a row
            // must be hit never or on every draw.
            EXPECT_NEAR(counts[size_t(row)] / double(draws), p, 4.5 * std::sqrt(p * (1 - p) / draws) + 1e-9)
                << "row " << row;
        }
    }
}

// This overload returns the sides as expressions, so the theorem is checked on their decimal
// values. The tolerance scales with h * h because rounding errors grow with the size of the sides.
// Sizes down to -4 must still give positive legs.
TEST(MRandomExpression, RightTriangleSidesSatisfyPythagoras)
{
    for (int percentIntegral : {0, 30, 100}) {
        for (int maxSize : {-4, 1, 2, 3, 10, 50, 400}) {
            SCOPED_TRACE("percent " + std::to_string(percentIntegral) + " size " + std::to_string(maxSize));
            for (unsigned seed = 1; seed <= seedCount * 3; ++seed) {
                vnSrand(seed);
                MExpression a, b, c;
                getRandomRightTriangleSides(a, b, c, maxSize, percentIntegral);
                const double x = valueOf(a), y = valueOf(b), h = valueOf(c);
                ASSERT_GT(x, 0.0) << "seed " << seed;
                ASSERT_GT(y, 0.0) << "seed " << seed;
                ASSERT_NEAR(x * x + y * y, h * h, 1e-9 * h * h) << "seed " << seed;
            }
        }
    }
}

} // namespace
