#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"

namespace {

constexpr int minimizeMode = 604; // SIMINIMIZE: how term leaves are simplified
// Integer powers of a term are multiplied out up to this exponent.
constexpr long maxExpandedExponent = 64;

// The children of nested nodes of the same type move up into the node.
void flatten(MExpression& node)
{
    for (int i = 0; i < node.children.count();) {
        MExpression* child = node.children[i];
        if (child && child->type == node.type) {
            node.children.replaceWithChildren(i);
            child->children.emptyList();
            delete child;
        } else {
            ++i;
        }
    }
}

// The node becomes its only child.
void becomeOnlyChild(MExpression& node)
{
    MExpression* child = node.children[0];
    node.children.remove(0);
    node.becomeExpression(child);
    delete child;
}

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
        becomeOnlyChild(node);
}

void simplifySum(MExpression& node)
{
    flatten(node);
    for (int i = 0; i < node.children.count(); ++i) {
        MExpression* target = node.children[i];
        if (target->type != ETTERM)
            continue;
        for (int j = i + 1; j < node.children.count();) {
            MExpression* other = node.children[j];
            if (other->type == ETTERM && areLike(target->term, other->term) &&
                addOptimized(target->term, other->term)) {
                node.children.deleteAt(j);
            } else {
                ++j;
            }
        }
    }
    for (int i = node.children.count() - 1; i >= 0 && node.children.count() > 1; --i) {
        MExpression* child = node.children[i];
        if (child->type == ETTERM && child->term.getCoef().isZero())
            node.children.deleteAt(i);
    }
    settle(node, 0);
}

void simplifyProduct(MExpression& node)
{
    flatten(node);
    int first = -1;
    for (int i = 0; i < node.children.count();) {
        MExpression* child = node.children[i];
        if (child->type != ETTERM) {
            ++i;
        } else if (first < 0) {
            first = i++;
        } else {
            node.children[first]->term *= child->term;
            node.children.deleteAt(i);
        }
    }
    if (first >= 0) {
        MExpression* factor = node.children[first];
        if (factor->term.getCoef().isZero()) {
            becomeTerm(node, MTerm(0L));
            return;
        }
        if (factor->term.isValueUnsimplified(1) && node.children.count() > 1)
            node.children.deleteAt(first);
        else if (first != 0)
            node.children.promoteToHead(first);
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
    if (denominator->type == ETTERM && denominator->term.getCoef().isZero())
        return false;
    if (numerator->type == ETTERM && denominator->type == ETTERM) {
        MTerm quotient;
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
    if (k == 0 && base->term.getCoef().isZero())
        return false;
    if (k < 0 || k > maxExpandedExponent)
        return true;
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
