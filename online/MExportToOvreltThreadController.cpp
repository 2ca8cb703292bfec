/*
 * Converts queued questions on several pool threads or on the calling thread, and files the
 * results under their sets. Each record moves from the pending list to a worker and then to the
 * converted list; getNextQuestion makes both moves under one mutex, so a record belongs to a
 * single worker while convert runs unlocked. m_running counts the workers that have not yet found
 * the queue empty, and the one that brings it to zero files the questions and emits finished. Sets
 * must be added before start or startSync, since addGenerator takes no lock.
 */
#include "online/MExportToOvreltThreadController.h"

#include "core/VnLog.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "online/MExportData.h"
#include "online/MExportToOvreltThread.h"
#include "online/MOvreltExport.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltQuestion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

MOvreltQuestion* exportThreadsConvert(MQuestion& question)
{
    MOvreltQuestion* record = exportAnyQuestionToOvrelt(question);
    // A missing result becomes an exception, so that convert lists it in the failures like any
    // other failed conversion.
    if (!record)
        throw std::runtime_error("the question has no online form");
    return record;
}

} // namespace

MExportToOvreltThreadController::MExportToOvreltThreadController(QObject* parent)
    : QObject(parent)
    , m_converter(&exportThreadsConvert)
{
}

// Workers keep taking records until the queue is empty, so destroying the controller in the middle
// of a run waits for all remaining questions, not just for those in hand. Waiting on m_idle
// releases the mutex, which lets the workers go on.
MExportToOvreltThreadController::~MExportToOvreltThreadController()
{
    QMutexLocker lock(&m_mutex);
    // A worker may still be leaving getNextQuestion; the records must outlive it.
    while (m_running > 0)
        m_idle.wait(&m_mutex);
    // After the wait each record is in one of the two lists, because a worker hands its record
    // back before it is counted out.
    qDeleteAll(m_converted);
    qDeleteAll(m_pending);
}

void MExportToOvreltThreadController::setConverter(Converter converter)
{
    // An empty function brings back the default converter, so convert can call m_converter without
    // a check.
    m_converter = converter ? std::move(converter) : Converter(&exportThreadsConvert);
}

void MExportToOvreltThreadController::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// Takes no lock, because elapsed and timeRemaining call it with the non-recursive mutex already
// held. The clock's origin does not matter, as readings are used only as differences from
// m_startedAt.
qint64 MExportToOvreltThreadController::clockNow() const
{
    return m_clock ? m_clock() : m_timer.nsecsElapsed();
}

void MExportToOvreltThreadController::addGenerator(MGenerator* generator, MOvreltGenerator* ovreltGenerator)
{
    if (!generator)
        return;
    const bool custom = generator->isCustomQuestionSet();
    for (int i = 0; i < generator->count(); ++i) {
        auto* record = new MExportData;
        record->ovreltGenerator = ovreltGenerator;
        record->question = generator->getQuestion(i);
        record->fromCustomQuestions = custom;
        record->order = i;
        m_pending.append(record);
    }
}

void MExportToOvreltThreadController::start()
{
    QMutexLocker lock(&m_mutex);
    m_timer.start();
    m_timerStarted = true;
    m_startedAt = clockNow();
    // No more workers than questions: 8 pool threads and 3 questions give 3 workers.
    const int workers = std::min(QThreadPool::globalInstance()->maxThreadCount(), int(m_pending.size()));
    if (workers < 1) {
        // Nothing would ever end the run otherwise.
        addQuestionsToOvreltGenerators();
        m_finishedFlag = true;
        const int total = int(m_converted.size());
        Q_EMIT finished(total, total);
        return;
    }
    // All workers are counted before any can take a record.
    for (int i = 0; i < workers; ++i) {
        QThreadPool::globalInstance()->start(new MExportToOvreltThread(this), 1);
        ++m_running;
        ++m_workers;
    }
}

void MExportToOvreltThreadController::startSync()
{
    {
        QMutexLocker lock(&m_mutex);
        m_timer.start();
        m_timerStarted = true;
        m_startedAt = clockNow();
        // This thread counts as one worker. With m_running at 0, getNextQuestion would take the
        // first record and already see the run as over.
        m_running = 1;
    }
    convertUntilEmpty(true);
}

// Runs without the lock so that conversions can overlap, and takes it just to append a failure. An
// exception leaving here would skip the hand-back in convertUntilEmpty, and the run could not
// complete.
void MExportToOvreltThreadController::convert(MExportData& record)
{
    try {
        record.ovreltQuestion = m_converter(*record.question);
        if (record.ovreltQuestion && record.fromCustomQuestions)
            record.ovreltQuestion->setModifiedByUser(true);
    } catch (const std::exception& error) {
        // The null marks the record as one to leave out when the questions are filed; it still
        // counts as converted in the progress numbers.
        record.ovreltQuestion = nullptr;
        const QString text = QStringLiteral("Question %1: %2")
                                 .arg(record.question->getQuestionNum())
                                 .arg(QString::fromUtf8(error.what()));
        vnLog(MLogError, "Export failed - %s", text.toUtf8().constData());
        QMutexLocker lock(&m_mutex);
        m_failures.append(text);
    } catch (...) {
        record.ovreltQuestion = nullptr;
        const QString text = QStringLiteral("Question %1").arg(record.question->getQuestionNum());
        vnLog(MLogError, "Export failed - %s", text.toUtf8().constData());
        QMutexLocker lock(&m_mutex);
        m_failures.append(text);
    }
}

void MExportToOvreltThreadController::convertUntilEmpty(bool processEvents)
{
    MExportData* record = getNextQuestion(nullptr);
    while (record) {
        convert(*record);
        if (processEvents)
            QCoreApplication::processEvents();
        record = getNextQuestion(record);
    }
}

MExportData* MExportToOvreltThreadController::getNextQuestion(MExportData* done)
{
    QMutexLocker lock(&m_mutex);
    if (done)
        m_converted.append(done);
    MExportData* result = nullptr;
    int remaining = 0;
    int active = 0;
    if (!m_pending.isEmpty()) {
        result = m_pending.takeFirst();
        remaining = int(m_pending.size());
        active = m_running;
    } else {
        // Happens once per worker, since the null result ends its loop.
        --m_running;
        active = m_running;
    }
    // With one worker and 5 questions the first call gives 1 + 4 + 0 = 5 and the last one 0 + 0 +
    // 5 = 5.
    const int total = active + remaining + int(m_converted.size());
    if (active < 1) {
        // Filing comes before the flag and the signal, so whoever sees the run finished finds the
        // questions in their sets.
        addQuestionsToOvreltGenerators();
        m_finishedFlag = true;
        Q_EMIT finished(total, total);
        m_idle.wakeAll();
    } else {
        Q_EMIT progress(int(m_converted.size()), total);
    }
    return result;
}

void MExportToOvreltThreadController::addQuestionsToOvreltGenerators()
{
    // Workers finish in any order; each set gets its questions back in its own order.
    QHash<MOvreltGenerator*, QList<MExportData*>> bySet;
    QList<MOvreltGenerator*> sets;
    for (MExportData* record : std::as_const(m_converted)) {
        if (!record->ovreltQuestion || !record->ovreltGenerator)
            continue;
        if (!bySet.contains(record->ovreltGenerator))
            sets.append(record->ovreltGenerator);
        bySet[record->ovreltGenerator].append(record);
    }
    for (MOvreltGenerator* set : std::as_const(sets)) {
        QList<MExportData*>& records = bySet[set];
        std::stable_sort(records.begin(), records.end(),
                         [](const MExportData* a, const MExportData* b) { return a->order < b->order; });
        for (MExportData* record : std::as_const(records)) {
            set->questions.append(record->ovreltQuestion);
            // The set's record owns it now.
            record->ovreltQuestion = nullptr;
        }
    }
}

bool MExportToOvreltThreadController::isFinished() const
{
    QMutexLocker lock(&m_mutex);
    return m_finishedFlag;
}

qint64 MExportToOvreltThreadController::elapsed() const
{
    QMutexLocker lock(&m_mutex);
    return m_timerStarted ? (clockNow() - m_startedAt) / 1000000 : 0;
}

int MExportToOvreltThreadController::timeRemaining() const
{
    QMutexLocker lock(&m_mutex);
    if (m_finishedFlag)
        return 0;
    const qint64 converted = m_converted.size();
    if (converted == 0 || !m_timerStarted)
        return 1000;
    const double nanoseconds = double(clockNow() - m_startedAt);
    const double left = double(m_pending.size() + m_running);
    // Average time per converted question times the questions left: 4 converted in 2 seconds with
    // 6 left gives 6 * 500 = 3000 milliseconds.
    const double estimate = std::round(left * (nanoseconds / (double(converted) * 1000000.0)));
    // An unfinished run reports at least 1, which keeps 0 for a finished one.
    if (estimate < 2)
        return 1;
    return estimate > double(INT_MAX) ? INT_MAX : int(estimate);
}

int MExportToOvreltThreadController::workerCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_workers;
}

QStringList MExportToOvreltThreadController::failures() const
{
    QMutexLocker lock(&m_mutex);
    return m_failures;
}

// Records being converted at the moment are in neither list and are not counted.
int MExportToOvreltThreadController::queuedCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_pending.size() + m_converted.size());
}
