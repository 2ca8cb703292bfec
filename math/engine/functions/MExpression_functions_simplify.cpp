// The simplifying steps of the function-like node kinds: trigonometric and inverse trigonometric
// functions, limits, compositions, evaluations, derivatives, greatest integers, counting nodes and norms.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"

namespace {

// Leibniz derivatives of a higher order stay as they are written.
constexpr long maxLeibnizOrder = 9;
// A tree this large is not differentiated once more: one step can square its size.
constexpr int maxDifferentiatedSize = 500;

// The counting nodes: a node that could not be worked out as a number has its arguments simplified.
int childrenSimplifiedUnless(MExpression& node, bool evaluated, MSimplificationOptions* options)
{
    if (!evaluated && node.type != ETILLEGAL)
        node.simplifyChildren(options);
    return 1;
}

} // namespace

int MExpression::simplifyTrigFunction(MSimplificationOptions* options)
{
    simplifyChildren(options);
    if (type != ETILLEGAL)
        checkForStandardAngle();
    return 1;
}

int MExpression::simplifyInverseTrigFunction(MSimplificationOptions* options)
{
    simplifyChildren(options);
    checkForStandardAngleInv();
    return 1;
}

int MExpression::simplifyCompositionOfFunctions(MSimplificationOptions* options)
{
    simplifyChildren(options);
    absorbSameOperation();
    return 1;
}

int MExpression::simplifyDerivativeLagrange(MSimplificationOptions* options)
{
    return simplifyChildren(options);
}

int MExpression::simplifyEvaluation(MSimplificationOptions* options)
{
    if (!evaluation || !evaluation->canEvaluate())
        return 0;
    MExpression result;
    if (!evaluation->evaluate(result))
        return 0;
    becomeExpression(&result);
    simplify(options);
    return 1;
}

int MExpression::simplifyLimit(MSimplificationOptions* options)
{
    if (type == ETILLEGAL)
        return 0;
    simplifyChildren(options);
    if (type == ETILLEGAL)
        return 1;
    if (removeAbsoluteValueInLimit() && children.count() > 2 && children[2]) {
        children[2]->simplify(options);
        if (children[2]->type == ETILLEGAL) {
            destroyTree();
            return 1;
        }
    }
    evaluateLimit(contextCode(RuleContext::simplifying), options, 0);
    return 1;
}

int MExpression::simplifyDerivativeLeibniz(MSimplificationOptions* options)
{
    if (type != ETLEIBNIZ)
        return 0;
    simplifyChildren(options);
    if (type == ETILLEGAL)
        return 1;
    // A merged derivative's order is left as a sum of the two orders; without this it could never be
    // taken below.
    if (simplifyLeibnizOfLeibniz() && type == ETLEIBNIZ && children[0]) {
        children[0]->simplify(options);
        if (children[0]->type == ETILLEGAL) {
            destroyTree();
            return 1;
        }
    }
    if (type != ETLEIBNIZ || children.count() < 3 || !children[1])
        return 1;
    const MExpression* variable = children[2];
    long order = 0;
    if (!variable || !variable->isLoneVariable(0, 0) || variable->term.getVariables().at(0).getSubscript() ||
        !children[0] || !children[0]->isInteger(order) || order < 1 || order > maxLeibnizOrder)
        return 1;
    const char letter = variable->term.getVariables().at(0).getLetter();
    // Repeated derivatives are not simplified between steps, so they can grow geometrically (x^x nine
    // times over is over a million nodes); a derivative that grows past the cap stays written as such.
    MExpression derivative(*children[1]);
    for (long i = 0; i < order; ++i) {
        if (derivative.getTreeSize() > maxDifferentiatedSize)
            return 1;
        derivative.realDifferentiate(letter, 0);
    }
    becomeExpression(&derivative);
    return 1;
}

int MExpression::simplifyGreatestInteger(MSimplificationOptions* options)
{
    simplifyChildren(options);
    if (type == ETILLEGAL)
        return 1;
    engine::finishGreatestInteger(*this);
    return 1;
}

int MExpression::simplifyFactorial(MSimplificationOptions* options)
{
    return childrenSimplifiedUnless(*this, evaluateFactorial(), options);
}

int MExpression::simplifyPermutation(MSimplificationOptions* options)
{
    return childrenSimplifiedUnless(*this, evaluatePermutation(), options);
}

int MExpression::simplifyCombination(MSimplificationOptions* options)
{
    return childrenSimplifiedUnless(*this, evaluateCombination(), options);
}

int MExpression::simplifyVectorNorm(MSimplificationOptions* options)
{
    auto replaceByMagnitude = [this, options]() {
        if (!engine::becomeMagnitudeOfVector(*this))
            return false;
        simplify(options);
        return true;
    };
    if (replaceByMagnitude())
        return 1;
    simplifyChildren(options);
    if (type != ETILLEGAL)
        replaceByMagnitude();
    return 1;
}
