/*
 * Simplifies an expression tree from the leaves up: simplify() first reduces the children, then
 * applies the one rule set that fits the node's own type. The rules look only at direct children,
 * so they depend on those already being collapsed to terms where possible. A quotient or power
 * without a value has its tree destroyed, and an illegal child brings down its parent in the same
 * way.
 */
#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"

namespace {

constexpr int minimizeMode = 604; // SIMINIMIZE: how term leaves are simplified
// Integer powers of a term are multiplied out up to this exponent.
constexpr long maxExpandedExponent = 64;

// The children are deleted before the copy, so term must not refer to a term inside them; callers
// pass a local or a temporary.
void becomeTerm(MExpression& node, const MTerm& term)
{
    node.children.deleteAll();
    node.type = ETTERM;
    node.term = term;
    node.term.simplify(minimizeMode);
}

// A sum or product left with no operands becomes its neutral value, one left with one becomes it.
void settle(MExpression& node, long neutral)
{
    if (node.children.count() == 0)
        becomeTerm(node, MTerm(neutral));
    else if (node.children.count() == 1)
        node.becomeChild(0);
}

void simplifySum(MExpression& node)
{
    node.absorbSameOperation();
    node.addLikeChildren();
    while (node.checkForZeroChild()) {
    }
    settle(node, 0);
}

void simplifyProduct(MExpression& node)
{
    node.absorbSameOperation();
    node.multiplyTermChildren();
    if (node.checkForZeroChild() && node.type != ETPRODUCT)
        return;
    node.checkForUnitChild();
    // Moves the first term found behind the head to the front, so (x + 1) * 3 becomes 3 * (x + 1).
    for (int i = 1; i < node.children.count(); ++i) {
        if (node.children[i] && node.children[i]->type == ETTERM) {
            node.children.promoteToHead(i);
            break;
        }
    }
    settle(node, 1);
}

// False when the quotient has no value (a zero denominator).
bool simplifyQuotient(MExpression& node)
{
    MExpression* numerator = node.children[0];
    MExpression* denominator = node.children[1];
    if (!numerator || !denominator)
        return false;
    // Only a term is tested: a denominator sum that lost all its operands has already been settled
    // to the term 0.
    if (denominator->type == ETTERM && denominator->term.getCoef().isZero())
        return false;
    if (numerator->type == ETTERM && denominator->type == ETTERM) {
        MTerm quotient;
        // When the division fails the quotient stays as it is and still counts as defined.
        if (divideAny(numerator->term, denominator->term, quotient))
            becomeTerm(node, quotient);
    }
    return true;
}

// False when the power has no value (0 to the power 0).
bool simplifyPower(MExpression& node)
{
    MExpression* base = node.children[0];
    MExpression* exponent = node.children[1];
    if (!base || !exponent)
        return false;
    long k = 0;
    if (base->type != ETTERM || exponent->type != ETTERM || !exponent->term.isInteger(k))
        return true;
    // Must come before the expansion, whose empty loop would give 1 for 0^0.
    if (k == 0 && base->term.getCoef().isZero())
        return false;
    if (k < 0 || k > maxExpandedExponent)
        return true;
    // For (2x)^3 the result runs 1, 2x, 4x^2, 8x^3; exponent 0 leaves 1.
    MTerm result(1L);
    for (long i = 0; i < k; ++i)
        result *= base->term;
    becomeTerm(node, result);
    return true;
}

} // namespace

int MExpression::simplifyExpression(int, MSimplificationOptions* options, int)
{
    return simplify(options);
}

int MExpression::simplify(MSimplificationOptions* options)
{
    if (status == ESSIMPLIFIED)
        return 0;
    // The budget limits depth, not the number of nodes: each level takes one and gives it back on
    // leaving. With 2, the root and its children are simplified and an unsimplified grandchild is
    // destroyed. A negative budget means no limit.
    if (options && options->depthBudget == 0) {
        destroyTree();
        return 1;
    }
    if (options && options->depthBudget > 0)
        --options->depthBudget;
    if (type != ETILLEGAL) {
        for (int i = 0; i < children.count(); ++i) {
            MExpression* child = children[i];
            if (!child)
                continue;
            child->simplify(options);
            if (child->type == ETILLEGAL) {
                destroyTree();
                break;
            }
        }
    }
    bool defined = true;
    switch (type) {
    case ETTERM:
        term.simplify(minimizeMode);
        break;
    case ETSUM:
        simplifySum(*this);
        break;
    case ETPRODUCT:
        simplifyProduct(*this);
        break;
    case ETQUOTIENT:
        defined = simplifyQuotient(*this);
        break;
    case ETPOWER:
        defined = simplifyPower(*this);
        break;
    default:
        break;
    }
    if (!defined)
        destroyTree();
    if (type != ETILLEGAL)
        status = ESSIMPLIFIED;
    sizeValid = 0;
    if (options && options->depthBudget >= 0)
        ++options->depthBudget;
    return 1;
}
