/*
 * Checks how one proxy is picked from an offered list, how a proxy is described in text and how
 * scrambled passwords are decoded. The functions are called directly on values built in the tests,
 * which share no state and can run in any order.
 */
#include "document/shell/MProxySettings.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtNetwork/QNetworkProxy>

namespace {

TEST(MProxySettings, TheSystemOffersSocksFirstThenHttpAndNeverACachingProxy)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, QStringLiteral("http.example"), 8080);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, QStringLiteral("socks.example"), 1080);
    const QNetworkProxy caching(QNetworkProxy::HttpCachingProxy, QStringLiteral("cache.example"), 3128);
    struct Row
    {
        const char* name;
        QList<QNetworkProxy> offered;
        QNetworkProxy::ProxyType type;
        QString host;
    };
    // Type outweighs position: in the first row HTTP is offered first, yet SOCKS5 wins. In the
    // second the caching proxy is passed over for the HTTP one behind it.
    const Row rows[] = {
        {"HTTP before SOCKS5", {http, socks}, QNetworkProxy::Socks5Proxy, QStringLiteral("socks.example")},
        {"HTTP only", {caching, http}, QNetworkProxy::HttpProxy, QStringLiteral("http.example")},
        {"caching only", {caching}, QNetworkProxy::NoProxy, QString()},
        {"nothing", {}, QNetworkProxy::NoProxy, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QNetworkProxy picked = pickProxyFrom(row.offered);
        // With nothing suitable the result must be NoProxy, a direct connection. A
        // default-constructed QNetworkProxy would be DefaultProxy instead, which defers to the
        // application's proxy.
        EXPECT_EQ(picked.type(), row.type);
        EXPECT_EQ(picked.hostName(), row.host);
    }
}

TEST(MProxySettings, DescriptionHidesThePassword)
{
    QNetworkProxy proxy(QNetworkProxy::Socks5Proxy, QStringLiteral("h"), 1080, QStringLiteral("u"),
                        QStringLiteral("secret"));
    // The six characters of the password become three asterisks, so its length does not show
    // either.
    EXPECT_EQ(
        describeProxy(proxy),
        QStringLiteral("Host: 'h'  /  Port: 1080  /  Type: SOCKS5  /  User Name: 'u'  /  Password: '***'"));
    // An empty password gives empty quotes, so the text still tells whether one is set.
    proxy.setPassword(QString());
    EXPECT_TRUE(describeProxy(proxy).endsWith(QStringLiteral("Password: ''")));
    EXPECT_TRUE(
        describeProxy(QNetworkProxy(QNetworkProxy::FtpCachingProxy)).contains(QStringLiteral("Ftp-caching")));
}

TEST(MProxySettings, ScrambledPasswordsThatAreBrokenStillDecode)
{
    EXPECT_EQ(simplePasswordDecrypt(QByteArray()), QString());
    // Any bytes decode to something, invalid UTF-8 as replacement characters, never a crash.
    for (int length = 1; length < 40; ++length) {
        QByteArray bytes;
        // The bytes depend on position and length, so a failure can be repeated; length 3 gives
        // 93, 190 and 31, the last being 287 cut to eight bits.
        for (int i = 0; i < length; ++i)
            bytes.append(static_cast<char>((i * 97 + length * 31) & 0xFF));
        // isNull() is false for an empty string that is not null, so an empty result would pass
        // too.
        EXPECT_FALSE(simplePasswordDecrypt(bytes).isNull());
    }
}

} // namespace
