#pragma once

#include "ridoreva/graphs/VnList.h"

#include <QRectF>

class QPainterPath;

// A region as the union of possibly overlapping rectangles; no rectangles is the empty region.
class VnRectRegion
{
public:
    // Intersections beyond this many rectangles are dropped, so that two long lists of thin columns
    // cannot make the product of their lengths.
    static constexpr int maxRects = 100000;
    // Pairs looked at by one intersection; a plot 30 inches wide stays below it.
    static constexpr long long maxPairs = 10000000;

    bool isEmpty() const { return m_rects.isEmpty(); }
    // Appends a rectangle kept only when both sides are positive after normalising.
    void addRect(const QRectF& rect);
    // Every rectangle of other after this region's.
    void unite(const VnRectRegion& other);
    // Each pair's intersection with positive sides, this region's rectangles outermost.
    VnRectRegion intersected(const VnRectRegion& other) const;
    // Winding fill, so overlaps fill once.
    QPainterPath toPath() const;

    vn::List<QRectF> m_rects;
};
