#include "core/VnSaveFile.h"

#include "core/FileFailureTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <grp.h>
#include <memory>
#include <vector>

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

// Saves bytes to target in a child under a file-size limit of 150 bytes, which cuts a longer write short as a
// full disk would, and binds no other test: 0 when the save failed, 1 when it was committed, 2 when the file
// did not open (or, with inPlace, was not written in place).
int saveFileCutShort(const QString& target, const QByteArray& bytes, bool inPlace)
{
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit cut{150, 150};
        setrlimit(RLIMIT_FSIZE, &cut);
        VnSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || (inPlace && !file.writesInPlace()))
            _exit(2);
        const bool cutShort = file.write(bytes) != bytes.size();
        _exit(cutShort && !file.commit() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

ino_t saveFileInode(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

namespace {

// Keeps a file flock-locked, as a save keeps its temporary file while it writes it.
class SaveFileKeeper
{
public:
    explicit SaveFileKeeper(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
    }
    ~SaveFileKeeper()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    SaveFileKeeper(const SaveFileKeeper&) = delete;
    SaveFileKeeper& operator=(const SaveFileKeeper&) = delete;
    bool locked() const { return m_locked; }

private:
    int m_descriptor = -1;
    bool m_locked = false;
};

} // namespace

// A temporary file a kill left behind is known as ours by its name, and the next save in its folder removes
// it once no save can still be writing it; nothing else in the folder goes, nor one another save keeps
// locked, however old its time, nor one of the same file made a moment ago, before its save locked it.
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
        bool locked = false;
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
        {".other.pdf.vn-save-Locked", twoDays, false, true},
        {".unit.vn-qv.vn-save-Locked", twoDays, false, true},
        {".unit.vn-qv.vn-save-Locke2", 60, false, true},
        {".unit.vn-qv.vn-save-Loose2", 60, true},
        // Its time a second ahead, so that a slow turn between making it and the save does not age it.
        {".unit.vn-qv.vn-save-JustMd", -1, false},
    };
    std::vector<std::unique_ptr<SaveFileKeeper>> keepers;
    for (const Row& row : files) {
        saveFileWrite(in(row.name), QByteArray("left over"));
        saveFileAge(in(row.name), row.age);
        if (row.locked) {
            keepers.push_back(std::make_unique<SaveFileKeeper>(in(row.name)));
            ASSERT_TRUE(keepers.back()->locked()) << row.name;
        }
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
    temporary.removeIf([&](const QString& name) {
        return std::any_of(std::begin(files), std::end(files),
                           [&](const Row& row) { return name == QString::fromUtf8(row.name); });
    });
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
    EXPECT_EQ(saveFileCutShort(target, QByteArray(300, 'n'), true), 0)
        << "1: the cut write was committed, 2: not written in place";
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

namespace {

// What a name leads to, as a letter: f a file, p a pipe, c a device, s a socket, - nothing.
char saveFileKind(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return '-';
    if (S_ISREG(status.st_mode))
        return 'f';
    if (S_ISFIFO(status.st_mode))
        return 'p';
    if (S_ISCHR(status.st_mode))
        return 'c';
    return S_ISSOCK(status.st_mode) ? 's' : '?';
}

QStringList saveFileTemporaries(const QString& folder)
{
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (VnSaveFile::isTemporaryName(name))
            found.append(name);
    return found;
}

} // namespace

// A save replaces only a regular file: a pipe, a device or a socket, named or reached through links, is
// refused before anything is written, and stays what it was.
TEST(VnSaveFileTest, OnlyARegularFileIsReplaced)
{
    QTemporaryDir folder;
    const auto in = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(in("pipe")).constData(), 0600), 0);
    // A device of the test's own, the system's null device's numbers; only root may make one.
    const bool device =
        ::mknod(QFile::encodeName(in("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(in("socket"));
    ASSERT_LT(size_t(socketName.size()), sizeof(address.sun_path));
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(QFile::link(in("pipe"), in("quiz.vn-qv")));
    ASSERT_TRUE(QFile::link(in("quiz.vn-qv"), in("twice.vn-qv")));
    ASSERT_TRUE(QFile::link(in("socket"), in("socket.pdf")));
    if (device) {
        ASSERT_TRUE(QFile::link(in("device"), in("device.vn-qv")));
    }

    struct Row
    {
        const char* name;
        const char* target;
        char kind;
    };
    const Row rows[] = {
        {"a pipe", "pipe", 'p'},
        {"a link to a pipe", "quiz.vn-qv", 'p'},
        {"a link to a link to a pipe", "twice.vn-qv", 'p'},
        {"a link to a socket", "socket.pdf", 's'},
        {"a device", "device", 'c'},
        {"a link to a device", "device.vn-qv", 'c'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.kind == 'c' && !device)
            continue;
        VnSaveFile file(in(row.target));
        EXPECT_FALSE(file.open(QIODevice::WriteOnly)) << "opened to replace";
        EXPECT_EQ(file.errorString(), QStringLiteral("%1 is not a file.").arg(QString::fromUtf8(row.target)));
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(saveFileKind(in(row.target)), row.kind) << "the node was replaced";
        EXPECT_TRUE(saveFileTemporaries(folder.path()).isEmpty());
    }
    ::close(socket);
    EXPECT_FALSE(VnSaveFile::leadsToOtherThanFile(folder.path()));
    EXPECT_FALSE(VnSaveFile::leadsToOtherThanFile(in("missing.vn-qv")));
    if (!device)
        std::printf("[ NOTE     ] no device could be made here: only the other rows ran\n");
}

// A file of two names (hard links) keeps both when saved through either, or through a link to one: both
// read the new bytes, the file is the one it was, and a write cut short leaves both with the old bytes.
TEST(VnSaveFileTest, AFileOfTwoNamesKeepsBoth)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.vn-qv"));
    const QString second = folder.filePath(QStringLiteral("second.vn-qv"));
    const QString link = folder.filePath(QStringLiteral("link.vn-qv"));
    saveFileWrite(first, QByteArray(100, 'o'));
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    ASSERT_TRUE(QFile::link(second, link));
    ASSERT_TRUE(QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const ino_t inode = saveFileInode(first);
    struct Row
    {
        const char* name;
        QString through;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"through the first, longer", first, QByteArray(300, 'a')},
        {"through the second, shorter", second, QByteArray("short")},
        {"through a link to the second", link, QByteArray(50, 'l')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VnSaveFile file(row.through);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        ASSERT_EQ(file.write(row.bytes), row.bytes.size());
        EXPECT_EQ(saveFileBytesOf(first), saveFileBytesOf(second)) << "written before the commit";
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
        EXPECT_EQ(saveFileBytesOf(first), row.bytes);
        EXPECT_EQ(saveFileBytesOf(second), row.bytes);
        EXPECT_EQ(saveFileInode(first), inode);
        EXPECT_EQ(saveFileInode(second), inode);
        struct stat status
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode_t(0640));
        EXPECT_TRUE(saveFileTemporaries(folder.path()).isEmpty());
    }

    // The new bytes do not fit under a file-size limit: the old stay under both names. In a child, so that
    // the limit binds no other test.
    const QByteArray before = saveFileBytesOf(first);
    EXPECT_EQ(saveFileCutShort(second, QByteArray(400, 'n'), false), 0)
        << "1: the cut write was committed, 2: not opened";
    EXPECT_EQ(saveFileBytesOf(first), before);
    EXPECT_EQ(saveFileBytesOf(second), before);
    EXPECT_TRUE(saveFileTemporaries(folder.path()).isEmpty());
}

// Whether a name leads to a file of other names is asked of the file it leads to, through its links.
TEST(VnSaveFileTest, OtherNamesAreThoseOfTheFileANameLeadsTo)
{
    QTemporaryDir folder;
    const auto in = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    saveFileWrite(in("first.vn-qv"), QByteArray("two names"));
    ASSERT_EQ(::link(QFile::encodeName(in("first.vn-qv")).constData(),
                     QFile::encodeName(in("second.vn-qv")).constData()),
              0);
    saveFileWrite(in("lone.vn-qv"), QByteArray("one name"));
    ASSERT_TRUE(QFile::link(in("second.vn-qv"), in("link.vn-qv")));
    ASSERT_TRUE(QFile::link(in("lone.vn-qv"), in("lone link.vn-qv")));
    const struct
    {
        const char* name;
        bool otherNames;
    } rows[] = {
        {"first.vn-qv", true}, {"second.vn-qv", true},     {"link.vn-qv", true},
        {"lone.vn-qv", false}, {"lone link.vn-qv", false}, {"missing.vn-qv", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VnSaveFile::hasOtherNames(in(row.name)), row.otherNames);
    }
}

// A save keeps its temporary file open, and so locked, until it has renamed or removed it: closed a moment
// before, its lock released, another save's sweep could take it for a leftover. The folder's events tell the
// order: the first that names the temporary file is its rename or its removal, never its close.
TEST(VnSaveFileTest, ATemporaryFileStaysLockedUntilItIsRenamedOrRemoved)
{
    QTemporaryDir folder;
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const auto closed = qScopeGuard([watch] { ::close(watch); });
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(),
                                  IN_CLOSE_WRITE | IN_MOVED_FROM | IN_DELETE),
              0);
    const QString target = folder.filePath(QStringLiteral("unit.vn-qv"));
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "committed" : "given up");
        {
            VnSaveFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
            ASSERT_EQ(file.write(QByteArray("new bytes")), 9);
            if (committed)
                ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
            else
                file.cancelWriting();
        }
        uint32_t first = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t length = 0; (length = ::read(watch, events, sizeof(events))) > 0;) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (first == 0 && event->len > 0 &&
                    VnSaveFile::isTemporaryName(QFile::decodeName(event->name)))
                    first = event->mask;
                at += sizeof(inotify_event) + event->len;
            }
        }
        EXPECT_NE(first, 0u) << "no event named the temporary file";
        EXPECT_EQ(first & IN_CLOSE_WRITE, 0u)
            << "closed before it was " << (committed ? "renamed" : "removed");
    }
}

// A name that leads round a loop of links is refused, the links kept; a chain of links, relative ones from
// their own folders and through a folder's link, is followed to the file it names, every link kept.
TEST(VnSaveFileTest, LinksAreFollowedAsTheSystemFollowsThemAndALoopIsRefused)
{
    QTemporaryDir folder;
    const auto in = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    ASSERT_TRUE(QDir().mkpath(in("deep/inner")));
    ASSERT_TRUE(QDir().mkdir(in("sub")));
    const auto link = [&](const char* target, const char* name) {
        ASSERT_EQ(::symlink(target, QFile::encodeName(in(name)).constData()), 0) << name;
    };
    link("round.vn-qv", "loop.vn-qv");
    link("loop.vn-qv", "round.vn-qv");
    link("sub/b.vn-qv", "a.vn-qv");
    link("../c.vn-qv", "sub/b.vn-qv");
    link("deep/inner", "inner");
    // The system takes "inner/.." as "deep", not as the folder the link is in.
    link("inner/../d.vn-qv", "through.pdf");
    saveFileWrite(in("c.vn-qv"), QByteArray("old"));

    for (const char* name : {"loop.vn-qv", "round.vn-qv"}) {
        SCOPED_TRACE(name);
        VnSaveFile file(in(name));
        EXPECT_FALSE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.errorString(), QStringLiteral("The name leads round a loop of symbolic links."));
        EXPECT_TRUE(QFileInfo(in("loop.vn-qv")).isSymLink());
        EXPECT_TRUE(QFileInfo(in("round.vn-qv")).isSymLink());
    }
    const struct
    {
        const char* name;
        const char* file;
    } rows[] = {
        {"a.vn-qv", "c.vn-qv"},
        {"through.pdf", "deep/d.vn-qv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        VnSaveFile file(in(row.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        ASSERT_EQ(file.write(QByteArray(row.name)), qint64(qstrlen(row.name)));
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
        EXPECT_EQ(saveFileBytesOf(in(row.file)), QByteArray(row.name));
    }
    for (const char* name : {"a.vn-qv", "sub/b.vn-qv", "inner", "through.pdf"})
        EXPECT_TRUE(QFileInfo(in(name)).isSymLink()) << name << " was replaced";
    EXPECT_FALSE(QFileInfo::exists(in("d.vn-qv")));
    EXPECT_TRUE(saveFileTemporaries(folder.path()).isEmpty());
}

namespace {

constexpr uid_t saveFileNobody = 65534;

// Runs work in a child as a user whom permissions bind (nobody, when this is root, the paths handed to it
// first), with a file-size limit of 150 bytes when limited: the child's exit status; 99 when it could not
// become that user, -1 when it did not end by itself.
int saveFileInChildBoundByPermissions(const QStringList& handedOver, bool limited,
                                      const std::function<int()>& work)
{
    const bool root = geteuid() == 0;
    for (const QString& path : handedOver)
        if (root && ::lchown(QFile::encodeName(path).constData(), saveFileNobody, saveFileNobody) != 0)
            return 99;
    const pid_t child = fork();
    if (child == 0) {
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(saveFileNobody) != 0 || ::setuid(saveFileNobody) != 0))
            _exit(99);
        signal(SIGXFSZ, SIG_IGN);
        rlimit cut{150, 150};
        if (limited)
            setrlimit(RLIMIT_FSIZE, &cut);
        _exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// Written in place, a file that may be written but not read cannot get its old bytes back: a write cut
// short says it is damaged, not that it was left as it was. All its names read what was written, so none is
// said to keep the old bytes.
TEST(VnSaveFileTest, AFileWrittenInPlaceThatCannotBePutBackIsToldAsDamaged)
{
    QTemporaryDir root;
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ExeGroup | QFile::ExeOther));
    const QString folder = root.filePath(QStringLiteral("shut"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("unit.vn-qv"));
    const QString other = QDir(folder).filePath(QStringLiteral("other.vn-qv"));
    saveFileWrite(target, QByteArray(100, 'o'));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    ASSERT_TRUE(QFile::setPermissions(target, QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    const auto reopened = qScopeGuard(
        [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    // 0 when the save went as the row expects; 2 not written in place, 3 said to leave other names, 4 the
    // wrong words (written to the error stream).
    const auto save = [&](const QByteArray& bytes, bool cutShort) {
        VnSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || !file.writesInPlace())
            return 2;
        if (file.leavesOtherNames())
            return 3;
        const bool written = file.write(bytes) == bytes.size() && file.commit();
        const QString expected = QStringLiteral("The file would be larger than this system lets a file be: "
                                                "unit.vn-qv is damaged: part of it was written over, and its "
                                                "old bytes could not be put back.");
        if (cutShort && file.errorString() != expected) {
            std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
            return 4;
        }
        return written == !cutShort ? 0 : 5;
    };
    const int cut = saveFileInChildBoundByPermissions({folder, target}, true,
                                                      [&] { return save(QByteArray(300, 'n'), true); });
    if (cut == 99)
        GTEST_SKIP() << "no user whom permissions bind could be taken here";
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(saveFileInChildBoundByPermissions({}, false, [&] { return save(QByteArray("new"), false); }),
              0);
    EXPECT_EQ(saveFileBytesOf(other), QByteArray("new"));
}

// A name's bytes read in a message as the file system spells them: text as text, every other byte, and those
// of a character that would act on the message's text (a control character, a mark of its direction), as
// \xNN.
TEST(VnSaveFileTest, ANameIsSpelledAsTheFileSystemHasIt)
{
    struct Row
    {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    const Row rows[] = {
        {"plain", "unit 3.vn-qv", QStringLiteral("unit 3.vn-qv")},
        {"text beyond ASCII", "caf\xc3\xa9 \xe2\x88\x9a.vn-qv",
         QString::fromUtf8("caf\xc3\xa9 \xe2\x88\x9a.vn-qv")},
        {"Latin-1 bytes", "caf\xe9\xff.vn-qv", QStringLiteral("caf\\xE9\\xFF.vn-qv")},
        {"a sequence cut short", "a\xe2\x88", QStringLiteral("a\\xE2\\x88")},
        {"an overlong slash",
         "a\xc0\xaf"
         "b",
         QStringLiteral("a\\xC0\\xAFb")},
        {"a control character", "line\nbreak", QStringLiteral("line\\x0Abreak")},
        {"a control character of two bytes", "next\xc2\x85line", QStringLiteral("next\\xC2\\x85line")},
        {"a right-to-left override",
         "a\xe2\x80\xae"
         "fdp.vn-qv",
         QStringLiteral("a\\xE2\\x80\\xAEfdp.vn-qv")},
        {"the replacement mark itself", "\xef\xbf\xbd", QString(QChar::ReplacementCharacter)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VnSaveFile::spelledName(row.bytes).toStdString(), row.expected.toStdString());
    }
}
