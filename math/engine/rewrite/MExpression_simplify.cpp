// The entry of the rule-based simplifier: simplify with its dispatch by node type and its depth budget. The
// pipelines it dispatches to live with their rule families (sums/, products/, quotients/, powers/,
// functions/).

#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/rewrite/MRewriteEntry.h"
#include "math/objects/MExpVectorBase.h"
#include "math/objects/MMatrix.h"

int MExpression::simplifyExpression(int mode, MSimplificationOptions* options, int)
{
    return realSimplifyExpression(mode, options);
}

int MExpression::simplify(MSimplificationOptions* options)
{
    if (status == ESSIMPLIFIED)
        return 0;
    const MRewriteEntry entry(options);
    if (entry.refused()) {
        destroyTree();
        return 1;
    }
    switch (type) {
    case ETSUM:
        simplifyAddition(options);
        break;
    case ETPRODUCT:
        simplifyMultiplication(options);
        break;
    case ETQUOTIENT:
        simplifyDivision(options);
        break;
    case ETPOWER:
        simplifyExponent(options);
        break;
    case ETTERM:
        if (!term.isSimplified())
            term.simplify(SIMINIMIZE);
        break;
    case ETABS:
        simplifyAbs(options);
        break;
    case ETROOT:
        simplifyRoot(options);
        break;
    case ETLOG:
        simplifyLog(options);
        break;
    case ETMATRIX:
        if (matrix)
            matrix->simplify(SIQUOTIENTOFSUMS);
        break;
    case ETSIN:
    case ETCOS:
    case ETTAN:
    case ETSEC:
    case ETCSC:
    case ETCOT:
        simplifyTrigFunction(options);
        break;
    case ETASIN:
    case ETACOS:
    case ETATAN:
    case ETASEC:
    case ETACSC:
    case ETACOT:
        simplifyInverseTrigFunction(options);
        break;
    case ETLIMIT:
        simplifyLimit(options);
        break;
    case ETCOMPOSE:
        simplifyCompositionOfFunctions(options);
        break;
    case ETEVALUATION:
        simplifyEvaluation(options);
        break;
    case ETLAGRANGE:
        simplifyDerivativeLagrange(options);
        break;
    case ETLEIBNIZ:
        simplifyDerivativeLeibniz(options);
        break;
    case ETGREATESTINTEGER:
        simplifyGreatestInteger(options);
        break;
    case ETFACTORIAL:
        simplifyFactorial(options);
        break;
    case ETPERMUTATION:
        simplifyPermutation(options);
        break;
    case ETCOMBINATION:
        simplifyCombination(options);
        break;
    case ETVECTOR2D:
    case ETVECTOR3D:
        if (MExpVectorBase* vector = getVector())
            vector->components().simplify(SIQUOTIENTOFSUMS);
        break;
    case ETNORM:
        simplifyVectorNorm(options);
        break;
    default: // summations, integrals, vector variables, unparsed and illegal nodes
        break;
    }
    status = ESSIMPLIFIED;
    sizeValid = 0;
    return 1;
}

int MExpression::simplifyChildren(MSimplificationOptions* options)
{
    if (type == ETILLEGAL)
        return 0;
    const int count = children.count();
    for (int i = 0; i < count && i < children.count(); ++i) {
        MExpression* child = children[i];
        if (!child)
            continue;
        child->simplify(options);
        if (child->type == ETILLEGAL) {
            destroyTree();
            break;
        }
    }
    return 1;
}
