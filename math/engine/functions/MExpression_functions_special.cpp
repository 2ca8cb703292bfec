// Exact values of special nodes: counting functions of whole numbers, the greatest integer, trigonometric
// functions of standard angles and their inverses; rounding a tree to a number.

#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MExpVectorBase.h"

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double maxExactWhole = 9007199254740992.0; // 2^53

// A whole number stored as an integer: 5.0 and pi do not count.
bool isRealIntegerTerm(const MExpression* node, long& value)
{
    return node && node->isInteger() && node->isInteger(value);
}

// The node takes over value's content, keeping its identity; its children and leaf object go.
void becomeValue(MExpression& node, MExpression value, int status)
{
    node.becomeExpression(&value);
    node.status = status;
    node.sizeValid = 0;
}

// Counting results of 0 or below mean "no value" (out of range or too large for 64 bits).
bool becomeCount(MExpression& node, long count)
{
    if (count <= 0)
        return false;
    becomeValue(node, MExpression(count), ESSIMPLIFIED);
    return true;
}

bool twoRealIntegers(const MExpression& node, int kind, long& n, long& r)
{
    return node.type == kind && node.children.count() == 2 && isRealIntegerTerm(node.children[0], n) &&
           isRealIntegerTerm(node.children[1], r);
}

} // namespace

bool MExpression::evaluateFactorial()
{
    long n = 0;
    if (type != ETFACTORIAL || children.count() != 1 || !isRealIntegerTerm(children[0], n))
        return false;
    return becomeCount(*this, factorialInt(n));
}

bool MExpression::evaluatePermutation()
{
    long n = 0;
    long r = 0;
    return twoRealIntegers(*this, ETPERMUTATION, n, r) && becomeCount(*this, numberPermutations(n, r));
}

bool MExpression::evaluateCombination()
{
    long n = 0;
    long r = 0;
    return twoRealIntegers(*this, ETCOMBINATION, n, r) && becomeCount(*this, numberCombinations(n, r));
}

bool MExpression::checkCanEvaluateGreatestInt()
{
    double value = 0;
    // Beyond 2^53 a double no longer tells whole numbers apart, and a clamped integer would be wrong.
    if (type != ETGREATESTINTEGER || !asDecimal(value, 0, 0) || std::fabs(value) > maxExactWhole)
        return false;
    becomeValue(*this, MExpression(roundToLong(value)), ESSIMPLIFIED);
    return true;
}

bool MExpression::checkForStandardAngle()
{
    if (!isTrigFunction() || children.count() != 1 || !children[0])
        return false;
    const MExpression& argument = *children[0];
    if (argument.trigUnits == TURADIANS) {
        if (argument.countVars(0, 1) != 0)
            return false;
    } else if (argument.trigUnits == TUDEGREES) {
        if (argument.countVars(0, 0) != 0)
            return false;
    } else {
        return false;
    }
    double angle = 0;
    if (!argument.asDecimal(angle, 0, 0))
        return false;
    if (trigUnits == TURADIANS)
        angle *= 180.0 / pi;
    MExpression exact;
    if (!getExactTrigRatioValue(getTrigRatioCode(), exact, angle, 1))
        return false;
    becomeExpression(&exact);
    return true;
}

bool MExpression::checkForStandardAngleInv()
{
    if (!isInverseTrigFunction() || children.count() != 1 || !children[0] ||
        children[0]->countVars(0, 0) != 0)
        return false;
    double angle = 0;
    if (!getExactInverseTrigRatioValue(getTrigRatioCode(), angle, *children[0], nullptr))
        return false;
    if (trigUnits == TURADIANS) {
        MExpression radians = degreesToRadiansExp(angle);
        becomeExpression(&radians);
        return true;
    }
    if (trigUnits == TUDEGREES) {
        becomeValue(*this, MExpression(MNumber(angle, 0)), ESUNSIMPLIFIED);
        return true;
    }
    return false;
}

bool MExpression::round(int n)
{
    double value = 0;
    if (!asDecimal(value, 0, 0))
        return false;
    MExpression rounded(MNumber(::round(value, n), 0));
    // Only the term is taken over, unlike becomeExpression, so the node keeps its own output options.
    children.deleteAll();
    resetLeafPointers();
    type = ETTERM;
    term = rounded.term;
    status = ESSIMPLIFIED;
    sizeValid = 0;
    return true;
}

void MExpression::prepareForEvaluation()
{
    realSimplifyExpression(SIBASICSIMPLIFY, nullptr);
}

MExpression factorial(const MExpression& e)
{
    return createUnaryFunctionTree(ETFACTORIAL, e);
}

MExpression permutation(const MExpression& n, const MExpression& r)
{
    return createBinaryFunctionTree(ETPERMUTATION, n, r);
}

MExpression combination(const MExpression& n, const MExpression& r)
{
    return createBinaryFunctionTree(ETCOMBINATION, n, r);
}

void engine::finishGreatestInteger(MExpression& e)
{
    e.checkCanEvaluateGreatestInt();
    if (e.type == ETGREATESTINTEGER && e.children.count() == 1 && e.children[0] &&
        e.children[0]->isGuaranteedToBeAnInteger())
        e.becomeChild(0);
}

bool engine::becomeMagnitudeOfVector(MExpression& e)
{
    return e.children.count() == 1 && e.evaluateVectorNorm();
}
