/*
 * Represents one real or purely imaginary number as a tagged value: m_kind says which value fields
 * count, and m_imaginary multiplies the value by i. The set functions switch the kind and write
 * the matching field but leave the imaginary flag alone. Arithmetic results are brought to a plain
 * form by simplify(), and a result that no longer fits a long falls back to Decimal. The ordering
 * operators and sign tests work on asDecimal(), which maps each kind to a double.
 */
#include "math/engine/MNumber.h"

#include "core/VnNumeric.h"
#include "math/engine/MCheckedArithmetic.h"

#include <climits>
#include <cmath>

using vn::checked::magnitude;

const MNumber g_Num_0(0L, 0);
const MNumber g_Num_1(1L, 0);
const MNumber g_Num_Neg_1(-1L, 0);
const MNumber g_NumVar_i(1L, 1);

// A whole value ends up as Integer, so 3.0 gives Integer 3 and the kind after construction need
// not be Decimal.
MNumber::MNumber(double value, int imaginary)
    : m_kind(Decimal)
    , m_imaginary(imaginary)
    , m_decimalValue(value)
{
    integerFromDecimal();
}

// Keeps the parts as given: 4/6 stays 4/6 until simplify() runs. The mixed argument is only a
// request, granted when the numerator is larger in size: 7/3 becomes Mixed, 2/3 stays Fraction. A
// zero denominator overrides both with Undefined.
MNumber::MNumber(long numerator, long denominator, int mixed, int imaginary)
    : m_kind(Fraction)
    , m_imaginary(imaginary)
    , m_decimalValue(0.0)
    , m_numerator(numerator)
    , m_denominator(denominator)
    , m_integerValue(0)
{
    if (denominator == 0)
        m_kind = Undefined;
    else if (mixed && magnitude(denominator) < magnitude(numerator))
        m_kind = Mixed;
}

MNumber& MNumber::operator=(long value)
{
    setInteger(value);
    m_imaginary = 0;
    return *this;
}

// Leaves m_imaginary and the fraction fields as they were, which is what lets simplify() turn 4i/2
// into 2i.
void MNumber::setInteger(long value)
{
    m_kind = Integer;
    m_integerValue = value;
}

void MNumber::setFraction(long numerator, long denominator)
{
    m_kind = Fraction;
    m_numerator = numerator;
    m_denominator = denominator;
}

void MNumber::setDecimal(double value)
{
    m_kind = Decimal;
    m_decimalValue = value;
}

void MNumber::setUndefined()
{
    m_kind = Undefined;
}

// The range test is written negated so that NaN, for which both comparisons are false, also
// returns before the cast.
void MNumber::integerFromDecimal()
{
    // Truncating a double outside the int range is undefined, and such a value
    // stays a decimal anyway.
    if (!(m_decimalValue > -2147483649.0 && m_decimalValue < 2147483648.0))
        return;
    const int truncated = static_cast<int>(m_decimalValue);
    if (!areEqual(static_cast<double>(truncated), m_decimalValue, 4))
        return;
    setInteger(truncated);
    // 0i is plain 0, so the flag goes with the value.
    if (truncated == 0)
        m_imaginary = 0;
}

void MNumber::negateValue()
{
    switch (m_kind) {
    case Decimal:
        m_decimalValue = -m_decimalValue;
        break;
    case Fraction:
    case Mixed:
        // Only the numerator changes sign; the denominator keeps its own until reduceFraction()
        // normalizes it.
        negatePart(m_numerator);
        break;
    case Integer:
        negatePart(m_integerValue);
        break;
    default:
        break;
    }
}

// LONG_MIN has no positive counterpart in a long, so that case switches the whole number to
// Decimal. asDecimal() is evaluated before setDecimal() changes the kind, so it still reads the
// exact fields.
void MNumber::negatePart(long& part)
{
    long negated = 0;
    if (vn::checked::negate(part, negated))
        part = negated;
    else
        setDecimal(-asDecimal());
}

long MNumber::wholePart() const
{
    if (m_denominator == 0)
        return 0;
    long whole = 0;
    if (!vn::checked::divide(m_numerator, m_denominator, whole))
        return LONG_MAX; // only LONG_MIN / -1, whose true quotient is one more
    return whole;
}

// Works on magnitudes, so the sign is left to wholePart(): -7/3 gives whole -2 and remainder 1.
// The remainder is smaller than the denominator's magnitude, so it fits a long.
long MNumber::properRemainder() const
{
    if (m_denominator == 0)
        return 0;
    return static_cast<long>(magnitude(m_numerator) % magnitude(m_denominator));
}

// Simplifies this object in place, so 6/3 is Integer 2 afterwards. The output is written only when
// the result is a real integer.
bool MNumber::asLong(long& value)
{
    simplify();
    if (m_kind != Integer || m_imaginary)
        return false;
    value = m_integerValue;
    return true;
}

MNumber::operator int() const
{
    switch (m_kind) {
    case Decimal:
        // NaN must be caught first: it would fail both range comparisons below and reach the cast,
        // which is undefined for it.
        if (std::isnan(m_decimalValue))
            return 0;
        if (m_decimalValue >= 2147483647.0)
            return INT_MAX;
        if (m_decimalValue <= -2147483648.0)
            return INT_MIN;
        return static_cast<int>(m_decimalValue);
    case Fraction:
    case Mixed:
        return static_cast<int>(wholePart());
    case Integer:
        return static_cast<int>(m_integerValue);
    default:
        return 1;
    }
}

MNumber::operator double() const
{
    return asDecimal();
}

// Undefined yields 1.0, an ordinary looking value, so code that must tell it apart has to test the
// kind as well, as the sign tests below do.
double MNumber::asDecimal() const
{
    switch (m_kind) {
    case Decimal:
        return m_decimalValue;
    case Fraction:
    case Mixed:
        return static_cast<double>(m_numerator) / static_cast<double>(m_denominator);
    case Integer:
        return static_cast<double>(m_integerValue);
    default:
        return 1.0;
    }
}

// Gives 0 for the kinds without fraction parts, so Integer 5 has numerator 0 here, not 5.
MNumber MNumber::getNumerator() const
{
    return MNumber(m_kind == Fraction || m_kind == Mixed ? m_numerator : 0L, 0);
}

MNumber MNumber::getDenominator() const
{
    return MNumber(m_kind == Fraction || m_kind == Mixed ? m_denominator : 0L, 0);
}

bool MNumber::isZero() const
{
    switch (m_kind) {
    case Decimal:
        return areEqual(m_decimalValue, 0.0, 4);
    case Fraction:
    case Mixed:
        return m_numerator == 0;
    case Integer:
        return m_integerValue == 0;
    default:
        return false;
    }
}

// Looks at the stored form only: 4/2 does not match 2 until it has been simplified.
bool MNumber::isValueUnsimplified(long value) const
{
    return m_kind == Integer && !m_imaginary && m_integerValue == value;
}

bool MNumber::isI() const
{
    return m_kind == Integer && m_imaginary && m_integerValue == 1;
}

bool MNumber::isNegativeI() const
{
    return m_kind == Integer && m_imaginary && m_integerValue == -1;
}

bool MNumber::hasNegativeRealValue() const
{
    return !m_imaginary && m_kind != Undefined && asDecimal() < 0.0;
}

bool MNumber::hasPositiveRealValue() const
{
    return !m_imaginary && m_kind != Undefined && asDecimal() > 0.0;
}

bool MNumber::hasNonnegativeRealValue() const
{
    return !m_imaginary && m_kind != Undefined && asDecimal() >= 0.0;
}

bool bothRealOrImag(const MNumber& a, const MNumber& b)
{
    return a.isImaginary() == b.isImaginary();
}

bool MNumber::changeSign()
{
    if (m_kind == Undefined)
        return false;
    negateValue();
    return true;
}

// Drops the imaginary flag, so -3i gives 3. The fraction parts are made positive but not reduced:
// -4/-6 gives 4/6.
MNumber absReal(const MNumber& n)
{
    MNumber result(n);
    result.m_imaginary = 0;
    switch (n.m_kind) {
    case MNumber::Decimal:
        result.m_decimalValue = std::fabs(n.m_decimalValue);
        break;
    case MNumber::Integer:
        if (n.m_integerValue < 0)
            result.negateValue();
        break;
    case MNumber::Fraction:
    case MNumber::Mixed:
        // std::labs(LONG_MIN) is undefined, so such a fraction becomes a Decimal.
        if (n.m_denominator == LONG_MIN || n.m_numerator == LONG_MIN) {
            result.setDecimal(std::fabs(n.asDecimal()));
        } else {
            result.m_numerator = std::labs(n.m_numerator);
            result.m_denominator = std::labs(n.m_denominator);
        }
        break;
    default:
        break;
    }
    return result;
}

void MNumber::simplify()
{
    simplifyKind(true);
}

// Settles the kind without reducing: 6/3 becomes 2 and 0/5 becomes 0, while 4/6 stays 4/6.
void MNumber::simplifyType()
{
    simplifyKind(false);
}

void MNumber::simplifyKind(bool reduce)
{
    switch (m_kind) {
    case Decimal:
        integerFromDecimal();
        break;
    case Mixed:
        // A Mixed value needs a whole part; without one it becomes a Fraction and then takes the
        // same steps as any other fraction.
        if (magnitude(m_numerator) < magnitude(m_denominator))
            m_kind = Fraction;
        [[fallthrough]];
    case Fraction: {
        long quotient = 0;
        if (m_denominator == 0) {
            setUndefined();
        } else if (vn::checked::dividesExactly(m_numerator, m_denominator, quotient)) {
            setInteger(quotient);
            if (quotient == 0)
                m_imaginary = 0;
        } else if (reduce) {
            reduceFraction();
        }
        break;
    }
    case Integer:
        if (m_integerValue == 0)
            m_imaginary = 0;
        break;
    default:
        break;
    }
}

// Makes the denominator positive, then divides out the common factor: 4/-6 becomes -4/6, then
// -2/3. The caller has already ruled out a zero denominator.
void MNumber::reduceFraction()
{
    if (m_denominator < 0) {
        long numerator = 0;
        long denominator = 0;
        // Both negations go to locals, so when one does not fit the fields are still intact for
        // asDecimal().
        if (!vn::checked::negate(m_numerator, numerator) ||
            !vn::checked::negate(m_denominator, denominator)) {
            setDecimal(asDecimal());
            return;
        }
        m_numerator = numerator;
        m_denominator = denominator;
    }
    const long common = GCF(m_numerator, m_denominator);
    m_numerator /= common;
    m_denominator /= common;
}

bool MNumber::equalsAsDecimals(const MNumber& b) const
{
    return areEqual(asDecimal(), b.asDecimal(), 4);
}

// Stricter than numeric equality: fields the current kind does not use are compared too, so an
// Integer 2 reduced from 6/3 still carries the numerator 6.
bool MNumber::isIdenticalTo(const MNumber& b) const
{
    return m_kind == b.m_kind && m_decimalValue == b.m_decimalValue && m_numerator == b.m_numerator &&
           m_denominator == b.m_denominator && m_integerValue == b.m_integerValue && m_imaginary == b.m_imaginary;
}

bool MNumber::operator<(const MNumber& b) const
{
    return asDecimal() < b.asDecimal();
}

bool MNumber::operator>(const MNumber& b) const
{
    return asDecimal() > b.asDecimal();
}

// The tolerance admits values that are nearly equal, so <= and >= can both hold for two slightly
// different numbers.
bool MNumber::operator<=(const MNumber& b) const
{
    return asDecimal() < b.asDecimal() || areEqual(asDecimal(), b.asDecimal(), 4);
}

bool MNumber::operator>=(const MNumber& b) const
{
    return asDecimal() > b.asDecimal() || areEqual(asDecimal(), b.asDecimal(), 4);
}

bool MNumber::canGetForMathJax(MMathJax::Type)
{
    return true;
}

CString MNumber::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return printToMathJax(type, 0, 0);
}
