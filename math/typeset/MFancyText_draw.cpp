/*
 * Draws a run of text in the object's own font and colour and returns a box trimmed to what the
 * run needs. The painter gets its earlier pen and font back at the end.
 */
#include "math/objects/MFancyText.h"

#include "core/CPoint.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>

#include <cmath>

MTextSize MFancyText::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    const QFont font = getFont();
    const CPoint entry = point;
    const QFont previousFont = painter->font();
    const QPen previousPen = painter->pen();
    // Red sits in the lowest byte, so 0x0000ff is pure red.
    const QColor colour(int(m_colour & 0xff), int((m_colour >> 8) & 0xff), int((m_colour >> 16) & 0xff));
    QPen pen(previousPen);
    pen.setColor(colour);
    painter->setPen(pen);
    MTextSize box = appendToPD(painter, font, static_cast<QString>(m_text), point, measureOnly);

    // The font's box reserves room above capitals and below descenders that a plain run does not use.
    const long seventh = box.height() / 7;
    // For a box of height 70 and descent 14, a run with descenders keeps height 60, and one
    // without keeps 46 and descent 0. An italic Q without descenders leaves the box untrimmed.
    const bool descends = containsDescender(m_text);
    if (descends) {
        box.setHeight(box.height() - seventh);
    } else if (!((m_flags & italic) && m_text.Find('Q') >= 0)) {
        box.setHeight(box.height() - seventh - box.descent());
        box.setDescent(0);
    }

    if (!measureOnly && (m_flags & overline)) {
        const double raise = double(box.ascent() * 23 / 20);
        QPen line(colour);
        line.setWidthF(std::round(font.pixelSize() * 20.0 / 240.0));
        painter->setPen(line);
        painter->drawLine(QLineF(entry.x, entry.y + raise, point.x, point.y + raise));
    }
    painter->setPen(previousPen);
    painter->setFont(previousFont);
    return box;
}
