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
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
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

#include <algorithm>
#include <functional>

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

// Asks before replacing the file that will be written, the suffix added, rather than the name as typed:
// "big.vn-qv" must not ask about the assignment and then write "big.vn-qv.pdf". No keeps the dialog open.
class PdfFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo(files.constFirst()).isDir()) {
            const QFileInfo target(withPdfSuffix(files.constFirst()));
            if (target.exists() &&
                QMessageBox::warning(
                    this, windowTitle(),
                    tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        QFileDialog::accept();
    }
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
// document and whatever else was open before get none. A close waits in closeEvent for the job's end.
class PrintJobHold : public QObject
{
public:
    explicit PrintJobHold(bool& printing)
        : m_printing(printing)
        , m_wasPrinting(printing)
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
        // A shortcut goes to an action or a shortcut object: the widget it belongs to decides.
        QObject* owner = watched;
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        return !owner || !m_opened.contains(static_cast<QWidget*>(owner)->window());
    }

private:
    bool& m_printing;
    bool m_wasPrinting;
    // The job's own windows; one it closed and freed is null here.
    QList<QPointer<QWidget>> m_opened;
};

// The progress of a print job, "Printing page N of M..." with Cancel; it shows once the job takes more
// than a moment. Between pages and between the steps that make a new version the window answers: it
// repaints, and the dialog takes the click on Cancel. The questions of a new version are made behind it
// too, and it keeps one size throughout, so Cancel stays under the pointer.
class PrintProgress
{
public:
    PrintProgress(QWidget* parent, int versions)
        : m_dialog(QString(), QCoreApplication::translate("MainWindow", "Cancel"), 0, 1, parent)
        , m_versions(std::max(versions, 1))
    {
        m_dialog.setWindowTitle(g.programInfo().getTranslatedName());
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        // Wide enough for the longest text it will show.
        QSize size;
        for (const QString& text : {pagesText(), generatingText()}) {
            m_dialog.setLabelText(text.arg(88888).arg(88888));
            size = size.expandedTo(m_dialog.sizeHint());
        }
        m_dialog.setLabelText(QString());
        m_dialog.setFixedSize(size);
        m_dialog.setValue(0);
    }

    // Before a version prints its pages. Versions differ in length, and each one is known only once made:
    // the pages printed, then this version's for it and each one still to come, which is the job's count
    // once its last version starts.
    void versionStarts(int pages)
    {
        ++m_version;
        m_dialog.setMaximum(
            std::max(1, m_page + std::max(pages, 0) * std::max(m_versions - m_version + 1, 1)));
    }
    // After each page; false once the job is cancelled.
    bool pagePrinted()
    {
        ++m_page;
        if (m_page > m_dialog.maximum())
            m_dialog.setMaximum(m_page);
        if (!due())
            return !m_dialog.wasCanceled();
        m_dialog.setLabelText(pagesText().arg(m_page).arg(m_dialog.maximum()));
        m_dialog.setValue(m_page);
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
        auto* bar = m_dialog.findChild<QProgressBar*>();
        if (m_dialog.wasCanceled() || !label || !bar) {
            controller.setQuestionOptions();
            return;
        }
        const int pagesMaximum = m_dialog.maximum();
        QEventLoop loop;
        int generated = 0;
        bool finished = false;
        QObject context;
        // Both signals may come from worker threads, with the controller's lock held.
        QObject::connect(
            &controller, &MGeneratorThreadController::progress, &context,
            [&](int done, int total) { showGenerationProgress(*label, *bar, generatingText(), done, total); },
            Qt::QueuedConnection);
        QObject::connect(
            &controller, &MGeneratorThreadController::finished, &context,
            [&](int done, int total) {
                showGenerationProgress(*label, *bar, generatingText(), done, total);
                generated = done;
                finished = true;
                loop.quit();
            },
            Qt::QueuedConnection);
        QObject::connect(&m_dialog, &QProgressDialog::canceled, &context,
                         [&controller] { controller.cancel(); });
        startGenerationRun(controller, m_dialog, *label, *bar, generatingText());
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
        m_dialog.setMaximum(pagesMaximum);
        m_dialog.setValue(m_page);
    }

private:
    static QString pagesText()
    {
        return QCoreApplication::translate("MainWindow", "Printing page %1 of %2...");
    }
    static QString generatingText()
    {
        return QCoreApplication::translate("MGenerateProgress", "Generating question #%1 of %2...");
    }
    // A turn every few milliseconds keeps the window answering; one after every step of a long job would
    // cost more than the steps.
    bool due() const { return !m_sinceTurn.isValid() || m_sinceTurn.elapsed() >= 15; }

    QProgressDialog m_dialog;
    QElapsedTimer m_sinceTurn;
    const int m_versions;
    int m_version = 0;
    int m_page = 0;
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
    warnAboutPrinting(
        parent,
        MainWindow::tr("Could not write to file %1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

// What a job of saved versions must ask or tell, before its progress exists: whether version files that
// exist may be replaced (No: nothing is printed), and once, when their folder takes no file, that the
// versions print unsaved.
bool confirmVersionFiles(MainWindow* window, MainWindow::PrintJob& job)
{
    if (job.versions <= 1 || !job.saveVersions)
        return true;
    const int firstVersion = g.document()->getHeading().m_version;
    QStringList existing;
    for (int version = 2; version <= std::min(job.versions, 99); ++version) {
        const QString path = window->versionFilePath(firstVersion + version - 1);
        if (QFileInfo::exists(path))
            existing.append(QFileInfo(path).fileName());
    }
    if (!existing.isEmpty()) {
        const int answer = QMessageBox::question(
            window, g.programInfo().getTranslatedName(),
            MainWindow::tr("These version files exist already:\n\n%1\n\nDo you want to replace them?")
                .arg(existing.join(QLatin1Char('\n'))),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    const QString first = window->versionFilePath(firstVersion + 1);
    QString reason;
    if (VnSaveFile trial(first); !MDocument::openSaveFile(trial, &reason)) {
        warnAboutPrinting(window, MainWindow::tr("Could not save version file:\n%1").arg(first) +
                                      QStringLiteral("\n\n") + reason);
        job.saveVersions = false;
    }
    return true;
}

} // namespace

void MainWindow::setPrintDialogRunner(PrintDialogRunner runner)
{
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(&runPrintDialog);
}

void MainWindow::on_actionPrint_triggered()
{
    if (isPrinting())
        return;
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
        finishPrinting(&printer, &printer, job, fromPage, toPage);
        return;
    }
    // A file printer writes its pages as they print: they go into a file of its own, and the teacher's
    // file is replaced whole once the job has printed, so that a cancel or a failure keeps the old one.
    QString reason;
    if (VnSaveFile trial(target); !MDocument::openSaveFile(trial, &reason)) {
        reportUnwritablePdf(this, target, reason);
        return;
    }
    QTemporaryFile partial(QDir(QDir::tempPath()).filePath(QStringLiteral("vn-print-XXXXXX.pdf")));
    if (!partial.open()) {
        reportUnwritablePdf(this, target, partial.errorString());
        return;
    }
    partial.close();
    printer.setOutputFileName(partial.fileName());
    bool cancelled = false;
    const bool printed = finishPrinting(&printer, &printer, job, fromPage, toPage, &cancelled);
    printer.setOutputFileName(target);
    QByteArray bytes;
    if (printed && partial.open())
        bytes = partial.readAll();
    // What was printed goes at once: a message that follows may stay up for long.
    partial.remove();
    if (printed) {
        writeWholePdf(target, bytes);
    } else if (cancelled) {
        const QString path = QDir::toNativeSeparators(target);
        QMessageBox::information(this, g.programInfo().getTranslatedName(),
                                 QFileInfo::exists(target)
                                     ? tr("Printing was cancelled: %1 was left as it was.").arg(path)
                                     : tr("Printing was cancelled: %1 was not written.").arg(path));
    }
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    if (isPrinting())
        return;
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
    const PrintJob job{versions, format, printAssignment, saveVersions, variation};
    // A folder that is missing or refuses the file is told before anything is printed; the trial file
    // goes again at once, so that nothing is left beside the old file while the job prints.
    QString reason;
    if (VnSaveFile trial(path); !MDocument::openSaveFile(trial, &reason))
        return reportUnwritablePdf(this, path, reason);
    // Made in memory and written whole at the end: a failure or a stop on the way keeps the old file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        MDocument* document = g.document();
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(document->getPageSizeId()));
        writer.setPageOrientation(document->getPageOrientation());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(pdfTitle());
        if (!finishPrinting(&writer, nullptr, job, 1, 0))
            return false;
    }
    return writeWholePdf(path, buffer.data());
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

bool MainWindow::finishPrinting(QPagedPaintDevice* device, QPrinter* printer, const PrintJob& asked,
                                int fromPage, int toPage, bool* cancelled)
{
    PrintJob job = asked;
    if ((job.versions > 1 && job.saveVersions && m_currentFile.isEmpty() && !on_actionSaveAs_triggered()) ||
        !confirmVersionFiles(this, job)) {
        if (printer)
            printer->abort();
        return false;
    }
    const PrintJobHold hold(m_printing);
    VnPainter painter(device);
    if (!painter.qtPainter() || !painter.qtPainter()->isActive()) {
        if (printer)
            printer->abort();
        warnAboutPrinting(this, tr("Could not print: the print device could not be initialized."));
        return false;
    }
    prepareOutputPD(&painter, 0, 1.0);
    // The device's origin is the corner of its paint rectangle, inside the page layout's margins (a
    // printer's are at least its unprintable border), so every device puts a twip on the same spot.
    const QPageLayout layout = device->pageLayout();
    // In points, which the layout keeps exactly; its inches are rounded to hundredths.
    const QPointF corner =
        layout.paintRect(QPageLayout::Point).topLeft() - layout.fullRect(QPageLayout::Point).topLeft();
    painter.translate(-corner.x() * 20, corner.y() * 20);
    const bool printed = printVersions(painter, fromPage, toPage, job, cancelled);
    if (!printed && printer)
        printer->abort();
    return printed;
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

bool MainWindow::printVersions(VnPainter& painter, int fromPage, int toPage, const PrintJob& job,
                               bool* cancelled)
{
    MDocument* document = g.document();
    const auto format = static_cast<MAnswerFormat::Type>(std::clamp(job.format, 0, 3));
    const int versions = std::clamp(job.versions, 1, 99);
    const bool printAssignment = job.printAssignment;
    const bool saveVersions = job.saveVersions;
    const int variation = job.variation;
    if (versions <= 1) {
        PrintProgress progress(this, versions);
        const bool printed =
            printDocument(&painter, fromPage, toPage, format, printAssignment, true, progress);
        if (cancelled)
            *cancelled = progress.cancelled();
        return printed;
    }
    const bool wasModified = document->isModified();
    const double length = document->computeLength(false, false);
    const QList<MDocument::QuestionPlace> firstPlaces = document->questionPlaces();
    const int firstVersion = document->getHeading().m_version;
    QByteArray backup;
    if (!document->saveToBackup(backup)) {
        warnAboutPrinting(this,
                          tr("Could not print multiple versions: failed to save a backup of the document."));
        return false;
    }
    PrintProgress progress(this, versions);
    const JobDialogHooks hooks(progress);
    // The window paints while the job prints: it must not highlight questions that the versions replace.
    MScreenAssignment* view = assignmentView();
    if (view)
        view->forgetQuestions();
    setDocChangedSignalConnected(false);
    bool printed = true;
    for (int version = 1; version <= versions && printed; ++version) {
        printed = printDocument(&painter, 1, 0, format, printAssignment, version == 1, progress);
        if (!printed)
            break;
        if (version > 1 && saveVersions) {
            const QString path = versionFilePath(document->getHeading().m_version);
            if (!document->saveToFile(path))
                warnAboutPrinting(progress.messageParent(), tr("Could not save version file:\n%1").arg(path));
        }
        if (version < versions) {
            document->applyVariation(variation, [&progress] { progress.keepAnswering(); });
            releaseRetired(view, progress);
            printed = progress.keepAnswering() && measureVersion(progress);
            if (!printed)
                break;
            document->fitVersionToLength(length, firstPlaces, [&progress] { progress.keepAnswering(); });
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
    if (cancelled)
        *cancelled = progress.cancelled();
    return printed;
}
