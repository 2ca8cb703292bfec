/*
 * Draws a sphere as a circle with a narrower ellipse inside it, and measures it by that ellipse.
 * The constructor appends both, and the later operations find the ring again by its position among
 * the children, so it must stay second. A labelled measure first appends its segment and then
 * places the label against the ring's half axes, using the leader settings for a radius or a
 * diameter. Each such call appends another segment; none replaces an earlier one.
 */
#include "ridoreva/solids/MSphere.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSphere, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int sphereRecordVersion = 1;

} // namespace

MSphere::MSphere(const CString& name)
    : MShape(name)
{
}

MSphere::MSphere(double radius, double tiltX, const CString& name)
    : MShape(name)
    , m_radius(radius)
    , m_tiltX(areEqual(tiltX, 0, 4) ? getRand(50, 80, 0) : tiltX)
{
    addElement(new MSimpleEllipse(MPoint(0, 0), 2 * m_radius, 2 * m_radius, getName() + " Outline"));
    // The tilt narrows the ring across and leaves its height alone: radius 100 at 60 degrees gives
    // a ring 100 wide and 200 high, touching the outline at top and bottom.
    auto* ring = new MSimpleEllipse(MPoint(0, 0), 2 * m_radius * std::cos(degreesToRadians(m_tiltX)),
                                    2 * m_radius, getName() + " Ring");
    applyHiddenLineStyle(*ring);
    addElement(ring);
}

MSphere::MSphere(const MSphere& other)
    : MShape(CString())
{
    *this = other;
}

MSphere& MSphere::operator=(const MSphere& other)
{
    if (&other == this)
        return *this;
    MShape::operator=(other);
    m_radius = other.m_radius;
    m_tiltX = other.m_tiltX;
    return *this;
}

void MSphere::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << sphereRecordVersion << m_radius << m_tiltX;
    } else {
        // The version comes before the values, and they are read back in the order they were
        // stored.
        readRecordVersion(ar, sphereRecordVersion);
        readFigureLength(ar, m_radius);
        ar >> m_tiltX;
    }
}

MSimpleEllipse* MSphere::getRing() const
{
    return dynamic_cast<MSimpleEllipse*>(getElement(1));
}

MLineSegment* MSphere::addRadius(CString name)
{
    const MSimpleEllipse* ring = getRing();
    return ring ? addEllipseMeasure(*this, *ring, false, name, " Radius") : nullptr;
}

MLineSegment* MSphere::addDiameter(CString name)
{
    const MSimpleEllipse* ring = getRing();
    return ring ? addEllipseMeasure(*this, *ring, true, name, " Diameter") : nullptr;
}

MPointElement* MSphere::markCenter(CString name)
{
    const MSimpleEllipse* ring = getRing();
    if (!ring)
        return nullptr;
    if (name.IsEmpty())
        name = getName() + " Center Point";
    return new MPointElement(ring->getCenter(), name);
}

MLabel* MSphere::drawAndLabelRadius(MLabel label)
{
    return drawAndLabelMeasure(false, label);
}

MLabel* MSphere::drawAndLabelDiameter(MLabel label)
{
    return drawAndLabelMeasure(true, label);
}

MLabel* MSphere::drawAndLabelMeasure(bool diameter, const MLabel& label)
{
    MLineSegment* segment = diameter ? addDiameter(CString()) : addRadius(CString());
    // This test covers the ring as well: addRadius and addDiameter return null just when getRing
    // does, so the ring can be used below without a second check.
    if (!segment)
        return nullptr;
    // The ring's half width scales the leader.
    const MSimpleEllipse* ring = getRing();
    const double a = ring->getWidth() / 2;
    return placeMeasurementLabel(*this, *segment, label, a, ring->getHeight() / 2, a,
                                 diameter ? sphereDiameterLeader : sphereRadiusLeader);
}
