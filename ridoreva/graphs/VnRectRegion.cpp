/*
 * Builds, joins and intersects regions kept as plain rectangle lists, with limits on their length.
 */
#include "ridoreva/graphs/VnRectRegion.h"

#include <QPainterPath>

void VnRectRegion::addRect(const QRectF& rect)
{
    const QRectF normal = rect.normalized();
    // A side that is not a number fails these comparisons too, so such a rectangle is dropped.
    if (normal.width() > 0 && normal.height() > 0 && m_rects.size() < maxRects)
        m_rects.append(normal);
}

void VnRectRegion::unite(const VnRectRegion& other)
{
    for (const QRectF& rect : other.m_rects) {
        if (m_rects.size() >= maxRects)
            break;
        m_rects.append(rect);
    }
}

VnRectRegion VnRectRegion::intersected(const VnRectRegion& other) const
{
    VnRectRegion result;
    long long pairs = 0;
    for (const QRectF& a : m_rects) {
        for (const QRectF& b : other.m_rects) {
            // Caps the time as maxRects caps the memory, since pairs that do not meet add no
            // rectangle; the result found so far is returned.
            if (++pairs > maxPairs)
                return result;
            const QRectF both = a.intersected(b);
            if (both.width() > 0 && both.height() > 0) {
                if (result.m_rects.size() >= maxRects)
                    return result;
                result.m_rects.append(both);
            }
        }
    }
    return result;
}

QPainterPath VnRectRegion::toPath() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& rect : m_rects)
        path.addRect(rect);
    return path;
}
