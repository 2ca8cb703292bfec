/*
 * Drives the shown main window together with its assignment view, whose pages, selection, zoom and
 * scroll position have to follow the document. Tests add sets to the shared document, let pending
 * events run so that pages are laid out, then act through slots, actions or mouse events and read
 * the view back. Selection passes both ways between the view and the list of sets, and undo, New,
 * opening a file and new margins each test what may survive a change. Dialogs are answered by
 * scripted callbacks.
 */
#include "app/AppTestSupport.h"

#include "TestSupport.h"

#include "dialogs/MAboutBox.h"
#include "dialogs/MChangeDirectionsDlg.h"
#include "dialogs/MHeadingOptions.h"
#include "document/MQuestion.h"
#include "views/MPresentationView.h"
#include "views/MScreenPage.h"
#include "views/ViewTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <functional>

namespace {

// The main window shown, so that the view lays out its pages and takes clicks.
class MainWindowViewTest : public MainWindowFixture
{
protected:
    // The base has to run first, since it creates the window. The fixed size gives layouts a known
    // viewport, and processing the events completes the showing before a test asks for pages or
    // clicks.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->resize(1200, 900);
        window->show();
        QCoreApplication::processEvents();
    }
    MScreenAssignment* view() const { return window->assignmentView(); }
    // Keeps the order of the set. Comparing it with the selection through QList equality therefore
    // checks order as well as content.
    QList<MQuestion*> questionsOf(MGenerator* set) const
    {
        QList<MQuestion*> out;
        for (int index = 0; index < set->count(); ++index)
            out.append(set->getQuestion(index));
        return out;
    }
    // A presentation is a window of its own, so it is sought among the application's top-level
    // widgets. One that is closed but not yet deleted would still be found.
    QList<MPresentationView*> presentations() const
    {
        QList<MPresentationView*> out;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* presentation = qobject_cast<MPresentationView*>(top))
                out.append(presentation);
        }
        return out;
    }
};

} // namespace

TEST_F(MainWindowViewTest, TheScrollAreaHoldsTheViewWhichFollowsTheWindow)
{
    ASSERT_EQ(child<QScrollArea>("scrollArea")->widget(), view());
    EXPECT_EQ(view()->objectName(), QStringLiteral("scrollAreaWidgetContents"));
    EXPECT_EQ(view()->getMainWindow(), static_cast<MMainWindowLink*>(window.get()));

    // The zoom box drives the view; values the view refuses leave it.
    QComboBox* zoom = window->zoomBox();
    // The percentage is stored as the item's data, so the entry is found without relying on its
    // displayed text.
    zoom->setCurrentIndex(zoom->findData(150));
    EXPECT_EQ(view()->getZoom(), 150);
    EXPECT_EQ(window->zoom(), 150);

    // A new set shows as pages; New empties the view.
    addTestSet(30);
    QCoreApplication::processEvents();
    EXPECT_GE(view()->pageCount(), 1);
    EXPECT_NE(view()->page(1), nullptr);
    // Gives New a selection to drop, without which the last check would hold from the start.
    view()->selectQuestionExclusive(view()->document()->getQuestion(1));
    document().setModifiedFlag(false);
    window->on_actionNew_triggered();
    EXPECT_TRUE(view()->selectedQuestions().isEmpty());
}

TEST_F(MainWindowViewTest, ClickingAQuestionMakesItsSetCurrentInTheList)
{
    addTestSet(3);
    MGenerator* second = addTestSet(3);
    QCoreApplication::processEvents();
    auto* list = child<QListWidget>("currentGenerators");
    // Starts on the first set, so that the click has to move the current row to 1.
    list->setCurrentRow(0);

    MQuestion* question = second->getQuestion(1);
    click(view(), insideQuestion(*view(), question));
    EXPECT_EQ(view()->selectedQuestions(), QList<MQuestion*>{question});
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(window->currentSet(), second);
}

TEST_F(MainWindowViewTest, SetListHighlightsItsQuestionsOnTheScreen)
{
    MGenerator* first = addTestSet(2);
    MGenerator* second = addTestSet(3);
    auto* list = child<QListWidget>("currentGenerators");

    list->setCurrentRow(1);
    window->onSetHighlight();
    EXPECT_EQ(view()->selectedQuestions(), questionsOf(second));

    // A plain click on the row leaves the selection; Shift makes the set the whole selection, with
    // Control it is added.
    list->setCurrentRow(0);
    window->clickCurrentSet(Qt::NoModifier);
    EXPECT_EQ(view()->selectedQuestions(), questionsOf(second));
    window->clickCurrentSet(Qt::ShiftModifier);
    EXPECT_EQ(view()->selectedQuestions(), questionsOf(first));
    list->setCurrentRow(1);
    window->clickCurrentSet(Qt::ShiftModifier | Qt::ControlModifier);
    // Shift with Control adds the 3 questions of the second set to the 2 already selected.
    EXPECT_EQ(view()->selectedQuestions().size(), 5);
}

TEST_F(MainWindowViewTest, UndoOfSelectedQuestionsDropsThemFromTheSelection)
{
    addTestSet(2);
    MGenerator* added = addTestSet(4);
    QCoreApplication::processEvents();
    view()->selectSetExclusive(added);
    ASSERT_EQ(view()->selectedQuestions().size(), 4);

    // Undo takes back the second set, 6 - 4 = 2 questions. The selection held just those four, so
    // it has to end up empty and not point at questions that have left the document.
    window->on_actionUndo_triggered();
    EXPECT_EQ(document().countQuestions(), 2);
    EXPECT_TRUE(view()->selectedQuestions().isEmpty());
    window->on_actionRedo_triggered();
    EXPECT_EQ(document().countQuestions(), 6);
    // Redo restores the questions but not their selection.
    EXPECT_TRUE(view()->selectedQuestions().isEmpty());
}

// Deleting one question, from the first of two sets or from the middle of one, numbers the questions after
// it afresh: the sheet and the key show no gap, Next and Previous walk every question, and undo brings the
// question back with the old numbers.
TEST_F(MainWindowViewTest, DeletingAQuestionNumbersTheLaterOnesAfreshAndUndoBringsItBack)
{
    // Each size is the number of questions in one set; set and index count from 0. In {1, 3, 2}
    // with 1, 1 the second question of the second set goes, which carries the start number plus 2.
    struct Row
    {
        const char* name;
        QList<int> setSizes;
        int set, index;
    };
    const Row rows[] = {
        {"one question of the first of two sets", {2, 2}, 0, 0},
        {"the middle question of a set", {3, 2}, 0, 1},
        {"a question of the middle set", {1, 3, 2}, 1, 1},
    };
    // The questions in order of their sets, each numbered one after the other from the start number.
    const auto expectNumbersWithoutGap = [this](int questions) {
        int number = document().getStartNum();
        CObList& sets = document().generators();
        // GetNext() returns the set at the position and moves the position on; it becomes null
        // after the last set, which ends the loop.
        for (auto position = sets.headPosition(); position;) {
            auto* set = static_cast<MGenerator*>(static_cast<CObject*>(sets.GetNext(position)));
            for (MQuestion* question : questionsOf(set)) {
                EXPECT_EQ(question->getQuestionNum(), number);
                // Checks the numbering from both sides: the number the question holds, and the
                // question the document finds under that number.
                EXPECT_EQ(document().getQuestion(number), question) << number;
                ++number;
            }
        }
        // The counter stands one past the last number, so the difference is the count: three
        // questions from 1 leave it at 4, and 4 - 1 = 3.
        EXPECT_EQ(number - document().getStartNum(), questions);
        view()->selectQuestionExclusive(document().getQuestion(document().getStartNum()));
        // Starting on the first question, n questions take n - 1 steps: with four, the offsets
        // reached are 1, 2 and 3.
        for (int step = 1; step < questions; ++step) {
            view()->onActionQuestionNext();
            ASSERT_EQ(view()->selectedQuestions(),
                      QList<MQuestion*>({document().getQuestion(document().getStartNum() + step)}))
                << "next from question " << step;
        }
        // The forward walk left the last question selected, so the first step back lands on offset
        // questions - 2. With four questions the offsets are 2, 1 and 0.
        for (int step = questions - 2; step >= 0; --step) {
            view()->onActionQuestionPrevious();
            ASSERT_EQ(view()->selectedQuestions(),
                      QList<MQuestion*>({document().getQuestion(document().getStartNum() + step)}))
                << "previous to question " << step + 1;
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each case starts from an empty document, since the sets of the case before would shift
        // the numbers.
        document().setModifiedFlag(false);
        window->on_actionNew_triggered();
        QList<MGenerator*> sets;
        int questions = 0;
        for (int size : row.setSizes) {
            sets.append(addTestSet(size));
            questions += size;
        }
        QCoreApplication::processEvents();
        MQuestion* doomed = sets[row.set]->getQuestion(row.index);
        // Number and ID are copied before the deletion, so the question that comes back is
        // recognised by these values and not by its old pointer.
        const int doomedId = doomed->getID()[1];
        const int doomedNumber = doomed->getQuestionNum();
        view()->selectQuestionExclusive(doomed);
        view()->onActionQuestionDelete();
        // In all three cases the set keeps at least one question, so the number of sets stays the
        // same.
        EXPECT_EQ(document().generators().count(), row.setSizes.size());
        EXPECT_EQ(document().countQuestions(), questions - 1);
        expectNumbersWithoutGap(questions - 1);

        window->on_actionUndo_triggered();
        EXPECT_EQ(document().countQuestions(), questions);
        expectNumbersWithoutGap(questions);
        // After the deletion this number belonged to the next question, so finding the old ID
        // under it shows that undo also restored the numbering.
        MQuestion* back = document().getQuestion(doomedNumber);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getID()[1], doomedId);
    }
}

TEST_F(MainWindowViewTest, PresentationStartsAtTheFirstSelectedQuestionOrTheStartNumber)
{
    // An empty assignment has no question of the start number: nothing opens.
    window->on_actionPresentation_View_triggered();
    EXPECT_TRUE(presentations().isEmpty());

    MGenerator* set = addTestSet(5);
    QCoreApplication::processEvents();
    window->on_actionPresentation_View_triggered();
    ASSERT_EQ(presentations().size(), 1);
    EXPECT_EQ(presentations().first()->startNumber(), document().getStartNum());
    presentations().first()->close();
    // The deletion is deferred and no event loop is running here to carry it out, so the queued
    // event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(presentations().isEmpty()) << "the window deletes itself when closed";

    view()->selectQuestionExclusive(set->getQuestion(3));
    // Index 3 is selected before index 1. The start expected below is that of index 3, so "first"
    // means first selected and not lowest number: with a start number of 1, question 4 and not
    // question 2.
    view()->selectQuestionAdditional(set->getQuestion(1));
    child<QAction>("actionPresentation_View")->trigger();
    ASSERT_EQ(presentations().size(), 1);
    EXPECT_EQ(presentations().first()->startNumber(), set->getQuestion(3)->getQuestionNum());
    EXPECT_EQ(child<QAction>("actionPresentation_View")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));
}

TEST_F(MainWindowViewTest, HeadingAboutAndDirectionsRunTheirDialogs)
{
    addTestSet(2);
    document().setModifiedFlag(false);

    // OK without a change leaves the document unmodified; a new title marks it.
    ModalAnswers unchanged({ModalAnswers::accept()});
    // The heading dialog is accepted as it opened, so OK alone must not mark the document.
    child<QAction>("actionModifyHeading")->trigger();
    EXPECT_EQ(unchanged.answered, 1);
    EXPECT_FALSE(document().isModified());
    ModalAnswers retitled({[](QWidget* dialog) {
        ASSERT_NE(qobject_cast<MHeadingOptions*>(dialog), nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("title1"))->setText(QStringLiteral("Unit 3"));
        static_cast<QDialog*>(dialog)->accept();
    }});
    child<QAction>("actionModifyHeading")->trigger();
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->isWindowModified());

    QString aboutClass;
    ModalAnswers about({[&aboutClass](QWidget* dialog) {
        aboutClass = QString::fromLatin1(dialog->metaObject()->className());
        static_cast<QDialog*>(dialog)->accept();
    }});
    child<QAction>("actionAbout")->trigger();
    EXPECT_EQ(aboutClass, QStringLiteral("MAboutBox"));

    auto* list = child<QListWidget>("currentGenerators");
    // The directions belong to the current set, so a row has to be current before the slot runs.
    list->setCurrentRow(0);
    // Clears the mark left by the new title, so that the last check responds to the directions
    // alone.
    document().setModifiedFlag(false);
    ModalAnswers directions({[](QWidget* dialog) {
        ASSERT_NE(qobject_cast<MChangeDirectionsDlg*>(dialog), nullptr);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->setPlainText(QStringLiteral("Simplify."));
        static_cast<QDialog*>(dialog)->accept();
    }});
    window->onSetChangeDirections();
    EXPECT_EQ(QString(window->currentSet()->getActiveDirections()), QStringLiteral("Simplify."));
    EXPECT_TRUE(document().isModified());
}

TEST_F(MainWindowViewTest, ZoomingOutShrinksTheViewToItsPages)
{
    addTestSet(6);
    QCoreApplication::processEvents();
    QComboBox* zoom = window->zoomBox();
    auto* area = child<QScrollArea>("scrollArea");
    // Goes to 200 first and lets the layout run, so that the width noted is that of the enlarged
    // pages.
    zoom->setCurrentIndex(zoom->findData(200));
    QCoreApplication::processEvents();
    const int wide = view()->width();
    zoom->setCurrentIndex(zoom->findData(50));
    QCoreApplication::processEvents();
    ASSERT_NE(view()->page(1), nullptr);
    EXPECT_LT(view()->width(), wide);
    // The view may fill the viewport but not keep its old width. For instance, a viewport of 900
    // and a page of 400 give a limit of max(900, 440) = 900.
    EXPECT_LE(view()->width(), std::max(area->viewport()->width(), view()->page(1)->width() + 40));
}

TEST_F(MainWindowViewTest, OpeningAFileShowsItsFirstPageAsNewDoes)
{
    QTemporaryDir folder;
    // Builds each file from the one shared document, starting afresh with init(). The QFile is
    // closed when the lambda returns, which writes out its buffer before loadDoc() reads the file.
    // The folder must outlive both loads, as its destructor removes the files.
    const auto savedAssignment = [&folder](int questions, const QString& name) {
        document().init();
        addTestSet(questions);
        QByteArray bytes;
        EXPECT_TRUE(document().saveToBuffer(bytes));
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString shortFile = savedAssignment(30, QStringLiteral("short.vn-qv"));
    const QString longFile = savedAssignment(300, QStringLiteral("long.vn-qv"));
    QScrollBar* bar = child<QScrollArea>("scrollArea")->verticalScrollBar();
    // The page can be null before the layout has run, hence the first test. A page scrolled out of
    // the viewport has an empty visible region.
    const auto firstPageInSight = [this] {
        return view()->page(1) && !view()->page(1)->visibleRegion().isEmpty();
    };

    ASSERT_TRUE(window->loadDoc(shortFile));
    // Pages are laid out as events run, so scrolling has to wait until the bar has a range.
    ASSERT_TRUE(vnWaitUntil([bar] { return bar->maximum() > 0; }));
    // Scrolled to the end as the teacher does, which the window remembers for when the view takes focus.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    // Both conditions are needed beforehand: if the short file were still at its top, finding the
    // long one there would prove nothing.
    ASSERT_GT(bar->value(), 0);
    ASSERT_FALSE(firstPageInSight());

    ASSERT_TRUE(window->loadDoc(longFile));
    // More than 10 pages shows that the long file has been laid out, so the bar is read after its
    // range has grown.
    ASSERT_TRUE(vnWaitUntil([this] { return view()->pageCount() > 10; }));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(firstPageInSight());
    // Restoring must not bring back the offset reached in the short file.
    window->restoreAssignmentScrollPosition();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "the position remembered is the new file's";
}

// The outline under the pointer and the selection mark places of the layout they were made on: after a new
// document, one opened, or a layout run on new margins, no page draws them where they were.
TEST_F(MainWindowViewTest, NoOutlineOutlivesTheLayoutItWasMadeOn)
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.vn-qv"));
    addTestSet(12);
    ASSERT_TRUE(window->saveDoc(other));
    // New and open replace the questions, so the selection goes with them. New margins only lay
    // out the same questions again, so the selected one has to stay selected.
    const struct
    {
        const char* name;
        std::function<void()> act;
        bool dropsSelection;
    } rows[] = {
        {"new", [this] { window->on_actionNew_triggered(); }, true},
        {"open", [&] { ASSERT_TRUE(window->loadDoc(other)); }, true},
        {"margins",
         [] {
             // Nothing here addresses the view, so it has to lay out again in response to the
             // document's change.
             document().setMargins(CRect(0, 0, 0, 0));
             document().setModifiedFlag(true);
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document().init();
        MGenerator* set = addTestSet(8);
        document().setModifiedFlag(false);
        // The document was reset and filled directly, so the window is told of it before the test
        // waits for a visible page.
        window->onDocumentChanged(false);
        ASSERT_TRUE(
            vnWaitUntil([this] { return view()->page(1) && !view()->page(1)->visibleRegion().isEmpty(); }));
        // A move without a button puts the outline on the question under the pointer. The check
        // that follows makes sure there is one, as its absence later would otherwise mean nothing.
        sendMouse(view(), QEvent::MouseMove, Qt::NoButton, insideQuestion(*view(), set->getQuestion(0)));
        ASSERT_FALSE(view()->page(1)->outlineRect().isNull());
        // Selects a second question, so that outline and selection are both present when the
        // layout changes.
        click(view(), insideQuestion(*view(), set->getQuestion(1)));
        ASSERT_EQ(view()->selectedQuestions().size(), 1);

        row.act();
        ASSERT_GE(view()->pageCount(), 1);
        // Painted as the window shows it.
        EXPECT_FALSE(view()->page(1)->grab().isNull());
        // Pages are numbered from 1 to pageCount() inclusive. All are checked, because an old
        // outline could turn up on a page other than the one it was made on.
        for (int page = 1; page <= view()->pageCount(); ++page)
            EXPECT_TRUE(view()->page(page)->outlineRect().isNull()) << "page " << page;
        EXPECT_EQ(view()->selectedQuestions().isEmpty(), row.dropsSelection);
    }
}
