/*
 * Keeps an interval as two ends with a closed flag each, builds it from numbers or from a solved
 * inequality, and intersects, compares and stores it. Both constructors with arguments go through
 * setInterval, which leaves the default empty interval in place when it refuses the ends.
 * Emptiness is recognised by comparison with that default form, which is also what the
 * intersection returns for separate intervals.
 */
#include "ridoreva/graphs/MInterval.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "math/objects/MInequality.h"
#include "ridoreva/elements/MRecordVersion.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MInterval, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int intervalRecordVersion = 1;

} // namespace

MInterval::MInterval() = default;

MInterval::MInterval(int lowerClosed, double lower, double upper, int upperClosed)
{
    setInterval(lowerClosed, lower, upper, upperClosed);
}

MInterval::MInterval(const MInequality& inequality)
{
    MInequality solved;
    double v = 0;
    // Returning here leaves the default members, the empty interval. Otherwise the bound becomes
    // the finite end: 2x <= 6 solves to x <= 3 and gives the ray up to 3, closed there and open at
    // -infinity.
    if (!inequality.solve(solved) || !solved.m_right.asDecimal(v, 0, 0))
        return;
    switch (solved.getRelationCode()) {
    case MInequality::greater:
    case MInequality::greaterOrEqual:
        setInterval(solved.getRelationCode() == MInequality::greaterOrEqual ? 1 : 0, v, infinity, 0);
        break;
    case MInequality::less:
    case MInequality::lessOrEqual:
        setInterval(0, -infinity, v, solved.getRelationCode() == MInequality::lessOrEqual ? 1 : 0);
        break;
    default:
        // Not equal has no single interval as its solution.
        break;
    }
}

int MInterval::setInterval(int lowerClosed, double lower, double upper, int upperClosed)
{
    // Negated so that a NaN end is refused as well.
    if (!(lower <= upper))
        return 0;
    m_lowerClosed = lowerClosed;
    m_lower = lower;
    m_upper = upper;
    m_upperClosed = upperClosed;
    return 1;
}

void MInterval::setEmptyInterval()
{
    *this = MInterval();
}

void MInterval::getInterval(int& lowerClosed, double& lower, double& upper, int& upperClosed) const
{
    lowerClosed = m_lowerClosed;
    lower = m_lower;
    upper = m_upper;
    upperClosed = m_upperClosed;
}

bool MInterval::isEmpty() const
{
    return *this == MInterval();
}

int MInterval::upperLimitIsAtInfinity() const
{
    return areEqual(m_upper, infinity) ? 1 : 0;
}

int MInterval::lowerLimitIsAtInfinity() const
{
    return areEqual(m_lower, -infinity) ? 1 : 0;
}

bool MInterval::operator==(const MInterval& other) const
{
    return m_lower == other.m_lower && m_upper == other.m_upper && !m_lowerClosed == !other.m_lowerClosed &&
           !m_upperClosed == !other.m_upperClosed;
}

MInterval MInterval::operator&&(const MInterval& other) const
{
    // Strict comparisons let touching intervals through. An empty operand needs no case of its
    // own: its open ends at 20 either miss the other interval or survive into the result.
    if (m_upper < other.m_lower || other.m_upper < m_lower)
        return MInterval();
    MInterval result;
    // At equal ends the point belongs to the result only if both sides include it; otherwise the
    // tighter end brings its own flag. [1, 5) && (2, 5] gives (2, 5).
    if (m_lower == other.m_lower) {
        result.m_lower = m_lower;
        result.m_lowerClosed = m_lowerClosed && other.m_lowerClosed ? 1 : 0;
    } else {
        const MInterval& higher = m_lower > other.m_lower ? *this : other;
        result.m_lower = higher.m_lower;
        result.m_lowerClosed = higher.m_lowerClosed;
    }
    if (m_upper == other.m_upper) {
        result.m_upper = m_upper;
        result.m_upperClosed = m_upperClosed && other.m_upperClosed ? 1 : 0;
    } else {
        const MInterval& lower = m_upper < other.m_upper ? *this : other;
        result.m_upper = lower.m_upper;
        result.m_upperClosed = lower.m_upperClosed;
    }
    return result;
}

void MInterval::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << intervalRecordVersion << m_lower << m_upper;
        ar.writeInts({m_lowerClosed, m_upperClosed});
        return;
    }
    // The reads mirror the writes above one for one; a field added to one branch only would shift
    // what follows in the archive.
    readRecordVersion(ar, intervalRecordVersion);
    ar >> m_lower >> m_upper;
    ar.readInts({&m_lowerClosed, &m_upperClosed});
}
