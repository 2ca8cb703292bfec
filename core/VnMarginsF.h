#pragma once

namespace vn {

// Page margins in doubles, in whatever unit their owner keeps.
struct MarginsF
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    MarginsF() = default;
    MarginsF(double left, double top, double right, double bottom)
        : left(left)
        , top(top)
        , right(right)
        , bottom(bottom)
    {
    }

    bool operator==(const MarginsF& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const MarginsF& o) const { return !(*this == o); }
};

} // namespace vn
