// The factoring pipeline of sums: two roads (the sum as it stands and a simplified copy), each through
// integer polynomials, the common factor, the patterns and grouping; the better-shaped result wins.

#include "math/engine/MExpression.h"

namespace {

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

} // namespace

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
    forceAddAllTerms(contextCode(RuleContext::factoring), options);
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
