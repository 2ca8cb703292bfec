#include "core/CPtrList.h"

#include "math/engine/MCheckedArithmetic.h"
#include "math/engine/MExpression.h"
#include "math/engine/MIntegerPolynomial.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <initializer_list>

// The integer coefficient searches behind the square and cube patterns.

namespace {

// Beyond this product the MNumber searches try only their first factor pair: every step of the divisor
// sequence costs trial divisions up to the square root of the product.
constexpr long kFactorPairSearchLimit = 1000000;

bool allRealIntegers(std::initializer_list<MNumber> numbers)
{
    for (MNumber n : numbers) {
        long value = 0;
        if (!n.asLong(value))
            return false;
    }
    return true;
}

long asLongValue(MNumber n)
{
    long value = 0;
    n.asLong(value);
    return value;
}

// getNextFactors, refused for products too large to step through quickly.
bool stepFactorPair(MNumber& a, MNumber& b)
{
    MNumber size = absReal(a * b);
    long value = 0;
    if (size.getType() == MNumber::Integer && (!size.asLong(value) || value > kFactorPairSearchLimit))
        return false;
    return getNextFactors(a, b);
}

// Walks the pairs (outerFirst, outerSecond) from (1, outerProduct) and, for each, the pairs (innerFirst,
// innerSecond) from (1, innerProduct); true as soon as accept(outerFirst, outerSecond, innerFirst,
// innerSecond) is.
template <typename Accept>
bool searchFactorPairs(const MNumber& outerProduct, const MNumber& innerProduct, Accept accept)
{
    MNumber outerFirst(1L, 0);
    MNumber outerSecond = outerProduct;
    do {
        MNumber innerFirst(1L, 0);
        MNumber innerSecond = innerProduct;
        do {
            if (accept(outerFirst, outerSecond, innerFirst, innerSecond))
                return true;
        } while (stepFactorPair(innerFirst, innerSecond));
    } while (stepFactorPair(outerFirst, outerSecond));
    return false;
}

// The found coefficients into the caller's outputs, in order.
void setOutputs(std::initializer_list<MNumber*> outputs, std::initializer_list<MNumber> values)
{
    const MNumber* value = values.begin();
    for (MNumber* output : outputs)
        *output = *value++;
}

// poly = (m*x + n) * rest over the integers, through the common factor and exactly one rational root;
// rest's coefficients are written constant first and must fit restDegree.
bool splitOffLinearFactor(MIntegerPolynomial poly, int restDegree, long& m, long& n, long* rest)
{
    if (!poly.isValid())
        return false;
    CPtrList factors;
    MIntegerPolynomial* common = nullptr;
    if (poly.extractCommonFactor(&factors))
        common = static_cast<MIntegerPolynomial*>(factors.RemoveHead());
    poly.factorByRationalRoots(&factors);
    bool ok = factors.count() == 1;
    if (ok) {
        const auto* linear = static_cast<const MIntegerPolynomial*>(factors.GetHead());
        ok = linear->getDegree() == 1;
        m = static_cast<long>((*linear)[1]);
        n = static_cast<long>((*linear)[0]);
    }
    if (ok && common) {
        const long g = static_cast<long>((*common)[0]);
        // A common power of x has constant 0: it joins the other factor rather than zeroing this one.
        if (g != 0)
            ok = vn::checked::multiply(m, g, m) && vn::checked::multiply(n, g, n);
        else
            poly = *common * poly;
    }
    ok = ok && poly.isValid() && poly.getDegree() <= restDegree;
    for (int k = 0; ok && k <= restDegree; ++k)
        rest[k] = static_cast<long>(poly[static_cast<unsigned>(k)]);
    delete common;
    deleteFactorList(factors);
    return ok;
}

// a*b + c*d == expected without overflow.
bool sumOfProductsIs(long a, long b, long c, long d, long expected)
{
    long ab = 0;
    long cd = 0;
    long sum = 0;
    return vn::checked::multiply(a, b, ab) && vn::checked::multiply(c, d, cd) &&
           vn::checked::add(ab, cd, sum) && sum == expected;
}

} // namespace

bool getTrinomialCoefFast(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r, MNumber& s)
{
    if (!allRealIntegers({a, b, c}))
        return getTrinomialCoef(a, b, c, p, q, r, s);
    const long la = asLongValue(a);
    const long lb = asLongValue(b);
    const long lc = asLongValue(c);
    long m = 0;
    long n = 0;
    long rest[2] = {0, 0};
    if (!splitOffLinearFactor(MIntegerPolynomial(la, lb, lc), 1, m, n, rest))
        return false;
    // The polynomial code may pick any root and sign; the outputs must multiply back exactly.
    if (!sumOfProductsIs(m, rest[1], 0, 0, la) || !sumOfProductsIs(m, rest[0], n, rest[1], lb) ||
        !sumOfProductsIs(n, rest[0], 0, 0, lc))
        return false;
    setOutputs({&p, &q, &r, &s}, {MNumber(m, 0), MNumber(n, 0), MNumber(rest[1], 0), MNumber(rest[0], 0)});
    return true;
}

bool getTrinomialCoef(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r, MNumber& s)
{
    if (allRealIntegers({a, b, c}))
        return getTrinomialCoefFast(a, b, c, p, q, r, s);
    if (a.isZero() || c.isZero())
        return false;
    // (r, p) runs through the factor pairs of a and (q, s) through those of c.
    const auto accept = [&](const MNumber& rr, const MNumber& pp, const MNumber& qq, const MNumber& ss) {
        MNumber middle;
        if (!addNumbers(pp * ss, qq * rr, middle) || !(middle == b) || !pp.isReal() || !qq.isReal() ||
            !rr.isReal() || !ss.isReal())
            return false;
        setOutputs({&p, &q, &r, &s}, {pp, qq, rr, ss});
        return true;
    };
    return searchFactorPairs(a, c, accept);
}

bool getCubicCoefFast(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& I, MNumber& J, MNumber& K,
                      MNumber& L, MNumber& M)
{
    if (!allRealIntegers({a, b, c, d}))
        return getCubicCoef(a, b, c, d, I, J, K, L, M);
    const long la = asLongValue(a);
    const long lb = asLongValue(b);
    const long lc = asLongValue(c);
    const long ld = asLongValue(d);
    long m = 0;
    long n = 0;
    long rest[3] = {0, 0, 0};
    if (!splitOffLinearFactor(MIntegerPolynomial(la, lb, lc, ld), 2, m, n, rest))
        return false;
    if (!sumOfProductsIs(m, rest[2], 0, 0, la) || !sumOfProductsIs(m, rest[1], n, rest[2], lb) ||
        !sumOfProductsIs(m, rest[0], n, rest[1], lc) || !sumOfProductsIs(n, rest[0], 0, 0, ld))
        return false;
    setOutputs({&I, &J, &K, &L, &M},
               {MNumber(m, 0), MNumber(n, 0), MNumber(rest[2], 0), MNumber(rest[1], 0), MNumber(rest[0], 0)});
    return true;
}

bool getCubicCoef(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& I, MNumber& J, MNumber& K, MNumber& L,
                  MNumber& M)
{
    if (allRealIntegers({a, b, c, d}))
        return getCubicCoefFast(a, b, c, d, I, J, K, L, M);
    if (a.isZero() || d.isZero())
        return false;
    // (K, I) runs through the factor pairs of a and (J, M) through those of d.
    const auto accept = [&](const MNumber& kk, const MNumber& ii, const MNumber& jj, const MNumber& mm) {
        MNumber difference;
        if (!subtractNumbers(b, jj * kk, difference))
            return false;
        const MNumber ll = difference / ii;
        // The division may round (decimals), so the x^2 coefficient is checked too.
        MNumber sum;
        MNumber square;
        if (!addNumbers(ii * mm, jj * ll, sum) || !(sum == c) || !addNumbers(ii * ll, jj * kk, square) ||
            !(square == b))
            return false;
        setOutputs({&I, &J, &K, &L, &M}, {ii, jj, kk, ll, mm});
        return true;
    };
    return searchFactorPairs(a, d, accept);
}
