/*
 * Keeps the books of a generation run under one lock and balances workers against the questions
 * still wanted. addGenerator adds to the total, start grants each worker one permit,
 * getNextGenerator lends a set's copy, and questionGenerated books the result and either grants
 * the same worker another permit or sets it waiting. An active worker stands for one question, so
 * total - generated - given up - active is what nobody is working on yet. The run ends when the
 * active count falls to 0, whichever method brings it there.
 */
#include "document/MGeneratorThreadController.h"

#include "core/VnLog.h"
#include "core/VnRandom.h"
#include "document/MGenerateTask.h"
#include "document/MGenerationStop.h"
#include "document/MGenerator.h"
#include "document/MGeneratorThread.h"
#include "document/MQuestion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMutexLocker>
#include <QtCore/QThreadPool>

#include <memory>

QThreadPool* generationThreadPool()
{
    // Never destroyed: every controller has stopped its workers before the program ends, and the idle
    // threads end with the process rather than being woken and joined one by one at exit.
    static QThreadPool* const pool = new QThreadPool;
    return pool;
}

MGeneratorThreadController::MGeneratorThreadController(QObject* parent)
    : QObject(parent)
{
    QElapsedTimer timer;
    timer.start();
    // The lambda holds its own copy of the started timer, so the clock counts from construction
    // and outlives the local variable.
    m_clock = [timer]() { return timer.elapsed(); };
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    // The workers go first, since booking an attempt still reads the tasks deleted next.
    shutDownWorkers();
    qDeleteAll(m_tasks);
}

void MGeneratorThreadController::shutDownWorkers()
{
    int leaving = 0;
    {
        QMutexLocker locker(&m_lock);
        // A second call, as from a subclass destructor and then this class's, skips the block and
        // finds 0 workers to wait for.
        if (!m_shutDown) {
            m_shutDown = true;
            m_stopRequested.store(true);
            if (m_pseudoWorker) {
                // Taken out of the list before deletion: with m_pseudoWorker null,
                // endAllThreadsLocked would treat a leftover pointer as a pool worker.
                m_workers.removeAll(m_pseudoWorker);
                m_workerWorking.remove(m_pseudoWorker);
                delete m_pseudoWorker;
                m_pseudoWorker = nullptr;
            }
            endAllThreadsLocked();
        }
        leaving = m_workersLeaving;
        m_workersLeaving = 0;
    }
    // Outside the lock: a worker may still be booking its last attempt.
    m_workersLeft.acquire(leaving);
}

void MGeneratorThreadController::endAllThreads()
{
    QMutexLocker locker(&m_lock);
    endAllThreadsLocked();
}

void MGeneratorThreadController::endAllThreadsLocked()
{
    m_stopRequested.store(true);
    for (MGeneratorThread* worker : std::as_const(m_workers)) {
        if (worker == m_pseudoWorker)
            continue;
        // One never started has nothing to wait for.
        if (!takeUnstarted(worker)) {
            // The flag is set before the permit is given, so the woken worker sees it. A worker in
            // the middle of an attempt finishes that first and finds the permit at its next wait.
            worker->m_stop.store(true);
            worker->m_semaphore.release();
            ++m_workersLeaving;
        }
        // The pointer is only a hash key here; takeUnstarted may already have deleted the object.
        m_workerWorking.remove(worker);
    }
    m_workers.clear();
    if (m_pseudoWorker)
        m_workers.append(m_pseudoWorker);
}

void MGeneratorThreadController::setClock(Clock clock)
{
    QMutexLocker locker(&m_lock);
    m_clock = std::move(clock);
}

qint64 MGeneratorThreadController::clockTime() const
{
    return m_clock() - m_clockOrigin;
}

void MGeneratorThreadController::startClock()
{
    m_clockOrigin = m_clock();
}

void MGeneratorThreadController::setWorking(MGeneratorThread* worker)
{
    m_workerWorking.insert(worker, true);
}

void MGeneratorThreadController::setWaiting(MGeneratorThread* worker)
{
    m_workerWorking.insert(worker, false);
}

bool MGeneratorThreadController::isWorking(MGeneratorThread* worker) const
{
    return m_workerWorking.value(worker, false);
}

void MGeneratorThreadController::addGenerator(MGenerator* set, int count)
{
    if (!set || count <= 0)
        return;
    const int poolMaximum = generationThreadPool()->maxThreadCount();
    auto task = std::make_unique<MGenerateTask>(set, count, poolMaximum, m_tasks.size() + 1);
    // Runs before the lock is taken: a slot called from here may lock m_lock, which is not
    // recursive.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (task->numGeneratorCopies() == 0) {
        vnLog(MLogWarning,
              "The question set \"%s\" could not be copied for generation; it keeps its questions",
              static_cast<const char*>(set->getDescription()));
        return;
    }
    QMutexLocker locker(&m_lock);
    // The total grows only together with a task that has copies; a count without one could never
    // be worked off.
    m_total += count;
    m_tasks.append(task.release());
}

int MGeneratorThreadController::start()
{
    QMutexLocker locker(&m_lock);
    if (!m_workers.isEmpty())
        return m_total;
    const int workers = startWorkersLocked(m_total);
    // Workers may already be running, but they block on the lock in getNextGenerator, so none
    // reads the clock before its origin is set.
    startClock();
    if (workers == 0)
        Q_EMIT finished(m_generated, m_total);
    return m_total;
}

int MGeneratorThreadController::startWorkersLocked(int wanted)
{
    QThreadPool* pool = generationThreadPool();
    // The pool runs at least one thread whatever its maximum says.
    const int workers = qMin(wanted, qMax(1, pool->maxThreadCount()));
    m_workerCount = workers;
    for (int i = 0; i < workers; ++i) {
        auto* worker = new MGeneratorThread(this, vnRand());
        m_workers.append(worker);
        setWorking(worker);
        ++m_active;
        pool->start(worker, 1);
        // The first permit. Without it the worker would park while counted as active, and the run
        // would never finish.
        worker->m_semaphore.release();
    }
    return workers;
}

void MGeneratorThreadController::retry()
{
    QMutexLocker locker(&m_lock);
    m_giveUpLimit += 1000;
    // Clears an earlier cancel, but keeps the stop request once shutdown has begun.
    m_stopRequested.store(m_shutDown);
    for (MGenerateTask* task : std::as_const(m_tasks)) {
        if (!task->m_gaveUp)
            continue;
        // 0 makes getNextGenerator stamp the time of the next loan, so the pause before the retry
        // does not count against the limit.
        task->m_lastSuccess = 0;
        task->m_givenUpCount = 0;
        task->m_gaveUp = false;
    }
    m_givenUp = 0;
    // A cancel may have taken back every worker, none of them having had a thread.
    if (m_workers.isEmpty() && !m_shutDown)
        startWorkersLocked(m_total - m_generated);
    else
        wakeWaitingWorkers(qMin(m_workerCount, m_total - m_generated - m_active));
}

void MGeneratorThreadController::wakeWaitingWorkers(int count)
{
    for (MGeneratorThread* worker : std::as_const(m_workers)) {
        if (count <= 0)
            break;
        if (isWorking(worker))
            continue;
        // The worker may wake at once, but it waits for the lock in getNextGenerator until it is
        // marked working and counted.
        worker->m_semaphore.release();
        setWorking(worker);
        ++m_active;
        --count;
    }
}

int MGeneratorThreadController::startSync()
{
    beginSync();
    runSyncLoop();
    return m_total;
}

void MGeneratorThreadController::retrySync()
{
    // Marks the synchronous worker working again and raises m_active to 1, without which the loop
    // would end immediately. The permit it also releases goes unused, as this worker's run is not
    // called.
    retry();
    runSyncLoop();
}

void MGeneratorThreadController::beginSync()
{
    QMutexLocker locker(&m_lock);
    m_workerCount = 1;
    m_active = 1;
    startClock();
    if (!m_pseudoWorker) {
        m_pseudoWorker = new MGeneratorThread(this, vnRand());
        m_pseudoWorker->setAutoDelete(false);
        m_workers.append(m_pseudoWorker);
    }
    setWorking(m_pseudoWorker);
}

void MGeneratorThreadController::runSyncLoop()
{
    MGenerationStop::Scope stopScope(&m_stopRequested);
    // Both conditions are tested again after events ran, since a slot may have changed them.
    while (m_pseudoWorker && m_active > 0) {
        if (!m_pseudoWorker->doWork())
            return;
        QCoreApplication::processEvents();
    }
}

bool MGeneratorThreadController::stepSync()
{
    MGenerationStop::Scope stopScope(&m_stopRequested);
    if (!m_pseudoWorker || m_active == 0)
        return false;
    return m_pseudoWorker->doWork();
}

void MGeneratorThreadController::cancel()
{
    QMutexLocker locker(&m_lock);
    m_stopRequested.store(true);
    // Emits only if the workers taken back were the last active ones. Otherwise a started worker
    // emits finished when it stops, or the run had already ended.
    if (takeBackUnstartedWorkersLocked() && m_active == 0)
        Q_EMIT finished(m_generated, m_total);
}

bool MGeneratorThreadController::takeBackUnstartedWorkersLocked()
{
    bool tookBack = false;
    // Loops over a copy of the list, because the body removes entries from m_workers.
    for (MGeneratorThread* worker : QList<MGeneratorThread*>(m_workers)) {
        if (worker == m_pseudoWorker || !isWorking(worker) || !takeUnstarted(worker))
            continue;
        m_workers.removeAll(worker);
        m_workerWorking.remove(worker);
        --m_workerCount;
        --m_active;
        tookBack = true;
    }
    return tookBack;
}

bool MGeneratorThreadController::takeUnstarted(MGeneratorThread* worker)
{
    if (!generationThreadPool()->tryTake(worker))
        return false;
    // Never started: ours to delete.
    delete worker;
    return true;
}

MGenerator* MGeneratorThreadController::getNextGenerator(MGeneratorThread* worker)
{
    QMutexLocker locker(&m_lock);
    if (m_shutDown)
        return nullptr;
    if (!m_stopRequested.load()) {
        for (MGenerateTask* task : std::as_const(m_tasks)) {
            if (task->toGenerate() <= 0)
                continue;
            MGenerator* copy = task->borrowGeneratorCopy();
            // All copies of this set may be on loan; a later set can still give the worker
            // something to do.
            if (!copy)
                continue;
            ++task->m_inProgress;
            if (task->m_lastSuccess == 0)
                task->m_lastSuccess = clockTime();
            m_loans.insert(copy, task);
            return copy;
        }
    }
    // The check keeps m_active from being lowered twice for a worker that is already waiting.
    if (isWorking(worker)) {
        setWaiting(worker);
        --m_active;
        // Workers still queued behind busy pool threads would find nothing either (what is left is in
        // progress on started ones), and they would hold the run open until a thread came free.
        takeBackUnstartedWorkersLocked();
        if (m_active == 0)
            Q_EMIT finished(m_generated, m_total);
    }
    return nullptr;
}

void MGeneratorThreadController::questionGenerated(MGeneratorThread* worker, MGenerator* copy,
                                                   MQuestion* question)
{
    // Deletes the question on the early returns below; release later passes ownership to
    // validateQuestion, whether it accepts or refuses.
    std::unique_ptr<MQuestion> owned(question);
    QMutexLocker locker(&m_lock);
    MGenerateTask* task = m_loans.value(copy, nullptr);
    if (!task || !task->takeBack(copy))
        return;
    --task->m_inProgress;
    if (m_shutDown)
        return;

    const qint64 now = clockTime();
    const bool accepted = owned && validateQuestion(task->m_set, owned.release());
    if (accepted) {
        ++task->m_generated;
        ++m_generated;
        task->m_lastSuccess = now;
        if (task->m_gaveUp) {
            task->m_gaveUp = false;
            m_givenUp -= task->m_givenUpCount;
            task->m_givenUpCount = 0;
            // This worker is still in m_active. With total 10, generated now 5, given up back to
            // 0, 1 active and 8 workers, min(4, 7) wakes 4, so 5 workers share the 5 questions
            // left.
            wakeWaitingWorkers(qMin(m_total - m_givenUp - m_generated - m_active, m_workerCount - m_active));
        }
    } else if (task->m_gaveUp) {
        // Giving up covered only what was not handed out, so an attempt that fails afterwards adds
        // its own question; otherwise the counts would never reach the total.
        ++task->m_givenUpCount;
        ++m_givenUp;
    } else if (now - task->m_lastSuccess > m_giveUpLimit) {
        giveUpLocked(*task);
    }
    // A set that holds every question its options allow stops at once rather than at the limit.
    if (!task->m_gaveUp && task->toGenerate() > 0 && task->holdsEveryDistinctQuestion())
        giveUpLocked(*task);

    // A worker still queued behind busy pool threads holds a share of what is left: it is taken back
    // before this one stops, or that share would be lost and the run end short.
    if (m_total - m_generated - m_givenUp - m_active < 0)
        takeBackUnstartedWorkersLocked();
    // Negative means more active workers than questions left. With total 10, generated 8 and 3
    // active the sum is -1 and this worker stops; with 2 active it is 0 and it goes on.
    if (m_total - m_generated - m_givenUp - m_active < 0) {
        setWaiting(worker);
        --m_active;
    } else {
        worker->m_semaphore.release();
    }

    // The last attempt is announced by finished alone, even when its question was accepted.
    if (accepted && m_active > 0)
        Q_EMIT progress(m_generated, m_total);
    else if (m_active == 0)
        Q_EMIT finished(m_generated, m_total);
}

void MGeneratorThreadController::giveUpLocked(MGenerateTask& task)
{
    // Kept per task so that a later success can take exactly this amount out of m_givenUp again.
    task.m_givenUpCount = task.toGenerate();
    task.m_gaveUp = true;
    m_givenUp += task.m_givenUpCount;
}

int MGeneratorThreadController::toGenerate() const
{
    // Four separate atomic reads: without the lock, the result may mix values from before and
    // after a booking.
    return m_total - m_generated - m_givenUp - m_active;
}

int MGeneratorThreadController::workerCount() const
{
    QMutexLocker locker(&m_lock);
    // Falls when unstarted workers are taken back, so it can be lower than the number start
    // created.
    return m_workerCount;
}

int MGeneratorThreadController::taskCount() const
{
    QMutexLocker locker(&m_lock);
    return m_tasks.size();
}

int MGeneratorThreadController::copiesOfTask(int index) const
{
    QMutexLocker locker(&m_lock);
    return index >= 0 && index < m_tasks.size() ? m_tasks.at(index)->numGeneratorCopies() : 0;
}

qint64 MGeneratorThreadController::giveUpLimit() const
{
    QMutexLocker locker(&m_lock);
    return m_giveUpLimit;
}
