/*
 * Pairs an integer width and height, 0 by 0 by default; equality needs both to match, and negative
 * values are kept as given.
 */
#pragma once

namespace vn {

// A toolkit-neutral integer extent.
struct Size
{
    int width = 0;
    int height = 0;

    Size() = default;
    Size(int width, int height)
        : width(width)
        , height(height)
    {
    }

    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

} // namespace vn
