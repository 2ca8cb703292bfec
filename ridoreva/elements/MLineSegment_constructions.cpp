// Lines at right angles to a segment, and the straightedge-and-compass constructions that leave their arcs
// in the figure: perpendicular bisector, perpendiculars through points, the parallel through a point, and
// the angle bisector of any shape.

#include "ridoreva/elements/MLineSegment.h"

#include "core/VnRandom.h"
#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>

namespace {

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is pure red.
constexpr unsigned int constructionBlue = 0xFF3232;
constexpr unsigned int measuredRed = 0x0000FF;

MElementStyle measuredStyle()
{
    return MElementStyle(measuredRed, 10, 0x1101);
}

MElementStyle constructedStyle()
{
    return MElementStyle(constructionBlue, 10, 1);
}

// The figure and its parts in one style.
MLineSegment* styled(MLineSegment* figure, const MElementStyle& style)
{
    figure->m_style = style;
    figure->passDownStyle();
    return figure;
}

} // namespace

// The perpendicular becomes a child of this segment and is also returned. It drops to the line
// through the segment, so its foot may lie past an end.
MLineSegment* MLineSegment::addPerpSegmentToPoint(MPoint point, int bracket, CString name, double bracketSize)
{
    if (!getBasicShape())
        return nullptr;
    const MPoint p1 = getPoint1();
    const MPoint p2 = getPoint2();
    const MPoint foot = getPointOnLineClosestTo(point);
    MLineSegment* perpendicular = styled(new MLineSegment(point, foot, name), measuredStyle());
    addElement(perpendicular);
    const double g = dist(p1, foot);
    const double h = dist(p2, foot);
    const CString bracketName = name + " Right Angle Bracket";
    // Between the ends g + h equals the length; d beyond an end it is the length plus 2d. The 1%
    // margin keeps rounding from extending the base for a foot at an end. With length 1000 and a
    // foot 100 past P2, 1100 + 100 exceeds 1010 and the extension runs 310 from P2.
    if (g + h > 1.01 * getLength()) {
        // The foot lies beyond an end: the base is extended through it, 210 further.
        const bool beyondP2 = g > h;
        const MPoint end = beyondP2 ? p2 : p1;
        const double near = beyondP2 ? h : g;
        const MVector e = MVector(end, foot).asUnitVector() * (210 + near);
        auto* extension = new MLineSegment(end, end + e, name + " Base Extension");
        // With more than 154 between end and foot the bracket faces back to the end; otherwise it
        // faces outward, where the extension runs on for 210.
        if (bracket)
            addRightAngleBracket(point, foot, near > 154 ? end : foot + e, bracketSize, measuredRed,
                                 bracketName);
        addElement(styled(extension, measuredStyle()));
    } else if (bracket) {
        addRightAngleBracket(point, foot, g > h ? p1 : p2, bracketSize, measuredRed, bracketName);
    }
    return perpendicular;
}

// Crosses at parameter t, so the result bisects the segment only at t = 0.5. Its P1 is the end on
// the right of the segment's direction, its P2 the one on the left.
MLineSegment* MLineSegment::addPerpBisector(double leftLength, double rightLength, double t, int bracket,
                                            CString name)
{
    if (!getBasicShape())
        return nullptr;
    const MVector u = asUnitVector();
    const MPoint foot = getPointAt(t);
    const MPoint right = foot + u.rotate(-90) * rightLength;
    const MPoint left = foot + u.rotate(90) * leftLength;
    auto* across = new MLineSegment(right, left, name);
    addElement(across);
    if (bracket) {
        // The bracket sits toward the farther end and on the longer arm, and is left out if that
        // arm is 210 or less. For t = 0.3 it faces P2.
        const MPoint reference = t >= 0.5 ? getPoint1() : getPoint2();
        const bool rightLonger = rightLength > leftLength;
        if ((rightLonger ? rightLength : leftLength) > 210)
            addRightAngleBracket(reference, foot, rightLonger ? right : left, 1, 0,
                                 name + " Right Angle Bracket");
    }
    return across;
}

MLineSegment* MLineSegment::constructPerpendicularBisector(int showArcs)
{
    if (!getBasicShape())
        return nullptr;
    const double a = getLength() / 2;
    // The radius must exceed half the length, or arcs about the two ends would not meet and the
    // root below would be of a negative number. For length 200, a is 100, r is 120 and h about
    // 66.3.
    const double r = 1.2 * a;
    const double h = std::sqrt(r * r - a * a);
    const MVector v = asUnitVector().rotate(90) * h;
    const MPoint middle = getMidpoint();
    if (showArcs) {
        addConstructionArc(getPoint1(), middle + v, CString());
        addConstructionArc(getPoint1(), middle - v, CString());
        addConstructionArc(getPoint2(), middle + v, CString());
        addConstructionArc(getPoint2(), middle - v, CString());
    }
    MLineSegment* bisector = styled(new MLineSegment(middle + v, middle - v, CString()), constructedStyle());
    bisector->extendEnd1(h / 5);
    bisector->extendEnd2(h / 5);
    addElement(bisector);
    return bisector;
}

// For a point off the line; constructPerpLineThroughPointOnLine takes one on it. The arcs are
// drawn whatever reachArcs says, which governs only how the base is extended.
MLineSegment* MLineSegment::constructPerpLineThroughPoint(const MPoint& point, int reachArcs)
{
    if (!getBasicShape())
        return nullptr;
    const MPoint mirrored = reflectPoint(point);
    const MPoint foot = getPointOnLineClosestTo(point);
    const double e = dist(point, foot);
    // A circle of radius 1.15e about the point cuts the line f from the foot: for e = 100, f is
    // about 56.8. The mirror image is equally far from both cuts, so the second pair of arcs has
    // the same radius.
    const double f = std::sqrt(1.15 * e * 1.15 * e - e * e);
    const MVector w = MVector(point, foot).asUnitVector().rotate(90);
    const double reach = reachArcs ? 1.2 * f : 180;
    for (const MPoint& q : {foot + w * reach, foot - w * reach}) {
        // With reachArcs the base grows toward a target it does not contain; without it, only when
        // the foot itself is off the segment.
        if ((reachArcs && !containsThePoint(q)) || !containsThePoint(foot)) {
            if (MLineSegment* piece = extendTo(q, 0, 0))
                styled(piece, MElementStyle(0xFA2D2D, 10, 0));
        }
    }
    addConstructionArc(point, foot + w * f, CString());
    addConstructionArc(point, foot - w * f, CString());
    addConstructionArc(foot + w * f, mirrored, CString());
    addConstructionArc(foot - w * f, mirrored, CString());
    MLineSegment* perpendicular = styled(new MLineSegment(point, foot, CString()), constructedStyle());
    addElement(perpendicular);
    return perpendicular;
}

MLineSegment* MLineSegment::constructPerpLineThroughPointOnLine(const MPoint& point, int showArcs)
{
    if (!getBasicShape())
        return nullptr;
    // At most 100 percent of the distance to the nearer end keeps both arc points on the segment:
    // 300 and 500 from the ends with k = 95 gives 285. The point must lie between the ends, since
    // at an end the radius is 0.
    const int k = getRandom(90, 100, 0);
    const double r = k * std::min(dist(getPoint1(), point), dist(getPoint2(), point)) / 100;
    const MVector u = asUnitVector();
    const MPoint a = point + u * r;
    const MPoint b = point - u * r;
    if (showArcs) {
        addConstructionArc(point, a, CString());
        addConstructionArc(point, b, CString());
    }
    MLineSegment helper(a, b, CString());
    MLineSegment* bisector = helper.constructPerpendicularBisector(showArcs);
    // The helper's own line goes after the construction, which returns null without it, and before
    // the handover, so that it is not passed on with the arcs. The handover must happen before
    // helper goes out of scope, because the returned bisector is one of its children.
    helper.deleteElementSafe(helper.getBasicShape());
    inheritElements(&helper);
    return bisector;
}

// Relies on the right angle in a semicircle: a circle through the endpoint cuts the base again at
// q, and the diameter from q ends at top, square above the endpoint. An end other than 1 means P2.
MLineSegment* MLineSegment::constructPerpLineThroughEndpoint(int end, int showConstruction)
{
    if (!getBasicShape())
        return nullptr;
    const bool first = end == 1;
    const MPoint e = first ? getPoint1() : getPoint2();
    const MVector u = asUnitVector();
    const MVector w = u.rotate(first ? 45 : 135).rotate(getRandom(-5, 5, 0));
    const double r = getLength() * getRandom(20, 50, 0) / 100;
    const MPoint centre = e + w * r;
    const double theta = getAngleMeasurement(getMidpoint(), e, centre);
    // Chord and height are the legs of a right triangle with hypotenuse 2r: for r = 300 and theta
    // = 45 both are about 424. The max below keeps a rounding error from reaching the root as a
    // negative number.
    const double chord = 2 * r * std::cos(degreesToRadians(theta));
    const MPoint q = first ? e + u * chord : e - u * chord;
    const MPoint top = e + u.rotate(90) * std::sqrt(std::max(0.0, 4 * r * r - chord * chord));
    if (showConstruction) {
        auto* dot = new MPointElement(centre, CString());
        dot->m_style = MElementStyle(constructionBlue, 60, 1);
        addElement(dot);
        auto* circle = new MSimpleCircle(centre, r, CString());
        circle->m_style = constructedStyle();
        addElement(circle);
        auto* diameter = new MSimpleLineSegment(q, top, CString());
        diameter->extendEnd2(diameter->getLength() / 10);
        diameter->m_style = constructedStyle();
        addElement(diameter);
    }
    auto* perpendicular = new MLineSegment(e, top, CString());
    perpendicular->extendEnd2(perpendicular->getLength() / 10);
    addElement(perpendicular);
    return perpendicular;
}

// The parallel is the base shifted by the vector from foot to point, so it keeps the base's length
// and does not depend on the drawn arcs, which show the angle at q copied to the point.
MLineSegment* MLineSegment::constructParallelThroughPoint(const MPoint& point, int showConstruction)
{
    if (!getBasicShape())
        return nullptr;
    const MPoint p1 = getPoint1();
    const MPoint p2 = getPoint2();
    const MPoint foot = getPointOnLineClosestTo(point);
    const bool nearerP1 = dist(p2, point) > dist(p1, point);
    const MVector step = asUnitVector() * (getLength() / 5);
    const MPoint q = nearerP1 ? foot + step : foot - step;
    if (showConstruction) {
        auto* transversal = new MSimpleLineSegment(q, point, CString());
        transversal->extendEnd2(0.6 * transversal->getLength());
        transversal->m_style = constructedStyle();
        addElement(transversal);
        const double rho = dist(q, point) * getRandom(45, 55, 0) / 100;
        const double alpha = MVector(foot, q).getAngle();
        const double beta = MVector(q, point).getAngle();
        // The arcs about q and about the point share radius and angles, and overrun by 8 degrees
        // on both sides: directions of 0 and 110 give -8 to 118.
        const double start = nearerP1 ? alpha - 8 : beta - 8;
        const double finish = nearerP1 ? beta + 8 : alpha + 8;
        for (const MPoint& centre : {q, point}) {
            auto* arc = new MSimpleArc(centre, rho, start, finish, CString(), 1);
            arc->m_style = MElementStyle(constructionBlue, 10, 0);
            addElement(arc);
        }
        addConstructionArc(point + MVector(q, point).asUnitVector() * rho,
                           point + MVector(foot, q).asUnitVector() * rho, CString());
    }
    const MVector shift(foot, point);
    MLineSegment* parallel = styled(new MLineSegment(p1 + shift, p2 + shift, CString()), constructedStyle());
    addElement(parallel);
    return parallel;
}

// Without arcs, length is the length of the bisector. With arcs it is the radius marked off on
// both rays, and the bisector ends a tenth of it past the arc crossing.
MLineSegment* MShape::constructAngleBisector(MPoint a, MPoint vertex, MPoint c, double length, int showArcs,
                                             CString name)
{
    if (!showArcs) {
        const MVector w = getAngleBisector(a, vertex, c, 0).asUnitVector();
        auto* bisector = new MLineSegment(vertex, vertex + w * length, name);
        addElement(bisector);
        return bisector;
    }
    const MVector u1 = MVector(vertex, a).asUnitVector() * length;
    const MVector u2 = MVector(vertex, c).asUnitVector() * length;
    const MPoint p1 = vertex + u1;
    const MPoint p2 = vertex + u2;
    addConstructionArc(vertex, p1, CString());
    addConstructionArc(vertex, p2, CString());
    // This is the fourth corner of a rhombus, so it lies on the bisector at distance length from
    // both arc points. It is 1.73 lengths from the vertex for 60 degrees but only 0.35 for 160.
    MPoint q = vertex + u1 + u2;
    if (getAngleMeasurement(a, vertex, c) > 135) {
        // u1 + u2 is short here: the arcs meet toward the middle of the two arc points, on the bisector.
        q = vertex + MVector(vertex, getMidpoint(p1, p2)).asUnitVector() * (1.1 * length);
    }
    addConstructionArc(p1, q, CString());
    addConstructionArc(p2, q, CString());
    auto* bisector = new MLineSegment(vertex, q, name);
    bisector->extendEnd2(length / 10);
    addElement(bisector);
    return bisector;
}

MLineSegment* MShape::constructAngleBisector(const MAngle& angle, double length, int showArcs, CString name)
{
    return constructAngleBisector(angle.pointOnRay1, angle.vertex, angle.pointOnRay2, length, showArcs, name);
}
