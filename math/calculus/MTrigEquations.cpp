// Principal angles of the inverse functions and the general solutions of trigonometric equations.

#include "math/calculus/MTrigValues.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/MVar.h"
#include "math/objects/MSolutionSet.h"

#include <cmath>
#include <memory>

namespace {

// Converts between degrees and radians for angles that have no exact form.
constexpr double inversePi = 3.141592653589793;

MExpression letterTerm(char letter)
{
    const std::unique_ptr<MExpression> variable(
        MExpression(0L).selectDefaultVariable(MVar(letter, 1, nullptr)));
    return variable ? *variable : MExpression(0L);
}

// The angle as it stands in a solution: whole degrees exactly, in radians as a multiple of pi.
MExpression angleTerm(double degrees, int inDegrees, int scale)
{
    // Rounding removes the noise of the inverse functions: an angle a hair away from 30 becomes
    // exactly 30, or pi/6 in radians. Other angles stay decimals, rounded only when scale is at
    // least 1.
    const bool whole = isInteger(degrees, 400);
    if (inDegrees) {
        if (whole)
            return MExpression(roundToLong(degrees));
        MExpression angle(degrees);
        if (scale >= 1)
            angle.round(scale);
        return angle;
    }
    if (whole)
        return degreesToRadiansExp(double(roundToLong(degrees)));
    MExpression angle(inversePi * degrees / 180.0);
    if (scale >= 1)
        angle.round(scale);
    return angle;
}

// Counts in half turns: 1 gives 180n or pi*n, and 2 gives 360n or 2pi*n, with n standing for the
// given letter.
MExpression periodTerm(long turnsOfHalf, int inDegrees, const MExpression& letter)
{
    MExpression period = inDegrees ? MExpression(180L * turnsOfHalf) * letter
                                   : MExpression(turnsOfHalf) * MExpression("pi") * letter;
    period.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return period;
}

void addGeneralSolution(MSolutionSet& solutions, double angle, int inDegrees, int scale,
                        const MExpression& period)
{
    // A zero angle is left out, so the solution reads 180n and not 0 + 180n.
    if (areEqual(angle, 0, 4))
        solutions.addSolution(period, 1);
    else
        solutions.addSolution(angleTerm(angle, inDegrees, scale) + period, 1);
}

// Maps node types to the ratio numbers 0 to 5 that the inverse functions switch on. The caller
// passes six kinds, so the default stands for the cotangent.
int ratioOfKind(int kind)
{
    switch (kind) {
    case ETSIN:
        return 0;
    case ETCOS:
        return 1;
    case ETTAN:
        return 2;
    case ETCSC:
        return 3;
    case ETSEC:
        return 4;
    default:
        return 5;
    }
}

} // namespace

// Gives the principal angle in degrees. A value that the ratio cannot take, such as a sine of 2,
// returns false with error left false; error is set for an unknown ratio number.
bool getApproxInverseTrigRatioValue(int ratio, double& angleDegrees, double value, bool* error)
{
    if (error)
        *error = false;
    // NaN would slip through the range tests below, since its comparisons are all false.
    if (!std::isfinite(value))
        return false;
    double radians = 0;
    switch (ratio) {
    case 0:
    case 1:
        if (value < -1 || value > 1)
            return false;
        radians = ratio == 0 ? std::asin(value) : std::acos(value);
        break;
    case 2:
        radians = std::atan(value);
        break;
    case 3:
    case 4:
        if (value > -1 && value < 1)
            return false;
        radians = ratio == 3 ? std::asin(1 / value) : std::acos(1 / value);
        break;
    case 5:
        if (areEqual(value, 0, 4))
            return false;
        radians = std::atan(1 / value);
        break;
    default:
        if (error)
            *error = true;
        return false;
    }
    angleDegrees = radians * 180.0 / inversePi;
    return true;
}

bool getApproxInverseTrigRatioValue(int ratio, double& angleDegrees, const MExpression& value, bool* error)
{
    double decimal = 0;
    // An expression without a decimal value counts as misuse, unlike a number that is merely out
    // of range.
    if (!value.asDecimal(decimal, 0, 0)) {
        if (error)
            *error = true;
        return false;
    }
    return getApproxInverseTrigRatioValue(ratio, angleDegrees, decimal, error);
}

// Finds one angle, derives the second angle of the turn from the symmetry of the ratio, and stores
// both with their period. On failure the solutions are left untouched, and error tells misuse from
// an equation without solutions.
bool helpSolveTrigEquation(int ratio, const MExpression& value, MSolutionSet& solutions, int inDegrees,
                           int scale, char letter, bool* error)
{
    bool misuse = false;
    double principal = 0;
    // The exact table is tried first and the decimal inverse is a fallback. Misuse reported by the
    // exact step skips the fallback and is caught further down.
    if (!getExactInverseTrigRatioValue(ratio, principal, value, &misuse) && !misuse &&
        !getApproxInverseTrigRatioValue(ratio, principal, value, &misuse)) {
        if (error)
            *error = misuse;
        return false;
    }
    if (error)
        *error = misuse;
    if (misuse)
        return false;
    solutions.resetAll();
    // Sine and cosecant repeat at 180 - angle, cosine and secant at -angle. Tangent and cotangent
    // have no second angle within their half-turn period.
    const double second = ratio == 0 || ratio == 3   ? 180 - principal
                          : ratio == 1 || ratio == 4 ? -principal
                                                     : principal;
    double a1 = normalizeAngle(principal);
    double a2 = normalizeAngle(second);
    if (a2 < a1)
        std::swap(a1, a2);
    const MExpression n = letterTerm(letter);
    const MExpression half = periodTerm(1, inDegrees, n);
    const MExpression full = periodTerm(2, inDegrees, n);
    // This case must come first: tangent and cotangent have equal angles and would otherwise get
    // the full period below.
    if (ratio == 2 || ratio == 5) {
        addGeneralSolution(solutions, a1, inDegrees, scale, half);
    } else if (areEqual(a1, a2, 4)) {
        // Both angles coincide at an extreme value, as for a sine of 1 at 90 degrees, so one
        // family is enough.
        addGeneralSolution(solutions, a1, inDegrees, scale, full);
    } else if (areEqual(a2 - a1, 180, 4)) {
        // Angles half a turn apart merge into one family: a cosine of 0 gives 90 and -90, which
        // 180n covers together.
        addGeneralSolution(solutions, a1, inDegrees, scale, half);
    } else {
        addGeneralSolution(solutions, a1, inDegrees, scale, full);
        addGeneralSolution(solutions, a2, inDegrees, scale, full);
    }
    return true;
}

// Takes the first candidate that does not occur in the expression. The code 2 comes back when all
// are taken, or the list is null or empty.
char MExpression::getUnusedVariable(const char* candidates) const
{
    for (const char* c = candidates; c && *c; ++c) {
        if (!hasVarUnsimplified(*c))
            return *c;
    }
    return 2;
}

// Isolates one trigonometric function, or its square or cube, solves for the function's argument,
// and then solves that argument for the variable. The solutions are assigned at the end, so a
// failed attempt leaves them as they were.
bool MExpression::solveTrig(MSolutionSet& solutions, int inDegrees) const
{
    MExpression equation(*this);
    MSimplificationOptions options;
    equation.writeWithExponents(&options);
    MExpression found;
    int ratio = -1;
    for (int kind : {ETSIN, ETCOS, ETTAN, ETCSC, ETSEC, ETCOT}) {
        if (equation.findFunctionOrPowerOf(kind, found)) {
            ratio = ratioOfKind(kind);
            break;
        }
    }
    if (ratio < 0)
        return false;
    long exponent = 1;
    MExpression function(found);
    if (found.type == ETPOWER) {
        if (found.children.count() != 2 || !found.children[0] || !found.children[1] ||
            found.children[1]->isImaginary() || !found.children[1]->isInteger(exponent) ||
            (exponent != 2 && exponent != 3))
            return false;
        function = *found.children[0];
    }
    if (function.children.count() < 1 || !function.children[0])
        return false;
    MExpression value(0L);
    if (!equation.isolate(found, value))
        return false;
    // A square cannot equal a negative number, so the equation counts as solved and nothing is
    // added.
    if (exponent == 2) {
        double decimal = 0;
        if (value.asDecimal(decimal, 0, 0) && decimal < 0)
            return true;
        value = sqrt(value);
    } else if (exponent == 3) {
        value = root(MExpression(3L), value);
    }
    // The letter for the whole-number parameter must not clash with a variable of the equation.
    const char letter = getUnusedVariable("nmabdhrck");
    MSolutionSet working;
    bool error = false;
    // False without error means that this value has no angles; the set stays empty and the work
    // goes on.
    if (!helpSolveTrigEquation(ratio, value, working, inDegrees, 0, letter, &error) && error)
        return false;
    // A square has two roots: sin(x)^2 = 1/4 needs the angles for 1/2 and for -1/2.
    if (exponent == 2) {
        MSolutionSet negative;
        if (!helpSolveTrigEquation(ratio, -value, negative, inDegrees, 0, letter, &error) && error)
            return false;
        working += negative;
    }
    const MExpression& argument = *function.children[0];
    if (argument.isLoneVariable(0, 0)) {
        solutions = working;
        return true;
    }
    if (argument.getDegree(1, 1) != 1)
        return false;
    const std::unique_ptr<MExpression> variable(argument.selectDefaultVariable(MVar('x', 1, nullptr)));
    if (!variable)
        return false;
    MSolutionSet result;
    MExpression s;
    for (int i = 0; working.getNumber(i, s); ++i) {
        // The solution goes in as the right-hand side and comes out as the variable: 2x = 30 +
        // 360n becomes x = 15 + 180n.
        MExpression solved(s);
        if (!argument.isolate(*variable, solved))
            return false;
        solved.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        solved.changeDivToSum(&options);
        if (result.addSolution(solved, 1) == 0)
            return false;
    }
    solutions = result;
    return true;
}
