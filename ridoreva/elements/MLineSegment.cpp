/*
 * Keeps a segment's geometry in a child element and forwards nearly every query and edit to it,
 * looking the child up anew for each use. When that child is missing, queries fall back to neutral
 * values and edits do nothing. Dots, arrowheads and extension pieces are worked out from the
 * endpoints as they stand at the call and then appended as further children. Moving an endpoint
 * through the setters here does not move them, so set the endpoints before decorating.
 */
#include "ridoreva/elements/MLineSegment.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLineSegment, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int lineSegmentRecordVersion = 1;

CString groupName(const CString& name)
{
    return name + " Group";
}

} // namespace

MLineSegment::MLineSegment(const CString& name)
    : MShape(groupName(name))
{
}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MShape(groupName(name))
{
    // Added before anything else so that it becomes child 0. It carries the plain name, while the
    // figure around it carries the name with " Group".
    addElement(new MSimpleLineSegment(x1, y1, x2, y2, name));
}

MLineSegment::MLineSegment(const MPoint& a, const MPoint& b, const CString& name)
    : MLineSegment(a.x, a.y, b.x, b.y, name)
{
}

MLineSegment::MLineSegment(const MSimpleLineSegment& s)
    : MShape(groupName(s.getName()))
{
    addElement(new MSimpleLineSegment(s));
}

MSimpleLineSegment* MLineSegment::getBasicShape() const
{
    return firstChildAs<MSimpleLineSegment>();
}

// Goes through assignment, so copying has one path. The name is not passed to groupName, which
// would append a second " Group" to a name that already has one.
MLineSegment::MLineSegment(const MLineSegment& other)
    : MShape(CString())
{
    *this = other;
}

// The class declares no data members of its own, so the base assignment is enough. A field added
// here later must be copied here too.
MLineSegment& MLineSegment::operator=(const MLineSegment& other)
{
    if (&other != this)
        MShape::operator=(other);
    return *this;
}

void MLineSegment::Serialize(CArchive& ar)
{
    // The shape record comes first both when storing and when loading; the version number follows
    // it.
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << lineSegmentRecordVersion;
        return;
    }
    // Child 0 need not be the segment: a construction's work may have taken it away, leaving the marks.
    readRecordVersion(ar, lineSegmentRecordVersion);
}

// The fallback (0, 0) looks the same as a real endpoint at the origin. A caller that must tell
// them apart tests getBasicShape().
MPoint MLineSegment::getPoint1() const
{
    return getBasicShape() ? getBasicShape()->m_p1 : MPoint(0, 0);
}

MPoint MLineSegment::getPoint2() const
{
    return getBasicShape() ? getBasicShape()->m_p2 : MPoint(0, 0);
}

void MLineSegment::setPoint1(const MPoint& p)
{
    if (getBasicShape())
        getBasicShape()->m_p1 = p;
}

void MLineSegment::setPoint2(const MPoint& p)
{
    if (getBasicShape())
        getBasicShape()->m_p2 = p;
}

MPoint MLineSegment::getMidpoint() const
{
    return getBasicShape() ? getBasicShape()->getMidpoint() : MPoint(0, 0);
}

MPoint MLineSegment::getPointAt(double t) const
{
    return getBasicShape() ? getBasicShape()->getPointAt(t) : MPoint(0, 0);
}

double MLineSegment::getLength() const
{
    return getBasicShape() ? getBasicShape()->getLength() : 0;
}

MVector MLineSegment::asUnitVector() const
{
    return getBasicShape() ? getBasicShape()->asUnitVector() : MVector(0, 0);
}

void MLineSegment::extendEnd1(double d)
{
    if (getBasicShape())
        getBasicShape()->extendEnd1(d);
}

void MLineSegment::extendEnd2(double d)
{
    if (getBasicShape())
        getBasicShape()->extendEnd2(d);
}

void MLineSegment::swapEndpoints()
{
    if (getBasicShape())
        getBasicShape()->swapEndpoints();
}

double MLineSegment::getDistanceFromLineTo(MPoint p) const
{
    return getBasicShape() ? getBasicShape()->getDistanceFromLineTo(p) : 0;
}

// Without a segment the result is the origin, not p unchanged.
MPoint MLineSegment::reflectPoint(const MPoint& p) const
{
    return getBasicShape() ? getBasicShape()->reflectPoint(p) : MPoint(0, 0);
}

MPoint MLineSegment::getPointOnLineClosestTo(MPoint p) const
{
    return getBasicShape() ? getBasicShape()->getPointOnLineClosestTo(p) : MPoint(0, 0);
}

bool MLineSegment::containsThePoint(MPoint p) const
{
    return getBasicShape() && getBasicShape()->containsThePoint(p);
}

// False also when there is no segment, so false alone does not prove that p lies on the right.
bool MLineSegment::isOnLeftSide(MPoint p) const
{
    return getBasicShape() && getBasicShape()->isOnLeftSide(p);
}

// There is no check for a segment: without one the dot is still added, at (0, 0). A thickness of 0
// leaves the dot's own default.
MPointElement* MLineSegment::addPointAt(double t, int thickness, CString name)
{
    auto* dot = new MPointElement(getPointAt(t), name);
    if (!areEqual(thickness, 0, 4))
        dot->m_style.setThickness(thickness);
    addElement(dot);
    return dot;
}

MPointElement* MLineSegment::addPointAtP1(int thickness)
{
    // getName() is the figure's name, so a segment built as "AB" gets a dot named "AB Group Point
    // 1".
    return addPointAt(0, thickness, getName() + " Point 1");
}

MPointElement* MLineSegment::addPointAtP2(int thickness)
{
    return addPointAt(1, thickness, getName() + " Point 2");
}

MPointElement* MLineSegment::addPointAtBothEnds(int thickness)
{
    addPointAtP1(thickness);
    return addPointAtP2(thickness);
}

MSimplePolygon* MLineSegment::addOutwardArrow(bool atP2, double size, int shorten)
{
    if (!getBasicShape())
        return nullptr;
    // With thickness 20 the reach is 35. Shortening a line from (0, 0) to (1000, 0) at endpoint 2
    // takes off 35 + 18 = 53 and leaves the end at 947, and the arrowhead is placed at 947 + 35 =
    // 982, 18 inside the old end at any thickness. Without shortening it is placed at 1035.
    const double reach = 1.75 * getBasicShape()->m_style.getThickness();
    if (shorten) {
        // The segment must be longer than this cut, or than twice the cut when both ends are
        // shortened. Otherwise the endpoints pass each other and the direction taken below is
        // reversed.
        const MVector inward = asUnitVector() * (reach + 18);
        if (atP2)
            getBasicShape()->m_p2 -= inward;
        else
            getBasicShape()->m_p1 += inward;
    }
    const MVector u = asUnitVector();
    const MVector outward = atP2 ? u : -u;
    const MPoint end = atP2 ? getPoint2() : getPoint1();
    return addFancyArrowhead(end + outward * reach, outward, size,
                             getName() + (atP2 ? " Point 2 Arrow" : " Point 1 Arrow"));
}

MSimplePolygon* MLineSegment::addOutwardArrowAtP1(double size, int shorten)
{
    return addOutwardArrow(false, size, shorten);
}

MSimplePolygon* MLineSegment::addOutwardArrowAtP2(double size, int shorten)
{
    return addOutwardArrow(true, size, shorten);
}

MSimplePolygon* MLineSegment::addOutwardArrowAtBothEnds(double size, int shorten)
{
    addOutwardArrowAtP1(size, shorten);
    return addOutwardArrowAtP2(size, shorten);
}

MLineSegment* MLineSegment::continuation(bool atP2, double length)
{
    if (!getBasicShape())
        return nullptr;
    const MVector u = asUnitVector();
    const MVector outward = atP2 ? u : -u;
    const MPoint end = atP2 ? getPoint2() : getPoint1();
    // The piece runs outward, so its endpoint 2 is the far end, and its whole length is length +
    // 10.
    auto* piece = new MLineSegment(end - outward * 10, end + outward * length, CString());
    // The figure and its simple segment each hold a style, so both are copied.
    piece->m_style = m_style;
    piece->getBasicShape()->m_style = getBasicShape()->m_style;
    addElement(piece);
    return piece;
}

MLineSegment* MLineSegment::extendEnd1WithNewSegment(double length)
{
    return continuation(false, length);
}

MLineSegment* MLineSegment::extendEnd2WithNewSegment(double length)
{
    return continuation(true, length);
}

MLineSegment* MLineSegment::extendTo(MPoint target, double overshoot, int inPlace)
{
    if (!getBasicShape())
        return nullptr;
    const MVector u = asUnitVector();
    const MPoint p1 = getPoint1();
    const MPoint p2 = getPoint2();
    // The overshoot points away from the segment on the target's side. For (0, 0) to (100, 0) with
    // overshoot 20, target (150, 0) gives (170, 0) and target (-50, 0) gives (-70, 0).
    const MPoint goal =
        dist(p2, target) <= dist(p1, target) ? target + u * overshoot : target - u * overshoot;
    // The test is on the goal, not the target: target (90, 0) on that segment gives (110, 0),
    // which still calls for an extension.
    if (containsThePoint(goal))
        return nullptr;
    const bool atP2 = dist(p2, goal) <= dist(p1, goal);
    const MPoint end = atP2 ? p2 : p1;
    // Only a distance is passed on here, so the target has to lie on the line for the end to land
    // on the goal.
    if (inPlace) {
        if (atP2)
            extendEnd2(dist(p2, goal));
        else
            extendEnd1(dist(p1, goal));
        return nullptr;
    }
    // Starts exactly at the end, without the overlap or the copied styles that continuation gives
    // its piece.
    auto* piece = new MLineSegment(end, goal, CString());
    addElement(piece);
    return piece;
}

bool doIntersect(const MLineSegment& s1, const MLineSegment& s2, MPoint& out)
{
    const MSimpleLineSegment* a = s1.getBasicShape();
    const MSimpleLineSegment* b = s2.getBasicShape();
    // When either segment is missing the test stops early and out is left untouched.
    return a && b && doIntersect(*a, *b, out);
}
