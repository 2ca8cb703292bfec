#pragma once

// Another number the question gives, read for the one asked, is a wrong choice where it falls in the draw's
// window. Where the key repeats a given number (the other half of a bisected chord, an arc equal to a marked
// one), the one choice repeating a given number would be the key: the set is drawn again until another
// given number of the key's form is among it, and that one is shown. Both are then members alike, so that
// swapping the key with it leaves the set as likely.

#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesApart.h"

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

// Where the key stands to a given number shown beside it in a relation a student sees (the given angle
// twice the key, its supplement), that pair would be the one in the relation and the key its one member
// that is no given number: a pair of wrong places in the same relation stands beside it. `slip` maps the
// pair's lower place to its upper one; the pair stands in each of the `seen` relations exactly where the key
// and the given number do, and no other two of the four in any, so that the key is exchangeable with the
// pair's member on its side. The key lies below none, one or both of the pair a third of the time each; an
// end the bounds rule out for this key (a sum's pair always straddles its half) passes its third to the
// other end, as keys on the other side rule out that one. The pair is drawn uniformly among those of the
// count drawn. One axis; places beyond 4096 from the lowest are not looked at. Empty where no pair fits.
std::vector<MChoicePoint> drawPairBesideGiven(const MChoiceRequest& request, const MChoicePoint& given,
                                              const MChoiceSlip& slip,
                                              const std::vector<MChoiceRelation>& seen);
