/*
 * Pins down how a document turns paper size, orientation and margins into page geometry, what
 * state it holds before and after init, and what its setters report or announce. Most tests build
 * their own MDocument, while the heading test uses the global one reached through g. init takes
 * its defaults from the global preferences, so a test that edits them has to put them back. In
 * these rectangles y falls down the page, which makes a bottom smaller than its top.
 */
#include "document/MDocument.h"

#include "core/CPoint.h"
#include "document/MPrintLocator.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MDocumentTest, PageGeometryFollowsPaperOrientationAndMargins)
{
    struct Row
    {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        // Four separate insets in the order left, top, right, bottom, not a rectangle on the page;
        // usableRect below is the real rectangle that results from them.
        CRect margins;
        CSize physical;
        CSize usable;
        CRect usableRect;
        // Both wrap widths are the available width less 1152, with that width never taken below
        // 4320. Letter with 1440 margins gives 9360 - 1152 = 8208 for the whole page and 4680 -
        // 1152 = 3528 for half of it. At a usable width of 4240 both fall under the limit, so both
        // become 4320 - 1152 = 3168.
        int wholeWrap;
        int halfWrap;
    };
    // The A0 row also fixes the rounding: half of 47679 is cut to 23839, and 23839 - 1152 = 22687.
    // The landscape row shows width and height swapped before margins are applied.
    const Row rows[] = {
        {"letter portrait, one-inch margins", QPageSize::Letter, QPageLayout::Portrait,
         CRect(1440, 1440, 1440, 1440), CSize(12240, 15840), CSize(9360, 12960),
         CRect(1440, -1440, 10800, -14400), 8208, 3528},
        {"a4 landscape", QPageSize::A4, QPageLayout::Landscape, CRect(0, 0, 0, 0), CSize(16838, 11906),
         CSize(16838, 11906), CRect(0, 0, 16838, -11906), 15686, 7267},
        {"legal portrait", QPageSize::Legal, QPageLayout::Portrait, CRect(720, 720, 720, 720),
         CSize(12240, 20160), CSize(10800, 18720), CRect(720, -720, 11520, -19440), 9648, 4248},
        {"half width of exactly 4320", QPageSize::Letter, QPageLayout::Portrait, CRect(1800, 0, 1800, 0),
         CSize(12240, 15840), CSize(8640, 15840), CRect(1800, 0, 10440, -15840), 7488, 3168},
        {"narrow usable width", QPageSize::Letter, QPageLayout::Portrait, CRect(4000, 0, 4000, 0),
         CSize(12240, 15840), CSize(4240, 15840), CRect(4000, 0, 8240, -15840), 3168, 3168},
        {"a0 through qt's table", QPageSize::A0, QPageLayout::Portrait, CRect(0, 0, 0, 0),
         CSize(47679, 67408), CSize(47679, 67408), CRect(0, 0, 47679, -67408), 46527, 22687},
    };
    // One document serves all rows, so each row has to set size, orientation and margins; a
    // setting left out would carry over from the row before.
    MDocument document;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document.setPageSizeId(row.size);
        document.setPageOrientation(row.orientation);
        document.setMargins(row.margins);
        EXPECT_EQ(document.getPhysicalPageSize(), row.physical);
        EXPECT_EQ(document.getUsablePageSize(), row.usable);
        EXPECT_EQ(document.getUsablePageRect(), row.usableRect);
        EXPECT_EQ(document.getWholePageWrapWidth(), row.wholeWrap);
        EXPECT_EQ(document.getHalfPageWrapWidth(), row.halfWrap);
        // The locator carries the full paper size, not the area inside the margins.
        const MPrintLocator locator = document.getLocator();
        EXPECT_EQ(locator.m_pageSize, row.physical);
    }
}

TEST(MDocumentTest, ConstructionAndInitGiveTheDocumentedStartingState)
{
    // A full copy of the shared preferences, written back on the last line. The checks between are
    // EXPECT, which continue after a failure, so a failed check does not skip the restore.
    MPreferences saved = g.preferences();
    g.preferences().m_defaultPageSize = QPageSize::A4;
    g.preferences().m_defaultPageOrientation = 1;
    g.preferences().m_defaultMargins = CRect(700, 600, 500, 400);
    g.preferences().m_layoutTechnique = MLayoutTechnique::tight;
    g.preferences().m_title = "Quiz";

    // Built after the preferences were changed, yet still reporting Custom and -1: the constructor
    // does not apply the defaults, only init does.
    MDocument document;
    EXPECT_EQ(document.getPageSizeId(), QPageSize::Custom);
    EXPECT_EQ(document.getPaperWidthMm(), -1);
    EXPECT_EQ(document.getStartNum(), 0);
    EXPECT_EQ(document.getNumColumns(), 0);
    EXPECT_EQ(document.getPageCount(), 0);

    document.init();
    EXPECT_EQ(document.getPageSizeId(), QPageSize::A4);
    EXPECT_EQ(document.getPageOrientation(), QPageLayout::Landscape);
    // 210 is the short side of A4 although the page is landscape, so the millimetre width
    // describes the paper before it is turned.
    EXPECT_EQ(document.getPaperWidthMm(), 210);
    EXPECT_EQ(document.getMargins(), CRect(700, 600, 500, 400));
    EXPECT_EQ(document.getLayoutTechnique(), MLayoutTechnique::tight);
    EXPECT_TRUE(document.getRevealAnswers());
    EXPECT_EQ(document.getStartNum(), 1);
    EXPECT_EQ(document.getNumColumns(), 2);
    EXPECT_EQ(document.getPageCount(), 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.getHeading().m_title, CString("Quiz"));
    EXPECT_TRUE(document.generators().isEmpty());
    g.preferences() = saved;
}

TEST(MDocumentTest, ColumnsAcceptOnlyOneOrTwoAndReportAChange)
{
    MDocument document;
    document.init();
    // Values outside 1 and 2 are refused and leave the count alone. Setting 2 also returns false,
    // because init already chose two columns; false therefore means "nothing changed", not just
    // "invalid".
    EXPECT_FALSE(document.setNumColumns(3));
    EXPECT_FALSE(document.setNumColumns(0));
    EXPECT_FALSE(document.setNumColumns(2));
    EXPECT_EQ(document.getNumColumns(), 2);
    EXPECT_TRUE(document.setNumColumns(1));
    EXPECT_EQ(document.getNumColumns(), 1);
}

TEST(MDocumentTest, AnswersToggleAndHeadingChangesReportWhetherAnythingChanged)
{
    MDocument document;
    document.init();
    // The return value is the new state, not a success flag: init reveals answers, so the first
    // toggle returns false and the second true.
    EXPECT_FALSE(document.toggleAnswers());
    EXPECT_FALSE(document.getRevealAnswers());
    EXPECT_TRUE(document.toggleAnswers());

    MHeading heading = document.getHeading();
    // Setting an equal heading reports no change, so a caller can use the result to decide whether
    // the document was really edited.
    EXPECT_FALSE(document.setHeading(heading));
    heading.m_includeDate = !heading.m_includeDate;
    EXPECT_TRUE(document.setHeading(heading));
    EXPECT_EQ(document.getHeading(), heading);
}

TEST(MDocumentTest, ModifiedFlagFiresPageFormatListenersOnlyForPageChangesAndAlwaysBeforeChangeListeners)
{
    MDocument document;
    document.init();
    // Called before any listener is connected, so a page-format change still pending from init
    // would be announced here and not be counted in the lists below.
    document.setModifiedFlag(false);
    std::vector<std::string> calls;
    document.pageFormatSignal.connect([&] { calls.push_back("page"); });
    document.docChangedSignal.connect([&] { calls.push_back("changed"); });

    // Margins alone do not count as a page-format change: only "changed" arrives.
    document.setMargins(CRect(100, 100, 100, 100));
    document.setModifiedFlag(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed"}));
    EXPECT_TRUE(document.isModified());

    calls.clear();
    document.setPageOrientation(QPageLayout::Landscape);
    document.setModifiedFlag(true);
    // The second call finds the page-format change already announced, so "page" appears once while
    // "changed" appears for both calls.
    document.setModifiedFlag(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"page", "changed", "changed"}));

    // A change seen while the page-format signal is blocked is not announced later.
    calls.clear();
    document.pageFormatSignal.blocked = true;
    document.setPageSizeId(QPageSize::Legal);
    document.setModifiedFlag(true);
    document.pageFormatSignal.blocked = false;
    // Clearing the flag notifies change listeners too, which accounts for the second "changed".
    // The listener is unblocked by now, so a pending "page" would show up here.
    document.setModifiedFlag(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed", "changed"}));
    EXPECT_FALSE(document.isModified());
}

TEST(MDocumentTest, HeadingHitTestOnlyOnPageOneInsideTheHeadingBounds)
{
    g.document()->init();
    MDocument& document = *g.document();
    const CRect bounds = document.getHeadingBounds();
    const CRect usable = document.getUsablePageRect();
    EXPECT_EQ(bounds.left, usable.left);
    EXPECT_EQ(bounds.top, usable.top);
    EXPECT_GT(bounds.right, bounds.left);
    // y decreases downwards, so the lower edge has the smaller value.
    EXPECT_LT(bounds.bottom, bounds.top);

    CRect hit;
    // Ten units in from the left and ten down from the top, hence the subtraction.
    const CPoint inside(bounds.left + 10, bounds.top - 10);
    EXPECT_TRUE(document.didHitHeading(1, inside, &hit));
    EXPECT_EQ(hit, bounds);
    EXPECT_FALSE(document.didHitHeading(2, inside, &hit));
    // Ordered edges: the right one and the larger y (the heading's top) are outside.
    EXPECT_FALSE(document.didHitHeading(1, CPoint(bounds.right, bounds.top - 10), nullptr));
    EXPECT_FALSE(document.didHitHeading(1, CPoint(bounds.left + 10, bounds.top), nullptr));
    // The left edge and the smaller y belong to the heading, so this corner counts as a hit. The
    // result pointer may be null even when there is a hit.
    EXPECT_TRUE(document.didHitHeading(1, CPoint(bounds.left, bounds.bottom), nullptr));
}
