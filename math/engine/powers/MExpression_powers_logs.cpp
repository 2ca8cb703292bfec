/*
 * Simplifies logarithms to constants or exponents and, separately, expands them by the logarithm
 * laws; child 0 is the base and child 1 the argument. Simplification handles the children first,
 * rejects values outside the domain, and only then tries to evaluate. Expansion is a recursive
 * rewrite that splits one log by the kind of its argument and visits the result again.
 * Replacements are built as separate expressions and then put into the node, because they are made
 * from its own children.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <climits>
#include <cmath>

namespace {

bool isLogNode(const MExpression* e)
{
    return e && e->type == ETLOG && e->children.count() == 2 && e->children[0] && e->children[1];
}

// The node becomes a copy of a constant, unsimplified.
void becomeConstant(MExpression& e, const MExpression& constant)
{
    MExpression copy(constant);
    copy.markRewritten();
    e.becomeExpression(&copy);
}

} // namespace

// Returns 0 only for a node that was illegal on entry; otherwise 1, whether or not anything
// changed.
int engine::simplifyLog(MExpression& node, MSimplificationOptions* options)
{
    if (node.type == ETILLEGAL)
        return 0;
    engine::simplifyChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    node.checkForSpecialLogs();
    node.checkForDecimalNumbers();
    node.evaluateLog();
    return 1;
}

// True means the log became the constant 0. False covers both an untouched node and one just
// destroyed, so a caller that needs to know must look at the type.
bool MExpression::checkForSpecialLogs()
{
    if (!isLogNode(this))
        return false;
    double base = 0;
    double argument = 0;
    const bool baseDefined = children[0]->asDecimal(base, 0, 0);
    const bool argumentDefined = children[1]->asDecimal(argument, 0, 0);
    // Only operands with a decimal value can fail here; a log with a variable base or argument
    // passes. This comes before the test for argument 1, so that log base 1 of 1 is destroyed and
    // does not become 0.
    if ((baseDefined && (areEqual(base, 1.0, 4) || base <= 0)) || (argumentDefined && argument <= 0)) {
        destroyTree();
        return false;
    }
    if (*children[1] == g_ExpNum_1) {
        becomeConstant(*this, g_ExpNum_0);
        return true;
    }
    return false;
}

// Goes from the cheapest test to the most general: equal operands, a numeric value that is an
// integer, then a structural search for the argument as a power of the base.
bool MExpression::evaluateLog()
{
    if (!isLogNode(this))
        return false;
    if (*children[0] == *children[1]) {
        becomeConstant(*this, g_ExpNum_1);
        return true;
    }
    double value = 0;
    // The bound keeps the cast to int defined, and NaN fails the comparison too. Log base 2 of 8
    // has the value 3 and is replaced by it; log base 2 of 5 is no integer and goes on.
    if (asDecimal(value, 0, 0) && std::fabs(value) <= INT_MAX) {
        const double truncated = static_cast<double>(static_cast<int>(value));
        if (areEqual(value, truncated, 4)) {
            MExpression number{MNumber(value, 0)};
            becomeExpression(&number);
            markRewritten();
            return true;
        }
    }
    MExpression exponent;
    if (children[1]->isPowerOf(*children[0], exponent)) {
        becomeExpression(&exponent);
        markRewritten();
        return true;
    }
    return false;
}

// Returns true in every case, so the result does not tell whether something was expanded.
bool MExpression::expandLogs()
{
    if (!isLogNode(this)) {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i])
                children[i]->expandLogs();
        }
        return true;
    }
    // Both refer into this node, so result must be complete before becomeExpression replaces the
    // children.
    const MExpression& base = *children[0];
    const MExpression& argument = *children[1];
    MExpression result;
    switch (argument.type) {
    case ETPRODUCT: {
        result.type = ETSUM;
        result.children.growTo(argument.children.count());
        for (int i = 0; i < argument.children.count(); ++i) {
            if (argument.children[i])
                result.children.append(new MExpression(log(base, *argument.children[i])));
        }
        break;
    }
    case ETQUOTIENT:
        if (argument.children.count() != 2 || !argument.children[0] || !argument.children[1])
            return true;
        result = log(base, *argument.children[0]) + (-log(base, *argument.children[1]));
        break;
    case ETPOWER:
        if (argument.children.count() != 2 || !argument.children[0] || !argument.children[1])
            return true;
        result = *argument.children[1] * log(base, *argument.children[0]);
        break;
    case ETROOT:
        if (argument.children.count() != 2 || !argument.children[0] || !argument.children[1])
            return true;
        // The root's child 0 is its index and child 1 its radicand: the log of the cube root of x
        // becomes log(x) / 3.
        result = log(base, *argument.children[1]) / *argument.children[0];
        break;
    case ETTERM: {
        const MTerm& t = argument.term;
        const MVariableList& variables = t.getVariables();
        const MNumber coefficient = t.getCoef();
        if (variables.count() == 0)
            return true;
        const bool unitCoefficient = coefficient.isValueUnsimplified(1);
        // Splitting -x would leave the log of -1, which has no real value, so it stays whole.
        if (variables.count() == 1 && coefficient.isValueUnsimplified(-1))
            return true;
        if (unitCoefficient && variables.count() == 1) {
            const long power = variables.at(0).getPower();
            // Power 1 is where the recursion ends for a single variable; x^3 goes on to become 3
            // log(x).
            if (power == 1)
                return true;
            MVar single(variables.at(0));
            single.setPower(1);
            result = MExpression(power) * log(base, MExpression(MTerm(single)));
            becomeExpression(&result);
            return true;
        }
        result.type = ETSUM;
        if (!unitCoefficient)
            result.children.append(new MExpression(log(base, MExpression(MTerm(coefficient)))));
        // Each variable keeps its power here: 5x^2y gives log(5) + log(x^2) + log(y), and the
        // recursive call below turns the middle one into 2 log(x).
        for (int j = 0; j < variables.count(); ++j)
            result.children.append(new MExpression(log(base, MExpression(MTerm(variables.at(j))))));
        break;
    }
    default:
        return true;
    }
    result.markRewritten();
    becomeExpression(&result);
    // The node is now a sum, product or quotient, so this call descends to the new logs, whose
    // arguments are parts of the old one.
    expandLogs();
    return true;
}
