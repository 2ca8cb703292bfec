// The factoring steps of the function-like node kinds: trigonometric and inverse trigonometric functions,
// evaluations, greatest integers, counting nodes and norms.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"

namespace {

// The counting nodes: a node that could not be worked out as a number has its arguments factored.
int childrenFactoredUnless(MExpression& node, bool evaluated, MSimplificationOptions* options)
{
    if (!evaluated)
        node.factorChildren(options);
    return 1;
}

} // namespace

int MExpression::factorEvaluation(MSimplificationOptions* options)
{
    if (type != ETEVALUATION || !evaluation || !evaluation->canEvaluate())
        return 0;
    MExpression value;
    if (!evaluation->evaluate(value))
        return 0;
    becomeExpression(&value);
    markRewritten();
    factor(options);
    return 1;
}

int MExpression::factorGreatestInteger(MSimplificationOptions* options)
{
    factorChildren(options);
    engine::finishGreatestInteger(*this);
    return 1;
}

int MExpression::factorVectorNorm(MSimplificationOptions* options)
{
    if (!engine::becomeMagnitudeOfVector(*this))
        return factorChildren(options);
    markRewritten();
    factor(options);
    return 1;
}

int MExpression::factorFactorial(MSimplificationOptions* options)
{
    return childrenFactoredUnless(*this, evaluateFactorial(), options);
}

int MExpression::factorPermutation(MSimplificationOptions* options)
{
    return childrenFactoredUnless(*this, evaluatePermutation(), options);
}

int MExpression::factorCombination(MSimplificationOptions* options)
{
    return childrenFactoredUnless(*this, evaluateCombination(), options);
}

int MExpression::factorTrigFunction(MSimplificationOptions* options)
{
    factorChildren(options);
    checkForStandardAngle();
    return 1;
}

int MExpression::factorInverseTrigFunction(MSimplificationOptions* options)
{
    factorChildren(options);
    checkForStandardAngleInv();
    return 1;
}
