#pragma once

#include "math/engine/MExpression.h"

namespace calculus {

// The display form of a computed value: fractions as quotients, simplified without a depth limit, number
// quotients merged and powers written; the node's trigonometric unit survives the rewrites.
void cleanUp(MExpression& e);
// A value found numerically as an unsimplified number term: an integer when whole, else a decimal.
MExpression numberNode(double value);
// x to the nearest multiple of step (halves away from zero); unchanged for a step that is not positive.
double roundedTo(double x, double step);

} // namespace calculus
