/*
 * Writes statements that objects are perpendicular, parallel or congruent, and checks both the
 * joining signs and the random order of the objects. Each statement comes back as a math list,
 * which is flattened to a string so that orders can be compared and counted. Reseeding before each
 * call makes the order depend on the seed alone. The number of draws is checked as well, since one
 * more or fewer would change whatever is drawn afterwards from the same seed.
 */
#include "problemkit/MStatements.h"

#include "KitDraws.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MNotationWriters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Each object's text ends in a bar, so the split into objects shows as well as the words. A figure
// gives its manual edit format, or ~ when that is empty.
std::string textOf(const MMathList& list)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i) {
        const MMathFigure* figure = list[i]->getFigure();
        const CString piece = figure ? (figure->getSpecialManualEditFormat().IsEmpty()
                                            ? CString("~")
                                            : figure->getSpecialManualEditFormat())
                                     : list[i]->print();
        text += std::string(static_cast<const char*>(piece), std::size_t(piece.GetLength())) + "|";
    }
    return text;
}

MMathList named(const char* text)
{
    return MMathList(MMathObject(text));
}

TEST(Statements, TwoObjectsJoinedBySignInEitherOrder)
{
    MMathList a = named("a");
    MMathList b = named("b");
    std::map<std::string, int> seen;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        const bool swapped = vnRand() % 100 < 50;
        // Seeding again rewinds the generator, so the writer meets the same first draw that
        // predicted the swap.
        vnSrand(seed);
        const std::string perpendicular = textOf(writeArePerpendicular(a, b));
        EXPECT_EQ(perpendicular, swapped ? "b| \xE2\x8A\xA5 |a|" : "a| \xE2\x8A\xA5 |b|");
        ++seen[perpendicular];
    }
    EXPECT_EQ(seen.size(), 2u);
    for (const auto& order : seen)
        EXPECT_GT(order.second, 150) << order.first;
    // The writer must leave its arguments as they were, or later passes would start from altered
    // lists.
    EXPECT_EQ(textOf(a), "a|");

    vnSrand(3);
    const MMathList parallel = writeAreParallel(a, b);
    EXPECT_EQ(parallel.count(), 3);
    EXPECT_EQ(parallel[1]->print(), CString(" || "));

    EXPECT_EQ(vnRandDrawsMade([&] { writeAreCongruent(a, b); }), 1);
    const MMathList congruent = writeAreCongruent(a, b);
    // The congruence sign is a figure with a space object on each side, making five objects where
    // the parallel statement has three.
    ASSERT_EQ(congruent.count(), 5);
    EXPECT_EQ(congruent[1]->print(), CString(" "));
    EXPECT_EQ(congruent[2]->getType(), MMathObject::shapeType);
    EXPECT_EQ(congruent[3]->print(), CString(" "));
}

TEST(Statements, ThreeAndFourInEveryOrderEvenly)
{
    const MMathList a = named("a"), b = named("b"), c = named("c"), d = named("d");
    std::map<std::string, int> threes;
    std::map<std::string, int> fours;
    for (unsigned seed = 1; seed <= 2400; ++seed) {
        vnSrand(seed);
        const MMathList three = writeAreParallel(a, b, c);
        ASSERT_EQ(three.count(), 5);
        EXPECT_EQ(three[1]->print(), CString(" || "));
        EXPECT_EQ(three[3]->print(), CString(" || "));
        ++threes[textOf(three)];
        vnSrand(seed);
        const MMathList four = writeAreCongruent(a, b, c, d);
        // Four names with three gaps of space, sign, space: 4 + 3 * 3 = 13.
        ASSERT_EQ(four.count(), 4 + 3 * 3);
        ++fours[textOf(four)];
    }
    EXPECT_EQ(threes.size(), 6u);
    // 2400 seeds over 6 orders give 400 each on average, and over the 24 orders of four names 100
    // each.
    for (const auto& order : threes)
        EXPECT_NEAR(order.second, 400, 100) << order.first;
    EXPECT_EQ(fours.size(), 24u);
    for (const auto& order : fours)
        EXPECT_NEAR(order.second, 100, 50) << order.first;
    EXPECT_EQ(vnRandDrawsMade([&] { writeAreCongruent(a, b, c); }), 1);
    EXPECT_EQ(vnRandDrawsMade([&] { writeAreCongruent(a, b, c, d); }), 2);
}

TEST(Statements, ShuffleOfThreeFollowsItsTable)
{
    const char* const orders[6] = {"abc", "acb", "bac", "bca", "cab", "cba"};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        char a = 'a', b = 'b', c = 'c';
        const int r = firstDraw(seed) % 6;
        vnSrand(seed);
        scramble(a, b, c);
        SCOPED_TRACE(r);
        // The remainder picks the row: 3 must leave b, c, a in the three variables.
        EXPECT_EQ(std::string({a, b, c}), orders[r]);
    }
}

} // namespace
