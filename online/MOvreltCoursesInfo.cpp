/*
 * Keeps the list of course records and the time of its last full update. The filtered getters
 * return new lists that hold the same record pointers, so a change to a record is seen through
 * each of them.
 */
#include "online/MOvreltCoursesInfo.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <algorithm>

MOvreltCoursesInfo::~MOvreltCoursesInfo()
{
    qDeleteAll(m_courses);
}

void MOvreltCoursesInfo::update(const QJsonArray& courses)
{
    // A course the cache already holds keeps its record, refreshed in place, so that pointers handed
    // out before the update still name the same course.
    QList<MOvreltCourse*> previous = m_courses;
    m_courses.clear();
    for (const QJsonValue& value : courses) {
        if (m_courses.size() >= kMaxCourses)
            break;
        MOvreltCourse course(value.toObject());
        const auto kept = std::find_if(previous.begin(), previous.end(), [&](const MOvreltCourse* old) {
            // Records without an id never match, so each of them gets a new record.
            return !course.courseId.isEmpty() && old->courseId == course.courseId;
        });
        if (kept != previous.end()) {
            **kept = course;
            m_courses.append(*kept);
            // Taken out so that the cleanup below doesn't delete a kept record, and so that an id
            // repeated in the array gets a second record instead of the same pointer twice.
            previous.erase(kept);
        } else {
            m_courses.append(new MOvreltCourse(course));
        }
    }
    // What remains was not in the new list; pointers to these records end here.
    qDeleteAll(previous);
    m_lastUpdate = m_clock();
}

void MOvreltCoursesInfo::add(const QJsonObject& course)
{
    if (m_courses.size() >= kMaxCourses)
        return;
    m_courses.append(new MOvreltCourse(course));
}

void MOvreltCoursesInfo::clear()
{
    qDeleteAll(m_courses);
    m_courses.clear();
    // An invalid time makes the age very large again, as before the first update.
    m_lastUpdate = QDateTime();
}

QList<MOvreltCourse*> MOvreltCoursesInfo::getCourses(MOvreltCourse::Status status) const
{
    QList<MOvreltCourse*> found;
    for (MOvreltCourse* course : m_courses) {
        if (course->status == status)
            found.append(course);
    }
    return found;
}

QList<MOvreltCourse*> MOvreltCoursesInfo::getPostableCourses() const
{
    QList<MOvreltCourse*> found;
    for (MOvreltCourse* course : m_courses) {
        if (course->canPostTo())
            found.append(course);
    }
    return found;
}

QList<MOvreltCourse*> MOvreltCoursesInfo::getCloneableCourses() const
{
    QList<MOvreltCourse*> found;
    for (MOvreltCourse* course : m_courses) {
        if (course->canClone())
            found.append(course);
    }
    sortByTitle(found);
    return found;
}

double MOvreltCoursesInfo::getAgeInMinutes() const
{
    // Without an update the age is counted from January 1970. With one made 90 seconds ago the
    // result is 1.5.
    const QDateTime since =
        m_lastUpdate.isValid() ? m_lastUpdate : QDateTime(QDate(1970, 1, 5), QTime(1, 0), Qt::LocalTime);
    return double(since.secsTo(m_clock())) / 60.0;
}

void sortByTitle(QList<MOvreltCourse*>& courses)
{
    std::stable_sort(courses.begin(), courses.end(), [](const MOvreltCourse* a, const MOvreltCourse* b) {
        return a->title.compare(b->title, Qt::CaseInsensitive) < 0;
    });
}
