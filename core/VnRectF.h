#pragma once

namespace vn {

// A toolkit-neutral rectangle: corner (x, y) and extent, in doubles.
struct RectF
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    RectF() = default;
    RectF(double x, double y, double width, double height)
        : x(x)
        , y(y)
        , width(width)
        , height(height)
    {
    }

    bool operator==(const RectF& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    bool operator!=(const RectF& o) const { return !(*this == o); }
};

} // namespace vn
