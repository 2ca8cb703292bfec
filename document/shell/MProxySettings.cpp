#include "document/shell/MProxySettings.h"

#include "core/CString.h"
#include "core/VnLog.h"

#include <QtCore/QByteArray>
#include <QtCore/QSettings>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkProxyFactory>
#include <QtNetwork/QNetworkProxyQuery>

namespace {

// The peer of the system-proxy query: the host that serves the program's web requests.
const char* const kMakerWebHost = "www.vornsoftware.com";

// The scramble of "Design": out = in * kScrambleFactor + previous in + kScrambleOffset (mod 256).
constexpr unsigned kScrambleFactor = 167;
constexpr unsigned kScrambleInverse = 23; // 167 * 23 = 1 (mod 256)
constexpr unsigned kScrambleOffset = 89;
static_assert((kScrambleFactor * kScrambleInverse) % 256 == 1, "the factor must be invertible");

QNetworkProxy noNetworkProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

const char* proxyTypeName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::DefaultProxy:
        return "Default";
    case QNetworkProxy::Socks5Proxy:
        return "SOCKS5";
    case QNetworkProxy::NoProxy:
        return "None";
    case QNetworkProxy::HttpProxy:
        return "HTTP";
    case QNetworkProxy::HttpCachingProxy:
        return "Http-caching";
    case QNetworkProxy::FtpCachingProxy:
        return "Ftp-caching";
    }
    return "Unknown";
}

} // namespace

QNetworkProxy pickProxyFrom(const QList<QNetworkProxy>& offered)
{
    for (QNetworkProxy::ProxyType wanted : {QNetworkProxy::Socks5Proxy, QNetworkProxy::HttpProxy}) {
        for (const QNetworkProxy& proxy : offered) {
            if (proxy.type() == wanted)
                return proxy;
        }
    }
    return noNetworkProxy();
}

QNetworkProxy pickSystemProxy()
{
    QNetworkProxyQuery query(QString::fromLatin1(kMakerWebHost), -1, QStringLiteral("http"),
                             QNetworkProxyQuery::TcpSocket);
    return pickProxyFrom(QNetworkProxyFactory::systemProxyForQuery(query));
}

QNetworkProxy loadCustomProxy(const QSettings& proxyGroup)
{
    const QString host = proxyGroup.value(QStringLiteral("HostName")).toString();
    const auto port = static_cast<quint16>(proxyGroup.value(QStringLiteral("Port")).toUInt());
    const int type = proxyGroup.value(QStringLiteral("Type")).toInt();
    const QString user = proxyGroup.value(QStringLiteral("UserName")).toString();
    const QString password = simplePasswordDecrypt(proxyGroup.value(QStringLiteral("Design")).toByteArray());
    return QNetworkProxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port, user,
                         password);
}

QNetworkProxy loadCustomProxy()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    return loadCustomProxy(settings);
}

QString describeProxy(const QNetworkProxy& proxy)
{
    return QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
        .arg(proxy.hostName())
        .arg(proxy.port())
        .arg(QString::fromLatin1(proxyTypeName(proxy.type())), proxy.user(),
             proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
}

void logProxyInfo(const QNetworkProxy& proxy)
{
    vnLog(MLogInfo, "%s", static_cast<const char*>(CString(describeProxy(proxy))));
}

QString simplePasswordDecrypt(const QByteArray& scrambled)
{
    QByteArray plain;
    plain.reserve(scrambled.size());
    unsigned previous = 0;
    for (const char byte : scrambled) {
        const unsigned decoded =
            ((static_cast<unsigned char>(byte) + 512u - kScrambleOffset - previous) * kScrambleInverse) &
            0xFFu;
        plain.append(static_cast<char>(decoded));
        previous = decoded;
    }
    return QString::fromUtf8(plain);
}
