#pragma once

#include <QtCore/QRunnable>
#include <QtCore/QSemaphore>

#include <atomic>

class MGeneratorThreadController;

// One generation worker. On the thread pool it parks on its semaphore between questions: each release lets
// it ask the controller for one more question or notice its stop flag. The synchronous mode uses one that
// never runs on the pool.
class MGeneratorThread : public QRunnable
{
public:
    // controller is not owned.
    MGeneratorThread(MGeneratorThreadController* controller, int seed);
    ~MGeneratorThread() override;

    // Seeds the thread's random sequence, then asks for work at every wake-up until told to stop.
    void run() override;
    // One step without waiting: borrow a copy, generate on it, report the attempt. False when no copy
    // was given.
    bool doWork();

    QSemaphore m_semaphore{0};
    int m_seed;
    // Set under the controller's lock before the release that wakes the worker.
    std::atomic<bool> m_stop{false};
    MGeneratorThreadController* m_controller;
};
