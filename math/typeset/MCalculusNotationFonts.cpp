/*
 * Makes new fonts and a pen from the pixel size of the base font passed in, rounding down.
 */
#include "math/typeset/MCalculusNotationFonts.h"

#include "math/typeset/MTypesetFonts.h"

#include <algorithm>
#include <cstdint>

namespace {

// Qt refuses a pixel size below 1.
void setSize(QFont& font, std::int64_t size)
{
    font.setPixelSize(int(std::clamp<std::int64_t>(size, 1, 1 << 24)));
}

} // namespace

QFont getLimitLimFont(QFont* font)
{
    return QFont(*font);
}

QFont getLimitLimitFont(QFont* font)
{
    QFont line(*font);
    // Multiplies in 64 bits so that a large size can't overflow. A base of 20 gives 12; a base of
    // 1 gives 0, which setSize raises to 1.
    setSize(line, std::int64_t(font->pixelSize()) * 12 / 20);
    return line;
}

QFont getLimitArrowFont(QFont* font)
{
    QFont arrow = getSymbolFont(font, false);
    setSize(arrow, font->pixelSize() / 2);
    return arrow;
}

QPen getCompositionFxPen(QFont* font, QColor colour)
{
    QPen pen(colour);
    // A base of 48 gives 2; below 24 the width is 0, which Qt draws as a one-pixel cosmetic line.
    pen.setWidth(font->pixelSize() / 24);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
