// The web-math text of a piecewise function.

#include "math/engine/MExpression.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/typeset/MMathList.h"

// One part without a form in this type rules out the whole block, and so does having no pieces.
bool MPiecewiseFunction::canGetForMathJax(MMathJax::Type type) const
{
    if (count() == 0)
        return false;
    for (int i = 0; i < count(); ++i) {
        if (!m_functions[std::size_t(i)]->canGetForMathJax(type) ||
            !m_conditions[std::size_t(i)]->canGetForMathJax(type))
            return false;
    }
    return true;
}

// TeX gets rows split by a double backslash, with "&" between function and condition. The other
// branch writes each piece as a pair, as in "{(x, x<2), (4, x=2):}", where ":}" closes the group
// without a visible brace.
CString MPiecewiseFunction::getForMathJaxInsideMathOnly(MMathJax::Type type) const
{
    const bool tex = type == MMathJax::TeX;
    CString text = tex ? "\\begin{cases}" : "{";
    for (int i = 0; i < count(); ++i) {
        const CString function = m_functions[std::size_t(i)]->getForMathJaxInsideMathOnly(type);
        const CString condition = m_conditions[std::size_t(i)]->getForMathJaxInsideMathOnly(type);
        if (tex)
            text += (i > 0 ? " \\\\ " : " ") + function + " & " + condition;
        else
            text += (i > 0 ? ", (" : "(") + function + ", " + condition + ")";
    }
    return text + (tex ? " \\end{cases}" : ":}");
}
