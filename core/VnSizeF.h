/*
 * Pairs a width and height in doubles; equality is exact, without tolerance, so 0.1 + 0.2 differs
 * from 0.3, and transposed() returns a swapped copy.
 */
#pragma once

namespace vn {

// A toolkit-neutral extent in doubles.
struct SizeF
{
    double width = 0;
    double height = 0;

    SizeF() = default;
    SizeF(double width, double height)
        : width(width)
        , height(height)
    {
    }

    SizeF transposed() const { return SizeF(height, width); }

    bool operator==(const SizeF& o) const { return width == o.width && height == o.height; }
    bool operator!=(const SizeF& o) const { return !(*this == o); }
};

} // namespace vn
