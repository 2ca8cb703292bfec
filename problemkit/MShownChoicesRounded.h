#pragma once

// Slips of the shown-choices construction between values that are shown rounded.

#include "problemkit/MShownChoices.h"

// The slip that multiplies the one axis by numerator / denominator (both above 0) and rounds to the
// nearest place, where the rounded image still reads as that ratio: within `tolerance` of it, a share of
// the larger value. So a key that the ratio does not divide still takes either end of the slip's pair, as
// a rounded value does (a volume shown to the nearest unit is rarely a whole multiple of 8).
MChoiceSlip roundedRatioSlip(long long numerator, long long denominator, double tolerance = 0.004);
