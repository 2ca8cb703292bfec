#pragma once

#include "core/CRect.h"
#include "core/CSize.h"

class CPoint;

// The page-flow cursor: places measured items left to right in rows and rows top to bottom, starting a new
// page when an item does not fit in the rest of the page. It knows nothing of what it places; callers copy
// it freely to try placements. Twips, origin at each page's top-left corner, y upwards (so y <= 0 on a
// page).
class MPrintLocator
{
public:
    // An 8 x 10.5 inch page with half-inch margins, the cursor at the top of page 1.
    MPrintLocator();

    // 1 after storing both and resetting the cursor. 0, changing nothing, for a page without a positive
    // width and height, a negative margin, or margins that leave no positive usable width or height.
    int setPageSize(const CSize& size, const CRect& margins);
    void reset();
    void moveToNextPage();

    // Places an item of the height in size (columns: 1, 2 or 3, anything else automatic by the width in
    // size); writes its top-left corner into point and the column width into size. 1 when it had to start
    // a new page.
    int getPrintLocation(CSize& size, CPoint& point, int columns);
    // As getPrintLocation, on a grid of columns gridWidth wide: an item wider than one column takes as many
    // whole columns as it needs (at most a row's) and starts where a column does.
    int getGridPrintLocation(CSize& size, CPoint& point, int gridWidth);
    // The whole columns of gridWidth an item of itemWidth takes there (at least 1, at most a row's).
    int gridSpan(int itemWidth, int gridWidth) const;
    // Whether getPrintLocation would keep to this page; the cursor is left alone, size gets the column
    // width.
    int fitsOnCurrentPage(CSize& size, int columns) const;
    // Whether an item of size (null: 0 x 180) with automatic columns would join the current row.
    int nextOutputIsOnSameRow(CSize* size) const;
    int nextOutputFlushLeft() const;
    // Whether an item of size with automatic columns has room beside the current row's items, whatever
    // room the page has left below.
    bool hasRoomBesideInRow(const CSize& size) const;
    // Whether the cursor stands at the top of a page that holds nothing yet.
    bool isAtTopOfEmptyPage() const;
    // A positive d moves the current row up the page.
    void moveOutputUp(int d);
    // For 0 the current page; otherwise the page of y on pages stacked one under the other.
    int getPosPage(int y) const;
    // The material placed so far, in pages.
    double getLength() const;

    // The column an automatic item of itemWidth takes: the widest that still lets as many such items share a
    // row of usableWidth.
    static int automaticColumnWidth(int usableWidth, int itemWidth);

private:
    int place(CSize& size, CPoint& point, int width, int gridWidth);
    // The whole columns of gridWidth the current row has taken.
    int gridColumnsTaken(int gridWidth) const;
    long long joinLeftFor(int gridWidth) const;

public:
    int getNextTop() const { return -m_margins.top; }
    int getLeftStart() const { return m_margins.left; }
    int getRightEnd() const { return m_pageSize.cx - m_margins.right; }
    int getNextBottom() const { return m_margins.bottom - m_pageSize.cy; }
    int getUsableWidth() const { return m_pageSize.cx - m_margins.left - m_margins.right; }
    int getUsableHeight() const { return m_pageSize.cy - m_margins.top - m_margins.bottom; }

    CSize m_pageSize;
    CRect m_margins;
    int m_page = 1;
    int m_rowTop = 0;
    int m_rowBottom = 0;
    int m_nextLeft = 0;
};
