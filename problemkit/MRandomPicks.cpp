#include "problemkit/MRandomPicks.h"

#include "core/MMinStdEngine.h"
#include "core/VnRandom.h"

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
    MMinStdEngine& engine = weightedChoiceEngine();
    unsigned r = 0;
    do
        r = engine.next() - 1u;
    while (r > largest);
    const unsigned pick = r % total;
    unsigned reached = 0;
    for (int i = 0; i < count; ++i) {
        reached += weights[i];
        if (pick < reached)
            return i;
    }
    return count - 1;
}
