// Rearranging an equation: isolating one subtree, finding the node a reduction works on, and writing a
// random equation with terms on both sides.

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include "core/VnRandom.h"

#include <memory>

namespace {

// Simplifying cancels the target out of the quotient: 3√x over √x leaves the coefficient 3.
MExpression isolationQuotient(const MExpression& numerator, const MExpression& denominator)
{
    MExpression q = numerator / denominator;
    q.simplify(nullptr);
    return q;
}

} // namespace

// Reads the equation as this expression = rhs and moves everything but the target into rhs, going
// down through quotients. It can return false after rhs has changed, so callers should pass a
// value they can throw away.
bool MExpression::isolate(const MExpression& target, MExpression& rhs) const
{
    switch (type) {
    case ETTERM:
    case ETPRODUCT:
        if (!contains(target))
            return *this == target;
        rhs = rhs / isolationQuotient(*this, target);
        return true;
    // Collects the coefficients of all summands that hold the target and moves the others across.
    // For 2√x - 6 = 0 the coefficient is 2 and the others come to 6, so rhs becomes 3.
    case ETSUM: {
        MExpression coefficient(0L);
        MExpression others(rhs);
        bool found = false;
        for (int i = 0; i < children.count(); ++i) {
            const MExpression* child = children[i];
            if (!child)
                continue;
            if (child->contains(target)) {
                coefficient = coefficient + isolationQuotient(*child, target);
                found = true;
            } else {
                others = others - *child;
            }
        }
        if (!found)
            return false;
        rhs = others / coefficient;
        return true;
    }
    case ETQUOTIENT: {
        const MExpression* numerator = children.count() == 2 ? children[0] : nullptr;
        const MExpression* denominator = children.count() == 2 ? children[1] : nullptr;
        if (!numerator || !denominator)
            return *this == target;
        const bool inNumerator = numerator->contains(target);
        const bool inDenominator = denominator->contains(target);
        if (inNumerator && !inDenominator) {
            rhs = rhs * *denominator;
            return numerator->isolate(target, rhs);
        }
        if (inDenominator && !inNumerator) {
            // From 6/√x = 3 follows √x = 6/3 = 2; the denominator is then isolated against that.
            rhs = *numerator / rhs;
            return denominator->isolate(target, rhs);
        }
        // With the target above and below the line, or in neither place, only a quotient that is
        // itself the target counts as isolated.
        return *this == target;
    }
    default:
        return *this == target;
    }
}

// Tests a node before its children, so sin(x)^2 yields the whole power and not the sine inside it.
// When nothing is found, out stays as it was.
bool MExpression::findFunctionOrPowerOf(int kind, MExpression& out) const
{
    const bool powerOfKind =
        type == ETPOWER && children.count() > 0 && children[0] && children[0]->type == kind;
    if (type == kind || powerOfKind) {
        out = *this;
        return true;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->findFunctionOrPowerOf(kind, out))
            return true;
    }
    return false;
}

// Deals the summands at random to the two sides of an equation whose other side is given. One that
// crosses over is negated, which keeps the equation true: x - 3 = 0 may become x = 3. If all of
// them cross, 0 stays behind.
void MExpression::scrambleSumForEquation(MExpression& other)
{
    if (type != ETSUM)
        return;
    MExpression left(0L);
    while (children.count() > 0) {
        const int at = getRandom(0, children.count() - 1, 0);
        // Takes ownership before the entry is removed from the list, so the summand is freed at
        // the end of each round.
        std::unique_ptr<MExpression> child(children[at]);
        children.remove(at);
        if (!child)
            continue;
        // Negative summands look natural on the other side, so they move there more often.
        if (meetsChance(child->startsNegative() ? 65 : 35))
            other = minimalAdd(other, -*child);
        else
            left = minimalAdd(left, *child);
    }
    *this = left;
}
