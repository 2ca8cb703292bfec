#include "ridoreva/graphs/MInterval.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "math/objects/MInequality.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MInterval, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned intervalRecordVersion = 1;

} // namespace

MInterval::MInterval() = default;

MInterval::MInterval(int lowClosed, double low, double high, int highClosed)
    : m_lowClosed(lowClosed)
    , m_low(low)
    , m_high(high)
    , m_highClosed(highClosed)
{
}

MInterval::MInterval(const MInequality& inequality)
{
    MInequality solved;
    double v = 0;
    if (!inequality.solve(solved) || !solved.m_right.asDecimal(v, 0, 0))
        return;
    const int closed = solved.hasAnyEqualTo() ? 1 : 0;
    if (solved.hasAnyLessThan())
        *this = MInterval(0, -infinity, v, closed);
    else if (solved.hasAnyGreaterThan())
        *this = MInterval(closed, v, infinity, 0);
}

MInterval MInterval::operator&&(const MInterval& other) const
{
    if (isEmpty() || other.isEmpty())
        return MInterval();
    MInterval result;
    if (m_low > other.m_low || (m_low == other.m_low && !m_lowClosed)) {
        result.m_low = m_low;
        result.m_lowClosed = m_lowClosed;
    } else {
        result.m_low = other.m_low;
        result.m_lowClosed = other.m_lowClosed;
    }
    if (m_high < other.m_high || (m_high == other.m_high && !m_highClosed)) {
        result.m_high = m_high;
        result.m_highClosed = m_highClosed;
    } else {
        result.m_high = other.m_high;
        result.m_highClosed = other.m_highClosed;
    }
    // A single point belongs only when both ends take it.
    if (result.m_low == result.m_high && !(result.m_lowClosed && result.m_highClosed))
        return MInterval();
    return result;
}

bool MInterval::operator==(const MInterval& other) const
{
    if (isEmpty() || other.isEmpty())
        return isEmpty() && other.isEmpty();
    return m_lowClosed == other.m_lowClosed && m_low == other.m_low && m_high == other.m_high &&
           m_highClosed == other.m_highClosed;
}

void MInterval::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << intervalRecordVersion << static_cast<long>(m_lowClosed) << m_low << m_high
           << static_cast<long>(m_highClosed);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > intervalRecordVersion)
        throwLoadingFutureVersionException();
    long lowClosed = 0;
    long highClosed = 0;
    ar >> lowClosed >> m_low >> m_high >> highClosed;
    m_lowClosed = int(lowClosed);
    m_highClosed = int(highClosed);
}
