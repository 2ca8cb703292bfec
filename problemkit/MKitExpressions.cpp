/*
 * Reads plain numbers out of expressions and narrows doubles to integers without an out-of-range
 * cast.
 */
#include "problemkit/MKitExpressions.h"

#include <climits>
#include <cmath>

int valueTimes1000(const MExpression& e)
{
    double value = 0;
    if (!e.asDecimal(value, 0, 0))
        return 0;
    const double scaled = std::trunc(value * 1000);
    // Written negated so that NaN is caught here too and gives INT_MIN.
    if (!(scaled > INT_MIN - 1.0))
        return INT_MIN;
    if (!(scaled < INT_MAX + 1.0))
        return INT_MAX;
    return static_cast<int>(scaled);
}

double coefficientOfDegree(const MExpression& polynomial, int degree)
{
    double value = 0;
    if (!polynomial.getSumOfTerms(degree, 0, 0).asDecimal(value, 0, 0))
        return 0;
    return value;
}

long roundCoefficient(double value)
{
    const double rounded = std::trunc(value < 0 ? value - 0.5 : value + 0.5);
    if (!(rounded > static_cast<double>(LONG_MIN)))
        return LONG_MIN;
    // LONG_MAX may round up as a double, so equality must saturate as well.
    if (!(rounded < static_cast<double>(LONG_MAX)))
        return LONG_MAX;
    return static_cast<long>(rounded);
}
