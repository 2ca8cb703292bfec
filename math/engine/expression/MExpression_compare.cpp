#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using engine::bothEqual;
using engine::structurallyEqual;

bool isValueObjectLeaf(const MExpression& e)
{
    return e.type != ETTERM && e.isLeafNode();
}

// Leaves of the same type compare their value objects; exact asks integrals to compare their trees.
bool leafObjectsEqual(const MExpression& a, const MExpression& b, bool exact)
{
    switch (a.type) {
    case ETMATRIX:
        return bothEqual(a.matrix, b.matrix);
    case ETSUMMATION:
        return bothEqual(a.summation, b.summation);
    case ETEVALUATION:
        return bothEqual(a.evaluation, b.evaluation);
    case ETINTEGRAL:
        if (exact)
            return a.integral && b.integral && a.integral->treeEqualExact(*b.integral);
        return bothEqual(a.integral, b.integral);
    case ETVECTORVAR:
        return bothEqual(a.vectorVar, b.vectorVar);
    case ETVECTOR2D:
        return bothEqual(a.vector2D, b.vector2D);
    case ETVECTOR3D:
        return bothEqual(a.vector3D, b.vector3D);
    default:
        return false;
    }
}

bool childEqual(const MExpression* a, const MExpression* b)
{
    return a && b && *a == *b;
}

// -1 from the left, 1 from the right, 0 two-sided.
int limitSide(const MExpression& limit)
{
    if (limit.children.count() < 4 || !limit.children[3])
        return 0;
    if (*limit.children[3] == g_ExpNum_Neg_1)
        return -1;
    return *limit.children[3] == g_ExpNum_1 ? 1 : 0;
}

// Powers of numbers with only e and pi as letters compare by value, so 2^(1/2) equals 8^(1/6).
bool equalNumericPowers(const MExpression& a, const MExpression& b, bool& equal)
{
    if (a.type != ETPOWER || b.type != ETPOWER || a.countVars(1, 1) != 0 || b.countVars(1, 1) != 0)
        return false;
    double left = 0;
    double right = 0;
    equal = a.asDecimal(left, 0, 0) && b.asDecimal(right, 0, 0) && areEqual(left, right, 4);
    return true;
}

} // namespace

bool engine::decidedWithoutSimplifying(const MExpression& a, const MExpression& b, bool& equal)
{
    if (a.type == ETTERM && b.type == ETTERM) {
        equal = a.term == b.term;
        return true;
    }
    if (a.treeEqualExact(b)) {
        equal = true;
        return true;
    }
    return equalNumericPowers(a, b, equal);
}

bool engine::structurallyEqual(const MExpression& a, const MExpression& b)
{
    if (a.type == ETLAGRANGE && b.type == ETLAGRANGE) {
        if (!childEqual(a.children[0], b.children[0]) || !childEqual(a.children[1], b.children[1]))
            return false;
        return a.children.count() != 3 || b.children.count() != 3 || childEqual(a.children[2], b.children[2]);
    }
    if (a.type != b.type || a.children.count() != b.children.count() || a.type < ETSUM || a.type > ETNORM)
        return false;
    if (isValueObjectLeaf(a))
        return leafObjectsEqual(a, b, false);
    switch (a.type) {
    case ETSUM:
    case ETPRODUCT:
        return checkChildrenMatch(a, b);
    case ETQUOTIENT:
    case ETPOWER:
    case ETROOT:
    case ETLOG:
        return childEqual(a.children[0], b.children[0]) && childEqual(a.children[1], b.children[1]);
    case ETTERM:
        return a.term == b.term;
    case ETABS:
        return childEqual(a.children[0], b.children[0]);
    case ETLIMIT:
        return limitsAreOfSameType(a, b) && childEqual(a.children[0], b.children[0]) &&
               childEqual(a.children[1], b.children[1]) && childEqual(a.children[2], b.children[2]);
    case ETCOMBINATION: {
        if (!childEqual(a.children[0], b.children[0]) || !b.children[0] || !b.children[1])
            return false;
        if (childEqual(a.children[1], b.children[1]))
            return true;
        // comb(n, r) equals comb(n, n - r).
        const MExpression complement = *b.children[0] - *b.children[1];
        return a.children[1] && *a.children[1] == complement;
    }
    default:
        return checkChildrenMatchWithSameOrder(a, b);
    }
}

namespace {

// The copy holds the simplified side so that the original stays as it is.
const MExpression& simplifiedForComparison(const MExpression& e, std::optional<MExpression>& copy)
{
    copy.emplace(e);
    copy->simplify(nullptr);
    return *copy;
}

} // namespace

bool checkChildrenMatch(const MExpression& a, const MExpression& b)
{
    const int n = a.children.count();
    if (n != b.children.count())
        return false;
    std::vector<bool> used(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        int match = 0;
        while (match < n && (used[match] || !childEqual(a.children[i], b.children[match])))
            ++match;
        if (match == n)
            return false;
        used[match] = true;
    }
    return true;
}

bool checkChildrenMatchWithSameOrder(const MExpression& a, const MExpression& b)
{
    if (a.children.count() != b.children.count())
        return false;
    for (int i = 0; i < a.children.count(); ++i) {
        if (!childEqual(a.children[i], b.children[i]))
            return false;
    }
    return true;
}

bool limitsAreOfSameType(const MExpression& a, const MExpression& b)
{
    return a.type == ETLIMIT && b.type == ETLIMIT && limitSide(a) == limitSide(b);
}

bool MExpression::treeEqualExact(const MExpression& other) const
{
    if (type != other.type || type == ETILLEGAL)
        return false;
    if (type == ETTERM)
        return term == other.term;
    if (isValueObjectLeaf(*this))
        return leafObjectsEqual(*this, other, true);
    if (children.count() != other.children.count())
        return false;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || !other.children[i] || !children[i]->treeEqualExact(*other.children[i]))
            return false;
    }
    return true;
}

bool engine::equalOnceSimplified(const MExpression& left, const MExpression& right)
{
    bool equal = false;
    if (decidedWithoutSimplifying(left, right, equal))
        return equal;
    return structurallyEqual(left, right);
}

namespace {

// Never 0, so that a mixed key stays a key.
unsigned mixKey(unsigned seed, unsigned value)
{
    seed ^= value + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    return seed | 1u;
}

// Copies simplified for a key within a key; past a few the key gives up (0).
constexpr int maxKeyNesting = 4;

} // namespace

std::uint64_t engine::exactHash(const MExpression& e)
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(e.type + 1000));
    mix(static_cast<std::uint64_t>(e.status));
    mix(static_cast<std::uint64_t>(e.trigUnits) << 32 | static_cast<std::uint64_t>(e.divisionStyle) << 24 |
        static_cast<std::uint64_t>(e.multiplicationSign) << 16 | static_cast<std::uint64_t>(e.negativeParens) << 8 |
        static_cast<std::uint64_t>(e.imaginaryParens));
    if (e.type == ETTERM) {
        const MNumber coefficient = e.term.getCoef();
        const double value = coefficient.asDecimal();
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        mix(bits);
        mix(static_cast<std::uint64_t>(coefficient.getType() * 2 + (coefficient.isImaginary() ? 1 : 0)));
        mix(e.term.isSimplified() ? 1 : 2);
        const MVariableList& letters = e.term.getVariables();
        for (int i = 0; i < letters.count(); ++i) {
            const MVar& v = letters.at(i);
            mix(static_cast<std::uint64_t>(static_cast<unsigned char>(v.getLetter())));
            mix(static_cast<std::uint64_t>(v.getPower()));
            mix(v.getSubscript() ? 1 : 0);
        }
    }
    mix(static_cast<std::uint64_t>(e.children.count()));
    for (int i = 0; i < e.children.count(); ++i)
        mix(e.children[i] ? exactHash(*e.children[i]) : 7);
    return h;
}

namespace {

unsigned keyOf(const MExpression& e, int nesting);

struct RememberedKey
{
    std::uint64_t hash;
    MExpression tree;
    unsigned key;
};

std::vector<RememberedKey>& rememberedKeys()
{
    thread_local std::vector<RememberedKey> recent;
    return recent;
}

std::size_t& nextRememberedKey()
{
    thread_local std::size_t next = 0;
    return next;
}

// The key of a part's simplified copy. One part (the argument of an absolute value, say) often stands in
// every summand of a sum, so the last few are remembered rather than simplified again for each.
unsigned keyOfSimplifiedCopy(const MExpression& e, int nesting)
{
    constexpr std::size_t remembered = 16;
    std::vector<RememberedKey>& recent = rememberedKeys();
    std::size_t& next = nextRememberedKey();
    const bool plain = !e.isLeafNode() || e.type == ETTERM;
    const std::uint64_t hash = plain ? engine::exactHash(e) : 0;
    if (plain) {
        for (const RememberedKey& r : recent) {
            if (r.hash == hash && r.tree.treeEqualExact(e))
                return r.key;
        }
    }
    MExpression copy(e);
    copy.simplify(nullptr);
    unsigned key = 0;
    if (copy.status == ESSIMPLIFIED && (copy.type != ETTERM || copy.term.isSimplified()))
        key = keyOf(copy, nesting + 1);
    if (plain) {
        if (recent.size() < remembered)
            recent.push_back({hash, MExpression(e), key});
        else
            recent[next++ % remembered] = {hash, MExpression(e), key};
    }
    return key;
}

// The key follows the comparison above case by case: whatever a comparison allows to differ (numbers,
// within their tolerance; the order of summands and factors; powers of numbers, which compare by value;
// the second part of a combination; what a limit's side is written with) stays out of the key.
unsigned keyOf(const MExpression& e, int nesting)
{
    // A part not yet simplified is compared as its simplified copy.
    const bool termToSimplify = e.type == ETTERM && !e.term.isSimplified();
    if (termToSimplify || (e.type != ETTERM && e.status != ESSIMPLIFIED)) {
        if (nesting >= maxKeyNesting)
            return 0;
        return keyOfSimplifiedCopy(e, nesting);
    }
    unsigned key = mixKey(0x2545f491u, static_cast<unsigned>(e.type));
    // Terms compare as terms whatever their node's status (simplifying a term node keeps it a term).
    if (e.type == ETTERM) {
        const unsigned letters = e.term.getVariables().likenessKey();
        return letters == 0 ? 0 : mixKey(key, letters);
    }
    if (e.type == ETPOWER && e.countVars(1, 1) == 0)
        return mixKey(key, 0x51u);
    const bool inRange = (e.type >= ETSUM && e.type <= ETNORM) || e.type == ETLAGRANGE;
    if (!inRange || isValueObjectLeaf(e))
        return key;
    int counted = e.children.count();
    if (e.type == ETCOMBINATION || e.type == ETABS)
        counted = std::min(counted, 1);
    else if (e.type == ETLAGRANGE || e.type == ETQUOTIENT || e.type == ETPOWER || e.type == ETROOT || e.type == ETLOG)
        counted = std::min(counted, 2);
    else if (e.type == ETLIMIT)
        counted = std::min(counted, 3);
    if (e.type != ETLAGRANGE)
        key = mixKey(key, static_cast<unsigned>(e.children.count()));
    const bool anyOrder = e.type == ETSUM || e.type == ETPRODUCT;
    unsigned unordered = 0;
    for (int i = 0; i < counted; ++i) {
        const MExpression* child = e.children[i];
        if (!child)
            continue; // a missing part equals nothing, so it needs no place in the key
        const unsigned childKey = keyOf(*child, nesting);
        if (childKey == 0)
            return 0;
        if (anyOrder)
            unordered += mixKey(0x85ebca6bu, childKey);
        else
            key = mixKey(key, childKey);
    }
    return anyOrder ? mixKey(key, unordered) : key;
}

} // namespace

unsigned engine::equalityKey(const MExpression& e)
{
    return keyOf(e, 0);
}

bool MExpression::operator==(const MExpression& other) const
{
    bool equal = false;
    if (engine::decidedWithoutSimplifying(*this, other, equal))
        return equal;
    const bool thisSimplified = status == ESSIMPLIFIED;
    const bool otherSimplified = other.status == ESSIMPLIFIED;
    if (thisSimplified && otherSimplified)
        return engine::structurallyEqual(*this, other);
    // Values at sample points tell most unequal pairs apart without the simplified copies.
    if (engine::clearlyUnequal(*this, other))
        return false;
    // A side already simplified is used as it is, not copied, so comparing many candidates with one
    // simplified answer copies and simplifies only the candidates.
    std::optional<MExpression> leftCopy;
    std::optional<MExpression> rightCopy;
    const MExpression& left = thisSimplified ? *this : simplifiedForComparison(*this, leftCopy);
    const MExpression& right = otherSimplified ? other : simplifiedForComparison(other, rightCopy);
    return engine::equalOnceSimplified(left, right);
}

void engine::forgetSimplifiedKeys()
{
    rememberedKeys().clear();
    nextRememberedKey() = 0;
}
