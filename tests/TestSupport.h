#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <functional>

// The repository's root, for tests that read files kept beside the sources: VN_SOURCE_DIR if set, else
// the path the build writes beside the test binaries. Never the working directory, so a suite started
// from any folder finds its files; never compiled in, so clones in other folders share the compiler cache.
inline QString vnSourceDir()
{
    if (qEnvironmentVariableIsSet("VN_SOURCE_DIR"))
        return qEnvironmentVariable("VN_SOURCE_DIR");
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/vn-source-dir"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// How long a test waits for an event or a state before it gives up. Generous: CI may run the sanitized
// build on a busy two-core machine, where what takes milliseconds here can take many seconds.
constexpr int vnWaitLimitMs = 60000;

// Runs the event loop until the condition holds, at most timeoutMs; tells whether it held, and when not,
// how long it waited (an assertion on the call names the condition).
inline ::testing::AssertionResult vnWaitUntil(const std::function<bool()>& condition, int timeoutMs = vnWaitLimitMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "gave up after " << timeoutMs << " ms";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return ::testing::AssertionSuccess();
}

// Collects the Qt warnings logged while it lives, for a test that checks what the log would say.
class VnWarningCatcher
{
public:
    VnWarningCatcher()
    {
        messages().clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, QMessageLogContext const&, QString const& text) {
            if (type == QtWarningMsg)
                messages() << text;
        });
    }
    ~VnWarningCatcher() { qInstallMessageHandler(m_previous); }
    VnWarningCatcher(const VnWarningCatcher&) = delete;
    VnWarningCatcher& operator=(const VnWarningCatcher&) = delete;
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler m_previous;
};
