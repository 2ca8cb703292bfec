#include "problemkit/MShownChoicesGiven.h"

#include "core/VnRandom.h"

#include <algorithm>

namespace {

// Draws of the set before an answer repeating a given number is left with a set that lacks another.
const int kGivenRounds = 24;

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
    request.named.insert(request.named.end(), others.begin(), others.end());
    const bool repeats = std::find(given.begin(), given.end(), request.key) != given.end();
    std::vector<MChoicePoint> places;
    for (int round = 0; round < kGivenRounds; ++round) {
        places = drawShownChoices(request);
        if (!repeats || others.empty())
            return places;
        const auto shown = std::find_first_of(places.begin(), places.end(), others.begin(), others.end());
        if (shown != places.end()) {
            std::rotate(places.begin(), shown, shown + 1);
            return places;
        }
    }
    // No window round the key reaches another given number: one is shown beside the key all the same.
    if (repeats && !others.empty()) {
        places.insert(places.begin(), others[size_t(vnRand()) % others.size()]);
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
        const size_t pick = size_t(vnRand()) % (centres.size() + 1);
        if (pick > 0)
            request.key = centres[pick - 1];
    }
    return draw(request);
}
