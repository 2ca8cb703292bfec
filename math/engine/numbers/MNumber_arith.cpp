/*
 * Does the arithmetic on numbers: sums, products, quotients, roots, cancelling and the stepping
 * through factor pairs. The four basic operations share one pattern: Undefined operands are
 * settled first, a double result is computed as a fallback, the exact result is tried with checked
 * long arithmetic, and simplify() finishes. Fractions are combined without looking for a least
 * common denominator, so the reduction at the end matters. Results of these operations come out as
 * Integer, Fraction, Decimal or Undefined, not as Mixed, except that negation keeps a Mixed
 * operand Mixed.
 */
#include "math/engine/MNumber.h"

#include "core/VnNumeric.h"
#include "math/engine/MCheckedArithmetic.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

using vn::checked::magnitude;

namespace {

bool isFractionKind(int kind)
{
    return kind == MNumber::Fraction || kind == MNumber::Mixed;
}

// An exact fraction n / d when both parts could be formed, otherwise the
// decimal fallback of the value.
struct Exact
{
    bool ok = true;
    long numerator = 0;
    long denominator = 1;

    void times(long a, long b, long& out)
    {
        if (ok && !vn::checked::multiply(a, b, out))
            ok = false;
    }
    void plus(long a, long b, long& out)
    {
        if (ok && !vn::checked::add(a, b, out))
            ok = false;
    }
};

} // namespace

// Returns false, with result untouched, when the sum is not a single number. An Undefined operand
// still counts as success, with an Undefined result.
bool addNumbers(const MNumber& a, const MNumber& b, MNumber& result)
{
    // 2 + 3i needs two terms, so it is refused, while 0 + 3i can be held as 3i.
    if (a.isImaginary() != b.isImaginary()) {
        const MNumber zero(0L, 0);
        if (!(a == zero || b == zero))
            return false;
    }
    // All work is done on a local because result may be the same object as a, as in
    // addNumbersOptimized(). Writing to it early would change an operand that is still to be read.
    MNumber sum(result);
    sum.m_imaginary = (a.m_imaginary || b.m_imaginary) ? 1 : 0;
    // Must come before the fallback, since asDecimal() would count an Undefined operand as 1.
    if (a.m_kind == MNumber::Undefined || b.m_kind == MNumber::Undefined) {
        sum.setUndefined();
        result = sum;
        return true;
    }
    const double fallback = a.asDecimal() + b.asDecimal();
    if (a.m_kind == MNumber::Decimal || b.m_kind == MNumber::Decimal) {
        sum.setDecimal(fallback);
    } else if (a.m_kind == MNumber::Integer && b.m_kind == MNumber::Integer) {
        long value = 0;
        if (vn::checked::add(a.m_integerValue, b.m_integerValue, value))
            sum.setInteger(value);
        else
            sum.setDecimal(fallback);
    } else {
        Exact exact;
        long left = 0;
        long right = 0;
        if (a.m_kind == MNumber::Integer) {
            exact.times(b.m_denominator, a.m_integerValue, left);
            exact.plus(left, b.m_numerator, exact.numerator);
            exact.denominator = b.m_denominator;
        } else if (b.m_kind == MNumber::Integer) {
            exact.times(a.m_denominator, b.m_integerValue, left);
            exact.plus(left, a.m_numerator, exact.numerator);
            exact.denominator = a.m_denominator;
        } else {
            // Cross multiplication: 1/6 + 1/3 gives 3 + 6 over 18, so 9/18, which simplify()
            // reduces to 1/2.
            exact.times(b.m_denominator, a.m_numerator, left);
            exact.times(a.m_denominator, b.m_numerator, right);
            exact.plus(left, right, exact.numerator);
            exact.times(a.m_denominator, b.m_denominator, exact.denominator);
        }
        if (exact.ok)
            sum.setFraction(exact.numerator, exact.denominator);
        else
            sum.setDecimal(fallback);
    }
    // Also turns a whole decimal sum into an Integer: 0.5 + 0.5 ends as 1.
    sum.simplify();
    result = sum;
    return true;
}

bool addNumbersOptimized(MNumber& a, const MNumber& b)
{
    return addNumbers(a, b, a);
}

// Negating an Integer LONG_MIN yields a Decimal, so such a subtraction goes through the decimal
// path of addNumbers().
bool subtractNumbers(const MNumber& a, const MNumber& b, MNumber& result)
{
    return addNumbers(a, -b, result);
}

MNumber MNumber::operator-() const
{
    MNumber result(*this);
    switch (m_kind) {
    case Decimal:
    case Integer:
        result.negateValue();
        break;
    case Fraction:
    case Mixed:
        // Negation flips only the numerator, so simplify() is needed to settle the signs: 2/-4
        // becomes -2/-4 and then 1/2.
        result.negateValue();
        result.simplify();
        break;
    default:
        break;
    }
    return result;
}

MNumber MNumber::operator*(const MNumber& b) const
{
    // Starting from a real 1 leaves the flag clear, which is already right for two real or two
    // imaginary factors.
    MNumber product(1L, 0);
    if (m_kind == Undefined || b.m_kind == Undefined) {
        product.setUndefined();
        return product;
    }
    const double fallback = asDecimal() * b.asDecimal();
    if (m_kind == Decimal || b.m_kind == Decimal) {
        product.setDecimal(fallback);
    } else if (m_kind == Integer && b.m_kind == Integer) {
        long value = 0;
        if (vn::checked::multiply(m_integerValue, b.m_integerValue, value))
            product.setInteger(value);
        else
            product.setDecimal(fallback);
    } else {
        Exact exact;
        if (m_kind == Integer) {
            exact.times(b.m_numerator, m_integerValue, exact.numerator);
            exact.denominator = b.m_denominator;
        } else if (b.m_kind == Integer) {
            exact.times(m_numerator, b.m_integerValue, exact.numerator);
            exact.denominator = m_denominator;
        } else {
            // 2/3 * 3/4 gives 6/12 here and is reduced to 1/2 at the end.
            exact.times(m_numerator, b.m_numerator, exact.numerator);
            exact.times(m_denominator, b.m_denominator, exact.denominator);
        }
        if (exact.ok)
            product.setFraction(exact.numerator, exact.denominator);
        else
            product.setDecimal(fallback);
    }
    if (m_imaginary && b.m_imaginary)
        product.negateValue(); // i * i = -1
    else if (m_imaginary || b.m_imaginary)
        product.m_imaginary = 1;
    // Has to follow the flag: 0 * 3i is briefly 0i, and simplify() clears the flag to leave plain
    // 0.
    product.simplify();
    return product;
}

MNumber& MNumber::operator*=(const MNumber& b)
{
    *this = *this * b;
    return *this;
}

MNumber MNumber::operator/(const MNumber& b) const
{
    MNumber quotient(1L, 0);
    // Division by zero gives Undefined instead of an infinity, and for a Decimal divisor isZero()
    // includes values within its tolerance of 0. Past this point the exact branches cannot produce
    // a zero denominator from the divisor.
    if (b.isZero() || m_kind == Undefined || b.m_kind == Undefined) {
        quotient.setUndefined();
        return quotient;
    }
    const double fallback = asDecimal() / b.asDecimal();
    if (m_kind == Decimal || b.m_kind == Decimal) {
        quotient.setDecimal(fallback);
    } else {
        Exact exact;
        if (m_kind == Integer && b.m_kind == Integer) {
            // Two integers are simply placed as a fraction: 6 and 4 give 6/4, then 3/2, while 6
            // and 3 end as Integer 2.
            exact.numerator = m_integerValue;
            exact.denominator = b.m_integerValue;
        } else if (m_kind == Integer) {
            // Dividing by a fraction multiplies by its reciprocal: 2 / (3/4) gives 8/3. A negative
            // divisor leaves a negative denominator, which simplify() moves to the numerator.
            exact.times(b.m_denominator, m_integerValue, exact.numerator);
            exact.denominator = b.m_numerator;
        } else if (b.m_kind == Integer) {
            exact.numerator = m_numerator;
            exact.times(b.m_integerValue, m_denominator, exact.denominator);
        } else {
            exact.times(b.m_denominator, m_numerator, exact.numerator);
            exact.times(b.m_numerator, m_denominator, exact.denominator);
        }
        if (exact.ok)
            quotient.setFraction(exact.numerator, exact.denominator);
        else
            quotient.setDecimal(fallback);
    }
    if (m_imaginary && !b.m_imaginary) {
        quotient.m_imaginary = 1;
    } else if (!m_imaginary && b.m_imaginary) {
        // 6 / 2i is first 6/2, then -6/2 with the flag set, and ends as -3i.
        quotient.m_imaginary = 1; // 1 / i = -i
        quotient.negateValue();
    }
    quotient.simplify();
    return quotient;
}

MNumber& MNumber::operator/=(const MNumber& b)
{
    *this = *this / b;
    return *this;
}

// Squares the factor once per exponent bit and multiplies it in where the bit is set: for 3^5 the
// factors 3 and 81 give 243. An overflowing power wraps without notice, so callers have to allow
// for that.
long powInt(long base, unsigned exponent)
{
    // Unsigned arithmetic wraps where signed arithmetic would be undefined.
    unsigned long result = 1;
    unsigned long factor = static_cast<unsigned long>(base);
    while (exponent) {
        if (exponent & 1u)
            result *= factor;
        factor *= factor;
        exponent >>= 1;
    }
    return static_cast<long>(result);
}

namespace {

// v = outside^n * inside with outside as large as the search finds.
void reduceIntegerRoot(long v, int n, long& outside, long& inside)
{
    outside = 1;
    inside = v;
    // For v = 72 and n = 2, k = 2 leaves 18 inside and 2 outside, k = 3 leaves 2 inside and 6
    // outside, and k = 4 stops since 16 > 2. Composite k do no harm because their prime powers
    // have already been taken out.
    for (long k = 2;; ++k) {
        const long p = powInt(k, static_cast<unsigned>(n));
        // A v of zero or below stops at the first k and stays inside whole. The test p < 1 ends
        // the search when the power has wrapped to a nonpositive value, which also keeps % from
        // dividing by zero.
        if (p < 1 || inside < p)
            break;
        while (inside % p == 0) {
            inside /= p;
            outside *= k;
        }
    }
}

// A double power taken to 64 bits as the hardware conversion does: out of range
// is the most negative long.
long powerAsLong(double base, int n)
{
    const double p = std::pow(base, n);
    // Written negated so that NaN also takes this return instead of reaching the cast.
    if (!(p < 9223372036854775808.0 && p >= -9223372036854775808.0))
        return LONG_MIN;
    return static_cast<long>(p);
}

bool canReduceIntegerRoot(long v, bool imaginary, int n)
{
    // A real negative counts as reducible whatever its factors: a square root can give up i, and
    // an odd root can give up -1.
    if (!imaginary && v < 0 && (n == 2 || (n > 0 && n % 2 == 1)))
        return true;
    long p = powerAsLong(2.0, n);
    // k runs one ahead of the base of p. For v = 18 and n = 2, p = 4 does not divide, and the next
    // p = 9 does. For v = 6 the loop ends at p = 9 with false.
    for (long k = 3; p <= v; ++k) {
        // Covers both the LONG_MIN that stands for an overflow and the 0 that a negative n
        // truncates to.
        if (p < 1)
            return false;
        if (v % p == 0)
            return true;
        p = powerAsLong(static_cast<double>(k), n);
    }
    return false;
}

} // namespace

// Splits the n-th root so that it equals outside times the n-th root of inside. An n below 1 takes
// nothing out.
void MNumber::reduceRoot(int n, MNumber& outside, MNumber& inside) const
{
    if (n < 1) {
        outside = MNumber(1L, 0);
        inside = *this;
        return;
    }
    long outsidePart = 1;
    long insidePart = 1;
    switch (m_kind) {
    case Decimal:
        if (m_decimalValue < 0.0 && n % 2 == 0) {
            // No real even root: the whole number stays under the radical, as a
            // negative integer does.
            outside = MNumber(1L, 0);
            inside = *this;
        } else if (m_decimalValue < 0.0) {
            // std::pow gives NaN for a negative base with a fractional exponent, so the root is
            // taken of the positive value and the sign put back; that holds for odd n only.
            outside = MNumber(-std::pow(-m_decimalValue, 1.0 / n), 0);
            inside = MNumber(1L, 0);
        } else {
            // A decimal root is taken out completely, so 6.25 with n = 2 gives 2.5 outside and 1
            // inside.
            outside = MNumber(std::pow(m_decimalValue, 1.0 / n), 0);
            inside = MNumber(1L, 0);
        }
        break;
    case Integer:
        reduceIntegerRoot(m_integerValue, n, outsidePart, insidePart);
        outside = MNumber(outsidePart, 0);
        inside = MNumber(insidePart, 0);
        break;
    case Fraction:
    case Mixed: {
        long denominatorOutside = 1;
        long denominatorInside = 1;
        // Each part is reduced by itself: the square root of 8/9 gives 2 and 2 from the numerator,
        // 3 and 1 from the denominator, so 2/3 outside and 2 inside.
        reduceIntegerRoot(m_numerator, n, outsidePart, insidePart);
        reduceIntegerRoot(m_denominator, n, denominatorOutside, denominatorInside);
        outside = MNumber(outsidePart, denominatorOutside, 0, 0);
        inside = MNumber(insidePart, denominatorInside, 0, 0);
        outside.simplify();
        inside.simplify();
        break;
    }
    default:
        outside = *this;
        inside = *this;
        outside.setUndefined();
        inside.setUndefined();
        break;
    }
}

bool MNumber::canReduceRoot(int n) const
{
    switch (m_kind) {
    case Integer:
        return canReduceIntegerRoot(m_integerValue, m_imaginary != 0, n);
    case Fraction:
    case Mixed:
        // One reducible part is enough: 5/9 qualifies for n = 2 through its denominator.
        return canReduceIntegerRoot(m_numerator, false, n) || canReduceIntegerRoot(m_denominator, false, n);
    default:
        return true;
    }
}

namespace {

// A ratio that is a whole number other than 0. A ratio far below 1 (15 against 6.25e14) lies within the
// tolerance of 0, and cancelling by it would turn the smaller number into 0.
bool isWholeRatio(double ratio)
{
    return isInteger(ratio, 400) && roundToInt(ratio) != 0;
}

} // namespace

// Replaces a pair by the smallest whole numbers with the same ratio, with b positive. When no such
// pair is found in exact arithmetic, both numbers stay as they are.
void cancelGCF(MNumber& a, MNumber& b)
{
    if (a.m_kind == MNumber::Decimal && b.m_kind == MNumber::Decimal) {
        const double aOverB = a.asDecimal() / b.asDecimal();
        const double bOverA = b.asDecimal() / a.asDecimal();
        // 7.5 and 2.5 become 3 and 1, and 2.5 and 7.5 become 1 and 3. A pair such as 1.5 and 2.5
        // has no whole ratio either way and leaves at the kind check below.
        if (isWholeRatio(aOverB)) {
            a.setInteger(roundToInt(aOverB));
            b.setInteger(1);
        } else if (isWholeRatio(bOverA)) {
            a.setInteger(1);
            b.setInteger(roundToInt(bOverA));
        }
    } else if (a.m_kind == MNumber::Integer && b.m_kind == MNumber::Decimal) {
        const double aOverB = a.asDecimal() / b.asDecimal();
        if (isWholeRatio(aOverB)) {
            a.setInteger(roundToInt(aOverB));
            b.setInteger(1);
        }
    }
    if (a.m_kind == MNumber::Undefined || a.m_kind == MNumber::Decimal || b.m_kind == MNumber::Undefined ||
        b.m_kind == MNumber::Decimal)
        return;

    // The product of the denominators clears both fractions: 1/2 and 3/4 are multiplied by 8 to
    // give 4 and 6, and dividing by 2 leaves 2 and 3.
    long multiplier = 1;
    bool fits = true;
    if (isFractionKind(a.m_kind))
        fits = vn::checked::multiply(multiplier, a.m_denominator, multiplier);
    if (fits && isFractionKind(b.m_kind))
        fits = vn::checked::multiply(multiplier, b.m_denominator, multiplier);
    if (!fits)
        return; // the common denominator does not fit: leave the pair as it is
                // rather than lose exactness
    const MNumber factor(multiplier, 0);
    MNumber scaledA = a * factor;
    MNumber scaledB = b * factor;
    // A scaled value that overflowed has become a Decimal, so its integer field may not be used.
    if (scaledA.m_kind != MNumber::Integer || scaledB.m_kind != MNumber::Integer)
        return;
    const long common = GCF(scaledA.m_integerValue, scaledB.m_integerValue);
    scaledA.m_integerValue /= common;
    scaledB.m_integerValue /= common;
    if (scaledB.m_integerValue < 0) {
        scaledA.negateValue();
        scaledB.negateValue();
    }
    // i over i cancels like any common factor.
    if (scaledA.m_imaginary && scaledB.m_imaginary) {
        scaledA.m_imaginary = 0;
        scaledB.m_imaginary = 0;
    }
    a = scaledA;
    b = scaledB;
}

// Hashes the bits of the double value, so 1/2 and 2/4 share a signature. Different added constants
// keep a real number and its imaginary counterpart apart in the exponent.
unsigned MNumber::getSignature() const
{
    const double value = asDecimal();
    unsigned long long bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const unsigned low = static_cast<unsigned>(bits);
    const unsigned high = static_cast<unsigned>(bits >> 32);
    const unsigned exponent = ((low + 10u) ^ high) + (m_imaginary ? 2979u : 165u);
    return powMod(472891731, exponent, 4294967291u);
}

// Finds a fraction for x through the convergents of its continued fraction, taking the first
// within tolerance. On false the outputs may already hold a rejected convergent and must be
// ignored.
bool decimalToFraction(double x, long& numerator, long& denominator)
{
    if (areEqual(x, 0.0, 4)) {
        numerator = 0;
        denominator = 1;
        return true;
    }
    const double a = std::fabs(x);
    const long sign = x < 0.0 ? -1 : 1;
    // Keeps the rounded value within int range for the cast. Nearly whole numbers are settled here
    // with a wider tolerance than the convergents get.
    if (a + 0.5 < 2147483648.0) {
        const double r = static_cast<double>(static_cast<int>(a + 0.5));
        const double gap = std::fabs(a - r);
        if (gap < DBL_MIN || gap < std::max(1e-13, 400 * DBL_EPSILON * std::fabs(r + a))) {
            numerator = sign * static_cast<long>(r);
            denominator = 1;
            return true;
        }
    }
    const double limit = 9223372036854775808.0; // 2^63
    if (!(a >= 1.0 / limit && a <= limit))
        return false;

    long before = 0;   // q(-2)
    long previous = 1; // q(-1)
    double h = a;
    // For 0.75, round 1 gives denominator 1 and numerator 1, which misses by 0.25. Round 2 gives
    // term 3, denominator 3 * 1 + 1 = 4 and numerator 3, which matches.
    for (int round = 1; round <= 20; ++round) {
        const double whole = std::trunc(h);
        if (h - whole == 0.0) {
            // The expansion ended: a is the whole number itself (an exact earlier
            // convergent would have matched in its own round).
            if (round > 1 || a >= limit)
                return false;
            numerator = sign * static_cast<long>(a);
            denominator = 1;
            return true;
        }
        h = 1.0 / (h - whole);
        const double next = std::trunc(h);
        long term = 0;
        long nextDenominator = 0;
        if (!(next < limit) || !vn::checked::multiply(static_cast<long>(next), previous, term) ||
            !vn::checked::add(term, before, nextDenominator))
            return false;
        // The numerator is the denominator times a, rounded to nearest, so only the denominators
        // need the recurrence. The limit test keeps the cast to long defined.
        const double scaled = static_cast<double>(nextDenominator) * a + 0.5;
        if (!(scaled < limit))
            return false;
        denominator = nextDenominator;
        numerator = static_cast<long>(scaled);
        // The twentieth convergent is not tested, so at most nineteen are compared with a.
        if (round == 20)
            return false;
        const double value = static_cast<double>(numerator) / static_cast<double>(denominator);
        const double gap = std::fabs(a - value);
        if (gap < DBL_MIN || gap < std::max(1e-13, 4 * DBL_EPSILON * std::fabs(value + a))) {
            numerator *= sign;
            return true;
        }
        before = previous;
        previous = denominator;
    }
    return false;
}

namespace {

// The smallest divisor of product above a, where a < product / a; the partner
// follows as product / it.
long nextDivisorAbove(long a, long product)
{
    // Comparing d with product / d avoids the overflow that d * d could cause. Divisors come in
    // pairs, so if none lies between a and the square root, the next one is a's own partner: for
    // 12, 2 leads to 3, and 3 leads to 4.
    for (long d = a + 1; d <= product / d; ++d) {
        if (product % d == 0)
            return d;
    }
    return product / a;
}

// The largest divisor of product below b, where b <= product / b.
long nextDivisorBelow(long b, long product)
{
    for (long d = b - 1; d > 1; --d) {
        if (product % d == 0)
            return d;
    }
    return 1;
}

} // namespace

// Steps a through the divisors in rising order while a * b stays the same: for 12 it goes 1*12,
// 2*6, 3*4, 4*3, 6*2, 12*1 and then returns false. Signs are dropped from a and b first, even when
// the result is false.
bool getNextFactors(long& a, long& b)
{
    a = static_cast<long>(magnitude(a) > LONG_MAX ? LONG_MAX : magnitude(a));
    b = static_cast<long>(magnitude(b) > LONG_MAX ? LONG_MAX : magnitude(b));
    long product = 0;
    if (a <= 0 || b == 0 || !vn::checked::multiply(a, b, product) || a == product)
        return false;
    if (a < b) {
        a = nextDivisorAbove(a, product);
        b = product / a;
    } else {
        b = nextDivisorBelow(b, product);
        a = product / b;
    }
    return true;
}

// Extends the stepping to signs and i: a runs through the positive divisors, then the negative
// ones, then the positive multiples of i, then the negative ones. For a product of 6, 6*1 is
// followed by -1*-6, and -6*-1 by i*-6i.
bool getNextFactors(MNumber& a, MNumber& b)
{
    if (a.m_kind != MNumber::Integer || b.m_kind != MNumber::Integer)
        return false;
    const MNumber product = a * b;
    if (product.m_kind != MNumber::Integer || product.isZero())
        return false;
    const unsigned long productSize = magnitude(product.m_integerValue);
    if (a.m_imaginary && a.m_integerValue < 0 && magnitude(a.m_integerValue) == productSize)
        return false; // (-|P| i, ...) is the last pair

    const bool wrapped = magnitude(a.m_integerValue) == productSize;
    // Numbers the four runs from 0 to 3. Being wrapped, with a at the full size of the product,
    // adds 1 and so moves to the next run, where the size starts again at 1.
    const int state = (wrapped ? 1 : 0) + (a.m_imaginary ? 2 : 0) + (a.m_integerValue < 0 ? 1 : 0);
    long value = 1;
    if (!wrapped) {
        long partner = b.m_integerValue;
        value = a.m_integerValue;
        // Returns before a is written, so a failed step leaves both numbers unchanged.
        if (!getNextFactors(value, partner))
            return false;
    }
    a.m_integerValue = value;
    a.m_imaginary = 0;
    if (state == 1 || state == 3)
        a.m_integerValue = -a.m_integerValue;
    if (state >= 2)
        a.m_imaginary = 1;
    // Dividing the original product by the new a gives b the sign and the i that keep the product
    // the same.
    b = product / a;
    return true;
}
