/*
 * Turns a placed item's page, top-left corner and size into its rectangle and a hit test; because
 * y grows upwards, the lower edge is the top minus the height.
 */
#include "document/MOutputLocation.h"

#include "output/MTextSize.h"

MOutputLocation::MOutputLocation(int page, const CPoint& topLeft)
    : m_topLeft(topLeft)
    , m_page(page)
{
}

void MOutputLocation::reset()
{
    *this = MOutputLocation();
}

void MOutputLocation::setSize(const MTextSize& size)
{
    // Fractions of a twip are cut off, not rounded: 100.9 becomes 100.
    m_size = CSize(int(size.width()), int(size.height()));
}

CRect MOutputLocation::getRect() const
{
    return CRect(m_topLeft.x, m_topLeft.y, m_topLeft.x + m_size.cx, m_topLeft.y - m_size.cy);
}

CPoint MOutputLocation::bottomRight() const
{
    return CPoint(m_topLeft.x + m_size.cx, m_topLeft.y - m_size.cy);
}

bool MOutputLocation::didHit(int page, const CPoint& point) const
{
    return page == m_page && point.x >= m_topLeft.x && point.x <= m_topLeft.x + m_size.cx &&
           point.y >= m_topLeft.y - m_size.cy && point.y <= m_topLeft.y;
}
