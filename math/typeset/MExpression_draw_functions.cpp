// Absolute values and norms, roots with the drawn radical sign, logarithms, the trigonometric functions,
// compositions with the drawn ring, greatest integers and factorials.

#include "math/engine/MExpression.h"

#include "core/CString.h"
#include "math/engine/MTrigRatios.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QLineF>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

using namespace MExpressionDraw;

namespace {

// A bracket glyph stretched to the target box.
MTextSize bracket(VnPainter* painter, QFont* font, const QString& text, CPoint& point,
                  const MTextSize& target, int widen, int measureOnly)
{
    return appendToPDStretched(painter, font, text, point, target, 1, measureOnly, widen, 0.0);
}

MTextSize measuredBracket(VnPainter* painter, QFont* font, const QString& text, const MTextSize& target)
{
    CPoint origin(0, 0);
    return bracket(painter, font, text, origin, target, 0, 1);
}

// Two brackets of one kind overlapping by three fifths of a bracket: the hollow bracket.
void hollowBracket(VnPainter* painter, QFont* font, const QString& text, CPoint& point,
                   const MTextSize& target, MTextSize& box, int measureOnly)
{
    // With a bracket width of 50 the step back is 30: the second bracket starts 20 after the first
    // and the pair takes 70. Box and point step back by the same amount, or the measured width and
    // the drawing would part.
    const long back = (3 * measuredBracket(painter, font, text, target).width()) / 5;
    box += bracket(painter, font, text, point, target, 0, measureOnly);
    box.changeSize(-back, 0, 0);
    advance(point, -back, measureOnly);
    box += bracket(painter, font, text, point, target, 0, measureOnly);
}

} // namespace

MTextSize MExpression::PDOutputAbs(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MExpression* argument = children[0];
    if (!argument)
        return PDOutputIllegal(painter, point, font, measureOnly);
    const MTextSize inner = measure(argument, painter, font);
    const int gap = scaled(50, font);
    const int over = scaled(10, font);
    const int stroke = scaled(12, font);
    MTextSize box = inner;
    // changeSize takes width, height and descent: adding 2 * over to the height and over to the
    // descent leaves the other over for the ascent.
    box.changeSize(4 * gap + 2 * stroke, 2 * over, over);
    if (measureOnly)
        return box;
    const int start = point.x;
    // One offset leads from the edge to the bar, one from the bar to the argument, and the same
    // again on the right. With a gap of 50 and a stroke of 12 it is 56, and four of them make the
    // 224 by which the box is wider than the argument.
    const int offset = stroke / 2 + gap;
    const double bottom = point.y - inner.descent() - over;
    const double top = point.y + inner.ascent() + over;
    StrokeScope scope(painter, getSymbolPen(painter, stroke, Qt::SquareCap));
    point.x += offset;
    painter->drawLine(QLineF(point.x, bottom, point.x, top));
    point.x += offset;
    argument->PDOutput(painter, point, font, 0, 0, 0, 0, 0);
    point.x += offset;
    painter->drawLine(QLineF(point.x, bottom, point.x, top));
    // The bars stand half a stroke inside the box; the point ends at its right edge.
    point.x = start + int(box.width());
    return box;
}

// The sign's size follows the radicand, and the index then decides how far the sign is moved right
// and the box made taller. The index is null-checked even for a square root, where 2 must be
// present as a child though it is not drawn.
MTextSize MExpression::PDOutputRoot(VnPainter* painter, CPoint& point, QFont* font, int, int measureOnly)
{
    if (type != ETROOT)
        return MTextSize();
    MExpression* index = children[0];
    MExpression* radicand = children[1];
    if (!index || !radicand)
        return PDOutputIllegal(painter, point, font, measureOnly);
    QFont superscript = getSuperscriptFont(font);
    const bool square = *index == g_ExpNum_2;
    const MTextSize indexBox = square ? MTextSize() : measure(index, painter, &superscript);
    const MTextSize radicandBox = measure(radicand, painter, font);
    const int descent = getCommonDescent(painter, font);
    const int radicalWidth = getRadicalWidth(painter, font);
    const int extra = radicalWidth / 10;
    const int height = int(radicandBox.height()) + 2 * extra;
    CPoint p1, p2, p3, p4, p5;
    getRadicalMeasurements(height, radicalWidth, p1, p2, p3, p4, p5);
    // A wide index pushes the sign to the right, a tall one makes the box taller.
    const long shift = std::max(0L, indexBox.width() - p5.x);
    // The index has the height between p5 and p4 free; what exceeds it is added at the top of the
    // box, as the descent stays the radicand's.
    const long raise = std::max(0L, indexBox.height() - (p4.y - p5.y));
    const int k = radicalWidth / 6;
    const MTextSize box(radicandBox.width() + 2 * extra + radicalWidth + k + shift, height + raise,
                        radicandBox.descent());
    if (measureOnly)
        return box;
    const CPoint signOrigin(int(point.x + k + shift), int(point.y - radicandBox.descent()));
    CPoint radicandOrigin(int(point.x + k + shift + radicalWidth + extra), point.y);
    if (!square) {
        // After the margin k, the index ends at the sign's p5.x either way. With p5.x 60, an index
        // 40 wide starts 20 in and the sign stays; one 90 wide starts at 0 and the sign moves
        // right by 30.
        CPoint indexOrigin(int(point.x + k + std::max(0L, p5.x - indexBox.width())),
                           int(point.y + p5.y + indexBox.descent() + descent - radicandBox.descent()));
        index->PDOutput(painter, indexOrigin, &superscript, 0, 0, 0, 0, 0);
    }
    radicand->PDOutput(painter, radicandOrigin, font, 0, 0, 0, 0, 0);
    drawRadicalSign(painter, font, signOrigin, radicalWidth,
                    MTextSize(radicandBox.width() + 2 * extra, height, radicandBox.descent()));
    point.x += int(box.width());
    return box;
}

// Base e changes the name to "ln" and base 10 is left out; another base is drawn as a subscript.
// Sums and products as argument get parentheses, in the measuring and in the drawing call alike.
MTextSize MExpression::PDOutputLog(VnPainter* painter, CPoint& point, QFont* font, int, int measureOnly)
{
    if (type != ETLOG)
        return MTextSize();
    MExpression* base = children[0];
    MExpression* argument = children[1];
    if (!base || !argument)
        return PDOutputIllegal(painter, point, font, measureOnly);
    QFont superscript = getSuperscriptFont(font);
    const QFont function = getFunctionFont(font);
    const MTextSize baseBox = measure(base, painter, &superscript);
    const bool wrap = argument->type == ETSUM || argument->type == ETPRODUCT;
    const MTextSize argumentBox = measure(argument, painter, font, wrap);
    const bool natural = *base == g_ExpVar_e;
    const QString name = natural ? QStringLiteral("ln") : QStringLiteral("log");
    const MTextSize nameBox = measureText(painter, function, name);
    const bool hidden = natural || *base == g_ExpNum_10;
    const int spacing = getLogSpacing(painter, superscript);
    const int subscriptTop = getSubscriptTop(painter, function);
    // One spacing before the base and two after it: with a spacing of 10 and a base 40 wide, the
    // argument starts 70 after the name, or 20 after it when the base is hidden.
    const long before = hidden ? 2 * spacing : baseBox.width() + 3 * spacing;

    const long ascent = std::max(nameBox.ascent(), argumentBox.ascent());
    long descent = nameBox.descent();
    // subscriptTop is counted up from the bottom of the name, and the part of the base taller than
    // that hangs below it: a name descent of 50, a subscript top of 80 and a base 120 high give a
    // descent of 90.
    if (!hidden)
        descent += std::max(0L, baseBox.height() - subscriptTop);
    descent = std::max(argumentBox.descent(), descent);
    const MTextSize box(nameBox.width() + before + argumentBox.width(), ascent + descent, descent);
    if (measureOnly)
        return box;
    const int start = point.x;
    appendToPD(painter, function, name, point, 0);
    if (!hidden) {
        CPoint baseOrigin(int(start + nameBox.width() + spacing),
                          int(point.y + subscriptTop - nameBox.descent() - baseBox.ascent()));
        base->PDOutput(painter, baseOrigin, &superscript, 0, 0, 0, 0, 0);
    }
    CPoint argumentOrigin(int(start + nameBox.width() + before), point.y);
    argument->PDOutput(painter, argumentOrigin, font, wrap, 0, 0, 0, 0);
    point.x = start + int(box.width());
    return box;
}

// A trigKind of 0 stands for the node's own type; the inverse functions come in with the kind of
// their ratio and an exponent of -1. The order of drawing is name, exponent, blank, argument, and
// the point carries the position from one to the next.
MTextSize MExpression::PDOutputTrigFunction(VnPainter* painter, CPoint& point, QFont* font,
                                            MExpression* exponent, int measureOnly, int trigKind)
{
    const int kind = trigKind ? trigKind : type;
    if (!isTrigKind(kind) && !isInverseTrigKind(kind))
        return MTextSize();
    MExpression* argument = children[0];
    if (!argument)
        return PDOutputIllegal(painter, point, font, measureOnly);
    const QString name = getTrigRatioAbbreviation(::getTrigRatioCode(kind));
    MTextSize box = appendToPD(painter, *font, name, point, measureOnly);
    if (exponent)
        exponent->PDOutputAsExponentOf(painter, point, font, box, 0, measureOnly);
    const int space = getSpaceWidth(painter, *font);
    box.changeSize(space, 0, 0);
    advance(point, space, measureOnly);
    box += argument->PDOutput(painter, point, font, argument->requiresParensWhenParameterToTrigFunction(), 0,
                              0, measureOnly, 0);
    return box;
}

// Draws the functions from left to right in child order with a ring between two of them. The first
// flag is cleared by a function that is drawn, so null children, even leading ones, leave no stray
// ring.
MTextSize MExpression::PDOutputCompositionOfFunctions(VnPainter* painter, CPoint& point, QFont* font,
                                                      int measureOnly)
{
    MTextSize box;
    if (type != ETCOMPOSE)
        return box;
    const int ring = getSpaceWidth(painter, getSymbolFont(font, false));
    const QString space = QStringLiteral(" ");
    bool first = true;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* function = children[i];
        if (!function)
            continue;
        if (!first) {
            box += appendToPD(painter, *font, space, point, measureOnly);
            box.changeSize(ring, 0, 0);
            // The box is widened in both passes, but the point moves only when drawing. The ring
            // spans 7/10 to 17/10 of its width above the baseline, 42 to 102 for a width of 60.
            // The scope ends before the next blank, so pen and brush are back by then.
            if (!measureOnly) {
                StrokeScope scope(painter,
                                  getSymbolPen(painter, std::abs(font->pixelSize()) / 24, Qt::FlatCap));
                painter->drawEllipse(QRectF(point.x, point.y + (7 * ring) / 10, ring, ring));
                point.x += ring;
            }
            box += appendToPD(painter, *font, space, point, measureOnly);
        }
        first = false;
        const MExpression* base = baseOf(function);
        const MExpression* derived = function->type == ETLAGRANGE ? function->children[1] : nullptr;
        // A term, a power of a lone variable and a Lagrange derivative of one stay bare, as f,
        // f^-1 and f'; other functions are put in parentheses.
        const bool bare = function->type == ETTERM || (base && base->isLoneVariable(1, 0)) ||
                          (derived && derived->isLoneVariable(1, 0));
        box += function->PDOutput(painter, point, font, !bare, 0, 0, measureOnly, 0);
    }
    return box;
}

// The padded argument box serves as target in the three styles and is added to the box in place of
// the argument's own, so that the padding counts. The size that the argument's PDOutput returns is
// therefore dropped.
MTextSize MExpression::PDOutputGreatestInteger(VnPainter* painter, CPoint& point, QFont* font,
                                               int measureOnly)
{
    MExpression* argument = children[0];
    if (!argument)
        return PDOutputIllegal(painter, point, font, measureOnly);
    const int pad = (2 * getSpaceWidth(painter, *font)) / 3;
    MTextSize target = measure(argument, painter, font);
    target.changeSize(0, 2 * pad, pad);
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");

    MTextSize box;
    switch (getDrawingPreferences().greatIntStyle) {
    case MGreatestIntStyle::hollowBracket:
        hollowBracket(painter, font, open, point, target, box, measureOnly);
        argument->PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
        box += target;
        hollowBracket(painter, font, close, point, target, box, measureOnly);
        return box;
    case MGreatestIntStyle::singleBracket:
        box = bracket(painter, font, open, point, target, 15, measureOnly);
        argument->PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
        box += target;
        box += bracket(painter, font, close, point, target, 15, measureOnly);
        return box;
    default:
        break;
    }
    // Floor brackets: a stroke down each side with a foot turned inward.
    const int edge = scaled(20, font);
    const int over = scaled(10, font);
    const int stroke = scaled(12, font);
    const int foot = scaled(50, font);
    box = target;
    box.changeSize(2 * (edge + stroke + edge + foot), 2 * over, over);
    if (measureOnly)
        return box;
    const int start = point.x;
    const QPen pen = getSymbolPen(painter, stroke, Qt::SquareCap);
    const double top = point.y + target.ascent() + over;
    const double bottom = point.y - target.descent() - over;
    // Traced with edge 20, stroke 12 and foot 50: the left stroke stands at 26, the argument
    // starts at 102, the right stroke follows 76 after its end, and 26 more reach the right edge.
    // That is the argument's width plus 204, as in the box.
    point.x += edge + stroke / 2;
    QPainterPath left;
    left.moveTo(point.x, top);
    left.lineTo(point.x, bottom);
    left.lineTo(point.x + foot, bottom);
    painter->strokePath(left, pen);
    point.x += edge + foot + stroke / 2;
    argument->PDOutput(painter, point, font, 0, 0, 0, 0, 0);
    point.x += edge + foot + stroke / 2;
    QPainterPath right;
    right.moveTo(point.x, top);
    right.lineTo(point.x, bottom);
    right.lineTo(point.x - foot, bottom);
    painter->strokePath(right, pen);
    // Set from the start, because halving an odd stroke loses units on the way.
    point.x = start + int(box.width());
    return box;
}

// The argument gets parentheses by the rule for the base of a power. It is drawn before the sign,
// which starts where the argument left the point.
MTextSize MExpression::PDOutputFactorial(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MExpression* argument = children[0];
    if (!argument)
        return PDOutputIllegal(painter, point, font, measureOnly);
    MTextSize box = argument->PDOutput(painter, point, font, argument->requiresParenWhenBaseOfExponent(), 0,
                                       0, measureOnly, 0);
    box += appendToPD(painter, scaleGivenFont(font, 11, 10), QStringLiteral("!"), point, measureOnly);
    return box;
}
