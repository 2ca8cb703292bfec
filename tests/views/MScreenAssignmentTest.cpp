/*
 * Tests the assignment view and its page widgets: layout and zoom, which pages get drawn,
 * selection, dragging, scrolling and the memory held by page images. Changes reach the view
 * through docChanged or the document's modified flag, and input arrives as mouse events sent
 * straight to the widget. Render counts tell whether a page was drawn again, and repaint() forces
 * a paint before queued layout events have run. The document and preferences in g are shared by
 * all tests, so those that add questions or switch a preference on undo it at the end.
 */
#include "views/MScreenAssignment.h"

#include "TestSupport.h"
#include "dialogs/MHeadingWidget.h"
#include "document/MOutputLocation.h"
#include "document/MPreferences.h"
#include "output/VnPainter.h"
#include "views/MMainWindowLink.h"
#include "views/MScreenPage.h"
#include "views/ViewTestSupport.h"
#include "views/VnAnnounce.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <cmath>

namespace {

// Records what the view reports to its main window. Generators are kept in the order of the calls,
// so a repeated or missing report shows up; the pointers are only borrowed.
struct RecordingMainWindow : MMainWindowLink
{
    void selectGenerator(MGenerator* generator) override { selected.append(generator); }
    void saveAssignmentScrollPosition(int) override { ++scrollSaves; }
    QList<MGenerator*> selected;
    int scrollSaves = 0;
};

QList<int> numbers(QList<MQuestion*> const& questions)
{
    // The order of the selection is kept, not sorted, because the tests check it: the last
    // question is where a shift range starts.
    QList<int> result;
    for (MQuestion* question : questions)
        result.append(question->getQuestionNum());
    return result;
}

// g's document of 600 test questions in a new view in the scroll area, shown, once its pages are counted and
// the first is painted.
::testing::AssertionResult showLongAssignment(QScrollArea& area, MScreenAssignment*& view, MGenerator*& set)
{
    freshViewDocument();
    view = viewInScrollArea(area, QSize(900, 700));
    area.show();
    // Waits for the window before the questions are added, so that the long document arrives in a
    // view that is already on screen.
    if (!vnWaitUntil([&area] { return area.windowHandle() && area.windowHandle()->isExposed(); }))
        return ::testing::AssertionFailure() << "the window was not shown";
    set = addViewSet(600, "Add.");
    g.document()->renumberGenerators();
    view->docChanged();
    MScreenAssignment* shown = view;
    // Pages are counted and painted while events are handled, so both are waited for: at least ten
    // pages, and a first render of page 1.
    return vnWaitUntil([shown] { return shown->pageCount() >= 10 && shown->page(1)->renderCount() > 0; });
}

} // namespace

TEST(MScreenAssignmentTest, PagesTakeThePaperSizeAtTheZoomWithPaddingAndSpacing)
{
    MDocument& document = freshViewDocument();
    addViewSet(60, "Add.");
    auto view = shownView();
    ASSERT_GE(view->pageCount(), 2);
    MScreenPage* first = view->page(1);
    // Letter paper at 96 dots per inch is 816 by 1056 pixels; 12 pixels of padding on each side
    // make 840 by 1080.
    EXPECT_EQ(first->sizeHint(), QSize(840, 1080));
    EXPECT_EQ(first->size(), QSize(840, 1080));
    EXPECT_EQ(first->getPadding(), 12);
    // Sheet edges of consecutive pages: padding, spacing, padding.
    const int paperBottom = first->y() + first->height() - first->getPadding();
    const int nextPaperTop = view->page(2)->y() + view->page(2)->getPadding();
    // Padding of 12, spacing of 10 and padding of 12 again add up to 34.
    EXPECT_EQ(nextPaperTop - paperBottom, 34);

    document.setPageOrientation(QPageLayout::Landscape);
    // The view must have followed by the next line, as no events are handled in between.
    document.setModifiedFlag(true);
    EXPECT_EQ(view->page(1)->sizeHint(), QSize(1080, 840));

    // Twice the pixels in the image, twice the padding there, the widget unchanged.
    document.setPageOrientation(QPageLayout::Portrait);
    document.setModifiedFlag(true);
    first = view->page(1);
    first->devicePixelRatioChanged(2.0);
    EXPECT_EQ(first->getPadding(), 24);
    EXPECT_EQ(first->pageImage().size(), QSize(1680, 2160));
    // A QRect made from two points includes both. With 24 pixels of padding, the last paper column
    // of 1680 is 1680 - 24 - 1, hence the 25.
    EXPECT_EQ(first->getPageRect(), QRect(QPoint(24, 24), QPoint(1680 - 25, 2160 - 25)));
    EXPECT_EQ(first->sizeHint(), QSize(840, 1080));
    first->grab().save(viewPicturePath(QStringLiteral("page1-ratio2.png")));
    document.removeAll();
}

namespace {

// The band of a page image round its paper, as drawn straight onto a blank image of the page's size.
::testing::AssertionResult bandIsTheShadowDrawnDirectly(MScreenPage& page, double pixelRatio)
{
    const QImage image = page.pageImage().toImage();
    const int p = page.getPadding();
    // Sized in image pixels with a pixel ratio of 1, so the padding and coordinates below are
    // image pixels at either ratio.
    QPixmap direct(image.size());
    // A new QPixmap has undefined contents, so it has to be cleared before the band can be
    // compared.
    direct.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is converted to an image.
        VnPainter painter(&direct);
        const QRectF paper(p, p, direct.width() - 2 * p, direct.height() - 2 * p);
        painter.fillRect(paper, QColor(Qt::white));
        vnDrawPaperShadow(painter, paper, p, pixelRatio, false);
    }
    const QImage expected = direct.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The paper itself is skipped, since it carries questions. In an image 840 wide with
            // padding 12, columns 12 to 827 are paper and the rest is band.
            if (x >= p && x < image.width() - p && y >= p && y < image.height() - p)
                continue;
            if (image.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y)
                       << ", drawn directly " << expected.pixel(x, y);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Pages start from a blank page drawn once per size: each size and pixel ratio gets its own.
TEST(MScreenAssignmentTest, PagesStartFromTheBlankPageOfTheirOwnSize)
{
    freshViewDocument();
    addViewSet(3, "Add.");
    auto view = shownView();
    MScreenPage* first = view->page(1);
    first->renderPage();
    // Kept for the end of the test, when the page returns to this size and ratio.
    const QImage atHundred = first->pageImage().toImage();
    atHundred.save(viewPicturePath(QStringLiteral("page1-blank-start.png")));
    EXPECT_TRUE(bandIsTheShadowDrawnDirectly(*first, 1.0));

    // The paper grows to 1224 by 1584 pixels, so a blank page drawn for 100 percent no longer
    // fits.
    view->setZoom(150);
    first->renderPage();
    EXPECT_NE(first->pageImage().size(), atHundred.size());
    EXPECT_TRUE(bandIsTheShadowDrawnDirectly(*first, 1.0));
    first->devicePixelRatioChanged(2.0);
    first->renderPage();
    EXPECT_TRUE(bandIsTheShadowDrawnDirectly(*first, 2.0));
    first->devicePixelRatioChanged(1.0);
    view->setZoom(100);
    first->renderPage();
    // Pixel for pixel the first picture again: drawing the other sizes, or drawing questions on a
    // page, must not have altered the blank page for this size.
    EXPECT_EQ(first->pageImage().toImage(), atHundred);
    g.document()->removeAll();
}

TEST(MScreenAssignmentTest, ZoomOutsideOneToThousandOrUnchangedIsIgnored)
{
    freshViewDocument();
    addViewSet(3, "Add.");
    auto view = shownView();
    MScreenPage* first = view->page(1);
    const int renders = first->renderCount();
    // Two values below the range, one just above it, and the current zoom, which counts as no
    // change.
    for (int zoom : {0, -5, 1001, 100}) {
        SCOPED_TRACE(zoom);
        view->setZoom(zoom);
        EXPECT_EQ(view->getZoom(), 100);
        // An unchanged render count shows that the call was dropped, not carried out with the old
        // value.
        EXPECT_EQ(first->renderCount(), renders);
    }
    // The lower end of the range is itself accepted.
    view->setZoom(1);
    EXPECT_EQ(view->getZoom(), 1);
    view->setZoom(50);
    // Half of 816 by 1056, plus the same 24 pixels of padding as at full size: padding does not
    // shrink with the zoom.
    EXPECT_EQ(first->sizeHint(), QSize(408 + 24, 528 + 24));
    EXPECT_TRUE(view->isVisible());
    // A hidden view stays hidden.
    view->hide();
    view->setZoom(75);
    EXPECT_FALSE(view->isVisible());
    g.document()->removeAll();
}

// The main window sets the stored zoom while it is still hidden; once it shows, so do the pages.
TEST(MScreenAssignmentTest, AZoomSetBeforeTheWindowShowsLeavesThePagesDrawn)
{
    freshViewDocument();
    addViewSet(6, "Add.");
    g.document()->renumberGenerators();
    for (const int zoom : {50, 200}) {
        SCOPED_TRACE(zoom);
        QScrollArea area;
        // Not deleted here: setWidget hands the view to the scroll area, which destroys it at the
        // end of each round.
        auto* view = new MScreenAssignment;
        area.setWidget(view);
        area.setWidgetResizable(true);
        view->docChanged();
        // At this point neither the view nor the scroll area has been shown, so the zoom is
        // applied to hidden pages.
        view->setZoom(zoom);
        area.resize(700, 600);
        area.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(view->isVisible());

        const QImage shot = area.viewport()->grab().toImage();
        shot.save(viewPicturePath(QStringLiteral("zoom-before-show-%1.png").arg(zoom)));
        int paper = 0;
        int ink = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // Each comparison adds 1 when true. Paper is counted as exact white, so the band
                // and backdrop do not add to it unless they are pure white too.
                paper += pixel == QColor(Qt::white);
                // Lightness runs from 0 to 255, so this counts the dark pixels of the print.
                ink += pixel.lightness() < 100;
            }
        }
        // White must cover more than a tenth of the picture, for example more than 42000 pixels of
        // 700 by 600. An empty backdrop fails here, and blank paper fails the ink check.
        EXPECT_GT(paper, shot.width() * shot.height() / 10) << "no paper on screen";
        EXPECT_GT(ink, 50) << "nothing printed on the paper";
    }
    g.document()->removeAll();
}

// Pages added while the window is still hidden (the document grew before it showed) show with it.
TEST(MScreenAssignmentTest, PagesAddedBeforeTheWindowShowsAreShownWithIt)
{
    freshViewDocument();
    QScrollArea area;
    auto* view = new MScreenAssignment;
    area.setWidget(view);
    area.setWidgetResizable(true);
    addViewSet(6, "Add.");
    g.document()->renumberGenerators();
    // The first call makes the pages for six questions; the second, below, has to add more to a
    // view that has never been shown.
    view->docChanged();
    const int pages = view->pageCount();
    addViewSet(120, "Add.");
    g.document()->renumberGenerators();
    view->docChanged();
    // Without additional pages the rest of the test would prove nothing, so it stops here.
    ASSERT_GT(view->pageCount(), pages);
    area.resize(700, 600);
    area.show();
    ASSERT_TRUE(vnWaitUntil([&area] { return area.windowHandle() && area.windowHandle()->isExposed(); }));
    EXPECT_TRUE(view->isVisible());
    // The region is empty when a widget is hidden or wholly clipped, so this asks for more than
    // isVisible().
    EXPECT_FALSE(view->visibleRegion().isEmpty());
    g.document()->removeAll();
}

// A long document put into the view renders the pages the scroll area shows, also when a paint comes at
// once (the window's first paint at start-up can): pages squeezed into the view's old height, before the
// scroll area gave it the new one, were each rendered in sight, which cost seconds.
TEST(MScreenAssignmentTest, ALongDocumentRendersOnlyThePagesInSight)
{
    struct Row
    {
        const char* name;
        // Chooses whether a paint is forced straight after docChanged, before the scroll area has
        // handled the new height.
        bool paintAtOnce;
    };
    const Row rows[] = {{"painted before the scroll area would take the new height", true},
                        {"painted by the event loop", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshViewDocument();
        QScrollArea area;
        MScreenAssignment* view = viewInScrollArea(area, QSize(900, 700));
        area.show();
        const auto settle = [&area] {
            EXPECT_TRUE(vnWaitUntil([&area] {
                return area.windowHandle() && area.windowHandle()->isExposed();
            })) << "the scroll area's window was never exposed";
            // Several turns, because handling a layout request or a resize can post further
            // events.
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
        };
        settle();
        addViewSet(600, "Add.");
        g.document()->renumberGenerators();
        // The view may already have a page from before the questions were added, and may have
        // painted it, so the check below counts from here.
        const int firstPageRenders = view->pageCount() > 0 ? view->page(1)->renderCount() : 0;
        view->docChanged();
        if (row.paintAtOnce) {
            // repaint() paints before it returns, so the layout events posted by docChanged are
            // still waiting.
            area.viewport()->repaint();
            EXPECT_EQ(view->page(1)->renderCount(), firstPageRenders + 1) << "the paint showed no page";
        }
        settle();
        ASSERT_GE(view->pageCount(), 10);

        // The viewport's rectangle in the view's own coordinates: scrolled down by 300 pixels, it
        // would start at y = 300.
        const QRect inSight(view->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
        int rendered = 0;
        for (int number = 1; number <= view->pageCount(); ++number) {
            MScreenPage* page = view->page(number);
            // The render count is used rather than the image, so a page that was drawn and then
            // let its image go is still caught.
            if (page->renderCount() == 0)
                continue;
            ++rendered;
            EXPECT_TRUE(page->geometry().intersects(inSight))
                << "page " << number << " rendered out of sight";
        }
        EXPECT_GE(rendered, 1);
        // A page is 1080 pixels high and the window 700, so no more than two pages can be in sight
        // at once.
        EXPECT_LE(rendered, 2);
        area.viewport()->grab().save(viewPicturePath(
            QStringLiteral("long-document-%1.png").arg(row.paintAtOnce ? "painted-at-once" : "event-loop")));
    }
    g.document()->removeAll();
}

// Pages taken away leave the view its old height until layouts run: painted at once, the first page of the
// shorter document must already stand at the top, not centred far below what the window shows.
TEST(MScreenAssignmentTest, AShorterDocumentShowsItsFirstPageAtOnce)
{
    QScrollArea area;
    MScreenAssignment* view = nullptr;
    MGenerator* set = nullptr;
    ASSERT_TRUE(showLongAssignment(area, view, set));

    // Cuts the set from 600 questions to 3 without telling the view, which still has its old pages
    // until docChanged.
    while (set->count() > 3)
        set->removeAndDeleteLastQuestion();
    // Page 1 survives the shortening, so its earlier renders have to be left out of the count.
    const int renders = view->page(1)->renderCount();
    view->docChanged();
    // Confirms that the surplus pages are gone before the position of the first one is judged.
    ASSERT_LE(view->pageCount(), 2);
    // What the event loop does first: the layouts that were asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    area.viewport()->repaint();
    // Exactly one more render: none would mean that the page stood outside the painted area.
    EXPECT_EQ(view->page(1)->renderCount(), renders + 1) << "the paint showed no page";
    const QRect inSight(view->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
    EXPECT_TRUE(view->page(1)->geometry().intersects(inSight)) << "the page is out of sight";
    g.document()->removeAll();
}

TEST(MScreenAssignmentTest, PageWidgetsFollowTheLengthAndKeepTheFirstPages)
{
    MDocument& document = freshViewDocument();
    MGenerator* set = addViewSet(90, "Add.");
    auto view = shownView();
    // The length is in pages and may be fractional: 3.2 pages need 4 widgets.
    const int pages = static_cast<int>(std::ceil(document.computeLength(true, false)));
    ASSERT_GE(pages, 3);
    EXPECT_EQ(view->pageCount(), pages);
    MScreenPage* first = view->page(1);
    QRect outline(10, 10, 40, 40);
    // Marks the last page, which is about to be taken away, so that any state carried over to its
    // successor can be recognised.
    view->page(pages)->setOutlineRect(outline);
    view->setFocus();
    while (set->count() > 1)
        set->removeAndDeleteLastQuestion();
    document.setModifiedFlag(true);
    const int shorter = view->pageCount();
    EXPECT_EQ(shorter, static_cast<int>(std::ceil(document.computeLength(true, false))));
    EXPECT_LT(shorter, pages);
    // The same widget, not an equal one: shortening takes pages from the end and leaves the first
    // in place.
    EXPECT_EQ(view->page(1), first);
    EXPECT_TRUE(view->isVisible());
    // Nothing there to redraw.
    view->redrawPage(0);
    view->redrawPage(shorter + 1);

    // Longer again: every page in order and shown, none with what a page taken away showed before.
    addViewSet(180, "Add.");
    document.renumberGenerators();
    document.setModifiedFlag(true);
    // The document must outgrow its first length, so that the page number that carried the outline
    // exists again.
    ASSERT_GT(view->pageCount(), pages);
    for (int number = 1; number <= view->pageCount(); ++number) {
        SCOPED_TRACE(number);
        MScreenPage* page = view->page(number);
        EXPECT_EQ(page->pageNumber(), number);
        EXPECT_TRUE(page->isVisible());
    }
    // This number had the outline before it was taken away. Now it has none, and it is stale, so
    // its picture has to be rendered before it can be shown.
    EXPECT_TRUE(view->page(pages)->outlineRect().isNull());
    EXPECT_TRUE(view->page(pages)->isStale());
    document.removeAll();
}

TEST(MScreenAssignmentTest, PixelsAndPageTwipsMapBothWaysAndTheBackdropIsNoPage)
{
    freshViewDocument();
    addViewSet(40, "Add.");
    auto view = shownView();
    MScreenPage* first = view->page(1);
    const QPoint corner = view->getPixelPos(1, CPoint(0, 0));
    // Twips count from the corner of the paper, which lies inside the page widget by its padding
    // of 12.
    EXPECT_EQ(corner, first->pos() + QPoint(12, 12));
    // At 96 dots per inch a logical pixel is 15 twips.
    const MOutputLocation location = view->getPagePos(corner.x() + 10, corner.y() + 20);
    EXPECT_EQ(location.m_page, 1);
    // 10 pixels across are 150 twips and 20 down are 300. The y value is negative because page
    // coordinates fall from 0 at the top edge.
    EXPECT_EQ(location.m_topLeft, CPoint(150, -300));

    // Five pixels below page 1 lies in the ten pixels of spacing before page 2.
    const QPoint between(first->x() + 100, first->y() + first->height() + 5);
    const MOutputLocation off = view->getPagePos(between.x(), between.y());
    // Off the pages the result has page -1 and the pixel position unconverted, so callers must
    // check the page before treating the point as twips.
    EXPECT_EQ(off.m_page, -1);
    EXPECT_EQ(off.m_topLeft, CPoint(between.x(), between.y()));
    // A page number that does not exist also returns the point as it was given.
    EXPECT_EQ(view->getPixelPos(99, CPoint(7, 8)), QPoint(7, 8));
    g.document()->removeAll();
}

TEST(MScreenAssignmentTest, SelectionByClicksWithShiftAndControl)
{
    freshViewDocument();
    MGenerator* set = addViewSet(10, "Add.");
    auto view = shownView();
    RecordingMainWindow mainWindow;
    view->setMainWindow(&mainWindow);
    // Looks the question up by number on each use, so a click goes to whichever question has that
    // number at the time.
    auto q = [&](int number) { return g.document()->getQuestion(number); };

    click(view.get(), insideQuestion(*view, q(3)));
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({3}));
    EXPECT_EQ(vnLastAnnouncement(), QStringLiteral("Question 3 selected"));
    EXPECT_EQ(mainWindow.selected, QList<MGenerator*>({set}));
    click(view.get(), insideQuestion(*view, q(7)), Qt::ShiftModifier);
    // The range runs from the last selected question, 3, to the clicked one and includes both.
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({3, 4, 5, 6, 7}));
    click(view.get(), insideQuestion(*view, q(5)), Qt::ShiftModifier);
    // The range now starts at 7, the question clicked last. Shift alone replaces the selection
    // with 5 to 7 and puts the clicked question last, so 3 and 4 drop out.
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({6, 7, 5}));
    // Shift on the anchor changes nothing.
    click(view.get(), insideQuestion(*view, q(5)), Qt::ShiftModifier);
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({6, 7, 5}));
    click(view.get(), insideQuestion(*view, q(2)), Qt::ShiftModifier | Qt::ControlModifier);
    // With Control the range from 5 to 2 is added instead: 6, 7 and 5 keep their places, 3 and 4
    // follow, and the clicked 2 comes last.
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({6, 7, 5, 3, 4, 2}));

    // Control alone toggles one question: the first click adds 9 and the second takes it away.
    click(view.get(), insideQuestion(*view, q(9)), Qt::ControlModifier);
    EXPECT_TRUE(view->selectedQuestions().contains(q(9)));
    click(view.get(), insideQuestion(*view, q(9)), Qt::ControlModifier);
    EXPECT_FALSE(view->selectedQuestions().contains(q(9)));

    // The backdrop is not paper: the selection stays.
    const QList<MQuestion*> before = view->selectedQuestions();
    click(view.get(), QPoint(2, 2));
    EXPECT_EQ(view->selectedQuestions(), before);
    // Blank paper clears it.
    MScreenPage* first = view->page(1);
    // Twenty pixels in from the widget's corner is eight pixels inside the paper, given 12 of
    // padding, and clear of the questions.
    click(view.get(), first->pos() + QPoint(first->width() - 20, first->height() - 20));
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    g.document()->removeAll();
}

TEST(MScreenAssignmentTest, SelectionOperationsOnSetsAndPages)
{
    freshViewDocument();
    MGenerator* first = addViewSet(3, "Add.");
    MGenerator* second = addViewSet(2, "Add again.", 50);
    auto view = shownView();
    view->selectQuestionAdditional(second->getQuestion(1));
    view->selectSetAdditional(first);
    // Question 5 was selected first and stays first; the added set follows in its own order.
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({5, 1, 2, 3}));
    view->selectSetExclusive(second);
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({4, 5}));
    view->selectPageAdditional(1);
    // Page 1 holds all five questions, but 4 and 5 are already selected, so only the other three
    // are appended.
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({4, 5, 1, 2, 3}));
    view->selectQuestionsExclusive({first->getQuestion(0), first->getQuestion(1)}, first->getQuestion(0));
    // The second argument names the question to put last, so 1 moves behind 2 and becomes the
    // start of the next shift range.
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({2, 1}));
    view->toggleSelection(first->getQuestion(1));
    EXPECT_EQ(numbers(view->selectedQuestions()), QList<int>({1}));
    // Page -1 has no questions, so selecting it exclusively amounts to clearing the selection.
    view->selectPageExclusive(-1);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    g.document()->removeAll();
}

TEST(MScreenAssignmentTest, QuestionsThatLeaveTheDocumentLeaveTheSelection)
{
    MDocument& document = freshViewDocument();
    MGenerator* kept = addViewSet(2, "Add.");
    MGenerator* removed = addViewSet(3, "Add again.", 40);
    auto view = shownView();
    view->selectSetExclusive(removed);
    view->selectQuestionAdditional(kept->getQuestion(0));
    // As an undo that takes the set away.
    document.generators().RemoveAt(document.generators().Find(removed));
    // The view learns of the removal only from setModifiedFlag. Until then its selection still
    // lists questions of the deleted set, so nothing may read the selection in between.
    delete removed;
    document.setModifiedFlag(true);
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>({kept->getQuestion(0)}));
    document.removeAll();
}

TEST(MScreenAssignmentTest, DraggingAQuestionMovesItOnlyWithinItsSet)
{
    MDocument& document = freshViewDocument();
    MGenerator* set = addViewSet(6, "Add.");
    MGenerator* other = addViewSet(2, "Add again.", 70);
    auto view = shownView();
    MQuestion* second = set->getQuestion(1);
    MQuestion* fifth = set->getQuestion(4);
    // The bracket is drawn on the page of the question under the pointer, so the drop target's
    // page is the one to watch.
    MScreenPage* page = view->page(fifth->m_outputLocation.m_page);

    // A press and a move shorter than the start distance arm nothing visible.
    const QPoint start = insideQuestion(*view, second);
    sendMouse(view.get(), QEvent::MouseButtonPress, Qt::LeftButton, start);
    // One pixel is within Qt's usual start distance for a drag, so this is still a click with a
    // slight tremor.
    sendMouse(view.get(), QEvent::MouseMove, Qt::LeftButton, start + QPoint(1, 0));
    EXPECT_TRUE(page->dragDropIndicatorRect().isNull());

    sendMouse(view.get(), QEvent::MouseMove, Qt::LeftButton, insideQuestion(*view, fifth));
    // The indicator is the target's own rectangle in page twips, not in pixels.
    EXPECT_EQ(page->dragDropIndicatorRect(), QRect(fifth->m_outputLocation.getRect()));
    EXPECT_EQ(page->dragQuestionNumber(), 2);
    EXPECT_EQ(page->dropQuestionNumber(), 5);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    page->grab().save(viewPicturePath(QStringLiteral("drag-bracket.png")));
    sendMouse(view.get(), QEvent::MouseButtonRelease, Qt::LeftButton, insideQuestion(*view, fifth));
    // Dragged from index 1 to index 4: the questions between move up one place and the dragged one
    // takes the target's number.
    EXPECT_EQ(set->getQuestion(4), second);
    EXPECT_EQ(second->getQuestionNum(), 5);
    // The override cursor applies to the whole application, so a drag that failed to restore it
    // would leave it set for the windows of later tests.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(page->dragDropIndicatorRect().isNull());

    // Onto another set: forbidden, and nothing moves.
    MQuestion* first = set->getQuestion(0);
    sendMouse(view.get(), QEvent::MouseButtonPress, Qt::LeftButton, insideQuestion(*view, first));
    sendMouse(view.get(), QEvent::MouseMove, Qt::LeftButton, insideQuestion(*view, other->getQuestion(0)));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    sendMouse(view.get(), QEvent::MouseButtonRelease, Qt::LeftButton,
              insideQuestion(*view, other->getQuestion(0)));
    EXPECT_EQ(set->getQuestion(0), first);
    // The first set has six questions, so the other set still starts at 7.
    EXPECT_EQ(other->getQuestion(0)->getQuestionNum(), 7);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    document.removeAll();
}

TEST(MScreenAssignmentTest, TheOutlineFollowsThePointer)
{
    freshViewDocument();
    MGenerator* set = addViewSet(3, "Add.");
    auto view = shownView();
    MScreenPage* page = view->page(1);
    // A move with no button held is hovering, so it outlines the question instead of starting a
    // drag.
    sendMouse(view.get(), QEvent::MouseMove, Qt::NoButton, insideQuestion(*view, set->getQuestion(1)));
    EXPECT_EQ(page->outlineRect(), QRect(set->getQuestion(1)->m_outputLocation.getRect()));
    const int renders = page->renderCount();
    sendMouse(view.get(), QEvent::MouseMove, Qt::NoButton,
              insideQuestion(*view, set->getQuestion(1)) + QPoint(1, 0));
    // One pixel further is still the same question, so the pointer's movement must not cost a new
    // render.
    EXPECT_EQ(page->renderCount(), renders);
    // Near the view's corner there is only backdrop, so the outline has to go.
    sendMouse(view.get(), QEvent::MouseMove, Qt::NoButton, QPoint(2, 2));
    EXPECT_TRUE(page->outlineRect().isNull());
    g.document()->removeAll();
}

TEST(MScreenAssignmentTest, EnsureVisibleScrollsOnlyInsideAScrollArea)
{
    freshViewDocument();
    MGenerator* set = addViewSet(90, "Add.");
    g.document()->renumberGenerators();
    QScrollArea area;
    MScreenAssignment* view = viewInScrollArea(area, QSize(900, 500));
    area.show();
    view->docChanged();
    // Lets the scroll area give the view its full height; without it the scroll bar's range could
    // be too short to reach the last question.
    QCoreApplication::processEvents();
    MQuestion* late = set->getQuestion(set->count() - 1);
    view->ensureVisible(late);
    const int value = area.verticalScrollBar()->value();
    EXPECT_GT(value, 0);
    // getPixelPos answers in the view's coordinates. Taking off the scroll value gives the
    // position in the viewport: 5200 scrolled by 5000 appears at 200.
    const QPoint onScreen = view->getPixelPos(late->m_outputLocation) - QPoint(0, value);
    EXPECT_GE(onScreen.y(), 0);
    EXPECT_LT(onScreen.y(), area.viewport()->height());

    // This view has no scroll area round it, so there is nothing to scroll and the call simply has
    // to return.
    MScreenAssignment loose;
    loose.ensureVisible(QRect(0, 5000, 10, 10));
    g.document()->removeAll();
}

TEST(MScreenPageTest, PunchHolesByPaperSize)
{
    struct Row
    {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        // In twips, and 0 for a paper size without holes.
        int radius;
        // In page twips, with y falling from 0 at the top. The order counts, since the lists are
        // compared element by element.
        QList<QPoint> centres;
    };
    // A Letter sheet is 15840 twips high: one hole stands at half of that, 7920, the others 6120
    // above and below, at 1800 and 14040. Landscape swaps the axes, so the row runs along the top.
    // A4 is 16838 high, with pairs 2267 and 6802 either side of 8419. A5 has its middle at 5953,
    // less than 6802 from the edge, so the outer pair would miss the sheet and only the inner one
    // remains.
    const QList<Row> rows = {
        {"Letter",
         QPageSize::Letter,
         QPageLayout::Portrait,
         225,
         {QPoint(720, -7920), QPoint(720, -1800), QPoint(720, -14040)}},
        {"A4",
         QPageSize::A4,
         QPageLayout::Portrait,
         170,
         {QPoint(680, -1617), QPoint(680, -6152), QPoint(680, -10686), QPoint(680, -15221)}},
        {"A5 inner pair only",
         QPageSize::A5,
         QPageLayout::Portrait,
         170,
         {QPoint(680, -5953 + 2267), QPoint(680, -5953 - 2267)}},
        {"Letter landscape along the top",
         QPageSize::Letter,
         QPageLayout::Landscape,
         225,
         {QPoint(7920, -720), QPoint(1800, -720), QPoint(14040, -720)}},
        {"Legal", QPageSize::Legal, QPageLayout::Portrait, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = freshViewDocument(row.size);
        document.setPageOrientation(row.orientation);
        // Starts at a value no row expects, so the 0 for Legal must have been written by the call.
        int radius = -1;
        EXPECT_EQ(vnPunchHoleCentres(&document, radius), row.centres);
        EXPECT_EQ(radius, row.radius);
    }
    g.document()->setPageOrientation(QPageLayout::Portrait);
}

TEST(MScreenPageTest, DecorationsSetAndClearOnlyOnChange)
{
    freshViewDocument();
    addViewSet(2, "Add.");
    // Switched on before the view is made and off again at the end, because the preference belongs
    // to g and not to the document.
    g.preferences().m_showPunchHoles = 1;
    auto view = shownView();
    MScreenPage* page = view->page(1);
    int renders = page->renderCount();
    // True asks for a redraw, but with no outline to clear there is nothing to draw again.
    page->clearOutlineRect(true);
    EXPECT_EQ(page->renderCount(), renders);
    QRect rect(QPoint(1000, -2000), QPoint(5000, -2600));
    page->setDragDropIndicator(rect, 5, 2);
    EXPECT_EQ(page->renderCount(), ++renders);
    // Only the rectangle decides whether anything changed: with the same one, the new numbers are
    // ignored and 5 stays the drop number.
    page->setDragDropIndicator(rect, 9, 9);
    EXPECT_EQ(page->renderCount(), renders);
    EXPECT_EQ(page->dropQuestionNumber(), 5);
    // False clears the rectangle without drawing, so the bracket stays in the image until the next
    // render.
    page->clearDragDropIndicatorRect(false);
    EXPECT_EQ(page->renderCount(), renders);
    EXPECT_TRUE(page->dragDropIndicatorRect().isNull());
    // The holes are drawn under the content: grey at a Letter hole's centre.
    page->renderPage();
    const QImage image = page->pageImage().toImage();
    // At 15 twips a pixel plus 12 of padding, the hole's centre falls at pixel 60, 540.
    const QPoint hole = page->getPixelPos(CPoint(720, -7920));
    EXPECT_EQ(image.pixelColor(hole), QColor(180, 180, 180));
    image.save(viewPicturePath(QStringLiteral("page1-holes.png")));
    g.preferences().m_showPunchHoles = 0;
    g.document()->removeAll();
}

// With no budget at all, the page just above the one in sight keeps its image, so that scrolling back a
// little shows it without rendering it again; a page further away lets its image go.
TEST(MScreenAssignmentTest, APageNearSightKeepsItsImageWithoutABudget)
{
    QScrollArea area;
    MScreenAssignment* view = nullptr;
    MGenerator* set = nullptr;
    ASSERT_TRUE(showLongAssignment(area, view, set));
    // With a budget of zero, being in or near sight is the only reason left for a page to keep its
    // image.
    view->setPageImageBudget(0);
    QScrollBar* bar = area.verticalScrollBar();
    for (int number = 1; number <= 3; ++number) {
        // A page's y in the view is also the scroll value that brings its top to the top of the
        // window.
        bar->setValue(view->page(number)->y());
        area.viewport()->repaint();
        ASSERT_FALSE(view->page(number)->isStale()) << "page " << number << " painted";
    }
    // If page 2 were still partly in sight, its image would be kept for that reason and the next
    // check would show nothing.
    ASSERT_TRUE(view->page(2)->visibleRegion().isEmpty()) << "page 2 is out of sight";
    EXPECT_GT(view->page(2)->imageBytes(), 0) << "page 2, just above the view, kept its image";
    // Page 1 ends 1100 pixels above page 3: page 2's 1080 and two gaps of 10. That is more than
    // the window's height, while page 2 ends only 10 above.
    EXPECT_EQ(view->page(1)->imageBytes(), 0) << "page 1, a window's height away, let its image go";
    g.document()->removeAll();
}

// Paging through a long assignment keeps the page images within the view's budget beyond the pages in and
// near sight; a page that let its image go shows again as it did when it is scrolled back into sight.
TEST(MScreenAssignmentTest, PagingThroughKeepsThePageImagesWithinTheBudget)
{
    QScrollArea area;
    MScreenAssignment* view = nullptr;
    MGenerator* set = nullptr;
    ASSERT_TRUE(showLongAssignment(area, view, set));
    const QImage firstShown = area.viewport()->grab().toImage();
    const std::int64_t pageBytes = view->page(1)->imageBytes();
    ASSERT_GT(pageBytes, 0);
    // Expressed in measured pages, so the test does not depend on the size or depth of an image.
    view->setPageImageBudget(3 * pageBytes);

    QScrollBar* bar = area.verticalScrollBar();
    // Adds up every page of the document, not just those in sight, because an image left on a
    // distant page is what the budget has to prevent.
    const auto heldBytes = [view] {
        std::int64_t total = 0;
        for (int number = 1; number <= view->pageCount(); ++number)
            total += view->page(number)->imageBytes();
        return total;
    };
    // In sight and a window's height either way: at most three pages of this size, the rest in the budget.
    const std::int64_t most = view->pageImageBudget() + 3 * pageBytes;
    std::int64_t largest = 0;
    for (int number = 1; number <= view->pageCount(); ++number) {
        bar->setValue(view->page(number)->y());
        area.viewport()->repaint();
        ASSERT_FALSE(view->page(number)->isStale()) << "page " << number << " painted";
        // The peak is kept as well as the final state, so going over the limit halfway through is
        // noticed too.
        largest = std::max(largest, heldBytes());
    }
    EXPECT_LE(largest, most);
    EXPECT_EQ(view->page(1)->imageBytes(), 0) << "the first page, shown longest ago, let its image go";
    const int renders = view->page(1)->renderCount();

    bar->setValue(0);
    area.viewport()->repaint();
    // Its image was released, so coming back costs exactly one render.
    EXPECT_EQ(view->page(1)->renderCount(), renders + 1);
    EXPECT_TRUE(area.viewport()->grab().toImage() == firstShown) << "the page shows as it did";
    EXPECT_LE(heldBytes(), most);
    g.document()->removeAll();
}
