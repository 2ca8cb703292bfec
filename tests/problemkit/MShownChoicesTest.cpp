#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "problemkit/ShownChoicesTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The bases the statistical checks run at: the environment's VN_CATALOGUE_SEED_BASE moves them all.
std::vector<unsigned> seedBases()
{
    return shownChoiceSeedBases({1u, 7919u * 1000u, 104729u * 1000u});
}

struct Scenario
{
    const char* name;
    MChoiceAxis axis;
    // Decimals the places are written with, and whether the last one may be 0.
    int places;
    bool lastDigitShown;
    std::vector<MChoiceSlip> slips;
};

std::string placeText(long long place, int places)
{
    if (places == 0)
        return std::to_string(place);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, static_cast<double>(place) / std::pow(10.0, places));
    return buffer;
}

bool scenarioAllows(const Scenario& s, long long place)
{
    return place >= s.axis.lowest && place <= s.axis.highest &&
           (!s.lastDigitShown || showsDecimals(place, s.places));
}

long long drawBelow(long long n)
{
    return n <= 1 ? 0 : vnRand() % n;
}

double drawUnit()
{
    return (vnRand() + 0.5) / (VN_RAND_MAX + 1.0);
}

// The scale the construction lays places on: even up to fewest / spread, logarithmic above.
double scaleAt(const MChoiceAxis& axis, double x)
{
    const double flat = std::max(double(axis.fewest) / axis.spread, 1.0);
    const double size = std::fabs(x);
    const double t = size <= flat ? size / flat : 1 + std::log(size / flat);
    return x < 0 ? -t : t;
}

double scalePlace(const MChoiceAxis& axis, double t)
{
    const double flat = std::max(double(axis.fewest) / axis.spread, 1.0);
    const double size = std::fabs(t);
    const double x = size <= 1 ? size * flat : flat * std::exp(size - 1);
    return t < 0 ? -x : x;
}

// A key drawn evenly on that scale between the bounds, as keys spread over many sizes are: the promise is
// exact for such keys, bounds included, so any lean a reading finds is the construction's.
long long drawModelKey(const Scenario& s)
{
    const double first = scaleAt(s.axis, double(s.axis.lowest) - 0.5);
    const double last = scaleAt(s.axis, double(s.axis.highest) + 0.5);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const double x = std::floor(scalePlace(s.axis, first + drawUnit() * (last - first)) + 0.5);
        const long long key = std::clamp((long long)x, s.axis.lowest, s.axis.highest);
        if (scenarioAllows(s, key))
            return key;
    }
    return s.axis.lowest;
}

// A key whose density in value goes as x^(evenness - 1) between the bounds: the evenness-th power of the
// key is even, as the square of a count drawn evenly is at 1/2.
long long drawKeyOfEvenness(const MChoiceAxis& axis, double evenness)
{
    const double low = std::pow(std::max(double(axis.lowest) - 0.5, 0.0), evenness);
    const double high = std::pow(double(axis.highest) + 0.5, evenness);
    const double x = std::floor(std::pow(low + drawUnit() * (high - low), 1 / evenness) + 0.5);
    return std::clamp((long long)x, axis.lowest, axis.highest);
}

MChoiceRequest scenarioRequest(const Scenario& s, long long key)
{
    MChoiceRequest request = lineChoiceRequest(key, s.axis.lowest, s.axis.highest);
    request.axes[0] = s.axis;
    request.slips = s.slips;
    if (s.lastDigitShown)
        request.allows = [places = s.places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    return request;
}

// One reading a student makes of the shown texts: the choice it picks, or -1.
using Reading = std::function<int(const std::vector<std::string>&, const std::vector<double>&)>;

int uniqueBest(const std::vector<double>& scores)
{
    int best = -1;
    bool tied = false;
    for (int i = 0; i < int(scores.size()); ++i) {
        if (best < 0 || scores[size_t(i)] > scores[size_t(best)] + 1e-12) {
            best = i;
            tied = false;
        } else if (std::fabs(scores[size_t(i)] - scores[size_t(best)]) <= 1e-12) {
            tied = true;
        }
    }
    return tied ? -1 : best;
}

int rankPick(const std::vector<double>& values, int rank)
{
    std::vector<int> order(values.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
    return order[size_t(rank)];
}

double sharedDigits(const std::vector<std::string>& texts, size_t i)
{
    double shared = 0;
    const std::string& t = texts[i];
    for (size_t back = 0; back < t.size(); ++back) {
        const char c = t[t.size() - 1 - back];
        for (size_t k = 0; k < texts.size(); ++k) {
            if (k != i && back < texts[k].size() && texts[k][texts[k].size() - 1 - back] == c) {
                shared += 1;
                break;
            }
        }
    }
    return shared;
}

// The smaller or larger end of the one pair of choices in a ratio of 2.
int doubledPairPick(const std::vector<double>& values, bool smaller)
{
    int pick = -1, pairs = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t j = 0; j < values.size(); ++j) {
            if (std::fabs(values[j] - 2 * values[i]) < 1e-9 * std::fabs(values[j]) + 1e-12) {
                ++pairs;
                pick = int(smaller ? i : j);
            }
        }
    }
    return pairs == 1 ? pick : -1;
}

struct NamedReading
{
    const char* name;
    Reading pick;
};

std::vector<NamedReading> readings()
{
    std::vector<NamedReading> all;
    static const char* const rankNames[] = {"smallest", "2nd smallest", "3rd smallest", "largest"};
    for (int r = 0; r < 4; ++r)
        all.push_back(
            {rankNames[r], [r](const auto&, const std::vector<double>& v) { return rankPick(v, r); }});
    all.push_back({"nearest the mean", [](const auto&, const std::vector<double>& v) {
                       double mean = 0;
                       for (const double x : v)
                           mean += x / double(v.size());
                       std::vector<double> closeness;
                       for (const double x : v)
                           closeness.push_back(-std::fabs(x - mean));
                       return uniqueBest(closeness);
                   }});
    all.push_back({"longest", [](const std::vector<std::string>& t, const auto&) {
                       std::vector<double> lengths;
                       for (const auto& s : t)
                           lengths.push_back(double(s.size()));
                       return uniqueBest(lengths);
                   }});
    all.push_back({"shortest", [](const std::vector<std::string>& t, const auto&) {
                       std::vector<double> lengths;
                       for (const auto& s : t)
                           lengths.push_back(-double(s.size()));
                       return uniqueBest(lengths);
                   }});
    all.push_back({"most digits shared", [](const std::vector<std::string>& t, const auto&) {
                       std::vector<double> shared;
                       for (size_t i = 0; i < t.size(); ++i)
                           shared.push_back(sharedDigits(t, i));
                       return uniqueBest(shared);
                   }});
    all.push_back({"fewest digits shared", [](const std::vector<std::string>& t, const auto&) {
                       std::vector<double> shared;
                       for (size_t i = 0; i < t.size(); ++i)
                           shared.push_back(-sharedDigits(t, i));
                       return uniqueBest(shared);
                   }});
    all.push_back({"doubled pair: smaller",
                   [](const auto&, const std::vector<double>& v) { return doubledPairPick(v, true); }});
    all.push_back({"doubled pair: larger",
                   [](const auto&, const std::vector<double>& v) { return doubledPairPick(v, false); }});
    return all;
}

std::vector<Scenario> scenarios()
{
    const auto axis = [](long long lowest, long long highest, double spread, long long fewest) {
        MChoiceAxis a;
        a.lowest = lowest;
        a.highest = highest;
        a.spread = spread;
        a.fewest = fewest;
        return a;
    };
    return {
        {"whole numbers of many sizes", axis(1, 1000000, 0.4, 4), 0, false, {}},
        {"tenths whose last digit shows", axis(1, 100000, 0.4, 4), 1, true, {}},
        {"a slip of twice the value", axis(1, 1000000, 0.4, 4), 0, false, {ratioSlip(2, 1)}},
        {"hundredths below a whole", axis(1, 99, 0.3, 6), 2, true, {}},
        {"small counts by both bounds", axis(1, 12, 0.4, 4), 0, false, {}},
        {"coordinates of a small plane", axis(-5, 5, 0.4, 3), 0, false, {}},
    };
}

} // namespace

namespace {

// Over many draws at one seed base, every reading finds the key among the shown texts (the key at a blind
// place among the first wrong choices, as a question shows them) no more often than a blind pick, to 4.5
// deviations.
void expectNoReadingFindsTheKey(unsigned base, int places, const std::function<long long()>& drawKey,
                                const std::function<MChoiceRequest(long long)>& requestFor)
{
    const int draws = 2400;
    const int shown = 4;
    const std::vector<NamedReading> all = readings();
    std::vector<int> picks(all.size()), hits(all.size());
    for (int n = 0; n < draws; ++n) {
        vnSrand(base + unsigned(n) * 7u);
        const long long key = drawKey();
        const std::vector<MChoicePoint> wrongs = drawShownChoices(requestFor(key));
        ASSERT_EQ(wrongs.size(), 4u) << key;
        std::vector<long long> members;
        for (int i = 0; i < shown - 1; ++i)
            members.push_back(wrongs[size_t(i)][0]);
        const int at = int(drawBelow(shown));
        members.insert(members.begin() + at, key);
        std::vector<std::string> texts;
        std::vector<double> values;
        for (const long long m : members) {
            texts.push_back(placeText(m, places));
            values.push_back(double(m));
        }
        for (size_t r = 0; r < all.size(); ++r) {
            const int pick = all[r].pick(texts, values);
            if (pick < 0)
                continue;
            ++picks[r];
            hits[r] += pick == at ? 1 : 0;
        }
    }
    for (size_t r = 0; r < all.size(); ++r) {
        if (picks[r] < 40)
            continue;
        const double p = 1.0 / shown;
        const double z = (hits[r] - p * picks[r]) / std::sqrt(picks[r] * p * (1 - p));
        EXPECT_LT(std::fabs(z), 4.5) << all[r].name << ": the key in " << hits[r] << " of " << picks[r];
    }
}

} // namespace

TEST(MShownChoices, NoReadingOfTheShownChoicesFindsTheKeyMoreOftenThanABlindPick)
{
    for (const Scenario& s : scenarios()) {
        for (const unsigned base : seedBases()) {
            SCOPED_TRACE(std::string(s.name) + ", seed base " + std::to_string(base));
            expectNoReadingFindsTheKey(
                base, s.places, [&s] { return drawModelKey(s); },
                [&s](long long key) { return scenarioRequest(s, key); });
        }
    }
}

// Keys even three times in four (areas, products of drawn counts) with a slip of twice the value: only
// even keys can be the larger end of a pair, and told how keys come the construction gives that role to
// them no more often than to a wrong member.
TEST(MShownChoices, KeysMostlyEvenTakeTheLargerEndAsOftenAsAWrongMember)
{
    const Scenario s = scenarios()[2];
    const auto drawKey = [&s] {
        long long key = drawModelKey(s);
        for (int draw = 0; draw < 20 && key % 2 != 0 && vnRand() % 3 != 0; ++draw)
            key = drawModelKey(s);
        return key;
    };
    for (const unsigned base : seedBases()) {
        SCOPED_TRACE(testing::Message() << "seed base " << base);
        expectNoReadingFindsTheKey(base, s.places, drawKey, [&s](long long key) {
            MChoiceRequest request = scenarioRequest(s, key);
            request.keyShare = [](const MChoicePoint& p) { return p[0] % 2 == 0 ? 3.0 : 1.0; };
            return request;
        });
    }
}

TEST(MShownChoices, WrongPlacesAreDistinctAllowedAndNeverTheKey)
{
    struct Row
    {
        const char* name;
        MChoiceRequest request;
        size_t expected;
    };
    MChoiceRequest tenths = lineChoiceRequest(125, 1, 100000);
    tenths.allows = [](const MChoicePoint& p) { return showsDecimals(p[0], 1); };
    tenths.slips = {ratioSlip(2, 1)};
    MChoiceRequest narrow = lineChoiceRequest(2, 1, 3);
    MChoiceRequest huge = lineChoiceRequest(1LL << 50, 1, 1LL << 51);
    huge.slips = {ratioSlip(3, 1)};
    MChoiceRequest supplement = lineChoiceRequest(35, 1, 89);
    supplement.slips = {complementSlip(90)};
    MChoiceRequest plane = lineChoiceRequest(0, -5, 5);
    plane.key = {2, -3};
    plane.axes.push_back(plane.axes[0]);
    MChoiceRequest texts = lineChoiceRequest(40, 1, 1000);
    // Places that read alike once rounded to tens.
    texts.text = [](const MChoicePoint& p) { return CString(std::to_string((p[0] + 5) / 10).c_str()); };
    MChoiceRequest mismatched = lineChoiceRequest(5, 1, 100);
    mismatched.key = {5, 6};
    const Row rows[] = {
        {"tenths with a doubled slip", tenths, 4},
        {"bounds holding three places", narrow, 2},
        {"a key too large to multiply", huge, 4},
        {"an acute angle's complement", supplement, 4},
        {"a point of the plane", plane, 4},
        {"places that read alike", texts, 4},
        {"a key of more coordinates than axes", mismatched, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const unsigned base : seedBases()) {
            for (unsigned n = 0; n < 100; ++n) {
                vnSrand(base + n);
                const std::vector<MChoicePoint> wrongs = drawShownChoices(row.request);
                ASSERT_EQ(wrongs.size(), row.expected) << "seed " << base + n;
                std::set<std::string> seen;
                const auto textOf = [&](const MChoicePoint& p) {
                    if (row.request.text)
                        return std::string(static_cast<const char*>(row.request.text(p)));
                    std::string t;
                    for (const long long v : p)
                        t += std::to_string(v) + ",";
                    return t;
                };
                seen.insert(textOf(row.request.key));
                for (const MChoicePoint& p : wrongs) {
                    ASSERT_EQ(p.size(), row.request.axes.size());
                    for (size_t a = 0; a < p.size(); ++a) {
                        ASSERT_GE(p[a], row.request.axes[a].lowest);
                        ASSERT_LE(p[a], row.request.axes[a].highest);
                    }
                    ASSERT_TRUE(!row.request.allows || row.request.allows(p)) << p[0];
                    ASSERT_TRUE(seen.insert(textOf(p)).second) << "a repeat, seed " << base + n;
                }
            }
        }
    }
}

TEST(MShownChoices, TheKeysSlipIsShownAsOftenAsItsPairsGive)
{
    // Two pairs of five members: the key is the right end of one, its slip beside it, two times in five.
    MChoiceRequest request = lineChoiceRequest(0, 1, 1000000);
    request.slips = {ratioSlip(2, 1)};
    for (const unsigned base : seedBases()) {
        int shown = 0;
        const int draws = 2000;
        for (int n = 0; n < draws; ++n) {
            vnSrand(base + unsigned(n));
            // Odd keys can take only the smaller end; even ones mostly the larger.
            request.key = {101 + 2 * (vnRand() % 400)};
            const std::vector<MChoicePoint> wrongs = drawShownChoices(request);
            shown += std::any_of(wrongs.begin(), wrongs.end(),
                                 [&](const MChoicePoint& p) { return p[0] == 2 * request.key[0]; })
                         ? 1
                         : 0;
        }
        EXPECT_GT(shown, draws / 2) << "seed base " << base;
    }
}

// Slips between points of a plane: each maps a place to the slip's and back, the mirror being its own undo,
// and a place too large to add to gives nothing.
TEST(MShownChoices, PointSlipsMapAndUndo)
{
    const struct
    {
        const char* name;
        MChoiceSlip slip;
        MChoicePoint from;
        MChoicePoint to;
    } rows[] = {
        {"a step taken away", offsetSlip({-4, 7}), {10, -3}, {6, 4}},
        {"a step of nothing", offsetSlip({0, 0}), {5, 5}, {5, 5}},
        {"the ends of a segment taken for each other", mirrorSlip({3, -8}), {10, -3}, {-7, -5}},
        {"a mirror through the origin", mirrorSlip({0, 0}), {2, -9}, {-2, 9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<MChoicePoint> forward = row.slip.forward(row.from);
        ASSERT_TRUE(forward);
        EXPECT_EQ(*forward, row.to);
        const std::optional<MChoicePoint> back = row.slip.backward(row.to);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, row.from);
        EXPECT_FALSE(row.slip.forward({1LL << 60, 0}));
        EXPECT_FALSE(row.slip.forward({1}));
    }
}

// A request on two axes with both point slips gives wrong places in the bounds, distinct, allowed and
// never the key, with the key's mirror shown as often as the pair of roles makes it.
TEST(MShownChoices, PointSlipsKeepThePromiseOnAPlane)
{
    for (const unsigned base : seedBases()) {
        SCOPED_TRACE(base);
        vnSrand(base);
        int mirrored = 0;
        constexpr int draws = 600;
        for (int n = 0; n < draws; ++n) {
            MChoiceRequest request = lineChoiceRequest(0, -30, 30);
            request.axes = {request.axes[0], request.axes[0]};
            request.key = {MChoicePoint::value_type(vnRand() % 41) - 20,
                           MChoicePoint::value_type(vnRand() % 41) - 20};
            const MChoicePoint sum = {3, -5};
            request.slips = {mirrorSlip(sum), offsetSlip({2, 4})};
            request.allows = [](const MChoicePoint& p) { return p != MChoicePoint{1, 1}; };
            const std::vector<MChoicePoint> wrongs = drawShownChoices(request);
            ASSERT_EQ(wrongs.size(), 4u);
            std::set<MChoicePoint> seen = {request.key};
            for (const MChoicePoint& p : wrongs) {
                EXPECT_TRUE(seen.insert(p).second);
                EXPECT_TRUE(p[0] >= -30 && p[0] <= 30 && p[1] >= -30 && p[1] <= 30);
                EXPECT_NE(p, (MChoicePoint{1, 1}));
            }
            const MChoicePoint mirror = {sum[0] - request.key[0], sum[1] - request.key[1]};
            mirrored += std::find(wrongs.begin(), wrongs.end(), mirror) != wrongs.end() ? 1 : 0;
        }
        // Two pairs among five members: the key takes either end of the mirror's pair in two sets of five,
        // its mirror falling among the others by chance now and then; four deviations either side.
        EXPECT_GT(mirrored, draws * 0.32);
        EXPECT_LT(mirrored, draws * 0.48);
    }
}

// A vertical angle of 50 beside its given linear pair of 130: the two wrong angles shown beside them are
// drawn alike whichever of the two is the key, so that swapping them leaves the set as likely. A window
// round the key alone is narrower round the acute one (its width goes with the size), which sets fewer
// wrong angles near a right angle beside an acute key than beside an obtuse one.
TEST(MShownChoices, AKeyAndAGivenTwinBesideItAreExchangeable)
{
    MChoiceRequest request = lineChoiceRequest(50, 30, 150);
    request.slips = {complementSlip(180)};
    const MChoicePoint key = {50}, twin = {130};
    for (const unsigned base : seedBases()) {
        // The wrong angles shown from 60 to 120, with the key at 50 and, swapped, at 130.
        int nearRight[2] = {0, 0};
        const int draws = 4000;
        for (int side = 0; side < 2; ++side) {
            request.key = side == 0 ? key : twin;
            for (int n = 0; n < draws; ++n) {
                vnSrand(base + unsigned(n));
                int kept = 0;
                for (const MChoicePoint& p :
                     drawRoundKeyOrTwin(request, std::vector<MChoicePoint>{side == 0 ? twin : key})) {
                    if (p != key && p != twin && kept++ < 2)
                        nearRight[side] += p[0] >= 60 && p[0] <= 120 ? 1 : 0;
                }
            }
        }
        EXPECT_LT(std::abs(nearRight[0] - nearRight[1]), 0.03 * 2 * draws)
            << "seed base " << base << ": " << nearRight[0] << " beside 50, " << nearRight[1]
            << " beside 130";
    }
}

// A key in a relation to the given number shown beside it: the pair of wrong places stands in the same
// relations as the two, no other two of the four in any, and the key lies below none, one or both of the
// pair a third of the time each, an end the bounds rule out passing its third to the other end.
TEST(MShownChoices, APairBesideARelatedGivenNumberMatchesItAndLeavesTheKeyAtAnyRank)
{
    const MChoiceRelation twice = [](const MChoicePoint& a, const MChoicePoint& b) {
        return b[0] == 2 * a[0];
    };
    const std::vector<MChoiceRelation> seen = {twice, sumRelation(180)};
    const struct
    {
        const char* name;
        long long key;
        long long given;
        long long highest;
        MChoiceSlip slip;
        // The share of draws with the key above 0, 1 and 2 of the pair; all 0 where no pair fits.
        std::vector<double> counts;
    } rows[] = {
        {"half the given", 40, 80, 165, ratioSlip(2, 1), {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {"twice the given, no room above", 100, 50, 165, ratioSlip(2, 1), {0, 1.0 / 3, 2.0 / 3}},
        {"the given's supplement", 70, 110, 165, complementSlip(180), {2.0 / 3, 1.0 / 3, 0}},
        {"no pair in the bounds", 20, 40, 29, ratioSlip(2, 1), {0, 0, 0}},
        {"both relations at once", 60, 120, 165, ratioSlip(2, 1), {0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MChoiceRequest request = lineChoiceRequest(row.key, 15, row.highest);
        for (const unsigned base : seedBases()) {
            SCOPED_TRACE(testing::Message() << "seed base " << base);
            std::vector<int> counts(3, 0);
            const int draws = 3000;
            for (int n = 0; n < draws; ++n) {
                vnSrand(base + unsigned(n));
                const std::vector<MChoicePoint> pair =
                    drawPairBesideGiven(request, {row.given}, row.slip, seen);
                if (pair.empty())
                    continue;
                ASSERT_EQ(pair.size(), 2u);
                const long long low = std::min(pair[0][0], pair[1][0]),
                                high = std::max(pair[0][0], pair[1][0]);
                ASSERT_EQ(row.slip.forward({low}), std::optional<MChoicePoint>(MChoicePoint{high}));
                const std::vector<long long> set = {row.key, row.given, low, high};
                for (size_t i = 0; i < set.size(); ++i) {
                    EXPECT_GE(set[i], 15);
                    EXPECT_LE(set[i], row.highest);
                    for (size_t k = i + 1; k < set.size(); ++k) {
                        EXPECT_NE(set[i], set[k]);
                        const bool pairs = (i == 0 && k == 1) || (i == 2 && k == 3);
                        for (const MChoiceRelation& r : seen) {
                            const bool related = r({set[i]}, {set[k]}) || r({set[k]}, {set[i]});
                            const bool keys = r({row.key}, {row.given}) || r({row.given}, {row.key});
                            EXPECT_EQ(related, pairs && keys) << set[i] << " " << set[k];
                        }
                    }
                }
                ++counts[size_t((low < row.key ? 1 : 0) + (high < row.key ? 1 : 0))];
            }
            for (size_t c = 0; c < counts.size(); ++c)
                EXPECT_NEAR(double(counts[c]) / draws, row.counts[c], 0.04) << "key above " << c;
        }
    }
}

namespace {

// The chance that a count of `picks` draws, each a hit with the mean chance `blind / picks`, stands at least
// as far from `blind` as `hits` does, on the same side: the lower or upper tail of the binomial.
double shownChoicesBinomialTail(int picks, int hits, double blind)
{
    const double p = picks > 0 ? std::clamp(blind / picks, 1e-12, 1 - 1e-12) : 0.5;
    const bool above = hits >= blind;
    double tail = 0;
    for (int k = above ? hits : 0; k <= (above ? picks : hits); ++k)
        tail += std::exp(std::lgamma(picks + 1.0) - std::lgamma(k + 1.0) - std::lgamma(picks - k + 1.0) +
                         k * std::log(p) + (picks - k) * std::log1p(-p));
    return std::min(tail, 1.0);
}

// The members a reading of the five shown values marks (each a candidate for the key).
using MarkedMembers = std::function<std::vector<bool>(const std::vector<double>&)>;

struct MarkingReading
{
    std::string name;
    MarkedMembers marks;
};

std::vector<MarkingReading> smallKeyReadings(int members)
{
    std::vector<MarkingReading> all;
    for (int rank = 0; rank < members; ++rank) {
        all.push_back({"rank " + std::to_string(rank + 1) + " from the smallest", [rank](const auto& v) {
                           std::vector<bool> marked(v.size());
                           marked[size_t(rankPick(v, rank))] = true;
                           return marked;
                       }});
    }
    for (const bool larger : {false, true}) {
        all.push_back({larger ? "the larger end of a doubled pair" : "the smaller end of a doubled pair",
                       [larger](const std::vector<double>& v) {
                           std::vector<bool> marked(v.size());
                           for (size_t i = 0; i < v.size(); ++i) {
                               for (size_t k = 0; k < v.size(); ++k) {
                                   if (std::fabs(v[k] - 2 * v[i]) < 1e-9 && v[i] > 0)
                                       marked[larger ? k : i] = true;
                               }
                           }
                           return marked;
                       }});
    }
    return all;
}

} // namespace

// Small keys near the bounds with their values shown, as topics ask (so that the rule against a factor's
// ratio met by chance is on): over keys that come as the axis says (even on the scale unless it says
// otherwise), the key takes each rank among the five members and either end of a doubled pair no more and
// no less often than a blind pick among them. A key at the lowest place is always the smallest, so the other
// keys must be so less often; a rule that keeps 1 and 2 from the wrong choices sets them apart, as wrong
// places walked out from the key do where no set can keep clear of factors' ratios.
TEST(MShownChoices, SmallKeysNearTheBoundsTakeEachRankAndEitherEndOfADoubledPairAsABlindPickDoes)
{
    const auto axis = [](long long lowest, long long highest, double keyEvenness = 0) {
        MChoiceAxis a;
        a.lowest = lowest;
        a.highest = highest;
        a.keyEvenness = keyEvenness;
        return a;
    };
    const std::vector<MChoiceSlip> twice = {ratioSlip(2, 1)};
    const auto shown = [](int places) {
        return [scale = std::pow(10.0, places)](const MChoicePoint& p) { return double(p[0]) / scale; };
    };
    const struct
    {
        Scenario scenario;
        std::function<double(const MChoicePoint&)> value;
        // Where not 0, keys come as the axis's keyEvenness says (1 even in value, as a count drawn from a
        // range; 1/2 as the square of one), not even on the scale.
        double keyEvenness = 0;
        // Enough to tell a lean of a fifth at one rank from a blind pick.
        int draws = 2000;
    } rows[] = {
        {{"x from 1 to 12", axis(1, 12), 0, false, {}}, shown(0)},
        {{"x from 0 to 12", axis(0, 12), 0, false, {}}, shown(0)},
        {{"x from 3 to 12", axis(3, 12), 0, false, {}}, shown(0)},
        {{"x from 4 to 12", axis(4, 12), 0, false, {}}, shown(0)},
        {{"x from 1 to 40", axis(1, 40), 0, false, {}}, shown(0)},
        {{"tenths from 0.1 to 6 whose last digit shows", axis(1, 60), 1, true, {}}, shown(1)},
        // Places a step, two or three apart show values in a ratio of 2, 4 or 8: a set of five with no
        // such ratio spans 17 places, more than the bounds hold, so that every set is drawn with one.
        {{"powers of two", axis(20, 30), 0, false, {}},
         [](const MChoicePoint& p) { return std::pow(2.0, double(p[0])); }},
        // A slip of twice the value: no key above half the highest is the smaller end, none below twice
        // the lowest the larger, and the odd ones above half the highest are the free member or nothing.
        {{"x from 1 to 12, twice x a slip", axis(1, 12), 0, false, {ratioSlip(2, 1)}}, shown(0)},
        {{"x from 1 to 24, twice x a slip", axis(1, 24), 0, false, {ratioSlip(2, 1)}}, shown(0)},
        {{"x from 3 to 24, twice x a slip", axis(3, 24), 0, false, {ratioSlip(2, 1)}}, shown(0)},
        {{"x from 1 to 40, twice x a slip", axis(1, 40), 0, false, {ratioSlip(2, 1)}}, shown(0)},
        {{"tenths to 6 whose last digit shows, twice a slip", axis(1, 60), 1, true, {ratioSlip(2, 1)}},
         shown(1)},
        {{"x from 200 to 1000, twice x a slip", axis(200, 1000), 0, false, {ratioSlip(2, 1)}}, shown(0)},
        // Wide bounds, where a key drawn as the free member, which took the rounds that failed for the ends
        // of pairs, stood in the middle of the set a fifth more often than a blind pick.
        {{"x from 200 to 100000, twice x a slip", axis(200, 100000), 0, false, {ratioSlip(2, 1)}},
         shown(0),
         0,
         5000},
        // Medium axes, a few windows long, where keys even in value lie mostly in the upper part of their
        // window: wrong members drawn even on the scale left the key the largest a fifth more often than a
        // blind pick. Without a slip the lean is smaller, and more draws tell it.
        {{"x from 15 to 44, keys even", axis(15, 44, 1), 0, false, {}}, shown(0), 1, 4000},
        {{"x from 30 to 89, keys even", axis(30, 89, 1), 0, false, {}}, shown(0), 1, 4000},
        {{"x from 1 to 60, keys even", axis(1, 60, 1), 0, false, {}}, shown(0), 1, 4000},
        {{"x from 100 to 400, keys even", axis(100, 400, 1), 0, false, {}}, shown(0), 1, 4000},
        {{"x from 15 to 44, keys even, twice x a slip", axis(15, 44, 1), 0, false, twice}, shown(0), 1},
        {{"x from 30 to 89, keys even, twice x a slip", axis(30, 89, 1), 0, false, twice}, shown(0), 1},
        {{"x from 1 to 60, keys even, twice x a slip", axis(1, 60, 1), 0, false, twice}, shown(0), 1},
        {{"x from 100 to 400, keys even, twice x a slip", axis(100, 400, 1), 0, false, twice}, shown(0), 1},
        {{"squares from 16 to 400, twice x a slip", axis(16, 400, 0.5), 0, false, twice}, shown(0), 0.5},
    };
    const int members = 5;
    // Each check's chance of failing a fair construction; the whole test's is below 1e-4.
    const double limit = 1e-7;
    for (const auto& row : rows) {
        const Scenario& s = row.scenario;
        const std::vector<MarkingReading> readings = smallKeyReadings(members);
        const int draws = row.draws;
        for (const unsigned base : seedBases()) {
            SCOPED_TRACE(std::string(s.name) + ", seed base " + std::to_string(base));
            // How often the key is the member a reading marks, and how often a blind pick is.
            std::vector<int> hits(readings.size());
            std::vector<double> blind(readings.size());
            for (int n = 0; n < draws; ++n) {
                vnSrand(base + unsigned(n) * 7u);
                const long long key =
                    row.keyEvenness > 0 ? drawKeyOfEvenness(s.axis, row.keyEvenness) : drawModelKey(s);
                MChoiceRequest request = scenarioRequest(s, key);
                request.value = row.value;
                const std::vector<MChoicePoint> wrongs = drawShownChoices(request);
                ASSERT_EQ(wrongs.size(), size_t(members - 1)) << key;
                std::vector<double> values = {double(key)};
                for (const MChoicePoint& p : wrongs)
                    values.push_back(double(p[0]));
                for (size_t r = 0; r < readings.size(); ++r) {
                    const std::vector<bool> marked = readings[r].marks(values);
                    hits[r] += marked[0] ? 1 : 0;
                    blind[r] += double(std::count(marked.begin(), marked.end(), true)) / members;
                }
            }
            for (size_t r = 0; r < readings.size(); ++r) {
                EXPECT_GT(shownChoicesBinomialTail(draws, hits[r], blind[r]), limit)
                    << readings[r].name << ": the key " << hits[r] << " times, a blind pick " << blind[r]
                    << " of " << draws;
            }
        }
    }
}
