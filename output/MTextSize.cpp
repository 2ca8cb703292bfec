/*
 * Arithmetic, comparison and text form of typeset boxes; results are cut to the extent limit again
 * after each sum, so repeated joins cannot run away.
 */
#include "output/MTextSize.h"

#include "core/CSize.h"
#include "core/CString.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

void MTextSize::changeSize(long dw, long dh, long dd)
{
    // Cutting the change first keeps the sum within twice maxExtent, which even a 32-bit long
    // holds.
    m_width = bounded(m_width + bounded(dw));
    m_height = bounded(m_height + bounded(dh));
    m_descent = bounded(m_descent + bounded(dd));
}

MTextSize& MTextSize::operator+=(MTextSize const& b)
{
    // Taken before m_descent changes, since ascent() is derived from it. Joining 300/100 and
    // 250/150 gives 300/150, a height of 450, more than either box's 400.
    long const newAscent = std::max(ascent(), b.ascent());
    m_descent = std::max(m_descent, b.m_descent);
    m_width = bounded(m_width + b.m_width);
    m_height = bounded(newAscent + m_descent);
    return *this;
}

MTextSize MTextSize::operator+(MTextSize const& b) const
{
    MTextSize sum(*this);
    sum += b;
    return sum;
}

MTextSize::operator CSize() const
{
    return CSize(int(m_width), int(m_height));
}

CString MTextSize::print() const
{
    CString text;
    text.Format("H:%i (%i/%i)  W:%i", int(m_height), int(ascent()), int(m_descent), int(m_width));
    return text;
}

namespace {

// A zero or negative larger value leaves no proportion to compare: the components count as similar
// only when they are equal.
bool componentSimilar(int a, int b, int tolerance)
{
    int const larger = std::max(a, b);
    std::int64_t const difference = std::llabs(std::int64_t(a) - std::int64_t(b));
    if (larger <= 0)
        return difference == 0;
    // The division drops the fraction: 100 against 106 gives 600 / 106 = 5, which passes a
    // tolerance of 5.
    return difference * 100 / larger <= tolerance;
}

} // namespace

bool MTextSize::similar(MTextSize const& a, MTextSize const& b, int tolerance)
{
    return componentSimilar(int(a.m_width), int(b.m_width), tolerance) &&
           componentSimilar(int(a.m_height), int(b.m_height), tolerance) &&
           componentSimilar(int(a.m_descent), int(b.m_descent), tolerance);
}
