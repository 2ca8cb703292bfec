/*
 * Reads the "ServiceConfig" settings group through value() and shapes its text into addresses, key
 * bytes or a TLS configuration. The address getters differ only in the key they pass to
 * serviceConfigUrl(). No setting is cached; the only state kept here is the path of the extra CA
 * file, a function-local static shared by sslConfiguration() and its setter.
 */
#include "network/MServiceConfig.h"

#include <QtCore/QByteArray>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>

namespace {

QUrl serviceConfigUrl(const char* key)
{
    const QString text = MServiceConfig::value(QString::fromLatin1(key)).trimmed();
    // Strict mode gives an invalid QUrl for malformed text instead of repairing it, so a caller
    // has to check the result.
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

// Set by tests only.
QString& extraCaFileForTesting()
{
    static QString path;
    return path;
}

// An empty text passes, so it is the length test in hexBytes() that turns an absent value away.
bool serviceConfigIsHex(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isDigit() && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F'))
            return false;
    }
    return true;
}

} // namespace

QUrl MServiceConfig::ovreltApiUrl()
{
    return serviceConfigUrl("OvreltApiUrl");
}

QUrl MServiceConfig::ovreltWebUrl()
{
    return serviceConfigUrl("OvreltWebUrl");
}

QUrl MServiceConfig::ovreltTeacherWebUrl()
{
    return serviceConfigUrl("OvreltTeacherWebUrl");
}

QUrl MServiceConfig::webHostUrl()
{
    return serviceConfigUrl("WebHostUrl");
}

QUrl MServiceConfig::downloadHostUrl()
{
    return serviceConfigUrl("DownloadHostUrl");
}

QUrl MServiceConfig::feedbackUrl()
{
    return serviceConfigUrl("FeedbackUrl");
}

QString MServiceConfig::value(const QString& key)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ServiceConfig"));
    return settings.value(key).toString();
}

QByteArray MServiceConfig::hexBytes(const QString& key, int size)
{
    const QString text = value(key).trimmed();
    // Two digits make one byte: a size of 64 needs 128 characters. QByteArray::fromHex() skips
    // characters it cannot read and would otherwise return fewer bytes without a word.
    if (text.size() != 2 * size || !serviceConfigIsHex(text))
        return QByteArray();
    return QByteArray::fromHex(text.toLatin1());
}

QSslConfiguration MServiceConfig::sslConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QString& caFile = extraCaFileForTesting();
    if (!caFile.isEmpty()) {
        // A file that yields no certificate leaves the platform's authorities as they are.
        // Additions go to this copy, not to the process-wide default.
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (!extra.isEmpty())
            configuration.addCaCertificates(extra);
    }
    return configuration;
}

void MServiceConfig::setExtraCaFileForTesting(const QString& path)
{
    extraCaFileForTesting() = path;
}
