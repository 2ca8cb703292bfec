// Equations with an absolute value, a radical or the unknown in an exponent, reduced to simpler equations
// that the equation solver finishes.

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

// Reads this expression as equal to 0 and solves it twice, with the absolute value replaced by its
// inside and by the negated inside. For |x - 3| - 2 the cases give 5 and 1. For |x| + 2 they give
// -2 and 2, neither of which fits, hence the check left to the caller. When no absolute value is
// found, solutions stays untouched.
bool MExpression::solveAbs(MSolutionSet& solutions) const
{
    MExpression absolute;
    if (!findFunction(ETABS, absolute, 0) || absolute.children.count() != 1 || !absolute.children[0])
        return false;
    const MExpression inside(*absolute.children[0]);
    MSolutionSet result;
    MSolutionSet negativeCase;
    result.useMultiplicities(solutions.usesMultiplicities() ? 1 : 0);
    negativeCase.useMultiplicities(solutions.usesMultiplicities() ? 1 : 0);
    // Each case keeps its solutions without checking the sign of the inside; the caller checks them.
    MExpression positive(*this);
    positive.substitute(absolute, inside);
    MEquation(positive, MExpression(0L)).solve(result, nullptr, 1);
    MExpression negative(*this);
    negative.substitute(absolute, -inside);
    MEquation(negative, MExpression(0L)).solve(negativeCase, nullptr, 1);
    result += negativeCase;
    solutions = result;
    return true;
}

// Isolates the radical and raises the other side to its index: √x - 3 gives √x = 3, then x = 9.
// Unlike solveAbs, it clears solutions even when it returns false.
bool MExpression::solveRadical(MSolutionSet& solutions) const
{
    solutions.resetAll();
    MExpression radical;
    MExpression rhs(0L);
    if (!findFunction(ETROOT, radical, 0) || radical.children.count() != 2 || !radical.children[0] ||
        !radical.children[1] || !isolate(radical, rhs))
        return false;
    const MExpression& index = *radical.children[0];
    const MExpression& radicand = *radical.children[1];
    MExpression unknownSide;
    if (radicand.type == ETPOWER && radicand.children.count() == 2 && radicand.children[0] &&
        radicand.children[1]) {
        // The index and the inner exponent are undone in one step: the fourth root of x^3 equal to
        // 8 gives x = 8^(4/3) = 16.
        rhs = rhs ^ (index / *radicand.children[1]);
        unknownSide = *radicand.children[0];
    } else {
        rhs = rhs ^ index;
        unknownSide = radicand;
    }
    return MEquation(unknownSide, rhs).solve(solutions, nullptr, 0);
}

// Isolates the power and takes the logarithm to its base: 2^x - 8 gives 2^x = 8, then x = log 8 to
// base 2 = 3.
bool MExpression::solveExponential(MSolutionSet& solutions) const
{
    solutions.resetAll();
    MExpression power;
    MExpression rhs(0L);
    if (!findFunction(ETPOWER, power, 0) || power.children.count() != 2 || !power.children[0] ||
        !power.children[1])
        return false;
    // A variable left on the other side, as in 2^x = x, would end up inside the logarithm, so such
    // equations are refused.
    if (!isolate(power, rhs) || rhs.countVars(1, 1) != 0)
        return false;
    return MEquation(*power.children[1], log(*power.children[0], rhs)).solve(solutions, nullptr, 1);
}
