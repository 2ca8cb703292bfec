#include "app/MainWindow.h"

#include "app/MFileNames.h"
#include "core/VnLog.h"
#include "core/VnSaveFile.h"
#include "core/VnWidgetHelpers.h"
#include "dialogs/MGenerateProgress.h"
#include "dialogs/MPrintOptionsDlg.h"
#include "document/MDocument.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MGenerator.h"
#include "document/MRegenerateThreadController.h"
#include "document/MSetBatches.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QPointer>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

namespace {

bool runPrintDialog(QPrinter& printer, QWidget* parent, int totalPages, bool severalVersions)
{
    QPrintDialog dialog(&printer, parent);
    if (severalVersions) {
        // Several versions always print whole.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    } else {
        dialog.setMinMax(1, totalPages);
        dialog.setFromTo(1, totalPages);
    }
    return dialog.exec() == QDialog::Accepted;
}

MainWindow::PrintDialogRunner& printDialogRunner()
{
    static MainWindow::PrintDialogRunner runner = &runPrintDialog;
    return runner;
}

MainWindow::PrintJob readPrintJob(const MPrintOptionsDlg& options)
{
    MainWindow::PrintJob job;
    job.versions = std::clamp(options.getNumVersions(), 1, 99);
    job.format = std::clamp(options.getAnswerFormat(), 0, 3);
    job.printAssignment = options.doPrintAssignment();
    job.saveVersions = options.doSaveNewVersions();
    job.variation = options.getVariationMethod();
    return job;
}

// A name that does not end in ".pdf" gets it, also one with a suffix of its own ("Quiz 1.2", "big.vn-qv").
QString withPdfSuffix(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
        return path;
    return path + QStringLiteral(".pdf");
}

// The question before a PDF replaces target when it is more than a file: an assignment open here or perhaps
// elsewhere, a file of other names, or a symbolic link (named with where it leads); empty otherwise.
QString pdfReplaceWhatText(const MainWindow& window, const QFileInfo& target)
{
    const QString open = window.openFileText(target.filePath());
    if (!open.isEmpty())
        return open + MainWindow::tr("\n\nDo you want to replace it with the PDF?");
    if (target.isSymLink())
        return MainWindow::tr(
                   "%1 already exists: it is a link to %2.\nDo you want to replace %2 with the PDF?")
            .arg(VnSaveFile::spelledName(QFile::encodeName(target.fileName())),
                 VnSaveFile::shownPath(MHeldFile::resolvedPath(target.filePath())));
    return QString();
}

// Asks before replacing the file that will be written, the suffix added, rather than the name as typed:
// "big.vn-qv" must not ask about the assignment and then write "big.vn-qv.pdf". The question says what the
// file is when it is an assignment open here or perhaps elsewhere, or a file of other names, and where a link
// leads. No keeps the dialog open.
class PdfFileDialog : public QFileDialog
{
public:
    explicit PdfFileDialog(MainWindow* window)
        : QFileDialog(window)
        , m_window(window)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo(files.constFirst()).isDir()) {
            const QFileInfo target(withPdfSuffix(files.constFirst()));
            const QString shown = VnSaveFile::shownPath(QDir::toNativeSeparators(target.filePath()));
            // No question about replacing what no save replaces.
            if (VnSaveFile::leadsToOtherThanFile(target.filePath())) {
                QMessageBox::warning(this, windowTitle(),
                                     MainWindow::tr("Could not write to file %1\n\n%2")
                                         .arg(shown, VnSaveFile::notAFileText(target.filePath())));
                return;
            }
            if (target.exists() &&
                QMessageBox::warning(this, windowTitle(), replaceQuestion(target),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        QFileDialog::accept();
    }

private:
    QString replaceQuestion(const QFileInfo& target) const
    {
        const QString told = pdfReplaceWhatText(*m_window, target);
        if (!told.isEmpty())
            return told;
        return tr("%1 already exists.\nDo you want to replace it?")
            .arg(VnSaveFile::spelledName(QFile::encodeName(target.fileName())));
    }

    MainWindow* m_window;
};

void warnAboutPrinting(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, g.programInfo().getTranslatedName(), text);
}

// The pages from to to (to <= 0: the last) of a job, clamped to the job's count T.
struct JobRange
{
    int from = 1;
    int to = 1;
};

JobRange jobRange(int fromPage, int toPage, MAnswerFormat::Type format, bool printAssignment)
{
    const int total = g.document()->getNumPages(format, printAssignment);
    return {fromPage < 2 ? 1 : fromPage, toPage <= 0 ? total : std::min(toPage, total)};
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// A print job's hold on the user's input, for as long as it prints: between versions the document is a
// variant of the assignment, and the questions on the pages are freed. Input reaches only the windows shown
// while the job runs (its progress, its questions and messages, their pop-ups); the main window, its
// document and whatever else was open before get none. A close waits in closeEvent for the job's end. Keys
// typed during the job, and the shortcuts they make, are handed to keyed too: the window's command gate makes
// a Save asked for by its key after the job.
class PrintJobHold : public QObject
{
public:
    PrintJobHold(bool& printing, std::function<void(QObject* watched, QEvent* event)> keyed)
        : m_printing(printing)
        , m_wasPrinting(printing)
        , m_keyed(std::move(keyed))
    {
        m_printing = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PrintJobHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_printing = m_wasPrinting;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Shown by the program, not given back by the window system (a window restored from minimised).
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* shown = static_cast<QWidget*>(watched);
            if (shown->isWindow() && !m_opened.contains(shown))
                m_opened.append(shown);
            return false;
        }
        // A window hands its input on to its widgets, where it is judged.
        if (!isUserInput(event->type()) || watched->isWindowType())
            return false;
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Shortcut)
            m_keyed(watched, event);
        // A shortcut goes to an action or a shortcut object: the widget it belongs to decides.
        QObject* owner = watched;
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        return !owner || !m_opened.contains(static_cast<QWidget*>(owner)->window());
    }

private:
    bool& m_printing;
    bool m_wasPrinting;
    std::function<void(QObject*, QEvent*)> m_keyed;
    // The job's own windows; one it closed and freed is null here.
    QList<QPointer<QWidget>> m_opened;
};

// The progress of a print job, "Printing page N of M..." with Cancel; it shows once the job takes more
// than a moment. One bar counts the whole job: each version has an equal share of it, in which the making
// of its questions (when it has new ones) comes before its pages, so the bar never goes back. Between pages
// and between the steps that make a new version the window answers: it repaints, and the dialog takes the
// click on Cancel. The questions of a new version are made behind it too, and it keeps one size
// throughout, so Cancel stays under the pointer. Cancel takes no Return or Space: a key meant for another
// window must not end the job; a click, its mnemonic or Escape does.
class PrintProgress
{
public:
    PrintProgress(QWidget* parent, int versions, bool newQuestions)
        : m_dialog(QString(), QString(), 0, 1, parent)
        , m_versions(std::max(versions, 1))
        , m_makingShare(newQuestions ? versionShare / 2 : versionShare / 10)
    {
        auto* cancel = new QPushButton(QCoreApplication::translate("MainWindow", "&Cancel"));
        cancel->setAutoDefault(false);
        cancel->setDefault(false);
        cancel->setFocusPolicy(Qt::NoFocus);
        m_dialog.setCancelButton(cancel);
        m_dialog.installEventFilter(&m_escape);
        m_dialog.setWindowTitle(g.programInfo().getTranslatedName());
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.setRange(0, versionShare * m_versions);
        // Wide enough for the longest text it will show.
        QSize size;
        for (const QString& text : {pagesText(false), pagesText(true), generatingText()}) {
            m_dialog.setLabelText(text.arg(88888).arg(88888));
            size = size.expandedTo(m_dialog.sizeHint());
        }
        m_dialog.setLabelText(QString());
        m_dialog.setFixedSize(size);
        m_dialog.setValue(0);
    }

    // Before a version prints its pages. Versions differ in length, and each one is known only once made:
    // the job's count is the pages printed, then this version's for it and each one still to come, which
    // is known once its last version starts.
    void versionStarts(int pages)
    {
        m_version = std::min(m_version + 1, m_versions);
        m_versionPages = std::max(pages, 1);
        m_versionPrinted = 0;
        m_makingDone = 0;
        m_jobPages = m_page + std::max(pages, 0) * (m_versions - m_version + 1);
        showValue(0);
    }
    // After each page; false once the job is cancelled.
    bool pagePrinted()
    {
        ++m_page;
        ++m_versionPrinted;
        m_jobPages = std::max(m_jobPages, m_page);
        // The last page is always shown: the job's count is known by then.
        const bool last = m_version == m_versions && m_page >= m_jobPages;
        if (last)
            m_dialog.setLabelText(pagesText(true).arg(m_page).arg(m_jobPages));
        if (!due())
            return !m_dialog.wasCanceled();
        m_dialog.setLabelText(pagesText(m_version == m_versions).arg(m_page).arg(m_jobPages));
        showValue(0);
        return keepAnswering(true);
    }
    // Between the longer steps of a job, a turn of the event loop when one is due (always: now); false once
    // the job is cancelled.
    bool keepAnswering(bool always = false)
    {
        if (always || due()) {
            QCoreApplication::processEvents();
            m_sinceTurn.start();
        }
        return !m_dialog.wasCanceled();
    }
    bool cancelled() const { return m_dialog.wasCanceled(); }
    std::function<bool()> pageHook()
    {
        return [this] { return pagePrinted(); };
    }
    // The parent of a message the job shows: the progress, shown first, so that the message stands above
    // it and no later showing of the progress covers it or takes its input.
    QWidget* messageParent()
    {
        if (!m_dialog.isVisible())
            m_dialog.show();
        return &m_dialog;
    }

    // Makes a version's new questions, the label counting them; Cancel stops the run and the job. A
    // shortfall may be tried again when offerRetry is set. Ends with the controller's sets finished.
    void generate(MRegenerateThreadController& controller, bool offerRetry)
    {
        auto* label = m_dialog.findChild<QLabel*>();
        if (m_dialog.wasCanceled() || !label) {
            controller.setQuestionOptions();
            return;
        }
        QEventLoop loop;
        int generated = 0;
        bool finished = false;
        QObject context;
        auto show = [&](int done, int total) {
            showGenerationProgress(*label, m_generationBar, generatingText(), done, total);
            showMaking(done, total);
        };
        // Both signals may come from worker threads, with the controller's lock held.
        QObject::connect(&controller, &MGeneratorThreadController::progress, &context, show,
                         Qt::QueuedConnection);
        QObject::connect(
            &controller, &MGeneratorThreadController::finished, &context,
            [&](int done, int total) {
                show(done, total);
                generated = done;
                finished = true;
                loop.quit();
            },
            Qt::QueuedConnection);
        QObject::connect(&m_dialog, &QProgressDialog::canceled, &context,
                         [&controller] { controller.cancel(); });
        startGenerationRun(controller, m_dialog, *label, m_generationBar, generatingText());
        for (int round = 0; round < 1000; ++round) {
            if (!finished)
                loop.exec();
            // The teacher may cancel while the question is open; that wins.
            if (generated >= controller.total() || !offerRetry || m_dialog.wasCanceled() ||
                !askToKeepTrying(messageParent(), generated) || m_dialog.wasCanceled())
                break;
            finished = false;
            retryGenerationRun(controller);
        }
        controller.setQuestionOptions();
    }

private:
    // Of the bar, for each version.
    static constexpr int versionShare = 1000;

    static QString pagesText(bool known)
    {
        return known ? QCoreApplication::translate("MainWindow", "Printing page %1 of %2...")
                     : QCoreApplication::translate("MainWindow", "Printing page %1 of about %2...");
    }
    static QString generatingText()
    {
        return QCoreApplication::translate("MGenerateProgress", "Generating question #%1 of %2...");
    }
    // A turn every few milliseconds keeps the window answering; one after every step of a long job would
    // cost more than the steps.
    bool due() const { return !m_sinceTurn.isValid() || m_sinceTurn.elapsed() >= 15; }
    // The questions of the version after m_version: done of total made.
    void showMaking(int done, int total)
    {
        if (total > 0)
            m_makingDone =
                std::max(m_makingDone, int(qint64(m_makingShare) * std::clamp(done, 0, total) / total));
        showValue(m_makingDone, false);
    }
    // The bar where the job is, the next version's questions made up to making; never lower than it was.
    // Through the dialog it also shows the dialog when due and turns the event loop, which a generation's
    // signal, already in the loop, must not.
    void showValue(int making, bool throughDialog = true)
    {
        const int start = (m_version - 1) * versionShare + (m_version > 1 ? m_makingShare : 0);
        const int printing = versionShare - (m_version > 1 ? m_makingShare : 0);
        int value =
            start + int(qint64(printing) * std::min(m_versionPrinted, m_versionPages) / m_versionPages);
        if (m_version >= 1 && m_versionPrinted >= m_versionPages && m_version < m_versions)
            value = m_version * versionShare + std::clamp(making, 0, m_makingShare);
        value = std::clamp(value, m_dialog.value(), m_dialog.maximum());
        if (value == m_dialog.value())
            return;
        if (throughDialog)
            m_dialog.setValue(value);
        else if (auto* bar = m_dialog.findChild<QProgressBar*>())
            bar->setValue(value);
    }

    // Escape on the progress cancels it, the button having no focus to take it.
    class EscapeCancels : public QObject
    {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* dialog = qobject_cast<QProgressDialog*>(watched);
            if (!dialog || event->type() != QEvent::KeyPress ||
                static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
                return false;
            dialog->cancel();
            return true;
        }
    };

    EscapeCancels m_escape;
    QProgressDialog m_dialog;
    // The generation's own bar, which the job's stands for; never shown.
    QProgressBar m_generationBar;
    QElapsedTimer m_sinceTurn;
    const int m_versions;
    const int m_makingShare;
    int m_version = 0;
    int m_versionPages = 1;
    int m_versionPrinted = 0;
    int m_makingDone = 0;
    int m_page = 0;
    int m_jobPages = 0;
};

// While a job runs, a version's new questions are made behind the job's progress, not a dialog of their own.
class JobDialogHooks
{
public:
    explicit JobDialogHooks(PrintProgress& progress)
        : m_saved(documentDialogHooks())
    {
        MDocumentDialogHooks hooks = m_saved;
        hooks.runGenerateProgress = [&progress](MRegenerateThreadController* controller, bool offerRetry) {
            progress.generate(*controller, offerRetry);
        };
        setDocumentDialogHooks(hooks);
    }
    ~JobDialogHooks() { setDocumentDialogHooks(m_saved); }
    JobDialogHooks(const JobDialogHooks&) = delete;
    JobDialogHooks& operator=(const JobDialogHooks&) = delete;

private:
    MDocumentDialogHooks m_saved;
};

// Prints the job pages from to to (to <= 0: the last) of the open document as it is now; false when the
// progress was cancelled on the way.
bool printDocument(VnPainter* painter, int fromPage, int toPage, MAnswerFormat::Type format,
                   bool printAssignment, bool startsJob, PrintProgress& progress)
{
    MDocument* document = g.document();
    const std::function<bool()> pagePrinted = progress.pageHook();
    const int assignmentPages = document->getNumPages(MAnswerFormat::noAnswers, true);
    auto [from, to] = jobRange(fromPage, toPage, format, printAssignment);
    progress.versionStarts(to - from + 1);
    const int firstAnswerPage = printAssignment ? assignmentPages + 1 : 1;
    if (printAssignment && from <= assignmentPages) {
        const bool revealed = document->getRevealAnswers();
        document->setRevealAnswers(false);
        const bool printed = document->renderPages(
            painter, from, std::max(from, std::min(assignmentPages, to)), false, startsJob, pagePrinted);
        document->setRevealAnswers(revealed);
        if (!printed)
            return false;
        startsJob = false;
    }
    if (to < firstAnswerPage)
        return true;
    from = std::max(std::min(from, to), firstAnswerPage);
    switch (format) {
    case MAnswerFormat::answerSheet:
    case MAnswerFormat::oddAnswers:
        if (!printAssignment) {
            from += assignmentPages;
            to += assignmentPages;
        }
        return document->renderPages(painter, from, to, format == MAnswerFormat::oddAnswers, startsJob,
                                     pagePrinted);
    case MAnswerFormat::inContext: {
        if (printAssignment) {
            from -= assignmentPages;
            to -= assignmentPages;
        }
        const bool revealed = document->getRevealAnswers();
        document->setRevealAnswers(true);
        const bool printed = document->renderPages(painter, from, to, false, startsJob, pagePrinted);
        document->setRevealAnswers(revealed);
        return printed;
    }
    case MAnswerFormat::noAnswers:
        break;
    }
    return true;
}

// Frees what the versions replaced a part at a time, the window answering in between; a cancelled job frees
// it too. The view lets go of the questions first.
void releaseRetired(MScreenAssignment* view, PrintProgress& progress)
{
    if (view)
        view->forgetQuestions();
    for (int part = 0; part < 100000 && !g.document()->releaseSomeRetiredSets(40); ++part)
        progress.keepAnswering();
}

// Whether the job writes a file of the version: the first one is the open assignment, unless it is shuffled.
bool savesVersion(const MainWindow::PrintJob& job, int version)
{
    return job.versions > 1 && job.saveVersions &&
           (version > 1 || MDocument::variesFirstVersion(job.variation));
}

// Measures a new version's questions a part at a time, so that the window answers in between; false when
// the job is cancelled on the way.
bool measureVersion(PrintProgress& progress)
{
    for (int part = 0; part < 100000; ++part) {
        if (g.document()->measureSomeQuestions(batchThreadCount() * minimumWeightPerBatch))
            return true;
        if (!progress.keepAnswering())
            return false;
    }
    return true;
}

// Tells why the PDF at path cannot be written; false, for the caller to answer.
bool reportUnwritablePdf(QWidget* parent, const QString& path, const QString& reason)
{
    vnLog(MLogWarning, "Could not write the PDF file '%s': %s", path.toLocal8Bit().constData(),
          reason.toLocal8Bit().constData());
    warnAboutPrinting(parent, MainWindow::tr("Could not write to file %1\n\n%2")
                                  .arg(VnSaveFile::shownPath(QDir::toNativeSeparators(path)), reason));
    return false;
}

// The pages of a print-dialog file job, in the temporary folder while the job prints, with a lock beside
// them by which a later start of the program tells whether a running one still prints into them.
class PartialPdf
{
public:
    ~PartialPdf() { remove(); }

    bool open()
    {
        if (!m_file.open())
            return false;
        m_file.close();
        m_lock = std::make_unique<QLockFile>(m_file.fileName() + QStringLiteral(".lock"));
        // Its holder's life alone tells whether it is stale: a job may print for hours.
        m_lock->setStaleLockTime(0);
        // Without its lock, a start of the program meanwhile would take the pages for a killed job's.
        if (!m_lock->tryLock(0)) {
            m_lockError = QCoreApplication::translate("MainWindow", "No lock file could be made for %1.")
                              .arg(QDir::toNativeSeparators(m_file.fileName()));
            remove();
            return false;
        }
        return true;
    }
    QString fileName() const { return m_file.fileName(); }
    QString errorString() const { return m_lockError.isEmpty() ? m_file.errorString() : m_lockError; }
    QByteArray readAll() const
    {
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void remove()
    {
        m_file.remove();
        m_lock.reset();
    }

private:
    QTemporaryFile m_file{QDir(QDir::tempPath()).filePath(QStringLiteral("vn-print-XXXXXX.pdf"))};
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockError;
};

// Why the version file at path cannot be written (empty: it can): a name too long, something that is not a
// file in its place, a file another window has open, a folder that takes no file.
QString versionFileProblem(const MHeldFile& heldFile, const QString& path)
{
    const QFileInfo info(path);
    // The longest file name that the systems the program runs on take, in bytes.
    constexpr int longestName = 255;
    if (QFile::encodeName(info.fileName()).size() > longestName)
        return MainWindow::tr("Its name is too long.");
    if (info.isSymLink() && !info.exists()) {
        struct stat status
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ELOOP)
            return VnSaveFile::causeOf(ELOOP) + QLatin1Char('.');
        return MainWindow::tr("A link that leads nowhere has its name.");
    }
    if (info.isDir())
        return MainWindow::tr("A folder has its name.");
    if (info.exists() && !info.isFile())
        return MainWindow::tr("Something that is not a file has its name.");
    if (info.exists() && heldFile.holderOf(path).kind != MHeldFile::Holder::Kind::nobody)
        return MainWindow::tr("It is open in another window.");
    QString reason;
    if (VnSaveFile trial(path); !MDocument::openSaveFile(trial, &reason))
        return reason;
    return QString();
}

// The version files of one reason, named in a message: the first few, then how many more.
QString versionFileList(const QStringList& paths)
{
    constexpr int named = 5;
    QStringList shown = paths.mid(0, named);
    if (paths.size() > named)
        shown.append(MainWindow::tr("(and %1 more)").arg(paths.size() - named));
    return shown.join(QLatin1Char('\n'));
}

} // namespace

bool MainWindow::askAboutVersionFiles(PrintJob& job)
{
    if (job.versions <= 1 || !job.saveVersions)
        return true;
    const int firstVersion = g.document()->getHeading().m_version;
    QStringList existing;
    QStringList otherNames;
    QStringList reasons;
    QList<QStringList> refused;
    for (int version = 1; version <= std::min(job.versions, 99); ++version) {
        if (!savesVersion(job, version))
            continue;
        const QString path = versionFilePath(firstVersion + version - 1);
        const QString reason = versionFileProblem(m_heldFile, path);
        if (reason.isEmpty()) {
            if (QFileInfo::exists(path))
                existing.append(VnSaveFile::spelledName(QFile::encodeName(QFileInfo(path).fileName())));
            if (m_heldFile.mayBeOpenUnderOtherNames(path))
                otherNames.append(otherNamesText(QDir::toNativeSeparators(path)));
            continue;
        }
        job.unsaved.append(version);
        if (!reasons.contains(reason)) {
            reasons.append(reason);
            refused.append(QStringList());
        }
        refused[reasons.indexOf(reason)].append(VnSaveFile::shownPath(QDir::toNativeSeparators(path)));
    }
    QStringList told;
    for (int reason = 0; reason < reasons.size(); ++reason)
        told.append(tr("Could not save version file:\n%1").arg(versionFileList(refused.at(reason))) +
                    QStringLiteral("\n\n") + reasons.at(reason));
    if (!told.isEmpty())
        told.append(tr("The versions print without these files."));
    if (existing.isEmpty()) {
        if (!told.isEmpty())
            warnAboutPrinting(this, told.join(QStringLiteral("\n\n")));
        return true;
    }
    told.append(tr("These version files exist already:\n\n%1\n\nDo you want to replace them?")
                    .arg(existing.join(QLatin1Char('\n'))) +
                (otherNames.isEmpty() ? QString() : QStringLiteral("\n\n") + versionFileList(otherNames)) +
                QStringLiteral("\n\n") +
                tr("Yes replaces them. No prints the versions without saving any version file. Cancel prints "
                   "nothing."));
    const int answer =
        QMessageBox::question(this, g.programInfo().getTranslatedName(), told.join(QStringLiteral("\n\n")),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::No)
        job.saveVersions = false;
    return answer == QMessageBox::Yes || answer == QMessageBox::No;
}

void MainWindow::tellJobEnd(JobEnd end, const QString& target)
{
    if (end == JobEnd::printed || end == JobEnd::failed)
        return;
    const bool cancelled = end == JobEnd::cancelled;
    QString text;
    if (target.isEmpty()) {
        text = cancelled ? tr("Printing was cancelled: nothing was sent to the printer.")
                         : tr("Nothing was printed.");
    } else {
        const QString path = VnSaveFile::shownPath(QDir::toNativeSeparators(target));
        if (QFileInfo::exists(target))
            text = cancelled ? tr("Printing was cancelled: %1 was left as it was.").arg(path)
                             : tr("Nothing was printed: %1 was left as it was.").arg(path);
        else
            text = cancelled ? tr("Printing was cancelled: %1 was not written.").arg(path)
                             : tr("Nothing was printed: %1 was not written.").arg(path);
    }
    QMessageBox::information(this, g.programInfo().getTranslatedName(), text);
}

void MainWindow::removeLeftoverPrintFiles()
{
    const QDir folder(QDir::tempPath());
    const QStringList names =
        folder.entryList({QStringLiteral("vn-print-*.pdf")}, QDir::Files | QDir::Hidden);
    // A few a day at most; a folder that somehow holds more is left for the next start.
    for (const QString& name : names.mid(0, 1000)) {
        const QString pdf = folder.filePath(name);
        const QString lockPath = pdf + QStringLiteral(".lock");
        // A job's lock comes a moment after its file: a file without one is left while it is new.
        if (!QFileInfo::exists(lockPath)) {
            if (QFileInfo(pdf).lastModified().secsTo(QDateTime::currentDateTime()) > 60)
                QFile::remove(pdf);
            continue;
        }
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            QFile::remove(pdf);
    }
}

void MainWindow::setPrintDialogRunner(PrintDialogRunner runner)
{
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(&runPrintDialog);
}

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    const PrintJob job = readPrintJob(options);
    MDocument* document = g.document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(document->getPageSizeId()));
    printer.setPageOrientation(document->getPageOrientation());
    printer.setDocName(pdfTitle());
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setPrinterName(QStringLiteral(" "));
    const int total =
        document->getNumPages(static_cast<MAnswerFormat::Type>(job.format), job.printAssignment);
    if (!printDialogRunner()(printer, this, total, job.versions > 1))
        return;
    const int from = job.versions == 1 ? printer.fromPage() : 1;
    const int to = job.versions == 1 ? printer.toPage() : 0;
    printThroughPrinter(printer, job, from, to);
}

void MainWindow::printThroughPrinter(QPrinter& printer, const PrintJob& job, int fromPage, int toPage)
{
    const QString target =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (target.isEmpty()) {
        tellJobEnd(finishPrinting(&printer, &printer, job, fromPage, toPage), target);
        return;
    }
    // A file printer writes its pages as they print: they go into a file of its own, and the teacher's
    // file is replaced whole once the job has printed, so that a cancel or a failure keeps the old one.
    QString reason;
    if (VnSaveFile trial(target); !MDocument::openSaveFile(trial, &reason)) {
        reportUnwritablePdf(this, target, reason);
        return;
    }
    // The print dialog asks only whether a file may be replaced; what more the file is, it does not say.
    if (const QString told = pdfReplaceWhatText(*this, QFileInfo(target));
        !told.isEmpty() && QMessageBox::warning(this, windowTitle(), told, QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::No) != QMessageBox::Yes)
        return;
    PartialPdf partial;
    if (!partial.open()) {
        reportUnwritablePdf(this, target, partial.errorString());
        return;
    }
    printer.setOutputFileName(partial.fileName());
    const JobEnd end = finishPrinting(&printer, &printer, job, fromPage, toPage);
    printer.setOutputFileName(target);
    const QByteArray bytes = end == JobEnd::printed ? partial.readAll() : QByteArray();
    // What was printed goes at once: a message that follows may stay up for long.
    partial.remove();
    if (end == JobEnd::printed)
        writeWholePdf(target, bytes);
    tellJobEnd(end, target);
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    const PrintJob job = readPrintJob(options);
    PdfFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(getLastDirectory());
    dialog.selectFile(suggestedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return;
    printJobToPdf(withPdfSuffix(dialog.selectedFiles().constFirst()), job.versions, job.format,
                  job.printAssignment, job.saveVersions, job.variation);
}

bool MainWindow::printJobToPdf(const QString& path, int versions, int format, bool printAssignment,
                               bool saveVersions, int variation)
{
    const PrintJob job{versions, format, printAssignment, saveVersions, variation, {}};
    // A folder that is missing or refuses the file is told before anything is printed; the trial file
    // goes again at once, so that nothing is left beside the old file while the job prints.
    QString reason;
    if (VnSaveFile trial(path); !MDocument::openSaveFile(trial, &reason))
        return reportUnwritablePdf(this, path, reason);
    // Made in memory and written whole at the end: a failure or a stop on the way keeps the old file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    JobEnd end = JobEnd::failed;
    {
        MDocument* document = g.document();
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(document->getPageSizeId()));
        writer.setPageOrientation(document->getPageOrientation());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(pdfTitle());
        end = finishPrinting(&writer, nullptr, job, 1, 0);
    }
    const bool written = end == JobEnd::printed && writeWholePdf(path, buffer.data());
    tellJobEnd(end, path);
    return written;
}

bool MainWindow::writeWholePdf(const QString& path, const QByteArray& bytes)
{
    if (!bytes.endsWith("%%EOF\n"))
        return reportUnwritablePdf(this, path, tr("The PDF file could not be made in full."));
    bool written = false;
    QString reason;
    {
        // The job lasts until its file is written: a close waits for that too.
        const QScopedValueRollback<bool> writing(m_printing, true);
        runWhileRepainting([&] {
            VnSaveFile file(path);
            written = MDocument::writeThroughSaveFile(file, bytes, &reason);
        });
    }
    return written || reportUnwritablePdf(this, path, reason);
}

QString MainWindow::pdfTitle() const
{
    return QString(g.programInfo().getName()) + QStringLiteral(" - ") +
           QString(g.document()->getHeading().m_title);
}

MainWindow::JobEnd MainWindow::finishPrinting(QPagedPaintDevice* device, QPrinter* printer,
                                              const PrintJob& asked, int fromPage, int toPage)
{
    PrintJob job = asked;
    if ((job.versions > 1 && job.saveVersions && m_currentFile.isEmpty() && !on_actionSaveAs_triggered()) ||
        !askAboutVersionFiles(job)) {
        if (printer)
            printer->abort();
        return JobEnd::stopped;
    }
    const PrintJobHold hold(m_printing,
                            [this](QObject* watched, QEvent* event) { keyedDuringJob(watched, event); });
    VnPainter painter(device);
    if (!painter.qtPainter() || !painter.qtPainter()->isActive()) {
        if (printer)
            printer->abort();
        warnAboutPrinting(this, tr("Could not print: the print device could not be initialized."));
        return JobEnd::failed;
    }
    prepareOutputPD(&painter, 0, 1.0);
    // The device's origin is the corner of its paint rectangle, inside the page layout's margins (a
    // printer's are at least its unprintable border), so every device puts a twip on the same spot.
    const QPageLayout layout = device->pageLayout();
    // In points, which the layout keeps exactly; its inches are rounded to hundredths.
    const QPointF corner =
        layout.paintRect(QPageLayout::Point).topLeft() - layout.fullRect(QPageLayout::Point).topLeft();
    painter.translate(-corner.x() * 20, corner.y() * 20);
    const JobEnd end = printVersions(painter, fromPage, toPage, job);
    if (end != JobEnd::printed && printer)
        printer->abort();
    return end;
}

QString MainWindow::versionFilePath(int version) const
{
    QString folder;
    QString baseName;
    if (m_currentFile.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        baseName = QString(g.document()->getHeading().m_title);
    } else {
        const QFileInfo info(m_currentFile);
        folder = info.canonicalPath().isEmpty() ? info.absolutePath() : info.canonicalPath();
        baseName = info.completeBaseName();
    }
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder +
           plainFileName(
               QStringLiteral("%1 %2.%3").arg(baseName).arg(version).arg(g.programInfo().getExtension()));
}

MainWindow::JobEnd MainWindow::printVersions(VnPainter& painter, int fromPage, int toPage,
                                             const PrintJob& job)
{
    MDocument* document = g.document();
    const auto format = static_cast<MAnswerFormat::Type>(std::clamp(job.format, 0, 3));
    const int versions = std::clamp(job.versions, 1, 99);
    const bool printAssignment = job.printAssignment;
    const int variation = job.variation;
    auto ended = [](bool printed, const PrintProgress& progress) {
        return printed ? JobEnd::printed : progress.cancelled() ? JobEnd::cancelled : JobEnd::failed;
    };
    if (versions <= 1) {
        PrintProgress progress(this, versions, false);
        return ended(printDocument(&painter, fromPage, toPage, format, printAssignment, true, progress),
                     progress);
    }
    const bool wasModified = document->isModified();
    double length = 0;
    QList<MDocument::QuestionPlace> firstPlaces;
    int firstAnswerPages = 0;
    const auto measureFirstVersion = [&] {
        length = document->computeLength(false, false);
        firstPlaces = document->questionPlaces();
        firstAnswerPages = document->answerSheetPages(format);
    };
    // Measured before the backup is written, where the layouts run faster on a long assignment; a first
    // version shuffled too is measured once shuffled.
    const bool variesFirst = MDocument::variesFirstVersion(variation);
    if (!variesFirst)
        measureFirstVersion();
    const int firstVersion = document->getHeading().m_version;
    QByteArray backup;
    if (!document->saveToBackup(backup)) {
        warnAboutPrinting(this,
                          tr("Could not print multiple versions: failed to save a backup of the document."));
        return JobEnd::failed;
    }
    PrintProgress progress(this, versions, (variation & 1) != 0);
    const JobDialogHooks hooks(progress);
    // The window paints while the job prints: it must not highlight questions that the versions replace.
    MScreenAssignment* view = assignmentView();
    if (view)
        view->forgetQuestions();
    setDocChangedSignalConnected(false);
    if (variesFirst) {
        document->varyFirstVersion(variation);
        measureFirstVersion();
    }
    // The window answers as the job begins, before its progress may show: a busy machine can take longer
    // than the progress's delay over the first page.
    bool printed = progress.keepAnswering(true);
    for (int version = 1; version <= versions && printed; ++version) {
        printed = printDocument(&painter, 1, 0, format, printAssignment, version == 1, progress);
        if (!printed)
            break;
        if (savesVersion(job, version) && !job.unsaved.contains(version)) {
            const QString path = versionFilePath(document->getHeading().m_version);
            if (!document->saveToFile(path))
                warnAboutPrinting(progress.messageParent(),
                                  tr("Could not save version file:\n%1").arg(VnSaveFile::shownPath(path)));
        }
        if (version < versions) {
            document->applyVariation(variation, [&progress] { progress.keepAnswering(); });
            releaseRetired(view, progress);
            printed = progress.keepAnswering() && measureVersion(progress);
            if (!printed)
                break;
            // Each of the fitting's few layouts takes a noticeable moment on a long assignment: the window
            // answers after every one, and a Cancel ends the fitting there.
            printed = document->fitVersionToLength(length, firstPlaces,
                                                   [&progress] { return progress.keepAnswering(true); });
            if (printed && firstAnswerPages > 0)
                printed = document->fitAnswerSheetToPages(
                    firstAnswerPages, format, [&progress] { return progress.keepAnswering(true); });
            if (!printed)
                break;
            document->setVersion(firstVersion + version);
            printed = progress.keepAnswering() && measureVersion(progress);
        }
    }
    if (!document->restoreBackup(backup)) {
        warnAboutPrinting(progress.messageParent(),
                          tr("Could not restore the original document after printing.\n\nYour assignment "
                             "may have been modified."));
    } else {
        // As after opening a file: the restored payload is deflated ahead for the next save.
        document->startPreparingFirstSave();
    }
    releaseRetired(view, progress);
    document->setModifiedFlag(wasModified);
    // The window answers once more before the job's file is finished.
    progress.keepAnswering(true);
    setDocChangedSignalConnected(true);
    onDocumentChanged(false);
    return ended(printed, progress);
}
