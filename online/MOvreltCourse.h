#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

class QJsonObject;

// One course of the teacher on the online service, read from the service's JSON. Missing or malformed
// fields stay empty; such a course is simply not postable (or cloneable).
class MOvreltCourse
{
public:
    enum Status
    {
        Active = 0,
        Future = 1,
        Archived = 2,
        Expired = 3,
        Deleted = 4,
        Unknown = 5
    };

    explicit MOvreltCourse(const QJsonObject& object);

    // Case-insensitive, exact otherwise: "ACTIVE " is Unknown.
    static Status toStatus(const QString& text);
    static QString toString(Status status);

    bool canPostTo() const { return status == Active || status == Future; }
    bool canClone() const { return !courseId.isEmpty() && !title.isEmpty(); }
    // The local calendar date of the expiration, minus one day.
    QDate lastDay() const;
    // One line for diagnostics.
    QString print() const;

    QString courseId;
    QString title;
    QDateTime expiration;
    QDateTime start;
    QByteArray teacherId;
    Status status = Unknown;
};
