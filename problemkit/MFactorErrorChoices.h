#pragma once

// Wrong numeric choices beside a factor error (a forgotten half or third, the diameter taken for the
// radius). A student who knows no mathematics still sees the one pair of choices that stands in the ratio
// of such a factor and takes its smaller member, so the answer's pair with its error is matched by a pair of
// wrong values, and no other pair or chain stands alone in a factor's ratio.

#include <functional>
#include <vector>

class MExpQuestion;
class MMathList;

// The factor among 2, 3, 4 and 8 that the larger of two positive values is of the smaller, to a few
// hundredths (shown values are rounded); 0 for none.
int factorRatio(double a, double b);
// True when one pair of the values only stands in some factor's ratio, or three of them make the one chain
// a, 2a, 4a.
bool factorRatioStandsOut(const std::vector<double>& values);

// `wrongCount` wrong values for the answer as shown (rounded to multiples of `step`), from the question's
// own wrong values `named` (its modelled errors) and values `near` draws, with the answer's rank planned
// first (MChoiceRanks): of them a number drawn uniformly from those the room below (`roomBelow` shown values above 0) allows lie
// below the answer. A named error in a factor's ratio to the answer comes with its decoy pair where the
// plan has room for all three; the other named values, then values `near(below)` draws on a side the plan
// still wants, are taken where their side has room and no factor's ratio would stand out; a drawn value in
// a factor's ratio to the answer comes with a pair of its own, whose partner (the drawn decoy times or
// divided by the factor) must be `plausible` where that is given. Places the plan leaves unfilled after
// `rounds` draws take drawn values on either side; fewer values where those too run out.
std::vector<double> rankedFactorErrorChoices(double answer, const std::vector<double>& named, int wrongCount,
                                             int roomBelow, const std::function<double(bool below)>& near,
                                             double step, int rounds = 200,
                                             const std::function<bool(double)>& plausible = {});
// rankedFactorErrorChoices for the choices the question shows, each written by `format`, set from slot
// `next` on; the named values the plan left out then wait in the slots not shown (up to slot 4).
void offerRankedFactorErrorChoices(MExpQuestion* question, int& next, double answer,
                                   const std::vector<double>& named, int roomBelow,
                                   const std::function<double(bool below)>& near,
                                   const std::function<MMathList(double)>& format, double step,
                                   int rounds = 200, const std::function<bool(double)>& plausible = {});
