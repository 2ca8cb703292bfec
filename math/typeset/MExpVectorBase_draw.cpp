// The typesetting and TeX/AsciiMath text of component vectors: the components between angle brackets.

#include "math/objects/MExpVectorBase.h"

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>

MTextSize MExpVectorBase::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MExpVectorBase::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    // The components are measured first because the brackets are sized to them. This relies on the
    // measuring pass leaving point in place, since the left bracket starts there.
    const MTextSize inner = outputInnerPart(painter, point, font, 1);
    MTextSize result = drawAngledBracket(inner, true, painter, point, font, measureOnly);
    if (!measureOnly)
        outputInnerPart(painter, point, font, 0);
    // inner comes from the measuring pass, so the size is the same whether or not anything is
    // drawn.
    result += inner;
    result += drawAngledBracket(inner, false, painter, point, font, measureOnly);
    return result;
}

MTextSize MExpVectorBase::outputInnerPart(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MTextSize box;
    for (int i = 0; i < getDimension(); ++i) {
        MExpression* component = m_components.getEntry(i, 0);
        // A missing component is passed over together with the comma before it.
        if (!component)
            continue;
        if (i > 0)
            box += appendToPD(painter, *font, QStringLiteral(", "), point, measureOnly);
        box += component->PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
    }
    return box;
}

// One missing or unprintable component refuses the whole vector; a vector of dimension 0 passes.
bool MExpVectorBase::canGetForMathJax(MMathJax::Type type)
{
    for (int i = 0; i < getDimension(); ++i) {
        MExpression* component = m_components.getEntry(i, 0);
        if (!component || !component->canGetForMathJax(type))
            return false;
    }
    return true;
}

CString MExpVectorBase::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    // Any type but TeX writes AsciiMath.
    if (type != MMathJax::TeX)
        type = MMathJax::AsciiMath;
    CString components;
    for (int i = 0; i < getDimension(); ++i) {
        const MExpression* component = getComponent(i);
        // Unlike in the drawing, the comma is written even when the component is missing, so the
        // others keep their positions.
        if (i > 0)
            components += ",";
        if (component)
            components = MMathJax::concat(type, components, component->printToMathJax(type, 0, 0, 0, 0, 0));
    }
    // The marks (: and :) are AsciiMath's angle brackets.
    if (type != MMathJax::TeX)
        return MMathJax::concat(type, MMathJax::concat(type, "(:", components), ":)");
    // Stretching brackets grow with tall components such as fractions. The choice is made once for
    // both ends, because TeX needs a \right for each \left.
    const bool stretch = !canBeSurroundedBySimpleTexParen();
    CString text = stretch ? "\\left\\langle" : "\\langle";
    text = MMathJax::concat(type, text, components);
    return MMathJax::concat(type, text, stretch ? "\\right\\rangle" : "\\rangle");
}
