#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QWaitCondition>

#include <functional>

class MGenerator;
class MOvreltGenerator;
class MOvreltQuestion;
class MQuestion;
struct MExportData;

// Converts every question of an assignment into its online form, on workers of the global thread pool
// (start) or on the GUI thread (startSync). Workers take one question at a time from a shared queue; the
// last one to find it empty files the converted questions under their sets' records, in set order, and
// emits finished. Used once.
//
// progress and finished carry (converted, total) and are emitted with the lock held from whichever thread
// got there: receivers connect queued (or only touch their own state) and never call back synchronously.
// A conversion that throws is caught on its worker: the question is left out and named by failures().
class MExportToOvreltThreadController : public QObject
{
    Q_OBJECT

public:
    // Turns one question into its online form; the caller owns the result. May throw.
    using Converter = std::function<MOvreltQuestion*(MQuestion&)>;
    // Nanoseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit MExportToOvreltThreadController(QObject* parent = nullptr);
    // Waits for workers still running, then deletes the work records (never the converted questions).
    ~MExportToOvreltThreadController() override;

    // Before the run, on the GUI thread: queues every question of set under its record, in set order.
    void addGenerator(MGenerator* generator, MOvreltGenerator* ovreltGenerator);
    // Starts min(pool maximum, queued questions) workers on the global pool; an empty queue finishes at
    // once with finished(0, 0).
    void start();
    // Converts everything on this thread, processing events after each question.
    void startSync();
    // Worker side: hands back done (null at first) and returns the next question, or null when none is
    // left, which ends that worker.
    MExportData* getNextQuestion(MExportData* done);

    bool isFinished() const;
    qint64 elapsed() const;
    // Estimated milliseconds until the run is over.
    int timeRemaining() const;
    // Workers started by start().
    int workerCount() const;
    // "Question N: reason" for every question whose conversion failed, in the order of the failures.
    QStringList failures() const;
    int queuedCount() const;

    // Seams for tests; before the run.
    void setConverter(Converter converter);
    void setClock(Clock clock);

    // The worker loop: converts records until the queue is empty. processEvents for the GUI thread.
    void convertUntilEmpty(bool processEvents);

Q_SIGNALS:
    void progress(int done, int total);
    void finished(int done, int total);

private:
    // Under the lock.
    void addQuestionsToOvreltGenerators();
    void convert(MExportData& record);
    qint64 clockNow() const;

    mutable QMutex m_mutex;
    QWaitCondition m_idle;
    QList<MExportData*> m_pending;
    QList<MExportData*> m_converted;
    bool m_finishedFlag = false;
    bool m_timerStarted = false;
    qint64 m_startedAt = 0;
    int m_running = 0;
    int m_workers = 0;
    QStringList m_failures;
    Converter m_converter;
    Clock m_clock;
    QElapsedTimer m_timer;
};
