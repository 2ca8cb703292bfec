#include "ridoreva/elements/MGeometry.h"

#include "core/VnNumeric.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double geometryPi = 3.141592653589793;
constexpr double viewerDistance = 9000;

// A count of whole turns as the 32-bit integer it is stored in; out-of-range counts saturate.
int wholeTurns(double quotient)
{
    return truncateToInt(quotient);
}

// One turn of the camera: a' = a cos + b sin, b' = b cos - a sin.
void turnInPlane(double& a, double& b, double degrees)
{
    const double s = std::sin(degreesToRadians(degrees));
    const double k = std::cos(degreesToRadians(degrees));
    const double turnedA = a * k + b * s;
    b = b * k - a * s;
    a = turnedA;
}

} // namespace

MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double degrees)
{
    const double s = std::sin(degreesToRadians(degrees));
    const double k = std::cos(degreesToRadians(degrees));
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return MPoint(centre.x + dx * k - dy * s, centre.y + dx * s + dy * k);
}

double degreesToRadians(double degrees)
{
    return degrees * geometryPi / 180;
}

double radiansToDegrees(double radians)
{
    return radians * 180 / geometryPi;
}

double standardizeAngle360(double degrees)
{
    const double q = degrees / 360;
    if (degrees >= 360)
        return degrees - 360.0 * wholeTurns(q);
    if (degrees < 0) {
        if (q == std::trunc(q))
            return 0;
        return degrees - 360.0 * wholeTurns(q) + 360;
    }
    return degrees;
}

double standardizeAngle180(double degrees)
{
    const double angle = standardizeAngle360(degrees);
    return angle > 180 ? angle - 360 : angle;
}

double angleDifference(double a, double b)
{
    a = standardizeAngle180(a);
    b = standardizeAngle180(b);
    if (b < a)
        b += 360;
    const double d = b - a;
    return d <= 180 ? d : 360 - d;
}

void standardizeArcAngles(double& start, double& end)
{
    start = standardizeAngle180(start);
    end = standardizeAngle180(end);
    if (end < start)
        end += 360;
}

double getAngleMeasurement(const MPoint& a, const MPoint& vertex, const MPoint& c)
{
    return angleDifference(MVector(vertex, a).getAngle(), MVector(vertex, c).getAngle());
}

MPoint doAffineTransformation(const double& x, const double& y, const MVector& u, const MVector& v)
{
    return MPoint(x * u.x + y * v.x, x * u.y + y * v.y);
}

MPoint doAffineTransformation(const MPoint& p, const MVector& u, const MVector& v)
{
    return doAffineTransformation(p.x, p.y, u, v);
}

MPoint do3DTransform(MPoint p, double depth, double angleX, double angleY)
{
    double x = p.x;
    double y = p.y;
    double z = depth;
    if (!areEqual(angleX, 0, 4))
        turnInPlane(y, z, angleX);
    if (!areEqual(angleY, 0, 4))
        turnInPlane(x, z, angleY);
    return projectBackToScreen(x, y, z);
}

MPoint do3DTransform(double x, double y, double z, double dz, double angleX, double angleY)
{
    return do3DTransform(MPoint(x, y), z + dz, angleX, angleY);
}

MPoint projectBackToScreen(double x, double y, double z)
{
    // A point on the viewer's own plane has no image; it stays where it is rather than going to infinity.
    const double distance = viewerDistance - z;
    if (distance == 0)
        return MPoint(x, y);
    return MPoint(x * viewerDistance / distance, y * viewerDistance / distance);
}

MPoint snapToGrid(MPoint p, double gx, double gy)
{
    const auto snap = [](double v, double g) {
        if (g == 0 || !std::isfinite(v))
            return v;
        const double base = g * truncateToInt(v / g);
        const double lower = v > 0 ? base : base - g;
        const double upper = v > 0 ? base + g : base;
        return v - lower < upper - v ? lower : upper;
    };
    return MPoint(snap(p.x, gx), snap(p.y, gy));
}

int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

unsigned int signatureBits(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    std::int64_t whole = 0;
    if (rounded >= 9.2e18)
        whole = std::numeric_limits<std::int64_t>::max();
    else if (rounded <= -9.2e18)
        whole = std::numeric_limits<std::int64_t>::min();
    else
        whole = std::int64_t(rounded);
    return unsigned(std::uint64_t(whole) & 0xFFFFFFFFu);
}
