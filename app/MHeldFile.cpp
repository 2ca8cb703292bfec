#include "app/MHeldFile.h"

#include "core/VnDigest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <QtCore/QTimer>

#include <signal.h>

#include <cerrno>

namespace {

using Holder = MHeldFile::Holder;
using Kind = MHeldFile::Holder::Kind;

// Often enough that an instance opening the file soon after the other let it go is told; cheap: a failed
// create and a read of a few bytes.
constexpr int retryIntervalMs = 2000;

// A document stays open for hours: only a lock whose process has ended is stale, never an old one.
std::unique_ptr<QLockFile> lockFileFor(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(MHeldFile::lockPathFor(path));
    lock->setStaleLockTime(0);
    return lock;
}

// Whether the running process is the program a lock names. Its executable tells, where this user may read
// it; another user's process (an X server, say) hides it but shows the name it was started under, cut to
// 15 bytes. Without either nothing tells it from this program.
bool processRunsProgram(qint64 process, const QString& program)
{
    const QString folder = QStringLiteral("/proc/%1/").arg(process);
    const QString executable = QFileInfo(folder + QStringLiteral("exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(executable).fileName() == program;
    QFile command(folder + QStringLiteral("comm"));
    if (!command.open(QIODevice::ReadOnly))
        return true;
    return command.read(64).trimmed() == program.toUtf8().left(15);
}

// Who the lock file at lockPath names, by the rule of this program rather than QLockFile's, which takes a
// lock whose process hides its executable (another user's) for stale. A lock always names its process,
// program and host: one without them is cut.
Holder holderIn(const QString& lockPath)
{
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return Holder{Kind::unreadable, 0, QString()};
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool numbered = false;
    const qint64 process = lines.size() > 3 ? lines.at(0).toLongLong(&numbered) : 0;
    if (!numbered || process <= 0 || lines.at(1).isEmpty() || lines.at(2).isEmpty())
        return Holder{Kind::unreadable, 0, QString()};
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
    // Made before the computer last started, or by a process that has ended: stale.
    const QByteArray bootId = lines.size() > 5 ? lines.at(4) : QByteArray();
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return holder;
    if (::kill(pid_t(process), 0) == -1 && errno == ESRCH)
        return holder;
    if (processRunsProgram(process, program))
        holder.kind = Kind::otherWindow;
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

// Takes the lock when it is free or stale; takeUnchecked takes one whose holder cannot be checked too.
// holder, when given, learns who keeps it otherwise. A lock there is judged here before QLockFile sees it.
Taking takeLock(QLockFile& lock, const QString& lockPath, bool takeUnchecked, Holder* holder)
{
    if (QFileInfo(lockPath).exists()) {
        const Holder found = holderIn(lockPath);
        if (holder)
            *holder = found;
        if (found.kind == Kind::otherWindow || (found.kind != Kind::nobody && !takeUnchecked))
            return Taking::heldElsewhere;
        // As QLockFile clears a stale lock: one instance at a time, and only while the lock says the same.
        QLockFile remover(lockPath + QStringLiteral(".rmlock"));
        if (!remover.tryLock(0))
            return remover.error() == QLockFile::LockFailedError ? Taking::heldElsewhere : Taking::refused;
        if (!sameHolder(holderIn(lockPath), found))
            return Taking::heldElsewhere;
        if (!lock.removeStaleLockFile())
            return Taking::refused;
        if (holder)
            *holder = Holder();
    }
    if (lock.tryLock(0))
        return Taking::taken;
    if (lock.error() != QLockFile::LockFailedError)
        return Taking::refused;
    // Another instance made one in between.
    if (holder)
        *holder = holderIn(lockPath);
    return Taking::heldElsewhere;
}

} // namespace

MHeldFile::MHeldFile() = default;

MHeldFile::~MHeldFile() = default;

QString MHeldFile::lockPathFor(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock"));
}

MHeldFile::Holder MHeldFile::holderOf(const QString& path) const
{
    if (m_lock && path == m_path)
        return Holder();
    // Taking the lock also clears a stale one; it is taken again for good once the file has been read.
    const std::unique_ptr<QLockFile> probe = lockFileFor(path);
    Holder holder;
    if (takeLock(*probe, lockPathFor(path), false, &holder) != Taking::heldElsewhere)
        return Holder();
    return holder;
}

void MHeldFile::hold(const QString& path, const QByteArray& bytes, bool takeUnchecked)
{
    if (path != m_path || !m_lock) {
        m_lock.reset();
        std::unique_ptr<QLockFile> lock = lockFileFor(path);
        const Taking taking = takeLock(*lock, lockPathFor(path), takeUnchecked, nullptr);
        m_lockRefused = taking == Taking::refused;
        if (taking == Taking::taken)
            m_lock = std::move(lock);
    }
    m_path = path;
    m_size = bytes.size();
    m_digest = vnAdler32(bytes);
    retryLater();
}

void MHeldFile::release()
{
    m_lock.reset();
    m_lockRefused = false;
    m_path.clear();
    m_size = -1;
    m_digest = 0;
    retryLater();
}

void MHeldFile::retryLater()
{
    const bool wanted = !m_path.isEmpty() && !m_lock && !m_lockRefused;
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
    std::unique_ptr<QLockFile> lock = lockFileFor(m_path);
    const Taking taking = takeLock(*lock, lockPathFor(m_path), false, nullptr);
    if (taking == Taking::taken)
        m_lock = std::move(lock);
    m_lockRefused = taking == Taking::refused;
    retryLater();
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
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return vnAdler32(file.readAll()) != m_digest;
}
