#include "math/engine/MExpression.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>

// The drawing of the node kinds that numbers, terms and subscripts produce:
// terms, sums, products, quotients and powers. Distances derive from the font
// as the layout metrics define them.

namespace {

MTextSize measureText(VnPainter* painter, const QFont& font, const QString& text)
{
    CPoint scratch(0, 0);
    return appendToPD(painter, font, text, scratch, 1);
}

// The font's line height, 0 when it does not fit.
long lineHeight(const QFont* font)
{
    const int height = getMFCtmHeight(font);
    return height < 0 ? 0 : height;
}

// How far above the baseline of a fraction the bottom of its numerator's box
// lies.
long numeratorBottom(VnPainter* painter, const QFont* font)
{
    return (3 * lineHeight(font)) / 5 - measureText(painter, *font, QStringLiteral(" ")).descent();
}

// How far below the baseline of a fraction the top of its denominator's box
// lies.
long denominatorTop(VnPainter* painter, const QFont* font)
{
    return (3 * lineHeight(font)) / 5 - measureText(painter, *font, QStringLiteral(" ")).ascent();
}

// How far below the top of a base an exponent's box ends.
long exponentBottom(VnPainter* painter, const QFont* font)
{
    QFont smaller(*font);
    smaller.setPixelSize(std::max(1, (8 * font->pixelSize()) / 12));
    const long height = measureText(painter, getSymbolFont(font, false), QStringLiteral("Q")).height();
    const long descent = measureText(painter, smaller, QStringLiteral("Q")).descent();
    return height - (descent + (7 * lineHeight(font)) / 18);
}

QPen fractionBarPen(VnPainter* painter, const QFont* font)
{
    QPen pen(painter->pen().color());
    pen.setWidth(static_cast<int>(lineHeight(font) / 25));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

MTextSize paren(VnPainter* painter, QFont* font, CPoint& point, const MTextSize& box, bool open,
                int measureOnly)
{
    return appendToPDStretched(painter, font, open ? QStringLiteral("(") : QStringLiteral(")"), point, box, 1,
                               measureOnly, 15, 0.0);
}

bool isPlainNumberTerm(const MExpression* e)
{
    return e && e->type == ETTERM && e->term.isNumber(1, 1);
}

bool isSimpleFraction(const MExpression* e)
{
    return e && e->type == ETQUOTIENT && isPlainNumberTerm(e->children[0]) &&
           isPlainNumberTerm(e->children[1]);
}

// A quotient of two numbers, or one behind a factor 1 or -1.
bool isAnyFraction(const MExpression* e)
{
    if (isSimpleFraction(e))
        return true;
    if (!e || e->type != ETPRODUCT || e->children.count() != 2)
        return false;
    const MExpression* unit = e->children[0];
    return unit->type == ETTERM && (unit->term == MTerm(1L) || unit->term == MTerm(-1L)) &&
           isSimpleFraction(e->children[1]);
}

bool useDivisionLine(const MExpression& e)
{
    if (e.divisionStyle == DSFRACTIONBAR)
        return true;
    if (e.divisionStyle != DSMIXED)
        return false;
    const MExpression* n = e.children[0];
    const MExpression* d = e.children[1];
    return n && d && n->type == ETTERM && d->type == ETTERM &&
           n->term.getCoef().getType() != MNumber::Mixed && d->term.getCoef().getType() != MNumber::Mixed;
}

bool requiresParenWhenBaseOfExponent(const MExpression& e)
{
    if (e.type == ETABS || e.type == ETMATRIX || e.type == ETGREATESTINTEGER || e.type == ETNORM)
        return false;
    if (e.type != ETTERM)
        return true;
    const MTerm& t = e.term;
    if (t == MTerm(MNumber(1L, 1)))
        return false;
    if (t.isImaginary() || t.getCoef().getType() == MNumber::Mixed)
        return true;
    if (!t.hasAnyVars(0) && t.getCoef().hasNonnegativeRealValue())
        return false;
    if (t.getCoef().isValueUnsimplified(1) && t.countVars(0, 0) == 1 && t.getDegree(0) == 1)
        return false;
    return true;
}

void advance(CPoint& point, long by, int measureOnly)
{
    if (!measureOnly)
        point.x += static_cast<int>(by);
}

} // namespace

bool MExpression::startsNegative() const
{
    const MExpression* node = this;
    while (node && (node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return node && node->type == ETTERM && node->term.getCoef().hasNegativeRealValue();
}

MTextSize MExpression::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), 0, 0, 0, measureOnly, 0);
}

MTextSize MExpression::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int wrapInParens,
                                int unsignedForm, int omitUnitCoefficient, int measureOnly,
                                int noNegativeParens)
{
    if (!wrapInParens && measureOnly && sizeValid)
        return cachedSize;
    bool wrapTerm = false;
    if (type == ETTERM && !wrapInParens) {
        const bool negativeNumber = !noNegativeParens && negativeParens == NPPARENS && term.isNumber(1, 1) &&
                                    term.getCoef().hasNegativeRealValue() && !unsignedForm;
        wrapTerm = negativeNumber || (imaginaryParens == IPPARENS && term.isImaginary());
    }
    MTextSize box;
    if (wrapInParens && type != ETTERM) {
        CPoint scratch(point);
        const MTextSize inner =
            PDOutput(painter, scratch, font, 0, unsignedForm, omitUnitCoefficient, 1, noNegativeParens);
        box = paren(painter, font, point, inner, true, measureOnly);
        box += PDOutput(painter, point, font, 0, unsignedForm, omitUnitCoefficient, measureOnly,
                        noNegativeParens);
        box += paren(painter, font, point, inner, false, measureOnly);
        return box;
    }
    if (type == ETTERM && (wrapInParens || wrapTerm)) {
        CPoint scratch(point);
        const MTextSize inner = term.PDOutput(painter, scratch, font, unsignedForm, omitUnitCoefficient, 1);
        box = paren(painter, font, point, inner, true, measureOnly);
        box += term.PDOutput(painter, point, font, unsignedForm, omitUnitCoefficient, measureOnly);
        box += paren(painter, font, point, inner, false, measureOnly);
    } else {
        switch (type) {
        case ETTERM:
            box = term.PDOutput(painter, point, font, unsignedForm, omitUnitCoefficient, measureOnly);
            break;
        case ETSUM:
            box = drawSum(painter, point, font, measureOnly);
            break;
        case ETPRODUCT:
            box = drawProduct(painter, point, font, unsignedForm, measureOnly);
            break;
        case ETQUOTIENT:
            box = drawQuotient(painter, point, font, unsignedForm, measureOnly);
            break;
        case ETPOWER:
            box = drawPower(painter, point, font, measureOnly);
            break;
        default:
            box = appendToPD(painter, *font, QStringLiteral("Illegal Expression"), point, measureOnly);
            break;
        }
    }
    if (!sizeValid) {
        cachedSize = box;
        sizeValid = 1;
    }
    return cachedSize;
}

MTextSize MExpression::drawSum(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    const QFont symbols = getSymbolFont(font, false);
    const int space = getSpaceWidth(painter, symbols);
    MTextSize box;
    const int count = children.count();
    for (int i = 0; i < count; ++i) {
        MExpression* child = children[i];
        if (!child)
            continue;
        const bool wrap =
            i == 0 && negativeParens == NPPARENS && child->startsNegative() && isSimpleFraction(child);
        const bool unsignedChild = i > 0 && child->startsNegative();
        box += child->PDOutput(painter, point, font, wrap, unsignedChild, 0, measureOnly, 0);
        if (i == count - 1)
            continue;
        box += appendToPD(painter, symbols, QStringLiteral(" "), point, measureOnly);
        if (child->type == ETQUOTIENT) {
            box.changeSize(space / 2, 0, 0);
            advance(point, space / 2, measureOnly);
        }
        const MExpression* next = children[i + 1];
        const QString sign = next && next->startsNegative() ? getChar(12) : getChar(11);
        box += appendToPD(painter, symbols, sign + QStringLiteral(" "), point, measureOnly);
    }
    return box;
}

MTextSize MExpression::drawProduct(VnPainter* painter, CPoint& point, QFont* font, int unsignedForm,
                                   int measureOnly)
{
    MTextSize box;
    if (multiplicationSign != MSDOT && multiplicationSign != MSCROSS && multiplicationSign != MSNONE)
        return box;
    const QFont symbols = getSymbolFont(font, false);
    const int space = getSpaceWidth(painter, *font);
    const QString sign =
        QStringLiteral(" ") + getChar(multiplicationSign == MSDOT ? 16 : 17) + QStringLiteral(" ");
    const MExpression* first = children[0];
    const bool unsignedFirst =
        unsignedForm && first &&
        (first->type == ETTERM || first->type == ETQUOTIENT || first->type == ETPRODUCT);
    const bool unitFirst = first && first->type == ETTERM &&
                           (first->term.isValueUnsimplified(1) || first->term.isValueUnsimplified(-1));
    const int count = children.count();
    for (int i = 0; i < count; ++i) {
        MExpression* factor = children[i];
        if (!factor)
            continue;
        if (i == 0 && unitFirst && multiplicationSign == MSNONE && first->term.isValueUnsimplified(1))
            continue;
        const bool wrap = factor->type == ETSUM || (multiplicationSign == MSNONE && factor->type != ETPOWER);
        const int u = i == 0 && unsignedFirst ? 1 : 0;
        const int o = i == 0 && unitFirst ? 1 : 0;
        box += factor->PDOutput(painter, point, font, wrap, u, o, measureOnly, 0);
        if (i == count - 1 || multiplicationSign == MSNONE)
            continue;
        const MExpression* next = children[i + 1];
        if (i == 0 && unitFirst) {
            if (first->term.isValueUnsimplified(-1) &&
                (next->type == ETQUOTIENT || (!unsignedForm && next->startsNegative()))) {
                box.changeSize((3 * space) / 4, 0, 0);
                advance(point, (3 * space) / 4, measureOnly);
            }
            continue;
        }
        // A sign goes before a number and around built-up parts; a number and a
        // letter stand together.
        const bool nextBeginsWithNumber =
            next->type == ETTERM &&
            !(next->term.hasAnyVars(1) && next->term.getCoef().isValueUnsimplified(1));
        const bool needsSign = next->type == ETQUOTIENT || next->type == ETPRODUCT ||
                               (next->type == ETTERM && nextBeginsWithNumber) ||
                               (factor->type != ETTERM && next->type == ETPOWER);
        if (needsSign)
            box += appendToPD(painter, symbols, sign, point, measureOnly);
    }
    return box;
}

MTextSize MExpression::drawQuotient(VnPainter* painter, CPoint& point, QFont* font, int unsignedForm,
                                    int measureOnly)
{
    MTextSize box;
    MExpression* numerator = children[0];
    MExpression* denominator = children[1];
    if (type != ETQUOTIENT || !numerator || !denominator)
        return box;
    const int space = getSpaceWidth(painter, *font);
    const QFont symbols = getSymbolFont(font, false);
    const bool pullMinus = numerator->startsNegative() && !denominator->startsNegative() &&
                           numerator->type != ETQUOTIENT && divisionStyle == DSFRACTIONBAR;
    const int numeratorUnsigned = unsignedForm || pullMinus ? 1 : 0;

    if (!useDivisionLine(*this)) {
        const bool wrapN = !(numerator->type == ETPOWER || numerator->type == ETTERM ||
                             (numerator->type == ETQUOTIENT && numerator->divisionStyle == DSFRACTIONBAR));
        const bool wrapD =
            !(denominator->type == ETPOWER || denominator->type == ETTERM ||
              (denominator->type == ETQUOTIENT && denominator->divisionStyle == DSFRACTIONBAR));
        box += numerator->PDOutput(painter, point, font, wrapN, numeratorUnsigned, 0, measureOnly, 0);
        advance(point, space, measureOnly);
        box += appendToPD(painter, symbols, getChar(18), point, measureOnly);
        advance(point, space, measureOnly);
        box += denominator->PDOutput(painter, point, font, wrapD, 0, 0, measureOnly, 0);
        box.changeSize(2 * space, 0, 0);
        return box;
    }

    const bool wrapN = !numeratorUnsigned && negativeParens == NPPARENS && isAnyFraction(numerator) &&
                       numerator->startsNegative();
    const bool wrapD =
        negativeParens == NPPARENS && isAnyFraction(denominator) && denominator->startsNegative();
    CPoint scratch(0, 0);
    const MTextSize top = numerator->PDOutput(painter, scratch, font, wrapN, numeratorUnsigned, 0, 1, 1);
    const MTextSize bottom = denominator->PDOutput(painter, scratch, font, wrapD, 0, 0, 1, 1);
    const long nb = numeratorBottom(painter, font);
    const long dt = denominatorTop(painter, font);
    const long barHeight = (9 * ((3 * lineHeight(font)) / 5)) / 20;

    MTextSize prefix;
    if (pullMinus && !unsignedForm) {
        prefix = appendToPD(painter, symbols, getChar(12), point, measureOnly);
        prefix.changeSize((3 * space) / 4, 0, 0);
        advance(point, (3 * space) / 4, measureOnly);
    }
    const long reach = MulDiv(20, std::abs(font->pixelSize()), 240);
    const long width = std::max(top.width(), bottom.width());
    if (!measureOnly) {
        CPoint numeratorOrigin(static_cast<int>(point.x + reach + (width - top.width()) / 2),
                               static_cast<int>(point.y + nb + top.descent()));
        CPoint denominatorOrigin(static_cast<int>(point.x + reach + (width - bottom.width()) / 2),
                                 static_cast<int>(point.y - (bottom.ascent() + dt)));
        numerator->PDOutput(painter, numeratorOrigin, font, wrapN, numeratorUnsigned, 0, 0, 1);
        denominator->PDOutput(painter, denominatorOrigin, font, wrapD, 0, 0, 0, 1);
        const QPen saved = painter->pen();
        painter->setPen(fractionBarPen(painter, font));
        const double y = point.y + barHeight;
        painter->drawLine(QLineF(point.x, y, point.x + width + 2 * reach, y));
        painter->setPen(saved);
        point.x += static_cast<int>(width + 2 * reach);
    }
    box = MTextSize(prefix.width() + width + 2 * reach, top.height() + nb + dt + bottom.height(),
                    bottom.height() + dt);
    return box;
}

MTextSize MExpression::drawPower(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MExpression* base = children[0];
    MExpression* exponent = children[1];
    if (type != ETPOWER || !base || !exponent)
        return MTextSize();
    MTextSize box =
        base->PDOutput(painter, point, font, requiresParenWhenBaseOfExponent(*base), 0, 0, measureOnly, 0);
    const QFont superscript = getSuperscriptFont(font);
    const long bottom = exponentBottom(painter, font);
    const int gap = getSpaceWidth(painter, superscript) / 3;
    QFont exponentFont(superscript);
    CPoint scratch(0, 0);
    const MTextSize raised = exponent->PDOutput(painter, scratch, &exponentFont, 0, 0, 0, 1, 0);
    if (!measureOnly) {
        CPoint origin(point.x + gap, static_cast<int>(point.y + box.ascent() + raised.descent() - bottom));
        exponent->PDOutput(painter, origin, &exponentFont, 0, 0, 0, 0, 0);
        point.x += static_cast<int>(gap + raised.width());
    }
    const long ascent = box.ascent() + std::max(0L, raised.height() - bottom);
    box = MTextSize(box.width() + gap + raised.width(), ascent + box.descent(), box.descent());
    return box;
}
