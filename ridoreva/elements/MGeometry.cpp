/*
 * Gathers the plane geometry behind the figures: angle normalising, rotation, affine and
 * perspective mapping, grid snapping, cubic Bezier curves, label placement inside an angle, box
 * overlap and some number helpers. Angles are in degrees and become radians just before a sine or
 * cosine. The functions build on one another: standardizeAngle360 serves standardizeAngle180,
 * which serves angleDifference and the arc helper, and getClosestCenter rests on these.
 * Conversions from double to int go through truncateToInt, which saturates. Results travel through
 * return values and reference parameters, without shared state.
 */
#include "ridoreva/elements/MGeometry.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MRandomExpression.h"
#include "output/MTextSize.h"
#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>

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
    // Held in a temporary because the next line still needs the old a.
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
    // Positive angles turn from the x axis towards the y axis: (1, 0) about the origin by 90
    // degrees goes to (0, 1).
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

// Brings an angle into the turn that starts at 0 by removing whole turns, truncated towards zero:
// 725 loses two turns and gives 5.
double standardizeAngle360(double degrees)
{
    const double q = degrees / 360;
    if (degrees >= 360)
        return degrees - 360.0 * wholeTurns(q);
    if (degrees < 0) {
        // A negative multiple of 360 would otherwise come out as 360 instead of 0.
        if (q == std::trunc(q))
            return 0;
        // Truncation leaves a negative rest, so one more turn is added: -390 loses one turn to
        // become -30, then gives 330.
        return degrees - 360.0 * wholeTurns(q) + 360;
    }
    return degrees;
}

double standardizeAngle180(double degrees)
{
    const double angle = standardizeAngle360(degrees);
    // The upper half of the turn moves below zero: 270 becomes -90, while exactly 180 stays 180.
    return angle > 180 ? angle - 360 : angle;
}

// The smaller angle between two directions, in either order. For 170 and -170, b becomes 190 and
// the difference is 20; swapped, the difference is 340 and the last line turns it into 20.
double angleDifference(double a, double b)
{
    a = standardizeAngle180(a);
    b = standardizeAngle180(b);
    if (b < a)
        b += 360;
    const double d = b - a;
    return d <= 180 ? d : 360 - d;
}

// Unlike angleDifference this keeps the direction of travel: the end is raised above the start
// where needed, so it may exceed 180. An arc from 90 to -90 becomes 90 to 270; equal angles stay
// equal.
void standardizeArcAngles(double& start, double& end)
{
    start = standardizeAngle180(start);
    end = standardizeAngle180(end);
    if (end < start)
        end += 360;
}

double getAngleMeasurement(const MPoint& a, const MPoint& vertex, const MPoint& c)
{
    // The order of a and c does not matter and the result does not exceed 180, so a reflex angle
    // has to be handled by the caller.
    return angleDifference(MVector(vertex, a).getAngle(), MVector(vertex, c).getAngle());
}

MPoint doAffineTransformation(const double& x, const double& y, const MVector& u, const MVector& v)
{
    // u and v are the images of the two unit axes, and the origin stays fixed. With u = (1, 1) and
    // v = (0, 2), the point (2, 3) goes to (2, 8).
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
    // The turn by angleX comes first and the turn by angleY uses the z it produced; swapping them
    // would give another picture. A turn by practically zero is skipped, leaving the coordinates
    // exact.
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
    // Perspective seen from 9000 in front of the screen: depth 0 keeps its size, depth 4500
    // doubles it and depth -9000 halves it.
    return MPoint(x * viewerDistance / distance, y * viewerDistance / distance);
}

MPoint snapToGrid(MPoint p, double gx, double gy)
{
    const auto snap = [](double v, double g) {
        // A grid step of 0 switches snapping off for that axis, and infinities and NaN pass
        // through unchanged.
        if (g == 0 || !std::isfinite(v))
            return v;
        // Truncation goes towards zero, so the base is the grid line below a positive value but
        // above a negative one. For -7 on a grid of 5 the base is -5 and the neighbours are -10
        // and -5; -5 is nearer. A tie goes to the upper line.
        const double base = g * truncateToInt(v / g);
        const double lower = v > 0 ? base : base - g;
        const double upper = v > 0 ? base + g : base;
        return v - lower < upper - v ? lower : upper;
    };
    return MPoint(snap(p.x, gx), snap(p.y, gy));
}

int truncateToInt(double value)
{
    // Converting NaN or an out-of-range double to int is undefined in C++, so these cases are
    // settled before the cast. NaN needs its own test because it would fail both limit
    // comparisons.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

int truncateToDrawingInt(double value)
{
    constexpr int bound = int(MTextSize::maxExtent);
    // Saturates to the int range first, then to the drawing range, which is symmetric about zero.
    return std::clamp(truncateToInt(value), -bound, bound);
}

unsigned int signatureBits(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    std::int64_t whole = 0;
    // The bound lies just under the 64-bit limit of about 9.223e18, so what passes both tests can
    // be cast without overflow.
    if (rounded >= 9.2e18)
        whole = std::numeric_limits<std::int64_t>::max();
    else if (rounded <= -9.2e18)
        whole = std::numeric_limits<std::int64_t>::min();
    else
        whole = std::int64_t(rounded);
    // Keeps the low 32 bits of the two's complement value: -1 gives 0xFFFFFFFF and 4294967297
    // gives 1.
    return unsigned(std::uint64_t(whole) & 0xFFFFFFFFu);
}

namespace {

// The Bernstein weights of the cubic at t.
void bezierWeights(double t, double& w0, double& w1, double& w2, double& w3)
{
    const double u = 1 - t;
    // The weights add up to 1, so the point is a weighted mean of the control points; at t = 0.5
    // they are 1/8, 3/8, 3/8 and 1/8.
    w0 = u * u * u;
    w1 = 3 * t * u * u;
    w2 = 3 * t * t * u;
    w3 = t * t * t;
}

} // namespace

void getBezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& x, double& y)
{
    double w0 = 0;
    double w1 = 0;
    double w2 = 0;
    double w3 = 0;
    bezierWeights(t, w0, w1, w2, w3);
    x = w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x;
    y = w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y;
}

void getBezierSlope(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& dx, double& dy)
{
    const double u = 1 - t;
    auto slope = [&](double a, double b, double c, double d) {
        // The expanded form of 3u²(b - a) + 6tu(c - b) + 3t²(d - c); at t = 0 it leaves 3(b - a),
        // the direction of the first handle.
        return -3 * u * u * a + 3 * u * u * b - 6 * t * u * b + 6 * t * u * c - 3 * t * t * c + 3 * t * t * d;
    };
    dx = slope(p0.x, p1.x, p2.x, p3.x);
    dy = slope(p0.y, p1.y, p2.y, p3.y);
}

void getBezierAcceleration(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                           const double& t, double& ddx, double& ddy)
{
    auto acceleration = [&](double a, double b, double c, double d) {
        // Runs linearly from 6(a - 2b + c) at t = 0 to 6(b - 2c + d) at t = 1.
        return 6 * (a - 2 * b + c) - 6 * t * (3 * c - 3 * b + a - d);
    };
    ddx = acceleration(p0.x, p1.x, p2.x, p3.x);
    ddy = acceleration(p0.y, p1.y, p2.y, p3.y);
}

void getBezierExtents(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double& minX,
                      double& maxX, double& minY, double& maxY, double n)
{
    // A step count below 1 (or not a number) would never reach the end of the curve.
    if (!(n >= 1))
        n = 1;
    minX = maxX = p0.x;
    minY = maxY = p0.y;
    auto widen = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    const double step = 1 / n;
    // The samples lie on the curve itself, so the box can miss a bulge between two of them but,
    // rounding aside, does not exceed the true extent. A larger n tightens it at the cost of more
    // evaluations.
    for (double t = step; t <= 1; t += step) {
        double x = 0;
        double y = 0;
        getBezierPoint(p0, p1, p2, p3, t, x, y);
        widen(x, y);
    }
    widen(p3.x, p3.y);
}

bool getBezierTangencyPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MPoint& out, double& error)
{
    auto isSmall = [](double value) { return value > -0.01 && value < 0.01; };
    error = 100000;
    // The scan returns the first sample within the tolerance, not the best one, so with several
    // tangents the one at the smallest t wins.
    for (double t = 0; t <= 1; t += 0.002) {
        double x = 0;
        double y = 0;
        double dx = 0;
        double dy = 0;
        getBezierPoint(p0, p1, p2, p3, t, x, y);
        getBezierSlope(p0, p1, p2, p3, t, dx, dy);
        const double h = q.x - x;
        bool touches = false;
        if (isSmall(h)) {
            touches = isSmall(dx);
        } else if (!isSmall(dx)) {
            // Compares the curve's slope with that of the line from the sample to q; equal slopes
            // mean the line is a tangent.
            const double v = dy / dx - (q.y - y) / h;
            touches = isSmall(v);
            // Near misses are remembered, so after a false result error tells how far the best
            // slope was off. If no sample could be compared, error keeps its starting value and
            // out is untouched.
            if (!touches && std::fabs(v) < error) {
                error = std::fabs(v);
                out = MPoint(x, y);
            }
        }
        if (touches) {
            error = 0;
            out = MPoint(x, y);
            return true;
        }
    }
    return false;
}

bool solveSystem(double* a, double* b, double* c, double& x, double& y)
{
    const double det = a[0] * b[1] - a[1] * b[0];
    // A determinant that counts as zero means parallel equations without a single solution; x and
    // y are then left alone.
    if (areEqual(det, 0, 4))
        return false;
    x = (b[1] * c[0] - b[0] * c[1]) / det;
    y = (a[0] * c[1] - a[1] * c[0]) / det;
    return true;
}

double getAngleArcRadius(double angle)
{
    if (std::isnan(angle))
        return 600;
    // This radius gives the arc a length of 200 whatever the angle: 60 degrees gives about 191.
    // The limits take over above roughly 67 degrees (170) and below roughly 19 degrees (600);
    // angle 0 divides to infinity and ends at 600.
    const double radius = 36000 / (angle * geometryPi);
    if (radius < 170)
        return 170;
    if (radius > 600)
        return 600;
    return radius;
}

namespace {

// Box corners (in box coordinates, lower left at (0, 0)) that touch the first and the second arm, chosen by
// the arm's direction in [0, 360).
MVector cornerOnFirstArm(double direction, double width, double height)
{
    // The box lies counterclockwise of the first arm, so an arm pointing right or up meets the
    // lower right corner first; each further quarter turn moves on to the next corner.
    if (direction <= 90)
        return MVector(width, 0);
    if (direction <= 180)
        return MVector(width, height);
    if (direction <= 270)
        return MVector(0, height);
    return MVector(0, 0);
}

MVector cornerOnSecondArm(double direction, double width, double height)
{
    // Here the box lies clockwise of the arm, so for the same direction the opposite corner
    // touches.
    if (direction <= 90)
        return MVector(0, height);
    if (direction <= 180)
        return MVector(0, 0);
    if (direction <= 270)
        return MVector(width, 0);
    return MVector(width, height);
}

} // namespace

// Finds the centre of a box pushed as far into the angle at b as it goes, with one corner on each
// arm. The vertex and the two touching corners form a triangle, solved by the sine rule. For a 200
// by 100 box between the positive x and y axes, the corner on the y axis lies 100 from the vertex
// and the centre comes out at (100, 50).
MPoint getClosestCenter(MPoint a, MPoint b, MPoint c, CSize size, int reflex)
{
    if (reflex) {
        // A reflex angle is replaced by rays 89 degrees to each side of its bisector. The
        // resulting 178 degrees is practically a half plane, yet keeps the sine used below away
        // from zero.
        const MVector w = getAngleBisector(a, b, c, 1) * 100;
        a = b + w.rotate(-89);
        c = b + w.rotate(89);
    }
    double alpha = standardizeAngle180(MVector(b, a).getAngle());
    double gamma = standardizeAngle180(MVector(b, c).getAngle());
    if (gamma < alpha)
        gamma += 360;
    // Swaps the arms when needed so that going counterclockwise from a to c spans the smaller
    // angle, as the corner choice expects. Directions 80 and 10 become 80 and 370, a span of 290,
    // and are swapped.
    if (gamma - alpha > 180) {
        std::swap(a, c);
        std::swap(alpha, gamma);
    }
    const double width = size.cx;
    const double height = size.cy;
    // After the raise and the swap a direction can exceed 360, so it is normalised before picking
    // a corner.
    const MVector first = cornerOnFirstArm(standardizeAngle360(alpha), width, height);
    const MVector second = cornerOnSecondArm(standardizeAngle360(gamma), width, height);
    // The side between the touching corners, whose length the box fixes; theta is the angle
    // opposite to it and phi the angle at the corner on the second arm.
    const MVector d = first - second;
    const double theta = getAngleMeasurement(a, b, c);
    const double phi = angleBetween(MVector(c, b), d);
    const double sinTheta = std::sin(degreesToRadians(theta));
    // Arms along one line leave no triangle to solve: the corner then sits on the vertex.
    const double distance =
        std::fabs(sinTheta) < 1e-12 ? 0 : d.norm() * std::sin(degreesToRadians(180 - theta - phi)) / sinTheta;
    const MPoint corner = b + MVector(b, c).asUnitVector() * distance;
    // Subtracting the corner's offset gives the lower left of the box, and half the size leads on
    // to the centre.
    return corner - second + MVector(size.cx / 2, size.cy / 2);
}

bool doOverlap(const MRidorevaElement* e1, const MRidorevaElement* e2, int margin, int inked)
{
    int minX1 = 0;
    int maxX1 = 0;
    int minY1 = 0;
    int maxY1 = 0;
    int minX2 = 0;
    int maxX2 = 0;
    int minY2 = 0;
    int maxY2 = 0;
    // A missing element, or one that reports no extents, overlaps nothing.
    if (!e1 || !e2 || !e1->getOutputExtents(CPoint(0, 0), minX1, maxX1, minY1, maxY1, inked) ||
        !e2->getOutputExtents(CPoint(0, 0), minX2, maxX2, minY2, maxY2, inked))
        return false;
    // In 64 bits: boxes near the integer limits must not wrap into an overlap.
    const long long m = margin;
    // Both boxes grow by the margin and touching counts, so with margin 10 boxes up to 20 apart
    // still overlap.
    return minX1 - m <= maxX2 + m && minX2 - m <= maxX1 + m && minY1 - m <= maxY2 + m &&
           minY2 - m <= maxY1 + m;
}

void getRandomPythagoreanTriple(int& a, int& b, int& c, int limit)
{
    auto fits = [limit](const int* row) { return row[0] <= limit && row[1] <= limit && row[2] <= limit; };
    int fitting = 0;
    for (const auto& row : kPythagoreanTriples)
        fitting += fits(row) ? 1 : 0;
    // If no triple fits the limit, a, b and c keep the caller's values.
    if (fitting == 0)
        return;
    // Picks the k-th fitting row, counted from 1, which the second pass finds again. A single
    // candidate draws no random number, so the sequence does not advance then.
    const int k = fitting == 1 ? 1 : vnRand() % fitting + 1;
    int seen = 0;
    for (const auto& row : kPythagoreanTriples) {
        if (fits(row) && ++seen == k) {
            a = row[0];
            b = row[1];
            c = row[2];
            return;
        }
    }
}

// Scrambles x into a repeatable value from 0 to 1, both included: the same x gives the same
// result. For x = 1 the remainders give m = 1 and g = 2, h becomes 7320, and 7320 % 7001 = 319
// yields about 0.046. Changing a constant or a truncation changes the results.
double nonRand(double x)
{
    auto trunc32 = [](double value) { return (long long)truncateToInt(value); };
    // Reproduces 32-bit wraparound in 64-bit arithmetic, avoiding signed overflow: 2147483648
    // becomes -2147483648.
    auto wrap32 = [](long long value) { return (long long)std::int32_t(std::uint32_t(value & 0xFFFFFFFF)); };
    const long long n = trunc32(x);
    const long long e1 = std::llabs(trunc32(x * x * x)) % 17;
    const long long e2 = std::llabs(trunc32((2 * x) * x + (3 * x) * x)) % 13;
    const long long e3 = std::llabs(wrap32(wrap32(19 * n) ^ n)) % 17;
    const long long e4 = std::llabs(wrap32(wrap32(17 * n) & n)) % 19;
    const long long m = std::min(std::max(e3, e4), std::max(e1, e2));
    const long long g = trunc32((double(m) + x) * x);
    // The remainder keeps the exponent at 50 or less, so exp stays finite, and the sum is at least
    // 1, so the logarithm is not negative.
    const double logarithm = std::log(std::exp(double(std::llabs(g) % 51)) + std::fabs(101 * x));
    const long long h = trunc32((3 * x + 1559) * logarithm + double(m));
    return double(std::llabs(h) % 7001) / 7000;
}
