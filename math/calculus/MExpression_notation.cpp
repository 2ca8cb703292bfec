// Rewrites of derivative notation nodes that the simplifier asks for.

#include "math/engine/MExpression.h"

#include <memory>

// Folds a derivative of a derivative into one node when both use the same variable. The children
// are order, function and variable, so order 2 of an order 1 derivative becomes order 3.
bool MExpression::simplifyLeibnizOfLeibniz()
{
    if (type != ETLEIBNIZ || children.count() != 3 || !children[0] || !children[1] || !children[2])
        return false;
    MExpression* inner = children[1];
    if (inner->type != ETLEIBNIZ || inner->children.count() != 3 || !inner->children[0] ||
        !inner->children[1] || !inner->children[2] || !(*children[2] == *inner->children[2]))
        return false;
    auto* order = new MExpression(*children[0] + *inner->children[0]);
    // The function is detached before the inner node is deleted, or it would be destroyed with
    // that node. The combined order is computed first because it reads the inner node too.
    std::unique_ptr<MExpression> innerFunction(inner->children[1]);
    inner->children.remove(1);
    children.replace(1, innerFunction.release());
    delete inner;
    delete children.replace(0, order);
    markRewritten();
    return true;
}

bool MExpression::isTwoSidedLimit() const
{
    if (type != ETLIMIT)
        return false;
    if (children.count() == 3)
        return true;
    // A fourth child of -1 or 1 makes the limit one-sided; a null one does not count as two-sided.
    return children.count() == 4 && children[3] && !(*children[3] == g_ExpNum_Neg_1) &&
           !(*children[3] == g_ExpNum_1);
}

int MExpression::getLimitType() const
{
    if (isLeftHandedLimit())
        return -1;
    return isRightHandedLimit() ? 1 : 0;
}

void MExpression::factorDerivativeLagrange(MSimplificationOptions* options)
{
    if (children.count() >= 2 && children[1])
        children[1]->factor(options);
}

void MExpression::factorDerivativeLeibniz(MSimplificationOptions*)
{
    if (children.count() >= 2 && children[1])
        children[1]->factor(nullptr);
}
