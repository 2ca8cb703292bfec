#include "document/MPrintLocator.h"

#include "core/CPoint.h"

#include <algorithm>
#include <climits>

namespace {

// An automatic item without a width is taken as three inches wide.
constexpr int kDefaultAutomaticWidth = 4320;
// The item nextOutputIsOnSameRow places when given none.
constexpr int kProbeHeight = 180;

} // namespace

MPrintLocator::MPrintLocator()
    : m_pageSize(11520, 15120)
    , m_margins(720, 720, 720, 720)
{
    reset();
}

int MPrintLocator::setPageSize(const CSize& size, const CRect& margins)
{
    // A page setup read from a file may be anything; a usable area of nothing would divide by zero later.
    if (size.cx <= 0 || size.cy <= 0 || margins.left < 0 || margins.top < 0 || margins.right < 0 ||
        margins.bottom < 0)
        return 0;
    const long long usableWidth = (long long)size.cx - margins.left - margins.right;
    const long long usableHeight = (long long)size.cy - margins.top - margins.bottom;
    if (usableWidth <= 0 || usableHeight <= 0)
        return 0;
    m_pageSize = size;
    m_margins = margins;
    reset();
    return 1;
}

void MPrintLocator::reset()
{
    m_page = 1;
    m_rowTop = getNextTop();
    m_rowBottom = getNextTop();
    m_nextLeft = getLeftStart();
}

void MPrintLocator::moveToNextPage()
{
    m_nextLeft = getLeftStart();
    m_rowTop = getNextTop();
    m_rowBottom = getNextTop();
    ++m_page;
}

int MPrintLocator::getPrintLocation(CSize& size, CPoint& point, int columns)
{
    const int usable = getUsableWidth();
    int width;
    if (columns == 1 || columns == 2 || columns == 3) {
        width = usable / columns;
    } else {
        if (size.cx <= 0)
            size.cx = kDefaultAutomaticWidth;
        width = automaticColumnWidth(usable, size.cx);
    }
    return place(size, point, width, width);
}

int MPrintLocator::getGridPrintLocation(CSize& size, CPoint& point, int gridWidth)
{
    const int perRow = gridWidth > 0 ? std::max(getUsableWidth() / gridWidth, 1) : 1;
    if (gridWidth <= 0 || perRow == 1)
        return getPrintLocation(size, point, 0);
    return place(size, point, gridSpan(size.cx, gridWidth) * gridWidth, gridWidth);
}

int MPrintLocator::gridSpan(int itemWidth, int gridWidth) const
{
    if (gridWidth <= 0)
        return 1;
    const int perRow = std::max(getUsableWidth() / gridWidth, 1);
    const long long wanted = itemWidth > 0 ? (itemWidth + (long long)gridWidth - 1) / gridWidth : 1;
    return int(std::clamp<long long>(wanted, 1, perRow));
}

int MPrintLocator::gridColumnsTaken(int gridWidth) const
{
    const long long taken = (long long)m_nextLeft - getLeftStart();
    return taken > 0 && gridWidth > 0 ? int(std::min<long long>((taken + gridWidth - 1) / gridWidth, INT_MAX))
                                      : 0;
}

int MPrintLocator::place(CSize& size, CPoint& point, int width, int gridWidth)
{
    size.cx = width;
    const int height = size.cy;

    const long long joinLeft = joinLeftFor(gridWidth);
    if (joinLeft + width > getRightEnd()) {
        if (m_rowBottom - height >= getNextBottom()) {
            point = CPoint(getLeftStart(), m_rowBottom);
            m_nextLeft = getLeftStart() + width;
            m_rowTop = m_rowBottom;
            m_rowBottom = m_rowTop - height;
            return 0;
        }
    } else if (m_rowTop - height >= getNextBottom()) {
        point = CPoint(int(joinLeft), m_rowTop);
        m_nextLeft = int(joinLeft) + width;
        if (m_rowTop - height < m_rowBottom)
            m_rowBottom = m_rowTop - height;
        return 0;
    }
    // Too tall for what is left: the top of a new page, even when it runs over the bottom margin there. An
    // item taller than a whole page stays on a page that holds nothing yet, which would otherwise print
    // blank.
    const bool pageIsEmpty = isAtTopOfEmptyPage();
    point = CPoint(getLeftStart(), getNextTop());
    m_nextLeft = getLeftStart() + width;
    m_rowTop = getNextTop();
    m_rowBottom = getNextTop() - height;
    if (pageIsEmpty)
        return 0;
    ++m_page;
    return 1;
}

// An item joins the row at the next start of its column grid, so that narrow items after a wide one line up
// under the narrow items of the rows above instead of starting wherever the wide one ended.
long long MPrintLocator::joinLeftFor(int gridWidth) const
{
    return gridWidth > 0 ? getLeftStart() + (long long)gridColumnsTaken(gridWidth) * gridWidth : m_nextLeft;
}

bool MPrintLocator::hasRoomBesideInRow(const CSize& size) const
{
    const int width = automaticColumnWidth(getUsableWidth(), size.cx);
    return joinLeftFor(width) + width <= getRightEnd();
}

bool MPrintLocator::isAtTopOfEmptyPage() const
{
    return m_nextLeft == getLeftStart() && m_rowTop == getNextTop() && m_rowBottom == getNextTop();
}

int MPrintLocator::automaticColumnWidth(int usableWidth, int itemWidth)
{
    if (itemWidth <= 0)
        itemWidth = kDefaultAutomaticWidth;
    const int perRow = std::max(usableWidth / itemWidth, 1);
    return usableWidth / perRow;
}

int MPrintLocator::fitsOnCurrentPage(CSize& size, int columns) const
{
    MPrintLocator trial(*this);
    CPoint point;
    return trial.getPrintLocation(size, point, columns) ? 0 : 1;
}

int MPrintLocator::nextOutputIsOnSameRow(CSize* size) const
{
    CSize probe(0, kProbeHeight);
    CSize& placed = size ? *size : probe;
    MPrintLocator trial(*this);
    CPoint point;
    trial.getPrintLocation(placed, point, 0);
    return trial.m_rowTop == m_rowTop ? 1 : 0;
}

int MPrintLocator::nextOutputFlushLeft() const
{
    return nextOutputIsOnSameRow(nullptr) ? 0 : 1;
}

void MPrintLocator::moveOutputUp(int d)
{
    m_rowTop += d;
    m_rowBottom += d;
}

int MPrintLocator::getPosPage(int y) const
{
    if (y == 0)
        return m_page;
    return (y + 500) / -m_pageSize.cy + 1;
}

double MPrintLocator::getLength() const
{
    return (m_page - 1) - double(m_margins.top + m_rowBottom) / getUsableHeight();
}
