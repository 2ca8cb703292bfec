/*
 * Checks limits that are evaluated by direct substitution and the removal of absolute value bars
 * near the target. Each limit is a node whose children are the variable, the target, the function
 * and an optional side. Removing bars comes first where it is needed, because it rewrites the
 * function child that evaluateLimit then substitutes into. Both methods return false when they
 * cannot act, and the tests then require the tree to be unchanged. The last test feeds random
 * typed limits, many of them malformed, through both steps.
 */
#include "math/engine/MExpression.h"

#include "../engine/ExpressionShape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// side: 0 two-sided, -1 from the left, 1 from the right.
MExpression limitNode(const char* variable, const char* target, const char* function, int side)
{
    // The node starts as a two-child sum, gains its other children and becomes a limit only when
    // the list is complete. The order of children is fixed: variable 0, target 1, function 2, side
    // 3.
    MExpression node(ETSUM, new MExpression(variable), new MExpression(target));
    node.children.append(new MExpression(function));
    // A two-sided limit carries no side child at all, so it has three children and a one-sided
    // limit has four.
    if (side != 0)
        node.children.append(new MExpression(static_cast<long>(side)));
    node.type = ETLIMIT;
    node.status = ESUNSIMPLIFIED;
    return node;
}

} // namespace

TEST(MLimits, EvaluatedByDirectSubstitution)
{
    struct Row
    {
        const char* name;
        MExpression limit;
        double value;
    };
    // The third row is 1 + floor(5/2) = 1 + 2 = 3; a floor is accepted there because its argument
    // does not contain x. The last row leaves y standing, so its value column is not used.
    const Row rows[] = {
        {"x^2 + 1 at 2", limitNode("x", "2", "x^2 + 1", 0), 5},
        {"from the right", limitNode("t", "3", "t/(t + 1)", 1), 0.75},
        {"floor of a constant", limitNode("x", "1", "x + floor(5/2)", 0), 3},
        {"variable not in the function", limitNode("x", "1", "y", 0), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.limit);
        ASSERT_TRUE(e.evaluateLimit(801, nullptr, 0));
        EXPECT_NE(e.getType(), ETLIMIT);
        EXPECT_FALSE(e.containsType(ETLIMIT));
        double value = 0;
        // A result that still holds a variable has no decimal value, so only the disappearance of
        // the limit is checked for it.
        if (e.countVars(1, 1) == 0) {
            ASSERT_TRUE(e.asDecimal(value, 0, 0)) << shape(e);
            EXPECT_DOUBLE_EQ(value, row.value);
        }
    }
}

TEST(MLimits, ContextDecidesTheFinish)
{
    MExpression substitutedOnly = limitNode("x", "2", "x^2 + 1", 0);
    // With 0 as the first argument the result is only the substituted 2^2 + 1, still a sum and
    // marked unsimplified. The call with 801 further down also simplifies it.
    ASSERT_TRUE(substitutedOnly.evaluateLimit(0, nullptr, 0));
    EXPECT_EQ(substitutedOnly.status, ESUNSIMPLIFIED);
    EXPECT_EQ(substitutedOnly.getType(), ETSUM);
    double value = 0;
    ASSERT_TRUE(substitutedOnly.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 5);

    MExpression simplified = limitNode("x", "2", "x^2 + 1", 0);
    ASSERT_TRUE(simplified.evaluateLimit(801, nullptr, 0));
    EXPECT_NE(simplified.status, ESUNSIMPLIFIED);
}

TEST(MLimits, LimitsThatStayStanding)
{
    struct Row
    {
        const char* name;
        MExpression limit;
    };
    MExpression tooFew = limitNode("x", "2", "x", 0);
    // This drops the function child and leaves only the variable and the target.
    tooFew.children.deleteAt(2);
    MExpression notALimit("x^2 + 1");
    // Substituting 2 into floor(x) would give 2, although the values just left of 2 are 1. The
    // method therefore refuses a floor that contains the variable.
    const Row rows[] = {
        {"division by zero at the target", limitNode("x", "10", "x^2/(x - 10)", 0)},
        {"target at infinity", limitNode("x", "infinity", "1/x", 0)},
        {"infinity in the function", limitNode("x", "2", "x + infinity", 0)},
        {"greatest integer of the variable", limitNode("x", "2", "floor(x)", 0)},
        {"fewer than three children", tooFew},
        {"not a limit", notALimit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.limit);
        EXPECT_FALSE(e.evaluateLimit(801, nullptr, 0));
        EXPECT_TRUE(e.treeEqualExact(row.limit));
    }
}

TEST(MLimits, AbsoluteValuesResolvedNearTheTarget)
{
    struct Row
    {
        const char* name;
        int side;
        double value;
    };
    // |x|/x at 0: the left side sees x < 0, the right side x > 0.
    const Row rows[] = {{"from the left", -1, -1}, {"from the right", 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = limitNode("x", "0", "abs(x)/x", row.side);
        // The order matters: the bars go first, leaving -x/x or x/x, and simplifying cancels the
        // x. Substituting 0 before that would give 0/0, and the limit would stay standing.
        ASSERT_TRUE(e.removeAbsoluteValueInLimit());
        EXPECT_FALSE(e.containsType(ETABS));
        e.children[2]->simplify(nullptr);
        ASSERT_TRUE(e.evaluateLimit(801, nullptr, 0)) << shape(e);
        double value = 0;
        ASSERT_TRUE(e.asDecimal(value, 0, 0)) << shape(e);
        EXPECT_DOUBLE_EQ(value, row.value);
    }
}

TEST(MLimits, TwoSidedZeroArgumentNeedsBothSidesToAgree)
{
    // The sides of |x|/x at 0 disagree: the bars stay and the substituted value is undefined.
    MExpression jump = limitNode("x", "0", "abs(x)/x", 0);
    // Left of 0 the bars would become -x and right of 0 they would become x, so no single
    // replacement fits a two-sided limit.
    EXPECT_FALSE(jump.removeAbsoluteValueInLimit());
    EXPECT_FALSE(jump.evaluateLimit(801, nullptr, 0));
    EXPECT_EQ(jump.getType(), ETLIMIT);

    // |x| keeps its bars too, and still has the value 0 there.
    MExpression vee = limitNode("x", "0", "abs(x)", 0);
    EXPECT_FALSE(vee.removeAbsoluteValueInLimit());
    ASSERT_TRUE(vee.evaluateLimit(801, nullptr, 0));
    // The start value differs from the expected 0, so the comparison cannot pass on a value that
    // was never written.
    double value = -1;
    ASSERT_TRUE(vee.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 0);

    // x^2 is positive on both sides of 0: its bars go.
    MExpression square = limitNode("x", "0", "abs(x^2)/x^2", 0);
    EXPECT_TRUE(square.removeAbsoluteValueInLimit());
    EXPECT_FALSE(square.containsType(ETABS));
}

TEST(MLimits, AbsoluteValueRemovalRefusals)
{
    struct Row
    {
        const char* name;
        MExpression limit;
        bool changes;
    };
    MExpression noChildren = limitNode("x", "1", "abs(x)", 0);
    // An empty child list checks that the method looks at the number of children before it reads
    // the variable, target or function.
    noChildren.children.deleteAll();
    const Row rows[] = {
        {"negative near the target", limitNode("x", "-2", "abs(x) + abs(x - 5)", 0), true},
        {"undefined argument keeps its bars", limitNode("x", "0", "abs(1/x)", 0), false},
        {"target at infinity", limitNode("x", "infinity", "abs(x)", 0), false},
        {"two variables in the variable child", limitNode("x + y", "1", "abs(x)", 0), false},
        {"no absolute value", limitNode("x", "1", "x^2", 0), false},
        {"children lost", noChildren, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.limit);
        EXPECT_EQ(e.removeAbsoluteValueInLimit(), row.changes);
        // A refusal must leave the whole tree as it was, not just return false.
        if (!row.changes) {
            EXPECT_TRUE(e.treeEqualExact(row.limit));
        }
    }
    MExpression negative = limitNode("x", "-2", "abs(x) + abs(x - 5)", 0);
    ASSERT_TRUE(negative.removeAbsoluteValueInLimit());
    EXPECT_FALSE(negative.containsType(ETABS));
    double value = 0;
    // Near -2 both arguments are negative, so the function becomes -x - (x - 5). At -2 that is 2 +
    // 7 = 9, the same as with the bars.
    ASSERT_TRUE(negative.children[2]->asDecimal(value, 'x', -2));
    EXPECT_DOUBLE_EQ(value, 2 + 7);
}

// Typed limits of any shape, well formed or not, are handled without a sanitizer report.
TEST(MLimits, RandomTypedLimitsEnd)
{
    // Empty strings, unclosed brackets and a number in place of the variable are included on
    // purpose, so that the parser also yields damaged trees.
    const char* const variables[] = {"x", "x + y", "3", "", "abs(x)", "infinity", "(("};
    const char* const targets[] = {"0", "-2", "infinity", "1/0", "x", "sqrt(-1)", "", "lim(x, 1, x)"};
    const char* const functions[] = {
        "abs(x)/x", "x^2/(x - 10)", "floor(x)",          "abs(abs(x) - 1)", "1/abs(x - 2)",
        "abs(1/x)", "e^x",          "lim(t, 2, abs(t))", "abs(x)*abs(y)",   "",
        "abs(",     "sin(abs(x))"};
    const char* const sides[] = {"", ", 1", ", -1", ", 5", ", x"};
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round) {
        // The divisors 7, 8, 12 and 5 are the lengths of the four lists and must change with them.
        // One that is too large reads past the end, and one that is too small never picks the last
        // entries.
        const std::string typed = std::string("lim(") + variables[random() % 7] + ", " +
                                  targets[random() % 8] + ", " + functions[random() % 12] +
                                  sides[random() % 5] + ")";
        SCOPED_TRACE(typed);
        MExpression e(typed.c_str());
        e.removeAbsoluteValueInLimit();
        // The snapshot is taken after the bars were handled, so the comparison below covers only
        // what evaluateLimit does.
        const MExpression before(e);
        // A limit that has no value by substitution is left exactly as it was (illegal parts never compare
        // equal, so only legal trees are compared).
        const bool comparable = before.isCompletelyValid();
        // The call stands first in the condition so that it runs for every typed text, even where
        // the trees cannot be compared.
        if (!e.evaluateLimit(801, nullptr, 0) && comparable) {
            EXPECT_TRUE(e.treeEqualExact(before));
        }
        // The second pass starts from whatever the first left behind, either a finished value or a
        // limit still standing, and uses another first argument. A refusal must again change
        // nothing.
        MExpression copy(e);
        if (!copy.evaluateLimit(800, nullptr, 0) && e.isCompletelyValid()) {
            EXPECT_TRUE(copy.treeEqualExact(e));
        }
    }
}
