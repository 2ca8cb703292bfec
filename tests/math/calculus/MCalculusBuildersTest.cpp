/*
 * Builds limit, composition, derivative, evaluation and integral nodes and checks their type,
 * status or children, then checks the fonts and the pen derived from a base font. Most tests walk
 * a table of rows and trace the row's name or input, so a failure names its case. The expected
 * children also pin the order inside a derivative node: order, function, then the variable if
 * there is one. The last test factors such nodes in place and relies on the function sitting at
 * index 1.
 */
#include "math/calculus/MCalculusBuilders.h"

#include "math/engine/MExpression.h"
#include "math/typeset/MCalculusNotationFonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

MExpression typed(const char* text)
{
    return MExpression(text);
}

MExpression n(long value)
{
    return MExpression(value);
}

// A Lagrange node that has lost its function child.
MExpression nodeOfOne()
{
    // With no variable given the children are order and function, so deleting index 1 leaves the
    // order 1 alone.
    MExpression e = derivativeLagrange(typed("f"), 1);
    e.children.deleteAt(1);
    return e;
}

} // namespace

TEST(MCalculusBuilders, LimitsCountTheirSides)
{
    struct Row
    {
        const char* name;
        int side;
        int children;
        bool twoSided;
        int type;
    };
    // Sides -1 and 1 add a fourth child; 5 gives the same three children and type 0 as side 0.
    const Row rows[] = {
        {"two-sided", 0, 3, true, 0},
        {"from the left", -1, 4, false, -1},
        {"from the right", 1, 4, false, 1},
        {"side 5 is two-sided", 5, 3, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression e = limit(typed("r"), n(0), typed("r - 8"), row.side);
        EXPECT_EQ(e.type, ETLIMIT);
        EXPECT_EQ(e.status, ESUNSIMPLIFIED);
        EXPECT_EQ(e.children.count(), row.children);
        EXPECT_EQ(e.isTwoSidedLimit(), row.twoSided);
        EXPECT_EQ(e.getLimitType(), row.type);
    }
    const MExpression pole = limit(typed("x"), n(10), typed("x^2/(x - 10)"), 0);
    // The count is asserted first because the next check reads index 2, where the function sits.
    ASSERT_EQ(pole.children.count(), 3);
    EXPECT_TRUE(*pole.children[2] == typed("x^2/(x - 10)"));
    // A fourth child that is no side leaves the limit two-sided; other nodes are no limits.
    MExpression odd = limit(typed("x"), n(1), typed("x"), 0);
    odd.children.append(new MExpression(7L));
    EXPECT_TRUE(odd.isTwoSidedLimit());
    EXPECT_EQ(odd.getLimitType(), 0);
    EXPECT_FALSE(typed("x + 1").isTwoSidedLimit());
    // Type 0 is also the answer for a node that is no limit, so it does not by itself prove a
    // two-sided limit.
    EXPECT_EQ(typed("x + 1").getLimitType(), 0);
}

TEST(MCalculusBuilders, CompositionsFromPartsAndText)
{
    EXPECT_EQ(compose(typed("f"), typed("g")).children.count(), 2);
    EXPECT_EQ(compose(typed("f"), typed("g"), typed("h")).children.count(), 3);
    struct Row
    {
        const char* text;
        int children;   // -1: illegal
    };
    // The legal rows have parentheses around two or three non-empty parts. A lone part, a gap
    // between commas and a blank after the last comma are refused.
    const Row rows[] = {{"(f, g)", 2}, {"(f, g, h)", 3}, {"(f)", -1}, {"(f,,g)", -1}, {"f, g", -1},
                        {"", -1},      {"(f, )", -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MExpression e = compose(row.text);
        if (row.children < 0) {
            EXPECT_EQ(e.type, ETILLEGAL);
            continue;
        }
        EXPECT_EQ(e.type, ETCOMPOSE);
        EXPECT_EQ(e.children.count(), row.children);
    }
    EXPECT_TRUE(*compose("(f, g)").children[1] == typed("g"));
    // Builds (x,x,...,x) with 1001 parts, 2003 characters in all. The parts are legal names, so
    // the refusal comes from how many there are.
    CString many = "(";
    for (int i = 0; i < 1001; ++i)
        many += i ? ",x" : "x";
    EXPECT_EQ(compose(static_cast<const char*>(many + ")")).type, ETILLEGAL);
}

TEST(MCalculusBuilders, DerivativeNodes)
{
    struct Row
    {
        const char* name;
        MExpression node;
        int type;
        std::vector<MExpression> children;
    };
    const MExpression f = typed("f");
    const MExpression x = typed("x");
    const Row rows[] = {
        {"f'' in x", derivativeLagrange(f, x, 2), ETLAGRANGE, {n(2), f, x}},
        {"f''' without a variable", derivativeLagrange(f, 3), ETLAGRANGE, {n(3), f}},
        {"order n", derivativeLagrange(f, x, typed("n")), ETLAGRANGE, {typed("n"), f, x}},
        {"Leibniz", derivativeLeibniz(f, x, 2), ETLEIBNIZ, {n(2), f, x}},
        {"Leibniz order n", derivativeLeibniz(f, x, typed("n")), ETLEIBNIZ, {typed("n"), f, x}},
        {"notation 0 keeps the variable 0", derivative(0, f, n(0), 1), ETLAGRANGE, {n(1), f, n(0)}},
        {"notation 1", derivative(1, f, x, 1), ETLEIBNIZ, {n(1), f, x}},
        {"notation 33", derivative(33, f, x, typed("n")), ETLEIBNIZ, {typed("n"), f, x}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.node.type, row.type);
        EXPECT_EQ(row.node.status, ESUNSIMPLIFIED);
        // Asserted, not just expected: the loop below indexes the node by the expected size and
        // would run past a shorter child list.
        ASSERT_EQ(row.node.children.count(), int(row.children.size()));
        for (int i = 0; i < int(row.children.size()); ++i)
            EXPECT_TRUE(row.node.children[i]->treeEqualExact(row.children[std::size_t(i)])) << i;
    }
    // Notation 2 yields the plain number 0 instead of a derivative node, whereas 33 in the table
    // still yields a Leibniz node.
    const MExpression constant = derivative(2, f, x, 1);
    EXPECT_EQ(constant.type, ETTERM);
    EXPECT_TRUE(constant == n(0));
}

TEST(MCalculusBuilders, EvaluationAndIntegralLeaves)
{
    const MExpression f = typed("x^2");
    for (const MExpression& e : {eval(f, n(2)), eval(f, n(2), 2), eval(f, n(0), n(1))}) {
        EXPECT_EQ(e.type, ETEVALUATION);
        EXPECT_TRUE(e.evaluation);
    }
    for (const MExpression& e :
         {integral(f), integral(f, typed("x")), integral(f, n(0), n(1)), integral(f, typed("x"), n(0), n(1))}) {
        EXPECT_EQ(e.type, ETINTEGRAL);
        EXPECT_TRUE(e.integral);
    }
    double area = 0;
    // The bounds 0 and 3 already fix the value, so no letter is passed for asDecimal to fill in.
    ASSERT_TRUE(eval(typed("x^2"), n(0), n(3)).asDecimal(area, 0, 0));
    EXPECT_DOUBLE_EQ(area, 9);
}

TEST(MCalculusBuilders, NotationFontsAndPen)
{
    struct Row
    {
        int base;
        int line;
        int arrow;
        int pen;
    };
    // The limit line is 0.6 of the base size and the arrow half of it: 40 gives 24 and 20. Base 20
    // gives pen width 0, which Qt draws as a cosmetic line one pixel wide.
    const Row rows[] = {{40, 24, 20, 1}, {20, 12, 10, 0}, {240, 144, 120, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        QFont base(QStringLiteral("Times New Roman"));
        // QFont::pixelSize() returns -1 for a font sized in points, so the base has to be sized in
        // pixels.
        base.setPixelSize(row.base);
        EXPECT_EQ(getLimitLimFont(&base).pixelSize(), row.base);
        EXPECT_EQ(getLimitLimitFont(&base).pixelSize(), row.line);
        const QFont arrow = getLimitArrowFont(&base);
        EXPECT_EQ(arrow.pixelSize(), row.arrow);
        EXPECT_FALSE(arrow.italic());
        const QPen pen = getCompositionFxPen(&base, Qt::red);
        EXPECT_EQ(pen.width(), row.pen);
        EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
        EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
        EXPECT_EQ(pen.color(), QColor(Qt::red));
    }
}

TEST(MCalculusBuilders, DerivativeFactoringTouchesOnlyTheFunction)
{
    MExpression lagrange = derivativeLagrange(typed("x^2 - 1"), typed("x"), 1);
    lagrange.factorDerivativeLagrange(nullptr);
    EXPECT_TRUE(*lagrange.children[1] == typed("(x - 1)(x + 1)"));
    EXPECT_EQ(lagrange.children[1]->type, ETPRODUCT);
    MExpression leibniz = derivativeLeibniz(typed("x^2 + 2x"), typed("x"), 1);
    leibniz.factorDerivativeLeibniz(nullptr);
    EXPECT_EQ(leibniz.children[1]->type, ETPRODUCT);
    MExpression bare = nodeOfOne();
    // Index 1, where the function would be, does not exist here; the call must leave the single
    // child alone.
    bare.factorDerivativeLagrange(nullptr);
    EXPECT_EQ(bare.children.count(), 1);
}
