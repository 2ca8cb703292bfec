#pragma once

#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs call on this thread and tells whether it returned within limitMs. Only the time decides: the call may
// open the pipe at pipe itself, without waiting, as often as it likes. A call still running at the limit is
// taken to wait on that pipe: from then on a helper thread opens the pipe's other ends until the call
// returns, so that a reader or a writer that really blocks is let go and the test fails instead of hanging.
inline ::testing::AssertionResult
vnReturnsWithoutWaitingOn(const QString& pipe, const std::function<void()>& call, int limitMs = vnWaitLimitMs)
{
    const QByteArray name = QFile::encodeName(pipe);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    bool late = false;
    std::thread releaser([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (returned.wait_until(lock, deadline, [&] { return done; }))
            return;
        late = true;
        // A read end held open (and emptied) keeps a let-go writer from blocking again or being killed by
        // a broken pipe; a write end opened and closed gives a blocked reader its end of file.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char bytes[4096];
        for (int turn = 0; turn < limitMs && !done; ++turn) {
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            for (int reads = 0; reader >= 0 && reads < 1024 && ::read(reader, bytes, sizeof bytes) > 0;
                 ++reads) {
            }
            returned.wait_for(lock, std::chrono::milliseconds(1), [&] { return done; });
        }
        if (reader >= 0)
            ::close(reader);
    });
    call();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    returned.notify_all();
    releaser.join();
    if (late)
        return ::testing::AssertionFailure()
               << "still running after " << limitMs << " ms: it waited on " << pipe.toStdString();
    return ::testing::AssertionSuccess();
}
