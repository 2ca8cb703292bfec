/*
 * Builds wrong choices for questions whose given numbers could single out the key. One function
 * names the given places in the request and, where the key repeats a given number, redraws until
 * another shows. The next may move the draw's centre from the key to a twin. The last searches one
 * axis for a pair that copies the relations between the key and a given number.
 */
#include "problemkit/MShownChoicesGiven.h"

#include "core/CString.h"
#include "core/VnRandom.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Draws of the set before an answer repeating a given number is left with a set that lacks another.
const int kGivenRounds = 24;
// Places looked at for a pair beside a related given number.
const long long kPairPlaces = 4096;

bool inRequestBounds(const MChoiceRequest& request, const MChoicePoint& p)
{
    return p.size() == request.axes.size() &&
           std::equal(p.begin(), p.end(), request.axes.begin(), [](long long v, const MChoiceAxis& axis) {
               return v >= axis.lowest && v <= axis.highest;
           });
}

} // namespace

std::vector<MChoicePoint> drawBesideGiven(MChoiceRequest request, const std::vector<MChoicePoint>& given)
{
    std::vector<MChoicePoint> others;
    for (const MChoicePoint& p : given) {
        if (inRequestBounds(request, p) && p != request.key && (!request.allows || request.allows(p)) &&
            std::find(others.begin(), others.end(), p) == others.end())
            others.push_back(p);
    }
    // Named once, ahead of the rounds, so each redraw offers the same given places; the request is
    // a by-value copy, so the caller's stays unchanged.
    request.named.insert(request.named.end(), others.begin(), others.end());
    const bool repeats = std::find(given.begin(), given.end(), request.key) != given.end();
    std::vector<MChoicePoint> places;
    for (int round = 0; round < kGivenRounds; ++round) {
        places = drawShownChoices(request);
        if (!repeats || others.empty())
            return places;
        const auto shown = std::find_first_of(places.begin(), places.end(), others.begin(), others.end());
        if (shown != places.end()) {
            // Moves the shown given place to the front and keeps the others in order: a, b, G, c
            // becomes G, a, b, c.
            std::rotate(places.begin(), shown, shown + 1);
            return places;
        }
    }
    // No window round the key reaches another given number: one is shown beside the key all the same.
    if (repeats && !others.empty()) {
        places.insert(places.begin(), others[size_t(vnRand()) % others.size()]);
        // The insertion makes one place too many when the draw was full, so the last drawn place
        // goes; a short draw just grows by one.
        places.resize(std::min(places.size(), size_t(std::max(request.wrongCount, 1))));
    }
    return places;
}

std::vector<MChoicePoint>
drawRoundKeyOrTwin(MChoiceRequest request, const std::vector<MChoicePoint>& twins,
                   const std::function<std::vector<MChoicePoint>(const MChoiceRequest&)>& draw)
{
    std::vector<MChoicePoint> centres;
    for (const MChoicePoint& twin : twins) {
        if (inRequestBounds(request, twin) && twin != request.key &&
            (!request.allows || request.allows(twin)) &&
            std::find(centres.begin(), centres.end(), twin) == centres.end())
            centres.push_back(twin);
    }
    if (!centres.empty()) {
        // Pick 0 keeps the key, so with two centres the key and each twin have about a third of
        // the draws.
        const size_t pick = size_t(vnRand()) % (centres.size() + 1);
        if (pick > 0)
            request.key = centres[pick - 1];
    }
    return draw(request);
}

std::vector<MChoicePoint> drawPairBesideGiven(const MChoiceRequest& request, const MChoicePoint& given,
                                              const MChoiceSlip& slip,
                                              const std::vector<MChoiceRelation>& seen)
{
    if (request.axes.size() != 1 || request.key.size() != 1 || given.size() != 1 || !slip.forward)
        return {};
    const auto shows = [&request](const MChoicePoint& p) {
        return inRequestBounds(request, p) && (!request.allows || request.allows(p));
    };
    const auto alike = [&request](const MChoicePoint& a, const MChoicePoint& b) {
        return request.text ? request.text(a) == request.text(b) : a == b;
    };
    const auto related = [&seen](const MChoicePoint& a, const MChoicePoint& b, size_t r) {
        return seen[r](a, b) || seen[r](b, a);
    };
    const MChoicePoint& key = request.key;
    // Candidate pairs by the count of their places below the key.
    std::array<std::vector<std::pair<MChoicePoint, MChoicePoint>>, 3> byCount;
    const long long lowest = request.axes[0].lowest;
    const long long last = std::min(request.axes[0].highest, lowest + kPairPlaces);
    for (long long x = lowest; x <= last; ++x) {
        const MChoicePoint low{x};
        const std::optional<MChoicePoint> high = slip.forward(low);
        // Taking only pairs that rise finds each pair of a sum once: with total 180, x = 70 gives
        // 70 and 110, while x = 110 gives 70 and is skipped, as is 90 with itself.
        if (!high || (*high)[0] <= x || !shows(low) || !shows(*high))
            continue;
        const std::array<MChoicePoint, 4> set{key, given, low, *high};
        bool fits = true;
        for (size_t i = 0; i < set.size() && fits; ++i) {
            for (size_t k = i + 1; k < set.size() && fits; ++k) {
                fits = !alike(set[i], set[k]);
                const bool pairs = (i == 0 && k == 1) || (i == 2 && k == 3);
                for (size_t r = 0; r < seen.size() && fits; ++r)
                    fits = related(set[i], set[k], r) == (pairs && related(key, given, r));
            }
        }
        // With key 50, the pair 60, 80 goes to index 0, the pair 30, 60 to 1 and the pair 20, 40
        // to 2; a place equal to the key has already failed the alike test.
        if (fits)
            byCount[size_t((x < key[0] ? 1 : 0) + ((*high)[0] < key[0] ? 1 : 0))].push_back({low, *high});
    }
    // Each count a third; an end the bounds rule out (no pair of a sum lies wholly on one side of its half)
    // passes its share to the other end, as keys on the other side rule out that one.
    std::array<int, 3> thirds{};
    for (size_t c = 0; c < byCount.size(); ++c)
        thirds[c] = byCount[c].empty() ? 0 : 1;
    // If no pair lies wholly above the key, weights 0, 1, 1 become 0, 1, 2: the middle keeps its
    // third and the other end takes two.
    if (thirds[1] != 0 && thirds[0] != thirds[2]) {
        thirds[0] *= 2;
        thirds[2] *= 2;
    }
    int draw = thirds[0] + thirds[1] + thirds[2];
    if (draw == 0)
        return {};
    draw = int(vnRand() % unsigned(draw));
    size_t count = 0;
    // Zero weights are stepped over, so the list chosen is never empty: with 0, 1, 2 a draw of 0
    // stops at index 1, and 1 or 2 at index 2.
    while (draw >= thirds[count])
        draw -= thirds[count++];
    const auto& pairs = byCount[count];
    const auto& [low, high] = pairs[size_t(vnRand()) % pairs.size()];
    if (vnRand() % 2 == 0)
        return {low, high};
    return {high, low};
}
