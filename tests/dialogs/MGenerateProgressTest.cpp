#include "dialogs/MGenerateProgress.h"
#include "dialogs/MQueryLengthDlg.h"
#include "dialogs/MQueryOptions.h"

#include "dialogs/DialogTestSupport.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MQuestion.h"
#include "document/MRegenerateThreadController.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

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

TEST(MGenerateProgress, ClosingCancelsAndTheDialogEndsWhenTheRunDoes)
{
    MultiThreadedPreference preference(1);
    auto set = std::make_unique<TestRestartTopic>();
    set->m_behaviour = TestRestartTopic::neverSucceeds;
    MRegenerateThreadController controller(true);
    // A clock that never moves: nothing but the cancel can end this run.
    controller.setClock([] { return qint64(0); });
    controller.addGenerator(set.get(), 3);
    MGenerateProgress dialog(&controller, nullptr, true);
    closeNextModalDialog(false);
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_TRUE(controller.isCancelled());
    EXPECT_EQ(controller.generated(), 0);
    EXPECT_EQ(set->count(), 0);
}

TEST(MGenerateProgress, EmptyRunCloses)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress dialog(&controller, nullptr, true);
    EXPECT_EQ(dialog.exec(), 1);
}

TEST(MQueryLengthDlg, OffersPagesOrTheShortestLength)
{
    struct Row
    {
        const char* name;
        int button; // 0 pages, 1 shortest, 2 close
        int result;
    };
    for (const Row& row : {Row{"pages", 0, 911}, Row{"shortest", 1, 910}, Row{"cancel", 2, 0}}) {
        SCOPED_TRACE(row.name);
        MQueryLengthDlg dialog;
        dialog.setLengths(2.95, 4);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assignment Length"));
        EXPECT_TRUE(
            dialog.text().startsWith(QStringLiteral("The shortest the assignment can be is 2.95 pages.")));
        EXPECT_TRUE(dialog.text().contains(QStringLiteral("round up to 4 page(s)?")));
        EXPECT_EQ(dialog.pagesButton()->text(), QStringLiteral("4 page(s)"));
        EXPECT_EQ(dialog.shortestButton()->text(), QStringLiteral("2.95 pages"));
        if (row.button == 0)
            saveDialogPicture(&dialog, QStringLiteral("MQueryLengthDlg"));
        QTimer::singleShot(0, &dialog, [&dialog, &row] {
            if (row.button == 0)
                dialog.pagesButton()->click();
            else if (row.button == 1)
                dialog.shortestButton()->click();
            else
                dialog.reject();
        });
        EXPECT_EQ(dialog.exec(), row.result);
    }
}

// The whole road of a new set: its options dialog confirmed with a quantity, then the progress dialog.
TEST(MGenerateProgress, OptionsDialogThenGenerationThroughTheInstalledHooks)
{
    DialogHooksScope hooks;
    MultiThreadedPreference preference(1);
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    MStandardQueryOptions dialog;
    dialog.m_generator = set.get();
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

} // namespace
