// Numeric values of the ratios, ratios of right-triangle sides, radian measures and random well-known
// angles and values.

#include "math/calculus/MTrigValues.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include <cmath>

namespace {

constexpr double trigPi = 3.141592653589793;

bool nearlyZero(double x)
{
    return areEqual(x, 0, 4);
}

// Takes its argument by value, so the caller's expression stays as it was and only the returned
// copy is simplified.
MExpression simplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

// Numerator and denominator of the division that the code asks of the three sides.
bool sidesOfRatio(int ratio, int& numerator, int& denominator)
{
    // Index 0 is the opposite side, 1 the adjacent and 2 the hypotenuse. Code 4 reads {2, 1},
    // hypotenuse over adjacent. The last three pairs are the first three swapped.
    static const int sides[6][2] = {{0, 2}, {1, 2}, {0, 1}, {2, 0}, {2, 1}, {1, 0}};
    if (ratio < 0 || ratio > 5)
        return false;
    numerator = sides[ratio][0];
    denominator = sides[ratio][1];
    return true;
}

} // namespace

bool getApproxTrigRatioValue(int ratio, double& out, double angle, int inDegrees)
{
    if (!std::isfinite(angle))
        return false;
    // The functions are evaluated on the angle as given; the reduced degrees serve only to
    // recognize the axes.
    const double radians = inDegrees ? trigPi * angle / 180.0 : angle;
    const double degrees = normalizeAngle(inDegrees ? angle : angle * 180.0 / trigPi);
    const bool onVerticalAxis = areEqual(degrees, 90, 4) || areEqual(degrees, 270, 4);
    const bool onHorizontalAxis = areEqual(degrees, 0, 4) || areEqual(degrees, 180, 4);
    double value = 0;
    switch (ratio) {
    case 0:
        value = std::sin(radians);
        break;
    case 1:
        value = std::cos(radians);
        break;
    case 2:
        // The tangent must be refused by its angle: pi/2 is not exact in a double, so std::tan
        // returns a huge finite number there and not an infinity.
        if (onVerticalAxis)
            return false;
        value = std::tan(radians);
        break;
    case 3:
        // For the same reason std::sin of 180 degrees is about 1e-16 and not 0, so the divisor is
        // compared with a tolerance.
        if (nearlyZero(std::sin(radians)))
            return false;
        value = 1 / std::sin(radians);
        break;
    case 4:
        if (nearlyZero(std::cos(radians)))
            return false;
        value = 1 / std::cos(radians);
        break;
    case 5:
        if (onHorizontalAxis)
            return false;
        // At 90 and 270 degrees the tangent is huge but finite, and its reciprocal would leave a
        // tiny residue where the cotangent is exactly 0.
        value = onVerticalAxis ? 0.0 : 1 / std::tan(radians);
        break;
    default:
        return false;
    }
    out = value;
    return true;
}

bool getApproxTrigRatioValue(int ratio, double& out, MExpression& angle, int inDegrees)
{
    double value = 0;
    // The expression must have a decimal value first; if it has none, the numeric overload is not
    // called and out is untouched.
    return angle.asDecimal(value, 0, 0) && getApproxTrigRatioValue(ratio, out, value, inDegrees);
}

MExpression getTrigRatioValue(int ratio, const MExpression& opposite, const MExpression& adjacent,
                              const MExpression& hypotenuse)
{
    int numerator = 0;
    int denominator = 0;
    if (!sidesOfRatio(ratio, numerator, denominator))
        return simplified(MExpression("0 / 0"));
    const MExpression* sides[3] = {&opposite, &adjacent, &hypotenuse};
    // A zero denominator is not tested here: the quotient is built as it stands and goes through
    // simplification. Sides 3, 4 and 5 with code 0 give 3/5.
    return simplified(*sides[numerator] / *sides[denominator]);
}

bool getApproxTrigRatioValue(int ratio, double& out, const MExpression& opposite, const MExpression& adjacent,
                             const MExpression& hypotenuse)
{
    const MExpression value = getTrigRatioValue(ratio, opposite, adjacent, hypotenuse);
    double decimal = 0;
    // The exact quotient is formed first, and only its final value becomes a decimal; a quotient
    // without one makes the call fail.
    if (!value.isValid() || !value.asDecimal(decimal, 0, 0))
        return false;
    out = decimal;
    return true;
}

bool getApproxTrigRatioValue(int ratio, double& out, double opposite, double adjacent, double hypotenuse)
{
    int numerator = 0;
    int denominator = 0;
    if (!sidesOfRatio(ratio, numerator, denominator))
        return false;
    const double sides[3] = {opposite, adjacent, hypotenuse};
    // Only the side that divides is tested, so a zero numerator is accepted and gives 0.
    if (nearlyZero(sides[denominator]))
        return false;
    out = sides[numerator] / sides[denominator];
    return true;
}

bool getTrigRatioOfArcFunction(int ratio, MExpression& out, int inverse, const MExpression& argument)
{
    // Without a quotient the argument is read as itself over 1, so 2 gives the sides 2 and 1.
    MExpression n(argument);
    MExpression d(1L);
    if (argument.type == ETQUOTIENT && argument.children.count() == 2 && argument.children[0] &&
        argument.children[1]) {
        n = *argument.children[0];
        d = *argument.children[1];
    }
    const MExpression two(2L);
    MExpression opposite;
    MExpression adjacent;
    MExpression hypotenuse;
    // Two sides of a right triangle come straight from the argument and the third from the
    // Pythagorean theorem. For sin(arccos(3/5)) the adjacent side is 3 and the hypotenuse 5, so
    // the opposite side is sqrt(25 - 9) = 4 and the result is 4/5.
    switch (inverse) {
    case 0:
        opposite = n;
        hypotenuse = d;
        // The powers need their parentheses: the overloaded ^ keeps its C++ precedence, which is
        // lower than that of - and +.
        adjacent = simplified(sqrt((d ^ two) - (n ^ two)));
        break;
    case 1:
        adjacent = n;
        hypotenuse = d;
        opposite = simplified(sqrt((d ^ two) - (n ^ two)));
        break;
    case 2:
        opposite = n;
        adjacent = d;
        hypotenuse = simplified(sqrt((n ^ two) + (d ^ two)));
        break;
    case 3:
        hypotenuse = n;
        opposite = d;
        adjacent = simplified(sqrt((n ^ two) - (d ^ two)));
        break;
    case 4:
        hypotenuse = n;
        adjacent = d;
        opposite = simplified(sqrt((n ^ two) - (d ^ two)));
        break;
    default:
        adjacent = n;
        opposite = d;
        hypotenuse = simplified(sqrt((d ^ two) + (n ^ two)));
        break;
    }
    out = getTrigRatioValue(ratio, opposite, adjacent, hypotenuse);
    return true;
}

MExpression degreesToRadiansExp(const MExpression& degrees)
{
    return simplified((degrees / MExpression(180L)) * MExpression("pi"));
}

double getWellKnownTrigAngle(int upToHalfTurn)
{
    static const double angles[] = {30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
    // A draw of 0 stands for the angle 0, which is not in the array, and draw n takes entry n - 1.
    // Nine draws therefore reach the first eight entries, ending at 180, so the ascending order
    // matters.
    const int draw = vnRand() % (upToHalfTurn ? 9 : 16);
    return draw == 0 ? 0.0 : angles[draw - 1];
}

bool referenceAngleIsWellKnownAngle(int degrees)
{
    const long reference = roundToLong(getReferenceAngle(double(degrees)));
    return reference == 0 || reference == 30 || reference == 45 || reference == 60 || reference == 90;
}

MExpression getWellKnownTrigRatioValue(int ratio, int negativePercent, int undefinedAllowed)
{
    // The undefined value stands last in the two lists below, so drawing from 4 entries instead of
    // 5 leaves it out. Sine and cosine have no undefined value and always draw from 5.
    static const char* const sineValues[] = {"0", "1/2", "sqrt(2)/2", "sqrt(3)/2", "1"};
    static const char* const reciprocalValues[] = {"1", "2", "2*sqrt(3)/3", "sqrt(2)", "1/0"};
    static const char* const tangentValues[] = {"0", "sqrt(3)/3", "1", "sqrt(3)", "1/0"};
    const char* chosen = nullptr;
    switch (ratio) {
    case 0:
    case 1:
        chosen = sineValues[vnRand() % 5];
        break;
    case 3:
    case 4:
        chosen = reciprocalValues[vnRand() % (undefinedAllowed ? 5 : 4)];
        break;
    case 2:
    case 5:
        chosen = tangentValues[vnRand() % (undefinedAllowed ? 5 : 4)];
        break;
    default:
        return MExpression(0L);
    }
    MExpression value(chosen);
    // The sign is a second draw, made after the value and also for 0 and 1/0. With negativePercent
    // 25, the remainders 0 to 24 negate.
    if (vnRand() % 100 < negativePercent)
        value = -value;
    return simplified(value);
}

bool anglesAreCoterminal(double a, double b)
{
    // Maps an angle into (-180, 180], which puts 359 and 1 close together as -1 and 1.
    auto halfTurn = [](double x) {
        const double n = normalizeAngle(x);
        return n > 180 ? n - 360 : n;
    };
    const double first = halfTurn(a);
    double second = halfTurn(b);
    // Measures forward from the first angle, then takes the shorter way round. For 170 and -170
    // the second becomes 190 and the distance is 20; swapped, the distance is 340 and becomes 20
    // as well.
    if (second < first)
        second += 360;
    double distance = second - first;
    if (distance > 180)
        distance = 360 - distance;
    return nearlyZero(distance);
}
