#include "ridoreva/elements/MSimpleLineSegment.h"

#include "core/CArchive.h"
#include "output/VnPainter.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

void MSimpleLineSegment::translate(double dx, double dy)
{
    m_p1 = MPoint(m_p1.x + dx, m_p1.y + dy);
    m_p2 = MPoint(m_p2.x + dx, m_p2.y + dy);
}

void MSimpleLineSegment::draw(VnPainter* painter)
{
    painter->save();
    applyPen(painter);
    painter->drawLine(QLineF(m_p1.x, m_p1.y, m_p2.x, m_p2.y));
    painter->restore();
}

CRect MSimpleLineSegment::getOutputRect() const
{
    const int half = std::max(0, m_style.m_thickness / 2);
    return CRect(
        int(std::floor(std::min(m_p1.x, m_p2.x))) - half, int(std::ceil(std::max(m_p1.y, m_p2.y))) + half,
        int(std::ceil(std::max(m_p1.x, m_p2.x))) + half, int(std::floor(std::min(m_p1.y, m_p2.y))) - half);
}

bool MSimpleLineSegment::equals(const MRidorevaElement& other) const
{
    const auto* segment = dynamic_cast<const MSimpleLineSegment*>(&other);
    return segment && segment->m_p1.x == m_p1.x && segment->m_p1.y == m_p1.y && segment->m_p2.x == m_p2.x &&
           segment->m_p2.y == m_p2.y;
}

void MSimpleLineSegment::serializeFields(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_p1.x << m_p1.y << m_p2.x << m_p2.y;
    else
        for (double* value : {&m_p1.x, &m_p1.y, &m_p2.x, &m_p2.y})
            *value = readCoordinate(ar);
}
