#pragma once

class CPoint;
class QMargins;
class QRect;
class QRectF;
namespace vn {
struct RectF;
}

// An integer rectangle given by two edges on each axis; right and bottom are the first column and row
// outside it. Nothing keeps it ordered until NormalizeRect. Offsets wrap around at the 32-bit limits.
class CRect
{
public:
    CRect() = default;
    CRect(int l, int t, int r, int b)
        : left(l)
        , top(t)
        , right(r)
        , bottom(b)
    {
    }
    void SetRect(int l, int t, int r, int b);

    bool operator==(const CRect& o) const;
    bool operator!=(const CRect& o) const { return !(*this == o); }

    // The middle, halves rounded away from zero.
    int xCenter() const;
    int yCenter() const;
    void NormalizeRect();
    void OffsetRect(int dx, int dy);
    void OffsetRect(const CPoint& d);
    // Right and bottom edges excluded; a reversed rectangle contains no point.
    bool PtInRect(const CPoint& p) const;
    // As if the edges were ordered, without ordering them.
    bool PtInNormalizedRect(const CPoint& p) const;

    // The four fields read as margins.
    operator QMargins() const;
    // From (left, top) to (right - 1, bottom - 1): width right - left, height bottom - top.
    operator QRect() const;
    operator QRectF() const;
    operator vn::RectF() const;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
