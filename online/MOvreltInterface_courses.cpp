/*
 * Fetches the course list and creates courses on the server, then brings coursesInfo in step with
 * the answers. Both requests hand send() a reply slot and a lambda that lead to the same finish
 * method, so coursesInfo changes and the done signal goes out in a single place. The signal
 * carries success and the request id of the result.
 */
#include "online/MOvreltInterface.h"

#include <QtCore/QDate>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

quint64 MOvreltInterface::doUpdateCourseList()
{
    return send(GetCourses, nullptr, &MOvreltInterface::replyFinishedUpdateCourseList,
                [this](const MOvreltActionResult& result, const QJsonDocument& doc, const QByteArray&, int) {
                    finishUpdateCourseList(result, doc);
                });
}

quint64 MOvreltInterface::doAddCourse(const QString& title, const QDate& start, const QString& cloneFrom,
                                      int numSemesters)
{
    QJsonObject body = getStandardRequestBody();
    // Local midnight at the start of the day, whatever daylight saving does that day.
    body.insert(QStringLiteral("start"), QDateTime(start, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch());
    body.insert(QStringLiteral("title"), title);
    // The key is left out altogether, rather than sent empty, when no course is to be cloned.
    if (!cloneFrom.isEmpty())
        body.insert(QStringLiteral("cloneFrom"), cloneFrom);
    body.insert(QStringLiteral("numSemesters"), numSemesters);
    return send(AddCourse, &body, &MOvreltInterface::replyFinishedAddCourse,
                [this](const MOvreltActionResult& result, const QJsonDocument& doc, const QByteArray&, int) {
                    finishAddCourse(result, doc);
                });
}

void MOvreltInterface::replyFinishedUpdateCourseList()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    if (takeSenderReply(result, doc, nullptr))
        finishUpdateCourseList(result, doc);
}

void MOvreltInterface::finishUpdateCourseList(const MOvreltActionResult& result, const QJsonDocument& doc)
{
    // A failed request leaves coursesInfo untouched. A successful answer that is not a JSON array
    // reaches update() as an empty array, because that is what QJsonDocument::array() then
    // returns.
    if (!result.failed)
        coursesInfo.update(doc.array());
    Q_EMIT doneUpdateCourseList(!result.failed, result.requestId);
}

void MOvreltInterface::replyFinishedAddCourse()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    if (takeSenderReply(result, doc, nullptr))
        finishAddCourse(result, doc);
}

void MOvreltInterface::finishAddCourse(const MOvreltActionResult& result, const QJsonDocument& doc)
{
    // coursesInfo is changed before the signal, so a directly connected slot already reads the
    // updated list.
    if (!result.failed)
        coursesInfo.add(doc.object());
    Q_EMIT doneAddCourse(!result.failed, result.requestId);
}
