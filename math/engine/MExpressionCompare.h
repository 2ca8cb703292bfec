#pragma once

#include "math/engine/MExpression.h"

// Numeric agreement at ten random points (five hundredths in [-100, 100], five integers in [-20, 20]); a
// point where either side is undefined is skipped.
bool areFunctionallyEquivalent(MExpression a, MExpression b);

// Exchanges the sizes of two numeric trees, each keeping its sign; false, both unchanged, when either does
// not evaluate to a number. After a change of sign both are simplified in the given mode.
bool swapAbsoluteValuesKeepSigns(MExpression& a, MExpression& b, int mode);
