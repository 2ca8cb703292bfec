/*
 * Keeps a circular arc as a centre, a radius and two angles in degrees, and works out end points,
 * length, area, extents and drawing from them. Rotation, reflection and the 3D projection go by
 * way of the end points: these are computed from the old state, moved, and turned back into angles
 * by setAnglesTowards. That step measures from m_center, so a changed centre has to be in place
 * before it runs. It ends by normalising the angles, while Serialize takes them as stored.
 */
#include "ridoreva/elements/MSimpleArc.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleArc, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int arcRecordVersion = 1;
constexpr double arcPi = 3.141592653589793;
// A full turn in whole degrees and its end: more samples only come from angles read unnormalised.
constexpr int maxArcSamples = 361;

} // namespace

MSimpleArc::MSimpleArc(const CString& name)
    : MRidorevaElement(name)
{
}

MSimpleArc::MSimpleArc(const MPoint& center, double radius, double startAngle, double endAngle,
                       const CString& name, int minorArc)
    : MRidorevaElement(name)
    , m_center(center)
    , m_radius(radius)
    , m_startAngle(startAngle)
    , m_endAngle(endAngle)
{
    // Comes before the sweep test, because end minus start is the true sweep only in normal form:
    // 350 to 10 gives -340 as passed in, but 20 once it has become -10 to 10.
    standardizeArcAngles();
    if (minorArc && m_endAngle - m_startAngle > 180)
        swapStartAndEnd();
}

void MSimpleArc::getArcEndPoints(MPoint& start, MPoint& end) const
{
    start = m_center + getVectorToStart();
    end = m_center + getVectorToEnd();
}

MVector MSimpleArc::getVectorToStart() const
{
    return MVector(m_startAngle) * m_radius;
}

MVector MSimpleArc::getVectorToEnd() const
{
    return MVector(m_endAngle) * m_radius;
}

double MSimpleArc::getLength() const
{
    return (m_endAngle - m_startAngle) * (m_radius * arcPi) / 180;
}

double MSimpleArc::getArea() const
{
    return (m_endAngle - m_startAngle) * (arcPi * m_radius * m_radius) / 360;
}

void MSimpleArc::standardizeArcAngles()
{
    ::standardizeArcAngles(m_startAngle, m_endAngle);
}

void MSimpleArc::swapStartAndEnd()
{
    // 10 to 50 becomes 50 to 10, which normalising lifts to 50 to 370, the remaining 320 degrees.
    // Equal angles stay a zero sweep.
    std::swap(m_startAngle, m_endAngle);
    standardizeArcAngles();
}

void MSimpleArc::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << arcRecordVersion << m_radius << m_startAngle << m_endAngle;
    } else {
        readRecordVersion(ar, arcRecordVersion);
        readFigureLength(ar, m_radius);
        ar >> m_startAngle >> m_endAngle;
    }
    m_center.Serialize(ar);
}

void MSimpleArc::scale(double factor)
{
    m_radius *= factor;
    m_center.scale(factor);
}

void MSimpleArc::setAnglesTowards(const MPoint& start, const MPoint& end)
{
    // Just the direction from m_center counts; the radius is not adapted to the points' distance.
    m_startAngle = MVector(m_center, start).getAngle();
    m_endAngle = MVector(m_center, end).getAngle();
    standardizeArcAngles();
}

void MSimpleArc::rotate(MPoint centre, double degrees)
{
    MPoint start;
    MPoint end;
    // Taken before m_center moves, since the end points are derived from it.
    getArcEndPoints(start, end);
    m_center = rotatePointAbout(m_center, centre, degrees);
    setAnglesTowards(rotatePointAbout(start, centre, degrees), rotatePointAbout(end, centre, degrees));
}

void MSimpleArc::translate(double dx, double dy)
{
    m_center += MVector(dx, dy);
}

void MSimpleArc::reflectAcross(const MSimpleLineSegment& mirror)
{
    MPoint start;
    MPoint end;
    getArcEndPoints(start, end);
    m_center = mirror.reflectPoint(m_center);
    // An arc from 0 to 90 mirrored in a horizontal line has its ends at 0 and -90. Passed
    // exchanged they give -90 to 0; in the old order they would normalise to 0 to 270.
    setAnglesTowards(mirror.reflectPoint(end), mirror.reflectPoint(start));
}

void MSimpleArc::apply3DTransform(double depth, double angleX, double angleY)
{
    MPoint start;
    MPoint end;
    getArcEndPoints(start, end);
    // Start stays the start: exchanging them would turn a small mark into the rest of its circle.
    setAnglesTowards(do3DTransform(start, depth, angleX, angleY), do3DTransform(end, depth, angleX, angleY));
}

void MSimpleArc::applyAffineTransformation(const MVector&, const MVector&) {}

CSize MSimpleArc::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter) {
        // Qt counts arc angles in sixteenths of a degree and takes a start and a span, not an end:
        // 0 to 90 becomes 0 and 1440.
        const int start16 = roundToInt(m_startAngle * 16);
        const int span16 = roundToInt((m_endAngle - m_startAngle) * 16);
        painter->save();
        painter->setPen(m_style.getPen(0));
        painter->setBrush(Qt::NoBrush);
        // In the flipped frame counter-clockwise angles are what the arc call expects.
        painter->scale(1, -1);
        // The flip negates y, so the rectangle begins at the negated upper edge: centre (10, 20)
        // with radius 5 and a zero origin gives y from -25 to -15, drawn at 15 to 25.
        const QRectF rect(origin.x + m_center.x - m_radius, -(origin.y + m_center.y + m_radius), 2 * m_radius,
                          2 * m_radius);
        painter->drawArc(rect, start16, span16);
        painter->restore();
    }
    return getSize();
}

bool MSimpleArc::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int) const
{
    // The samples' rounded coordinates are compared before the origin is added: adding it and clamping to
    // the drawing range keep the order, so the extremes are the same and each sample costs two roundings.
    MVector v = MVector(m_startAngle) * m_radius;
    int lowX = roundToInt(m_center.x + v.x);
    int highX = lowX;
    int lowY = roundToInt(m_center.y + v.y);
    int highY = lowY;
    // The degree's sine and cosine once, not per sample: the same products as rotate(1), so the same points.
    static const MVector oneDegree = MVector(1, 0).rotate(1);
    const double cosine = oneDegree.x;
    const double sine = oneDegree.y;
    int samples = 1;
    // The start counts as the first sample, leaving at most 360 steps. The cap also ends the loop
    // for angles so large that adding 1 no longer changes them.
    for (double a = m_startAngle + 1; m_endAngle >= a && samples < maxArcSamples; a += 1, ++samples) {
        v = MVector(0.0 + v.x * cosine - v.y * sine, 0.0 + v.x * sine + v.y * cosine);
        const int x = roundToInt(m_center.x + v.x);
        const int y = roundToInt(m_center.y + v.y);
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        lowY = std::min(lowY, y);
        highY = std::max(highY, y);
    }
    // Summed as double, because an int sum could overflow.
    minX = truncateToDrawingInt(double(lowX) + origin.x);
    maxX = truncateToDrawingInt(double(highX) + origin.x);
    minY = truncateToDrawingInt(double(lowY) + origin.y);
    maxY = truncateToDrawingInt(double(highY) + origin.y);
    return true;
}

unsigned int MSimpleArc::getSignature() const
{
    // 64 bits hold these products without overflow, and the unsigned cast wraps a negative total:
    // angles 0 and 90 with radius 20 give -110, returned as 4294967186.
    const std::int64_t value = 17 * std::int64_t(roundToInt(m_startAngle)) +
                               3 * std::int64_t(roundToInt(m_endAngle)) -
                               19 * std::int64_t(roundToInt(m_radius));
    return unsigned(std::uint64_t(value) & 0xFFFFFFFFu);
}

bool MSimpleArc::operator==(const MSimpleArc& other) const
{
    return m_startAngle == other.m_startAngle && m_endAngle == other.m_endAngle &&
           m_center == other.m_center && areEqual(m_radius, other.m_radius, 4);
}
