#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/rewrite/MRewriteEntry.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MMatrix.h"

using sumproduct::factoringContext;

namespace {

constexpr int termFactorMode = 600;

// Which of the two roads of factorAddition wins: true keeps the node's own result (a), false takes the
// result of the simplified copy (b).
bool keepOwnRoad(const MExpression& a, const MExpression& b)
{
    switch (b.type) {
    case ETSUM:
        if (a.type != ETSUM)
            return true;
        if (b.size() < a.size())
            return false;
        if (b.isSumWithProductOfSum())
            return true;
        return !a.isSumWithProductOfSum();
    case ETTERM:
    case ETPRODUCT:
        return a.type == b.type;
    default:
        return true;
    }
}

// The counting nodes: a node that could not be worked out as a number has its arguments factored.
int childrenFactoredUnless(MExpression& node, bool evaluated, MSimplificationOptions* options)
{
    if (!evaluated)
        node.factorChildren(options);
    return 1;
}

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

int MExpression::factorAdditionBegin(MSimplificationOptions*)
{
    absorbSameOperation();
    checkForOnlyChild();
    return 1;
}

int MExpression::factorAddition(MSimplificationOptions* options)
{
    factorAdditionBegin(options);
    if (type != ETSUM) {
        // The lone summand took the node's place; it is factored by its own type.
        factor(options);
        return 1;
    }
    MExpression simplified(*this);
    simplified.simplify(options);
    if (simplified.type == ETTERM) {
        becomeExpression(&simplified);
        return 1;
    }
    factorChildren(options);
    if (type == ETILLEGAL)
        return 1;
    // A sum that simplifying left as it was would only take the same road twice.
    const bool simplifiedAlike = treeEqualExact(simplified);
    factorAdditionEnd(options);
    if (simplifiedAlike)
        return 1;
    simplified.factorAdditionEnd(options);
    if (!keepOwnRoad(*this, simplified))
        becomeExpression(&simplified);
    return 1;
}

int MExpression::factorAdditionEnd(MSimplificationOptions* options)
{
    combineLikeSummands();
    checkForOnlyChild();
    if (type == ETSUM && children.count() == 0) {
        MExpression zero(0L);
        becomeExpression(&zero);
    }
    forceAddAllTerms(factoringContext, options);
    if (factorUsingIntegerPolynomial(10000, options))
        return 1;
    factorOutGCF(options);
    if (type != ETSUM)
        return 1;
    double largest = 0;
    if (!getMaxValue(largest) || largest >= 10000.0)
        return 1;
    const int degree = getDegree(0, 0);
    if (degree >= 2) {
        factorBinomial(options);
        factorTrinomial(options);
        factorCubic(options);
        factorByRationalRoots(degree, options);
    }
    factorByGrouping();
    return 1;
}

bool MExpression::isSumWithProductOfSum() const
{
    if (type != ETSUM)
        return false;
    for (int i = 0; i < children.count(); ++i) {
        const MExpression* child = children[i];
        if (child && child->type == ETPRODUCT && child->hasChildWithType(ETSUM))
            return true;
    }
    return false;
}

int MExpression::factorMultiplication(MSimplificationOptions* options)
{
    factorChildren(options);
    absorbSameOperation();
    checkForZeroChild();
    checkForOnlyChild();
    if (type != ETPRODUCT)
        return 1;
    forceFactorsIntoNumerator(factoringContext, options);
    factorChildren(options);
    checkMultOfRoot(factoringContext, options);
    checkForSameAbs(factoringContext, options);
    absorbSameOperation();
    multiplyTermChildren();
    multiplyMatrixChildren(factoringContext);
    multiplyTermAndVector(factoringContext);
    forceFactorsIntoNumerator(factoringContext, options);
    checkForUnitChild();
    checkForOnlyChild();
    if (type != ETPRODUCT || children.count() < 2)
        return 1;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->type == ETTERM) {
            children.promoteToHead(i);
            break;
        }
    }
    putRootLast();
    putVectorsLast();
    return 1;
}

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

int MExpression::factorExponent(MSimplificationOptions* options)
{
    factorChildren(options);
    if (type == ETILLEGAL)
        return 1;
    checkForDoubleExponent(options);
    checkForDecimalNumbers();
    checkForEvenPowerOfAbs();
    checkForLogAsExponent();
    changePowerToRoot(factoringContext, options);
    reduceIndexOfRoot(factoringContext, options);
    if (options && options->rationalExponents)
        applyExponentToQuotient(factoringContext, options);
    applySimpleExponent(factoringContext, options);
    applyExponentToProduct(factoringContext, options);
    applyExponentToTerm(factoringContext, options);
    checkForSpecialPowers();
    checkForNegativeExponent(factoringContext, options);
    return 1;
}

int MExpression::factorAbs(MSimplificationOptions* options)
{
    if (type != ETABS || children.count() < 1 || !children[0])
        return 0;
    if (children[0]->type == ETABS) {
        becomeChild(0);
        if (children.count() < 1 || !children[0])
            return 1;
    }
    MExpression* argument = children[0];
    argument->factor(options);
    if (argument->type == ETILLEGAL) {
        destroyTree();
        return 1;
    }
    argument->writeWithExponents(options);
    double value = 0;
    if (argument->asDecimal(value, 0, 0)) {
        if (value < 0) {
            *argument *= g_ExpNum_Neg_1;
            argument->simplify(options);
        }
        becomeChild(0);
    } else if (argument->isNonNegative()) {
        becomeChild(0);
    }
    return 1;
}

int MExpression::factorRoot(MSimplificationOptions* options)
{
    if (type != ETROOT || children.count() < 2 || !children[0] || !children[1])
        return 0;
    MExpression* index = children[0];
    index->simplify(options);
    if (index->type == ETILLEGAL || index->isValueUnsimplified(0)) {
        destroyTree();
        return 1;
    }
    checkForDoubleRoot(options);
    reduceRoot(factoringContext, options);
    checkForSpecialRoots(options);
    checkRootOfDiv(factoringContext, options);
    return 1;
}

int MExpression::factorEvaluation(MSimplificationOptions* options)
{
    if (type != ETEVALUATION || !evaluation || !evaluation->canEvaluate())
        return 0;
    MExpression value;
    if (!evaluation->evaluate(value))
        return 0;
    becomeExpression(&value);
    status = ESUNSIMPLIFIED;
    factor(options);
    return 1;
}

int MExpression::factorLog(MSimplificationOptions* options)
{
    factorChildren(options);
    if (type != ETLOG)
        return 1;
    checkForSpecialLogs();
    checkForDecimalNumbers();
    evaluateLog();
    return 1;
}

int MExpression::factorGreatestInteger(MSimplificationOptions* options)
{
    factorChildren(options);
    sumproduct::finishGreatestInteger(*this);
    return 1;
}

int MExpression::factorVectorNorm(MSimplificationOptions* options)
{
    if (!sumproduct::becomeMagnitudeOfVector(*this))
        return factorChildren(options);
    status = ESUNSIMPLIFIED;
    factor(options);
    return 1;
}

int MExpression::factorFactorial(MSimplificationOptions* options)
{
    return childrenFactoredUnless(*this, evaluateFactorial(), options);
}

int MExpression::factorPermutation(MSimplificationOptions* options)
{
    return childrenFactoredUnless(*this, evaluatePermutation(), options);
}

int MExpression::factorCombination(MSimplificationOptions* options)
{
    return childrenFactoredUnless(*this, evaluateCombination(), options);
}

int MExpression::factorTrigFunction(MSimplificationOptions* options)
{
    factorChildren(options);
    checkForStandardAngle();
    return 1;
}

int MExpression::factorInverseTrigFunction(MSimplificationOptions* options)
{
    factorChildren(options);
    checkForStandardAngleInv();
    return 1;
}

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
        int toDelete = count - count % 2;
        for (int i = 0; i < children.count() && toDelete > 0;) {
            if (isMinusOne(children[i])) {
                children.deleteAt(i);
                --toDelete;
            } else {
                ++i;
            }
        }
        status = ESUNSIMPLIFIED;
        changed = true;
    }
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
        for (int i = 1; i < children.count(); ++i) {
            if (isMinusOne(children[i])) {
                children.promoteToHead(i);
                status = ESUNSIMPLIFIED;
                return true;
            }
        }
        return changed;
    }
    const int minusAt = isMinusOne(children[0]) ? 0 : 1;
    MExpression* other = children[1 - minusAt];
    if (other && other->type == ETSUM) {
        children.deleteAt(minusAt);
        *other *= g_ExpNum_Neg_1;
        other->simplify(options);
        other->factor(options);
        status = ESUNSIMPLIFIED;
        checkForOnlyChild();
        return true;
    }
    if (minusAt == 1) {
        children.promoteToHead(1);
        status = ESUNSIMPLIFIED;
        return true;
    }
    return changed;
}
