/*
 * Turns an expression tree into text by recursion: a node asks its children for their text and
 * joins the pieces with the operators and brackets its own type calls for, while a term node hands
 * the work to its MTerm. One printer serves TeX and AsciiMath and another the typed edit form. The
 * first gives empty text for a node kind it has no case for and for a quotient or power that lacks
 * an operand, so canGetForMathJax has to be asked beforehand if the text must be complete.
 */
#include "math/engine/MExpression.h"

#include "core/CString.h"

// The TeX, AsciiMath and typed-text forms of the node kinds that numbers, terms
// and subscripts produce.

namespace {

// Anything except AsciiMath counts as TeX, so a further member of the enum would take the TeX
// branches.
bool tex(MMathJax::Type type)
{
    return type != MMathJax::AsciiMath;
}

// TeX braces group without printing anything, while the AsciiMath form uses parentheses. Text that
// already counts as one element comes back as it is.
CString group(MMathJax::Type type, const CString& text)
{
    if (tex(type))
        return MMathJax::isOneTexElement(text) ? text : "{" + text + "}";
    return MMathJax::isOneAsciiMathElement(text, false, false) ? text : "(" + text + ")";
}

// Unlike group, this adds parentheses whatever the text is. In TeX, \left and \right stretch them
// to the height of the content.
CString inParens(MMathJax::Type type, const CString& text)
{
    return tex(type) ? "\\left(" + text + "\\right)" : "(" + text + ")";
}

} // namespace

// The five int parameters are unnamed, so the values callers pass have no effect on the text.
CString MExpression::printToMathJax(MMathJax::Type syntax, int, int, int, int, int) const
{
    const MExpression* first = children[0];
    const MExpression* second = children[1];
    switch (type) {
    case ETTERM:
        return term.printToMathJax(syntax, 0, 0);
    case ETSUM: {
        CString text;
        for (int i = 0; i < children.count(); ++i) {
            if (!children[i])
                continue;
            const CString next = children[i]->printToMathJax(syntax, 0, 0, 0, 0, 0);
            // A summand that starts with a minus sign brings its own operator: x followed by -3
            // gives x-3, while x followed by 3 gives x+3.
            text = text.IsEmpty() || next[0] == '-' ? text + next : text + "+" + next;
        }
        return text;
    }
    case ETPRODUCT: {
        CString text;
        for (int i = 0; i < children.count(); ++i) {
            const MExpression* factor = children[i];
            if (!factor)
                continue;
            CString next = factor->printToMathJax(syntax, 0, 0, 0, 0, 0);
            // Addition binds more loosely than multiplication. Without the parentheses, 2 times
            // the sum x+1 would read as 2x+1.
            if (factor->type == ETSUM)
                next = inParens(syntax, next);
            // True for a term with variables whose coefficient is 1. Its text starts with a
            // letter, so it can follow a number without a sign, as in 2x.
            const bool letterNext = factor->type == ETTERM && !factor->term.getCoef().isZero() &&
                                    factor->term.getCoef().isValueUnsimplified(1) &&
                                    factor->term.hasAnyVars(0);
            // A first factor, a letter or a bracketed sum is set directly beside what stands
            // before it. Other factors need a sign, or 2 times 3 would read as 23. The space after
            // \cdot ends the command name, so a following letter is not taken as part of it.
            if (text.IsEmpty() || letterNext || factor->type == ETSUM)
                text = MMathJax::concat(syntax, text, next);
            else
                text += (tex(syntax) ? "\\cdot " : "*") + next;
        }
        return text;
    }
    case ETQUOTIENT:
        if (!first || !second)
            return CString();
        if (tex(syntax))
            return "\\frac" + MMathJax::makeTeXFracArgument(first->printToMathJax(syntax, 0, 0, 0, 0, 0)) +
                   MMathJax::makeTeXFracArgument(second->printToMathJax(syntax, 0, 0, 0, 0, 0));
        // A slash does not show how far its operands reach, as a fraction bar does, so longer ones
        // are grouped: x+1 over 2 gives (x+1)/2.
        return group(syntax, first->printToMathJax(syntax, 0, 0, 0, 0, 0)) + "/" +
               group(syntax, second->printToMathJax(syntax, 0, 0, 0, 0, 0));
    case ETPOWER: {
        if (!first || !second)
            return CString();
        CString base = first->printToMathJax(syntax, 0, 0, 0, 0, 0);
        // A plain number that is not negative can carry the exponent as it stands. A negative one
        // needs visible parentheses, because TeX braces print nothing and {-2}^2 would look like
        // -2^2. Other bases are grouped so that the exponent covers the whole of them.
        if (first->type != ETTERM || !first->term.isNumber(1, 1) ||
            first->term.getCoef().hasNegativeRealValue())
            base = first->type == ETTERM && first->term.isNumber(0, 0) ? inParens(syntax, base)
                                                                       : group(syntax, base);
        return base + "^" + group(syntax, second->printToMathJax(syntax, 0, 0, 0, 0, 0));
    }
    default:
        return CString();
    }
}

// Stricter than the printer, which skips a null child in a sum or product: here one null or
// unsupported node at any depth rejects the whole expression.
bool MExpression::canGetForMathJax(MMathJax::Type kind)
{
    if (type == ETTERM)
        return term.canGetForMathJax(kind);
    // Keep this list in step with the cases of printToMathJax. A kind let through here without a
    // case there would print as empty text.
    if (type != ETSUM && type != ETPRODUCT && type != ETQUOTIENT && type != ETPOWER)
        return false;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || !children[i]->canGetForMathJax(kind))
            return false;
    }
    return true;
}

// Makes no check of its own, so a caller that has not asked canGetForMathJax may get empty or
// partial text.
CString MExpression::getForMathJaxInsideMathOnly(MMathJax::Type kind)
{
    return printToMathJax(kind, 0, 0, 0, 0, 0);
}

// One quotient, power or null child anywhere among the sums and products is enough to rule out the
// simple form for the whole expression.
bool MExpression::canBeSurroundedBySimpleTexParen() const
{
    if (type == ETTERM)
        return term.canBeSurroundedBySimpleTexParen();
    if (type != ETSUM && type != ETPRODUCT)
        return false;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || !children[i]->canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

// A quotient prints as \frac, which TeX may set in smaller type, so it settles the answer without
// a look at its operands. Other kinds except terms are searched child by child, and null children
// are skipped.
bool MExpression::hasShrinkingTeXCommand() const
{
    if (type == ETQUOTIENT)
        return true;
    if (type == ETTERM)
        return term.hasShrinkingTeXCommand();
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasShrinkingTeXCommand())
            return true;
    }
    return false;
}

// Writes the operators out in full: factors get a star between them, without the juxtaposition
// printToMathJax allows, so a product of 2 and x gives 2*x.
CString MExpression::getManualEditFormat(int bracketed, int depth)
{
    CString text;
    // A null child gives empty text. Parentheses are left off a lone term even when asked for, so
    // x+1 over 2 gives (x+1)/2 and not (x+1)/(2).
    auto child = [&](int i, bool parenthesize) {
        MExpression* c = children[i];
        if (!c)
            return CString();
        const CString inner = c->getManualEditFormat(0, depth + 1);
        return parenthesize && c->type != ETTERM ? "(" + inner + ")" : inner;
    };
    switch (type) {
    case ETTERM:
        text = term.getManualEditFormat();
        break;
    case ETSUM:
        for (int i = 0; i < children.count(); ++i) {
            const CString next = child(i, false);
            text = text.IsEmpty() || next[0] == '-' ? text + next : text + "+" + next;
        }
        break;
    case ETPRODUCT:
        for (int i = 0; i < children.count(); ++i) {
            const bool isSum = children[i] && children[i]->type == ETSUM;
            text += (text.IsEmpty() ? "" : "*") + child(i, isSum);
        }
        break;
    case ETQUOTIENT:
        text = child(0, true) + "/" + child(1, true);
        break;
    case ETPOWER:
        text = child(0, true) + "^" + child(1, true);
        break;
    default:
        break;
    }
    // Children are printed with depth + 1, so the square brackets can go round the outermost text
    // alone: x+1 becomes [ x+1 ].
    if (depth == 0 && bracketed)
        text = "[ " + text + " ]";
    return text;
}
