#pragma once

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The value of e with the letters a, b, c, x, y, z set to one of three sample points, away from the small
// integers and simple fractions where the test expressions have zeros or poles.
inline bool valueAtSamplePoint(const MExpression& e, int point, double& out)
{
    static const double samples[3][6] = {{1.37, -0.61, 2.29, 0.83, -1.53, 3.11},
                                         {-2.71, 1.93, 0.47, -0.39, 2.57, -1.17},
                                         {0.59, 3.47, -1.83, 2.13, 0.31, -2.49}};
    MExpression copy(e);
    const char letters[] = "abcxyz";
    for (int i = 0; i < 6; ++i)
        copy.substitute(letters[i], MExpression(samples[point % 3][i]), 1);
    return copy.asDecimal(out, 0, 0);
}

// Both sides have a value at every sample point and the values agree.
inline ::testing::AssertionResult sameValues(const MExpression& before, const MExpression& after)
{
    for (int point = 0; point < 3; ++point) {
        double expected = 0;
        double actual = 0;
        if (!valueAtSamplePoint(before, point, expected))
            return ::testing::AssertionFailure() << "no value before: " << printed(before);
        if (!valueAtSamplePoint(after, point, actual))
            return ::testing::AssertionFailure() << "no value after: " << printed(after);
        if (std::fabs(expected - actual) > 1e-6 * (1.0 + std::fabs(expected)))
            return ::testing::AssertionFailure()
                   << printed(before) << " = " << expected << " but " << printed(after) << " = " << actual;
    }
    return ::testing::AssertionSuccess();
}

// A parsed expression, marked unsimplified so that factor and simplify visit it.
inline MExpression typed(const char* text)
{
    MExpression e(text);
    e.status = ESUNSIMPLIFIED;
    return e;
}
