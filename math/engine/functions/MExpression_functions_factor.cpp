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
        engine::factorChildren(node, options);
    return 1;
}

} // namespace

int engine::factorEvaluation(MExpression& node, MSimplificationOptions* options)
{
    if (node.type != ETEVALUATION || !node.evaluation || !node.evaluation->canEvaluate())
        return 0;
    // The result goes into a separate value because the evaluation object belongs to the node
    // about to be overwritten. Until evaluate succeeds, the node is unchanged and 0 is returned.
    MExpression value;
    if (!node.evaluation->evaluate(value))
        return 0;
    node.becomeExpression(&value);
    node.markRewritten();
    // The node now has the kind of its value, so it is factored again from the top.
    node.factor(options);
    return 1;
}

int engine::factorGreatestInteger(MExpression& node, MSimplificationOptions* options)
{
    // The argument is factored first, because finishGreatestInteger may replace the whole node by
    // a number or by that argument.
    engine::factorChildren(node, options);
    engine::finishGreatestInteger(node);
    return 1;
}

int engine::factorVectorNorm(MExpression& node, MSimplificationOptions* options)
{
    // A norm that turns into a magnitude is a new expression and is factored as a whole; otherwise
    // only its children are.
    if (!engine::becomeMagnitudeOfVector(node))
        return engine::factorChildren(node, options);
    node.markRewritten();
    node.factor(options);
    return 1;
}

int engine::factorFactorial(MExpression& node, MSimplificationOptions* options)
{
    // The evaluation runs while the arguments are being prepared, so the node may already be a
    // number when the helper starts.
    return childrenFactoredUnless(node, node.evaluateFactorial(), options);
}

int engine::factorPermutation(MExpression& node, MSimplificationOptions* options)
{
    return childrenFactoredUnless(node, node.evaluatePermutation(), options);
}

int engine::factorCombination(MExpression& node, MSimplificationOptions* options)
{
    return childrenFactoredUnless(node, node.evaluateCombination(), options);
}

int engine::factorTrigFunction(MExpression& node, MSimplificationOptions* options)
{
    engine::factorChildren(node, options);
    // Comes last because it can replace the node with an exact value, as sin(pi/6) becomes 1/2.
    node.checkForStandardAngle();
    return 1;
}

int engine::factorInverseTrigFunction(MExpression& node, MSimplificationOptions* options)
{
    engine::factorChildren(node, options);
    node.checkForStandardAngleInv();
    return 1;
}
