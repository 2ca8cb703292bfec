#include "math/engine/MExpression.h"

#include "core/VnRandom.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <vector>

namespace {

// Fractions as division, simplified or factored, numbers divided out and repeated factors as powers. The
// rewriting can replace the node's output options, so the trigonometric units are set again afterwards.
void bringToForm(MExpression& e, bool factored, int units)
{
    MSimplificationOptions options;
    e.changeFractionsToDivision();
    if (factored) {
        e.basicSimplify();
        e.factor(&options);
    } else {
        e.simplify(&options);
    }
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(units, 0);
}

// The factored form that the checks look at, in the node's own units.
void bringToFactoredForm(MExpression& e)
{
    bringToForm(e, true, e.trigUnits);
}

} // namespace

int MExpression::canFactor() const
{
    MExpression copy(*this);
    bringToFactoredForm(copy);
    // Repeated factors come back as one power, (x + 1)^2, which is still a factorisation.
    long exponent = 0;
    if (copy.type == ETPOWER && copy.children.count() == 2 && copy.children[0]->type != ETTERM &&
        copy.children[1]->isInteger(exponent) && exponent >= 2)
        return 2;
    const int factors = copy.children.count();
    if (copy.type != ETPRODUCT || factors < 2)
        return 0;
    if (factors > 2)
        return 2;
    return engine::firstChildOfType(copy, ETTERM) >= 0 ? 1 : 2;
}

MExpression MExpression::removeCommmonFactor()
{
    MExpression copy(*this);
    bringToFactoredForm(copy);
    const int index =
        copy.type == ETPRODUCT && copy.children.count() >= 2 ? engine::firstChildOfType(copy, ETTERM) : -1;
    if (index < 0)
        return MExpression(1L);
    MExpression factor(std::move(*copy.children[index]));
    copy.children.deleteAt(index);
    copy.checkForOnlyChild();
    copy.resetStatuses();
    becomeExpression(&copy);
    return factor;
}

bool MExpression::factorDenominator()
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[1])
        return false;
    bringToFactoredForm(*children[1]);
    markRewritten();
    return true;
}

MExpression LCM(const MExpression& a, const MExpression& b)
{
    MExpression result = (a * b) / GCF(a, b);
    // The new quotient has default options; the operands' units decide how trigonometry reads.
    bringToForm(result, false, a.trigUnits);
    return result;
}

bool MExpression::separateTerm(MExpression& coef, MExpression& rest)
{
    if (type != ETTERM)
        return false;
    coef = MExpression(MTerm(term.getCoef()));
    rest = MExpression(term.getVarPart(0, 0));
    return true;
}

bool areLike(const MExpression& a, const MExpression& b)
{
    MExpression first(a);
    MExpression second(b);
    first.simplify(nullptr);
    second.simplify(nullptr);
    return first.type == ETTERM && second.type == ETTERM && areLike(first.term, second.term);
}

bool MExpression::hasVar(const MExpression& v) const
{
    if (v.countVars(1, 1) != 1)
        return false;
    return hasVar(v.getVar());
}

char MExpression::getVarSafe(char defaultLetter) const
{
    if (countVars(1, 1) == 0)
        return defaultLetter;
    return getVar();
}

MExpression MExpression::evaluateAt(const MExpression& value) const
{
    const int count = countVars(1, 1);
    if (count >= 2)
        return MExpression(0L);
    MExpression copy(*this);
    if (count == 1)
        copy.substitute(getVar(), value, 1);
    return copy;
}

bool MExpression::scrambleSumTerms()
{
    if (type != ETSUM)
        return false;
    const int count = children.count();
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    if (count > 0)
        scramble(order.data(), count);
    // The child nodes themselves move, so pointers to them stay valid.
    MChildList shuffled;
    for (int index : order)
        shuffled.append(children[index]);
    children.emptyList();
    children = std::move(shuffled);
    sizeValid = 0;
    return true;
}
