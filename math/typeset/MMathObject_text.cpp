// The text forms of a math object: the typed edit text, the MathJax text with the object's style, and
// the spoken description.

#include "core/VnColors.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <cstdlib>

namespace {

// Answers for a math object by switching on m_type and handing the request to the one member that
// holds the content. The can- methods tell whether a form exists and the get- methods build it, so
// a caller asks first: getManualEditFormat and getForMathJax give the constant below as ordinary
// text when there is nothing to write. Style is handled here and not by the content. getForMathJax
// puts it on a span around the result, while getForMathJaxInsideMathOnly, whose result stands
// within a larger formula, gives an empty string for a styled object.
const char* const noTextForm = "Internal error 76.";

} // namespace

// For the first group the type alone decides. A compound inequality, list, fancy text or figure
// may hold something that cannot be typed, so it must be present and is asked itself.
bool MMathObject::canManualEdit() const
{
    switch (m_type) {
    case expressionType:
    case equationType:
    case inequalityType:
    case solutionSetType:
    case textType:
    case orderedPairType:
    case orderedNTupleType:
    case approximationType:
        return true;
    case compoundInequalityType:
        return m_compoundInequality && m_compoundInequality->canManualEdit();
    case verticalListType:
        return m_verticalList && m_verticalList->canManualEdit();
    case fancyTextType:
        return m_fancyText && m_fancyText->canManualEdit();
    case shapeType:
        return m_figure && m_figure->canManualEdit();
    default:
        return false;
    }
}

CString MMathObject::getManualEditFormat()
{
    // The branches below use their member pointers without a test of their own, so this check has
    // to stay ahead of the switch.
    if (!getObject())
        return noTextForm;
    switch (m_type) {
    case expressionType:
        return m_expression->getManualEditFormat(1, 0);
    case solutionSetType:
        return m_solutionSet->getManualEditFormat();
    case textType: {
        // An escaped bracket reads back as text.
        CString text = *m_text;
        // Only the opening bracket is escaped: a[1] becomes a\[1].
        text.Replace("[", "\\[");
        return text;
    }
    case compoundInequalityType:
        return m_compoundInequality->getManualEditFormat();
    case orderedPairType:
        return m_orderedPair->getManualEditFormat();
    case verticalListType:
        return m_verticalList->getManualEditFormat();
    case fancyTextType:
        return m_fancyText->getManualEditFormat();
    case shapeType:
        return m_figure->getSpecialManualEditFormat();
    case orderedNTupleType:
        return m_orderedNTuple->getManualEditFormat();
    case equationType:
    case inequalityType:
    case approximationType:
        return getRelation()->getManualEditFormat();
    default:
        return noTextForm;
    }
}

// Only graphs, number lines, lists and shapes are described here. A formula or a text gives an
// empty string, as does a listed kind whose content is null.
CString MMathObject::vnDescribe(int level) const
{
    switch (m_type) {
    case graphType:
        return m_figure ? "a coordinate plane" : "";
    case lineGraphType:
        return m_figure ? "a number line" : "";
    case verticalListType: {
        if (!m_verticalList)
            return CString();
        CString text;
        MMathList line;
        // getList both fills line and ends the loop by returning false. The same line object is
        // used again for the next index.
        for (int i = 0; m_verticalList->getList(i, line); ++i) {
            const CString spoken = line.vnAccessibleText(level);
            if (spoken.IsEmpty())
                continue;
            // The separator is written only once something has been spoken, so empty lines leave
            // no stray blanks: "a", an empty line and "b" give "a", two blanks, "b".
            if (!text.IsEmpty())
                text += "  ";
            text += spoken;
        }
        return text;
    }
    case shapeType:
        return m_figure ? m_figure->vnDescribe(level) : "";
    default:
        return CString();
    }
}

bool MMathObject::isMathKind() const
{
    // The kinds that hold a formula are those whose style the formula must carry.
    return containsMExpression();
}

bool MMathObject::canGetForMathJax(MMathJax::Type type)
{
    // Italic or underlined formulas are refused for all types, bold ones only for AsciiMath.
    // getForMathJax makes the same refusals by returning an empty string, so the two must change
    // together.
    if (isMathKind() && ((getTextIsBold() && type == MMathJax::AsciiMath) || m_italic || m_underline))
        return false;
    if (m_type == textType)
        return m_text != nullptr;
    if (!getObject())
        return false;
    switch (m_type) {
    case expressionType:
        return m_expression->canGetForMathJax(type);
    case fancyTextType:
        return m_fancyText->canGetForMathJax(type);
    case verticalListType:
        return m_verticalList->canGetForMathJax(type);
    case solutionSetType:
        return m_solutionSet->canGetForMathJax(type);
    case compoundInequalityType:
        return m_compoundInequality->canGetForMathJax(type);
    case graphType:
    case lineGraphType:
        return false;
    // An object without expressions passes the loop. A shape also comes here, but ends in false
    // whatever its expressions answer, because getForMathJax has no form for it.
    default: {
        // Relations, sets and tuples are whole formulas when every expression in them is.
        const QList<MExpression*> expressions = collectExpressions();
        for (MExpression* e : expressions) {
            if (!e->canGetForMathJax(type))
                return false;
        }
        return m_type != shapeType;
    }
    }
}

CString MMathObject::getForMathJax(MMathJax::Type type)
{
    if (!getObject())
        return noTextForm;
    if (isMathKind()) {
        if (m_italic || m_underline)
            return CString();
        if (getTextIsBold()) {
            if (type == MMathJax::AsciiMath)
                return CString();
            // Bold has no AsciiMath form here, so a request for both is narrowed to TeX before the
            // content is built.
            if (type == MMathJax::Both)
                type = MMathJax::TeX;
        }
    }
    // Collects CSS declarations that each end in a semicolon; the cut near the end relies on that.
    // An object with nothing to declare leaves this empty and gets no span.
    CString style;
    // The size is stored in twentieths of a point: 250 gives font-size:12.5pt.
    if (!baseFontSizeIsNormal())
        style += formatString("font-size:%gpt;", round(m_baseFontSize / 20.0, 10));
    if (m_textColor != 0)
        style += "color:" + getCssColor(m_textColor) + ";";
    if (getTextIsBold())
        style += "font-weight:bold;";
    if (m_italic)
        style += "font-style:italic;";
    if (m_underline)
        style += "text-decoration:underline;";
    CString content;
    switch (m_type) {
    case textType:
        content = MMathJax::textToHtml(*m_text);
        break;
    case fancyTextType:
        content = m_fancyText->getForMathJax(type);
        break;
    case verticalListType:
        content = m_verticalList->getForMathJax(type);
        break;
    case solutionSetType:
        content = m_solutionSet->getForMathJax(type);
        break;
    case graphType:
    case lineGraphType:
    case shapeType:
        return noTextForm;
    default: {
        // The printable wrapper adds the delimiters to the bare formula, which only an object of the
        // default style gives; the style goes on the span instead.
        MMathObject plain(*this);
        // The reset is made on a copy, so this object keeps its own style, which has already been
        // collected above.
        plain.m_baseFontSize = 0;
        plain.m_textColor = 0;
        plain.m_boldness = 400;
        plain.m_italic = 0;
        plain.m_underline = 0;
        // The qualified name calls the base version directly. A plain virtual call would come back
        // to this method, reach the same branch and never end.
        content = plain.MPrintable::getForMathJax(type);
        break;
    }
    }
    if (style.IsEmpty())
        return content;
    // Removes the last semicolon, so 12.5 points and bold become
    // font-size:12.5pt;font-weight:bold. The empty case has to return first, as there would be
    // nothing to cut.
    style.ShortenBy(1);
    return "<span style=\"" + style + "\">" + content + "</span>";
}

CString MMathObject::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    // A span cannot stand inside a formula, so a font style or colour that differs from the
    // default gives an empty string instead of being dropped silently.
    if (!hasDefaultFontStyle() || m_textColor != 0 || !getObject())
        return CString();
    switch (m_type) {
    case expressionType:
        return m_expression->canGetForMathJax(type) ? m_expression->getForMathJaxInsideMathOnly(type)
                                                    : CString();
    case solutionSetType:
        return m_solutionSet->getForMathJaxInsideMathOnly(type);
    case inequalityType:
    case equationType:
    case approximationType: {
        // Equations, inequalities and approximations share one path through their common relation.
        // The relation is asked first, so that a form it cannot write comes out as an empty
        // string.
        MBinaryRelation* relation = getRelation();
        return relation->canGetForMathJax(type) ? relation->getForMathJaxInsideMathOnly(type) : CString();
    }
    case compoundInequalityType:
        return m_compoundInequality->canGetForMathJax(type)
                   ? m_compoundInequality->getForMathJaxInsideMathOnly(type)
                   : CString();
    case orderedPairType:
        return m_orderedPair->canGetForMathJax(type) ? m_orderedPair->getForMathJaxInsideMathOnly(type)
                                                     : CString();
    case orderedNTupleType:
        return m_orderedNTuple->canGetForMathJax(type) ? m_orderedNTuple->getForMathJaxInsideMathOnly(type)
                                                       : CString();
    default:
        return CString();
    }
}
