#include "math/engine/MExpressionHelpers.h"

#include "EngineTestSupport.h"
#include "ExpressionShape.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Far above what the texts below make now, far below what they made while nested subscripts multiplied
// the work of every level.
constexpr long kSubscriptedTextNodes = 200000;

} // namespace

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

// Letters whose subscripts hold subscripted letters many levels deep: every level simplified and compared
// the subscripts below it several times over, so reading such a text took seconds (minutes under the
// sanitizers). The work now stays small, counted in nodes made, and the texts are still refused.
TEST(MExpressionHelpers, DeeplySubscriptedLettersAreRefusedWithLittleWork)
{
    const char* const texts[] = {
        "ECECEMB_G_BB_G_B_EMB_B_CEMB_G_J_EMB_EMB_B_CEMB_G_JE_MB  _.5iC",
        "0B_B_i6i0B_B_i_i_i6i0B_B_i6i0B_B_i_i_i6ii0B_B_i_i_i6iJ",
        "xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_xB_B",
        // Refused at once, but the refusal prints the text: a subscript's short form and its edit form
        // each printed the subscripts inside, so the printing doubled per level.
        "0B_B_B_i6i0B_B_i_i6i0B_B_i_i_i6ii0B_B_i_i_i_i6ii0B_B_i_i_i6iJ",
        "0B_B_B_i6i0B_B_i_i6i0B_B_i_i_i6ii0B_B_i_i_i_i6JUNE_B_i_i_i6iJ",
    };
    for (const char* typed : texts) {
        SCOPED_TRACE(typed);
        for (int units : {int(TUDEGREES), int(TURADIANS)}) {
            double value = 0;
            CString error;
            const long before = engine::nodesMadeOnThread();
            EXPECT_FALSE(strToDouble(typed, value, error, units));
            EXPECT_LT(engine::nodesMadeOnThread() - before, kSubscriptedTextNodes);
            EXPECT_EQ(text(error).rfind("Could not approximate '", 0), 0u) << text(error);
        }
        const long before = engine::nodesMadeOnThread();
        MExpression simplified(typed);
        simplified.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_LT(engine::nodesMadeOnThread() - before, kSubscriptedTextNodes);
    }

    // Refusing before simplifying keeps what reads: e and pi are numbers, cancelling letters too.
    double value = 0;
    CString error;
    EXPECT_TRUE(strToDouble("2e*pi", value, error, TUDEGREES));
    EXPECT_NEAR(value, 2 * 2.718281828459045 * 3.141592653589793, 1e-9);
    EXPECT_FALSE(strToDouble("x_1*pi", value, error, TUDEGREES));
    EXPECT_FALSE(strToDouble("e_2", value, error, TUDEGREES));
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
