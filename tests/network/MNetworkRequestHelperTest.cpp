/*
 * Sends real requests to a local HTTPS test server and compares what arrived there with what the
 * helper was told to send. A test queues a scripted answer, fills in the helper, calls get() and
 * passes the reply to finish(), which waits for it and owns it. Refusals are tested without a
 * server, because the helper then returns null instead of a reply. The HTTPS preference and the
 * test settings are global, so the fixture resets them before and after a test.
 */
#include "network/MNetworkReplyInfo.h"
#include "network/MNetworkRequestHelper.h"

#include "document/VnTestSettings.h"
#include "document/shell/MGlobalObject.h"
#include "network/VnTestHttpsServer.h"
#include "network/VnTestService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <memory>

namespace {

class NetworkRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        // A fatal failure here keeps the test body from running, so a missing authority file shows
        // up as this one failure and not as failed handshakes later.
        ASSERT_FALSE(VnTestHttpsServer::caFile().isEmpty());
        VnTestHttpsServer::trustTestAuthority();
        g.preferences().m_useHttps = 0;
    }
    void TearDown() override
    {
        g.preferences().m_useHttps = 0;
        vnClearTestSettings();
    }

    // Runs the reply to its end; the reply is deleted with the test.
    std::unique_ptr<QNetworkReply> finish(QNetworkReply* reply)
    {
        // Ownership is taken before the wait, so the reply is freed even when the wait times out.
        std::unique_ptr<QNetworkReply> owned(reply);
        EXPECT_TRUE(reply);
        if (reply)
            EXPECT_TRUE(vnWaitUntil([&] { return reply->isFinished(); }));
        return owned;
    }

    // Belongs to the fixture and so outlives the replies, which are locals of the test bodies.
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(NetworkRequestTest, BuildsTheRequestItWasGiven)
{
    MNetworkRequestHelper empty(&manager);
    EXPECT_EQ(empty.get(), nullptr);
    // The bracket opens an IPv6 host that is never closed, so the URL is invalid and no request
    // may be started.
    empty.url = QUrl(QStringLiteral("http://[bad"));
    EXPECT_EQ(empty.get(), nullptr);

    EXPECT_EQ(MNetworkRequestHelper::authorizationBasicData(QStringLiteral("user"), QStringLiteral("pass")),
              QByteArray("Basic dXNlcjpwYXNz"));

    VnTestHttpsServer server;
    ASSERT_TRUE(server.isListening());
    struct Row
    {
        const char* name;
        const char* user;
        const char* password;
        bool authorised;
    };
    // The header needs both a name and a password; with either one empty the request still goes
    // out, but without Authorization.
    const Row rows[] = {
        {"both set", "user", "pass", true},
        {"no password", "user", "", false},
        {"no user", "", "pass", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.enqueue(VnTestHttpReply::json(200, "{}"));
        MNetworkRequestHelper helper(&manager);
        QUrl url = server.baseUrl();
        // Only the scheme is changed, the port stays that of the test server, so the request can
        // succeed only if the upgrade below puts https back.
        url.setScheme(QStringLiteral("http"));
        url.setPath(QStringLiteral("/notes/list.txt"));
        helper.url = url;
        helper.userName = QString::fromLatin1(row.user);
        helper.password = QString::fromLatin1(row.password);
        helper.userAgent = QStringLiteral("Updater for Test (v3.07)");
        // The same key is added twice on purpose: both values must reach the server, in the order
        // they were added.
        helper.addQueryItem(QStringLiteral("k"), QStringLiteral("1"));
        helper.addQueryItem(QStringLiteral("k"), QStringLiteral("2"));
        // Has to come before get(), which returns null when a name and password are set on a plain
        // http URL.
        EXPECT_TRUE(helper.upgradeToSslIfSupported());
        EXPECT_EQ(helper.url.scheme(), QStringLiteral("https"));
        auto reply = finish(helper.get());
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
        EXPECT_TRUE(MNetworkReplyInfo::finishedOk(reply.get()));
        // The server lives through all rows and collects their requests, so the newest one belongs
        // to this row.
        const VnTestHttpRequest& seen = server.requests().constLast();
        EXPECT_EQ(seen.target, QByteArray("/notes/list.txt?k=1&k=2"));
        EXPECT_EQ(seen.header("User-Agent"), QByteArray("Updater for Test (v3.07)"));
        // Tells a header that is absent from one that was sent with an empty value.
        bool present = false;
        const QByteArray authorization = seen.header("Authorization", &present);
        EXPECT_EQ(present, row.authorised);
        if (row.authorised)
            EXPECT_EQ(authorization, QByteArray("Basic dXNlcjpwYXNz"));
    }
}

TEST_F(NetworkRequestTest, PreferenceTwoKeepsHttpAndAPasswordNeverGoesOverIt)
{
    // With the value 2 SSL counts as unsupported, so the upgrade must return false and leave the
    // URL as it was, query included.
    g.preferences().m_useHttps = 2;
    EXPECT_FALSE(MNetworkRequestHelper::sslIsSupported());
    MNetworkRequestHelper helper(&manager);
    helper.url = QUrl(QStringLiteral("http://127.0.0.1:9/a?b=c"));
    EXPECT_FALSE(helper.upgradeToSslIfSupported());
    EXPECT_EQ(helper.url, QUrl(QStringLiteral("http://127.0.0.1:9/a?b=c")));
    helper.userName = QStringLiteral("user");
    helper.password = QStringLiteral("pass");
    // The refusal comes from the credentials on an http URL and happens before anything is sent,
    // so nothing has to listen on that port.
    EXPECT_EQ(helper.get(), nullptr);
    EXPECT_EQ(helper.post(), nullptr);

    // This request is only turned into text and never sent, so the host does not have to exist.
    QNetworkRequest request(QUrl(QStringLiteral("https://example.invalid/")));
    request.setRawHeader("Authorization", "Bearer secret-token");
    request.setRawHeader("X-Other", "shown");
    const QString dump = MNetworkRequestHelper::dumpHeaders(request);
    // The whole value is masked, including the word Bearer, while the header name stays readable.
    EXPECT_TRUE(dump.contains(QStringLiteral("Authorization: ***\n")));
    EXPECT_TRUE(dump.contains(QStringLiteral("X-Other: shown\n")));
    EXPECT_FALSE(dump.contains(QStringLiteral("secret")));
}

TEST_F(NetworkRequestTest, ReadsFinishedRepliesWithTheirStatus)
{
    VnTestHttpsServer server;
    ASSERT_TRUE(server.isListening());
    struct Row
    {
        const char* name;
        int status;
        QByteArray body;
        bool ok;
        QStringList lines;
    };
    // Both \r\n and \n end a line, and the empty line between b and c is kept. A 204 does not
    // count as finished well although it is a success status, and the body of a 500 can still be
    // read as lines.
    const Row rows[] = {
        {"mixed line ends", 200, "a\r\nb\n\nc", true,
         {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}},
        {"no content", 204, "", false, {}},
        {"server error", 500, "oops", false, {QStringLiteral("oops")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VnTestHttpReply scripted = VnTestHttpReply::json(row.status, row.body);
        scripted.contentType = "text/plain";
        server.enqueue(scripted);
        MNetworkRequestHelper helper(&manager);
        helper.url = server.baseUrl();
        auto reply = finish(helper.get());
        EXPECT_EQ(MNetworkReplyInfo::finishedOk(reply.get()), row.ok);
        EXPECT_EQ(MNetworkReplyInfo::getStringList(reply.get()), row.lines);
    }
}

TEST_F(NetworkRequestTest, AnUntrustedCertificateFailsTheHandshake)
{
    VnTestHttpsServer server(VnTestHttpsServer::Certificate::Untrusted);
    ASSERT_TRUE(server.isListening());
    MNetworkRequestHelper helper(&manager);
    helper.url = server.baseUrl();
    QNetworkReply* sent = helper.get();
    // Attached right after get(), before finish() runs the event loop, so it watches the whole
    // transfer; the handshake must still fail with it in place. It is declared before the owning
    // pointer and is therefore destroyed after the reply.
    MNetworkReplyInfo info(sent, nullptr, true);
    auto reply = finish(sent);
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    // The handshake comes before any HTTP data, so the server must not have seen a request.
    EXPECT_TRUE(server.requests().isEmpty());
}
