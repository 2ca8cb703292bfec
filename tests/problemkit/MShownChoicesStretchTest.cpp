#include "problemkit/MShownChoicesStretch.h"

#include "core/VnRandom.h"
#include "problemkit/ShownChoicesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(MShownChoicesStretch, WholeValuesStrictlyInsideAMeasuresBounds)
{
    const struct
    {
        const char* name;
        double at0, step, low, high;
        long lower, upper;
        std::pair<long, long> expected;
    } rows[] = {
        {"rising, above 0", -6, 2, 0, 1e300, -10, 10, {4, 10}},
        {"falling, below 180", 200, -10, 0, 180, -10, 30, {3, 19}},
        {"the bounds themselves left out", 0, 1, 0, 5, -10, 10, {1, 4}},
        {"flat inside", 7, 0, 0, 180, -3, 3, {-3, 3}},
        {"flat outside", -7, 0, 0, 180, -3, 3, {1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wholeValuesInside(row.at0, row.step, row.low, row.high, row.lower, row.upper),
                  row.expected);
    }
}

TEST(MShownChoicesStretch, RoomForAWindowAtAnyPlaceRoundTheKey)
{
    const struct
    {
        const char* name;
        long long key;
        MWholeStretch kept;
        bool expected;
    } rows[] = {
        {"the whole range kept", 10, {1, 40}, true},
        {"four kept below", 10, {6, 40}, true},
        {"three kept below", 10, {7, 40}, false},
        {"the range's own end near the key", 2, {1, 40}, true},
        {"one kept above", 10, {1, 11}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stretchLeavesRoom(row.key, {1, 40}, row.kept, 5), row.expected);
    }
}

// Keys anywhere in stretches that figures cut round them, the room left: the key takes every rank alike, and
// every wrong place lies in the stretch and is allowed. Drawn round the key within the cut, it stood mostly
// at the end the cut is nearer.
TEST(MShownChoicesStretch, TheKeyTakesAnyRankInTheWindow)
{
    atShownChoiceSeedBases({5u, 7717u}, [](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        for (int n = 0; n < 2000; ++n) {
            const long long key = 5 + vnRand() % 30;
            // A cut just far enough below the key, the rest open.
            const MWholeStretch kept{key - 5 - vnRand() % 2, 60};
            ASSERT_TRUE(stretchLeavesRoom(key, {1, 60}, kept, 6));
            MChoiceRequest request = lineChoiceRequest(key, key, key, 3);
            request.allows = [](const MChoicePoint& p) { return p[0] % 7 != 0; };
            if (key % 7 == 0)
                continue;
            const std::vector<MChoicePoint> wrongs = drawInStretch(request, {1, 60}, kept, 6);
            for (const MChoicePoint& p : wrongs) {
                EXPECT_TRUE(p[0] >= kept.first && p[0] <= kept.second && p[0] % 7 != 0 && p[0] != key)
                    << p[0];
            }
            if (wrongs.size() != 3)
                continue;
            ranks.add(key, wrongs);
        }
        ASSERT_GT(ranks.full, 1500);
        ranks.expectEven(0.045);
    });
}

// Keys drawn for a short range, where the range itself cuts most windows: the key takes each rank of its
// window alike. Keys drawn evenly over 1 to 8 were the smallest of four in 0.29 of the sets, since the
// keys 1 to 3 have fewer windows to stand in.
TEST(MShownChoicesStretch, KeysDrawnForAShortRangeTakeAnyRankInTheWindow)
{
    atShownChoiceSeedBases({11u, 9091u}, [](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        const MWholeStretch range{1, 8};
        for (int n = 0; n < 6000; ++n) {
            const long long key = drawKeyForStretch(range, 4);
            ASSERT_TRUE(key >= range.first && key <= range.second) << key;
            const std::vector<MChoicePoint> wrongs =
                drawInStretch(lineChoiceRequest(key, key, key, 3), range, range, 4);
            ASSERT_EQ(wrongs.size(), 3u);
            ranks.add(key, wrongs);
        }
        ranks.expectEven(0.025);
    });
}
