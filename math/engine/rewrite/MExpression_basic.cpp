/*
 * Tidies an expression tree in place with local rules: flattening nested operations, adding like
 * terms, multiplying factors and dropping zeros and ones. basicSimplify works from the leaves up
 * and picks the rules by node type; the rules defined here test the type again, because the rule
 * before may have turned the node into something else. A division by zero or 0^0 makes the node
 * illegal through destroyTree, and basicSimplify carries that up to the parents. Lists of children
 * may hold null entries, so the loops test for them. Beside the rules stand queries that walk a
 * node or its subtree without changing it.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/MVariableList.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// How term leaves are simplified by termSimplify.
constexpr int termLeafMode = 605;

// A null entry matches no value, so a list with holes can be scanned without a test of its own.
bool isTermOfValue(const MExpression* e, const MTerm& value)
{
    return e && e->type == ETTERM && e->term == value;
}

// The node becomes a term of the given value and loses its children.
void becomeNumber(MExpression& e, long value)
{
    MExpression number(value);
    number.markRewritten();
    e.becomeExpression(&number);
}

} // namespace

// Children come first, so the rules for this node see operands that are already tidy. The result
// is 0 only for a node that was illegal on entry; 1 does not mean that something changed.
int MExpression::basicSimplify()
{
    if (type == ETILLEGAL)
        return 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->basicSimplify();
    }
    // An impossible part makes the whole impossible, as in the full simplifier.
    if (hasChildWithType(ETILLEGAL)) {
        destroyTree();
        return 1;
    }
    switch (type) {
    case ETSUM:
        absorbSameOperation();
        addLikeChildren();
        // The first pass only moves forward: a summand passed over before its partner changed is
        // not tried again. The second pass gives such pairs another chance.
        addLikeChildren();
        checkForZeroChild();
        // Runs after the zero is gone: sin(x) + 0 first loses the 0, and only then is sin(x) alone
        // and able to take the place of the sum.
        checkForOnlyChild();
        break;
    case ETPRODUCT:
        checkForOnlyChild();
        // The lone factor has taken the place of the product and was tidied in the loop above, so
        // nothing is left to do unless it is a product itself.
        if (type != ETPRODUCT)
            break;
        absorbSameOperation();
        // A zero factor has turned the product into the number 0. With a matrix inside, the zero
        // stays and the product goes on to the matrix rules.
        if (checkForZeroChild() && type != ETPRODUCT)
            break;
        multiplyTermChildren();
        multiplyMatrixChildren(contextCode(RuleContext::simplifying));
        multiplyTermAndVector(contextCode(RuleContext::simplifying));
        // Needs the multiplied terms: they may have come to 1, which is dropped here, and the next
        // call lifts a factor that is then alone.
        checkForUnitChild();
        checkForOnlyChild();
        break;
    case ETQUOTIENT:
        checkForUnitChild();
        checkForZeroChild();
        checkForNumberDivision();
        break;
    case ETPOWER:
        checkForSpecialPowers();
        break;
    default:
        break;
    }
    return 1;
}

// Divides two numbers only when at least one of them is a decimal: 1.5/2 is worked out, while 1/3
// stays an exact fraction. Multiples of pi and e count as numbers here.
int MExpression::checkForNumberDivision()
{
    if (type != ETQUOTIENT || children.count() != 2)
        return 0;
    const MExpression* numerator = children[0];
    const MExpression* denominator = children[1];
    if (!numerator || !denominator || numerator->type != ETTERM || denominator->type != ETTERM ||
        !numerator->term.isNumber(1, 1) || !denominator->term.isNumber(1, 1))
        return 0;
    if (numerator->term.getCoef().getType() != MNumber::Decimal &&
        denominator->term.getCoef().getType() != MNumber::Decimal)
        return 0;
    MTerm quotient;
    if (denominator->term.getCoef().isZero()) {
        quotient = MTerm(numerator->term.getCoef() / denominator->term.getCoef());
    } else if (!divideAny(numerator->term, denominator->term, quotient)) {
        // pi or e in the denominator alone: the caller asked for one decimal, so divide the values.
        double top = 0;
        double bottom = 0;
        // When either value can't be had, or their ratio is infinite or not a number, the quotient
        // stays as it stands.
        if (!numerator->term.asDecimal(top, 0, 0) || !denominator->term.asDecimal(bottom, 0, 0) ||
            !isFinite(top / bottom))
            return 0;
        quotient = MTerm(MNumber(top / bottom, 0));
    }
    // The result is built apart from this node, because both operands are still children of it
    // until becomeExpression replaces them.
    MExpression result(quotient);
    becomeExpression(&result);
    markRewritten();
    return 1;
}

// Simplifies the term leaves alone; sums, products and other nodes keep their shape. As in
// basicSimplify, 0 is returned only for an illegal node.
int MExpression::termSimplify()
{
    if (type == ETILLEGAL)
        return 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->termSimplify();
    }
    if (type == ETTERM)
        term.simplify(termLeafMode);
    return 1;
}

bool MExpression::isValueUnsimplified(long v) const
{
    return type == ETTERM && term.isValueUnsimplified(v);
}

bool MExpression::isNumber(int piIsNumber, int eIsNumber) const
{
    return type == ETTERM && term.isNumber(piIsNumber, eIsNumber);
}

// Neither pi nor e passes as a number here, and imaginary terms are refused. When one of these
// tests fails, out is left untouched.
bool MExpression::isInteger(long& out) const
{
    return type == ETTERM && term.isNumber(0, 0) && !term.isImaginary() && term.isInteger(out);
}

// Only the type changes. The children stay as they are, so their number and order must already
// suit the new type.
bool MExpression::changeType(int newType)
{
    if (type == newType)
        return false;
    type = newType;
    markRewritten();
    return true;
}

// Searches from the top down and stops at the first match that settles the question. With
// withVariable set, the match must also hold a variable: |2x| counts, |2| does not.
bool MExpression::hasFunction(int kind, int withVariable) const
{
    if (type == kind) {
        if (!withVariable)
            return true;
        MVariableList variables;
        helpCountVarsFast(variables);
        // A match without a variable hides everything below it.
        return variables.count(1, 1) > 0;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasFunction(kind, withVariable))
            return true;
    }
    return false;
}

// Follows the first child through products and quotients down to the leading term, so (-2x)/3
// begins with a minus. A sum ends the walk with false, even when its first summand is negative.
bool MExpression::beginsWithMinus() const
{
    const MExpression* node = this;
    while (node && (node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return node && node->type == ETTERM && node->term.getCoef() < g_Num_0;
}

bool MExpression::hasAnyVars(int imaginaryCounts) const
{
    if (type == ETTERM)
        return term.hasAnyVars(imaginaryCounts);
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasAnyVars(imaginaryCounts))
            return true;
    }
    return false;
}

bool MExpression::hasChildWithType(int kind) const
{
    return children.countType(kind) > 0;
}

void MExpression::resetStatuses()
{
    markRewritten();
}

// Accepts the pair only if taking out the common factor turned the sum into a product: ax and ay
// give a(x + y). Otherwise out keeps its old value.
bool MExpression::tryGrouping(MExpression& a, MExpression& b, MExpression& out)
{
    MExpression grouped = a + b;
    grouped.factorOutGCF(nullptr);
    if (grouped.type != ETPRODUCT)
        return false;
    out = std::move(grouped);
    return true;
}

// Splices the children of a nested sum, product or composition into this node, at the place where
// the nested node stood. One call flattens one level; basicSimplify reaches the deeper ones
// because it has already flattened the children.
int MExpression::absorbSameOperation()
{
    if ((type != ETSUM && type != ETPRODUCT && type != ETCOMPOSE) || !hasChildWithType(type))
        return 0;
    markRewritten();
    // Matrix products do not commute, so a nested product with a matrix keeps its grouping behind another.
    // The search for a matrix walks whole subtrees: the factors before a nested product are searched once,
    // and the nested product itself only when one of them holds a matrix.
    bool earlierMatrix = false;
    int searched = 0;
    for (int i = 0; i < children.count();) {
        MExpression* child = children[i];
        bool splice = child && child->type == type;
        if (splice && type == ETPRODUCT) {
            for (; searched < i && !earlierMatrix; ++searched)
                earlierMatrix = children[searched] && children[searched]->containsType(ETMATRIX);
            // With matrices M and N, M·(2·x) becomes M·2·x, but M·(2·N) keeps its parentheses.
            splice = !earlierMatrix || !child->containsType(ETMATRIX);
        }
        if (!splice) {
            ++i;
            continue;
        }
        const int inserted = child->children.count();
        children.replaceWithChildren(i);
        // The grandchildren belong to this node now. The list is emptied first, or deleting the
        // child would take them along.
        child->children.emptyList();
        delete child;
        // Steps over the spliced children without looking for nested nodes among them. The matrix
        // search still reaches them, because searched lags behind i.
        i += inserted;
    }
    return 1;
}

// Adds each term to the first earlier term it is like, leaving a null in its place until the end.
// Matrices and vectors are combined before the terms are counted, as that can shorten the list. A
// key of 0 means that nothing is known, so such a term is compared with all terms.
int MExpression::addLikeChildren()
{
    if (type != ETSUM || children.count() < 2)
        return 0;
    bool changed = addLikeMatrices(contextCode(RuleContext::simplifying)) != 0;
    changed = addLikeVectors(contextCode(RuleContext::simplifying)) != 0 || changed;
    // Sums multiplied out have many summands, and most pairs differ in their letters: their keys tell.
    // Adding changes a term's key only through simplifying it, so a key is read again after each addition.
    const auto keyOf = [](const MExpression* e) {
        return e && e->type == ETTERM && e->term.isSimplified() ? e->term.getVariables().likenessKey() : 0u;
    };
    const int count = children.count();
    // Short sums, nearly every call, keep their keys on the stack and try every later summand.
    constexpr int keptOnStack = 32;
    unsigned stackKeys[keptOnStack];
    std::unique_ptr<unsigned[]> heapKeys;
    unsigned* keys = stackKeys;
    if (count > keptOnStack) {
        heapKeys = std::make_unique<unsigned[]>(static_cast<std::size_t>(count));
        keys = heapKeys.get();
    }
    for (int i = 0; i < count; ++i)
        keys[i] = keyOf(children[i]);
    // A long sum's terms by (key, index): a term with a key meets only the later terms of its key or of
    // none, found here instead of by trying all of them, which made every pass over a multiplied-out sum
    // quadratic in its summands. An entry whose key changed stays, and the key check passes over it.
    std::vector<std::pair<unsigned, int>> byKey;
    if (count > keptOnStack) {
        for (int i = 0; i < count; ++i) {
            if (children[i] && children[i]->type == ETTERM)
                byKey.emplace_back(keys[i], i);
        }
        // The binary searches below rely on this order, and noteKey keeps it by inserting at the
        // right place.
        std::sort(byKey.begin(), byKey.end());
    }
    // Finds the smallest index above after that is listed under the key, or count when there is
    // none, which ends the caller's loop.
    const auto nextOfKey = [&byKey, count](unsigned key, int after) {
        const auto found = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(key, after + 1));
        return found != byKey.end() && found->first == key ? found->second : count;
    };
    const auto noteKey = [&byKey](unsigned key, int index) {
        const auto entry = std::make_pair(key, index);
        const auto at = std::lower_bound(byKey.begin(), byKey.end(), entry);
        if (at == byKey.end() || *at != entry)
            byKey.insert(at, entry);
    };
    for (int i = 0; i + 1 < count; ++i) {
        MExpression* target = children[i];
        if (!target || target->type != ETTERM)
            continue;
        unsigned& targetKey = keys[i];
        for (int j = i;;) {
            // In a long sum whose keys begin 7, 3, 7, 0, the term at 0 goes to index 2 for its own
            // key, then to 3 for the missing key, and never looks at 1.
            j = byKey.empty() || !targetKey ? j + 1 : std::min(nextOfKey(targetKey, j), nextOfKey(0, j));
            if (j >= count)
                break;
            MExpression* other = children[j];
            if (!other || other->type != ETTERM)
                continue;
            const unsigned otherKey = keys[j];
            if ((targetKey && otherKey && otherKey != targetKey) || !areLike(target->term, other->term))
                continue;
            const bool added = addOptimized(target->term, other->term);
            targetKey = keyOf(target);
            keys[j] = keyOf(other);
            if (!added) {
                // Even a failed addition may have simplified the summand and changed its key, so
                // it is listed again under the new one. The target needs no entry, since only
                // indices after it are looked up.
                if (!byKey.empty() && keys[j] != otherKey)
                    noteKey(keys[j], j);
                continue;
            }
            target->markRewritten();
            delete other;
            // A null instead of a removal keeps the indices of children, keys and byKey in step
            // during the loops.
            children.makeChildNull(j);
            changed = true;
        }
    }
    if (changed) {
        children.removeAllNullChildren();
        markRewritten();
    }
    return changed ? 1 : 0;
}

// Handles one zero per call, the last one. A sum drops it, and a product or quotient without a
// matrix becomes 0.
int MExpression::checkForZeroChild()
{
    if (children.count() < 2)
        return 0;
    int index = children.count() - 1;
    // Searching from the end finds the denominator before the numerator, so 0/0 becomes illegal
    // and not 0.
    while (index >= 0 && !isTermOfValue(children[index], g_TermNum_0))
        --index;
    if (index < 0)
        return 0;
    if (type == ETSUM) {
        children.deleteAt(index);
    } else if (type == ETQUOTIENT && index == 1) {
        destroyTree();
        return 1;
    } else if (containsType(ETMATRIX)) {
        return 0;
    } else if (type == ETPRODUCT || type == ETQUOTIENT) {
        becomeNumber(*this, 0);
    } else {
        return 0;
    }
    markRewritten();
    return 1;
}

// Drops one factor 1 from a product, or turns a/1 into a. A product that is just 1 keeps its only
// child, so it never ends up empty.
int MExpression::checkForUnitChild()
{
    int index = children.count() - 1;
    while (index >= 0 && !isTermOfValue(children[index], g_TermNum_1))
        --index;
    if (index < 0)
        return 0;
    if (type == ETPRODUCT && children.count() > 1)
        children.deleteAt(index);
    else if (type == ETQUOTIENT && index == 1)
        becomeChild(0);
    else
        return 0;
    markRewritten();
    return 1;
}

int MExpression::checkForOnlyChild()
{
    if ((type != ETSUM && type != ETPRODUCT) || children.count() != 1 || !children[0])
        return 0;
    becomeChild(0);
    return 1;
}

// Gathers the term factors into the first of them: 2·sin(x)·3x becomes 6x·sin(x). Other factors
// keep their order, which matters for matrices.
int MExpression::multiplyTermChildren()
{
    if (type != ETPRODUCT || children.count() < 2)
        return 0;
    int first = 0;
    while (first < children.count() - 1 && !(children[first] && children[first]->type == ETTERM))
        ++first;
    // The search stopped at the last factor, so there is no later term to multiply with, whether
    // or not that factor is a term.
    if (first == children.count() - 1)
        return 0;
    MExpression* target = children[first];
    bool changed = false;
    for (int j = first + 1; j < children.count();) {
        MExpression* other = children[j];
        if (!other || other->type != ETTERM) {
            ++j;
            continue;
        }
        target->term *= other->term;
        // The next factor slides into position j, so j must not advance here.
        children.deleteAt(j);
        changed = true;
    }
    if (changed) {
        target->markRewritten();
        markRewritten();
    }
    return changed ? 1 : 0;
}

// Settles powers whose base or exponent is 0 or 1. A hidden zero base matters only for a zero or
// negative exponent; |0|^2 is left alone.
int MExpression::checkForSpecialPowers()
{
    if (type != ETPOWER || children.count() < 2)
        return 0;
    const bool baseZero = isTermOfValue(children[0], g_TermNum_0);
    double baseValue = 1;
    // |0|^0 and sin(0)^0 hide 0^0; their bases are otherwise left to the rules that know them.
    const bool hiddenZero = !baseZero && children[0] && !children[0]->hasAnyVars(0) &&
                            children[0]->asDecimal(baseValue, 0, 0) && baseValue == 0;
    const bool baseOne = isTermOfValue(children[0], g_TermNum_1);
    const bool exponentZero = isTermOfValue(children[1], g_TermNum_0);
    const bool exponentOne = isTermOfValue(children[1], g_TermNum_1);
    double exponentValue = 0;
    // 0 to a negative power divides by zero.
    const bool exponentNegative = (baseZero || hiddenZero) && children[1] &&
                                  children[1]->asDecimal(exponentValue, 0, 0) && exponentValue < 0;
    // Must come before the tests for a zero exponent and a zero base, which would turn 0^0 into 1
    // and 0^(-2) into 0.
    if ((baseZero || hiddenZero) && (exponentZero || exponentNegative))
        destroyTree();
    else if (exponentZero || baseOne)
        becomeNumber(*this, 1);
    else if (baseZero)
        becomeNumber(*this, 0);
    else if (exponentOne)
        becomeChild(0);
    else
        return 0;
    return 1;
}
