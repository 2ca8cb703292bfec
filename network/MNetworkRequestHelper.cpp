#include "network/MNetworkRequestHelper.h"

#include "core/VnLog.h"
#include "document/shell/MGlobalObject.h"
#include "network/MServiceConfig.h"

#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager)
    : QObject(nullptr)
    , manager(manager)
{
}

MNetworkRequestHelper::~MNetworkRequestHelper() = default;

void MNetworkRequestHelper::addQueryItem(const QString& key, const QString& value)
{
    if (!queryItems)
        queryItems = std::make_unique<QUrlQuery>();
    queryItems->addQueryItem(key, value);
}

bool MNetworkRequestHelper::upgradeToSslIfSupported()
{
    if (!sslIsSupported())
        return false;
    url.setScheme(QStringLiteral("https"));
    return true;
}

bool MNetworkRequestHelper::sslIsSupported()
{
    if (g.preferences().m_useHttps == 2)
        return false;
    return QSslSocket::supportsSsl();
}

bool MNetworkRequestHelper::buildRequest(const QUrl& target, QNetworkRequest& request) const
{
    if (!manager || target.isEmpty() || !target.isValid())
        return false;
    request = QNetworkRequest(target);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    if (!userName.isEmpty() && !password.isEmpty()) {
        // A password must never travel in clear text.
        if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            vnLog(MLogWarning, "A request with a password was not sent: it would have gone unencrypted");
            return false;
        }
        request.setRawHeader("Authorization", authorizationBasicData(userName, password));
    }
    if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        request.setSslConfiguration(MServiceConfig::sslConfiguration());
    return true;
}

QNetworkReply* MNetworkRequestHelper::get()
{
    if (url.isEmpty() || !url.isValid())
        return nullptr;
    if (queryItems)
        url.setQuery(*queryItems);
    QNetworkRequest request;
    if (!buildRequest(url, request))
        return nullptr;
    return manager->get(request);
}

QNetworkReply* MNetworkRequestHelper::post()
{
    QNetworkRequest request;
    if (!buildRequest(url, request))
        return nullptr;
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QByteArray body;
    if (queryItems)
        body = queryItems->toString(QUrl::FullyEncoded).toLatin1();
    if (!postData.isEmpty())
        body = postData;
    return manager->post(request, body);
}

QByteArray MNetworkRequestHelper::authorizationBasicData(const QString& user, const QString& password)
{
    return QByteArray("Basic ") + (user + QLatin1Char(':') + password).toLocal8Bit().toBase64();
}

QString MNetworkRequestHelper::dumpHeaders(const QNetworkRequest& request)
{
    QString text = QStringLiteral("==================\n");
    for (const QByteArray& name : request.rawHeaderList()) {
        const bool secret = name.compare("Authorization", Qt::CaseInsensitive) == 0;
        text += QStringLiteral("%1: %2\n")
                    .arg(QString::fromLatin1(name),
                         secret ? QStringLiteral("***") : QString::fromLatin1(request.rawHeader(name)));
    }
    text += QStringLiteral("===================\n");
    return text;
}
