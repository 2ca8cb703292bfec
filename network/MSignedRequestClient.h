#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QJsonObject;
class QNetworkReply;

// Sends a JSON object to the maker's request service as a POST whose body is signed with HMAC-SHA256 under
// the shared key "FeedbackKey" of group "ServiceConfig". The key is read for each signing, wiped right
// after and never logged. Only class-level operations.
class MSignedRequestClient
{
public:
    // Adds "requestId" and "timestamp", signs and posts to "FeedbackUrl" + "desktop" through the manager of
    // g. Null, sending nothing, when the key or the address is missing or the address would not be https
    // while https is in force. The caller follows and deletes the reply.
    static QNetworkReply* postRequest(QJsonObject& json, const QString& userAgent);
    // Adds "requestId" and "timestamp" (replacing any), fills the compact sorted JSON body and the
    // Authorization value; false, with both left empty, when no key is configured.
    static bool getSignedRequestValues(QJsonObject& json, QByteArray& authorization, QByteArray& body);
    // A new random UUID: 36 characters, upper case, without braces.
    static QString createUuid();
    // Compact JSON in UTF-8 with the keys in sorted order: the form that is signed.
    static QByteArray toSortedJsonUtf8(QJsonObject& json);
    // HMAC-SHA256 under "FeedbackKey"; empty without a configured key.
    static QByteArray calculateHmac(const QByteArray& data);
    static QByteArray calculateHmac(const QByteArray& key, const QByteArray& message);
    // Whether a 64-byte "FeedbackKey" is configured; the key itself is not kept.
    static bool hasKey();
};
