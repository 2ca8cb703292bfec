#pragma once

class QPoint;
class QPointF;
namespace vn {
struct PointF;
}

// An integer point or offset, in whatever unit the caller works in. Arithmetic wraps around at the 32-bit
// limits instead of overflowing, so coordinates read from a damaged file stay harmless.
class CPoint
{
public:
    CPoint() = default;
    CPoint(int x, int y)
        : x(x)
        , y(y)
    {
    }
    CPoint(const QPoint& p);
    void SetPoint(int newX, int newY)
    {
        x = newX;
        y = newY;
    }

    CPoint operator-() const;
    CPoint operator+(const CPoint& o) const;
    CPoint operator-(const CPoint& o) const;
    CPoint& operator+=(const CPoint& o);
    CPoint& operator-=(const CPoint& o);
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }

    operator QPoint() const;
    operator QPointF() const;
    operator vn::PointF() const;

    int x = 0;
    int y = 0;
};
