// The entry of the rule-based simplifier: simplify with its dispatch by node type and its depth budget. The
// pipelines it dispatches to live with their rule families (sums/, products/, quotients/, powers/,
// functions/).

#include "math/engine/MExpression.h"

#include "core/VnDepthGuard.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/rewrite/MRewriteEntry.h"
#include "math/objects/MExpVectorBase.h"
#include "math/objects/MMatrix.h"

namespace {

// The print of a result is within maxPrintedLength: estimated first, and printed only when it may not be.
bool printsWithinBound(const MExpression& e)
{
    // The tests run from cheap to costly: a tree of size 256 passes at once, one of 257 is
    // estimated. The estimate is believed only up to half the limit; above that the real print
    // decides.
    constexpr int smallTree = 256;
    return e.getTreeSize() <= smallTree || engine::printedLengthEstimate(e) <= engine::maxPrintedLength / 2 ||
           e.print().GetLength() <= engine::maxPrintedLength;
}

} // namespace

// Makes up to three attempts, each from the expression as typed: the full simplification, the same
// with powers of sums kept, and a mere tidying. The first whose print is short enough wins, and
// the last is taken unmeasured. The unnamed argument is ignored.
int MExpression::simplifyExpression(int mode, MSimplificationOptions* options, int)
{
    // A call from inside another simplification runs once and is not measured; the outermost call
    // judges the whole result.
    if (engine::growthAllowanceInScope()) {
        const engine::GrowthAllowanceScope growth;
        return realSimplifyExpression(mode, options);
    }
    // The first attempt rewrites this node, so the fallbacks need a copy taken before it.
    const MExpression typed(*this);
    int result = 0;
    {
        // The scope closes with its block, before the result is measured, so the second attempt
        // runs under its own allowance and not inside this one.
        const engine::GrowthAllowanceScope growth;
        result = realSimplifyExpression(mode, options);
    }
    if (printsWithinBound(*this))
        return result;
    // Multiplied out, the result would print past any page: the powers of sums stay as typed, and when
    // even that is too long, the text stays as typed, tidied only.
    ++vnDepthLimitsMet();
    // A copy, so the caller's options keep their own setting for powers of sums.
    MSimplificationOptions kept = options ? *options : MSimplificationOptions();
    kept.expandPowersOfSums = 0;
    MExpression keptPowers(typed);
    {
        const engine::GrowthAllowanceScope growth(engine::keptPowersWorkAllowance);
        result = keptPowers.realSimplifyExpression(mode, &kept);
    }
    if (printsWithinBound(keptPowers)) {
        becomeExpression(&keptPowers);
        return result;
    }
    // Starts from the typed form once more, because keptPowers has already been rewritten.
    MExpression tidied(typed);
    tidied.basicSimplify();
    becomeExpression(&tidied);
    return 1;
}

// Simplifies the node in place by its type and stamps it, so a second call returns 0 at once. The
// stamp shares one field with that of factor: a factored node is simplified afresh, and a
// simplified one can still be factored.
int MExpression::simplify(MSimplificationOptions* options)
{
    if (status == ESSIMPLIFIED)
        return 0;
    const MRewriteEntry entry(options);
    // An illegal node stops the work above it, since simplifyChildren makes the parent illegal
    // too.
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
        engine::simplifyDivision(*this, options);
        break;
    case ETPOWER:
        engine::simplifyExponent(*this, options);
        break;
    case ETTERM:
        // Terms carry a mark of their own, which can hold even when the node has not been stamped.
        if (!term.isSimplified())
            term.simplify(SIMINIMIZE);
        break;
    case ETABS:
        engine::simplifyAbs(*this, options);
        break;
    case ETROOT:
        engine::simplifyRoot(*this, options);
        break;
    case ETLOG:
        engine::simplifyLog(*this, options);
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
        engine::simplifyTrigFunction(*this, options);
        break;
    case ETASIN:
    case ETACOS:
    case ETATAN:
    case ETASEC:
    case ETACSC:
    case ETACOT:
        engine::simplifyInverseTrigFunction(*this, options);
        break;
    case ETLIMIT:
        engine::simplifyLimit(*this, options);
        break;
    case ETCOMPOSE:
        engine::simplifyCompositionOfFunctions(*this, options);
        break;
    case ETEVALUATION:
        engine::simplifyEvaluation(*this, options);
        break;
    case ETLAGRANGE:
        engine::simplifyDerivativeLagrange(*this, options);
        break;
    case ETLEIBNIZ:
        engine::simplifyDerivativeLeibniz(*this, options);
        break;
    case ETGREATESTINTEGER:
        engine::simplifyGreatestInteger(*this, options);
        break;
    case ETFACTORIAL:
        engine::simplifyFactorial(*this, options);
        break;
    case ETPERMUTATION:
        engine::simplifyPermutation(*this, options);
        break;
    case ETCOMBINATION:
        engine::simplifyCombination(*this, options);
        break;
    case ETVECTOR2D:
    case ETVECTOR3D:
        if (MExpVectorBase* vector = getVector())
            vector->components().simplify(SIQUOTIENTOFSUMS);
        break;
    case ETNORM:
        engine::simplifyVectorNorm(*this, options);
        break;
    // These nodes stay as they are but are still stamped below, so they are not visited again.
    default: // summations, integrals, vector variables, unparsed and illegal nodes
        break;
    }
    status = ESSIMPLIFIED;
    sizeValid = 0;
    return 1;
}

// Simplifies the children in order and makes the node illegal as soon as one of them is. It
// returns 1 in that case too, so callers must check the type.
int engine::simplifyChildren(MExpression& node, MSimplificationOptions* options)
{
    if (node.type == ETILLEGAL)
        return 0;
    const int count = node.children.count();
    // Both bounds are needed: children added during the loop are not visited, and a list that has
    // shrunk is not read past its end.
    for (int i = 0; i < count && i < node.children.count(); ++i) {
        MExpression* child = node.children[i];
        if (!child)
            continue;
        child->simplify(options);
        if (child->type == ETILLEGAL) {
            node.destroyTree();
            break;
        }
    }
    return 1;
}
