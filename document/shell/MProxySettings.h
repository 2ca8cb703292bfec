#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QByteArray;
class QNetworkProxy;
class QSettings;

// The proxy of the program's web requests, kept in group "Proxy" of the settings store: "ProxyChoice"
// (0 none, 1 the system's, 2 the manual one), and for the manual proxy "HostName", "Port", "Type" (0 SOCKS5,
// anything else HTTP) and "UserName". Its password lives in the credential store, entry "ProxyPassword";
// an older version's scrambled "Design" value is moved there the first time it is decoded. Without a
// credential store the password lives in memory for the run only; no clear copy is ever kept.

// The system's proxy for plain web traffic to the maker's host, or a no-proxy proxy when it names none.
QNetworkProxy pickSystemProxy();
// The choice among proxies the system offers: the first SOCKS5, else the first HTTP, else no proxy
// (caching proxies do not count).
QNetworkProxy pickProxyFrom(const QList<QNetworkProxy>& offered);
// The manual proxy as stored in the settings' group "Proxy" (entered by the caller), or in the store's.
QNetworkProxy loadCustomProxy();
QNetworkProxy loadCustomProxy(QSettings& proxyGroup);
// The credential-store entry of the manual proxy's password.
QString proxyPasswordKey();
// Keeps the manual proxy's password (the empty one removes it): true when the credential store holds it,
// false when it is kept in memory for this run only.
bool storeProxyPassword(const QString& password);
// Drops the password kept for this run (tests start each case without one).
void forgetSessionProxyPassword();
// One log line describing a proxy; the password shows as "***" when there is one, never as itself.
void logProxyInfo(const QNetworkProxy& proxy);
QString describeProxy(const QNetworkProxy& proxy);
// Decodes a "Design" value; an empty value is the empty password.
QString simplePasswordDecrypt(const QByteArray& scrambled);
