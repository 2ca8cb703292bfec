// Sums, drawn as terms joined by plus and minus signs, and products, drawn as factors joined by a centred
// dot, a cross or nothing.

#include "math/engine/MExpression.h"

#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <vector>

using namespace MExpressionDraw;

namespace {

// The children that are there, in order: missing ones are skipped, so that signs go only between
// children that are drawn.
std::vector<MExpression*> presentChildren(const MChildList& children)
{
    std::vector<MExpression*> present;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            present.push_back(children[i]);
    }
    return present;
}

} // namespace

// Each child is drawn or measured in turn and its size added to box, so both modes follow the same
// steps. A negative later child gives its minus to the joining sign: x and -3 come out as x - 3. A
// sum without children gives an empty box.
MTextSize MExpression::PDOutputAddition(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MTextSize box;
    if (type != ETSUM)
        return box;
    const QFont symbols = getSymbolFont(font, false);
    const int space = getSpaceWidth(painter, symbols);
    const std::vector<MExpression*> terms = presentChildren(children);
    const std::size_t count = terms.size();
    for (std::size_t i = 0; i < count; ++i) {
        MExpression* child = terms[i];
        const bool wrap =
            i == 0 && negativeParens == NPPARENS && child->startsNegative() && child->isSimpleFraction();
        // The sign in front of a later child is the sum's.
        const bool unsignedChild = i > 0 && child->startsNegative();
        box += child->PDOutput(painter, point, font, wrap, unsignedChild, 0, measureOnly, 0);
        if (i + 1 == count)
            continue;
        box += appendToPD(painter, symbols, QStringLiteral(" "), point, measureOnly);
        // A quotient gets half a space more before the sign. The box and point change by the same
        // amount, which keeps the measured width equal to the drawn one.
        if (child->type == ETQUOTIENT) {
            box.changeSize(space / 2, 0, 0);
            advance(point, space / 2, measureOnly);
        }
        // Looks ahead to the next child with the same startsNegative test that makes that child
        // unsigned on the next pass. If the two tests differed, a minus would be doubled or lost.
        const QString sign = terms[i + 1]->startsNegative() ? getChar(12) : getChar(11);
        box += appendToPD(painter, symbols, sign + QStringLiteral(" "), point, measureOnly);
    }
    return box;
}

MTextSize MExpression::PDOutputMultiply(VnPainter* painter, CPoint& point, QFont* font, int, int unsignedForm,
                                        int measureOnly)
{
    MTextSize box;
    const int sign = multiplicationSign;
    if (type != ETPRODUCT || (sign != MSDOT && sign != MSCROSS && sign != MSNONE))
        return box;
    const std::vector<MExpression*> factors = presentChildren(children);
    if (factors.empty())
        return box;
    const QFont symbols = getSymbolFont(font, false);
    const int space = getSpaceWidth(painter, *font);
    const int lonelyMinusGap = (3 * space) / 4;
    const int logGap = space / 2;
    const QString signText = QStringLiteral(" ") + getChar(sign == MSDOT ? 16 : 17) + QStringLiteral(" ");

    MExpression* first = factors[0];
    const bool unsignedFirst = first->willSuppressNegativeInProduct(unsignedForm, 1);
    const bool firstIsMinusOne = first->isValueUnsimplified(-1);
    // A leading 1 or -1 counts as a unit that need not be written out. The two tests below take
    // this back for a -1 that must stay visible: when no sign joins the factors and the caller
    // does not draw the minus, or when negative numbers go in parentheses.
    bool unitFirst = first->isValueUnsimplified(1) || firstIsMinusOne;
    if (firstIsMinusOne && sign == MSNONE && !unsignedForm)
        unitFirst = false;
    if (firstIsMinusOne && !unsignedFirst && negativeParens == NPPARENS)
        unitFirst = false;

    MExpression scratch;
    const std::size_t count = factors.size();
    for (std::size_t i = 0; i < count; ++i) {
        MExpression* factor = factors[i];
        // Under no sign a unit factor goes without a trace: no box, no gap, no sign after it.
        if (i == 0 && unitFirst && sign == MSNONE)
            continue;
        // Once the unit is dropped from a two-factor product, the other factor stands alone. It is
        // judged as under a dot, so 1 and x give x rather than (x), while a sum is still wrapped.
        const bool wrap = i == 1 && count == 2 && unitFirst && sign == MSNONE
                              ? factor->requiresParenInProduct(0, unsignedForm, MSDOT)
                              : factor->requiresParenInProduct(i == 0, unsignedForm, sign);
        const int u = i == 0 && unsignedFirst ? 1 : 0;
        const int o = i == 0 && unitFirst ? 1 : 0;
        box += factor->PDOutput(painter, point, font, wrap, u, o, measureOnly, 0);
        if (sign == MSNONE || i + 1 == count)
            continue;
        MExpression* next = factors[i + 1];
        // Leaves a small gap after a leading -1 when a quotient, a Leibniz node or a factor with
        // its own visible minus follows, so that the strokes do not run together.
        if (i == 0 && unitFirst && firstIsMinusOne &&
            (next->type == ETQUOTIENT || next->type == ETLEIBNIZ ||
             (!unsignedForm && next->startsNegative()))) {
            box.changeSize(lonelyMinusGap, 0, 0);
            advance(point, lonelyMinusGap, measureOnly);
        }
        // unitFirst describes only the first factor, so later pairs pass 0. Where no sign is
        // called for, a logarithm still gets half a space before it, as in 2 log x, unless the
        // factor before it is a logarithm too.
        if (useMultDotBetween(factor, next, int(i), i == 0 ? unitFirst : 0, scratch)) {
            box += appendToPD(painter, symbols, signText, point, measureOnly);
        } else if (factor->type != ETLOG && next->type == ETLOG) {
            box.changeSize(logGap, 0, 0);
            advance(point, logGap, measureOnly);
        }
    }
    return box;
}
