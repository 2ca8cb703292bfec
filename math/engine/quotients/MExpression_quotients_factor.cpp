// The factoring pipeline of quotients.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"

using sumproduct::factoringContext;

int MExpression::factorDivision(MSimplificationOptions* options)
{
    factorChildren(options);
    MExpression* denominator = children[1];
    if (type == ETQUOTIENT && children.count() == 2 && denominator && denominator->type == ETQUOTIENT &&
        denominator->children.count() == 2) {
        MExpression* b = denominator->children[0];
        denominator->children.replace(0, denominator->children[1]);
        denominator->children.replace(1, b);
        denominator->status = ESUNSIMPLIFIED;
        type = ETPRODUCT;
        status = ESUNSIMPLIFIED;
        factor(options);
    }
    if (status == ESFACTORED)
        return 1;
    checkForDivisionInNumerator(factoringContext, options);
    if (status == ESFACTORED)
        return 1;
    checkForZeroChild();
    checkForCommonFactors(options);
    checkSimpleDivision();
    rationalizeDenominator(factoringContext, options);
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
