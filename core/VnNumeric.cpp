/*
 * Implements scalar helpers that keep no state between calls. Rounding to integers goes through
 * one saturating conversion, and the tests for whole numbers combine that rounding with the
 * tolerant comparison. Factor, prime and modular functions work on unsigned 64-bit values with
 * 128-bit products, so that intermediate results do not wrap. Counting functions check for
 * overflow as they multiply, and the array minima and maxima share one fold.
 */
#include "core/VnNumeric.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

// MulDiv multiplies two ints in a long, and the limits written out below are those of 64 bits; a
// 32-bit long would break both.
static_assert(sizeof(long) == 8, "the numeric helpers count on a 64-bit long");

namespace {

// The gap between 1.0 and the next larger double, 2^-52.
const double epsilon = 2.220446049250313e-16;
// Equal to 2^63 - 25. It ends the search in getNextPrime before the candidate could overflow.
const long largestLongPrime = 9223372036854775783L;

// A double conversion to an integer type is undefined outside its range; these saturate instead.
template <typename Integer>
Integer saturate(double x)
{
    // Tested first, because NaN fails both range comparisons and would reach the cast.
    if (std::isnan(x))
        return 0;
    // The upper limit as a double is 2^31 or 2^63 exactly, one above the largest value.
    const double upper = -static_cast<double>(std::numeric_limits<Integer>::min());
    // Infinity is caught here too. Values between the largest integer and the limit, such as
    // 2147483647.5 for int, pass on and are truncated into range.
    if (x >= upper)
        return std::numeric_limits<Integer>::max();
    if (x <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(x);
}

// Negates in unsigned arithmetic, so LONG_MIN gives 2^63 where -n would overflow.
unsigned long magnitude(long n)
{
    return n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
}

// The floating-point root is just an estimate; the two loops move it down or up to the exact
// floor. Squares are taken in 128 bits since (root + 1)^2 can exceed 64 bits.
unsigned long integerSquareRoot(unsigned long n)
{
    auto root = static_cast<unsigned long>(std::sqrt(static_cast<long double>(n)));
    while (root > 0 && static_cast<unsigned __int128>(root) * root > n)
        --root;
    while (static_cast<unsigned __int128>(root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

// m must not be 0. The full 128-bit product is reduced, so large moduli give exact results.
unsigned long mulMod(unsigned long a, unsigned long b, unsigned long m)
{
    return static_cast<unsigned long>(static_cast<unsigned __int128>(a) * b % m);
}

// Square and multiply, one exponent bit per turn. For 3^5 modulo 7 the base runs through 3, 2, 4
// and the result becomes 3, then 3 * 4 % 7 = 5. Starting from 1 % m makes the result 0 for m == 1.
unsigned long powModLong(unsigned long base, unsigned long exponent, unsigned long m)
{
    unsigned long result = 1 % m;
    base %= m;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
    }
    return result;
}

// Miller-Rabin with the first twelve primes as witnesses, which is exact below 3.3e24.
bool passesMillerRabin(unsigned long n)
{
    // Splits n - 1 into d * 2^shifts with d odd; 853 gives 213 * 4. n must be odd and larger than
    // every witness, which isPrime ensures, as a witness equal to n would reduce to 0 and reject a
    // prime.
    unsigned long d = n - 1;
    int shifts = 0;
    for (; (d & 1) == 0; d >>= 1)
        ++shifts;
    static const unsigned long witnesses[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (unsigned long witness : witnesses) {
        unsigned long x = powModLong(witness, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        // Squares up to shifts - 1 times in search of n - 1. A witness that never meets it proves
        // n composite.
        for (int i = 1; i < shifts && composite; ++i) {
            x = mulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

} // namespace

// Both bounds are strict, so a threshold of 0 gives false even for equal values; NaN gives false
// as well.
bool areWithinThreshold(const double& a, const double& b, double threshold)
{
    const double difference = a - b;
    return -threshold < difference && difference < threshold;
}

bool areEqual(const double& a, const double& b, double factor)
{
    const double difference = std::fabs(a - b);
    // Near zero the fixed 1e-13 applies; with factor 4 the relative part takes over once |a + b|
    // passes about 113. For two values near 1000 it is about 1.8e-12.
    const double tolerance = std::fmax(1e-13, std::fabs(a + b) * epsilon * factor);
    return difference < tolerance || difference < DBL_MIN;
}

bool isInteger(double x, double factor)
{
    // The negated form also rejects NaN. The half on either side admits values that still round to
    // a limit, such as 2147483647.0000001.
    if (!(x > INT_MIN - 0.5 && x < INT_MAX + 0.5))
        return false;
    return areEqual(x, roundToInt(x), factor);
}

bool isLong(double x, double factor)
{
    if (!(x > -9.2233720368547758e18 && x < 9.2233720368547758e18))
        return false;
    return areEqual(x, static_cast<double>(roundToLong(x)), factor);
}

bool isMultipleOf(double x, int n)
{
    // The range test precedes the cast, which is undefined for values an int cannot hold.
    if (n == 0 || !(x > INT_MIN - 1.0 && x < INT_MAX + 1.0))
        return false;
    const int whole = static_cast<int>(x);
    // The remainder in 64 bits, because INT_MIN % -1 overflows an int.
    return whole == x && static_cast<long>(whole) % n == 0;
}

bool isFinite(const double& x)
{
    return std::isfinite(x);
}

// std::round is exact; adding 0.5 first would round 0.49999999999999994 and odd values above 2^52 wrongly.
int roundToInt(double x)
{
    return saturate<int>(std::round(x));
}

long roundToLong(double x)
{
    return saturate<long>(std::round(x));
}

// Only the fraction is scaled, so a large whole part costs it no further precision. round(2.3, 4)
// scales 0.3 to 1.2, rounds that to 1 and returns 2.25; -2.375 scales to -1.5, becomes -2 and
// returns -2.5.
double round(double x, int n)
{
    if (n == 0)
        return x;
    const double whole = std::trunc(x);
    const double scaledFraction = (x - whole) * n;
    const double rounded =
        x >= 0 ? std::floor(scaledFraction + 0.500001) : std::ceil(scaledFraction - 0.500001);
    return rounded / n + whole;
}

int roundDown(double x)
{
    return saturate<int>(std::floor(x));
}

int roundUp(double x)
{
    return saturate<int>(std::ceil(x));
}

long longRoundDown(double x)
{
    return saturate<long>(std::floor(x));
}

long longRoundUp(double x)
{
    return saturate<long>(std::ceil(x));
}

double roundToNearestMultiple(double x, double step)
{
    if (step == 0)
        return x;
    return roundToInt(x / step) * step;
}

int roundToNearestMultipleInt(int a, int b)
{
    if (b == 0)
        return a;
    // The product is formed in double and saturates: 2147483647 to a multiple of 2 would be 2^31
    // and comes back as 2147483647.
    return roundToInt(static_cast<double>(roundToInt(static_cast<double>(a) / b)) * b);
}

// The quotient is rounded in 64 bits, so a quotient beyond the 32-bit range still gives a nearby multiple.
long roundToNearestMultipleLong(long a, long b)
{
    if (b == 0)
        return a;
    long product = 0;
    // When the multiple itself does not fit in 64 bits, a is returned unchanged.
    if (__builtin_mul_overflow(roundToLong(static_cast<double>(a) / b), b, &product))
        return a;
    return product;
}

double roundToSignificantFigures(double x, int digits)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    // The place value of the last digit kept. For 1234 and 2 digits it is 10^(3 - 2 + 1) = 100, so
    // 12.34 rounds to 12 and the result is 1200. For extreme exponents it can become 0 or
    // infinite, and x is then returned as it is.
    const double power = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - digits + 1);
    if (power == 0 || !std::isfinite(power))
        return x;
    // Rounded in double rather than int, so that many digits do not overflow.
    return std::round(x / power) * power;
}

int inchesToTWIPS(double inches)
{
    return roundToInt(inches * 1440);
}

int millimetersToTWIPS(double millimeters)
{
    return roundToInt(millimeters * 1440 / 25.4);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long product = static_cast<long>(a) * b;
    const long half = c / 2;
    // Moves the product half a divisor away from zero, so that the truncating division rounds: 7 *
    // 1 / 2 becomes 8 / 2 = 4. For a negative c, half is negative too, which is why the signs are
    // compared: 7 * 1 / -2 becomes 8 / -2 = -4.
    if ((product >= 0) == (c > 0))
        product += half;
    else
        product -= half;
    const long quotient = product / c;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return static_cast<int>(quotient);
}

long GCF(long a, long b)
{
    if (a == 0 || b == 0)
        return 1;
    unsigned long x = magnitude(a);
    unsigned long y = magnitude(b);
    // Euclid's algorithm on the magnitudes; the order of the arguments does not matter, as the
    // first turn swaps a smaller x. -12 and 18 run through (18, 12), (12, 6), (6, 0) and give 6.
    while (y != 0) {
        const unsigned long remainder = x % y;
        x = y;
        y = remainder;
    }
    // Only GCF(LONG_MIN, LONG_MIN) is 2^63; 1 keeps every caller's division valid.
    return x > static_cast<unsigned long>(LONG_MAX) ? 1 : static_cast<long>(x);
}

// Trial division only up to the cube root of what remains: the cofactor left then has at most two prime
// factors, so it holds a square factor exactly when it is a perfect square. Large primes stay fast.
long GPSF(long n)
{
    unsigned long remaining = magnitude(n);
    if (remaining < 4)
        return 1;
    unsigned long result = 1;
    // For 72, s = 2 takes out 4 and leaves 18, then drops a single 2 to leave 9. The loop ends as
    // 27 > 9, and the square 9 makes the result 36.
    for (unsigned long s = 2; s * s * s <= remaining; ++s) {
        while (remaining % (s * s) == 0) {
            remaining /= s * s;
            result *= s * s;
        }
        // Drops a prime that occurs once more, so that it cannot hide a square in the cofactor.
        if (remaining % s == 0)
            remaining /= s;
    }
    const unsigned long root = integerSquareRoot(remaining);
    if (root > 1 && root * root == remaining)
        result *= remaining;
    return static_cast<long>(result);
}

long getNextPrime(long n)
{
    if (n < 2)
        return 2;
    if (n >= largestLongPrime)
        return 0;
    for (long candidate = n + 1;; ++candidate)
        if (isPrime(candidate))
            return candidate;
}

bool isPrime(long n)
{
    if (n < 2)
        return false;
    static const int smallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int prime : smallPrimes) {
        if (n == prime)
            return true;
        if (n % prime == 0)
            return false;
    }
    // With no prime factor up to 29, a composite would have to be at least 31 * 31 = 961.
    if (n < 841)
        return true;
    return passesMillerRabin(static_cast<unsigned long>(n));
}

long numberCombinations(long n, long r)
{
    if (r > n || n < 0 || r < 0)
        return 0;
    if (r == 0 || r == n)
        return 1;
    // n choose r equals n choose n - r, so the shorter product is used. Up to that point the
    // values rise, so one beyond the limit means that the final result is too.
    const long k = r < n - r ? r : n - r;
    // Each step gives n choose i exactly; the wide product keeps a value that fits from failing.
    unsigned __int128 value = static_cast<unsigned long>(n);
    for (long i = 2; i <= k; ++i) {
        // Multiplying before dividing keeps the division exact: 6 choose 3 runs 6, 6 * 5 / 2 = 15,
        // 15 * 4 / 3 = 20.
        value = value * static_cast<unsigned long>(n - i + 1) / static_cast<unsigned long>(i);
        if (value > static_cast<unsigned __int128>(LONG_MAX))
            return 0;
    }
    return static_cast<long>(value);
}

long numberPermutations(long n, long r)
{
    if (r > n || n <= 0 || r < 0)
        return 0;
    if (r == 0)
        return 1;
    long value = n;
    // The factors stay at 1 or above because i < r <= n, so an overflow midway cannot be undone by
    // later ones. 5 and 3 give 5 * 4 * 3 = 60.
    for (long i = 1; i < r; ++i)
        if (__builtin_mul_overflow(value, n - i, &value))
            return 0;
    return value;
}

long factorialInt(long n)
{
    if (n < 0 || n > 20)
        return 0;
    long value = 1;
    for (long i = 2; i <= n; ++i)
        value *= i;
    return value;
}

void sort(double& a, double& b)
{
    if (a > b) {
        const double kept = a;
        a = b;
        b = kept;
    }
}

void sortDescending(int* values, int count)
{
    if (count > 1)
        std::qsort(values, static_cast<size_t>(count), sizeof(int), compareIntsDescending);
}

// Compared rather than subtracted: the difference of two ints overflows.
int compareIntsDescending(const void* x, const void* y)
{
    const int a = *static_cast<const int*>(x);
    const int b = *static_cast<const int*>(y);
    return (b > a) - (b < a);
}

int compareChar(const void* x, const void* y)
{
    // Both chars are promoted to int, so the difference stays within -255 to 255.
    return *static_cast<const signed char*>(x) - *static_cast<const signed char*>(y);
}

// With duplicates, the index of whichever match is probed first is returned. A count of 0 or less
// gives -1 without touching the array.
int binarySearch(int* values, int count, int value)
{
    int low = 0;
    int high = count - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (values[middle] == value)
            return middle;
        if (values[middle] < value)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

namespace {

// On a tie the later value is kept, which can be seen with 0.0 and -0.0.
template <typename Value, typename Better>
Value fold(const Value* values, int count, Better better)
{
    if (count < 1)
        return 0;
    Value kept = values[0];
    for (int i = 1; i < count; ++i)
        kept = better(kept, values[i]) ? kept : values[i];
    return kept;
}

bool greater(double a, double b)
{
    return a > b;
}

bool smaller(double a, double b)
{
    return a < b;
}

} // namespace

double minimum(double* values, int count)
{
    return fold(values, count, smaller);
}

double maximum(double* values, int count)
{
    return fold(values, count, greater);
}

int minimum(int* values, int count)
{
    return fold(values, count, [](int a, int b) { return a < b; });
}

int maximum(int* values, int count)
{
    return fold(values, count, [](int a, int b) { return a > b; });
}

double maximum(double a, double b)
{
    return a > b ? a : b;
}

double maximum(double a, double b, double c)
{
    return maximum(maximum(a, b), c);
}

double maximum(double a, double b, double c, double d)
{
    return maximum(maximum(a, b, c), d);
}

double maximum(double a, double b, double c, double d, double e)
{
    return maximum(maximum(a, b, c, d), e);
}

double minimum(double a, double b)
{
    return a < b ? a : b;
}

double minimum(double a, double b, double c)
{
    return minimum(minimum(a, b), c);
}

double minimum(double a, double b, double c, double d)
{
    return minimum(minimum(a, b, c), d);
}

double minimum(double a, double b, double c, double d, double e)
{
    return minimum(minimum(a, b, c, d), e);
}

int leftRotate(int x, unsigned char n)
{
    const unsigned bits = static_cast<unsigned>(x);
    const unsigned shift = n % 32u;
    // Without this return the right shift would be by 32 bits, which is undefined. Working
    // unsigned keeps the sign bit from being smeared: 0x80000001 rotated by 1 gives 3.
    if (shift == 0)
        return x;
    return static_cast<int>((bits << shift) | (bits >> (32u - shift)));
}

int rightRotate(int x, unsigned char n)
{
    // Turning right by 8 is turning left by 24; the outer modulo maps 32 back to 0.
    return leftRotate(x, static_cast<unsigned char>((32u - n % 32u) % 32u));
}

unsigned powMod(int base, unsigned exponent, unsigned m)
{
    if (m == 0)
        return 0;
    // A negative base wraps to unsigned first: -1 modulo 10 gives 4294967295 % 10 = 5, not 9.
    const unsigned reduced = static_cast<unsigned>(base) % m;
    if (reduced <= 1)
        return reduced;
    return static_cast<unsigned>(powModLong(reduced, exponent, m));
}

double getGraphPrecision(double x)
{
    const double a = std::fabs(x);
    if (a < 1e-13)
        return 10000000;
    if (!std::isfinite(a))
        return -1;
    long whole = roundToLong(a);
    if (areEqual(a, static_cast<double>(whole), 400)) {
        // Strips trailing zeros into power, then judges the last digits left: 200 is 2 * 100 and
        // gives 200, while 300 gives 100.
        double power = 1;
        for (; whole != 0 && whole % 10 == 0; whole /= 10)
            power *= 10;
        if (whole % 10 == 2)
            return 2 * power;
        // Must precede the test for 5, which 25 would also meet: 1250 becomes 125 with power 10
        // and gives 250.
        if (whole % 100 == 25)
            return 25 * power;
        if (whole % 10 == 5)
            return 5 * power;
        return power;
    }
    const double fraction = a - std::floor(a);
    // The coarsest step is tried first, since a half would pass the later test for tenths as well.
    // For 3.75, 2 * 0.75 is not whole but 4 * 0.75 is, giving 0.25.
    if (isInteger(2 * fraction, 400))
        return 0.5;
    if (isInteger(4 * fraction, 400))
        return 0.25;
    if (isInteger(10 * fraction, 400))
        return 0.1;
    return -1;
}
