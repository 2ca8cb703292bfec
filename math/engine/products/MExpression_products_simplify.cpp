/*
 * Simplifies a product node in place: children first, then like factors are merged, quotients are
 * brought over one fraction bar, and the product is multiplied out over a sum if the growth limits
 * allow it. Several of the merging methods also serve the factoring pipeline and therefore take a
 * context code that steers the second pass. A step can turn the node into a quotient, a sum or a
 * single factor, so the methods here test for a product again on entry. Factors are owned through
 * raw pointers, which is why they are detached before a shell is deleted. Sorting comes last and
 * keeps the order within each group.
 */
#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MComparedNode.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MExpVectorBase.h"
#include "math/objects/MMatrix.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// How many products multiplying e out would give: a sum its summand count, a product the product of its
// factors' counts, nested products included (so a product left unexpanded below keeps every product above it
// unexpanded too).
long productsWhenMultipliedOut(const MExpression& e)
{
    // An empty sum counts as one, so it cannot bring the count of a surrounding product down to 0.
    if (e.type == ETSUM)
        return std::max(1, e.children.count());
    long count = 1;
    if (e.type == ETPRODUCT) {
        // (a + b) * (c + d) counts 2 * 2 = 4. Once the limit is passed the loop stops: the caller
        // only compares with that limit, so the exact number no longer matters.
        for (int i = 0; i < e.children.count() && count <= maxDistributedProducts; ++i) {
            if (e.children[i])
                count *= productsWhenMultipliedOut(*e.children[i]);
        }
    }
    return count;
}

// A new product node taking over e's children (e keeps its type, options and leaf, and no children).
MExpression* takeChildrenAsProduct(MExpression& e)
{
    auto* product = new MExpression();
    product->type = ETPRODUCT;
    product->markRewritten();
    product->setOptionsFrom(e);
    product->children = std::move(e.children);
    return product;
}

// Moves the factors that belong to a group to the end of the product, group after group, each group in its
// previous order; groupOf gives a factor's group, or -1 for a factor that stays in front.
bool moveGroupsLast(MExpression& e, int groups, int (*groupOf)(int type))
{
    // The result says whether e is a product, not whether a factor has moved.
    if (e.type != ETPRODUCT)
        return false;
    // Most products have no factor to move: they are left without building any list.
    bool anyGrouped = false;
    for (int i = 0; i < e.children.count() && !anyGrouped; ++i)
        anyGrouped = e.children[i] && groupOf(e.children[i]->type) >= 0;
    if (!anyGrouped)
        return true;
    // One pass per group over the factors, into one list: no list per group.
    MChildList order;
    order.growTo(e.children.count());
    // Pass -1 collects the factors that stay in front and each later pass adds one group. With the
    // groups of rootSumLogGroup, the factors root, x, sum, y become x, y, root, sum.
    for (int group = -1; group < groups; ++group) {
        for (int i = 0; i < e.children.count(); ++i) {
            MExpression* child = e.children[i];
            // A null child counts as ungrouped, so the new list keeps every entry of the old one.
            if ((child ? groupOf(child->type) : -1) == group)
                order.append(child);
        }
    }
    // Both lists hold the same pointers here. The old one lets go of them first, so that the
    // assignment cannot free the factors.
    e.children.emptyList();
    e.children = std::move(order);
    e.markRewritten();
    return true;
}

// A higher number stands further right: roots, then sums, then logarithms.
int rootSumLogGroup(int type)
{
    switch (type) {
    case ETROOT:
        return 0;
    case ETSUM:
        return 1;
    case ETLOG:
        return 2;
    default:
        return -1;
    }
}

int vectorGroup(int type)
{
    return type == ETVECTOR2D || type == ETVECTOR3D || type == ETVECTORVAR ? 0 : -1;
}

} // namespace

// Merging comes before multiplying out, so that fewer and smaller factors are copied into the
// summands. Nested products are flattened a second time because merged roots and absolute values
// can come back as products themselves.
int MExpression::simplifyMultiplication(MSimplificationOptions* options)
{
    const int context = contextCode(RuleContext::simplifying);
    engine::simplifyChildren(*this, options);
    if (type == ETILLEGAL)
        return 1;
    absorbSameOperation();
    // A zero factor settles the whole product, so nothing further is done.
    if (checkForZeroChild())
        return 1;
    checkMultOfRoot(context, options);
    checkForSameAbs(context, options);
    absorbSameOperation();
    multiplyTermChildren();
    multiplyMatrixChildren(context);
    multiplyTermAndVector(context);
    forceFactorsIntoNumerator(context, options);
    checkMultExponentBases(options);
    checkForUnitChild();
    checkForOnlyChild();
    distribute(context, options, 1);
    // Multiplying out may have left a sum, and a single factor needs no sorting.
    if (type == ETPRODUCT && children.count() > 1) {
        putTermFirst();
        putRootLast();
        putVectorsLast();
    }
    return 1;
}

// Merges roots in two cases. With equal indices the radicands are multiplied, so sqrt(2) * sqrt(3)
// becomes sqrt(2 * 3). With equal radicands the reciprocal indices are added: sqrt(x) times the
// cube root of x is x^(1/2 + 1/3) = x^(5/6), which is turned back into a root.
int MExpression::checkMultOfRoot(int context, MSimplificationOptions* options)
{
    if (type != ETPRODUCT)
        return 0;
    if (children.count() == 1)
        return 1;
    bool merged = false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* root = children[i];
        if (!root || root->type != ETROOT || root->children.count() != 2)
            continue;
        bool absorbed = false;
        // The search ends once the merged factor is no longer a root, because its slots would then
        // not mean index and radicand.
        for (int j = i + 1; j < children.count() && root->type == ETROOT;) {
            MExpression* other = children[j];
            if (!other || other->type != ETROOT || other->children.count() != 2) {
                ++j;
                continue;
            }
            if (*root->children[0] == *other->children[0]) {
                // Both radicands are detached and go into the new product, so removing the other
                // root below takes only its shell and index along.
                MExpression* radicand = root->children.replace(1, nullptr);
                MExpression* otherRadicand = other->children.replace(1, nullptr);
                root->children.replace(1, new MExpression(ETPRODUCT, radicand, otherRadicand));
            } else if (*root->children[1] == *other->children[1]) {
                MExpression exponent = g_ExpNum_1 / *root->children[0] + g_ExpNum_1 / *other->children[0];
                // Brought to one fraction, so that the power turns back into a single root.
                exponent.simplifyExpression(SIQUOTIENTOFSUMS, options, 0);
                MExpression power = *root->children[1] ^ exponent;
                root->becomeExpression(&power);
                root->changePowerToRoot(context, options);
            } else {
                ++j;
                continue;
            }
            // j is not advanced, since the next factor has moved into this place.
            children.deleteAt(j);
            absorbed = true;
        }
        // The second pass runs once per root, after it has taken in its partners.
        if (absorbed) {
            root->markRewritten();
            engine::finishRewrite(*root, context, options, 0);
            merged = true;
        }
    }
    if (merged) {
        markRewritten();
        engine::finishRewrite(*this, context, nullptr, 0);
    }
    return merged ? 1 : 0;
}

// Gathers equal absolute values into one factor: |x| * |x| becomes x^2, and three of them become
// x^2 * |x|. Arguments are compared in simplified form, so differently written but equal ones can
// match.
int MExpression::checkForSameAbs(int context, MSimplificationOptions* options)
{
    if (type != ETPRODUCT || children.countType(ETABS) < 2)
        return 0;
    bool merged = false;
    // The arguments by factor index, each simplified for comparing at most once (its factor stays as it is
    // until the search for its index is over).
    std::vector<std::unique_ptr<MComparedNode>> arguments(static_cast<std::size_t>(children.count()));
    // Fills a slot on first use only. It must be called just for factors that are absolute values,
    // as it reads their first child.
    const auto argument = [this, &arguments](int index) -> MComparedNode& {
        std::unique_ptr<MComparedNode>& slot = arguments[static_cast<std::size_t>(index)];
        if (!slot)
            slot = std::make_unique<MComparedNode>(children[index]->children[0]);
        return *slot;
    };
    for (int i = 0; i < children.count(); ++i) {
        MExpression* first = children[i];
        if (!first || first->type != ETABS || first->children.count() != 1)
            continue;
        long k = 1;
        for (int j = i + 1; j < children.count();) {
            MExpression* other = children[j];
            if (other && other->type == ETABS && other->children.count() == 1 &&
                argument(j).equals(argument(i))) {
                // The cache is indexed like the factors, so both lists drop entry j together;
                // otherwise later factors would be compared with the wrong arguments.
                children.deleteAt(j);
                arguments.erase(arguments.begin() + j);
                ++k;
            } else {
                ++j;
            }
        }
        if (k == 1)
            continue;
        // A copy, because the factor it comes from is overwritten below. From here to the end of
        // the round the name means this expression and no longer the lookup above.
        const MExpression argument(*first->children[0]);
        MExpression replacement;
        if (first->isImaginary())
            replacement = *first ^ MExpression(k);
        else if (k % 2 == 1)
            replacement = (argument ^ MExpression(k - 1)) * *first;
        else
            replacement = argument ^ MExpression(k);
        // An odd k keeps one pair of bars for the sign, an even k needs none, and an imaginary
        // factor becomes |z|^k because |z|^2 and z^2 differ. The cache entry of this factor is
        // outdated now, but later rounds ask only for higher indices.
        first->becomeExpression(&replacement);
        first->markRewritten();
        markRewritten();
        merged = true;
    }
    if (merged)
        engine::finishRewrite(*this, context, options, 0);
    return merged ? 1 : 0;
}

// Multiplies neighbouring matrices, left times right, since matrix products do not commute. A
// factor standing between two matrices keeps them apart, and a pair that cannot be multiplied
// stays as two factors.
int MExpression::multiplyMatrixChildren(int context)
{
    if (type != ETPRODUCT || children.count() < 2)
        return 0;
    const int mode = matrixModeFor(context);
    bool changed = false;
    // j stays in place after a merge, so A * B * C is worked out as (A * B) * C.
    for (int j = 0; j + 1 < children.count();) {
        MExpression* left = children[j];
        MExpression* right = children[j + 1];
        MMatrix product;
        if (!left || !right || left->type != ETMATRIX || right->type != ETMATRIX || !left->matrix ||
            !right->matrix || !multiply(*left->matrix, *right->matrix, product)) {
            ++j;
            continue;
        }
        *left->matrix = product;
        left->matrix->simplify(mode);
        left->markRewritten();
        children.deleteAt(j + 1);
        changed = true;
    }
    // A term goes into the matrix only when these two are the sole factors left.
    if (children.count() == 2 && children[0] && children[1]) {
        // Index 1 is only assumed when the first factor is no matrix; the type test below confirms
        // it.
        const int matrixIndex = children[0]->type == ETMATRIX ? 0 : 1;
        MExpression* matrixNode = children[matrixIndex];
        MExpression* scalar = children[1 - matrixIndex];
        if (matrixNode->type == ETMATRIX && matrixNode->matrix && scalar->type == ETTERM) {
            *matrixNode->matrix =
                matrixIndex == 0 ? *matrixNode->matrix * *scalar : *scalar * *matrixNode->matrix;
            matrixNode->matrix->simplify(mode);
            matrixNode->markRewritten();
            children.deleteAt(1 - matrixIndex);
            changed = true;
        }
    }
    if (changed)
        markRewritten();
    return changed ? 1 : 0;
}

// Scales a vector by a term when the product consists of just these two. The vector then remains
// as the only child, and the pipelines lift it out later with checkForOnlyChild.
int MExpression::multiplyTermAndVector(int context)
{
    if (type != ETPRODUCT || children.count() != 2 || !children[0] || !children[1])
        return 0;
    // If neither factor is a vector this picks index 1, and the null test below turns the pair
    // away.
    const int vectorIndex = children[0]->isVector() ? 0 : 1;
    MExpVectorBase* vector = children[vectorIndex]->getVector();
    MExpression* scalar = children[1 - vectorIndex];
    if (!vector || scalar->type != ETTERM)
        return 0;
    *vector *= *scalar;
    vector->components().simplify(matrixModeFor(context));
    children[vectorIndex]->markRewritten();
    children.deleteAt(1 - vectorIndex);
    markRewritten();
    return 1;
}

// a * (b/c) * d becomes (b * (a * d)) / c. A product without a quotient factor also gives 1, but
// returns before the second pass.
int MExpression::forceFactorsIntoNumerator(int context, MSimplificationOptions* options)
{
    if (type != ETPRODUCT)
        return 0;
    // Each merge joins two quotient factors, so the factor count bounds the loop.
    for (int rounds = children.count(); rounds > 0 && type == ETPRODUCT && checkMultOfDiv(); --rounds) {
    }
    if (type == ETPRODUCT) {
        const int index = firstChildOfType(*this, ETQUOTIENT);
        if (index < 0 || children[index]->children.count() != 2)
            return 1;
        MExpression* quotient = children[index];
        // Takes the quotient out of the list without freeing it, as it becomes the new root of
        // this node.
        children.remove(index);
        if (children.count() > 0) {
            MExpression* rest = takeChildrenAsProduct(*this);
            // With one factor left over the wrapping product is dropped, so a * (b/c) gives (b *
            // a) / c.
            rest->checkForOnlyChild();
            MExpression* numerator = quotient->children.replace(0, nullptr);
            quotient->children.replace(0, new MExpression(ETPRODUCT, numerator, rest));
        }
        quotient->markRewritten();
        becomeExpression(quotient);
        delete quotient;
    }
    // Also reached when the merging rounds alone have turned the node into something other than a
    // product.
    engine::finishRewrite(*this, context, options, 1);
    return 1;
}

// Adds the exponents of powers with equal bases: x^2 * x^3 becomes x^(2 + 3). Only power nodes
// take part, so a plain x beside them is not merged here. The result is the number of merges, 2
// for three such powers.
int MExpression::checkMultExponentBases(MSimplificationOptions* options)
{
    if (type != ETPRODUCT || children.count() < 2)
        return 0;
    int merges = 0;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* power = children[i];
        if (!power || power->type != ETPOWER || power->children.count() != 2)
            continue;
        bool absorbed = false;
        for (int j = i + 1; j < children.count();) {
            MExpression* other = children[j];
            if (!other || other->type != ETPOWER || other->children.count() != 2 ||
                !(*other->children[0] == *power->children[0])) {
                ++j;
                continue;
            }
            // Both exponents are detached before the sum takes them over; the other power then
            // goes away with only its base.
            MExpression* exponent = power->children.replace(1, nullptr);
            MExpression* otherExponent = other->children.replace(1, nullptr);
            power->children.replace(1, new MExpression(ETSUM, exponent, otherExponent));
            power->markRewritten();
            children.deleteAt(j);
            absorbed = true;
            ++merges;
        }
        // Simplified once per base, after the last matching power has been added to the exponent.
        if (absorbed)
            power->simplify(options);
    }
    if (merges > 0)
        markRewritten();
    return merges;
}

// Multiplies the first sum among the factors by everything else: a * (b + c) becomes a * b + a *
// c. Further sums stay inside the rest. Without a sum, or when the result would grow too large,
// the node remains a product and the result is 0.
int MExpression::distribute(int context, MSimplificationOptions* options, int simplifyRestFirst)
{
    if (type != ETPRODUCT)
        return 0;
    const int index = firstChildOfType(*this, ETSUM);
    if (index < 0)
        return 0;
    MExpression* sum = children[index];
    children.remove(index);
    MChildList products;
    if (children.count() == 0) {
        // Nothing to multiply by: the product was the sum alone.
        products = std::move(sum->children);
    } else {
        MExpression* rest = takeChildrenAsProduct(*this);
        if (simplifyRestFirst)
            rest->simplify(options);
        else
            rest->cursorySimplify();
        // Every product holds a copy of the rest.
        const long copies = std::max(1, sum->children.count());
        // With c + d as the rest and a + b as the sum this counts 2 * 2 = 4 products. The second
        // test bounds the nodes, because the whole rest is copied for each summand.
        const bool withinCounts = productsWhenMultipliedOut(*rest) * copies <= maxDistributedProducts &&
                                  copies * rest->getTreeSize() <= maxDistributedNodes;
        // The length is worked out only when the counts pass, and spendGrowth is reached only when
        // the length passes as well.
        const long length = withinCounts ? multipliedOutLength(*rest, *sum) : 0;
        if (!withinCounts || length > maxExpandedLength || !spendGrowth(sum->children.count(), length)) {
            // The node still has its product type, so putting both parts back restores a valid
            // product, though with a simplified rest.
            children.append(rest);
            children.append(sum);
            // The simplified rest goes back as factors, so the product stays flat.
            absorbSameOperation();
            markRewritten();
            return 0;
        }
        for (int k = 0; k < sum->children.count(); ++k) {
            // The rest itself goes into the first product and the other summands get copies, so
            // one copy is saved and none is left over.
            MExpression* factor = k == 0 ? rest : new MExpression(*rest);
            products.append(new MExpression(ETPRODUCT, factor, sum->children[k]));
        }
        // Without summands no product has taken over the rest, so it is freed here.
        if (sum->children.count() == 0)
            delete rest;
        // The summands belong to the new products now, so the sum lets go of them before it is
        // deleted.
        sum->children.emptyList();
    }
    delete sum;
    children.deleteAll();
    type = ETSUM;
    children = std::move(products);
    markRewritten();
    // Simplifying the new sum can go on to multiply out sums that are still inside its products.
    // In other contexts the sum stays as built.
    if (context == RuleContext::simplifying)
        simplify(options);
    return 1;
}

int MExpression::putTermFirst()
{
    if (type != ETPRODUCT)
        return 0;
    // 0 means that a term already leads and a negative index that there is none; neither needs a
    // move.
    const int index = firstChildOfType(*this, ETTERM);
    if (index <= 0)
        return 0;
    children.promoteToHead(index);
    markRewritten();
    return 1;
}

// Sums and logarithms move along with the roots: log, root, x, sum ends as x, root, sum, log. The
// result is 1 for every product, moved or not.
int MExpression::putRootLast()
{
    return moveGroupsLast(*this, 3, rootSumLogGroup) ? 1 : 0;
}

// Runs after putRootLast in the pipelines; the other way round, roots, sums and logarithms would
// end up behind the vectors.
int MExpression::putVectorsLast()
{
    return moveGroupsLast(*this, 1, vectorGroup) ? 1 : 0;
}
