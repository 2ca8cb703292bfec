#include "app/MHeldFile.h"

#include "core/VnDigest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>

namespace {

// A document stays open for hours: only a lock whose process has ended is stale, never an old one.
std::unique_ptr<QLockFile> lockFileFor(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(MHeldFile::lockPathFor(path));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

MHeldFile::MHeldFile() = default;

MHeldFile::~MHeldFile() = default;

QString MHeldFile::lockPathFor(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock"));
}

bool MHeldFile::heldElsewhere(const QString& path, qint64* process, QString* host) const
{
    if (m_lock && path == m_path)
        return false;
    // Taking the lock also clears a stale one; it is taken again for good once the file has been read.
    const std::unique_ptr<QLockFile> probe = lockFileFor(path);
    if (probe->tryLock(0) || probe->error() != QLockFile::LockFailedError)
        return false;
    qint64 holder = 0;
    QString holderHost;
    QString application;
    probe->getLockInfo(&holder, &holderHost, &application);
    if (process)
        *process = holder;
    if (host)
        *host = holderHost;
    return true;
}

void MHeldFile::hold(const QString& path, const QByteArray& bytes)
{
    if (path != m_path || !m_lock) {
        m_lock.reset();
        std::unique_ptr<QLockFile> lock = lockFileFor(path);
        if (lock->tryLock(0))
            m_lock = std::move(lock);
    }
    m_path = path;
    m_size = bytes.size();
    m_digest = vnAdler32(bytes);
}

void MHeldFile::release()
{
    m_lock.reset();
    m_path.clear();
    m_size = -1;
    m_digest = 0;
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
