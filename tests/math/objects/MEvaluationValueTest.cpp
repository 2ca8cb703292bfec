/*
 * Checks evaluations of the form F(b) - F(a), built from expressions or from typed text. An
 * evaluation is first asked whether it can be evaluated, then either yields an unsimplified
 * difference or goes straight to a decimal value. The same value must come out when the evaluation
 * sits as a leaf inside a larger expression. Forms without two usable bounds have to report
 * failure.
 */
#include "math/objects/MEvaluation.h"

#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

// Two bounds are required, and a bound may be a letter, as in [[a]]. The style alone is not
// enough: betweenBounds with no upper bound still cannot be evaluated.
TEST(MEvaluationValue, WhatCanBeEvaluated)
{
    struct Row
    {
        const char* name;
        MEvaluation evaluation;
        bool can;
    };
    const Row rows[] = {
        {"between bounds", MEvaluation(MExpression("x^2"), MExpression(1), MExpression(3)), true},
        {"typed between bounds", MEvaluation("eval [x^2] from [[1]] to [[a]]"), true},
        {"at a point", MEvaluation(MExpression("x^2"), MExpression(1), MEvaluation::atPoint), false},
        {"style 2 without upper bound",
         MEvaluation(MExpression("x^2"), MExpression(1), MEvaluation::betweenBounds), false},
        {"empty", MEvaluation(), false},
        {"unreadable text", MEvaluation("eval [x] from [1]"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.evaluation.canEvaluate(), row.can);
        // The 42 is a marker: when evaluate returns false it must leave the caller's expression
        // exactly as it was.
        MExpression result(42L);
        EXPECT_EQ(row.evaluation.evaluate(result), row.can);
        if (!row.can) {
            EXPECT_TRUE(result.treeEqualExact(MExpression(42L)));
        }
    }
}

// Each value is the upper value minus the lower one: x^2 from 1 to 3 gives 9 - 1 = 8, and a
// constant cancels to 0. In t*y the bounds replace t, while y = 2 comes in through the letter
// argument, giving 1*2 - 0*2 = 2. A letter of 0 means that no letter is given a value.
TEST(MEvaluationValue, Values)
{
    struct Row
    {
        const char* name;
        MEvaluation evaluation;
        char letter;
        double letterValue;
        double value;
    };
    const Row rows[] = {
        {"x^2 from 1 to 3", MEvaluation(MExpression("x^2"), MExpression(1), MExpression(3)), 0, 0, 8},
        {"a constant gives 0", MEvaluation(MExpression("5 + pi"), MExpression(1), MExpression(3)), 0, 0, 0},
        {"first variable is the one evaluated",
         MEvaluation(MExpression("t*y"), MExpression(0), MExpression(1)), 'y', 2, 2},
        {"bound with a letter", MEvaluation("eval [x^3] from [[0]] to [[a]]"), 'a', 2, 8},
        {"pi is not the variable", MEvaluation(MExpression("pi*x"), MExpression(0), MExpression(2)), 0, 0,
         2 * M_PI},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double value = 0;
        ASSERT_TRUE(row.evaluation.asDecimal(value, row.letter, row.letterValue));
        EXPECT_NEAR(value, row.value, 1e-12);
        // The expression leaf reaches the same value.
        double leafValue = 0;
        ASSERT_TRUE(MExpression(row.evaluation).asDecimal(leafValue, row.letter, row.letterValue));
        EXPECT_NEAR(leafValue, row.value, 1e-12);
    }
}

// The evaluation is worked out within the surrounding arithmetic: 2 * (9 - 1) + 1 = 17. With a
// single point instead of two bounds there is no decimal value.
TEST(MEvaluationValue, TypedEvaluationLeafHasAValue)
{
    const MExpression typed("2*eval(x^2, 1, 3) + 1");
    ASSERT_TRUE(typed.containsEvaluation());
    double value = 0;
    ASSERT_TRUE(typed.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 17);
    EXPECT_FALSE(MExpression("eval(x^2, 3)").asDecimal(value, 0, 0));
}

// evaluate only builds the difference, as a sum node marked unsimplified. A caller who wants 8
// rather than the written-out difference must simplify it.
TEST(MEvaluationValue, DifferenceIsLeftUnsimplified)
{
    MExpression result;
    ASSERT_TRUE(MEvaluation(MExpression("x^2"), MExpression(1), MExpression(3)).evaluate(result));
    EXPECT_EQ(result.getType(), ETSUM);
    EXPECT_EQ(result.status, ESUNSIMPLIFIED);
}

TEST(MEvaluationValue, UndefinedValues)
{
    double value = 0;
    // The lower bound puts 0 into 1/x, so the whole difference has no value although the upper
    // bound alone would give 1.
    EXPECT_FALSE(MEvaluation(MExpression("1/x"), MExpression(0), MExpression(1)).asDecimal(value, 0, 0));
    EXPECT_FALSE(MExpression(MEvaluation(MExpression("x"), MExpression(1), MEvaluation::atPoint))
                     .asDecimal(value, 0, 0));
}
