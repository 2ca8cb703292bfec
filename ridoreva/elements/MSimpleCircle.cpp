/*
 * Keeps a circle as a centre and a radius and measures, moves, draws and archives it from those
 * two values. Nothing derived from them is stored in this class, so after a change to either
 * public field the next box, signature or drawing uses the new value. Scaling changes both values;
 * the other transforms pass the centre through a point helper and store the result. The box takes
 * the radius as it is, while drawing first compares it with the pen.
 */
#include "ridoreva/elements/MSimpleCircle.h"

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

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleCircle, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int circleRecordVersion = 1;

} // namespace

MSimpleCircle::MSimpleCircle(const CString& name)
    : MRidorevaElement(name)
{
}

MSimpleCircle::MSimpleCircle(double x, double y, double radius, const CString& name)
    : MRidorevaElement(name)
    , m_center(x, y)
    , m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MPoint& center, double radius, const CString& name)
    : MRidorevaElement(name)
    , m_center(center)
    , m_radius(radius)
{
}

double MSimpleCircle::getCircumference() const
{
    return m_radius * 6.283185307179586;
}

double MSimpleCircle::getArea() const
{
    return 3.141592653589793 * m_radius * m_radius;
}

// Centre, touch point and p form a right triangle with the right angle at the touch point, so the
// angle at the centre is acos(radius / d). With radius 3 and d 5 that is about 53.13 degrees, and
// the touch point is the radius vector towards p turned by that much.
bool MSimpleCircle::getPointOfTangency(MPoint p, MPoint& touch, int clockwise) const
{
    const MVector toPoint(m_center, p);
    const double d = toPoint.norm();
    // Rejects points inside or on the circle, which also keeps the acos argument below 1 and
    // avoids dividing by a zero distance.
    if (!(d > m_radius))
        return false;
    const double a = radiansToDegrees(std::acos(m_radius / d));
    touch = m_center + (toPoint.asUnitVector() * m_radius).rotate(clockwise ? -a : a);
    return true;
}

// Radius first, then centre, in both directions; changing the order on one side only would make
// stored circles unreadable.
void MSimpleCircle::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << circleRecordVersion << m_radius;
    } else {
        readRecordVersion(ar, circleRecordVersion);
        readFigureLength(ar, m_radius);
    }
    m_center.Serialize(ar);
}

void MSimpleCircle::scale(double factor)
{
    m_center.scale(factor);
    m_radius *= factor;
}

void MSimpleCircle::rotate(MPoint centre, double degrees)
{
    m_center = rotatePointAbout(m_center, centre, degrees);
}

void MSimpleCircle::translate(double dx, double dy)
{
    m_center += MVector(dx, dy);
}

void MSimpleCircle::reflectAcross(const MSimpleLineSegment& mirror)
{
    m_center = mirror.reflectPoint(m_center);
}

void MSimpleCircle::apply3DTransform(double depth, double angleX, double angleY)
{
    m_center = do3DTransform(m_center, depth, angleX, angleY);
}

// The radius ignores u and v, so a skew still leaves a circle. A shape that has to deform needs
// MSimpleEllipse with equal axes.
void MSimpleCircle::applyAffineTransformation(const MVector& u, const MVector& v)
{
    m_center = doAffineTransformation(m_center, u, v);
}

CSize MSimpleCircle::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter) {
        const QPen pen = m_style.getPen(0);
        double r = m_radius;
        if (pen.width() > 2 * m_radius)
            r = double(pen.width() / 2);
        painter->save();
        painter->setPen(pen);
        // drawEllipse would otherwise fill with whatever brush the painter holds.
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(origin.x + m_center.x - r, origin.y + m_center.y - r, 2 * r, 2 * r));
        painter->restore();
    }
    return getSize();
}

bool MSimpleCircle::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                     int inked) const
{
    const double x = double(origin.x) + m_center.x;
    const double y = double(origin.y) + m_center.y;
    minX = truncateToDrawingInt(x - m_radius);
    maxX = truncateToDrawingInt(x + m_radius);
    minY = truncateToDrawingInt(y - m_radius);
    maxY = truncateToDrawingInt(y + m_radius);
    // The half is a whole number: thickness 3 widens each side by 1. The sums are made in double,
    // so an edge near the int limit does not overflow before it is converted.
    if (inked) {
        const int half = m_style.getThickness() / 2;
        minX = truncateToDrawingInt(double(minX) - half);
        maxX = truncateToDrawingInt(double(maxX) + half);
        minY = truncateToDrawingInt(double(minY) - half);
        maxY = truncateToDrawingInt(double(maxY) + half);
    }
    return true;
}

unsigned int MSimpleCircle::getSignature() const
{
    // In 64 bits with the low 32 kept: a far centre gives a number, not an overflow.
    const MPoint snapped = snapToGrid(m_center, 1, 1);
    // Centre (2, 3) with radius 5 gives 3420006 + 2739 + 5 = 3422750.
    return signatureBits(snapped.x * 1710003 + snapped.y * 913 + roundToNearestMultiple(m_radius, 1));
}

bool MSimpleCircle::operator==(const MSimpleCircle& other) const
{
    return m_radius == other.m_radius && m_center == other.m_center;
}
