/*
 * Picks an index or a value with chances proportional to given weights, by drawing a number below
 * the total and walking the running sum until it is passed. The index form and the two linear
 * distributions built on it draw from the weighted-choice engine, while getRandWithWeightedValues
 * and its fixed-size wrappers draw from vnRand. The two groups therefore advance different random
 * sequences.
 */
#include "problemkit/MRandomPicks.h"

#include "core/MMinStdEngine.h"
#include "core/VnRandom.h"

#include <vector>

int getRandWithWeights(unsigned* weights, int count)
{
    if (!weights || count < 1)
        return 0;
    unsigned total = 0;
    for (int i = 0; i < count; ++i)
        total += weights[i];
    if (total == 0)
        return 0;
    // The engine gives 1..2^31-2, so r = output - 1 spans 0..range. Draws above the largest multiple of the
    // total are thrown back so that every pick is equally likely; a total beyond the range would throw
    // back all but one value, so there every draw is kept.
    const unsigned range = MMinStdEngine::modulus - 2u;
    const unsigned largest = total > range ? range : range - range % total;
    // Held by reference, so the draws advance the shared engine and not a copy of it.
    MMinStdEngine& engine = weightedChoiceEngine();
    unsigned r = 0;
    do
        r = engine.next() - 1u;
    while (r > largest);
    // With weights 2, 0, 3 the picks 0 and 1 give index 0 and 2..4 give index 2. The strict
    // comparison below is what keeps the zero weight from being chosen.
    const unsigned pick = r % total;
    unsigned reached = 0;
    for (int i = 0; i < count; ++i) {
        reached += weights[i];
        if (pick < reached)
            return i;
    }
    return count - 1;
}

namespace {

long linearDistribution(long low, long high, bool increasing)
{
    if (high < low)
        return 0;
    if (high == low)
        return low;
    const long n = high - low + 1;
    std::vector<unsigned> weights(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i)
        weights[static_cast<size_t>(i)] = static_cast<unsigned>(increasing ? i + 1 : n - i);
    return low + getRandWithWeights(weights.data(), static_cast<int>(n));
}

} // namespace

long getRandWithLinearDecreasingDistribution(long low, long high)
{
    return linearDistribution(low, high, false);
}

long getRandWithLinearIncreasingDistribution(long low, long high)
{
    return linearDistribution(low, high, true);
}

// A caller that must tell failure from a result has to keep -99 out of its values.
int getRandWithWeightedValues(const int* weights, const int* values, int count)
{
    long long total = 0;
    for (int i = 0; i < count; ++i) {
        if (weights[i] < 0)
            return -99;
        total += weights[i];
    }
    // A total above VN_RAND_MAX is refused as well, since one draw could not reach all of
    // 1..total. A count of 0 also ends here, with a total of 0.
    if (total == 0 || total > VN_RAND_MAX)
        return -99;
    // Because d starts at 1, a leading weight of 0 is passed over. Weights 3 and 1 give the first
    // value for d = 1..3 and the second for d = 4.
    const long long d = total == 1 ? 1 : vnRand() % total + 1;
    long long reached = 0;
    for (int i = 0; i < count; ++i) {
        reached += weights[i];
        if (d <= reached)
            return values[i];
    }
    return values[count - 1];
}

// Returns one of the values, not an index as getRandWithWeights does. Weights and values pair up
// by position: (1, 3, 10, 20) gives 10 for d = 1 and 20 for d = 2..4.
int getRandWithWeights2(int w0, int w1, int c0, int c1)
{
    const int w[] = {w0, w1}, c[] = {c0, c1};
    return getRandWithWeightedValues(w, c, 2);
}

int getRandWithWeights3(int w0, int w1, int w2, int c0, int c1, int c2)
{
    const int w[] = {w0, w1, w2}, c[] = {c0, c1, c2};
    return getRandWithWeightedValues(w, c, 3);
}

int getRandWithWeights4(int w0, int w1, int w2, int w3, int c0, int c1, int c2, int c3)
{
    const int w[] = {w0, w1, w2, w3}, c[] = {c0, c1, c2, c3};
    return getRandWithWeightedValues(w, c, 4);
}

int getRandWithWeights5(int w0, int w1, int w2, int w3, int w4, int c0, int c1, int c2, int c3, int c4)
{
    const int w[] = {w0, w1, w2, w3, w4}, c[] = {c0, c1, c2, c3, c4};
    return getRandWithWeightedValues(w, c, 5);
}

int getRandWithWeights6(int w0, int w1, int w2, int w3, int w4, int w5, int c0, int c1, int c2, int c3,
                        int c4, int c5)
{
    const int w[] = {w0, w1, w2, w3, w4, w5}, c[] = {c0, c1, c2, c3, c4, c5};
    return getRandWithWeightedValues(w, c, 6);
}

int getRandWithWeights7(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int c0, int c1, int c2,
                        int c3, int c4, int c5, int c6)
{
    const int w[] = {w0, w1, w2, w3, w4, w5, w6}, c[] = {c0, c1, c2, c3, c4, c5, c6};
    return getRandWithWeightedValues(w, c, 7);
}

int getRandWithWeights8(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int w7, int c0, int c1,
                        int c2, int c3, int c4, int c5, int c6, int c7)
{
    const int w[] = {w0, w1, w2, w3, w4, w5, w6, w7}, c[] = {c0, c1, c2, c3, c4, c5, c6, c7};
    return getRandWithWeightedValues(w, c, 8);
}
