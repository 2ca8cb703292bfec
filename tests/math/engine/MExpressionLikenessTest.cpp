/*
 * Exercises the operations that compare expressions and take them apart: common factors, least
 * common multiples, like terms, the single variable of a tree, substitution and random reordering
 * of a sum. The tests mostly run tables of typed texts through one method, with the row as the
 * trace. Results are checked by shape() or treeEqualExact() where the tree itself matters, and by
 * == where another written form of the same value is accepted.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "core/VnRandom.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(MExpressionLikeness, CanFactor)
{
    struct Row
    {
        const char* typed;
        int result;
    };
    // The result is not a count of factors: 4x^2 + 8x + 4 gives 1, as 2x + 4 does, while 6x^3 - 6x
    // gives 2. A single term gives 0, and so does a quotient, even one whose denominator x^2 - 1
    // would factor alone.
    const Row rows[] = {
        {"x^2 - 1", 2},
        {"2x + 4", 1},
        {"x^2 + 1", 0},
        {"6x^3 - 6x", 2},
        {"6x^2 + 9x", 1},
        {"x + 1", 0},
        {"5", 0},
        {"2x", 0},
        {"(x + 1) / (x^2 - 1)", 0},
        // A square comes out of factoring as a power; it still factors.
        {"x^2 + 2x + 1", 2},
        {"4x^2 + 8x + 4", 1},
        {"x^3 + 3x^2 + 3x + 1", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MExpression e(row.typed);
        const std::string before = shape(e);
        EXPECT_EQ(e.canFactor(), row.result);
        EXPECT_EQ(shape(e), before) << "works on a copy";
    }
}

TEST(MExpressionLikeness, RemoveCommonFactor)
{
    struct Row
    {
        const char* typed;
        const char* factor;
        const char* rest;
    };
    // In 6x^2 + 9x the numbers share 3 and the lowest power of x is 1, so 3x comes out. The rest
    // is not factored further: x^2 - 1 stays a sum.
    const Row rows[] = {
        {"6x + 9", "3", "2x + 3"},
        {"6x^2 + 9x", "3x", "2x + 3"},
        {"6x^3 - 6x", "6x", "x^2 - 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        // The call returns the factor and leaves the remainder in e, so multiplying the two must
        // give the typed expression back.
        const MExpression factor = e.removeCommmonFactor();
        EXPECT_EQ(factor.type, ETTERM);
        EXPECT_TRUE(factor == MExpression(row.factor)) << printed(factor);
        EXPECT_TRUE(e == MExpression(row.rest)) << printed(e);
        EXPECT_TRUE(e * factor == MExpression(row.typed));
    }
    // Having factors is not enough: x^2 - 1 splits into sums but its terms share nothing, so the
    // factor is 1.
    for (const char* typed : {"x^2 + 1", "x^2 - 1", "x", "(x + 1) / 2"}) {
        SCOPED_TRACE(typed);
        MExpression e(typed);
        const MExpression factor = e.removeCommmonFactor();
        EXPECT_EQ(printed(factor), "1");
        EXPECT_TRUE(e.treeEqualExact(MExpression(typed))) << "left unchanged";
    }
}

TEST(MExpressionLikeness, FactorDenominatorAndLcm)
{
    MExpression quotient("1 / (2x + 4)");
    EXPECT_TRUE(quotient.factorDenominator());
    EXPECT_EQ(shape(*quotient.children[1]), "product(2,sum(x,2))");
    EXPECT_EQ(shape(*quotient.children[0]), "1") << "only the denominator is factored";

    // A sum is refused and left alone, although the same 2x + 4 was factored as a denominator
    // above.
    MExpression sum("2x + 4");
    EXPECT_FALSE(sum.factorDenominator());
    EXPECT_TRUE(sum.treeEqualExact(MExpression("2x + 4")));

    struct Row
    {
        const char* a;
        const char* b;
        const char* lcm;
    };
    // 4 and 6 give 12 with the higher power x^2. Since x + 1 already divides x^2 - 1, the multiple
    // stays at degree two instead of becoming the product.
    const Row rows[] = {
        {"4x", "6x^2", "12x^2"},
        {"x^2 - 1", "x + 1", "x^2 - 1"},
        {"3", "5", "15"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " and " + row.b);
        const MExpression lcm = LCM(MExpression(row.a), MExpression(row.b));
        EXPECT_TRUE(lcm == MExpression(row.lcm)) << printed(lcm);
    }
}

TEST(MExpressionLikeness, SeparateTerm)
{
    MExpression coef;
    MExpression rest;
    EXPECT_TRUE(mono(-3, {{'x', 2}, {'y', 1}}).separateTerm(coef, rest));
    EXPECT_EQ(shape(coef), "-3");
    EXPECT_TRUE(rest.type == ETTERM && rest.term == mono(1, {{'x', 2}, {'y', 1}}).term) << printed(rest);

    EXPECT_TRUE(MExpression(7).separateTerm(coef, rest));
    EXPECT_EQ(shape(coef), "7");
    EXPECT_EQ(shape(rest), "1");

    // The 5 is a marker: a failed split must not write to the second output.
    MExpression untouched(5);
    EXPECT_FALSE(MExpression("x + 1").separateTerm(coef, untouched));
    EXPECT_EQ(shape(untouched), "5");
}

TEST(MExpressionLikeness, LikeExpressions)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool like;
        bool probablyLike;
    };
    // Neither test implies the other: 2x + x and -x are like but not probably like, while 2sin(x)
    // and sin(x) are the reverse.
    const Row rows[] = {
        {"3x", "x * 2", true, true},        {"3x", "3y", false, false},
        {"x^2", "-4x^2", true, true},       {"2x + x", "-x", true, false},
        {"2sin(x)", "sin(x)", false, true}, {"3x^2", "3x", false, false},
        {"x + 1", "x + 1", false, true},    {"5", "-2", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " and " + row.b);
        EXPECT_EQ(areLike(MExpression(row.a), MExpression(row.b)), row.like);
        EXPECT_EQ(areProbablyLikeExpressions(MExpression(row.a), MExpression(row.b)), row.probablyLike);
    }
}

TEST(MExpressionLikeness, SingleVariable)
{
    struct Row
    {
        const char* typed;
        char letter;
    };
    // The argument is the fallback letter, returned when no variable is found; pi and e count as
    // numbers. Two different variables give 0.
    const Row rows[] = {{"5 + pi", 'x'}, {"2y + 1", 'y'}, {"x + y", 0}, {"e^t", 't'}, {"3", 'x'}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(MExpression(row.typed).getVarSafe('x'), row.letter);
    }

    const MExpression tree("2t^2 + sin(t)");
    EXPECT_TRUE(tree.hasVar(MExpression("t")));
    EXPECT_TRUE(tree.hasVar(MExpression("3t")));
    EXPECT_FALSE(tree.hasVar(MExpression("x")));
    EXPECT_FALSE(tree.hasVar(MExpression("t * x"))) << "v must hold exactly one variable";
    EXPECT_FALSE(tree.hasVar(MExpression("pi")));
}

TEST(MExpressionLikeness, EvaluateAt)
{
    const MExpression linear("2t + 1");
    const MExpression at3 = linear.evaluateAt(MExpression(3));
    EXPECT_EQ(shape(at3), "sum(product(2,3),1)") << "the copy is not simplified";
    double value = 0;
    ASSERT_TRUE(at3.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 7);
    EXPECT_EQ(shape(linear), "sum(2t,1)");

    // With two variables there is no single one to replace, and the result is 0; with none, the
    // copy comes back as it was.
    EXPECT_EQ(shape(MExpression("x + y").evaluateAt(MExpression(3))), "0");
    EXPECT_EQ(shape(MExpression("4 + pi").evaluateAt(MExpression(3))), "sum(4,PI)");
    const MExpression squared = MExpression("x^2").evaluateAt(MExpression("y + 1"));
    ASSERT_TRUE(squared.asDecimal(value, 'y', 2));
    EXPECT_DOUBLE_EQ(value, 9);
}

TEST(MExpressionLikeness, ScrambleSumTerms)
{
    // Four terms have 24 orders, and the 40 rounds must produce at least six of them. The fixed
    // seed goes before the loop, so the rounds draw on one sequence.
    seedStdRandom(11);
    std::set<std::string> orders;
    for (int round = 0; round < 40; ++round) {
        MExpression sum("a + b + c + d");
        const int status = sum.status;
        EXPECT_TRUE(sum.scrambleSumTerms());
        EXPECT_EQ(sum.type, ETSUM);
        EXPECT_EQ(sum.status, status);
        EXPECT_TRUE(sum == MExpression("a + b + c + d")) << "the same terms";
        orders.insert(shape(sum));
    }
    EXPECT_GT(orders.size(), 5u);

    // A sum of one term has nothing to reorder but still reports success; a product reports
    // failure.
    MExpression single = MExpression(ETSUM, new MExpression("x"));
    EXPECT_TRUE(single.scrambleSumTerms());
    EXPECT_EQ(shape(single), "sum(x)");

    MExpression product("2x * y");
    const std::string before = shape(product);
    EXPECT_FALSE(product.scrambleSumTerms());
    EXPECT_EQ(shape(product), before);
}

} // namespace
