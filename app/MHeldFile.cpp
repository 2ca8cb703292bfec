#include "app/MHeldFile.h"

#include "core/VnDigest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <QtCore/QTimer>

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

// What a lock another holder has says of it. A lock always names its host: one without is cut.
Holder holderIn(const QLockFile& lock)
{
    Holder holder;
    QString application;
    if (!lock.getLockInfo(&holder.process, &holder.host, &application) || holder.host.isEmpty() ||
        application.isEmpty())
        return Holder{Kind::unreadable, 0, QString()};
    if (holder.host != QSysInfo::machineHostName())
        holder.kind = Kind::otherComputer;
    else if (processRunsProgram(holder.process, application))
        holder.kind = Kind::otherWindow;
    return holder;
}

bool sameHolder(const Holder& one, const Holder& other)
{
    return one.kind == other.kind && one.process == other.process && one.host == other.host;
}

// Takes the lock when it is free or stale; takeUnchecked takes one whose holder cannot be checked too.
// holder, when given, learns who keeps it otherwise.
bool takeLock(QLockFile& lock, const QString& lockPath, bool takeUnchecked, Holder* holder)
{
    if (lock.tryLock(0))
        return true;
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    const Holder found = holderIn(lock);
    if (holder)
        *holder = found;
    if (found.kind == Kind::otherWindow || (found.kind != Kind::nobody && !takeUnchecked))
        return false;
    // As QLockFile clears a stale lock: one instance at a time, and only while the lock says the same.
    QLockFile remover(lockPath + QStringLiteral(".rmlock"));
    if (!remover.tryLock(0) || !sameHolder(holderIn(lock), found) || !lock.removeStaleLockFile())
        return false;
    if (holder)
        *holder = Holder();
    return lock.tryLock(0);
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
    if (takeLock(*probe, lockPathFor(path), false, &holder))
        return Holder();
    return holder;
}

void MHeldFile::hold(const QString& path, const QByteArray& bytes, bool takeUnchecked)
{
    if (path != m_path || !m_lock) {
        m_lock.reset();
        std::unique_ptr<QLockFile> lock = lockFileFor(path);
        const bool taken = takeLock(*lock, lockPathFor(path), takeUnchecked, nullptr);
        m_lockRefused = !taken && lock->error() != QLockFile::LockFailedError;
        if (taken)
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
    if (takeLock(*lock, lockPathFor(m_path), false, nullptr))
        m_lock = std::move(lock);
    else
        m_lockRefused = lock->error() != QLockFile::LockFailedError;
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
