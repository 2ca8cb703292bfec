/*
 * Holds a straight segment by its two endpoints and answers the geometric questions asked of it:
 * lengths, sides, reflections, closest points and crossings. Transforms treat the endpoints
 * separately and alike. Some queries use the endless line through them, such as reflectPoint and
 * getDistanceFromLineTo, while containsThePoint and the result of doIntersect respect the ends.
 * The four-point doIntersect does the real work for the segment overload, getIntersection and
 * getPointOnLineClosestTo, so a change to what it writes or returns reaches all three.
 */
#include "ridoreva/elements/MSimpleLineSegment.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleLineSegment, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int segmentRecordVersion = 1;
constexpr double verticalThreshold = 1e-11;

bool isVertical(const MPoint& a, const MPoint& b)
{
    return areWithinThreshold(a.x, b.x, verticalThreshold);
}

// Callers must rule out a vertical pair with isVertical first, since the x difference is the
// divisor.
double slopeOf(const MPoint& a, const MPoint& b)
{
    return (a.y - b.y) / (a.x - b.x);
}

// The bounds may come in either order and both count as inside, so segments that only touch at an
// end still meet.
bool isWithin(double v, double a, double b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

} // namespace

MSimpleLineSegment::MSimpleLineSegment(const CString& name)
    : MRidorevaElement(name)
{
}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MRidorevaElement(name)
    , m_p1(x1, y1)
    , m_p2(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& a, const MPoint& b, const CString& name)
    : MRidorevaElement(name)
    , m_p1(a)
    , m_p2(b)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& a, const MVector& v, const CString& name)
    : MRidorevaElement(name)
    , m_p1(a)
    , m_p2(a + v)
{
}

void MSimpleLineSegment::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << segmentRecordVersion;
        m_p1.Serialize(ar);
        m_p2.Serialize(ar);
        return;
    }
    readRecordVersion(ar, segmentRecordVersion);
    m_p1.Serialize(ar);
    m_p2.Serialize(ar);
}

void MSimpleLineSegment::scale(double factor)
{
    m_p1.scale(factor);
    m_p2.scale(factor);
}

void MSimpleLineSegment::rotate(MPoint centre, double degrees)
{
    m_p1 = rotatePointAbout(m_p1, centre, degrees);
    m_p2 = rotatePointAbout(m_p2, centre, degrees);
}

void MSimpleLineSegment::translate(double dx, double dy)
{
    m_p1 += MVector(dx, dy);
    m_p2 += MVector(dx, dy);
}

void MSimpleLineSegment::reflectAcross(const MSimpleLineSegment& mirror)
{
    m_p1 = mirror.reflectPoint(m_p1);
    m_p2 = mirror.reflectPoint(m_p2);
}

void MSimpleLineSegment::apply3DTransform(double depth, double angleX, double angleY)
{
    m_p1 = do3DTransform(m_p1, depth, angleX, angleY);
    m_p2 = do3DTransform(m_p2, depth, angleX, angleY);
}

void MSimpleLineSegment::applyAffineTransformation(const MVector& u, const MVector& v)
{
    m_p1 = doAffineTransformation(m_p1.x, m_p1.y, u, v);
    m_p2 = doAffineTransformation(m_p2.x, m_p2.y, u, v);
}

CSize MSimpleLineSegment::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter) {
        // Only the pen is changed here, so putting back the pen is enough.
        const QPen remembered = painter->pen();
        painter->setPen(m_style.getPen(0));
        // The endpoints are cut to whole units before the origin is added, so the drawn shape does
        // not vary with the origin.
        painter->drawLine(QLineF(double(origin.x) + truncateToDrawingInt(m_p1.x),
                                 double(origin.y) + truncateToDrawingInt(m_p1.y),
                                 double(origin.x) + truncateToDrawingInt(m_p2.x),
                                 double(origin.y) + truncateToDrawingInt(m_p2.y)));
        painter->setPen(remembered);
    }
    // Added before truncating: a segment as long as the int range saturates instead of overflowing.
    return CSize(truncateToDrawingInt(std::fabs(m_p1.x - m_p2.x) + 1),
                 truncateToDrawingInt(std::fabs(m_p1.y - m_p2.y) + 1));
}

// The last parameter is unnamed because it is not used: the box is that of the bare endpoints,
// without stroke width.
bool MSimpleLineSegment::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                          int) const
{
    const double x1 = origin.x + m_p1.x;
    const double x2 = origin.x + m_p2.x;
    const double y1 = origin.y + m_p1.y;
    const double y2 = origin.y + m_p2.y;
    minX = truncateToDrawingInt(std::min(x1, x2));
    maxX = truncateToDrawingInt(std::max(x1, x2));
    minY = truncateToDrawingInt(std::min(y1, y2));
    maxY = truncateToDrawingInt(std::max(y1, y2));
    return true;
}

unsigned int MSimpleLineSegment::getSignature() const
{
    const MPoint a = snapToGrid(m_p1, 1, 1);
    const MPoint b = snapToGrid(m_p2, 1, 1);
    // Both endpoints have the same weights, so a segment and its reverse get one number, in line
    // with operator==. (1, 2) to (3, 4) gives 300004 + 100002 = 400006 either way.
    return signatureBits(100000 * b.x + b.y + (100000 * a.x + a.y));
}

MPoint MSimpleLineSegment::getMidpoint() const
{
    return MPoint((m_p1.x + m_p2.x) * 0.5, (m_p1.y + m_p2.y) * 0.5);
}

double MSimpleLineSegment::getLength() const
{
    return dist(m_p1, m_p2);
}

MVector MSimpleLineSegment::asUnitVector() const
{
    return MVector(m_p1, m_p2).asUnitVector();
}

// t is a fraction of the length: 0 gives m_p1, 1 gives m_p2, and values outside that range
// continue along the line.
MPoint MSimpleLineSegment::getPointAt(double t) const
{
    return m_p1 + MVector(m_p1, m_p2) * t;
}

// The direction points from m_p2 out through m_p1, so a positive d lengthens the segment and a
// negative one shortens it.
void MSimpleLineSegment::extendEnd1(double d)
{
    m_p1 += MVector(m_p2, m_p1).asUnitVector() * d;
}

void MSimpleLineSegment::extendEnd2(double d)
{
    m_p2 += asUnitVector() * d;
}

// Equality and signature do not change, but everything that depends on direction does: getPointAt
// runs from the other end and the left side becomes the right.
void MSimpleLineSegment::swapEndpoints()
{
    swap(m_p1, m_p2);
}

// Mirrors the direction from m_p1 to p about the line and keeps its length. With the line at 30
// degrees and p at 50 degrees and distance 5, the image lies at 10 degrees and distance 5.
MPoint MSimpleLineSegment::reflectPoint(const MPoint& p) const
{
    const MVector v(m_p1, p);
    const MVector u = asUnitVector();
    const MVector w = MVector(2 * u.getAngle() - v.getAngle()) * v.norm();
    return m_p1 + w;
}

// The cross product of the segment with the vector to p, divided by the segment's length. For (0,
// 0) to (4, 3) and p (4, 0) that is 12 / 5 = 2.4. The endpoints must differ, or this becomes 0 /
// 0.
double MSimpleLineSegment::getDistanceFromLineTo(const MPoint& p) const
{
    const double dx = m_p1.x - m_p2.x;
    const double dy = m_p1.y - m_p2.y;
    return std::fabs(dy * (m_p1.x - p.x) - dx * (m_p1.y - p.y)) / std::sqrt(dx * dx + dy * dy);
}

bool MSimpleLineSegment::isOnLeftSide(const MPoint& p) const
{
    double a1 = asUnitVector().getAngle();
    double a2 = MVector(m_p1, p).getAngle();
    standardizeArcAngles(a1, a2);
    // Both comparisons are strict, so directions straight ahead or straight back along the line do
    // not count as left.
    return a1 < a2 && a2 < a1 + 180;
}

bool MSimpleLineSegment::containsThePoint(const MPoint& p) const
{
    const double length = getLength();
    // For a point on the line, being no farther than the length from either end means lying
    // between them. On a segment from 0 to 10, 12 fails against m_p1 and -2 against m_p2.
    return areWithinThreshold(getDistanceFromLineTo(p), 0, verticalThreshold) && dist(m_p1, p) <= length &&
           dist(m_p2, p) <= length;
}

MPoint MSimpleLineSegment::getPointOnLineClosestTo(const MPoint& p) const
{
    const MVector normal = asUnitVector().rotate(90);
    const MSimpleLineSegment perpendicular(p, p + normal, CString());
    MPoint foot(0, 0);
    // The answer is ignored on purpose, because the foot may lie beyond both segments and
    // doIntersect still writes it. For (0, 0) to (10, 0) and p (3, 4) the helper segment spans y 4
    // to 5, yet the foot comes out as (3, 0).
    doIntersect(*this, perpendicular, foot);
    return foot;
}

bool MSimpleLineSegment::operator==(const MSimpleLineSegment& other) const
{
    return (m_p1 == other.m_p1 && m_p2 == other.m_p2) || (m_p1 == other.m_p2 && m_p2 == other.m_p1);
}

bool doIntersect(const MSimpleLineSegment& s1, const MSimpleLineSegment& s2, MPoint& out)
{
    return doIntersect(s1.m_p1, s1.m_p2, s2.m_p1, s2.m_p2, out);
}

// False has two meanings for out: parallel lines leave it untouched, while lines that cross beyond
// an end still store their crossing. getPointOnLineClosestTo relies on the second.
bool doIntersect(const MPoint& a1, const MPoint& a2, const MPoint& b1, const MPoint& b2, MPoint& out)
{
    const bool vertical1 = isVertical(a1, a2);
    const bool vertical2 = isVertical(b1, b2);
    if (vertical1 && vertical2)
        return false;
    if (vertical1 || vertical2) {
        const MPoint& upright = vertical1 ? a1 : b1;
        const MPoint& other1 = vertical1 ? b1 : a1;
        const MPoint& other2 = vertical1 ? b2 : a2;
        const double x = upright.x;
        // The upright segment fixes x, and the other one's slope gives y. An upright at x 2
        // against (0, 0) to (4, 4) crosses at (2, 2).
        const double y = (x - other1.x) * slopeOf(other1, other2) + other1.y;
        out = MPoint(x, y);
        return isWithin(y, a1.y, a2.y) && isWithin(y, b1.y, b2.y) && isWithin(x, a1.x, a2.x) &&
               isWithin(x, b1.x, b2.x);
    }
    const double m1 = slopeOf(a1, a2);
    const double m2 = slopeOf(b1, b2);
    // Equal slopes end here even when the segments overlap on one line, and this keeps the divisor
    // below from being zero.
    if (areEqual(m1, m2, 4))
        return false;
    // Comes from setting both line equations equal. (0, 0) to (4, 4) and (0, 4) to (4, 0) have
    // slopes 1 and -1, so x = 4 / 2 = 2 and y = 2.
    const double x = (a1.x * m1 - b1.x * m2 + b1.y - a1.y) / (m1 - m2);
    const double y = (x - a1.x) * m1 + a1.y;
    out = MPoint(x, y);
    // Neither segment is vertical here, so x alone decides whether the crossing lies within the
    // ends.
    return isWithin(x, a1.x, a2.x) && isWithin(x, b1.x, b2.x);
}

// No crossing gives a default point, which looks the same as a real crossing at that place; use
// doIntersect where the difference matters.
MPoint getIntersection(const MSimpleLineSegment& s1, const MSimpleLineSegment& s2)
{
    MPoint crossing;
    return doIntersect(s1, s2, crossing) ? crossing : MPoint();
}

// Compares cross products instead of slopes, so vertical segments need no special case and
// direction does not matter. A segment of zero length makes both sides zero and counts as parallel
// to any other.
bool areParallel(const MSimpleLineSegment& s1, const MSimpleLineSegment& s2)
{
    return areEqual((s2.m_p1.x - s2.m_p2.x) * (s1.m_p1.y - s1.m_p2.y),
                    (s2.m_p2.y - s2.m_p1.y) * (s1.m_p2.x - s1.m_p1.x), 4);
}
