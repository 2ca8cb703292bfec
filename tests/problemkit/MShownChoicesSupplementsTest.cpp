#include "problemkit/MShownChoicesSupplements.h"

#include "core/VnRandom.h"
#include "problemkit/ShownChoicesTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// A key without a pair, or a range that holds none, gets no pair; every pair drawn is a pair of supplements
// of the range and the key's kind, clear of the key's pair, and farther from a right angle than the key's
// as often as nearer, the key's distance drawn uniformly as a figure's is.
TEST(MShownChoicesSupplements, PairsBesideTheKeyAlike)
{
    const auto fifths = [](long long key) {
        return [key](long long measure) { return (measure % 5 == 0) == (key % 5 == 0); };
    };
    const struct
    {
        const char* name;
        long long key, nearest, farthest;
        bool pair;
    } rows[] = {
        {"a right angle", 90, 1, 45, false},
        {"no angle", 0, 1, 45, false},
        {"a half turn", 180, 1, 45, false},
        {"an empty range", 60, 30, 20, false},
        {"a range past a right angle", 60, 1, 90, false},
        {"a range holding only twice the key", 50, 10, 10, false},
        {"an acute key", 62, 1, 45, true},
        {"an obtuse key", 125, 10, 50, true},
        {"a key beyond the range", 30, 10, 50, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(vnSeedBaseNumber() + unsigned(row.key));
        const std::vector<MChoicePoint> pair =
            drawSupplementPairBeside(row.key, row.nearest, row.farthest, fifths(row.key));
        ASSERT_EQ(pair.size(), row.pair ? 2u : 0u);
        if (!row.pair)
            continue;
        const long long apart = 90 - pair[0][0];
        EXPECT_EQ(pair[1][0], 90 + apart);
        EXPECT_TRUE(apart >= row.nearest && apart <= row.farthest) << apart;
        EXPECT_NE(apart, std::llabs(row.key - 90));
        for (const MChoicePoint& p : pair) {
            EXPECT_EQ(p[0] % 5 == 0, row.key % 5 == 0) << p[0];
            EXPECT_FALSE(inShownFactorRatio(double(p[0]), double(row.key)) ||
                         inShownFactorRatio(double(p[0]), double(180 - row.key)))
                << p[0];
        }
    }
    atShownChoiceSeedBases({1u, 7919u * 1000u}, [](unsigned base) {
        int farther = 0, nearer = 0;
        for (unsigned n = 0; n < 2000; ++n) {
            vnSrand(base + n * 7u);
            const long long apart = getRandom(1, 45);
            const long long key = getRandom(0, 1) == 0 ? 90 - apart : 90 + apart;
            const std::vector<MChoicePoint> pair = drawSupplementPairBeside(key, 1, 45, nullptr);
            ASSERT_EQ(pair.size(), 2u) << key;
            const long long wrong = 90 - pair[0][0];
            farther += apart > wrong ? 1 : 0;
            nearer += apart < wrong ? 1 : 0;
        }
        EXPECT_NEAR(farther, nearer, 0.08 * (farther + nearer))
            << farther << " farther, " << nearer << " nearer";
    });
}
