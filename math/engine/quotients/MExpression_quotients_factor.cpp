// The factoring pipeline of quotients.

#include "math/engine/MExpression.h"

int MExpression::factorDivision(MSimplificationOptions* options)
{
    factorChildren(options);
    MExpression* denominator = children[1];
    if (type == ETQUOTIENT && children.count() == 2 && denominator && denominator->type == ETQUOTIENT &&
        denominator->children.count() == 2) {
        MExpression* b = denominator->children[0];
        denominator->children.replace(0, denominator->children[1]);
        denominator->children.replace(1, b);
        denominator->markRewritten();
        type = ETPRODUCT;
        markRewritten();
        factor(options);
    }
    if (status == ESFACTORED)
        return 1;
    checkForDivisionInNumerator(contextCode(RuleContext::factoring), options);
    if (status == ESFACTORED)
        return 1;
    checkForZeroChild();
    checkForCommonFactors(options);
    checkSimpleDivision();
    rationalizeDenominator(contextCode(RuleContext::factoring), options);
    makeDenominatorPositive(options);
    checkForUnitChild();
    checkForOnlyChild();
    if (type == ETPRODUCT) {
        handleProductsWithNegativeOne(nullptr);
    } else if (type == ETQUOTIENT) {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i])
                children[i]->handleProductsWithNegativeOne(nullptr);
        }
    }
    return 1;
}
