#include "ridoreva/elements/MRidorevaElement.h"

#include "core/CArchive.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <QColor>
#include <QPen>

#include <cmath>

MRidorevaElement::~MRidorevaElement() = default;

void MRidorevaElement::passDownColor(unsigned colour, const unsigned* exceptColour, int keepAlpha)
{
    if (exceptColour && m_style.m_color == *exceptColour)
        return;
    m_style.setColor(int(colour), keepAlpha ? m_style.m_alpha : 255);
}

void MRidorevaElement::serializeElement(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_style.m_color << static_cast<long>(m_style.m_alpha)
           << static_cast<long>(m_style.m_thickness) << static_cast<long>(m_style.m_style);
    } else {
        long alpha = 255;
        long thickness = 0;
        long style = 0;
        ar >> m_name >> m_style.m_color >> alpha >> thickness >> style;
        m_style.m_alpha = int(alpha);
        m_style.m_thickness = int(thickness);
        m_style.m_style = int(style);
    }
    serializeFields(ar);
}

double MRidorevaElement::readCoordinate(CArchive& ar)
{
    constexpr double maxCoordinate = 1e8;
    double value = 0;
    ar >> value;
    return std::isfinite(value) && std::fabs(value) <= maxCoordinate ? value : 0;
}

MRidorevaElement* MRidorevaElement::createOfKind(unsigned kind)
{
    switch (static_cast<Kind>(kind)) {
    case Kind::segment:
        return new MSimpleLineSegment(0, 0, 0, 0, "");
    case Kind::polygon:
        return new MSimplePolygon(0, "");
    case Kind::label:
        return new MLabel(MMathList(), MPoint(), 0, "");
    case Kind::shape:
        return new MShape("");
    case Kind::ellipse:
        return new MSimpleEllipse(MPoint(), 0, 0, "");
    default:
        return nullptr;
    }
}

void MRidorevaElement::applyPen(VnPainter* painter) const
{
    QPen pen(QColor(int(m_style.m_color & 0xFF), int((m_style.m_color >> 8) & 0xFF),
                    int((m_style.m_color >> 16) & 0xFF), m_style.m_alpha));
    pen.setWidth(m_style.m_thickness);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
}
