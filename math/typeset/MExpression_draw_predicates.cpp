// The layout predicates: where parentheses, multiplication signs and stacked fractions go. The drawing and
// the TeX and AsciiMath output both ask these, so that the two forms of an expression agree.

#include "math/engine/MExpression.h"

#include "math/objects/MEvaluation.h"
#include "math/typeset/MExpressionDrawSupport.h"

using namespace MExpressionDraw;

namespace {

bool isTerm(const MExpression* node)
{
    return kindOf(node) == ETTERM;
}

bool isTrigOrInverse(const MExpression* node)
{
    return node && (isTrigKind(node->type) || isInverseTrigKind(node->type));
}

// A power whose base is a term 1 times one letter to the power 1 (or i).
bool isPowerWithLoneBase(const MExpression* node)
{
    const MExpression* base = baseOf(node);
    return base && base->isLoneVariable(1, 1);
}

bool isPowerWithBaseOfKind(const MExpression* node, int kind)
{
    return kindOf(baseOf(node)) == kind;
}

bool isPowerWithTrigOrInverseBase(const MExpression* node)
{
    return isTrigOrInverse(baseOf(node));
}

// A power of a trig function that needs no parentheses of its own: the exponent stands after the name.
bool isPlainPowerOfTrig(const MExpression* node)
{
    return node && node->isPowerOfTrigFunctionAndDoesntRequireParen();
}

bool isImaginaryUnit(const MExpression* node)
{
    return isTerm(node) && node->term == g_TermVar_i;
}

bool isImaginaryInParens(const MExpression* node)
{
    return isTerm(node) && node->imaginaryParens == IPPARENS && node->term.isImaginary();
}

bool isPermutationOrCombination(const MExpression* node)
{
    return kindOf(node) == ETPERMUTATION || kindOf(node) == ETCOMBINATION;
}

} // namespace

// Walks down the first children of nested products and quotients until it meets another kind of
// node. Only a term with a negative real coefficient counts there, so (-2/3)·x gives true by way
// of the quotient and then the term -2. A sum or a power in that place gives false whatever it
// begins with, and so does a null child.
bool MExpression::startsNegative() const
{
    const MExpression* node = this;
    while (node && (node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return node && node->type == ETTERM && node->term.getCoef().hasNegativeRealValue();
}

bool MExpression::isSimpleFraction() const
{
    const MExpression* numerator = children[0];
    const MExpression* denominator = children[1];
    return type == ETQUOTIENT && isTerm(numerator) && isTerm(denominator) && numerator->term.isNumber(1, 1) &&
           denominator->term.isNumber(1, 1);
}

// Besides a plain number over a number, this accepts a product of exactly two children whose first
// is the term 1 or -1, so -1 · (2/3) counts as the fraction -2/3. Any other factor in front, as in
// 5 · (2/3), makes it an ordinary product.
bool MExpression::isAnyFraction() const
{
    if (isSimpleFraction())
        return true;
    if (type != ETPRODUCT || children.count() != 2)
        return false;
    const MExpression* unit = children[0];
    const MExpression* quotient = children[1];
    return isTerm(unit) && (unit->term == g_TermNum_1 || unit->term == g_TermNum_Neg_1) && quotient &&
           quotient->isSimpleFraction();
}

bool MExpression::useDivisionLine() const
{
    if (divisionStyle == DSFRACTIONBAR)
        return true;
    // Under the mixed style only a quotient of two terms is stacked: x/2 gets a bar, while (x+1)/2
    // goes on one line because its numerator is a sum. A mixed number such as 1 1/2 in either part
    // also keeps it on one line. Styles other than these two do not stack.
    if (divisionStyle != DSMIXED)
        return false;
    const MExpression* numerator = children[0];
    const MExpression* denominator = children[1];
    return isTerm(numerator) && isTerm(denominator) &&
           numerator->term.getCoef().getType() != MNumber::Mixed &&
           denominator->term.getCoef().getType() != MNumber::Mixed;
}

bool MExpression::requiresParenWhenBaseOfExponent() const
{
    switch (type) {
    case ETTERM:
        break;
    case ETABS:
    case ETMATRIX:
    case ETGREATESTINTEGER:
    case ETNORM:
        return false;
    default:
        return true;
    }
    // Must come before the imaginary test below, which asks for parentheses, so that this one term
    // can stand bare under an exponent.
    if (term == g_TermVar_i)
        return false;
    const MNumber coefficient = term.getCoef();
    if (term.isImaginary() || coefficient.getType() == MNumber::Mixed)
        return true;
    // A plain number is judged by its sign: 5 needs no parentheses, but -5 does, since -5² would
    // read as the negative of 5².
    if (!term.hasAnyVars(0) && !coefficient.hasNegativeRealValue())
        return false;
    // What is left contains a variable or is a negative number. Only a single variable of degree 1
    // with coefficient 1 stays bare: x passes, whereas 2x, xy and x² fall through and are wrapped.
    if (coefficient.isValueUnsimplified(1) && term.countVars(0, 0) == 1 && term.getDegree(0) == 1)
        return false;
    return true;
}

bool MExpression::isPowerOfTrigFunctionAndDoesntRequireParen() const
{
    // Only there because isPositiveIntegerTerm wants somewhere to put the exponent's value; this
    // method uses just the yes or no. PDOutputExponent makes the same test before it hands the
    // power to the trig drawing, so the two have to change together.
    long n = 0;
    return type == ETPOWER && isTrigKind(kindOf(children[0])) && isPositiveIntegerTerm(children[1], n);
}

bool MExpression::requiresParensWhenParameterToTrigFunction() const
{
    return type == ETSUM || type == ETPRODUCT || isTrigKind(type);
}

// Both flags must be set, and the node must be a term, quotient or product. PDOutputMultiply
// passes its own unsignedForm as a, so the first factor drops its minus only when the caller shows
// that minus itself.
bool MExpression::willSuppressNegativeInProduct(int a, int b) const
{
    return a && b && (type == ETTERM || type == ETQUOTIENT || type == ETPRODUCT);
}

bool MExpression::requiresParenInProduct(int isFirst, int unsignedForm, int sign) const
{
    // With no sign between the factors, parentheses are what separates them, so nearly everything
    // is wrapped. The exception is a power whose base is already wrapped: (x+1)² goes as it is,
    // but x² becomes (x²).
    if (sign == MSNONE) {
        if (type != ETPOWER || isPowerOfTrigFunctionAndDoesntRequireParen())
            return true;
        // A power whose base brings its own parentheses needs no more.
        const MExpression* base = children[0];
        return !(base && base->requiresParenWhenBaseOfExponent());
    }
    if (type == ETSUM || type == ETCOMPOSE)
        return true;
    // A first factor whose minus is drawn elsewhere has nothing left to enclose, so this exit
    // comes before the fraction test. Otherwise a fraction such as -2/3 is wrapped; a single
    // negative term like -3 is not decided here and gives false.
    if (negativeParens == NPPARENS) {
        if (isFirst && unsignedForm && (type == ETPRODUCT || type == ETQUOTIENT || type == ETTERM))
            return false;
        if (isAnyFraction() && startsNegative())
            return true;
    }
    return type == ETPRODUCT && !isFirst && containsType(ETMATRIX);
}

// Returns true when a sign goes between two neighbouring factors and false when they stand side by
// side. The first rule that matches wins, so order matters: the narrow "no sign" cases come before
// the broad kind-by-kind ones. For 2 and (x+1)² the first rule answers false; moved below the term
// rules, it would lose to the one that gives a sign before a power. The index is that of the left
// factor, and unitFirst says that this factor is a leading 1 or -1 that counts as a unit.
bool MExpression::useMultDotBetween(MExpression* left, MExpression* right, int index, int unitFirst,
                                    MExpression& scratch) const
{
    if (!left || !right)
        return false;
    const int l = left->type;
    const int r = right->type;
    const bool leftTerm = l == ETTERM;
    const bool leftFraction = !leftTerm && left->isAnyFraction();

    if (leftTerm && (isPowerWithTrigOrInverseBase(right) || isPowerWithBaseOfKind(right, ETSUM)))
        return false;
    if (leftFraction && isPowerWithBaseOfKind(right, ETSUM))
        return false;
    if (leftTerm && isPowerWithLoneBase(right))
        return false;
    if (leftTerm && index == 0 && isImaginaryInParens(right))
        return false;
    if (isImaginaryInParens(left) && isImaginaryInParens(right))
        return false;
    if (leftTerm && !left->term.hasAnyVars(1) && r == ETEVALUATION && right->evaluation &&
        right->evaluation->getStyle() == MEvaluation::atPoint)
        return false;
    // Keeps x²y³ together; the later rule for a power followed by a power would put a sign there.
    if (isPowerWithLoneBase(left) && isPowerWithLoneBase(right))
        return false;
    if (l == ETSUM && isPowerWithBaseOfKind(right, ETSUM))
        return false;
    if (l == ETQUOTIENT && r == ETSUM)
        return false;
    if (leftFraction && (isPowerWithLoneBase(right) || r == ETROOT))
        return false;
    if (l == ETFACTORIAL && r == ETFACTORIAL)
        return false;
    if (isTrigKind(l) && (isTrigKind(r) || isPowerWithTrigOrInverseBase(right)))
        return false;
    if (isPlainPowerOfTrig(left) && isPowerWithTrigOrInverseBase(right))
        return false;
    // Reached for a trig power whose exponent is not a positive whole number, such as (sin x)^-1.
    // A trig function after it gets a sign, but a second power of this sort does not.
    if (isTrigKind(kindOf(baseOf(left))) && !isPlainPowerOfTrig(left)) {
        if (isTrigKind(r))
            return true;
        if (isTrigKind(kindOf(baseOf(right))) && !isPlainPowerOfTrig(right))
            return false;
    }
    if (leftTerm && !unitFirst) {
        if (r == ETQUOTIENT || r == ETPRODUCT || r == ETPOWER)
            return true;
        // The one pair of terms set side by side is a number before a variable: 2 and x give 2x,
        // while 2 and 3, x and 3, or x and y get a sign. A leading unit skips this whole block.
        if (r == ETTERM)
            return !(left->endsWithNumber() && right->beginsWithVariable());
    }
    if (l == ETPOWER && (r == ETPRODUCT || r == ETQUOTIENT || r == ETPOWER || r == ETTERM))
        return true;

    bool goOn = true;
    if (l == ETQUOTIENT) {
        if (r == ETSUM || r == ETQUOTIENT || r == ETPOWER)
            return true;
        if (r == ETTERM) {
            if (isImaginaryUnit(right))
                return false;
            // After a quotient, 1/2 and x stay side by side, but 1/2 and 3 get a sign, and so do
            // x/2 and y because the left part already holds a variable.
            if (!right->beginsWithVariable() || left->countVars(0, 1) > 0)
                return true;
        } else if (r == ETVECTORVAR) {
            return false;
        } else if (right->beginsWithMinus() || !right->beginsWithVariable() || r == ETPRODUCT) {
            return true;
        }
    }
    if (l == ETPRODUCT) {
        if (r == ETPRODUCT || r == ETQUOTIENT || r == ETPOWER || r == ETTERM)
            return true;
        // A root after a product gets a sign here only if the product itself contains a root. The
        // scratch expression is handed to findFunction and not read in this method.
        if (r == ETROOT && left->findFunction(ETROOT, scratch, 0))
            return true;
        if (index == 0 && r == ETMATRIX)
            return true;
    }
    if (l == ETSUM) {
        if ((r == ETTERM || r == ETPOWER || r == ETPRODUCT) && !right->beginsWithVariable())
            return true;
        if (r == ETQUOTIENT || r == ETMATRIX)
            return true;
    }
    if (l == ETABS) {
        const MExpression* base = baseOf(right);
        if (r == ETTERM || r == ETABS || r == ETQUOTIENT ||
            (r == ETPOWER && base && !base->requiresParenWhenBaseOfExponent()))
            return true;
        goOn = false;
    }
    if (goOn && l == ETROOT) {
        const MExpression* base = baseOf(right);
        // A power with a term as its base is left out on purpose of this rule's sign: √2 and x get
        // one, but √2 and x² do not.
        if (r == ETPRODUCT || r == ETQUOTIENT || r == ETTERM || r == ETROOT || r == ETVECTORVAR ||
            (r == ETPOWER && base && !base->requiresParenWhenBaseOfExponent() && base->type != ETTERM))
            return true;
    }
    if (goOn) {
        switch (l) {
        case ETLOG:
        case ETSUMMATION:
        case ETLIMIT:
        case ETEVALUATION:
        case ETLAGRANGE:
        case ETLEIBNIZ:
        case ETINTEGRAL:
            return true;
        case ETMATRIX:
            return !(r == ETTERM && right->beginsWithVariable());
        case ETGREATESTINTEGER:
            if (r == ETTERM || r == ETGREATESTINTEGER)
                return true;
            break;
        default:
            if (isTrigOrInverse(left))
                return true;
            break;
        }
    }

    // The rules for what follows on the right.
    if (!unitFirst && (r == ETSUMMATION || r == ETLAGRANGE || r == ETLEIBNIZ))
        return true;
    if (!unitFirst && (r == ETLIMIT || r == ETEVALUATION))
        return true;
    // Here a term before an integral needs no sign, as in 3∫, whereas a root or another kind
    // before it does.
    if (r == ETINTEGRAL || r == ETLIMIT || r == ETEVALUATION) {
        if (!leftTerm)
            return true;
    } else if (l == ETFACTORIAL || r == ETFACTORIAL) {
        return true;
    }
    return isPermutationOrCombination(left) || isPermutationOrCombination(right);
}
