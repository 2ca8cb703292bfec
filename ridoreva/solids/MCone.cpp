/*
 * Draws a cone as a tilted base ellipse with two outlines touching it, adds its altitude and
 * labels, and unfolds it into a flat net. The constructor fixes the order of the first three
 * children, and the later operations find the base and the apex through those positions. drawNet
 * is independent of the drawing: it works from the stored height and radius alone and builds new
 * figures.
 */
#include "ridoreva/solids/MCone.h"

#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>
#include <memory>

// The registered parent is MShape, since the C++ base MCircularSolid has no class record of its
// own.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCone, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The right silhouette point of the base seen from the apex: on the upper-right quarter when a tangent
// touches there, else the better candidate of it and the lower-right quarter.
MPoint coneRightTouch(const MSimpleEllipse& base, const MPoint& apex)
{
    MPoint upper;
    double upperMiss = 0;
    if (base.getPointOfTangency(1, apex, upper, upperMiss))
        return upper;
    // Reached when no tangent touches the upper-right quarter. The quarter with the smaller miss
    // wins and a tie keeps upper; starting lower from upper means a search that writes no point
    // still yields a usable one.
    MPoint lower = upper;
    double lowerMiss = 0;
    base.getPointOfTangency(4, apex, lower, lowerMiss);
    return upperMiss > lowerMiss ? lower : upper;
}

} // namespace

MCone::MCone(const CString& name)
    : MCircularSolid(name)
{
}

MCone::MCone(double height, double radius, double tiltX, const CString& name)
    : MCircularSolid(height, radius, tiltX, name)
{
    MSimpleEllipse* base = newTiltedBase();
    const MPoint apex = do3DTransform(0, 0, m_height, 0, m_tiltX, 0);
    const MPoint touch = coneRightTouch(*base, apex);
    // The order matters: getBase reads child 0, getTop and labelSlantHeight read child 1. The
    // ellipse is centred on the origin, so negating touch.x gives the left touching point. The
    // left side must end at the apex, because getTop returns its second point.
    addElement(base);
    addElement(new MLineSegment(MPoint(-touch.x, touch.y), apex, name + " Left Side"));
    addElement(new MLineSegment(apex, touch, name + " Right Side"));
}

MPoint MCone::getTop() const
{
    const auto* left = dynamic_cast<MLineSegment*>(getElement(1));
    return left ? left->getPoint2() : MPoint(0, 0);
}

MPoint MCone::getFoot() const
{
    const MSimpleEllipse* base = getBase();
    return base ? base->getCenter() : MPoint(0, 0);
}

MLineSegment* MCone::addAltitude(int withBracket, double bracketSize, CString name)
{
    // An unbuilt cone has no apex and no foot to join.
    if (!getBase() || !getElement(1))
        return nullptr;
    const MPoint apex = getTop();
    const MPoint foot = getFoot();
    // The default is filled in before the bracket is named, so a cone called K gets "K Altitude"
    // and "K Altitude Bracket".
    if (name.IsEmpty())
        name = getName() + " Altitude";
    auto* altitude = new MLineSegment(foot, apex, name);
    applyMeasurementStyle(*altitude);
    addElement(altitude);
    if (withBracket) {
        // The bracket is first built upright from the true height and radius, with its corner at
        // the foot, and only then tilted. A tilt of 60 turns it by -30, a tilt of 90 leaves it
        // upright.
        MShape* bracket = addRightAngleBracket(MPoint(0, m_height), foot, MPoint(m_radius, 0), bracketSize,
                                               0x0000FF, name + " Bracket");
        // Laid back into the base's plane: the upright arm shortens, the level one keeps its length.
        bracket->apply3DTransform(0, m_tiltX - 90, 0);
    }
    return altitude;
}

bool MCone::topIsVisible() const
{
    const MSimpleEllipse* base = getBase();
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!base || !base->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 0))
        return false;
    const MPoint apex = getTop();
    // The bounds are inclusive: an apex exactly on the edge of the box counts as visible.
    return left <= apex.x && apex.x <= right && bottom <= apex.y && apex.y <= top;
}

MLabel* MCone::labelSlantHeight(const MLabel& label)
{
    auto* left = dynamic_cast<MLineSegment*>(getElement(1));
    return left ? left->labelSide(label, 1, 0.4, 0, 40, CString(), 0) : nullptr;
}

MLabel* MCone::drawAndLabelAltitude(const MLabel& label)
{
    MLineSegment* altitude = addAltitude(1, 0.7, CString());
    if (!altitude)
        return nullptr;
    // The altitude runs from foot to apex, so the leader starts 65 percent of the way up and 25 to
    // the right, clear of the dashed line.
    const MPoint start = altitude->getPointAt(0.65) + altitude->asUnitVector().rotate(-90) * 25;
    return hangLabelOnLeader(*this, start, MVector(200, 100), MVector(100, 0), MVector(200, 0), label);
}

MShape* MCone::drawNet(MLabel radiusLabel, MLabel diameterLabel, MLabel slantHeightLabel, int placement,
                       MShape** outline) const
{
    const double slant = std::sqrt(m_height * m_height + m_radius * m_radius);
    // The sector's angle 360 r / s needs both.
    if (!(slant > 0) || !(m_radius > 0) || !std::isfinite(slant))
        return nullptr;
    auto net = std::make_unique<MShape>(CString());
    // Half the sector's angle. Height 4 and radius 3 give slant 5 and half 108, so the arc runs
    // from 72 to 288 degrees about (5, 0). Its length, 216 degrees at radius 5, equals the base's
    // circumference 6 pi. The flag passed to the arc is 1 when slant exceeds twice the radius,
    // which is when the sector spans less than 180 degrees.
    const double half = 180 * m_radius / slant;
    const MPoint apex(slant, 0);
    auto* sector = new MArc(apex, slant, 180 - half, 180 + half, slant > 2 * m_radius ? 1 : 0, CString());
    sector->addSegmentToEnd();
    MLineSegment* startEdge = sector->addSegmentToStart();
    MShape* plain = nullptr;
    if (outline) {
        // Copied before the slant label is attached, so the outline stays bare. It is never added
        // to the net and belongs to the caller separately.
        plain = new MShape(*sector);
        *outline = plain;
    }
    if (netLabelIsGiven(slantHeightLabel) && startEdge)
        startEdge->labelSide(slantHeightLabel, 0, 0.5, 0, 40, CString(), 0);
    net->addElement(sector);

    // This vector is slant plus radius long, 8 in the example above, so the circle's centre lies
    // one radius beyond the arc. Turning it about the apex keeps that distance, and a spread no
    // larger than half keeps the point of contact on the arc.
    MVector toCentre(apex, MPoint(-m_radius, 0));
    if (placement == 1) {
        const int spread = int(half);
        toCentre = toCentre.rotate(getRandom(-spread, spread, 0));
    }
    auto* circle = new MCircle(apex + toCentre, m_radius, CString());
    if (plain)
        plain->addElement(new MCircle(*circle));
    MLineSegment* measure = nullptr;
    const MLabel* measureLabel = nullptr;
    // The radius label wins when both are given; the diameter is then not drawn, though its label
    // is still passed to the description.
    if (netLabelIsGiven(radiusLabel)) {
        measure = circle->addRadiusSegment(180, CString());
        measureLabel = &radiusLabel;
    } else if (netLabelIsGiven(diameterLabel)) {
        measure = circle->addDiameterSegment(180, CString());
        measureLabel = &diameterLabel;
    }
    if (measure)
        measure->labelSide(*measureLabel, 1, 0.5, 0, 40, CString(), 0);
    net->addElement(circle);
    net->setDescription(
        netDescription("A flattened net: a circular sector with a circle attached to its arc.", radiusLabel,
                       diameterLabel, slantHeightLabel));
    return net.release();
}
