/*
 * Changes signs, reorders children and shrinks products of sums in an expression tree, and adds
 * operands without writing zeros. The reordering methods share one stable partition of a child
 * list and mark a node as rewritten only when its order changed. Product shrinking works from the
 * bottom up: it multiplies out pairs of sum factors on trial, keeps the best result that is no
 * larger than either factor, and ends with one cursory pass from the node it was called on.
 */
#include "math/engine/MExpression.h"

#include <vector>

namespace {

bool isZeroOperand(const MExpression& e)
{
    return !e.hasAnyVars(0) && e == g_ExpNum_0;
}

// Moves the children that match to the front (or to the back), both groups keeping their order; true when
// the order changed.
template <typename Predicate>
bool partitionChildren(MChildList& children, Predicate matches, bool toFront)
{
    std::vector<MExpression*> first;
    std::vector<MExpression*> second;
    bool outOfOrder = false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children[i];
        // A child leads if it matches and toFront is set, or if it does not match and toFront is
        // clear. For A, B, A, B and a test for B, toFront gives B, B, A, A.
        const bool leading = matches(child) == toFront;
        outOfOrder = outOfOrder || (leading && !second.empty());
        (leading ? first : second).push_back(child);
    }
    if (!outOfOrder)
        return false;
    // The same nodes are appended again below, so the list must let go of them here without
    // deleting them.
    children.emptyList();
    for (MExpression* child : first)
        children.append(child);
    for (MExpression* child : second)
        children.append(child);
    return true;
}

bool isSum(const MExpression* e)
{
    return e && e->type == ETSUM;
}

} // namespace

// Operands equal to zero are left out, so 0, x and 0 give x itself and not a sum with zeros in it.
// Three zeros give a single 0.
MExpression minimalAdd(const MExpression& a, const MExpression& b, const MExpression& c)
{
    const bool aZero = isZeroOperand(a);
    const bool bZero = isZeroOperand(b);
    const bool cZero = isZeroOperand(c);
    if (aZero && bZero && cZero)
        return MExpression(0L);
    if (aZero && bZero)
        return c;
    if (aZero && cZero)
        return b;
    if (bZero && cZero)
        return a;
    if (aZero)
        return b + c;
    if (bZero)
        return a + c;
    if (cZero)
        return a + b;
    return (a + b) + c;
}

void MExpression::changeSign(int mode, MSimplificationOptions* options)
{
    *this *= g_ExpNum_Neg_1;
    realSimplifyExpression(mode, options);
}

// Flips the sign of the leftmost term, found by following first children down. For a + b that
// gives -a + b, not the negative of the whole. Returns false with the tree unchanged if the path
// meets a node without a first child or ends at an undefined coefficient.
bool MExpression::changeSignNextTerm()
{
    MExpression* node = this;
    while (node->type != ETTERM) {
        if (node->children.count() == 0 || !node->children[0])
            return false;
        node = node->children[0];
    }
    if (node->term.getCoef().getType() == MNumber::Undefined)
        return false;
    node->term.changeSign();
    // Every node on the way now has another value.
    for (MExpression* on = this; on != node; on = on->children[0])
        on->markRewritten();
    node->markRewritten();
    return true;
}

void MExpression::moveToFrontInProducts(int kind)
{
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->moveToFrontInProducts(kind);
    }
    if (type == ETPRODUCT)
        moveChildrenToFront(kind);
}

bool MExpression::moveChildrenToFront(int kind)
{
    if (!partitionChildren(
            children, [kind](const MExpression* e) { return e && e->type == kind; }, true))
        return false;
    markRewritten();
    return true;
}

// Children that hold the letter go behind the others, each group in its old order: for x, the sum
// 3x + 2 + x becomes 2 + 3x + x.
void MExpression::moveToBackInSumsByVar(char letter)
{
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->moveToBackInSumsByVar(letter);
    }
    if (type == ETSUM &&
        partitionChildren(
            children, [letter](const MExpression* e) { return e && e->hasVarUnsimplified(letter); }, false))
        markRewritten();
}

void MExpression::subsimplifySum(int mode, MSimplificationOptions* options)
{
    if (type != ETSUM)
        return;
    // Each addend is simplified on its own; the sum around them is not simplified as a whole.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->realSimplifyExpression(mode, options);
    }
}

void MExpression::subsimplifyQuotientWithSumDividend(int mode, MSimplificationOptions* options)
{
    if (type != ETQUOTIENT || children.count() != 2 || !isSum(children[0]) || !children[1])
        return;
    // The numerator stays a sum with simplified addends, while the denominator is simplified as
    // one expression.
    children[0]->subsimplifySum(mode, options);
    children[1]->realSimplifyExpression(mode, options);
}

void MExpression::minifyAllProducts(int mode)
{
    helpMinifyAllProducts(mode);
    cursorySimplify();
}

void MExpression::helpMinifyAllProducts(int mode)
{
    // Children go first, so a product is tried with factors that have already been shrunk.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->helpMinifyAllProducts(mode);
    }
    if (type == ETPRODUCT)
        minifyProduct(mode);
}

bool MExpression::minifyProduct(int mode)
{
    if (type != ETPRODUCT)
        return false;
    bool merged = false;
    // Every merge turns two factors into one, so the loop ends. The pairs are all tried again
    // after a merge, because a merged factor that is still a sum may fit another one.
    while (children.count() >= 2) {
        int bestFirst = -1;
        int bestSecond = -1;
        int bestScore = -1;
        MExpression bestProduct;
        for (int j = 0; j < children.count(); ++j) {
            if (!isSum(children[j]))
                continue;
            for (int k = j + 1; k < children.count(); ++k) {
                if (!isSum(children[k]))
                    continue;
                // The trial is built from copies, so a rejected pair leaves the factors as they
                // were.
                MExpression product(ETPRODUCT, new MExpression(*children[j]), new MExpression(*children[k]));
                product.realSimplifyExpression(mode, nullptr);
                const int sizeFirst = children[j]->getTreeSize();
                const int sizeSecond = children[k]->getTreeSize();
                const int sizeProduct = product.getTreeSize();
                // For factors of size 7 and 9, a product of size 7 passes and one of size 8 does
                // not.
                if (sizeProduct > std::min(sizeFirst, sizeSecond))
                    continue;
                // Among the pairs that pass, the largest total wins, such as 7 + 9 + 7 = 23. With
                // equal totals the pair found first stays.
                const int score = sizeFirst + sizeSecond + sizeProduct;
                if (score > bestScore) {
                    bestScore = score;
                    bestFirst = j;
                    bestSecond = k;
                    bestProduct = std::move(product);
                }
            }
        }
        if (bestFirst < 0)
            break;
        // bestSecond lies above bestFirst, so deleting it first leaves bestFirst valid. replace
        // hands back the old factor, which has to be deleted here.
        children.deleteAt(bestSecond);
        delete children.replace(bestFirst, new MExpression(std::move(bestProduct)));
        merged = true;
    }
    if (!merged)
        return false;
    markRewritten();
    checkForUnitChild();
    checkForOnlyChild();
    return true;
}

int MExpression::calcBasicCancelCommonFactors()
{
    return 0;
}

int MExpression::factorVariableVar(MSimplificationOptions*)
{
    return 0;
}

int MExpression::simplifyVariableVar(MSimplificationOptions*)
{
    return 0;
}
