#pragma once

// Shown choices drawn by the one construction and kept only where the whole set meets a rule read off its
// members alike, whichever of them is the key: such a rule keeps the promise that swapping the key with a
// wrong choice leaves the set as likely.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

// The wrong places of a draw of `request` whose set `keeps` as well as the request's own rule, drawn again
// within the draw's rounds; the last set drawn where none does.
std::vector<MChoicePoint> drawShownChoicesKeeping(const MChoiceRequest& request, const MChoiceSetRule& keeps);

// drawWindowByShares drawn again, window and all, while the set (the key first) breaks `keeps`, in capped
// rounds; the last set drawn where none keeps it.
std::vector<MChoicePoint> drawWindowBySharesKeeping(const MChoiceRequest& request,
                                                    const std::function<double(long long)>& share,
                                                    const MChoiceSetRule& keeps);

// drawLineByRanks with `keeps` joined to the request's own rule: a set that breaks either has its sides drawn
// again at the key's planned rank.
std::vector<MChoicePoint> drawLineByRanksKeeping(const MChoiceRequest& request,
                                                 const std::function<double(long long)>& share,
                                                 const MChoiceSetRule& keeps);

// drawLineAtRank with `keeps` joined to the request's own rule.
std::vector<MChoicePoint> drawLineAtRankKeeping(const MChoiceRequest& request, int rank, long long width,
                                                const MChoiceSetRule& keeps);

// The rule that no two members' values differ by one of `numbers` (the half of an area that is a given side
// beside the area): a relation the question's numbers make with the key more often than between two wrong
// choices.
MChoiceSetRule keepsClearOfNumbers(const MChoiceRequest& request, const std::vector<double>& numbers);
