/*
 * Tests the online client against a scripted local HTTPS server, from the headers it sends to the
 * place where its sign-in token ends up. A test queues replies, calls the client, and then waits
 * on a signal or on the requests the server recorded. Replies go out in the order they were
 * queued, so a test that needs a fixed pairing waits for one request before causing the next.
 * Token expiry is judged by a test clock that a test can move, which lets refresh delays be
 * checked without real waiting. Settings, preferences and the credential store carry over between
 * the steps of a test, so the order of steps matters.
 */
#include "online/OnlineTestSupport.h"

#include "core/CString.h"
#include "core/MLogFile.h"
#include "core/VnLog.h"
#include "network/MNetworkReplyInfo.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <algorithm>
#include <limits>

namespace {

// Reverses the sign-in scrambling with the test matrix (upper triangular with odd diagonal entries), so
// that a test can read what the client sent.
QString unscramble(const QString& hex)
{
    // Five scrambled bytes are five values multiplied, as a row, by the 5 by 5 key matrix modulo
    // 256. In the first block the first value is a length marker, in later blocks it is text. The
    // next three values are text and the fifth is dropped, so the first block yields 3 bytes and
    // later ones 4.
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    const QByteArray key = vnTestScrambleKey();
    const auto at = [&](int row, int column) { return unsigned(static_cast<unsigned char>(key[5 * row + column])); };
    // An odd value has exactly one inverse modulo 256, found by trying the odd candidates: 3 gives
    // 171, since 3 * 171 = 513 = 2 * 256 + 1. An even value has none and yields 0, which is why
    // the diagonal entries must be odd.
    const auto inverse = [](unsigned value) {
        for (unsigned x = 1; x < 256; x += 2) {
            if (((x * value) & 0xFFu) == 1)
                return x;
        }
        return 0u;
    };
    QByteArray plain;
    int length = -1;
    for (qsizetype block = 0; block + 5 <= bytes.size(); block += 5) {
        unsigned v[5];
        // Solves from left to right. The matrix is zero below its diagonal, so column k involves
        // only v[0] to v[k], and taking away the known products leaves v[k] times the diagonal
        // entry. The unsigned subtraction may wrap; the result modulo 256 stays right because 2^32
        // is a multiple of 256.
        for (int k = 0; k < 5; ++k) {
            unsigned sum = static_cast<unsigned char>(bytes[block + k]);
            for (int m = 0; m < k; ++m)
                sum -= v[m] * at(m, k);
            v[k] = (sum * inverse(at(k, k))) & 0xFFu;
        }
        // The marker is 15 minus the length modulo 4, so a marker of 13 means 2. It must not be
        // appended, or the text would start with a stray byte.
        if (block == 0)
            length = int(15 - v[0]);
        else
            plain.append(char(v[0]));
        plain.append(char(v[1])).append(char(v[2])).append(char(v[3]));
    }
    // The marker gives the length modulo 4, the block count the rest.
    const qsizetype blocks = bytes.size() / 5;
    // The ten bytes of "pa55 word!" take three blocks, which hold 3 + 4 + 4 = 11 bytes. The marker
    // gives 2, and 4 * 2 + 2 = 10 cuts off the one filler byte.
    const qsizetype n = 4 * (blocks - 1) + length;
    return QString::fromUtf8(plain.left(n));
}

} // namespace

TEST_F(OnlineClientTest, RequestsCarryTheClientHeadersAndTheStandardBody)
{
    // Only what the client sends is checked, so the contents of the replies hardly matter. Waiting
    // for the course request before signing in fixes the indexes 0 and 1 used below.
    server.enqueue(VnTestHttpReply::json(200, "[]"));
    server.enqueue(VnTestHttpReply::json(401, "{}"));
    client.doUpdateCourseList();
    ASSERT_TRUE(server.waitForRequests(1));
    client.doSignIn(QStringLiteral("t\u00e9acher@example.org"), QStringLiteral("pa55 word!"));
    ASSERT_TRUE(server.waitForRequests(2));

    const VnTestHttpRequest& courses = server.requests()[0];
    EXPECT_EQ(courses.method, QByteArray("GET"));
    EXPECT_EQ(courses.target, QByteArray("/faculty_/vorngetcourses"));
    EXPECT_EQ(courses.header("Vorn-Client"), QByteArray("Mac Desktop/1.1"));
    // The flag tells a missing header from an empty one. Without a token the course request still
    // carries a bare "Bearer", while the sign-in must not have the header at all.
    bool present = false;
    EXPECT_EQ(courses.header("Authorization", &present), QByteArray("Bearer"));
    EXPECT_TRUE(present);
    EXPECT_EQ(courses.header("User-Agent"), (QStringLiteral("XR v3.07 on ") + getOSVersionName()).toUtf8());
    EXPECT_EQ(courses.header("Host"), QStringLiteral("127.0.0.1:%1").arg(server.port()).toLatin1());

    const VnTestHttpRequest& signIn = server.requests()[1];
    EXPECT_EQ(signIn.method, QByteArray("POST"));
    EXPECT_EQ(signIn.target, QByteArray("/authentication_/signin"));
    EXPECT_EQ(signIn.header("Content-Type"), QByteArray("application/json"));
    signIn.header("Authorization", &present);
    EXPECT_FALSE(present);
    const QJsonObject body = bodyOf(signIn);
    // QJsonObject keeps its keys sorted, so the compact text is a stable form to compare. It also
    // pins the types: ProductVer goes out as a number, not as text.
    EXPECT_EQ(QJsonDocument(body.value(QStringLiteral("AppInfo")).toObject()).toJson(QJsonDocument::Compact),
              QByteArray("{\"OS\":\"Mac\",\"Product\":\"XR\",\"ProductVer\":30700}"));
    EXPECT_EQ(body.value(QStringLiteral("userType")).toString(), QStringLiteral("faculty"));
    const QString email = body.value(QStringLiteral("email")).toString();
    EXPECT_FALSE(email.contains(QStringLiteral("example")));
    // The accented letter takes two bytes in UTF-8, so the address is 20 bytes for 19 characters.
    // A client that scrambled characters instead of bytes would fail here.
    EXPECT_EQ(unscramble(email), QStringLiteral("t\u00e9acher@example.org"));
    EXPECT_EQ(unscramble(body.value(QStringLiteral("password")).toString()), QStringLiteral("pa55 word!"));
    EXPECT_FALSE(signIn.body.contains("pa55"));
    // Compact JSON: no line breaks or indentation.
    EXPECT_FALSE(signIn.body.contains('\n'));
}

TEST_F(OnlineClientTest, RepliesBecomeOutcomes)
{
    struct Row
    {
        const char* name;
        int status;
        QByteArray contentType;
        QByteArray body;
        bool failed;
        // Compared only when not empty. For a failing row without a text, the test asks merely
        // that some explanation is given.
        QString details;
        // For the 400 row this is 0: parseReply() then leaves the status and content type unset
        // and hands over the raw body instead, where a caller can look for nextStep.
        int httpStatus;
        bool parsed;
        QByteArray handedBody;
    };
    // A 2xx status is neither enough for success nor tied to a document: 204 and malformed JSON
    // fail, while plain text succeeds and leaves the document empty.
    const Row rows[] = {
        {"created", 201, "application/json", "{\"a\":1}", false, QString(), 201, true, QByteArray()},
        {"no content", 204, "application/json", "", true, QStringLiteral("HTTP Code 204"), 204, false, QByteArray()},
        {"capitals and charset", 200, "Application/JSON; charset=utf-8", "{\"a\":1}", false, QString(), 200, true,
         QByteArray()},
        {"malformed JSON", 200, "application/json", "{\"a\":", true, QString(), 200, false, QByteArray()},
        {"plain text", 200, "text/plain", "hello", false, QString(), 200, false, QByteArray()},
        {"refused", 400, "application/json", "{\"nextStep\":\"x\"}", true, QString(), 0, false,
         "{\"nextStep\":\"x\"}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VnTestHttpReply scripted = VnTestHttpReply::json(row.status, row.body);
        scripted.contentType = row.contentType;
        server.enqueue(scripted);
        QNetworkRequest request = client.createRequestForRoute(MOvreltInterface::GetCourses);
        // Sending through the manager directly leaves the finished reply in the test's hands, so
        // parseReply() can be checked apart from the client's own handling of replies.
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        ASSERT_TRUE(vnWaitUntil([&] { return reply->isFinished(); }));
        QJsonDocument doc;
        QByteArray body;
        const MOvreltActionResult result = MOvreltInterface::parseReply(reply.get(), doc, &body);
        EXPECT_EQ(result.failed, row.failed);
        if (!row.details.isEmpty())
            EXPECT_EQ(result.errorDetails, row.details);
        if (row.failed)
            EXPECT_FALSE(result.errorDetails.isEmpty());
        EXPECT_EQ(result.httpStatus, row.httpStatus);
        EXPECT_EQ(doc.isObject(), row.parsed);
        EXPECT_EQ(body, row.handedBody);
        if (row.httpStatus == 0)
            EXPECT_TRUE(result.contentType.isEmpty());
    }
}

TEST_F(OnlineClientTest, SignInTakesAUsableTokenAndExplainsRefusals)
{
    int signedIn = 0;
    QList<QPair<bool, MOvreltInterface::SignInNextStep>> outcomes;
    QObject::connect(&client, &MOvreltInterface::signedIn, [&] { ++signedIn; });
    QObject::connect(&client, &MOvreltInterface::doneSignIn,
                     [&](bool success, MOvreltInterface::SignInNextStep step, quint64) {
                         outcomes.append(qMakePair(success, step));
                     });
    const QString token = onlineTestTokenFor(3600);
    server.enqueue(VnTestHttpReply::json(
        200, "{\"Token\":\"" + token.toLatin1() + "\",\"FirstName\":\"Ada\",\"Phone\":\"5\"}"));
    const quint64 id = client.doSignIn(QStringLiteral("a@b.org"), QStringLiteral("pw"));
    EXPECT_GT(id, 0u);
    ASSERT_TRUE(vnWaitUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0], qMakePair(true, MOvreltInterface::NoNextStep));
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(client.profile.firstName, QStringLiteral("Ada"));
    EXPECT_EQ(client.getEmail(), QStringLiteral("a@b.org"));
    EXPECT_TRUE(client.refreshTimer().isActive());
    // The refresh is due 1201 s before the expiry: 3600 - 1 - 1200 = 2399 s, or 2,399,000 ms. The
    // tolerance of 2000 ms leaves room for rounding to whole seconds.
    EXPECT_NEAR(client.refreshTimer().interval(), (3600 - 1 - 1200) * 1000, 2000);

    struct Row
    {
        const char* name;
        int status;
        QByteArray body;
        MOvreltInterface::SignInNextStep step;
    };
    // A next step is taken only from a 400 reply and only on an exact match of its text. The last
    // row shows that a 200 reply with a token of two parts counts as a failed sign-in too.
    const Row rows[] = {
        {"update the program", 400, "{\"nextStep\":\"update-app\"}", MOvreltInterface::UpdateApp},
        {"sign in on the web", 400, "{\"nextStep\":\"sign-in-on-web\"}", MOvreltInterface::SignInOnWeb},
        {"only 400 names a step", 401, "{\"nextStep\":\"update-app\"}", MOvreltInterface::NoNextStep},
        {"case matters", 400, "{\"nextStep\":\"Update-App\"}", MOvreltInterface::NoNextStep},
        {"no usable token", 200, "{\"Token\":\"a.b\"}", MOvreltInterface::NoNextStep},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        outcomes.clear();
        server.enqueue(VnTestHttpReply::json(row.status, row.body));
        client.doSignIn(QStringLiteral("a@b.org"), QStringLiteral("wrong"));
        ASSERT_TRUE(vnWaitUntil([&] { return outcomes.size() == 1; }));
        EXPECT_EQ(outcomes[0], qMakePair(false, row.step));
        // The first row starts while the session from above is still valid, so this also checks
        // that a failed attempt ends an existing session.
        EXPECT_FALSE(client.isSignedIn());
    }
}

TEST_F(OnlineClientTest, ReadsTheTokenExpiry)
{
    struct Row
    {
        const char* name;
        QString token;
        bool usable;
        bool expiryValid;
    };
    const qint64 now = onlineTestNow().toSecsSinceEpoch();
    // The expiry must be a JSON number that fits into 32 bits. The text "99999999999" is refused
    // for its type, the number 99999999999 because it is above 4294967295. An expired token is
    // well formed but still does not count as signed in.
    const Row rows[] = {
        {"an hour left", onlineTestTokenFor(3600), true, true},
        {"padded payload", tandrelBase64Url("{}") + QStringLiteral(".") +
                               QString::fromLatin1(("{\"exp\":" + QByteArray::number(now + 60) + "}").toBase64()) +
                               QStringLiteral(".s"),
         true, true},
        {"expired", onlineTestTokenFor(-10), false, true},
        {"two parts", QStringLiteral("a.b"), false, false},
        {"exp as text", onlineTestToken("{\"exp\":\"99999999999\"}"), false, false},
        {"no exp", onlineTestToken("{\"iat\":1}"), false, false},
        {"payload not JSON", QStringLiteral("a.bm90IGpzb24.c"), false, false},
        {"exp beyond 32 bits", onlineTestToken("{\"exp\":99999999999}"), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The token goes in through the store, as one left by an earlier run would, so no sign-in
        // reply is needed.
        credentialStore().writeSecret(QStringLiteral("OvreltToken"), row.token);
        client.loadData();
        EXPECT_EQ(client.isSignedIn(), row.usable);
    }
    // The instant of expiry itself no longer counts.
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), onlineTestTokenFor(3600));
    client.loadData();
    // The clock is set to exactly the expiry, one step past the last usable moment. This pins the
    // comparison as strict: a token counts only while the current time lies before its expiry.
    onlineTestNow() = client.getExpiry();
    EXPECT_FALSE(client.isSignedIn());
}

TEST_F(OnlineClientTest, AnExpiredStoredTokenIsClearedAndTheAddressKept)
{
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), onlineTestTokenFor(-60));
    QSettings().setValue(QStringLiteral("Ovrelt/email"), QStringLiteral("kept@example.org"));
    int signedOut = 0;
    QObject::connect(&client, &MOvreltInterface::signedOut, [&] { ++signedOut; });
    // There is no wait after this call, so the clearing and the signal must happen before init()
    // returns. The address is kept in the settings, apart from the token, and is not touched by
    // the clearing.
    client.init();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_EQ(signedOut, 1);
    QString stored;
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_EQ(client.getEmail(), QStringLiteral("kept@example.org"));
}

TEST_F(OnlineClientTest, ATokenEndingSoonIsRefreshedAtOnceAndFailuresRetryUntilTheEnd)
{
    // With 600 s left, the usual refresh time of 1201 s before the expiry has already passed, so
    // init() sends the refresh without a delay.
    const QString token = onlineTestTokenFor(600);
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), token);
    server.setHandler([](const VnTestHttpRequest&) { return VnTestHttpReply::json(500, "{}"); });
    int signedOut = 0;
    QObject::connect(&client, &MOvreltInterface::signedOut, [&] { ++signedOut; });
    client.init();
    EXPECT_TRUE(client.isSignedIn());
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests()[0].target, QByteArray("/account_/refreshtoken"));
    EXPECT_EQ(server.requests()[0].header("Authorization"), QByteArray("Bearer ") + token.toLatin1());

    // Each failure waits 120 s while 130 s or more remain, then signs out once.
    int attempts = 1;
    // The attempts fall at 600, 480, 360, 240 and 120 s before the expiry. The first four failures
    // leave 130 s or more and set the timer again; the fifth leaves 120 s and signs out, which
    // gives the 5 attempts expected below. The limit of 10 rounds ends the loop if the sign-out
    // does not come.
    for (int step = 0; step < 10 && signedOut == 0; ++step) {
        ASSERT_TRUE(vnWaitUntil([&] { return client.refreshTimer().isActive() || signedOut > 0; }));
        if (signedOut)
            break;
        EXPECT_EQ(client.refreshTimer().interval(), 120000);
        // Moving the clock and calling the slot by hand replaces two minutes of waiting. Both are
        // needed: the call sends the next attempt, the moved clock brings the expiry nearer.
        onlineTestNow() = onlineTestNow().addSecs(120);
        client.jwtRefreshTriggered();
        ++attempts;
        ASSERT_TRUE(server.waitForRequests(attempts)) << attempts << " " << server.requests().size();
    }
    ASSERT_TRUE(vnWaitUntil([&] { return signedOut > 0; }));
    EXPECT_EQ(signedOut, 1);
    EXPECT_EQ(attempts, 5);
    EXPECT_LT(onlineTestNow().secsTo(client.getExpiry()), 130);
    EXPECT_FALSE(client.refreshTimer().isActive());
}

TEST_F(OnlineClientTest, ASuccessfulRefreshTakesTheNewToken)
{
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), onlineTestTokenFor(600));
    const QString fresh = onlineTestTokenFor(7200);
    server.enqueue(VnTestHttpReply::json(200, "{\"Token\":\"" + fresh.toLatin1() + "\"}"));
    client.init();
    // The stored token ends after 600 s, so an expiry more than 3600 s away can only come from the
    // refreshed one.
    ASSERT_TRUE(vnWaitUntil([&] { return client.getExpiry() > onlineTestNow().addSecs(3600); }));
    EXPECT_NEAR(client.refreshTimer().interval(), (7200 - 1 - 1200) * 1000, 2000);
    // The new token is written when the run's data is stored, so this call has to come before the
    // store is read.
    client.storeData();
    QString stored;
    EXPECT_TRUE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_EQ(stored, fresh);
}

TEST_F(OnlineClientTest, SignOutIsFinalEvenWithARefreshInFlight)
{
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), onlineTestTokenFor(600));
    // Each refresh is answered with a token that would be accepted, so a client that still
    // listened after the sign-out would be signed in again.
    server.setHandler([](const VnTestHttpRequest&) {
        return VnTestHttpReply::json(200, "{\"Token\":\"" + onlineTestTokenFor(7200).toLatin1() + "\"}");
    });
    int signedIn = 0;
    QObject::connect(&client, &MOvreltInterface::signedIn, [&] { ++signedIn; });
    client.init();
    // init() may already have announced the sign-in from the stored token. Counting starts again
    // here, so any further signal would come from the refresh.
    signedIn = 0;
    client.jwtRefreshTriggered();
    client.doSignOut();
    // Until the refresh has ended, aborted or answered: a reply that still counted would have come by then.
    EXPECT_TRUE(vnWaitUntil([&] {
        const QList<QNetworkReply*> replies = manager.findChildren<QNetworkReply*>();
        // An empty list passes as well, which covers replies that are already deleted.
        return std::all_of(replies.cbegin(), replies.cend(),
                           [](QNetworkReply* reply) { return reply->isFinished(); });
    }));
    EXPECT_EQ(signedIn, 0);
    EXPECT_FALSE(client.isSignedIn());
    QString stored;
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
}

TEST_F(OnlineClientTest, ALongRefreshDelayRunsInSteps)
{
    // Forty days less 1201 s is 3,454,799 s, or about 3.45e9 ms, more than the 2,147,483,647 that
    // a QTimer interval in an int can hold. The timer therefore runs for one day, 86,400,000 ms,
    // at a time.
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), onlineTestTokenFor(40LL * 24 * 3600));
    client.init();
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_TRUE(client.refreshTimer().isActive());
    EXPECT_EQ(client.refreshTimer().interval(), 24 * 3600 * 1000);
}

TEST_F(OnlineClientTest, NothingGoesOutUnlessTheServiceIsConfiguredForHttps)
{
    struct Row
    {
        const char* name;
        const char* key;
        QString value;
    };
    QUrl plain = server.baseUrl();
    plain.setScheme(QStringLiteral("http"));
    // Each row spoils one entry of an otherwise complete configuration. The http address keeps the
    // server's host and port, so only the scheme is wrong.
    const Row rows[] = {
        {"http address", "OvreltApiUrl", plain.toString()},
        {"no address", "OvreltApiUrl", QString()},
        {"no key block", "OvreltKeyX", QString()},
        {"a step that is a multiple of 37", "OvreltTwists", QStringLiteral("37,1,11,7,19,2")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The full configuration is written again first, since the entry spoiled by the previous
        // row would otherwise stay and hide what this row tests.
        configureFor(server);
        vnWriteTestServiceKeys();
        vnWriteServiceConfig(QString::fromLatin1(row.key), row.value);
        QList<quint64> failed;
        auto connection = QObject::connect(&client, &MOvreltInterface::doneUpdateCourseList,
                                           [&](bool success, quint64 id) {
                                               if (!success)
                                                   failed.append(id);
                                           });
        const quint64 id = client.doUpdateCourseList();
        ASSERT_TRUE(vnWaitUntil([&] { return !failed.isEmpty(); }));
        EXPECT_EQ(failed, QList<quint64>{id});
        // The lambda refers to this round's list, which ends with the round. A connection left in
        // place would write to a dead object in the next one.
        QObject::disconnect(connection);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(OnlineClientTest, TlsFromAnotherAuthorityAndRedirectsElsewhereFail)
{
    VnTestHttpsServer untrusted(VnTestHttpsServer::Certificate::Untrusted);
    VnTestHttpsServer elsewhere;
    ASSERT_TRUE(untrusted.isListening());
    ASSERT_TRUE(elsewhere.isListening());

    QList<QPair<bool, MOvreltInterface::SignInNextStep>> outcomes;
    QObject::connect(&client, &MOvreltInterface::doneSignIn,
                     [&](bool success, MOvreltInterface::SignInNextStep step, quint64) {
                         outcomes.append(qMakePair(success, step));
                     });
    configureFor(untrusted);
    QNetworkRequest request = client.createRequestForRoute(MOvreltInterface::SignIn);
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("{}")));
    ASSERT_TRUE(vnWaitUntil([&] { return reply->isFinished(); }));
    QJsonDocument doc;
    // The body argument may be null when the caller does not want the raw body. The handshake
    // fails before any HTTP is exchanged, hence no recorded request.
    EXPECT_EQ(MOvreltInterface::parseReply(reply.get(), doc, nullptr).errorDetails,
              QStringLiteral("SSL handshake failed"));
    EXPECT_TRUE(untrusted.requests().isEmpty());

    configureFor(server);
    VnTestHttpReply redirect = VnTestHttpReply::json(302, "");
    QUrl target = elsewhere.baseUrl();
    target.setPath(QStringLiteral("/authentication_/signin"));
    redirect.headers.append(qMakePair(QByteArray("Location"), target.toEncoded()));
    server.enqueue(redirect);
    // The other server is ready with a token that would be accepted. If the client followed the
    // redirect, it would end up signed in and the checks below would fail.
    elsewhere.enqueue(VnTestHttpReply::json(200, "{\"Token\":\"" + onlineTestTokenFor(3600).toLatin1() + "\"}"));
    client.doSignIn(QStringLiteral("a@b.org"), QStringLiteral("pw"));
    ASSERT_TRUE(vnWaitUntil([&] { return outcomes.size() == 1; }));
    EXPECT_FALSE(outcomes[0].first);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    EXPECT_FALSE(client.isSignedIn());
}

TEST_F(OnlineClientTest, TheTokenIsStoredOnlyInTheCredentialStore)
{
    const QString token = onlineTestTokenFor(3600);
    // An older version's token in clear text moves into the store and leaves the settings at once.
    QSettings().setValue(QStringLiteral("Ovrelt/token"), token);
    client.init();
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Ovrelt/token")));
    QString stored;
    EXPECT_TRUE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_EQ(stored, token);

    // With auto sign-out on, the end of the run stores nothing, and turning it on removes what is stored.
    g.preferences().m_ovreltAutoSignOut = 1;
    // The change takes effect at once for what is stored, but the running session goes on with the
    // token in memory.
    client.preferencesChanged();
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_TRUE(client.isSignedIn());
    client.storeData();
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    QSettings settings;
    // Looks through all the settings, not just the known key, so a copy of the token under another
    // name is found too.
    for (const QString& key : settings.allKeys())
        EXPECT_NE(settings.value(key).toString(), token) << key.toStdString();

    // With auto sign-out on, an older version's token is not carried over either.
    MOvreltInterface other;
    // The clock has to be set before init(), which judges the token's expiry.
    other.setClock(&onlineTestClock);
    QSettings().setValue(QStringLiteral("Ovrelt/token"), token);
    other.init();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Ovrelt/token")));
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    // The preference is global. It must be off again for the next part, where a stored token has
    // to survive init().
    g.preferences().m_ovreltAutoSignOut = 0;

    // A clear copy left beside a token the store already holds is wiped too; the store's token wins.
    const QString newer = onlineTestTokenFor(7200);
    credentialStore().writeSecret(QStringLiteral("OvreltToken"), newer);
    QSettings().setValue(QStringLiteral("Ovrelt/token"), token);
    MOvreltInterface third;
    third.setClock(&onlineTestClock);
    third.init();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Ovrelt/token")));
    EXPECT_TRUE(credentialStore().readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_EQ(stored, newer);
}

TEST_F(OnlineClientTest, TokenProblemsAreLoggedWithoutThePayload)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("debug.log"));
    MLogFile log(CString(path), MLogInfo, 0);
    MLogFile* previous = vnLogFile();
    vnSetLogFile(&log);
    // The tokens fail in four different ways, one for each message expected below and in the same
    // order. Three of them carry a name in the payload that must not reach the log.
    const QString tokens[] = {
        QStringLiteral("a.b"),
        onlineTestToken("{\"exp\":\"private-teacher-name\"}"),
        onlineTestToken("{\"name\":\"private-teacher-name\"}"),
        QStringLiteral("a.") + tandrelBase64Url("private-teacher-name") + QStringLiteral(".c"),
    };
    for (const QString& token : tokens) {
        credentialStore().writeSecret(QStringLiteral("OvreltToken"), token);
        client.loadData();
        EXPECT_FALSE(client.isSignedIn());
    }
    // Restored before the first ASSERT, which may leave the test early. The log is a local object,
    // and the global pointer must not outlive it.
    vnSetLogFile(previous);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("parseWebToken -- Token has unexpected format, 2 part(s)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("parseWebToken -- Didn't understand exp value")));
    EXPECT_TRUE(text.contains(QStringLiteral("parseWebToken -- Failed to find exp in part[1] of token")));
    EXPECT_TRUE(text.contains(QStringLiteral("parseWebToken -- Failed to decode part[1] of token")));
    EXPECT_FALSE(text.contains(QStringLiteral("private-teacher-name")));
}

namespace {

// A store that keeps one entry but whose reads may not answer, as a keyring behind an unlock prompt left
// open; it counts what it was asked.
class SigninUnansweringStore : public MCredentialStore
{
public:
    // Unknown means that the store gave no answer, which the client must treat differently from
    // Missing. The entry may well exist.
    Read lookUpSecret(const QString& key, QString& secret) override
    {
        ++reads;
        if (!answers)
            return Read::Unknown;
        return readSecret(key, secret) ? Read::Found : Read::Missing;
    }
    bool readSecret(const QString& key, QString& secret) override { return entries.readSecret(key, secret); }
    bool writeSecret(const QString& key, const QString& secret) override
    {
        ++writes;
        return entries.writeSecret(key, secret);
    }
    bool deleteSecret(const QString& key) override
    {
        ++deletes;
        // A refused call is counted but leaves the entry in place.
        return !refusesDeletes && entries.deleteSecret(key);
    }

    // Tests read and fill this directly, past the functions above, so that their own access does
    // not change the counters.
    MMemoryCredentialStore entries;
    bool answers = false;
    bool refusesDeletes = false; // as a keyring behind a dismissed prompt
    int reads = 0;
    int writes = 0;
    int deletes = 0;
};

} // namespace

TEST_F(OnlineClientTest, AStoredSignInThatCouldNotBeReadIsKeptAndTheEndOfARunTouchesTheStoreOnlyForAChange)
{
    auto owned = std::make_unique<SigninUnansweringStore>();
    // Moving the pointer does not move the object, so the reference stays valid after the client
    // takes over ownership.
    SigninUnansweringStore& store = *owned;
    const QString saved = onlineTestTokenFor(3600);
    store.entries.writeSecret(QStringLiteral("OvreltToken"), saved);
    setCredentialStore(std::move(owned));

    // Unknown is not empty: signed out for this run, and nothing deleted, at start or at the end.
    client.init();
    EXPECT_EQ(store.reads, 1);
    EXPECT_FALSE(client.isSignedIn());
    client.storeData();
    EXPECT_EQ(store.deletes, 0);
    EXPECT_EQ(store.writes, 0);
    QString stored;
    EXPECT_TRUE(store.entries.readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_EQ(stored, saved);

    // A store that answers and holds what the run holds is not asked again at the end.
    store.answers = true;
    // A second client on the same store plays the next run of the program. It finds the saved
    // token, so the run ends with nothing to change.
    MOvreltInterface next;
    next.setClock(&onlineTestClock);
    next.init();
    EXPECT_TRUE(next.isSignedIn());
    next.storeData();
    EXPECT_EQ(store.deletes, 0);
    EXPECT_EQ(store.writes, 0);

    // A new sign-in is written at the end, once; a sign-out deletes the entry.
    const QString fresh = onlineTestTokenFor(7200);
    server.enqueue(VnTestHttpReply::json(200, "{\"Token\":\"" + fresh.toLatin1() + "\"}"));
    bool done = false;
    QObject::connect(&client, &MOvreltInterface::doneSignIn, [&] { done = true; });
    client.doSignIn(QStringLiteral("teacher@example.org"), QStringLiteral("secret"));
    ASSERT_TRUE(vnWaitUntil([&] { return done; }));
    ASSERT_TRUE(client.isSignedIn());
    client.storeData();
    // The second call finds that the store already holds this run's token, so the count stays at
    // 1.
    client.storeData();
    EXPECT_EQ(store.writes, 1);
    EXPECT_TRUE(store.entries.readSecret(QStringLiteral("OvreltToken"), stored));
    EXPECT_EQ(stored, fresh);
    const int deletesBefore = store.deletes;
    EXPECT_TRUE(client.doSignOut());
    EXPECT_GT(store.deletes, deletesBefore);
    EXPECT_FALSE(store.entries.readSecret(QStringLiteral("OvreltToken"), stored));
}

TEST_F(OnlineClientTest, ASignOutWhoseStoredSignInCouldNotBeDeletedSaysSoAndTheEndOfTheRunTriesAgain)
{
    auto owned = std::make_unique<SigninUnansweringStore>();
    SigninUnansweringStore& store = *owned;
    store.answers = true;
    store.entries.writeSecret(QStringLiteral("OvreltToken"), onlineTestTokenFor(3600));
    setCredentialStore(std::move(owned));
    client.init();
    ASSERT_TRUE(client.isSignedIn());

    // Set only after init(), so that the run starts with a normal sign-in and only the deletion
    // fails.
    store.refusesDeletes = true;
    // The result speaks of the stored entry, not of the session: the client is signed out either
    // way, and false warns that the token is still in the store.
    EXPECT_FALSE(client.doSignOut());
    EXPECT_FALSE(client.isSignedIn());
    QString stored;
    EXPECT_TRUE(store.entries.readSecret(QStringLiteral("OvreltToken"), stored));

    store.refusesDeletes = false;
    // The client has to remember the failed deletion, as by now it holds no token that would
    // differ from an ordinary signed-out run.
    client.storeData();
    EXPECT_FALSE(store.entries.readSecret(QStringLiteral("OvreltToken"), stored));
    // Nothing stored any more: signing out again has nothing to delete.
    EXPECT_TRUE(client.doSignOut());
}
