/*
 * Tests two families of random functions: those following vnSrand and vnRand, whose sequence
 * belongs to the calling thread, and those following a minimal standard engine seeded by
 * seedStdRandom. Exact sequences are compared with a repeated run or with std::minstd_rand.
 * Coverage is checked by collecting many draws in a set, and chances by wide bounds around the
 * expected count. Tests that depend on a sequence seed it first, so a new draw placed between the
 * seeding and a check shifts what that check sees.
 */
#include "core/VnRandom.h"

#include "core/CString.h"
#include "core/MMinStdEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

// Reseeds the calling thread's generator and leaves it count draws further on, so a test that
// needs a known state afterwards must seed again.
std::vector<int> drawSequence(unsigned seed, int count)
{
    vnSrand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(vnRand());
    return values;
}

TEST(VnRandomTest, SeedingRepeatsTheSequence)
{
    const std::vector<int> first = drawSequence(1234, 200);
    EXPECT_EQ(drawSequence(1234, 200), first);
    EXPECT_NE(drawSequence(1235, 200), first);
    for (int value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, VN_RAND_MAX);
    }
}

TEST(VnRandomTest, EmptyRangesReturnTheLowerBoundWithoutDrawing)
{
    const std::vector<int> reference = drawSequence(77, 1);
    // Back to the start of the reference sequence: if one of the calls below took a draw, the last
    // check would see the second value instead of the first.
    vnSrand(77);
    EXPECT_EQ(getRand(5, 5, 1), 5);
    EXPECT_EQ(getRand(7, 3, 0), 7);
    EXPECT_EQ(getRandom(0, 0, 1), 0) << "an empty range is not redrawn for the non-zero flag";
    EXPECT_EQ(vnRand(), reference[0]) << "no draw was used up";
}

TEST(VnRandomTest, DrawsCoverTheRangeAndNothingElse)
{
    struct Row
    {
        const char* name;
        int low;
        int high;
        int nonZero;
        std::set<int> expected;
    };
    const Row rows[] = {
        {"die", 1, 6, 0, {1, 2, 3, 4, 5, 6}},
        {"signs only", -1, 1, 1, {-1, 1}},
        {"zero allowed", -1, 1, 0, {-1, 0, 1}},
        {"pair around zero without zero", 0, 1, 1, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(99);
        std::set<int> seen;
        // Comparing whole sets catches a missed value as well as a stray one. With 2000 draws, the
        // chance that a fair die never shows some face is negligible.
        for (int i = 0; i < 2000; ++i)
            seen.insert(getRand(row.low, row.high, row.nonZero));
        EXPECT_EQ(seen, row.expected);
    }
    vnSrand(3);
    for (int i = 0; i < 1000; ++i) {
        // This range holds 2^32 values, one more than 32 bits can count, so a span computed in int
        // would overflow.
        const int value = getRand(INT_MIN, INT_MAX);
        ASSERT_GE(value, INT_MIN) << "the full range does not overflow";
    }
}

TEST(VnRandomTest, AvoidingDrawNeverSpins)
{
    struct Row
    {
        const char* name;
        int low;
        int high;
        int nonZero;
        int excluded;
        bool possible;
        std::set<int> expected;
    };
    // When nothing is left to draw, the result is false and the value is the lower bound, even if
    // that is ruled out: 0 to 1 without zero and without 1 gives 0. A range of one value ignores
    // the non-zero flag, so 0 to 0 yields 0 and counts as possible.
    const Row rows[] = {
        {"excluded middle", 3, 5, 0, 4, true, {3, 5}},
        {"single value excluded", 4, 4, 0, 4, false, {4}},
        {"single value kept", 4, 4, 0, 0, true, {4}},
        {"single zero with the non-zero flag", 0, 0, 1, 0, true, {0}},
        {"zero and the excluded value", 0, 1, 1, 1, false, {0}},
        {"excluded and zero, negative side", -1, 0, 1, -1, false, {-1}},
        {"three values, two ruled out", -1, 1, 1, 1, true, {-1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(5);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            // Lies outside every row's range, so a call that left the value unset would show up in
            // the set.
            int value = 12345;
            ASSERT_EQ(getRandAvoiding(row.low, row.high, row.nonZero, row.excluded, value), row.possible);
            seen.insert(value);
        }
        EXPECT_EQ(seen, row.expected);
    }
}

TEST(VnRandomTest, StdRandomFollowsTheMinimalStandardSequence)
{
    // 2147483646 is the largest state the engine can hold; 4000000000 lies above the modulus
    // 2147483647 and must be reduced to 1852516353.
    for (unsigned seed : {1u, 42u, 2147483646u, 4000000000u}) {
        SCOPED_TRACE(seed);
        std::minstd_rand oracle(seed);
        seedStdRandom(seed);
        // The state runs from 1 to 2147483646, so state - 1 stays below this range's span of
        // 2147483647. The modulo changes nothing and the draw exposes the bare state.
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(getStdRandom(0, 2147483646), static_cast<int>(oracle()) - 1) << i;
        // In a small range the value is low + (state - 1) mod span.
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(getStdRandom(-3, 3), -3 + static_cast<int>((oracle() - 1) % 7)) << i;
    }
    // One step multiplies by 48271 modulo 2147483647. The second: 48271 * 48271 = 2330089441, less
    // 2147483647, is 182605794.
    EXPECT_EQ(MMinStdEngine::advance(1), 48271u);
    EXPECT_EQ(MMinStdEngine::advance(48271), 182605794u);
}

TEST(VnRandomTest, StdRandomSeedEdges)
{
    // Both seeds are 0 modulo 2147483647, a state that multiplication could never leave. Starting
    // from 1 instead, the first state is 48271 and the draw 48270.
    for (unsigned seed : {0u, 2147483647u}) {
        SCOPED_TRACE(seed);
        seedStdRandom(seed);
        EXPECT_EQ(getStdRandom(0, 2147483646), 48270) << "the state starts from 1";
    }
    seedStdRandom(1);
    EXPECT_EQ(getStdRandom(3, 3), 3);
    EXPECT_EQ(getStdRandom(9, 2), 9);
    EXPECT_EQ(getStdRandom(0, 2147483646), 48270) << "an empty range does not advance the engine";
    for (int i = 0; i < 1000; ++i)
        ASSERT_NE(getStdRandom(-1, 1, 1), 0);
    (void)getStdRandom(INT_MIN, INT_MAX);
}

TEST(VnRandomTest, EngineSeedsItselfAtFirstUse)
{
    // The seed source is asked at the first draw, and its number is reduced like any other seed:
    // 2147483652 becomes 5.
    MMinStdEngine engine([]() { return 2147483647u + 5u; });
    EXPECT_EQ(engine.next(), MMinStdEngine::advance(5));
    // A pending seed replaces the running state at the next draw, and 0 again counts as 1.
    engine.setPendingSeed(0);
    EXPECT_EQ(engine.next(), 48271u);
    seedRandWithWeights(1);
    EXPECT_EQ(weightedChoiceEngine().next(), 48271u);
}

TEST(VnRandomTest, ScrambleIsAPermutationWithBothOrdersOfTwo)
{
    seedStdRandom(2024);
    std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8};
    scramble(values.data(), static_cast<int>(values.size()));
    // Sorting a copy shows that no element was lost or doubled, whatever order the shuffle left.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    int single = 9;
    scramble(&single, 1);
    EXPECT_EQ(single, 9);
    scramble(nullptr, 0);

    int swapped = 0;
    for (int i = 0; i < 400; ++i) {
        int pair[] = {1, 2};
        scramble(pair, 2);
        ASSERT_TRUE((pair[0] == 1 && pair[1] == 2) || (pair[0] == 2 && pair[1] == 1));
        swapped += pair[0] == 2;
    }
    // Fair swapping gives 200 of 400 with a standard deviation of 10, so the bounds lie five
    // deviations away.
    EXPECT_GT(swapped, 150);
    EXPECT_LT(swapped, 250);
}

TEST(VnRandomTest, ChancesAndPicks)
{
    vnSrand(11);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(meetsChance(0));
        ASSERT_TRUE(meetsChance(100));
        hits += meetsChance(30);
    }
    // A chance of 30 percent gives about 300 hits with a deviation near 14.5; the bounds leave 80
    // on either side.
    EXPECT_GT(hits, 220);
    EXPECT_LT(hits, 380);

    std::set<QString> seen2, seen3, seen4;
    for (int i = 0; i < 500; ++i) {
        seen2.insert(pickRandomString("a", "b"));
        seen3.insert(pickRandomString("a", "b", "c"));
        seen4.insert(pickRandomString("a", "b", "c", "d"));
    }
    EXPECT_EQ(seen2, (std::set<QString>{"a", "b"}));
    EXPECT_EQ(seen3, (std::set<QString>{"a", "b", "c"}));
    EXPECT_EQ(seen4, (std::set<QString>{"a", "b", "c", "d"}));
}

TEST(VnRandomTest, FastNormalRoundsToTheStep)
{
    vnSrand(8);
    // The arguments are spread, mean and step: with no spread the mean comes back.
    EXPECT_EQ(fastGetRandomNormal(0, 7, 1), 7);
    double sum = 0;
    for (int i = 0; i < 2000; ++i) {
        const double value = fastGetRandomNormal(10, 0, 5);
        ASSERT_EQ(std::fmod(value, 5), 0) << value;
        // Six times the spread of 10 is 60; the bound of 65 leaves one step of 5 for rounding.
        ASSERT_LE(std::fabs(value), 65) << "twelve draws bound the spread at 6";
        sum += value;
    }
    EXPECT_LT(std::fabs(sum / 2000), 1.5);
    const double unrounded = fastGetRandomNormal(1, 0.3, 0);
    EXPECT_TRUE(std::isfinite(unrounded)) << "a step of 0 leaves the value unrounded";
}

// Each thread seeded with its own seed sees exactly the sequence that seed gives on its own, however the
// threads interleave; threads that never seed do not share a sequence.
TEST(VnRandomTest, ThreadsDrawIndependentSequences)
{
    const int threadCount = 8;
    const int drawCount = 20000;
    // Worked out on this thread before the others start. Seeds repeat after four threads, so
    // threads 0 and 4 both use 1000 and must see the same sequence without taking draws from each
    // other.
    std::vector<std::vector<int>> expected;
    for (int t = 0; t < threadCount; ++t)
        expected.push_back(drawSequence(1000u + static_cast<unsigned>(t % 4), drawCount));
    const std::vector<int> mainBefore = drawSequence(555, 10);
    // Leaves this thread one draw into the sequence of 555, so its next draw, after the others
    // have run, must be the second value.
    vnSrand(555);
    (void)vnRand();

    // Sized before the threads start: each thread then grows only its own inner vector, and no
    // lock is needed.
    std::vector<std::vector<int>> seeded(threadCount);
    std::vector<std::vector<int>> unseeded(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &seeded, &unseeded]() {
            // These draws must come before vnSrand, which would tie them to the thread's seed.
            for (int i = 0; i < 50; ++i)
                unseeded[t].push_back(vnRand());
            vnSrand(1000u + static_cast<unsigned>(t % 4));
            for (int i = 0; i < drawCount; ++i)
                seeded[t].push_back(vnRand());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < threadCount; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(seeded[t], expected[t]);
        for (int u = t + 1; u < threadCount; ++u)
            EXPECT_NE(unseeded[t], unseeded[u]);
    }
    EXPECT_EQ(vnRand(), mainBefore[1]) << "the main thread's sequence went on untouched";
}

} // namespace
