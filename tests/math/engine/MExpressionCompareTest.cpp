/*
 * Checks the ways two expression trees can be compared: == and != judge mathematical equality,
 * treeEqualExact judges the tree as it stands, and two quicker tests judge from equality keys or
 * from values at sample points. The quicker tests are one-sided: an answer of "different" must be
 * right, while the opposite answer proves nothing and leaves the decision to a full comparison.
 * Most tests run a table of named rows, and several ask the question in both directions because
 * the answer must not depend on operand order. The pairwise tests instead build a pool of
 * expressions and compare its members with each other.
 */
#include "math/engine/MExpression.h"

#include "ExpressionTestSupport.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MExpVector2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Builds the limit of a function as x goes to 0, with the children in the order variable, point,
// function and, if wanted, side. Nothing is simplified here, so the rows decide what the
// comparison gets to see.
MExpression limit(const MExpression& function, int side)
{
    MExpression e(ETLIMIT, new MExpression("x"), new MExpression(0));
    e.children.append(new MExpression(function));
    // A side of 0 adds no fourth child. So limit(f, 0) has three children and limit(f, 5) has
    // four, and the two compare unequal even though both count as two-sided.
    if (side != 0)
        e.children.append(new MExpression(side));
    return e;
}

// Destroying the tree of a fresh expression is the shortest way to an illegal node without going
// through the parser.
MExpression illegal()
{
    MExpression e;
    e.destroyTree();
    return e;
}

TEST(MExpressionCompare, MathematicalEquality)
{
    const MExpression x("x");
    struct Row
    {
        const char* name;
        MExpression a;
        MExpression b;
        bool equal;
    };
    // Some rows rest on arithmetic: 8^(1/6) is 2^(3/6), the same as 2^(1/2); comb(5, 2) and
    // comb(5, 3) are both 10 while comb(5, 1) is 5; perm(5, 2) is 20 but perm(5, 3) is 60. Note
    // the two kinds of missing value: 0^-1 equals itself, whereas an illegal node does not even
    // equal another illegal node.
    const Row rows[] = {
        {"terms", MExpression("2x"), MExpression("2x"), true},
        {"sum order", MExpression("2x + 3"), MExpression("3 + 2x"), true},
        {"sum needing simplification", MExpression("x + x"), MExpression("2x"), true},
        {"different sums", MExpression("x + 1"), MExpression("x + 2"), false},
        {"product order", MExpression("y") * fn(ETSIN, x), fn(ETSIN, x) * MExpression("y"), true},
        {"sin x and sin y", fn(ETSIN, x), fn(ETSIN, MExpression("y")), false},
        {"sin x and cos x", fn(ETSIN, x), fn(ETCOS, x), false},
        {"numeric powers", MExpression(2) ^ (MExpression(1) / MExpression(2)),
         MExpression(8) ^ (MExpression(1) / MExpression(6)), true},
        {"different numeric powers", MExpression(2) ^ (MExpression(1) / MExpression(2)),
         MExpression(3) ^ (MExpression(1) / MExpression(2)), false},
        {"undefined numeric powers", MExpression(0) ^ MExpression(-1), MExpression(0) ^ MExpression(-1),
         true},
        {"comb(n, r) and comb(n, n - r)", fn(ETCOMBINATION, MExpression(5), MExpression(2)),
         fn(ETCOMBINATION, MExpression(5), MExpression(3)), true},
        {"comb with other r", fn(ETCOMBINATION, MExpression(5), MExpression(1)),
         fn(ETCOMBINATION, MExpression(5), MExpression(3)), false},
        {"perm is ordered", fn(ETPERMUTATION, MExpression(5), MExpression(2)),
         fn(ETPERMUTATION, MExpression(5), MExpression(3)), false},
        // 1/x has no value at 0, so simplifying leaves these limits standing.
        {"limit from the left vs two-sided", limit(MExpression(1) / x, -1), limit(MExpression(1) / x, 0), false},
        {"limits from the right", limit(MExpression(1) / x, 1), limit(MExpression(1) / x, 1), true},
        {"odd fourth children are two-sided", limit(MExpression(1) / x, 5), limit(MExpression(1) / x, 7), true},
        {"a fourth child makes another count", limit(MExpression(1) / x, 5), limit(MExpression(1) / x, 0), false},
        {"limits with a value are compared by it", limit(x, -1), limit(x, 0), true},
        {"illegal nodes", illegal(), illegal(), false},
        {"quotients", MExpression("x") / MExpression(2), MExpression("x") / MExpression(2), true},
        {"equal vectors", vector(MExpression(1), MExpression("x + x")),
         vector(MExpression(1), MExpression("2x")), true},
        {"different vectors", vector(MExpression(1), MExpression(2)), vector(MExpression(2), MExpression(1)),
         false},
        {"absolute values", fn(ETABS, MExpression("x + x")), fn(ETABS, MExpression("2x")), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Equality has to be symmetric, and != has to be its exact negation, also for illegal
        // nodes, where == is false and != is therefore true.
        EXPECT_EQ(row.a == row.b, row.equal);
        EXPECT_EQ(row.b == row.a, row.equal);
        EXPECT_EQ(row.a != row.b, !row.equal);
        // Searches pass over pairs whose keys differ, so equal ones must never differ.
        if (row.equal) {
            EXPECT_FALSE(engine::keysDiffer(engine::equalityKey(row.a), engine::equalityKey(row.b)));
        }
    }
}

TEST(MExpressionCompare, EqualityKeysNeverTellEqualExpressionsApart)
{
    // Seeding with a constant before any text is drawn lets a failing pair turn up again on the
    // next run.
    vnSrand(20261217);
    std::vector<MExpression> simplified;
    for (int k = 0; k < 60; ++k) {
        MExpression e(static_cast<const char*>(getRandomTypedText(4, 24)));
        e.simplify(nullptr);
        simplified.push_back(e);
        // The same tree not yet simplified, and its summands or factors in another order.
        MExpression again(e);
        again.resetStatuses();
        simplified.push_back(again);
        if (e.type == ETSUM || e.type == ETPRODUCT) {
            MExpression rotated(e);
            // Moving the first child to the end turns a + b + c into b + c + a. This is done for
            // sums and products alone, since swapping the children of, say, a quotient would give
            // another value.
            rotated.children.demoteToTail(0);
            simplified.push_back(rotated);
        }
    }
    // Each round above added two or three expressions, so the pool holds 120 to 180 of them, which
    // makes up to 16110 pairs. The keys are therefore computed once per expression and share its
    // index.
    std::vector<unsigned> keys;
    for (const MExpression& e : simplified)
        keys.push_back(engine::equalityKey(e));
    // Both counters cover unequal pairs and feed the closing check. With 1000 unequal pairs, more
    // than 900 must have differing keys. A pool without any unequal pair fails too, because 0 is
    // not greater than 0.
    int unequal = 0;
    int toldApart = 0;
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        // Starting at i + 1 visits each pair once and leaves out comparing an expression with
        // itself.
        for (std::size_t j = i + 1; j < simplified.size(); ++j) {
            const bool differ = engine::keysDiffer(keys[i], keys[j]);
            if (simplified[i] == simplified[j]) {
                EXPECT_FALSE(differ) << printed(simplified[i]) << " == " << printed(simplified[j]);
            } else {
                ++unequal;
                toldApart += differ ? 1 : 0;
            }
        }
    }
    // The keys are worth computing only when they tell most unequal pairs apart.
    EXPECT_GT(toldApart, unequal * 9 / 10);
}

// Here the trees must agree node by node and in the same order, with no simplifying first: x + 1
// and 1 + x differ, although == calls them equal. Illegal nodes differ as before.
TEST(MExpressionCompare, ExactTreeEquality)
{
    struct Row
    {
        const char* name;
        MExpression a;
        MExpression b;
        bool equal;
    };
    const Row rows[] = {
        {"same tree", MExpression("x + 1"), MExpression("x + 1"), true},
        {"order matters", MExpression("x + 1"), MExpression("1 + x"), false},
        {"no simplification", MExpression("x + x"), MExpression("2x"), false},
        {"illegal nodes", illegal(), illegal(), false},
        {"same vectors", vector(MExpression(1), MExpression(2)), vector(MExpression(1), MExpression(2)),
         true},
        {"types differ", fn(ETSIN, MExpression("x")), fn(ETCOS, MExpression("x")), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.a.treeEqualExact(row.b), row.equal);
    }
    MExpression withOptions("x + 1");
    // One output option and the status are changed on one side, while the nodes themselves stay
    // those of x + 1.
    withOptions.setOutputOption(MSCROSS, 0);
    withOptions.status = ESSIMPLIFIED;
    EXPECT_TRUE(withOptions.treeEqualExact(MExpression("x + 1"))) << "options and status do not count";
}

TEST(MExpressionCompare, ComparisonLeavesOperandsAlone)
{
    const MExpression a("x + x");
    const MExpression b("2x");
    // This pair is equal only after x + x has been collected to 2x, so the comparison cannot avoid
    // simplifying. Had it worked on the operand itself, a would now be a term instead of a sum.
    ASSERT_TRUE(a == b);
    EXPECT_EQ(a.type, ETSUM);
    EXPECT_EQ(a.status, ESUNSIMPLIFIED);
}

TEST(MExpressionCompare, ChildMatchingHelpers)
{
    const MExpression ab = MExpression("a") + MExpression("b");
    const MExpression ba = MExpression("b") + MExpression("a");
    const MExpression aa = MExpression("a") + MExpression("a");
    EXPECT_TRUE(checkChildrenMatch(ab, ba));
    EXPECT_FALSE(checkChildrenMatchWithSameOrder(ab, ba));
    // The first a of a + a finds its partner in a + b, but the second a is then left with b, which
    // does not match. Without the rule of single use, both would match the same child.
    EXPECT_FALSE(checkChildrenMatch(aa, ab)) << "each child of the other is used once";
    EXPECT_FALSE(checkChildrenMatch(ab, ab + MExpression("c")));
    // The functions x and y differ on purpose: the helper looks at the kind of limit and not at
    // what is inside. For nodes that are no limits it answers false, even when both are the same
    // sum.
    EXPECT_TRUE(limitsAreOfSameType(limit(MExpression("x"), 0), limit(MExpression("y"), 0)));
    EXPECT_FALSE(limitsAreOfSameType(ab, ab));
}

} // namespace

namespace {

// Whatever simplification decides, expressions called equal must have equal values everywhere.
TEST(MExpressionCompare, EqualExpressionsHaveEqualValues)
{
    // The list mixes ways of writing a few values. For example (x + 1) - (x - 1), 4/2 and 2 are
    // all 2, and 2(x + 1) + 1 is 2x + 3, while 2x + 4 is close to these but equal to none.
    const MExpression candidates[] = {
        MExpression("2x + 3"),
        MExpression("3 + 2x"),
        MExpression("x + x + 3"),
        MExpression("2(x + 1) + 1"),
        MExpression("x * 2"),
        MExpression("x + x"),
        MExpression("(x + 1) - (x - 1)"),
        MExpression(2),
        MExpression("4/2"),
        MExpression("x^2"),
        MExpression("x * x"),
        MExpression("2x + 4"),
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> point(-5.0, 5.0);
    for (const MExpression& a : candidates) {
        for (const MExpression& b : candidates) {
            // Pairs that are not called equal are skipped, so an equality that goes unnoticed does
            // not fail here. This loop looks for false equalities.
            if (!(a == b))
                continue;
            SCOPED_TRACE(printed(a) + " == " + printed(b));
            for (int k = 0; k < 4; ++k) {
                const double x = point(random);
                double va = 0;
                double vb = 0;
                ASSERT_TRUE(a.asDecimal(va, 'x', x));
                ASSERT_TRUE(b.asDecimal(vb, 'x', x));
                // The tolerance grows with the value: at 100 it is 1.01e-7, and near 0 it stays at
                // 1e-9 instead of shrinking to nothing.
                EXPECT_NEAR(va, vb, 1e-9 * (1 + std::abs(va)));
            }
        }
    }
    // These two pairs must be found equal, so the loop above cannot pass merely by comparing each
    // candidate with itself.
    EXPECT_TRUE(candidates[0] == candidates[1]);
    EXPECT_TRUE(candidates[4] == candidates[5]);
}

// Sampled values may only tell apart what no simplification could make equal (or, up to sign, opposite):
// equal values (and, up to sign, opposite ones), cancellation that rounding could hide, and anything the
// samples do not read exactly (a denominator or radicand near 0, functions, roots of negatives) all leave
// the decision to simplifying.
TEST(MExpressionCompare, SampledValuesTellApartOnlyWhatIsSurelyUnequal)
{
    struct Row
    {
        const char* name;
        const char* a;
        const char* b;
        // Clearly unequal up to sign, and clearly unequal.
        bool unequal;
        bool unequalValues;
    };
    // The first flag implies the second in each row, and they part at the negated square: at x = 1
    // the values are 4 and -4, unequal but opposite. In the cancellation row the left side is
    // exactly 1 and not 2, yet its parts reach 10000000000000000 at x = 1, where a double can lose
    // the 1, so the samples must not decide.
    const Row rows[] = {
        {"different sums", "x + 1", "x + 2", true, true},
        {"a product of functions and a cube of a sum", "abs(x)*sqrt(x)", "(a*abs(x/b) + y)^3", true, true},
        {"several letters", "a/b + c", "b/a + c", true, true},
        {"a multiplied-out square", "(x + 1)^2", "xx + 2x + 1", false, false},
        {"its negation", "(x + 1)^2", "-xx - 2x - 1", false, true},
        {"a quotient of one letter", "(x^2 - 1)/(x - 1)", "x + 1", false, false},
        {"a root and an absolute value", "sqrt(x^2)", "abs(x)", false, false},
        {"cancellation that rounding would hide", "(100000000x + 1)^2 - 10000000000000000xx - 200000000x",
         "2", false, false},
        {"a denominator that is 0", "1/(x - x)", "x", false, false},
        {"a radicand below 0", "sqrt(x - 5)", "x", false, false},
        {"a trigonometric function", "sin(x)", "x + 5", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The operands are parsed anew for each call, so no call can depend on something an
        // earlier one left in them.
        EXPECT_EQ(engine::clearlyUnequalUpToSign(MExpression(row.a), MExpression(row.b)), row.unequal);
        EXPECT_EQ(engine::clearlyUnequalUpToSign(MExpression(row.b), MExpression(row.a)), row.unequal);
        EXPECT_EQ(engine::clearlyUnequal(MExpression(row.a), MExpression(row.b)), row.unequalValues);
        EXPECT_EQ(engine::clearlyUnequal(MExpression(row.b), MExpression(row.a)), row.unequalValues);
    }
}

// Summands compared as like terms are sampled as their forms with every top-level coefficient 1, without
// making those forms: what the samples tell must be what the forms' samples tell.
TEST(MExpressionCompare, SampledFormsWithoutCoefficientsTellApartOnlyUnlikeTerms)
{
    struct Row
    {
        const char* name;
        const char* a;
        const char* b;
        bool unequal;
    };
    // Dropping the outer coefficients turns both 3x*abs(x) and -x*abs(x) into x*abs(x), so they
    // are not told apart. The 3 in 2abs(3x) is inside the function and stays: abs(3x) is 3 at x =
    // 1, while abs(x) is 1.
    const Row rows[] = {
        {"coefficients of a product", "3x*abs(x)", "-x*abs(x)", false},
        {"coefficients of a quotient", "2x/(5abs(y))", "x/abs(y)", false},
        {"a coefficient inside a function", "2abs(3x)", "abs(x)", true},
        {"a coefficient inside a sum", "(2x + 1)*abs(x)", "(x + 1)*abs(x)", true},
        {"other letters", "abs(x)*x", "abs(x)*y", true},
        {"a radicand below 0", "2sqrt(x - 5)", "sqrt(x - 6)", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression a(row.a);
        const MExpression b(row.b);
        engine::SampledForm sampledA(&a);
        engine::SampledForm sampledB(&b);
        const bool unequal = sampledA.clearlyUnequalTo(sampledB);
        EXPECT_EQ(unequal, row.unequal);
        // Coefficients are removed in place, so this works on copies and leaves a and b, which the
        // sampled forms point to, as they were.
        MExpression formOfA = a;
        MExpression formOfB = b;
        formOfA.eliminateAllTopLevelCoefficients();
        formOfB.eliminateAllTopLevelCoefficients();
        // Making the forms explicitly is the slow route to the same answer, which checks the
        // shortcut against more than the expected value in the row.
        EXPECT_EQ(engine::clearlyUnequal(formOfA, formOfB), unequal);
    }
}

} // namespace
