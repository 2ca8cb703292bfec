// The entry of factoring: factor with its dispatch by node type and its depth budget. The pipelines it
// dispatches to live with their rule families (sums/, products/, quotients/, powers/, functions/).

#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/rewrite/MRewriteEntry.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MMatrix.h"

namespace {

constexpr int termFactorMode = 600;

} // namespace

int MExpression::factor(MSimplificationOptions* options)
{
    if (status == ESFACTORED)
        return 0;
    const MRewriteEntry entry(options);
    if (entry.refused()) {
        destroyTree();
        return 1;
    }
    switch (type) {
    case ETSUM:
        factorAddition(options);
        break;
    case ETPRODUCT:
        factorMultiplication(options);
        break;
    case ETQUOTIENT:
        factorDivision(options);
        break;
    case ETPOWER:
        factorExponent(options);
        break;
    case ETTERM:
        term.simplify(termFactorMode);
        break;
    case ETABS:
        factorAbs(options);
        break;
    case ETROOT:
        factorRoot(options);
        break;
    case ETLOG:
        factorLog(options);
        break;
    case ETMATRIX:
        if (matrix)
            matrix->simplify(SIQUOTIENTOFPRODUCTS);
        break;
    case ETEVALUATION:
        factorEvaluation(options);
        break;
    case ETGREATESTINTEGER:
        factorGreatestInteger(options);
        break;
    case ETFACTORIAL:
        factorFactorial(options);
        break;
    case ETPERMUTATION:
        factorPermutation(options);
        break;
    case ETCOMBINATION:
        factorCombination(options);
        break;
    case ETVECTOR2D:
    case ETVECTOR3D:
        if (MExpVectorBase* vector = getVector())
            vector->components().simplify(SIQUOTIENTOFPRODUCTS);
        break;
    case ETNORM:
        factorVectorNorm(options);
        break;
    default:
        break;
    }
    if (isTrigFunction())
        factorTrigFunction(options);
    else if (isInverseTrigFunction())
        factorInverseTrigFunction(options);
    status = ESFACTORED;
    sizeValid = 0;
    return 1;
}

int MExpression::factorChildren(MSimplificationOptions* options)
{
    if (type == ETILLEGAL)
        return 0;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children[i];
        if (!child)
            continue;
        child->factor(options);
        if (child->type == ETILLEGAL) {
            destroyTree();
            break;
        }
    }
    return 1;
}
