#pragma once

#include "core/CString.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

class MExpQuestion;
class MGenerator;
class VnSlider;

// What the permutations and combinations topics share.

// The digits a count is written with.
int countDigits(long long count);
// The zeros a count ends in.
int trailingZeros(long long count);

// Fills the six item lists with one of the five item sets, drawn with equal chance; returns the item
// kind (1 numbers, 2 letters, 3 symbols).
int pickCountingItems(MMathList* items);
// The first n items separated by ", ", then ", taken <r in words> at a time" when `alwaysTaken` is set or
// r is below n.
MMathList writeCountingItems(const MMathList* items, int n, int r, bool alwaysTaken = false);
// The band of listing sizes a listing slider position names ("1 - 9" ... "30+"); another position itself.
CString listingSizeBand(int position);
// A whole number with thousands separators, as one text object.
MMathList countingNumberText(long long value);
// A plausible wrong count near the answer: an offset within half of it (rounded to `roundTo` when the
// answer is a multiple of 10), or the answer divided or multiplied by a small factor up to `range`.
long long countingWrongCount(long long answer, int range, int roundTo);
// The named wrong counts that are whole ratios of the answer as the construction's slips (the arrangements
// counted as choices, r! times fewer); a count of other digits than the answer's, or no whole ratio of it,
// is left out.
std::vector<MChoiceSlip> countRatioSlips(long long answer, const std::vector<long long>& named);
// The wrong counts of a count question from slot `next` on, drawn by the shared construction: counts of the
// answer's number of digits ending in as many zeros, none above `largest` (the largest count the options
// draw), the named slips shown as pairs in their relation, each written by `format` (countingNumberText
// without it).
void offerShownCounts(MExpQuestion* question, int& next, long long answer, long long largest,
                      const std::vector<MChoiceSlip>& slips,
                      const std::function<MMathList(long long)>& format = {});
// How the answer's rank among `members` shown counts is drawn for each key the options give, where keys
// come by known shares and crowd at the foot of their digits (120 among the three-digit counts): fitted over
// all the keys together, so that no rank is more often the key's. Each key's wrong counts lie within a
// quarter of it (four counts at least), of its digits and trailing zeros, none above `largest`.
class MCountRankPlan
{
public:
    MCountRankPlan(const std::vector<std::pair<long long, double>>& keyShares, long long largest,
                   int members);
    // The weights of the ranks 0 (smallest) up for `key`; each rank its room allows alike for a key the
    // shares do not name.
    std::vector<double> ranksOf(long long key) const;
    long long largest() const { return m_largest; }
    int members() const { return m_members; }

private:
    long long m_largest;
    int m_members;
    std::vector<std::pair<long long, std::vector<double>>> m_ranks;
};
// The plan's wrong counts from slot `next` on, written by countingNumberText.
void offerCountsByRankPlan(MExpQuestion* question, int& next, long long answer, const MCountRankPlan& plan);
// A listing question shows the choices it has (two or three) and no more.
void limitCountingChoices(MExpQuestion* question, int next);
// A size slider whose range depends on the kind keeps its place: the position is scaled by the new
// maximum over the old, halves away from zero, before the range changes.
void rescaleCountingSlider(VnSlider* slider, int newMaximum, int& position);
// The last steps of a counting question: a listing shows the choices it has, a count always fills
// choices 1 to 4 (drawn, then the answer plus 1, 2, ...); free response leaves `freeResponseSpace` twips
// after it; the choices are shuffled once.
void finishCountingQuestion(MGenerator& set, MExpQuestion* question, int next, bool listing, int questionType,
                            int freeResponseSpace, long long answer, const std::function<MMathList()>& draw);

// The generator's half of copying the options in: the slider's range is set for the kind before the
// stored position is copied, so a calculate position such as 9 is not cut to a listing's 3.
template <class Dialog, class Options>
void placeCountingSlider(Dialog* dialog, const Options& stored)
{
    if (!dialog)
        return;
    dialog->updateSliderRanges();
    dialog->m_options.numRange = stored.numRange;
}

// n and r for an evaluate question: n from 2 to `largestN`, r from 2 to n (1 with a 20 % chance), drawn
// until the count lies in low..high; past the cap the first such pair in order (n, then r); with none at
// all, `fallbackN` taken 2.
void drawCountingPair(long (*count)(long, long), long low, long high, int largestN, long fallbackN, long& n,
                      long& r);
