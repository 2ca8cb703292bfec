/*
 * Covers the builders that wrap an expression in a function node, the queries that look for
 * functions in a tree, the rewriting of trigonometric functions into sines and cosines, and the
 * shared constant expressions. Trees are compared by node type or by printed text. Several tests
 * also check the state around the result: the status, the trig units, or the identity of a node
 * that is rewritten in place.
 */
#include "math/engine/MExpression.h"

#include "EngineTestSupport.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <gtest/gtest.h>

namespace {

MExpression functionsX()
{
    return MExpression("x");
}

} // namespace

TEST(MExpressionFunctions, BuildersMakeTheNodeOfTheirCode)
{
    struct Row
    {
        const char* name;
        MExpression built;
        int type;
    };
    // The trig builders accept either a small code or a node type. The two numberings do not run
    // in parallel: code 3 is csc and code 4 is sec, but type 23 is sec and type 24 is csc. Adding
    // 20 to a code would therefore swap the two.
    const Row rows[] = {
        {"sin", sin(functionsX()), ETSIN},
        {"sec", sec(functionsX()), ETSEC},
        {"acot", acot(functionsX()), ETACOT},
        {"trig code 3 is csc", trigFunction(3, functionsX()), ETCSC},
        {"trig type 24 is csc", trigFunction(24, functionsX()), ETCSC},
        {"trig code 4 is sec", trigFunction(4, functionsX()), ETSEC},
        {"trig type 23 is sec", trigFunction(23, functionsX()), ETSEC},
        {"trig code 7", trigFunction(7, functionsX()), ETTERM},
        {"inverse code 4 is arcsec", inverseTrigFunction(4, functionsX()), ETASEC},
        {"inverse type 35", inverseTrigFunction(35, functionsX()), ETACSC},
        {"inverse of a plain type", inverseTrigFunction(23, functionsX()), ETTERM},
        {"binary", createBinaryFunctionTree(ETPERMUTATION, MExpression(5), MExpression(2)), ETPERMUTATION},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.built.getType(), row.type);
        // A code or type that the builder does not accept yields a term with the value 0, which
        // has no function argument to count, so the remaining checks are skipped.
        if (row.type == ETTERM) {
            EXPECT_TRUE(row.built.term.isValueUnsimplified(0));
            continue;
        }
        EXPECT_EQ(row.built.status, ESUNSIMPLIFIED);
        EXPECT_EQ(row.built.children.count(), row.type == ETPERMUTATION ? 2 : 1);
    }
}

TEST(MExpressionFunctions, BuilderCopiesItsArgument)
{
    MExpression argument = functionsX();
    MExpression node = cos(argument);
    // Destroying the argument shows that the node holds a tree of its own; a shared child would be
    // gone by the time it is printed.
    argument.destroyTree();
    EXPECT_EQ(text(node.print()), "cos(x)");
}

TEST(MExpressionFunctions, TrigCodesAndInverses)
{
    EXPECT_EQ(getTrigRatioCode(ETSEC), 4);
    // An inverse function has the code of its plain counterpart, here 3 for csc, and a type that
    // is no trig function gives -1.
    EXPECT_EQ(getTrigRatioCode(ETACSC), 3);
    EXPECT_EQ(getTrigRatioCode(ETLIMIT), -1);
    // With 0 the node's own type is inverted, so arccos leads back to cos. With a type as argument
    // that type is inverted, whatever the node is, and 0 comes back when it has no inverse.
    EXPECT_EQ(acos(functionsX()).getInverseTrigFunction(0), ETCOS);
    EXPECT_EQ(functionsX().getInverseTrigFunction(ETSEC), ETASEC);
    EXPECT_EQ(functionsX().getInverseTrigFunction(ETABS), 0);
    EXPECT_TRUE(functionsX().isTrigFunction(ETCOT));
    EXPECT_FALSE(functionsX().isTrigFunction(ETASIN));
    EXPECT_TRUE(asec(functionsX()).isInverseTrigFunction());
    EXPECT_FALSE(sin(functionsX()).isInverseTrigFunction());
}

TEST(MExpressionFunctions, AllFunctionsAreTheOutermostOnes)
{
    MExpression absolute(ETABS, new MExpression(functionsX()));
    // The search passes through the sum and the product but stops at each function it finds. The
    // cosine inside the sine is therefore not listed, while the absolute value counts as a
    // function.
    MExpression e = MExpression(3) * sin(cos(functionsX())) + absolute;
    MChildList list;
    e.getAllFunctions(list);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0]->getType(), ETSIN);
    EXPECT_EQ(list[1]->getType(), ETABS);

    MExpression illegal;
    illegal.destroyTree();
    MChildList none;
    illegal.getAllFunctions(none);
    EXPECT_EQ(none.count(), 0);
}

TEST(MExpressionFunctions, InequalFunctions)
{
    struct Row
    {
        const char* name;
        MExpression a;
        MExpression b;
        bool inequal;
    };
    // The functions are compared as sets and in both directions. sin(x) + sin(x) matches a single
    // sin(x), but a function found on only one side, whichever it is, makes the pair unequal.
    const Row rows[] = {
        {"same sine, other shapes", sin(functionsX()) + MExpression(2), MExpression(2) * sin(functionsX()), false},
        {"sine and cosine", sin(functionsX()), cos(functionsX()), true},
        {"no functions", functionsX(), functionsX() + MExpression(1), false},
        {"multiplicity ignored", sin(functionsX()) + sin(functionsX()), sin(functionsX()), false},
        {"only the first has one", sin(functionsX()), functionsX(), true},
        {"only the second has one", functionsX(), sin(functionsX()), true},
        {"extra function in second", sin(functionsX()), sin(functionsX()) + cos(functionsX()), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression a = row.a;
        MExpression b = row.b;
        EXPECT_EQ(haveInequalFunctions(&a, &b), row.inequal);
    }
}

TEST(MExpressionFunctions, ContainsTrigQueries)
{
    const MExpression withTan = functionsX() + tan(functionsX());
    EXPECT_TRUE(withTan.containsTrigFunction());
    EXPECT_TRUE(withTan.containsTrigFunctionOtherThanSineOrCosine());
    EXPECT_FALSE(withTan.containsInverseTrigFunction());
    const MExpression withSin = MExpression(2) * sin(functionsX());
    EXPECT_TRUE(withSin.containsTrigFunction());
    EXPECT_FALSE(withSin.containsTrigFunctionOtherThanSineOrCosine());
    // Plain and inverse functions are separate groups: arctan answers the inverse query only.
    EXPECT_TRUE(atan(functionsX()).containsInverseTrigFunction());
    EXPECT_FALSE(atan(functionsX()).containsTrigFunction());
}

TEST(MExpressionFunctions, RewriteInSinesAndCosines)
{
    MExpression e = tan(functionsX()) + sec(MExpression("2x"));
    // The pointer is kept because the rewrite must change the node itself; replacing it would
    // leave holders of the old pointer with a node outside the tree.
    MExpression* firstChild = e.children[0];
    EXPECT_TRUE(e.rewriteTrigFuncsUsingOnlySinCos());
    EXPECT_EQ(text(e.print()), "(sin(x) / cos(x)) + (1 / cos(2x))");
    EXPECT_EQ(e.children[0], firstChild) << "the rewritten node keeps its identity";
    EXPECT_EQ(e.status, ESUNSIMPLIFIED);

    MExpression cotangent = cot(functionsX());
    // The units are set to something other than the degrees the constants carry, so that a new
    // sine built without them shows up. The same argument would mean another angle there.
    cotangent.setOutputOption(TURADIANS, 0);
    EXPECT_TRUE(cotangent.rewriteTrigFuncsUsingOnlySinCos());
    EXPECT_EQ(text(cotangent.print()), "cos(x) / sin(x)");
    EXPECT_EQ(cotangent.children[1]->trigUnits, TURADIANS);
    MExpression cosecant = csc(functionsX());
    EXPECT_TRUE(cosecant.rewriteTrigFuncsUsingOnlySinCos());
    EXPECT_EQ(text(cosecant.print()), "1 / sin(x)");

    MExpression unchanged = sin(functionsX()) + MExpression(1);
    // Set by hand so that a needless reset shows: when nothing is rewritten, the result is false
    // and the simplified mark has to survive.
    unchanged.status = ESSIMPLIFIED;
    EXPECT_FALSE(unchanged.rewriteTrigFuncsUsingOnlySinCos());
    EXPECT_EQ(unchanged.status, ESSIMPLIFIED);
}

TEST(MExpressionFunctions, Constants)
{
    struct Row
    {
        const char* name;
        // A reference, so the checks read the shared constants themselves and not copies.
        const MExpression& constant;
        long value;
    };
    const Row rows[] = {
        {"0", g_ExpNum_0, 0}, {"1", g_ExpNum_1, 1},    {"2", g_ExpNum_2, 2},       {"3", g_ExpNum_3, 3},
        {"4", g_ExpNum_4, 4}, {"10", g_ExpNum_10, 10}, {"-1", g_ExpNum_Neg_1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.constant.getType(), ETTERM);
        EXPECT_TRUE(row.constant.term.isValueUnsimplified(row.value));
        EXPECT_EQ(row.constant.status, ESSIMPLIFIED);
        EXPECT_EQ(row.constant.divisionStyle, DSFRACTIONBAR);
        EXPECT_EQ(row.constant.trigUnits, TUDEGREES);
    }
    EXPECT_EQ(text(g_ExpNum_Neg_1.print()), "-1");
    EXPECT_TRUE(g_ExpVar_i.term.isImaginary());
    // Unlike the integer constants, i and e are not marked as simplified.
    EXPECT_EQ(g_ExpVar_i.status, ESUNSIMPLIFIED);
    EXPECT_EQ(g_ExpVar_e.status, ESUNSIMPLIFIED);
    EXPECT_EQ(text(g_ExpVar_e.print()), "e");
}
