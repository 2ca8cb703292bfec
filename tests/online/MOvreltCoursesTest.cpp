/*
 * Exercises the course records, the cache that holds them and the client requests that fill it.
 * The plain tests feed hand-built JSON straight into the course and cache classes, with a frozen
 * clock where the age of the list matters. The OnlineClientTest tests queue a reply on a test HTTP
 * server, start a request and wait for the matching done signal, since the result arrives
 * asynchronously. The reply has to be queued before the request that consumes it, and the cache is
 * checked once the signal has been recorded.
 */
#include "online/MOvreltCourse.h"
#include "online/MOvreltCoursesInfo.h"
#include "online/OnlineTestSupport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimeZone>

namespace {

// An empty argument still inserts its key, so it stands for a field that is present but blank, not
// for an absent one.
QJsonObject courseJson(const char* id, const char* title, const char* status = "ACTIVE")
{
    QJsonObject object;
    object.insert(QStringLiteral("courseId"), QString::fromLatin1(id));
    object.insert(QStringLiteral("title"), QString::fromLatin1(title));
    object.insert(QStringLiteral("courseStatus"), QString::fromLatin1(status));
    return object;
}

QStringList titlesOf(const QList<MOvreltCourse*>& courses)
{
    QStringList titles;
    for (const MOvreltCourse* course : courses)
        titles.append(course->title);
    return titles;
}

// Handed to setClock as a plain function. With time standing still, the age right after an update
// is zero however slowly the test runs.
QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 9, 1), QTime(12, 0));
}

} // namespace

TEST(MOvreltCourse, ReadsTheServiceRecord)
{
    struct Row
    {
        const char* text;
        MOvreltCourse::Status status;
        bool postable;
    };
    // Matching ignores case but not surrounding blanks: "Active" is recognised, while "ACTIVE "
    // with its trailing space becomes Unknown. A future course can be posted to; an unknown status
    // cannot.
    const Row rows[] = {
        {"active", MOvreltCourse::Active, true},     {"Active", MOvreltCourse::Active, true},
        {"ACTIVE ", MOvreltCourse::Unknown, false},  {"FUTURE", MOvreltCourse::Future, true},
        {"archived", MOvreltCourse::Archived, false}, {"Expired", MOvreltCourse::Expired, false},
        {"DELETED", MOvreltCourse::Deleted, false},   {"", MOvreltCourse::Unknown, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MOvreltCourse course(courseJson("c1", "Geometry", row.text));
        EXPECT_EQ(course.status, row.status);
        EXPECT_EQ(course.canPostTo(), row.postable);
    }
    EXPECT_EQ(MOvreltCourse::toString(MOvreltCourse::Status(17)), QStringLiteral("Unknown"));

    QJsonObject object = courseJson("c1", "Geometry");
    // Fractions are cut towards zero, not rounded down: 2.9 gives 2 and -2.9 gives -2, where a
    // floor would give -3.
    object.insert(QStringLiteral("expirationDate"), 2.9);
    object.insert(QStringLiteral("startDate"), -2.9);
    object.insert(QStringLiteral("teacherId"), QStringLiteral("0a1B"));
    const MOvreltCourse course(object);
    EXPECT_EQ(course.expiration.toMSecsSinceEpoch(), 2);
    EXPECT_EQ(course.start.toMSecsSinceEpoch(), -2);
    // The last day is the local calendar day before the one that contains the expiration. The
    // expected value goes through local time as well, so the check holds in any time zone.
    EXPECT_EQ(course.lastDay(), QDateTime::fromMSecsSinceEpoch(2).toLocalTime().date().addDays(-1));
    // The mixed-case hex text is decoded to bytes, which is why print() shows it again in lower
    // case.
    EXPECT_EQ(course.teacherId, QByteArray::fromHex("0a1b"));
    EXPECT_TRUE(course.print().startsWith(QStringLiteral("0a1b - Active - c1 - ")));
    EXPECT_TRUE(course.print().endsWith(QStringLiteral(" - Geometry")));

    // Missing or malformed fields stay empty and never fail.
    QJsonObject odd;
    // A number is not turned into the text "42"; the id stays empty. Below, text in a date field
    // gives 0, and 1e300, far beyond a 64-bit integer, must still leave a valid date.
    odd.insert(QStringLiteral("courseId"), 42);
    odd.insert(QStringLiteral("expirationDate"), QStringLiteral("soon"));
    odd.insert(QStringLiteral("startDate"), 1e300);
    const MOvreltCourse broken(odd);
    EXPECT_TRUE(broken.courseId.isEmpty());
    EXPECT_FALSE(broken.canClone());
    EXPECT_EQ(broken.expiration.toMSecsSinceEpoch(), 0);
    EXPECT_TRUE(broken.start.isValid());
    // Cloning needs both an id and a title, so each is blanked in turn while the other stays
    // filled.
    EXPECT_FALSE(MOvreltCourse(courseJson("", "Title")).canClone());
    EXPECT_FALSE(MOvreltCourse(courseJson("id", "")).canClone());
}

TEST(MOvreltCoursesInfo, KeepsCoursesByIdAndSortsClonesByTitle)
{
    MOvreltCoursesInfo info;
    info.setClock(&fixedNow);
    // A cache that was never filled reports an age above one day (1440 minutes), so it looks stale
    // to a caller that tests the age.
    EXPECT_GT(info.getAgeInMinutes(), 1440.0);
    info.update(QJsonArray{courseJson("1", "b"), courseJson("2", "A"), courseJson("3", "a"),
                           courseJson("4", "z", "ARCHIVED"), QJsonValue(7)});
    // The bare 7 is not an object, yet it still takes a place in the list, hence five. Without id,
    // title or known status it stays out of both filtered lists below.
    EXPECT_EQ(info.getCourses().size(), 5);
    EXPECT_NEAR(info.getAgeInMinutes(), 0.0, 0.01);
    EXPECT_EQ(titlesOf(info.getCloneableCourses()),
              (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("z")}));
    // Unlike the clone list, this one keeps the order of arrival (b, A, a) and leaves out the
    // archived z.
    EXPECT_EQ(titlesOf(info.getPostableCourses()),
              (QStringList{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")}));
    EXPECT_EQ(info.getCourses(MOvreltCourse::Archived).size(), 1);

    // A later list keeps the records of the courses it still names, refreshed in place.
    MOvreltCourse* kept = info.getCourses()[2];
    info.update(QJsonArray{courseJson("3", "a renamed"), courseJson("5", "new")});
    ASSERT_EQ(info.getCourses().size(), 2);
    EXPECT_EQ(info.getCourses()[0], kept);
    EXPECT_EQ(kept->title, QStringLiteral("a renamed"));

    // Clearing also forgets the time of the last update, and add() does not set it. A cache
    // holding just an added course therefore still counts as old.
    info.clear();
    info.add(courseJson("6", "added"));
    EXPECT_EQ(info.getCourses().size(), 1);
    EXPECT_GT(info.getAgeInMinutes(), 1440.0);
}

TEST_F(OnlineClientTest, CourseRequestsFillTheCache)
{
    QList<QPair<bool, quint64>> listed;
    QList<QPair<bool, quint64>> added;
    QObject::connect(&client, &MOvreltInterface::doneUpdateCourseList,
                     [&](bool success, quint64 id) { listed.append(qMakePair(success, id)); });
    QObject::connect(&client, &MOvreltInterface::doneAddCourse,
                     [&](bool success, quint64 id) { added.append(qMakePair(success, id)); });

    server.enqueue(VnTestHttpReply::json(200, "[{\"courseId\":\"c1\",\"title\":\"Algebra\",\"courseStatus\":\"ACTIVE\"}]"));
    const quint64 listId = client.doUpdateCourseList();
    ASSERT_TRUE(vnWaitUntil([&] { return listed.size() == 1; }));
    EXPECT_EQ(listed[0], qMakePair(true, listId));
    EXPECT_EQ(client.coursesInfo.getCourses().size(), 1);

    // A failed request reports false and leaves the course from the earlier list in place.
    server.enqueue(VnTestHttpReply::json(500, "{}"));
    client.doUpdateCourseList();
    ASSERT_TRUE(vnWaitUntil([&] { return listed.size() == 2; }));
    EXPECT_FALSE(listed[1].first);
    EXPECT_EQ(client.coursesInfo.getCourses().size(), 1);

    struct Row
    {
        const char* name;
        QString cloneFrom;
        int semesters;
    };
    // A null cloneFrom must leave its key out of the request body altogether, not send it blank.
    const Row rows[] = {{"fresh", QString(), 1}, {"clone", QStringLiteral("c1"), 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.enqueue(VnTestHttpReply::json(201, "{\"courseId\":\"c9\",\"title\":\"New\",\"courseStatus\":\"FUTURE\"}"));
        // The server keeps the requests of earlier steps, so the wait below is for one more than
        // it has already seen.
        const int before = int(server.requests().size());
        const quint64 id = client.doAddCourse(QStringLiteral(" New "), QDate(2026, 9, 1), row.cloneFrom, row.semesters);
        ASSERT_TRUE(server.waitForRequests(before + 1));
        // The list still holds the previous row's signal, so the id is compared too; a non-empty
        // list alone would end the second wait at once.
        ASSERT_TRUE(vnWaitUntil([&] { return !added.isEmpty() && added.constLast().second == id; }));
        EXPECT_TRUE(added.constLast().first);
        const VnTestHttpRequest& request = server.requests().constLast();
        EXPECT_EQ(request.target, QByteArray("/faculty_/vornaddcourse"));
        const QJsonObject body = bodyOf(request);
        // The start date travels as local midnight in milliseconds since the epoch, and the title
        // keeps its outer blanks.
        EXPECT_EQ(qint64(body.value(QStringLiteral("start")).toDouble()),
                  QDateTime(QDate(2026, 9, 1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch());
        EXPECT_EQ(body.value(QStringLiteral("title")).toString(), QStringLiteral(" New "));
        EXPECT_EQ(body.contains(QStringLiteral("cloneFrom")), !row.cloneFrom.isEmpty());
        EXPECT_EQ(body.value(QStringLiteral("cloneFrom")).toString(), row.cloneFrom);
        EXPECT_EQ(body.value(QStringLiteral("numSemesters")).toInt(), row.semesters);
        EXPECT_TRUE(body.contains(QStringLiteral("AppInfo")));
        EXPECT_FALSE(request.header("Vorn-HMAC").size());
    }
    // One course came from the list and two from the adds. Both add replies carry the id c9, so
    // adding appends and does not merge by id.
    EXPECT_EQ(client.coursesInfo.getCourses().size(), 3);

    // Signing out empties the cache.
    client.doSignOut();
    EXPECT_TRUE(client.coursesInfo.getCourses().isEmpty());
}

TEST(MOvreltCoursesInfo, AListLongerThanAnyTeachersIsCut)
{
    MOvreltCoursesInfo info;
    info.setClock(&fixedNow);
    QJsonArray courses;
    // The ids all differ, so the shorter result comes from the cap and not from merging. Once the
    // cache is full, add() leaves its size unchanged.
    for (int i = 0; i < MOvreltCoursesInfo::kMaxCourses + 5; ++i)
        courses.append(courseJson(QByteArray::number(i).constData(), "c"));
    info.update(courses);
    EXPECT_EQ(info.getCourses().size(), MOvreltCoursesInfo::kMaxCourses);
    info.add(courseJson("extra", "c"));
    EXPECT_EQ(info.getCourses().size(), MOvreltCoursesInfo::kMaxCourses);
}

TEST_F(OnlineClientTest, AReplyLargerThanTheCapFailsWithoutBeingReadWhole)
{
    QList<bool> listed;
    QObject::connect(&client, &MOvreltInterface::doneUpdateCourseList,
                     [&](bool success, quint64) { listed.append(success); });
    // The brackets and quotes make this valid JSON, four bytes longer than kMaxReplyBytes, so the
    // failure comes from the size and not from parsing.
    QByteArray huge = "[\"";
    huge.append(QByteArray(MOvreltInterface::kMaxReplyBytes, 'x'));
    huge.append("\"]");
    server.enqueue(VnTestHttpReply::json(200, huge));
    client.doUpdateCourseList();
    ASSERT_TRUE(vnWaitUntil([&] { return listed.size() == 1; }, 60000));
    EXPECT_FALSE(listed[0]);
    EXPECT_TRUE(client.coursesInfo.getCourses().isEmpty());

    // A reply within the cap still goes through.
    server.enqueue(VnTestHttpReply::json(200, "[{\"courseId\":\"c1\",\"title\":\"Algebra\",\"courseStatus\":\"ACTIVE\"}]"));
    // The same client is used again, which shows that the refused reply does not block later
    // requests.
    client.doUpdateCourseList();
    ASSERT_TRUE(vnWaitUntil([&] { return listed.size() == 2; }, 60000));
    EXPECT_TRUE(listed[1]);
}
