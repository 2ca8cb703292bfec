// Quotients, stacked over a bar or on one line with the division sign, and powers with their raised,
// smaller exponent.

#include "math/engine/MExpression.h"

#include "math/objects/MEvaluation.h"
#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QLineF>

#include <algorithm>

using namespace MExpressionDraw;

namespace {

bool isEvaluationAtPoint(const MExpression* node)
{
    return kindOf(node) == ETEVALUATION && node->evaluation &&
           node->evaluation->getStyle() == MEvaluation::atPoint;
}

// Whether a part of a quotient drawn with the division sign goes in parentheses. For the numerator,
// numeratorUnsigned says whether its minus is drawn elsewhere; a denominator passes -1.
bool wrapsBesideDivisionSign(const MExpression& quotient, const MExpression* part, int numeratorUnsigned)
{
    // The bar already groups its parts, so a stacked fraction needs no parentheses beside the
    // division sign. This test has to precede the fraction test below, which could wrap it.
    if (part->type == ETQUOTIENT && part->divisionStyle == DSFRACTIONBAR)
        return false;
    if (part->type == ETPOWER || part->type == ETTERM || part->type == ETINTEGRAL)
        return false;
    // Sums, products and other compound parts are wrapped, since x + 1 ÷ 2 would divide only the
    // 1.
    if (!part->isAnyFraction())
        return true;
    // A number fraction keeps its parentheses under the mixed style only for a minus it shows itself.
    if (quotient.divisionStyle == DSMIXED)
        return numeratorUnsigned <= 0 && quotient.negativeParens == NPPARENS && part->startsNegative();
    return true;
}

} // namespace

namespace MExpressionDraw {

// Settles the form of a quotient without a painter, so measuring and drawing work from the same
// decisions. Both children are dereferenced unchecked: the caller must rule out null first, as
// PDOutputDivision does.
QuotientLayout getQuotientLayout(const MExpression& quotient, int unsignedForm)
{
    const MExpression* numerator = quotient.children[0];
    const MExpression* denominator = quotient.children[1];
    QuotientLayout layout;
    // With a fraction bar, -3/4 becomes a minus in front of 3/4. If both parts are negative, or
    // the numerator is itself a quotient, each minus stays where it is.
    layout.pullMinus = numerator->startsNegative() && !denominator->startsNegative() &&
                       numerator->type != ETQUOTIENT && quotient.divisionStyle == DSFRACTIONBAR;
    // The numerator goes without its minus in two cases: the caller draws it, or it is pulled in
    // front of the bar. Ignoring either would show the minus twice.
    layout.numeratorUnsigned = unsignedForm || layout.pullMinus ? 1 : 0;
    layout.stacked = quotient.useDivisionLine();
    if (!layout.stacked) {
        layout.wrapNumerator = wrapsBesideDivisionSign(quotient, numerator, layout.numeratorUnsigned);
        layout.wrapDenominator = wrapsBesideDivisionSign(quotient, denominator, -1);
        // Overrides the result above, which wraps evaluations as compound parts, when both sides
        // are evaluations at a point.
        if (isEvaluationAtPoint(numerator) && isEvaluationAtPoint(denominator))
            layout.wrapNumerator = layout.wrapDenominator = false;
        return layout;
    }
    // Stacked: negative numbers in the parts keep their minus without parentheses.
    layout.wrapNumerator = !layout.numeratorUnsigned && quotient.negativeParens == NPPARENS &&
                           numerator->isAnyFraction() && numerator->startsNegative();
    // The denominator has no unsigned form, so unlike the numerator's test this one has no
    // exception for a minus shown elsewhere.
    layout.wrapDenominator =
        quotient.negativeParens == NPPARENS && denominator->isAnyFraction() && denominator->startsNegative();
    return layout;
}

} // namespace MExpressionDraw

// Draws the quotient and moves point to its right edge, or with measureOnly just returns the size.
// Any space added to one path must be added to the other, or whatever follows will overlap or
// drift.
MTextSize MExpression::PDOutputDivision(VnPainter* painter, CPoint& point, QFont* font, int, int unsignedForm,
                                        int measureOnly)
{
    if (type != ETQUOTIENT)
        return MTextSize();
    MExpression* numerator = children[0];
    MExpression* denominator = children[1];
    if (!numerator || !denominator)
        return PDOutputIllegal(painter, point, font, measureOnly);
    const int space = getSpaceWidth(painter, *font);
    const QFont symbols = getSymbolFont(font, false);
    const QuotientLayout layout = getQuotientLayout(*this, unsignedForm);
    const bool pullMinus = layout.pullMinus;
    const int numeratorUnsigned = layout.numeratorUnsigned;
    const bool wrapN = layout.wrapNumerator;
    const bool wrapD = layout.wrapDenominator;

    if (!layout.stacked) {
        // Measured with the same wrap and unsigned flags as the drawing calls below, because a
        // different flag would change the width.
        const MTextSize numeratorBox = measure(numerator, painter, font, wrapN, numeratorUnsigned);
        const MTextSize denominatorBox = measure(denominator, painter, font, wrapD);
        const MTextSize signBox = measureText(painter, symbols, getChar(18));
        if (!measureOnly) {
            numerator->PDOutput(painter, point, font, wrapN, numeratorUnsigned, 0, 0, 0);
            point.x += space;
            appendToPD(painter, symbols, getChar(18), point, 0);
            point.x += space;
            denominator->PDOutput(painter, point, font, wrapD, 0, 0, 0, 0);
        }
        MTextSize box = numeratorBox + signBox + denominatorBox;
        box.changeSize(2 * space, 0, 0);
        return box;
    }

    const MTextSize top = measure(numerator, painter, font, wrapN, numeratorUnsigned, 0, 1);
    const MTextSize bottom = measure(denominator, painter, font, wrapD, 0, 0, 1);
    const int nb = getNumeratorBottom(painter, font);
    const int dt = getDenominatorTop(painter, font);
    const int lh = getLineHeight(font);

    long prefixWidth = 0;
    // The minus is drawn here only if the caller has not taken it over. With unsignedForm set, the
    // numerator still loses its minus but no prefix is added, and prefixWidth stays 0.
    if (pullMinus && !unsignedForm) {
        const int gap = (3 * space) / 4;
        prefixWidth = appendToPD(painter, symbols, getChar(12), point, measureOnly).width() + gap;
        advance(point, gap, measureOnly);
    }
    const int reach = scaled(20, font);
    // The wider part sets the width, and the bar sticks out by reach on both sides. With widths 30
    // and 10 and a reach of 2, the narrower part starts at 2 + (30 - 10) / 2 = 12 and the bar is
    // 34 long.
    const long width = std::max(top.width(), bottom.width());
    if (!measureOnly) {
        // Larger y is higher up. The numerator's lower edge lands nb above the baseline and the
        // denominator's upper edge dt below it; the bar has its own height, taken from the line
        // height. Separate origins keep the parts from moving point.
        CPoint numeratorOrigin(int(point.x + reach + (width - top.width()) / 2),
                               int(point.y + nb + top.descent()));
        CPoint denominatorOrigin(int(point.x + reach + (width - bottom.width()) / 2),
                                 int(point.y - (bottom.ascent() + dt)));
        numerator->PDOutput(painter, numeratorOrigin, font, wrapN, numeratorUnsigned, 0, 0, 1);
        denominator->PDOutput(painter, denominatorOrigin, font, wrapD, 0, 0, 0, 1);
        const double barY = point.y + (9 * lh) / 20;
        StrokeScope stroke(painter, getFractionBarPen(painter, font));
        painter->drawLine(QLineF(point.x, barY, point.x + width + 2 * reach, barY));
        point.x += int(width + 2 * reach);
    }
    // The height covers both parts and both distances from the baseline. Everything below the
    // baseline, the denominator plus dt, is the descent, which lets the fraction line up with its
    // neighbours.
    return MTextSize(prefixWidth + width + 2 * reach, top.height() + nb + dt + bottom.height(),
                     bottom.height() + dt);
}

MTextSize MExpression::PDOutputExponent(VnPainter* painter, CPoint& point, QFont* font, int, int measureOnly)
{
    if (type != ETPOWER)
        return MTextSize();
    MExpression* base = children[0];
    MExpression* exponent = children[1];
    if (!base || !exponent)
        return PDOutputIllegal(painter, point, font, measureOnly);
    long n = 0;
    // A positive whole power of a trig function stands after the function's name.
    if (isTrigKind(base->type) && isPositiveIntegerTerm(exponent, n))
        return base->PDOutputTrigFunction(painter, point, font, exponent, measureOnly, 0);
    // The base goes first because the exponent needs its size and its right edge. The box starts
    // as the base's size and is enlarged by the next call to cover the whole power.
    MTextSize box =
        base->PDOutput(painter, point, font, base->requiresParenWhenBaseOfExponent(), 0, 0, measureOnly, 0);
    exponent->PDOutputAsExponentOf(painter, point, font, box, 0, measureOnly);
    return box;
}

// Called on the exponent, not on the power. On entry box must hold the size of the base and point
// must stand at its right edge; on return box covers both, and point has moved past the exponent
// when drawing.
void MExpression::PDOutputAsExponentOf(VnPainter* painter, CPoint& point, QFont* font, MTextSize& box,
                                       int wrapInParens, int measureOnly)
{
    QFont superscript = getSuperscriptFont(font);
    const int bottom = getExponentBottom(painter, font);
    const int gap = getSpaceWidth(painter, superscript) / 3;
    const MTextSize raised = measure(this, painter, &superscript, wrapInParens);
    if (!measureOnly) {
        // Puts the exponent's lower edge the distance bottom below the top of the base, so a
        // taller base lifts it higher.
        CPoint origin(point.x + gap, int(point.y + box.ascent() + raised.descent() - bottom));
        PDOutput(painter, origin, &superscript, wrapInParens, 0, 0, 0, 0);
        point.x += int(gap + raised.width());
    }
    // Only what sticks out above the base adds height. With bottom 6, an exponent 10 high raises
    // the ascent by 4, and one 5 high adds nothing. The 0L keeps both arguments of std::max of
    // type long.
    const long rise = std::max(0L, raised.height() - bottom);
    box.setWidth(box.width() + gap + raised.width());
    box.setAscent(box.ascent() + rise);
}
