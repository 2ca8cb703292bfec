/*
 * Checks how an interval with open or closed ends is turned into other objects: a statement about
 * a variable, interval notation, or a one-element set. The ends are expressions, which may be
 * infinite, and each has its own closed flag. The tests build expected objects directly and
 * compare them with the converted ones, then cover equality and assignment of the intervals
 * themselves.
 */
#include "math/objects/MExpInterval.h"

#include "math/engine/EngineTestSupport.h"
#include "math/engine/MTerm.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

namespace {

MExpression n(long value)
{
    return MExpression(value);
}

// The sign picks the end of the number line: -1 is used for lower ends and 1 for upper ends.
MExpression infinity(long sign)
{
    return MExpression(MTerm(3, 1, sign));
}

const MExpression x("x");

} // namespace

// An infinite end drops out of the statement, and its closed flag has no effect: (-inf, 5) is
// built with a closed lower end and still gives just x < 5. The rows tie the sign codes to the
// flags: 40 and 60 are < and <=, 50 and 70 are > and >=. Two finite ends are written with the
// variable in the middle, so (2, 5] becomes 2 < x <= 5.
TEST(MExpInterval, StatementsAboutAVariable)
{
    struct Row
    {
        const char* name;
        MExpInterval interval;
        MMathObject expected;
    };
    const Row rows[] = {
        {"all reals", MExpInterval(infinity(-1), infinity(1), true, true), MMathObject("All real numbers")},
        {"[3, 3]", MExpInterval(n(3), n(3), true, true), MMathObject(MEquation(x, n(3)))},
        {"(3, 3)", MExpInterval(n(3), n(3), false, false), MMathObject(MEquation(x, n(3)))},
        {"(-inf, 5]", MExpInterval(infinity(-1), n(5), false, true), MMathObject(MInequality(x, 60, n(5)))},
        {"(-inf, 5)", MExpInterval(infinity(-1), n(5), true, false), MMathObject(MInequality(x, 40, n(5)))},
        {"[2, inf)", MExpInterval(n(2), infinity(1), true, false), MMathObject(MInequality(x, 70, n(2)))},
        {"(2, inf)", MExpInterval(n(2), infinity(1), false, true), MMathObject(MInequality(x, 50, n(2)))},
        {"(2, 5]", MExpInterval(n(2), n(5), false, true),
         MMathObject(MCompoundInequality(n(2), 40, x, 60, n(5)))},
        {"[2, 5)", MExpInterval(n(2), n(5), true, false),
         MMathObject(MCompoundInequality(n(2), 60, x, 40, n(5)))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathObject statement = row.interval.asInequality(x);
        MMathObject expected = row.expected;
        // The type is compared first, so a mismatch such as an equation in place of an inequality
        // shows up separately from a wrong bound.
        EXPECT_EQ(statement.getType(), expected.getType());
        EXPECT_TRUE(statement == expected) << text(statement.print());
    }
}

// The flags choose the surround of the list, while the ends go into a single line of three items:
// lower end, separating text, upper end. Only the type of the middle item is checked, not its
// wording.
TEST(MExpInterval, IntervalNotation)
{
    struct Row
    {
        const char* name;
        bool lowerClosed;
        bool upperClosed;
        int surround;
    };
    const Row rows[] = {{"[1, 4]", true, true, MVerticalList::BRACKET_BOTH},
                        {"[1, 4)", true, false, MVerticalList::BRACKET_PAREN},
                        {"(1, 4]", false, true, MVerticalList::PAREN_BRACKET},
                        {"(1, 4)", false, false, MVerticalList::PAREN_BOTH}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MVerticalList list = MExpInterval(n(1), n(4), row.lowerClosed, row.upperClosed).asVerticalList();
        EXPECT_EQ(list.getSurround(), row.surround);
        ASSERT_EQ(list.count(), 1);
        const MMathList& line = *list[0];
        ASSERT_EQ(line.count(), 3);
        EXPECT_EQ(line[1]->getType(), MMathObject::textType);
        MMathObject one(n(1), 0);
        MMathObject four(n(4), 0);
        EXPECT_TRUE(*line[0] == one);
        EXPECT_TRUE(*line[2] == four);
    }
    // With equal ends the line holds one solution set with one element instead of three items,
    // whether both ends are closed or both open.
    for (bool closed : {true, false}) {
        const MVerticalList single = MExpInterval(n(3), n(3), closed, closed).asVerticalList();
        ASSERT_EQ(single.count(), 1);
        ASSERT_EQ(single[0]->count(), 1);
        EXPECT_EQ((*single[0])[0]->getType(), MMathObject::solutionSetType);
        const auto* set = static_cast<const MSolutionSet*>((*single[0])[0]->getObject());
        EXPECT_EQ(set->count(), 1);
    }
    // asMathList wraps the vertical list as its single item, so the notation above is reused and
    // not spread over several items.
    const MMathList asList = MExpInterval(n(1), n(4), true, false).asMathList();
    ASSERT_EQ(asList.count(), 1);
    EXPECT_EQ(asList[0]->getType(), MMathObject::verticalListType);
}

TEST(MExpInterval, EqualityComparesEndsMathematically)
{
    // The product 2 * 3 is left unsimplified yet equals 6, so ends are compared by value and not
    // by tree. The closed flags must match as well, as the next two lines show.
    EXPECT_TRUE(MExpInterval(n(2) * n(3), n(4), true, false) == MExpInterval(n(6), n(4), true, false));
    EXPECT_FALSE(MExpInterval(n(6), n(4), true, false) == MExpInterval(n(6), n(4), false, false));
    EXPECT_TRUE(MExpInterval(n(6), n(4), true, true) != MExpInterval(n(6), n(4), true, false));
    // A default interval is (0, 0) with both ends open.
    EXPECT_TRUE(MExpInterval() == MExpInterval(n(0), n(0), false, false));
    MExpInterval self(n(1), n(2), true, false);
    // Assigning an interval to itself must keep its ends and flags.
    self = self;
    EXPECT_TRUE(self == MExpInterval(n(1), n(2), true, false));
}
