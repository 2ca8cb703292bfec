/*
 * Draws or measures a number and gives back the size of what was set. The short overload supplies
 * the base font and passes on to the full one, which switches on the kind of number and adds up
 * the sizes of the signs, digits and quotients it sets. Fractions go through a temporary quotient
 * expression, and a mixed number calls back into the integer case for its whole part. The
 * measureOnly flag travels down to the text and quotient calls, so measuring follows the same
 * branches as drawing.
 */
#include "math/engine/MNumber.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "math/engine/MCheckedArithmetic.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>

namespace {

// A fraction is set as a built-up quotient of its two integers.
MTextSize typesetFraction(VnPainter* painter, CPoint& point, QFont* font, long numerator, long denominator,
                          int noSign, int omitUnit, int measureOnly)
{
    MExpression quotient(ETQUOTIENT, new MExpression(numerator), new MExpression(denominator));
    return quotient.PDOutput(painter, point, font, 0, noSign, omitUnit, measureOnly, 0);
}

} // namespace

MTextSize MNumber::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), 0, 0, measureOnly);
}

MTextSize MNumber::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int noSign, int omitUnit,
                            int measureOnly)
{
    MTextSize box;
    const QFont symbols = getSymbolFont(font, false);
    const QString minus = getChar(12);
    switch (m_kind) {
    case Decimal:
        if (!noSign && m_decimalValue < 0.0)
            box += appendToPD(painter, symbols, minus, point, measureOnly);
        box += appendToPD(painter, symbols, QString(getDecimalAbsDisplayString()), point, measureOnly);
        break;
    case Integer: {
        const long value = m_integerValue;
        // An imaginary unit coefficient loses its digit: 1 leaves just the "i" added after the
        // switch, and -1 a minus before it.
        if (m_imaginary && (value == 1 || value == -1)) {
            if (value == -1 && !noSign)
                box += appendToPD(painter, symbols, minus, point, measureOnly);
        } else if (value < 0) {
            if (!noSign)
                box += appendToPD(painter, symbols, minus, point, measureOnly);
            // The digits come from the magnitude because the smallest long has no positive
            // counterpart, so a plain minus would overflow. With omitUnit, -1 leaves only its
            // sign.
            if (!(omitUnit && value == -1))
                box += appendToPD(painter, symbols, QString::number(vn::checked::magnitude(value)), point,
                                  measureOnly);
        } else if (!(omitUnit && value == 1)) {
            box += appendToPD(painter, symbols, QString::number(value), point, measureOnly);
        }
        break;
    }
    case Fraction:
        box =
            typesetFraction(painter, point, font, m_numerator, m_denominator, noSign, omitUnit, measureOnly);
        break;
    case Mixed: {
        long whole = wholePart();
        if (noSign && whole < 0)
            vn::checked::negate(whole, whole);
        // omitUnit is passed as 0 so that a whole part of 1 keeps its digit, as in 1 1/2.
        box = MNumber(whole, 0).PDOutput(painter, point, font, noSign, 0, measureOnly);
        const int gap = getSpaceWidth(painter, *font) / 2;
        box.changeSize(gap, 0, 0);
        // The gap counts towards the size in both modes, but the point may move only when drawing.
        if (!measureOnly)
            point.x += gap;
        box += typesetFraction(painter, point, font, properRemainder(), m_denominator, 0, 0, measureOnly);
        break;
    }
    default:
        box = appendToPD(painter, *font, QStringLiteral("ERROR 011.4"), point, measureOnly);
        break;
    }
    if (m_imaginary)
        box += appendToPD(painter, getVariableFont(font), QStringLiteral("i"), point, measureOnly);
    return box;
}
