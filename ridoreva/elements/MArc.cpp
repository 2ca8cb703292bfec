/*
 * Wraps a simple arc as child 0 of a shape and adds arrowheads and radii as further children. The
 * building constructors create that arc; the marking methods look it up through getBasicShape and
 * return null once it is gone, adding nothing.
 */
#include "ridoreva/elements/MArc.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MVector.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MArc, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int arcFigureRecordVersion = 1;

} // namespace

MArc::MArc(const CString& name)
    : MShape(name + " Group")
{
    addElement(new MSimpleArc(name));
}

MArc::MArc(const MPoint& centre, double radius, double start, double end, int minor, const CString& name)
    : MShape(name + " Group")
{
    addElement(new MSimpleArc(centre, radius, start, end, name, minor));
}

MArc::MArc(const MSimpleArc& arc)
    : MShape(arc.getName() + " Group")
{
    addElement(new MSimpleArc(arc));
}

MSimpleArc* MArc::getBasicShape() const
{
    return firstChildAs<MSimpleArc>();
}

bool MArc::isValid() const
{
    return getBasicShape() != nullptr;
}

// The base starts with an empty name and the assignment fills in the rest, so construction and
// assignment copy by the same path.
MArc::MArc(const MArc& other)
    : MShape(CString())
{
    *this = other;
}

MArc& MArc::operator=(const MArc& other)
{
    if (&other != this)
        MShape::operator=(other);
    return *this;
}

void MArc::Serialize(CArchive& ar)
{
    // The shape record comes before the version in both directions; reading in another order would
    // take one for the other.
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << arcFigureRecordVersion;
        return;
    }
    // Child 0 need not be the primitive: a construction's work may have taken it away, leaving the marks.
    readRecordVersion(ar, arcFigureRecordVersion);
}

MSimplePolygon* MArc::addOutwardArrowAtStart(double size)
{
    if (!getBasicShape())
        return nullptr;
    MPoint start;
    MPoint end;
    getBasicShape()->getArcEndPoints(start, end);
    // A tangent is square to the radius, so the vector from the centre is turned a quarter. The
    // end uses +90 instead of -90 because the arc runs out of its two ends in opposite senses.
    return addFancyArrowhead(start, getBasicShape()->getVectorToStart().rotate(-90), size,
                             getName() + " Start Point Arrow");
}

MSimplePolygon* MArc::addOutwardArrowAtEnd(double size)
{
    if (!getBasicShape())
        return nullptr;
    MPoint start;
    MPoint end;
    getBasicShape()->getArcEndPoints(start, end);
    return addFancyArrowhead(end, getBasicShape()->getVectorToEnd().rotate(90), size,
                             getName() + " End Point Arrow");
}

MLineSegment* MArc::addSegmentToStart()
{
    if (!getBasicShape())
        return nullptr;
    // Relies on getVectorToStart having the radius as its length, since the centre plus that
    // vector must land on the arc; a unit vector would give a segment one unit long.
    auto* radius = new MLineSegment(getBasicShape()->m_center,
                                    getBasicShape()->m_center + getBasicShape()->getVectorToStart(),
                                    getName() + " Start Side");
    addElement(radius);
    return radius;
}

MLineSegment* MArc::addSegmentToEnd()
{
    if (!getBasicShape())
        return nullptr;
    auto* radius = new MLineSegment(getBasicShape()->m_center,
                                    getBasicShape()->m_center + getBasicShape()->getVectorToEnd(),
                                    getName() + " End Side");
    // The pointer returned is to this child, so it is good only while the child exists.
    addElement(radius);
    return radius;
}
