#pragma once

namespace vn {

// A toolkit-neutral point with double coordinates.
struct PointF
{
    double x = 0;
    double y = 0;

    PointF() = default;
    PointF(double x, double y)
        : x(x)
        , y(y)
    {
    }

    bool operator==(const PointF& o) const { return x == o.x && y == o.y; }
    bool operator!=(const PointF& o) const { return !(*this == o); }
};

} // namespace vn
