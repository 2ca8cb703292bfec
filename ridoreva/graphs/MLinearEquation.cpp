#include "ridoreva/graphs/MLinearEquation.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"

#include <climits>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLinearEquation, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned linearEquationRecordVersion = 1;
// Draws of two equal points in a row this often mean the range holds one point.
constexpr int maxPointDraws = 1000;

// Greatest common factor of absolute values, with gcd(0, n) = |n|; 0 only when both are 0.
unsigned long commonFactor(long a, long b)
{
    unsigned long x = a < 0 ? 0ul - static_cast<unsigned long>(a) : static_cast<unsigned long>(a);
    unsigned long y = b < 0 ? 0ul - static_cast<unsigned long>(b) : static_cast<unsigned long>(b);
    while (y != 0) {
        const unsigned long r = x % y;
        x = y;
        y = r;
    }
    return x;
}

MExpression simplifiedExpression(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

} // namespace

MLinearEquation::MLinearEquation() = default;

MLinearEquation::MLinearEquation(long a, long b, long c, int standardizeNow)
    : m_a(a)
    , m_b(b)
    , m_c(c)
{
    if (standardizeNow)
        standardize();
}

bool MLinearEquation::standardize()
{
    const unsigned long factor = commonFactor(commonFactor(m_a, m_b), long(commonFactor(m_c, 0)));
    // A factor beyond the range of long only divides LONG_MIN by itself; leave such a line alone.
    if (factor > 1 && factor <= static_cast<unsigned long>(LONG_MAX)) {
        m_a /= long(factor);
        m_b /= long(factor);
        m_c /= long(factor);
    }
    if (m_a >= 0 || m_a == LONG_MIN || m_b == LONG_MIN || m_c == LONG_MIN)
        return false;
    m_a = -m_a;
    m_b = -m_b;
    m_c = -m_c;
    return true;
}

void MLinearEquation::setDefaultValues()
{
    m_a = m_b = m_c = 0;
}

bool MLinearEquation::operator==(const MLinearEquation& other) const
{
    return m_a == other.m_a && m_b == other.m_b && m_c == other.m_c;
}

MEquation MLinearEquation::getStandardForm() const
{
    const MExpression left =
        simplifiedExpression(MExpression(m_a) * MExpression("x") + MExpression(m_b) * MExpression("y"));
    return MEquation(left, MExpression(m_c));
}

MEquation MLinearEquation::getSlopeInterceptForm(MExpression* variable) const
{
    const MExpression x = variable ? *variable : MExpression("x");
    if (m_b == 0)
        return MEquation(x, simplifiedExpression(MExpression(m_c) / MExpression(m_a)));
    const MExpression slope = MExpression(-m_a) / MExpression(m_b);
    const MExpression intercept = MExpression(m_c) / MExpression(m_b);
    return MEquation(MExpression("y"), simplifiedExpression(slope * x + intercept));
}

void MLinearEquation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << linearEquationRecordVersion << m_a << m_b << m_c;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > linearEquationRecordVersion)
        throwLoadingFutureVersionException();
    ar >> m_a >> m_b >> m_c;
}

MLinearEquation createRandomLine(MOrderedPair& p, MOrderedPair& q, int low, int high, int allowVertical)
{
    int x1 = getRand(low, high);
    int y1 = getRand(low, high);
    int x2 = x1;
    int y2 = y1;
    for (int draws = 0; draws < maxPointDraws && ((x2 == x1 && y2 == y1) || (!allowVertical && x2 == x1));
         ++draws) {
        x2 = getRand(low, high);
        y2 = getRand(low, high);
    }
    p = MOrderedPair(MExpression(long(x1)), MExpression(long(y1)));
    q = MOrderedPair(MExpression(long(x2)), MExpression(long(y2)));
    if (x1 == x2 && y1 == y2)
        return MLinearEquation();
    // (y2 - y1) x - (x2 - x1) y = (y2 - y1) x1 - (x2 - x1) y1
    const long a = long(y2) - y1;
    const long b = -(long(x2) - x1);
    return MLinearEquation(a, b, a * x1 + b * y1, 1);
}
