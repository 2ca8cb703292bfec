#pragma once

#include "document/shell/MDarkableWizard.h"

#include <QtCore/QString>

#include <memory>

class MWinUpdateCheckTask;
class QTemporaryDir;

// Checks for an update (or starts from a check that found one), downloads the installer into a private
// temporary folder and keeps its path. Nothing here ever runs what it downloaded: an installer is kept
// only when its SHA-256 matches the update file's, and the folder goes with the wizard.
class MWinUpdateWizard : public MDarkableWizard
{
    Q_OBJECT

public:
    enum PageId
    {
        CheckPage = 0,
        UpdateAvailablePage = 1,
        UpToDatePage = 2,
        DownloadPage = 3,
        CannotConnectPage = 4,
        SuccessPage = 5
    };

    // The task is not owned and may be null.
    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task);
    ~MWinUpdateWizard() override;

    // The private folder for downloads, made on first use; null when it cannot be made.
    QTemporaryDir* downloadFolder();

    MWinUpdateCheckTask* task = nullptr;
    QString installerPath;

public Q_SLOTS:
    void disableBackButton();

private:
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
};
