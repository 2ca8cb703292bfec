#include "core/VnSaveFile.h"

#include "core/FileFailureTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

namespace {

QByteArray saveFileBytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void saveFileWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Sets a file's modification time that many seconds back, the file itself when it is a link.
void saveFileAge(const QString& path, qint64 seconds)
{
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - time_t(seconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

ino_t saveFileInode(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// A temporary file a kill left behind is known as ours by its name, and the next save in its folder removes
// it once no save can still be writing it; nothing else in the folder goes.
TEST(VnSaveFileTest, TemporaryFilesAreNamedAsOursAndOnlyOurOldLeftoversGo)
{
    QTemporaryDir folder;
    const auto in = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    const qint64 twoDays = 2 * VnSaveFile::leftoverAgeSeconds;
    struct Row
    {
        const char* name;
        qint64 age;
        bool removed;
    };
    const Row files[] = {
        {".k.vn-qv.vn-save-rTOjvY", twoDays, true},
        {".good.pdf.vn-save-CNyQv9", VnSaveFile::leftoverAgeSeconds + 60, true},
        {".fresh.vn-qv.vn-save-AbC123", 60, false},
        {".almost.vn-qv.vn-save-AbC123", VnSaveFile::leftoverAgeSeconds - 600, false},
        {"k.vn-qv.rTOjvY", twoDays, false},
        {".short.vn-save-AbC12", twoDays, false},
        {".long.vn-save-AbC1234", twoDays, false},
        {"k.vn-qv.vn-save-AbC123", twoDays, false},
        {"notes.txt", twoDays, false},
    };
    for (const Row& row : files) {
        saveFileWrite(in(row.name), QByteArray("left over"));
        saveFileAge(in(row.name), row.age);
    }
    // A folder and a link of the pattern are no temporary files of ours; neither is the link's target.
    ASSERT_TRUE(QDir().mkdir(in(".folder.vn-qv.vn-save-QQQQQQ")));
    saveFileAge(in(".folder.vn-qv.vn-save-QQQQQQ"), twoDays);
    ASSERT_TRUE(QFile::link(in("notes.txt"), in(".link.vn-qv.vn-save-LLLLLL")));
    saveFileAge(in(".link.vn-qv.vn-save-LLLLLL"), twoDays);

    const QString target = in("unit.vn-qv");
    VnSaveFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(file.writesInPlace());
    ASSERT_EQ(file.write(QByteArray("new bytes")), 9);
    QStringList temporary;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(QStringLiteral(".unit.vn-qv.vn-save-")))
            temporary.append(name);
    ASSERT_EQ(temporary.size(), 1);
    EXPECT_TRUE(VnSaveFile::isTemporaryName(temporary.first())) << temporary.first().toStdString();
    EXPECT_FALSE(QFile::exists(target)) << "the target is written only at the commit";
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(saveFileBytesOf(target), QByteArray("new bytes"));

    for (const Row& row : files) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QFileInfo::exists(in(row.name)), !row.removed);
    }
    EXPECT_TRUE(QFileInfo(in(".folder.vn-qv.vn-save-QQQQQQ")).isDir());
    EXPECT_TRUE(QFileInfo(in(".link.vn-qv.vn-save-LLLLLL")).isSymLink());
    EXPECT_EQ(saveFileBytesOf(in("notes.txt")), QByteArray("left over"));

    // A name too long to carry the marker is cut in the temporary file's name, not refused.
    const QString longName = in(QByteArray(240, 'n').append(".vn-qv").constData());
    VnSaveFile longFile(longName);
    ASSERT_TRUE(longFile.open(QIODevice::WriteOnly)) << longFile.errorString().toStdString();
    ASSERT_EQ(longFile.write(QByteArray("x")), 1);
    EXPECT_TRUE(longFile.commit());
    EXPECT_EQ(saveFileBytesOf(longName), QByteArray("x"));
}

// A folder that takes no new file: the writable file in it is written in place, cut to the new bytes, and
// given its old bytes back when the write fails or is given up. A trial opening changes nothing.
TEST(VnSaveFileTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("unit.pdf"));
    const QByteArray old(100, 'o');
    saveFileWrite(target, old);
    const ino_t inode = saveFileInode(target);
    ReadOnlyFolder readOnly(folder);
    ASSERT_TRUE(readOnly.holds());

    {
        SCOPED_TRACE("opened and given up");
        VnSaveFile trial(target);
        ASSERT_TRUE(trial.open(QIODevice::WriteOnly)) << trial.errorString().toStdString();
        EXPECT_TRUE(trial.writesInPlace());
    }
    EXPECT_EQ(saveFileBytesOf(target), old);
    {
        SCOPED_TRACE("written and cancelled");
        VnSaveFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(20, 'n')), 20);
        file.cancelWriting();
    }
    EXPECT_EQ(saveFileBytesOf(target), old);

    // A file-size limit cuts the write short past the old file's end, as a full disk would: the old bytes
    // come back. Run in a child so the limit binds no other test.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit cut{150, 150};
        setrlimit(RLIMIT_FSIZE, &cut);
        VnSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || !file.writesInPlace())
            _exit(2);
        const bool cutShort = file.write(QByteArray(300, 'n')) != 300;
        _exit(cutShort && !file.commit() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the cut write was committed, 2: not written in place";
    EXPECT_EQ(saveFileBytesOf(target), old);

    {
        SCOPED_TRACE("committed");
        VnSaveFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray("shorter")), 7);
        EXPECT_TRUE(file.commit()) << file.errorString().toStdString();
    }
    EXPECT_EQ(saveFileBytesOf(target), QByteArray("shorter"));
    EXPECT_EQ(saveFileInode(target), inode);

    // A new file there cannot be made at all, and says why.
    VnSaveFile fresh(QDir(folder).filePath(QStringLiteral("new.pdf")));
    EXPECT_FALSE(fresh.open(QIODevice::WriteOnly));
    EXPECT_FALSE(fresh.errorString().isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unit.pdf")});
}
