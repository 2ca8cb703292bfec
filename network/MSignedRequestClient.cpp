/*
 * Builds and posts a JSON request whose Authorization header carries an HMAC-SHA256 signature.
 * postRequest() settles the address first; getSignedRequestValues() then stamps the JSON,
 * serializes it once and signs those bytes, and the same bytes are posted. A missing key shows up
 * as an empty signature, which ends the request before anything is sent.
 */
#include "network/MSignedRequestClient.h"

#include "core/VnByteHelpers.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "network/MServiceConfig.h"
#include "network/VnNetworkManager.h"
#include "online/VnTandrel.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace {

constexpr int kSignedRequestKeyBytes = 64;
const char* const kSignedRequestClientId = "QVE";

// Empty when the configured text is not 128 characters long, so a key of the wrong length counts
// as no key.
QByteArray signedRequestKey()
{
    return MServiceConfig::hexBytes(QStringLiteral("FeedbackKey"), kSignedRequestKeyBytes);
}

} // namespace

bool MSignedRequestClient::hasKey()
{
    QByteArray key = signedRequestKey();
    const bool present = !key.isEmpty();
    secureClearData(key);
    return present;
}

QString MSignedRequestClient::createUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray MSignedRequestClient::toSortedJsonUtf8(QJsonObject& json)
{
    // QJsonObject keeps its keys sorted, so its compact form is already the signed form.
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QByteArray MSignedRequestClient::calculateHmac(const QByteArray& key, const QByteArray& message)
{
    return tandrelHmacSha256(key, message);
}

QByteArray MSignedRequestClient::calculateHmac(const QByteArray& data)
{
    QByteArray key = signedRequestKey();
    // Stops here so that no signature is ever made with an empty key; callers read the empty
    // result as failure.
    if (key.isEmpty())
        return QByteArray();
    const QByteArray mac = calculateHmac(key, data);
    secureClearData(key);
    return mac;
}

bool MSignedRequestClient::getSignedRequestValues(QJsonObject& json, QByteArray& authorization,
                                                  QByteArray& body)
{
    // Both fields go in before serialization, so the signature covers them. The caller's object is
    // changed, and signing it again gives it a new id and time.
    json.insert(QStringLiteral("requestId"), createUuid());
    json.insert(QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch());
    body = toSortedJsonUtf8(json);
    // The signature is taken over the finished bytes. Changing or rebuilding the body after this
    // point would make it differ from what was signed.
    const QByteArray signature = calculateHmac(body);
    if (signature.isEmpty()) {
        body.clear();
        authorization.clear();
        return false;
    }
    // The 32 signature bytes become 44 Base64 characters. The header is plain ASCII, so toLatin1()
    // loses nothing.
    authorization = QStringLiteral("HMAC-SHA256 id=%1;Signature=%2")
                        .arg(QLatin1String(kSignedRequestClientId), QLatin1String(signature.toBase64()))
                        .toLatin1();
    return true;
}

QNetworkReply* MSignedRequestClient::postRequest(QJsonObject& json, const QString& userAgent)
{
    QUrl url = MServiceConfig::feedbackUrl();
    if (url.isEmpty() || !url.isValid())
        return nullptr;
    const bool https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    // An address that is not https passes only while m_useHttps is 2. The test comes before
    // signing, so a refusal here leaves json unchanged.
    if (!https && g.preferences().m_useHttps != 2)
        return nullptr;
    // The word is appended without a separator, so the configured path must end in a slash:
    // "/api/" gives "/api/desktop", but "/api" would give "/apidesktop".
    url.setPath(url.path() + QStringLiteral("desktop"));
    QByteArray authorization;
    QByteArray body;
    if (!getSignedRequestValues(json, authorization, body))
        return nullptr;
    QNetworkAccessManager* manager = vnNetworkAccessManager();
    if (!manager)
        return nullptr;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setRawHeader("Authorization", authorization);
    // Redirects are followed only to the same scheme, host and port, so the signed body and its
    // header are not passed on to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    if (https)
        request.setSslConfiguration(MServiceConfig::sslConfiguration());
    return manager->post(request, body);
}
