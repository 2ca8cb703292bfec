/*
 * Does point arithmetic one coordinate at a time through two wrapping helpers, and converts points
 * to the Qt and vn point types.
 */
#include "core/CPoint.h"

#include "core/VnPointF.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>

namespace {

// Two's-complement wrap-around without the undefined behaviour of signed overflow.
int wrappingSum(int a, int b)
{
    // For example, 2147483647 + 1 gives -2147483648.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

int wrappingDifference(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

} // namespace

CPoint::CPoint(const QPoint& p)
    : x(p.x())
    , y(p.y())
{
}

CPoint CPoint::operator-() const
{
    // Subtracting from 0 keeps the lowest int defined: negating -2147483648 gives -2147483648
    // again.
    return CPoint(wrappingDifference(0, x), wrappingDifference(0, y));
}

CPoint CPoint::operator+(const CPoint& o) const
{
    return CPoint(wrappingSum(x, o.x), wrappingSum(y, o.y));
}

CPoint CPoint::operator-(const CPoint& o) const
{
    return CPoint(wrappingDifference(x, o.x), wrappingDifference(y, o.y));
}

CPoint& CPoint::operator+=(const CPoint& o)
{
    // Built on operator+, so the in-place form wraps in the same way.
    return *this = *this + o;
}

CPoint& CPoint::operator-=(const CPoint& o)
{
    return *this = *this - o;
}

CPoint::operator QPoint() const
{
    return QPoint(x, y);
}

CPoint::operator QPointF() const
{
    return QPointF(x, y);
}

CPoint::operator vn::PointF() const
{
    return vn::PointF(x, y);
}
