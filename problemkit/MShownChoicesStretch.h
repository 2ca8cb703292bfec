#pragma once

// Wrong values of an unknown a figure is solved for, where the figure's measures keep only a stretch of
// whole values possible (a length above 0, an angle below 180°): drawn round the answer within it, the values
// ruled out lay mostly on one side, and the answer stood at that end of the choices. They come instead from
// a window of whole values inside the stretch, the answer at a place in it drawn uniformly among those the
// stretch leaves, so that over figures that leave the room (stretchLeavesRoom) it is any member alike.

#include "problemkit/MShownChoices.h"

#include <utility>
#include <vector>

// The whole values from `lower` to `upper` at which at0 + step·x stays strictly between low and high.
// Empty (first above second) where none does.
std::pair<long, long> wholeValuesInside(double at0, double step, double low, double high, long lower,
                                        long upper);

// A stretch of whole values, first to second; empty where first is above second.
using MWholeStretch = std::pair<long long, long long>;

// Whether the values `kept` leaves within `range` (the unknown's own) hold a window of `width` values at
// any place round the key, where only `range` itself may cut it.
bool stretchLeavesRoom(long long key, const MWholeStretch& range, const MWholeStretch& kept, long long width);

// A key for drawInStretch over `range`: a window of `width` whole values drawn uniformly among those the
// range holds, the key at a place in it drawn uniformly. Keys near the range's ends, which fewer windows
// hold, come as much less often as drawInStretch shows them at those ends, so that a figure drawn again at
// the same key until stretchLeavesRoom leaves the key at each place of its window alike. One or two vnRand.
long long drawKeyForStretch(const MWholeStretch& range, long long width);

// The wrong places for `request` (its key, `allows` and wrongCount; the axis is set here) from a window of
// `width` whole values within `range` and `kept` (drawChoiceWindow), the key at a place drawn uniformly
// among those that fit; where none fits, the whole stretch.
std::vector<MChoicePoint> drawInStretch(MChoiceRequest request, const MWholeStretch& range,
                                        const MWholeStretch& kept, long long width);
