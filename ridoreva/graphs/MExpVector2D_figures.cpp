// What a two-component vector gives that needs figures or the kit: the plane vector, the drawn arrow and
// the direction angle.

#include "math/objects/MExpVector2D.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MMeasureFormatting.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>

namespace {

constexpr unsigned vectorBlue = 0xFF0000;

} // namespace

// The result is numeric only if both components exist and have finite decimal values; otherwise a
// default MVector is returned. Callers that must tell the two apart pass ok, which may be null.
MVector MExpVector2D::toMVector(bool* ok) const
{
    double x = 0;
    double y = 0;
    const MExpression* a = getComponent(0);
    const MExpression* b = getComponent(1);
    const bool numeric = a && b && a->asDecimal(x, 0, 0) && b->asDecimal(y, 0, 0) && std::isfinite(x) &&
                         std::isfinite(y);
    if (ok)
        *ok = numeric;
    return numeric ? MVector(x, y) : MVector();
}

MLineSegment* MExpVector2D::drawVector(double lengthFactor, MPoint p1, MPoint p2, double thicknessFactor)
{
    const MPoint origin(0, 0);
    // Two points at the origin mean that no position was given: the arrow then takes the vector's
    // own direction at length lengthFactor * 1000. For (3, 4) and factor 2 that is a displacement
    // of (1200, 1600). With other points the components are ignored and the arrow runs from p1 to
    // p2.
    const MVector displacement =
        p1 == origin && p2 == origin ? toMVector().asUnitVector() * (lengthFactor * 1000) : MVector(p1, p2);
    auto* arrow = new MLineSegment(p1, p1 + displacement, "Vector");
    // The fraction is cut off, not rounded: a factor of 1.57 gives thickness 15.
    arrow->getBasicShape()->m_style.setThickness(roundToInt(std::trunc(thicknessFactor * 10)));
    arrow->addOutwardArrowAtP2(1.0, 0);
    arrow->passDownColor(vectorBlue, nullptr, 1);
    return arrow;
}

MMathList MExpVector2D::getAngle() const
{
    // Standardizing comes after rounding, so an angle that rounding lifts to a full turn is still
    // brought into the standard range.
    const double angle = standardizeAngle360(round(toMVector().getAngle(), 100));
    return formatAngleMeasureExp(angle, 1, 12);
}
