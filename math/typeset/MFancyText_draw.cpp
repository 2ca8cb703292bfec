#include "math/objects/MFancyText.h"

#include "core/CPoint.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QColor>
#include <QFont>
#include <QPen>

MTextSize MFancyText::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    const QFont font = getFont();
    const QString text = m_text;
    if (measureOnly)
        return appendToPD(painter, font, text, point, 1);
    const QPen previous = painter->pen();
    QPen pen(previous);
    pen.setColor(QColor(int(m_colour & 0xff), int((m_colour >> 8) & 0xff), int((m_colour >> 16) & 0xff)));
    painter->setPen(pen);
    const MTextSize box = appendToPD(painter, font, text, point, 0);
    painter->setPen(previous);
    return box;
}
