// The factoring pipelines of powers, absolute values, roots and logarithms.

#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"

int MExpression::factorExponent(MSimplificationOptions* options)
{
    const int context = contextCode(RuleContext::factoring);
    factorChildren(options);
    if (type == ETILLEGAL)
        return 1;
    checkForDoubleExponent(options);
    checkForDecimalNumbers();
    checkForEvenPowerOfAbs();
    checkForLogAsExponent();
    changePowerToRoot(context, options);
    reduceIndexOfRoot(context, options);
    if (options && options->rationalExponents)
        applyExponentToQuotient(context, options);
    applySimpleExponent(context, options);
    applyExponentToProduct(context, options);
    applyExponentToTerm(context, options);
    checkForSpecialPowers();
    checkForNegativeExponent(context, options);
    return 1;
}

int MExpression::factorAbs(MSimplificationOptions* options)
{
    if (type != ETABS || children.count() < 1 || !children[0])
        return 0;
    if (children[0]->type == ETABS) {
        becomeChild(0);
        if (children.count() < 1 || !children[0])
            return 1;
    }
    MExpression* argument = children[0];
    argument->factor(options);
    if (argument->type == ETILLEGAL) {
        destroyTree();
        return 1;
    }
    argument->writeWithExponents(options);
    double value = 0;
    if (argument->asDecimal(value, 0, 0)) {
        if (value < 0) {
            *argument *= g_ExpNum_Neg_1;
            argument->simplify(options);
        }
        becomeChild(0);
    } else if (argument->isNonNegative()) {
        becomeChild(0);
    }
    return 1;
}

int MExpression::factorRoot(MSimplificationOptions* options)
{
    if (type != ETROOT || children.count() < 2 || !children[0] || !children[1])
        return 0;
    MExpression* index = children[0];
    index->simplify(options);
    if (index->type == ETILLEGAL || index->isValueUnsimplified(0)) {
        destroyTree();
        return 1;
    }
    checkForDoubleRoot(options);
    reduceRoot(contextCode(RuleContext::factoring), options);
    checkForSpecialRoots(options);
    checkRootOfDiv(contextCode(RuleContext::factoring), options);
    return 1;
}

int MExpression::factorLog(MSimplificationOptions* options)
{
    factorChildren(options);
    if (type != ETLOG)
        return 1;
    checkForSpecialLogs();
    checkForDecimalNumbers();
    evaluateLog();
    return 1;
}
