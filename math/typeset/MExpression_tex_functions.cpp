// TeX and AsciiMath text of the function-like nodes: bars, roots, logarithms, trigonometric functions and
// their powers and inverses, limits, composition, derivatives, the greatest integer, factorials,
// permutations and combinations.

#include "math/engine/MExpression.h"

#include "math/engine/MTrigRatios.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MExpressionTextSupport.h"

#include <memory>

using namespace MExpressionDraw;
using namespace MExpressionText;

namespace {

// TeX has these names as commands, so "sin" becomes "\sin"; AsciiMath knows the bare word.
CString functionName(MMathJax::Type type, const CString& name)
{
    return isTeX(type) ? "\\" + name : name;
}

// Recognizes f^2 and f', which can stand in a composition without parentheses. The variable is
// child 0 of a power but child 1 of a derivative, whose child 0 is the order. The node must not be
// null.
bool isLonePowerOrDerivative(const MExpression* node)
{
    if (node->type == ETPOWER)
        return node->children[0] && node->children[0]->isLoneVariable(1, 0);
    if (node->type == ETLAGRANGE)
        return node->children[1] && node->children[1]->isLoneVariable(1, 0);
    return false;
}

} // namespace

// Also serves ETNORM, so a norm is written with the same single bars.
CString MExpression::printToMathJaxAbs(MMathJax::Type type) const
{
    const MExpression* argument = children[0];
    if (!argument)
        return illegalText(type);
    const CString text = written(argument, type);
    // Opening and closing bars look alike in AsciiMath, so bars within bars could pair up wrongly.
    // An argument that itself contains an absolute value uses the abs( ) call.
    if (!isTeX(type))
        return argument->hasFunction(ETABS, 0) ? MMathJax::concat(type, "abs(", text, ")")
                                               : MMathJax::concat(type, "|", text, "|");
    if (argument->canBeSurroundedBySimpleTexParen())
        return MMathJax::concat(type, "|", text, "|");
    return MMathJax::concat(type, "\\left|", text, "\\right|");
}

CString MExpression::printToMathJaxRoot(MMathJax::Type type) const
{
    if (this->type != ETROOT)
        return CString();
    const MExpression* index = children[0];
    const MExpression* radicand = children[1];
    if (!index || !radicand)
        return illegalText(type);
    // Index 2 is left out in both notations. Index 3 over x gives \sqrt[3] in TeX and "root(3)(x)"
    // in AsciiMath.
    const bool square = *index == g_ExpNum_2;
    CString text = written(radicand, type);
    if (!isTeX(type))
        return square ? "sqrt(" + text + ")" : "root(" + written(index, type) + ")(" + text + ")";
    // A root directly inside a root always gets braces, so that the inner command and its argument
    // reach the outer root as one unit.
    text = radicand->type == ETROOT ? "{" + text + "}" : group(type, text, false, false);
    return square ? MMathJax::concat(type, "\\sqrt", text) : "\\sqrt[" + written(index, type) + "]" + text;
}

CString MExpression::printToMathJaxLog(MMathJax::Type type) const
{
    if (this->type != ETLOG)
        return CString();
    const MExpression* base = children[0];
    const MExpression* argument = children[1];
    if (!base || !argument)
        return illegalText(type);
    // Base e changes the name to ln and base 10 is left unsaid. Any other base becomes a
    // subscript, as in log_2.
    const bool natural = *base == g_ExpVar_e;
    CString name = functionName(type, natural ? "ln" : "log");
    if (!natural && *base != g_ExpNum_10)
        name = name + "_" + group(type, written(base, type), true, true);
    // Without parentheses the logarithm of x + 1 would read as ln x, plus 1. A quotient needs none
    // because the fraction itself groups it, in AsciiMath through the frac call form.
    const bool wrap = argument->type == ETSUM || argument->type == ETPRODUCT;
    const bool fracCall = !isTeX(type) && !wrap && argument->type == ETQUOTIENT;
    return MMathJax::concat(type, name, argument->printToMathJax(type, wrap, 0, 0, 0, fracCall));
}

// trigKind replaces the node's own kind when it is not 0. That is how an inverse node is written
// under the ordinary name with exponent -1, while a power node passes its own exponent for sin^2
// x.
CString MExpression::printToMathJaxTrigFunction(MMathJax::Type type, const MExpression* exponent,
                                                int trigKind) const
{
    const int kind = trigKind ? trigKind : this->type;
    if (!isTrigKind(kind) && !isInverseTrigKind(kind))
        return CString();
    const MExpression* argument = children[0];
    if (!argument)
        return illegalText(type);
    CString name = functionName(type, getTrigRatioAbbreviation(::getTrigRatioCode(kind)));
    if (exponent)
        name = name + "^" + group(type, written(exponent, type), true, true);
    // A trigonometric argument is wrapped too, so nested functions read sin(cos x).
    const bool wrap = argument->type == ETSUM || argument->type == ETPRODUCT || isTrigKind(argument->type);
    const bool fracCall = !isTeX(type) && !wrap && argument->type == ETQUOTIENT;
    return MMathJax::concat(type, name, argument->printToMathJax(type, wrap, 0, 0, 0, fracCall));
}

CString MExpression::printToMathJaxLimit(MMathJax::Type type) const
{
    const MExpression* variable = children[0];
    const MExpression* target = children[1];
    const MExpression* body = children[2];
    // A malformed limit yields a visible message instead of an empty text.
    if (this->type != ETLIMIT || children.count() < 3 || !variable || !target || !body)
        return MFancyText("Invalid Limit", MFancyText::bold | MFancyText::italic, 12, "Times New Roman", 255)
            .getTextBlockForMathJax(type);
    CString side;
    const MExpression* sideNode = children[3];
    // The side counts only with exactly four children. -1 gives "-", 1 gives "+", and any other
    // value leaves the limit two-sided.
    if (children.count() == 4 && sideNode) {
        if (*sideNode == g_ExpNum_Neg_1)
            side = "-";
        else if (*sideNode == g_ExpNum_1)
            side = "+";
    }
    // A limit reaches only as far as the next plus or division sign to a reader, so a body of that
    // shape is enclosed.
    const bool wrap =
        body->type == ETSUM || (body->type == ETQUOTIENT && body->divisionStyle == DSDIVIDESIGN);
    const CString targetText = written(target, type);
    // The subscript is left open here, because the side sign still has to go inside it; it is
    // closed just before the body is added. The result for x to 0 from the right is \lim_{x\to
    // 0^+}.
    CString result = isTeX(type)
                         ? MMathJax::concat(type, "\\lim_{" + written(variable, type) + "\\to", targetText)
                         : MMathJax::concat(type, "lim_(" + written(variable, type), "->", targetText);
    if (!side.IsEmpty()) {
        // The sign can sit directly on a simple target. A target such as a^2 already has a
        // superscript, and TeX refuses a second one on the same base.
        if (target->type == ETTERM && targetText.Find('^') < 0)
            result = MMathJax::concat(type, result, "^" + side);
        else
            // An empty group carries the sign: KaTeX refuses a superscript on the negative space alone.
            result = MMathJax::concat(type, result, (isTeX(type) ? "\\!{}^" : "{::}^") + side);
    }
    result += isTeX(type) ? "}" : ")";
    return MMathJax::concat(type, result, body->printToMathJax(type, wrap, 0, 0, 0, 0));
}

CString MExpression::printToMathJaxCompositionOfFunctions(MMathJax::Type type) const
{
    if (this->type != ETCOMPOSE)
        return CString();
    CString result;
    bool any = false;
    for (int i = 0; i < children.count(); ++i) {
        const MExpression* function = children[i];
        if (!function)
            continue;
        // The operator is written before every function but the first one written. Testing a flag
        // and not the index keeps it from leading the text when the first child is missing.
        if (any)
            result = MMathJax::concat(type, result, isTeX(type) ? "\\circ" : "@");
        // f and g stay bare in a composition, as do f^2 and f'. Anything longer is enclosed, so
        // that the operator clearly applies to all of it.
        const bool wrap = function->type != ETTERM && !isLonePowerOrDerivative(function);
        result = MMathJax::concat(type, result, function->printToMathJax(type, wrap, 0, 0, 0, 0));
        any = true;
    }
    return result;
}

CString MExpression::printToMathJaxDerivativeLagrange(MMathJax::Type type) const
{
    if (this->type != ETLAGRANGE || children.count() < 2)
        return CString();
    const MExpression* order = children[0];
    const MExpression* function = children[1];
    if (!order || !function)
        return illegalText(type);
    // A prime after a longer expression would seem to belong to its last symbol, so anything but a
    // lone variable is enclosed first.
    const CString result = function->printToMathJax(type, !function->isLoneVariable(1, 0), 0, 0, 0, 0);
    long n = 0;
    // The range keeps n - 1 within the three entries of the tables below. Orders outside it, and
    // orders that are not integers, take the exponent form.
    if (isRealIntegerTerm(order, n) && n >= 1 && n <= 3) {
        static const char* const texPrimes[] = {"'", "''", "'''"};
        static const char* const asciiPrimes[] = {"^'", "^\u2033", "^\u2034"};
        return MMathJax::concat(type, result, isTeX(type) ? texPrimes[n - 1] : asciiPrimes[n - 1]);
    }
    // The order keeps its parentheses inside the exponent, as in f^{(4)}, which tells a fourth
    // derivative from a fourth power.
    const CString orderText = order->printToMathJax(type, 1, 0, 0, 0, 0);
    return MMathJax::concat(type, result, isTeX(type) ? "^{" + orderText + "}" : "^(" + orderText + ")");
}

CString MExpression::printToMathJaxDerivativeLeibniz(MMathJax::Type type) const
{
    if (this->type != ETLEIBNIZ || children.count() < 3)
        return CString();
    const MExpression* order = children[0];
    const MExpression* function = children[1];
    const MExpression* variable = children[2];
    if (!order || !function || !variable)
        return illegalText(type);
    // A lone function goes into the numerator, as in dy/dx. Any other follows the fraction as its
    // operand, d/dx (x + 1), and is enclosed unless it is a logarithm or a trigonometric function.
    const bool loneFunction = function->isLoneVariable(1, 0);
    const bool wrapFunction = !loneFunction && function->type != ETLOG && !isTrigKind(function->type);
    const bool firstOrder = *order == g_ExpNum_1;
    const MExpression d(MTerm('d', 1));
    // Order 1 is not written. For order 2 of y by x this builds d^2 and x^2, which are joined
    // below to d^2 y over d x^2.
    const MExpression up = firstOrder ? d : MExpression(ETPOWER, new MExpression(d), new MExpression(*order));
    const MExpression low =
        firstOrder ? *variable : MExpression(ETPOWER, new MExpression(*variable), new MExpression(*order));
    std::unique_ptr<MExpression> singleNumerator;
    std::unique_ptr<MExpression> singleDenominator;
    getLeibnizSingleTerms(*this, singleNumerator, singleDenominator);

    const CString functionText = function->printToMathJax(type, wrapFunction, 0, 0, 0, 0);
    CString numerator;
    // A single term supplied by getLeibnizSingleTerms takes precedence over the pieces built
    // above. Numerator and denominator are decided independently.
    if (singleNumerator)
        numerator = singleNumerator->term.printToMathJax(type, 0, 0);
    else
        numerator =
            loneFunction ? MMathJax::concat(type, written(&up, type), functionText) : written(&up, type);
    const CString denominator = singleDenominator
                                    ? singleDenominator->term.printToMathJax(type, 0, 0)
                                    : MMathJax::concat(type, written(&d, type), written(&low, type));
    // Empty for a lone function, which would otherwise appear a second time after the fraction.
    const CString rest = loneFunction ? CString() : functionText;
    if (isTeX(type))
        return MMathJax::concat(type, "\\frac", MMathJax::makeTeXFracArgument(numerator),
                                MMathJax::makeTeXFracArgument(denominator), rest);
    return MMathJax::concat(type, group(type, numerator, true, true), "/",
                            group(type, denominator, true, true), rest);
}

CString MExpression::printToMathJaxGreatestInteger(MMathJax::Type type) const
{
    const MExpression* argument = children[0];
    if (!argument)
        return illegalText(type);
    const CString text = written(argument, type);
    const bool simple = argument->canBeSurroundedBySimpleTexParen();
    switch (getDrawingPreferences().greatIntStyle) {
    // canGetForMathJax refuses this style for AsciiMath, so the plain brackets there serve callers
    // that write without asking first.
    case MGreatestIntStyle::hollowBracket:
        if (!isTeX(type))
            return "[" + text + "]";
        // The commands ending in "str" are chosen for the same tall contents that take \left and
        // \right in the other styles.
        return simple ? MMathJax::concat(type, "\\llbracket", text, "\\rrbracket")
                      : MMathJax::concat(type, "\\llbracketstr", text, "\\rrbracketstr");
    case MGreatestIntStyle::singleBracket:
        return isTeX(type) && !simple ? "\\left[" + text + "\\right]" : "[" + text + "]";
    default:
        // "|__" and "__|" are the AsciiMath signs for the floor brackets.
        if (!isTeX(type))
            return MMathJax::concat(type, "|__", text, "__|");
        return simple ? MMathJax::concat(type, "\\lfloor", text, "\\rfloor")
                      : MMathJax::concat(type, "\\left\\lfloor", text, "\\right\\rfloor");
    }
}

CString MExpression::printToMathJaxFactorial(MMathJax::Type type) const
{
    const MExpression* argument = children[0];
    if (!argument)
        return illegalText(type);
    // A factorial binds like an exponent, so the same test decides on parentheses: the factorial
    // of x + 1 must read (x+1)!, not x+1!.
    return MMathJax::concat(
        type, argument->printToMathJax(type, argument->requiresParenWhenBaseOfExponent(), 0, 0, 0, 0), "!");
}

CString MExpression::printToMathJaxPermutation(MMathJax::Type type) const
{
    return helpPrintToMathJaxPermComb(type, 'P');
}

CString MExpression::printToMathJaxCombination(MMathJax::Type type) const
{
    return helpPrintToMathJaxPermComb(type, 'C');
}

// Both notations share this writer and differ only in the letter. For n = 5, r = 2 and 'C' the
// text is C(5,2), or the letter with 5 and 2 as subscripts on its left and right.
CString MExpression::helpPrintToMathJaxPermComb(MMathJax::Type type, char letter) const
{
    const MExpression* n = children[0];
    const MExpression* r = children[1];
    if (!n || !r)
        return illegalText(type);
    const CString nText = written(n, type);
    const CString rText = written(r, type);
    const CString name(letter);
    if (getDrawingPreferences().combinatoricsStyle == MCombinatoricsStyle::subscriptNotation) {
        // Joined, not pasted: n = \pi before the letter P would make the command \piP.
        const CString text =
            MMathJax::concat(type, (isTeX(type) ? "{_" : "{::}_") + group(type, nText, false, false), name,
                             "_" + group(type, rText, false, false));
        return isTeX(type) ? text + "}" : text;
    }
    // Both arguments must be low enough for plain parentheses in TeX. AsciiMath parentheses grow
    // with their contents, so there the plain form will do.
    const bool simple =
        !isTeX(type) || (n->canBeSurroundedBySimpleTexParen() && r->canBeSurroundedBySimpleTexParen());
    const CString open = simple ? "(" : "\\left(";
    const CString close = simple ? ")" : "\\right)";
    return MMathJax::concat(type, MMathJax::concat(type, name, open, nText, ","), rText, close);
}
