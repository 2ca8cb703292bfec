#pragma once

// Shown choices drawn by the one construction and kept only where the whole set meets a rule read off its
// members alike, whichever of them is the key: such a rule keeps the promise that swapping the key with a
// wrong choice leaves the set as likely.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

// The members' places, the key first.
using MChoiceSetRule = std::function<bool(const std::vector<MChoicePoint>&)>;

// The wrong places of the first of at most `rounds` draws of `request` whose set `keeps`; the last draw where
// none does.
std::vector<MChoicePoint> drawShownChoicesKeeping(const MChoiceRequest& request, const MChoiceSetRule& keeps,
                                                  int rounds = 40);

// The rule that no two members' values differ by one of `numbers` (the half of an area that is a given side
// beside the area): a relation the question's numbers make with the key more often than between two wrong
// choices.
MChoiceSetRule keepsClearOfNumbers(const MChoiceRequest& request, const std::vector<double>& numbers);
