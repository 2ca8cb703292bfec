/*
 * Tests the widgets for courses and signing in: the dialog that adds a course, the course list,
 * and the sign-in dialog with its links. Replies are queued on a local test server before the
 * action that sends the request, and the tests then wait for a control to be enabled again or for
 * a signal. The list and the sign-in dialog share one service interface with other users of it, so
 * several steps check that a widget reacts to the outcome of its own request and ignores the rest.
 * Dialogs are built after the service settings are written, and links are caught by a replaced URL
 * opener.
 */
#include "online/MOvreltAddCourseDlg.h"
#include "online/MOvreltCourseListWidget.h"
#include "document/shell/VnOpenUrl.h"
#include "online/MOvreltSignInDlg.h"
#include "online/OnlineTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace {

// Builds the body of a course list reply. The courses differ just in id and in the title made from
// it, so c1 becomes "Geometry c1", which is also the text that the filter has to match.
QByteArray courseListJson(std::initializer_list<const char*> ids)
{
    QJsonArray courses;
    for (const char* id : ids) {
        QJsonObject course;
        course.insert(QStringLiteral("courseId"), QString::fromLatin1(id));
        course.insert(QStringLiteral("title"), QStringLiteral("Geometry %1").arg(QString::fromLatin1(id)));
        course.insert(QStringLiteral("courseStatus"), QStringLiteral("ACTIVE"));
        course.insert(QStringLiteral("startDate"), 1.79e12);
        course.insert(QStringLiteral("expirationDate"), 1.80e12);
        courses.append(course);
    }
    return QJsonDocument(courses).toJson(QJsonDocument::Compact);
}

bool g_askedForCourse = false;

// Stands in for the dialog that asks for a new course: it fills the output arguments and returns
// true, as if the user had pressed OK. The two semesters are looked for later in the request that
// is sent.
bool answerAddCourse(QWidget*, QString& title, QDate& start, QString& cloneFrom, int& numSemesters)
{
    g_askedForCourse = true;
    title = QStringLiteral("Period 3");
    start = QDate(2027, 1, 4);
    cloneFrom = QString();
    numSemesters = 2;
    return true;
}

} // namespace

TEST_F(OnlineWidgetTest, AddCourseDialogSummarisesTheCourse)
{
    // Filled before the dialog is built, so that the courses are there when the clone box is set
    // up. They are given out of title order, and one has no id.
    global().coursesInfo.update(QJsonArray{QJsonObject{{"courseId", "x2"}, {"title", "b"}},
                                           QJsonObject{{"courseId", "x1"}, {"title", "A"}},
                                           QJsonObject{{"courseId", ""}, {"title", "no id"}}});
    MOvreltAddCourseDlg dialog(nullptr);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    // A single space is enough to enable OK: the title is tested for being empty, not for being
    // blank.
    dialog.titleEdit()->setText(QStringLiteral(" "));
    EXPECT_TRUE(ok->isEnabled());

    // QDateEdit pulls a date below its minimum up to the minimum. Setting the minimum first makes
    // sure that 1 September is taken, whatever day the test is run on.
    dialog.startDateEdit()->setMinimumDate(QDate(2026, 9, 1));
    dialog.startDateEdit()->setDate(QDate(2026, 9, 1));
    // From 1 September 2026 one semester lasts 181 days, to 1 March. Two last 363 days, to 30
    // August, which is neither twice the first figure nor a full year.
    EXPECT_EQ(dialog.summaryLabel()->text(), QStringLiteral("Course good through 3/1/27.  Requires 1 seat/student."));
    dialog.durationBox()->setCurrentIndex(1);
    EXPECT_EQ(dialog.summaryLabel()->text(),
              QStringLiteral("Course good through 8/30/27.  Requires 2 seats/student."));

    // One entry for not cloning, whose source is empty, and the two courses with an id, sorted by
    // title. The course without an id can't be cloned and is left out.
    ASSERT_EQ(dialog.cloneBox()->count(), 3);
    EXPECT_EQ(dialog.cloneBox()->itemText(1), QStringLiteral("A"));
    EXPECT_EQ(dialog.cloneSource(), QString());
    dialog.cloneBox()->setCurrentIndex(1);
    EXPECT_EQ(dialog.cloneSource(), QStringLiteral("x1"));
    saveTestPicture(dialog, "add-course-dialog");

    dialog.titleEdit()->setText(QStringLiteral(" Period 2 "));
    dialog.accept();
    // The spaces around the title are kept; the dialog does not trim it.
    EXPECT_EQ(dialog.acceptedTitle(), QStringLiteral(" Period 2 "));
    EXPECT_EQ(dialog.acceptedStartDate(), QDate(2026, 9, 1));
    EXPECT_EQ(dialog.acceptedNumSemesters(), 2);
    EXPECT_EQ(dialog.acceptedCloneSource(), QStringLiteral("x1"));
}

TEST_F(OnlineWidgetTest, CourseListRefreshesKeepsItsSelectionAndActsOnlyOnItsOwnRequests)
{
    // A cache never filled is fetched at once.
    server.enqueue(VnTestHttpReply::json(200, courseListJson({"c1", "c2", "c3"})));
    MOvreltCourseListWidget widget(nullptr);
    // The table stays disabled from the request until the reply has been dealt with. The waits
    // below rely on this to tell that a refresh is over.
    EXPECT_FALSE(widget.tableView()->isEnabled());
    // The widget is never shown, so isVisible() would be false for all of its children.
    // isVisibleTo() tells whether the child would show if the widget did.
    EXPECT_TRUE(widget.addFirstClassLabel()->isVisibleTo(&widget));
    ASSERT_TRUE(vnWaitUntil([&] { return widget.tableView()->isEnabled(); }));
    EXPECT_EQ(widget.model().rowCount(), 3);
    EXPECT_FALSE(widget.addFirstClassLabel()->isVisibleTo(&widget));
    EXPECT_TRUE(widget.filterEdit()->isVisibleTo(&widget));

    widget.setSelection({QStringLiteral("c1"), QStringLiteral("c3")});
    EXPECT_EQ(widget.selectedCourseIds().size(), 2);

    // c3 is gone from the new list: the other selected course stays selected.
    server.enqueue(VnTestHttpReply::json(200, courseListJson({"c1", "c2", "c4"})));
    widget.on_refreshButton_clicked();
    ASSERT_TRUE(vnWaitUntil([&] { return widget.tableView()->isEnabled(); }));
    EXPECT_EQ(widget.selectedCourseIds(), QList<QString>{QStringLiteral("c1")});

    // Someone else's failed request leaves the widget alone.
    server.enqueue(VnTestHttpReply::json(500, "{}"));
    bool otherDone = false;
    QObject::connect(&global(), &MOvreltInterface::doneUpdateCourseList, [&] { otherDone = true; });
    // This request goes through the same interface and emits the same signal, but the widget did
    // not start it, so the failure must not appear in its notice.
    global().doUpdateCourseList();
    ASSERT_TRUE(vnWaitUntil([&] { return otherDone; }));
    EXPECT_TRUE(widget.noticeLabel()->text().isEmpty());

    // Its own failure says so.
    server.enqueue(VnTestHttpReply::json(500, "{}"));
    widget.on_refreshButton_clicked();
    ASSERT_TRUE(vnWaitUntil([&] { return widget.tableView()->isEnabled(); }));
    EXPECT_EQ(widget.noticeLabel()->text(), QStringLiteral("Refresh failed"));
    // A failed refresh keeps the rows of the last good list: c1, c2 and c4.
    EXPECT_EQ(widget.model().rowCount(), 3);

    // Filtering hides rows but keeps the filter, and tells of a selection change.
    int changes = 0;
    QObject::connect(&widget, &MOvreltCourseListWidget::selectionChanged, [&] { ++changes; });
    widget.filterEdit()->setText(QStringLiteral("zzz"));
    EXPECT_GE(changes, 1);
    // The view's model is the filtered one and is empty, while the widget's own model still has
    // its rows. The filter field stays visible because it depends on the full list; if it went
    // away with the rows, the filter could not be cleared again.
    EXPECT_EQ(widget.tableView()->model()->rowCount(), 0);
    EXPECT_TRUE(widget.filterEdit()->isVisibleTo(&widget));
    widget.filterEdit()->clear();
    widget.resize(420, 220);
    saveTestPicture(widget, "course-list");

    // A new course is asked for and created; its reply reloads the list.
    MOvreltCourseListWidget::setAddCourseAsker(&answerAddCourse);
    server.enqueue(VnTestHttpReply::json(
        201, "{\"courseId\":\"c5\",\"title\":\"Period 3\",\"courseStatus\":\"FUTURE\",\"startDate\":1.79e12}"));
    // The server keeps the requests of the whole test, so the new one is recognised by the count
    // going up.
    const int before = int(server.requests().size());
    widget.on_newCourseButton_clicked();
    EXPECT_TRUE(g_askedForCourse);
    ASSERT_TRUE(server.waitForRequests(before + 1));
    // Only the reply to the creation is queued, so the fourth row, c5 beside c1, c2 and c4, has to
    // come from it. That reply carries no expiration date, and the course is listed all the same.
    ASSERT_TRUE(vnWaitUntil([&] { return widget.model().rowCount() == 4; }));
    EXPECT_EQ(bodyOf(server.requests().constLast()).value(QStringLiteral("numSemesters")).toInt(), 2);
}

// A copy without the service's settings says so at once instead of blaming the password, and sends nothing.
TEST_F(OnlineWidgetTest, SignInDialogSaysWhenTheServiceIsNotSetUp)
{
    // Has to come before the dialog is built, since the message and the disabled OK button are
    // checked right after construction.
    vnClearServiceConfig();
    MOvreltSignInDlg dialog(nullptr);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->isEnabled());
    EXPECT_TRUE(dialog.messageLabel()->text().startsWith(
        QStringLiteral("Tandrel is not available in this copy of the program")));
    dialog.show();
    // The layout settles the label's size when the dialog is shown and its events are handled;
    // before that the height would tell nothing about whether the wrapped text fits.
    QCoreApplication::processEvents();
    EXPECT_GE(dialog.messageLabel()->height(),
              dialog.messageLabel()->heightForWidth(dialog.messageLabel()->width()))
        << "the whole message shows";
    saveTestPicture(dialog, "sign-in-dialog-not-set-up");
    dialog.hide();

    dialog.emailEdit()->setText(QStringLiteral("a@b.org"));
    dialog.passwordEdit()->setText(QStringLiteral("secret"));
    // Calls the slot directly, past the disabled OK button: it must refuse by itself, leave the
    // fields unmarked and send no request.
    dialog.on_buttonBox_accepted();
    EXPECT_TRUE(dialog.messageLabel()->text().startsWith(QStringLiteral("Tandrel is not available")));
    EXPECT_TRUE(dialog.emailEdit()->styleSheet().isEmpty()) << "nothing the teacher typed is wrong";
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(OnlineWidgetTest, SignInDialogReportsRefusalsAndClosesOnSuccess)
{
    MOvreltSignInDlg dialog(nullptr);
    // Setting an empty address is no failed attempt, so it brings up neither the red marking nor a
    // message.
    dialog.setEmail(QString());
    EXPECT_TRUE(dialog.emailEdit()->styleSheet().isEmpty());
    EXPECT_TRUE(dialog.messageLabel()->text().isEmpty()) << "a configured copy opens without a message";
    EXPECT_TRUE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());

    // The nextStep in the body decides the message here, and the user is told to update. The 401
    // below has no such hint and leads to the advice to check the address and password.
    server.enqueue(VnTestHttpReply::json(400, "{\"nextStep\":\"update-app\"}"));
    dialog.emailEdit()->setText(QStringLiteral("a@b.org"));
    dialog.passwordEdit()->setText(QStringLiteral("wrong"));
    dialog.on_buttonBox_accepted();
    EXPECT_FALSE(dialog.buttonBox()->isEnabled());
    // The button box is disabled while the request is under way, which prevents a second one, and
    // its return marks the end of the attempt.
    ASSERT_TRUE(vnWaitUntil([&] { return dialog.buttonBox()->isEnabled(); }));
    EXPECT_TRUE(dialog.messageLabel()->text().startsWith(QStringLiteral("Update ")));
    EXPECT_TRUE(dialog.messageLabel()->text().endsWith(QStringLiteral(" to keep posting to Tandrel.")));
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), QStringLiteral("QLineEdit { color: red; }"));

    server.enqueue(VnTestHttpReply::json(401, "{}"));
    dialog.on_buttonBox_accepted();
    ASSERT_TRUE(vnWaitUntil([&] { return dialog.buttonBox()->isEnabled(); }));
    EXPECT_EQ(dialog.messageLabel()->text(), QStringLiteral("Check the email address and password and try again."));
    // Editing takes the red marking away but leaves the message, so the advice can still be read
    // while the password is typed again.
    dialog.fields_edited();
    EXPECT_TRUE(dialog.passwordEdit()->styleSheet().isEmpty());
    EXPECT_FALSE(dialog.messageLabel()->text().isEmpty());
    saveTestPicture(dialog, "sign-in-dialog");

    // Another asker's sign-in is not this dialog's business.
    server.enqueue(VnTestHttpReply::json(401, "{}"));
    bool otherDone = false;
    // The connection is tied to this object and ends with it. It is declared after otherDone and
    // so is destroyed first, and the lambda can't run once its reference is gone.
    QObject listener;
    QObject::connect(&global(), &MOvreltInterface::doneSignIn, &listener, [&otherDone] { otherDone = true; });
    global().doSignIn(QStringLiteral("x@y.org"), QStringLiteral("pw"));
    ASSERT_TRUE(vnWaitUntil([&] { return otherDone; }));
    // The marking was cleared by the edit above, so it would be back if the dialog had taken the
    // other refusal for its own.
    EXPECT_TRUE(dialog.passwordEdit()->styleSheet().isEmpty());

    // A reply with a token closes the dialog as accepted, and the shared interface is then signed
    // in for other users of it too.
    server.enqueue(VnTestHttpReply::json(200, "{\"Token\":\"" + onlineTestTokenFor(3600).toLatin1() + "\"}"));
    dialog.on_buttonBox_accepted();
    ASSERT_TRUE(vnWaitUntil([&] { return dialog.result() == QDialog::Accepted; }));
    EXPECT_TRUE(global().isSignedIn());
}

TEST_F(OnlineWidgetTest, TheSignInLinksLeaveThroughTheOneUrlOpener)
{
    // The addresses are written before the dialog is built. They have no path: the expected URLs
    // show that a slash is added for the web site and /signup for the teacher site.
    vnWriteServiceConfig(QStringLiteral("OvreltWebUrl"), QStringLiteral("https://service.example"));
    vnWriteServiceConfig(QStringLiteral("OvreltTeacherWebUrl"), QStringLiteral("https://teach.example"));
    QList<QUrl> opened;
    vnSetUrlOpener([&](const QUrl& url) { opened.append(url); });
    MOvreltSignInDlg dialog(nullptr);
    for (const char* name : {"aboutLabel", "signUpLabel"}) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        // Both labels get the same link text yet open different pages, so the page depends on the
        // label and not on the link.
        Q_EMIT label->linkActivated(QStringLiteral("2"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Pressing Return on the label opens the page as the mouse does, which gives two entries
        // per label in the list below.
        QCoreApplication::sendEvent(label, &press);
    }
    // The opener refers to the local list, so it is taken out again before the list goes out of
    // scope.
    vnSetUrlOpener(nullptr);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://service.example/")),
                                   QUrl(QStringLiteral("https://service.example/")),
                                   QUrl(QStringLiteral("https://teach.example/signup")),
                                   QUrl(QStringLiteral("https://teach.example/signup"))}));
}

TEST_F(OnlineWidgetTest, SignInLinksWithoutTheirPagesSetUpAreGreyedAndSayWhy)
{
    const struct
    {
        const char* name;
        const char* webUrl;
        const char* teacherUrl;
        bool aboutEnabled;
        bool signUpEnabled;
    } rows[] = {
        {"nothing set up", "", "", false, false},
        {"only the web site", "https://service.example", "", true, false},
        {"both", "https://service.example", "https://teach.example", true, true},
    };
    // Each link needs its own address: the about link the web site, the sign-up link the teacher
    // site. An empty value counts as not set up, so with the web site alone just the about link
    // works.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vnWriteServiceConfig(QStringLiteral("OvreltWebUrl"), QString::fromLatin1(row.webUrl));
        vnWriteServiceConfig(QStringLiteral("OvreltTeacherWebUrl"), QString::fromLatin1(row.teacherUrl));
        // A new dialog for each row, built after the settings are written, because the state of
        // the links is checked straight after construction.
        MOvreltSignInDlg dialog(nullptr);
        const struct
        {
            const char* label;
            bool enabled;
        } links[] = {{"aboutLabel", row.aboutEnabled}, {"signUpLabel", row.signUpEnabled}};
        for (const auto& link : links) {
            SCOPED_TRACE(link.label);
            auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(link.label));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->isEnabled(), link.enabled);
            // The tool tip gives the reason for a greyed link, so it has text exactly when the
            // link is disabled.
            EXPECT_EQ(label->toolTip().isEmpty(), link.enabled);
        }
        if (!row.aboutEnabled)
            saveTestPicture(dialog, "sign-in-links-not-set-up");
    }
}
