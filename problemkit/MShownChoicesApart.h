#pragma once

// Shown choices none of which stand in a relation a student sees to another, where the key's own partner in
// that relation is a number the question gives, so no choice may show it: the key's supplement beside its
// given linear pair. Left to chance, only wrong choices could be in such a pair, and the one choice in none
// would be the key; so no two members, the key included, may be in one.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

// The relation between two places (either order).
using MChoiceRelation = std::function<bool(const MChoicePoint&, const MChoicePoint&)>;

// The wrong places of `request` (drawn as drawShownChoices draws them) such that no two of the key and the
// wrong places stand in `related`; drawn again in capped rounds, then the related wrong places are left out.
std::vector<MChoicePoint> drawShownChoicesApart(const MChoiceRequest& request,
                                                const MChoiceRelation& related);

// Two places whose values sum to `total` (a pair of supplements, of complements).
MChoiceRelation sumRelation(long long total);
