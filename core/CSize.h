#pragma once

class QSize;
namespace vn {
struct Size;
}

// An integer extent, in whatever unit the caller works in.
class CSize
{
public:
    CSize() = default;
    CSize(int width, int height)
        : cx(width)
        , cy(height)
    {
    }
    CSize(const QSize& s);
    void SetSize(int width, int height)
    {
        cx = width;
        cy = height;
    }

    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CSize& o) const { return !(*this == o); }

    operator QSize() const;
    operator vn::Size() const;

    // Width and height.
    int cx = 0;
    int cy = 0;
};
