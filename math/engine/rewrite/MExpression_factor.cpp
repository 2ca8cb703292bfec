// The entry of factoring: factor with its dispatch by node type and its depth budget. The pipelines it
// dispatches to live with their rule families (sums/, products/, quotients/, powers/, functions/).

#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/rewrite/MRewriteEntry.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MMatrix.h"

namespace {

// The mode that factor hands to the simplifier of a lone term.
constexpr int termFactorMode = 600;

} // namespace

// Factors the node in place and stamps it, so that a second call returns 0 at once. Code that
// changes a factored node must clear the stamp, or the change is never factored. The result 1 does
// not promise that the node looks different.
int MExpression::factor(MSimplificationOptions* options)
{
    if (status == ESFACTORED)
        return 0;
    // Must live to the end of the method: its destructor gives the depth budget back on every way
    // out.
    const MRewriteEntry entry(options);
    if (entry.refused()) {
        destroyTree();
        return 1;
    }
    switch (type) {
    case ETSUM:
        engine::factorAddition(*this, options);
        break;
    case ETPRODUCT:
        engine::factorMultiplication(*this, options);
        break;
    case ETQUOTIENT:
        engine::factorDivision(*this, options);
        break;
    case ETPOWER:
        engine::factorExponent(*this, options);
        break;
    case ETTERM:
        term.simplify(termFactorMode);
        break;
    case ETABS:
        engine::factorAbs(*this, options);
        break;
    case ETROOT:
        engine::factorRoot(*this, options);
        break;
    case ETLOG:
        engine::factorLog(*this, options);
        break;
    case ETMATRIX:
        if (matrix)
            matrix->simplify(SIQUOTIENTOFPRODUCTS);
        break;
    case ETEVALUATION:
        engine::factorEvaluation(*this, options);
        break;
    case ETGREATESTINTEGER:
        engine::factorGreatestInteger(*this, options);
        break;
    case ETFACTORIAL:
        engine::factorFactorial(*this, options);
        break;
    case ETPERMUTATION:
        engine::factorPermutation(*this, options);
        break;
    case ETCOMBINATION:
        engine::factorCombination(*this, options);
        break;
    case ETVECTOR2D:
    case ETVECTOR3D:
        if (MExpVectorBase* vector = getVector())
            vector->components().simplify(SIQUOTIENTOFPRODUCTS);
        break;
    case ETNORM:
        engine::factorVectorNorm(*this, options);
        break;
    default:
        break;
    }
    // Reads the type afresh after the switch, so a node that its pipeline has just turned into a
    // trigonometric function is factored as one too.
    if (isTrigFunction())
        engine::factorTrigFunction(*this, options);
    else if (isInverseTrigFunction())
        engine::factorInverseTrigFunction(*this, options);
    // Set last, since the pipelines above may have rewritten the node. The stored size may no
    // longer fit, so it is dropped as well.
    status = ESFACTORED;
    sizeValid = 0;
    return 1;
}

// Returns 1 even when an illegal child has made the node illegal, so the caller has to look at the
// type before going on.
int engine::factorChildren(MExpression& node, MSimplificationOptions* options)
{
    if (node.type == ETILLEGAL)
        return 0;
    for (int i = 0; i < node.children.count(); ++i) {
        MExpression* child = node.children[i];
        if (!child)
            continue;
        child->factor(options);
        if (child->type == ETILLEGAL) {
            node.destroyTree();
            break;
        }
    }
    return 1;
}
