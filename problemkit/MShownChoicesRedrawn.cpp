#include "problemkit/MShownChoicesRedrawn.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds of the weights' fixed point, and of whole sets drawn before a set is taken member by member.
const int kWeightRounds = 60;
const int kSetRounds = 400;
// Rounds of a rank's sides drawn while the set breaks the request's rule.
const int kRankSetRounds = 60;
// The commonest values kept besides the key; rarer ones are seldom a member and would slow the weights.
const size_t kMostValues = 48;

double drawUnit()
{
    return (static_cast<double>(vnRand()) + 0.5) / (static_cast<double>(VN_RAND_MAX) + 1.0);
}

// For each weight, the sum over the sets of `count` distinct other weights of their products: the sums over
// all weights, less the sets holding the one left out, in one pass so that large pools stay quick.
std::vector<double> productsWithout(const std::vector<double>& weights, size_t count)
{
    std::vector<double> sums(count + 1, 0.0);
    sums[0] = 1;
    for (const double w : weights) {
        for (size_t j = count; j >= 1; --j)
            sums[j] += sums[j - 1] * w;
    }
    std::vector<double> without(weights.size());
    for (size_t i = 0; i < weights.size(); ++i) {
        double below = 1;
        for (size_t j = 1; j <= count; ++j)
            below = std::max(sums[j] - weights[i] * below, 0.0);
        without[i] = below;
    }
    return without;
}

size_t drawWeighted(const std::vector<double>& weights, size_t skip)
{
    double total = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        total += i == skip ? 0 : weights[i];
    double u = drawUnit() * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (i == skip)
            continue;
        u -= weights[i];
        if (u < 0)
            return i;
    }
    for (size_t i = weights.size(); i-- > 0;) {
        if (i != skip && weights[i] > 0)
            return i;
    }
    return skip;
}

// `rank` places from `below` the key and the rest of request.wrongCount from `above`, each side drawn without
// repeats, drawn again while the set breaks the request's rule; the rank stands whatever the rounds give. The
// set comes shuffled.
std::vector<MChoicePoint> drawSidesAtRank(const MChoiceRequest& request, const std::vector<long long>& below,
                                          const std::vector<long long>& above, size_t rank)
{
    const size_t members = size_t(std::max(request.wrongCount, 0)) + 1;
    std::vector<MChoicePoint> wrongs;
    const auto takeFrom = [&wrongs](std::vector<long long> side, size_t wanted) {
        for (size_t n = 0; n < wanted && !side.empty(); ++n) {
            const size_t pick = size_t(vnRand()) % side.size();
            wrongs.push_back({side[pick]});
            side.erase(side.begin() + long(pick));
        }
    };
    for (int round = 0; round < kRankSetRounds; ++round) {
        wrongs.clear();
        takeFrom(below, std::min(rank, members - 1));
        takeFrom(above, members - 1 - std::min(rank, members - 1));
        if (!request.keeps)
            break;
        std::vector<MChoicePoint> set{request.key};
        set.insert(set.end(), wrongs.begin(), wrongs.end());
        if (request.keeps(set))
            break;
    }
    for (size_t i = wrongs.size(); i > 1; --i)
        std::swap(wrongs[i - 1], wrongs[size_t(vnRand()) % i]);
    return wrongs;
}

// The places the request's bounds (the first 4096 from the key) and rule allow within `width` places below
// its key and within `width` above.
std::pair<std::vector<long long>, std::vector<long long>> lineSides(const MChoiceRequest& request,
                                                                    long long width)
{
    std::pair<std::vector<long long>, std::vector<long long>> sides;
    const long long key = request.key[0];
    const MChoiceAxis& axis = request.axes[0];
    const long long reach = std::clamp(width, 0LL, 4096LL);
    for (long long place = std::max(axis.lowest, key - reach); place < key; ++place) {
        if (!request.allows || request.allows({place}))
            sides.first.push_back(place);
    }
    for (long long place = key + 1; place <= std::min(axis.highest, key + reach); ++place) {
        if (!request.allows || request.allows({place}))
            sides.second.push_back(place);
    }
    return sides;
}

bool isLineRequest(const MChoiceRequest& request)
{
    return request.key.size() == 1 && request.axes.size() == 1 && request.wrongCount > 0;
}

} // namespace

std::vector<MChoicePoint> drawRedrawnChoices(const MChoicePoint& key,
                                             const std::function<std::optional<MChoicePoint>()>& redraw,
                                             int wrongCount, int draws)
{
    return drawRedrawnChoices(key, redraw, wrongCount, draws, nullptr);
}

std::vector<MChoicePoint>
drawRedrawnChoices(const MChoicePoint& key, const std::function<std::optional<MChoicePoint>()>& redraw,
                   int wrongCount, int draws,
                   const std::function<bool(const std::vector<MChoicePoint>&)>& accepts)
{
    const auto accepted = [&](const std::vector<MChoicePoint>& wrongs) {
        if (!accepts)
            return true;
        std::vector<MChoicePoint> set{key};
        set.insert(set.end(), wrongs.begin(), wrongs.end());
        return accepts(set);
    };
    const size_t wanted = size_t(std::clamp(wrongCount, 0, 16));
    if (!redraw || wanted == 0)
        return {};
    // The values the draws give and how often, the key's first.
    std::vector<MChoicePoint> values{key};
    std::vector<double> counts{0};
    for (int draw = 0; draw < std::clamp(draws, 0, 100000); ++draw) {
        const std::optional<MChoicePoint> p = redraw();
        if (!p)
            continue;
        const auto at = std::find(values.begin(), values.end(), *p);
        if (at == values.end()) {
            values.push_back(*p);
            counts.push_back(1);
        } else {
            ++counts[size_t(at - values.begin())];
        }
    }
    if (values.size() > kMostValues + 1) {
        std::vector<size_t> order(values.size() - 1);
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i + 1;
        std::stable_sort(order.begin(), order.end(),
                         [&counts](size_t a, size_t b) { return counts[a] > counts[b]; });
        order.resize(kMostValues);
        std::vector<MChoicePoint> keptValues{key};
        std::vector<double> keptCounts{counts[0]};
        for (const size_t i : order) {
            keptValues.push_back(values[i]);
            keptCounts.push_back(counts[i]);
        }
        values = keptValues;
        counts = keptCounts;
    }
    double total = 0;
    for (const double c : counts)
        total += c;
    std::vector<double> shares(counts.size());
    for (size_t i = 0; i < counts.size(); ++i)
        shares[i] = std::max(counts[i], 0.5) / total;
    std::function<bool(const std::vector<size_t>&)> placesAccepted;
    if (accepts) {
        placesAccepted = [&](const std::vector<size_t>& picked) {
            std::vector<MChoicePoint> wrongs;
            for (const size_t i : picked)
                wrongs.push_back(values[i]);
            return accepted(wrongs);
        };
    }
    std::vector<MChoicePoint> wrongs;
    for (const size_t i : drawPlacesByShares(shares, wanted, placesAccepted))
        wrongs.push_back(values[i]);
    return wrongs;
}

std::vector<MChoicePoint> drawLineByShares(const MChoiceRequest& request,
                                           const std::function<double(long long)>& share)
{
    if (request.key.size() != 1 || request.axes.size() != 1 || !share)
        return {};
    const long long key = request.key[0];
    const MChoiceAxis& axis = request.axes[0];
    std::vector<long long> places{key};
    std::vector<double> shares{std::max(0.0, share(key))};
    const long long last = std::min(axis.highest, axis.lowest + 4095);
    for (long long place = axis.lowest; place <= last; ++place) {
        const double s = place == key ? 0.0 : share(place);
        if (s > 0 && (!request.allows || request.allows({place}))) {
            places.push_back(place);
            shares.push_back(s);
        }
    }
    std::vector<MChoicePoint> wrongs;
    for (const size_t i : drawPlacesByShares(shares, size_t(std::max(0, request.wrongCount))))
        wrongs.push_back({places[i]});
    return wrongs;
}

std::vector<MChoicePoint> drawLineByRanks(const MChoiceRequest& request,
                                          const std::function<double(long long)>& share)
{
    if (request.key.size() != 1 || request.axes.size() != 1 || !share || request.wrongCount <= 0)
        return {};
    const long long key = request.key[0];
    const MChoiceAxis& axis = request.axes[0];
    std::vector<long long> places;
    const long long last = std::min(axis.highest, axis.lowest + 4095);
    for (long long place = axis.lowest; place <= last; ++place) {
        if (place == key || !request.allows || request.allows({place}))
            places.push_back(place);
    }
    const auto keyAt = std::find(places.begin(), places.end(), key);
    const size_t members = size_t(request.wrongCount) + 1;
    if (keyAt == places.end() || places.size() <= members) {
        std::vector<MChoicePoint> all;
        for (const long long place : places) {
            if (place != key)
                all.push_back({place});
        }
        for (size_t i = all.size(); i > 1; --i)
            std::swap(all[i - 1], all[size_t(vnRand()) % i]);
        return all;
    }
    // plan[i][r]: how often the key at place i takes rank r, fitted so that the ranks' totals over the
    // shares come alike (iterative proportional fitting from every fitting rank alike).
    const size_t count = places.size();
    std::vector<double> shares(count);
    for (size_t i = 0; i < count; ++i)
        shares[i] = std::max(0.0, share(places[i]));
    // One row of `members` weights a place; the fit stops once the totals agree to a billionth, since a
    // long line's rounds otherwise cost a question more than the rest of its draw.
    std::vector<double> plan(count * members, 0.0);
    for (size_t i = 0; i < count; ++i) {
        for (size_t r = 0; r < members; ++r)
            plan[i * members + r] = r <= i && members - 1 - r <= count - 1 - i ? 1.0 : 0.0;
    }
    std::vector<double> totals(members);
    for (int round = 0; round < kWeightRounds * 4; ++round) {
        std::fill(totals.begin(), totals.end(), 0.0);
        for (size_t i = 0; i < count; ++i) {
            double* row = &plan[i * members];
            double sum = 0;
            for (size_t r = 0; r < members; ++r)
                sum += row[r];
            for (size_t r = 0; r < members && sum > 0; ++r) {
                row[r] /= sum;
                totals[r] += shares[i] * row[r];
            }
        }
        double least = 0, most = 0;
        for (const double total : totals) {
            if (total > 0) {
                least = least > 0 ? std::min(least, total) : total;
                most = std::max(most, total);
            }
        }
        if (most - least <= 1e-9 * most)
            break;
        for (size_t i = 0; i < count; ++i) {
            for (size_t r = 0; r < members; ++r)
                plan[i * members + r] *= totals[r] > 0 ? 1.0 / totals[r] : 1.0;
        }
    }
    const double* atRow = &plan[size_t(keyAt - places.begin()) * members];
    double sum = 0;
    for (size_t r = 0; r < members; ++r)
        sum += atRow[r];
    size_t rank = 0;
    for (double pick = drawUnit() * sum; rank + 1 < members && pick >= atRow[rank]; ++rank)
        pick -= atRow[rank];
    while (rank > 0 && atRow[rank] <= 0)
        --rank;
    return drawSidesAtRank(request, std::vector<long long>(places.begin(), keyAt),
                           std::vector<long long>(keyAt + 1, places.end()), rank);
}

bool lineLeavesRoomAtRank(const MChoiceRequest& request, int rank, long long width)
{
    if (!isLineRequest(request) || rank < 0 || rank > request.wrongCount)
        return false;
    const auto [below, above] = lineSides(request, width);
    return below.size() >= size_t(rank) && above.size() >= size_t(request.wrongCount - rank);
}

std::vector<MChoicePoint> drawLineAtRank(const MChoiceRequest& request, int rank, long long width)
{
    if (!isLineRequest(request) || rank < 0 || rank > request.wrongCount)
        return {};
    const long long key = request.key[0];
    const auto [below, above] = lineSides(request, width);
    const size_t members = size_t(request.wrongCount) + 1;
    // Of members drawn evenly in a window, the key's rank sets where the window's low end lies below it: the
    // (rank + 1)th smallest of `members` even draws, as a share of the width.
    const auto windowed = [&](double from, double to) {
        std::pair<std::vector<long long>, std::vector<long long>> in;
        for (const long long place : below) {
            if (double(key - place) <= from)
                in.first.push_back(place);
        }
        for (const long long place : above) {
            if (double(place - key) <= to)
                in.second.push_back(place);
        }
        return in;
    };
    for (int round = 0; round < kRankSetRounds; ++round) {
        std::vector<double> draws(members);
        for (double& d : draws)
            d = drawUnit();
        std::nth_element(draws.begin(), draws.begin() + rank, draws.end());
        const double share = draws[size_t(rank)];
        const auto in = windowed(share * double(width), (1 - share) * double(width));
        if (in.first.size() >= size_t(rank) && in.second.size() >= members - 1 - size_t(rank))
            return drawSidesAtRank(request, in.first, in.second, size_t(rank));
    }
    return drawSidesAtRank(request, below, above, size_t(rank));
}

std::vector<MChoicePoint> drawWindowByShares(const MChoiceRequest& request,
                                             const std::function<double(long long)>& share)
{
    if (request.key.size() != 1 || request.axes.size() != 1)
        return {};
    MChoiceRequest inWindow = request;
    const auto [lowest, highest] = drawScaleWindowRound(request.axes[0], request.key[0]);
    inWindow.axes[0].lowest = lowest;
    inWindow.axes[0].highest = highest;
    return drawLineByShares(inWindow, share);
}

std::vector<size_t> drawPlacesByShares(const std::vector<double>& shares, size_t wanted,
                                       const std::function<bool(const std::vector<size_t>&)>& accepts)
{
    if (shares.empty() || wanted == 0)
        return {};
    const size_t others = shares.size() - 1;
    if (others <= wanted) {
        std::vector<size_t> all(others);
        for (size_t i = 0; i < others; ++i)
            all[i] = i + 1;
        for (size_t i = all.size(); i > 1; --i)
            std::swap(all[i - 1], all[size_t(vnRand()) % i]);
        return !accepts || accepts(all) ? all : std::vector<size_t>();
    }
    // Wrong members drawn alike and distinct, each as often as a weight: with the shares as weights a common
    // key would stand out, since a set avoiding it is rarer than one avoiding a rare key. The weights w meet
    // w(x) times the weight of the sets avoiding x = the share of x, so that every member of a set is the key
    // as often as its share. No weights do where one value is more than one member's share (it would have to
    // be in more than every set); halving each step then comes as near as they can.
    std::vector<double> weights = shares;
    for (int round = 0; round < kWeightRounds; ++round) {
        const std::vector<double> avoiding = productsWithout(weights, wanted);
        std::vector<double> next(weights.size());
        double sum = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            next[i] = shares[i] / std::max(avoiding[i], 1e-300);
            sum += next[i];
        }
        if (!(sum > 0) || !std::isfinite(sum))
            break;
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] = 0.5 * weights[i] + 0.5 * next[i] / sum;
    }
    std::vector<size_t> picked;
    for (int round = 0; round < kSetRounds && picked.size() < wanted; ++round) {
        picked.clear();
        bool repeats = false;
        while (picked.size() < wanted && !repeats) {
            const size_t i = drawWeighted(weights, 0);
            repeats = std::find(picked.begin(), picked.end(), i) != picked.end();
            picked.push_back(i);
        }
        if (repeats || (accepts && !accepts(picked)))
            picked.clear();
    }
    if (picked.empty() && accepts)
        return {};
    // Where no set came out distinct, members taken one by one.
    while (picked.size() < wanted) {
        std::vector<double> left = weights;
        for (const size_t i : picked)
            left[i] = 0;
        picked.push_back(drawWeighted(left, 0));
    }
    return picked;
}

struct MRedrawnLists::Kept
{
    std::vector<CString> texts;
    std::vector<MMathList> lists;
};

MRedrawnLists::MRedrawnLists(const MMathList& key)
    : m_kept(std::make_unique<Kept>())
{
    m_kept->texts.push_back(key.print());
    m_kept->lists.push_back(key);
}

MRedrawnLists::~MRedrawnLists() = default;

MChoicePoint MRedrawnLists::placeOf(const MMathList& list)
{
    const CString text = list.print();
    const auto at = std::find(m_kept->texts.begin(), m_kept->texts.end(), text);
    if (at != m_kept->texts.end())
        return MChoicePoint{at - m_kept->texts.begin()};
    m_kept->texts.push_back(text);
    m_kept->lists.push_back(list);
    return MChoicePoint{static_cast<long long>(m_kept->texts.size()) - 1};
}

void MRedrawnLists::offer(MExpQuestion* question, int& next, const std::vector<MChoicePoint>& places) const
{
    for (const MChoicePoint& p : places) {
        if (question && next <= 4 && p.size() == 1 && p[0] > 0 && size_t(p[0]) < m_kept->lists.size() &&
            question->setChoice(next, m_kept->lists[size_t(p[0])], 0))
            ++next;
    }
}
