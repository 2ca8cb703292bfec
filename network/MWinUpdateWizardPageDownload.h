#pragma once

#include "network/MNetworkReplyInfo.h"
#include "network/MWinUpdateWizardPage.h"

#include <QtCore/QUrl>

#include <cstdint>

class QLabel;
class QNetworkReply;
class QProgressBar;

// Downloads the installer into the wizard's private folder and moves on by itself: to the success page
// when the file is complete and its SHA-256 is the update file's, else to the cannot-connect page.
class MWinUpdateWizardPageDownload : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageDownload(QWidget* parent);

    void initializePage() override;
    // Always false: the page moves on by itself.
    bool isComplete() const override;
    int nextId() const override { return nextPage; }

    // The file name an installer address may give: its last path component of [A-Za-z0-9._-]; empty
    // when there is none or it is "." or "..".
    static QString installerFileName(const QUrl& url);

    QNetworkReply* reply = nullptr;
    MNetworkReplyInfo* replyInfo = nullptr; // a child of the page
    QUrl url;
    int nextPage = 4;

public Q_SLOTS:
    void beginDownload();
    void downloadProgress(std::int64_t bytesReceived, std::int64_t bytesTotal);
    void stateChanged(MNetworkReplyInfo::State state);
    void downloadFinished();

private:
    // Writes the body new-only into the private folder and checks its digest; the path, or empty.
    QString saveInstaller();
    void moveOn();

    QProgressBar* m_progressBar = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_speed = nullptr;
};
