/*
 * Runs an update check of its own behind a busy bar and then moves the wizard on without a click.
 * The task is started from the event loop after the page is entered; its outcome selects the next
 * page and the task is handed to the wizard for the pages that follow.
 */
#include "network/MWinUpdateWizardPageCheck.h"

#include "network/MWinUpdateCheckTask.h"
#include "network/MWinUpdateWizard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

MWinUpdateWizardPageCheck::MWinUpdateWizardPageCheck(QWidget* parent)
    : MWinUpdateWizardPage(QCoreApplication::translate("MWinUpdateWizardPageCheck", "Checking for updates"), parent)
    , task(new MWinUpdateCheckTask(this))
{
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    // An equal minimum and maximum make the bar show movement without a percentage.
    bar->setRange(0, 0);
    bar->setValue(-1);
    bar->setTextVisible(false);
    pageLayout()->insertWidget(0, bar);
}

void MWinUpdateWizardPageCheck::initializePage()
{
    // Connected before the start, because the task can finish inside checkForUpdates(). The unique
    // connection keeps a second visit from handling one result twice and advancing two pages.
    connect(task, &MWinUpdateCheckTask::finished, this, &MWinUpdateWizardPageCheck::taskFinished,
            Qt::UniqueConnection);
    if (MWinUpdateWizard* owner = wizard())
        connect(owner, &QDialog::rejected, task, &MWinUpdateCheckTask::cancel, Qt::UniqueConnection);
    QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
}

void MWinUpdateWizardPageCheck::beginTask()
{
    // The task runs once: a second visit neither restarts a running check nor repeats a finished
    // one.
    if (task->outcome == MWinUpdateCheckTask::NoResult && !task->reply)
        task->checkForUpdates();
}

bool MWinUpdateWizardPageCheck::isComplete() const
{
    return task->outcome != MWinUpdateCheckTask::NoResult;
}

void MWinUpdateWizardPageCheck::taskFinished()
{
    switch (task->outcome) {
    case MWinUpdateCheckTask::UpdateAvailable:
        nextPage = MWinUpdateWizard::UpdateAvailablePage;
        break;
    case MWinUpdateCheckTask::UpToDate:
        nextPage = MWinUpdateWizard::UpToDatePage;
        break;
    // Takes Cancelled as well as CannotConnect.
    default:
        nextPage = MWinUpdateWizard::CannotConnectPage;
        break;
    }
    // Makes the wizard ask isComplete() again, which is now true because the task stores its
    // outcome before it signals.
    Q_EMIT completeChanged();
    if (MWinUpdateWizard* owner = wizard()) {
        // Set before the queued next(), so the following page finds the result. The page still
        // owns the task.
        owner->task = task;
        // Leaving the page from inside the task's signal would start the next page's work re-entrantly.
        QTimer::singleShot(0, owner, &QWizard::next);
    }
}
