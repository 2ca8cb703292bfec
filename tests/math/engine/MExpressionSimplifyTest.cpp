/*
 * Runs simplify and simplifyExpression on whole trees and checks the simplified mark, the limit on
 * nesting, the spread of illegal nodes and the results for special node types. Inputs are parsed
 * from text or put together with nodeOf where a test needs an exact tree. Results are compared by
 * shape where the form is fixed, and by value or node type where it is left open. The last two
 * tests simplify nothing and call the comparison functions directly on trees as built.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The argument is taken by value because simplify changes the node in place; the const rows of the
// tables below stay as they were.
MExpression simplified(MExpression e, MSimplificationOptions* options = nullptr)
{
    e.simplify(options);
    return e;
}

// The tests below count on an abs without an argument being read as an illegal expression, which
// gives them an illegal node to place anywhere in a tree.
MExpression illegal()
{
    return MExpression("abs()");
}

// The children are order, function and variable, in that order. The function is given as text so
// that a row can pass abs() and get an illegal one.
MExpression leibniz(const MExpression& order, const char* function, const MExpression& variable)
{
    return nodeOf(ETLEIBNIZ, {order, MExpression(function), variable});
}

// Every node of the tree carries the simplified mark.
bool allSimplified(const MExpression& e)
{
    if (e.status != ESSIMPLIFIED)
        return false;
    // Only children are walked, and null ones are passed over. Entries of a matrix are held in its
    // matrix member, so the matrix test calls this function on every entry itself.
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i] && !allSimplified(*e.children[i]))
            return false;
    }
    return true;
}

TEST(MExpressionSimplify, SimplifiedNodesAreLeftAlone)
{
    // An unmarked sin(30) would be replaced by its value. That the function is still there and 0
    // is returned shows that the mark alone ended the call, whatever the node contains.
    MExpression done = sin(MExpression(30L));
    done.status = ESSIMPLIFIED;
    EXPECT_EQ(done.simplify(nullptr), 0);
    EXPECT_EQ(shape(done), "t20(30)");

    MExpression factored = sin(MExpression(30L));
    factored.status = ESFACTORED; // only the simplified mark stops simplify
    EXPECT_NE(factored.simplify(nullptr), 0);
    EXPECT_FALSE(factored.containsTrigFunction());
    EXPECT_EQ(factored.status, ESSIMPLIFIED);
}

TEST(MExpressionSimplify, DepthBudget)
{
    struct Row
    {
        const char* name;
        // The number of levels simplify may descend, with -1 for no limit. With a budget of 1 the
        // sine takes the one level and its argument finds 0 left, so the whole node becomes
        // illegal.
        int budget;
        bool valid;
    };
    // sin(x) is two levels deep: the function and its argument.
    const Row rows[] = {
        {"exhausted at the node", 0, false},
        {"exhausted at the argument", 1, false},
        {"just enough", 2, true},
        {"unlimited", -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSimplificationOptions options;
        options.depthBudget = row.budget;
        MExpression e = sin(MExpression("x"));
        e.simplify(&options);
        EXPECT_EQ(e.isValid(), row.valid);
        EXPECT_EQ(options.depthBudget, row.budget) << "counted down and up again";
    }

    MSimplificationOptions options;
    options.depthBudget = 0;
    MExpression e = sin(MExpression("x"));
    e.simplify(&options);
    EXPECT_EQ(e.status, ESUNSIMPLIFIED) << "an exhausted budget ends simplify before the mark";
}

TEST(MExpressionSimplify, EveryModeGivesTheBudgetBack)
{
    // An exhausted budget makes nodes illegal but leaves the count where the caller put it, and no
    // pipeline spends any of it for good.
    for (int mode = 600; mode <= 710; ++mode) {
        if (text(getSimplificationModeName(mode)).rfind("UNKNOWN", 0) == 0)
            continue;
        // The input nests a sum, a quotient, a sum and a term, which is four levels, so 3 is too
        // small to reach the bottom while 400 is ample. The count must come back the same in both
        // cases.
        for (int budget : {3, 400}) {
            SCOPED_TRACE(text(getSimplificationModeName(mode)) + " budget " + std::to_string(budget));
            MSimplificationOptions options;
            options.depthBudget = budget;
            MExpression e("(x^2-1)/(x+1) + sqrt(8x^3) + sin(30)");
            e.simplifyExpression(mode, &options, 0);
            EXPECT_EQ(options.depthBudget, budget);
        }
    }
}

// sin(sin(...sin(x)...)) with the given number of functions.
MExpression nestedSines(int depth)
{
    MExpression e("x");
    for (int i = 0; i < depth; ++i) {
        // The tree grows by moves, so a round does not copy what was built before, and no parser
        // has to cope with thousands of brackets.
        MExpression outer(ETSIN, new MExpression(std::move(e)));
        e = std::move(outer);
    }
    return e;
}

TEST(MExpressionSimplify, DeepNestingIsBounded)
{
    MSimplificationOptions options;
    options.depthBudget = 100;
    MExpression limited = nestedSines(400);
    limited.simplify(&options);
    EXPECT_FALSE(limited.isValid());
    EXPECT_EQ(options.depthBudget, 100);

    // The built-in bound lies above 400 nested sines and below 5000. The budget of 100 set above
    // is a separate, tighter limit that comes from the caller.
    MExpression deep = nestedSines(400);
    deep.simplify(nullptr);
    EXPECT_TRUE(deep.isValid());
    EXPECT_TRUE(allSimplified(deep));

    // Without a budget the nesting is still bounded, so that a cycle of rules cannot exhaust the stack.
    MExpression tooDeep = nestedSines(5000);
    tooDeep.simplify(nullptr);
    EXPECT_FALSE(tooDeep.isValid());
    MExpression again = nestedSines(400);
    again.simplify(nullptr);
    EXPECT_TRUE(again.isValid()) << "the count of nested calls is back to zero afterwards";
}

// 1/(1+1/(1+...1/(1+x))) with the given number of quotients, as typed text.
std::string continuedFraction(int depth)
{
    // The text grows from the inside out: depth 1 gives 1/(1+x) and depth 2 gives 1/(1+1/(1+x)).
    std::string text = "x";
    for (int i = 0; i < depth; ++i)
        text = "1/(1+" + text + ")";
    return text;
}

TEST(MExpressionSimplify, DeeplyNestedTypedTextEnds)
{
    // Sums are simplified as copies as well as factored, so each level could double the work; sums factored
    // once are not factored again, so thirty levels still get their value. Past the nesting bound the
    // answer is the illegal node.
    for (int mode : {600, 601}) {
        SCOPED_TRACE(mode);
        for (int depth : {6, 30}) {
            SCOPED_TRACE(depth);
            MExpression shallow(continuedFraction(depth).c_str());
            // simplifyExpression works in place, so the copy has to be taken first to supply the
            // reference values.
            const MExpression original = shallow;
            shallow.simplifyExpression(mode, nullptr, 0);
            ASSERT_TRUE(shallow.isValid());
            // For a positive x every denominator in the fraction is above 1, so the original has a
            // value at both points and no division by zero can blur the comparison.
            for (double x : {0.5, 3.0}) {
                double before = 0;
                double after = 0;
                ASSERT_TRUE(original.asDecimal(before, 'x', x));
                ASSERT_TRUE(shallow.asDecimal(after, 'x', x)) << printed(shallow);
                EXPECT_NEAR(after, before, 1e-9);
            }
        }

        // Ninety quotients already pass the bound that 400 nested sines stay under, so a depth
        // that is fine for one kind of node cannot be carried over to another.
        MExpression deep(continuedFraction(90).c_str());
        ASSERT_TRUE(deep.isValid()) << "the parser reads it";
        deep.simplifyExpression(mode, nullptr, 0);
        EXPECT_FALSE(deep.isValid());
    }
}

TEST(MExpressionSimplify, EntryIgnoresItsThirdArgument)
{
    for (const char* typed : {"2x+3x-1", "sin(30)/(x^2-1)", "factorial(4)+abs(-2)"}) {
        SCOPED_TRACE(typed);
        MExpression reference(typed);
        reference.simplifyExpression(600, nullptr, 0);
        // The values include a negative number and 600, which is itself a valid mode. The trees
        // must be exactly equal to the one made with 0, not merely equal in value.
        for (int third : {1, -7, 600, 12345}) {
            MExpression e(typed);
            e.simplifyExpression(600, nullptr, third);
            EXPECT_TRUE(e.treeEqualExact(reference)) << third;
        }
    }
}

TEST(MExpressionSimplify, IllegalChildMakesTheNodeIllegal)
{
    const MExpression x("x");
    // Most rows put an illegal node in one child position of one node type, because a node type
    // handled by its own code could miss the check for a single child. In the last three the
    // illegal node comes from the arithmetic itself, 0/0, 0^0 and a root of index 0, and still has
    // to make the surrounding sum or product illegal.
    const struct
    {
        const char* name;
        MExpression e;
    } rows[] = {
        {"sin", sin(illegal())},
        {"arcsin, after the standard-ratio check", asin(illegal())},
        {"greatest integer", greatestInt(illegal())},
        {"factorial", factorial(illegal())},
        {"permutation, second argument", permutation(MExpression(5L), illegal())},
        {"combination", combination(illegal(), MExpression(2L))},
        {"composition", nodeOf(ETCOMPOSE, {x, illegal()})},
        {"Lagrange derivative", nodeOf(ETLAGRANGE, {illegal()})},
        {"Leibniz derivative", leibniz(MExpression(1L), "abs()", x)},
        {"limit", nodeOf(ETLIMIT, {x, MExpression(0L), illegal()})},
        {"norm", nodeOf(ETNORM, {illegal()})},
        {"nested two levels down", sin(factorial(illegal()))},
        {"sum", nodeOf(ETSUM, {x, illegal()})},
        {"product", nodeOf(ETPRODUCT, {MExpression(2L), illegal()})},
        {"numerator", nodeOf(ETQUOTIENT, {illegal(), MExpression(2L)})},
        {"denominator", nodeOf(ETQUOTIENT, {x, illegal()})},
        {"base", nodeOf(ETPOWER, {illegal(), MExpression(2L)})},
        {"exponent", nodeOf(ETPOWER, {x, illegal()})},
        {"absolute value", abs(illegal())},
        {"radicand", nodeOf(ETROOT, {MExpression(2L), illegal()})},
        {"logarithm argument", nodeOf(ETLOG, {MExpression(2L), illegal()})},
        {"deep in a sum of products", nodeOf(ETSUM, {x, nodeOf(ETPRODUCT, {MExpression(3L), sin(illegal())})})},
        {"0/0 inside", nodeOf(ETSUM, {x, MExpression("0/0")})},
        {"0^0 inside", nodeOf(ETPRODUCT, {x, nodeOf(ETPOWER, {MExpression(0L), MExpression(0L)})})},
        {"root of index 0 inside", nodeOf(ETSUM, {x, nodeOf(ETROOT, {MExpression(0L), MExpression(4L)})})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.e;
        e.simplify(nullptr);
        EXPECT_FALSE(e.isValid());
        // An illegal node keeps no children, so nothing of the operands is left below it.
        EXPECT_EQ(e.children.count(), 0);
        EXPECT_EQ(e.status, ESSIMPLIFIED) << "the mark is set whatever the step made of the node";
    }
}

TEST(MExpressionSimplify, SpecialNodes)
{
    struct Row
    {
        const char* name;
        MExpression e;
        const char* result;
    };
    const MExpression x("x");
    // The greatest integer of -2.5 is -3, so it rounds down and not toward zero. That of
    // factorial(x) is dropped because a factorial counts as whole. The combination of 100 and 50,
    // about 1e29, stays unevaluated. The arcsine of 1/2 is 30, so angles are in degrees. Sine and
    // arcsine appear in shapes as t20 and t26.
    const Row rows[] = {
        {"factorial of a whole number", factorial(MExpression(5L)), "120"},
        {"factorial of a variable", factorial(x), "factorial(x)"},
        {"permutation", permutation(MExpression(5L), MExpression(2L)), "20"},
        {"combination", combination(MExpression(5L), MExpression(5L)), "1"},
        {"combination too large", combination(MExpression(100L), MExpression(50L)), "comb(100,50)"},
        {"greatest integer of a number", greatestInt(MExpression(-2.5)), "-3"},
        {"greatest integer of a variable", greatestInt(x), "int(x)"},
        {"greatest integer of something whole", greatestInt(factorial(x)), "factorial(x)"},
        {"greatest integer of a greatest integer", greatestInt(greatestInt(x)), "int(x)"},
        {"sine of a variable", sin(x), "t20(x)"},
        {"arcsine of a standard ratio", asin(MExpression("1/2")), "30"},
        {"arcsine of another number", asin(MExpression(0.3)), "t26(0.3)"},
        {"Lagrange derivative", nodeOf(ETLAGRANGE, {x}), "lagrange(x)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression e = simplified(row.e);
        EXPECT_EQ(shape(e), row.result);
        EXPECT_TRUE(allSimplified(e));
    }

    // The form of the result is left open: it must be free of trigonometric functions and have the
    // value 0.5.
    const MExpression standard = simplified(sin(MExpression(30L)));
    EXPECT_FALSE(standard.containsTrigFunction());
    double value = 0;
    EXPECT_TRUE(standard.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 0.5);
}

TEST(MExpressionSimplify, CompositionsAreFlattened)
{
    const MExpression f("f");
    const MExpression g("g");
    const MExpression h("h");
    // Either way of nesting gives one flat node with f, g and h in their original order; the order
    // matters because composition does not commute.
    EXPECT_EQ(shape(simplified(nodeOf(ETCOMPOSE, {nodeOf(ETCOMPOSE, {f, g}), h}))), "compose(f,g,h)");
    EXPECT_EQ(shape(simplified(nodeOf(ETCOMPOSE, {f, nodeOf(ETCOMPOSE, {g, h})}))), "compose(f,g,h)");
}

TEST(MExpressionSimplify, LeibnizDerivatives)
{
    const MExpression x("x");
    // Both orders are refused and the node keeps its type, while order 3 further down is worked
    // out. A refusal is not an error: the derivative simply stays as written.
    for (long order : {0L, 10L}) {
        SCOPED_TRACE(order);
        const MExpression e = simplified(leibniz(MExpression(order), "x^4", x));
        EXPECT_EQ(e.getType(), ETLEIBNIZ);
    }
    EXPECT_EQ(simplified(leibniz(MExpression(2L), "x^4", MExpression("2x"))).getType(), ETLEIBNIZ)
        << "only a plain letter is a variable of differentiation";
    EXPECT_EQ(simplified(leibniz(MExpression(2L), "x^4", MExpression('x', MExpression(1L), 1))).getType(),
              ETLEIBNIZ)
        << "nor a letter with a subscript";
    EXPECT_EQ(simplified(leibniz(MExpression("n"), "x^4", x)).getType(), ETLEIBNIZ);

    // Unsimplified repeated derivatives of x^x grow past a million nodes; such a one stays unevaluated.
    const MExpression runaway = simplified(MExpression("leibniz(9, x^x, x)"));
    EXPECT_EQ(runaway.getType(), ETLEIBNIZ);
    // The small size shows that the huge intermediate result is thrown away and not kept inside
    // the node.
    EXPECT_LT(runaway.getTreeSize(), 100);

    // d^3/dx^3 of x^4 is 24x, also written as the derivative of a second derivative.
    MExpression nested = nodeOf(ETLEIBNIZ, {MExpression(1L), leibniz(MExpression(2L), "x^4", x), x});
    for (const MExpression& written : {leibniz(MExpression(3L), "x^4", x), nested}) {
        const MExpression third = simplified(written);
        ASSERT_NE(third.getType(), ETLEIBNIZ) << shape(third);
        EXPECT_EQ(shape(third), "24x");
        for (double at : {-1.5, 0.0, 2.0}) {
            double value = 0;
            ASSERT_TRUE(third.asDecimal(value, 'x', at));
            EXPECT_NEAR(value, 24 * at, 1e-9);
        }
    }
}

TEST(MExpressionSimplify, NormOfAVector)
{
    const MExpression vector{MExpVector2D(MExpression(3L), MExpression(4L))};
    const MExpression norm = simplified(nodeOf(ETNORM, {vector}));
    EXPECT_EQ(shape(norm), "5");

    // The length of (a, 0) is the absolute value of a. Evaluating at a = -3 and expecting 3
    // catches a result that dropped the bars and became plain a.
    const MExpression symbolic{MExpVector2D(MExpression("a"), MExpression(0L))};
    const MExpression length = simplified(nodeOf(ETNORM, {symbolic}));
    EXPECT_NE(length.getType(), ETNORM);
    double value = 0;
    EXPECT_TRUE(length.asDecimal(value, 'a', -3));
    EXPECT_DOUBLE_EQ(value, 3);
}

TEST(MExpressionSimplify, EvaluationsAndLimitsGetTheirValues)
{
    // The second argument is the lower bound and the third the upper: 3^2 - 1^2 = 8.
    const MExpression bar{MEvaluation(MExpression("x^2"), MExpression(1L), MExpression(3L))};
    EXPECT_EQ(shape(simplified(bar)), "8");

    const MExpression limit("lim(x, 2, x+1)");
    // The type is checked first so that the 3 below is known to come from simplify and not from
    // the parser.
    ASSERT_EQ(limit.getType(), ETLIMIT);
    EXPECT_EQ(shape(simplified(limit)), "3");
}

TEST(MExpressionSimplify, EntriesOfMatricesAndVectorsAreSimplified)
{
    const MExpression m = simplified(MExpression("[[1+1, x*x], [0*y, 3/3]]"));
    ASSERT_EQ(m.getType(), ETMATRIX);
    ASSERT_TRUE(m.matrix);
    // A null entry means that the form is not fixed: for x*x only the simplified mark is checked,
    // whereas 1+1, 0*y and 3/3 must become 2, 0 and 1.
    const char* expected[2][2] = {{"2", nullptr}, {"0", "1"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const MExpression* entry = m.matrix->getEntry(row, column);
            ASSERT_TRUE(entry);
            EXPECT_TRUE(allSimplified(*entry)) << row << column;
            if (expected[row][column]) {
                EXPECT_EQ(shape(*entry), expected[row][column]);
            }
        }
    }

    const MExpression v = simplified(MExpression(MExpVector2D(MExpression("2+3"), MExpression("4x-x"))));
    ASSERT_EQ(v.getType(), ETVECTOR2D);
    EXPECT_EQ(shape(*v.vector2D->getComponent(0)), "5");
    EXPECT_EQ(shape(*v.vector2D->getComponent(1)), "3x");
}

TEST(MExpressionSimplify, ChildrenMatchAsMultisets)
{
    const MExpression a("a");
    const MExpression b("b");
    const struct
    {
        const char* name;
        MExpression left;
        MExpression right;
        bool anyOrder;
        bool sameOrder;
    } rows[] = {
        {"same order", nodeOf(ETSUM, {a, b}), nodeOf(ETSUM, {a, b}), true, true},
        {"swapped", nodeOf(ETSUM, {a, b}), nodeOf(ETSUM, {b, a}), true, false},
        {"repeated children used once each", nodeOf(ETPRODUCT, {a, a, b}), nodeOf(ETPRODUCT, {a, b, a}), true,
         false},
        {"different multiplicities", nodeOf(ETPRODUCT, {a, b, b}), nodeOf(ETPRODUCT, {a, a, b}), false, false},
        {"more children on the right", nodeOf(ETSUM, {a, b}), nodeOf(ETSUM, {a, b, a}), false, false},
        {"equal by value, not by form", nodeOf(ETSUM, {MExpression("2x"), b}),
         nodeOf(ETSUM, {b, MExpression("x+x")}), true, false},
        {"no children", nodeOf(ETLAGRANGE, {}), nodeOf(ETLAGRANGE, {}), true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(checkChildrenMatch(row.left, row.right), row.anyOrder);
        // The reversed call shows that the answer does not depend on which side is walked. With
        // sum(a,b) against sum(a,b,a), each child on the left has a partner, so looking from that
        // side alone would not be enough.
        EXPECT_EQ(checkChildrenMatch(row.right, row.left), row.anyOrder);
        EXPECT_EQ(checkChildrenMatchWithSameOrder(row.left, row.right), row.sameOrder);
    }
}

TEST(MExpressionSimplify, LimitsOfTheSameSide)
{
    const MExpression x("x");
    const MExpression f("x+1");
    // The children are the variable, the point approached, the function and, if present, the side:
    // -1 from the left and 1 from the right.
    const auto sided = [&](const MExpression& side) { return nodeOf(ETLIMIT, {x, MExpression(0L), f, side}); };
    const MExpression left = sided(MExpression(-1L));
    const MExpression right = sided(MExpression(1L));
    const MExpression twoSided = nodeOf(ETLIMIT, {x, MExpression(0L), f});
    const MExpression otherFourth = sided(MExpression(5L)); // neither side: two-sided
    const MExpression leftByValue = sided(MExpression("3-4"));
    // Only the side is compared, so limits at different points or of different functions are still
    // of the same type. The side is read by value: 3-4 counts as -1, while 5 is neither side and
    // counts as two-sided. Anything that is not a limit gives false in either position.
    const struct
    {
        const char* name;
        MExpression a;
        MExpression b;
        bool same;
    } rows[] = {
        {"left, left", left, left, true},
        {"left, side written as 3-4", left, leftByValue, true},
        {"right, right", right, right, true},
        {"left, right", left, right, false},
        {"right, two-sided", right, twoSided, false},
        {"two-sided, fourth child neither side", twoSided, otherFourth, true},
        {"limits of different functions", twoSided, nodeOf(ETLIMIT, {x, MExpression(2L), x}), true},
        {"first not a limit", f, twoSided, false},
        {"second not a limit", twoSided, f, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(limitsAreOfSameType(row.a, row.b), row.same);
    }
}

} // namespace
