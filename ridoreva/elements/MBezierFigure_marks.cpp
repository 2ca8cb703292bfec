// The curve figure's arrowheads, dots, labels and the display of its control points.

#include "ridoreva/elements/MBezierFigure.h"

#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <vector>

namespace {

// The derivative of a piece at t.
MVector slopeOf(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    MVector d;
    getBezierSlope(p0, p1, p2, p3, t, d.x, d.y);
    return d;
}

bool isZero(const MVector& v)
{
    return v == MVector(0, 0);
}

// The green of the control display, 0x00BBGGRR.
constexpr int controlColour = 0x00FF00;

} // namespace

MSimplePolygon* MBezierFigure::addOutwardArrowAtStart(double size)
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    MPoint p0;
    MPoint p1;
    MPoint p2;
    MPoint p3;
    if (!curve || !curve->getSpline(0, p0, p1, p2, p3))
        return nullptr;
    // The curve leaves p0 towards p1, so the vector from p1 to p0 points out of it. When p1 lies
    // on p0 the derivative at 0 is zero as well, so the slope is taken a little way in, at 0.1,
    // and reversed.
    MVector direction(p1, p0);
    if (isZero(direction))
        direction = -slopeOf(p0, p1, p2, p3, 0.1);
    return addFancyArrowhead(p0, direction, size, getName() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::addOutwardArrowAtEnd(double size)
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    MPoint p0;
    MPoint p1;
    MPoint p2;
    MPoint p3;
    // With no pieces the index is -1, and the figure depends on getSpline answering false for it.
    if (!curve || !curve->getSpline(curve->countSplines() - 1, p0, p1, p2, p3))
        return nullptr;
    // At 0.8 the slope is 0.12(p1 - p0) + 0.96(p2 - p1) + 1.92(p3 - p2). It can still give a
    // direction when p2 lies on p3, where the derivative at 1 would be zero.
    return addFancyArrowhead(p3, slopeOf(p0, p1, p2, p3, 0.8), size, getName() + " End Arrow");
}

MSimplePolygon* MBezierFigure::addOutwardArrowAtBothEnds(double size)
{
    // The start arrow's pointer is dropped here, but the arrow remains a child of the figure.
    addOutwardArrowAtStart(size);
    return addOutwardArrowAtEnd(size);
}

MPointElement* MBezierFigure::addPointElementAtCurvePoint(int knot, int thickness)
{
    if (knot < 0 || knot >= countCurvePoints())
        return nullptr;
    // Two controls stand between neighbouring knots in the point list, so knot 2 is point 6.
    auto* dot = new MPointElement(getControlPoint(3 * knot), CString());
    if (thickness != 0)
        dot->m_style.setThickness(thickness);
    addElement(dot);
    return dot;
}

MPointElement* MBezierFigure::addPointElementAtStart(int thickness)
{
    return addPointElementAtCurvePoint(0, thickness);
}

MPointElement* MBezierFigure::addPointElementAtEnd(int thickness)
{
    // Without knots this passes -1, which the range test there turns into null.
    return addPointElementAtCurvePoint(countCurvePoints() - 1, thickness);
}

MPointElement* MBezierFigure::addPointElementAtPosition(int piece, double t, int thickness)
{
    MPoint p0;
    MPoint p1;
    MPoint p2;
    MPoint p3;
    // Written as a negated range so that a NaN t is refused too; t < 0 || t > 1 would let it
    // through.
    if (!(t >= 0 && t <= 1) || !getSpline(piece, p0, p1, p2, p3))
        return nullptr;
    MPoint at;
    getBezierPoint(p0, p1, p2, p3, t, at.x, at.y);
    auto* dot = new MPointElement(at, CString());
    if (thickness != 0)
        dot->m_style.setThickness(thickness);
    addElement(dot);
    return dot;
}

MLabel* MBezierFigure::labelCurvePoint(int knot, const MLabel& label, double distance, int mode,
                                       const CString& name)
{
    const int knots = countCurvePoints();
    if (knot < 0 || knot >= knots)
        return nullptr;
    const int at = 3 * knot;
    const MPoint p = getControlPoint(at);
    MVector direction;
    // An end knot has one tangent, so the label goes straight on past the end, from the
    // neighbouring control through the knot.
    if (knot == 0) {
        direction = MVector(getControlPoint(1), p);
    } else if (knot == knots - 1) {
        direction = MVector(getControlPoint(at - 1), p);
    } else {
        // Both in and out start at the knot and point along the curve away from it, in backwards
        // and out forwards. If a control lies on the knot, a slope from just inside that piece
        // stands in, reversed for in because slopes follow the travel.
        MVector in(p, getControlPoint(at - 1));
        if (isZero(in))
            in = -slopeOf(getControlPoint(at - 3), getControlPoint(at - 2), getControlPoint(at - 1), p, 0.9);
        MVector out(p, getControlPoint(at + 1));
        if (isZero(out))
            out = slopeOf(p, getControlPoint(at + 1), getControlPoint(at + 2), getControlPoint(at + 3), 0.1);
        // Opposite tangents, within 1 degree of 180, would nearly cancel in the sum, so there a
        // quarter turn of in is used. At a corner with in (-1, 0) and out (0, 1) the sum is (-20,
        // 20), and its negative (20, -20) points away from both. Unit vectors make the two sides
        // count equally, however long their controls are.
        if (std::fabs(angleBetween(in, out) - 180) > 1)
            direction = -(in.asUnitVector() * 20 + out.asUnitVector() * 20);
        else
            direction = in.rotate(90);
    }
    return labelPoint(label, p, direction, distance, mode, name);
}

MLabel* MBezierFigure::labelStartPoint(const MLabel& label, double distance, int mode, const CString& name)
{
    return labelCurvePoint(0, label, distance, mode, name);
}

MLabel* MBezierFigure::labelEndPoint(const MLabel& label, double distance, int mode, const CString& name)
{
    return labelCurvePoint(countCurvePoints() - 1, label, distance, mode, name);
}

MLabel* MBezierFigure::labelCurvePoint(int piece, double t, const MLabel& label, double distance, int mode,
                                       const CString& name)
{
    MPoint p0;
    MPoint p1;
    MPoint p2;
    MPoint p3;
    if (!(t >= 0 && t <= 1) || !getSpline(piece, p0, p1, p2, p3))
        return nullptr;
    MPoint at;
    getBezierPoint(p0, p1, p2, p3, t, at.x, at.y);
    const MVector d1 = slopeOf(p0, p1, p2, p3, t);
    MVector d2;
    getBezierAcceleration(p0, p1, p2, p3, t, d2.x, d2.y);
    MVector direction;
    if (!isZero(d2) && !isZero(d1)) {
        // The bend turns towards the second derivative: the normal farther from it points away.
        const MVector right = d1.rotate(-90);
        const MVector left = d1.rotate(90);
        const double bend = d2.getAngle();
        // For travel along +x and a second derivative of (0, 1), the normals lie at 90 and -90
        // degrees and the bend at 90. The differences are 0 and 180, so the label goes to -90. On
        // a tie, as when the second derivative runs along the travel, left is taken.
        direction =
            angleDifference(bend, right.getAngle()) > angleDifference(bend, left.getAngle()) ? right : left;
    } else if (isZero(d1) && isZero(d2)) {
        // Neither derivative gives a direction, as when all four points coincide, so a fixed one
        // is used.
        direction = MVector(45.0);
    } else if (isZero(d2)) {
        // No bend here, as on a straight piece with evenly spaced controls, so one normal is as
        // good as the other.
        direction = d1.rotate(-90);
    } else {
        direction = -d2;
    }
    return labelPoint(label, at, direction, distance, mode, name);
}

// Each call adds a fresh set of marks as children; those from an earlier call stay.
void MBezierFigure::illustrateInfluencePoints()
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    if (!curve)
        return;
    std::vector<MPoint> points;
    curve->getActivePointArray(points);
    const int n = int(points.size());
    // One piece takes four points: two knots and two controls.
    if (n <= 3)
        return;
    const auto dot = [this](const MPoint& at, int thickness, bool control) {
        auto* element = new MPointElement(at, CString());
        if (control)
            element->m_style.setColor(controlColour, 255);
        element->m_style.setThickness(thickness);
        addElement(element);
    };
    const auto dashed = [this](const MPoint& a, const MPoint& b) {
        auto* line = new MSimpleLineSegment(a, b, CString());
        line->m_style.setColor(controlColour, 255);
        line->m_style.setStyle(1);
        addElement(line);
    };
    // Whole pieces only: a loaded list may end in an unfinished one.
    for (int i = 0; 3 * i + 3 < n; ++i) {
        // With 7 points, i runs over 0 and 1, so k is 0 and 3, and k + 3 reaches at most 6, the
        // last point.
        const std::size_t k = std::size_t(3 * i);
        dot(points[k], 90, false);
        dot(points[k + 1], 60, true);
        dot(points[k + 2], 60, true);
        dashed(points[k], points[k + 1]);
        dashed(points[k + 2], points[k + 3]);
    }
    // The loop dots only the knot that starts each piece, so a shared knot is dotted once and the
    // last point is left for here.
    dot(points[std::size_t(n - 1)], 90, false);
}
