#include "app/MainWindow.h"

#include "app/MFileNames.h"
#include "core/VnLog.h"
#include "core/VnSaveFile.h"
#include "core/VnWidgetHelpers.h"
#include "dialogs/MPrintOptionsDlg.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MSetBatches.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QStandardPaths>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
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
// variant of the assignment, and the questions on the pages are freed. Input reaches only the modal dialog
// on top (the job's progress once it shows, a version's generation, a message), as it would if the progress
// were shown from the start; everything else is dropped. A close waits in closeEvent for the job's end.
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
        // A window hands its input on to its widgets, where it is judged.
        if (!isUserInput(event->type()) || watched->isWindowType())
            return false;
        // A shortcut goes to an action or a shortcut object: the widget it belongs to decides.
        QObject* owner = watched;
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        const QWidget* modal = QApplication::activeModalWidget();
        return !modal || !owner || static_cast<QWidget*>(owner)->window() != modal;
    }

private:
    bool& m_printing;
    bool m_wasPrinting;
};

// The progress of a print job, "Printing page N of M...", with Cancel; it shows once the job takes more
// than a moment. Between pages and between the steps that make a new version the window answers: it
// repaints, and the dialog takes the click on Cancel.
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
        m_dialog.setLabelText(QCoreApplication::translate("MainWindow", "Printing page %1 of %2...")
                                  .arg(m_page)
                                  .arg(m_dialog.maximum()));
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
    std::function<bool()> pageHook()
    {
        return [this] { return pagePrinted(); };
    }

private:
    // A turn every few milliseconds keeps the window answering; one after every step of a long job would
    // cost more than the steps.
    bool due() const { return !m_sinceTurn.isValid() || m_sinceTurn.elapsed() >= 15; }

    QProgressDialog m_dialog;
    QElapsedTimer m_sinceTurn;
    const int m_versions;
    int m_version = 0;
    int m_page = 0;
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

} // namespace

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
    finishPrinting(&printer, &printer, job, from, to);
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
    const PrintJob job{versions, format, printAssignment, saveVersions, variation};
    auto failed = [&](const QString& reason) {
        vnLog(MLogWarning, "Could not write the PDF file '%s': %s", path.toLocal8Bit().constData(),
              reason.toLocal8Bit().constData());
        warnAboutPrinting(this,
                          tr("Could not write to file %1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    };
    // A folder that is missing or refuses the file is told before anything is printed; the trial file
    // goes again at once, so that nothing is left beside the old file while the job prints.
    QString reason;
    if (VnSaveFile trial(path); !MDocument::openSaveFile(trial, &reason))
        return failed(reason);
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
    if (!buffer.data().endsWith("%%EOF\n"))
        return failed(tr("The PDF file could not be made in full."));
    bool written = false;
    {
        // The job lasts until its file is written: a close waits for that too.
        const QScopedValueRollback<bool> writing(m_printing, true);
        runWhileRepainting([&] {
            VnSaveFile file(path);
            written = MDocument::writeThroughSaveFile(file, buffer.data(), &reason);
        });
    }
    if (!written)
        return failed(reason);
    return true;
}

QString MainWindow::pdfTitle() const
{
    return QString(g.programInfo().getName()) + QStringLiteral(" - ") +
           QString(g.document()->getHeading().m_title);
}

bool MainWindow::finishPrinting(QPagedPaintDevice* device, QPrinter* printer, const PrintJob& job,
                                int fromPage, int toPage)
{
    if (job.versions > 1 && job.saveVersions && m_currentFile.isEmpty() && !on_actionSaveAs_triggered()) {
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
    const bool printed = printVersions(painter, fromPage, toPage, job);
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

bool MainWindow::printVersions(VnPainter& painter, int fromPage, int toPage, const PrintJob& job)
{
    MDocument* document = g.document();
    const auto format = static_cast<MAnswerFormat::Type>(std::clamp(job.format, 0, 3));
    const int versions = std::clamp(job.versions, 1, 99);
    const bool printAssignment = job.printAssignment;
    const bool saveVersions = job.saveVersions;
    const int variation = job.variation;
    PrintProgress progress(this, versions);
    if (versions <= 1)
        return printDocument(&painter, fromPage, toPage, format, printAssignment, true, progress);
    const bool wasModified = document->isModified();
    const double length = document->computeLength(false, false);
    const int firstVersion = document->getHeading().m_version;
    // Version files are never overwritten without asking; declining prints nothing.
    if (saveVersions) {
        QStringList existing;
        for (int version = 2; version <= versions; ++version) {
            const QString path = versionFilePath(firstVersion + version - 1);
            if (QFileInfo::exists(path))
                existing.append(QFileInfo(path).fileName());
        }
        if (!existing.isEmpty()) {
            const int answer = QMessageBox::question(
                this, g.programInfo().getTranslatedName(),
                tr("These version files exist already:\n\n%1\n\nDo you want to replace them?")
                    .arg(existing.join(QLatin1Char('\n'))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return false;
        }
    }
    QByteArray backup;
    if (!document->saveToBackup(backup)) {
        warnAboutPrinting(this,
                          tr("Could not print multiple versions: failed to save a backup of the document."));
        return false;
    }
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
                warnAboutPrinting(this, tr("Could not save version file:\n%1").arg(path));
        }
        if (version < versions) {
            document->applyVariation(variation, [&progress] { progress.keepAnswering(); });
            releaseRetired(view, progress);
            printed = progress.keepAnswering() && measureVersion(progress);
            if (!printed)
                break;
            document->fitVersionToLength(length, [&progress] { progress.keepAnswering(); });
            document->setVersion(firstVersion + version);
            printed = progress.keepAnswering() && measureVersion(progress);
        }
    }
    if (!document->restoreBackup(backup)) {
        warnAboutPrinting(this,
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
    return printed;
}
