/*
 * Produces random square and higher roots whose radicands are either free of extractable powers or
 * built as a perfect power times another factor. A chance draw picks the branch, the radicand is
 * assembled and simplified, the root is formed, and an optional coefficient is put in front.
 * Identity numbers are computed from the chosen parts, not from the finished expression. The
 * public number tests and random pickers rest on the same two checks, GPSF for squares and an
 * exact power test for any index.
 */
#include "problemkit/MRadicalMonomials.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"
#include "math/engine/MRandomExpression.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MNumberTheory.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Square-free and power-free redraws give up after this many, taking 2 * 3 * 5, which always qualifies.
const int kMostFreeDraws = 10000;

// base^n, saturated at LONG_MAX.
long powerOf(long base, long n)
{
    // Powers of 0 and 1 never overflow, so a huge exponent would keep the loop running for a very
    // long time. From base 2 on, a 64-bit long overflows after at most 63 factors and ends it
    // early.
    if (n > 0 && (base == 0 || base == 1))
        return base;
    long result = 1;
    for (long i = 0; i < n; ++i) {
        if (__builtin_mul_overflow(result, base, &result))
            return LONG_MAX;
    }
    return result;
}

bool isSquareFree(long n)
{
    return GPSF(n) == 1;
}

long drawFactor(int largest)
{
    // A largest value of 5 gives 2 to 5. Below 3 only 2 is left, and no random number is used.
    return largest < 3 ? 2 : 2 + vnRand() % (largest - 1);
}

long productOfThree(int largest)
{
    const long a = drawFactor(largest);
    const long b = drawFactor(largest);
    return a * b * drawFactor(largest);
}

int drawExponent(int low, int high)
{
    // Stays 0 when the draw has no decimal value.
    double value = 0;
    getRand(low, high, MNumber::Integer, 0, 0, 0, 0).asDecimal(value, 0, 0);
    return static_cast<int>(value);
}

// Powers of the three letters under the root. Zero means that the letter is left out, which is
// also the state when no exponents are drawn.
struct Exponents
{
    int x = 0;
    int y = 0;
    int z = 0;
};

Exponents drawExponents(int low, int high)
{
    Exponents e;
    e.x = drawExponent(low, high);
    e.y = drawExponent(low, high);
    e.z = drawExponent(low, high);
    return e;
}

MExpression radicand(long number, const MExpression& x, const MExpression& y, const MExpression& z,
                     const Exponents& e)
{
    // A letter left out is 1, and the powers of 1 would cost most of the simplification.
    const MExpression one(1L);
    MExpression result(number);
    if (e.x != 0 && !(x == one))
        result = result * (x ^ MExpression(e.x));
    if (e.y != 0 && !(y == one))
        result = result * (y ^ MExpression(e.y));
    if (e.z != 0 && !(z == one))
        result = result * (z ^ MExpression(e.z));
    return simplifiedIn(result, SIQUOTIENTOFSUMS);
}

int wrapped(long long value)
{
    // Keeps the low 32 bits. The way through unsigned types makes the reduction well defined, so
    // 4294967297 becomes 1.
    return static_cast<int>(static_cast<unsigned>(static_cast<unsigned long long>(value)));
}

int identityOf(long number, const MExpression& x, const MExpression& y, const Exponents& e)
{
    const MExpression one(1);
    // A letter given as 1 adds nothing, whatever exponent was drawn for it. For 12 with x^2 and y
    // the sum is 1200000 + 202000 + 10000 = 1412000. The power of z takes no part.
    const long long xPart = x == one ? 0 : 1000LL * e.x;
    const long long yPart = y == one ? 0 : 1000LL * e.y;
    return wrapped(100000LL * number + 101 * xPart + 10 * yPart);
}

// The coefficient times the root, or the root; the report of the coefficient.
MExpression withOptionalCoefficient(const MExpression& root, int withCoefficient, int largest, int positive,
                                    int& report)
{
    if (!withCoefficient) {
        // A plain 1 marks the missing coefficient; a real one is reported times 1000, so 2 gives
        // 2000 and the two cannot be confused.
        report = 1;
        return root;
    }
    const MExpression coefficient = getRand(positive ? 2 : -largest, largest, MNumber::Integer, 1, 1, 0, 0);
    report = valueTimes1000(coefficient);
    return coefficient * root;
}

// m passes the perfect power test when a whole number near its real root, raised to the index, is m.
bool passesPowerTest(unsigned long m, int index)
{
    // pow is inexact and may give slightly less than 5 for the cube root of 125, so the nearest
    // whole number and its neighbours are confirmed by exact multiplication. LONG_MAX is left out
    // because powerOf uses it to signal overflow.
    const double root = std::pow(static_cast<double>(m), 1.0 / index);
    const long nearest = std::lround(root);
    for (long r = nearest > 0 ? nearest - 1 : 0; r <= nearest + 1; ++r) {
        const long power = powerOf(r, index);
        if (power != LONG_MAX && static_cast<unsigned long>(power) == m)
            return true;
    }
    return false;
}

// Keeps the generated power small: at most 15 for index 1, 100 for index 2, 125 for index 3 and 81
// for index 4. getMaxBase has the same steps one index later, so the two cannot stand in for each
// other.
long higherIndexBaseBound(long index)
{
    switch (index) {
    case 1:
        return 15;
    case 2:
        return 10;
    case 3:
        return 5;
    case 4:
        return 3;
    default:
        return 2;
    }
}

} // namespace

MExpression createRadicalMonomial(const MExpression& x, const MExpression& y, const MExpression& z,
                                  int& identity, int& coefficientReport, int percentSquareFree,
                                  int withCoefficient, int largestFactor, int maxExponent, int perfectSquare,
                                  int otherFactor, int positiveCoefficient)
{
    // Drawn even when perfectSquare already decides the branch, so both cases use the same count
    // of random numbers up to this point.
    const int chance = vnRand();
    long number = 0;
    Exponents exponents;
    // Three factors from 2 up can only have a square-free product if no two share a prime, and the
    // smallest such set is 2, 3, 5. With a largest factor below 5 no draw could ever qualify.
    if (perfectSquare == 0 && largestFactor >= 5 && chance % 100 < percentSquareFree) {
        number = 30;
        for (int attempt = 0; attempt < kMostFreeDraws; ++attempt) {
            const long product = productOfThree(largestFactor);
            if (isSquareFree(product)) {
                number = product;
                break;
            }
        }
        // Exponents of 0 or 1 keep the letters free of squares as well. Here maxExponent works
        // only as a switch; its size counts in the other branch.
        if (maxExponent != 0)
            exponents = drawExponents(0, 1);
    } else {
        // A given square or other factor is used as it is, and a 0 asks for a random one. With k =
        // 3 and 2 as the other factor the radicand is 18, which simplifies to 3 sqrt(2).
        long square = perfectSquare;
        if (square == 0) {
            const long k = drawFactor(largestFactor);
            square = k * k;
        }
        const long other = otherFactor != 0 ? otherFactor : drawFactor(largestFactor);
        number = square * other;
        if (maxExponent != 0)
            exponents = drawExponents(1, maxExponent);
    }
    // The leading :: is needed because the local variable is already in scope in its own
    // initializer and would hide the function.
    const MExpression root = ::root(MExpression(2), radicand(number, x, y, z, exponents));
    identity = identityOf(number, x, y, exponents);
    return withOptionalCoefficient(root, withCoefficient, largestFactor, positiveCoefficient,
                                   coefficientReport);
}

MExpression createRadicalMonomial(int& identity, int& coefficientReport, int percentSquareFree,
                                  int withCoefficient, int largestFactor, int maxExponent, int perfectSquare,
                                  int otherFactor)
{
    // With 1 for every letter only the number remains under the root; exponents may still be drawn
    // but have no effect on the result.
    const MExpression one(1);
    return createRadicalMonomial(one, one, one, identity, coefficientReport, percentSquareFree,
                                 withCoefficient, largestFactor, maxExponent, perfectSquare, otherFactor, 0);
}

MExpression createRadicalMonomialHigherDegree(const MExpression& x, const MExpression& y,
                                              const MExpression& z, int& identity, int& report, long index,
                                              int negativeRadicand, int percentPowerFree, int withCoefficient,
                                              int largestFactor, int maxExponent, int perfectPower,
                                              int otherFactor, int positiveCoefficient)
{
    const int chance = vnRand();
    long number = 0;
    Exponents exponents;
    if (perfectPower == 0 && largestFactor >= 5 && chance % 100 < percentPowerFree) {
        number = productOfThree(largestFactor);
        if (index >= 2) {
            // The redraw must end with a number that holds no k-th power. After the last try it
            // becomes 30, which has no repeated prime and therefore passes for every k from 2.
            const int k = static_cast<int>(std::min<long>(index, INT_MAX));
            for (int attempt = 1; greatestPowerFactor(number, k) != 1; ++attempt)
                number = attempt < kMostFreeDraws ? productOfThree(largestFactor) : 30;
        }
        // Each exponent stays below the index, so no letter can leave the root: for index 3 they
        // run from 0 to 2.
        if (maxExponent != 0)
            exponents = drawExponents(0, static_cast<int>(std::clamp<long>(index - 1, 0, INT_MAX)));
    } else {
        // The base obeys both limits: index 3 with a largest factor of 4 allows 2 to 4, although
        // the table alone would permit 5.
        const long bound = std::min<long>(higherIndexBaseBound(index), largestFactor);
        const long base = bound < 3 ? 2 : 2 + vnRand() % (bound - 1);
        const long power = perfectPower != 0 ? perfectPower : powerOf(base, index);
        const long other = otherFactor != 0 ? otherFactor : drawFactor(largestFactor);
        // The product can overflow even when the power fits: 2^62 times 2 is already too large for
        // a 64-bit long and is replaced by LONG_MAX.
        if (__builtin_mul_overflow(power, other, &number))
            number = LONG_MAX;
        // Only odd roots of negative numbers are real. The conditions are tested in order, so the
        // 25 % draw is made only when a negative radicand is possible.
        if (negativeRadicand && index > 0 && index % 2 == 1 && vnRand() % 100 < 25)
            number = -number;
        if (maxExponent != 0)
            exponents = drawExponents(1, maxExponent);
    }
    const MExpression root = ::root(MExpression(index), radicand(number, x, y, z, exponents));
    identity = identityOf(number, x, y, exponents);
    int coefficientReport = 1;
    const MExpression result =
        withOptionalCoefficient(root, withCoefficient, largestFactor, positiveCoefficient, coefficientReport);
    // Packs two facts into one number: index 3 with coefficient 5 gives 3 + 10000 * 5000 =
    // 50000003, and without a coefficient 10003.
    report = wrapped(index + 10000LL * coefficientReport);
    return result;
}

MExpression createRadicalMonomialHigherDegree(int& identity, int& report, long index, int negativeRadicand,
                                              int percentPowerFree, int withCoefficient, int largestFactor,
                                              int maxExponent, int perfectPower, int otherFactor)
{
    const MExpression one(1);
    return createRadicalMonomialHigherDegree(one, one, one, identity, report, index, negativeRadicand,
                                             percentPowerFree, withCoefficient, largestFactor, maxExponent,
                                             perfectPower, otherFactor, 0);
}

long greatestPowerFactor(long n, int k)
{
    if (k < 2)
        return 1;
    // The magnitude is formed in unsigned arithmetic because the opposite of LONG_MIN does not fit
    // into a long.
    const unsigned long m = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    // A number that is itself a perfect power is its own answer, and this includes 0 and 1. Past
    // this point 2 and 3 have nothing to offer, hence the cut at 4.
    if (passesPowerTest(m, k))
        return m > static_cast<unsigned long>(LONG_MAX) ? 1 : static_cast<long>(m);
    if (m < 4)
        return 1;
    long largest = 1;
    // The last divisor that passes wins, so the result relies on the divisors arriving in
    // ascending order. For 72 and k = 2 the values 4, 9 and 36 pass, leaving 36.
    for (unsigned long d : positiveDivisors(m)) {
        if (d >= 2 && d <= m / 2 && passesPowerTest(d, k))
            largest = static_cast<long>(d);
    }
    return largest;
}

int getMaxBase(int index)
{
    switch (index) {
    case 2:
        return 15;
    case 3:
        return 10;
    case 4:
        return 5;
    case 5:
        return 3;
    default:
        return 2;
    }
}

int getRandNoPSF(int low, int high)
{
    // The result 0 stands for no answer: an empty or single-number range, or one that ends below
    // 2.
    if (high <= low || high < 2)
        return 0;
    const int lower = low >= 3 ? low : 2;
    if (high <= lower)
        return 2;
    // Up front, so that a range holding none is answered at once.
    bool any = false;
    // A range such as 8 to 9 holds no square-free number, and the redraw loop below would never
    // end on it. The long counter can step past the largest int without overflowing.
    for (long n = lower; n <= high && !any; ++n)
        any = isSquareFree(n);
    if (!any)
        return 0;
    long n = 0;
    do
        n = lower + vnRand() % (static_cast<long>(high) - lower + 1);
    while (!isSquareFree(n));
    return static_cast<int>(n);
}

bool isPerfectSquare(long x)
{
    // Negative numbers are turned away before the cast, which would make them huge positive ones.
    return x >= 0 && passesPowerTest(static_cast<unsigned long>(x), 2);
}

bool isPerfectPower(long x, int index)
{
    // Indexes below 2 are refused, since every whole number is a first power.
    return x >= 0 && index >= 2 && passesPowerTest(static_cast<unsigned long>(x), index);
}

int getRandSquareFree(int low, int high)
{
    const int lower = std::max(low, 1);
    int count = 0;
    for (long n = lower; n <= high; ++n)
        count += isSquareFree(n) ? 1 : 0;
    // Also covers a range whose end lies below its start. The start is then returned although it
    // need not be square-free.
    if (count == 0)
        return lower;
    // The k-th square-free number of the range, so one draw always suffices.
    int k = vnRand() % count;
    for (long n = lower; n <= high; ++n) {
        // The && lets k count down on square-free numbers only. From 8 to 14 these are 10, 11, 13
        // and 14, so k = 2 picks 13.
        if (isSquareFree(n) && k-- == 0)
            return static_cast<int>(n);
    }
    return lower;
}

void simplifyRadicalAnswer(MExpression& e, int keepAbsoluteValue)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    // Without bars to take away, a second pass would only make the same tree again.
    if (!keepAbsoluteValue && e.containsType(ETABS)) {
        e.removeAllAbs();
        // Once the bars are gone, terms that differed only by them can combine, which takes
        // another simplification.
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
}
