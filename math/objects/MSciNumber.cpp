/*
 * Does arithmetic, rounding, random generation and storage for numbers held as a mantissa times a
 * power of ten. Products, quotients and powers pass through roundedResult, sums and differences
 * through combinedSum, and both normalise what they return. Exponents of products, quotients and
 * powers are worked out in 64 bits and then cut back by saturate. Comparison and the ID constant
 * use normalised copies, so the operands keep their stored form.
 */
#include "math/objects/MSciNumber.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSciNumber, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned sciNumberRecordVersion = 1;

int saturate(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

// Truncation toward zero into 32 bits; values beyond the range stop at its ends, NaN becomes 0.
int truncate32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Converting a double outside the range of int is undefined in C++, so the tests above must
    // come first.
    return int(value);
}

double mantissaRoundedTo(double m, int scale)
{
    return double(truncate32(m * scale + 0.5)) / scale;
}

// Three decimals, as products, quotients and powers keep them.
MSciNumber roundedResult(double mantissa, std::int64_t exponent)
{
    // Normalising before rounding makes the three decimals count from the leading figure: 0.012346
    // x 10^5 becomes 1.2346 x 10^3 and then 1.235 x 10^3, where rounding first would leave 0.012.
    MSciNumber n(mantissa, saturate(exponent), 1);
    n.round(1000, 1);
    return n;
}

} // namespace

MSciNumber::MSciNumber(double mantissa, int exponent, int normalize)
    : m_mantissa(mantissa)
    , m_exponent(exponent)
{
    if (normalize)
        this->normalize();
}

void MSciNumber::normalize()
{
    // Scaling cannot bring zero or an infinity into range; a loop would run on until the exponent
    // reached its limit.
    if (m_mantissa == 0 || !std::isfinite(m_mantissa))
        return;
    // A finite double has at most about 330 decimal places either way, so both loops end.
    while (std::fabs(m_mantissa) > 10 && m_exponent < std::numeric_limits<int>::max()) {
        m_mantissa /= 10;
        ++m_exponent;
    }
    // For 0.045 x 10^0 two passes give 4.5 x 10^-2. A mantissa of exactly 1 or 10 enters neither
    // loop.
    while (std::fabs(m_mantissa) < 1 && m_exponent > std::numeric_limits<int>::min()) {
        m_mantissa *= 10;
        --m_exponent;
    }
}

bool MSciNumber::operator==(const MSciNumber& other) const
{
    MSciNumber a(*this);
    MSciNumber b(other);
    a.normalize();
    b.normalize();
    return a.m_exponent == b.m_exponent && areEqual(a.m_mantissa, b.m_mantissa, 4);
}

MSciNumber MSciNumber::operator*(const MSciNumber& other) const
{
    return roundedResult(m_mantissa * other.m_mantissa, std::int64_t(m_exponent) + other.m_exponent);
}

MSciNumber MSciNumber::operator/(const MSciNumber& other) const
{
    return roundedResult(m_mantissa / other.m_mantissa, std::int64_t(m_exponent) - other.m_exponent);
}

MSciNumber MSciNumber::operator^(int n) const
{
    // (2 x 10^3)^4 gives 16 x 10^12, normalised to 1.6 x 10^13. Widening n first keeps the
    // exponent product from overflowing.
    return roundedResult(std::pow(m_mantissa, n), std::int64_t(n) * m_exponent);
}

namespace {

// Both operands normalised and written with the smaller exponent; sign -1 subtracts the right one.
MSciNumber combinedSum(MSciNumber a, MSciNumber b, int sign)
{
    a.normalize();
    b.normalize();
    const std::int64_t d = std::int64_t(a.getExponent()) - b.getExponent();
    double mantissa = 0;
    int exponent = 0;
    if (d >= 0) {
        // For 2.5 x 10^3 plus 5 x 10^2, d is 1, so 25 + 5 = 30 at exponent 2, which normalises to
        // 3 x 10^3.
        mantissa = a.getMantissa() * std::pow(10.0, double(d)) + sign * b.getMantissa();
        exponent = b.getExponent();
    } else {
        mantissa = a.getMantissa() + sign * b.getMantissa() * std::pow(10.0, double(-d));
        exponent = a.getExponent();
    }
    return MSciNumber(mantissa, exponent, 1);
}

} // namespace

MSciNumber MSciNumber::operator+(const MSciNumber& other) const
{
    return combinedSum(*this, other, 1);
}

MSciNumber MSciNumber::operator-(const MSciNumber& other) const
{
    return combinedSum(*this, other, -1);
}

void MSciNumber::round(int scale, int normalize)
{
    if (scale != 0 && std::isfinite(m_mantissa))
        m_mantissa = mantissaRoundedTo(m_mantissa, scale);
    if (normalize)
        this->normalize();
}

MExpression MSciNumber::getScientificNotation() const
{
    MExpression mantissa{MTerm(MNumber(m_mantissa, 0))};
    MExpression power = MExpression(10L) ^ MExpression(long(m_exponent));
    MExpression product = mantissa * power;
    product.setOutputOption(MSCROSS, 0);
    return product;
}

int MSciNumber::getIDConstant() const
{
    MSciNumber n(*this);
    n.normalize();
    // The sign is dropped here: 4.5 x 10^3 and -4.5 x 10^3 both give 3 + 45000 * 10000 + 1000 =
    // 450001003.
    const std::uint32_t digits = std::uint32_t(truncate32(std::fabs(n.m_mantissa) * 10000));
    return int(std::uint32_t(n.m_exponent) + digits * 10000u + 1000u);
}

void MSciNumber::getVariant()
{
    // The chances are nested, so overall the exponent is negated in 21% of calls, raised in 19.6%,
    // lowered in 14.7% and drawn anew in 14.7%; the other 30% shift the mantissa.
    if (meetsChance(70)) {
        if (meetsChance(30))
            m_exponent = m_exponent == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                       : -m_exponent;
        else if (meetsChance(40))
            m_exponent = saturate(std::int64_t(m_exponent) + 1);
        else if (meetsChance(50))
            m_exponent = saturate(std::int64_t(m_exponent) - 1);
        else {
            // The magnitude is taken in 64 bits because that of the lowest int does not fit in an
            // int.
            const int bound = saturate(std::llabs(std::int64_t(m_exponent)));
            m_exponent = getRand(-bound, bound);
        }
        return;
    }
    // The exponent stays and nothing is normalised, so 4.5 x 10^3 turns into 45 x 10^3 or 0.45 x
    // 10^3.
    if (meetsChance(50))
        m_mantissa *= 10;
    else
        m_mantissa /= 10;
}

void MSciNumber::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << sciNumberRecordVersion << m_mantissa << static_cast<unsigned>(m_exponent);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > sciNumberRecordVersion)
        throwLoadingFutureVersionException();
    double mantissa = 0;
    unsigned exponent = 0;
    ar >> mantissa >> exponent;
    m_mantissa = mantissa;
    m_exponent = static_cast<int>(exponent);
}

bool createScientificNumber(MSciNumber& n, int chanceNotNormal, int maxExponent)
{
    double mantissa = 0;
    if (meetsChance(20))
        mantissa = getRand(2, 9);
    else if (meetsChance(60))
        mantissa = getRand(11, 99) / 10.0;
    else
        mantissa = getRand(101, 999) / 100.0;
    bool notNormal = false;
    if (meetsChance(chanceNotNormal)) {
        const bool byTen = meetsChance(75);
        const bool up = meetsChance(50);
        const double factor = byTen ? 10 : 100;
        // The mantissas drawn above lie from 1.01 to 9.99, so even the smaller factor leaves
        // normal form: 1.01 * 10 is 10.1 and 9.99 / 10 is 0.999.
        mantissa = up ? mantissa * factor : mantissa / factor;
        notNormal = true;
    }
    // The lowest int has no positive counterpart for std::abs, hence the clamp. A negative
    // maxExponent counts as its magnitude.
    const int bound = std::abs(std::max(maxExponent, -std::numeric_limits<int>::max()));
    // Normalising here would undo the shift made on purpose above.
    n = MSciNumber(mantissa, getRand(-bound, bound), 0);
    return notNormal;
}
