#pragma once

// Expression chores shared by the kit's algebra builders.

#include "math/engine/MExpression.h"

// A copy simplified in the mode.
inline MExpression simplifiedIn(MExpression e, int mode)
{
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

// The decimal value times 1000, truncated toward zero; 0 without a value, saturated beyond 32 bits.
int valueTimes1000(const MExpression& e);

// The value of the sum of the coefficients of degree d; 0 without one.
double coefficientOfDegree(const MExpression& polynomial, int degree);

// Halves away from zero, to 64 bits (saturated).
long roundCoefficient(double value);
