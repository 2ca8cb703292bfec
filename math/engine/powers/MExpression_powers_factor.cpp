// The factoring pipelines of powers, absolute values, roots and logarithms.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"

// Children are factored before the power rules run, so the rules see a base and exponent in
// factored form. A child that makes the whole node illegal ends the work early, and 1 is still
// returned.
int engine::factorExponent(MExpression& node, MSimplificationOptions* options)
{
    engine::factorChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    engine::applyPowerRules(node, contextCode(RuleContext::factoring), options);
    return 1;
}

// Returns 0 only when there is no absolute value with an argument to work on.
int engine::factorAbs(MExpression& node, MSimplificationOptions* options)
{
    if (node.type != ETABS || node.children.count() < 1 || !node.children[0])
        return 0;
    // ||x|| is |x|, so the outer pair of bars gives way to the inner one.
    if (node.children[0]->type == ETABS) {
        node.becomeChild(0);
        if (node.children.count() < 1 || !node.children[0])
            return 1;
    }
    MExpression* argument = node.children[0];
    argument->factor(options);
    if (argument->type == ETILLEGAL) {
        node.destroyTree();
        return 1;
    }
    argument->writeWithExponents(options);
    double value = 0;
    // The sign of a numeric argument is known, so the bars can go: for |-3| the argument is
    // multiplied by -1 and simplified to 3, which then replaces the node.
    if (argument->asDecimal(value, 0, 0)) {
        if (value < 0) {
            *argument *= g_ExpNum_Neg_1;
            argument->simplify(options);
        }
        node.becomeChild(0);
    } else if (argument->isNonNegative()) {
        node.becomeChild(0);
    }
    return 1;
}

int engine::factorRoot(MExpression& node, MSimplificationOptions* options)
{
    if (node.type != ETROOT || node.children.count() < 2 || !node.children[0] || !node.children[1])
        return 0;
    MExpression* index = node.children[0];
    index->simplify(options);
    if (index->type == ETILLEGAL || index->isValueUnsimplified(0)) {
        node.destroyTree();
        return 1;
    }
    // Nested roots merge first so that reduceRoot works with the combined index. A step may
    // replace the root by something else; the later ones test the node type themselves and then do
    // nothing.
    node.checkForDoubleRoot(options);
    node.reduceRoot(contextCode(RuleContext::factoring), options);
    node.checkForSpecialRoots(options);
    node.checkRootOfDiv(contextCode(RuleContext::factoring), options);
    return 1;
}

int engine::factorLog(MExpression& node, MSimplificationOptions* options)
{
    engine::factorChildren(node, options);
    if (node.type != ETLOG)
        return 1;
    node.checkForSpecialLogs();
    node.checkForDecimalNumbers();
    node.evaluateLog();
    return 1;
}
