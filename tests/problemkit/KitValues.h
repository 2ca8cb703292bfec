#pragma once

#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>

// The decimal value of an expression that must have one.
inline double valueOf(const MExpression& e)
{
    double value = NAN;
    EXPECT_TRUE(e.asDecimal(value, 0, 0));
    return value;
}

// The value with x taken as the given number.
inline double at(const MExpression& e, double x)
{
    double value = NAN;
    EXPECT_TRUE(e.asDecimal(value, 'x', x));
    return value;
}
