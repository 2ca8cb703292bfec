#include "online/MExportToOvreltProgressDlg.h"

#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "online/MExportToOvreltThreadController.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

// The dialog's form.
class Ui_MExportToOvreltProgressDlg
{
public:
    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("MExportToOvreltProgressDlg"));
        dialog->resize(298, 58);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumWidth(280);
        verticalLayout->addWidget(label);
        progressBar = new QProgressBar(dialog);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressBar->setValue(0);
        progressBar->setTextVisible(false);
        verticalLayout->addWidget(progressBar);
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("MExportToOvreltProgressDlg", "Tandrel"));
        label->setText(QCoreApplication::translate("MExportToOvreltProgressDlg", "Preparing assignment..."));
    }

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QProgressBar* progressBar = nullptr;
};

MExportToOvreltProgressDlg::MExportToOvreltProgressDlg(MExportToOvreltThreadController* controller,
                                                       QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_MExportToOvreltProgressDlg)
    , m_controller(controller)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
