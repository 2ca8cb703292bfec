#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QByteArray;
class QTimer;

// The assignment file a window has open. It keeps how the file was when the window last read or wrote it
// (its size and a digest of its bytes), so that a save can tell whether someone else has changed it since,
// and holds a lock file beside it, which tells other instances of the program that the file is open
// here. The lock goes with release() or the object, and only while its name is still the file this object
// made: another instance's lock made after ours was deleted is left alone. One whose holder keeps it locked
// is live whatever it names; one left behind by an instance that ended without removing it (a crash, a
// kill), or whose process id now names another program or this one without this one keeping it, or that
// no process keeps locked where file locks answer (a copy), is stale and taken over. While another instance
// holds the file, or its disk is full, the window takes the lock once it can. The lock is named after the
// file its path leads to (through links, as a save writes), so that every name of one file finds the one
// lock.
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
            otherComputer,
            // A lock whose process runs this program, on a disk whose file locks do not answer (a network
            // disk without its lock service): nothing tells whether that window still holds the file.
            uncheckable,
            // Another user's lock that this user may not read, perhaps of an open window.
            otherUser
        };
        Kind kind = Kind::nobody;
        qint64 process = 0;
        QString host;
        // Whether its holder cannot be checked from here: taken over when the teacher says so.
        bool unchecked() const { return kind != Kind::nobody && kind != Kind::otherWindow; }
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
            nameTooLong,
            // The file's path, with the lock's name in place of its own, is longer than a path may be.
            pathTooLong,
            // A stale lock of another user's that the folder (a shared one, whose sticky bit keeps each
            // user's files that user's) lets nobody else remove.
            othersStaleLock,
            // Another user's lock, unreadable here and so perhaps of an open window, that such a folder
            // lets nobody else remove.
            othersLock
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
    // Takes the lock of the file at path before the file is read, and keeps it for the hold that follows, so
    // that no other instance can take it in between: who holds it instead (nobody when taken, or when no
    // lock can be made, which hold tells). The claim goes with the next hold or dropClaim.
    Holder claim(const QString& path);
    void dropClaim();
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
    // Whether another window may have path open under another of its names (hard links), which the lock of
    // this name does not tell: a file of several names, unless it is the file held under the name it is held
    // by (another of its names, or the held name made a name of another file, may be open elsewhere).
    bool mayBeOpenUnderOtherNames(const QString& path) const;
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
    // Whether path names a file in a folder, where a save can put a file beside it: not a process's open
    // file reached through /proc (/dev/stdin, /dev/fd/3), whose name leads to no folder of its own.
    static bool isOwnPath(const QString& path);

    // A lock file this program made.
    class LockFile;

    // The call that flock-locks a lock file; a test replaces it to play a disk whose locks misbehave. Null
    // puts the system's back.
    using FlockCall = int (*)(int descriptor, int operation);
    static void setFlockCall(FlockCall call);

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
    std::unique_ptr<LockFile> m_lock;
    // Taken by claim for the hold to come.
    std::unique_ptr<LockFile> m_claim;
    LockProblem m_problem;
    // Tries the lock again while another instance holds it or the disk is full.
    std::unique_ptr<QTimer> m_retry;
};
