/*
 * Runs notification checks against a local test server and follows them from the XML list to the
 * picture they end with. The fixture puts entries and pictures into the server's replies, starts a
 * task, waits for its finished signal and hands back the outcome. State passes from one task to
 * the next through the settings, which hold the id last shown, and the preferences, which hold the
 * date of the next check. The parser, the choice between entries and the day count are also called
 * directly, and the parser gets damaged input at the end.
 */
#include "network/MNotificationsTask.h"

#include "NetworkServicesTestSupport.h"
#include "core/VnToday.h"
#include "document/MPreferences.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QBuffer>
#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace {

QByteArray notificationsTestPng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The fixed date is a member, so it holds from before SetUp until after TearDown. Expected dates
// can then be written out: one day on is 1 January 2032, two days on is 2 January.
class NotificationsTaskTest : public NetworkServicesServerTest
{
protected:
    // The next check is counted from the program's today: a fixed last day of a year, whatever day the
    // test runs.
    VnTodayScope m_today{QDate(2031, 12, 31)};

    QString url(const char* path) const { return server.baseUrl().toString() + QLatin1String(path); }

    // One eligible entry whose picture lies at /pictures/<id>.png.
    QString entry(int id, bool with2x = false) const
    {
        const QUrl picture(url("/pictures/") + QString::number(id) + QStringLiteral(".png"));
        // The first arg fills %1; the two-argument arg fills %2 and %3 in one pass, so a percent
        // sequence inside the URL is not taken for a marker. The hash comes from the same URL that
        // is written out, so the two agree.
        QString xml = QStringLiteral("<Notification><ID>%1</ID><ImageURL>%2</ImageURL><hURL>%3</hURL>")
                          .arg(id)
                          .arg(picture.toString(), MNotification::hashFor(picture));
        if (with2x) {
            const QUrl big(url("/pictures/") + QString::number(id) + QStringLiteral("@2x.png"));
            xml += QStringLiteral("<Image2xResURL>%1</Image2xResURL><hImage2xResURL>%2</hImage2xResURL>")
                       .arg(big.toString(), MNotification::hashFor(big));
        }
        return xml + QStringLiteral("</Notification>");
    }

    void serveFile(const QString& entries)
    {
        VnTestHttpReply reply;
        reply.contentType = "application/xml";
        reply.body = (QStringLiteral("<?xml version=\"1.0\"?><CurrentNotifications>") + entries
                      + QStringLiteral("</CurrentNotifications>"))
                         .toUtf8();
        replies.insert(QStringLiteral("/notifications/notifications.xml"), reply);
    }

    void servePicture(const QString& path, const QByteArray& body, const QByteArray& type = "image/png")
    {
        serve(path, body, type);
    }

    // Runs one check to its end.
    MNotificationsTask::Outcome run(MNotificationsTask& task)
    {
        // Connect before begin: a check without a host finishes inside begin, and its signal would
        // be missed. The lambda refers to this local counter, so a task goes through run only
        // once.
        int signals = 0;
        QObject::connect(&task, &MNotificationsTask::finished, [&] { ++signals; });
        task.begin();
        EXPECT_TRUE(vnWaitUntil([&] { return signals > 0; }));
        EXPECT_EQ(signals, 1);
        return task.outcome;
    }

    static void setLastShown(int id)
    {
        QSettings().setValue(QStringLiteral("Notifications/LastNotificationReceived"), id);
    }
};

} // namespace

TEST_F(NotificationsTaskTest, ShowsTheSmallestEligibleIdAndSchedulesTheNext)
{
    // The ids are out of order, so position in the file cannot decide. With 9 shown last, 8 is too
    // old and has no picture on the server; 10 is the smallest one left.
    serveFile(entry(12) + entry(10) + entry(11) + entry(8));
    for (int id : {10, 11, 12})
        servePicture(QStringLiteral("/pictures/%1.png").arg(id), notificationsTestPng(40, 20));
    setLastShown(9);
    {
        MNotificationsTask task(nullptr);
        task.devicePixelRatio = 1.0;
        EXPECT_EQ(run(task), MNotificationsTask::Success);
        EXPECT_EQ(task.notification.id, 10);
        EXPECT_EQ(task.pixmap.width(), 40);
        EXPECT_DOUBLE_EQ(task.pixmap.devicePixelRatio(), 1.0);
        EXPECT_EQ(MNotificationsTask::lastShownId(), 10);
        // Three entries were eligible, so more is waiting and the next check is one day on. When
        // only 12 is left, the wait is two days and the date is 2 January.
        EXPECT_EQ(g.preferences().m_nextNotificationCheck, QDate(2032, 1, 1));
    }
    {
        // A new task knows about the earlier one only through the stored id, now 10, so 11 is
        // next.
        MNotificationsTask task(nullptr);
        EXPECT_EQ(run(task), MNotificationsTask::Success);
        EXPECT_EQ(task.notification.id, 11);
    }
    {
        MNotificationsTask task(nullptr);
        EXPECT_EQ(run(task), MNotificationsTask::Success);
        EXPECT_EQ(task.notification.id, 12) << "the last one";
        EXPECT_EQ(g.preferences().m_nextNotificationCheck, QDate(2032, 1, 2));
    }
    MNotificationsTask task(nullptr);
    EXPECT_EQ(run(task), MNotificationsTask::NothingToShow);
}

TEST_F(NotificationsTaskTest, FailuresEndWithTheirOutcome)
{
    struct Row
    {
        const char* name;
        int fileStatus;
        const char* file; // null: a good file with entry 5
        QByteArray picture;
        MNotificationsTask::Outcome outcome;
    };
    // Each row breaks one stage. The 304 and 404 rows still carry a good file as body, so only the
    // status can stop them; the last two rows have a good file and fail on the picture.
    const Row rows[] = {
        {"not modified", 304, nullptr, notificationsTestPng(4, 4), MNotificationsTask::CannotConnect},
        {"not found", 404, nullptr, notificationsTestPng(4, 4), MNotificationsTask::CannotConnect},
        {"other root", 200, "<Foo/>", QByteArray(), MNotificationsTask::XmlInvalid},
        {"html picture", 200, nullptr, "<html><body>Sorry</body></html>", MNotificationsTask::ImageUnavailable},
        {"jpeg picture", 200, nullptr, QByteArray("\xFF\xD8\xFF\xE0", 4), MNotificationsTask::ImageUnavailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        replies.clear();
        setLastShown(3);
        // Clears the date, so that the one set by the row before cannot pass for this row's
        // result.
        g.preferences().setNextNotificationCheck(QDate());
        if (row.file) {
            VnTestHttpReply reply;
            reply.body = row.file;
            replies.insert(QStringLiteral("/notifications/notifications.xml"), reply);
        } else {
            serveFile(entry(5));
            // Changes the reply that serveFile has just stored, so it must come after that call.
            replies[QStringLiteral("/notifications/notifications.xml")].status = row.fileStatus;
        }
        servePicture(QStringLiteral("/pictures/5.png"), row.picture, "text/html");
        MNotificationsTask task(nullptr);
        EXPECT_EQ(run(task), row.outcome);
        EXPECT_EQ(MNotificationsTask::lastShownId(), 3) << "nothing was shown";
        // A failed check is also scheduled two days on, the same wait as for no entry or a single
        // one.
        EXPECT_EQ(g.preferences().m_nextNotificationCheck, QDate(2032, 1, 2));
        EXPECT_TRUE(task.pixmap.isNull());
    }

    vnWriteServiceConfig(QStringLiteral("WebHostUrl"), QString());
    MNotificationsTask task(nullptr);
    EXPECT_EQ(run(task), MNotificationsTask::CannotConnect) << "no host: finished before begin returns";
}

TEST_F(NotificationsTaskTest, FetchesTheDoubleResolutionPictureOnADenseScreen)
{
    serveFile(entry(5, true));
    // The small picture is served too, so a wrong choice shows up as the wrong path in the last
    // request and not as a missing file.
    servePicture(QStringLiteral("/pictures/5.png"), notificationsTestPng(40, 20));
    servePicture(QStringLiteral("/pictures/5@2x.png"), notificationsTestPng(80, 40));
    MNotificationsTask task(nullptr);
    task.devicePixelRatio = 2.0;
    EXPECT_EQ(run(task), MNotificationsTask::Success);
    EXPECT_EQ(server.requests().last().path(), "/pictures/5@2x.png");
    EXPECT_DOUBLE_EQ(task.pixmap.devicePixelRatio(), 2.0);
    // 80 by 40 pixels at a ratio of 2 take up 40 by 20 on screen, the size of the small picture.
    EXPECT_EQ(task.pixmap.deviceIndependentSize().toSize(), QSize(40, 20));
}

TEST_F(NotificationsTaskTest, ReadsTheFile)
{
    struct Row
    {
        const char* name;
        QByteArray data;
        const char* error; // empty: read
        QList<int> ids;
        int warnings;
    };
    const QByteArray good = entry(5).toUtf8();
    const QByteArray bad = "<Notification><ID>6</ID></Notification>";
    // In the first row entry 6 has no picture and gives the one warning, while the unknown element
    // is passed over without one. In the broken row entry 5 was complete before the error, yet the
    // list must come back empty: a file is read as a whole or not at all.
    const Row rows[] = {
        {"good and bad", "<CurrentNotifications>" + good + bad + "<Other><x/></Other>" + entry(7).toUtf8()
                             + "</CurrentNotifications>",
         "", {5, 7}, 1},
        {"other root", "<Foo></Foo>", "Root element is <Foo>, not <CurrentNotifications>", {}, 0},
        {"broken after good", "<CurrentNotifications>" + good + "<Notification><ID>", "Line 1: ", {}, 0},
        {"no root", "<?xml version=\"1.0\"?>", "", {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QList<MNotification> list;
        QString error;
        QList<QString> warnings;
        const bool read = MNotificationsTask::parseNotificationsXml(row.data, list, &error, &warnings);
        // This row's empty error column does not mean success. The file must be refused with some
        // message, whose wording is left open.
        if (QByteArray(row.name) == "no root") {
            EXPECT_FALSE(read);
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(read, *row.error == '\0');
        if (*row.error == '\0')
            EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        else
            EXPECT_TRUE(error.startsWith(QLatin1String(row.error))) << qPrintable(error);
        QList<int> ids;
        for (const MNotification& n : list)
            ids.append(n.id);
        EXPECT_EQ(ids, row.ids);
        if (read) {
            EXPECT_EQ(warnings.size(), row.warnings);
        }
    }
    EXPECT_EQ(MNotificationsTask::daysUntilNextCheck(0), 2);
    EXPECT_EQ(MNotificationsTask::daysUntilNextCheck(1), 2);
    EXPECT_EQ(MNotificationsTask::daysUntilNextCheck(2), 1);

    // Equal ids: the first in the file wins.
    MNotification first;
    first.id = 5;
    first.imageUrl = QUrl(QStringLiteral("https://example.org/a.png"));
    first.imageUrlHash = MNotification::hashFor(first.imageUrl);
    // The copy differs from the first only in its link, so both are eligible and only their order
    // can decide. The result is an index into the list.
    MNotification second = first;
    second.clickUrl = QUrl(QStringLiteral("https://example.org/b"));
    second.clickUrlHash = MNotification::hashFor(second.clickUrl);
    int eligible = 0;
    EXPECT_EQ(MNotificationsTask::chooseNotification({first, second}, MNotification::Target::current(0), &eligible), 0);
    EXPECT_EQ(eligible, 2);
}

TEST_F(NotificationsTaskTest, AFileOverPlainHttpNeverOpensALink)
{
    // "UseHttps" 2: a plain server answers by path; the chosen entry's link is dropped.
    g.preferences().m_useHttps = 2;
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(plain.serverPort());
    const QUrl picture(base + QStringLiteral("/pictures/5.png"));
    const QUrl link(QStringLiteral("https://example.org/offer"));
    // The link carries its right hash, so a wrong hash cannot be the reason why it is dropped.
    const QByteArray file = QStringLiteral("<CurrentNotifications><Notification><ID>5</ID><ImageURL>%1</ImageURL>"
                                           "<hURL>%2</hURL><ClickURL>%3</ClickURL><hClickURL>%4</hClickURL>"
                                           "</Notification></CurrentNotifications>")
                                .arg(picture.toString(), MNotification::hashFor(picture), link.toString(),
                                     MNotification::hashFor(link))
                                .toUtf8();
    const QByteArray png = notificationsTestPng(10, 10);
    QObject::connect(&plain, &QTcpServer::newConnection, &plain, [&] {
        QTcpSocket* socket = plain.nextPendingConnection();
        // The socket is captured by value because the outer lambda has returned by the time data
        // arrives; the file and the picture live in the test body and can be held by reference.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            const QByteArray request = socket->readAll();
            const QByteArray body = request.contains("notifications.xml") ? file : png;
            // Closing after each reply makes the picture request come in on a new connection,
            // which gets its own handler.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    vnWriteServiceConfig(QStringLiteral("WebHostUrl"), base);
    MNotificationsTask task(nullptr);
    EXPECT_EQ(run(task), MNotificationsTask::Success);
    EXPECT_EQ(task.notification.id, 5);
    EXPECT_TRUE(task.notification.clickUrl.isEmpty());
}

TEST(NotificationsFileFuzz, TruncatedAndScrambledFilesNeverCrash)
{
    const QByteArray file =
        "<?xml version=\"1.0\"?><CurrentNotifications><Notification><ID>4</ID><ImageURL>https://example.org/"
        "a.png</ImageURL><hURL>1-ABCD</hURL><StartDate>3-5-2024</StartDate><MinVersion>3.7</MinVersion>"
        "<Platform>mac</Platform><Extra><x/></Extra></Notification><Notification><ID>x</ID></Notification>"
        "</CurrentNotifications>";
    // A fixed start value gives the same inputs on every run, so the round number printed with a
    // failure is enough to repeat it. The unsigned product wraps, which is well defined.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, which repeat after short periods in a generator of this kind.
        return state >> 8;
    };
    for (int round = 0; round < 400; ++round) {
        // The length runs from 0 to the full size, so both the empty and the uncut file can occur.
        QByteArray data = file.left(static_cast<int>(next() % (file.size() + 1)));
        // Up to three bytes are overwritten. The check for empty data also keeps the modulo below
        // from dividing by zero.
        for (int flips = static_cast<int>(next() % 4); flips > 0 && !data.isEmpty(); --flips)
            data[static_cast<int>(next() % data.size())] = static_cast<char>(next() & 0xFF);
        QList<MNotification> list;
        QString error;
        QList<QString> warnings;
        const bool read = MNotificationsTask::parseNotificationsXml(data, list, &error, &warnings);
        // Two rules hold for whatever input: the error text is empty exactly when the file was
        // read, and a refused file leaves no entries behind.
        EXPECT_EQ(read, error.isEmpty()) << round;
        if (!read) {
            EXPECT_TRUE(list.isEmpty()) << round;
        }
    }
}
