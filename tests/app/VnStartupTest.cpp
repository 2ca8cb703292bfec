#include "app/VnStartup.h"

#include "core/VnSaveFile.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/ShellTestSupport.h"
#include "online/MOvreltInterface.h"
#include "online/MSvgCleaner.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

TEST(VnStartup, TheOnlineClientIsHandedToGAndSignedOutWithNoStoredToken)
{
    StartupSandbox sandbox;
    initApplicationServices();

    MOvreltInterface* client = g.ovreltInterface();
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->isSignedIn());
    EXPECT_EQ(g_SvgAttributeMap.size(), 19);

    int signedOut = 0;
    // The client outlives the test; the listener must not.
    QObject listener;
    QObject::connect(client, &MOvreltInterface::signedOut, &listener, [&signedOut] { ++signedOut; });
    client->doSignOut();
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(client->isSignedIn());
    // Nothing about a sign-in went to the settings store.
    QSettings settings;
    EXPECT_TRUE(settings.childGroups().filter(QStringLiteral("Ovrelt")).isEmpty());

    // A second start-up keeps the one client.
    installStartupHooks();
    EXPECT_EQ(g.ovreltInterface(), client);
}

// Started as main starts it, the program meets a file-size limit (ulimit -f) as a failed write: a save past
// it fails in the program's words and leaves nothing behind, rather than ending the program by its signal.
TEST(VnStartup, AFileSizeLimitFailsAWriteRatherThanEndsTheProgram)
{
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    const auto restored = qScopeGuard([previous] { std::signal(SIGXFSZ, previous); });
    {
        StartupSandbox sandbox;
        initApplicationServices();
    }
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("unit.vn-qv"));
    const pid_t child = fork();
    if (child == 0) {
        rlimit cut{150, 150};
        setrlimit(RLIMIT_FSIZE, &cut);
        VnSaveFile file(target);
        QString reason;
        const bool written = MDocument::writeThroughSaveFile(file, QByteArray(300, 'n'), &reason);
        const bool told =
            reason == QStringLiteral("The file would be larger than this system lets a file be: no "
                                     "file unit.vn-qv was made.");
        if (!told)
            std::fprintf(stderr, "%s\n", qPrintable(reason));
        _exit(!written && told ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: not told as a file too large";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

} // namespace
