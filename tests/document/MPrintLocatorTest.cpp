/*
 * Places items of given sizes on pages through MPrintLocator and compares where they land, in
 * twips, with y running negative down the page. The locator is a cursor: a placement picks a
 * column width, joins the current row or opens a new one, and goes on to the next page when the
 * height runs out. Its default page of 11520 by 15120 with margins of 720 leaves 10080 by 13680 to
 * fill, and most expected numbers follow from those. The last test checks the rectangle and hit
 * area of MOutputLocation by itself.
 */
#include "document/MPrintLocator.h"
#include "document/MOutputLocation.h"

#include "core/CPoint.h"
#include "output/MTextSize.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct Placement
{
    CPoint point;
    int width;
    int newPage;
};

// The locator writes into its arguments, the position into point and the column width into
// size.cx, so the width returned here is the one given out, not the one asked for.
Placement place(MPrintLocator& locator, int width, int height, int columns = 0)
{
    CSize size(width, height);
    CPoint point;
    const int newPage = locator.getPrintLocation(size, point, columns);
    return {point, size.cx, newPage};
}

// A width of 3000 fits three times into 10080, so an item gets a column of 10080 / 3 = 3360 and
// the cursor moves to 720 + 3360 = 4080. The fourth item finds the row full and opens one at -720
// - 1000 = -1720.
TEST(MPrintLocator, AutomaticColumnsFillRowsThenStartNewRows)
{
    MPrintLocator locator;
    const Placement first = place(locator, 3000, 1000);
    EXPECT_EQ(first.point, CPoint(720, -720));
    EXPECT_EQ(first.width, 3360);
    EXPECT_EQ(first.newPage, 0);
    EXPECT_EQ(locator.m_nextLeft, 4080);
    EXPECT_EQ(locator.m_rowBottom, -1720);
    EXPECT_EQ(place(locator, 3000, 1000).point, CPoint(4080, -720));
    EXPECT_EQ(place(locator, 3000, 1000).point, CPoint(7440, -720));
    EXPECT_EQ(place(locator, 3000, 1000).point, CPoint(720, -1720));
    EXPECT_EQ(locator.m_page, 1);
}

// A positive width with 1 to 3 columns gives 10080 divided by that count. A width of zero or less
// gives half the row, even with 7 columns asked for, and 20000 is cut to the full row.
TEST(MPrintLocator, ColumnWidths)
{
    const struct
    {
        const char* name;
        int width;
        int columns;
        int expected;
    } rows[] = {
        {"one column", 100, 1, 10080},        {"two columns", 100, 2, 5040},
        {"three columns", 100, 3, 3360},      {"automatic, no width", 0, 0, 5040},
        {"automatic, negative", -5, 7, 5040}, {"wider than the page", 20000, 0, 10080},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPrintLocator locator;
        EXPECT_EQ(place(locator, row.width, 100, row.columns).width, row.expected);
    }
    // Two automatic items without a width share the first row.
    MPrintLocator locator;
    place(locator, 0, 100);
    EXPECT_EQ(place(locator, 0, 100).point, CPoint(5760, -720));
}

// Narrow items after a wide one start on their own column grid, as the answer key's short entries after a
// long answer do: three to a row at 720, 4080 and 7440, never between two of those.
TEST(MPrintLocator, ItemsAfterAWideOneReturnToTheirGrid)
{
    // 2592 gives columns of 3360 and 4000 gives columns of 5040. After one narrow item the cursor
    // is at 4080, and a wide one skips to 720 + 5040 = 5760. After two it is at 7440, past the
    // last wide column, so the wide item wraps to -1220.
    const struct
    {
        const char* name;
        std::vector<int> widths;
        std::vector<CPoint> expected;
    } rows[] = {
        {"narrow, wide, narrow", {2592, 4000, 2592, 2592},
         {CPoint(720, -720), CPoint(5760, -720), CPoint(720, -1220), CPoint(4080, -1220)}},
        {"wide first", {4000, 2592, 2592}, {CPoint(720, -720), CPoint(7440, -720), CPoint(720, -1220)}},
        {"two wide after narrow", {2592, 2592, 4000, 4000},
         {CPoint(720, -720), CPoint(4080, -720), CPoint(720, -1220), CPoint(5760, -1220)}},
        {"full width between", {2592, 20000, 2592}, {CPoint(720, -720), CPoint(720, -1220), CPoint(720, -1720)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPrintLocator locator;
        for (size_t i = 0; i < row.widths.size(); ++i) {
            const Placement placed = place(locator, row.widths[i], 500);
            EXPECT_EQ(placed.point, row.expected[i]) << "item " << i;
            EXPECT_EQ((placed.point.x - locator.getLeftStart()) % placed.width, 0) << "item " << i;
            EXPECT_LE(placed.point.x + placed.width, locator.getRightEnd()) << "item " << i;
        }
    }
}

// On a grid a quarter of the row wide, an entry wider than a column takes the whole columns it needs, and the
// next entry starts where a column does after them.
TEST(MPrintLocator, GridEntriesTakeTheWholeColumnsTheyNeed)
{
    // A quarter of 10080 is 2520, so entries of 3780 and 2521 both take two columns, 5040, and one
    // of 12600 is held to the four columns of a row.
    const int grid = MPrintLocator().getUsableWidth() / 4;
    const struct
    {
        const char* name;
        std::vector<int> widths;
        std::vector<CPoint> expected;
        std::vector<int> expectedWidths;
    } rows[] = {
        {"one and a half columns, then a narrow one",
         {grid * 3 / 2, 1000},
         {CPoint(720, -720), CPoint(720 + 2 * grid, -720)},
         {2 * grid, grid}},
        {"narrow, one and a half, narrow",
         {1000, grid * 3 / 2, 1000},
         {CPoint(720, -720), CPoint(720 + grid, -720), CPoint(720 + 3 * grid, -720)},
         {grid, 2 * grid, grid}},
        {"a column and a twip, then two narrow ones",
         {grid + 1, 1000, 1000},
         {CPoint(720, -720), CPoint(720 + 2 * grid, -720), CPoint(720 + 3 * grid, -720)},
         {2 * grid, grid, grid}},
        {"wider than a row", {5 * grid, 1000}, {CPoint(720, -720), CPoint(720, -1220)}, {4 * grid, grid}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPrintLocator locator;
        for (size_t i = 0; i < row.widths.size(); ++i) {
            CSize size(row.widths[i], 500);
            CPoint point;
            EXPECT_EQ(locator.getGridPrintLocation(size, point, grid), 0) << "entry " << i;
            EXPECT_EQ(point, row.expected[i]) << "entry " << i;
            EXPECT_EQ(size.cx, row.expectedWidths[i]) << "entry " << i;
        }
    }
}

TEST(MPrintLocator, OneColumnItemJoinsOnlyAnEmptyRow)
{
    MPrintLocator locator;
    EXPECT_EQ(place(locator, 0, 500, 1).point, CPoint(720, -720));
    EXPECT_EQ(place(locator, 0, 300, 1).point, CPoint(720, -1220));
}

TEST(MPrintLocator, BottomLimitIsInclusive)
{
    // Usable height 13680: an item ending exactly at -14400 stays on page 1.
    MPrintLocator exact;
    place(exact, 0, 680, 1);
    // The first item ends at -720 - 680 = -1400, and 13000 more reaches -14400 exactly. The 13001
    // tried below passes the limit by one twip.
    const Placement fits = place(exact, 0, 13000, 1);
    EXPECT_EQ(fits.point, CPoint(720, -1400));
    EXPECT_EQ(fits.newPage, 0);
    EXPECT_EQ(exact.m_rowBottom, -14400);
    EXPECT_EQ(exact.m_page, 1);

    MPrintLocator over;
    place(over, 0, 680, 1);
    const Placement moved = place(over, 0, 13001, 1);
    EXPECT_EQ(moved.point, CPoint(720, -720));
    EXPECT_EQ(moved.newPage, 1);
    EXPECT_EQ(over.m_page, 2);

    // Joining the current row is tested against its top.
    MPrintLocator row;
    place(row, 3000, 100);
    // Both heights are measured from the row's top at -720: 13680 ends on the limit, while 13681
    // would find the third column free but end at -14401.
    EXPECT_EQ(place(row, 3000, 13680).newPage, 0);
    EXPECT_EQ(place(row, 3000, 13681).newPage, 1);

    // Taller than a page: placed at the top of the next one anyway.
    MPrintLocator tall;
    place(tall, 0, 100);
    const Placement huge = place(tall, 0, 50000);
    EXPECT_EQ(huge.newPage, 1);
    EXPECT_EQ(huge.point, CPoint(720, -720));
}

TEST(MPrintLocator, ItemTallerThanAPageLeavesNoBlankPage)
{
    // On a page that holds nothing yet it stays there, running over the bottom margin.
    MPrintLocator first;
    const Placement onFirst = place(first, 0, 50000, 1);
    EXPECT_EQ(onFirst.newPage, 0);
    EXPECT_EQ(onFirst.point, CPoint(720, -720));
    EXPECT_EQ(first.m_page, 1);
    // What follows goes to the next page.
    EXPECT_EQ(place(first, 0, 100, 1).newPage, 1);
    EXPECT_EQ(first.m_page, 2);

    MPrintLocator broken;
    place(broken, 0, 100);
    broken.moveToNextPage();
    CSize size(0, 50000);
    // The trial has to agree with the placement after it: on an empty page even a height of 50000
    // counts as fitting.
    EXPECT_EQ(broken.fitsOnCurrentPage(size, 1), 1);
    EXPECT_EQ(place(broken, 0, 50000, 1).newPage, 0);
    EXPECT_EQ(broken.m_page, 2);
}

TEST(MPrintLocator, TrialPlacementsLeaveTheCursor)
{
    MPrintLocator locator;
    place(locator, 3000, 1000);
    const MPrintLocator before = locator;
    CSize size(3000, 20000);
    EXPECT_EQ(locator.fitsOnCurrentPage(size, 0), 0);
    // The column width is written back even when the answer is no.
    EXPECT_EQ(size.cx, 3360);
    CSize small(3000, 100);
    EXPECT_EQ(locator.fitsOnCurrentPage(small, 0), 1);
    EXPECT_EQ(locator.nextOutputIsOnSameRow(&small), 1);
    CSize wide(8000, 100);
    EXPECT_EQ(locator.nextOutputIsOnSameRow(&wide), 0);
    EXPECT_EQ(wide.cx, 10080);
    EXPECT_EQ(locator.m_page, before.m_page);
    EXPECT_EQ(locator.m_rowTop, before.m_rowTop);
    EXPECT_EQ(locator.m_rowBottom, before.m_rowBottom);
    EXPECT_EQ(locator.m_nextLeft, before.m_nextLeft);

    // A fresh locator answers 0 although its next item goes to the left margin. Two halves of 5040
    // fill the row and turn the answer to 1.
    EXPECT_EQ(MPrintLocator().nextOutputFlushLeft(), 0);
    MPrintLocator full;
    place(full, 0, 100);
    place(full, 0, 100);
    EXPECT_EQ(full.nextOutputFlushLeft(), 1);
}

TEST(MPrintLocator, LengthAndPages)
{
    MPrintLocator locator;
    EXPECT_DOUBLE_EQ(locator.getLength(), 0.0);
    place(locator, 0, 6840, 1);
    // Length is counted in usable page heights, 6840 / 13680 = 0.5, and moving to the next page
    // counts the rest of the first as used.
    EXPECT_DOUBLE_EQ(locator.getLength(), 0.5);
    locator.moveToNextPage();
    EXPECT_EQ(locator.m_page, 2);
    EXPECT_DOUBLE_EQ(locator.getLength(), 1.0);
    EXPECT_EQ(locator.getPosPage(0), 2);
    // Positions run on through pages of 15120, so -15000 is still on page 1 and -16000 is on page
    // 2.
    EXPECT_EQ(locator.getPosPage(-15000), 1);
    EXPECT_EQ(locator.getPosPage(-16000), 2);
    locator.moveOutputUp(100);
    EXPECT_EQ(locator.m_rowTop, -620);
}

TEST(MPrintLocator, SetPageSizeRefusesPagesWithoutRoom)
{
    // The margins must leave at least one twip each way: 1000 - 499 - 500 = 1 is enough, 1000 -
    // 500 - 500 = 0 is not. Two margins of INT_MAX added in 32 bits would wrap to -2 and seem to
    // leave 1002.
    const struct
    {
        const char* name;
        CSize size;
        CRect margins;
        int accepted;
    } rows[] = {
        {"letter", CSize(12240, 15840), CRect(972, 576, 720, 432), 1},
        {"negative height", CSize(12240, -1), CRect(0, 0, 0, 0), 0},
        {"zero width", CSize(0, 15840), CRect(0, 0, 0, 0), 0},
        {"margins fill the width", CSize(1000, 1000), CRect(500, 0, 500, 0), 0},
        {"margins exceed the height", CSize(1000, 1000), CRect(0, 700, 0, 700), 0},
        {"negative margin", CSize(1000, 1000), CRect(-10, 0, 0, 0), 0},
        {"margins that would wrap around", CSize(1000, 1000), CRect(INT_MAX, 0, INT_MAX, 0), 0},
        {"one twip left", CSize(1000, 1000), CRect(499, 0, 500, 999), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPrintLocator locator;
        // The cursor is put on page 2 first, so that an accepted size shows by the return to page
        // 1 and a refused one by staying there.
        place(locator, 0, 300);
        locator.moveToNextPage();
        EXPECT_EQ(locator.setPageSize(row.size, row.margins), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(locator.m_page, 1);
            EXPECT_EQ(locator.m_rowTop, -row.margins.top);
            EXPECT_EQ(locator.m_nextLeft, row.margins.left);
        } else {
            EXPECT_EQ(locator.m_page, 2);
            EXPECT_EQ(locator.m_pageSize, CSize(11520, 15120));
            EXPECT_EQ(locator.m_margins, CRect(720, 720, 720, 720));
        }
        // Only NaN differs from itself, so this catches a length made by dividing zero by zero.
        EXPECT_TRUE(locator.getLength() == locator.getLength());
    }
}

// The bottom is the smaller number, -200 - 40 = -240. A point on the right or bottom edge is a
// hit, unlike in a Windows PtInRect test.
TEST(MOutputLocation, RectangleAndHits)
{
    MOutputLocation location(3, CPoint(100, -200));
    location.setSize(MTextSize(50, 40, 10));
    EXPECT_EQ(location.getRect(), CRect(100, -200, 150, -240));
    EXPECT_EQ(location.bottomRight(), CPoint(150, -240));
    const struct
    {
        const char* name;
        int page;
        CPoint point;
        bool hit;
    } rows[] = {
        {"top-left corner", 3, CPoint(100, -200), true}, {"bottom-right corner", 3, CPoint(150, -240), true},
        {"inside", 3, CPoint(120, -220), true},          {"left of it", 3, CPoint(99, -220), false},
        {"below it", 3, CPoint(120, -241), false},       {"above it", 3, CPoint(120, -199), false},
        {"other page", 2, CPoint(120, -220), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(location.didHit(row.page, row.point), row.hit);
    }
    location.reset();
    EXPECT_EQ(location.m_page, 0);
    EXPECT_EQ(location.getRect(), CRect());
}

} // namespace
