#pragma once

#include "core/VnRandom.h"

#include <functional>

// How many vnRand draws a call makes: run it from a seed, then find the next value in the seed's stream.
// -1 when it made more than `most` draws.
inline int vnRandDrawsMade(const std::function<void()>& call, unsigned seed = 12345u, int most = 4000)
{
    vnSrand(seed);
    call();
    const int next = vnRand();
    vnSrand(seed);
    for (int i = 0; i <= most; ++i)
        if (vnRand() == next)
            return i;
    return -1;
}

// The same for getStdRandom draws (counted as draws of the full range).
inline int stdRandomDrawsMade(const std::function<void()>& call, unsigned seed = 777u, int most = 100)
{
    seedStdRandom(seed);
    call();
    const int next = getStdRandom(0, 2000000000, 0);
    seedStdRandom(seed);
    for (int i = 0; i <= most; ++i)
        if (getStdRandom(0, 2000000000, 0) == next)
            return i;
    return -1;
}

// The first vnRand value after seeding, for oracles that read the draw a call will take.
inline int firstDraw(unsigned seed)
{
    vnSrand(seed);
    return vnRand();
}
