// Limits by direct substitution, after resolving absolute values whose sign near the target is known.

#include "math/engine/MExpression.h"

namespace {

const char infinityCode = 3;
// How far a one-sided target moves towards its side.
constexpr double sideOffset = 1e-6;

} // namespace

bool MExpression::removeAbsoluteValueInLimit()
{
    if (type != ETLIMIT || children.count() < 2 || !children[0] || !children[1])
        return false;
    const char letter = children[0]->getVar();
    double x = 0;
    if (letter == 0 || !children[1]->asDecimal(x, 0, 0))
        return false;
    if (isLeftHandedLimit())
        x -= sideOffset;
    else if (isRightHandedLimit())
        x += sideOffset;
    return removeAbsoluteValueInLimitHelper(letter, x);
}

bool MExpression::removeAbsoluteValueInLimitHelper(char letter, double x)
{
    if (type == ETABS) {
        if (children.count() != 1 || !children[0])
            return false;
        double value = 0;
        if (!children[0]->asDecimal(value, letter, x))
            return false;
        if (value < 0) {
            MExpression negated = -*children[0];
            becomeExpression(&negated);
        } else {
            becomeChild(0);
        }
        markRewritten();
        return true;
    }
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->removeAbsoluteValueInLimitHelper(letter, x))
            changed = true;
    }
    if (changed) {
        markRewritten();
    }
    return changed;
}

bool MExpression::evaluateLimit(int context, MSimplificationOptions* options, int)
{
    if (type != ETLIMIT || children.count() < 3 || !children[0] || !children[1] || !children[2])
        return false;
    MExpression floorWithVariable;
    if (hasVarUnsimplified(infinityCode) || findFunction(ETGREATESTINTEGER, floorWithVariable, 1))
        return false;
    MExpression substituted(*children[2]);
    substituted.substitute(*children[0], *children[1]);
    MExpression check(substituted);
    check.simplify(nullptr);
    if (!check.isCompletelyValid())
        return false;
    becomeExpression(&substituted);
    markRewritten();
    if (context == RuleContext::factoring)
        factor(options);
    else if (context == RuleContext::simplifying)
        simplify(options);
    return true;
}
