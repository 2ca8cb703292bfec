/*
 * Holds an angle as two rays from a vertex plus a reflex flag, and measures, bisects and compares
 * it. The clockwise setters work the flag out from the ray directions; getMeasure and getBisector
 * then use it to choose the side meant.
 */
#include "ridoreva/elements/MAngle.h"

#include "core/VnNumeric.h"
#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MVector.h"

#include <utility>

namespace {

// Directions in degrees within tolerance, also across the cut at 180 degrees.
bool sameDirection(double a, double b)
{
    // For 179 and -179 the gap is 358, so b becomes 181 and the two are compared 2 apart.
    if (b - a > 180)
        b -= 360;
    else if (a - b > 180)
        b += 360;
    return areEqual(a, b, 4);
}

} // namespace

MAngle::MAngle(const MPoint& a, const MPoint& vertexPoint, const MPoint& b, int reflexFlag)
    : pointOnRay1(a)
    , vertex(vertexPoint)
    , pointOnRay2(b)
    , reflex(reflexFlag)
{
}

void MAngle::setAngle(const MPoint& a, const MPoint& vertexPoint, const MPoint& b, int reflexFlag)
{
    *this = MAngle(a, vertexPoint, b, reflexFlag);
}

void MAngle::setAngleClockwise(const MPoint& a, const MPoint& vertexPoint, MPoint b)
{
    const double alpha = MVector(vertexPoint, a).getAngle();
    double beta = MVector(vertexPoint, b).getAngle();
    // Keeps the clockwise sweep from going negative. From 90 to 0 it is 90, not reflex; from 0 to
    // 90, beta becomes -270 and the sweep of 270 sets the flag.
    if (alpha < beta)
        beta -= 360;
    *this = MAngle(a, vertexPoint, b, alpha - beta >= 180 ? 1 : 0);
}

void MAngle::setAngleCounterclockwise(const MPoint& a, const MPoint& vertexPoint, MPoint b)
{
    // Sweeping counter-clockwise from a to b covers the same region as clockwise from b to a.
    setAngleClockwise(b, vertexPoint, a);
}

double MAngle::getMeasure() const
{
    const double m = getAngleMeasurement(pointOnRay1, vertex, pointOnRay2);
    return reflex ? 360 - m : m;
}

MVector MAngle::getBisector() const
{
    return getAngleBisector(pointOnRay1, vertex, pointOnRay2, reflex);
}

bool MAngle::isValid() const
{
    return pointOnRay1 != vertex && vertex != pointOnRay2;
}

bool MAngle::operator==(const MAngle& other) const
{
    // Flags match by being zero or not, so 1 and 2 count as equal.
    if (vertex != other.vertex || (reflex == 0) != (other.reflex == 0))
        return false;
    const double a1 = MVector(vertex, pointOnRay1).getAngle();
    const double a2 = MVector(vertex, pointOnRay2).getAngle();
    const double b1 = MVector(other.vertex, other.pointOnRay1).getAngle();
    const double b2 = MVector(other.vertex, other.pointOnRay2).getAngle();
    return (sameDirection(a1, b1) && sameDirection(a2, b2)) ||
           (sameDirection(a1, b2) && sameDirection(a2, b1));
}

void swap(MAngle& a, MAngle& b)
{
    std::swap(a.pointOnRay1, b.pointOnRay1);
    std::swap(a.vertex, b.vertex);
    std::swap(a.pointOnRay2, b.pointOnRay2);
    std::swap(a.reflex, b.reflex);
}
