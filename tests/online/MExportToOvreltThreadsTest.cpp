/*
 * Runs the export controller on sets of test questions with a converter supplied by the test, both
 * on the thread pool and on the calling thread. ExportFixture queues sets with the records that
 * receive their converted questions; a test then sets the converter, starts the run and reads the
 * records. Pool runs must be waited for before the records are read, since workers fill them. The
 * cases cover worker counts, order, signals, failures, the time estimate and the progress dialog.
 */
#include "online/MExportToOvreltProgressDlg.h"
#include "online/MExportToOvreltThreadController.h"

#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "network/VnTestHttpsServer.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltQuestion.h"
#include "online/OnlineAssignmentTestSupport.h"
#include "online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>

#include <atomic>
#include <memory>
#include <random>
#include <stdexcept>

namespace {

// The pool maximum for one test, restored afterwards.
class PoolMaximum
{
public:
    // Sets the maximum of the global pool, which the whole process shares, so an object of this
    // class must not outlive its test.
    explicit PoolMaximum(int maximum)
        : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(maximum);
    }
    ~PoolMaximum() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

// Sets and their records, queued on a controller.
struct ExportFixture
{
    // Takes ownership of the set; the controller receives plain pointers to the set and its
    // record.
    void add(MGenerator* set)
    {
        sets.emplace_back(set);
        records.emplace_back(new MOvreltGenerator(set));
        controller.addGenerator(set, records.back().get());
    }

    std::vector<std::unique_ptr<MGenerator>> sets;
    std::vector<std::unique_ptr<MOvreltGenerator>> records;
    // Declared last and so destroyed first, while the sets and records it points to still exist.
    MExportToOvreltThreadController controller;
};

QList<int> identitiesOf(const MOvreltGenerator& record)
{
    QList<int> out;
    // The first byte of idConsts carries the question's number. Going through quint8 keeps numbers
    // above 127 from turning negative where char is signed.
    for (const MOvreltQuestion* question : record.questions)
        out.append(int(quint8(question->idConsts.at(0))));
    return out;
}

// The seed of the converter's pauses; the traces print it, so that a failing order can be replayed.
constexpr unsigned kExportPauseSeed = 20261218;

// A converter that pauses a short time drawn from the seed and the question, so that workers finish out of
// order, in the same way on every run whichever worker takes which question.
MOvreltQuestion* slowConvert(MQuestion& question)
{
    const int* id = question.getID();
    std::seed_seq seeds{kExportPauseSeed, unsigned(id[0]), unsigned(id[1]), unsigned(id[2]), unsigned(id[3])};
    // A generator per call shares no state between workers, so it needs no lock and the pause does
    // not depend on who called before.
    std::mt19937 random(seeds);
    // The pause is in microseconds, so it lasts up to 3 ms.
    QThread::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
    return convertPostingQuestion(question);
}

} // namespace

TEST(MExportToOvreltThreadsTest, StartsNoMoreWorkersThanPoolOrQuestionsAndKeepsEachSetsOrder)
{
    struct Row
    {
        const char* name;
        int poolMaximum;
        QList<int> setSizes;
        int workers;
    };
    // The expected number of workers is the smaller of pool maximum and question total: 10
    // questions with a pool of 4 give 4, 3 questions give 3, and 17 with a pool of 2 give 2.
    const Row rows[] = {
        {"ten questions, pool of four", 4, {6, 4}, 4},
        {"three questions, pool of four", 4, {3}, 3},
        {"one question", 4, {1}, 1},
        {"many questions, pool of two", 2, {9, 1, 7}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.name << ", pauses from seed " << kExportPauseSeed);
        PoolMaximum pool(row.poolMaximum);
        ExportFixture fixture;
        int total = 0;
        for (int size : row.setSizes) {
            // The size is read before add() grows the list, so the sets number their questions
            // from 1, 11 and 21. No row has a set above 10, so the ranges do not overlap.
            fixture.add(makePostingSet(size, 10 * int(fixture.sets.size()) + 1));
            total += size;
        }
        fixture.controller.setConverter(&slowConvert);
        QList<QPair<int, int>> finishedReports;
        // The connections name no receiver object, so the lambdas run directly in the emitting
        // thread. Several workers may report progress at once, hence the atomic counter.
        std::atomic<int> progressReports{0};
        QObject::connect(&fixture.controller, &MExportToOvreltThreadController::finished,
                         [&](int done, int all) { finishedReports.append({done, all}); });
        QObject::connect(&fixture.controller, &MExportToOvreltThreadController::progress,
                         [&](int, int) { ++progressReports; });
        fixture.controller.start();
        EXPECT_EQ(fixture.controller.workerCount(), row.workers);
        // The direct connections need no event loop, so waiting for the pool is enough for all
        // reports to be in.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(vnWaitLimitMs));
        EXPECT_TRUE(fixture.controller.isFinished());
        // However many workers ran, the end is reported exactly once.
        ASSERT_EQ(finishedReports.size(), 1);
        EXPECT_EQ(finishedReports.front(), qMakePair(total, total));
        // One report per question and one per worker, less one: 10 + 4 - 1 = 13 in the first row,
        // 1 + 1 - 1 = 1 in the third.
        EXPECT_EQ(progressReports.load(), total + row.workers - 1);
        // The pauses make workers finish out of order, yet a record must list its questions as the
        // set does: 1 to 6, then 11 to 14 in the first row.
        for (size_t i = 0; i < fixture.sets.size(); ++i) {
            QList<int> expected;
            for (int k = 0; k < row.setSizes.at(int(i)); ++k)
                expected.append(10 * int(i) + 1 + k);
            EXPECT_EQ(identitiesOf(*fixture.records[i]), expected) << "set " << i;
        }
        EXPECT_EQ(fixture.controller.timeRemaining(), 0);
    }
}

TEST(MExportToOvreltThreadsTest, OnlyCustomQuestionsComeOutModifiedByTheUser)
{
    PoolMaximum pool(3);
    ExportFixture fixture;
    fixture.add(makePostingSet(3, 1));
    auto* custom = new MCustomQuestionGenerator;
    for (int i = 0; i < 2; ++i)
        custom->addQuestion(makePostingQuestion(20 + i));
    // The fixture owns the custom set from here on.
    fixture.add(custom);
    // Both sets go through the same converter, so the difference in modifiedByUser has to come
    // from the controller's handling of the set.
    fixture.controller.setConverter(&convertPostingQuestion);
    fixture.controller.start();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(vnWaitLimitMs));
    // Checked first, because the loops below would pass on empty lists without testing anything.
    ASSERT_EQ(fixture.records[0]->questions.size(), 3);
    ASSERT_EQ(fixture.records[1]->questions.size(), 2);
    for (const MOvreltQuestion* question : fixture.records[0]->questions)
        EXPECT_FALSE(question->modifiedByUser);
    for (const MOvreltQuestion* question : fixture.records[1]->questions)
        EXPECT_TRUE(question->modifiedByUser);
}

TEST(MExportToOvreltThreadsTest, AnEmptyQueueFinishesAtOnceInBothModes)
{
    for (bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "start" : "startSync");
        MExportToOvreltThreadController controller;
        QList<QPair<int, int>> reports;
        QObject::connect(&controller, &MExportToOvreltThreadController::finished,
                         [&](int done, int all) { reports.append({done, all}); });
        if (threaded)
            controller.start();
        else
            controller.startSync();
        // Nothing is waited for: with an empty queue the finished report, 0 of 0, must arrive
        // before start or startSync returns.
        EXPECT_TRUE(controller.isFinished());
        EXPECT_EQ(reports, (QList<QPair<int, int>>{{0, 0}}));
        EXPECT_EQ(controller.workerCount(), 0);
    }
}

TEST(MExportToOvreltThreadsTest, AThrowingConversionIsNamedAndTheRunStillFinishes)
{
    for (bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "start" : "startSync");
        PoolMaximum pool(3);
        ExportFixture fixture;
        fixture.add(makePostingSet(5, 1));
        fixture.controller.setConverter([](MQuestion& question) -> MOvreltQuestion* {
            // Element 1 of the ID holds the question's number, so the third of the five fails.
            if (question.getID()[1] == 3)
                throw std::runtime_error("no picture");
            return convertPostingQuestion(question);
        });
        if (threaded) {
            fixture.controller.start();
            ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(vnWaitLimitMs));
        } else {
            fixture.controller.startSync();
        }
        EXPECT_TRUE(fixture.controller.isFinished());
        EXPECT_EQ(fixture.controller.failures(), QStringList{QStringLiteral("Question 3: no picture")});
        // The failed question leaves no gap or null entry in the record; the others close up in
        // their order.
        EXPECT_EQ(identitiesOf(*fixture.records[0]), (QList<int>{1, 2, 4, 5}));
    }
}

TEST(MExportToOvreltThreadsTest, TimeRemainingFollowsTheClock)
{
    // Static, so the clock function can read it without capturing anything.
    static std::atomic<qint64> now{0};
    // The clock counts in nanoseconds while the controller reports milliseconds: a step of
    // 2000000000 shows up as 2000.
    now = 1000000000;
    ExportFixture fixture;
    fixture.add(makePostingSet(10, 1));
    fixture.controller.setClock([] { return now.load(); });
    QList<int> seen;
    MExportToOvreltThreadController* controller = &fixture.controller;
    fixture.controller.setConverter([&seen, controller](MQuestion& question) {
        const int a = question.getID()[1];
        // Five converted after two seconds, four waiting and one in hand.
        if (a == 6)
            now = 1000000000 + 2000000000LL;
        // Asked after the clock has moved. At question 1 nothing has been converted, and the
        // estimate is still the initial 1000. At question 6 five took 2000 ms, 400 each, and the
        // five not yet done give 5 * 400 = 2000.
        if (a == 1 || a == 6)
            seen.append(controller->timeRemaining());
        return convertPostingQuestion(question);
    });
    EXPECT_EQ(fixture.controller.timeRemaining(), 1000);
    // Runs the converter on this thread, so the plain list and the calls back into the controller
    // need no lock.
    fixture.controller.startSync();
    EXPECT_EQ(seen, (QList<int>{1000, 2000}));
    EXPECT_EQ(fixture.controller.timeRemaining(), 0);
    // The clock stood still after question 6, so the elapsed time stays at two seconds.
    EXPECT_EQ(fixture.controller.elapsed(), 2000);
}

TEST(MExportToOvreltThreadsTest, TheDialogRunsOneQuestionAndClosesAndCannotBeDismissed)
{
    for (int threaded : {1, 0}) {
        SCOPED_TRACE(testing::Message() << (threaded ? "MultiThreaded" : "on the GUI thread")
                     << ", pauses from seed " << kExportPauseSeed);
        const int saved = g.preferences().m_multiThreaded;
        g.preferences().m_multiThreaded = threaded;
        PoolMaximum pool(4);
        ExportFixture fixture;
        fixture.add(makePostingSet(1, 1));
        fixture.controller.setConverter(&slowConvert);
        // Reports arrive on this thread, in the order they were sent.
        QObject sink;
        QList<QPair<int, int>> reports;
        // The sink belongs to this thread, so a report from a worker is queued to it and the list
        // is touched by one thread only.
        QObject::connect(&fixture.controller, &MExportToOvreltThreadController::progress, &sink,
                         [&](int done, int all) { reports.append({done, all}); });
        // Finished reports are stored negated, to tell them from progress reports in the same
        // list.
        QObject::connect(&fixture.controller, &MExportToOvreltThreadController::finished, &sink,
                         [&](int done, int all) { reports.append({-done, -all}); });
        MExportToOvreltProgressDlg dialog(&fixture.controller, nullptr);
        EXPECT_EQ(dialog.size(), QSize(298, 58));
        // Gives the bar a maximum of 10 for the picture. The run must replace it, as the last
        // check of the loop shows.
        dialog.progress(3, 10);
        saveTestPicture(dialog, "export-progress");
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // Escape and the close request come first and are ignored.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
            QCloseEvent close;
            QApplication::sendEvent(&dialog, &close);
            // Dismissal is tried in three ways. If one of them worked, exec would not return
            // Accepted.
            dialog.reject();
        });
        QTimer guard;
        guard.setSingleShot(true);
        // Should the run never finish, this ends exec with -1, so the test fails instead of
        // hanging.
        QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] { dialog.done(-1); });
        guard.start(vnWaitLimitMs);
        // The test does not start the controller itself; the dialog does so while it is open and
        // closes when the run is over.
        const int result = dialog.exec();
        g.preferences().m_multiThreaded = saved;
        // Workers must be done before the fixture and the locals they use go out of scope.
        QThreadPool::globalInstance()->waitForDone(vnWaitLimitMs);
        EXPECT_EQ(result, QDialog::Accepted);
        // Queued reports may still be on their way when exec returns, so the event loop is run
        // until both are in.
        EXPECT_TRUE(vnWaitUntil([&reports] { return reports.size() >= 2; }));
        // Progress 0 of 1 comes first, then the negated finished report 1 of 1, in the same order
        // in both modes.
        EXPECT_EQ(reports, (QList<QPair<int, int>>{{0, 1}, {-1, -1}}));
        EXPECT_EQ(fixture.records[0]->questions.size(), 1);
        EXPECT_EQ(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->maximum(), 1);
    }
}
