/*
 * Checks how the text of a function call is split into arguments and parsed, with three kinds of
 * result: an array of expressions, an array of numbers, or the children of an existing node. The
 * array functions report through a returned pointer, a count and an error text, and the tests
 * check these together. The node version has no error text and shows failure by an empty child
 * list. Random calls at the end check that these rules hold for malformed input.
 */
#include "math/engine/MExpression.h"

#include "EngineTestSupport.h"
#include "ExpressionShape.h"
#include "core/CString.h"
#include "math/engine/MExpressionHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

struct ParsedArguments
{
    std::unique_ptr<MExpression[]> expressions;
    // Starts at -1, which no parse should leave, so a test can tell that the count was really set.
    int count = -1;
    CString error;
};

ParsedArguments argumentsOf(const char* call, int option = TUDEGREES)
{
    ParsedArguments out;
    // The returned array belongs to the caller, and the array form of unique_ptr frees it with
    // delete[].
    out.expressions.reset(parseFunctionArgumentsExp(call, out.count, out.error, option));
    return out;
}

} // namespace

TEST(MExpressionArguments, ExpressionsOfACall)
{
    const ParsedArguments two = argumentsOf("f(2, x+1)");
    ASSERT_TRUE(two.expressions);
    ASSERT_EQ(two.count, 2);
    EXPECT_EQ(shape(two.expressions[0]), "2");
    EXPECT_EQ(shape(two.expressions[1]), "sum(x,1)");
    EXPECT_TRUE(two.error.IsEmpty());

    // Commas inside groups and quotes belong to their argument.
    const ParsedArguments grouped = argumentsOf("f(root(3, x), [[1, 2], [3, 4]], y_\"a,b\")");
    ASSERT_TRUE(grouped.expressions);
    ASSERT_EQ(grouped.count, 3);
    EXPECT_EQ(shape(grouped.expressions[0]), "root(3,x)");
    EXPECT_EQ(grouped.expressions[1].getType(), ETMATRIX);

    const ParsedArguments radians = argumentsOf("f(sin(x), 2)", TURADIANS);
    ASSERT_TRUE(radians.expressions);
    EXPECT_EQ(radians.expressions[0].trigUnits, TURADIANS);
    // The unit option reaches the argument x too, not only the sine node.
    EXPECT_EQ(radians.expressions[0].children[0]->trigUnits, TURADIANS);
}

TEST(MExpressionArguments, Failures)
{
    struct Row
    {
        const char* name;
        const char* call;
        const char* error;
    };
    // One bad argument fails the whole call: f(1,,2) gives no array and a count of 0, although its
    // 1 is valid. The quoted text is the argument as typed, so the blank after the comma stays in
    // the message.
    const Row rows[] = {
        {"empty parentheses", "f()", "Function parameter required"},
        {"no parentheses", "f", "Function parameter required"},
        {"empty argument", "f(1,,2)", "Function parameter required"},
        {"illegal argument keeps its blank", "f(1, |x|)", "Invalid expression ' |x|'"},
        {"argument with an illegal part", "f(x+abs())", "Invalid expression 'x+abs()'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ParsedArguments parsed = argumentsOf(row.call);
        EXPECT_FALSE(parsed.expressions);
        EXPECT_EQ(parsed.count, 0);
        EXPECT_EQ(text(parsed.error), row.error);
    }
}

TEST(MExpressionArguments, NumericValues)
{
    int count = -1;
    CString error;
    std::unique_ptr<double[]> values(parseFunctionArgumentsExpToDouble("circle(0, 0, 5)", count, error, 90));
    ASSERT_TRUE(values);
    ASSERT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(values[0], 0.0);
    EXPECT_DOUBLE_EQ(values[2], 5.0);

    values.reset(parseFunctionArgumentsExpToDouble("f(2, x+1)", count, error, 90));
    EXPECT_FALSE(values);
    // Both arguments were parsed, so the count stays 2 although x + 1 has no numeric value. In
    // f(,) below the parsing itself fails and the count is 0.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(text(error), "Could not approximate " + text(MExpression("x+1").print()));

    values.reset(parseFunctionArgumentsExpToDouble("f(,)", count, error, 90));
    EXPECT_FALSE(values);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(expArrayToDouble(nullptr, 0, error));
}

TEST(MExpressionArguments, ParametersBecomeChildren)
{
    // Starts with two children to show that a failed parse also removes the old ones.
    MExpression node(ETSUM, new MExpression(1L), new MExpression(2L));
    node.parseFunctionParameters("f(x,,y)");
    EXPECT_EQ(node.children.count(), 0);
    EXPECT_EQ(node.getType(), ETILLEGAL);

    node.parseFunctionParameters("f(x, )");
    ASSERT_EQ(node.children.count(), 2);
    // An argument of blanks only becomes 0, unlike the empty one in f(x,,y), which fails the call.
    EXPECT_EQ(shape(*node.children[1]), "0");
    EXPECT_EQ(node.getType(), ETILLEGAL); // the caller sets the kind

    // The illegal second argument discards the valid x before it as well.
    node.parseFunctionParameters("f(x, abs())");
    EXPECT_EQ(node.children.count(), 0);
    node.parseFunctionParameters("no call");
    EXPECT_EQ(node.children.count(), 0);
}

TEST(MExpressionArguments, FuzzedCallsGiveArraysOrErrors)
{
    // Rich in separators, brackets and quotes, so that many calls are unbalanced or have empty
    // arguments.
    const std::string alphabet = "fx12,() []\"+-*/^|";
    std::mt19937 random(6218);
    for (int round = 0; round < 2000; ++round) {
        std::string call = "f(";
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            call += alphabet[random() % alphabet.size()];
        SCOPED_TRACE(call);
        int count = -1;
        CString error;
        std::unique_ptr<double[]> values(parseFunctionArgumentsExpToDouble(call.c_str(), count, error, 90));
        // Exactly one of the two is given: an array of values or an error text.
        EXPECT_EQ(values == nullptr, !error.IsEmpty());
        EXPECT_GE(count, 0);
        MExpression node;
        node.parseFunctionParameters(call.c_str());
        // A bad argument empties the list, so the children that remain must be valid.
        for (int i = 0; i < node.children.count(); ++i)
            EXPECT_TRUE(node.children[i]->isValid());
    }
}
