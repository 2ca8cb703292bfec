#include "app/MHeldFile.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QTemporaryDir>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child that looks at the lock as another user tells by its exit status.
enum HolderSeen
{
    seenAsOtherWindow = 0,
    seenAsSomethingElse = 1,
    seenAsAnotherProcess = 2,
    couldNotDropTo = 3,
    lockOutOfReach = 4,
};

// Another user's window holds a file: the holder's process answers the signal check with "not permitted"
// and hides its executable, yet it runs, and is this program. Only root can look from another user's side:
// a child drops to nobody and asks who holds the file this process locked.
TEST(MHeldFile, AFileAnotherUsersWindowHoldsIsHeldByThatWindow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can look at a lock as another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::ExeOther));
    const QString target = dir.filePath(QStringLiteral("shared.vn-qv"));
    QLockFile held(MHeldFile::lockPathFor(target));
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    const QByteArray lockPath = QFile::encodeName(MHeldFile::lockPathFor(target));
    const qint64 holder = QCoreApplication::applicationPid();

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            _exit(couldNotDropTo);
        if (::access(lockPath.constData(), R_OK) != 0)
            _exit(lockOutOfReach);
        MHeldFile other;
        const MHeldFile::Holder seen = other.holderOf(target);
        if (seen.kind != MHeldFile::Holder::Kind::otherWindow)
            _exit(seenAsSomethingElse);
        _exit(seen.process == holder ? seenAsOtherWindow : seenAsAnotherProcess);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == couldNotDropTo || WEXITSTATUS(status) == lockOutOfReach)
        GTEST_SKIP() << "no other user can reach the lock here (" << WEXITSTATUS(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), seenAsOtherWindow)
        << "1: not held by another window (stale or unreadable), 2: held by another process";
    EXPECT_TRUE(held.isLocked());
    EXPECT_TRUE(QFile::exists(MHeldFile::lockPathFor(target))) << "the other user's look removed the lock";
}

} // namespace
