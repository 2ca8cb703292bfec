#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrlQuery;

// Builds one GET or form POST for the shared network access manager: URL, query items, User-Agent and
// basic authorisation. A short-lived object on the caller's stack; the reply belongs to the manager.
class MNetworkRequestHelper : public QObject
{
public:
    // The manager is not owned.
    explicit MNetworkRequestHelper(QNetworkAccessManager* manager);
    ~MNetworkRequestHelper() override;

    // Appends a query pair; repeated keys are kept in call order.
    void addQueryItem(const QString& key, const QString& value);
    // Switches the URL to https when TLS is available and the preference allows it.
    bool upgradeToSslIfSupported();
    // False when "UseHttps" is 2, else whether the platform offers TLS.
    static bool sslIsSupported();

    // Null, sending nothing, when the URL is empty or invalid.
    QNetworkReply* get();
    QNetworkReply* post();

    // "Basic " and the Base64 of "user:password".
    static QByteArray authorizationBasicData(const QString& user, const QString& password);
    // The request's raw headers between two rules; an Authorization value shows as "***".
    static QString dumpHeaders(const QNetworkRequest& request);

    QNetworkAccessManager* manager;
    QUrl url;
    QString userName;
    QString password;
    QString userAgent;
    std::unique_ptr<QUrlQuery> queryItems;
    QByteArray postData;

private:
    // The request for `target` with User-Agent, authorisation and the program's TLS set-up; false when
    // the URL cannot be sent.
    bool buildRequest(const QUrl& target, QNetworkRequest& request) const;
};
