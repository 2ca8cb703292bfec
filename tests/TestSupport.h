#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <cstdio>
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

// The environment variable naming the artefact folder that a process shares with the tests it starts; set by
// hand, it chooses a folder that every run keeps.
constexpr char vnArtefactFolderVariable[] = "VN_ARTEFACT_FOLDER";

// The artefact folder once made, and whether this process made it (a child writes into its parent's).
struct VnArtefactFolderState
{
    QString path;
    bool owned = false;
};

// TMPDIR as the run started, before any test pointed it elsewhere.
inline const QByteArray vnRunTemporaryFolder = qgetenv("TMPDIR");

inline VnArtefactFolderState& vnArtefactFolderState()
{
    static VnArtefactFolderState state;
    return state;
}

// The folder of this run's own for the pictures, PDFs and files that tests keep for a person to look at, or
// the folder sub inside it; made on first use. A fresh folder under the system's temporary folder, named
// once on the output, so that two runs of one binary at once never share a file; the programs the run
// starts write into it too. It goes at the end of a run whose tests all passed (vnEndArtefactFolder).
inline QString vnArtefactFolder(const QString& sub = QString())
{
    static const QString folder = [] {
        VnArtefactFolderState& state = vnArtefactFolderState();
        if (!qEnvironmentVariableIsEmpty(vnArtefactFolderVariable)) {
            state.path = qEnvironmentVariable(vnArtefactFolderVariable);
            return state.path;
        }
        // The program's name may be set by a test; the binary's stays.
        const QString binary = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // Under the run's temporary folder, even when a test has pointed TMPDIR at one of its own.
        const QString temporary =
            vnRunTemporaryFolder.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(vnRunTemporaryFolder);
        QTemporaryDir made(QDir(temporary).filePath(binary + QStringLiteral("-artefacts-XXXXXX")));
        made.setAutoRemove(false);
        // Without a temporary folder the pictures go beside the binary, in a folder named by the process.
        state.path = made.isValid()
                         ? made.path()
                         : QCoreApplication::applicationDirPath() +
                               QStringLiteral("/artefacts-%1").arg(QCoreApplication::applicationPid());
        state.owned = true;
        qputenv(vnArtefactFolderVariable, state.path.toLocal8Bit());
        std::printf("[ NOTE     ] pictures and files for a look by eye go to %s\n", qPrintable(state.path));
        std::fflush(stdout);
        return state.path;
    }();
    const QString path = sub.isEmpty() ? folder : folder + QLatin1Char('/') + sub;
    QDir().mkpath(path);
    return path;
}

// At the end of a run: removes the artefact folder this process made when every test passed, else names it.
inline void vnEndArtefactFolder(bool passed)
{
    const VnArtefactFolderState& state = vnArtefactFolderState();
    if (!state.owned)
        return;
    if (passed) {
        QDir(state.path).removeRecursively();
        return;
    }
    std::printf("[ NOTE     ] a test failed: its pictures and files stay in %s\n", qPrintable(state.path));
    std::fflush(stdout);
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
