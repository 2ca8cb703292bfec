#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QList>
#include <QtNetwork/QNetworkReply>

class MNetworkReplyInfo;
class QAuthenticator;
class QLabel;
class QProgressBar;
class QPushButton;
class QSslError;

// Follows one running reply in a small modal window: what the transfer does, the bytes moved with the
// percentage and speed, Cancel while it runs and OK once it ended. `exec` waits showDelayMs before it
// shows the window, so quick requests finish without one. The caller owns the dialog and the reply.
class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MDownloader(QNetworkReply* reply, QWidget* parent);
    ~MDownloader() override;

    int exec() override;
    void updateProgressBar(qint64 done, qint64 total);

    QLabel* statusLabel() const { return m_status; }
    QLabel* detailsLabel() const { return m_details; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* okButton() const { return m_okButton; }
    bool isFinished() const { return finished; }

    bool closeWhenFinished = true;
    // Negative: never show the window, only wait for the reply.
    int showDelayMs = 0;

public Q_SLOTS:
    void replyUploadProgress(qint64 sent, qint64 total);
    void replyDownloadProgress(qint64 received, qint64 total);
    void replyError(QNetworkReply::NetworkError code);
    void replySslErrors(const QList<QSslError>& errors);
    void replyFinished();
    void on_cancelButton_clicked();
    void on_okButton_clicked();
    // Answers nothing, so a request that asks for credentials fails.
    void authenticate(QNetworkReply* reply, QAuthenticator* authenticator);
    void replyEncrypted() {}
    void replyMetaDataChanged() {}
    void replyReadyRead() {}
    void replyReadChannelFinished() {}

private:
    void showProgress(const char* status, qint64 done, qint64 total);
    bool endedWithoutError() const;

    QNetworkReply* reply; // not owned
    bool finished = false;
    MNetworkReplyInfo* replyInfo = nullptr; // owned
    QLabel* m_status = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_details = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;
};
