#include "document/shell/MProxySettings.h"

#include "core/CString.h"
#include "core/VnByteHelpers.h"
#include "core/VnLog.h"
#include "document/shell/MCredentialStore.h"
#include "document/shell/VnSettingsWipe.h"

#include <QtCore/QByteArray>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkProxyFactory>
#include <QtNetwork/QNetworkProxyQuery>

namespace {

// The peer of the system-proxy query when the settings name no web host.
const char* const kMakerWebHost = "www.vornsoftware.com";

QString systemProxyPeerHost()
{
    QSettings settings;
    const QUrl webHost(settings.value(QStringLiteral("ServiceConfig/WebHostUrl")).toString());
    return webHost.host().isEmpty() ? QString::fromLatin1(kMakerWebHost) : webHost.host();
}

// The password kept for this run only, when the credential store could not take it.
MMemoryCredentialStore& sessionProxyPasswords()
{
    static MMemoryCredentialStore passwords;
    return passwords;
}

// The stored password, else the one kept for this run. An older clear "Design" value moves into the
// credential store, or into memory for this run when there is none, and is wiped from the settings
// either way: the next run asks again rather than keep a clear copy.
QString loadProxyPassword(QSettings& proxyGroup)
{
    const bool hasClearCopy = proxyGroup.contains(QStringLiteral("Design"));
    QString password;
    if (credentialStore().readSecret(proxyPasswordKey(), password) ||
        sessionProxyPasswords().readSecret(proxyPasswordKey(), password)) {
        if (hasClearCopy)
            wipeSetting(proxyGroup, QStringLiteral("Design"));
        return password;
    }
    if (!hasClearCopy)
        return QString();
    password = simplePasswordDecrypt(proxyGroup.value(QStringLiteral("Design")).toByteArray());
    wipeSetting(proxyGroup, QStringLiteral("Design"));
    if (!password.isEmpty() && !storeProxyPassword(password))
        vnLog(MLogWarning, "The credential store is not available: the proxy password is kept for this run only");
    return password;
}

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
    QNetworkProxyQuery query(systemProxyPeerHost(), -1, QStringLiteral("http"),
                             QNetworkProxyQuery::TcpSocket);
    return pickProxyFrom(QNetworkProxyFactory::systemProxyForQuery(query));
}

QString proxyPasswordKey()
{
    return QStringLiteral("ProxyPassword");
}

bool storeProxyPassword(const QString& password)
{
    if (password.isEmpty()) {
        sessionProxyPasswords().deleteSecret(proxyPasswordKey());
        return credentialStore().deleteSecret(proxyPasswordKey());
    }
    if (credentialStore().writeSecret(proxyPasswordKey(), password)) {
        sessionProxyPasswords().deleteSecret(proxyPasswordKey());
        return true;
    }
    sessionProxyPasswords().writeSecret(proxyPasswordKey(), password);
    return false;
}

void forgetSessionProxyPassword()
{
    sessionProxyPasswords().deleteSecret(proxyPasswordKey());
}

QNetworkProxy loadCustomProxy(QSettings& proxyGroup)
{
    const QString host = proxyGroup.value(QStringLiteral("HostName")).toString();
    // A port outside 1..65535 is refused, as the dialog refuses it, rather than cut to 16 bits.
    bool portOk = false;
    const qlonglong storedPort = proxyGroup.value(QStringLiteral("Port")).toLongLong(&portOk);
    const quint16 port = portOk && storedPort >= 1 && storedPort <= 65535 ? quint16(storedPort) : 0;
    const int type = proxyGroup.value(QStringLiteral("Type")).toInt();
    const QString user = proxyGroup.value(QStringLiteral("UserName")).toString();
    QString password = loadProxyPassword(proxyGroup);
    const QNetworkProxy proxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port,
                              user, password);
    secureClearString(password);
    return proxy;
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
