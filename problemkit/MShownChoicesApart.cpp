/*
 * Draws wrong places of which no two, the key included, stand in a given relation. The relation
 * becomes a rule on the whole set, so a clashing set is drawn again. What still clashes when the
 * rounds run out is erased, so fewer places than asked can come back.
 */
#include "problemkit/MShownChoicesApart.h"

#include "problemkit/MShownChoicesKept.h"

namespace {

// The first wrong place related to the key or to a wrong place before it, or -1.
int firstRelated(const MChoicePoint& key, const std::vector<MChoicePoint>& wrongs,
                 const MChoiceRelation& related)
{
    for (size_t i = 0; i < wrongs.size(); ++i) {
        if (related(key, wrongs[i]))
            return int(i);
        for (size_t k = 0; k < i; ++k) {
            if (related(wrongs[k], wrongs[i]))
                return int(i);
        }
    }
    return -1;
}

} // namespace

std::vector<MChoicePoint> drawShownChoicesApart(const MChoiceRequest& request, const MChoiceRelation& related)
{
    if (!related)
        return drawShownChoices(request);
    std::vector<MChoicePoint> wrongs =
        drawShownChoicesKeeping(request, [related](const std::vector<MChoicePoint>& members) {
            const std::vector<MChoicePoint> others(members.begin() + 1, members.end());
            return firstRelated(members.front(), others, related) < 0;
        });
    // With sums to 180, key 70 and wrongs 110, 60, 120, the first pass drops 110 and the second
    // 120, leaving 60.
    for (int left = int(wrongs.size()); left > 0; --left) {
        const int at = firstRelated(request.key, wrongs, related);
        if (at < 0)
            break;
        wrongs.erase(wrongs.begin() + at);
    }
    return wrongs;
}

MChoiceRelation sumRelation(long long total)
{
    return [total](const MChoicePoint& a, const MChoicePoint& b) {
        return a.size() == 1 && b.size() == 1 && a[0] + b[0] == total;
    };
}
