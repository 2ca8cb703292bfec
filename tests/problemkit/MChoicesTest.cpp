/*
 * Checks the functions that draw wrong answers, round numbers, and order or shuffle items for
 * multiple-choice questions. Most tests loop over fixed seeds and collect the results in sets,
 * maps or rank counts, which they hold against exact ranges and loose limits on frequency, so a
 * failure repeats on the next run. Two random streams are in play: vnSrand starts the one read by
 * vnRand and seedStdRandom the one read by getStdRandom, and a test has to seed the stream its
 * function draws from.
 */
#include "problemkit/MChoices.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include "KitDraws.h"
#include "TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Allows for the small error left when a value is built from multiples of a step.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

} // namespace

TEST(MChoices, ChoiceBySpreadStaysInItsRange)
{
    struct Row
    {
        const char* name;
        double answer, step, spread, lower, upper;
        int nice;
        double floor;
        int minimumCount;
        // The smallest and largest value that may be drawn. Both must also turn up within the 300
        // seeds, so the range is checked as inclusive and not merely as a limit.
        double low, high;
    };
    // The ends come from answer and spread: 50 with 0.4 gives 50 - 20 to 50 + 20. If that leaves
    // fewer than minimumCount wrong values, the range grows. For 10 with 0.1 there are just 9 and
    // 11, so it widens to 7..11, or to 9..13 when a floor of 8 shuts off the low side; each holds
    // four values besides 10.
    const Row rows[] = {
        {"typical", 50, 1, 0.4, 20, 165, 0, 0, 4, 30, 70},
        {"low end falls past the lower bound", 10, 1, 0.1, 8, 12, 0, 0, 4, 7, 11},
        {"floor holds, high end grows", 10, 1, 0.1, 8, 12, 0, 8, 4, 9, 13},
        {"nice", 100, 1, 0.5, 0, 1000, 1, 0, 4, 50, 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<double> seen;
        int multiplesOfFive = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(seed);
            const double v = createGenericChoice(row.answer, row.step, row.spread, row.lower, row.upper,
                                                 row.nice, row.floor, row.minimumCount);
            ASSERT_TRUE(isWhole(v)) << v;
            ASSERT_GE(v, row.low);
            ASSERT_LE(v, row.high);
            ASSERT_NE(v, row.answer);
            seen.insert(v);
            multiplesOfFive += std::fmod(v, 5) == 0;
        }
        EXPECT_EQ(*seen.begin(), row.low);
        EXPECT_EQ(*seen.rbegin(), row.high);
        if (row.nice) {
            // Of the 100 whole numbers from 50 to 150 without the answer, 20 are multiples of
            // five, so an even draw would give about 60 in 300. More than 150 shows that the nice
            // flag favours them.
            EXPECT_GT(multiplesOfFive, 150);
        }
    }
    for (unsigned seed = 1; seed <= 100; ++seed) {
        vnSrand(seed);
        const double tenth = createGenericChoice(3.5, 0.1, 0.4, 0, 100, 0, 0, 4);
        ASSERT_NEAR(tenth * 10, std::round(tenth * 10), 1e-9);
        // Half a step is the limit because 3.5 rebuilt from tenths may differ from the literal in
        // its last bits, and a plain inequality would miss that.
        ASSERT_GT(std::fabs(tenth - 3.5), 0.05);
    }
}

// Requests that leave nothing to draw end promptly with a value other than the answer.
TEST(MChoices, ImpossibleChoiceRequestsEnd)
{
    // Each row takes away something the draw needs: a usable step, or both the spread and the
    // minimum count. A loop that keeps retrying would show as a test that hangs rather than as a
    // wrong value.
    struct Row
    {
        const char* name;
        double answer, step, spread, lower, upper, floor;
        int minimumCount;
    };
    const Row rows[] = {
        {"step 0", 10, 0, 0.4, 0, 100, 0, 4},
        {"negative step", 10, -1, 0.4, 0, 100, 0, 4},
        {"minimum count 0 and no spread", 10, 1, 0, 0, 100, 0, 0},
        {"minimum count negative", 10, 1, 0, 0, 100, 0, -5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(3);
        const double plain = createGenericChoice(row.answer, row.step, row.spread, row.lower, row.upper, 0,
                                                 row.floor, row.minimumCount);
        EXPECT_NE(plain, row.answer);
        const double gapped = createGenericChoiceWithGap(row.answer, 0.4, row.step, row.spread, row.lower,
                                                         row.upper, row.floor, row.minimumCount);
        EXPECT_NE(gapped, row.answer);
        // From the row these two calls take just the answer. They try a gap of 0 and a negative
        // gap, where the gap itself no longer keeps the answer out.
        EXPECT_NE(createGenericChoiceWithGap(row.answer, 0, 0.1, 0.4, 0, 100, 0, 4), row.answer);
        EXPECT_NE(createGenericChoiceWithGap(row.answer, -1, 0.1, 0.4, 0, 100, 0, 4), row.answer);
    }
}

TEST(MChoices, GapChoicesComeFromFixedSlots)
{
    std::set<long> seen;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        const double v = createGenericChoiceWithGap(5, 0.4, 0.1, 0.4, 0, 1000000, 0, 4);
        // Counted in tenths so that 4.3 becomes 43 and the set can be compared exactly. The four
        // slots lie 0.7 and 1.3 to either side of 5, all beyond the gap of 0.4.
        seen.insert(std::lround(v * 10));
    }
    EXPECT_EQ(seen, (std::set<long>{37, 43, 57, 63}));
    // Answers elsewhere: always at least a gap away, within the widened range, on the step.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        // Runs from 2 to 41. At 2 a spread of 0.3 reaches 0.6 to each side, less than the gap of
        // 1, so the range must widen before any value qualifies.
        const double answer = 2 + seed % 40;
        const double v = createGenericChoiceWithGap(answer, 1, 0.5, 0.3, 0, 1000, 0, 4);
        ASSERT_GE(std::fabs(v - answer), 1 - 1e-9) << answer;
        ASSERT_NEAR(v * 2, std::round(v * 2), 1e-9);
    }
}

// The answer's rank among it and its ranked wrong values is any rank the bounds leave about as often,
// whatever part of the values is shown; the values are distinct multiples of the step, never the answer,
// above the floor, and no nearer the mean of the shown ones than chance makes them.
TEST(MChoices, RankedChoicesPutTheAnswerAtAnyRank)
{
    struct Row
    {
        const char* name;
        double answer, step, spread, lower, upper, floor;
        int count;
        // How many of the drawn values, taken from the front, count as shown. The rest must still
        // be valid values but do not affect the rank.
        int shown;
        // Limits for the values, with no demand here that the ends be reached.
        double low, high;
        // The ranks (wrong values shown below the answer) the bounds leave.
        int fewestBelow, mostBelow;
    };
    // For 10 with a spread of 0.05 the limits are 6 to 14, four values on each side; with fewer,
    // an answer above or below all four wrong values could not occur. An answer on a bound has one
    // rank left: at 70 with an upper bound of 70, all four lie below.
    const Row rows[] = {
        {"whole lengths", 20, 1, 0.4, 2, 100, 1, 4, 4, 12, 28, 0, 4},
        {"three shown of four", 20, 1, 0.4, 2, 100, 1, 4, 3, 12, 28, 0, 3},
        {"tenths", 3.5, 0.1, 0.3, 0, 100, 0, 4, 4, 2.5, 4.5, 0, 4},
        {"narrow spread widens", 10, 1, 0.05, 0, 100, 0, 4, 4, 6, 14, 0, 4},
        {"near the lower bound", 3, 1, 0.4, 2, 100, 1, 4, 4, 4, 7, 0, 0},
        {"at the lower bound", 10, 1, 0.4, 10, 100, 0, 4, 4, 11, 14, 0, 0},
        {"at the upper bound", 70, 1, 0.1, 4, 70, 0, 4, 4, 62, 69, 4, 4},
        {"off the grid", 7.25, 0.5, 0.3, 0, 100, 0, 4, 4, 5.5, 9, 0, 4},
        {"past the lower bound", 5, 1, 0.2, 4, 7, 0, 4, 4, 2, 6, 3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Indexed by the number of shown wrong values below the answer, from 0 to shown, hence the
        // extra slot.
        std::vector<int> ranks(size_t(row.shown) + 1, 0);
        const int seeds = 1200;
        int nearestPicks = 0, nearestHits = 0;
        for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
            vnSrand(seed);
            const std::vector<double> values = createRankedChoices(
                row.answer, row.count, row.step, row.spread, row.lower, row.upper, row.floor);
            ASSERT_EQ(values.size(), size_t(row.count));
            std::set<long long> indexes;
            int below = 0;
            // Starts with the answer's share and gains the share of each shown value in the loop,
            // so it is the mean of all shown choices once the loop ends.
            double mean = row.answer / (row.shown + 1);
            for (size_t i = 0; i < values.size(); ++i) {
                const double v = values[i];
                ASSERT_NEAR(v / row.step, std::round(v / row.step), 1e-9) << v;
                // A quarter step separates the two cases: 7.25 on a step of 0.5 has neighbours
                // 0.25 away, which pass, while a value equal to the answer up to rounding fails.
                ASSERT_GT(std::fabs(v - row.answer), row.step / 4) << v;
                ASSERT_GT(v, row.floor) << v;
                ASSERT_GE(v, row.low - 1e-9) << v;
                ASSERT_LE(v, row.high + 1e-9) << v;
                // Compared as whole steps, so that two values that differ by rounding alone count
                // as duplicates.
                indexes.insert(std::llround(v / row.step));
                below += i < size_t(row.shown) && v < row.answer;
                mean += i < size_t(row.shown) ? v / (row.shown + 1) : 0;
            }
            ASSERT_EQ(indexes.size(), values.size());
            ++ranks[size_t(below)];
            double nearest = std::fabs(row.answer - mean);
            // Counts the shown wrong values at least as near the mean as the answer. Zero means
            // that picking the choice nearest the mean would hit the answer; a tie is not counted
            // as a hit.
            int nearer = 0;
            for (size_t i = 0; i < size_t(row.shown); ++i)
                nearer += std::fabs(values[i] - mean) <= nearest + 1e-9;
            nearestPicks += 1;
            nearestHits += nearer == 0;
        }
        for (int r = 0; r <= row.shown; ++r) {
            SCOPED_TRACE(r);
            if (r < row.fewestBelow || r > row.mostBelow) {
                EXPECT_EQ(ranks[size_t(r)], 0);
                continue;
            }
            // With five possible ranks the even share is 1200 / 5 = 240, and each rank must come
            // up more than 180 and fewer than 300 times. With a single possible rank it is all
            // 1200.
            const int even = seeds / (row.mostBelow - row.fewestBelow + 1);
            EXPECT_GT(ranks[size_t(r)], even * 3 / 4);
            EXPECT_LT(ranks[size_t(r)], even * 5 / 4);
        }
        // With four shown, chance alone hits 240 times in 1200 and the limit is 480. Rows with a
        // fixed rank are left out.
        if (row.mostBelow > row.fewestBelow) {
            EXPECT_LT(nearestHits, nearestPicks * 2 / (row.shown + 1)) << "nearest the mean";
        }
    }
    // The same seed draws the same values.
    vnSrand(9);
    const std::vector<double> first = createRankedChoices(40, 4, 1, 0.4, 2, 100, 1);
    vnSrand(9);
    EXPECT_EQ(createRankedChoices(40, 4, 1, 0.4, 2, 100, 1), first);
}

// Requests with nothing to draw from end at once with distinct values other than the answer.
TEST(MChoices, ImpossibleRankedChoiceRequestsEnd)
{
    const double nan = std::nan("");
    // NaN is tried as well because it makes ordered comparisons false, so a guard written as step
    // <= 0 would let it through.
    for (const double step : {0.0, -1.0, nan}) {
        vnSrand(5);
        const std::vector<double> values = createRankedChoices(10, 4, step, 0.4, 0, 100, 0);
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(std::set<double>(values.begin(), values.end()).size(), 4u);
        EXPECT_EQ(std::count(values.begin(), values.end(), 10.0), 0);
    }
    EXPECT_TRUE(createRankedChoices(10, 0, 1, 0.4, 0, 100, 0).empty());
    EXPECT_TRUE(createRankedChoices(10, -3, 1, 0.4, 0, 100, 0).empty());
    // The count is capped: a request for a million values gives 64.
    EXPECT_EQ(createRankedChoices(10, 1000000, 1, 0.4, 0, 100, 0).size(), 64u);
    // No room below: every value lies above; a huge answer on a tiny step still ends.
    vnSrand(5);
    for (const double v : createRankedChoices(2, 4, 1, 0.4, 2, 100, 1))
        EXPECT_GT(v, 2);
    // The answer divided by the step would be 1e600, beyond the range of a double, so no step
    // index exists for it. The number of values is all that is checked.
    EXPECT_EQ(createRankedChoices(1e300, 4, 1e-300, 0.4, 0, 1e301, 0).size(), 4u);
    // A negative room below or a negative number of choices gives 0.
    EXPECT_EQ(drawChoicesBelow(4, -2), 0);
    EXPECT_EQ(drawChoicesBelow(-4, 3), 0);
}

// A plan of sides wants values on each side only until the side is full, and never the answer.
TEST(MChoices, ChoiceRanksFillEachSide)
{
    // One slot for each split, from none to three of the shown choices below the answer.
    std::vector<int> belows(4, 0);
    for (unsigned seed = 1; seed <= 800; ++seed) {
        vnSrand(seed);
        MChoiceRanks ranks(10, 3, 3);
        EXPECT_FALSE(ranks.wants(10));
        EXPECT_FALSE(ranks.wants(std::nan("")));
        int below = 0;
        // Offers 9, 11, 8, 12 and so on down to 4 and 16, the same for each seed, so the split
        // between the sides can come from the seeded draw alone. Six candidates a side are enough
        // to fill any split of three.
        for (int k = 1; k <= 6; ++k) {
            for (const double v : {10.0 - k, 10.0 + k}) {
                if (ranks.wants(v)) {
                    ranks.take(v);
                    below += v < 10;
                }
            }
        }
        ASSERT_TRUE(ranks.full());
        EXPECT_FALSE(ranks.wants(1) || ranks.wants(19));
        ++belows[size_t(below)];
    }
    // The 800 seeds spread over four splits make 200 each, and the limits allow a quarter more or
    // less.
    for (const int count : belows) {
        EXPECT_GT(count, 150);
        EXPECT_LT(count, 250);
    }
    // No room on a side: every shown choice goes to the other.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vnSrand(seed);
        MChoiceRanks noneBelow(10, 3, 0);
        EXPECT_FALSE(noneBelow.wants(9));
        EXPECT_TRUE(noneBelow.wants(11));
        MChoiceRanks noneAbove(10, 3, 5, 0);
        EXPECT_TRUE(noneAbove.wants(9));
        EXPECT_FALSE(noneAbove.wants(11));
        // With room for one above, the split is either two below and one above or three below.
        // After 9 and 8 one place is left, and the seed decides whether 7 or 11 is wanted for it.
        MChoiceRanks oneAbove(10, 3, 5, 1);
        for (const double v : {9.0, 8.0})
            oneAbove.take(v);
        EXPECT_TRUE(oneAbove.wants(7) || oneAbove.wants(11));
        // Taken without asking first, so that 12 must be refused under either split.
        oneAbove.take(11);
        EXPECT_FALSE(oneAbove.wants(12));
    }
}

TEST(MChoices, JitterHandlesValuesOutsideThirtyTwoBits)
{
    // Converting 1.0e12 or -1.0e300 straight to a 32-bit int is undefined in C++. The result must
    // stay from 0 to 1 for these and for negative slots; a NaN would fail the comparisons too.
    for (double answer : {0.0, 1.0, 5.0, -7.25, 3.0e6, 1.0e12, -1.0e300}) {
        for (int slot : {-3, -1, 1, 2, 40}) {
            const double j = choiceGapJitter(slot, answer);
            ASSERT_GE(j, 0.0);
            ASSERT_LE(j, 1.0);
        }
    }
    // Slot 0 has x = 0: every part is 0 and u = int(1559 * ln(1)) = 0.
    EXPECT_EQ(choiceGapJitter(0, 5), 0.0);
}

TEST(MChoices, NicelyRounded)
{
    struct Row
    {
        // The number of draws is fixed along with the value, because later results from the same
        // seed shift when it changes. At 0 percent 1234 comes back unrounded after ten draws,
        // while 1 takes none.
        int value, percent, expected, draws;
    };
    const Row rows[] = {{1234, 100, 1200, 1}, {1234, 0, 1234, 10},        {23, 100, 24, 1},
                        {1, 50, 1, 0},        {7000000, 100, 7000000, 1}, {2, 0, 2, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // The inner check runs inside the counted call, so value and draw count belong to the same
        // run.
        EXPECT_EQ(vnRandDrawsMade([&] { EXPECT_EQ(roundNicely(row.value, row.percent), row.expected); }),
                  row.draws);
    }
    for (unsigned seed = 1; seed <= 100; ++seed) {
        vnSrand(seed);
        const int v = roundNicely(73456, 50);
        // Limits how coarse the rounding may be: 75000 is 1544 away and would pass, 70000 is 3456
        // away and would not.
        ASSERT_NEAR(v, 73456, 2500);
    }
}

TEST(MChoices, OrderedLists)
{
    MMathList w(MMathObject("W")), x(MMathObject("X")), y(MMathObject("Y")), z(MMathObject("Z"));
    // Turns a list into a short string for comparison: letters stay, the comma separator becomes a
    // bare comma and a line break becomes a bar. An element that matches none of the pieces adds
    // nothing.
    auto texts = [](const MMathList& list) {
        std::string out;
        for (int i = 0; i < list.count(); ++i) {
            for (const char* piece : {"W", "X", "Y", "Z", ",  ", "\n"})
                if (list[i]->isString(piece, 1))
                    out += piece[0] == '\n' ? "|" : piece[0] == ',' ? "," : piece;
        }
        return out;
    };
    const MMathList four[] = {w, x, y, z};
    // Four to a line fits all four items, and 0 sets no limit, so neither has a line break. The
    // last argument 0 keeps the given order.
    EXPECT_EQ(texts(randomlyOrderLists(four, 4, 4, 0)), "W,X,Y,Z");
    EXPECT_EQ(texts(randomlyOrderLists(four, 4, 0, 0)), "W,X,Y,Z");
    EXPECT_EQ(randomlyOrderLists(four, 0, 2, 1).count(), 0);
    EXPECT_EQ(texts(randomlyOrderLists(x, y, z, 2, 0)), "X,Y|Z");
    EXPECT_EQ(texts(randomlyOrderLists(x, y, z, 1, 0)), "X|Y|Z");
    EXPECT_EQ(texts(randomlyOrderLists(x, y, 1, 0)), "X|Y");
    // The three-list form takes one draw even when the order is kept, so it moves the stream on
    // for whatever draws next.
    EXPECT_EQ(vnRandDrawsMade([&] { randomlyOrderLists(x, y, z, 3, 0); }), 1);
    std::set<std::string> orders;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        orders.insert(texts(randomlyOrderLists(x, y, z, 3, 1)));
        seedStdRandom(seed);
        std::string shuffled = texts(randomlyOrderLists(four, 4, 0, 1));
        // Sorting removes the random order and puts the commas first, which shows three separators
        // and each letter exactly once.
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, ",,,WXYZ");
    }
    // All 3! = 6 orders of three lists must appear.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(MChoices, ShufflesAndRemovals)
{
    CString empty;
    scramble(empty);
    EXPECT_TRUE(empty.IsEmpty());
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        CString letters("ABC");
        scramble(letters);
        // Sorted back, the letters show that the shuffle neither lost nor doubled one.
        std::string sorted(static_cast<const char*>(letters));
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "ABC");

        // The first and last items are never the ones removed, so from four items just b or c can
        // go.
        const CString removed = removeRandomItem("a,b,c,d");
        ASSERT_TRUE(removed == "a,c,d" || removed == "a,b,d") << static_cast<const char*>(removed);
    }
    // With two items there is nothing between the ends, and the text comes back unchanged. With
    // three, b is the sole candidate and no draw is spent on choosing it.
    EXPECT_EQ(removeRandomItem("a,b"), CString("a,b"));
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(removeRandomItem("a,b,c"), CString("a,c")); }), 0);

    int items[5] = {0, 1, 2, 3, 4};
    CObList list;
    // The list stores addresses into the array, so the array must outlive it.
    for (int& item : items)
        list.AddTail(&item);
    seedStdRandom(5);
    scramble(list);
    ASSERT_EQ(list.count(), 5);
    std::set<int*> after;
    CPtrList::Position position = list.headPosition();
    while (position)
        after.insert(static_cast<int*>(list.GetNext(position)));
    // Collected as a set of addresses: five distinct ones mean that no item was dropped or
    // repeated.
    EXPECT_EQ(after.size(), 5u);
    // Five items cost four draws, one fewer than the list is long.
    EXPECT_EQ(stdRandomDrawsMade([&] { scramble(list); }), 4);
}

// Two items a line, drawn: the picture kept for a look shows two lines of two.
TEST(MChoices, OrderedListsDraw)
{
    const MMathList items[] = {MMathList(MMathObject("first")), MMathList(MMathObject("second")),
                               MMathList(MMathObject("third")), MMathList(MMathObject("fourth"))};
    MMathList twoLines = randomlyOrderLists(items, 4, 2, 0);
    MMathList oneLine = randomlyOrderLists(items, 4, 0, 0);
    const QImage wrapped = twoLines.getAsImage(96, 0.1);
    const QImage flat = oneLine.getAsImage(96, 0.1);
    ASSERT_FALSE(wrapped.isNull());
    // A margin of 12 pixels keeps a small difference in height from passing for a second line.
    EXPECT_GT(wrapped.height(), flat.height() + 12);
    EXPECT_LT(wrapped.width(), flat.width());
    EXPECT_TRUE(wrapped.save(vnArtefactFolder() + QStringLiteral("/ordered-lists.png")));
}

// The window holds the answer at any of its places alike, inside the bounds where they leave room; a bound
// the answer lies beyond bounds nothing, and an answer that is no number leaves the bounds.
TEST(MChoices, ChoiceWindowHoldsTheAnswerAnywhereInside)
{
    const struct
    {
        const char* name;
        double answer;
        long width, lower, upper;
        // The low ends run from answer - width, rounded up, to the answer rounded down, and are
        // then cut by the bounds. For 2.5 and a width of 4 that is -1 to 2. For 15 and a width of
        // 8 it would be 7 to 15, but a high end of at most 16 stops it at 8.
        long firstLow, lastLow;
    } rows[] = {
        {"room both sides", 3, 8, -16, 16, -5, 3},
        {"a fraction between wholes", 2.5, 4, -16, 16, -1, 2},
        {"near the lower bound", -15, 8, -16, 16, -16, -15},
        {"near the upper bound", 15, 8, -16, 16, 7, 8},
        {"beyond the upper bound", 40, 8, -16, 16, 32, 40},
        {"beyond the lower bound", -40.5, 8, -16, 16, -48, -41},
        {"a width of 0 counts as 1", 0, 0, -16, 16, -1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<long, int> lows;
        // Seeded once a row, so the 400 windows come from one continuing stream.
        vnSrand(17);
        for (int n = 0; n < 400; ++n) {
            const MChoiceWindow window = drawChoiceWindow(row.answer, row.width, row.lower, row.upper);
            EXPECT_EQ(window.high - window.low, std::max(1L, row.width));
            EXPECT_LE(double(window.low), row.answer);
            EXPECT_GE(double(window.high), row.answer);
            ++lows[window.low];
        }
        EXPECT_EQ(lows.begin()->first, row.firstLow);
        EXPECT_EQ(lows.rbegin()->first, row.lastLow);
        // As many different low ends as the range has whole numbers, so none is skipped.
        EXPECT_EQ(long(lows.size()), row.lastLow - row.firstLow + 1);
        // Each low end must come up more than half its even share: with nine of them the share is
        // 44 and the limit 22.
        for (const auto& [low, times] : lows)
            EXPECT_GT(times, 400 / int(lows.size()) / 2) << "low bound " << low;
    }
    const MChoiceWindow none = drawChoiceWindow(std::nan(""), 8, -4, 4);
    EXPECT_EQ(none.low, -4);
    EXPECT_EQ(none.high, 4);
    // Bounds 0 to 3 cannot hold a width of 8. The window starts at the lower bound and runs past
    // the upper one instead of shrinking.
    const MChoiceWindow narrow = drawChoiceWindow(1, 8, 0, 3);
    EXPECT_EQ(narrow.low, 0);
    EXPECT_EQ(narrow.high, 8);
}

// A number moved into the window keeps its form: the fraction its denominator, the decimal its places; it
// lands on every whole shift that fits alike, and one that no shift brings in stays as it was.
TEST(MChoices, NumbersMoveIntoTheWindowByWholeNumbers)
{
    const struct
    {
        const char* name;
        MExpression value;
        // What the printed result must end with, which shows that the value kept its form and was
        // not turned into another kind of number.
        const char* tail;
    } rows[] = {
        {"whole", MExpression(3L), ""},
        {"fraction", MExpression(7L) / MExpression(4L), "/ 4"},
        {"decimal", MExpression(2.35), ".35"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<double, int> landed;
        vnSrand(3);
        for (int n = 0; n < 300; ++n) {
            const MExpression moved = movedIntoWindow(row.value, MChoiceWindow{20, 24});
            double v = 0;
            ASSERT_TRUE(moved.evaluateAt(0.0, v, 0));
            EXPECT_GE(v, 20);
            EXPECT_LE(v, 24);
            EXPECT_TRUE(QString(moved.print()).endsWith(QString::fromLatin1(row.tail)))
                << QString(moved.print()).toStdString();
            ++landed[v];
        }
        // The window 20 to 24 takes 3 to five places, 20 through 24, but 7/4 to four, 20.75
        // through 23.75, and 2.35 likewise to four. An even spread over 300 draws gives 60 or 75
        // each, well above the 30 asked below.
        EXPECT_GE(landed.size(), 4u);
        for (const auto& [value, times] : landed)
            EXPECT_GT(times, 30) << value;
    }
    double v = 0;
    // Whole shifts bring 0.5 to 2.5 or 3.5 but never to 3, so it stays where it was.
    EXPECT_TRUE(movedIntoWindow(MExpression(0.5), MChoiceWindow{3, 3}).evaluateAt(0.0, v, 0));
    EXPECT_DOUBLE_EQ(v, 0.5);
}

// The chances of what roundNicely gives add to 1 and are how often it gives each.
TEST(MChoices, RoundNicelyOutcomesAreItsOwnFrequencies)
{
    for (const int value : {1, 37, 73, 146, 2718}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        const std::vector<std::pair<int, double>> outcomes = roundNicelyOutcomes(value, 40);
        double sum = 0;
        for (const auto& outcome : outcomes)
            sum += outcome.second;
        EXPECT_NEAR(sum, 1, 1e-12);
        vnSrand(value);
        std::map<int, int> seen;
        const int draws = 20000;
        for (int n = 0; n < draws; ++n)
            ++seen[roundNicely(value, 40)];
        // With 20000 draws the standard deviation of a frequency is at most about 0.0035, so 0.015
        // allows over four of them.
        for (const auto& [result, chance] : outcomes)
            EXPECT_NEAR(double(seen[result]) / draws, chance, 0.015) << result;
        // The reverse check: a result that was drawn but has no listed chance would slip past the
        // loop above.
        for (const auto& [result, count] : seen) {
            EXPECT_TRUE(std::any_of(outcomes.begin(), outcomes.end(),
                                    [result = result](const auto& o) { return o.first == result; }))
                << result << " drawn " << count << " times";
        }
    }
}
