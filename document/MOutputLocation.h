#pragma once

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"

class MTextSize;

// Where one placed item (a question, a set's directions) ended up: its page and its top-left corner, with
// its size extending right and down. Clicks on a page are tested against it. Twips, y upwards.
class MOutputLocation
{
public:
    MOutputLocation() = default;
    // Size 0 x 0.
    MOutputLocation(int page, const CPoint& topLeft);

    void reset();
    void setSize(const MTextSize& size);
    // left = x, top = y, right = x + width, bottom = y - height.
    CRect getRect() const;
    CPoint bottomRight() const;
    // On this page and inside the rectangle, all four edges included.
    bool didHit(int page, const CPoint& point) const;

    CPoint m_topLeft;
    CSize m_size;
    // From 1; 0 while the item has not been placed.
    int m_page = 0;
};

// A page number with a rectangle on it.
class MPagePosition
{
public:
    MPagePosition(int page, const CRect& rect)
        : m_page(page)
        , m_rect(rect)
    {
    }

    int m_page;
    CRect m_rect;
};
