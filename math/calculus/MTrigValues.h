#pragma once

#include "math/engine/MExpression.h"

class MSolutionSet;

// Exact trigonometric values: getExactTrigRatioValue, getExactInverseTrigRatioValue and
// degreesToRadiansExp are declared with the expression engine; these are the steps behind them. Angles
// are in degrees; values are simplified in the default mode.

// 15, 75, 105, ... 345 degrees (whole degrees only).
bool evaluateExactLesserKnownAngle(int ratio, double degrees, MExpression& out);
// 22.5 + 45k degrees.
bool evaluateExactHalfAngleValue(int ratio, double degrees, MExpression& out);
// The angle brought into [0, 360) by an exact remainder, so that every finite angle has one; the
// non-finite give 0.
double normalizeAngle(double degrees);
// In [0, 90].
double getReferenceAngle(double degrees);
// 1 to 4; an angle on an axis belongs to the quadrant it ends.
int getQuadrant(double degrees);

// Numeric values of the ratios at an angle (degrees unless inDegrees is 0); false where the ratio is
// undefined, and for an expression without a numeric value. out is written only on success.
bool getApproxTrigRatioValue(int ratio, double& out, double angle, int inDegrees);
bool getApproxTrigRatioValue(int ratio, double& out, MExpression& angle, int inDegrees);
// Ratios of the sides of a right triangle (opposite, adjacent, hypotenuse), exact and simplified; another
// code gives 0/0.
MExpression getTrigRatioValue(int ratio, const MExpression& opposite, const MExpression& adjacent,
                              const MExpression& hypotenuse);
bool getApproxTrigRatioValue(int ratio, double& out, const MExpression& opposite, const MExpression& adjacent,
                             const MExpression& hypotenuse);
bool getApproxTrigRatioValue(int ratio, double& out, double opposite, double adjacent, double hypotenuse);
// The ratio of the angle of an inverse function (codes as the ratios) of argument: sin(arccos(3/5)) = 4/5.
bool getTrigRatioOfArcFunction(int ratio, MExpression& out, int inverse, const MExpression& argument);
// (degrees / 180) * pi, simplified.
MExpression degreesToRadiansExp(const MExpression& degrees);
// 0, 30, 45, 60, 90 ... 330 at random; up to 180 only with upToHalfTurn set.
double getWellKnownTrigAngle(int upToHalfTurn);
bool referenceAngleIsWellKnownAngle(int degrees);
// A value the ratio takes at a well-known angle, negated with the chance negativePercent; with
// undefinedAllowed the undefined value may come. A code outside 0-5 gives 0.
MExpression getWellKnownTrigRatioValue(int ratio, int negativePercent, int undefinedAllowed);
bool anglesAreCoterminal(double a, double b);

// The principal angle in degrees of the inverse function of a value; false outside the function's domain.
// error (when given) is set for a code outside 0-5 or a value that has no numeric value.
bool getApproxInverseTrigRatioValue(int ratio, double& angleDegrees, double value, bool* error);
bool getApproxInverseTrigRatioValue(int ratio, double& angleDegrees, const MExpression& value, bool* error);
// The general solutions of ratio(x) = value over the integers letter: angle + period * letter, in degrees
// unless inDegrees is 0, non-whole angles rounded to 1/scale when scale >= 1. False for a value outside
// the ratio's range (error false) and for a misuse (error true); the set is touched only on success.
bool helpSolveTrigEquation(int ratio, const MExpression& value, MSolutionSet& solutions, int inDegrees,
                           int scale, char letter, bool* error);
