/*
 * Runs question generation behind a modal dialog and installs the hooks through which the document
 * layer opens its dialogs. The first showEvent starts the controller; its signals come back
 * queued, and onFinished either starts a retry or completes the run and closes the dialog.
 * Cancelling passes the request to the controller, and the dialog stays up until the finished
 * signal is handled. m_started, m_cancelled and m_done keep repeated events from repeating a
 * stage.
 */
#include "dialogs/MGenerateProgress.h"

#include "ui_MGenerateProgress.h"

#include "core/VnWidgetHelpers.h"
#include "dialogs/MQueryLengthDlg.h"
#include "dialogs/MQueryOptions.h"
#include "dialogs/MRegenerateFailedDlg.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MRegenerateThreadController.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

// Set at the first showing and cleared by that dialog's destructor, so it never points to a
// destroyed dialog.
MGenerateProgress* g_runningGenerateProgress = nullptr;

} // namespace

MGenerateProgress* MGenerateProgress::running()
{
    return g_runningGenerateProgress;
}

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent,
                                     bool offerRetry)
    : QDialog(parent)
    , m_ui(new Ui_MGenerateProgress)
    , m_controller(controller)
    , m_offerRetry(offerRetry)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &MGenerateProgress::onCancelClicked);
    // Both signals may come from worker threads, with the controller's lock held.
    connect(controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::onProgress,
            Qt::QueuedConnection);
    // Queued delivery also lets onFinished call back into the controller from the event loop,
    // rather than from inside the emitting call while the lock is held.
    connect(controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished,
            Qt::QueuedConnection);
}

MGenerateProgress::~MGenerateProgress()
{
    // Only the dialog's own entry is cleared; another dialog registered since then keeps its
    // place.
    if (g_runningGenerateProgress == this)
        g_runningGenerateProgress = nullptr;
    delete m_ui;
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A second showing would start the same run again.
    if (m_started)
        return;
    // Set before the run starts, so a further show event during the start finds it already true.
    m_started = true;
    g_runningGenerateProgress = this;
    startGenerationRun(*m_controller, *this, *m_ui->label, *m_ui->progressBar,
                       tr("Generating question #%1 of %2..."));
}

void MGenerateProgress::onProgress(int generated, int total)
{
    showGenerationProgress(*m_ui->label, *m_ui->progressBar, tr("Generating question #%1 of %2..."),
                           generated, total);
}

void startGenerationRun(MGeneratorThreadController& controller, QDialog& context, QLabel& label,
                        QProgressBar& bar, const QString& format)
{
    if (g.preferences().m_multiThreaded) {
        // The value start() returns serves as the total for the first display.
        showGenerationProgress(label, bar, format, 0, controller.start());
        return;
    }
    showGenerationProgress(label, bar, format, 0, controller.total());
    // startSync works on the GUI thread, so the zero timer leaves it to the event loop and lets
    // the dialog come up first. If the context dialog is destroyed before that, the call is
    // dropped. The controller is captured by reference and must still exist when the timer fires.
    QTimer::singleShot(0, &context, [&controller] { controller.startSync(); });
}

void showGenerationProgress(QLabel& label, QProgressBar& bar, const QString& format, int done, int total)
{
    // The label names the question being made, not the number done: 0 of 10 reads #1, 9 of 10
    // reads #10, and 10 of 10 stays at #10. A total of 0 reads #0.
    const int shown = std::max(std::min(done + 1, total), 0);
    label.setText(format.arg(shown).arg(total));
    // The maximum goes first, because QProgressBar ignores a value outside its current range.
    bar.setMaximum(total);
    bar.setValue(done);
}

void MGenerateProgress::closeEvent(QCloseEvent* event)
{
    // The event is refused in every case; closing the dialog is left to onFinished.
    event->ignore();
    if (!m_done)
        onCancelClicked();
}

void MGenerateProgress::onCancelClicked()
{
    // The Cancel button and the window's close button both lead here, and only the first request
    // reaches the controller.
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_ui->buttonBox->setEnabled(false);
    m_controller->cancel();
}

void MGenerateProgress::onFinished(int generated, int total)
{
    if (m_done)
        return;
    // The last progress report may still be queued behind this one.
    onProgress(generated, total);
    // With 7 of 10 made the user is asked; with 10 of 10, or after a cancel, the run goes straight
    // to its end.
    if (generated < total && m_offerRetry && !m_cancelled) {
        int answer = 0;
        {
            // The inner block destroys the question before a retry, which may occupy the GUI
            // thread in retrySync.
            MRegenerateFailedDlg question(this);
            question.setNumGenerated(generated);
            answer = question.exec();
        }
        // The user may have cancelled while the question was open; that wins.
        if (answer == MRegenerateFailedDlg::keepTryingResult && !m_cancelled) {
            if (g.preferences().m_multiThreaded)
                m_controller->retry();
            else
                m_controller->retrySync();
            // m_done stays false here, so the finished signal of the retried run is handled as
            // well.
            return;
        }
    }
    m_done = true;
    // Comes before accept(), so the sets are complete by the time exec() returns to the opener.
    m_controller->setQuestionOptions();
    QDialog::accept();
}

void installDocumentDialogHooks()
{
    MDocumentDialogHooks hooks;
    hooks.directionsToDialog = [](MQueryOptions* dialog, const CString& directions, int useCustom) {
        dialog->m_customDirections = directions;
        dialog->m_useCustomDirections = useCustom;
    };
    hooks.directionsFromDialog = [](const MQueryOptions* dialog, CString& directions, int& useCustom) {
        directions = dialog->m_customDirections;
        useCustom = dialog->m_useCustomDirections;
    };
    hooks.runOptionsDialog = [](MQueryOptions* dialog, int& quantity, int showContinueButton,
                                const CString& caption) {
        dialog->m_quantity = quantity;
        dialog->m_showContinueButton = showContinueButton;
        dialog->m_continueCaption = caption;
        const int result = dialog->exec();
        // Written back whatever the result, so the caller must look at the result before using the
        // quantity.
        quantity = dialog->m_quantity;
        return result;
    };
    hooks.runGenerateProgress = [](MRegenerateThreadController* controller, bool offerRetry) {
        // The window may be destroyed while the run is on; QPointer then turns null and the
        // activation is skipped.
        QPointer<QWidget> active = QApplication::activeWindow();
        {
            MGenerateProgress progress(controller, g.mainWindow(), offerRetry);
            progress.exec();
        }
        if (active)
            active->activateWindow();
    };
    hooks.askLength = [](double shortest, int pages) {
        MQueryLengthDlg dialog(g.mainWindow());
        dialog.setLengths(shortest, pages);
        const int result = dialog.exec();
        // Any other way of leaving the dialog is reported as 0, so callers have three values to
        // handle.
        return result == MQueryLengthDlg::usePagesResult || result == MQueryLengthDlg::useShortestResult
                   ? result
                   : 0;
    };
    hooks.informationBox = [](const QString& title, const QString& text) {
        QMessageBox::information(g.mainWindow(), title, text, QMessageBox::Ok);
    };
    hooks.askYesNo = [](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        g.mainWindow());
        clearDefaultButton(box);
        // Only Yes counts; No and closing the box both give false.
        return box.exec() == QMessageBox::Yes;
    };
    setDocumentDialogHooks(hooks);
}
