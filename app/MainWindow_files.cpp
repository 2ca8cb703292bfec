#include "app/MainWindow.h"

#include "app/MFileNames.h"
#include "app/ui_MainWindow.h"
#include "core/CArchive.h"
#include "core/VnLog.h"
#include "core/VnSaveFile.h"
#include "document/MDocument.h"
#include "document/MDocumentState.h"
#include "document/MGenerator.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <memory>
#include <utility>

namespace {

QString productTitle()
{
    return g.programInfo().getTranslatedName();
}

void warnAboutFile(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, productTitle(), text);
}

// Clears the modified mark without the change notice, whose listeners would lay the pages out again.
void clearModifiedUnannounced(MDocument& document)
{
    const bool changeBlocked = document.docChangedSignal.blocked;
    document.docChangedSignal.blocked = true;
    document.setModifiedFlag(false);
    document.docChangedSignal.blocked = changeBlocked;
}

// Runs work once the paint asked for until now is done: paint requests are posted at low priority, and
// events of one priority are delivered in turn. A child of owner, so it goes with it if never run.
class AfterPendingPaint : public QObject
{
public:
    AfterPendingPaint(QObject* owner, std::function<void()> work)
        : QObject(owner)
        , m_work(std::move(work))
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_work();
        deleteLater();
        return true;
    }

private:
    std::function<void()> m_work;
};

// Opens a file to read as an assignment without waiting on it: anything but a regular file is refused (a
// pipe would hold the window until someone writes to it), and so is one larger than any assignment, before
// a byte of it is read. False with the reason the teacher is told.
bool openAssignmentFile(const QString& path, QFile& file, QString* reason)
{
    const QString notAFile = VnSaveFile::notAFileText(path);
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status
    {
    };
    if (descriptor < 0) {
        const int error = errno;
        // A socket does not open at all.
        const bool other =
            ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
        *reason = other ? notAFile : VnSaveFile::causeOf(error) + QLatin1Char('.');
        return false;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        *reason = notAFile;
        return false;
    }
    if (status.st_size > MDocument::largestFileSize()) {
        ::close(descriptor);
        *reason = MDocument::loadProblemText(MDocument::LoadProblem::tooLarge);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *reason = file.errorString();
        return false;
    }
    return true;
}

// The bytes of a file openAssignmentFile opened, at most one past the largest assignment: false when it
// has grown past that since.
bool readAssignmentFile(QFile& file, QByteArray& bytes)
{
    const qint64 largest = MDocument::largestFileSize();
    bytes = file.read(qMin(file.size(), largest) + 1);
    return bytes.size() <= largest;
}

// The first sentence of a question about a file another instance holds.
QString heldFileText(const QString& path, const MHeldFile::Holder& holder)
{
    const QString shown = VnSaveFile::shownPath(path);
    using Kind = MHeldFile::Holder::Kind;
    if (holder.kind == Kind::otherComputer)
        return MainWindow::tr("%1 may be open on another computer (%2), or the program ended without closing "
                              "it.")
            .arg(shown, holder.host);
    if (holder.kind == Kind::uncheckable)
        return MainWindow::tr("%1 may be open in another window of %2 (process %3 on %4): the disk it is on "
                              "does not tell whether that window still holds it.")
            .arg(shown, productTitle())
            .arg(holder.process)
            .arg(holder.host);
    if (holder.kind == Kind::otherUser)
        return MainWindow::tr("%1 has another user's lock, perhaps of an open window of %2, which this user "
                              "may not read.")
            .arg(shown, productTitle());
    if (holder.kind == Kind::unreadable)
        return MainWindow::tr("%1 may be open in another window of %2, on this computer or another, or the "
                              "program ended without closing it.")
            .arg(shown, productTitle());
    // Its lock is still being written.
    if (holder.process <= 0)
        return MainWindow::tr("%1 is open in another window of %2.").arg(shown, productTitle());
    return MainWindow::tr("%1 is open in another window of %2 (process %3 on %4).")
        .arg(shown, productTitle())
        .arg(holder.process)
        .arg(holder.host);
}

// Why no lock file could be made beside path, and what follows.
QString lockProblemText(const QString& path, const MHeldFile::LockProblem& problem)
{
    const QString shown = VnSaveFile::shownPath(path);
    const QString spelledLock = VnSaveFile::spelledName(QFile::encodeName(problem.name));
    using Reason = MHeldFile::LockProblem::Reason;
    using Obstacle = MHeldFile::LockProblem::Obstacle;
    QString why;
    if (problem.reason == Reason::inTheWay) {
        QString what;
        switch (problem.obstacle) {
        case Obstacle::folder:
            what = MainWindow::tr("a folder named \"%1\"");
            break;
        case Obstacle::pipe:
            what = MainWindow::tr("a pipe named \"%1\"");
            break;
        case Obstacle::socket:
            what = MainWindow::tr("a socket named \"%1\"");
            break;
        case Obstacle::device:
            what = MainWindow::tr("a device named \"%1\"");
            break;
        case Obstacle::brokenLink:
            what = MainWindow::tr("a link named \"%1\" that leads to no file");
            break;
        }
        why = MainWindow::tr("%1: %2 is in the way of its lock file").arg(shown, what.arg(spelledLock));
    } else if (problem.reason == Reason::diskFull) {
        why = MainWindow::tr("The disk of %1 is full and takes no lock file").arg(shown);
    } else if (problem.reason == Reason::othersStaleLock) {
        why = MainWindow::tr("%1: the lock file \"%2\" that another user's window left behind may be removed "
                             "only by that user in this folder")
                  .arg(shown, spelledLock);
    } else if (problem.reason == Reason::othersLock) {
        why = MainWindow::tr(
                  "%1: the lock file \"%2\" is another user's lock, perhaps of an open window, which "
                  "only that user may remove in this folder")
                  .arg(shown, spelledLock);
    } else if (problem.reason == Reason::pathTooLong) {
        why = MainWindow::tr("The path of %1 is too long for a lock file beside it").arg(shown);
    } else if (problem.reason == Reason::nameTooLong) {
        why = MainWindow::tr("The name of %1 is too long for a lock file beside it").arg(shown);
    } else {
        why = MainWindow::tr("The folder of %1 takes no lock file").arg(shown);
    }
    return MainWindow::tr("%1, so another window of %2 that opens the file will not be noticed.  What one "
                          "window saves replaces what the other saved.")
        .arg(why, productTitle());
}

// The name a save of path writes: one whose extension is not ours gets ours in its place.
QString writtenPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().left(3).compare(QLatin1String("vn-"), Qt::CaseInsensitive) == 0)
        return path;
    QString folder = path.left(path.size() - info.fileName().size());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + QLatin1Char('.') + g.programInfo().getExtension();
}

// Tells that a save of path would replace something other than a file.
void refuseNoFile(QWidget* parent, const QString& path)
{
    QMessageBox::warning(parent, productTitle(),
                         MainWindow::tr("Could not write to file %1\n\n%2")
                             .arg(VnSaveFile::shownPath(path), VnSaveFile::notAFileText(path)));
}

// Asks whether to replace a file that another window may have open, as the first sentence says; true on Yes.
bool askToReplaceOpenFile(QWidget* parent, const QString& firstSentence)
{
    return QMessageBox::warning(
               parent, productTitle(),
               firstSentence + MainWindow::tr("\n\nWhat one window saves replaces what the other saved.  "
                                              "Do you want to replace it?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Asks whether to replace a file another instance holds; true on Yes.
bool askToReplaceHeldFile(QWidget* parent, const QString& path, const MHeldFile::Holder& holder)
{
    return askToReplaceOpenFile(parent, heldFileText(path, holder));
}

// Asks whether to replace the file at path where another window may have it open, under its lock or
// under another of its names; asked is set when it asked, uncheckedLock when the lock's holder cannot be
// checked. True unless the teacher said No.
bool askToReplaceFileOpenElsewhere(QWidget* parent, const MHeldFile& heldFile, const QString& path,
                                   bool& asked, bool& uncheckedLock)
{
    asked = false;
    uncheckedLock = false;
    const MHeldFile::Holder holder = QFileInfo(path).isFile() ? heldFile.holderOf(path) : MHeldFile::Holder();
    if (holder.kind != MHeldFile::Holder::Kind::nobody) {
        asked = true;
        uncheckedLock = holder.unchecked();
        return askToReplaceHeldFile(parent, path, holder);
    }
    // Its lock goes by the name: a window holding it under another name is not found.
    if (heldFile.mayBeOpenUnderOtherNames(path)) {
        asked = true;
        return askToReplaceOpenFile(parent, MainWindow::otherNamesText(path));
    }
    return true;
}

// The save dialog's own question before replacing a file knows neither the name a save writes (its
// extension changed) nor that another window has it open, and would replace a pipe or a device: for the name
// written this one asks or refuses instead.
class AssignmentSaveDialog : public QFileDialog
{
public:
    AssignmentSaveDialog(QWidget* parent, const MHeldFile& heldFile)
        : QFileDialog(parent)
        , m_heldFile(heldFile)
    {
    }

protected:
    void accept() override
    {
        m_uncheckedLockTaken = false;
        m_askedPath.clear();
        const QStringList files = selectedFiles();
        if (files.size() != 1 || QFileInfo(files.first()).isDir()) {
            QFileDialog::accept();
            return;
        }
        const QString written = writtenPath(files.first());
        if (VnSaveFile::replacesNoFile(written)) {
            refuseNoFile(this, written);
            return;
        }
        bool asked = false;
        if (!askToReplaceFileOpenElsewhere(this, m_heldFile, written, asked, m_uncheckedLockTaken))
            return;
        if (asked)
            m_askedPath = written;
        // The save asks about a new name itself, and about none twice.
        const bool asksItself = !m_askedPath.isEmpty() || written != files.first();
        setOption(QFileDialog::DontConfirmOverwrite, asksItself);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
    }

public:
    // The name written that the teacher was asked about and chose to replace (over another window's lock,
    // or a file of other names), if any, and whether that lock's holder cannot be checked.
    const QString& askedPath() const { return m_askedPath; }
    bool uncheckedLockTaken() const { return m_uncheckedLockTaken; }

private:
    const MHeldFile& m_heldFile;
    QString m_askedPath;
    bool m_uncheckedLockTaken = false;
};

// Whether a file or folder is mounted on path (a bind mount), which no save can replace: the system's own
// words for that, "Device or resource busy", do not say it.
bool isMountPoint(const QString& path)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QFile::encodeName(MHeldFile::resolvedPath(path));
    // The table tells no size: it is read to its end.
    for (const QByteArray& line : table.readAll().split('\n')) {
        // The fifth field, with a space, tab, newline or backslash written as a backslash and three octal
        // digits.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray& written = fields.at(4);
        QByteArray point;
        for (qsizetype index = 0; index < written.size(); ++index) {
            if (written.at(index) == '\\' && index + 3 < written.size()) {
                point += char(written.mid(index + 1, 3).toInt(nullptr, 8));
                index += 3;
            } else {
                point += written.at(index);
            }
        }
        if (point == wanted)
            return true;
    }
    return false;
}

void runAfterPendingPaint(QObject* owner, std::function<void()> work)
{
    new AfterPendingPaint(owner, std::move(work));
}

// What opening left for later, a part per turn of the event loop so that the window answers in between:
// the questions after the pages in sight, then the page count and the length, then the old sets freed and
// the deflate for the first save started.
void measureRestAfterOpening(MainWindow* window)
{
    if (!window->assignmentView()->measureMoreAfterOpening()) {
        runAfterPendingPaint(window, [window] { measureRestAfterOpening(window); });
        return;
    }
    window->updateLengthStatus();
    g.document()->releaseRetiredSets();
    // Only now: on a machine of few cores it would have slowed everything above.
    g.document()->startPreparingFirstSave();
}

} // namespace

QString MainWindow::otherNamesText(const QString& path)
{
    return tr("%1 already exists and has other names (hard links), under which another window of %2 may have "
              "it open.")
        .arg(VnSaveFile::shownPath(path), productTitle());
}

QString MainWindow::openFileText(const QString& path) const
{
    if (!QFileInfo(path).isFile())
        return QString();
    if (m_heldFile.holds(path))
        return tr("%1 is the file of the assignment open in this window.").arg(VnSaveFile::shownPath(path));
    const MHeldFile::Holder holder = m_heldFile.holderOf(path);
    if (holder.kind != MHeldFile::Holder::Kind::nobody)
        return heldFileText(path, holder);
    return m_heldFile.mayBeOpenUnderOtherNames(path) ? otherNamesText(path) : QString();
}

bool MainWindow::okToContinue()
{
    if (!isWindowModified())
        return true;
    const int answer = QMessageBox::warning(
        this, productTitle(), tr("This assignment has been modified.  Do you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        return on_actionSave_triggered();
    return true;
}

bool MainWindow::loadDoc(const QString& path)
{
    auto refuse = [&](const QString& reason) {
        vnLog(MLogWarning, "Could not open file '%s': %s", path.toLocal8Bit().constData(),
              reason.toLocal8Bit().constData());
        warnAboutFile(this, tr("Could not open file %1\n\n%2").arg(VnSaveFile::shownPath(path), reason));
        return false;
    };
    QFile file;
    QString reason;
    if (!openAssignmentFile(path, file, &reason))
        return refuse(reason);
    // A process's open file (/dev/stdin) has no folder to save beside it in, nor a lock: Save asks where.
    const bool ownPath = MHeldFile::isOwnPath(path);
    // Saved from two windows, a file keeps only the changes of the last save. The lock is taken now and
    // kept: another window opening the file from here on is asked, as this one is when it came second.
    const MHeldFile::Holder holder = ownPath ? m_heldFile.claim(path) : MHeldFile::Holder();
    const auto claimed = qScopeGuard([this] { m_heldFile.dropClaim(); });
    if (holder.kind != MHeldFile::Holder::Kind::nobody) {
        const int answer = QMessageBox::question(this, productTitle(),
                                                 heldFileText(path, holder) +
                                                     tr("\n\nWhat one window saves replaces what the other "
                                                        "saved.  Do you want to open it here too?"),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    QByteArray bytes;
    if (!readAssignmentFile(file, bytes))
        return refuse(MDocument::loadProblemText(MDocument::LoadProblem::tooLarge));
    file.close();

    // The file is read beside the open assignment, which changes only when all of it read: a file that
    // does not read leaves the assignment, its modified mark and its undo history as they were.
    MDocument* document = g.document();
    if (!document->open(bytes)) {
        // An empty file is only told to the teacher; the log learns why any other file did not read.
        if (document->loadProblem() != MDocument::LoadProblem::empty)
            vnLog(MLogWarning, "Failed to deserialize file '%s': %s", path.toLocal8Bit().constData(),
                  MDocument::loadProblemText(document->loadProblem()).toLocal8Bit().constData());
        warnAboutFile(
            this, tr("Could not open file %1\n\n%2")
                      .arg(VnSaveFile::shownPath(path), MDocument::loadProblemText(document->loadProblem())));
        return false;
    }
    // The pages are laid out once, below, not also on this notice.
    clearModifiedUnannounced(*document);
    setCurrentFile(ownPath ? path : QString());
    if (!ownPath)
        rememberUnkeptName(path);
    if (ownPath) {
        // The teacher chose to open it over a lock whose holder cannot be checked: this window takes it.
        m_heldFile.hold(path, bytes, holder.unchecked());
        if (QFileInfo(path).isWritable())
            tellLockProblem(path);
    }
    initializeUndoRedoStates();
    refreshControls();
    updateCountStatus();
    // Before the view lays out what is in sight: a long file laid out from where the old one was scrolled
    // would start at that page.
    scrollToFirstPage();
    refreshViewAfterReload(true);
    // The teacher waits on the pages in sight, not on the rest of a long assignment being measured for the
    // page count, nor on the old assignment being freed.
    runAfterPendingPaint(this, [this] { measureRestAfterOpening(this); });
    return true;
}

void MainWindow::rememberUnkeptName(const QString& path)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length =
        ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    if (length <= 0 || target.at(0) != '/')
        return;
    target.truncate(length);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(qMax<qsizetype>(slash, 1));
    const QByteArray name = target.mid(slash + 1);
    const QString folderText = QFile::decodeName(folder);
    if (name.isEmpty() || QFile::encodeName(folderText) != folder || !QFileInfo(folderText).isDir() ||
        QFile::encodeName(QFile::decodeName(name)) == name)
        return;
    m_lastDirectory = folderText;
    m_unkeptName = name;
}

void MainWindow::tellLockProblem(const QString& path)
{
    if (m_heldFile.lockRefused())
        QMessageBox::information(this, productTitle(), lockProblemText(path, m_heldFile.lockProblem()));
}

bool MainWindow::saveDoc(const QString& path)
{
    return writeDoc(path, QString(), false, false);
}

bool MainWindow::writeDoc(const QString& requestedPath, const QString& askedPath, bool takeUncheckedLock,
                          bool newName)
{
    const QString path = writtenPath(requestedPath);
    // A name that now leads to a pipe, a device, a socket or a folder is refused before any question about
    // what it holds.
    if (VnSaveFile::replacesNoFile(path)) {
        vnLog(MLogWarning, "Could not write to file '%s': %s", path.toLocal8Bit().constData(),
              VnSaveFile::notAFileText(path).toLocal8Bit().constData());
        refuseNoFile(this, path);
        return false;
    }
    bool asked = !askedPath.isEmpty() && path == askedPath;
    if (path != requestedPath) {
        const QString extension = g.programInfo().getExtension();
        const QString newName = QFileInfo(path).fileName();
        vnLog(MLogInfo, "%s",
              QStringLiteral("Changing file name from '%1' to '%2'")
                  .arg(QFileInfo(requestedPath).fileName(), newName)
                  .toLatin1()
                  .constData());
        if (!asked && !askToReplaceFileOpenElsewhere(this, m_heldFile, path, asked, takeUncheckedLock))
            return false;
        if (!asked && QFileInfo::exists(path)) {
            const int answer = QMessageBox::question(
                this, tr("New File Name"),
                tr("This file is being saved in a new format with the "
                   "extension '%1'.\n\n'%2' already exists.  "
                   "Do you want to replace it?")
                    .arg(extension, VnSaveFile::spelledName(QFile::encodeName(newName))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return false;
        } else {
            QMessageBox::information(
                this, tr("New File Name"),
                tr("This file is being saved in a new format with the extension '%1'.").arg(extension),
                QMessageBox::Ok);
        }
    }

    // The name held may have become a name of another file of several names since (a hard link of one another
    // window holds): another window may have that file open. Save As asked in its dialog.
    if (!asked && m_heldFile.holds(path) && m_heldFile.mayBeOpenUnderOtherNames(path)) {
        if (!askToReplaceOpenFile(this, otherNamesText(path)))
            return false;
        asked = true;
    }

    // Another window, or another program, may have saved over the file since this one read or wrote it.
    if (!asked && m_heldFile.holds(path) && m_heldFile.changedOnDisk()) {
        const int answer = QMessageBox::question(
            this, productTitle(),
            tr("%1 has changed on disk since this window opened or last saved it, perhaps in another "
               "window.\n\nDo you want to replace it with this assignment?")
                .arg(VnSaveFile::shownPath(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // Written through a save file: a failed write keeps the old file, the path and the modified mark.
    MDocument* document = g.document();
    QByteArray bytes;
    if (!document->saveToBuffer(bytes)) {
        vnLog(MLogWarning, "Failed to serialize document to file '%s'", path.toLocal8Bit().constData());
        warnAboutFile(
            this, tr("Could not save file %1\n\n%2")
                      .arg(VnSaveFile::shownPath(path), MDocument::saveProblemText(document->saveProblem())));
        return false;
    }
    VnSaveFile file(path);
    QString reason;
    if (!MDocument::writeThroughSaveFile(file, bytes, &reason)) {
        vnLog(MLogWarning, "Could not write to file '%s': %s", path.toLocal8Bit().constData(),
              reason.toLocal8Bit().constData());
        // A folder that takes no new file refuses a new file and one that may not be written; a file written
        // in place there failed for the reason given.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (folder.isDir() && !folder.isWritable() && !file.writesInPlace())
            return offerSaveAsForUnwritableFolder(path, folder.absoluteFilePath());
        if (isMountPoint(path))
            reason = tr("Another file or folder is mounted on this name, so the file cannot be replaced "
                        "here.  You can save the assignment under another name.");
        warnAboutFile(this, tr("Could not write to file %1\n\n%2").arg(VnSaveFile::shownPath(path), reason));
        return false;
    }

    if (file.leavesOtherNames())
        QMessageBox::information(
            this, productTitle(),
            (file.tooLargeToKeep()
                 ? tr("%1 is too large for its old bytes to be kept while it is written over, "
                      "so it was replaced: its other names (hard links) keep the old file.")
                 : tr("%1 may be written but not read, so it was replaced: its other names "
                      "(hard links) keep the old assignment."))
                .arg(VnSaveFile::shownPath(path)));
    // Saving changes nothing on the pages or in the length: nobody is told, so nothing is laid out again;
    // only the modified mark and what hangs on it change.
    clearModifiedUnannounced(*document);
    setWindowModified(false);
    enableDisableActions();
    setCurrentFile(path);
    // Taken over only where the teacher was asked about this name.
    m_heldFile.hold(path, bytes, takeUncheckedLock && asked);
    // As at Open: a file saved under a new name is told once when it takes no lock.
    if (newName)
        tellLockProblem(path);
    return true;
}

bool MainWindow::offerSaveAsForUnwritableFolder(const QString& path, const QString& folder)
{
    struct stat status
    {
    };
    const bool found = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    // A folder that may not be searched hides whether the file is there: it is there, it was open.
    const bool hidden = !found && errno == EACCES;
    QString why;
    if (hidden)
        why = tr("The folder %1 may not be opened, so the file cannot be replaced there.");
    else if (found && !QFileInfo(path).isWritable())
        why = tr("Neither the file nor its folder %1 is writable, so the file cannot be replaced there.");
    else if (found)
        why = tr("The folder %1 is not writable, so the file cannot be replaced there.");
    else
        why = tr("The folder %1 is not writable, so no new file can be made there.");
    QMessageBox box(QMessageBox::Warning, productTitle(),
                    tr("Could not write to file %1\n\n%2  You can save the assignment in another folder.")
                        .arg(VnSaveFile::shownPath(path), why.arg(VnSaveFile::shownPath(folder))),
                    QMessageBox::Ok, this);
    QPushButton* saveAs = box.addButton(tr("Save As..."), QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    // Escape gives the harmless answer: nothing more is saved.
    box.setEscapeButton(box.button(QMessageBox::Ok));
    box.exec();
    if (box.clickedButton() != saveAs)
        return false;
    return on_actionSaveAs_triggered();
}

void MainWindow::on_actionNew_triggered()
{
    if (!okToContinue())
        return;
    MDocument* document = g.document();
    document->init();
    setCurrentFile(QString());
    setDocChangedSignalConnected(false);
    document->setModifiedFlag(false);
    setDocChangedSignalConnected(true);
    initializeUndoRedoStates();
    scrollToFirstPage();
    onDocumentChanged(false);
    refreshViewAfterReload();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!okToContinue())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Assignment"), getLastDirectory(),
                                                      g.programInfo().getOpenFilter(), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        loadDoc(path);
}

void MainWindow::onRecentFile_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !okToContinue())
        return;
    loadDoc(action->data().toString());
}

bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return saveDoc(m_currentFile);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    if (m_currentFile.isEmpty() && !m_unkeptName.isEmpty())
        QMessageBox::information(
            this, productTitle(),
            tr("The name of %1 is no text that a file can be saved under here, so it cannot "
               "be kept: the assignment is saved in its folder under a name you choose.")
                .arg(VnSaveFile::spelledName(m_unkeptName)));
    AssignmentSaveDialog dialog(this, m_heldFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(g.programInfo().getSaveFilter());
    // A name typed without an extension is saved as it was typed plus ours, without the new-format notice.
    dialog.setDefaultSuffix(g.programInfo().getExtension());
    dialog.setDirectory(getLastDirectory());
    dialog.selectFile(suggestedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return false;
    return writeDoc(dialog.selectedFiles().constFirst(), dialog.askedPath(), dialog.uncheckedLockTaken(),
                    true);
}

void MainWindow::on_actionMerge_triggered()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Merge Assignments"), getLastDirectory(),
                                                            g.programInfo().getOpenFilter(), nullptr,
                                                            QFileDialog::DontUseNativeDialog);
    if (paths.isEmpty())
        return;
    const int method = g.preferences().getMergeMethod();
    if (method == 3)
        return;
    MDocument* document = g.document();
    const bool revealAnswers = document->getRevealAnswers();
    QStringList failed;
    for (const QString& path : paths) {
        QFile file;
        QString reason;
        if (!openAssignmentFile(path, file, &reason)) {
            vnLog(MLogWarning, "Could not open file '%s' during merge: %s", path.toLocal8Bit().constData(),
                  reason.toLocal8Bit().constData());
            warnAboutFile(this, tr("Could not open file %1\n\n%2").arg(VnSaveFile::shownPath(path), reason));
            continue;
        }
        QByteArray bytes;
        MDocument merged;
        if (readAssignmentFile(file, bytes) && !bytes.isEmpty() && merged.load(bytes)) {
            document->generators().AddTail(&merged.generators());
            merged.generators().RemoveAll();
        } else {
            vnLog(MLogWarning, "Failed to deserialize file '%s' during merge",
                  path.toLocal8Bit().constData());
            failed.append(VnSaveFile::spelledName(QFile::encodeName(QFileInfo(path).fileName())));
        }
    }
    if (!failed.isEmpty()) {
        warnAboutFile(this,
                      tr("The following file(s) could not be merged:\n\n%1\n\nThey may be corrupted or from "
                         "an incompatible version.")
                          .arg(failed.join(QLatin1Char('\n'))));
    }
    document->setRevealAnswers(revealAnswers);
    if (method == 0)
        document->organizeGenerators();
    document->renumberGenerators();
    document->setModifiedFlag(true);
}

void MainWindow::setCurrentFile(const QString& path)
{
    if (!m_heldFile.holds(path))
        m_heldFile.release();
    m_currentFile = path;
    m_unkeptName.clear();
    setWindowModified(false);
    QString shownName = tr("Assignment");
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        shownName = info.fileName();
        // One entry per file, however it was named.
        const QString entry = MHeldFile::resolvedPath(path);
        m_recentFiles.removeAll(entry);
        m_recentFiles.prepend(entry);
        updateRecentFileActions();
        const QString folder = info.absolutePath();
        if (!folder.isEmpty())
            m_lastDirectory = folder;
    }
    setWindowTitle(tr("%1[*] - %2").arg(shownName, productTitle()));
}

void MainWindow::updateRecentFileActions()
{
    m_recentFiles.erase(std::remove_if(m_recentFiles.begin(), m_recentFiles.end(),
                                       [](const QString& path) { return !QFile::exists(path); }),
                        m_recentFiles.end());
    for (int index = 0; index < int(m_recentFileActions.size()); ++index) {
        QAction* action = m_recentFileActions[index];
        if (index < m_recentFiles.size()) {
            const QString& path = m_recentFiles.at(index);
            action->setText(tr("&%1 %2").arg(index + 1).arg(QFileInfo(path).fileName()));
            action->setData(path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentFileSeparator->setVisible(!m_recentFiles.isEmpty());
}

QStringList MainWindow::oneEntryPerFile(const QStringList& paths)
{
    QStringList entries;
    QSet<QString> seen;
    for (const QString& path : paths) {
        const QString entry = path.isEmpty() ? path : MHeldFile::resolvedPath(path);
        if (!seen.contains(entry)) {
            seen.insert(entry);
            entries.append(entry);
        }
    }
    return entries;
}

QString MainWindow::getLastDirectory() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_lastDirectory.isEmpty())
        return documents;
    const QFileInfo folder(m_lastDirectory);
    if (folder.exists())
        return m_lastDirectory;
    const QFileInfo parent(folder.absolutePath());
    if (parent.exists())
        return parent.absoluteFilePath();
    return documents;
}

QString MainWindow::suggestedFileName() const
{
    QString name = QFileInfo(m_currentFile).completeBaseName();
    // What can be kept of a name that cannot.
    if (name.isEmpty())
        name =
            QFileInfo(QFile::decodeName(m_unkeptName).remove(QChar::ReplacementCharacter)).completeBaseName();
    if (name.isEmpty())
        name = QString(g.document()->getHeading().m_title);
    return plainFileName(name);
}
