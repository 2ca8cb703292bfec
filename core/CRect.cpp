#include "core/CRect.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "core/VnRectF.h"

#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtCore/QRectF>

#include <utility>

namespace {

// Taken in 64 bits: a difference of two ints need not fit in one.
double extent(int from, int to)
{
    return static_cast<double>(static_cast<long long>(to) - from);
}

} // namespace

void CRect::SetRect(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

bool CRect::operator==(const CRect& o) const
{
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}

int CRect::xCenter() const
{
    return roundToInt((static_cast<long long>(left) + right) * 0.5);
}

int CRect::yCenter() const
{
    return roundToInt((static_cast<long long>(top) + bottom) * 0.5);
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::OffsetRect(int dx, int dy)
{
    OffsetRect(CPoint(dx, dy));
}

void CRect::OffsetRect(const CPoint& d)
{
    const CPoint topLeft = CPoint(left, top) + d;
    const CPoint bottomRight = CPoint(right, bottom) + d;
    SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

bool CRect::PtInRect(const CPoint& p) const
{
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
}

bool CRect::PtInNormalizedRect(const CPoint& p) const
{
    CRect ordered = *this;
    ordered.NormalizeRect();
    return ordered.PtInRect(p);
}

CRect::operator QMargins() const
{
    return QMargins(left, top, right, bottom);
}

CRect::operator QRect() const
{
    const CPoint last = CPoint(right, bottom) - CPoint(1, 1);
    return QRect(QPoint(left, top), QPoint(last.x, last.y));
}

CRect::operator QRectF() const
{
    return QRectF(left, top, extent(left, right), extent(top, bottom));
}

CRect::operator vn::RectF() const
{
    return vn::RectF(left, top, extent(left, right), extent(top, bottom));
}
