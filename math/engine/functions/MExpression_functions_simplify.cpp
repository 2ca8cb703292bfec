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
        engine::simplifyChildren(node, options);
    return 1;
}

} // namespace

int engine::simplifyTrigFunction(MExpression& node, MSimplificationOptions* options)
{
    engine::simplifyChildren(node, options);
    if (node.type != ETILLEGAL)
        node.checkForStandardAngle();
    return 1;
}

int engine::simplifyInverseTrigFunction(MExpression& node, MSimplificationOptions* options)
{
    engine::simplifyChildren(node, options);
    node.checkForStandardAngleInv();
    return 1;
}

int engine::simplifyCompositionOfFunctions(MExpression& node, MSimplificationOptions* options)
{
    engine::simplifyChildren(node, options);
    node.absorbSameOperation();
    return 1;
}

int engine::simplifyDerivativeLagrange(MExpression& node, MSimplificationOptions* options)
{
    return engine::simplifyChildren(node, options);
}

int engine::simplifyEvaluation(MExpression& node, MSimplificationOptions* options)
{
    if (!node.evaluation || !node.evaluation->canEvaluate())
        return 0;
    MExpression result;
    if (!node.evaluation->evaluate(result))
        return 0;
    node.becomeExpression(&result);
    node.simplify(options);
    return 1;
}

int engine::simplifyLimit(MExpression& node, MSimplificationOptions* options)
{
    if (node.type == ETILLEGAL)
        return 0;
    engine::simplifyChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    if (node.removeAbsoluteValueInLimit() && node.children.count() > 2 && node.children[2]) {
        node.children[2]->simplify(options);
        if (node.children[2]->type == ETILLEGAL) {
            node.destroyTree();
            return 1;
        }
    }
    node.evaluateLimit(contextCode(RuleContext::simplifying), options, 0);
    return 1;
}

int engine::simplifyDerivativeLeibniz(MExpression& node, MSimplificationOptions* options)
{
    if (node.type != ETLEIBNIZ)
        return 0;
    engine::simplifyChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    // A merged derivative's order is left as a sum of the two orders; without this it could never be
    // taken below.
    if (node.simplifyLeibnizOfLeibniz() && node.type == ETLEIBNIZ && node.children[0]) {
        node.children[0]->simplify(options);
        if (node.children[0]->type == ETILLEGAL) {
            node.destroyTree();
            return 1;
        }
    }
    if (node.type != ETLEIBNIZ || node.children.count() < 3 || !node.children[1])
        return 1;
    const MExpression* variable = node.children[2];
    long order = 0;
    if (!variable || !variable->isLoneVariable(0, 0) || variable->term.getVariables().at(0).getSubscript() ||
        !node.children[0] || !node.children[0]->isInteger(order) || order < 1 || order > maxLeibnizOrder)
        return 1;
    const char letter = variable->term.getVariables().at(0).getLetter();
    // Repeated derivatives are not simplified between steps, so they can grow geometrically (x^x nine
    // times over is over a million nodes); a derivative that grows past the cap stays written as such.
    MExpression derivative(*node.children[1]);
    for (long i = 0; i < order; ++i) {
        if (derivative.getTreeSize() > maxDifferentiatedSize)
            return 1;
        derivative.realDifferentiate(letter, 0);
    }
    node.becomeExpression(&derivative);
    return 1;
}

int engine::simplifyGreatestInteger(MExpression& node, MSimplificationOptions* options)
{
    engine::simplifyChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    engine::finishGreatestInteger(node);
    return 1;
}

int engine::simplifyFactorial(MExpression& node, MSimplificationOptions* options)
{
    return childrenSimplifiedUnless(node, node.evaluateFactorial(), options);
}

int engine::simplifyPermutation(MExpression& node, MSimplificationOptions* options)
{
    return childrenSimplifiedUnless(node, node.evaluatePermutation(), options);
}

int engine::simplifyCombination(MExpression& node, MSimplificationOptions* options)
{
    return childrenSimplifiedUnless(node, node.evaluateCombination(), options);
}

int engine::simplifyVectorNorm(MExpression& node, MSimplificationOptions* options)
{
    auto replaceByMagnitude = [&node, options]() {
        if (!engine::becomeMagnitudeOfVector(node))
            return false;
        node.simplify(options);
        return true;
    };
    if (replaceByMagnitude())
        return 1;
    engine::simplifyChildren(node, options);
    if (node.type != ETILLEGAL)
        replaceByMagnitude();
    return 1;
}
