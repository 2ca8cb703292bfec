/*
 * Simplifies roots, whose child 0 is the index and child 1 the radicand. The pipeline settles the
 * index, merges nested roots, takes perfect powers out of the factored radicand, handles the
 * values 0 and 1, and finally splits the root of a quotient. A step may replace the root by a
 * product, a constant or an illegal node, so each one checks the node's shape again before
 * working. Factored radicands go through a shared memo, as factoring them is repeated often.
 */
#include "math/engine/MExpression.h"

#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/sums/MFactoringMemo.h"

#include <climits>
#include <optional>
#include <utility>

namespace {

// The radicand in factored form (mode 601). A root is simplified again with every copy of the tree around
// it, so most radicands come back many times; the results are kept like factoring's, but not while a
// denominator is being rationalised, where a rewrite may refuse nested work.
void factorRadicand(MExpression& radicand, MSimplificationOptions* options)
{
    const bool keep = !engine::rationalizingInProgress() && MFactoringMemo::keepable(radicand);
    if (keep) {
        const MExpression* kept = nullptr;
        if (MFactoringMemo::find(MFactoringMemo::Step::radicand, radicand, options, kept) && kept) {
            // The memo keeps its own result; becomeExpression gets a copy to work with.
            MExpression copy(*kept);
            radicand.becomeExpression(&copy);
            return;
        }
    }
    // The radicand is simplified in place, so the form it had on entry must be saved first: that
    // is what a later lookup will present.
    MExpression typed = keep ? radicand : MExpression();
    // The options are passed on by a pointer that allows changes, so their state before the call
    // is saved too and handed to the memo beside the state after it.
    const std::optional<MSimplificationOptions> before =
        options ? std::optional<MSimplificationOptions>(*options) : std::nullopt;
    radicand.simplifyExpression(SIQUOTIENTOFPRODUCTS, options, 0);
    if (keep && radicand.type != ETILLEGAL)
        MFactoringMemo::keep(MFactoringMemo::Step::radicand, std::move(typed), before ? &*before : nullptr,
                             options, &radicand);
}

bool isRootNode(const MExpression* e)
{
    return e && e->type == ETROOT && e->children.count() == 2 && e->children[0] && e->children[1];
}

bool isUnitTerm(const MExpression& e)
{
    return e.type == ETTERM && e.term == g_TermNum_1;
}

// Multiplies a split part into its accumulator; a part equal to 1 changes nothing.
void multiplyInto(MExpression& accumulator, const MExpression& part)
{
    if (isUnitTerm(part))
        return;
    if (isUnitTerm(accumulator))
        accumulator = part;
    else
        accumulator *= part;
}

} // namespace

int engine::simplifyRoot(MExpression& node, MSimplificationOptions* options)
{
    if (!isRootNode(&node))
        return 0;
    node.children[0]->simplify(options);
    // A root with index 0 has no value, so the node is destroyed; this counts as a change and
    // returns 1.
    if (node.children[0]->type == ETILLEGAL || *node.children[0] == g_ExpNum_0) {
        node.destroyTree();
        return 1;
    }
    node.checkForDoubleRoot(options);
    node.reduceRoot(contextCode(RuleContext::simplifying), options);
    // reduceRoot may have left a product such as x times a root, whose child 1 is no radicand.
    if (isRootNode(&node)) {
        node.children[1]->simplify(options);
        if (node.children[1]->type == ETILLEGAL) {
            node.destroyTree();
            return 1;
        }
    }
    node.checkForSpecialRoots(options);
    node.checkRootOfDiv(contextCode(RuleContext::simplifying), options);
    return 1;
}

// The indexes multiply: the cube root of the square root of x becomes the sixth root of x.
int MExpression::checkForDoubleRoot(MSimplificationOptions* options)
{
    if (!isRootNode(this) || !isRootNode(children[1]))
        return 0;
    // Loops because the radicand moved up can be a root again. The inner root's radicand is
    // detached before the inner node is deleted, otherwise it would be freed with it.
    while (isRootNode(children[1])) {
        MExpression* inner = children.replace(1, nullptr);
        *children[0] *= *inner->children[0];
        children.replace(1, inner->children.replace(1, nullptr));
        delete inner;
    }
    markRewritten();
    simplify(options);
    return 1;
}

// Returns 1 when the node was rewritten or destroyed. On 0 the root stands, but its radicand may
// already have been put into factored form. The INT_MAX bound is there because the split below
// takes the index as an int.
int MExpression::reduceRoot(int context, MSimplificationOptions* options)
{
    long n = 0;
    // Index 0 belongs to checkForSpecialRoots; a negative index has no perfect powers to give.
    if (!isRootNode(this) || !children[0]->isInteger(n) || n < 1 || n > INT_MAX)
        return 0;
    MExpression* radicand = children[1];
    // Factored first, so that perfect powers show as powers of their bases.
    factorRadicand(*radicand, options);
    if (radicand->type == ETILLEGAL) {
        destroyTree();
        return 1;
    }
    // Without absolute values each base taken out counts as non-negative, so the factors' signs must agree.
    MExpression oriented;
    if (options && !options->absOnEvenRoots && n % 2 == 0) {
        // The signs are changed on a copy, so the tree keeps its own radicand if nothing can be
        // taken out.
        oriented = *radicand;
        oriented.orientBasesForEvenRoot();
        radicand = &oriented;
    }
    const int index = static_cast<int>(n);
    MExpression outside(1L);
    MExpression inside(1L);
    // Each factor is split by itself and the parts gathered: the square root of a^2 b gives a,
    // with or without bars, outside and b inside.
    const auto split = [&](const MExpression& factor) {
        MExpression out(1L);
        MExpression in(1L);
        factor.reduceRoot(index, out, in, options);
        multiplyInto(outside, out);
        multiplyInto(inside, in);
    };
    if (radicand->type == ETPRODUCT) {
        for (int i = 0; i < radicand->children.count(); ++i) {
            if (radicand->children[i])
                split(*radicand->children[i]);
        }
    } else if (radicand->type != ETTERM || radicand->term.canReduceRoot(index)) {
        split(*radicand);
    }
    // Nothing came out, so rebuilding the root would only produce the same one again.
    if (isUnitTerm(outside))
        return 0;
    engine::finishRewrite(outside, context, options, 0);
    engine::finishRewrite(inside, context, options, 0);
    MExpression insideRoot = root(MExpression(n), inside);
    // When everything came out, inside is 1 and this turns the leftover root into 1.
    insideRoot.checkForSpecialRoots(options);
    MExpression result = outside * insideRoot;
    becomeExpression(&result);
    basicSimplify();
    return 1;
}

// Splits a single factor so that its n-th root is outside times the n-th root of inside. Both are
// overwritten for a power or an unsplit factor; terms are left to MTerm.
void MExpression::reduceRoot(int n, MExpression& outside, MExpression& inside,
                             MSimplificationOptions* options) const
{
    if (type == ETTERM && n >= 2) {
        term.reduceRoot(n, outside, inside, options);
        return;
    }
    long k = 0;
    if (type == ETPOWER && n >= 1 && children.count() == 2 && children[0] && children[1] &&
        children[1]->isInteger(k) && k >= 0) {
        const MExpression& base = *children[0];
        // For b^7 under a cube root q is 2 and r is 1: b^2 goes outside and b stays inside.
        const long q = k / n;
        const long r = k % n;
        if (q <= 0)
            outside = MExpression(1L);
        else if (q == 1)
            outside = base;
        else
            outside = base ^ MExpression(q);
        // An even root is not negative, but an odd power of the base can be: the square root of
        // b^6 is |b^3|, while that of b^4 is b^2 and needs no bars. Without options the bars are
        // written.
        if (q >= 1 && n % 2 == 0 && q % 2 != 0 && (!options || options->absOnEvenRoots))
            outside = MExpression(ETABS, new MExpression(outside));
        if (r <= 0)
            inside = MExpression(1L);
        else if (r == 1)
            inside = base;
        else
            inside = base ^ MExpression(r);
        return;
    }
    // Negative exponents, other kinds and indexes the split cannot use stay inside whole.
    outside = MExpression(1L);
    inside = *this;
}

// The order of the tests matters: index 0 comes first, so that the 0th root of 1 is destroyed and
// does not become 1, and a negative index is ruled out before the root of 0 becomes 0.
int MExpression::checkForSpecialRoots(MSimplificationOptions* options)
{
    if (!isRootNode(this))
        return 0;
    if (*children[0] == g_ExpNum_0) {
        destroyTree();
    } else if (*children[0] == g_ExpNum_1) {
        becomeChild(1);
        markRewritten();
        simplify(options);
    } else if (*children[1] == g_ExpNum_0 && children[0]->hasNegativeRealValue()) {
        // 0 to a negative power divides by zero.
        destroyTree();
    } else if (*children[1] == g_ExpNum_0) {
        MExpression zero(0L);
        zero.markRewritten();
        becomeExpression(&zero);
    } else if (*children[1] == g_ExpNum_1) {
        MExpression one(1L);
        one.markRewritten();
        becomeExpression(&one);
    } else {
        return 0;
    }
    return 1;
}

// The root of a / b becomes the root of a over the root of b, with the same index on both.
int MExpression::checkRootOfDiv(int context, MSimplificationOptions* options)
{
    if (!isRootNode(this))
        return 0;
    // Runs before the radicand is looked at, so that fractions inside it can show as a quotient.
    // It acts on the tree even when 0 is returned afterwards.
    changeFractionsToDivision();
    const MExpression* radicand = children[1];
    if (radicand->type != ETQUOTIENT || radicand->children.count() != 2 || !radicand->children[0] ||
        !radicand->children[1])
        return 0;
    const MExpression& index = *children[0];
    MExpression result = root(index, *radicand->children[0]) / root(index, *radicand->children[1]);
    becomeExpression(&result);
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}
