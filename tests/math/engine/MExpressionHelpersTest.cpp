#include "math/engine/MExpressionHelpers.h"

#include "EngineTestSupport.h"
#include "ExpressionShape.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <memory>

TEST(MExpressionHelpers, UnsimplifiedQuotient)
{
    const MExpression n("x+1");
    const MExpression byOne = createQuotientUnsimplified(n, MExpression(1L));
    EXPECT_EQ(shape(byOne), "sum(x,1)");
    EXPECT_EQ(sizeOfQuotient(n, MExpression(1L)), n.size());

    const MExpression byTwo = createQuotientUnsimplified(n, MExpression(2L));
    EXPECT_EQ(shape(byTwo), "quotient(sum(x,1),2)");
    EXPECT_EQ(sizeOfQuotient(n, MExpression(2L)), n.size() + MExpression(2L).size() + 1);
    EXPECT_EQ(sizeOfQuotient(n, MExpression(2L)), byTwo.size());
}

TEST(MExpressionHelpers, TolerantOrderings)
{
    const MExpression x("x");
    EXPECT_TRUE(expressionLessThanOrEq(x, MExpression("x")));
    EXPECT_TRUE(expressionGreaterThanOrEq(x, MExpression("x")));
    EXPECT_FALSE(expressionLessThanOrEq(x, MExpression(3L)));
    EXPECT_FALSE(expressionGreaterThanOrEq(x, MExpression(3L)));
    EXPECT_TRUE(expressionLessThanOrEq(MExpression("1/2"), MExpression(1L)));
    EXPECT_FALSE(expressionGreaterThanOrEq(MExpression("1/2"), MExpression(1L)));
    EXPECT_TRUE(expressionGreaterThanOrEq(MExpression("3"), MExpression("2+0.5")));
}

TEST(MExpressionHelpers, NumberTexts)
{
    double value = 0;
    CString error;
    EXPECT_TRUE(strToDouble("1/2", value, error, TUDEGREES));
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_TRUE(error.IsEmpty());

    EXPECT_FALSE(strToDouble("(1/2", value, error, TUDEGREES));
    EXPECT_EQ(text(error), "Invalid expression '(1/2'");
    EXPECT_FALSE(strToDouble("x", value, error, TUDEGREES));
    EXPECT_EQ(text(error), "Could not approximate 'x'");

    EXPECT_TRUE(strToDouble("sin(90)", value, error, TUDEGREES));
    EXPECT_NEAR(value, 1.0, 1e-12);
    EXPECT_TRUE(strToDouble("sin(90)", value, error, TURADIANS));
    EXPECT_NEAR(value, 0.8939966636005579, 1e-12);
}

TEST(MExpressionHelpers, FunctionCalls)
{
    CString name;
    int count = -1;
    CString error;
    std::unique_ptr<double[]> values(
        parseExpDoubleFunction("circle(1, 2, 1/4)", name, count, error, TUDEGREES));
    ASSERT_TRUE(values);
    EXPECT_EQ(text(name), "circle");
    ASSERT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(values[2], 0.25);

    std::unique_ptr<MExpression[]> expressions(
        parseExpFunction("line(x, 2y)", name, count, error, TURADIANS));
    ASSERT_TRUE(expressions);
    EXPECT_EQ(text(name), "line");
    EXPECT_EQ(shape(expressions[1]), "2y");

    expressions.reset(parseExpFunction("(x, 2y)", name, count, error, TUDEGREES));
    EXPECT_FALSE(expressions);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_FALSE(error.IsEmpty());

    values.reset(parseExpDoubleFunction("f()", name, count, error, TUDEGREES));
    EXPECT_FALSE(values);
    EXPECT_EQ(text(error), "Function parameter required");
}
