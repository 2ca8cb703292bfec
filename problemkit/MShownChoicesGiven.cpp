#include "problemkit/MShownChoicesGiven.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"

#include <algorithm>

void offerGivenBesideKey(MExpQuestion* question, int& next, MChoiceRequest& request,
                         const std::vector<MChoicePoint>& given,
                         const std::function<MMathList(const MChoicePoint&)>& format)
{
    std::vector<MChoicePoint> others;
    for (const MChoicePoint& p : given) {
        const bool inBounds =
            p.size() == request.axes.size() &&
            std::equal(p.begin(), p.end(), request.axes.begin(), [](long long v, const MChoiceAxis& axis) {
                return v >= axis.lowest && v <= axis.highest;
            });
        if (inBounds && p != request.key && (!request.allows || request.allows(p)) &&
            std::find(others.begin(), others.end(), p) == others.end())
            others.push_back(p);
    }
    const bool repeats = std::find(given.begin(), given.end(), request.key) != given.end();
    if (!question || next > 4 || others.empty() || !repeats) {
        request.named.insert(request.named.end(), others.begin(), others.end());
        return;
    }
    const size_t pick = size_t(vnRand()) % others.size();
    if (question->setChoice(next, format(others[pick]), 0))
        ++next;
    others.erase(others.begin() + long(pick));
    request.named.insert(request.named.end(), others.begin(), others.end());
}
