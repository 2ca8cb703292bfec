#pragma once

// Where the one measure a figure gives is the key or its supplement (equal or supplementary angles), the
// choices holding it and its supplement would be the key's pair, and the key the end of a sum of 180 that
// repeats no given number: both are shown, beside a wrong pair of supplements drawn as the key's pair is, so
// that no sum of 180 and no distance from a right angle tells the pairs apart.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

// The wrong pair 90 - d and 90 + d beside the key (below 180, no right angle) and its supplement: d drawn
// uniformly, as the key's own distance from a right angle comes, among nearest..farthest where both
// measures are ones `allows` lets a figure show, and neither stands in a factor's ratio to the key or its
// supplement. Empty where the key has no pair or none fits.
std::vector<MChoicePoint> drawSupplementPairBeside(long long key, long long nearest, long long farthest,
                                                   const std::function<bool(long long)>& allows);
