#include "problemkit/MShownNames.h"

#include "core/VnRandom.h"

#include <algorithm>

namespace {

int drawBelow(int n)
{
    return n <= 1 ? 0 : int(vnRand() % unsigned(n));
}

template <class T>
void shuffleDrawn(std::vector<T>& items)
{
    for (int i = int(items.size()) - 1; i > 0; --i)
        std::swap(items[size_t(i)], items[size_t(drawBelow(i + 1))]);
}

// The lists one name away from `centre`, the centre first; none empty.
std::vector<MNameList> neighbours(const MNameList& centre)
{
    std::vector<MNameList> out;
    if (std::find(centre.begin(), centre.end(), true) != centre.end())
        out.push_back(centre);
    for (size_t i = 0; i < centre.size(); ++i) {
        MNameList other = centre;
        other[i] = !other[i];
        if (std::find(other.begin(), other.end(), true) != other.end())
            out.push_back(other);
    }
    return out;
}

} // namespace

std::vector<int> drawShownNames(int key, const std::vector<int>& population, int names, int wrongCount)
{
    std::vector<int> inside, outside;
    for (int name = 0; name < names; ++name) {
        if (name == key)
            continue;
        (std::find(population.begin(), population.end(), name) != population.end() ? inside : outside)
            .push_back(name);
    }
    shuffleDrawn(inside);
    shuffleDrawn(outside);
    std::vector<int> out(inside.begin(), inside.begin() + std::min<long>(long(inside.size()), wrongCount));
    for (size_t i = 0; int(out.size()) < wrongCount && i < outside.size(); ++i)
        out.push_back(outside[i]);
    shuffleDrawn(out);
    return out;
}

std::vector<MNameList> drawShownNameLists(const MNameList& key, int wrongCount)
{
    // The centre is drawn in proportion to the chance that a blind pick among its lists gives the key.
    const std::vector<MNameList> centres = neighbours(key);
    if (centres.empty())
        return {};
    std::vector<double> weights;
    double total = 0;
    for (const MNameList& c : centres) {
        weights.push_back(1.0 / double(neighbours(c).size()));
        total += weights.back();
    }
    double u = (double(vnRand()) + 0.5) / (double(VN_RAND_MAX) + 1.0) * total;
    size_t pick = 0;
    for (; pick + 1 < centres.size() && u >= weights[pick]; ++pick)
        u -= weights[pick];
    std::vector<MNameList> others;
    for (const MNameList& list : neighbours(centres[pick])) {
        if (list != key)
            others.push_back(list);
    }
    shuffleDrawn(others);
    if (int(others.size()) > wrongCount)
        others.resize(size_t(wrongCount));
    return others;
}
