/*
 * Keeps the measures of a solid with a circular base and draws the radius and diameter inside that
 * base. A derived constructor passes the measures up, gets its ellipse from newTiltedBase and adds
 * it as the first child, where getBase later finds it by position. The measuring and labelling
 * operations start from getBase and answer null without an ellipse.
 */
#include "ridoreva/solids/MCircularSolid.h"

#include "core/CArchive.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/solids/MSolidSupport.h"

namespace {

constexpr unsigned int circularSolidRecordVersion = 1;

} // namespace

MCircularSolid::MCircularSolid(const CString& name)
    : MShape(name)
{
}

// A tilt that areEqual takes for 0 is replaced by a random one, drawn once and stored, so all
// parts of one solid are projected at the same angle.
MCircularSolid::MCircularSolid(double height, double radius, double tiltX, const CString& name)
    : MShape(name)
    , m_height(height)
    , m_radius(radius)
    , m_tiltX(areEqual(tiltX, 0, 4) ? getRand(50, 80, 0) : tiltX)
{
}

// Copying goes through the assignment, so a new field is copied there and not here.
MCircularSolid::MCircularSolid(const MCircularSolid& other)
    : MShape(CString())
{
    *this = other;
}

MCircularSolid& MCircularSolid::operator=(const MCircularSolid& other)
{
    if (&other == this)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_radius = other.m_radius;
    m_tiltX = other.m_tiltX;
    return *this;
}

void MCircularSolid::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << circularSolidRecordVersion << m_height << m_radius << m_tiltX;
    } else {
        // Reading must follow the order of the store branch, version first.
        readRecordVersion(ar, circularSolidRecordVersion);
        readFigureLength(ar, m_height);
        readFigureLength(ar, m_radius);
        ar >> m_tiltX;
    }
}

// The caller owns the ellipse. A radius of 100 starts as a circle 200 by 200, which the tilt then
// flattens.
MSimpleEllipse* MCircularSolid::newTiltedBase() const
{
    auto* base = new MSimpleEllipse(MPoint(0, 0), 2 * m_radius, 2 * m_radius, getName() + " Base");
    base->apply3DTransform(0, m_tiltX, 0);
    return base;
}

MSimpleEllipse* MCircularSolid::getBase() const
{
    return dynamic_cast<MSimpleEllipse*>(getElement(0));
}

MLineSegment* MCircularSolid::addRadius(CString name)
{
    const MSimpleEllipse* base = getBase();
    return base ? addEllipseMeasure(*this, *base, false, name, " Radius") : nullptr;
}

MLineSegment* MCircularSolid::addDiameter(CString name)
{
    const MSimpleEllipse* base = getBase();
    return base ? addEllipseMeasure(*this, *base, true, name, " Diameter") : nullptr;
}

MLabel* MCircularSolid::drawAndLabelRadius(MLabel label)
{
    return drawAndLabelMeasure(false, label);
}

MLabel* MCircularSolid::drawAndLabelDiameter(MLabel label)
{
    return drawAndLabelMeasure(true, label);
}

MLabel* MCircularSolid::drawAndLabelMeasure(bool diameter, const MLabel& label)
{
    MLineSegment* segment = diameter ? addDiameter(CString()) : addRadius(CString());
    if (!segment)
        return nullptr;
    // The base is flattened by the tilt: its half height scales the leader.
    const MSimpleEllipse* base = getBase();
    // A segment exists only when getBase found an ellipse, so base needs no check here. A base
    // drawn 200 wide and 80 high passes 100, 40 and 40.
    const double b = base->getHeight() / 2;
    return placeMeasurementLabel(*this, *segment, label, base->getWidth() / 2, b, b,
                                 diameter ? baseDiameterLeader : baseRadiusLeader);
}
