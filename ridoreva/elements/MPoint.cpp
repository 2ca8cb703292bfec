/*
 * Gives the coordinate pair its conversions, vector arithmetic and archiving, along with free
 * functions for distance and area. Arithmetic and transforms work on the plain doubles, and the
 * conversion to CPoint drops the fraction at the point where whole drawing units are needed.
 * Equality is tolerant, so two points that compare equal may still hold different coordinates.
 */
#include "ridoreva/elements/MPoint.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "core/VnPointF.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"

#include <QPointF>

#include <cmath>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPoint, CObject, 1, CRuntimeClass::Ownership::ownsNone)

MPoint::MPoint(const CPoint& point)
    : x(point.x)
    , y(point.y)
{
}

MPoint::MPoint(const vn::PointF& point)
    : x(point.x)
    , y(point.y)
{
}

MPoint::MPoint(const QPointF& point)
    : x(point.x())
    , y(point.y())
{
}

MPoint::MPoint(const MVector& vector)
    : x(vector.x)
    , y(vector.y)
{
}

MPoint::MPoint(const MPoint& p, const MVector& v)
    : x(p.x + v.x)
    , y(p.y + v.y)
{
}

bool MPoint::operator==(const MPoint& other) const
{
    return areEqual(x, other.x, 4) && areEqual(y, other.y, 4);
}

MPoint MPoint::operator+(const MVector& v) const
{
    return MPoint(x + v.x, y + v.y);
}

MPoint MPoint::operator-(const MVector& v) const
{
    return MPoint(x - v.x, y - v.y);
}

MPoint& MPoint::operator+=(const MVector& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

MPoint& MPoint::operator-=(const MVector& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

void MPoint::scale(double k)
{
    x *= k;
    y *= k;
}

void MPoint::swapCoordinates()
{
    std::swap(x, y);
}

MPoint::operator CPoint() const
{
    // Truncation moves both signs toward the origin: (2.9, -2.9) becomes (2, -2).
    return CPoint(truncateToDrawingInt(x), truncateToDrawingInt(y));
}

MPoint::operator vn::PointF() const
{
    return vn::PointF(x, y);
}

MPoint::operator QPointF() const
{
    return QPointF(x, y);
}

CString MPoint::print() const
{
    CString text;
    text.Format("(%g, %g)", x, y);
    return text;
}

void MPoint::Serialize(CArchive& ar)
{
    serializeCoordinatePair(ar, x, y);
}

void swap(MPoint& p, MPoint& q)
{
    std::swap(p.x, q.x);
    std::swap(p.y, q.y);
}

double dist(const MPoint& p, const MPoint& q)
{
    // std::hypot avoids overflow and underflow in the intermediate squares.
    return std::hypot(q.x - p.x, q.y - p.y);
}

double distSquared(const MPoint& p, const MPoint& q)
{
    // Without the root, this orders distances just as dist() does: offsets of 3 and 4 give 25
    // rather than 5.
    return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
}

double getTriangleArea(const MPoint& p, const MPoint& q, const MPoint& r)
{
    const double a = dist(p, q);
    const double b = dist(q, r);
    const double c = dist(r, p);
    const double s = (a + b + c) / 2;
    const double product = s * (s - a) * (s - b) * (s - c);
    // For sides 3, 4 and 5, s is 6 and the product 36, so the area is 6. Rounding can push the
    // product of nearly collinear points slightly below zero, where the root would not be a
    // number.
    return product > 0 ? std::sqrt(product) : 0;
}
