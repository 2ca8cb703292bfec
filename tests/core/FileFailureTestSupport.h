#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

// Sets or clears the immutable flag of a file or folder; false where the file system or the user may not.
inline bool vnSetImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// A folder in which nothing can be made or renamed: without write permission, and for a user whom
// permissions do not stop (root), also immutable. holds() tells whether the file system allowed that. The
// files already in it stay as writable as they were.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path)
        : m_path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (geteuid() == 0)
            m_immutable = vnSetImmutable(path, true);
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            vnSetImmutable(m_path, false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool holds() const
    {
        QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString m_path;
    bool m_immutable = false;
};

// A file that cannot be written: read-only, and for root also immutable.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString& path)
        : m_path(path)
        , m_permissions(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        if (geteuid() == 0)
            m_immutable = vnSetImmutable(path, true);
    }
    ~ReadOnlyFile()
    {
        if (m_immutable)
            vnSetImmutable(m_path, false);
        QFile::setPermissions(m_path, m_permissions);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool holds() const
    {
        QFile probe(m_path);
        return !probe.open(QIODevice::WriteOnly | QIODevice::Append);
    }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_immutable = false;
};

// A disk that takes no more bytes, for this process: the file-size limit, which binds root too, set to
// nothing. Writes past it fail (with the signal that would end the process ignored).
class FullDisk
{
public:
    FullDisk()
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_holds = ::getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        if (m_holds) {
            rlimit none = m_previous;
            none.rlim_cur = 0;
            m_holds = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        }
    }
    ~FullDisk()
    {
        if (m_holds)
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool holds() const { return m_holds; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_holds = false;
};
