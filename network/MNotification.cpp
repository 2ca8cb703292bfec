#include "network/MNotification.h"

#include "core/VnToday.h"
#include "document/shell/MGlobalObject.h"
#include "network/MServiceConfig.h"
#include "network/VnCheckHash.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>

#include <cmath>

namespace {

QString notificationQuoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void notificationProblem(QString& problem, const QString& text)
{
    if (problem.isEmpty())
        problem = text;
}

// Matches a code against the URL's; the empty code of an unconfigured check never matches.
bool notificationHashMatches(const QUrl& url, const QString& stored, QString& expected)
{
    expected = MNotification::hashFor(url);
    return !expected.isEmpty() && expected == stored;
}

} // namespace

MNotification::MNotification()
{
    reset();
}

void MNotification::reset()
{
    id = 0;
    imageUrl.clear();
    imageUrlHash.clear();
    image2xUrl.clear();
    image2xUrlHash.clear();
    clickUrl.clear();
    clickUrlHash.clear();
    startDate = QDate(2000, 1, 1);
    endDate = QDate(2050, 1, 1);
    productMask = 2047;
    minVersion.set(1, 0, 0, 0);
    maxVersion.set(10, 0, 0, 0);
    platform = All;
}

bool MNotification::readXml(QXmlStreamReader& reader, QString* error)
{
    reset();
    QString problem;
    // readNextStartElement stops at the element's end or at an XML error; the cap guards a reader that
    // would never end.
    constexpr int kNotificationChildCap = 100000;
    for (int guard = 0; guard < kNotificationChildCap && reader.readNextStartElement(); ++guard) {
        const QString name = reader.name().toString();
        const auto text = [&reader] {
            return reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        };
        if (name == QLatin1String("ID")) {
            const QString value = text();
            bool ok = false;
            id = value.toInt(&ok);
            if (!ok)
                id = 0;
            if (!ok || id < 1)
                notificationProblem(problem, QStringLiteral("ID must be a positive integer, not ")
                                                 + notificationQuoted(value));
        } else if (name == QLatin1String("ImageURL")) {
            const QString value = text();
            imageUrl = value.isEmpty() ? QUrl() : QUrl(value, QUrl::TolerantMode);
        } else if (name == QLatin1String("hURL")) {
            imageUrlHash = text();
        } else if (name == QLatin1String("Image2xResURL")) {
            const QString value = text();
            image2xUrl = value.isEmpty() ? QUrl() : QUrl(value, QUrl::TolerantMode);
        } else if (name == QLatin1String("hImage2xResURL")) {
            image2xUrlHash = text();
        } else if (name == QLatin1String("ClickURL")) {
            const QString value = text();
            clickUrl = value.isEmpty() ? QUrl() : QUrl(value, QUrl::TolerantMode);
        } else if (name == QLatin1String("hClickURL")) {
            clickUrlHash = text();
        } else if (name == QLatin1String("StartDate") || name == QLatin1String("EndDate")) {
            const QString value = text();
            if (value.isEmpty())
                continue;
            const QDate date = parseDate(value);
            (name == QLatin1String("StartDate") ? startDate : endDate) = date;
            if (!date.isValid())
                notificationProblem(problem, name + QStringLiteral(" is not a recognized date: ")
                                                 + notificationQuoted(value));
        } else if (name == QLatin1String("ForProducts")) {
            const QString value = text();
            if (value.isEmpty())
                continue;
            bool ok = false;
            productMask = value.toInt(&ok);
            if (!ok) {
                productMask = 0;
                notificationProblem(problem, QStringLiteral("ForProducts must be an integer, not ")
                                                 + notificationQuoted(value));
            }
        } else if (name == QLatin1String("MinVersion") || name == QLatin1String("MaxVersion")) {
            const QString value = text();
            if (value.isEmpty())
                continue;
            if (!parseVersion(value, name == QLatin1String("MinVersion") ? minVersion : maxVersion))
                notificationProblem(problem, name + QStringLiteral(" is not a version number: ")
                                                 + notificationQuoted(value));
        } else if (name == QLatin1String("Platform")) {
            const QString value = text();
            if (value.isEmpty())
                continue;
            if (!parsePlatform(value, platform))
                notificationProblem(problem, QStringLiteral("Platform is not recognized: ")
                                                 + notificationQuoted(value));
        } else {
            reader.skipCurrentElement();
        }
    }
    if (id < 1)
        notificationProblem(problem, QStringLiteral("ID is missing"));
    if (!isAcceptableUrl(imageUrl))
        notificationProblem(problem, QStringLiteral("ImageURL is missing or is not an absolute http(s) URL"));
    if (imageUrlHash.isEmpty())
        notificationProblem(problem, QStringLiteral("hURL is missing"));
    if (error)
        *error = problem;
    return problem.isEmpty();
}

bool MNotification::meetsCriteria(const Target& target, QString* reason) const
{
    QString refusal;
    QString expected;
    if (id <= target.lastShownId) {
        refusal = QStringLiteral("ID %1 is not above the last shown ID %2").arg(id).arg(target.lastShownId);
    } else if (!isAcceptableUrl(imageUrl)) {
        refusal = QStringLiteral("Image URL is not an absolute http(s) URL");
    } else if (!target.today.isValid() || target.today < startDate || target.today > endDate) {
        refusal = QStringLiteral("Today is outside %1 to %2")
                      .arg(startDate.toString(Qt::ISODate), endDate.toString(Qt::ISODate));
    } else if ((productMask & productBit(target.product)) == 0) {
        refusal = QStringLiteral("Not for this product (ForProducts = %1)").arg(productMask);
    } else if (target.version < minVersion || target.version > maxVersion) {
        refusal = QStringLiteral("For versions %1 to %2 only")
                      .arg(QString(minVersion.print(2)), QString(maxVersion.print(2)));
    } else if (platform != All && platform != target.platform) {
        refusal = QStringLiteral("For %1 only").arg(platformToString(platform));
    } else if (!isAllowedHost(imageUrl, false) || (!image2xUrl.isEmpty() && !isAllowedHost(image2xUrl, false))) {
        refusal = QStringLiteral("Image URL is not from an allowed host");
    } else if (!clickUrl.isEmpty() && !isAllowedHost(clickUrl, true)) {
        refusal = QStringLiteral("Click URL is not an allowed https link");
    } else if (!notificationHashMatches(imageUrl, imageUrlHash, expected)) {
        refusal = QStringLiteral("Wrong hash for image URL.  Should be ") + expected;
    } else if (!image2xUrl.isEmpty() && !notificationHashMatches(image2xUrl, image2xUrlHash, expected)) {
        refusal = QStringLiteral("Wrong hash for 2x res image URL.  Should be ") + expected;
    } else if (!clickUrl.isEmpty() && !notificationHashMatches(clickUrl, clickUrlHash, expected)) {
        refusal = QStringLiteral("Wrong hash for click URL.  Should be ") + expected;
    }
    if (reason)
        *reason = refusal;
    return refusal.isEmpty();
}

QUrl MNotification::bestImageUrl(double devicePixelRatio) const
{
    if (!std::isnan(devicePixelRatio) && devicePixelRatio >= 2.0 && !image2xUrl.isEmpty())
        return image2xUrl;
    return imageUrl;
}

QDate MNotification::parseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, Qt::TextDate);
    if (!date.isValid())
        date = QDate::fromString(trimmed, QStringLiteral("M-d-yyyy"));
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    return date;
}

bool MNotification::parseVersion(const QString& text, MVersion& version)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+(\\.\\d+){0,3}$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return false;
    return version.fromString(CString(trimmed));
}

bool MNotification::parsePlatform(const QString& text, Platform& result)
{
    const QString lower = text.trimmed().toLower();
    if (lower == QLatin1String("all"))
        result = All;
    else if (lower == QLatin1String("win"))
        result = Win;
    else if (lower == QLatin1String("mac"))
        result = Mac;
    else
        return false;
    return true;
}

bool MNotification::isAcceptableUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool MNotification::isAllowedHost(const QUrl& url, bool httpsOnly)
{
    if (!isAcceptableUrl(url))
        return false;
    if (httpsOnly && url.scheme().toLower() != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    const QStringList allowed = MServiceConfig::value(QStringLiteral("AllowedLinkHosts")).split(QLatin1Char(','));
    for (const QString& entry : allowed) {
        const QString candidate = entry.trimmed().toLower();
        if (!candidate.isEmpty() && candidate == host)
            return true;
    }
    return false;
}

int MNotification::productBit(int product)
{
    switch (product) {
    case 1:
        return 64;
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
        return 8;
    case 5:
        return 4;
    case 6:
        return 32;
    case 7:
        return 16;
    default:
        return 0;
    }
}

QString MNotification::platformToString(Platform value)
{
    switch (value) {
    case All:
        return QStringLiteral("All");
    case Win:
        return QStringLiteral("Win");
    case Mac:
        return QStringLiteral("Mac");
    }
    return QStringLiteral("Unknown");
}

QString MNotification::hashFor(const QUrl& url)
{
    return QString::fromUtf8(static_cast<const char*>(computeVNHash(CString(url.toDisplayString()))));
}

MNotification::Target MNotification::Target::current(int lastShownId)
{
    Target target;
    target.product = g.programInfo().getBaseProduct();
    target.version = g.programInfo().getVersion();
    target.platform = Mac;
    target.today = vnToday();
    target.lastShownId = lastShownId;
    return target;
}
