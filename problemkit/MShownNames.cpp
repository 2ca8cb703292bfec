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

// Up to `wrongCount` of a centre's `around` other than `key`, in a uniformly shuffled order.
template <class T>
std::vector<T> othersShuffled(const std::vector<T>& around, const T& key, int wrongCount)
{
    std::vector<T> others;
    for (const T& item : around) {
        if (item != key)
            others.push_back(item);
    }
    shuffleDrawn(others);
    if (int(others.size()) > wrongCount)
        others.resize(size_t(wrongCount));
    return others;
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

std::vector<int> drawRoundHiddenCentre(int key, const std::function<std::vector<int>(int)>& neighbours,
                                       int wrongCount)
{
    std::vector<int> centres;
    for (const int c : neighbours(key)) {
        if (c != key)
            centres.push_back(c);
    }
    // A centre of m items shows itself among a blind pick of the wrong items with the chance k / (m - 1)
    // for k shown; the key is the centre with the share h / (1 + h), h the mean of 1 / (m - 1) over the
    // other centres, as often as a wrong item is, whatever k.
    double h = 0;
    for (const int c : centres)
        h += 1.0 / double(std::max<size_t>(2, neighbours(c).size()) - 1) / double(centres.size());
    const double u = (double(vnRand()) + 0.5) / (double(VN_RAND_MAX) + 1.0);
    const int centre =
        centres.empty() || u < h / (1 + h) ? key : centres[size_t(drawBelow(int(centres.size())))];
    return othersShuffled(neighbours(centre), key, wrongCount);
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
    return othersShuffled(neighbours(centres[pick]), key, wrongCount);
}
