/*
 * Does the arithmetic of plane displacements and converts between components and directions.
 * Angles go in and out in degrees, with radians used just inside the trigonometric calls.
 * Equality, division and normalising share one tolerance, so a vector too short to have a
 * direction becomes the zero vector instead of being divided by its length.
 */
#include "ridoreva/elements/MVector.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRecordVersion.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVector, CObject, 1, CRuntimeClass::Ownership::ownsNone)

MVector::MVector(const MPoint& point)
    : x(point.x)
    , y(point.y)
{
}

MVector::MVector(const MPoint& a, const MPoint& b)
    : x(b.x - a.x)
    , y(b.y - a.y)
{
}

MVector::MVector(double degrees)
{
    const double angle = standardizeAngle180(degrees);
    // The tangent has no usable value at a right angle, so both verticals are set directly; x
    // keeps its default 0.
    if (areEqual(angle, 90, 4)) {
        y = 1;
        return;
    }
    if (areEqual(angle, -90, 4)) {
        y = -1;
        return;
    }
    const double slope = std::tan(degreesToRadians(angle));
    x = 1;
    y = slope;
    // The tangent repeats every 180 degrees, so directions facing left need both signs turned. For
    // 135 the slope is -1 and the vector (-1, 1) before normalising.
    if (angle > 90 || angle < -90) {
        x = -1;
        y = -slope;
    }
    *this = asUnitVector();
}

bool MVector::operator==(const MVector& other) const
{
    return areEqual(x, other.x, 4) && areEqual(y, other.y, 4);
}

MVector MVector::operator/(double k) const
{
    MVector result(*this);
    result /= k;
    return result;
}

MVector& MVector::operator+=(const MVector& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

MVector& MVector::operator-=(const MVector& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

MVector& MVector::operator*=(double k)
{
    x *= k;
    y *= k;
    return *this;
}

MVector& MVector::operator/=(double k)
{
    if (areEqual(k, 0, 4))
        return *this;
    x /= k;
    y /= k;
    return *this;
}

double MVector::norm() const
{
    return std::sqrt(x * x + y * y);
}

double MVector::getAngle() const
{
    return radiansToDegrees(std::atan2(y, x));
}

MVector MVector::asUnitVector() const
{
    const double length = norm();
    if (areEqual(length, 0, 4))
        return MVector();
    return MVector(x / length, y / length);
}

MVector MVector::rotate(double degrees) const
{
    return MVector(rotatePointAbout(MPoint(x, y), MPoint(), degrees));
}

void MVector::Serialize(CArchive& ar)
{
    serializeCoordinatePair(ar, x, y);
}

double angleBetween(const MVector& u, const MVector& v)
{
    // Goes through angleDifference because plain subtraction fails across the 180 mark: 170 and
    // -170 are 20 degrees apart, not 340.
    return angleDifference(u.getAngle(), v.getAngle());
}
