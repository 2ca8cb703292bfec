#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QByteArray;
class QLockFile;
class QTimer;

// The assignment file a window has open. It keeps how the file was when the window last read or wrote it
// (its size and a digest of its bytes), so that a save can tell whether someone else has changed it since,
// and holds a lock file beside it, which tells other instances of the program that the file is open
// here. The lock goes with release() or the object; one left behind by an instance that ended without
// removing it (a crash, a kill), or whose process id now names another program, is stale and taken over.
// While another instance holds the file, the window takes the lock once that instance lets it go.
class MHeldFile
{
public:
    // Who holds a file, as its lock tells.
    struct Holder
    {
        enum class Kind
        {
            // No lock, a stale one, or a folder that takes none.
            nobody,
            // A running instance of this program on this computer.
            otherWindow,
            // A lock that is empty or cut, or cannot be read: its holder cannot be checked.
            unreadable,
            // A lock made on another computer, whose process cannot be checked from here.
            otherComputer
        };
        Kind kind = Kind::nobody;
        qint64 process = 0;
        QString host;
    };

    MHeldFile();
    ~MHeldFile();
    MHeldFile(const MHeldFile&) = delete;
    MHeldFile& operator=(const MHeldFile&) = delete;

    // Who holds the file at path, when not this object.
    Holder holderOf(const QString& path) const;
    // The file at path now holds bytes, just read or written: remembers how it is on disk and locks it,
    // unless another instance holds it. takeUnchecked takes over a lock whose holder cannot be checked (the
    // teacher was asked).
    void hold(const QString& path, const QByteArray& bytes, bool takeUnchecked = false);
    // Forgets the file and removes its lock.
    void release();
    // Whether the file was written by someone else since hold: its size or its bytes differ. The bytes are
    // read again even when the size and time agree: a file time counts milliseconds, in which two saves fit,
    // and the largest assignment reads in well under one. A file that has gone holds nothing to lose.
    bool changedOnDisk() const;
    const QString& path() const { return m_path; }
    bool locked() const { return m_lock != nullptr; }
    // Whether the folder took no lock file at the last hold: another instance opening the file there will
    // not be told.
    bool lockRefused() const { return m_lockRefused; }

    // The lock file beside the file at path.
    static QString lockPathFor(const QString& path);

private:
    void retryLater();
    void retry();

    QString m_path;
    qint64 m_size = -1;
    std::uint32_t m_digest = 0;
    // Null while another instance holds the file, or its folder takes no lock files.
    std::unique_ptr<QLockFile> m_lock;
    bool m_lockRefused = false;
    // Tries the lock again while another instance holds it.
    std::unique_ptr<QTimer> m_retry;
};
