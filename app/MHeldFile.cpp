#include "app/MHeldFile.h"

#include "core/VnDigest.h"
#include "core/VnLog.h"
#include "core/VnSaveFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <limits>

namespace {

using Holder = MHeldFile::Holder;
using Kind = MHeldFile::Holder::Kind;

// Often enough that an instance opening the file soon after the other let it go is told; cheap: a failed
// create and a read of a few bytes.
constexpr int retryIntervalMs = 2000;

// The name of the program a process runs, as a lock names it: the file name of its executable, without the
// " (deleted)" the system adds once that file has been replaced (an upgrade) or removed. Empty where this
// user may not read it.
QString programOf(qint64 process)
{
    const QByteArray link = QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(process));
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0)
        return QString();
    target.truncate(length);
    const QByteArray deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(QFile::decodeName(target)).fileName();
}

// Whether the running process is the program a lock names. Its executable tells, where this user may read
// it; another user's process (an X server, say) hides it but shows the name it was started under, cut to
// 15 bytes. Without either nothing tells it from this program.
bool processRunsProgram(qint64 process, const QString& program)
{
    const QString executable = programOf(process);
    if (!executable.isEmpty())
        return executable == program;
    QFile command(QStringLiteral("/proc/%1/comm").arg(process));
    if (!command.open(QIODevice::ReadOnly))
        return true;
    return command.read(64).trimmed() == program.toUtf8().left(15);
}

bool sameEntry(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

MHeldFile::FlockCall& flockCall()
{
    static MHeldFile::FlockCall call = &::flock;
    return call;
}

// What a try at a flock found. Only "would block" tells that another holds the lock: any other error (a
// network disk without its lock service, one that takes exclusive locks only on writable descriptors) tells
// nothing either way.
enum class Flock
{
    taken,
    kept,
    unknown
};

Flock tryFlock(int descriptor, int operation)
{
    if (flockCall()(descriptor, operation | LOCK_NB) == 0)
        return Flock::taken;
    return errno == EWOULDBLOCK ? Flock::kept : Flock::unknown;
}

} // namespace

void MHeldFile::setFlockCall(FlockCall call)
{
    flockCall() = call ? call : &::flock;
}

// A lock file this object made, laid out as QLockFile lays its own (process id, program, host, host id, boot
// id), and locked as QLockFile keeps it locked: removed only while its name is still this file.
class MHeldFile::LockFile
{
public:
    ~LockFile()
    {
        if (stillOurs())
            ::unlink(QFile::encodeName(m_fileName).constData());
        ::close(m_descriptor);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Null with the error when none could be made: EEXIST when something has the name.
    static std::unique_ptr<LockFile> make(const QString& fileName, int* error)
    {
        const QByteArray name = QFile::encodeName(fileName);
        const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            *error = errno;
            return nullptr;
        }
        // Before a byte is written: another instance that finds it empty sees it kept, and waits for it. One
        // that looks at it meanwhile holds it shared for a moment. A disk whose locks do not answer leaves
        // the lock to be judged by its process, as everywhere on that disk.
        Flock locked = tryFlock(descriptor, LOCK_EX);
        for (int turn = 0; turn < 50 && locked == Flock::kept; ++turn) {
            QThread::msleep(1);
            locked = tryFlock(descriptor, LOCK_EX);
        }
        if (locked != Flock::taken)
            vnLog(MLogInfo, "Opening - the lock file %s could not be flock-locked", name.constData());
        const QByteArray bytes = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                 programOf(QCoreApplication::applicationPid()).toUtf8() + '\n' +
                                 QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() +
                                 '\n' + QSysInfo::bootUniqueId() + '\n';
        qsizetype done = 0;
        // A short write without an error is what a full disk gives.
        int writeError = ENOSPC;
        for (int turn = 0; turn < 64 && done < bytes.size(); ++turn) {
            const ssize_t written =
                ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                writeError = errno;
            if (written <= 0)
                break;
            done += written;
        }
        if (done < bytes.size()) {
            *error = writeError;
            ::unlink(name.constData());
            ::close(descriptor);
            return nullptr;
        }
        return std::unique_ptr<LockFile>(new LockFile(fileName, descriptor));
    }

    const QString& fileName() const { return m_fileName; }

    // Whether the lock's name still leads to this file: deleted (a clean-up tool) and perhaps made again by
    // another instance, it is not.
    bool stillOurs() const
    {
        struct stat made
        {
        };
        struct stat named
        {
        };
        return ::fstat(m_descriptor, &made) == 0 &&
               ::lstat(QFile::encodeName(m_fileName).constData(), &named) == 0 && sameEntry(made, named);
    }

private:
    LockFile(const QString& fileName, int descriptor)
        : m_fileName(fileName)
        , m_descriptor(descriptor)
    {
    }

    QString m_fileName;
    int m_descriptor = -1;
};

namespace {

// What has a lock's name, looked at without waiting on it: a pipe or a terminal there would hold the
// window until someone wrote to it, and QLockFile reads a lock with a blocking open.
struct LockEntry
{
    enum class State
    {
        absent,
        lockFile,
        unreadable,
        // Another user's, which this user may not read.
        othersUnreadable,
        inTheWay
    };
    State state = State::absent;
    MHeldFile::LockProblem::Obstacle obstacle = MHeldFile::LockProblem::Obstacle::folder;
    // A lock file's first bytes, and whether an open lock keeps it locked.
    QByteArray bytes;
    Flock keeping = Flock::unknown;
    bool kept() const { return keeping == Flock::kept; }
};

MHeldFile::LockProblem::Obstacle obstacleOf(mode_t mode)
{
    using Obstacle = MHeldFile::LockProblem::Obstacle;
    if (S_ISDIR(mode))
        return Obstacle::folder;
    if (S_ISFIFO(mode))
        return Obstacle::pipe;
    if (S_ISSOCK(mode))
        return Obstacle::socket;
    return Obstacle::device;
}

LockEntry inTheWay(MHeldFile::LockProblem::Obstacle obstacle)
{
    LockEntry entry;
    entry.state = LockEntry::State::inTheWay;
    entry.obstacle = obstacle;
    return entry;
}

LockEntry lookAtLock(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    LockEntry entry;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        struct stat link
        {
        };
        // A path with no room for the lock's name has no lock, and gets none.
        if (::lstat(name.constData(), &link) != 0) {
            entry.state = error == ENOENT || error == ENAMETOOLONG ? LockEntry::State::absent
                                                                   : LockEntry::State::unreadable;
            return entry;
        }
        struct stat target
        {
        };
        if (S_ISLNK(link.st_mode) && ::stat(name.constData(), &target) != 0)
            return inTheWay(MHeldFile::LockProblem::Obstacle::brokenLink);
        // A socket does not open.
        const mode_t mode = S_ISLNK(link.st_mode) ? target.st_mode : link.st_mode;
        if (!S_ISREG(mode))
            return inTheWay(obstacleOf(mode));
        entry.state = error == EACCES && link.st_uid != ::geteuid() ? LockEntry::State::othersUnreadable
                                                                    : LockEntry::State::unreadable;
        return entry;
    }
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        entry.state = LockEntry::State::unreadable;
        return entry;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return inTheWay(obstacleOf(status.st_mode));
    }
    entry.state = LockEntry::State::lockFile;
    entry.bytes.resize(4096);
    qsizetype done = 0;
    for (int turn = 0; turn < 64 && done < entry.bytes.size(); ++turn) {
        const ssize_t read = ::read(descriptor, entry.bytes.data() + done, size_t(entry.bytes.size() - done));
        if (read <= 0)
            break;
        done += read;
    }
    entry.bytes.truncate(done);
    // QLockFile keeps its lock file locked while it holds it.
    entry.keeping = tryFlock(descriptor, LOCK_SH);
    ::close(descriptor);
    return entry;
}

// The largest process id this system gives out.
qint64 largestProcessId()
{
    static const qint64 largest = [] {
        QFile limit(QStringLiteral("/proc/sys/kernel/pid_max"));
        bool numbered = false;
        const qint64 read =
            limit.open(QIODevice::ReadOnly) ? limit.read(32).trimmed().toLongLong(&numbered) : 0;
        const qint64 widest = std::numeric_limits<pid_t>::max();
        return numbered && read > 0 ? qMin(read, widest) : widest;
    }();
    return largest;
}

// Whether a lock's line can be a computer's or a start's id as QSysInfo gives them (a machine id, a boot
// id, a UUID): none, or hex digits with dashes, of about their length.
bool looksLikeId(const QByteArray& line)
{
    if (line.isEmpty())
        return true;
    if (line.size() < 16 || line.size() > 64)
        return false;
    for (const char digit : line) {
        if (!std::isxdigit(static_cast<unsigned char>(digit)) && digit != '-' && digit != '{' && digit != '}')
            return false;
    }
    return true;
}

// Who the lock file named, by the rule of this program rather than QLockFile's, which takes a lock whose
// process hides its executable (another user's) for stale. A lock always names its process, program and
// host: one without them is cut, and one whose process id no process can have was not made by a lock.
Holder holderIn(const LockEntry& entry)
{
    if (entry.state == LockEntry::State::absent)
        return Holder();
    if (entry.state == LockEntry::State::othersUnreadable)
        return Holder{Kind::otherUser, 0, QString()};
    if (entry.state != LockEntry::State::lockFile)
        return Holder{Kind::unreadable, 0, QString()};
    const QList<QByteArray> lines = entry.bytes.split('\n');
    bool numbered = false;
    const qint64 process = lines.size() > 3 ? lines.at(0).toLongLong(&numbered) : 0;
    // A lock kept locked has a live holder, even one that is still writing it.
    // Ids that no computer has tell a lock that no program wrote as a lock (damaged, or junk).
    const bool junk =
        (lines.size() > 4 && !looksLikeId(lines.at(3))) || (lines.size() > 5 && !looksLikeId(lines.at(4)));
    if (!numbered || process <= 0 || process > largestProcessId() || lines.at(1).isEmpty() ||
        lines.at(2).isEmpty() || junk)
        return Holder{entry.kept() ? Kind::otherWindow : Kind::unreadable, 0, QString()};
    const QString program = QString::fromUtf8(lines.at(1));
    Holder holder{Kind::nobody, process, QString::fromUtf8(lines.at(2))};
    // As QLockFile tells hosts apart: by their ids where both are known, else by their names.
    const QByteArray hostId = lines.size() > 4 ? lines.at(3) : QByteArray();
    const QByteArray ourHostId = QSysInfo::machineUniqueId();
    const bool sameHost = !hostId.isEmpty() && !ourHostId.isEmpty()
                              ? hostId == ourHostId
                              : holder.host == QSysInfo::machineHostName();
    if (!sameHost) {
        holder.kind = Kind::otherComputer;
        return holder;
    }
    // Only a live process keeps a lock locked, whatever its id now names; where locks answer, a lock that
    // none keeps is no window's, whatever process it names (a copy of another's).
    if (entry.kept()) {
        holder.kind = Kind::otherWindow;
        return holder;
    }
    if (entry.keeping == Flock::taken)
        return holder;
    // Made before the computer last started, or by a process that has ended: stale.
    const QByteArray bootId = lines.size() > 5 ? lines.at(4) : QByteArray();
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return holder;
    // This process made it only if it still keeps it (a copied folder, or an id given again, names it too).
    if (process == QCoreApplication::applicationPid())
        return holder;
    if (::kill(pid_t(process), 0) == -1 && errno == ESRCH)
        return holder;
    if (processRunsProgram(process, program))
        holder.kind = Kind::uncheckable;
    return holder;
}

bool sameHolder(const Holder& one, const Holder& other)
{
    return one.kind == other.kind && one.process == other.process && one.host == other.host;
}

enum class Taking
{
    taken,
    heldElsewhere,
    refused
};

using LockProblem = MHeldFile::LockProblem;

Taking refusedInTheWay(const LockEntry& entry, const QString& path, LockProblem* problem)
{
    problem->reason = LockProblem::Reason::inTheWay;
    problem->obstacle = entry.obstacle;
    problem->name = QFileInfo(path).fileName();
    return Taking::refused;
}

// Why no lock file could be made at lockPath, by the error of the attempt where it tells.
Taking refusedByFolder(const QString& lockPath, int error, LockProblem* problem)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(lockPath).absolutePath());
    const long longestName = ::pathconf(folder.constData(), _PC_NAME_MAX);
    struct statvfs disk
    {
    };
    const qsizetype remover = qsizetype(sizeof(".rmlock") - 1);
    if (error == ENOSPC || error == EDQUOT)
        problem->reason = LockProblem::Reason::diskFull;
    else if (QFile::encodeName(lockPath + QStringLiteral(".rmlock")).size() >= PATH_MAX)
        problem->reason = LockProblem::Reason::pathTooLong;
    else if (error == ENAMETOOLONG ||
             (longestName > 0 &&
              QFile::encodeName(QFileInfo(lockPath).fileName()).size() + remover > longestName))
        problem->reason = LockProblem::Reason::nameTooLong;
    else if (::statvfs(folder.constData(), &disk) == 0 &&
             (disk.f_bavail == 0 || (disk.f_files > 0 && disk.f_favail == 0)))
        problem->reason = LockProblem::Reason::diskFull;
    else
        problem->reason = LockProblem::Reason::folderRefuses;
    return Taking::refused;
}

// Removes the stale lock at lockPath, unless its holder keeps it locked after all or it is no longer the
// file looked at.
Taking removeStaleLock(const QString& lockPath, LockProblem* problem)
{
    const QByteArray name = QFile::encodeName(lockPath);
    // Writable where it may be: a network disk takes an exclusive lock only on a writable descriptor.
    constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
    int descriptor = ::open(name.constData(), O_RDWR | flags);
    if (descriptor < 0)
        descriptor = ::open(name.constData(), O_RDONLY | flags);
    const bool unreadable = descriptor < 0;
    struct stat opened
    {
    };
    if (descriptor >= 0) {
        // Where locks do not answer, what the lock names judged it stale.
        const bool free = ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
                          tryFlock(descriptor, LOCK_EX) != Flock::kept;
        struct stat named
        {
        };
        const bool same = ::lstat(name.constData(), &named) == 0 && sameEntry(opened, named);
        if (!free || !same) {
            ::close(descriptor);
            return Taking::heldElsewhere;
        }
    }
    const int removed = ::unlink(name.constData());
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (removed == 0 || error == ENOENT)
        return Taking::taken;
    struct stat folder
    {
    };
    struct stat lock
    {
    };
    if ((error == EPERM || error == EACCES) && ::lstat(name.constData(), &lock) == 0 &&
        ::stat(QFile::encodeName(QFileInfo(lockPath).absolutePath()).constData(), &folder) == 0 &&
        (folder.st_mode & S_ISVTX) != 0 && lock.st_uid != ::geteuid()) {
        // Unread, it may be an open window's as well as one left behind.
        problem->reason = unreadable ? LockProblem::Reason::othersLock : LockProblem::Reason::othersStaleLock;
        problem->name = QFileInfo(lockPath).fileName();
        return Taking::refused;
    }
    return refusedByFolder(lockPath, error, problem);
}

// What has the lock's name once its holder has written it: one just made is kept locked before its holder
// has written who it is.
LockEntry lookAtWrittenLock(const QString& lockPath)
{
    LockEntry entry = lookAtLock(lockPath);
    for (int turn = 0; turn < 50 && entry.state == LockEntry::State::lockFile && entry.kept() &&
                       holderIn(entry).process == 0;
         ++turn) {
        QThread::msleep(2);
        entry = lookAtLock(lockPath);
    }
    return entry;
}

// Who keeps another instance from the lock: the lock's holder, or the instance clearing it, whose lock of
// the clearing names it.
Holder holderFound(const LockEntry& entry)
{
    Holder found = holderIn(entry);
    if (found.kind == Kind::nobody)
        found = Holder{Kind::otherWindow, 0, QString()};
    return found;
}

// Makes the lock when it is free or stale; takeUnchecked takes one whose holder cannot be checked too.
// holder, when given, learns who keeps it otherwise; problem, why it was refused. What is there (the lock and
// the one that guards its removal) is judged here before anything reads it.
Taking takeLock(const QString& lockPath, bool takeUnchecked, std::unique_ptr<MHeldFile::LockFile>* made,
                Holder* holder, LockProblem* problem)
{
    Holder found;
    const LockEntry entry = lookAtWrittenLock(lockPath);
    if (entry.state == LockEntry::State::inTheWay)
        return refusedInTheWay(entry, lockPath, problem);
    if (entry.state != LockEntry::State::absent) {
        found = holderIn(entry);
        if (holder)
            *holder = found;
        if (found.kind == Kind::otherWindow || (found.kind != Kind::nobody && !takeUnchecked))
            return Taking::heldElsewhere;
        // As QLockFile clears a stale lock: one instance at a time, and only while the lock says the same.
        const QString removerPath = lockPath + QStringLiteral(".rmlock");
        const LockEntry removerEntry = lookAtLock(removerPath);
        if (removerEntry.state == LockEntry::State::inTheWay)
            return refusedInTheWay(removerEntry, removerPath, problem);
        QLockFile remover(removerPath);
        if (!remover.tryLock(0)) {
            if (remover.error() != QLockFile::LockFailedError)
                return refusedByFolder(lockPath, 0, problem);
            if (holder)
                *holder = holderFound(lookAtWrittenLock(removerPath));
            return Taking::heldElsewhere;
        }
        const LockEntry again = lookAtLock(lockPath);
        if (again.state == LockEntry::State::inTheWay)
            return refusedInTheWay(again, lockPath, problem);
        if (again.state != LockEntry::State::absent) {
            const Holder now = holderIn(again);
            if (!sameHolder(now, found) || now.kind == Kind::otherWindow) {
                if (holder)
                    *holder = holderFound(again);
                return Taking::heldElsewhere;
            }
            const Taking removed = removeStaleLock(lockPath, problem);
            if (removed != Taking::taken) {
                if (removed == Taking::heldElsewhere && holder)
                    *holder = holderFound(lookAtWrittenLock(lockPath));
                return removed;
            }
        }
        if (holder)
            *holder = Holder();
    }
    int error = 0;
    *made = MHeldFile::LockFile::make(lockPath, &error);
    if (*made)
        return Taking::taken;
    if (error != EEXIST)
        return refusedByFolder(lockPath, error, problem);
    // Another instance made one in between.
    const LockEntry another = lookAtWrittenLock(lockPath);
    if (another.state == LockEntry::State::inTheWay)
        return refusedInTheWay(another, lockPath, problem);
    if (holder)
        *holder = holderFound(another);
    return Taking::heldElsewhere;
}

} // namespace

MHeldFile::MHeldFile() = default;

MHeldFile::~MHeldFile() = default;

QString MHeldFile::resolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString MHeldFile::lockPathFor(const QString& path)
{
    const QFileInfo info(resolvedPath(path));
    const QString name = info.fileName();
    const QString suffix = QStringLiteral(".lock");
    // Room is left for the name of the lock that guards a stale one's removal.
    const qsizetype longest = NAME_MAX - qsizetype(sizeof(".lock.rmlock") - 1) - 1;
    if (QFile::encodeName(name).size() <= longest)
        return info.dir().filePath(QLatin1Char('.') + name + suffix);
    const QByteArray digest = vnSha256(QFile::encodeName(name)).left(6).toHex();
    return info.dir().filePath(QLatin1Char('.') + VnSaveFile::keptName(name) + QLatin1Char('.') +
                               QString::fromLatin1(digest) + suffix);
}

bool MHeldFile::holds(const QString& path) const
{
    if (m_path.isEmpty() || path.isEmpty())
        return false;
    if (path == m_path || resolvedPath(path) == m_resolvedPath)
        return true;
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && quint64(status.st_dev) == m_device &&
           quint64(status.st_ino) == m_inode;
}

bool MHeldFile::mayBeOpenUnderOtherNames(const QString& path) const
{
    if (!VnSaveFile::hasOtherNames(path))
        return false;
    // Only the file held, under the name it is held by, is known to be open here: another of its names may be
    // open elsewhere, and so may the held name once it names another file.
    struct stat status
    {
    };
    const bool heldFile = !m_path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
                          quint64(status.st_dev) == m_device && quint64(status.st_ino) == m_inode;
    return !(heldFile && resolvedPath(path) == m_resolvedPath);
}

MHeldFile::Holder MHeldFile::holderOf(const QString& path) const
{
    if (m_lock && holds(path))
        return Holder();
    // Taking the lock also clears a stale one.
    std::unique_ptr<LockFile> probe;
    Holder holder;
    LockProblem problem;
    if (takeLock(lockPathFor(path), false, &probe, &holder, &problem) != Taking::heldElsewhere)
        return Holder();
    return holder;
}

MHeldFile::Holder MHeldFile::claim(const QString& path)
{
    dropClaim();
    const QString lockPath = lockPathFor(path);
    if (m_lock && m_lock->fileName() == lockPath)
        return Holder();
    Holder holder;
    LockProblem problem;
    if (takeLock(lockPath, false, &m_claim, &holder, &problem) != Taking::heldElsewhere)
        return Holder();
    return holder;
}

void MHeldFile::dropClaim()
{
    m_claim.reset();
}

void MHeldFile::hold(const QString& path, const QByteArray& bytes, bool takeUnchecked)
{
    // The lock goes with the name: another hard link of the file has its own.
    const QString lockPath = lockPathFor(path);
    if (!m_lock || m_lock->fileName() != lockPath) {
        m_lock.reset();
        m_problem = LockProblem();
        if (m_claim && m_claim->fileName() == lockPath)
            m_lock = std::move(m_claim);
        else
            takeLock(lockPath, takeUnchecked, &m_lock, nullptr, &m_problem);
    }
    dropClaim();
    m_path = path;
    m_resolvedPath = resolvedPath(path);
    struct stat status
    {
    };
    const bool found = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    m_device = found ? quint64(status.st_dev) : 0;
    m_inode = found ? quint64(status.st_ino) : 0;
    m_size = bytes.size();
    m_digest = vnAdler32(bytes);
    retryLater();
}

void MHeldFile::release()
{
    m_lock.reset();
    m_problem = LockProblem();
    m_path.clear();
    m_resolvedPath.clear();
    m_device = 0;
    m_inode = 0;
    m_size = -1;
    m_digest = 0;
    retryLater();
}

void MHeldFile::retryLater()
{
    const bool wanted =
        !m_path.isEmpty() && !m_lock && (!lockRefused() || m_problem.reason == LockProblem::Reason::diskFull);
    if (!wanted) {
        if (m_retry)
            m_retry->stop();
        return;
    }
    if (!m_retry) {
        m_retry = std::make_unique<QTimer>();
        m_retry->setInterval(retryIntervalMs);
        QObject::connect(m_retry.get(), &QTimer::timeout, m_retry.get(), [this] { retry(); });
    }
    if (!m_retry->isActive())
        m_retry->start();
}

void MHeldFile::retry()
{
    m_problem = LockProblem();
    takeLock(lockPathFor(m_path), false, &m_lock, nullptr, &m_problem);
    retryLater();
}

bool MHeldFile::isOwnPath(const QString& path)
{
    QString name = QFileInfo(path).absoluteFilePath();
    // Each turn follows one link; a loop of links ends where the system gives up too.
    for (int turn = 0; turn < 40; ++turn) {
        const QFileInfo info(name);
        const QString folder = resolvedPath(info.absolutePath());
        struct statfs system
        {
        };
        constexpr long processFileSystem = 0x9fa0;
        if (::statfs(QFile::encodeName(folder).constData(), &system) == 0 &&
            long(system.f_type) == processFileSystem)
            return false;
        if (!info.isSymLink())
            return true;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return true;
        name = QDir(folder).absoluteFilePath(target);
    }
    return true;
}

bool MHeldFile::changedOnDisk() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    if (!info.exists())
        return false;
    if (info.size() != m_size)
        return true;
    // A file that may be written but not read tells only its size.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return vnAdler32(file.readAll()) != m_digest;
}
