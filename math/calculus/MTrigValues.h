#pragma once

#include "math/engine/MExpression.h"

// Exact trigonometric values: getExactTrigRatioValue, getExactInverseTrigRatioValue and
// degreesToRadiansExp are declared with the expression engine; these are the steps behind them. Angles
// are in degrees; values are simplified in the default mode.

// 15, 75, 105, ... 345 degrees (whole degrees only).
bool evaluateExactLesserKnownAngle(int ratio, double degrees, MExpression& out);
// 22.5 + 45k degrees.
bool evaluateExactHalfAngleValue(int ratio, double degrees, MExpression& out);
// The angle brought into [0, 360).
double normalizeAngle(double degrees);
// In [0, 90].
double getReferenceAngle(double degrees);
// 1 to 4; an angle on an axis belongs to the quadrant it ends.
int getQuadrant(double degrees);
