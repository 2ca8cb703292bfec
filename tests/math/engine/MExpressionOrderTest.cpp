/*
 * Checks how a sum node sorts its own children by degree, through orderings that take a letter, a
 * direction code, both or neither. Inputs are built by sumOf in a chosen order, sorted in place,
 * then compared by return value and printed text, so a refusal must also leave the order as it
 * was. A separate table pins the numeric keys that getTermDegree gives for powers, quotients,
 * roots and trig functions. Table rows are traced by name, so a failure tells which row it came
 * from.
 */
#include "math/engine/MExpression.h"

#include "ExpressionTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Builds the sum child by child instead of with operators, so the children stand in exactly the
// order given and the node is marked unsimplified. The children are heap copies, so the vector of
// parts may go away on return.
MExpression sumOf(std::vector<MExpression> parts)
{
    MExpression sum;
    sum.type = ETSUM;
    sum.status = ESUNSIMPLIFIED;
    for (const MExpression& part : parts)
        sum.children.append(new MExpression(part));
    return sum;
}

TEST(MExpressionOrder, OrderTerms)
{
    struct Row
    {
        const char* name;
        MExpression sum;
        char letter;
        int order;
        int result;
        const char* printed;
    };
    // Code 501 sorts descending and 500 ascending by the degree in the given letter alone, so xy
    // and y count as 1 and 0 for x. Summands of equal degree may change places: ax, 5, bx, 7
    // ascending becomes 5, 7, bx, ax. Result 0 goes with unchanged text, as for a quotient child,
    // code 502, letter 0 or a product node.
    const Row rows[] = {
        {"descending", sumOf({MExpression(3), mono(1, {{'x', 2}}), term("2x")}), 'x', 501, 1, "xx + 2x + 3"},
        {"ascending by x only", sumOf({term("xy"), term("y"), mono(1, {{'x', 2}})}), 'x', 500, 1,
         "y + xy + xx"},
        {"unstable across equal keys", sumOf({term("ax"), MExpression(5), term("bx"), MExpression(7)}), 'x',
         500, 1, "5 + 7 + bx + ax"},
        {"non-term child", sumOf({term("x"), term("x") / MExpression(2)}), 'x', 501, 0, "x + (x / 2)"},
        {"bad order code", sumOf({MExpression(1), term("x")}), 'x', 502, 0, "1 + x"},
        {"no letter", sumOf({MExpression(1), term("x")}), 0, 501, 0, "1 + x"},
        {"not a sum", term("x") * MExpression(2), 'x', 501, 0, "x * 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows are const and orderTerms works in place, hence the copy.
        MExpression e(row.sum);
        EXPECT_EQ(e.orderTerms(row.letter, row.order), row.result);
        EXPECT_EQ(printed(e), row.printed);
    }
}

TEST(MExpressionOrder, ChildObjectsStayWhileContentsMove)
{
    MExpression e = sumOf({MExpression(3), mono(1, {{'x', 2}}), term("x")});
    // Sorting moves contents between the child objects: the pointer in slot 0 stays, yet it holds
    // 3 before and xx after. A pointer kept to a child therefore does not follow its term.
    MExpression* first = e.children[0];
    ASSERT_TRUE(e.orderByDegree());
    EXPECT_EQ(e.children[0], first);
    EXPECT_EQ(printed(*first), "xx");
    EXPECT_EQ(printed(e), "xx + x + 3");
}

TEST(MExpressionOrder, OrderByDegreeAndDegreeEx)
{
    MExpression product = term("x") * MExpression(3);
    EXPECT_FALSE(product.orderByDegree());
    EXPECT_EQ(printed(product), "x * 3");

    // Unlike orderTerms, the Ex form takes a product child: x (x + 1) counts as degree 2 and lands
    // between xxx with 3 and the number with 0.
    MExpression mixed = sumOf({MExpression(1), mono(1, {{'x', 3}}), term("x") * MExpression("x + 1")});
    EXPECT_EQ(mixed.orderTermsEx(501), 1);
    EXPECT_EQ(printed(mixed), "xxx + (x (x + 1)) + 1");

    // A quotient child still makes it refuse, and the order stays.
    MExpression withFraction = sumOf({MExpression(1), MExpression("1/x")});
    EXPECT_EQ(withFraction.orderTermsEx(501), 0);
    EXPECT_EQ(printed(withFraction), "1 + (1 / x)");
    EXPECT_EQ(withFraction.orderTermsEx(499), 0);
}

TEST(MExpressionOrder, TermDegreeKeys)
{
    struct Row
    {
        const char* name;
        MExpression e;
        char letter;
        int trigOrder;
        bool found;
        double key;
    };
    // Letter '0' adds up the powers of the letters, with pi adding nothing, while 'y' counts y
    // alone: x cubed times y gives 4 and 1. A quotient subtracts the degree below the bar, 0 - 2 =
    // -2, and a square root halves, 3 / 2 = 1.5. Symbolic exponents get large weights, so 2b gives
    // 2 * 100000, and factors add up, 2 + 100000000 = 100000002.
    const Row rows[] = {
        {"cube", mono(1, {{'x', 3}}), '0', 0, true, 3},
        {"number", MExpression(5), '0', 0, true, 0},
        {"symbolic exponent a", term("x") ^ term("a"), '0', 0, true, 100000000},
        {"symbolic exponent 2b", term("x") ^ term("2b"), '0', 0, true, 200000},
        {"symbolic exponent c", term("x") ^ term("c"), '0', 0, true, 100},
        {"half exponent", MExpression(2) ^ (MExpression(1) / MExpression(2)), '0', 0, true, 0.5},
        {"variable exponent", term("x") ^ (term("y") + MExpression(1)), '0', 0, false, 0},
        {"one over x squared", MExpression(1) / mono(1, {{'x', 2}}), '0', 0, true, -2},
        {"sine", fn(ETSIN, term("x")), '0', 0, true, -93},
        {"cosine first order", fn(ETCOS, term("x")), '0', 1, true, -99},
        {"secant without tangent", fn(ETSEC, term("x")), '0', 1, true, -97},
        {"tangent", fn(ETTAN, term("x")), '0', 1, true, -91},
        {"letter y", mono(2, {{'x', 3}, {'y', 1}}), 'y', 0, true, 1},
        {"no letter", mono(1, {{'x', 3}, {'y', 1}}), '0', 0, true, 4},
        {"pi counts as 1", MExpression("pi") * mono(1, {{'x', 2}}), '0', 0, true, 2},
        {"square root of x cubed", sqrt(mono(1, {{'x', 3}})), '0', 0, true, 1.5},
        {"product of powers", mono(1, {{'x', 2}}) * (term("y") ^ term("a")), '0', 0, true, 100000002},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No row expects this value, so a call that returns true without setting the key fails the
        // comparison. Where found is false the row's key is only a filler and is not compared.
        double key = -12345;
        EXPECT_EQ(row.e.getTermDegree(key, row.trigOrder, row.letter), row.found);
        if (row.found) {
            EXPECT_DOUBLE_EQ(key, row.key);
        }
    }
}

TEST(MExpressionOrder, OrderByDegree2PutsTrigLast)
{
    // The keys in TermDegreeKeys explain the result: xx has 2, a number 0 and a sine a negative
    // key, so descending order ends with the sine.
    MExpression e = sumOf({fn(ETSIN, term("x")), MExpression(4), mono(1, {{'x', 2}})});
    ASSERT_TRUE(e.orderByDegree2());
    EXPECT_EQ(e.children[0]->print(), CString("xx"));
    EXPECT_EQ(e.children[1]->print(), CString("4"));
    EXPECT_EQ(e.children[2]->type, ETSIN);
    MExpression notSum("x");
    EXPECT_FALSE(notSum.orderByDegree2());
}

TEST(MExpressionOrder, OrderSumNicely)
{
    struct Row
    {
        const char* name;
        MExpression sum;
        const char* printed;
    };
    // Descending order stands when it starts with a positive term, as in xx - 1. In the first row
    // it would start with -xx, so the sum ends up ascending and starts with 3. A sum of plain
    // numbers returns true as well.
    const Row rows[] = {
        {"starts positive ascending", sumOf({MExpression(3), mono(-1, {{'x', 2}}), term("2x")}),
         "3 + 2x - xx"},
        {"descending already positive", sumOf({mono(1, {{'x', 2}}), MExpression(-1)}), "xx - 1"},
        {"no variables", sumOf({MExpression(2), MExpression(5)}), "2 + 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.sum);
        EXPECT_TRUE(e.orderSumNicely());
        EXPECT_EQ(printed(e), row.printed);
    }
    MExpression notSum("x");
    EXPECT_FALSE(notSum.orderSumNicely());
}

TEST(MExpressionOrder, OrderByMaxLeadOrEndingTerm)
{
    MExpression e = sumOf({MExpression(3), term("x"), mono(1, {{'x', 2}})});
    EXPECT_EQ(e.orderByMaxLeadOrEndingTerm(501), 1) << "the letter comes from the last summand";
    EXPECT_EQ(printed(e), "xx + x + 3");
    // Neither summand has a letter to sort by, so the result is 0.
    MExpression numbers = sumOf({MExpression(3), MExpression(4)});
    EXPECT_EQ(numbers.orderByMaxLeadOrEndingTerm(501), 0);
}

} // namespace
