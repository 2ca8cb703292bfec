/*
 * Converts expressions to labels and compares the label's text with what the expression's own
 * print() gives, so the expected strings follow the printer instead of being written out. Family,
 * size and alignment are read from the same label, and an invalid expression must still yield
 * text.
 */
#include "problemkit/MExpressionTextLabel.h"

#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CString labelText(const MLabel& label)
{
    const MMathObject* object = label.m_content[0];
    return object && object->getFancyText() ? object->getFancyText()->m_text : CString("<no run>");
}

TEST(ExpressionTextLabel, DebugTextWithoutOuterParenthesesAndOptionalDegrees)
{
    const MExpression sum("x+1");
    const MExpression term("30");
    CString bare = sum.print();
    // Enclosing pairs come off one by one, so "((x+1))" would become "x+1"; the length test keeps
    // Mid from getting a negative count.
    while (bare.GetLength() >= 2 && bare[0] == '(' && bare[bare.GetLength() - 1] == ')')
        bare = bare.Mid(1, bare.GetLength() - 2);

    struct Row
    {
        const char* name;
        const MExpression* expression;
        int withDegrees;
        CString expected;
    };
    // With degrees the sum gets one pair of parentheses back so that the sign covers all of it; a
    // single term takes the sign directly.
    const Row rows[] = {
        {"sum", &sum, 0, bare},
        {"sum in degrees", &sum, 1, "(" + bare + ")\xC2\xB0"},
        {"term in degrees", &term, 1, term.print() + "\xC2\xB0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MLabel label = convertToLabel(*row.expression, row.withDegrees, 14);
        EXPECT_EQ(labelText(label), row.expected);
        EXPECT_EQ(label.m_textAlign, 68);
        const MFancyText* run = label.m_content[0]->getFancyText();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->m_family, CString("Arial"));
        EXPECT_EQ(run->m_pointSize, 14);
    }
}

TEST(ExpressionTextLabel, IllegalTreeGivesItsDebugText)
{
    std::unique_ptr<MExpression> illegal(MExpression::invalidExp());
    const MLabel label = convertToLabel(*illegal, 1, 12);
    EXPECT_FALSE(labelText(label).IsEmpty());
}

} // namespace
