// TeX and AsciiMath text of expressions: the entry points, the dispatch by node kind, the writers of terms,
// sums, products, quotients and powers, and the tree tests the writers consult. Parentheses, signs and
// stacked fractions are decided by the layout predicates that the drawing asks too.

#include "math/engine/MExpression.h"

#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MExpressionTextSupport.h"

using namespace MExpressionDraw;
using namespace MExpressionText;

namespace MExpressionText {

// Writes a node with every option off, and lets callers pass a possibly null child without testing
// it.
CString written(const MExpression* node, MMathJax::Type type)
{
    return node ? node->printToMathJax(type, 0, 0, 0, 0, 0) : illegalText(type);
}

} // namespace MExpressionText

namespace {

bool isPlainNumberTerm(const MExpression* node)
{
    return node && node->type == ETTERM && node->term.isNumber(1, 1);
}

// The value-object kinds (matrix ... 3-D vector).
bool isLeafKind(const MExpression& node)
{
    return node.type != ETTERM && node.isLeafNode();
}

// The kinds that have a writer of their own (leaves included); anything else is written as illegal.
bool isWrittenKind(const MExpression& node)
{
    // Relies on the order of the enumeration: the kinds from ETSUM to ETNORM must stay together. A
    // kind placed between them counts as written, so it needs a case in printToMathJax too.
    return (node.type >= ETSUM && node.type <= ETNORM) || isLeafKind(node);
}

// The value object of a matrix, summation, evaluation or integral leaf, which writes its own text; null
// for other kinds and for a leaf without its object (written as nothing and refused).
MPrintable* writtenLeafObject(const MExpression& node)
{
    switch (node.type) {
    case ETMATRIX:
        return node.matrix;
    case ETSUMMATION:
        return node.summation;
    case ETEVALUATION:
        return node.evaluation;
    case ETINTEGRAL:
        return node.integral;
    default:
        return nullptr;
    }
}

bool isVectorLeaf(const MExpression& node)
{
    return node.type == ETVECTORVAR || node.type == ETVECTOR2D || node.type == ETVECTOR3D;
}

// Picks the object by which pointer is set, not by kind, so call it only after isVectorLeaf. A
// vector leaf without an object gives false.
bool canGetVectorLeafText(const MExpression& node, MMathJax::Type type)
{
    if (node.vectorVar)
        return node.vectorVar->canGetForMathJax(type);
    if (node.vector2D)
        return node.vector2D->canGetForMathJax(type);
    return node.vector3D && node.vector3D->canGetForMathJax(type);
}

// Empty for other kinds.
CString vectorLeafText(const MExpression& node, MMathJax::Type type)
{
    if (node.type == ETVECTORVAR && node.vectorVar)
        return node.vectorVar->getForMathJaxInsideMathOnly(type);
    if (node.type == ETVECTOR2D && node.vector2D)
        return node.vector2D->getForMathJaxInsideMathOnly(type);
    if (node.type == ETVECTOR3D && node.vector3D)
        return node.vector3D->getForMathJaxInsideMathOnly(type);
    return CString();
}

bool isIntegralOrSummation(const MExpression* node)
{
    return node && (node->type == ETINTEGRAL || node->type == ETSUMMATION);
}

// Looks only at the first two children themselves, not deeper. These are the numerator and
// denominator of a quotient, or the two arguments of a permutation or combination.
bool hasIntegralOrSummationChild(const MExpression& node)
{
    return isIntegralOrSummation(node.children[0]) || isIntegralOrSummation(node.children[1]);
}

} // namespace

CString MExpression::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return printToMathJax(type, 0, 0, 0, 0, 0);
}

// The flags let a parent settle signs and parentheses. Under NPPARENS a lone -3 is written "(-3)".
// With unsignedForm the parent has already written the minus, and with noNegativeParens the
// surrounding notation separates the number well enough. The kinds that do not take a flag ignore
// it.
CString MExpression::printToMathJax(MMathJax::Type type, int wrapInParens, int unsignedForm,
                                    int omitUnitCoefficient, int noNegativeParens, int fracCallForm) const
{
    if (wrapInParens) {
        // A term goes straight to its own writer here. Through the ETTERM case below, -3 could get
        // the negative-number parentheses as well and come out with two pairs.
        if (this->type == ETTERM)
            return enclose(type, term.printToMathJax(type, unsignedForm, omitUnitCoefficient),
                           term.canBeSurroundedBySimpleTexParen());
        // The inner call passes 0 for wrapInParens, which ends the recursion after one step. The
        // frac call form is dropped too, since the parentheses now hold the fraction together.
        return enclose(type, printToMathJax(type, 0, unsignedForm, omitUnitCoefficient, noNegativeParens, 0),
                       canBeSurroundedBySimpleTexParen());
    }
    switch (this->type) {
    case ETTERM: {
        const CString text = term.printToMathJax(type, unsignedForm, omitUnitCoefficient);
        // unsignedForm cancels these parentheses because no minus is left to enclose. Parentheses
        // for imaginary terms are decided separately and ignore both flags.
        const bool negativeNumber = !noNegativeParens && negativeParens == NPPARENS && term.isNumber(1, 1) &&
                                    term.getCoef().hasNegativeRealValue() && !unsignedForm;
        const bool imaginary = imaginaryParens == IPPARENS && term.isImaginary();
        return negativeNumber || imaginary ? enclose(type, text, term.canBeSurroundedBySimpleTexParen())
                                           : text;
    }
    case ETSUM:
        return printToMathJaxAddition(type);
    case ETPRODUCT:
        return printToMathJaxMultiply(type, unsignedForm);
    case ETQUOTIENT:
        return printToMathJaxDivision(type, unsignedForm, fracCallForm);
    case ETPOWER:
        return printToMathJaxExponent(type);
    case ETABS:
    case ETNORM:
        return printToMathJaxAbs(type);
    case ETROOT:
        return printToMathJaxRoot(type);
    case ETLOG:
        return printToMathJaxLog(type);
    case ETLIMIT:
        return printToMathJaxLimit(type);
    case ETCOMPOSE:
        return printToMathJaxCompositionOfFunctions(type);
    case ETLAGRANGE:
        return printToMathJaxDerivativeLagrange(type);
    case ETLEIBNIZ:
        return printToMathJaxDerivativeLeibniz(type);
    case ETGREATESTINTEGER:
        return printToMathJaxGreatestInteger(type);
    case ETFACTORIAL:
        return printToMathJaxFactorial(type);
    case ETPERMUTATION:
        return printToMathJaxPermutation(type);
    case ETCOMBINATION:
        return printToMathJaxCombination(type);
    default:
        break;
    }
    if (isTrigKind(this->type))
        return printToMathJaxTrigFunction(type, nullptr, 0);
    // An inverse is written as the ordinary function raised to -1, so the address of the shared
    // constant -1 serves as the exponent.
    if (isInverseTrigKind(this->type))
        return printToMathJaxTrigFunction(type, &g_ExpNum_Neg_1, getInverseTrigFunction());
    // A leaf of these kinds without its object gets null here and goes on to the empty text below.
    if (MPrintable* object = writtenLeafObject(*this))
        return object->getForMathJaxInsideMathOnly(type);
    if (const CString vector = vectorLeafText(*this, type); !vector.IsEmpty())
        return vector;
    // The other value objects do not write themselves yet, and canGetForMathJax refuses them meanwhile.
    if (isLeafKind(*this))
        return CString();
    return illegalText(type);
}

// The sign between two children is written while handling the left one, and the right one is then
// written without its own. For x and -3 the first round gives "x-" and the second adds "3".
CString MExpression::printToMathJaxAddition(MMathJax::Type type) const
{
    if (this->type != ETSUM)
        return CString();
    CString result;
    const int count = children.count();
    for (int i = 0; i < count; ++i) {
        const MExpression* child = children[i];
        if (!child)
            continue;
        // Only a leading negative fraction of two plain numbers is wrapped, such as -1/2 at the
        // start. Later ones lose their minus to the separator.
        const bool wrap = i == 0 && negativeParens == NPPARENS && child->startsNegative() &&
                          child->type == ETQUOTIENT && isPlainNumberTerm(child->children[0]) &&
                          isPlainNumberTerm(child->children[1]);
        // Must use the same test as the separator below. If the two disagreed, a minus would be
        // written twice or lost.
        const bool unsignedChild = i > 0 && child->startsNegative();
        result = MMathJax::concat(type, result, child->printToMathJax(type, wrap, unsignedChild, 0, 0, 0));
        if (i < count - 1) {
            const MExpression* next = children[i + 1];
            result = MMathJax::concat(type, result, next && next->startsNegative() ? "-" : "+");
        }
    }
    return result;
}

CString MExpression::printToMathJaxMultiply(MMathJax::Type type, int unsignedForm) const
{
    if (this->type != ETPRODUCT)
        return CString();
    CString sign;
    switch (multiplicationSign) {
    case MSDOT:
        sign = isTeX(type) ? "\\cdot" : "*";
        break;
    case MSCROSS:
        sign = isTeX(type) ? "\\times" : "xx";
        break;
    case MSNONE:
        break;
    default:
        // An unknown sign style makes the whole product empty rather than writing it with a
        // guessed sign.
        return CString();
    }
    const MExpression* first = children[0];
    const bool firstIsTerm = first && first->type == ETTERM;
    const bool firstIsMinusOne = firstIsTerm && first->term.isValueUnsimplified(-1);
    // Only these three kinds are asked to leave out their own minus; a first factor of another
    // kind is written as usual.
    const bool unsignedFirst =
        unsignedForm && first &&
        (first->type == ETQUOTIENT || first->type == ETTERM || first->type == ETPRODUCT);
    // Marks a leading 1 that need not be seen. Without a multiplication sign the loop skips that
    // factor altogether, so 1, x, y gives "xy"; with a sign, its writer is told to omit the unit.
    bool unitFirst = firstIsTerm && first->term.isValueUnsimplified(1);
    // A leading -1 joins the rule only if its minus survives. With no multiplication sign and a
    // signed form the loop would skip the factor and lose the minus with it, so the flag stays
    // false.
    if (firstIsMinusOne && (multiplicationSign != MSNONE || unsignedForm))
        unitFirst = true;
    // Where negative numbers take parentheses, a signed -1 is written out so that there is a
    // number to enclose.
    if (firstIsMinusOne && !unsignedFirst && negativeParens == NPPARENS)
        unitFirst = false;

    const int count = children.count();
    CString result;
    MExpression scratch;
    for (int i = 0; i < count; ++i) {
        MExpression* factor = children[i];
        if (!factor)
            continue;
        // When the leading unit is not written, the second of two factors has nothing directly
        // before it. It is therefore asked under the rules for a dot, not those for factors
        // standing side by side.
        const bool wrap = i == 1 && count == 2 && unitFirst && multiplicationSign == MSNONE
                              ? factor->requiresParenInProduct(0, unsignedForm, MSDOT)
                              : factor->requiresParenInProduct(i == 0, unsignedForm, multiplicationSign);
        const int unitHere = i == 0 ? unitFirst : 0;
        if (!(unitHere && multiplicationSign == MSNONE))
            result = MMathJax::concat(
                type, result, factor->printToMathJax(type, wrap, i == 0 ? unsignedFirst : 0, unitHere, 0, 0));
        // For the last factor this reads one place past the end and counts on the list giving null
        // there; the null then keeps a sign from trailing the product.
        MExpression* next = children[i + 1];
        if (multiplicationSign != MSNONE && next && useMultDotBetween(factor, next, i, unitHere, scratch))
            result = MMathJax::concat(type, result, sign);
    }
    return result;
}

CString MExpression::printToMathJaxDivision(MMathJax::Type type, int unsignedForm, int fracCallForm) const
{
    if (this->type != ETQUOTIENT)
        return CString();
    const MExpression* numerator = children[0];
    const MExpression* denominator = children[1];
    if (!numerator || !denominator)
        return illegalText(type);
    // The layout settles in one place whether the fraction is stacked, which parts are wrapped and
    // where the minus goes, so the text agrees with the drawing.
    const QuotientLayout layout = getQuotientLayout(*this, unsignedForm);
    const bool wrapN = layout.wrapNumerator;
    const bool wrapD = layout.wrapDenominator;
    if (!layout.stacked) {
        const CString nText = numerator->printToMathJax(type, wrapN, layout.numeratorUnsigned, 0, 0, 0);
        const CString dText = denominator->printToMathJax(type, wrapD, 0, 0, 0, 0);
        return MMathJax::concat(type, nText, isTeX(type) ? "\\div" : "-:", dText);
    }
    // A minus pulled out of the numerator goes before the fraction. In x + -3/4 the sum has
    // already written it and asks for the unsigned form, so it is not repeated.
    const CString result = layout.pullMinus && !unsignedForm ? "-" : "";
    // The fraction bar separates the parts, so a negative number needs no parentheses of its own.
    CString nText = numerator->printToMathJax(type, wrapN, layout.numeratorUnsigned, 0, 1, 0);
    CString dText = denominator->printToMathJax(type, wrapD, 0, 0, 1, 0);
    CString fraction;
    if (isTeX(type)) {
        auto part = [type](const MExpression* node, const CString& text) {
            // TeX sets the parts of a fraction smaller, which would squeeze limits, integrals and
            // summations. \displaystyle restores their full size.
            return node->hasShrinkingTeXCommand() ? MMathJax::concat(type, "{\\displaystyle", text, "}")
                                                  : MMathJax::makeTeXFracArgument(text);
        };
        fraction = MMathJax::concat(type, "\\frac", part(numerator, nText), part(denominator, dText));
    } else if (fracCallForm) {
        // The logarithm and trigonometric writers ask for this form. After a function name "a/b"
        // could bind only a to the name, while frac(a)(b) is a single argument.
        fraction = "frac(" + nText + ")(" + dText + ")";
    } else {
        // AsciiMath uses up one pair of parentheses around each side of "/" for grouping and does
        // not show it. A sum x+1 over 2 therefore becomes "(x+1)/2", and a part that must show
        // parentheses needs a second pair.
        if (wrapN || !MMathJax::isOneAsciiMathElement(nText, true, true) ||
            (!layout.numeratorUnsigned && numerator->beginsWithMinus()))
            nText = "(" + nText + ")";
        if (wrapD || !MMathJax::isOneAsciiMathElement(dText, true, true))
            dText = "(" + dText + ")";
        fraction = nText + "/" + dText;
    }
    return MMathJax::concat(type, result, fraction);
}

CString MExpression::printToMathJaxExponent(MMathJax::Type type) const
{
    if (this->type != ETPOWER)
        return CString();
    const MExpression* base = children[0];
    const MExpression* exponent = children[1];
    if (!base || !exponent)
        return illegalText(type);
    long n = 0;
    // The square of sin x is written with the exponent on the name. Only positive integers
    // qualify, because a -1 in that place would read as the inverse function.
    if (isTrigKind(base->type) && isPositiveIntegerTerm(exponent, n))
        return base->printToMathJaxTrigFunction(type, exponent, 0);
    const CString baseText = base->printToMathJax(type, base->requiresParenWhenBaseOfExponent(), 0, 0, 0, 0);
    CString exponentText = written(exponent, type);
    if (isTeX(type)) {
        if (exponent->hasShrinkingTeXCommand())
            return MMathJax::concat(type, baseText, "^{\\displaystyle", exponentText, "}");
        // Without braces TeX raises just one element: x^2 is right, but x^10 would raise only the
        // 1, so longer exponents go into braces.
        if (MMathJax::isOneTexElement(exponentText))
            return MMathJax::concat(type, baseText, "^", exponentText);
        return MMathJax::concat(type, baseText, "^{", exponentText, "}");
    }
    // Parentheses do the grouping in AsciiMath: n+1 as an exponent of x gives "x^(n+1)".
    if (!MMathJax::isOneAsciiMathElement(exponentText, false, false))
        exponentText = "(" + exponentText + ")";
    return MMathJax::concat(type, baseText, "^", exponentText);
}

// Tells beforehand whether the whole tree can be written in this notation. One refusal anywhere
// below refuses the whole, so a new case in the writers needs a matching answer here.
bool MExpression::canGetForMathJax(MMathJax::Type type)
{
    if (this->type == ETTERM)
        return term.canGetForMathJax(type);
    if (MPrintable* object = writtenLeafObject(*this))
        return object->canGetForMathJax(type);
    if (isVectorLeaf(*this))
        return canGetVectorLeafText(*this, type);
    // Leaves that can write themselves have returned by now. A leaf that gets this far lacks its
    // object and is refused.
    if (!isWrittenKind(*this) || isLeafKind(*this))
        return false;
    // The refusals in this block hold for AsciiMath only; the same trees can still be written as
    // TeX.
    if (!isTeX(type)) {
        const MDrawingPreferences preferences = getDrawingPreferences();
        if (this->type == ETGREATESTINTEGER && preferences.greatIntStyle == MGreatestIntStyle::hollowBracket)
            return false;
        if (this->type == ETQUOTIENT && useDivisionLine() && hasIntegralOrSummationChild(*this))
            return false;
        if ((this->type == ETPERMUTATION || this->type == ETCOMBINATION) &&
            preferences.combinatoricsStyle == MCombinatoricsStyle::subscriptNotation &&
            hasIntegralOrSummationChild(*this))
            return false;
        // Read before the kind is known, so nodes with a single child rely on the list giving null
        // here. The exponent is searched with findFunction, not just tested for its own kind as
        // the quotient is.
        const MExpression* exponent = children[1];
        if (this->type == ETPOWER && exponent &&
            (exponent->findFunction(ETINTEGRAL) || exponent->findFunction(ETSUMMATION)))
            return false;
    }
    for (int i = 0; i < children.count(); ++i) {
        // A missing child refuses the tree, although some writers would skip it or put the illegal
        // text in its place.
        if (!children[i] || !children[i]->canGetForMathJax(type))
            return false;
    }
    return true;
}

// True when ordinary parentheses are tall enough for the TeX text, so no \left and \right are
// needed. The bar, floor and combination writers ask this as well. Powers, roots and bars fall to
// the default and give false.
bool MExpression::canBeSurroundedBySimpleTexParen() const
{
    // A missing child counts as a no, which leads to the stretching form.
    auto allChildrenCan = [this] {
        for (int i = 0; i < children.count(); ++i) {
            if (!children[i] || !children[i]->canBeSurroundedBySimpleTexParen())
                return false;
        }
        return true;
    };
    switch (type) {
    case ETTERM:
        return term.canBeSurroundedBySimpleTexParen();
    case ETQUOTIENT:
        // A fraction set on one line with a division sign stays low; a stacked one does not.
        return divisionStyle == DSDIVIDESIGN && allChildrenCan();
    case ETSUM:
    case ETPRODUCT:
    case ETLOG:
    case ETCOMPOSE:
    case ETGREATESTINTEGER:
    case ETFACTORIAL:
    case ETPERMUTATION:
    case ETCOMBINATION:
        return allChildrenCan();
    case ETEVALUATION:
        return evaluation && evaluation->canBeSurroundedBySimpleTexParen();
    case ETVECTORVAR:
        return vectorVar && vectorVar->canBeSurroundedBySimpleTexParen();
    case ETVECTOR2D:
        return vector2D && vector2D->canBeSurroundedBySimpleTexParen();
    case ETVECTOR3D:
        return vector3D && vector3D->canBeSurroundedBySimpleTexParen();
    default:
        // The other value objects stack or stretch, so they need \left.
        return isTrigKind(type) && allChildrenCan();
    }
}

// Searches the tree for something TeX would set smaller inside a fraction or an exponent. One hit
// at any depth makes those writers put \displaystyle around the whole part.
bool MExpression::hasShrinkingTeXCommand() const
{
    if (type == ETTERM)
        return term.hasShrinkingTeXCommand();
    if (type == ETSUMMATION || type == ETLIMIT || type == ETINTEGRAL)
        return true;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasShrinkingTeXCommand())
            return true;
    }
    return false;
}
