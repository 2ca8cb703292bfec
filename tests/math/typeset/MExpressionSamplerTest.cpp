/*
 * Fills a table with one expression simplified under each mode and checks its layout, colours and
 * names through the table's entries. Modes run down twelve rows and then continue in a second
 * group of columns, so a mode's index determines its cell. The other tests cover the marking of
 * wide results and the null figure returned when no factory is set.
 */
#include "math/typeset/MExpressionDebug.h"

#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"
#include "math/typeset/MTableHelper.h"

#include <gtest/gtest.h>

namespace {

// Returns an empty string when the entry is missing, holds nothing or does not start with fancy
// text. An unused cell can therefore be compared with "" like any other.
CString nameIn(const MTableHelper& table, int row, int column)
{
    const MTableEntry* entry = table.getEntry(row, column);
    if (!entry || !entry->getData()[0] || !entry->getData()[0]->getFancyText())
        return CString();
    return entry->getData()[0]->getFancyText()->m_text;
}

TEST(SimplificationSampler, ModesFillTwoColumnPairs)
{
    const MExpression original("2x+3x");
    const CString before = original.print();
    MTableHelper table;
    fillSimplificationSampler(original, table, 0);
    // Simplifying has to work on copies: the expression passed in prints the same afterwards.
    EXPECT_EQ(original.print(), before);
    EXPECT_EQ(table.getNumRows(), 12);
    // Five columns are a name and a result, a spacer, then a second name and result.
    EXPECT_EQ(table.getNumColumns(), 5);
    EXPECT_EQ(table.m_verticalPlacement, -10);
    EXPECT_EQ(table.getEntry(5, 1)->m_padding, CRect(150, 150, 150, 150));

    struct Row
    {
        int row;
        int column;
        const char* name;
    };
    // The second group starts at column 3, so {5, 3} is the mode with index 12 + 5 = 17. The last
    // slot, {11, 3}, has no name.
    const Row rows[] = {{0, 0, "SIQUOTIENTOFSUMS"},       {11, 0, "SIPOSITIVEEXPONENTS"},
                        {0, 3, "SIEXPONENTSINNUMERATOR"}, {5, 3, "SIDOUBLENEGATIVES"},
                        {10, 3, "SIPROOF_STEP"},          {11, 3, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(nameIn(table, row.row, row.column), CString(row.name));
    }
    const MTableEntry* name = table.getEntry(0, 0);
    EXPECT_EQ(name->m_background, 0xFF0000u);
    EXPECT_EQ(name->m_horizontalAlign, MTableEntry::left);
    EXPECT_EQ(table.getEntry(0, 1)->m_horizontalAlign, MTableEntry::centre);
    EXPECT_EQ(table.getEntry(0, 2)->getData().print(), CString("    "));
    EXPECT_EQ(table.getEntry(0, 1)->m_border.m_top.m_thickness, 0);
    EXPECT_EQ(table.getEntry(1, 1)->m_border.m_top.m_color, 0x969696u);
}

TEST(SimplificationSampler, EqualResultsShareOneBackground)
{
    const MExpression original("2x+3x");
    MTableHelper table;
    fillSimplificationSampler(original, table, 0);
    // Compares every pair of modes. Results that are equal as exact trees must have the same
    // background, whichever modes produced them.
    for (int a = 0; a < simplificationModeCount(); ++a) {
        for (int b = 0; b < simplificationModeCount(); ++b) {
            // Index to cell: 17 gives row 17 % 12 = 5 and column 17 / 12 * 3 + 1 = 4, the result
            // column of the second group. Integer division has to come before the multiplication.
            const MTableEntry* first = table.getEntry(a % 12, a / 12 * 3 + 1);
            const MTableEntry* second = table.getEntry(b % 12, b / 12 * 3 + 1);
            const MExpression* x = first->getData().getIfJustOneExpression();
            const MExpression* y = second->getData().getIfJustOneExpression();
            // Fatal, because both pointers are dereferenced next.
            ASSERT_TRUE(x && y);
            if (x->treeEqualExact(*y)) {
                SCOPED_TRACE(simplificationModeAt(a));
                EXPECT_EQ(first->m_background, second->m_background);
            }
        }
    }
    // 600 adds the like terms; the untouched tree keeps the plain background.
    EXPECT_NE(table.getEntry(0, 1)->m_background, 0xFFFFFFu);
}

TEST(SimplificationSampler, WideResultsAreMarkedWhenAsked)
{
    // Fourteen terms with no two alike, so collecting like terms cannot shorten the sum.
    const MExpression wide("x^9+2x^8+3x^7+4x^6+5x^5+6x^4+7x^3+8x^2+9x+10+y^9+2y^8+3y^7+4y^6");
    MTableHelper marked;
    // The last argument switches the marking on. With 0 the same expression stays in its cell as
    // an expression.
    fillSimplificationSampler(wide, marked, 1);
    EXPECT_EQ(marked.getEntry(0, 1)->getData().print(), CString("<Too Wide>"));
    MTableHelper plain;
    fillSimplificationSampler(wide, plain, 0);
    EXPECT_NE(plain.getEntry(0, 1)->getData().getIfJustOneExpression(), nullptr);
}

TEST(SimplificationSampler, WithoutFigureFactoryNothingIsBuilt)
{
    // The factory is set through a static call, so the null applies beyond this test's own
    // objects.
    MMathFigure::setFactory(nullptr);
    EXPECT_EQ(simplificationSamplerFigure(MExpression("x"), 0), nullptr);
}

} // namespace
