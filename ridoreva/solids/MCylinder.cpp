#include "ridoreva/solids/MCylinder.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCylinder, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Closer than this the top and the base run into one another.
constexpr double cylinderLeastGap = 80;
constexpr int cylinderOutlineSamples = 500;

// Where a vertical outline touches the tilted base: the leftmost point of its lower-left quarter (the
// nearer half of the circle is drawn larger, so the widest point lies below the axis).
MPoint cylinderLeftTouch(const MSimpleEllipse& base)
{
    const MPoint* quarter = base.m_points + 9;
    MPoint best = quarter[0];
    for (int step = 0; step <= cylinderOutlineSamples; ++step) {
        MPoint p;
        getBezierPoint(quarter[0], quarter[1], quarter[2], quarter[3], double(step) / cylinderOutlineSamples,
                       p.x, p.y);
        if (p.x < best.x)
            best = p;
    }
    return best;
}

// Where a net's circle touches the rectangle: a quarter of the way along, or at a random whole number.
double cylinderNetPlace(int placement, double circumference)
{
    if (placement <= 0)
        return circumference / 4;
    return getRandom(0, roundDown(circumference), 0);
}

} // namespace

MCylinder::MCylinder(const CString& name)
    : MCircularSolid(name)
{
}

MCylinder::MCylinder(double height, double radius, double tiltX, const CString& name)
    : MCircularSolid(height, radius, tiltX, name)
{
    MSimpleEllipse* base = newTiltedBase();
    MSimpleEllipse* top = newTiltedBase();
    top->setName(getName() + " Top");
    // Only moved up: the drawn height is the height itself.
    top->translate(0, m_height);
    const MPoint touch = cylinderLeftTouch(*base);
    addElement(base);
    addElement(top);
    addElement(new MLineSegment(touch, MPoint(touch.x, touch.y + m_height), name + " Left Side"));
    addElement(new MLineSegment(MPoint(-touch.x, touch.y + m_height), MPoint(-touch.x, touch.y),
                                name + " Right Side"));
}

MSimpleEllipse* MCylinder::getTop() const
{
    return dynamic_cast<MSimpleEllipse*>(getElement(1));
}

MLineSegment* MCylinder::getOutline(int side) const
{
    return dynamic_cast<MLineSegment*>(getElement(side == 0 ? 2 : 3));
}

MLabel* MCylinder::labelHeight(const MLabel& label, int side, double offset, int mode)
{
    MLineSegment* outline = getOutline(side);
    // The left outline runs up and the right one down: the left of each is outside the cylinder.
    return outline ? outline->labelSide(label, 1, 0.5, offset, mode, getName() + " Height Label", 0)
                   : nullptr;
}

bool MCylinder::hasAwkwardShape() const
{
    const MSimpleEllipse* base = getBase();
    const MSimpleEllipse* top = getTop();
    if (!base || !top)
        return false;
    // Signed: a top sunk below the base's highest point is as awkward as one just above it.
    return top->m_points[9].y - base->m_points[3].y < cylinderLeastGap;
}

MShape* MCylinder::drawNet(MLabel radiusLabel, MLabel diameterLabel, MLabel heightLabel, int placement,
                           MShape** outline) const
{
    if (placement > 1)
        return nullptr;
    const double circumference = 2 * M_PI * m_radius;
    // A damaged record's measures make no net.
    if (!std::isfinite(circumference) || !std::isfinite(m_height))
        return nullptr;
    auto net = std::make_unique<MShape>(CString());
    auto* rectangle = new MRectangle(circumference, m_height, CString());
    MShape* plain = nullptr;
    if (outline) {
        plain = new MShape(*rectangle);
        *outline = plain;
    }
    if (netLabelIsGiven(heightLabel))
        rectangle->labelSide(2, heightLabel, 0, 40, 0);
    net->addElement(rectangle);

    auto* below = new MCircle(MPoint(0, 0), m_radius, CString());
    below->translate(-m_radius, 0);
    below->translate(0, cylinderNetPlace(placement, circumference));
    auto* above = new MCircle(*below);
    if (plain)
        plain->addElement(new MCircle(*below));
    MLineSegment* measure = nullptr;
    const MLabel* measureLabel = nullptr;
    if (netLabelIsGiven(radiusLabel)) {
        measure = below->addRadiusSegment(0, CString());
        measureLabel = &radiusLabel;
    } else if (netLabelIsGiven(diameterLabel)) {
        measure = below->addDiameterSegment(0, CString());
        measureLabel = &diameterLabel;
    }
    if (measure)
        measure->labelSide(*measureLabel, 1, 0.5, 0, 40, CString(), 0);
    net->addElement(below);

    above->translate(2 * m_radius + m_height, 0);
    if (placement > 0) {
        const MSimpleCircle* circle = above->getBasicShape();
        above->translate(0, circle ? -circle->m_center.y : 0);
        above->translate(0, cylinderNetPlace(placement, circumference));
    }
    net->addElement(above);
    if (plain)
        plain->addElement(new MCircle(*above));

    net->rotate(MPoint(0, 0), 90);
    if (plain)
        plain->rotate(MPoint(0, 0), 90);
    net->setDescription(netDescription("A flattened net: a rectangle with a circle attached above and below.",
                                       radiusLabel, diameterLabel, heightLabel));
    return net.release();
}
