/*
 * Gives the solids' tests style checks, plane geometry and random bases to compare a solid's
 * drawing against. Orientation links the geometry: cross is positive to the left, convexHull
 * returns its corners counter-clockwise and depthInHull relies on that order, while
 * clockwisePolygon builds bases the opposite way round. The random bases draw from getRand, so a
 * test repeats them only under a fixed seed.
 */
#pragma once

#include "core/VnRandom.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Helpers of the solids' tests, computed without the solids' own code.

inline bool isDrawnHidden(const MShape& element)
{
    // A line segment holds an inner basic shape with a style of its own, and both must agree for
    // the segment to count as hidden. Any other element serves as its own leaf, and a segment
    // without an inner shape answers false.
    const auto* segment = dynamic_cast<const MLineSegment*>(&element);
    const MRidorevaElement* leaf = segment ? static_cast<const MRidorevaElement*>(segment->getBasicShape())
                                           : static_cast<const MRidorevaElement*>(&element);
    return element.m_style.getStyle() == 0x2201 && element.m_style.getColorRef() == 0x646464u &&
           element.m_style.getColor().alpha() == 255 && leaf && leaf->m_style == element.m_style;
}

inline bool isMeasurementStyled(const MShape& element)
{
    // The style number is the same as for hidden lines, so only the colour tells the two apart. An
    // inner shape isn't looked at here.
    return element.m_style.getStyle() == 0x2201 && element.m_style.getColorRef() == 0x0000FFu &&
           element.m_style.getColor().alpha() == 255;
}

inline double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    // Twice the signed area of the triangle o, a, b, positive when b lies left of the line from o
    // to a with y up. For (0, 0), (1, 0), (0, 1) it is 1. Divided by the length of o-a it becomes
    // b's signed distance from that line.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise hull by the monotone chain.
inline std::vector<MPoint> convexHull(std::vector<MPoint> points)
{
    // The chain needs the points from left to right, with ties in x settled by y.
    std::sort(points.begin(), points.end(),
              [](const MPoint& a, const MPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3)
        return points;
    std::vector<MPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Dropping zero turns as well as right turns removes duplicates and points along an edge:
        // of (0, 0), (1, 0), (2, 0) the middle one goes.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back builds the upper chain. The bound t keeps it from popping the rightmost point
    // or anything of the lower chain beneath it.
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The upper chain ends on the starting point, which is already first in the hull, so the last
    // entry is cut.
    hull.resize(k - 1);
    return hull;
}

// The least distance from the point to the hull's boundary, negative when it lies outside.
inline double depthInHull(const std::vector<MPoint>& hull, const MPoint& p)
{
    // The smallest signed distance to an edge line wins, so the centre of a unit square gives 0.5.
    // The hull must run counter-clockwise, or the signs flip, and neighbouring corners must differ
    // because the edge length divides.
    double depth = 1e300;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const MPoint& a = hull[i];
        const MPoint& b = hull[(i + 1) % hull.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        depth = std::min(depth, cross(a, b, p) / length);
    }
    return depth;
}

inline double shoelaceArea(const std::vector<MPoint>& points)
{
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MPoint& a = points[i];
        const MPoint& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The absolute value makes either orientation work. The corners (0, 0), (2, 0), (2, 1), (0, 1)
    // sum to 4, giving an area of 2.
    return std::fabs(twice) / 2;
}

inline std::vector<MPoint> verticesOf(const MPolygon& polygon)
{
    std::vector<MPoint> points;
    // Polygon vertices count from 1, not 0.
    for (int i = 1; i <= polygon.getVertexCount(); ++i)
        points.push_back(polygon.getPoint(i));
    return points;
}

inline MPolygon clockwisePolygon(std::vector<MPoint> points, const char* name = "B")
{
    // Clockwise with y up: the signed area is negative.
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice +=
            points[i].x * points[(i + 1) % points.size()].y - points[(i + 1) % points.size()].x * points[i].y;
    // Reversing also changes which corner comes first: (0, 0), (1, 0), (0, 1) becomes (0, 1), (1,
    // 0), (0, 0).
    if (twice > 0)
        std::reverse(points.begin(), points.end());
    MPolygon polygon(name);
    for (const MPoint& p : points)
        polygon.addPoint(p);
    return polygon;
}

// A random convex clockwise base centred near the origin: a triangle, a turned rectangle, a regular
// 3- to 10-gon or a trapezoid, kind chosen by the draw.
inline MPolygon randomSolidBase(int kind)
{
    switch (kind % 4) {
    case 0: {
        std::vector<MPoint> points;
        for (int i = 0; i < 3; ++i) {
            // Corners sit 120 degrees apart, each moved by up to 40, so neighbouring directions
            // stay at least 40 degrees apart.
            const double angle = i * 120 + getRand(-40, 40);
            const double r = getRand(400, 1500);
            points.emplace_back(r * std::cos(angle * M_PI / 180), r * std::sin(angle * M_PI / 180));
        }
        return clockwisePolygon(points);
    }
    case 1: {
        const double a = getRand(300, 2000);
        const double b = getRand(300, 2000);
        const double turn = getRand(0, 359) * M_PI / 180;
        std::vector<MPoint> points;
        for (const MPoint& p :
             {MPoint(-b / 2, -a / 2), MPoint(-b / 2, a / 2), MPoint(b / 2, a / 2), MPoint(b / 2, -a / 2)})
            points.emplace_back(p.x * std::cos(turn) - p.y * std::sin(turn),
                                p.x * std::sin(turn) + p.y * std::cos(turn));
        return clockwisePolygon(points);
    }
    case 2: {
        MPolygon regular(getRand(3, 10), getRand(300, 1200), "B");
        // Centring has to come first, since the turn is about the origin.
        regular.recenterAtOrigin();
        regular.rotate(MPoint(0, 0), getRand(0, 359));
        return regular;
    }
    default: {
        const double bottom = getRand(800, 2000);
        const double top = getRand(300, 1400);
        const double height = getRand(300, 1500);
        const double shift = getRand(-300, 300);
        // The shift slides only the top side, which stays parallel to the bottom, so the shape
        // remains convex. Bottom 1000, top 400, height 600 and shift 100 give (-500, -300), (-100,
        // 300), (300, 300), (500, -300).
        return clockwisePolygon({MPoint(-bottom / 2, -height / 2), MPoint(-top / 2 + shift, height / 2),
                                 MPoint(top / 2 + shift, height / 2), MPoint(bottom / 2, -height / 2)});
    }
    }
}
