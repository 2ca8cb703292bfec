// Limits by direct substitution, after resolving absolute values whose sign near the target is known.

#include "math/engine/MExpression.h"

namespace {

const char infinityCode = 3;
// How far a one-sided target moves towards its side.
constexpr double sideOffset = 1e-6;

// -1 or 1 for the sign of the argument with the letter at x; 0 where it is 0; false where undefined.
bool signAt(const MExpression& argument, char letter, double x, int& sign)
{
    double value = 0;
    if (!argument.asDecimal(value, letter, x))
        return false;
    sign = value > 0 ? 1 : (value >= 0 ? 0 : -1);
    return true;
}

// On a two-sided target where the argument is 0, the bars go only when both sides agree on the sign:
// |x|/x at 0 has no limit, and resolving its bar with either side's sign would invent one.
bool resolveAbsoluteValues(MExpression& node, char letter, double x, bool twoSided)
{
    if (node.type == ETABS) {
        if (node.children.count() != 1 || !node.children[0])
            return false;
        int sign = 0;
        if (!signAt(*node.children[0], letter, x, sign))
            return false;
        if (sign == 0 && twoSided) {
            int below = 0;
            int above = 0;
            if (!signAt(*node.children[0], letter, x - sideOffset, below) ||
                !signAt(*node.children[0], letter, x + sideOffset, above) || below != above)
                return false;
            sign = below;
        }
        if (sign < 0) {
            MExpression negated = -*node.children[0];
            node.becomeExpression(&negated);
        } else {
            node.becomeChild(0);
        }
        node.markRewritten();
        return true;
    }
    bool changed = false;
    for (int i = 0; i < node.children.count(); ++i) {
        if (node.children[i] && resolveAbsoluteValues(*node.children[i], letter, x, twoSided))
            changed = true;
    }
    if (changed)
        node.markRewritten();
    return changed;
}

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
    return resolveAbsoluteValues(*this, letter, x, isTwoSidedLimit());
}

bool MExpression::removeAbsoluteValueInLimitHelper(char letter, double x)
{
    return resolveAbsoluteValues(*this, letter, x, false);
}

bool MExpression::evaluateLimit(int context, MSimplificationOptions* options, int)
{
    if (type != ETLIMIT || children.count() < 3 || !children[0] || !children[1] || !children[2])
        return false;
    MExpression floorWithVariable;
    if (hasVarUnsimplified(infinityCode) || findFunction(ETGREATESTINTEGER, floorWithVariable, 1))
        return false;
    MExpression substituted;
    if (!children[2]->isDefinedAtValue(*children[0], *children[1], substituted))
        return false;
    becomeExpression(&substituted);
    markRewritten();
    if (context == RuleContext::factoring)
        factor(options);
    else if (context == RuleContext::simplifying)
        simplify(options);
    return true;
}

bool MExpression::isDefinedAtValue(const MExpression& variable, const MExpression& value,
                                   MExpression& substituted) const
{
    substituted = *this;
    substituted.substitute(variable, value);
    MExpression check(substituted);
    check.simplify(nullptr);
    return check.isCompletelyValid();
}
