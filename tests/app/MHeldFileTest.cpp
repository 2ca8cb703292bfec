#include "app/MHeldFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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

constexpr uid_t nobody = 65534;

// Drops this process (a child) to the user nobody; false when the system does not let it.
bool dropToNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whether the child ended with the status expected; tells what it ended with otherwise.
::testing::AssertionResult childEndedWith(pid_t child, int expected)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ::testing::AssertionFailure() << "the child did not end by itself";
    if (WEXITSTATUS(status) != expected)
        return ::testing::AssertionFailure() << "the child ended with " << WEXITSTATUS(status);
    return ::testing::AssertionSuccess();
}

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
        if (!dropToNobody())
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

// In a shared folder (mode 1777, a class share), another user's window left a stale lock that the folder's
// sticky bit lets only that user remove: the window says so instead of blaming the folder. Only root can
// look from another user's side: the lock is root's, and a child dropped to nobody opens the file.
TEST(MHeldFile, AnotherUsersStaleLockInASharedFolderIsToldAsSuch)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can look at a lock as another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QString target = dir.filePath(QStringLiteral("class.vn-qv"));
    writeFile(target, QByteArray("assignment"));
    const QString lockPath = MHeldFile::lockPathFor(target);
    // A window that ended without removing its lock.
    const pid_t maker = fork();
    ASSERT_NE(maker, -1);
    if (maker == 0) {
        QLockFile lock(lockPath);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    ASSERT_TRUE(childEndedWith(maker, 0));
    ASSERT_TRUE(QFile::exists(lockPath));

    enum Told
    {
        toldAsAnotherUsersLock = 0,
        toldAsSomethingElse = 1,
        notRefused = 2,
        lockNotReadable = 4
    };
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (!dropToNobody())
            _exit(couldNotDropTo);
        if (::access(QFile::encodeName(lockPath).constData(), R_OK) != 0)
            _exit(lockNotReadable);
        MHeldFile held;
        held.hold(target, QByteArray("assignment"));
        if (!held.lockRefused())
            _exit(notRefused);
        _exit(held.lockProblem().reason == MHeldFile::LockProblem::Reason::othersStaleLock
                  ? toldAsAnotherUsersLock
                  : toldAsSomethingElse);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == couldNotDropTo || WEXITSTATUS(status) == lockNotReadable)
        GTEST_SKIP() << "no other user can reach the lock here (" << WEXITSTATUS(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), toldAsAnotherUsersLock) << "1: told as another cause, 2: not refused";
    EXPECT_TRUE(QFile::exists(lockPath));
}

// A full disk takes no lock file: it is tried again every two seconds, as a lock another window holds is,
// so that the lock is made soon after there is room, with no save. A small disk of its own is mounted for
// it, which only root may do.
TEST(MHeldFile, AFullDiskGetsItsLockSoonAfterThereIsRoom)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a small disk";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no disk can be mounted here";
    struct Unmount
    {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    const QString target = dir.filePath(QStringLiteral("full.vn-qv"));
    writeFile(target, QByteArray("assignment"));
    const QString filler = dir.filePath(QStringLiteral("filler"));
    {
        QFile fill(filler);
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        for (int turn = 0; turn < 1024 && fill.write(block) == block.size(); ++turn) {
        }
    }
    MHeldFile held;
    held.hold(target, QByteArray("assignment"));
    ASSERT_FALSE(held.locked());
    EXPECT_EQ(held.lockProblem().reason, MHeldFile::LockProblem::Reason::diskFull);
    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_TRUE(vnWaitUntil([&] { return held.locked(); }, 3000)) << "no lock within 3 s of the room";
    EXPECT_FALSE(held.lockRefused());
    held.release();
    EXPECT_FALSE(QFile::exists(MHeldFile::lockPathFor(target)));
}

// Another file of the same folder, on the same device, is not the file held; another hard link of it is.
TEST(MHeldFile, AnotherFileOfItsDeviceIsNotTheFileHeld)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("one.vn-qv"));
    const QString other = dir.filePath(QStringLiteral("two.vn-qv"));
    const QString hard = dir.filePath(QStringLiteral("hard.vn-qv"));
    writeFile(target, QByteArray("one"));
    writeFile(other, QByteArray("two"));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(hard).constData()), 0);
    MHeldFile held;
    held.hold(target, QByteArray("one"));
    EXPECT_TRUE(held.holds(hard));
    EXPECT_FALSE(held.holds(other));
}

// A disk without its lock service: every flock fails with "no locks available".
int heldFileFlockWithoutLocks(int, int)
{
    errno = ENOLCK;
    return -1;
}

// Where flock fails, a lock is judged by what it names: one whose host or boot id is junk that no computer
// has was written by no lock, and its holder cannot be checked, while its bytes stay.
TEST(MHeldFile, ALockOfJunkIdsIsUncheckedWhereFlockFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("junk.vn-qv"));
    writeFile(target, QByteArray("assignment"));
    const QString lockPath = MHeldFile::lockPathFor(target);
    const auto restored = qScopeGuard([] { MHeldFile::setFlockCall(nullptr); });
    MHeldFile::setFlockCall(&heldFileFlockWithoutLocks);
    const QByteArray junk("not an id of any computer");
    const struct
    {
        const char* name;
        QByteArray hostId;
        QByteArray bootId;
    } rows[] = {
        {"junk host id", junk, QSysInfo::bootUniqueId()},
        {"junk boot id", QSysInfo::machineUniqueId(), junk},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray lock = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() +
                                '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + row.hostId + '\n' +
                                row.bootId + '\n';
        writeFile(lockPath, lock);
        EXPECT_EQ(MHeldFile().holderOf(target).kind, MHeldFile::Holder::Kind::unreadable);
        QFile kept(lockPath);
        EXPECT_TRUE(kept.open(QIODevice::ReadOnly) && kept.readAll() == lock) << "the lock was taken over";
    }
}

} // namespace
