#include "ridoreva/elements/MSimpleEllipse.h"

#include "core/CArchive.h"
#include "output/VnPainter.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

void MSimpleEllipse::translate(double dx, double dy)
{
    m_centre = MPoint(m_centre.x + dx, m_centre.y + dy);
}

void MSimpleEllipse::draw(VnPainter* painter)
{
    painter->save();
    applyPen(painter);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(m_centre.x - m_width / 2, m_centre.y - m_height / 2, m_width, m_height));
    painter->restore();
}

CRect MSimpleEllipse::getOutputRect() const
{
    const double half = std::max(0, m_style.m_thickness / 2);
    const double rx = std::abs(m_width) / 2 + half;
    const double ry = std::abs(m_height) / 2 + half;
    return CRect(int(std::floor(m_centre.x - rx)), int(std::ceil(m_centre.y + ry)),
                 int(std::ceil(m_centre.x + rx)), int(std::floor(m_centre.y - ry)));
}

bool MSimpleEllipse::equals(const MRidorevaElement& other) const
{
    const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(&other);
    return ellipse && ellipse->m_centre.x == m_centre.x && ellipse->m_centre.y == m_centre.y &&
           ellipse->m_width == m_width && ellipse->m_height == m_height;
}

void MSimpleEllipse::serializeFields(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_centre.x << m_centre.y << m_width << m_height;
    else
        for (double* value : {&m_centre.x, &m_centre.y, &m_width, &m_height})
            *value = readCoordinate(ar);
}
