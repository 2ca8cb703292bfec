#include "dialogs/MGenerateProgress.h"

#include "dialogs/MQueryLengthDlg.h"
#include "dialogs/MQueryOptions.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MRegenerateThreadController.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent,
                                     bool offerRetry)
    : QDialog(parent)
    , m_controller(controller)
    , m_offerRetry(offerRetry)
    , m_label(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("MGenerateProgress"));
    setWindowTitle(tr("Generating..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    m_label->setMinimumWidth(280);
    m_label->setWordWrap(true);
    m_progressBar->setTextVisible(false);
    m_progressBar->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_progressBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    onProgress(0, controller->total());
    // Both signals come from worker threads with the controller's lock held.
    connect(controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::onProgress,
            Qt::QueuedConnection);
    connect(controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished,
            Qt::QueuedConnection);
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (g.preferences().m_multiThreaded)
        m_controller->start();
    else
        QTimer::singleShot(0, this, [this] { m_controller->startSync(); });
}

void MGenerateProgress::reject()
{
    m_controller->cancel();
}

void MGenerateProgress::onProgress(int generated, int total)
{
    m_label->setText(
        tr("Generating question #%1 of %2...").arg(qMin(generated + 1, qMax(total, 1))).arg(total));
    m_progressBar->setRange(0, qMax(total, 1));
    m_progressBar->setValue(generated);
}

void MGenerateProgress::onFinished(int generated, int total)
{
    if (m_finished)
        return;
    m_finished = true;
    onProgress(generated, total);
    m_controller->setQuestionOptions();
    done(1);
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
        quantity = dialog->m_quantity;
        return result;
    };
    hooks.runGenerateProgress = [](MRegenerateThreadController* controller, bool offerRetry) {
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
        return result == MQueryLengthDlg::usePagesResult || result == MQueryLengthDlg::useShortestResult
                   ? result
                   : 0;
    };
    hooks.informationBox = [](const QString& title, const QString& text) {
        QMessageBox::information(g.mainWindow(), title, text, QMessageBox::Ok);
    };
    hooks.askYesNo = [](const QString& title, const QString& text) {
        return QMessageBox::question(g.mainWindow(), title, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::NoButton) == QMessageBox::Yes;
    };
    setDocumentDialogHooks(hooks);
}
