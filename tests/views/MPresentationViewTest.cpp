/*
 * Opens presentation windows on small documents and drives them through actions, slots, the zoom
 * slider and key events, then reads back panels, settings and questions. The document is reached
 * through the global g and the settings are stored, so both outlive a window. The presentation
 * tests therefore clear the settings first, build and number a new document, open the view, and
 * close it before emptying the document whose questions its panels point to. The panel tests do
 * without the window and examine what a single panel draws.
 */
#include "views/MPresentationView.h"

#include "document/MExpQuestion.h"
#include "document/VnTestSettings.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "views/MPresentationViewWidget.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// The view has no parent and the caller gets a plain pointer: closing it is what disposes of it,
// so no test deletes it. Events are processed once so that showing and layout have taken effect
// before anything is read.
MPresentationView* openPresentation(int number)
{
    auto* view = new MPresentationView(nullptr, number);
    view->show();
    QCoreApplication::processEvents();
    return view;
}

// sendEvent delivers at once and does not take the event over, so an event on the stack will do
// and the result can be checked on the next line. The tests aim keys at the zoom slider, and the
// view is still expected to navigate and close on them.
void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(MPresentationViewTest, DefaultsAndTheZoomSlider)
{
    vnClearTestSettings();
    freshViewDocument();
    addViewSet(20, "Add.");
    g.document()->renumberGenerators();
    // Number 0 names no question; the view opens at question 1.
    MPresentationView* view = openPresentation(0);
    EXPECT_EQ(view->startNumber(), 1);
    EXPECT_EQ(view->zoomText(), QStringLiteral(" 275%"));
    EXPECT_EQ(view->zoomSlider()->value(), 7);
    EXPECT_EQ(view->shownCount(), 1);
    EXPECT_FALSE(view->action(QStringLiteral("actionShowAnswers"))->isChecked());
    EXPECT_TRUE(view->action(QStringLiteral("actionShowNumbers"))->isChecked());
    EXPECT_TRUE(view->action(QStringLiteral("actionShowDirections"))->isChecked());
    EXPECT_TRUE(view->action(QStringLiteral("actionShowLines"))->isChecked());
    EXPECT_EQ(view->panel(0)->question(), g.document()->getQuestion(1));
    EXPECT_EQ(QString(view->panel(0)->directions()), QStringLiteral("Add."));
    // Slider positions are steps, not percentages: 7 showing 275% and 24 showing 700% are 17 steps
    // and 425 points apart, or 25% a step.
    view->zoomSlider()->setValue(24);
    EXPECT_EQ(view->zoomText(), QStringLiteral(" 700%"));
    EXPECT_EQ(view->panel(0)->zoom(), 700);
    EXPECT_EQ(view->jumpPrompt(), QStringLiteral("Jump to problem # (1-20):"));
    // Keys step the slider and stay in its range.
    pressKey(view->zoomSlider(), Qt::Key_Plus);
    // 24 is the top of the range, so Plus leaves it there.
    EXPECT_EQ(view->zoomSlider()->value(), 24);
    pressKey(view->zoomSlider(), Qt::Key_Minus);
    EXPECT_EQ(view->zoomSlider()->value(), 23);
    view->close();
    g.document()->removeAll();
}

TEST(MPresentationViewTest, NavigationHidesRevealedAnswersAndStopsAtTheEnds)
{
    vnClearTestSettings();
    freshViewDocument();
    addViewSet(3, "Add.");
    g.document()->renumberGenerators();
    MPresentationView* view = openPresentation(2);
    QAction* answers = view->action(QStringLiteral("actionShowAnswers"));
    answers->setChecked(true);
    EXPECT_TRUE(view->panel(0)->showsAnswers());
    pressKey(view->zoomSlider(), Qt::Key_Right);
    EXPECT_EQ(view->startNumber(), 3);
    // Moving to question 3 unchecks the answers action, because auto-hide is on by default.
    EXPECT_FALSE(answers->isChecked());
    EXPECT_FALSE(view->action(QStringLiteral("actionNext"))->isEnabled());
    EXPECT_TRUE(view->action(QStringLiteral("actionJump"))->isEnabled());
    // The slot is called directly, past the disabled action, so it has to stop at the last
    // question by itself.
    view->on_actionNext_triggered();
    EXPECT_EQ(view->startNumber(), 3);
    // Without auto-hide they stay revealed.
    view->action(QStringLiteral("actionAutoHide"))->setChecked(false);
    answers->setChecked(true);
    view->on_actionPrevious_triggered();
    EXPECT_TRUE(answers->isChecked());
    EXPECT_EQ(view->startNumber(), 2);

    // With four panels starting at question 2 of 3, panel 1 shows question 3 and panel 2 would
    // need question 4, so it holds null.
    view->setProblemSetup(4);
    EXPECT_EQ(view->panel(1)->question(), g.document()->getQuestion(3));
    EXPECT_EQ(view->panel(2)->question(), nullptr);
    view->close();
    g.document()->removeAll();
}

TEST(MPresentationViewTest, EscapeClosesDeletesAndRestoresTheRevealFlag)
{
    vnClearTestSettings();
    MDocument& document = freshViewDocument();
    addViewSet(2, "Add.");
    document.renumberGenerators();
    document.setRevealAnswers(false);
    // QPointer turns null when the view is destroyed, which is how the deletion is seen below.
    QPointer<MPresentationView> view = openPresentation(1);
    view->action(QStringLiteral("actionAutoHide"))->setChecked(false);
    view->action(QStringLiteral("actionShowAnswers"))->setChecked(true);
    view->zoomSlider()->setValue(3);
    // grab() paints the panel at once, so m_answersShown is read after the question has been drawn
    // with its answers.
    view->panel(0)->grab();
    EXPECT_EQ(document.getQuestion(1)->m_answersShown, 1);
    pressKey(view->zoomSlider(), Qt::Key_Escape);
    // A deferred delete normally waits for the event loop to come round, and none runs here, so it
    // is flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    // Closing must put back both marks of the reveal: the document's flag, false before the view
    // opened, and the question's m_answersShown.
    EXPECT_FALSE(document.getRevealAnswers());
    EXPECT_EQ(document.getQuestion(1)->m_answersShown, 0);
    QSettings settings;
    // What is stored is the slider's position, 3, not the percentage it stands for.
    EXPECT_EQ(settings.value(QStringLiteral("Isolate/Size")).toInt(), 3);
    EXPECT_TRUE(settings.contains(QStringLiteral("Isolate/Window/Ridoreva")));
    document.removeAll();
}

TEST(MPresentationViewTest, StoredValuesOutOfRangeOpenClamped)
{
    vnClearTestSettings();
    {
        // The block ends this QSettings object before the view opens and reads the same keys.
        QSettings settings;
        settings.setValue(QStringLiteral("Isolate/Size"), 99);
        settings.setValue(QStringLiteral("Isolate/N-up"), -3);
        settings.setValue(QStringLiteral("Isolate/DefaultPrintOrientation"), 7);
        settings.setValue(QStringLiteral("Isolate/PrintAnswer"), 1);
    }
    freshViewDocument();
    addViewSet(5, "Add.");
    g.document()->renumberGenerators();
    MPresentationView* view = openPresentation(1);
    // 99 comes down to the slider's top, 24. The N-up of -3 gives four panels, not the single one
    // that cleared settings give, and orientation 7 falls back to 0.
    EXPECT_EQ(view->zoomSlider()->value(), 24);
    EXPECT_EQ(view->shownCount(), 4);
    EXPECT_EQ(view->defaultPrintOrientation(), 0);
    // Auto-hide wins over a stored reveal.
    EXPECT_FALSE(view->action(QStringLiteral("actionShowAnswers"))->isChecked());
    view->close();
    // Cleared after the close, since closing stores values too; neither those nor the bad ones
    // above reach a later test.
    vnClearTestSettings();
    g.document()->removeAll();
}

TEST(MPresentationViewTest, RegenerateThenDiscardReplaceOrAdd)
{
    vnClearTestSettings();
    MDocument& document = freshViewDocument();
    MGenerator* set = addViewSet(3, "Add.");
    document.renumberGenerators();
    MPresentationView* view = openPresentation(1);
    MQuestion* first = set->getQuestion(0);

    view->on_actionRegenerate_triggered();
    // The new question waits in the view, outside the set, until it is discarded, replaces the old
    // one or is added. Meanwhile Next gives way to Replace, and the panel shows the waiting
    // question.
    ASSERT_NE(view->pendingQuestion(0), nullptr);
    EXPECT_FALSE(view->action(QStringLiteral("actionNext"))->isVisible());
    EXPECT_TRUE(view->action(QStringLiteral("actionReplace"))->isVisible());
    EXPECT_EQ(view->panel(0)->question(), view->pendingQuestion(0));
    // Review mode: the arrow keys do not navigate.
    pressKey(view->zoomSlider(), Qt::Key_Right);
    EXPECT_EQ(view->startNumber(), 1);
    // The flag is reset so that the check below sees only what Discard does: the set keeps the
    // same question object and the document stays unmodified.
    document.setModifiedFlag(false);
    view->on_actionDiscard_triggered();
    EXPECT_EQ(set->getQuestion(0), first);
    EXPECT_FALSE(document.isModified());

    view->on_actionRegenerate_triggered();
    MQuestion* fresh = view->pendingQuestion(0);
    view->on_actionReplace_triggered();
    // The set takes the very object that was pending, not a copy, and it inherits number 1 from
    // the question it replaces.
    EXPECT_EQ(set->getQuestion(0), fresh);
    EXPECT_EQ(fresh->getQuestionNum(), 1);
    EXPECT_TRUE(document.isModified());

    view->on_actionRegenerate_triggered();
    fresh = view->pendingQuestion(0);
    // Add appends at the end, although the view stands at question 1: the set grows from 3 to 4,
    // and the new question gets index 3 and number 4.
    view->on_actionAdd_triggered();
    EXPECT_EQ(set->count(), 4);
    EXPECT_EQ(set->getQuestion(3), fresh);
    EXPECT_EQ(fresh->getQuestionNum(), 4);
    view->close();
    document.removeAll();
}

TEST(MPresentationViewWidgetTest, WorkLinesStartUnderTheQuestionAndRepeat)
{
    freshViewDocument();
    MGenerator* set = addViewSet(1, "Add.");
    g.document()->renumberGenerators();
    MPresentationViewWidget panel;
    panel.resize(600, 500);
    panel.setQuestion(set->getQuestion(0));
    panel.showLines(1);
    panel.grab();
    const auto lines = panel.lastWorkLines();
    // Fatal, because the checks below index into the list and need at least one gap between two
    // lines.
    ASSERT_GE(lines.size(), 2);
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i - 1].y - lines[i].y, 650);
    // Without directions top is 0: the first line lies S - 410 below the question's drawn height.
    const int space = set->getQuestion(0)->getSpaceTrailing();
    // Y falls going down. The panel is 500 pixels high at 15 twips a pixel, so a first line at or
    // under -7500 would lie outside it.
    EXPECT_GT(lines[0].y, -500 * 15);
    EXPECT_LT(lines[0].y, space - 410);
    // A second "on" neither repaints nor changes.
    panel.showLines(2);
    EXPECT_TRUE(panel.showsLines());
    g.document()->removeAll();
}

// A question taller than its panel at the chosen zoom is shown smaller, down to its last choice: the panel
// does not scroll, so what lies below it could not be reached. One that fits keeps the zoom.
TEST(MPresentationViewWidgetTest, ATallQuestionIsShownWholeDownToItsLastChoice)
{
    freshViewDocument();
    MGenerator* set = addViewSet(2, "Add.");
    g.document()->renumberGenerators();
    auto* tall = static_cast<MExpQuestion*>(set->getQuestion(1));
    MMathList text;
    text.parseString(
        QStringLiteral("A question of many lines that a class reads on the board, line after line. ")
            .repeated(6),
        8000, nullptr);
    tall->setQuestion(text);
    // The label of the last choice, counted from A: four choices give 'A' + 3, or "D)". It is
    // taken from the tall question but checked in both rows, so both questions must end on the
    // same letter.
    const QString lastLabel =
        QStringLiteral("%1)").arg(QChar(QLatin1Char('A').unicode() + tall->getNumChoices() - 1));
    const struct
    {
        const char* name;
        int question;
        bool fits;
    } rows[] = {{"a short question", 0, true}, {"a tall question", 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPresentationViewWidget panel;
        panel.setQuestion(set->getQuestion(row.question));
        panel.setDirections(CString("Add."));
        panel.setZoom(275);
        panel.showLines(1);
        constexpr int width = 1160;
        constexpr int height = 480;
        // The sink records drawing calls instead of making pixels, so the position and wording of
        // each text can be checked.
        RecordingSink sink;
        VnPainter painter(&sink, width, height);
        panel.paintInto(painter, width, height);
        double lowest = 0;
        bool lastChoice = false;
        for (const auto& call : sink.calls) {
            if (call.name != QLatin1String("drawTextPoint"))
                continue;
            // Each call has its own transform, so points are compared only after mapping to the
            // device, where y grows downward and the largest y is the lowest text.
            const QPointF at = call.transform.map(call.point);
            lowest = std::max(lowest, at.y());
            lastChoice = lastChoice || call.text.startsWith(lastLabel);
        }
        EXPECT_LE(lowest, height) << "text drawn below the panel";
        // The short question must keep exactly 275; the tall one must end at another zoom.
        EXPECT_EQ(panel.shownZoom() == 275, row.fits) << panel.shownZoom();
        EXPECT_TRUE(lastChoice) << qPrintable(lastLabel) << " is not drawn";
        // Kept for a look.
        panel.resize(width, height);
        panel.grab().save(viewPicturePath(QStringLiteral("presentation-%1.png").arg(row.question)));
    }
    g.document()->removeAll();
}

TEST(MPresentationViewTest, PrinterSetupAndPrintingThePanels)
{
    vnClearTestSettings();
    freshViewDocument();
    addViewSet(4, "Add.");
    g.document()->renumberGenerators();
    MPresentationView* view = openPresentation(1);
    QPrinter printer(QPrinter::HighResolution);
    view->preparePrinter(printer);
    // Margins are compared with a tolerance, because a page layout may round them when it converts
    // units.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
    EXPECT_NEAR(margins.left(), 0.675, 1e-3);
    EXPECT_NEAR(margins.top(), 0.4, 1e-3);
    EXPECT_NEAR(margins.right(), 0.5, 1e-3);
    EXPECT_NEAR(margins.bottom(), 0.3, 1e-3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // Stands for choices made in a print dialog. Adopting them brings 1200 dots per inch down to
    // 600 and stores portrait as 1, where cleared settings gave landscape.
    printer.setResolution(1200);
    printer.setPageOrientation(QPageLayout::Portrait);
    view->adoptPrinterChoices(printer);
    EXPECT_EQ(printer.resolution(), 600);
    EXPECT_EQ(view->defaultPrintOrientation(), 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("Isolate/DefaultPrintOrientation")).toInt(), 1);

    view->setProblemSetup(4);
    view->resize(1000, 700);
    // Lets the new size and the four-panel layout settle before the panels are rendered.
    QCoreApplication::processEvents();
    const QString path = viewPicturePath(QStringLiteral("presentation-four.pdf"));
    {
        // The writer must be destroyed before the file is measured, since the PDF is completed
        // when it closes.
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        view->renderProblemPanelsToDevice(&pdf);
    }
    EXPECT_GT(QFileInfo(path).size(), 1000);
    view->grab().save(viewPicturePath(QStringLiteral("presentation-window.png")));
    view->close();
    g.document()->removeAll();
}
