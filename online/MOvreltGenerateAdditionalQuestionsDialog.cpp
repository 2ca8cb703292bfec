/*
 * Shows the progress of a generation run and decides how it ends. The first show starts the
 * controller, whose signals come back through queued connections to onProgress and onFinished. A
 * full count accepts the dialog; a shortfall opens a message box whose answer accepts, retries or
 * cancels. Since a retry leads to onFinished again, the question can be asked more than once.
 */
#include "online/MOvreltGenerateAdditionalQuestionsDialog.h"

#include "dialogs/MGenerateProgress.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltGenerateAdditionalQuestionsThreadController.h"
#include "online/MOvreltProgressForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>


namespace {

QString additionalDialogText(const char* text)
{
    return QCoreApplication::translate("MOvreltGenerateAdditionalQuestionsDialog", text);
}

} // namespace

// The dialog's form.
class Ui_MOvreltGenerateAdditionalQuestionsDialog : public MOvreltProgressForm
{
public:
    void setupUi(QDialog* dialog)
    {
        build(dialog, "MOvreltGenerateAdditionalQuestionsDialog", QSize(304, 64), "status");
        // build has to run first, since it sets label. retranslateUi writes through status, which
        // is null until this line.
        status = label;
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(additionalDialogText("Additional Questions"));
        status->setText(additionalDialogText("Generating additional question #1..."));
    }

    QLabel* status = nullptr;
};

MOvreltGenerateAdditionalQuestionsDialog::MOvreltGenerateAdditionalQuestionsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_MOvreltGenerateAdditionalQuestionsDialog)
{
    m_ui->setupUi(this);
}

MOvreltGenerateAdditionalQuestionsDialog::~MOvreltGenerateAdditionalQuestionsDialog()
{
    delete m_ui;
}

// Call this before the dialog is shown, because showEvent starts nothing without a controller. The
// queued slots run later in the dialog's thread, so onFinished can call back into the controller
// without being inside its emit.
void MOvreltGenerateAdditionalQuestionsDialog::setThreadController(
    MOvreltGenerateAdditionalQuestionsThreadController* controller)
{
    m_controller = controller;
    // Both signals may come from workers, with the controller's lock held.
    connect(controller, &MGeneratorThreadController::progress, this,
            &MOvreltGenerateAdditionalQuestionsDialog::onProgress, Qt::QueuedConnection);
    connect(controller, &MGeneratorThreadController::finished, this,
            &MOvreltGenerateAdditionalQuestionsDialog::onFinished, Qt::QueuedConnection);
}

void MOvreltGenerateAdditionalQuestionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can get several show events, for example after being hidden; only the first one
    // with a controller starts a run.
    if (m_started || !m_controller)
        return;
    m_started = true;
    startGenerationRun(*m_controller, *this, *m_ui->status, *m_ui->progressBar,
                       additionalDialogText("Generating additional question #%1 of %2..."));
}

void MOvreltGenerateAdditionalQuestionsDialog::onProgress(int done, int total)
{
    showGenerationProgress(*m_ui->status, *m_ui->progressBar,
                           additionalDialogText("Generating additional question #%1 of %2..."), done, total);
}

void MOvreltGenerateAdditionalQuestionsDialog::onFinished(int generated, int total)
{
    // A finished report queued behind the question being asked is answered by that question.
    if (m_asking || result() != 0 || !isVisible())
        return;
    if (generated >= total) {
        accept();
        return;
    }
    // Brings the label and the bar to the final count before the question appears.
    onProgress(generated, total);
    QMessageBox box(QMessageBox::Information, additionalDialogText("Tandrel"),
                    additionalDialogText("Couldn't generate as many additional questions as intended."),
                    QMessageBox::Ok | QMessageBox::Retry | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(additionalDialogText("Generated %1 of %2.").arg(generated).arg(total));
    box.setDetailedText(m_controller->getWarnings().join(QLatin1Char('\n')));
    box.setAccessibleName(additionalDialogText("Tandrel Couldn't generate as many additional questions as intended."));
    box.setDefaultButton(QMessageBox::Ok);
    m_asking = true;
    // exec runs its own event loop, in which further queued reports can arrive; m_asking makes
    // onFinished drop them.
    const int answer = box.exec();
    // Cleared before a retry starts; if it stayed set, the report that ends the retry would be
    // ignored.
    m_asking = false;
    if (answer == QMessageBox::Ok) {
        accept();
    } else if (answer == QMessageBox::Retry) {
        // The preference decides between the two forms of retry. The dialog stays open in both
        // cases and waits for the next finished report.
        if (g.preferences().m_multiThreaded)
            m_controller->retry();
        else
            m_controller->retrySync();
    } else {
        // Calls done directly because reject is overridden to do nothing. The dialog is then
        // hidden, so reports still in the queue are ignored.
        done(QDialog::Rejected);
    }
}
