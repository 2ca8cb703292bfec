#include "online/MExportToOvreltProgressDlg.h"

#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "online/MExportToOvreltThreadController.h"
#include "online/MOvreltProgressForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

// The dialog's form.
class Ui_MExportToOvreltProgressDlg : public MOvreltProgressForm
{
public:
    void setupUi(QDialog* dialog)
    {
        build(dialog, "MExportToOvreltProgressDlg", QSize(298, 58), "label");
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("MExportToOvreltProgressDlg", "Tandrel"));
        label->setText(QCoreApplication::translate("MExportToOvreltProgressDlg", "Preparing assignment..."));
    }
};

MExportToOvreltProgressDlg::MExportToOvreltProgressDlg(MExportToOvreltThreadController* controller,
                                                       QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_MExportToOvreltProgressDlg)
    , m_controller(controller)
{
    m_ui->setupUi(this);
    // Queued when they come from a worker.
    connect(controller, &MExportToOvreltThreadController::progress, this, &MExportToOvreltProgressDlg::progress);
    connect(controller, &MExportToOvreltThreadController::finished, this, &MExportToOvreltProgressDlg::finished);
    connect(&m_timer, &QTimer::timeout, this, &MExportToOvreltProgressDlg::checkFinished);
    m_timer.start(100);
}

MExportToOvreltProgressDlg::~MExportToOvreltProgressDlg()
{
    delete m_ui;
}

void MExportToOvreltProgressDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A second showing would start the same run again.
    if (m_started)
        return;
    m_started = true;
    if (g.preferences().m_multiThreaded)
        m_controller->start();
    else
        // Lets the dialog paint before the GUI thread gets busy.
        QTimer::singleShot(0, this, [this] { m_controller->startSync(); });
}

void MExportToOvreltProgressDlg::progress(int done, int total)
{
    m_ui->progressBar->setMaximum(total);
    m_ui->progressBar->setValue(done);
}

void MExportToOvreltProgressDlg::finished(int done, int total)
{
    progress(done, total);
    accept();
}

void MExportToOvreltProgressDlg::checkFinished()
{
    if (m_controller->isFinished())
        accept();
}
