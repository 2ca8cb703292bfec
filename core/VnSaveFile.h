#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

// A file that is replaced whole or not at all: written into a temporary file beside it and renamed over it
// at commit, as QSaveFile does, with the target's permissions and through its symbolic links (a loop of them
// is refused). The temporary file is named as this program's own (".<name>.vn-save-XXXXXX"), so that one a
// kill left behind is known again: opening removes those of its folder older than a day, and those of the
// same target, that no save keeps locked (a save keeps its own locked until it is renamed or removed).
// Where the folder takes no new file but the target itself is writable, the bytes go into the target in
// place; a write that fails there, or one given up, puts the old bytes back, and the error says the file is
// damaged where they could not be. Only a regular file is replaced: a name that is, or leads to, a pipe, a
// device or a socket is refused before anything is written. A file of more than one name (hard links)
// keeps them all: the new bytes are written whole into the temporary file first, then copied over the
// file's own, whose old bytes come back if that fails; one that may be written but not read, or too large
// to keep its old bytes, is replaced, its other names keeping the old bytes. fileName() is the target's
// name; remove(), rename() and the like are not for this file.
class VnSaveFile : public QFile
{
public:
    explicit VnSaveFile(const QString& target);
    ~VnSaveFile() override;
    VnSaveFile(const VnSaveFile&) = delete;
    VnSaveFile& operator=(const VnSaveFile&) = delete;

    // Write-only: the other modes' flags are ignored, and the target is not touched until commit.
    bool open(OpenMode mode) override;
    // Renames the temporary file over the target (or cuts the target written in place to what was written);
    // false, the target as it was, on any failed write or step.
    bool commit();
    // Drops what was written: the temporary file goes, a target written in place gets its old bytes back.
    void cancelWriting();
    // Without a commit, closing drops what was written.
    void close() override;
    // Whether the last opening writes into the target itself.
    bool writesInPlace() const { return m_inPlace; }
    // Whether the target has other names that keep its old bytes: it may be written but not read, so that
    // its bytes could not come back if writing over it failed, and it is replaced instead.
    bool leavesOtherNames() const { return m_leavesOtherNames; }
    // Whether those other names keep the old bytes because the file is too large for its old bytes to be kept
    // while it is written over, rather than because it may not be read.
    bool tooLargeToKeep() const { return m_tooLargeToKeep; }
    // Whether something written did not go in; errorString() says why.
    bool writeFailed() const { return m_writeFailed; }

    // The file name cut, by whole characters, to leave room for what a name made from it adds: the name of a
    // file beside it that this program makes.
    static QString keptName(const QString& fileName);
    // Whether a name in a folder is one of this program's temporary files.
    static bool isTemporaryName(const QString& fileName);
    // Whether path is, or leads to, something other than a regular file or a folder (a pipe, a device, a
    // socket), which no save replaces.
    static bool leadsToOtherThanFile(const QString& path);
    // Whether a save of path would replace something other than a regular file: those, or a folder.
    static bool replacesNoFile(const QString& path);
    // The refusal of such a name, in the words an opening uses.
    static QString notAFileText(const QString& path);
    // A file name's bytes as the file system spells them, for a message: what is UTF-8 text as text, each
    // other byte, and those of a control character or of a mark that turns the direction of text (U+202E), as
    // \xNN, so that a name that is no text reads as itself rather than as replacement marks, and no name is
    // shown reordered.
    static QString spelledName(const QByteArray& name);
    // A path for a message, spelled so; one reached through a process's open file (/proc/self/fd/N, as a name
    // that is no text is handed over) as the path of the file it is.
    static QString shownPath(const QString& path);
    // What an error number of a file call means, in this program's words, as the start of a sentence.
    static QString causeOf(int error);
    // Whether path leads to a regular file of more than one name (hard links).
    static bool hasOtherNames(const QString& path);
    // Whether this user may read the file at path (as the file system's user, which root may play).
    static bool readable(const QString& path);
    // How old a temporary file must be before a save in its folder removes it: no save takes that long.
    static constexpr qint64 leftoverAgeSeconds = 24 * 60 * 60;

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool openTemporary(const QString& target, bool targetExists);
    bool openInPlace(const QString& target);
    bool copyOverSharedTarget();
    void restoreInPlace();
    // Whether the target written in place holds exactly bytes.
    bool holdsStill(const QByteArray& bytes) const;
    void fail(int error);

    // The name given, which opening on a descriptor takes from QFile.
    QString m_target;
    QString m_temporary;
    QString m_final;
    bool m_inPlace = false;
    // The target has other names, which a rename would leave with the old bytes: it is written over at
    // commit.
    bool m_sharedNames = false;
    bool m_leavesOtherNames = false;
    bool m_tooLargeToKeep = false;
    bool m_existed = false;
    bool m_writeFailed = false;
    // In place: whether anything was written, and the bytes the target held before (kept when readable).
    bool m_touched = false;
    // In place: whether any new byte went into the target, and whether its old bytes could not be put back
    // after that.
    bool m_changedInPlace = false;
    bool m_damaged = false;
    bool m_haveOldBytes = false;
    QByteArray m_oldBytes;
};
