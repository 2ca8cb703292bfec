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
// removing it (a crash, a kill), or whose process id now names another program or this one without this
// one keeping it, is stale and taken over. While another instance holds the file, the window takes the lock
// once that instance lets it go. The lock is named after the file its path leads to (through links, as a
// save writes), so that every name of one file finds the one lock.
class MHeldFile
{
public:
    // Who holds a file, as its lock tells.
    struct Holder
    {
        enum class Kind
        {
            // No lock, a stale one, a folder that takes none, or something else in the lock's place.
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
        // Whether its holder cannot be checked from here: taken over when the teacher says so.
        bool unchecked() const { return kind == Kind::unreadable || kind == Kind::otherComputer; }
    };

    // Why no lock file could be made at the last hold.
    struct LockProblem
    {
        enum class Reason
        {
            none,
            // Something that is not a lock file has the lock's name.
            inTheWay,
            folderRefuses,
            diskFull,
            nameTooLong
        };
        enum class Obstacle
        {
            folder,
            pipe,
            socket,
            device,
            // A symbolic link that leads to no file.
            brokenLink
        };
        Reason reason = Reason::none;
        // In the way: what is there, and its file name.
        Obstacle obstacle = Obstacle::folder;
        QString name;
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
    // Whether path names the file held: by another spelling, through links, or as another hard link of it.
    bool holds(const QString& path) const;
    bool locked() const { return m_lock != nullptr; }
    // Whether no lock file could be made at the last hold: another instance opening the file will not be
    // told.
    bool lockRefused() const { return m_problem.reason != LockProblem::Reason::none; }
    const LockProblem& lockProblem() const { return m_problem; }

    // The lock file beside the file at path; a long name's is cut, with a digest of the name that keeps it
    // the file's own.
    static QString lockPathFor(const QString& path);
    // The absolute path of the file that path leads to, through its links and its folders' links.
    static QString resolvedPath(const QString& path);

private:
    void retryLater();
    void retry();

    QString m_path;
    QString m_resolvedPath;
    // Of the file held, as the last hold found it: tells another hard link of it.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = -1;
    std::uint32_t m_digest = 0;
    // Null while another instance holds the file, or its folder takes no lock files.
    std::unique_ptr<QLockFile> m_lock;
    LockProblem m_problem;
    // Tries the lock again while another instance holds it.
    std::unique_ptr<QTimer> m_retry;
};
