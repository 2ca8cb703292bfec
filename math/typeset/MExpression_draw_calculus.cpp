// Limits with their subscript line, derivatives with primes or as a fraction of differentials, and
// permutations and combinations in the notation the user chose.

#include "math/engine/MExpression.h"

#include "math/objects/MFancyText.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MCalculusNotationFonts.h"
#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QLineF>

#include <algorithm>
#include <climits>
#include <memory>

using namespace MExpressionDraw;

namespace MExpressionDraw {

// Accepts 0 and negative numbers, so callers test the range themselves. The coefficient must also
// be stored as an Integer; when an earlier test fails, isInteger is not called and n keeps the
// caller's value.
bool isRealIntegerTerm(const MExpression* node, long& n)
{
    if (!node || node->type != ETTERM || !node->term.isNumber(0, 0) || node->term.isImaginary())
        return false;
    const MNumber coefficient = node->term.getCoef();
    return coefficient.getType() == MNumber::Integer && node->term.isInteger(n);
}

// The two results are decided independently: for order 2, a function that is no lone variable and
// the variable x, the numerator stays null while the denominator becomes d x^2. The caller has to
// cover a null with a layout of its own. The node must have its three children, since their number
// is not checked here.
void getLeibnizSingleTerms(const MExpression& node, std::unique_ptr<MExpression>& numerator,
                           std::unique_ptr<MExpression>& denominator)
{
    numerator.reset();
    denominator.reset();
    const MExpression* order = node.children[0];
    const MExpression* function = node.children[1];
    const MExpression* variable = node.children[2];
    long n = 0;
    // The upper limit protects the conversion of n to int below.
    if (!function || !variable || !isRealIntegerTerm(order, n) || n <= 0 || n > INT_MAX)
        return;
    MVar v;
    if (function->isLoneVariable(1, 0) && function->getVarEx(v, 1, 1, 1))
        numerator = std::make_unique<MExpression>(MTerm('d', int(n)) * MTerm(v));
    MVar u;
    if (variable->isLoneVariable(0, 0) && variable->getVarEx(u, 1, 1, 1)) {
        // The variable takes the whole order as its power while its d keeps power 1; in the
        // numerator the power sits on the d.
        u.setPower(n);
        denominator = std::make_unique<MExpression>(MTerm('d', 1) * MTerm(u));
    }
}

} // namespace MExpressionDraw

// Children are the variable, its target, the body and, optionally, the side. The y axis points up:
// a larger y is higher on the page, and depths are subtracted.
MTextSize MExpression::PDOutputLimit(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MExpression* variable = children[0];
    MExpression* target = children[1];
    MExpression* body = children[2];
    if (type != ETLIMIT || children.count() < 3 || !variable || !target || !body) {
        MFancyText invalid("Invalid Limit", *font);
        invalid.m_colour = 255;
        return invalid.PDOutput(painter, point, measureOnly);
    }
    // A fourth child 1 or -1 names the side the limit is taken from.
    QString side;
    if (children.count() == 4 && children[3]) {
        if (*children[3] == g_ExpNum_Neg_1)
            side = getChar(12);
        else if (*children[3] == g_ExpNum_1)
            side = getChar(11);
    }
    QFont limFont = getLimitLimFont(font);
    QFont under = getLimitLimitFont(font);
    QFont arrowFont = getLimitArrowFont(font);
    const QFont underSymbols = getSymbolFont(&under, false);
    const QFont sideFont = scaleGivenFont(&underSymbols, 9, 12);
    const bool wrap =
        body->type == ETSUM || (body->type == ETQUOTIENT && body->divisionStyle == DSDIVIDESIGN);

    const MTextSize lim = measureText(painter, limFont, QStringLiteral("lim"));
    const MTextSize variableBox = measure(variable, painter, &under);
    const MTextSize targetBox = measure(target, painter, &under);
    const MTextSize arrow = measureText(painter, arrowFont, getChar(77));
    const MTextSize bodyBox = measure(body, painter, font, wrap);
    const MTextSize sideBox = side.isEmpty() ? MTextSize() : measureText(painter, sideFont, side);
    const int space = getSpaceWidth(painter, *font);
    const int q = space / 4;
    // Two of the three quarter spaces stand around the arrow, the third is left after the target.
    // With a space of 40 that adds 30 units.
    const long lineWidth = variableBox.width() + arrow.width() + targetBox.width() + sideBox.width() + 3 * q;
    const long widest = std::max(lineWidth, lim.width());

    const long ascent = std::max(lim.ascent(), bodyBox.ascent());
    // The line below starts one space above the bottom of the "lim" box and so overlaps it: with a
    // lim descent of 60, a space of 40 and a line height of 150, the descent is 170, unless the
    // body reaches deeper.
    const long descent = std::max(bodyBox.descent(),
                                  lim.descent() - space + std::max(variableBox.height(), targetBox.height()));
    const MTextSize box(sideBox.width() + bodyBox.width() + widest + space, ascent + descent, descent);
    if (measureOnly)
        return box;

    const int x = point.x;
    const int y = point.y;
    // The narrower of "lim" and the line below is centred on the wider: widths 100 and 160 move
    // "lim" right by 30 and leave the line at x.
    const long limX = lim.width() < lineWidth ? x + (lineWidth - lim.width()) / 2 : x;
    const long underX = lim.width() < lineWidth ? x : x + (lim.width() - lineWidth) / 2;
    const long underY = y + space - lim.descent() - std::max(variableBox.ascent(), targetBox.ascent());
    CPoint limOrigin(int(limX), y);
    appendToPD(painter, limFont, QStringLiteral("lim"), limOrigin, 0);
    CPoint line{int(underX), int(underY)};
    variable->PDOutput(painter, line, &under, 0, 0, 0, 0, 0);
    line.x += q;
    // The arrow is lifted by an eighth of a space; the same amount is taken off again so that the
    // target returns to the baseline of the variable.
    line.y += space / 8;
    appendToPD(painter, arrowFont, getChar(77), line, 0);
    line.x += q;
    line.y -= space / 8;
    target->PDOutput(painter, line, &under, 0, 0, 0, 0, 0);
    if (!side.isEmpty()) {
        CPoint sideOrigin(int(x + lineWidth - sideBox.width()),
                          int(underY + targetBox.ascent() - (17 * space) / 10));
        appendToPD(painter, sideFont, side, sideOrigin, 0);
    }
    // Placed from the sum that the box width uses, so the body ends at the right edge of the box
    // and point.x can move by the full width.
    CPoint bodyOrigin(int(x + sideBox.width() + space + widest), y);
    body->PDOutput(painter, bodyOrigin, font, wrap, 0, 0, 0, 0);
    point.x += int(box.width());
    return box;
}

// Orders 1 to 3 become primes, anything else is drawn as an exponent: order 2 gives two primes,
// order 4 or a variable order goes to PDOutputAsExponentOf. A function that is no lone variable is
// put in parentheses first.
MTextSize MExpression::PDOutputDerivativeLagrange(VnPainter* painter, CPoint& point, QFont* font,
                                                  int measureOnly)
{
    MExpression* order = children[0];
    MExpression* function = children[1];
    if (type != ETLAGRANGE || !order || !function)
        return MTextSize();
    const int y = point.y;
    MTextSize box =
        function->PDOutput(painter, point, font, !function->isLoneVariable(1, 0), 0, 0, measureOnly, 0);
    long n = 0;
    if (!isRealIntegerTerm(order, n) || n < 1 || n > 3) {
        order->PDOutputAsExponentOf(painter, point, font, box, 1, measureOnly);
        return box;
    }
    QFont primeFont(*font);
    primeFont.setItalic(true);
    const int bottom = getExponentBottom(painter, font);
    const int gap = getSpaceWidth(painter, getSuperscriptFont(font)) / 2;
    const QString primes(int(n), QLatin1Char('\''));
    const MTextSize primeBox = measureText(painter, primeFont, primes);
    // Height of the primes' baseline above that of the function. With both ascents 200 and a
    // bottom of 20 it is 200 - 80 - 20 = 100, and the box ascent then grows to 300.
    const long rise = box.ascent() - (8 * primeBox.ascent()) / 20 - bottom;
    if (!measureOnly) {
        CPoint origin(point.x, int(y + rise));
        appendToPD(painter, primeFont, primes, origin, 0);
        point.x = origin.x + gap;
    }
    box.setWidth(box.width() + primeBox.width() + gap);
    box.setAscent(std::max(box.ascent(), primeBox.ascent() + rise));
    return box;
}

// A lone variable is written in the numerator, as in dy/dx; another function follows the fraction
// at the baseline. A missing child yields an empty box and leaves the point where it was.
MTextSize MExpression::PDOutputDerivativeLeibniz(VnPainter* painter, CPoint& point, QFont* font,
                                                 int measureOnly)
{
    MExpression* order = children[0];
    MExpression* function = children[1];
    MExpression* variable = children[2];
    if (type != ETLEIBNIZ || children.count() < 3 || !order || !function || !variable)
        return MTextSize();
    const bool loneFunction = function->isLoneVariable(1, 0);
    // Logarithms and the direct trigonometric functions follow the fraction bare; the inverse ones
    // do not pass isTrigKind and are wrapped.
    const bool wrapFunction = !loneFunction && function->type != ETLOG && !isTrigKind(function->type);
    const bool firstOrder = *order == g_ExpNum_1;
    MExpression d(MTerm('d', 1));

    // A whole order can make the numerator and the denominator single terms: d^2y over dx^2.
    std::unique_ptr<MExpression> singleNumerator;
    std::unique_ptr<MExpression> singleDenominator;
    getLeibnizSingleTerms(*this, singleNumerator, singleDenominator);
    // The fallback forms, used where no single term exists, for example with a variable order.
    // They are built from copies, so the node's own children stay where they are.
    MExpression up = firstOrder ? d : MExpression(ETPOWER, new MExpression(d), new MExpression(*order));
    MExpression low =
        firstOrder ? *variable : MExpression(ETPOWER, new MExpression(*variable), new MExpression(*order));

    const MTextSize dBox = measure(&d, painter, font);
    const MTextSize upBox = measure(&up, painter, font);
    const MTextSize lowBox = measure(&low, painter, font);
    const MTextSize functionBox = measure(function, painter, font, wrapFunction);
    const int space = getSpaceWidth(painter, *font);
    MTextSize numerator = singleNumerator ? measure(singleNumerator.get(), painter, font)
                                          : (loneFunction ? upBox + functionBox : upBox);
    MTextSize denominator =
        singleDenominator ? measure(singleDenominator.get(), painter, font) : dBox + lowBox;

    const int nb = getNumeratorBottom(painter, font);
    const int dt = getDenominatorTop(painter, font);
    const int lh = getLineHeight(font);
    const long width = std::max(numerator.width(), denominator.width());
    // The content starts 20 units in, the bar reaches 20 past it, and 8 more separate the bar from
    // what follows: a width of 200 gives a bar of 240 and a box of 248. nb is the distance from
    // the baseline up to the numerator, dt the one down to the denominator.
    MTextSize box(width + 48, numerator.height() + nb + dt + denominator.height(), denominator.height() + dt);
    if (!loneFunction) {
        box += functionBox;
        box.changeSize(space, 0, 0);
    }
    if (measureOnly)
        return box;

    CPoint top(int(point.x + 20 + (width - numerator.width()) / 2), int(point.y + nb + numerator.descent()));
    if (singleNumerator) {
        singleNumerator->PDOutput(painter, top, font, 0, 0, 0, 0, 0);
    } else {
        up.PDOutput(painter, top, font, 0, 0, 0, 0, 0);
        if (loneFunction)
            function->PDOutput(painter, top, font, wrapFunction, 0, 0, 0, 0);
    }
    CPoint bottom(int(point.x + 20 + (width - denominator.width()) / 2),
                  int(point.y - (denominator.ascent() + dt)));
    if (singleDenominator) {
        singleDenominator->PDOutput(painter, bottom, font, 0, 0, 0, 0, 0);
    } else {
        d.PDOutput(painter, bottom, font, 0, 0, 0, 0, 0);
        low.PDOutput(painter, bottom, font, 0, 0, 0, 0, 0);
    }
    const int barLeft = point.x;
    point.x += int(width + 48);
    if (!loneFunction) {
        point.x += space;
        function->PDOutput(painter, point, font, wrapFunction, 0, 0, 0, 0);
    }
    // Drawn last, after point.x has moved on, which is why barLeft was kept. The pen change thus
    // touches the bar alone.
    const double barY = point.y + (9 * lh) / 20;
    StrokeScope stroke(painter, getFractionBarPen(painter, font));
    painter->drawLine(QLineF(barLeft, barY, barLeft + width + 40, barY));
    return box;
}

MTextSize MExpression::PDOutputPermutation(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return helpOutputPermComb(QStringLiteral("P"), painter, point, font, measureOnly);
}

MTextSize MExpression::PDOutputCombination(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return helpOutputPermComb(QStringLiteral("C"), painter, point, font, measureOnly);
}

// The function notation draws piece by piece with measureOnly passed on, so one run of code serves
// both passes; the subscript notation measures everything first and then places it.
MTextSize MExpression::helpOutputPermComb(const QString& letter, VnPainter* painter, CPoint& point,
                                          QFont* font, int measureOnly)
{
    MExpression* n = children[0];
    MExpression* r = children[1];
    if (!n || !r)
        return PDOutputIllegal(painter, point, font, measureOnly);
    const QFont letterFont = getVariableFont(font);
    if (getDrawingPreferences().combinatoricsStyle != MCombinatoricsStyle::subscriptNotation) {
        MTextSize box = appendToPD(painter, letterFont, letter, point, measureOnly);
        const MTextSize inner = measure(n, painter, font) + measure(r, painter, font);
        box += PDPrintParen(painter, point, font, inner, 1, measureOnly);
        box += n->PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
        box += appendToPD(painter, *font, QStringLiteral(", "), point, measureOnly);
        box += r->PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
        box += PDPrintParen(painter, point, font, inner, 0, measureOnly);
        return box;
    }
    QFont superscript = getSuperscriptFont(font);
    const MTextSize nBox = measure(n, painter, &superscript);
    // Measured in the font it is drawn in, so that the box is as wide as the drawing.
    const MTextSize letterBox = measureText(painter, letterFont, letter);
    const MTextSize rBox = measure(r, painter, &superscript);
    const long q = letterBox.descent() / 4;
    // Both small boxes hang from a line h above the baseline: with a letter descent of 40, h is
    // 60, and a box 130 high reaches 70 below the baseline.
    const long h = (3 * letterBox.descent()) / 2;
    const long extra = letter != QLatin1String("P") ? letterBox.descent() / 4 : 0;
    const long descent = std::max(nBox.height(), rBox.height()) - h;
    const MTextSize box(nBox.width() + q + letterBox.width() + rBox.width() + extra,
                        letterBox.ascent() + descent, descent);
    if (measureOnly)
        return box;
    const int y = point.y;
    CPoint nOrigin(point.x, int(y + h - nBox.ascent()));
    n->PDOutput(painter, nOrigin, &superscript, 0, 0, 0, 0, 0);
    point.x += int(nBox.width() + q);
    appendToPD(painter, letterFont, letter, point, 0);
    point.x += int(extra);
    CPoint rOrigin(point.x, int(y + h - rBox.ascent()));
    r->PDOutput(painter, rOrigin, &superscript, 0, 0, 0, 0, 0);
    point.x += int(rBox.width());
    return box;
}
