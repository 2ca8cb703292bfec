// The factoring pipeline of sums: two roads (the sum as it stands and a simplified copy), each through
// integer polynomials, the common factor, the patterns and grouping; the better-shaped result wins.

#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/sums/MFactoringMemo.h"

#include <optional>
#include <utility>

namespace {

// The coefficient bound handed to the integer-polynomial factorer; the pattern methods run only on sums whose
// largest coefficient or exponent stays below it.
constexpr int coefficientBound = 10000;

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

int engine::factorAdditionBegin(MExpression& node, MSimplificationOptions*)
{
    node.absorbSameOperation();
    node.checkForOnlyChild();
    return 1;
}

namespace {

// Both roads of factorAddition, worked afresh.
int factorSumOnBothRoads(MExpression& node, MSimplificationOptions* options)
{
    engine::factorAdditionBegin(node, options);
    if (node.type != ETSUM) {
        // The lone summand took the node's place; it is factored by its own type.
        node.factor(options);
        return 1;
    }
    MExpression simplified(node);
    simplified.simplify(options);
    if (simplified.type == ETTERM) {
        node.becomeExpression(&simplified);
        return 1;
    }
    engine::factorChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    // A sum that simplifying left as it was would only take the same road twice.
    const bool simplifiedAlike = node.treeEqualExact(simplified);
    engine::factorAdditionEnd(node, options);
    if (simplifiedAlike || !engine::workAllowanceLeft())
        return 1;
    engine::factorAdditionEnd(simplified, options);
    if (!keepOwnRoad(node, simplified))
        node.becomeExpression(&simplified);
    return 1;
}

} // namespace

int engine::factorAddition(MExpression& node, MSimplificationOptions* options)
{
    // The same sums are factored many times in one simplification: each road of a parent, each rewrite of
    // the expressions around them, each common-factor search over their parents' summands.
    const MExpression* kept = nullptr;
    if (!engine::workAllowanceLeft())
        return 1;
    if (MFactoringMemo::find(MFactoringMemo::Step::sum, node, options, kept)) {
        if (kept) {
            MExpression factored(*kept);
            node.becomeExpression(&factored);
        }
        return 1;
    }
    if (!MFactoringMemo::keepable(node))
        return factorSumOnBothRoads(node, options);
    MExpression input(node);
    std::optional<MSimplificationOptions> before;
    if (options)
        before = *options;
    factorSumOnBothRoads(node, options);
    MFactoringMemo::keep(MFactoringMemo::Step::sum, std::move(input), before ? &*before : nullptr, options,
                         &node);
    return 1;
}

int engine::factorAdditionEnd(MExpression& node, MSimplificationOptions* options)
{
    node.combineLikeSummands();
    node.checkForOnlyChild();
    if (node.type == ETSUM && node.children.count() == 0) {
        MExpression zero(0L);
        node.becomeExpression(&zero);
    }
    node.forceAddAllTerms(contextCode(RuleContext::factoring), options);
    if (node.type == ETSUM && node.children.count() > maxFactoredSummands)
        return 1;
    if (!engine::workAllowanceLeft())
        return 1;
    if (node.factorUsingIntegerPolynomial(coefficientBound, options))
        return 1;
    node.factorOutGCF(options);
    if (node.type != ETSUM)
        return 1;
    double largest = 0;
    if (!node.getMaxValue(largest) || largest >= coefficientBound)
        return 1;
    // The degree costs a simplified copy of the sum; only the patterns of short sums of terms and the
    // rational roots of a polynomial in one letter read it.
    const int count = node.children.count();
    const bool shortSumOfTerms = count >= 2 && count <= 4 && node.allChildrenAreTerms();
    const int degree = shortSumOfTerms || node.countVars(1, 1) == 1 ? node.getDegree(0, 0) : 0;
    if (degree >= 2) {
        node.factorBinomial(options);
        node.factorTrinomial(options);
        node.factorCubic(options);
        node.factorByRationalRoots(degree, options);
    }
    node.factorByGrouping();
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
