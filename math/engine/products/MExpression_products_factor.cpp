// The factoring pipeline of products, and the tidying of factors -1.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"

// Factors the children, flattens nested products, merges like factors and then puts the rest in
// order. The steps can turn the node into another type, so it is tested again before the parts
// that need a product. The result is 1 in every case.
int engine::factorMultiplication(MExpression& node, MSimplificationOptions* options)
{
    const int context = contextCode(RuleContext::factoring);
    engine::factorChildren(node, options);
    node.absorbSameOperation();
    node.checkForZeroChild();
    node.checkForOnlyChild();
    if (node.type != ETPRODUCT)
        return 1;
    node.forceFactorsIntoNumerator(context, options);
    // Moving factors into a numerator can build new products below this node, so the children are
    // factored once more.
    engine::factorChildren(node, options);
    node.checkMultOfRoot(context, options);
    node.checkForSameAbs(context, options);
    node.absorbSameOperation();
    node.multiplyTermChildren();
    node.multiplyMatrixChildren(context);
    node.multiplyTermAndVector(context);
    node.forceFactorsIntoNumerator(context, options);
    node.checkForUnitChild();
    node.checkForOnlyChild();
    if (node.type != ETPRODUCT || node.children.count() < 2)
        return 1;
    for (int i = 0; i < node.children.count(); ++i) {
        if (node.children[i] && node.children[i]->type == ETTERM) {
            node.children.promoteToHead(i);
            break;
        }
    }
    // Vectors are moved second, so they end up behind the roots, sums and logarithms too.
    node.putRootLast();
    node.putVectorsLast();
    return 1;
}

// Cancels factors -1 in pairs and gives a leftover one a fixed place: (-1) * x * (-1) * (-1)
// becomes -1 * x. The result tells whether this rearranged anything.
bool MExpression::handleProductsWithNegativeOne(MSimplificationOptions* options)
{
    if (type != ETPRODUCT)
        return false;
    auto isMinusOne = [](const MExpression* e) { return e && e->treeEqualExact(g_ExpNum_Neg_1); };
    int count = 0;
    for (int i = 0; i < children.count(); ++i)
        count += isMinusOne(children[i]) ? 1 : 0;
    bool changed = false;
    if (count >= 2) {
        // With three such factors two are deleted. The parity of count still tells below whether
        // one is left.
        int toDelete = count - count % 2;
        for (int i = 0; i < children.count() && toDelete > 0;) {
            if (isMinusOne(children[i])) {
                // The index stays, because the next factor has slid into this slot.
                children.deleteAt(i);
                --toDelete;
            } else {
                ++i;
            }
        }
        markRewritten();
        changed = true;
    }
    // In (-1) * (-1) no factor is left, and the empty product is 1.
    if (children.count() == 0) {
        MExpression one(1L);
        becomeExpression(&one);
        return changed;
    }
    if (children.count() == 1) {
        checkForOnlyChild();
        return changed;
    }
    if (count % 2 == 0)
        return changed;
    if (children.count() > 2) {
        // Starts at 1, since a -1 already at the head needs no move.
        for (int i = 1; i < children.count(); ++i) {
            if (isMinusOne(children[i])) {
                children.promoteToHead(i);
                markRewritten();
                return true;
            }
        }
        return changed;
    }
    const int minusAt = isMinusOne(children[0]) ? 0 : 1;
    MExpression* other = children[1 - minusAt];
    // The sign goes into a sum instead of standing before it: -1 * (a - b) becomes -a + b, which
    // is then simplified and factored again. other points to the node itself, so it survives the
    // shift in the list.
    if (other && other->type == ETSUM) {
        children.deleteAt(minusAt);
        *other *= g_ExpNum_Neg_1;
        other->simplify(options);
        other->factor(options);
        markRewritten();
        checkForOnlyChild();
        return true;
    }
    if (minusAt == 1) {
        children.promoteToHead(1);
        markRewritten();
        return true;
    }
    return changed;
}
