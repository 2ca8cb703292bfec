/*
 * Exercises rewrites that act on coefficients, signs, the order of children and the size of
 * products. Results are compared mainly through shape, which writes out the nesting, so
 * sum(sum(1,x),y) differs from a flat sum of three. The rewrites edit in place, so cases that need
 * the input again work on copies, and status checks show which nodes a rewrite marked.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"

#include <string>

namespace {

MExpression number(long n)
{
    return MExpression(n);
}

} // namespace

// Three operands are added from the left, giving sum(sum(1,x),y). A zero is left out by value: 1 +
// -1 disappears, while 0 * x stays because it contains a variable.
TEST(MExpressionCoefficientsTest, MinimalAddLeavesOutZeros)
{
    const MExpression zero = number(0);
    const MExpression x("x");
    const MExpression y("y");
    struct Row
    {
        const char* name;
        MExpression result;
        std::string expected;
    } rows[] = {
        {"only b", minimalAdd(zero, x, zero), "x"},
        {"all zero", minimalAdd(zero, zero, zero), "0"},
        {"a and c", minimalAdd(number(2), zero, y), "sum(2,y)"},
        {"a and b", minimalAdd(x, y, zero), "sum(x,y)"},
        {"none zero", minimalAdd(number(1), x, y), "sum(sum(1,x),y)"},
        {"zero with a variable counts", minimalAdd(x, number(0) * x, zero), "sum(x,product(0,x))"},
        {"zero written as a sum", minimalAdd(number(1) + number(-1), x, zero), "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape(row.result), row.expected);
    }
}

// 3x / 5y splits into x / y without its coefficients and 3 / 5 as the coefficients alone. A sum is
// not entered, so 3x + 5 stays whole and its coefficient part is 1. Of 4i only the 4 is taken out,
// and i remains with the variables.
TEST(MExpressionCoefficientsTest, TopLevelCoefficients)
{
    const MExpression threeXSinX = nodeOf(ETPRODUCT, {MExpression("3x"), fn(ETSIN, MExpression("x"))});
    struct Row
    {
        const char* name;
        MExpression input;
        std::string eliminated;
        std::string retained;
    } rows[] = {
        {"quotient of terms", MExpression("3x") / MExpression("5y"), "quotient(x,y)", "quotient(3,5)"},
        {"a sum is not reached", MExpression("3x + 5"), "sum(3x,5)", "1"},
        {"imaginary coefficient", nodeOf(ETPRODUCT, {MExpression("4i"), MExpression("x")}), "product(i,x)",
         "product(4,1)"},
        {"function factor", threeXSinX, "product(x,t20(x))", "product(3,1)"},
        {"a number alone", number(5), "1", "5"},
        {"a number without variables is kept whole", nodeOf(ETPRODUCT, {number(2), MExpression("3 + 4")}),
         "product(1,sum(3,4))", "product(2,sum(3,4))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression eliminated(row.input);
        eliminated.eliminateAllTopLevelCoefficients();
        EXPECT_EQ(shape(eliminated), row.eliminated);
        MExpression retained(row.input);
        retained.retainOnlyTopLevelCoefficients();
        EXPECT_EQ(shape(retained), row.retained);
    }
}

TEST(MExpressionCoefficientsTest, SignChanges)
{
    // Only the first term reached changes sign, so 3 + x becomes -3 + x and not -3 - x.
    MExpression sum("3 + x");
    EXPECT_TRUE(sum.changeSignNextTerm());
    EXPECT_EQ(shape(sum), "sum(-3,x)");
    MExpression sine = fn(ETSIN, MExpression("x"));
    EXPECT_TRUE(sine.changeSignNextTerm());
    EXPECT_EQ(shape(sine), "t20(-x)");
    MExpression led = nodeOf(ETPRODUCT, {MExpression("x + 2"), MExpression("y")});
    // Marking the whole tree simplified first makes it visible which nodes the call resets: the
    // sum that leads to x, but not the factor y.
    led.recursiveSetStatus(ESSIMPLIFIED, 1);
    EXPECT_TRUE(led.changeSignNextTerm());
    EXPECT_EQ(shape(led), "product(sum(-x,2),y)");
    EXPECT_EQ(led.children[0]->status, ESUNSIMPLIFIED) << "every node on the way changed its value";
    EXPECT_EQ(led.children[1]->status, ESSIMPLIFIED);
    MExpression undefined(MTerm(MNumber(1L, 0L, 0, 0)));
    EXPECT_FALSE(undefined.changeSignNextTerm());
    MExpression empty;
    empty.type = ETSUM;
    EXPECT_FALSE(empty.changeSignNextTerm());

    // Here the whole expression is negated: x - 2 becomes 2 - x.
    MExpression e("x - 2");
    e.changeSign(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(e, MExpression("2 - x"));
}

TEST(MExpressionCoefficientsTest, ReorderingKeepsEachGroupsOrder)
{
    const MExpression a("a");
    // Quotients move to the front and the rest follow, each group in its old order: 1 / b before d
    // / e, then a before c.
    MExpression e = nodeOf(
        ETPRODUCT, {a, number(1) / MExpression("b"), MExpression("c"), MExpression("d") / MExpression("e")});
    e.moveToFrontInProducts(ETQUOTIENT);
    EXPECT_EQ(shape(e), "product(quotient(1,b),quotient(d,e),a,c)");

    MExpression sum = MExpression("x") + number(2) + MExpression("3x") + MExpression("y");
    // The + operator builds nested sums, so they are flattened first; x and 3x are then siblings
    // that can move behind 2 and y.
    sum.cursorySimplify();
    sum.moveToBackInSumsByVar('x');
    EXPECT_EQ(shape(sum), "sum(2,y,x,3x)");

    MExpression ordered = nodeOf(ETPRODUCT, {number(1) / MExpression("b"), MExpression("a")});
    ordered.status = ESSIMPLIFIED;
    ordered.moveToFrontInProducts(ETQUOTIENT);
    EXPECT_EQ(ordered.status, ESSIMPLIFIED) << "nothing moved, nothing marked";
    e.status = ESSIMPLIFIED;
    e.moveToFrontInProducts(ETPOWER);
    EXPECT_EQ(shape(e), "product(quotient(1,b),quotient(d,e),a,c)") << "no child of the kind";

    MExpression nested =
        fn(ETSIN, nodeOf(ETPRODUCT, {MExpression("x"), MExpression("y") / MExpression("z")}));
    nested.moveToFrontInProducts(ETQUOTIENT);
    EXPECT_EQ(shape(nested), "t20(product(quotient(y,z),x))") << "products below other nodes too";
}

TEST(MExpressionCoefficientsTest, PartsSimplifySeparately)
{
    // x + x is a single child here, so simplifying child by child turns it into 2x.
    MExpression sum = (MExpression("x") + MExpression("x")) + (MExpression("y") * number(1));
    sum.subsimplifySum(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(shape(sum), "sum(2x,y)");

    MExpression quotient =
        (MExpression("x") + MExpression("x") + number(1) * MExpression("y")) / (number(2) * number(3));
    // After flattening, x, x and y are separate summands. Each is simplified alone, so the two x
    // are not merged, while 2 * 3 below becomes 6.
    quotient.cursorySimplify();
    quotient.subsimplifyQuotientWithSumDividend(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(shape(quotient), "quotient(sum(x,x,y),6)") << "each summand alone, then the denominator";

    MExpression notASum = MExpression("x") * MExpression("x");
    notASum.subsimplifySum(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(shape(notASum), "product(x,x)");
}

// In (x + 1)(x - 1) the middle terms cancel and two terms are left, whereas (x + 1)(x + 2) would
// grow to the three terms of x^2 + 3x + 2 and is kept. The printed xx stands for x^2.
TEST(MExpressionCoefficientsTest, ProductsAreMultipliedOutOnlyWhenNoLarger)
{
    const MExpression plus("x + 1");
    const MExpression minus("x - 1");
    const MExpression squarePlus("x^2 + 1");
    struct Row
    {
        const char* name;
        MExpression input;
        bool changes;
        std::string expected;
    } rows[] = {
        {"difference of squares", nodeOf(ETPRODUCT, {plus, minus}), true, "xx - 1"},
        {"trinomial is larger", nodeOf(ETPRODUCT, {plus, MExpression("x + 2")}), false, ""},
        {"one sum only", nodeOf(ETPRODUCT, {plus, MExpression("y")}), false, ""},
        // (x + 1)(x - 1) merges first; its x^2 - 1 then merges with x^2 + 1 in a second round.
        {"merges repeat until one child is left", nodeOf(ETPRODUCT, {plus, squarePlus, minus}), true,
         "xxxx - 1"},
        {"other factors stay in place", nodeOf(ETPRODUCT, {MExpression("y"), plus, minus}), true,
         "y (xx - 1)"},
        {"not a product", MExpression("x + 1"), false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        EXPECT_EQ(e.minifyProduct(SIQUOTIENTOFSUMS), row.changes);
        // When no change is reported the tree must equal the input exactly, so a rejected attempt
        // may leave no trace.
        if (row.changes)
            EXPECT_EQ(printed(e), row.expected) << shape(e);
        else
            EXPECT_TRUE(e.treeEqualExact(row.input)) << shape(e);
    }

    // The inner product becomes x^2 - 1, a sum inside a sum, whose two terms then join y as
    // children of the outer one.
    MExpression nested = MExpression("y") + nodeOf(ETPRODUCT, {MExpression("x + 1"), MExpression("x - 1")});
    nested.minifyAllProducts(SIQUOTIENTOFSUMS);
    EXPECT_EQ(nested, MExpression("y + x^2 - 1"));
    EXPECT_EQ(nested.type, ETSUM);
    EXPECT_EQ(nested.children.count(), 3) << "flattened afterwards";
}
