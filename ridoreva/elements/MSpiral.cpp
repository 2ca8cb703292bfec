/*
 * Builds spiral arcs as a run of fitted cubic pieces and offers a loop with an arrowhead made from
 * one. The growth form is reduced to the form with two radii, which checks its input, clears the
 * old curve and adds quarter turns followed by any remainder. Each piece takes its ends and
 * directions from the two free functions, so neighbouring pieces meet with the same tangent.
 */
#include "ridoreva/elements/MSpiral.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSpiral, MBezierFigure, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int spiralRecordVersion = 1;
// Beyond this many degrees a spiral would only cost time and memory: 400 pieces.
constexpr double longestSpiralSweep = 36000;

} // namespace

MPoint getSpiralPoint(double radius, double angle)
{
    const double a = degreesToRadians(angle);
    return MPoint(radius * std::cos(a), radius * std::sin(a));
}

// This is the derivative of the point with respect to the angle travelled. Going clockwise the
// angle falls as the travel grows, which flips the sign of the radius terms but not of the k
// terms.
MVector getSpiralTangent(double k, double radius, double angle, int clockwise)
{
    const double a = degreesToRadians(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    if (clockwise)
        return MVector(k * c + radius * s, k * s - radius * c);
    return MVector(k * c - radius * s, k * s + radius * c);
}

MSpiral::MSpiral(const CString& name)
    : MBezierFigure(name)
{
}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
                 const CString& name)
    : MBezierFigure(name)
{
    createSpiral(startAngle, endAngle, startRadius, endRadius);
}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double growth, int,
                 const CString& name)
    : MBezierFigure(name)
{
    createSpiral(startAngle, endAngle, startRadius, growth, 0);
}

void MSpiral::createSpiral(double startAngle, double endAngle, double startRadius, double growth, int)
{
    // For example, start radius 10 and growth 0.5 over 720 degrees end at radius 370.
    createSpiral(startAngle, endAngle, startRadius, startRadius + growth * std::fabs(startAngle - endAngle));
}

void MSpiral::createSpiral(double startAngle, double endAngle, double startRadius, double endRadius)
{
    const double sweep = std::fabs(startAngle - endAngle);
    // Everything is checked before removeAll, so refused input leaves the old curve whole. The
    // equal angle test also protects the division by sweep, and the upper limit keeps the
    // conversion to int in range.
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(startRadius) ||
        !std::isfinite(endRadius) || !(startRadius >= 0) || !(endRadius >= 0) ||
        areEqual(startAngle, endAngle, 4) || sweep > longestSpiralSweep)
        return;
    removeAll();
    const double perDegree = (endRadius - startRadius) / sweep;
    const double perRadian = 180 * perDegree / 3.141592653589793;
    const int clockwise = startAngle > endAngle ? 1 : 0;
    const double step = clockwise ? -90 : 90;
    // A sweep of 200 from radius 100 to 300 gives 2 quarters, with radii 100 to 190 and 190 to
    // 280, and a last piece of 20 degrees from 280 to 300.
    const int quarters = int(std::trunc(sweep)) / 90;

    // One piece from (from, r0) to (to, r1), fitted through its middle; a failed fit keeps the piece joined
    // with both controls on its ends.
    const auto addPiece = [&](double from, double r0, double to, double r1) {
        const MPoint start = getSpiralPoint(r0, from);
        const MPoint end = getSpiralPoint(r1, to);
        const MPoint middle = getSpiralPoint((r0 + r1) / 2, (from + to) / 2);
        MPoint p0 = start;
        MPoint c1 = start;
        MPoint c2 = end;
        MPoint p3 = end;
        computeBezierSpline(start, getSpiralTangent(perRadian, r0, from, clockwise), middle,
                            getSpiralTangent(perRadian, r1, to, clockwise), end, p0, c1, c2, p3, 0.5);
        addSpline(p0, c1, c2, p3);
    };
    double angle = startAngle;
    double radius = startRadius;
    for (int i = 0; i < quarters; ++i) {
        addPiece(angle, radius, angle + step, radius + 90 * perDegree);
        angle += step;
        radius += 90 * perDegree;
    }
    // The remainder ends on the given angle and radius instead of the running sums, so rounding
    // does not build up at the end point.
    if (sweep - 90.0 * quarters > 0)
        addPiece(angle, radius, endAngle, endRadius);
}

MSpiral* MShape::addRotateLoop(MPoint centre, double angle, double size, const CString& name)
{
    // Size 1 gives across 60 and upDown 240, so a circular arc of radius 240 is narrowed to a
    // quarter of its width.
    const double length = 1440 * size;
    const double across = roundToInt(length / 24);
    const double upDown = roundToInt(length / 6);
    auto* loop = new MSpiral(20, 345, upDown, upDown, name);
    // A loop of no size stays a point instead of dividing by zero.
    if (upDown != 0)
        loop->scaleXAxis(across / upDown);
    // Added after the narrowing, which would otherwise distort the arrowhead, and before the turn
    // and shift, so that it moves along with the loop.
    loop->addOutwardArrowAtEnd(size);
    loop->rotate(MPoint(0, 0), angle);
    loop->translate(centre.x, centre.y);
    addElement(loop);
    return loop;
}

void MSpiral::Serialize(CArchive& ar)
{
    MBezierFigure::Serialize(ar);
    if (ar.IsStoring()) {
        ar << spiralRecordVersion;
        return;
    }
    readRecordVersion(ar, spiralRecordVersion);
}
