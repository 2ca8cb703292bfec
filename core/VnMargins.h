/*
 * Holds four whole-number page margins, zero unless set, which compare equal only when all four
 * sides match.
 */
#pragma once

namespace vn {

// Page margins in whole points or pixels.
struct Margins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Declared explicitly because the four-value constructor would otherwise suppress default
    // construction.
    Margins() = default;
    Margins(int left, int top, int right, int bottom)
        : left(left)
        , top(top)
        , right(right)
        , bottom(bottom)
    {
    }

    bool operator==(const Margins& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Margins& o) const { return !(*this == o); }
};

} // namespace vn
