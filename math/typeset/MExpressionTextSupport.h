#pragma once

#include "core/CString.h"
#include "output/MMathJax.h"

class MExpression;

// Small helpers that the TeX, AsciiMath and edit-text writers in MExpression_tex*.cpp and
// MExpression_edit.cpp share; not for use outside them.
namespace MExpressionText {

inline bool isTeX(MMathJax::Type type)
{
    return type != MMathJax::AsciiMath;
}

// The text written in parentheses: AsciiMath and TeX that plain parentheses suit take "(" ")", other TeX
// "\left(" "\right)".
inline CString enclose(MMathJax::Type type, const CString& text, bool simpleTexParen)
{
    if (isTeX(type) && !simpleTexParen)
        return "\\left(" + text + "\\right)";
    return "(" + text + ")";
}

// The text grouped as one argument or script: AsciiMath parentheses unless it is one element by
// isOneAsciiMathElement(text, allowSubscript, allowSuperscript); TeX braces unless it is one character, one
// group or a symbol (a command that takes arguments, such as \sqrt7, is no argument to KaTeX unbraced).
inline CString group(MMathJax::Type type, const CString& text, bool allowSubscript, bool allowSuperscript)
{
    if (isTeX(type))
        return MMathJax::makeTeXFracArgument(text);
    return MMathJax::isOneAsciiMathElement(text, allowSubscript, allowSuperscript) ? text : "(" + text + ")";
}

inline CString illegalText(MMathJax::Type type)
{
    return isTeX(type) ? CString("\\text{Illegal Expression}") : CString("text(Illegal Expression)");
}

// The node written with no flags set.
CString written(const MExpression* node, MMathJax::Type type);

} // namespace MExpressionText
