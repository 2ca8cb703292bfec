#include "ridoreva/elements/MSimplePolygon.h"

#include "core/CArchive.h"
#include "output/VnPainter.h"

#include <QBrush>
#include <QColor>
#include <QPointF>

#include <algorithm>
#include <cmath>

void MSimplePolygon::translate(double dx, double dy)
{
    for (MPoint& point : m_points)
        point = MPoint(point.x + dx, point.y + dy);
}

void MSimplePolygon::draw(VnPainter* painter)
{
    if (m_points.empty())
        return;
    painter->save();
    std::vector<QPointF> corners;
    for (const MPoint& point : m_points)
        corners.emplace_back(point.x, point.y);
    const QColor colour(int(m_style.m_color & 0xFF), int((m_style.m_color >> 8) & 0xFF),
                        int((m_style.m_color >> 16) & 0xFF), m_style.m_alpha);
    if (m_style.m_thickness > 0)
        applyPen(painter);
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(m_fill ? QBrush(colour) : QBrush(Qt::NoBrush));
    painter->drawPolygon(corners.data(), int(corners.size()));
    painter->restore();
}

CRect MSimplePolygon::getOutputRect() const
{
    if (m_points.empty())
        return CRect();
    double left = m_points[0].x;
    double right = left;
    double top = m_points[0].y;
    double bottom = top;
    for (const MPoint& point : m_points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::max(top, point.y);
        bottom = std::min(bottom, point.y);
    }
    return CRect(int(std::floor(left)), int(std::ceil(top)), int(std::ceil(right)), int(std::floor(bottom)));
}

bool MSimplePolygon::equals(const MRidorevaElement& other) const
{
    const auto* polygon = dynamic_cast<const MSimplePolygon*>(&other);
    if (!polygon || polygon->m_fill != m_fill || polygon->m_points.size() != m_points.size())
        return false;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (polygon->m_points[i].x != m_points[i].x || polygon->m_points[i].y != m_points[i].y)
            return false;
    }
    return true;
}

void MSimplePolygon::serializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<long>(m_fill) << static_cast<unsigned>(m_points.size());
        for (const MPoint& point : m_points)
            ar << point.x << point.y;
        return;
    }
    long fill = 0;
    unsigned count = 0;
    ar >> fill >> count;
    m_fill = int(fill);
    m_points.clear();
    for (unsigned i = 0; i < count && !ar.HasRunOut(); ++i) {
        const double x = readCoordinate(ar);
        m_points.emplace_back(x, readCoordinate(ar));
    }
}
