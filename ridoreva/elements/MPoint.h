#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class CPoint;
class MVector;
class QPointF;
namespace vn {
struct PointF;
}

// A point in drawing units (twips, x to the right, y up). Points compare within the shared tolerance.
class MPoint : public CObject
{
    VN_DECLARE_PERSISTENT(MPoint)

public:
    MPoint() = default;
    MPoint(double x, double y)
        : x(x)
        , y(y)
    {
    }
    explicit MPoint(const CPoint& point);
    MPoint(const MPoint& other) = default;
    explicit MPoint(const vn::PointF& point);
    explicit MPoint(const QPointF& point);
    explicit MPoint(const MVector& vector);
    // p moved by v.
    MPoint(const MPoint& p, const MVector& v);
    MPoint& operator=(const MPoint& other) = default;

    void setPoint(double newX, double newY)
    {
        x = newX;
        y = newY;
    }
    bool operator==(const MPoint& other) const;
    bool operator!=(const MPoint& other) const { return !(*this == other); }
    MPoint operator+(const MVector& v) const;
    MPoint operator-(const MVector& v) const;
    MPoint& operator+=(const MVector& v);
    MPoint& operator-=(const MVector& v);
    // About the origin.
    void scale(double k);
    void swapCoordinates();
    // Each coordinate truncated toward zero (saturating; not a number gives 0).
    operator CPoint() const;
    operator vn::PointF() const;
    operator QPointF() const;
    CString print() const;

    // Version 1, x, y; a newer version raises the future-version exception and keeps the coordinates.
    void Serialize(CArchive& ar) override;

    double x = 0;
    double y = 0;
};

void swap(MPoint& p, MPoint& q);
double dist(const MPoint& p, const MPoint& q);
double distSquared(const MPoint& p, const MPoint& q);

// Heron's formula on the three side lengths; 0 for a degenerate triangle.
double getTriangleArea(const MPoint& p, const MPoint& q, const MPoint& r);
