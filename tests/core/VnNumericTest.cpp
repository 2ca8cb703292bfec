/*
 * Pins down the numeric helpers with tables of edge cases and, where a simple definition exists,
 * with slow reference loops that the fast routines must match. Many rows fix the value that stands
 * for failure, such as 0 from the counting functions and -1 from MulDiv and the searches. The
 * expected values assume a 64-bit long and a 32-bit int. Rounding cases share one rule, halves
 * going away from zero, while the floor and ceiling helpers are tested apart.
 */
#include "core/VnNumeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// The factor widens the tolerance: a gap of 2e-6 at 1e9 passes with 400 and fails with 4.
struct EqualRow
{
    const char* name;
    double a;
    double b;
    double factor;
    bool equal;
};

TEST(VnNumericTest, AreEqualToleratesRoundingNoise)
{
    // The tolerance has two parts. Near zero an absolute floor applies, so 1e-14 equals 0 but
    // 1e-13 does not; for large values it grows with the operands, so 1e-9 at a million is noise.
    // Infinity minus infinity is NaN, which no comparison of the difference can accept.
    const EqualRow rows[] = {
        {"sum of tenths", 0.1 + 0.2, 0.3, 4, true},
        {"tiny against zero", 1e-14, 0, 4, true},
        {"absolute floor 1e-13 is strict", 1e-13, 0, 4, false},
        {"large values, relative", 1e6, 1e6 + 1e-9, 4, true},
        {"a millionth apart", 1, 1 + 1e-6, 4, false},
        {"opposite signs", 1e-7, -1e-7, 4, false},
        {"bigger factor widens", 1e9, 1e9 + 2e-6, 400, true},
        {"same factor narrower", 1e9, 1e9 + 2e-6, 4, false},
        {"identical huge values", 1e300, 1e300, 0, true},
        {"infinities are not equal", INFINITY, INFINITY, 4, false},
        {"NaN is never equal", NAN, NAN, 4, false},
    };
    for (const EqualRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(areEqual(row.a, row.b, row.factor), row.equal);
        // Swapped operands must give the same answer, so the tolerance cannot depend on one side
        // only.
        EXPECT_EQ(areEqual(row.b, row.a, row.factor), row.equal);
    }
    EXPECT_TRUE(areWithinThreshold(1.0, 1.4, 0.5));
    // 1.0, 1.5 and 0.5 are exact in binary, so the difference equals the threshold and shows that
    // the bound is exclusive.
    EXPECT_FALSE(areWithinThreshold(1.0, 1.5, 0.5));
    EXPECT_FALSE(areWithinThreshold(1.5, 1.0, 0.5));
}

TEST(VnNumericTest, IntegralityTests)
{
    // The value lies 1e-13 from 3, close enough under a factor of 400.
    EXPECT_TRUE(isInteger(3.0000000000001, 400));
    EXPECT_FALSE(isInteger(3.001, 400));
    EXPECT_TRUE(isInteger(-2.0, 4));
    EXPECT_FALSE(isInteger(3e9, 400)) << "beyond the 32-bit range";
    EXPECT_FALSE(isInteger(NAN, 400));
    // 3e9 is above INT_MAX but fits a long; 1e19 is above 2^63, about 9.22e18, and fits neither.
    EXPECT_TRUE(isLong(3e9, 400));
    EXPECT_FALSE(isLong(1e19, 400));
    EXPECT_FALSE(isLong(INFINITY, 400));

    EXPECT_TRUE(isMultipleOf(12.0, 4));
    EXPECT_FALSE(isMultipleOf(12.5, 4));
    EXPECT_FALSE(isMultipleOf(13.0, 4));
    // A divisor of 0 must answer false before any remainder is taken, as an integer remainder by
    // zero is undefined.
    EXPECT_FALSE(isMultipleOf(12.0, 0));
    EXPECT_TRUE(isMultipleOf(static_cast<double>(INT_MIN), -1)) << "INT_MIN % -1 must not trap";
    EXPECT_FALSE(isMultipleOf(1e12, 2)) << "not an int";

    EXPECT_TRUE(isFinite(1.0));
    EXPECT_FALSE(isFinite(INFINITY));
    EXPECT_FALSE(isFinite(NAN));
}

struct RoundRow
{
    const char* name;
    double x;
    int expected;
};

TEST(VnNumericTest, RoundToIntGoesHalfAwayFromZero)
{
    // 0.49999999999999994 is the largest double below a half. Adding 0.5 to it rounds up to 1.0,
    // so an implementation by floor(x + 0.5) would return 1 instead of 0. Out-of-range values
    // saturate because converting them straight to int is undefined.
    const RoundRow rows[] = {
        {"positive half", 2.5, 3},
        {"negative half", -2.5, -3},
        {"small negative", -0.4, 0},
        {"just below a half", 0.49999999999999994, 0},
        {"negative just below a half", -0.49999999999999994, 0},
        {"one and a half", 1.5, 2},
        {"saturates high", 1e12, INT_MAX},
        {"saturates low", -1e12, INT_MIN},
        {"NaN gives 0", NAN, 0},
    };
    for (const RoundRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(roundToInt(row.x), row.expected);
    }
    // This is 2^52 + 1, where neighbouring doubles are 1 apart. Adding 0.5 would make a tie that
    // goes to the even neighbour, 4503599627370498.
    EXPECT_EQ(roundToLong(4503599627370497.0), 4503599627370497L) << "odd values above 2^52 stay";
    EXPECT_EQ(roundToLong(-2.5), -3L);
    EXPECT_EQ(roundToLong(1e30), LONG_MAX);
}

TEST(VnNumericTest, FloorAndCeiling)
{
    // Down means towards minus infinity, not towards zero, so -1.5 gives -2 where a plain cast
    // gives -1.
    EXPECT_EQ(roundDown(-1.5), -2);
    EXPECT_EQ(roundUp(-1.5), -1);
    EXPECT_EQ(roundUp(2.0), 2);
    EXPECT_EQ(roundDown(2.0), 2);
    EXPECT_EQ(roundDown(2.9), 2);
    // The long variants are needed here: 6e9 is beyond int, and the .5 is still exact in a double
    // of this size.
    EXPECT_EQ(longRoundDown(-6e9 - 0.5), -6000000001L);
    EXPECT_EQ(longRoundUp(6e9 + 0.5), 6000000001L);
    EXPECT_EQ(roundUp(1e20), INT_MAX);
}

// n is the number of parts in a unit, not a count of digits: 10 rounds to tenths, 2 to halves. For
// example, 2.26 * 2 = 4.52 rounds to 5, and 5 / 2 = 2.5.
struct DecimalRoundRow
{
    const char* name;
    double x;
    int n;
    double expected;
};

TEST(VnNumericTest, RoundToFractionHasMillionthSlack)
{
    // The slack applies to the scaled value. 0.14999995 * 10 = 1.4999995 is within a millionth of
    // 1.5 and goes up to 2, giving 0.2, while 0.149 * 10 = 1.49 stays at 1. It also covers
    // decimals such as 2.345 that have no exact double.
    const DecimalRoundRow rows[] = {
        {"negative half away from zero", -1.25, 10, -1.3},
        {"positive half", 1.25, 10, 1.3},
        {"less than a millionth below the half", 0.14999995, 10, 0.2},
        {"clearly below the half", 0.149, 10, 0.1},
        {"negative slack", -0.14999995, 10, -0.2},
        {"hundredths", 2.345, 100, 2.35},
        {"halves", 2.26, 2, 2.5},
        {"whole already", 7.0, 10, 7.0},
        {"n of zero leaves the value", 1.2345, 0, 1.2345},
    };
    for (const DecimalRoundRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(round(row.x, row.n), row.expected, 1e-12);
    }
}

TEST(VnNumericTest, MultiplesAndSignificantFigures)
{
    // 7.5 / 5 = 1.5 rounds to 2, hence 10. A multiple of 0 returns the value unchanged, in the
    // double and the int form alike.
    EXPECT_DOUBLE_EQ(roundToNearestMultiple(7.5, 5), 10);
    EXPECT_DOUBLE_EQ(roundToNearestMultiple(-7.5, 5), -10);
    EXPECT_DOUBLE_EQ(roundToNearestMultiple(7.4, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToNearestMultiple(3.3, 0), 3.3);
    EXPECT_EQ(roundToNearestMultipleInt(-7, 5), -5);
    EXPECT_EQ(roundToNearestMultipleInt(8, 5), 10);
    EXPECT_EQ(roundToNearestMultipleInt(8, 0), 8);
    EXPECT_EQ(roundToNearestMultipleLong(12345678901L, 10), 12345678900L);
    // -15 / 10 = -1.5 rounds away from zero to -2; truncating integer division would give -10.
    EXPECT_EQ(roundToNearestMultipleLong(-15, 10), -20);

    // Two figures of -7.25 keep one decimal: -72.5 tenths become -73. The sign must not turn the
    // half the other way.
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(-7.25, 2), -7.3);
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(0, 3), 0);
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(123456, 2), 120000);
    EXPECT_NEAR(roundToSignificantFigures(0.0012345, 3), 0.00123, 1e-15);
    // Fifteen figures mean nine decimals here, so the scaled value is about 1.2e14, far beyond
    // int.
    EXPECT_NEAR(roundToSignificantFigures(123456.789, 15), 123456.789, 1e-9) << "many digits do not overflow";

    // An inch has 1440 twips, so 1.5 gives 2160; 10 mm are 566.93 twips and round to 567.
    EXPECT_EQ(inchesToTWIPS(1.5), 2160);
    EXPECT_EQ(inchesToTWIPS(-1.0 / 2880), -1) << "half a twip, away from zero";
    EXPECT_EQ(millimetersToTWIPS(25.4), 1440);
    EXPECT_EQ(millimetersToTWIPS(10), 567);
}

struct MulDivRow
{
    const char* name;
    int a;
    int b;
    int c;
    int expected;
};

TEST(VnNumericTest, MulDivRoundsHalfAwayAndFailsOnOverflow)
{
    // The product needs 64 bits: 65536 * 65536 is 2^32, which divided by 4 is 2^30 and fits, but
    // divided by 1 does not and gives -1. That is also what division by zero returns. Since -1 can
    // be a true quotient as well, the result alone does not tell a caller which case occurred.
    const MulDivRow rows[] = {
        {"positive half", 3, 5, 2, 8},
        {"negative product", -3, 5, 2, -8},
        {"negative divisor", 3, 5, -2, -8},
        {"both negative", -3, 5, -2, 8},
        {"below the half", 1, 1, 3, 0},
        {"negative below the half", -1, 1, 3, 0},
        {"zero product", 0, 5, -2, 0},
        {"exact", 6, 7, 3, 14},
        {"divisor zero", 1, 1, 0, -1},
        {"quotient above int", 65536, 65536, 1, -1},
        {"wide product fits after division", 65536, 65536, 4, 1073741824},
        {"quotient below int", -65536, 65536, 1, -1},
        {"int minimum fits", INT_MIN, 1, 1, INT_MIN},
        {"extremes", INT_MIN, INT_MIN, -1, -1},
    };
    for (const MulDivRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.expected);
    }
}

TEST(VnNumericTest, GreatestCommonAndSquareFactors)
{
    // A zero operand gives 1 here, not the other number as in the usual mathematical definition.
    // Signs are ignored.
    EXPECT_EQ(GCF(0, 12), 1);
    EXPECT_EQ(GCF(12, 0), 1);
    EXPECT_EQ(GCF(-12, 18), 6);
    EXPECT_EQ(GCF(-12, -18), 6);
    EXPECT_EQ(GCF(17, 5), 1);
    // The magnitude of LONG_MIN is 2^63, one more than LONG_MAX, so it cannot be negated in a
    // signed long.
    EXPECT_EQ(GCF(LONG_MIN, 6), 2);
    EXPECT_EQ(GCF(LONG_MIN, LONG_MIN), 1) << "2^63 does not fit";

    struct Row
    {
        long n;
        long expected;
    };
    // The result is the largest perfect square that divides n, with the sign ignored: 72 = 36 * 2
    // gives 36 and -50 gives 25. Zero gives 1. LONG_MIN is -2^63, whose largest square factor is
    // 2^62, and the last row is the square of 2147483647.
    const Row rows[] = {{3, 1},
                        {-3, 1},
                        {4, 4},
                        {8, 4},
                        {72, 36},
                        {-50, 25},
                        {1000, 100},
                        {0, 1},
                        {1, 1},
                        {49 * 3, 49},
                        {9 * 25 * 7, 225},
                        {LONG_MIN, 4611686018427387904L},
                        {9223372036854775783L, 1},
                        {4611686014132420609L, 4611686014132420609L}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(GPSF(row.n), row.expected);
    }
}

// The square-factor search stops at the cube root; compare with the plain definition.
TEST(VnNumericTest, GreatestPerfectSquareFactorMatchesDefinition)
{
    for (long n = 1; n < 5000; ++n) {
        long best = 1;
        // Divisors are tried in rising order, so the last hit is the greatest: for 72 the hits are
        // 1, 4, 9 and 36.
        for (long s = 1; s * s <= n; ++s)
            if (n % (s * s) == 0)
                best = s * s;
        ASSERT_EQ(GPSF(n), best) << n;
    }
    // The cube root of three times this square is about 14422, far below 1000003, so the search
    // ends before reaching the prime. The square has to be recognised in what remains.
    const long bigSquareOfPrime = 1000003L * 1000003L;
    EXPECT_EQ(GPSF(bigSquareOfPrime * 3), bigSquareOfPrime);
    // The product is only 225 less than 1000018 squared, so a square test that trusts an
    // approximate root would be caught.
    EXPECT_EQ(GPSF(1000003L * 1000033L), 1) << "two large primes";
}

TEST(VnNumericTest, PrimesMatchTrialDivision)
{
    auto reference = [](long n) {
        if (n < 2)
            return false;
        for (long d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return true;
    };
    // Starting below zero covers negatives, 0 and 1, none of which are prime.
    for (long n = -5; n < 20000; ++n)
        ASSERT_EQ(isPrime(n), reference(n)) << n;
    // Each result becomes the next start, which walks the first 500 primes up to 3571. Finding no
    // prime in the gap and a prime at its end proves that next is the smallest one above p.
    long p = 1;
    for (int i = 0; i < 500; ++i) {
        const long next = getNextPrime(p);
        for (long k = p + 1; k < next; ++k)
            ASSERT_FALSE(reference(k)) << k;
        ASSERT_TRUE(reference(next)) << next;
        p = next;
    }
}

TEST(VnNumericTest, NextPrimeEdges)
{
    struct Row
    {
        long n;
        long expected;
    };
    // The result is strictly greater than n, so 2 gives 3, and anything below 2 gives 2.
    // 9223372036854775783 is the largest prime a signed 64-bit long can hold; from there on the
    // answer is 0.
    const Row rows[] = {{-5, 2},
                        {0, 2},
                        {1, 2},
                        {2, 3},
                        {3, 5},
                        {4, 5},
                        {5, 7},
                        {13, 17},
                        {28, 29},
                        {29, 31},
                        {840, 853},
                        {1000000, 1000003},
                        {2147483646, 2147483647},
                        {9223372036854775782L, 9223372036854775783L},
                        {9223372036854775783L, 0},
                        {LONG_MAX, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(getNextPrime(row.n), row.expected);
    }
    EXPECT_TRUE(isPrime(9223372036854775783L));
    EXPECT_FALSE(isPrime(3215031751L)) << "a strong pseudoprime to bases 2, 3, 5 and 7";
    // Both factors are primes close to 2^31, so trial division by small numbers alone cannot
    // expose the product.
    EXPECT_FALSE(isPrime(2147483647L * 2147483629L));
    EXPECT_FALSE(isPrime(841));
}

// In both result columns 0 stands for no selection as well as for a count that does not fit a
// long.
struct CountRow
{
    const char* name;
    long n;
    long r;
    long combinations;
    long permutations;
};

TEST(VnNumericTest, CombinationsAndPermutations)
{
    // C(62,31) fits, but stepping there from C(62,30), about 4.5e17, by multiplying by 32 before
    // dividing by 31 would pass 2^63. The rows with n = 0 and r = 0 differ on purpose: one
    // combination, but 0 permutations.
    const CountRow rows[] = {
        {"r zero", 5, 0, 1, 1},
        {"n zero: one empty selection", 0, 0, 1, 0},
        {"n zero, r one", 0, 1, 0, 0},
        {"negative n", -2, 0, 0, 0},
        {"r above n", 3, 4, 0, 0},
        {"negative r", 5, -1, 0, 0},
        {"r one", 7, 1, 7, 7},
        {"r equals n", 6, 6, 1, 720},
        {"six choose two", 6, 2, 15, 30},
        {"five two", 5, 2, 10, 20},
        {"symmetric", 10, 8, 45, 1814400},
        {"large combination fits", 66, 33, 7219428434016265740L, 0},
        {"intermediate would overflow 64 bits", 62, 31, 465428353255261088L, 0},
        {"combination overflows", 68, 34, 0, 0},
        {"largest permutation", 20, 20, 1, 2432902008176640000L},
        {"permutation overflows", 21, 21, 1, 0},
    };
    for (const CountRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(numberCombinations(row.n, row.r), row.combinations);
        EXPECT_EQ(numberPermutations(row.n, row.r), row.permutations);
    }
    // Pascal's rule as an oracle over every value that fits.
    for (long n = 2; n < 67; ++n)
        for (long r = 1; r < n; ++r)
            ASSERT_EQ(numberCombinations(n, r),
                      numberCombinations(n - 1, r - 1) + numberCombinations(n - 1, r))
                << n << " " << r;
}

TEST(VnNumericTest, Factorials)
{
    EXPECT_EQ(factorialInt(-1), 0);
    EXPECT_EQ(factorialInt(0), 1);
    EXPECT_EQ(factorialInt(1), 1);
    EXPECT_EQ(factorialInt(5), 120);
    EXPECT_EQ(factorialInt(20), 2432902008176640000L);
    EXPECT_EQ(factorialInt(21), 0) << "overflow gives the failure value, not a wrapped number";
    // An argument this large has to fail as 21 does, without a loop that counts up to it.
    EXPECT_EQ(factorialInt(LONG_MAX), 0);
}

TEST(VnNumericTest, OrderingHelpers)
{
    double a = 3;
    double b = 1;
    sort(a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    sort(a, b);
    EXPECT_EQ(a, 1);

    std::vector<int> values = {3, INT_MIN, 7, INT_MAX, -1, 7};
    sortDescending(values.data(), static_cast<int>(values.size()));
    EXPECT_EQ(values, (std::vector<int>{INT_MAX, 7, 7, 3, -1, INT_MIN})) << "extremes do not overflow";
    // A count of 0 must leave the pointer untouched.
    sortDescending(nullptr, 0);

    // -3 is expected first, so bytes compare as signed values; as unsigned it would be 253 and
    // come last.
    char letters[] = {'c', 'a', static_cast<char>(-3), 'b'};
    std::qsort(letters, 4, 1, compareChar);
    EXPECT_EQ(letters[0], static_cast<char>(-3));
    EXPECT_EQ(letters[3], 'c');

    int sorted[] = {1, 3, 5, 7, 9, 11};
    EXPECT_EQ(binarySearch(sorted, 6, 7), 3);
    EXPECT_EQ(binarySearch(sorted, 6, 1), 0);
    EXPECT_EQ(binarySearch(sorted, 6, 11), 5);
    // 4 falls between two elements, and the search reports -1 rather than a place to insert it.
    EXPECT_EQ(binarySearch(sorted, 6, 4), -1);
    EXPECT_EQ(binarySearch(sorted, 0, 1), -1);
    EXPECT_EQ(binarySearch(nullptr, 0, 1), -1);
}

TEST(VnNumericTest, MinimaAndMaxima)
{
    double doubles[] = {2.5, -1, 7, 3};
    EXPECT_EQ(minimum(doubles, 4), -1);
    EXPECT_EQ(maximum(doubles, 4), 7);
    EXPECT_EQ(maximum(doubles, 1), 2.5);
    // Without elements the result is 0, which a caller cannot tell from a real extreme of 0; a
    // negative count is treated the same way.
    EXPECT_EQ(maximum(doubles, 0), 0);
    int ints[] = {4, 9, -2};
    EXPECT_EQ(minimum(ints, 3), -2);
    EXPECT_EQ(maximum(ints, 3), 9);
    EXPECT_EQ(minimum(ints, -1), 0);

    EXPECT_EQ(maximum(1.0, 2.0), 2);
    // The extreme moves between first, middle and last place in these calls, so an overload that
    // skips an operand fails.
    EXPECT_EQ(maximum(1.0, 5.0, 2.0), 5);
    EXPECT_EQ(maximum(1.0, 5.0, 2.0, 8.0), 8);
    EXPECT_EQ(maximum(9.0, 5.0, 2.0, 8.0, -1.0), 9);
    EXPECT_EQ(minimum(1.0, 2.0), 1);
    EXPECT_EQ(minimum(3.0, 5.0, 2.0), 2);
    EXPECT_EQ(minimum(3.0, 5.0, 2.0, -8.0), -8);
    EXPECT_EQ(minimum(3.0, 5.0, 2.0, 8.0, -1.0), -1);
    // The fold keeps the second operand unless the first is strictly better.
    EXPECT_TRUE(std::isnan(maximum(1.0, NAN)));
    // Comparisons with NaN are false, so the second operand wins in both calls: NaN is returned
    // above and 1 here.
    EXPECT_EQ(maximum(NAN, 1.0), 1);
}

TEST(VnNumericTest, RotationsAndPowMod)
{
    EXPECT_EQ(leftRotate(1, 1), 2);
    EXPECT_EQ(leftRotate(INT_MIN, 1), 1);
    // Counts are taken modulo 32, since shifting a 32-bit value by 32 is undefined. 36 acts as 4,
    // which moves one hex digit round.
    EXPECT_EQ(leftRotate(0x12345678, 32), 0x12345678);
    EXPECT_EQ(leftRotate(0x12345678, 36), 0x23456781);
    EXPECT_EQ(rightRotate(1, 1), INT_MIN);
    EXPECT_EQ(rightRotate(0x12345678, 0), 0x12345678);
    // Counts up to 69 go past two full turns, and the right rotation must undo the left one each
    // time.
    for (unsigned char n = 0; n < 70; ++n)
        ASSERT_EQ(rightRotate(leftRotate(0x2468ACE1, n), n), 0x2468ACE1) << int(n);

    EXPECT_EQ(powMod(2, 10, 1000), 24u);
    EXPECT_EQ(powMod(7, 0, 5), 1u);
    EXPECT_EQ(powMod(5, 0, 5), 0u) << "a base reducing to 0 is returned at once";
    EXPECT_EQ(powMod(1, 1000, 7), 1u);
    EXPECT_EQ(powMod(2, 5, 0), 0u) << "modulus 0 has no result";
    // Square-and-multiply against repeated multiplication, moduli up to the 32-bit limit.
    const int bases[] = {-1, 2, 3, 65537, INT_MAX, INT_MIN};
    const unsigned moduli[] = {1, 2, 97, 65536, 4294967291u, 4294967295u};
    for (int base : bases)
        for (unsigned m : moduli)
            for (unsigned exponent : {0u, 1u, 2u, 31u, 1000u}) {
                const unsigned long b = static_cast<unsigned>(base) % m;
                // Reduced bases 0 and 1 are their own result whatever the exponent, which keeps 0
                // to the power 0 at 0. Beyond that, both factors stay below 2^32, so each product
                // fits 64 bits.
                unsigned long expected = b <= 1 ? b : 1 % m;
                if (b > 1)
                    for (unsigned i = 0; i < exponent; ++i)
                        expected = expected * b % m;
                ASSERT_EQ(powMod(base, exponent, m), expected) << base << "^" << exponent << " mod " << m;
            }
}

TEST(VnNumericTest, GraphPrecision)
{
    struct Row
    {
        double x;
        double expected;
    };
    // The result is the largest round step that divides x, whatever its sign: 150 is not a
    // multiple of 100, so it gives 50, and 3.75 gives 0.25. Values within rounding noise of zero
    // count as zero and give 10000000. 0.33 gives -1 although 0.01 divides it, so steps that fine
    // are not offered; infinity and NaN give -1 too.
    const Row rows[] = {{0, 10000000}, {1e-14, 10000000}, {200, 200}, {2500, 2500},         {150, 50},
                        {30, 10},      {12, 2},           {7, 1},     {-150, 50},           {3.75, 0.25},
                        {0.5, 0.5},    {0.3, 0.1},        {0.33, -1}, {1.9999999999999, 2}, {INFINITY, -1},
                        {NAN, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        // The comparison is exact, so a step such as 0.1 must be the very double the literal
        // yields.
        EXPECT_EQ(getGraphPrecision(row.x), row.expected);
    }
}

} // namespace
