#include "problemkit/MRandomVariables.h"

#include "core/VnRandom.h"

#include <vector>

namespace {

const int primePool[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,  41,  43,  47,
                         51, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};

std::vector<int> compositePool()
{
    std::vector<int> pool;
    for (int n = 4; n <= 72; ++n) {
        bool composite = false;
        for (int d = 2; d * d <= n && !composite; ++d)
            composite = n % d == 0;
        if (composite && n != 51)
            pool.push_back(n);
    }
    return pool;
}

// A uniform pick among the ascending pool's entries up to the bound.
int pickUpTo(const int* pool, int size, int bound)
{
    int count = 0;
    while (count < size && pool[count] <= bound)
        ++count;
    return pool[vnRand() % count];
}

} // namespace

int getRandPrime(int bound)
{
    if (bound < 4)
        return 2;
    return pickUpTo(primePool, 30, bound);
}

int getRandComposite(int bound)
{
    static const std::vector<int> pool = compositePool();
    if (bound < 7)
        return 4;
    return pickUpTo(pool.data(), static_cast<int>(pool.size()), bound);
}

int getRandFactor(int n, int includeOne)
{
    if (n < 2)
        return 1;
    std::vector<int> candidates;
    for (int d = 2; d <= n / d; ++d) {
        if (n % d == 0)
            candidates.push_back(d);
    }
    for (size_t i = candidates.size(); i-- > 0;) {
        const int pair = n / candidates[i];
        if (pair != candidates[i])
            candidates.push_back(pair);
    }
    candidates.push_back(n);
    if (includeOne)
        candidates.push_back(1);
    if (candidates.size() == 1)
        return candidates[0];
    return candidates[static_cast<size_t>(vnRand()) % candidates.size()];
}
