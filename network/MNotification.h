#pragma once

#include "core/MVersion.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QXmlStreamReader;

// One entry of the maker's notification file: the picture (and its double-resolution form), the link the
// picture opens, the dates, products, versions and platform it is meant for, and the check code of each
// address. A plain value; it reads itself from one `Notification` element and decides whether it may be
// shown to the running program.
class MNotification
{
public:
    enum Platform
    {
        All = 0,
        Win = 1,
        Mac = 2
    };

    // Whom a notification is tested against.
    struct Target
    {
        int product = 0;
        MVersion version{0, 0, 0, 0};
        Platform platform = Mac;
        QDate today;
        int lastShownId = 0;

        // The running program today, with the given last shown id.
        static Target current(int lastShownId);
    };

    MNotification();
    void reset();

    // Reads from the `Notification` start element just read up to its end. False with the first problem
    // in `error` (which may be null); the fields keep what was read.
    bool readXml(QXmlStreamReader& reader, QString* error);
    // False with the refusing step's reason (which may be null).
    bool meetsCriteria(const Target& target, QString* reason) const;
    // The double-resolution picture for a ratio of 2 or more when there is one, else the plain one.
    QUrl bestImageUrl(double devicePixelRatio) const;

    static QDate parseDate(const QString& text);
    // The version is changed only on success.
    static bool parseVersion(const QString& text, MVersion& version);
    static bool parsePlatform(const QString& text, Platform& platform);
    // Valid, http or https, with a host.
    static bool isAcceptableUrl(const QUrl& url);
    // Whether the URL's host is one of "AllowedLinkHosts"; with https required when `httpsOnly`.
    static bool isAllowedHost(const QUrl& url, bool httpsOnly);
    static int productBit(int product);
    static QString platformToString(Platform platform);
    // The check code of the URL's display form; empty when no code can be made.
    static QString hashFor(const QUrl& url);

    int id = 0;
    QUrl imageUrl;
    QString imageUrlHash;
    QUrl image2xUrl;
    QString image2xUrlHash;
    QUrl clickUrl;
    QString clickUrlHash;
    QDate startDate;
    QDate endDate;
    int productMask = 2047;
    MVersion minVersion{1, 0, 0, 0};
    MVersion maxVersion{10, 0, 0, 0};
    Platform platform = All;
};
