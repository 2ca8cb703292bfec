#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QByteArray;
class QLockFile;

// The assignment file a window has open. It keeps how the file was when the window last read or wrote it
// (its size and a digest of its bytes), so that a save can tell whether someone else has changed it since,
// and holds a lock file beside it, which tells other instances of the program that the file is open
// here. The lock goes with release() or the object; one left behind by an instance that ended without
// removing it (a crash, a kill) is stale and taken over.
class MHeldFile
{
public:
    MHeldFile();
    ~MHeldFile();
    MHeldFile(const MHeldFile&) = delete;
    MHeldFile& operator=(const MHeldFile&) = delete;

    // Whether another running instance holds the file at path, and if so which (process id and host);
    // false too where the folder takes no lock files.
    bool heldElsewhere(const QString& path, qint64* process = nullptr, QString* host = nullptr) const;
    // The file at path now holds bytes, just read or written: remembers how it is on disk and locks it,
    // unless another instance holds it.
    void hold(const QString& path, const QByteArray& bytes);
    // Forgets the file and removes its lock.
    void release();
    // Whether the file was written by someone else since hold: its size or its bytes differ. The bytes are
    // read again even when the size and time agree: a file time counts milliseconds, in which two saves fit,
    // and the largest assignment reads in well under one. A file that has gone holds nothing to lose.
    bool changedOnDisk() const;
    const QString& path() const { return m_path; }
    bool locked() const { return m_lock != nullptr; }

    // The lock file beside the file at path.
    static QString lockPathFor(const QString& path);

private:
    QString m_path;
    qint64 m_size = -1;
    std::uint32_t m_digest = 0;
    // Null while another instance holds the file, or its folder takes no lock files.
    std::unique_ptr<QLockFile> m_lock;
};
