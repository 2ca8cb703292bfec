/*
 * Builds a course record from a JSON object and converts its status and dates for display. The
 * constructor reads the fields one by one, sending dates through ovreltCourseDate and the status
 * through toStatus, neither of which reports an error.
 */
#include "online/MOvreltCourse.h"

#include <QtCore/QJsonObject>
#include <QtCore/QLocale>

#include <cmath>
#include <limits>

namespace {

// Milliseconds since the epoch, truncated toward zero; values beyond what a date can hold read as 0.
QDateTime ovreltCourseDate(const QJsonValue& value)
{
    // A value that is not a number reads as 0 and so becomes the epoch, while a key that is absent
    // leaves the date invalid.
    const double ms = value.toDouble();
    // Checked before the cast, because converting a double outside the range of qint64 is
    // undefined. Within range, 1500.9 becomes 1500 and -1.5 becomes -1.
    if (!std::isfinite(ms) || std::fabs(ms) > 8.0e15)
        return QDateTime::fromMSecsSinceEpoch(0).toLocalTime();
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::trunc(ms))).toLocalTime();
}

} // namespace

MOvreltCourse::MOvreltCourse(const QJsonObject& object)
{
    if (object.contains(QLatin1String("courseId")))
        courseId = object.value(QLatin1String("courseId")).toString();
    if (object.contains(QLatin1String("title")))
        title = object.value(QLatin1String("title")).toString();
    if (object.contains(QLatin1String("expirationDate")))
        expiration = ovreltCourseDate(object.value(QLatin1String("expirationDate")));
    if (object.contains(QLatin1String("startDate")))
        start = ovreltCourseDate(object.value(QLatin1String("startDate")));
    if (object.contains(QLatin1String("teacherId")))
        teacherId = QByteArray::fromHex(object.value(QLatin1String("teacherId")).toString().toLatin1());
    // Needs no contains test: an absent key gives an empty text, which toStatus maps to Unknown.
    status = toStatus(object.value(QLatin1String("courseStatus")).toString());
}

MOvreltCourse::Status MOvreltCourse::toStatus(const QString& text)
{
    static const struct
    {
        const char* wire;
        Status status;
    } table[] = {{"DELETED", Deleted}, {"EXPIRED", Expired}, {"ACTIVE", Active}, {"FUTURE", Future},
                 {"ARCHIVED", Archived}};
    for (const auto& row : table) {
        if (text.compare(QLatin1String(row.wire), Qt::CaseInsensitive) == 0)
            return row.status;
    }
    return Unknown;
}

QString MOvreltCourse::toString(Status status)
{
    switch (status) {
    case Active:
        return QStringLiteral("Active");
    case Future:
        return QStringLiteral("Future");
    case Archived:
        return QStringLiteral("Archived");
    case Expired:
        return QStringLiteral("Expired");
    case Deleted:
        return QStringLiteral("Deleted");
    default:
        return QStringLiteral("Unknown");
    }
}

QDate MOvreltCourse::lastDay() const
{
    // An expiration on 16 June gives 15 June, whatever the time of day.
    return expiration.toLocalTime().date().addDays(-1);
}

QString MOvreltCourse::print() const
{
    const QLocale locale = QLocale::system();
    // The arguments go in with one call, so a title that itself contains %1 is not expanded again.
    return QStringLiteral("%1 - %2 - %3 - %4 to %5 - %6")
        .arg(QString::fromLatin1(teacherId.toHex()), toString(status), courseId,
             locale.toString(start, QLocale::ShortFormat), locale.toString(expiration, QLocale::ShortFormat),
             title);
}
