/*
 * Checks how a JSON request is signed and what of it reaches the server. The fixture stores a test
 * key as hex text in the service configuration, and the tests compute the HMAC-SHA256 of the body
 * themselves with the raw key and compare it with the one in the Authorization value. One test
 * sends a request to a local HTTPS server and verifies the bytes that arrive; others cover the
 * cases in which nothing is signed or sent.
 */
#include "network/MSignedRequestClient.h"

#include "document/VnTestSettings.h"
#include "document/shell/MGlobalObject.h"
#include "network/VnTestHttpsServer.h"
#include "network/VnNetworkManager.h"
#include "network/VnTestService.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRegularExpression>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <memory>

namespace {

// Builds 64 fixed bytes by arithmetic modulo 256: index 0 gives 11, index 1 gives 48, and index 7
// gives 270, which is cut to 14. Some lie above 127, so the key has to pass through the settings
// as hex.
QByteArray signedRequestTestKey()
{
    QByteArray key;
    for (int i = 0; i < 64; ++i)
        key.append(static_cast<char>((i * 37 + 11) & 0xFF));
    return key;
}

class SignedRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        ASSERT_FALSE(VnTestHttpsServer::caFile().isEmpty());
        VnTestHttpsServer::trustTestAuthority();
        vnWriteServiceConfig(QStringLiteral("FeedbackKey"), QLatin1String(signedRequestTestKey().toHex()));
        g.preferences().m_useHttps = 0;
        vnSetNetworkAccessManager(&manager);
    }
    void TearDown() override
    {
        // The manager is a member and is destroyed after TearDown, so the global pointer to it
        // must be cleared first.
        vnSetNetworkAccessManager(nullptr);
        vnClearTestSettings();
    }

    QNetworkAccessManager manager;
};

QByteArray signedRequestSignature(const QByteArray& authorization)
{
    // Takes everything after the 10 characters of the marker, including any base64 padding.
    // Without the marker the result is empty and no comparison with a real digest can succeed.
    const int at = authorization.indexOf("Signature=");
    return at < 0 ? QByteArray() : authorization.mid(at + 10);
}

} // namespace

TEST_F(SignedRequestTest, BodyIsSortedAndSigned)
{
    // The keys go in against alphabetical order. The object is also an output: signing replaces
    // its timestamp and adds a requestId, both read back below.
    QJsonObject json;
    json.insert(QStringLiteral("timestamp"), 5);
    json.insert(QStringLiteral("message"), QStringLiteral("Hello"));
    json.insert(QStringLiteral("machineId"), QStringLiteral("M"));
    json.insert(QStringLiteral("action"), QStringLiteral("feedback"));
    QByteArray authorization;
    QByteArray body;
    ASSERT_TRUE(MSignedRequestClient::getSignedRequestValues(json, authorization, body));
    const QList<qsizetype> order = {body.indexOf("\"action\""), body.indexOf("\"machineId\""),
                              body.indexOf("\"message\""), body.indexOf("\"requestId\""),
                              body.indexOf("\"timestamp\"")};
    // A missing key has position -1, so presence is checked as well as order.
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_GE(order.at(i), 0);
        if (i > 0) {
            EXPECT_LT(order.at(i - 1), order.at(i));
        }
    }
    // None of the values contains a space, so a space could only come from formatting between the
    // tokens.
    EXPECT_FALSE(body.contains(' '));
    EXPECT_NE(json.value(QStringLiteral("timestamp")).toInteger(), 5) << "the caller's timestamp is replaced";
    const QString uuid = json.value(QStringLiteral("requestId")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(uuid)
                    .hasMatch())
        << uuid.toStdString();
    EXPECT_TRUE(authorization.startsWith("HMAC-SHA256 id=QVE;Signature="));
    const QByteArray signature = signedRequestSignature(authorization);
    // A SHA-256 digest has 32 bytes, which base64 turns into 11 groups of four characters, padding
    // included.
    EXPECT_EQ(signature.size(), 44);
    EXPECT_EQ(QByteArray::fromBase64(signature),
              QMessageAuthenticationCode::hash(body, signedRequestTestKey(), QCryptographicHash::Sha256));

    // The object now holds the requestId and timestamp of the first call. Signing it again must
    // still give a new body, and with it a new signature.
    QByteArray secondAuthorization;
    QByteArray secondBody;
    ASSERT_TRUE(MSignedRequestClient::getSignedRequestValues(json, secondAuthorization, secondBody));
    EXPECT_NE(body, secondBody);
    EXPECT_NE(authorization, secondAuthorization);
}

TEST_F(SignedRequestTest, WithoutAKeyNothingIsSigned)
{
    // "abcd" is valid hex but stands for only two bytes, and "zz" is not hex; both count as having
    // no key. The outputs stay empty and no reply object is created.
    for (const char* value : {"", "abcd", "zz"}) {
        SCOPED_TRACE(value);
        vnWriteServiceConfig(QStringLiteral("FeedbackKey"), QLatin1String(value));
        EXPECT_FALSE(MSignedRequestClient::hasKey());
        QJsonObject json;
        QByteArray authorization;
        QByteArray body;
        EXPECT_FALSE(MSignedRequestClient::getSignedRequestValues(json, authorization, body));
        EXPECT_TRUE(authorization.isEmpty());
        EXPECT_TRUE(body.isEmpty());
        EXPECT_EQ(MSignedRequestClient::postRequest(json, QStringLiteral("agent")), nullptr);
    }
}

TEST_F(SignedRequestTest, TheServerVerifiesWhatArrives)
{
    VnTestHttpsServer server;
    ASSERT_TRUE(server.isListening());
    vnWriteServiceConfig(QStringLiteral("FeedbackUrl"), server.baseUrl().toString() + QStringLiteral("/api/"));
    server.enqueue(VnTestHttpReply::json(200, "{}"));
    QJsonObject json;
    json.insert(QStringLiteral("message"), QStringLiteral("Grüße"));
    // The caller owns the reply. It is declared after the server and so is deleted before it.
    std::unique_ptr<QNetworkReply> reply(MSignedRequestClient::postRequest(json, QStringLiteral("Agent/1")));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(vnWaitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    ASSERT_EQ(server.requests().size(), 1);
    const VnTestHttpRequest& request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path(), "/api/desktop");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("User-Agent"), "Agent/1");
    // The digest is taken over the bytes as received, since parsing and writing the JSON again
    // could change them.
    const QByteArray signature = QByteArray::fromBase64(signedRequestSignature(request.header("Authorization")));
    EXPECT_EQ(signature,
              QMessageAuthenticationCode::hash(request.body, signedRequestTestKey(), QCryptographicHash::Sha256));
    QByteArray tampered = request.body;
    // Flipping the lowest bit of the middle byte is enough to make the signature fail.
    tampered[tampered.size() / 2] = static_cast<char>(tampered.at(tampered.size() / 2) ^ 1);
    EXPECT_NE(signature,
              QMessageAuthenticationCode::hash(tampered, signedRequestTestKey(), QCryptographicHash::Sha256));
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("message")).toString(),
              QStringLiteral("Grüße"));
}

TEST_F(SignedRequestTest, PlainHttpIsRefusedWhileHttpsIsInForce)
{
    // The fixture has set a valid key, so the refusal comes from the plain address.
    vnWriteServiceConfig(QStringLiteral("FeedbackUrl"), QStringLiteral("http://127.0.0.1:1/"));
    QJsonObject json;
    EXPECT_EQ(MSignedRequestClient::postRequest(json, QStringLiteral("agent")), nullptr);
}
