/*
 * Lays out the factors of a term from left to right and joins their MathJax forms, and folds the
 * answers of the single factors into one for the list. PDOutput goes through each factor as
 * letter, trailing space, subscript and exponent, building the result box while it moves the pen.
 * Measuring runs the same steps but leaves the caller's point alone, so a width added to the box
 * needs a matching move of the pen when drawing.
 */
#include "math/engine/MVariableList.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "core/VnNumeric.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QFont>

#include <algorithm>
#include <cstdint>

namespace {

// The rounded square that stands for an empty box to fill in. Returns its
// width; draws unless measuring.
long boxGlyph(VnPainter* painter, const QFont& font, CPoint& point, int measureOnly)
{
    // A document may ask for any size: the products stay in 64 bits.
    const std::int64_t p = std::abs(std::int64_t(font.pixelSize()));
    // At size 240 the margins are 15, the side 168 and t 20, so the width is 198 and the outline
    // runs from 20 below the baseline to 200 above it.
    const std::int64_t d = p / 16;
    const std::int64_t side = (14 * p) / 20;
    const std::int64_t t = p / 12;
    const long width = long(side + 2 * d);
    if (measureOnly || !painter)
        return width;
    const double left = double(point.x) + double(d);
    const double bottom = double(point.y) - double(t);
    const double top = bottom + double((11 * p) / 12);
    QPen pen(painter->pen().color());
    // The weight of the font shows in the outline: at size 240 it is 10 wide, or 20 for a bold
    // font.
    pen.setWidth(int(font.weight() <= 500 ? p / 24 : t));
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(QPointF(left, bottom), QPointF(left + side, top)).normalized(), t, t);
    painter->restore();
    point.x += static_cast<int>(width);
    return width;
}

// The largest value of a statistic over the factors; 0 for an empty list.
int largestOverFactors(const MVar* factors, int count, int (MVar::*statistic)() const)
{
    // Starting from 0 makes an empty list answer 0.
    int largest = 0;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, (factors[i].*statistic)());
    return largest;
}

void advance(CPoint& point, long by, int measureOnly)
{
    if (!measureOnly)
        point.x += static_cast<int>(by);
}

} // namespace

MTextSize MVariableList::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MVariableList::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly) const
{
    MTextSize result;
    if (m_count == 0)
        return result;
    const QFont variableFont = getVariableFont(font);
    const QFont symbolFont = getSymbolFont(font, false);
    const QFont italicSymbolFont = getSymbolFont(font, true);
    // Made from the symbol font, so exponent digits are set in the symbol family at two thirds of
    // the size.
    const QFont exponentFont = getSuperscriptFont(&symbolFont);
    const int rise = getSuperscriptOffset(font);
    const int exponentSpace = getSpaceWidth(painter, exponentFont);
    const int variableSpace = getSpaceWidth(painter, variableFont);
    const int subscriptSize = getSubscriptTwipSize(font);
    const int gap = exponentSpace / 3;
    // Takes the pen moves of trial measurements, so that point stays untouched.
    CPoint scratch;
    // Lends its height and descent to each letter below, which keeps the box of a list independent
    // of the glyphs in it.
    const MTextSize plus = appendToPD(painter, symbolFont, QStringLiteral("+"), scratch, 1);

    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        const char letter = v.getLetter();
        // Only the first factor gets leading space, because a slanted letter there could reach
        // into what stands before the list.
        if (i == 0) {
            const int leading = getVariableLeadingSpace(variableSpace, letter);
            advance(point, leading, measureOnly);
            result.changeSize(leading, 0, 0);
        }

        MTextSize glyph;
        if (!v.isSpecialVariable()) {
            glyph = appendToPD(painter, variableFont, QString(QLatin1Char(letter)), point, measureOnly);
        } else if (letter == MVar::BOX) {
            // The zero height does no harm, as only the glyph's width is used below.
            glyph = MTextSize(boxGlyph(painter, *font, point, measureOnly), 0, 0);
        } else if (letter == MVar::RAISEDELLIPSIS) {
            // Measured first because the lift depends on the ascent: an ascent of 240 raises the
            // dots by 50. They are then drawn from a point of their own, so the real pen has to be
            // moved by hand.
            glyph = appendToPD(painter, symbolFont, v.getLetterText(), scratch, 1);
            if (!measureOnly) {
                CPoint raised(point.x, point.y + static_cast<int>((glyph.ascent() * 21) / 100));
                appendToPD(painter, symbolFont, v.getLetterText(), raised, 0);
                point.x += static_cast<int>(glyph.width());
            }
        } else {
            const bool italic = letter == MVar::THETA || letter == MVar::PHI; // these two lean like letters
            glyph = appendToPD(painter, italic ? italicSymbolFont : symbolFont, v.getLetterText(), point,
                               measureOnly);
        }
        // Every letter stands as tall as "+", whatever its glyph.
        result += MTextSize(glyph.width(), plus.height(), plus.descent());

        // Trailing space goes after the last factor and before an exponent, where a slanted letter
        // would run into what follows. Between plain factors, as in xy, none is added.
        if (i == m_count - 1 || v.getPower() != 1) {
            const int trailing = getVariableTrailingSpace(variableSpace, letter);
            advance(point, trailing, measureOnly);
            result.changeSize(trailing, 0, 0);
        }

        MTextSize subscriptBox;
        if (MMathObject* subscript = v.getSubscript()) {
            // The size has to be set before getSize, so that the box measured is the one drawn.
            subscript->setBaseFontSize(subscriptSize);
            subscriptBox = subscript->getSize(nullptr);
            if (!measureOnly) {
                // Puts the top of the subscript exponentSpace above the baseline. With a space of
                // 40 and a box of height 160 and ascent 126, its own baseline lies 86 below the
                // line's.
                CPoint origin(point.x, point.y + exponentSpace - static_cast<int>(subscriptBox.ascent()));
                subscript->PDOutput(painter, origin, 0);
            }
            const long ascent = result.ascent();
            // The part of the subscript below the baseline, 160 - 40 = 120 in that example. Only
            // the descent can grow; the ascent stays as it was.
            const long descent = std::max(result.descent(), subscriptBox.height() - exponentSpace);
            result = MTextSize(result.width(), ascent + descent, descent);
        }

        if (v.getPower() == 1) {
            // The pen still stands at the left edge of the subscript, as it was drawn from a copy
            // of the point, so its width is added here. With an exponent the two share their width
            // further down.
            if (v.getSubscript()) {
                result.changeSize(subscriptBox.width(), 0, 0);
                advance(point, subscriptBox.width(), measureOnly);
            }
            continue;
        }
        // Kept because appendToPD moves the pen by the exponent alone, while the next factor must
        // clear the subscript as well.
        const int start = point.x;
        advance(point, gap, measureOnly);
        result.changeSize(gap, 0, 0);
        const QString exponent = QString::number(v.getPower());
        if (!measureOnly)
            point.y += rise;
        const MTextSize exponentBox = appendToPD(painter, exponentFont, exponent, point, measureOnly);
        if (!measureOnly)
            point.y -= rise;
        // Exponent and subscript stand one above the other, so the wider one counts. With a gap of
        // 13, an exponent of 80 and a subscript of 120, the width is 120 and the pen ends 133
        // after start, the same total as the box gains.
        const long width = std::max(exponentBox.width() + gap, subscriptBox.width());
        result.changeSize(width, 0, 0);
        if (!measureOnly)
            point.x = start + gap + static_cast<int>(width);
    }
    return result;
}

CString MVariableList::printToMathJax(MMathJax::Type type) const
{
    CString text;
    for (int i = 0; i < m_count; ++i) {
        const CString next = m_array[i].printToMathJax(type);
        if (i == 0) {
            text = next;
            continue;
        }
        // The d must be bare: with a power or a subscript it is no longer a differential, and the
        // two factors are joined by concat as usual.
        const MVar& previous = m_array[i - 1];
        const char letter = m_array[i].getLetter();
        // dx, dy, dz and dt are single AsciiMath symbols, so no space may split
        // them.
        const bool differential = type == MMathJax::AsciiMath && previous.getLetter() == 'd' &&
                                  previous.getPower() == 1 && !previous.getSubscript() &&
                                  (letter == 't' || letter == 'x' || letter == 'y' || letter == 'z');
        text = differential ? text + next : MMathJax::concat(type, text, next);
    }
    return text;
}

bool MVariableList::canGetForMathJax(MMathJax::Type type)
{
    // An empty list passes, so a term that is only a number is not refused on account of its
    // variables.
    return std::all_of(m_array, m_array + m_count,
                       [type](const MVar& v) { return v.canGetForMathJax(type); });
}

bool MVariableList::canBeSurroundedBySimpleTexParen() const
{
    return std::all_of(m_array, m_array + m_count,
                       [](const MVar& v) { return v.canBeSurroundedBySimpleTexParen(); });
}

bool MVariableList::hasShrinkingTeXCommand() const
{
    // An empty list gives false here, where the two all_of checks give true.
    return std::any_of(m_array, m_array + m_count, [](const MVar& v) { return v.hasShrinkingTeXCommand(); });
}

int MVariableList::numSignificantDigits() const
{
    return largestOverFactors(m_array, m_count, &MVar::numSignificantDigits);
}

int MVariableList::numDecimalPlaces() const
{
    return largestOverFactors(m_array, m_count, &MVar::numDecimalPlaces);
}
