#pragma once

#include "math/typeset/MMathList.h"

class MExpQuestion;
class VnSlider;

// What the permutations and combinations topics share.

// Fills the six item lists with one of the five item sets, drawn with equal chance; returns the item
// kind (1 numbers, 2 letters, 3 symbols).
int pickCountingItems(MMathList* items);
// The first n items separated by ", ", then ", taken <r in words> at a time" when `alwaysTaken` is set or
// r is below n.
MMathList writeCountingItems(const MMathList* items, int n, int r, bool alwaysTaken = false);
// A listing with some entries missing: for two items, or else with an even chance, its last column;
// otherwise one drawn row from every column.
MMathList shortenedListing(const MMathList& listing, int n);
// A whole number with thousands separators, as one text object.
MMathList countingNumberText(long long value);
// A plausible wrong count near the answer: an offset within half of it (rounded to `roundTo` when the
// answer is a multiple of 10), or the answer divided or multiplied by a small factor up to `range`.
long long countingWrongCount(long long answer, int range, int roundTo);
// A listing question shows the choices it has (two or three) and no more.
void limitCountingChoices(MExpQuestion* question, int next);
// A size slider whose range depends on the kind keeps its place: the position is scaled by the new
// maximum over the old, halves away from zero, before the range changes.
void rescaleCountingSlider(VnSlider* slider, int newMaximum, int& position);
