#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QSemaphore>

#include <atomic>
#include <functional>

class MGenerateTask;
class QThreadPool;
class MGenerator;
class MGeneratorThread;
class MQuestion;

// Generates the questions of one or more question sets, on workers of the global thread pool (start) or
// one question at a time on the GUI thread (startSync). It counts what was wanted, accepted and given up;
// a set that produces no acceptable question for longer than the give-up limit gives up, and a later
// success of an attempt then in progress revives it. The subclass decides in validateQuestion whether a
// question is accepted and what becomes of it.
//
// progress and finished carry (accepted, total) and are emitted on whichever thread booked the attempt,
// with the lock held: receivers connect queued and never call back into the controller synchronously.
// cancel stops the run at any time; the destructor stops every worker and waits until each has left.
// The pool that generation workers run on. Not Qt's global pool: Qt's own painting and image conversion
// wait on that one from the GUI thread, and workers parked there waiting for the GUI thread would never
// let them run. Its maximum defaults to the number of processor threads.
QThreadPool* generationThreadPool();

class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock; called under the lock, from any thread.
    using Clock = std::function<qint64()>;

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    ~MGeneratorThreadController() override;

    // Before the run: a count of 0 or less is ignored; a set that cannot be copied is left out, logged.
    void addGenerator(MGenerator* set, int count);
    // Generates on the GUI thread until nothing is left, processing events between questions.
    void runSyncLoop();

    // Worker side. A copy of the next set with questions left, or null, which parks the worker.
    MGenerator* getNextGenerator(MGeneratorThread* worker);
    // Books one attempt; question (null for none) goes to validateQuestion or is deleted.
    void questionGenerated(MGeneratorThread* worker, MGenerator* copy, MQuestion* question);

    // total - generated - given up - active; safe from any thread.
    int toGenerate() const;
    // Tells every pool worker to leave; the destructor still waits for them.
    void endAllThreads();
    void dumpStatus() const {}

    // Hands out no more work and lets generation in progress give up; the run ends with finished, and the
    // sets keep what they accepted; workers the pool has not started yet are taken back, so that the run
    // ends even when no thread ever comes free for them. Safe from any thread. A retry clears it.
    void cancel();
    bool isCancelled() const { return m_stopRequested.load(); }
    // The clock behind the give-up limit; before the run.
    void setClock(Clock clock);

    int total() const { return m_total.load(); }
    int generated() const { return m_generated.load(); }
    int givenUp() const { return m_givenUp.load(); }
    int workerCount() const;
    int taskCount() const;
    int copiesOfTask(int index) const;
    qint64 giveUpLimit() const;

    // Whether question, generated for set, is accepted. Called under the lock; a refused question is the
    // implementation's to delete.
    virtual bool validateQuestion(MGenerator* set, MQuestion* question) = 0;

Q_SIGNALS:
    void progress(int nCompleted, int nTotal);
    void finished(int nCompleted, int nTotal);

public Q_SLOTS:
    // Starts min(total, pool maximum) workers; returns the total. A total of 0 finishes at once.
    int start();
    // After finished: the sets that gave up get another chance and a limit 1000 ms longer.
    void retry();
    int startSync();
    void retrySync();
    void beginSync();
    // One synchronous attempt; false when nothing was handed out.
    bool stepSync();

protected:
    // Stops every worker and waits until each has left its run; books nothing afterwards. A subclass
    // calls it first in its destructor, before the state validateQuestion uses goes away.
    void shutDownWorkers();

private:
    friend class MGeneratorThread;
    const std::atomic<bool>* stopFlag() const { return &m_stopRequested; }
    void workerLeft() { m_workersLeft.release(); }

    qint64 clockTime() const;
    void startClock();
    void setWorking(MGeneratorThread* worker);
    void setWaiting(MGeneratorThread* worker);
    bool isWorking(MGeneratorThread* worker) const;
    // The task gives up what it has not handed out; attempts in progress are booked as they end.
    void giveUpLocked(MGenerateTask& task);
    // Releases up to count waiting workers, in creation order, and marks them working.
    void wakeWaitingWorkers(int count);
    void endAllThreadsLocked();
    // Deletes worker if the pool has not started it yet; false when it has.
    static bool takeUnstarted(MGeneratorThread* worker);
    // Workers counted as working that the pool has not started leave the run; true when any did.
    bool takeBackUnstartedWorkersLocked();
    // Starts up to wanted pool workers (at most the pool's maximum, at least one) and counts them working.
    int startWorkersLocked(int wanted);

    // Written under the lock, readable anywhere.
    std::atomic<int> m_total{0};
    std::atomic<int> m_generated{0};
    std::atomic<int> m_givenUp{0};
    std::atomic<int> m_active{0};
    int m_workerCount = 0;
    // In creation order; pool workers are owned by the pool.
    QList<MGeneratorThread*> m_workers;
    mutable QMutex m_lock;
    // Owned.
    QList<MGenerateTask*> m_tasks;
    QHash<MGeneratorThread*, bool> m_workerWorking;
    Clock m_clock;
    qint64 m_clockOrigin = 0;
    qint64 m_giveUpLimit = 2000;
    // The copy last lent out, mapped to its task.
    QHash<MGenerator*, MGenerateTask*> m_loans;
    // The synchronous mode's worker; owned.
    MGeneratorThread* m_pseudoWorker = nullptr;

    std::atomic<bool> m_stopRequested{false};
    bool m_shutDown = false;
    // Pool workers told to leave, and the count of those that have left.
    int m_workersLeaving = 0;
    QSemaphore m_workersLeft{0};
};
