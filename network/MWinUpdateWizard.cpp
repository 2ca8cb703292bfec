/*
 * Assembles the update pages into one wizard and holds what they share: the check task, the
 * installer's path and the download folder. Pages reach these through their wizard() pointer, so
 * the wizard itself contains hardly any flow beyond choosing the first page.
 */
#include "network/MWinUpdateWizard.h"

#include "network/MWinUpdateCheckTask.h"
#include "network/MWinUpdateWizardPageCannotConnect.h"
#include "network/MWinUpdateWizardPageCheck.h"
#include "network/MWinUpdateWizardPageDownload.h"
#include "network/MWinUpdateWizardPageSuccess.h"
#include "network/MWinUpdateWizardPageUpToDate.h"
#include "network/MWinUpdateWizardPageUpdateAvailable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>

MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* given)
    : MDarkableWizard(parent)
    , task(given)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("MWinUpdateWizard"));
    resize(410, 300);
    setWindowTitle(QCoreApplication::translate("MWinUpdateWizard", "Software Update"));
    setColors(true);
    setPage(CheckPage, new MWinUpdateWizardPageCheck(this));
    setPage(UpdateAvailablePage, new MWinUpdateWizardPageUpdateAvailable(this));
    setPage(DownloadPage, new MWinUpdateWizardPageDownload(this));
    setPage(SuccessPage, new MWinUpdateWizardPageSuccess(this));
    setPage(UpToDatePage, new MWinUpdateWizardPageUpToDate(this));
    setPage(CannotConnectPage, new MWinUpdateWizardPageCannotConnect(this));
    // A task that has already found an update goes straight to the download. A null task or any
    // other outcome starts with a new check.
    setStartId(task && task->outcome == MWinUpdateCheckTask::UpdateAvailable ? DownloadPage : CheckPage);
}

// Defined here because deleting the folder through unique_ptr needs the complete QTemporaryDir,
// which the header only declares.
MWinUpdateWizard::~MWinUpdateWizard() = default;

QTemporaryDir* MWinUpdateWizard::downloadFolder()
{
    if (!m_downloadFolder)
        m_downloadFolder = std::make_unique<QTemporaryDir>();
    // A folder that could not be made stays stored, so later calls also return null and do not try
    // again.
    return m_downloadFolder->isValid() ? m_downloadFolder.get() : nullptr;
}

void MWinUpdateWizard::disableBackButton()
{
    if (QAbstractButton* back = button(QWizard::BackButton))
        back->setEnabled(false);
}
