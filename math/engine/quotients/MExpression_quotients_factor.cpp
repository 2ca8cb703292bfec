// The factoring pipeline of quotients.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"

// Factors the children first, then turns division by a quotient into a product and runs the
// cleanup passes in order, stopping early once the node is marked ESFACTORED. The result is 1 on
// every path, so it does not tell a caller whether anything changed.
int engine::factorDivision(MExpression& node, MSimplificationOptions* options)
{
    engine::factorChildren(node, options);
    MExpression* denominator = node.children[1];
    if (node.type == ETQUOTIENT && node.children.count() == 2 && denominator &&
        denominator->type == ETQUOTIENT && denominator->children.count() == 2) {
        // 6 / (2 / 3) becomes 6 * (3 / 2). The old numerator is held in b because the first
        // replace puts the denominator's pointer in both slots until the second.
        MExpression* b = denominator->children[0];
        denominator->children.replace(0, denominator->children[1]);
        denominator->children.replace(1, b);
        denominator->markRewritten();
        node.type = ETPRODUCT;
        node.markRewritten();
        node.factor(options);
    }
    if (node.status == ESFACTORED)
        return 1;
    node.checkForDivisionInNumerator(contextCode(RuleContext::factoring), options);
    if (node.status == ESFACTORED)
        return 1;
    node.checkForZeroChild();
    node.checkForCommonFactors(options);
    node.checkSimpleDivision();
    node.rationalizeDenominator(contextCode(RuleContext::factoring), options);
    node.makeDenominatorPositive(options);
    node.checkForUnitChild();
    node.checkForOnlyChild();
    // The type is read afresh here, since the node may have become a product above.
    if (node.type == ETPRODUCT) {
        node.handleProductsWithNegativeOne(nullptr);
    } else if (node.type == ETQUOTIENT) {
        for (int i = 0; i < node.children.count(); ++i) {
            if (node.children[i])
                node.children[i]->handleProductsWithNegativeOne(nullptr);
        }
    }
    return 1;
}
