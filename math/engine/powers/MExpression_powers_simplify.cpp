/*
 * Rewrites power nodes and absolute values in place. The power rules run in a fixed order from
 * applyPowerRules; each one tests the node's shape again, because an earlier rule may have turned
 * the power into a root, a quotient or a product. A rule that has built a new structure mostly
 * hands the node to finishRewrite, which factors or simplifies it according to the context code,
 * so one rule can set off the whole pipeline again. The rules share a cautious sign test,
 * isNonNegative, which decides where an even root must keep |a|. Children are raw pointers owned
 * by their list, so they are detached before a node is taken apart.
 */
#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <cmath>

namespace {

bool isTermLeaf(const MExpression* e, const MTerm& value)
{
    return e && e->type == ETTERM && e->term == value;
}

// Multiplies in place by -1: a term changes its sign, anything else becomes the product -1 * it.
void negate(MExpression& e)
{
    if (e.type == ETTERM) {
        e.term.changeSign();
        // The term is edited directly, so the node has to be told separately that it has changed.
        e.markRewritten();
    } else {
        e *= g_ExpNum_Neg_1;
    }
}

// A number exponent whose lowest-terms denominator is even (a decimal without such a fraction counts too):
// raising a^(2k) to it keeps the sign of a only through |a|, as (x^2)^(1/2) is |x|, not x.
bool hasEvenDenominator(const MExpression& exponent)
{
    long whole = 0;
    double value = 0;
    // An integer has denominator 1, and an exponent without a decimal value tells nothing about
    // its denominator; both answer false.
    if (exponent.isInteger(whole) || !exponent.asDecimal(value, 0, 0))
        return false;
    long numerator = 0;
    long denominator = 0;
    // 0.75 is 3/4 and answers true, 2/3 answers false. A decimal for which no fraction is found
    // counts as even, which errs towards keeping |a|.
    return !decimalToFraction(value, numerator, denominator) || denominator % 2 == 0;
}

// A power of even numerator (x^2, x^(2/3)) is never negative.
bool isEvenNumberPower(const MExpression& exponent)
{
    double value = 0;
    long numerator = 0;
    long denominator = 0;
    // 2/3 has numerator 2 and passes, 3/2 does not. Unlike in hasEvenDenominator, a decimal
    // without a fraction answers false here.
    return exponent.asDecimal(value, 0, 0) && decimalToFraction(value, numerator, denominator) &&
           numerator % 2 == 0;
}

bool keepsAbsOnEvenRoots(const MSimplificationOptions* options)
{
    // Null options keep the absolute value, the form that also holds for a negative base.
    return !options || options->absOnEvenRoots;
}

// A number raised to a numeric exponent that has no real value ((-6)^1.5) would make the distributed form
// illegal where the whole power is defined; such a power is not distributed.
bool distributesToAValue(const MExpression& number, const MExpression& exponent)
{
    double value = 0;
    // An exponent without a decimal value gives nothing to compute, so it does not block the
    // distribution.
    if (!exponent.asDecimal(value, 0, 0))
        return true;
    return (number ^ exponent).asDecimal(value, 0, 0);
}

// (a^b)^c: the inner power node becomes the unsimplified product b * c and the node's children a and that
// product; returns the product, or null when the node is not a power of a power.
MExpression* mergeDoubleExponent(MExpression& node)
{
    // The whole shape is checked before anything is detached, so a null result leaves the node
    // untouched.
    if (node.type != ETPOWER || node.children.count() != 2 || !node.children[0] || !node.children[1] ||
        node.children[0]->type != ETPOWER || node.children[0]->children.count() != 2 ||
        !node.children[0]->children[0] || !node.children[0]->children[1])
        return nullptr;
    MExpression* inner = node.children[0];
    MExpression* base = inner->children[0];
    MExpression* innerExponent = inner->children[1];
    // replace hands back the old child without freeing it. The outer exponent has to leave its
    // slot before that slot is overwritten below.
    MExpression* outerExponent = node.children.replace(1, nullptr);
    // Drops the pointers only: the base and the inner exponent live on in the new arrangement.
    inner->children.emptyList();
    inner->children.append(innerExponent);
    inner->children.append(outerExponent);
    inner->type = ETPRODUCT;
    inner->markRewritten();
    // For (x^3)^2 the node ends as x^(3 * 2). The old inner power is reused as the product and
    // moves from slot 0 to slot 1, so the returned pointer still belongs to the node.
    node.children.replace(0, base);
    node.children.replace(1, inner);
    node.markRewritten();
    return inner;
}

} // namespace

// Second pass over a node that a rule has just rebuilt. The factoring context factors it and other
// contexts simplify it, unless onlyKnownContexts is set: then a context that is neither factoring
// nor simplifying leaves the node as built and gives 0.
int engine::finishRewrite(MExpression& node, int context, MSimplificationOptions* options,
                          int onlyKnownContexts)
{
    if (context == RuleContext::factoring)
        return node.factor(options);
    if (onlyKnownContexts && context != RuleContext::simplifying)
        return 0;
    return node.simplify(options);
}

// The children are simplified first so that the rules meet finished bases and exponents. If that
// makes the node illegal, the rules are skipped. The result is 0 only for a node that was illegal
// on entry.
int engine::simplifyExponent(MExpression& node, MSimplificationOptions* options)
{
    if (node.type == ETILLEGAL)
        return 0;
    engine::simplifyChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    engine::applyPowerRules(node, contextCode(RuleContext::simplifying), options);
    return 1;
}

// Nested powers are merged first, so that the later rules see a single exponent. The negative
// exponent comes last because it can wrap the power in a quotient 1 / power, and the rules above
// would no longer recognise that node as a power.
void engine::applyPowerRules(MExpression& node, int context, MSimplificationOptions* options)
{
    const bool factoring = context == RuleContext::factoring;
    node.checkForDoubleExponent(options);
    node.checkForDecimalNumbers();
    node.checkForEvenPowerOfAbs();
    node.checkForLogAsExponent();
    node.changePowerToRoot(context, options);
    node.reduceIndexOfRoot(context, options);
    // While factoring, a quotient keeps its exponent outside unless the options ask for rational
    // exponents.
    if (!factoring || (options && options->rationalExponents))
        node.applyExponentToQuotient(context, options);
    // Multiplying out (x + 1)^2 would undo a factorisation, so this step is left out in the
    // factoring context.
    if (!factoring && (!options || options->expandPowersOfSums))
        node.expandPowerOfSum(options);
    node.applySimpleExponent(context, options);
    node.applyExponentToProduct(context, options);
    node.applyExponentToTerm(context, options);
    node.checkForSpecialPowers();
    node.checkForNegativeExponent(context, options);
}

// Merges (a^b)^c into a^(b * c) and keeps the sign right. For (x^2)^(1/2) the inner numerator and
// the outer denominator are both even and the sign of x is unknown, so the base becomes |x| while
// the exponent goes to 2 * 1/2. For (x^3)^2 no absolute value is needed.
int MExpression::checkForDoubleExponent(MSimplificationOptions* options)
{
    // Decided before the merge, which takes apart the inner power that this test reads.
    const bool needsAbs = type == ETPOWER && children.count() == 2 && children[0] && children[1] &&
                          children[0]->type == ETPOWER && children[0]->children.count() == 2 &&
                          children[0]->children[0] && children[0]->children[1] &&
                          keepsAbsOnEvenRoots(options) && isEvenNumberPower(*children[0]->children[1]) &&
                          hasEvenDenominator(*children[1]) && !children[0]->children[0]->isNonNegative();
    MExpression* product = mergeDoubleExponent(*this);
    if (product && needsAbs && children[0]->type != ETABS) {
        MExpression* base = children.replace(0, nullptr);
        children.replace(0, new MExpression(ETABS, base));
    }
    if (!product)
        return 0;
    // The merged exponent is still the open product b * c. If it turns out illegal, the power as a
    // whole is given up with it.
    product->simplify(options);
    if (product->type == ETILLEGAL)
        destroyTree();
    return 1;
}

// Works from the leaves upwards, so deeper towers collapse step by step: in ((x^2)^3)^4 the child
// first becomes x^6, and the node then x^24. Unlike checkForDoubleExponent it uses basic
// simplification and puts no absolute value round the base.
void MExpression::calcBasicApplyCertainExponents()
{
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->calcBasicApplyCertainExponents();
    }
    // An impossible part makes the whole impossible, as in basic simplification.
    if (hasChildWithType(ETILLEGAL)) {
        destroyTree();
        return;
    }
    MExpression* product = mergeDoubleExponent(*this);
    if (!product)
        return;
    product->basicSimplify();
    if (product->type == ETILLEGAL) {
        destroyTree();
        return;
    }
    checkForSpecialPowers();
}

// Computes a power or logarithm of two numbers outright once at least one of them is a decimal:
// 1.5^2 becomes 2.25, while 2^3 stays as it is here.
int MExpression::checkForDecimalNumbers()
{
    if ((type != ETPOWER && type != ETLOG) || children.count() != 2)
        return 0;
    const MExpression* a = children[0];
    const MExpression* b = children[1];
    if (!a || !b || !a->isNumber(1, 1) || !b->isNumber(1, 1))
        return 0;
    if (a->term.getCoef().getType() != MNumber::Decimal && b->term.getCoef().getType() != MNumber::Decimal)
        return 0;
    // No real value to compute, yet (0.5i)^2 has one: the later rules multiply it out.
    if (a->term.isImaginary() || b->term.isImaginary())
        return 0;
    double value = 0;
    // Real operands without a real result, as in (-6)^1.5, make the node impossible instead of
    // leaving it unevaluated.
    if (!asDecimal(value, 0, 0)) {
        destroyTree();
        return 1;
    }
    MExpression result(MNumber(value, 0));
    becomeExpression(&result);
    markRewritten();
    return 1;
}

// |x|^4 becomes x^4. The exponent must be a positive even integer; with 0, a negative number or a
// fraction the bars stay.
int MExpression::checkForEvenPowerOfAbs()
{
    long n = 0;
    if (type != ETPOWER || children.count() != 2 || !children[0] || children[0]->type != ETABS ||
        children[0]->children.count() != 1 || !children[1] || !children[1]->isInteger(n) || n <= 0 ||
        n % 2 != 0)
        return 0;
    // |z|^2 equals z^2 only for real z: |i|^2 is 1, i^2 is -1.
    if (!children[0]->children[0] || children[0]->children[0]->isImaginary())
        return 0;
    // The absolute value node is replaced by its own argument, so the power around it keeps its
    // exponent.
    children[0]->becomeChild(0);
    markRewritten();
    return 1;
}

// a^(log_a(b)) becomes b. A logarithm holds its base in slot 0 and its argument in slot 1, and the
// base must equal the base of the power.
int MExpression::checkForLogAsExponent()
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1])
        return 0;
    MExpression* exponent = children[1];
    if (exponent->type != ETLOG || exponent->children.count() != 2 || !exponent->children[0] ||
        !exponent->children[1] || !(*exponent->children[0] == *children[0]))
        return 0;
    // The argument hangs inside the tree that is about to be overwritten, so it is detached first.
    // Its shell is deleted once the node has taken over the contents.
    MExpression* argument = exponent->children.replace(1, nullptr);
    becomeExpression(argument);
    delete argument;
    markRewritten();
    return 1;
}

namespace {

// (-1)^(k/2) for an odd k: kept as a power it is never taken for the imaginary unit, and quotients over it
// cancel their common factor and rationalise back and forth without end.
bool isImaginaryUnitPower(const MExpression& node)
{
    double exponent = 0;
    // Twice the exponent must be odd: 3/2 gives 3 with remainder 1, while 2 gives 4 with remainder
    // 0. The outer fabs admits negative exponents, and the bound keeps to a range where a double
    // still holds halves exactly.
    return node.type == ETPOWER && node.children.count() == 2 &&
           isTermLeaf(node.children[0], g_TermNum_Neg_1) && node.children[1] &&
           node.children[1]->asDecimal(exponent, 0, 0) && std::fabs(exponent) < 1e9 &&
           std::fabs(std::fmod(2 * exponent, 2.0)) == 1.0;
}

} // namespace

// Turns a power into a root when its exponent is a quotient of two numbers, as in x^(2/3). The
// options can switch this off, except for half-integer powers of -1. A result of 1 is no proof of
// a change, since the switched-off case returns it too.
int MExpression::changePowerToRoot(int context, MSimplificationOptions* options)
{
    if (options && !options->powersToRoots && !isImaginaryUnitPower(*this))
        return 1;
    // This can change how the exponent is built, so the shape is tested only afterwards.
    changeFractionsToDivision();
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1])
        return 0;
    const MExpression* exponent = children[1];
    if (exponent->type != ETQUOTIENT || exponent->children.count() != 2 || !exponent->children[0] ||
        !exponent->children[1] || !exponent->children[0]->isNumber(1, 1) ||
        !exponent->children[1]->isNumber(1, 1))
        return 0;
    changePowerToRootEx();
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}

// Cancels the common factor of an outer exponent and a root index. For the sixth root of x raised
// to 4, g is 2, which leaves the cube root of x raised to 2. Slot 0 of a root is its index.
int MExpression::reduceIndexOfRoot(int context, MSimplificationOptions* options)
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1] ||
        children[0]->type != ETROOT || children[0]->children.count() != 2 || !children[0]->children[0])
        return 0;
    MExpression* base = children[0];
    MExpression* exponent = children[1];
    MExpression* index = base->children[0];
    const MExpression g = GCF(*exponent, *index);
    // A common factor of 0 would divide by zero, and an illegal one says nothing.
    if (!g.isValid() || isTermLeaf(&g, g_TermNum_1) || isTermLeaf(&g, g_TermNum_0))
        return 0;
    *exponent /= g;
    *index /= g;
    base->markRewritten();
    markRewritten();
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}

// (a/b)^n becomes a^n / b^n. With a negative exponent the fraction is turned over as well, so
// (2/3)^(-2) becomes 3^2 / 2^2.
int MExpression::applyExponentToQuotient(int context, MSimplificationOptions* options)
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1] ||
        children[0]->type != ETQUOTIENT || children[0]->children.count() != 2 || !children[0]->children[0] ||
        !children[0]->children[1])
        return 0;
    // Both parts are tested before anything is detached, so a refusal leaves the power whole.
    for (int i = 0; i < 2; ++i) {
        const MExpression* part = children[0]->children[i];
        if (part->isNumber(1, 1) && !distributesToAValue(*part, *children[1]))
            return 0;
    }
    // Has to be read while the exponent is still in its slot.
    const bool negativeExponent = hasNegativeExponent();
    MExpression* quotient = children.replace(0, nullptr);
    MExpression* exponent = children.replace(1, nullptr);
    if (negativeExponent) {
        negate(*exponent);
        // Swaps the two parts. For a moment both slots hold the denominator; the old numerator is
        // kept only in the returned pointer.
        MExpression* numerator = quotient->children.replace(0, quotient->children[1]);
        quotient->children.replace(1, numerator);
    }
    MExpression* numerator = quotient->children[0];
    MExpression* denominator = quotient->children[1];
    // The list lets go of both parts before the quotient is deleted, because the new powers take
    // them over.
    quotient->children.emptyList();
    delete quotient;
    // Both slots hold null by now. They are removed so that the appended powers land in slots 0
    // and 1.
    children.emptyList();
    // One power gets a copy of the exponent and the other the original, so that each node has a
    // single owner.
    children.append(new MExpression(ETPOWER, numerator, new MExpression(*exponent)));
    children.append(new MExpression(ETPOWER, denominator, exponent));
    type = ETQUOTIENT;
    markRewritten();
    engine::finishRewrite(*this, context, options, 1);
    return 1;
}

// (a * b)^n becomes a^n * b^n, but only if options are given and ask for it; null options leave
// the product whole.
int MExpression::applyExponentToProduct(int context, MSimplificationOptions* options)
{
    if (!options || !options->exponentOverProducts || type != ETPOWER || children.count() != 2 ||
        !children[0] || !children[1] || children[0]->type != ETPRODUCT)
        return 0;
    MExpression* base = children[0];
    const MExpression* exponent = children[1];
    // One unsuitable number, such as -6 under the exponent 3/2, keeps the whole power together.
    // This is settled before the first factor is changed.
    for (int i = 0; i < base->children.count(); ++i) {
        const MExpression* factor = base->children[i];
        if (factor && factor->isNumber(1, 1) && !distributesToAValue(*factor, *exponent))
            return 0;
    }
    // A product of two factors of unknown sign can be positive while both are negative, so with such an
    // exponent each of them goes in as |f|: ((x+1)(x+1))^(1/2) is |x + 1|, not x + 1.
    int unknownSigns = 0;
    for (int i = 0; i < base->children.count(); ++i) {
        if (base->children[i] && !base->children[i]->isNonNegative())
            ++unknownSigns;
    }
    // A single factor of unknown sign needs no bars: the other factors are nonnegative, so it
    // cannot be negative where the even root of the product is real.
    const bool absOfFactors =
        unknownSigns > 1 && keepsAbsOnEvenRoots(options) && hasEvenDenominator(*exponent);
    for (int i = 0; i < base->children.count(); ++i) {
        MExpression* factor = base->children[i];
        if (!factor)
            continue;
        if (absOfFactors && !factor->isNonNegative())
            factor = new MExpression(ETABS, factor);
        // Each factor gets its own copy, since the original still belongs to the outer power and
        // is read again in the next round.
        base->children.replace(i, new MExpression(ETPOWER, factor, new MExpression(*exponent)));
    }
    base->markRewritten();
    becomeChild(0);
    markRewritten();
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}

// Takes the exponent into the coefficient and the variables of a term such as 3x^2. Pure numbers
// are excluded, and so is a term like x, of degree 1 with coefficient 1, where there is nothing to
// take apart.
int MExpression::applyExponentToTerm(int context, MSimplificationOptions* options)
{
    if (!options || !options->exponentOverTerms || type != ETPOWER || children.count() != 2 || !children[0] ||
        !children[1] || children[0]->type != ETTERM || children[0]->isNumber(0, 0))
        return 0;
    const MTerm& base = children[0]->term;
    if (base.getDegree(0) == 1 && base.getCoef().isValueUnsimplified(1))
        return 0;
    // The coefficient is tested on its own: (-6x)^1.5 stays whole because (-6)^1.5 has no real
    // value.
    if (!distributesToAValue(MExpression(MTerm(base.getCoef())), *children[1]))
        return 0;
    // base refers to the term inside this node, so the result must be complete before the node is
    // overwritten.
    MExpression result = base.distributeExponent(*children[1], keepsAbsOnEvenRoots(options) &&
                                                                   hasEvenDenominator(*children[1]));
    becomeExpression(&result);
    markRewritten();
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}

// x^(-2) becomes 1 / x^2. When the base is a quotient the node stays a power and the base is
// turned over instead: (a/b)^(-2) becomes (b/a)^2.
int MExpression::checkForNegativeExponent(int context, MSimplificationOptions* options)
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1] || !hasNegativeExponent())
        return 0;
    negate(*children[1]);
    MExpression* base = children[0];
    if (base->type == ETQUOTIENT && base->children.count() == 2) {
        MExpression* numerator = base->children.replace(0, base->children[1]);
        base->children.replace(1, numerator);
        base->markRewritten();
    } else {
        // The power moves into a new node and this node is rebuilt as the quotient around it, so a
        // caller's pointer still refers to the root of the result.
        auto* power = new MExpression(std::move(*this));
        children.emptyList();
        children.append(new MExpression(1L));
        children.append(power);
        type = ETQUOTIENT;
        setOptionsFrom(*power);
    }
    markRewritten();
    engine::finishRewrite(*this, context, options, 1);
    return 1;
}

// Judges mostly by structure, and the answer is one-sided: true means nonnegative, false only that
// this could not be shown. A product of two factors of unknown sign therefore fails although it
// may be positive. Callers answer false by keeping the absolute value.
bool MExpression::isNonNegative() const
{
    long n = 0;
    switch (type) {
    case ETSUM:
    case ETPRODUCT:
    case ETQUOTIENT:
        for (int i = 0; i < children.count(); ++i) {
            if (!children[i] || !children[i]->isNonNegative())
                return false;
        }
        return true;
    case ETPOWER:
        // Either a nonnegative base or an even integer exponent is enough, so x^2 passes with x
        // unknown.
        return children.count() == 2 && children[0] && children[1] &&
               (children[0]->isNonNegative() || (children[1]->isInteger(n) && n % 2 == 0));
    case ETTERM: {
        // The question is put to a copy, so this const method leaves its own term alone.
        MTerm copy(term);
        return copy.isNonNegative();
    }
    case ETABS:
    case ETFACTORIAL:
    case ETPERMUTATION:
    case ETCOMBINATION:
    case ETNORM:
        return true;
    case ETROOT:
        // The slots are the other way round than in a power: slot 1 is the radicand and slot 0 the
        // index. An even index is enough by itself.
        return children.count() == 2 && children[0] && children[1] &&
               (children[1]->isNonNegative() || (children[0]->isInteger(n) && n % 2 == 0));
    case ETLOG: {
        double value = 0;
        // A logarithm can have either sign, so it must have a computable value: log_2(8) is 3 and
        // passes, log_2(1/4) is -2 and fails.
        return asDecimal(value, 0, 0) && value >= 0;
    }
    case ETGREATESTINTEGER:
        return children.count() == 1 && children[0] && children[0]->isNonNegative();
    default:
        return false;
    }
}

int MExpression::simplifyTerm(int mode)
{
    if (type != ETTERM)
        return 0;
    term.simplify(mode);
    // The term may have changed its extent, so a size measured earlier no longer holds.
    sizeValid = 0;
    return 1;
}

// Drops the bars as soon as the sign of the argument is known, trying structure first, then the
// numeric value, then the structure again after simplifying. The result is 0 only for a node that
// is not an absolute value of one argument.
int engine::simplifyAbs(MExpression& node, MSimplificationOptions* options)
{
    if (node.type != ETABS || node.children.count() != 1 || !node.children[0])
        return 0;
    // The node becomes its inner absolute value in each round, so |||x||| ends as |x|.
    while (node.type == ETABS && node.children.count() == 1 && node.children[0] &&
           node.children[0]->type == ETABS)
        node.becomeChild(0);
    if (node.type != ETABS || node.children.count() != 1 || !node.children[0])
        return 1;
    if (node.children[0]->isNonNegative()) {
        node.becomeChild(0);
        node.markRewritten();
        node.simplify(options);
        return 1;
    }
    MExpression* argument = node.children[0];
    argument->simplify(options);
    if (argument->type == ETILLEGAL) {
        node.destroyTree();
        return 1;
    }
    double value = 0;
    if (argument->asDecimal(value, 0, 0)) {
        // For |-3| the value is -3, so the argument turns into 3 before the bars go. Anything but
        // a term is left by negate as a product with -1, which the extra simplification works out.
        if (value < 0) {
            negate(*argument);
            argument->simplify(options);
        }
        node.becomeChild(0);
    } else if (argument->isNonNegative()) {
        // Simplifying can bring out a form whose sign is visible, which the first test could not
        // see.
        node.becomeChild(0);
    }
    return 1;
}

// Removes one pair of bars per call, unlike the loop in simplifyAbs.
int MExpression::checkForAbsOfAbs()
{
    if (type != ETABS || children.count() != 1 || !children[0] || children[0]->type != ETABS)
        return 0;
    becomeChild(0);
    markRewritten();
    return 1;
}
