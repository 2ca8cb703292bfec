#include "ridoreva/elements/MElementStyle.h"

#include <QColor>

void MElementStyle::setColor(const QColor& colour)
{
    m_color = unsigned(colour.red()) | unsigned(colour.green()) << 8 | unsigned(colour.blue()) << 16;
    m_alpha = colour.alpha();
}
