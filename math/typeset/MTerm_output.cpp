/*
 * Turns a term, a coefficient times a list of variable factors, into plain text, a drawing with
 * its box, or MathJax notation. Each output writes the coefficient first and hands the factors to
 * vars. The drawing path and the MathJax path share hasRealVariables to decide whether a 1 in
 * front may vanish. The PDOutput overloads fill cachedSize under sizeValid on the first layout,
 * and later measuring calls are answered from it.
 */
#include "math/engine/MTerm.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>

#include <algorithm>

bool MTerm::hasRealVariables() const
{
    // A lone degree mark follows its number like a unit: 1 degree keeps its 1.
    return vars.count() >= 1 && !vars.isOneVar(MVar::DEGREES, 1);
}

CString MTerm::print() const
{
    const bool withVariables = vars.count() > 0;
    CString text;
    if (coef == MNumber(1L, 0))
        text = withVariables ? "" : "1";
    else if (coef == MNumber(-1L, 0))
        text = withVariables ? "-" : "-1";
    else
        text = coef.print();
    return text + vars.print();
}

MTextSize MTerm::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), 0, 0, measureOnly);
}

MTextSize MTerm::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int noSign, int omitUnit,
                          int measureOnly)
{
    if (measureOnly && sizeValid)
        return cachedSize;
    MTextSize box;
    const bool realVariables = hasRealVariables();
    if (coef == MNumber(1L, 0) && realVariables && !omitUnit) {
        // nothing: 1x is written x
    } else if (coef == MNumber(-1L, 0) && realVariables) {
        // The minus of -x is drawn alone, in the symbol font at the term's size; with noSign set,
        // -x is drawn as x.
        if (!noSign)
            box = appendToPD(painter, getSymbolFont(font, false), getChar(12), point, measureOnly);
    } else {
        box = coef.PDOutput(painter, point, font, noSign, omitUnit, measureOnly);
    }
    // When drawing, the coefficient has already moved point.x, so the factors start where it
    // ended.
    box += vars.PDOutput(painter, point, font, measureOnly);
    // A drawing call fills the cache too, so measuring after drawing lays nothing out.
    if (!sizeValid) {
        cachedSize = box;
        sizeValid = 1;
    }
    return cachedSize;
}

CString MTerm::printToMathJax(MMathJax::Type type, int noSign, int omitUnit) const
{
    // With real variables the coefficient is asked to leave out a unit, so the number may come
    // back empty.
    const CString number = coef.printToMathJax(type, noSign, omitUnit || hasRealVariables() ? 1 : 0);
    const CString variables = vars.printToMathJax(type);
    if (number.IsEmpty())
        return variables;
    if (variables.IsEmpty())
        return number;
    return MMathJax::concat(type, number, variables);
}

CString MTerm::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return printToMathJax(type, 0, 0);
}

bool MTerm::canGetForMathJax(MMathJax::Type type)
{
    return vars.canGetForMathJax(type);
}

bool MTerm::canBeSurroundedBySimpleTexParen() const
{
    return vars.canBeSurroundedBySimpleTexParen();
}

bool MTerm::hasShrinkingTeXCommand() const
{
    return vars.hasShrinkingTeXCommand();
}

QList<MExpression*> MTerm::collectExpressions() const
{
    return vars.collectExpressions();
}

int MTerm::numSignificantDigits() const
{
    // A unit in front of variables is not written as a digit, so 1x or -1x takes its count from
    // the factors alone, while a bare 1 counts itself.
    const bool unit =
        coef.isValueUnsimplified(1) || coef.isValueUnsimplified(-1) || coef.isI() || coef.isNegativeI();
    if ((vars.count() > 0 || coef.isImaginary()) && unit)
        return vars.numSignificantDigits();
    return std::max(coef.numSignificantDigits(), vars.numSignificantDigits());
}

int MTerm::numDecimalPlaces() const
{
    return std::max(coef.numDecimalPlaces(), vars.numDecimalPlaces());
}
