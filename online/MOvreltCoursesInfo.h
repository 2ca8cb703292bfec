#pragma once

#include "online/MOvreltCourse.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

class QJsonArray;
class QJsonObject;

// The teacher's courses as the service last listed them, with the time of that listing. Owns its records;
// the lists it hands out borrow them until the next update or clear.
class MOvreltCoursesInfo
{
public:
    MOvreltCoursesInfo() = default;
    MOvreltCoursesInfo(const MOvreltCoursesInfo&) = delete;
    MOvreltCoursesInfo& operator=(const MOvreltCoursesInfo&) = delete;
    ~MOvreltCoursesInfo();

    // No teacher has this many courses; a longer list from the service is cut here.
    static constexpr int kMaxCourses = 10000;

    // Replaces the list and stamps the time; a course whose id was listed before keeps its record.
    void update(const QJsonArray& courses);
    // Appends one course, unless the list is full; the time stays.
    void add(const QJsonObject& course);
    void clear();

    QList<MOvreltCourse*> getCourses() const { return m_courses; }
    QList<MOvreltCourse*> getCourses(MOvreltCourse::Status status) const;
    QList<MOvreltCourse*> getPostableCourses() const;
    // Sorted by title.
    QList<MOvreltCourse*> getCloneableCourses() const;
    // Minutes since the last full update; a list never updated counts as very old.
    double getAgeInMinutes() const;
    void dump() const {}

    // The clock of the age; tests set their own.
    void setClock(QDateTime (*clock)()) { m_clock = clock; }

private:
    QList<MOvreltCourse*> m_courses;
    QDateTime m_lastUpdate;
    QDateTime (*m_clock)() = &QDateTime::currentDateTime;
};

// Stable, ascending, case-insensitive by title.
void sortByTitle(QList<MOvreltCourse*>& courses);
