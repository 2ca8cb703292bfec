#include "problemkit/MShownChoicesRedrawn.h"

#include "core/VnRandom.h"
#include "problemkit/ShownChoicesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Mostly small whole numbers: 1 about one time in six, each larger one rarer.
long long skewedDraw()
{
    long long value = 1;
    for (int step = 0; step < 200 && vnRand() % 6 != 0; ++step)
        ++value;
    return value;
}

} // namespace

// A key drawn as its wrong choices are is any of the set's ranks alike, however skewed the draw (while no
// value is more than a member's share of it): the construction's windows would hold a key that is mostly
// small at their low end, and wrong choices drawn as the key is alone would leave a common key standing out.
TEST(MShownChoicesRedrawn, TheKeysRankIsAnyAlikeHoweverSkewedTheDraw)
{
    const int sets = 2000;
    atShownChoiceSeedBases({11u, 4099u}, [&](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        for (int n = 0; n < sets; ++n) {
            const MChoicePoint key{skewedDraw()};
            const std::vector<MChoicePoint> wrongs = drawRedrawnChoices(
                key, []() -> std::optional<MChoicePoint> { return MChoicePoint{skewedDraw()}; }, 3, 400);
            if (wrongs.size() != 3)
                continue;
            ranks.add(key[0], wrongs);
        }
        ASSERT_GT(ranks.full, sets * 9 / 10);
        ranks.expectEven(0.04);
    });
}

// Keys of a line drawn by known shares, mostly small: wrong places drawn by the same shares leave the key
// any rank alike, and each lies in the bounds, is allowed and has a share; drawn evenly, the key was mostly
// the smallest.
TEST(MShownChoicesRedrawn, PlacesOfALineByTheirSharesLeaveTheKeyAnyRank)
{
    const auto share = [](long long k) { return k >= 1 && k <= 60 ? 1.0 / double(k) : 0.0; };
    std::vector<double> cumulative;
    double total = 0;
    for (long long k = 1; k <= 60; ++k)
        cumulative.push_back(total += share(k));
    atShownChoiceSeedBases({3u, 9001u}, [&](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        for (int n = 0; n < 2000; ++n) {
            const double u = (vnRand() % 100000 + 0.5) / 100000 * total;
            const long long key =
                1 + (std::lower_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
            MChoiceRequest request = lineChoiceRequest(key, 1, 80, 3);
            request.allows = [](const MChoicePoint& p) { return p[0] != 13; };
            const std::vector<MChoicePoint> wrongs = drawLineByShares(request, share);
            for (const MChoicePoint& p : wrongs)
                EXPECT_TRUE(p[0] >= 1 && p[0] <= 60 && p[0] != 13 && p[0] != key) << p[0];
            if (wrongs.size() != 3 || key == 13)
                continue;
            ranks.add(key, wrongs);
        }
        ASSERT_GT(ranks.full, 1800);
        ranks.expectEven(0.04);
    });
}

// Keys of a short line crowded at its low end (counts 2 to 6 as stories have them, 3 nearly half the
// time): no weights of the places leave such a key any rank alike, but a rank drawn by a plan fitted to the
// shares does, each wrong place within the line, allowed and never the key; by shares alone the key was the
// second smallest of four in 44 % of sets.
TEST(MShownChoicesRedrawn, RanksOfAShortLineByTheKeysSharesComeAlike)
{
    const std::vector<double> shares{0, 0, 9, 18, 7, 5, 1};
    const auto share = [&shares](long long k) { return k >= 0 && k <= 6 ? shares[size_t(k)] / 40 : 0.0; };
    atShownChoiceSeedBases({7u, 6151u}, [&](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        for (int n = 0; n < 4000; ++n) {
            long long key = 2;
            for (int pick = vnRand() % 40; pick >= shares[size_t(key)]; ++key)
                pick -= int(shares[size_t(key)]);
            MChoiceRequest request = lineChoiceRequest(key, 1, 6, 3);
            request.allows = [](const MChoicePoint& p) { return p[0] != 0; };
            const std::vector<MChoicePoint> wrongs = drawLineByRanks(request, share);
            for (const MChoicePoint& p : wrongs)
                EXPECT_TRUE(p[0] >= 1 && p[0] <= 6 && p[0] != key) << p[0];
            ASSERT_EQ(wrongs.size(), 3u);
            ranks.add(key, wrongs);
        }
        ranks.expectEven(0.04);
    });
}

// A rule on the whole set (no two members neighbours, the key first) holds wherever the key's rank leaves
// room for it, and the rank drawn by the plan stands: the rule once went unread, and a third of the sets
// held neighbours.
TEST(MShownChoicesRedrawn, RanksOfALineKeepTheRequestsRuleAndStayAlike)
{
    const auto share = [](long long k) { return k >= 3 && k <= 12 ? 1.0 / double(k) : 0.0; };
    std::vector<double> cumulative;
    double total = 0;
    for (long long k = 1; k <= 12; ++k)
        cumulative.push_back(total += share(k));
    const auto apart = [](const std::vector<MChoicePoint>& set) {
        for (size_t i = 0; i < set.size(); ++i) {
            for (size_t j = i + 1; j < set.size(); ++j) {
                if (std::llabs(set[i][0] - set[j][0]) == 1)
                    return false;
            }
        }
        return true;
    };
    atShownChoiceSeedBases({5u, 3301u}, [&](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        for (int n = 0; n < 3000; ++n) {
            const double u = (vnRand() % 100000 + 0.5) / 100000 * total;
            const long long key =
                1 + (std::lower_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
            MChoiceRequest request = lineChoiceRequest(key, 1, 24, 3);
            request.keeps = apart;
            const std::vector<MChoicePoint> wrongs = drawLineByRanks(request, share);
            ASSERT_EQ(wrongs.size(), 3u);
            std::vector<MChoicePoint> set{{key}};
            set.insert(set.end(), wrongs.begin(), wrongs.end());
            // From 9 up, many sets of three places below the key keep apart from it and from one another.
            if (key >= 9)
                EXPECT_TRUE(apart(set))
                    << key << ": " << wrongs[0][0] << " " << wrongs[1][0] << " " << wrongs[2][0];
            ranks.add(key, wrongs);
        }
        ranks.expectEven(0.04);
    });
}

// Keys from 1 to 5000 that peak near 300 and thin out as 1 / k^2 above it: wrong places of a window of the
// scale drawn round the key, each as often as keys come there, leave it any rank alike and within a
// window's reach; a window centred on the key left keys on a falling law the smallest too often.
TEST(MShownChoicesRedrawn, PlacesOfAWindowByTheirSharesLeaveTheKeyAnyRank)
{
    const auto share = [](long long k) {
        const double y = std::log(double(k) / 300.0);
        return k >= 1 && k <= 5000 ? (y < 0 ? std::exp(y) * (1 - 2 * y) : std::exp(-y)) / double(k) : 0.0;
    };
    std::vector<double> cumulative;
    double total = 0;
    for (long long k = 1; k <= 5000; ++k)
        cumulative.push_back(total += share(k));
    atShownChoiceSeedBases({5u, 7717u}, [&](unsigned seedBase) {
        vnSrand(seedBase);
        ShownKeyRanks ranks;
        for (int n = 0; n < 3000; ++n) {
            const double u = (double(vnRand()) + 0.5) / (double(VN_RAND_MAX) + 1.0) * total;
            const long long key =
                1 + (std::lower_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
            MChoiceRequest request = lineChoiceRequest(key, 1, 1LL << 40, 3);
            request.axes[0].spread = 0.25;
            const std::vector<MChoicePoint> wrongs = drawWindowByShares(request, share);
            for (const MChoicePoint& p : wrongs) {
                EXPECT_NE(p[0], key);
                EXPECT_LT(std::fabs(std::log((double(p[0]) + 16) / (double(key) + 16))), 0.6)
                    << p[0] << " beside " << key;
            }
            if (wrongs.size() != 3)
                continue;
            ranks.add(key, wrongs);
        }
        ASSERT_GT(ranks.full, 2900);
        ranks.expectEven(0.04);
    });
}

TEST(MShownChoicesRedrawn, WrongChoicesAreDistinctOfTheKeysFormAndNeverTheKey)
{
    const struct
    {
        const char* name;
        // Draws 1..support, none where the form differs (every `refused`-th draw).
        long long support;
        int refused;
        int wrongCount;
        size_t most;
    } rows[] = {
        {"a wide draw fills every slot", 1000, 0, 4, 4},
        {"draws of another form are passed over", 1000, 2, 4, 4},
        {"a draw of three values besides the key gives three", 4, 0, 4, 3},
        {"a draw that only gives the key gives none, within its cap", 1, 0, 4, 0},
        {"no slots asked for", 1000, 0, 0, 0},
    };
    vnSrand(5);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (int n = 0; n < 200; ++n) {
            const MChoicePoint key{1};
            int drawn = 0;
            const auto redraw = [&]() -> std::optional<MChoicePoint> {
                ++drawn;
                const MChoicePoint p{1 + vnRand() % row.support};
                if (row.refused > 0 && drawn % row.refused == 0)
                    return std::nullopt;
                return MChoicePoint{p[0]};
            };
            const std::vector<MChoicePoint> wrongs = drawRedrawnChoices(key, redraw, row.wrongCount, 500);
            EXPECT_LE(drawn, 500);
            ASSERT_EQ(wrongs.size(), row.most);
            for (size_t i = 0; i < wrongs.size(); ++i) {
                EXPECT_NE(wrongs[i], key);
                for (size_t j = i + 1; j < wrongs.size(); ++j)
                    EXPECT_NE(wrongs[i], wrongs[j]);
            }
        }
    }
}

// A rank the caller planned stands, every member within the width and the bounds, allowed, distinct and
// never the key; and the members lie as if drawn evenly in a window round a hidden centre, so that the key,
// whatever its rank, is the member nearest the middle of the set's span as often as a blind pick finds it
// there. A window centred on the key made it that member in a third of the sets.
TEST(MShownChoicesRedrawn, ALineAtAPlannedRankKeepsItAndHidesTheKeyInItsWindow)
{
    const long long width = 40;
    atShownChoiceSeedBases({17u, 5003u}, [&](unsigned seedBase) {
        vnSrand(seedBase);
        int sets = 0, nearestMiddle = 0;
        for (int n = 0; n < 4000; ++n) {
            const long long key = 101 + vnRand() % 100;
            const int rank = n % 4;
            MChoiceRequest request = lineChoiceRequest(key, 1, 1000, 3);
            request.allows = [](const MChoicePoint& p) { return p[0] % 10 != 0; };
            ASSERT_TRUE(lineLeavesRoomAtRank(request, rank, width));
            const std::vector<MChoicePoint> wrongs = drawLineAtRank(request, rank, width);
            ASSERT_EQ(wrongs.size(), 3u);
            std::vector<long long> members{key};
            for (const MChoicePoint& p : wrongs) {
                EXPECT_TRUE(p[0] % 10 != 0 && std::llabs(p[0] - key) <= width) << key << ": " << p[0];
                members.push_back(p[0]);
            }
            std::sort(members.begin(), members.end());
            ASSERT_TRUE(std::adjacent_find(members.begin(), members.end()) == members.end()) << key;
            EXPECT_EQ(std::count_if(wrongs.begin(), wrongs.end(),
                                    [key](const MChoicePoint& p) { return p[0] < key; }),
                      rank);
            const double middle = (members.front() + members.back()) / 2.0;
            const auto nearest =
                std::min_element(members.begin(), members.end(), [middle](long long a, long long b) {
                    return std::fabs(double(a) - middle) < std::fabs(double(b) - middle);
                });
            ++sets;
            nearestMiddle += *nearest == key ? 1 : 0;
        }
        EXPECT_NEAR(double(nearestMiddle) / sets, 0.25, 0.03) << nearestMiddle << " of " << sets;
    });
    // A bound two places above the key leaves no room for it the smallest of four, and keeps every member.
    MChoiceRequest bounded = lineChoiceRequest(50, 1, 52, 3);
    EXPECT_FALSE(lineLeavesRoomAtRank(bounded, 0, width));
    EXPECT_TRUE(lineLeavesRoomAtRank(bounded, 1, width));
    EXPECT_FALSE(lineLeavesRoomAtRank(bounded, 4, width));
    for (const MChoicePoint& p : drawLineAtRank(bounded, 1, width))
        EXPECT_TRUE(p[0] >= 10 && p[0] <= 52 && p[0] != 50) << p[0];
}
