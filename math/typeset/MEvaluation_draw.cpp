// The evaluation layouts (f(a) with stretched parentheses, or f with an evaluation bar and the bounds at
// its ends) and their TeX and AsciiMath text.

#include "math/objects/MEvaluation.h"

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MInequality.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MLimitLists.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <algorithm>
#include <cstdlib>

// A missing expression counts as a plain term. Any type other than the four listed gets
// parentheses, so that the point or the bar applies to the whole of f and not just to its last
// part.
bool MEvaluation::expressionNeedsParen() const
{
    const int kind = m_expression ? m_expression->type : ETTERM;
    return kind != ETTERM && kind != ETPOWER && kind != ETLAGRANGE && kind != ETLEIBNIZ;
}

CString MEvaluation::getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type) const
{
    return limitLists::bareText(m_lowerLimit.get(), type);
}

CString MEvaluation::getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type) const
{
    return limitLists::bareText(m_upperLimit.get(), type);
}

// Asks the limit's only item, whichever of the five kinds it is. A limit with several items, or
// with one of another kind, gives false and so gets stretching parentheses in TeX.
bool MEvaluation::lowerLimitCanBeSurroundedBySimpleTeXParen() const
{
    if (!m_lowerLimit)
        return false;
    if (const MExpression* e = m_lowerLimit->getIfJustOneExpression())
        return e->canBeSurroundedBySimpleTexParen();
    if (const MEquation* e = m_lowerLimit->getIfJustOneEquation())
        return e->canBeSurroundedBySimpleTexParen();
    if (const MInequality* e = m_lowerLimit->getIfJustOneInequality())
        return e->canBeSurroundedBySimpleTexParen();
    if (const MCompoundInequality* e = m_lowerLimit->getIfJustOneCompoundInequality())
        return e->canBeSurroundedBySimpleTexParen();
    if (const MApproximation* e = m_lowerLimit->getIfJustOneApproximation())
        return e->canBeSurroundedBySimpleTexParen();
    return false;
}

bool MEvaluation::canBeSurroundedBySimpleTexParen() const
{
    // isValid comes first because it guarantees the m_expression used after it. The form with a
    // bar is never simple: its TeX has a stretching delimiter of its own.
    return isValid() && m_style == atPoint && m_expression->canBeSurroundedBySimpleTexParen() &&
           lowerLimitCanBeSurroundedBySimpleTeXParen();
}

bool MEvaluation::canGetForMathJax(MMathJax::Type type)
{
    // The form with a bar has no AsciiMath text; getForMathJaxInsideMathOnly returns an empty
    // string for it too.
    if (type == MMathJax::AsciiMath && m_style == betweenBounds)
        return false;
    // The order matters: isValid must pass before m_expression and m_lowerLimit are dereferenced.
    // The lower limit must yield some text. An absent or empty upper limit is accepted, but one
    // that has items must yield text as well.
    return isValid() && m_expression->isCompletelyValid() && !m_lowerLimit->containsIllegalExpression() &&
           !(m_upperLimit && m_upperLimit->containsIllegalExpression()) && m_expression->canGetForMathJax(type) &&
           !getLowerLimitMathJaxInsideMathOnly(type).IsEmpty() &&
           (!m_upperLimit || m_upperLimit->count() == 0 || !getUpperLimitMathJaxInsideMathOnly(type).IsEmpty());
}

CString MEvaluation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!canGetForMathJax(type))
        return CString();
    const bool tex = type != MMathJax::AsciiMath;
    const MMathJax::Type textType = tex ? MMathJax::TeX : MMathJax::AsciiMath;
    const CString f = m_expression->printToMathJax(textType, expressionNeedsParen() ? 1 : 0, 0, 0, 0, 0);
    CString lo = limitLists::bareText(m_lowerLimit.get(), textType);
    if (m_style == atPoint) {
        if (!tex)
            return MMathJax::concat(textType, f, "(", lo, ")");
        // Only the point decides between plain and stretching parentheses here, since f stands
        // outside them. Both ends use the same choice because TeX requires each \left to have its
        // \right.
        const bool simple = lowerLimitCanBeSurroundedBySimpleTeXParen();
        return MMathJax::concat(textType, f, simple ? "(" : "\\left(", lo, simple ? ")" : "\\right)");
    }
    if (!tex)
        return CString();
    // A TeX subscript takes just the next element: in _10 only the 1 would be lowered. A longer
    // limit is therefore put in braces, as is the upper one below.
    if (!MMathJax::isOneTexElement(lo))
        lo = "{" + lo + "}";
    // \left. is an invisible delimiter that pairs with \right|, so the bar grows with the height
    // of f.
    CString text = MMathJax::concat(textType, "\\left.", f + "\\right|_" + lo);
    if (m_upperLimit && m_upperLimit->count() > 0) {
        CString up = limitLists::bareText(m_upperLimit.get(), textType);
        if (!MMathJax::isOneTexElement(up))
            up = "{" + up + "}";
        text = MMathJax::concat(textType, text, "^", up);
    }
    return text;
}

// Passes size and weight on to the limits, which are drawn without a font argument. It must run
// before they are measured, or their sizes would come from earlier settings.
void MEvaluation::setLimitFonts(QFont* font)
{
    const int size = std::abs(font->pixelSize());
    // Bounds beside a bar are smaller than f: a base size of 40 gives 26. A point in parentheses
    // keeps the full 40.
    const int limitSize = m_style == betweenBounds ? size * 13 / 20 : size;
    const long boldness = font->weight() >= 501 ? 700 : 400;
    for (const std::unique_ptr<MMathList>* limit : {&m_lowerLimit, &m_upperLimit}) {
        if (*limit) {
            (*limit)->setBaseFontSize(limitSize);
            (*limit)->setTextBoldness(boldness);
        }
    }
}

MTextSize MEvaluation::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

// Returns the size in both modes. For a valid evaluation, point moves past the drawn formula only
// when measureOnly is 0; a measuring call leaves it where it was.
MTextSize MEvaluation::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    if (!isValid()) {
        MFancyText invalid("Invalid Evaluation", *font);
        invalid.m_colour = limitLists::invalidColour;
        return invalid.PDOutput(painter, point, measureOnly);
    }
    const int paren = expressionNeedsParen() ? 1 : 0;
    setLimitFonts(font);
    const CPoint origin = point;
    if (m_style == atPoint) {
        CPoint at = origin;
        MTextSize size = m_expression->PDOutput(painter, at, font, paren, 0, 0, measureOnly, 0);
        CPoint scratch = at;
        // The point is measured before the opening parenthesis is drawn, because both parentheses
        // stretch to its size. The scratch copy keeps this pass from moving the real position.
        const MTextSize lower = m_lowerLimit->PDOutput(painter, scratch, 1);
        size += PDPrintParen(painter, at, font, lower, 1, measureOnly);
        size += m_lowerLimit->PDOutput(painter, at, measureOnly);
        size += PDPrintParen(painter, at, font, lower, 0, measureOnly);
        point = measureOnly ? origin : at;
        return size;
    }
    CPoint scratch = origin;
    // All parts are measured from the origin before anything is drawn, since the places of the
    // bounds depend on the sizes of f and of the bounds themselves.
    const MTextSize e = m_expression->PDOutput(painter, scratch, font, paren, 0, 0, 1, 0);
    scratch = origin;
    const MTextSize lo = m_lowerLimit->PDOutput(painter, scratch, 1);
    MTextSize up;
    if (m_upperLimit) {
        scratch = origin;
        up = m_upperLimit->PDOutput(painter, scratch, 1);
    }
    const long sp = getSpaceWidth(painter, *font);
    const long th = getFractionThickness(*font);
    scratch = origin;
    const MTextSize xBox = appendToPD(painter, *font, QStringLiteral("x"), scratch, 1);
    // The gap is zero or negative, so the bounds overlap the height of f slightly. An x with
    // ascent 40 gives -2, which moves each bound 2 towards the middle; an ascent below 20 gives 0.
    const long g = -(xBox.ascent() / 20);
    const long limitX = origin.x + e.width() + 2 * sp + th;
    // Here y grows upwards: the lower bound's baseline is found by subtracting from the origin,
    // the upper one's by adding. The top of the lower bound lies at the bottom of f, shifted by g.
    CPoint lowerAt{int(limitX), int(origin.y - e.descent() - lo.ascent() - g)};
    CPoint upperAt{int(limitX), int(origin.y + e.ascent() + g + up.descent())};
    // With f 100 wide, a space of 5, a bar of 2 and bounds 20 and 30 wide, the bounds start at 112
    // and the total is 142.
    const long width = th + 2 * sp + e.width() + std::max(lo.width(), up.width());
    const long descent = e.descent() + lo.height() + g;
    const long height = e.ascent() + up.height() + e.descent() + lo.height() + 2 * g;
    const MTextSize size(width, height, descent);
    if (measureOnly)
        return size;
    CPoint at = origin;
    m_expression->PDOutput(painter, at, font, paren, 0, 0, 0, 0);
    m_lowerLimit->PDOutput(painter, lowerAt, 0);
    if (m_upperLimit)
        m_upperLimit->PDOutput(painter, upperAt, 0);
    // The bar stands one space after f, and half its thickness centres the line. It stops half a
    // space short of the lower bound's bottom and of the upper bound's top.
    const double barX = double(origin.x + e.width() + sp + th / 2);
    const double barBottom = double(origin.y - e.descent() - lo.ascent() - g - lo.descent() + sp / 2);
    const double barTop = double(origin.y + e.ascent() + g + up.descent() + up.ascent() - sp / 2);
    // The caller's pen is put back after the bar, so that later drawing keeps its colour and
    // width.
    const QPen previous = painter->pen();
    painter->setPen(getFractionBarPen(painter, font));
    painter->drawLine(QLineF(barX, barBottom, barX, barTop));
    painter->setPen(previous);
    point.x = origin.x + int(width);
    return size;
}
