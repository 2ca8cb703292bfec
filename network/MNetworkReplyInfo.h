#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSsl>

class QSslConfiguration;
class QSslError;

// Follows one reply from start to end: the phase of the transfer, progress samples and the speeds derived
// from them, and (with logDetails) errors, redirects and TLS details in the log. Its class-level
// operations describe errors and TLS sessions and read finished replies.
class MNetworkReplyInfo : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Connecting = 0,
        Uploading = 1,
        Waiting = 2,
        Downloading = 3,
        Finished = 4
    };
    Q_ENUM(State)

    // The reply is not owned.
    MNetworkReplyInfo(QNetworkReply* reply, QObject* parent, bool logDetails);

    QString state() const;
    static QString stateText(int state);
    void setState(State state);

    // Empty outside the upload and download phases or without a usable sample.
    QString averageSpeed() const;
    QString currentSpeed() const;
    // Bytes per second, -1 for none.
    qint64 getAverageSpeed(qint64 startMs) const;
    qint64 getCurrentSpeed() const;

    static QString describeError(QNetworkReply::NetworkError code);
    static QString describeSslConfiguration(const QSslConfiguration& configuration);
    static QString describeSslProtocol(QSsl::SslProtocol protocol);
    static QString dumpHeaders(const QNetworkReply* reply);
    // The body of a finished reply as lines without their line ends; empty while it runs.
    static QStringList getStringList(QNetworkReply* reply);
    // No error and HTTP status 200.
    static bool finishedOk(const QNetworkReply* reply);

    QNetworkReply* reply;
    QElapsedTimer timer;
    QList<QPair<qint64, qint64>> samples; // (bytes, elapsed ms), oldest first
    qint64 uploadStart = 0;
    qint64 downloadStart = 0;
    State currentState = Connecting;
    bool logDetails;

public Q_SLOTS:
    void replyUploadProgress(qint64 sent, qint64 total);
    void replyMetaDataChanged();
    void replyDownloadProgress(qint64 received, qint64 total);
    void replyFinished();
    void replyErrorOccurred(QNetworkReply::NetworkError code);
    void replyRedirected(const QUrl& url);
    void replyEncrypted();
    void replySslErrors(const QList<QSslError>& errors);
    void replyStateChanged(MNetworkReplyInfo::State state);

Q_SIGNALS:
    void stateChanged(MNetworkReplyInfo::State state);
};

// A byte count in binary units with one decimal: "1023 B", "1.5 KB", "1.0 MB".
QString formatByteAmount(qint64 bytes);
