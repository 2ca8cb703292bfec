/*
 * Models a circle as a group: a simple circle child holds the centre and radius, and further
 * children are points, segments and labels computed from it. Queries look the simple circle up
 * afresh through getBasicShape, so they follow changes to the children. The add and label methods
 * work out their positions when called, append a new element and return it for further styling.
 * They store no link back to the circle, so elements added earlier are not recomputed here when it
 * changes.
 */
#include "ridoreva/elements/MCircle.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MVector.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCircle, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int circleFigureRecordVersion = 1;

} // namespace

MCircle::MCircle(const CString& name)
    : MShape(name + " Group")
{
    // The primitive keeps the plain name, while the group around it carries the suffix.
    addElement(new MSimpleCircle(name));
}

MCircle::MCircle(double x, double y, double radius, const CString& name)
    : MCircle(MPoint(x, y), radius, name)
{
}

MCircle::MCircle(const MPoint& centre, double radius, const CString& name)
    : MShape(name + " Group")
{
    addElement(new MSimpleCircle(centre, radius, name));
}

MCircle::MCircle(const MSimpleCircle& circle)
    : MShape(circle.getName() + " Group")
{
    addElement(new MSimpleCircle(circle));
}

MSimpleCircle* MCircle::getBasicShape() const
{
    return firstChildAs<MSimpleCircle>();
}

bool MCircle::isValid() const
{
    return getBasicShape() != nullptr;
}

// Starts as an unnamed empty shape and leaves the copying to the assignment operator, so there is
// one copying path to maintain.
MCircle::MCircle(const MCircle& other)
    : MShape(CString())
{
    *this = other;
}

MCircle& MCircle::operator=(const MCircle& other)
{
    if (&other != this)
        MShape::operator=(other);
    return *this;
}

void MCircle::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        // The figure's own version follows the complete shape record; reading must take the two in
        // the same order.
        ar << circleFigureRecordVersion;
        return;
    }
    // Child 0 need not be the primitive: a construction's work may have taken it away, leaving the marks.
    readRecordVersion(ar, circleFigureRecordVersion);
}

MPoint MCircle::centre() const
{
    return getBasicShape() ? getBasicShape()->m_center : MPoint(0, 0);
}

MPoint MCircle::getCirclePoint(double angle) const
{
    // Steps from the centre by the radius in the direction of the angle. Without a simple circle
    // both fallbacks apply and the result is (0, 0).
    return centre() + MVector(angle) * (getBasicShape() ? getBasicShape()->m_radius : 0);
}

bool MCircle::getPointOfTangency(MPoint from, MPoint& out, int which) const
{
    // The short circuit leaves out untouched when there is no simple circle.
    return getBasicShape() && getBasicShape()->getPointOfTangency(from, out, which);
}

MLineSegment* MCircle::addTangentLineFrom(const MPoint& from, int which, CString name)
{
    MPoint touch;
    // Without a tangency nothing is added, so callers must be ready for null.
    if (!getPointOfTangency(from, touch, which))
        return nullptr;
    if (name.IsEmpty())
        name = getName() + (which ? " Left Tangency Line" : " Right Tangency Line");
    auto* tangent = new MLineSegment(from, touch, name);
    addElement(tangent);
    return tangent;
}

MPointElement* MCircle::addPointAtCenter(CString name)
{
    auto* dot = new MPointElement(centre(), name.IsEmpty() ? getName() + " Center" : name);
    addElement(dot);
    return dot;
}

MPointElement* MCircle::addPointAt(double angle, CString name)
{
    auto* dot = new MPointElement(getCirclePoint(angle), name);
    addElement(dot);
    return dot;
}

MLineSegment* MCircle::addRadiusSegment(double angle, CString name)
{
    auto* radius = new MLineSegment(centre(), getCirclePoint(angle), name);
    addElement(radius);
    return radius;
}

MLineSegment* MCircle::addDiameterSegment(double angle, CString name)
{
    // Going half a turn further gives the opposite end: angle 30 draws from the point at 210 to
    // the point at 30.
    auto* diameter = new MLineSegment(getCirclePoint(angle + 180), getCirclePoint(angle), name);
    addElement(diameter);
    return diameter;
}

MLabel* MCircle::labelCenter(const MLabel& label, MVector offset)
{
    // Unlike addPointAtCenter, which falls back to the origin, this adds nothing when there is no
    // circle.
    if (!getBasicShape())
        return nullptr;
    // Position, name and alignment are set on a copy, so one label can serve as a template for
    // several calls.
    auto* copy = new MLabel(label);
    copy->setName(getName() + " Center Label");
    copy->m_anchor = centre() + offset;
    copy->setAlignmentVector(offset);
    addElement(copy);
    return copy;
}

MLabel* MCircle::labelCirclePoint(const MLabel& label, double angle, double distance, int mode, CString name)
{
    const MPoint point = getCirclePoint(angle);
    // The vector from the centre to the circle point pushes the label outwards;
    // labelOnInsideCirclePoint passes the reverse vector to push it inwards.
    return labelPoint(label, point, MVector(centre(), point), distance, mode, name);
}

MLabel* MCircle::labelOnInsideCirclePoint(const MLabel& label, double angle, double distance, int mode,
                                          CString name)
{
    const MPoint point = getCirclePoint(angle);
    return labelPoint(label, point, MVector(point, centre()), distance, mode, name);
}

MLabel* MCircle::labelCirclePoint(const MLabel& label, MPoint toward, double distance, int mode, CString name)
{
    // Only the direction of toward counts; how far it lies from the centre does not matter.
    return labelCirclePoint(label, MVector(centre(), toward).getAngle(), distance, mode, name);
}
