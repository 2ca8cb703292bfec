#include "TestSupport.h"
#include "dialogs/MGenerateProgress.h"
#include "dialogs/MRegenerateFailedDlg.h"
#include "document/MGeneratorThreadController.h"
#include "document/MRegenerateThreadController.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// One thing the teacher does while a run falls short and its question comes and goes, to the window that has
// the input then.
struct TeacherAction
{
    const char* name;
    std::function<void(QWidget* target)> act;
};

void clickButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (QPushButton* button = buttons ? buttons->button(which) : nullptr)
        button->click();
}

const TeacherAction kTeacherActions[] = {
    {"Return", [](QWidget* target) { QTest::keyClick(target->windowHandle(), Qt::Key_Return); }},
    {"Space", [](QWidget* target) { QTest::keyClick(target->windowHandle(), Qt::Key_Space); }},
    {"Escape", [](QWidget* target) { QTest::keyClick(target->windowHandle(), Qt::Key_Escape); }},
    {"Tab", [](QWidget* target) { QTest::keyClick(target->windowHandle(), Qt::Key_Tab); }},
    {"Keep trying",
     [](QWidget* target) {
         if (qobject_cast<MRegenerateFailedDlg*>(target))
             clickButton(target, QDialogButtonBox::Retry);
     }},
    {"OK",
     [](QWidget* target) {
         if (qobject_cast<MRegenerateFailedDlg*>(target))
             clickButton(target, QDialogButtonBox::Ok);
     }},
    {"Cancel",
     [](QWidget* target) {
         if (qobject_cast<MGenerateProgress*>(target))
             clickButton(target, QDialogButtonBox::Cancel);
     }},
    {"close", [](QWidget* target) { target->close(); }},
    {"nothing", [](QWidget*) {}},
};
constexpr int kKeepTryingAction = 4;
constexpr int kOkAction = 5;
constexpr int kCancelAction = 6;
constexpr int kCloseAction = 7;
constexpr int kNothingAction = 8;

// Past the wait limit: notes it, stops the driver, does first, and closes whatever is open of the run.
void closeAfterWaitLimit(QDialog& dialog, QTimer& driver, bool& waitedTooLong, std::function<void()> first)
{
    QTimer::singleShot(vnWaitLimitMs, &dialog, [&dialog, &driver, &waitedTooLong, first] {
        waitedTooLong = true;
        driver.stop();
        first();
        if (QWidget* open = QApplication::activeModalWidget(); open && open != &dialog)
            static_cast<QDialog*>(open)->done(0);
        dialog.done(0);
    });
}

} // namespace

// Keys arrive all the time while a run falls short and the question about it ("Possibilities Exhausted")
// comes and goes, and the question is answered by its buttons or its keys before, among and after them, in
// every order: every run ends with its dialog, in either mode, and none is left waiting for another.
TEST(GenerationProgressKeys, KeysAndAnswersInAnyOrderAroundTheShortfallQuestionLeaveNoRunWaiting)
{
    const int savedThreaded = g.preferences().m_multiThreaded;
    const int savedPool = generationThreadPool()->maxThreadCount();
    const auto restore = qScopeGuard([&] {
        g.preferences().m_multiThreaded = savedThreaded;
        generationThreadPool()->setMaxThreadCount(savedPool);
    });
    // More workers than questions that exist.
    generationThreadPool()->setMaxThreadCount(std::max(savedPool, 12));
    constexpr int actionCount = int(std::size(kTeacherActions));
    constexpr int orders = actionCount * (actionCount - 1);
    constexpr int rounds = 3;
    // How the run falls short: its set gives up after a while (the clock moves), at once when it holds every
    // question that exists, or never, when only a cancel ends the run.
    const struct
    {
        const char* name;
        int threaded;
        TestTopicGenerator::Behaviour behaviour;
        bool clockMoves;
    } runs[] = {
        {"threads, giving up in time", 1, TestTopicGenerator::fewDistinct, true},
        {"GUI thread, giving up in time", 0, TestTopicGenerator::fewDistinct, true},
        {"threads, every question held", 1, TestTopicGenerator::countedDistinct, false},
        {"GUI thread, every question held", 0, TestTopicGenerator::countedDistinct, false},
        {"threads, no giving up", 1, TestTopicGenerator::fewDistinct, false},
    };
    for (const auto& run : runs) {
        g.preferences().m_multiThreaded = run.threaded;
        const bool clockMoves = run.clockMoves;
        const bool givesUp = clockMoves || run.behaviour == TestTopicGenerator::countedDistinct;
        int asked = 0;
        // Each order starts the cycle of actions at another one and steps through it by another stride.
        for (int order = 0; order < orders * rounds; ++order) {
            const int first = order % actionCount;
            const int stride = 1 + order / actionCount % (actionCount - 1);
            const bool fromTheStart = order < orders;
            SCOPED_TRACE(
                QStringLiteral("%1, from %2 by %3, round %4")
                    .arg(QString::fromLatin1(run.name), QString::fromLatin1(kTeacherActions[first].name))
                    .arg(stride)
                    .arg(order / orders + 1)
                    .toStdString());
            // Seven questions exist; ten are asked for.
            std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(run.behaviour, 7));
            MRegenerateThreadController controller(true);
            qint64 now = 0;
            controller.setClock([&now, clockMoves] { return clockMoves ? now += 100 : now; });
            controller.addGenerator(set.get(), 10);
            MGenerateProgress dialog(&controller, nullptr, true);
            int step = 0;
            int questions = 0;
            QPointer<QWidget> lastQuestion;
            QTimer driver;
            QObject::connect(&driver, &QTimer::timeout, [&] {
                QWidget* target = QApplication::activeModalWidget();
                if (!target || !target->isVisible() || !target->windowHandle())
                    return;
                const bool question = qobject_cast<MRegenerateFailedDlg*>(target) != nullptr;
                if (question && target != lastQuestion) {
                    lastQuestion = target;
                    ++questions;
                }
                // The first round acts from the start, the others once the first question is up, if one
                // comes.
                if (givesUp && !fromTheStart && questions == 0)
                    return;
                int action = (first + stride * step++) % actionCount;
                // After a few questions OK ends the run; Cancel ends one that cannot give up.
                if (question && questions > 4)
                    action = kOkAction;
                else if (!question && !givesUp && step > 200)
                    action = kCancelAction;
                // From a timer of its own: an action that opens a question waits in it, while the driver
                // goes on.
                QTimer::singleShot(0, target, [target, action] { kTeacherActions[action].act(target); });
            });
            driver.start(1);
            bool waitedTooLong = false;
            closeAfterWaitLimit(dialog, driver, waitedTooLong, [&controller] { controller.cancel(); });
            EXPECT_EQ(dialog.exec(), 1);
            ASSERT_FALSE(waitedTooLong)
                << "the run was left waiting after " << step << " actions and " << questions
                << " questions, the label at " << dialog.findChild<QLabel*>()->text().toStdString();
            EXPECT_LE(set->count(), 7);
            asked += questions;
        }
        if (givesUp)
            EXPECT_GE(asked, orders * (rounds - 1)) << run.name << ": the shortfall was seldom asked about";
    }
}

namespace {

// Takes all but free of the generation pool's threads while it lives, as the parked workers of a run still
// open would.
class TakenPoolThreads
{
public:
    explicit TakenPoolThreads(int free)
        : m_pool(generationThreadPool())
        , m_savedMaximum(m_pool->maxThreadCount())
    {
        m_pool->setMaxThreadCount(free + 1);
        m_pool->start([this] {
            m_taken.release();
            m_hold.acquire();
        });
        m_taken.acquire();
    }
    ~TakenPoolThreads()
    {
        m_hold.release();
        m_pool->waitForDone();
        m_pool->setMaxThreadCount(m_savedMaximum);
    }
    TakenPoolThreads(const TakenPoolThreads&) = delete;
    TakenPoolThreads& operator=(const TakenPoolThreads&) = delete;

private:
    QThreadPool* m_pool;
    int m_savedMaximum;
    QSemaphore m_taken;
    QSemaphore m_hold;
};

} // namespace

// Workers queued behind pool threads that are all taken never start: the teacher's cancel still ends the
// run, and a run whose started workers have done what they could ends and asks about the shortfall, without
// waiting for the others.
TEST(GenerationProgressKeys, RunsWhoseWorkersFoundNoFreeThreadEnd)
{
    const int savedThreaded = g.preferences().m_multiThreaded;
    const auto restore = qScopeGuard([&] { g.preferences().m_multiThreaded = savedThreaded; });
    g.preferences().m_multiThreaded = 1;
    const struct
    {
        const char* name;
        int freeThreads;
        // Done to the progress once it shows, then to each shortfall question in turn.
        std::vector<int> actions;
        int questions;
    } rows[] = {
        {"no free thread, Cancel", 0, {kCancelAction}, 0},
        {"no free thread, close", 0, {kCloseAction}, 0},
        {"one free thread, OK", 1, {kNothingAction, kOkAction}, 1},
        {"one free thread, keep trying, OK", 1, {kNothingAction, kKeepTryingAction, kOkAction}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TakenPoolThreads taken(row.freeThreads);
        // Seven questions exist; ten are asked for; the set gives up in time.
        std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 7));
        MRegenerateThreadController controller(true);
        // The set gives up only once the progress has had its action: a fast run would otherwise put its
        // question up before the progress was ever seen, and that question would take the progress's action.
        std::atomic<bool> progressActedOn{false};
        qint64 now = 0;
        controller.setClock([&now, &progressActedOn] { return progressActedOn.load() ? now += 100 : now; });
        controller.addGenerator(set.get(), 10);
        MGenerateProgress dialog(&controller, nullptr, true);
        size_t next = 0;
        QPointer<QWidget> lastTarget;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* target = QApplication::activeModalWidget();
            if (!target || !target->isVisible() || target == lastTarget || next >= row.actions.size())
                return;
            if (next > 0 && !qobject_cast<MRegenerateFailedDlg*>(target))
                return;
            lastTarget = target;
            const int action = row.actions[next++];
            QTimer::singleShot(0, target, [target, action, &progressActedOn] {
                kTeacherActions[action].act(target);
                progressActedOn.store(true);
            });
        });
        driver.start(1);
        bool waitedTooLong = false;
        closeAfterWaitLimit(dialog, driver, waitedTooLong, [] {});
        EXPECT_EQ(dialog.exec(), 1);
        EXPECT_FALSE(waitedTooLong) << "the run never ended, after " << next << " of the actions";
        EXPECT_EQ(int(next) - 1, row.questions);
        EXPECT_LE(set->count(), 7);
        if (row.freeThreads > 0) {
            EXPECT_GT(set->count(), 0) << "the started worker made nothing";
        }
    }
}
