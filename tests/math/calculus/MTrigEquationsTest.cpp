/*
 * Solves trigonometric equations at rising levels: the principal angle of one ratio, the families
 * for a ratio equal to a value, an expression in one function set to 0, and a whole equation given
 * to MEquation. A ratio is chosen by a code, with 0, 1, 2 and 5 standing for sin, cos, tan and
 * cot. Solutions are families with a free parameter, such as 30 + 360n, and their order in the set
 * counts.
 */
#include "math/calculus/MTrigValues.h"

#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "math/objects/MRealInterval.h"
#include "math/objects/MSolutionSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The solutions in order, each checked against the expected text by mathematical equality.
void expectSolutions(const MSolutionSet& set, const std::vector<const char*>& expected)
{
    // A mismatch must stop here because the loop indexes expected by i. In a helper the assertion
    // returns only from the helper, so the calling test goes on.
    ASSERT_EQ(set.count(), int(expected.size())) << text(set.print());
    MExpression s;
    for (int i = 0; set.getNumber(i, s); ++i) {
        MExpression want(expected[std::size_t(i)]);
        want.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_TRUE(s == want) << "solution " << i << ": " << text(s.print()) << ", expected "
                               << expected[std::size_t(i)];
    }
}

} // namespace

TEST(MTrigEquations, NumericPrincipalAngles)
{
    double angle = 0;
    bool error = true;
    // A sine above 1 is an ordinary refusal with error false, whereas an unknown code or a value
    // with a variable sets it to true. The flag starts as true, so the call has to write the
    // false.
    EXPECT_FALSE(getApproxInverseTrigRatioValue(0, angle, 1.0000001, &error));
    EXPECT_FALSE(error);
    EXPECT_FALSE(getApproxInverseTrigRatioValue(6, angle, 0.5, &error));
    EXPECT_TRUE(error);
    ASSERT_TRUE(getApproxInverseTrigRatioValue(5, angle, -1.0, &error));
    EXPECT_NEAR(angle, -45, 1e-12);
    // The two functions use different ranges for arccot of -1: the approximate one gives -45 and
    // the exact one 135. They are 180 apart, so both name the same family with period 180.
    ASSERT_TRUE(getExactInverseTrigRatioValue(5, angle, MExpression("-1"), nullptr));
    EXPECT_DOUBLE_EQ(angle, 135);
    // No secant lies between -1 and 1. The error pointer may be null.
    EXPECT_FALSE(getApproxInverseTrigRatioValue(4, angle, 0.5, nullptr));
    EXPECT_FALSE(getApproxInverseTrigRatioValue(0, angle, MExpression("x"), &error));
    EXPECT_TRUE(error);
}

TEST(MTrigEquations, OneRatioEqualsAValue)
{
    struct Row
    {
        const char* name;
        int ratio;
        const char* value;
        int inDegrees;
        std::vector<const char*> solutions;
    };
    // Families that coincide or lie half a turn apart are merged: sin x = 1 keeps only 90 + 360n,
    // and sin x = 0 joins 0 and 180 into 180n. Base angles are not negative, so tan x = -1 starts
    // at -45 + 360 = 315.
    const Row rows[] = {
        {"sin x = 1/2", 0, "1/2", 1, {"30 + 360n", "150 + 360n"}},
        {"sin x = -1/2", 0, "-1/2", 1, {"210 + 360n", "330 + 360n"}},
        {"cos x = 1/2", 1, "1/2", 1, {"60 + 360n", "300 + 360n"}},
        {"sin x = 1", 0, "1", 1, {"90 + 360n"}},
        {"cos x = 1", 1, "1", 1, {"360n"}},
        {"sin x = 0", 0, "0", 1, {"180n"}},
        {"cos x = 0", 1, "0", 1, {"90 + 180n"}},
        {"tan x = -1", 2, "-1", 1, {"315 + 180n"}},
        {"cot x = -1", 5, "-1", 1, {"135 + 180n"}},
        {"sin x = 1/2 in radians", 0, "1/2", 0, {"pi/6 + 2pi*n", "5pi/6 + 2pi*n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSolutionSet set;
        bool error = true;
        ASSERT_TRUE(
            helpSolveTrigEquation(row.ratio, MExpression(row.value), set, row.inDegrees, 0, 'n', &error));
        EXPECT_FALSE(error);
        expectSolutions(set, row.solutions);
    }
    MSolutionSet untouched;
    untouched.append(MExpression("7"));
    bool error = true;
    // An equation without solutions returns false here and must leave the 7 in the set.
    EXPECT_FALSE(helpSolveTrigEquation(0, MExpression("2"), untouched, 1, 0, 'n', &error));
    EXPECT_FALSE(error);
    EXPECT_EQ(untouched.count(), 1);
    EXPECT_FALSE(helpSolveTrigEquation(0, MExpression("y"), untouched, 1, 0, 'n', &error));
    EXPECT_TRUE(error);
    // A value without an exact angle is solved numerically, rounded by the scale.
    MSolutionSet rounded;
    // arctan 2 is about 63.435 degrees, and a scale of 10 keeps one decimal, 63.4.
    ASSERT_TRUE(helpSolveTrigEquation(2, MExpression("2"), rounded, 1, 10, 'n', nullptr));
    expectSolutions(rounded, {"63.4 + 180n"});
}

TEST(MTrigEquations, TrigonometricEquationsInOneFunction)
{
    struct Row
    {
        const char* name;
        const char* expression;
        bool solved;
        std::vector<const char*> solutions;
    };
    // A factor in the argument divides both base and period: 2x = 30 + 360n gives x = 15 + 180n. A
    // square takes both signs, hence four families. Here an equation without solutions counts as
    // solved with an empty set.
    const Row rows[] = {
        {"sin(2x) = 1/2", "sin(2x) - 1/2", true, {"15 + 180n", "75 + 180n"}},
        {"cos^3 x = 1/8", "cos(x)^3 - 1/8", true, {"60 + 360n", "300 + 360n"}},
        {"sin^2 x = 1/4", "sin(x)^2 - 1/4", true, {"30 + 360n", "150 + 360n", "210 + 360n", "330 + 360n"}},
        {"sin^2 x + 1 = 0 has no solution", "sin(x)^2 + 1", true, {}},
        {"2 + tan x = 2", "2 + tan(x) - 2", true, {"180n"}},
        {"n and m taken", "sin(x) - 1/2 + n - n + m - m", true, {"30 + 360a", "150 + 360a"}},
        {"argument not linear", "sin(x^2) - 1/2", false, {}},
        {"fourth power", "sin(x)^4 - 1", false, {}},
        {"no function", "x - 1", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSolutionSet set;
        EXPECT_EQ(MExpression(row.expression).solveTrig(set, 1), row.solved);
        if (row.solved)
            expectSolutions(set, row.solutions);
    }
    // Letters are tried in the order of the list, and 2 is returned when all of them occur in the
    // expression.
    EXPECT_EQ(MExpression("n+m+a+b+d+h+r+c+k").getUnusedVariable("nmabdhrck"), 2);
    EXPECT_EQ(MExpression("n+x").getUnusedVariable("nm"), 'm');
}

TEST(MTrigEquations, EquationsSolveThroughTheDispatcher)
{
    MSolutionSet general;
    ASSERT_TRUE(MEquation(MExpression("2sin(x)"), MExpression("1")).solve(general, nullptr, 0));
    expectSolutions(general, {"30 + 360n", "150 + 360n"});
    MSolutionSet inTurn;
    // The interval covers two turns in degrees, so each family gives two members, such as 30 and
    // 30 + 360 = 390.
    MRealInterval turn(0, 1, 720, 0);
    ASSERT_TRUE(MEquation(MExpression("2sin(x)"), MExpression("1")).solve(inTurn, &turn, 0));
    // Each family gives its members in turn.
    expectSolutions(inTurn, {"30", "390", "150", "510"});
}
