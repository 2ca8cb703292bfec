/*
 * Writes the items and counts of counting questions and builds their wrong choices. Wrong counts
 * come by two routes, a window around the answer with named slips or a rank plan fitted over the
 * possible answers, and both keep the answer's digits and trailing zeros so that its form does not
 * give it away. The slot index `next` is handed from one step to the following one, and
 * finishCountingQuestion comes last, capping a listing's choices or filling up a count's. Random
 * loops are capped, with an ordered or fixed fallback where a value is required.
 */
#include "topics/counting/MCountingSupport.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "dialogs/form/VnWidget.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MRandomPicks.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr int maxCountingOffsetDraws = 200;
constexpr int maxCountingChoiceRounds = 300;
constexpr int maxCountingPairDraws = 2000;

} // namespace

int pickCountingItems(MMathList* items)
{
    static const char* const sets[5][6] = {
        {"1", "2", "3", "4", "5", "6"},
        {"4", "5", "6", "7", "8", "9"},
        {"A", "B", "C", "D", "E", "F"},
        {"T", "V", "W", "X", "Y", "Z"},
        {"\u263A", "\u263C", "\u2665", "\u25B2", "\u25A0", "\u2605"},
    };
    // Parallel to the rows of `sets`, so both must change together; numbers and letters hold two
    // rows each and come up twice as often as symbols.
    static const int kinds[5] = {1, 1, 2, 2, 3};
    const int draw = getRandom(1, 5) - 1;
    for (int i = 0; i < 6; ++i)
        items[i] = MMathList(MMathObject(sets[draw][i]));
    return kinds[draw];
}

MMathList writeCountingItems(const MMathList* items, int n, int r, bool alwaysTaken)
{
    MMathList question;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            question.append(MMathObject(", "));
        question.append(items[i]);
    }
    if (alwaysTaken || r < n)
        question.append(MMathObject(", taken " + getNumberName(r, 100) + " at a time"));
    return question;
}

CString listingSizeBand(int position)
{
    static const char* const bands[] = {"1 - 9", "10 - 19", "20 - 29", "30+"};
    return position >= 0 && position <= 3 ? CString(bands[position]) : numberToString(position, 1);
}

MMathList countingNumberText(long long value)
{
    return MMathList(MMathObject(numberToString(long(value), 1)));
}

long long countingWrongCount(long long answer, int range, int roundTo)
{
    if (meetsChance(40)) {
        // For an answer of 120 the spread is 60; an answer of 3 takes the least spread, 5, and
        // draws that fall to zero or below are repeated. If the cap runs out, answer plus spread
        // stands in.
        const long long spread = std::min<long long>(std::max<long long>(answer / 2, 5), 1000000);
        long long value = 0;
        for (int draw = 0; draw < maxCountingOffsetDraws && value <= 0; ++draw)
            value = answer + getRandom(-int(spread), int(spread), 1);
        if (value <= 0)
            value = answer + spread > 0 ? answer + spread : 1;
        if (answer % 10 == 0 && meetsChance(92))
            value = roundToNearestMultipleLong(long(value), roundTo);
        return value;
    }
    const long long k = getRandWithLinearDecreasingDistribution(2, std::max(range, 2));
    return meetsChance(50) ? answer / k : answer * k;
}

std::vector<MChoiceSlip> countRatioSlips(long long answer, const std::vector<long long>& named)
{
    std::vector<MChoiceSlip> slips;
    for (const long long wrong : named) {
        if (wrong < 1 || answer < 1 || wrong == answer)
            continue;
        // Shown counts keep the answer's digits: a slip whose count has others makes pairs so rare among
        // them that drawing them ran to its caps, and it could not be shown anyway.
        if (countDigits(wrong) != countDigits(answer))
            continue;
        // Only exact ratios pass: an answer of 720 with a named count of 120 gives the slip 1 to
        // 6, while 500 against 720 gives none.
        if (wrong > answer && wrong % answer == 0)
            slips.push_back(ratioSlip(wrong / answer, 1));
        else if (wrong < answer && answer % wrong == 0)
            slips.push_back(ratioSlip(1, answer / wrong));
    }
    return slips;
}

int trailingZeros(long long count)
{
    int zeros = 0;
    // Zero has to end the loop by itself, since it divides by 10 forever; it reports no trailing
    // zeros, while 1200 reports two.
    for (long long rest = std::llabs(count); rest != 0 && rest % 10 == 0 && zeros < 20; rest /= 10)
        ++zeros;
    return zeros;
}

int countDigits(long long count)
{
    int digits = 1;
    for (long long rest = std::llabs(count); rest >= 10 && digits < 20; rest /= 10)
        ++digits;
    return digits;
}

void offerShownCounts(MExpQuestion* question, int& next, long long answer, long long largest,
                      const std::vector<MChoiceSlip>& slips,
                      const std::function<MMathList(long long)>& format)
{
    if (answer < 1)
        return;
    // Counts of the key's number of digits, as bounds rather than a rule, so that windows never cross the
    // long runs of places a rule would refuse.
    const int keyDigits = countDigits(answer);
    long long digitsLow = 1;
    for (int d = 1; d < keyDigits; ++d)
        digitsLow *= 10;
    // A key of 120 gives the bounds 100 to 999. With 19 digits digitsLow is 10^18 and ten times
    // that would overflow, so the upper bound becomes 9 * 10^18.
    const long long digitsHigh =
        digitsLow > std::numeric_limits<long long>::max() / 10 ? digitsLow * 9 : digitsLow * 10 - 1;
    // The maximum with `answer` keeps the key inside its own window when it exceeds `largest`.
    MChoiceRequest request =
        lineChoiceRequest(answer, std::max(1LL, digitsLow), std::min(std::max(answer, largest), digitsHigh));
    request.axes[0].spread = 0.25;
    // Counts end in as many zeros as the key: products of runs of whole numbers mostly end in zeros, counts
    // drawn round them seldom do, and the one ending in the most would be the key.
    const int keyZeros = trailingZeros(answer);
    request.allows = [keyDigits, keyZeros](const MChoicePoint& p) {
        return countDigits(p[0]) == keyDigits && trailingZeros(p[0]) == keyZeros;
    };
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    request.slips = slips;
    offerShownChoices(question, next, drawShownChoices(request), [&format](const MChoicePoint& p) {
        return format ? format(p[0]) : countingNumberText(p[0]);
    });
}

namespace {

// The fitting runs a fixed number of rounds, with no test for convergence.
constexpr int countRankPlanRounds = 240;
constexpr long long countRoomFewest = 4;

// The counts a key's wrong counts come from, below and above it: within a quarter of it (four steps at
// least), of its digits and trailing zeros, none above `largest`; first to last, each a multiple of `step`
// that `skip` does not divide.
struct MCountRoom
{
    long long step = 1;
    long long skip = 10;
    long long belowFirst = 1, belowLast = 0, aboveFirst = 1, aboveLast = 0;

    // Multiples of `of` from first to last, both included: for 121 to 160 and 10 it is 16 - 12 =
    // 4. An empty range gives 0.
    static long long multiples(long long first, long long last, long long of)
    {
        return last < first || of <= 0 ? 0 : last / of - (first - 1) / of;
    }
    // The subtraction is exact because `skip` is ten times `step`, so each multiple of `skip` is
    // also one of `step`.
    long long counted(long long first, long long last) const
    {
        return multiples(first, last, step) - multiples(first, last, skip);
    }
    long long below() const { return counted(belowFirst, belowLast); }
    long long above() const { return counted(aboveFirst, aboveLast); }
    // The count at `index` (0 up) among those from first to last.
    long long at(long long first, long long last, long long index) const
    {
        // Starts at the first multiple of `step` not below `first`. The index drops only on values
        // that count, since the skip test comes first in the condition; from 121 to 160 by tens,
        // index 1 gives 140. An index past the end gives 0, which the caller discards.
        for (long long value = (first + step - 1) / step * step; value <= last; value += step) {
            if (value % skip != 0 && index-- == 0)
                return value;
        }
        return 0;
    }
};

// For key 120 and a high `largest`, step is 10, skip 100 and reach 40, as a quarter is only 30.
// Below runs from 100 to 119 and holds just 110, since 100 ends in two zeros; above runs from 121
// to 160 and holds 130, 140, 150 and 160.
MCountRoom countRoom(long long key, long long largest)
{
    MCountRoom room;
    const int zeros = trailingZeros(key);
    for (int z = 0; z < zeros; ++z)
        room.step *= 10;
    room.skip = room.step * 10;
    long long digitsLow = 1;
    for (int d = 1; d < countDigits(key); ++d)
        digitsLow *= 10;
    const long long digitsHigh =
        digitsLow > std::numeric_limits<long long>::max() / 10 ? digitsLow * 9 : digitsLow * 10 - 1;
    // A quarter of the key either way, and at least four counts of its step where that is fewer.
    const long long reach = std::max(key / 4, countRoomFewest * room.step);
    room.belowFirst = std::max(std::max(1LL, digitsLow), key - reach);
    room.belowLast = key - 1;
    room.aboveFirst = key + 1;
    room.aboveLast = std::min(std::min(std::max(key, largest), digitsHigh), key + reach);
    return room;
}

// Each rank the room leaves alike: r counts below, the others above.
std::vector<double> countRanksRoomAllows(const MCountRoom& room, int members)
{
    std::vector<double> ranks(size_t(std::max(1, members)), 0.0);
    // With five members, key 120 has one count below and four above, so ranks 0 and 1 get weight 1
    // and the rest 0. A room too small for any rank gives all zeros.
    for (int r = 0; r < members; ++r)
        ranks[size_t(r)] = room.below() >= r && room.above() >= members - 1 - r ? 1.0 : 0.0;
    return ranks;
}

} // namespace

MCountRankPlan::MCountRankPlan(const std::vector<std::pair<long long, double>>& keyShares, long long largest,
                               int members)
    : m_largest(largest)
    , m_members(std::clamp(members, 2, 5))
{
    std::vector<double> shares;
    for (const auto& [key, share] : keyShares) {
        if (key < 1 || share <= 0)
            continue;
        // `shares` and m_ranks grow together, so index k means the same key in both during the
        // fitting.
        m_ranks.push_back({key, countRanksRoomAllows(countRoom(key, largest), m_members)});
        shares.push_back(share);
    }
    // Iterative proportional fitting: each key's ranks scaled by how far each rank's total over the keys is
    // from an even share, then each key's made whole again.
    for (int round = 0; round < countRankPlanRounds; ++round) {
        std::vector<double> totals(size_t(m_members), 0.0);
        for (size_t k = 0; k < m_ranks.size(); ++k) {
            std::vector<double>& ranks = m_ranks[k].second;
            double sum = 0;
            for (const double w : ranks)
                sum += w;
            // A key with no possible rank has sum 0 and is passed over, which avoids a division by
            // zero.
            for (size_t r = 0; r < ranks.size() && sum > 0; ++r) {
                ranks[r] /= sum;
                totals[r] += shares[k] * ranks[r];
            }
        }
        for (auto& entry : m_ranks) {
            // Dividing by the total favours ranks that are short of keys. Take two keys of equal
            // share, one fixed at rank 0 and one free between two ranks: the totals are 0.75 and
            // 0.25, and the free key moves from 0.5/0.5 to 0.25/0.75 in the next round. Zero
            // weights stay zero, so a rank the room forbids never comes back.
            for (size_t r = 0; r < entry.second.size(); ++r)
                entry.second[r] *= totals[r] > 0 ? 1.0 / totals[r] : 1.0;
        }
    }
    // Sorting waits until the fitting is done, because `shares` keeps the old order; ranksOf needs
    // the sorted keys for its binary search.
    std::sort(m_ranks.begin(), m_ranks.end());
}

std::vector<double> MCountRankPlan::ranksOf(long long key) const
{
    const auto at = std::lower_bound(m_ranks.begin(), m_ranks.end(), key,
                                     [](const auto& entry, long long k) { return entry.first < k; });
    if (at != m_ranks.end() && at->first == key)
        return at->second;
    return countRanksRoomAllows(countRoom(key, m_largest), m_members);
}

void offerCountsByRankPlan(MExpQuestion* question, int& next, long long answer, const MCountRankPlan& plan)
{
    if (answer < 1)
        return;
    // The room must use the plan's own `largest`, or the ranks drawn could ask for counts the room
    // does not hold.
    const MCountRoom room = countRoom(answer, plan.largest());
    const std::vector<double> ranks = plan.ranksOf(answer);
    // The weights are summed here because the fitting ends on a scaling by rank, which leaves them
    // not adding up to 1.
    double sum = 0;
    for (const double w : ranks)
        sum += w;
    int rank = 0;
    if (sum > 0) {
        // The added half keeps the pick strictly between 0 and the sum, so a leading rank of
        // weight 0 is passed over.
        double pick = (double(vnRand()) + 0.5) / (double(VN_RAND_MAX) + 1.0) * sum;
        while (rank + 1 < int(ranks.size()) && pick >= ranks[size_t(rank)])
            pick -= ranks[size_t(rank++)];
        // Rounding in the subtractions can carry the walk on to a last rank of weight 0; this
        // steps back to one that is allowed.
        while (rank > 0 && ranks[size_t(rank)] <= 0)
            --rank;
    }
    std::vector<MChoicePoint> wrongs;
    const auto takeFrom = [&](long long first, long long last, long long count, int wanted) {
        std::vector<long long> taken;
        // Testing `count` keeps the remainder below from dividing by zero. Repeats are dropped and
        // drawn again, so the cap can leave fewer than `wanted`.
        for (int attempt = 0; attempt < maxCountingChoiceRounds && int(taken.size()) < wanted && count > 0;
             ++attempt) {
            const long long value = room.at(first, last, vnRand() % count);
            if (value > 0 && std::find(taken.begin(), taken.end(), value) == taken.end())
                taken.push_back(value);
        }
        for (const long long value : taken)
            wrongs.push_back({value});
    };
    // Taking `rank` counts from below and the rest from above is what places the answer at the
    // drawn rank.
    takeFrom(room.belowFirst, room.belowLast, room.below(), rank);
    takeFrom(room.aboveFirst, room.aboveLast, room.above(), plan.members() - 1 - rank);
    // Shuffled because the smaller counts were all added first, and their slots would otherwise
    // show which side of the answer they lie on.
    for (size_t i = wrongs.size(); i > 1; --i)
        std::swap(wrongs[i - 1], wrongs[size_t(vnRand()) % i]);
    offerShownChoices(question, next, wrongs, [](const MChoicePoint& p) { return countingNumberText(p[0]); });
}

void limitCountingChoices(MExpQuestion* question, int next)
{
    // `next` is the first free slot and the key holds slot 0, so it equals the number of choices
    // present. The shown number is lowered only when the preferences ask for more.
    if (question->setMaxNumChoices(next) && next < g.preferences().m_numChoices)
        question->setNumChoices(next);
}

void rescaleCountingSlider(VnSlider* slider, int newMaximum, int& position)
{
    const int oldMaximum = slider->maximum();
    // Position 5 of 9 becomes 2 of 3 (1.67 rounded). An old maximum of 0 offers no proportion, so
    // the position is only clamped.
    if (oldMaximum != newMaximum && oldMaximum > 0)
        position = roundToInt(double(position) * newMaximum / oldMaximum);
    position = std::clamp(position, 0, newMaximum);
    slider->setRangeF(0, newMaximum);
    slider->setValueF(position);
}

void finishCountingQuestion(MGenerator& set, MExpQuestion* question, int next, bool listing, int questionType,
                            int freeResponseSpace, long long answer, const std::function<MMathList()>& draw)
{
    if (listing) {
        limitCountingChoices(question, next);
    } else {
        // `draw` serves only this branch; the last function supplies answer plus step as the
        // substitute count.
        fillWrongChoices(question, next, maxCountingChoiceRounds, draw, 1, 200,
                         [answer](long step) { return countingNumberText(answer + step); });
    }
    if (questionType == 0)
        set.m_spaceTrailing = freeResponseSpace;
    finishTopicQuestion(set, question, questionType);
}

void drawCountingPair(long (*count)(long, long), long low, long high, int largestN, long fallbackN, long& n,
                      long& r)
{
    auto acceptable = [&](long a, long b) {
        const long value = count(a, b);
        return value >= low && value <= high;
    };
    for (int draw = 0; draw < maxCountingPairDraws; ++draw) {
        n = getRandom(2, largestN);
        r = getRandom(2, int(n));
        // Replaces the r just drawn, and the pair must still pass the band: with 672 to 30240,
        // P(10, 3) = 720 is kept, while P(10, 1) = 10 is drawn again.
        if (meetsChance(20))
            r = 1;
        if (acceptable(n, r))
            return;
    }
    // Tries each pair in order, so the fallback after it is reached only when no pair lies in the
    // band.
    for (long a = 2; a <= std::max(2, largestN); ++a)
        for (long b = 1; b <= a; ++b)
            if (acceptable(a, b)) {
                n = a;
                r = b;
                return;
            }
    n = fallbackN;
    r = 2;
}
