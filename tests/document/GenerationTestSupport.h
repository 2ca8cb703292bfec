#pragma once

#include "VnTestTopics.h"
#include "document/MGeneratorThreadController.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// A clock the test sets by hand; with a tick, every reading also moves it on by that many milliseconds,
// so that give-up limits pass after a bounded number of attempts and no test ever sleeps.
class TestClock
{
public:
    explicit TestClock(qint64 tick = 0)
        : m_now(std::make_shared<std::atomic<qint64>>(0))
        , m_tick(tick)
    {
    }
    void set(qint64 ms) { m_now->store(ms); }
    MGeneratorThreadController::Clock clock() const
    {
        auto now = m_now;
        const qint64 tick = m_tick;
        return [now, tick]() { return now->fetch_add(tick) + tick; };
    }

private:
    std::shared_ptr<std::atomic<qint64>> m_now;
    qint64 m_tick;
};

// The signals of one run, delivered queued to the test's thread.
struct GenerationRun
{
    bool finished = false;
    int generated = -1;
    int total = -1;
    QList<QPair<int, int>> progress;
};

// Connects to the controller's signals (queued), calls begin and runs the event loop until finished
// arrives or a minute passes, which fails the run instead of hanging.
GenerationRun runUntilFinished(MGeneratorThreadController& controller, const std::function<void()>& begin);

// Sets the global pool's maximum for the scope of a test.
class PoolMaximum
{
public:
    explicit PoolMaximum(int maximum)
        : m_previous(generationThreadPool()->maxThreadCount())
    {
        generationThreadPool()->setMaxThreadCount(maximum);
    }
    ~PoolMaximum() { generationThreadPool()->setMaxThreadCount(m_previous); }

private:
    int m_previous;
};

// A controller that accepts every question that is new to its set.
class AcceptingController : public MGeneratorThreadController
{
public:
    ~AcceptingController() override { shutDownWorkers(); }
    bool validateQuestion(MGenerator* set, MQuestion* question) override;
};

// Topics whose copies behave by what the test tells them through process-wide state.
//
// ScriptedTopic: generate announces itself (entered), then waits for a ticket and gives what the next
// result says: n > 0 the question makeTestQuestion(1, n), 0 none, -1 throws.
// StuckTopic: loops until the generation worker is told to stop, then gives none.
// ThrowingTopic: throws on every call.
struct TopicScript
{
    QSemaphore entered;
    QSemaphore tickets;
    QMutex lock;
    QList<int> results;
    // Hands out one result.
    void give(int result);
    void reset();
};
TopicScript& topicScript();

class ScriptedTopic : public TestTopicGenerator
{
    VN_DECLARE_PERSISTENT(ScriptedTopic)

public:
    MQuestion* generate() override;
};

class StuckTopic : public TestTopicGenerator
{
    VN_DECLARE_PERSISTENT(StuckTopic)

public:
    MQuestion* generate() override;
};

class ThrowingTopic : public TestTopicGenerator
{
    VN_DECLARE_PERSISTENT(ThrowingTopic)

public:
    MQuestion* generate() override;
};
