#pragma once

// Another number the question gives, read for the one asked, is a wrong choice where it falls in the draw's
// window. Where the key repeats a given number (the other half of a bisected chord, an arc equal to a marked
// one), the one choice repeating a given number would be the key: the set is drawn again until another
// given number of the key's form is among it, and that one is shown. Both are then members alike, so that
// swapping the key with it leaves the set as likely.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

// The wrong places for `request` with the `given` places other than the key that it allows named; where the
// key is one of them, drawn again (a few rounds) until one of the others is among the places, which then
// comes first; where no round holds one, one drawn uniformly is put first all the same.
std::vector<MChoicePoint> drawBesideGiven(MChoiceRequest request, const std::vector<MChoicePoint>& given);

// Where other given numbers stand beside the key as its matches in every reading (the linear pair beside a
// vertical angle, both given), a window round the key would set them apart from the rest: `draw` draws the
// window round the key or round any of them that the request allows, alike. Its places may repeat them, or
// the key (the question refuses either), as a draw round the key may repeat the key's own slips.
std::vector<MChoicePoint> drawRoundKeyOrTwin(
    MChoiceRequest request, const std::vector<MChoicePoint>& twins,
    const std::function<std::vector<MChoicePoint>(const MChoiceRequest&)>& draw = drawShownChoices);
