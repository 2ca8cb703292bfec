/*
 * Builds small tables through MTableHelper and checks the layout derived from them: cell boxes,
 * content positions, borders and the text description. Entries and borders go in first and
 * layout() then gives the result as a value, so a test that changes an alignment afterwards has to
 * ask for a new layout. The y axis points up, which makes positions below the table's top
 * negative. Expected widths come from measuring the same text, not from fixed numbers.
 */
#include "math/typeset/MTableHelper.h"

#include "../engine/EngineTestSupport.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"

#include <gtest/gtest.h>

namespace {

MMathList textList(const char* words)
{
    return MMathList(MMathObject(words));
}

MTableLineStyle line(int thickness, unsigned colour = 0)
{
    MTableLineStyle style;
    style.m_thickness = thickness;
    style.m_color = colour;
    return style;
}

TEST(MTableHelper, PaddedCellsWidestPerColumnFirstBaselineOnTheLine)
{
    MTableHelper table;
    table.setEntry(0, 0, textList("a"));
    table.setEntry(0, 1, textList("wide cell"));
    table.setEntry(1, 0, textList("longer text"));
    table.setEntry(1, 1, textList("b"));
    const MTextSize a = textList("a").getSize(nullptr);
    // Padding is 36 on every side: width and height grow by 72, the descent by 36, and the ascent
    // gets the remaining 36.
    EXPECT_EQ(table.getEntry(0, 0)->getSize(), MTextSize(a.width() + 72, a.height() + 72, a.descent() + 36));
    const MTableLayout layout = table.layout();
    ASSERT_EQ(layout.cells.size(), 4u);
    const long firstWidth = textList("longer text").getSize(nullptr).width() + 72;
    EXPECT_EQ(layout.cells[0].box.width(), firstWidth);
    EXPECT_EQ(layout.cells[1].topLeft.x, firstWidth);
    // Cells are listed row by row, so with two columns index 2 is the first cell of the second
    // row; its top lies one row height below zero.
    EXPECT_EQ(layout.cells[2].topLeft.y, -int(layout.cells[0].box.height()));
    EXPECT_EQ(layout.dy, int(a.ascent()) + 36);
    EXPECT_EQ(layout.cells[0].contentTopLeft, CPoint(36, -36));
    EXPECT_TRUE(layout.horizontal.empty());
    EXPECT_TRUE(layout.description.IsEmpty());
}

TEST(MTableHelper, ShortRowsAreLengthened)
{
    MTableHelper table;
    table.setEntry(0, 0, textList("a"));
    // Column 2 here forces three columns on row 0 as well, which had one entry until now.
    table.setEntry(1, 2, textList("c"));
    EXPECT_EQ(table.getNumColumns(), 3);
    EXPECT_EQ(table.getRow(0).count(), 3);
    EXPECT_EQ(table.getRow(5).count(), 0);
    EXPECT_EQ(table.setEntry(-1, 0, textList("x")), nullptr);
    EXPECT_EQ(table.getEntry(9, 9), nullptr);
}

TEST(MTableHelper, AllBordersMakeNineAcrossAndEightDownOnTwoByThree)
{
    MTableHelper table;
    table.setSize(2, 3);
    // Two rows of three cells have 3 horizontal edges across 3 columns, 9 pieces, and 4 vertical
    // edges across 2 rows, 8 pieces.
    table.drawBordersAll(line(20));
    EXPECT_TRUE(table.m_bordered);
    const MTableLayout layout = table.layout();
    EXPECT_EQ(layout.horizontal.size(), 9u);
    EXPECT_EQ(layout.vertical.size(), 8u);
    // The first row's verticals start half a border above the top line, the last row's end below.
    EXPECT_EQ(layout.vertical[0].from.y, 10);
    EXPECT_EQ(layout.vertical[7].to.y, layout.horizontal[8].from.y - 10);
    EXPECT_EQ(text(layout.description.Left(36)), "A table with 2 rows and 3 columns.  ");
    EXPECT_NE(std::string(layout.description).find("Row 1: blank, blank, blank."), std::string::npos);
}

TEST(MTableHelper, SharedEdgesTakeTheThickerSideTiesGoToTheLaterCell)
{
    MTableHelper table;
    table.setSize(2, 2);
    table.getEntry(0, 0)->m_border.m_right = line(10, 1);
    table.getEntry(0, 1)->m_border.m_left = line(20, 2);
    // The edge between columns 0 and 1 has two claims, 10 from the left cell and 20 from the right
    // one.
    EXPECT_EQ(table.getBorderStyleDownFrom(0, 1).m_thickness, 20);
    table.getEntry(0, 0)->m_border.m_bottom = line(15, 3);
    table.getEntry(1, 0)->m_border.m_top = line(15, 4);
    // Both claims are 15 thick, so the colour tells which was taken: 4, from the lower cell.
    EXPECT_EQ(table.getBorderStyleToRightOf(1, 0).m_color, 4u);
    EXPECT_EQ(table.getBorderStyleToRightOf(2, 0).m_thickness, 0);
    EXPECT_EQ(table.getBorderStyleDownFrom(5, 5).m_thickness, 0);
}

TEST(MTableHelper, BorderOperationsOutsideTheGrid)
{
    MTableHelper table;
    table.setSize(2, 2);
    table.drawBorderHorz(0, 5, 2, line(10));
    table.drawBorderHorz(-1, 0, 2, line(10));
    table.drawBorderHorz(0, 0, 0, line(10));
    EXPECT_TRUE(table.layout().horizontal.empty());
    // Unlike the horizontal calls above, a vertical border may grow the table: column 4 makes it
    // five columns wide.
    table.drawBorderVert(4, 0, 2, line(10));
    EXPECT_EQ(table.getNumColumns(), 5);
    EXPECT_EQ(table.getEntry(1, 4)->m_border.m_left.m_thickness, 10);
    table.drawBorderBox(0, 0, 2, 2, line(5));
    EXPECT_EQ(table.getEntry(1, 1)->m_border.m_bottom.m_thickness, 5);
}

TEST(MTableHelper, AlignmentsPlaceTheContentInsideTheCell)
{
    MTableHelper table;
    table.setEntry(0, 0, textList("a"));
    table.setEntry(0, 1, textList("a"));
    // The wide text stretches column 0 and so gives cell 0 the spare room that the centring check
    // below needs.
    table.setEntry(1, 0, textList("a much wider cell"));
    table.getEntry(0, 1)->m_horizontalAlign = MTableEntry::right;
    table.getEntry(0, 1)->m_verticalAlign = MTableEntry::top;
    const MTableLayout layout = table.layout();
    const MTableLayout::Cell& cell = layout.cells[1];
    EXPECT_EQ(cell.contentTopLeft.x,
              cell.topLeft.x + int(cell.box.width()) - 36 - int(table.getEntry(0, 1)->m_contentSize.width()));
    EXPECT_EQ(cell.contentTopLeft.y, cell.topLeft.y - 36);
    table.setHorizontalAlign(MTableEntry::centre);
    table.setVerticalAlign(MTableEntry::middle);
    const MTableLayout centred = table.layout();
    EXPECT_GT(centred.cells[0].contentTopLeft.x, centred.cells[0].topLeft.x + 36);
}

TEST(MTableHelper, EmptyTable)
{
    MTableHelper table;
    EXPECT_EQ(table.asShape(), nullptr);
    EXPECT_TRUE(table.layout().cells.empty());
    const MMathList list = table.asList();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(text(list[0]->print()), "<Table Empty>");
}

} // namespace
