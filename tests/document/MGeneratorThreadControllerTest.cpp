#include "document/MGeneratorThreadController.h"
#include "document/MGeneratorThread.h"
#include "document/MQuestion.h"

#include "GenerationTestSupport.h"
#include "VnTestTopics.h"
#include "core/MLogFileTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <memory>
#include <set>

namespace {

std::set<int> questionValues(const MGenerator& set)
{
    std::set<int> values;
    for (int i = 0; i < set.count(); ++i)
        values.insert(set.getQuestion(i)->getID()[1]);
    return values;
}

TEST(MGeneratorThreadController, EmptyRunFinishesAtOnceInBothModes)
{
    struct Row
    {
        const char* name;
        bool threaded;
    };
    for (const Row& row : {Row{"start", true}, Row{"startSync", false}}) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        AcceptingController controller;
        controller.addGenerator(set.get(), 0);
        controller.addGenerator(set.get(), -3);
        EXPECT_EQ(controller.taskCount(), 0);
        int returned = -1;
        const GenerationRun run = runUntilFinished(
            controller, [&] { returned = row.threaded ? controller.start() : controller.startSync(); });
        EXPECT_EQ(returned, 0);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.generated, 0);
        EXPECT_EQ(run.total, 0);
        if (row.threaded) {
            EXPECT_EQ(controller.workerCount(), 0);
        }
        EXPECT_EQ(set->count(), 0);
    }
}

TEST(MGeneratorThreadController, WorkersAndCopiesFollowThePoolMaximum)
{
    PoolMaximum pool(4);
    struct Row
    {
        const char* name;
        int questions;
        int workers;
    };
    for (const Row& row : {Row{"ten questions", 10, 4}, Row{"two questions", 2, 2}}) {
        SCOPED_TRACE(row.name);
        // The last row's threads may still be leaving: a worker queued behind them would be taken back.
        ASSERT_TRUE(generationThreadPool()->waitForDone(60000));
        std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        AcceptingController controller;
        controller.addGenerator(set.get(), row.questions);
        EXPECT_EQ(controller.copiesOfTask(0), row.workers);
        const GenerationRun run = runUntilFinished(controller, [&] { controller.start(); });
        EXPECT_EQ(controller.workerCount(), row.workers);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.generated, row.questions);
        EXPECT_EQ(run.total, row.questions);
        EXPECT_EQ(set->count(), row.questions);
        // Every success but the last is a progress, in order; the last is reported by finished alone.
        ASSERT_EQ(run.progress.size(), row.questions - 1);
        for (int i = 0; i < run.progress.size(); ++i)
            EXPECT_EQ(run.progress[i], qMakePair(i + 1, row.questions));
        EXPECT_EQ(controller.toGenerate(), 0);
    }
}

// A worker queued behind a busy pool thread is taken back once the started one could do its share: the
// started one then makes every question, and the run does not end short.
TEST(MGeneratorThreadController, AQueuedWorkersShareFallsToTheStartedOne)
{
    PoolMaximum pool(2);
    ASSERT_TRUE(generationThreadPool()->waitForDone(60000));
    QSemaphore busy;
    QSemaphore release;
    generationThreadPool()->start([&] {
        busy.release();
        release.tryAcquire(1, 120000);
    });
    ASSERT_TRUE(busy.tryAcquire(1, 60000));
    for (int questions : {2, 5}) {
        SCOPED_TRACE(questions);
        std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        AcceptingController controller;
        controller.addGenerator(set.get(), questions);
        const GenerationRun run = runUntilFinished(controller, [&] { controller.start(); });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.generated, questions);
        EXPECT_EQ(set->count(), questions);
        EXPECT_EQ(controller.workerCount(), 1);
    }
    release.release();
    EXPECT_TRUE(generationThreadPool()->waitForDone(60000));
}

TEST(MGeneratorThreadController, SynchronousRunServesTheSetsInOrder)
{
    std::unique_ptr<MGenerator> first(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    std::unique_ptr<MGenerator> second(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    AcceptingController controller;
    controller.addGenerator(first.get(), 3);
    controller.addGenerator(second.get(), 2);
    controller.beginSync();
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(controller.stepSync());
    EXPECT_EQ(first->count(), 3);
    EXPECT_EQ(second->count(), 0);

    const GenerationRun run = runUntilFinished(controller, [&] { controller.runSyncLoop(); });
    EXPECT_EQ(run.generated, 5);
    EXPECT_EQ(second->count(), 2);
    EXPECT_FALSE(controller.stepSync());
    EXPECT_EQ(controller.workerCount(), 1);
}

// A set with only 3 distinct questions asked for 5, one attempt at a time on a hand-set clock.
TEST(MGeneratorThreadController, SetGivesUpAfterTheLimitAndRetryExtendsIt)
{
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 3));
    TestClock clock;
    AcceptingController controller;
    controller.setClock(clock.clock());
    controller.addGenerator(set.get(), 5);
    controller.beginSync();
    clock.set(100);
    // Duplicates fail in between; none of them is late enough to give up.
    for (int attempts = 0; set->count() < 3 && attempts < 1000; ++attempts)
        ASSERT_TRUE(controller.stepSync());
    ASSERT_EQ(set->count(), 3);
    EXPECT_EQ(questionValues(*set), (std::set<int>{1, 2, 3}));

    GenerationRun run;
    run = runUntilFinished(controller, [&] {
        clock.set(2100); // exactly the limit after the third success: not yet
        ASSERT_TRUE(controller.stepSync());
        EXPECT_EQ(controller.givenUp(), 0);
        clock.set(2101);
        ASSERT_TRUE(controller.stepSync());
    });
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(run.total, 5);
    EXPECT_EQ(controller.givenUp(), 2);
    EXPECT_FALSE(controller.stepSync());

    controller.retry();
    EXPECT_EQ(controller.giveUpLimit(), 3000);
    EXPECT_EQ(controller.givenUp(), 0);
    clock.set(5000);
    run = runUntilFinished(controller, [&] {
        ASSERT_TRUE(controller.stepSync()); // the first loan after a retry restarts the set's clock
        clock.set(8000);
        ASSERT_TRUE(controller.stepSync());
        EXPECT_EQ(controller.givenUp(), 0);
        clock.set(8001);
        ASSERT_TRUE(controller.stepSync());
    });
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(controller.givenUp(), 2);
    EXPECT_EQ(set->count(), 3);
}

// A set that counts its 3 distinct questions, asked for 5: the clock never moves, so only the count can
// end the run, on the third acceptance; a retry ends at its first attempt.
TEST(MGeneratorThreadController, CountedSetStopsWhenItHoldsEveryDistinctQuestion)
{
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::countedDistinct, 3));
    TestClock clock;
    AcceptingController controller;
    controller.setClock(clock.clock());
    controller.addGenerator(set.get(), 5);
    GenerationRun run = runUntilFinished(controller, [&] {
        controller.beginSync();
        for (int attempts = 0; set->count() < 3 && attempts < 1000; ++attempts)
            ASSERT_TRUE(controller.stepSync());
    });
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(run.total, 5);
    EXPECT_EQ(controller.givenUp(), 2);
    EXPECT_FALSE(controller.stepSync());

    controller.retry();
    run = runUntilFinished(controller, [&] { ASSERT_TRUE(controller.stepSync()); });
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(controller.givenUp(), 2);
    EXPECT_FALSE(controller.stepSync());

    // On workers, with a clock that never reaches the limit.
    PoolMaximum pool(4);
    std::unique_ptr<MGenerator> threaded(TestTopicGenerator::make(TestTopicGenerator::countedDistinct, 3));
    AcceptingController workers;
    workers.setClock(clock.clock());
    workers.addGenerator(threaded.get(), 5);
    run = runUntilFinished(workers, [&] { workers.start(); });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(questionValues(*threaded), (std::set<int>{1, 2, 3}));
}

TEST(MGeneratorThreadController, ThreadedRunGivesUpOnATickingClock)
{
    PoolMaximum pool(4);
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 3));
    TestClock clock(1);
    AcceptingController controller;
    controller.setClock(clock.clock());
    controller.addGenerator(set.get(), 5);
    const GenerationRun run = runUntilFinished(controller, [&] { controller.start(); });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(run.total, 5);
    EXPECT_EQ(questionValues(*set), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(controller.toGenerate(), 0);
}

// Two workers on a set of 3: one attempt fails late and the set gives up; the other attempt, still in
// progress, succeeds, which revives the set and wakes the parked worker.
TEST(MGeneratorThreadController, LateSuccessRevivesTheSetAndWakesWaitingWorkers)
{
    PoolMaximum pool(2);
    TopicScript& script = topicScript();
    script.reset();
    auto set = std::make_unique<ScriptedTopic>();
    TestClock clock;
    AcceptingController controller;
    controller.setClock(clock.clock());
    controller.addGenerator(set.get(), 3);
    clock.set(100);

    GenerationRun run = runUntilFinished(controller, [&] {
        controller.start();
        ASSERT_TRUE(script.entered.tryAcquire(2, 60000));
        clock.set(2200);
        script.give(0);
        while (controller.givenUp() == 0)
            QThread::yieldCurrentThread();
        EXPECT_EQ(controller.givenUp(), 2);
        script.give(7);
        // Both workers take a question again: the parked one was woken.
        ASSERT_TRUE(script.entered.tryAcquire(2, 60000));
        EXPECT_EQ(controller.givenUp(), 0);
        script.give(8);
        script.give(9);
    });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 3);
    EXPECT_EQ(run.total, 3);
    EXPECT_EQ(questionValues(*set), (std::set<int>{7, 8, 9}));
    EXPECT_EQ(run.progress, (QList<QPair<int, int>>{{1, 3}, {2, 3}}));
}

TEST(MGeneratorThreadController, ThrowingTopicCostsFailedAttemptsOnly)
{
    struct Row
    {
        const char* name;
        bool threaded;
    };
    for (const Row& row : {Row{"threaded", true}, Row{"synchronous", false}}) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        const QString logPath = folder.filePath(QStringLiteral("debug.log"));
        MLogFile log(CString(logPath), MLogInfo, 0, 0);
        PluggedLog plugged(log);
        auto set = std::make_unique<ThrowingTopic>();
        std::unique_ptr<MGenerator> good(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        TestClock clock(1);
        AcceptingController controller;
        controller.setClock(clock.clock());
        controller.addGenerator(set.get(), 2);
        controller.addGenerator(good.get(), 2);
        const GenerationRun run = runUntilFinished(controller, [&] {
            if (row.threaded)
                controller.start();
            else
                controller.startSync();
        });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.generated, 2);
        EXPECT_EQ(run.total, 4);
        EXPECT_EQ(set->count(), 0);
        EXPECT_EQ(good->count(), 2);
        EXPECT_TRUE(readLogFile(logPath).contains("failed: the topic broke"));
    }
}

// With a clock that never moves no set ever gives up: only cancel ends these runs.
TEST(MGeneratorThreadController, CancelEndsARunThatWouldNeverEnd)
{
    PoolMaximum pool(3);
    struct Row
    {
        const char* name;
        std::function<MGenerator*()> make;
    };
    const Row rows[] = {
        {"no acceptable question", [] { return TestTopicGenerator::make(TestTopicGenerator::alwaysError); }},
        {"restart topic that never succeeds",
         [] {
             auto* topic = new TestRestartTopic;
             topic->m_behaviour = TestRestartTopic::neverSucceeds;
             return topic;
         }},
        {"generation that waits for the stop flag", [] { return new StuckTopic; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        topicScript().reset();
        std::unique_ptr<MGenerator> set(row.make());
        std::unique_ptr<MGenerator> kept(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        TestClock frozen;
        AcceptingController controller;
        controller.setClock(frozen.clock());
        controller.addGenerator(kept.get(), 1);
        controller.addGenerator(set.get(), 5);
        const GenerationRun run = runUntilFinished(controller, [&] {
            controller.start();
            while (controller.generated() == 0)
                QThread::yieldCurrentThread();
            controller.cancel();
        });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.generated, 1);
        EXPECT_EQ(run.total, 6);
        EXPECT_EQ(kept->count(), 1);
        EXPECT_EQ(set->count(), 0);
        EXPECT_TRUE(controller.isCancelled());
    }
}

// On the GUI thread too a generation in progress sees the cancel, here from another thread.
TEST(MGeneratorThreadController, CancelReachesASynchronousGeneration)
{
    topicScript().reset();
    auto set = std::make_unique<StuckTopic>();
    TestClock frozen;
    AcceptingController controller;
    controller.setClock(frozen.clock());
    controller.addGenerator(set.get(), 2);
    std::unique_ptr<QThread> canceller(QThread::create([&controller] {
        topicScript().entered.acquire();
        controller.cancel();
    }));
    canceller->start();
    const GenerationRun run = runUntilFinished(controller, [&] { controller.startSync(); });
    canceller->wait();
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 0);
    EXPECT_EQ(run.total, 2);
}

// Destroying the controller in the middle of generation stops the workers and waits for them; the
// sanitizers would see a worker that outlived its controller or its copies.
TEST(MGeneratorThreadController, DestructionStopsAndWaitsForBusyWorkers)
{
    PoolMaximum pool(3);
    topicScript().reset();
    auto set = std::make_unique<StuckTopic>();
    {
        auto controller = std::make_unique<AcceptingController>();
        controller->addGenerator(set.get(), 5);
        controller->start();
        ASSERT_TRUE(topicScript().entered.tryAcquire(3, 60000));
        controller.reset();
    }
    EXPECT_EQ(set->count(), 0);

    // A controller that was never started, and one whose workers all wait.
    std::unique_ptr<MGenerator> other(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    {
        AcceptingController unstarted;
        unstarted.addGenerator(other.get(), 2);
    }
    {
        AcceptingController finished;
        finished.addGenerator(other.get(), 2);
        EXPECT_TRUE(runUntilFinished(finished, [&] { finished.start(); }).finished);
    }
    EXPECT_EQ(other->count(), 2);
}

} // namespace
