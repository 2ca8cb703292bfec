#include "dialogs/MGenerateProgress.h"
#include "dialogs/MQueryOptions.h"
#include "dialogs/MRegenerateFailedDlg.h"

#include "TestSupport.h"
#include "dialogs/DialogTestSupport.h"
#include "document/MDocument.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MQuestion.h"
#include "document/MRegenerateThreadController.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <QtCore/QThreadPool>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class MultiThreadedPreference
{
public:
    explicit MultiThreadedPreference(int value)
        : m_saved(g.preferences().m_multiThreaded)
    {
        g.preferences().m_multiThreaded = value;
    }
    ~MultiThreadedPreference() { g.preferences().m_multiThreaded = m_saved; }

private:
    int m_saved;
};

// Qt's raster painting also runs on the global thread pool; a run that holds every pool thread would stop
// the dialog from painting, so the runs here leave two threads free.
class PoolRoom
{
public:
    explicit PoolRoom(int workers)
        : m_saved(generationThreadPool()->maxThreadCount())
    {
        generationThreadPool()->setMaxThreadCount(std::max(m_saved, workers + 2));
    }
    ~PoolRoom() { generationThreadPool()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

class DialogHooksScope
{
public:
    DialogHooksScope()
        : m_saved(documentDialogHooks())
    {
        installDocumentDialogHooks();
    }
    ~DialogHooksScope() { setDocumentDialogHooks(m_saved); }

private:
    MDocumentDialogHooks m_saved;
};

TEST(MGenerateProgress, RunsTheControllerInEitherModeAndFinishesTheSets)
{
    for (const int threaded : {1, 0}) {
        SCOPED_TRACE(threaded ? "threads" : "GUI thread");
        MultiThreadedPreference preference(threaded);
        std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        set->setStartNum(1);
        MQuestion* old = makeTestQuestion(1, 2000001);
        old->setSpaceTrailing(123);
        ASSERT_TRUE(set->addQuestion(old));
        MRegenerateThreadController controller(true);
        controller.addGenerator(set.get(), 5);
        MGenerateProgress dialog(&controller, nullptr, true);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Generating..."));
        EXPECT_EQ(dialog.exec(), 1);
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("Generating question #5 of 5..."));
        EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), 5);
        ASSERT_EQ(set->count(), 5);
        // The controller finished its sets: one question took over the old one's spacing.
        int oldSpacing = 0;
        for (int i = 0; i < 5; ++i)
            oldSpacing += set->getQuestion(i)->getSpaceTrailing() == 123 ? 1 : 0;
        EXPECT_EQ(oldSpacing, 1);
        EXPECT_EQ(set->getQuestion(0)->getSpaceTrailing(), 123);
    }
}

TEST(MGenerateProgress, EscapeDoesNothingCancelEndsTheRunAndKeepsWhatWasAccepted)
{
    PoolRoom room(10);
    // Good questions up to the limit (per copy of the set), then none for ever; a clock that never moves
    // never gives up, so only the Cancel button can end these runs.
    const struct
    {
        char const* name;
        int threaded;
        int limit;
        int kept;
    } rows[] = {{"threads, nothing accepted", 1, 0, 0}, {"GUI thread, three accepted", 0, 3, 3}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        MultiThreadedPreference preference(row.threaded);
        std::unique_ptr<TestTopicGenerator> set(
            TestTopicGenerator::make(TestTopicGenerator::nullAfterLimit, row.limit));
        MRegenerateThreadController controller(true);
        controller.setClock([] { return qint64(0); });
        controller.addGenerator(set.get(), 10);
        MGenerateProgress dialog(&controller, nullptr, true);
        bool stillOpen = false;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        // Cancel once the accepted questions are in (a loaded machine may take long to make them).
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            if (set->count() < row.kept && waited.elapsed() < vnWaitLimitMs)
                return;
            poll.stop();
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        QTimer::singleShot(0, &dialog, [&dialog, &stillOpen, &poll, &controller] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &escape);
            stillOpen = dialog.isVisible() && !controller.isCancelled();
            poll.start(20);
        });
        EXPECT_EQ(dialog.exec(), 1);
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(controller.isCancelled());
        EXPECT_EQ(set->count(), row.kept) << "waited " << waited.elapsed() << " ms for the accepted questions";
    }
}

TEST(MGenerateProgress, TheCloseButtonCancelsAsCancelDoes)
{
    PoolRoom room(10);
    for (const int threaded : {1, 0}) {
        SCOPED_TRACE(threaded ? "threads" : "GUI thread");
        MultiThreadedPreference preference(threaded);
        // No question ever comes and the clock never moves: only a cancel ends the run.
        std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::nullAfterLimit, 0));
        MRegenerateThreadController controller(true);
        controller.setClock([] { return qint64(0); });
        controller.addGenerator(set.get(), 10);
        MGenerateProgress dialog(&controller, nullptr, true);
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        bool openAfterClose = false;
        bool cancelledByClose = false;
        QTimer::singleShot(0, &dialog, [&dialog, &openAfterClose, &cancelledByClose, &controller] {
            dialog.close();
            // It stays up until the run has ended, as after Cancel.
            openAfterClose = dialog.isVisible();
            cancelledByClose = controller.isCancelled();
            if (!cancelledByClose)
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        EXPECT_EQ(dialog.exec(), 1);
        EXPECT_TRUE(openAfterClose);
        EXPECT_TRUE(cancelledByClose);
        EXPECT_EQ(set->count(), 0);
    }
}

TEST(MGenerateProgress, LabelNamesTheQuestionBeingMadeAndTheBarTheQuestionsDone)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress dialog(&controller, nullptr, true);
    const struct
    {
        int generated;
        int total;
        char const* label;
    } rows[] = {{0, 10, "Generating question #1 of 10..."},
                {3, 10, "Generating question #4 of 10..."},
                {9, 10, "Generating question #10 of 10..."},
                {10, 10, "Generating question #10 of 10..."}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.label);
        dialog.onProgress(row.generated, row.total);
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QString::fromLatin1(row.label));
        EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), row.generated);
        EXPECT_EQ(dialog.findChild<QProgressBar*>()->maximum(), row.total);
    }
    EXPECT_TRUE(dialog.findChild<QProgressBar*>()->isTextVisible() == false);
    // Not shown: showing would start the (empty) run.
    dialog.onProgress(3, 10);
    dialog.adjustSize();
    saveDialogPicture(&dialog, QStringLiteral("MGenerateProgress"));
}

// Notes when its showing is over, so that a question made before that shows up.
class WatchedProgress : public MGenerateProgress
{
public:
    using MGenerateProgress::MGenerateProgress;
    bool shownCompletely = false;

protected:
    void showEvent(QShowEvent* event) override
    {
        MGenerateProgress::showEvent(event);
        shownCompletely = isVisible();
    }
};

TEST(MGenerateProgress, OnTheGuiThreadTheDialogShowsBeforeTheFirstQuestion)
{
    MultiThreadedPreference preference(0);
    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    MRegenerateThreadController controller(true);
    controller.addGenerator(set.get(), 4);
    WatchedProgress dialog(&controller, nullptr, false);
    QList<bool> shownAtProgress;
    QStringList labels;
    QObject::connect(
        &controller, &MGeneratorThreadController::progress, &dialog,
        [&](int, int) {
            shownAtProgress << dialog.shownCompletely;
            labels << dialog.findChild<QLabel*>()->text();
        },
        Qt::DirectConnection);
    EXPECT_EQ(dialog.exec(), 1);
    // The last success may be reported by the finish alone.
    ASSERT_GE(shownAtProgress.size(), 3);
    EXPECT_FALSE(shownAtProgress.contains(false));
    // The label advanced while the GUI thread generated.
    EXPECT_EQ(labels.first(), QStringLiteral("Generating question #1 of 4..."));
    EXPECT_NE(labels.last(), labels.first());
    EXPECT_EQ(set->count(), 4);
}

TEST(MGenerateProgress, AShortfallAsksAndKeepTryingKeepsTheDialogOpen)
{
    ASSERT_TRUE(installCommonTranslator());
    for (const int threaded : {1, 0}) {
        SCOPED_TRACE(threaded ? "threads" : "GUI thread");
        MultiThreadedPreference preference(threaded);
        // Only seven different questions exist; the rest give up quickly.
        PoolRoom room(10);
        std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 7));
        MRegenerateThreadController controller(true);
        qint64 now = 0;
        controller.setClock([&now] { return now += 100; });
        controller.addGenerator(set.get(), 10);
        MGenerateProgress dialog(&controller, nullptr, true);
        QStringList asked;
        int answers = 0;
        // Keep trying once, then OK.
        std::function<void()> answer;
        answer = [&] {
            auto* question = qobject_cast<MRegenerateFailedDlg*>(QApplication::activeModalWidget());
            if (!question) {
                QTimer::singleShot(10, answer);
                return;
            }
            asked << question->findChild<QLabel*>()->text().section(QLatin1Char('\n'), 0, 0);
            EXPECT_TRUE(question->accessibleName().startsWith(QStringLiteral("Possibilities exhausted. ")));
            EXPECT_TRUE(dialog.isVisible());
            auto* buttons = question->findChild<QDialogButtonBox*>();
            buttons->button(answers++ == 0 ? QDialogButtonBox::Retry : QDialogButtonBox::Ok)->click();
            if (answers < 2)
                QTimer::singleShot(10, answer);
        };
        QTimer::singleShot(10, answer);
        EXPECT_EQ(dialog.exec(), 1);
        // Asked twice, each time with the count so far; the set keeps what was made.
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked.last(),
                  QStringLiteral("Only %1 unique questions could be generated.").arg(set->count()));
        EXPECT_GE(set->count(), 2);
        EXPECT_LE(set->count(), 7);
    }
}

TEST(MGenerateProgress, EmptyRunCloses)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress dialog(&controller, nullptr, true);
    EXPECT_EQ(dialog.exec(), 1);
}

// The whole road of a new set: its options dialog confirmed with a quantity, then the progress dialog.
TEST(MGenerateProgress, OptionsDialogThenGenerationThroughTheInstalledHooks)
{
    DialogHooksScope hooks;
    MultiThreadedPreference preference(1);
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    // Without a set of its own the dialog makes no samples, which would run the closing timer before
    // exec() waits.
    MStandardQueryOptions dialog;
    set->m_queryBox = &dialog;
    dialog.m_customDirections = "Left over from before.";
    dialog.m_useCustomDirections = 1;
    CString shownDirections = "not shown";
    QTimer::singleShot(0, &dialog, [&dialog, &shownDirections] {
        shownDirections = dialog.m_customDirections;
        dialog.m_customDirections = "Find each sum.";
        dialog.m_useCustomDirections = 1;
        dialog.m_quantity = 3;
        dialog.done(1);
    });
    EXPECT_EQ(set->queryOptions(0, 1, -1, "Add && Continue"), 1);
    EXPECT_EQ(shownDirections, "");
    EXPECT_EQ(dialog.m_showContinueButton, 1);
    EXPECT_EQ(dialog.m_continueCaption, "Add && Continue");
    EXPECT_EQ(set->count(), 3);
    EXPECT_EQ(set->getActiveDirections(), "Find each sum.");
    set->m_queryBox = nullptr;
}

// Whether the sets after a changed one take its new directions too is asked with no default: a Return,
// or a key typed while the question opens unseen, changes no set.
TEST(MGenerateProgress, TheSharedDirectionsQuestionTakesNoReturn)
{
    DialogHooksScope hooks;
    MDocument& document = *g.document();
    document.init();
    QList<MGenerator*> sets;
    for (int i = 0; i < 3; ++i) {
        MGenerator* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
        set->setDirections("Add.");
        ASSERT_TRUE(set->addQuestion(makeTestQuestion(1, 100 + i)));
        document.generators().AddTail(set);
        sets.append(set);
    }
    bool stayedOpen = false;
    const std::unique_ptr<QTimer> answer = pressReturnThenOnNextBox(QMessageBox::No, stayedOpen);
    EXPECT_TRUE(document.changeGeneratorDirections(sets[1], "Add.", "Subtract.", false));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(sets[1]->getActiveDirections(), "Subtract.");
    EXPECT_EQ(sets[2]->getActiveDirections(), "Add.");
    document.init();
}

} // namespace
