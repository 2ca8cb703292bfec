/*
 * Seeds the random stream and checks the letters drawn for diagrams: which may appear, how they
 * follow one another, and what comes back when a request cannot be met. One helper measures how
 * far a call moved the shared vnRand stream, the other tells whether letters run in one direction.
 * Polygon names and triangle lettering are checked as well.
 */
#include "problemkit/MDiagramLetters.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// How many vnRand draws the call made, from the position of the stream after it.
template <class Call>
int drawsMadeBy(Call call)
{
    // The stream is replayed from the same seed until the value drawn after the call turns up; the
    // number of values passed on the way is the count, and -1 means it was not met within 1000
    // draws.
    vnSrand(77);
    call();
    const int next = vnRand();
    vnSrand(77);
    for (int draws = 0; draws < 1000; ++draws) {
        if (vnRand() == next)
            return draws;
    }
    return -1;
}

bool isRun(const CString& letters)
{
    // The first step sets the direction for the rest: "CBA" passes, "ABA" fails at its second
    // step. Strings of zero or one letter pass without entering the loop.
    for (int i = 1; i < letters.GetLength(); ++i) {
        if (std::abs(letters[i] - letters[i - 1]) != 1 ||
            letters[i] - letters[i - 1] != letters[1] - letters[0])
            return false;
    }
    return true;
}

TEST(DiagramLetters, RunsAvoidOAndTheExclusion)
{
    int descending = 0;
    const int trials = 2000;
    for (int seed = 1; seed <= trials; ++seed) {
        vnSrand(unsigned(seed));
        const CString three = getRandomDiagramLetters(3, "O");
        ASSERT_EQ(three.GetLength(), 3) << seed;
        EXPECT_LT(three.Find('O'), 0) << seed;
        EXPECT_TRUE(isRun(three)) << seed << " " << static_cast<const char*>(three);
        descending += three[0] > three[1];
        const CString two = getRandomDiagramLetters(2, "ab");
        EXPECT_LT(two.Find('A'), 0) << seed;
        EXPECT_LT(two.Find('B'), 0) << seed;

        CString first = "keep";
        CString second = "keep";
        getRandomDiagramLetters(3, first, 1, second, "OX");
        ASSERT_EQ(first.GetLength(), 3);
        ASSERT_EQ(second.GetLength(), 1);
        // Joining both groups with the exclusion lets one test catch a letter repeated in a group,
        // shared by the groups or excluded.
        EXPECT_FALSE(hasDuplicateCharacters(first + second + "OX")) << seed;
    }
    // Descending runs must number about 520 to 680 of the 2000.
    EXPECT_NEAR(double(descending) / trials, 0.30, 0.04);
}

TEST(DiagramLetters, ImpossibleRequestsEndWithoutSpinning)
{
    EXPECT_EQ(getRandomDiagramLetters(26, ""), CString());
    EXPECT_EQ(getRandomDiagramLetters(-1, ""), CString());
    EXPECT_EQ(drawsMadeBy([] { EXPECT_EQ(getRandomDiagramLetters(0, ""), CString()); }), 2);

    struct Row
    {
        const char* name;
        int count;
        const char* exclusion;
    };
    // Every run of 15 letters holds O; a repeated letter can never pass; the exclusion may block every run.
    const Row rows[] = {
        {"fifteen letters", 15, ""},
        {"twenty-five letters", 25, ""},
        {"repeated exclusion", 2, "AA"},
        {"blocked runs", 12, "L"},
    };
    // For 12 letters without L, starts A to L take in L and starts M to O take in O, so no run is
    // left. Such requests must return before touching the stream.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            drawsMadeBy([&] { EXPECT_EQ(getRandomDiagramLetters(row.count, row.exclusion), CString()); }), 0);
    }

    CString first = "keep";
    CString second = "same";
    // Failed calls must leave both strings alone. 20 + 6 exceeds the 25 letters without O, and two
    // runs of 12 don't fit in the 14 letters before O and the 11 after it.
    getRandomDiagramLetters(20, first, 6, second, "");
    getRandomDiagramLetters(3, first, 2, second, "QQ");
    getRandomDiagramLetters(12, first, 12, second, "");
    EXPECT_EQ(first, CString("keep"));
    EXPECT_EQ(second, CString("same"));
}

TEST(DiagramLetters, NamesAndTriangleSets)
{
    EXPECT_EQ(hasDuplicateCharacters("ABA"), 1);
    EXPECT_EQ(hasDuplicateCharacters("ABC"), 0);
    EXPECT_EQ(hasDuplicateCharacters(""), 0);
    EXPECT_EQ(rotateLeft("ABC"), CString("BCA"));
    EXPECT_EQ(rotateLeft("A"), CString("A"));

    struct Row
    {
        int sides;
        int flags[5];
        const char* name;
    };
    const Row rows[] = {
        {7, {0, 0, 0, 0, 0}, "7-gon"},      {7, {1, 0, 0, 0, 0}, "heptagon"},
        {7, {0, 1, 0, 0, 0}, "heptagon"},   {11, {1, 1, 1, 1, 1}, "11-gon"},
        {2, {1, 1, 1, 1, 1}, ""},           {8, {0, 0, 0, 0, 0}, "octagon"},
        {12, {0, 0, 0, 0, 1}, "dodecagon"}, {10, {0, 0, 1, 0, 0}, "10-gon"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            namePolygon(row.sides, row.flags[0], row.flags[1], row.flags[2], row.flags[3], row.flags[4]),
            CString(row.name));
    }

    for (int seed = 1; seed <= 200; ++seed) {
        vnSrand(unsigned(seed));
        char sides[4] = {};
        char vertices[4] = {};
        getRandomTriangleLetters(sides, vertices);
        ASSERT_EQ(std::strlen(vertices), 3u);
        // For vertices "ABC" the sides must be "cab".
        for (int i = 0; i < 3; ++i) {
            // Side i joins vertices i and i + 1 and is named by the opposite vertex.
            EXPECT_EQ(sides[i], vertices[(i + 2) % 3] - 'A' + 'a') << seed << " " << vertices << " " << sides;
        }
    }
    char only[4] = "ABC";
    vnSrand(3);
    // A null side buffer is accepted, and the vertices may be rotated but not mirrored, so "ACB"
    // would fail.
    randomizeTriangleSideAndAngleNames(nullptr, only);
    EXPECT_TRUE(CString(only) == "ABC" || CString(only) == "BCA" || CString(only) == "CAB");
}

} // namespace
