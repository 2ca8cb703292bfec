/*
 * Exercises a four-part version number: printing it, reading it from text, packing it into one int
 * and comparing it. Tables of rows fix the exact text forms and the treatment of odd input. Two
 * loops with seeded random values then check that print and fromString undo each other and that
 * arbitrary text is survived. Extreme parts are included because both reading and packing must
 * hold their results within int.
 */
#include "core/MVersion.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

namespace {

TEST(MVersionTest, PrintShowsTheSignificantParts)
{
    struct Row
    {
        const char* name;
        MVersion version;
        int minParts;
        const char* expected;
    };
    // Parts behind the first are padded to two digits, and wider ones stay whole. The minimum can
    // only add parts: a non-zero part further right brings in all before it, so 3, 7, 0, 1 with a
    // minimum of 1 prints as 3.07.00.01. More than four parts gives an error text.
    const Row rows[] = {
        {"minor padded", MVersion(3, 7, 0, 0), 1, "3.07"},
        {"two parts asked", MVersion(3, 7, 0, 0), 2, "3.07"},
        {"three parts asked", MVersion(3, 7, 0, 0), 3, "3.07.00"},
        {"revision forces four", MVersion(3, 7, 0, 1), 1, "3.07.00.01"},
        {"build forces three", MVersion(3, 7, 12, 0), 0, "3.07.12"},
        {"all zero", MVersion(0, 0, 0, 0), 0, "0"},
        {"wide parts unpadded", MVersion(10, 123, 4567, 0), 2, "10.123.4567"},
        {"too many parts", MVersion(1, 2, 3, 4), 5, "Error MVersion::print(5) (1, 2, 3, 4)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.version.print(row.minParts), CString(row.expected));
    }
}

TEST(MVersionTest, FromStringReadsDottedParts)
{
    struct Row
    {
        const char* name;
        const char* text;
        bool result;
        MVersion expected;
    };
    // The nines serve two checks: a refused text must leave them in place, and a short text must
    // replace the parts it lacks with zeros.
    const MVersion unchanged(9, 9, 9, 9);
    // An empty piece at the start counts as 0, so ".5" gives 0, 5. One in the middle is skipped,
    // so "2..3" gives 2, 3.
    const Row rows[] = {
        {"full", "3.7.1.2", true, MVersion(3, 7, 1, 2)},
        {"leading point", ".5", true, MVersion(0, 5, 0, 0)},
        {"empty pieces skipped", "2..3", true, MVersion(2, 3, 0, 0)},
        {"empty text", "", false, unchanged},
        {"non-numeric first part", "x.1", true, MVersion(0, 1, 0, 0)},
        {"trailing text after digits", "4beta.2", true, MVersion(4, 2, 0, 0)},
        {"only four parts read", "1.2.3.4.5", true, MVersion(1, 2, 3, 4)},
        {"only points", "...", true, MVersion(0, 0, 0, 0)},
        {"huge parts held to int", "99999999999.-99999999999", true, MVersion(INT_MAX, INT_MIN, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MVersion version = unchanged;
        EXPECT_EQ(version.fromString(row.text), row.result);
        EXPECT_EQ(version, row.expected) << version.print(4).operator const char*();
    }
}

TEST(MVersionTest, PrintAndFromStringRoundTrip)
{
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937 random(20240101u);
    std::uniform_int_distribution<int> part(0, 99);
    for (int i = 0; i < 500; ++i) {
        const MVersion original(part(random), part(random), part(random), part(random));
        MVersion read(0, 0, 0, 0);
        ASSERT_TRUE(read.fromString(original.print(4)));
        ASSERT_EQ(read, original) << original.print(4).operator const char*();
    }
}

TEST(MVersionTest, FromStringSurvivesRandomText)
{
    std::mt19937 random(7u);
    std::uniform_int_distribution<int> length(0, 24);
    const char alphabet[] = "0123456789....-+ xe\t\xff";
    // The array size includes the terminating null, so the last usable index is the size less 2:
    // 21 characters give a size of 22 and indexes 0 to 20.
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 2);
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        MVersion version(1, 1, 1, 1);
        if (!version.fromString(text.c_str())) {
            EXPECT_EQ(version, MVersion(1, 1, 1, 1));
        }
        // The results are not checked; the calls only have to cope with whatever parts the text
        // produced.
        version.toInt();
        version.print(0);
    }
}

TEST(MVersionTest, ToIntLeavesOutTheRevision)
{
    EXPECT_EQ(MVersion(3, 7, 1, 9).toInt(), 3 * 10000 + 7 * 100 + 1);
    EXPECT_EQ(MVersion(3, 7, 0, 0).toInt(), 30700);
    // The weighted sum does not fit an int here, so it has to stop at the limit instead of
    // wrapping round.
    EXPECT_EQ(MVersion(INT_MAX, INT_MAX, INT_MAX, 0).toInt(), INT_MAX);
    EXPECT_EQ(MVersion(INT_MIN, 0, 0, 0).toInt(), INT_MIN);
}

TEST(MVersionTest, OrderIsPartByPart)
{
    // The first pair differs only in the last part, and the second shows that a higher part
    // outweighs it: 3, 7, 0, 1 is below 3, 8, 0, 0.
    const MVersion ordered[] = {MVersion(3, 7, 0, 0), MVersion(3, 7, 0, 1), MVersion(3, 8, 0, 0),
                                MVersion(4, 0, 0, 0)};
    for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ordered[i] < ordered[i + 1]);
        EXPECT_TRUE(ordered[i + 1] > ordered[i]);
        EXPECT_TRUE(ordered[i] <= ordered[i + 1]);
        EXPECT_FALSE(ordered[i] >= ordered[i + 1]);
        EXPECT_TRUE(ordered[i] != ordered[i + 1]);
    }
    const MVersion a(2, 1, 0, 5);
    const MVersion b(2, 1, 0, 5);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a <= b && a >= b);
    EXPECT_FALSE(a < b || a > b);
}

TEST(MVersionTest, SetAndIsZero)
{
    MVersion version(0, 0, 0, 1);
    EXPECT_FALSE(version.isZero());
    version.set(0, 0, 0, 0);
    EXPECT_TRUE(version.isZero());
    version.set(3, 7, 0, 0);
    EXPECT_EQ(version, MVersion(3, 7, 0, 0));
}

} // namespace
