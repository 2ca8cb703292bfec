// Recognising an expression as a power of a given base, which exact logarithms rest on.

#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"

#include <cmath>
#include <cstdlib>

namespace {

// Beyond this a whole power of a number no longer fits the exact numbers.
constexpr long maxWholeExponent = 64;

void simplifyInPlace(MExpression& e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
}

// Whole powers of a number: the term test only matches numbers with the exponent 1, while logarithms of
// numbers such as log_2(8) or log_2(1/8) need 3 and -3.
bool isWholePowerOfNumber(const MTerm& value, const MTerm& base, MExpression& exponent)
{
    if (value.hasAnyVars(0) || base.hasAnyVars(0) || value.isImaginary() || base.isImaginary())
        return false;
    const MNumber c = value.getCoef();
    const MNumber b = base.getCoef();
    const double magnitude = std::fabs(c.asDecimal());
    const double baseMagnitude = std::fabs(b.asDecimal());
    // A base of magnitude 1 has logarithm 0 and would divide by zero below. The negated
    // comparisons also turn away NaN.
    if (!(magnitude > 0) || !(baseMagnitude > 0) || baseMagnitude == 1.0 || !std::isfinite(magnitude) ||
        !std::isfinite(baseMagnitude))
        return false;
    // The floating-point quotient merely proposes an exponent; the exact product decides. For 4 to
    // the base 8 it is about 0.67 and rounds to 1, and the comparison then fails because 4 is not
    // 8.
    const double estimate = std::log(magnitude) / std::log(baseMagnitude);
    if (!(std::fabs(estimate) < maxWholeExponent + 1))
        return false;
    const long k = roundToLong(estimate);
    if (k == 0)
        return false;
    MNumber power = b;
    for (long i = 1; i < std::labs(k); ++i)
        power *= b;
    // A negative exponent is checked by multiplying back: for 1/8 and 2, k is -3, power is 8, and
    // 1/8 * 8 equals 1. Signs lost in the magnitudes count again here, so -8 is no power of 2.
    if (!(k > 0 ? c == power : c * power == g_Num_1))
        return false;
    exponent = MExpression(k);
    return true;
}

} // namespace

// Works down the tree and combines the exponents of the parts by the laws of powers. Each part
// must itself be a power of the base, otherwise the whole test fails.
bool MExpression::isPowerOf(const MExpression& base, MExpression& exponent) const
{
    // Tested before equality with the base, so 1 gives the exponent 0 even when the base is also
    // 1.
    if (*this == g_ExpNum_1) {
        exponent = MExpression(0L);
        return true;
    }
    if (*this == base) {
        exponent = MExpression(1L);
        return true;
    }
    if (type == ETTERM && base.type == ETTERM)
        return term.isPowerOf(base.term, exponent) || isWholePowerOfNumber(term, base.term, exponent);
    const int count = children.count();
    // The cases below dereference children freely and rely on this check.
    for (int i = 0; i < count; ++i) {
        if (!children[i])
            return false;
    }
    switch (type) {
    case ETPRODUCT: {
        if (count == 0)
            return false;
        MExpression sum;
        for (int i = 0; i < count; ++i) {
            MExpression part;
            if (!children[i]->isPowerOf(base, part))
                return false;
            // The first exponent is assigned rather than added, so the sum does not depend on what
            // a default expression holds.
            sum = i == 0 ? part : sum + part;
        }
        simplifyInPlace(sum);
        exponent = sum;
        return true;
    }
    case ETQUOTIENT: {
        MExpression top;
        MExpression bottom;
        if (count != 2 || !children[0]->isPowerOf(base, top) || !children[1]->isPowerOf(base, bottom))
            return false;
        MExpression difference = top - bottom;
        simplifyInPlace(difference);
        exponent = difference;
        return true;
    }
    case ETPOWER: {
        MExpression inner;
        if (count != 2 || !children[0]->isPowerOf(base, inner))
            return false;
        MExpression product = inner * *children[1];
        simplifyInPlace(product);
        exponent = product;
        return true;
    }
    // A root keeps its index in child 0 and the radicand in child 1: the cube root of b^2 gives
    // 2/3.
    case ETROOT: {
        MExpression inner;
        if (count != 2 || !children[1]->isPowerOf(base, inner))
            return false;
        exponent = inner / *children[0];
        return true;
    }
    default:
        return false;
    }
}
