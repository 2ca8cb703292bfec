// Rewrites for calculus work: powers of sums by the binomial theorem, the variables of a tree, a provable
// inequality, and the norm of a vector as its length.

#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MTerm.h"
#include "math/engine/MVariableList.h"
#include "math/objects/MExpVectorBase.h"

void MExpression::applyBinomialTheorem()
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1])
        return;
    const MExpression& base = *children[0];
    const MExpression& exponent = *children[1];
    long n = 0;
    if (base.type != ETSUM || base.children.count() < 2 || exponent.type != ETTERM || exponent.isImaginary() ||
        !exponent.isInteger(n) || n < 2)
        return;
    MExpression a(base);
    const MExpression b(*a.children[1]);
    delete a.children[1];
    a.children.remove(1);
    if (a.children.count() == 1)
        a.becomeChild(0);
    a.markRewritten();

    MExpression expansion;
    expansion.destroyTree();
    expansion.type = ETSUM;
    for (long k = n; k >= 0; --k) {
        const long coefficient = numberCombinations(n, k);
        // An overflowed coefficient comes back as 0 and would drop addends: leave the power alone. It
        // overflows before the middle of any row past 66, so the loop stays short.
        if (coefficient <= 0)
            return;
        const MExpression addend =
            MExpression(coefficient) * (a ^ MExpression(k)) * (b ^ MExpression(n - k));
        expansion.children.append(new MExpression(addend));
    }
    expansion.markRewritten();
    expansion.setOptionsFrom(*this);
    becomeExpression(&expansion);
    simplify(nullptr);
}

MVar* MExpression::getVarsEx(int& count, int skipE, int skipPi, int skipZeroPower) const
{
    MVariableList list;
    helpCountVarsFast(list);
    return list.getVarsEx(count, skipE, skipPi, skipZeroPower);
}

bool MExpression::isGuaranteedGreaterThanOrEqualTo(const MExpression& other)
{
    MExpression difference = *this + (-other);
    difference.simplify(nullptr);
    return difference.isNonNegative();
}

bool MExpression::evaluateVectorNorm()
{
    const MExpVectorBase* vector = children.count() >= 1 && children[0] ? children[0]->getVector() : nullptr;
    if (!vector)
        return false;
    MExpression magnitude = vector->magnitude();
    magnitude.setOptionsFrom(*this);
    becomeExpression(&magnitude);
    return true;
}
