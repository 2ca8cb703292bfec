/*
 * Tests the dialog that collects the options, courses and dates for posting an assignment. The
 * fixture serves a fixed list of two courses from the test server and waits until the dialog has
 * loaded it; the tests then choose courses, set dates and read back the messages, the Post button
 * and the accepted values. Course choice and dates work together: the dates are checked against
 * the span of the selected courses, and the outcome decides between a summary with Post enabled
 * and an error with Post disabled. Tests that need a fixed time replace the dialog's static clock,
 * which the fixture puts back afterwards.
 */
#include "online/MOvreltAssignmentOptionsDlg.h"

#include "online/MOvreltCourse.h"
#include "online/OnlineAssignmentTestSupport.h"
#include "online/OnlineTestSupport.h"
#include "online/Ui_MOvreltAssignmentOptionsDlg.h"

#include <QtCore/QJsonArray>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <memory>

namespace {

QDateTime localAt(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// Dates go into the JSON as milliseconds since the epoch, stored as doubles because JSON numbers
// are doubles in Qt; values of this size are held exactly.
QJsonObject optionsTestCourse(const char* id, const char* title, const QDateTime& start, const QDateTime& end)
{
    return QJsonObject{{"courseId", QString::fromLatin1(id)},
                       {"title", QString::fromLatin1(title)},
                       {"courseStatus", "ACTIVE"},
                       {"startDate", double(start.toMSecsSinceEpoch())},
                       {"expirationDate", double(end.toMSecsSinceEpoch())}};
}

// What optionsTestClock returns. The clock is a plain function that can't capture anything, so a
// test sets the time through this variable before it clicks a preset.
QDateTime g_optionsTestNow;

QDateTime optionsTestClock()
{
    return g_optionsTestNow;
}

// The dialog over a course list of "Geometry" (1 September to 1 June) and "Algebra" (the whole year).
class OptionsDialogTest : public OnlineWidgetTest
{
protected:
    void SetUp() override
    {
        OnlineWidgetTest::SetUp();
        // The title with markup shows whether course names are treated as text or as HTML further
        // on. The two spans differ so that a date can miss Geometry and still lie within Algebra.
        const QJsonArray courses{
            optionsTestCourse("g1", "Geometry <b>1</b>", localAt(2026, 9, 1, 0), localAt(2027, 6, 1, 0)),
            optionsTestCourse("a1", "Algebra", localAt(2026, 1, 1, 0), localAt(2027, 12, 31, 0))};
        // The reply has to be queued before the dialog is built, because the course list in it
        // sends its request at once.
        server.enqueue(VnTestHttpReply::json(200, QJsonDocument(courses).toJson(QJsonDocument::Compact)));
        dialog = std::make_unique<MOvreltAssignmentOptionsDlg>(nullptr);
        // The table is enabled once the list has arrived. Selecting a course earlier would find no
        // rows.
        ASSERT_TRUE(vnWaitUntil([this] { return ui().coursesWidget->tableView()->isEnabled(); }));
        ASSERT_EQ(ui().coursesWidget->model().rowCount(), 2);
    }
    void TearDown() override
    {
        // The dialog goes first, while the server and the other things that the base class set up
        // still exist.
        dialog.reset();
        // The clock is static and would carry over into the next test.
        MOvreltAssignmentOptionsDlg::setClock(nullptr);
        OnlineWidgetTest::TearDown();
    }

    // Follows the dialog pointer, so it can be used only between the dialog's creation in SetUp
    // and its reset in TearDown.
    Ui_MOvreltAssignmentOptionsDlg& ui() { return *dialog->form(); }
    void select(const QList<QString>& ids) { ui().coursesWidget->setSelection(ids); }
    void setDates(const QDateTime& start, const QDateTime& due)
    {
        ui().startDateTimeEdit->setDateTime(start);
        ui().dueDateTimeEdit->setDateTime(due);
    }

    std::unique_ptr<MOvreltAssignmentOptionsDlg> dialog;
};

} // namespace

// With no course selected the assignment can still be posted, to the bank alone. The schedule then
// has no meaning, so its group is disabled although it stays checked, and choosing the first
// course enables it.
TEST_F(OptionsDialogTest, StartsOnContentWithTomorrowAndPostsToTheBankOnly)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Post Assignment"));
    EXPECT_EQ(ui().tabWidget->currentIndex(), 0);
    EXPECT_TRUE(ui().dueTomorrow->isChecked());
    EXPECT_TRUE(ui().schedulingGroupBox->isChecked());
    EXPECT_FALSE(ui().schedulingGroupBox->isEnabled());
    EXPECT_TRUE(dialog->postButton()->isEnabled());
    EXPECT_EQ(dialog->postButton()->text(), QStringLiteral("Post"));
    EXPECT_EQ(ui().summary->text(), QStringLiteral("Posting to assignment bank only"));
    EXPECT_TRUE(dialog->nextBackButton()->isDefault());
    EXPECT_EQ(dialog->nextBackButton()->text(), QStringLiteral("Next"));
    // One button serves both directions: on the first tab it leads to the second and is then
    // renamed Back, and a further click returns.
    dialog->nextBackButton()->click();
    EXPECT_EQ(ui().tabWidget->currentIndex(), 1);
    EXPECT_EQ(dialog->nextBackButton()->text(), QStringLiteral("Back"));
    select({QStringLiteral("a1")});
    EXPECT_TRUE(ui().schedulingGroupBox->isEnabled());
    select({QStringLiteral("a1"), QStringLiteral("g1")});
    EXPECT_TRUE(ui().summary->text().startsWith(QStringLiteral("Posting to 2 class")));
    dialog->resize(486, 477);
    saveTestPicture(*dialog, "post-options-courses");
    dialog->nextBackButton()->click();
    saveTestPicture(*dialog, "post-options-content");
}

// Both day presets mean 22:00 local time. Friday is today as long as 22:00 has not passed: on
// Friday the 18th at 9:00 it gives the 18th, at 23:00 it gives the 25th. On a Thursday both
// presets give the same moment.
TEST_F(OptionsDialogTest, PresetsGiveTomorrowAndTheComingFridayAtTen)
{
    MOvreltAssignmentOptionsDlg::setClock(&optionsTestClock);
    // The presets are usable while a course is chosen.
    select({QStringLiteral("a1")});
    struct Row
    {
        const char* name;
        QDateTime now;
        QDateTime tomorrow;
        QDateTime friday;
    };
    // 17 December 2026 is a Thursday.
    const Row rows[] = {
        {"Thursday morning", localAt(2026, 12, 17, 9), localAt(2026, 12, 18, 22), localAt(2026, 12, 18, 22)},
        {"Friday morning", localAt(2026, 12, 18, 9), localAt(2026, 12, 19, 22), localAt(2026, 12, 18, 22)},
        {"Friday at eleven at night", localAt(2026, 12, 18, 23), localAt(2026, 12, 19, 22),
         localAt(2026, 12, 25, 22)},
        {"Saturday", localAt(2026, 12, 19, 9), localAt(2026, 12, 20, 22), localAt(2026, 12, 25, 22)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_optionsTestNow = row.now;
        ui().dueTomorrow->click();
        // A preset also moves the start to the present moment, and does so anew on each click,
        // since the clock has changed from row to row.
        EXPECT_EQ(ui().startDateTimeEdit->dateTime(), row.now);
        EXPECT_EQ(ui().dueDateTimeEdit->dateTime(), row.tomorrow);
        ui().dueFriday->click();
        EXPECT_EQ(ui().dueDateTimeEdit->dateTime(), row.friday);
        ui().dueIn30Min->click();
        EXPECT_EQ(ui().dueDateTimeEdit->dateTime(), row.now.addSecs(1800));
        // The preset has just changed the date fields itself; that must not count as an edit by
        // hand and switch the choice to custom.
        EXPECT_TRUE(ui().dueIn30Min->isChecked());
    }
}

TEST_F(OptionsDialogTest, HandEditsChooseCustomAndAReversedPairIsExchanged)
{
    struct Row
    {
        const char* name;
        std::function<void(QDateTimeEdit*)> send;
    };
    const Row rows[] = {
        {"mouse press", [](QDateTimeEdit* edit) {
             // A real click on a date field lands on the line edit inside it and not on the
             // QDateTimeEdit, so the press is sent there.
             QWidget* field = edit->findChild<QLineEdit*>();
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), field->mapToGlobal(QPointF(5, 5)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(field, &press);
         }},
        {"key press", [](QDateTimeEdit* edit) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
             // sendEvent delivers at once and needs neither focus nor a visible window, so the
             // check can follow directly.
             QApplication::sendEvent(edit, &key);
         }},
        {"wheel", [](QDateTimeEdit* edit) {
             QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(edit, &wheel);
         }},
    };
    select({QStringLiteral("a1")});
    for (const Row& row : rows) {
        for (QDateTimeEdit* edit : {ui().startDateTimeEdit, ui().dueDateTimeEdit}) {
            SCOPED_TRACE(row.name);
            // Goes back to a preset before each event; otherwise custom would still be checked
            // from the round before and the test would pass without the event doing anything.
            ui().dueTomorrow->click();
            ASSERT_FALSE(ui().dueCustom->isChecked());
            row.send(edit);
            EXPECT_TRUE(ui().dueCustom->isChecked());
        }
    }
    // The start is an hour after the due time. The dialog exchanges the two and raises no error.
    setDates(localAt(2026, 12, 17, 23), localAt(2026, 12, 17, 22));
    EXPECT_EQ(ui().startDateTimeEdit->dateTime(), localAt(2026, 12, 17, 22));
    EXPECT_EQ(ui().dueDateTimeEdit->dateTime(), localAt(2026, 12, 17, 23));
}

TEST_F(OptionsDialogTest, DatesOutsideOneCourseSayWhichEndTheyMiss)
{
    select({QStringLiteral("g1")});
    struct Row
    {
        const char* name;
        QDateTime start;
        QDateTime due;
        QString message;
    };
    // Geometry runs from 1 September to 1 June. When both dates lie outside on the same side, one
    // message takes precedence: for 20 to 25 August it is the due date before the start, and for 2
    // to 9 June it is the start after the end. When just one date lies outside, that date is
    // named.
    const Row rows[] = {
        {"August", localAt(2026, 8, 20), localAt(2026, 8, 25), QStringLiteral("Assignment due date is before course starts.")},
        {"across the start", localAt(2026, 8, 30), localAt(2026, 9, 5),
         QStringLiteral("Assignment start date is before course starts.")},
        {"across the end", localAt(2027, 5, 28), localAt(2027, 6, 3),
         QStringLiteral("Assignment due date is after course ends.")},
        {"June", localAt(2027, 6, 2), localAt(2027, 6, 9), QStringLiteral("Assignment starts after course ends.")},
        {"within", localAt(2026, 10, 1), localAt(2026, 10, 2), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setDates(row.start, row.due);
        EXPECT_EQ(ui().errorMsg->text(), row.message);
        EXPECT_EQ(dialog->postButton()->isEnabled(), row.message.isEmpty());
        // Summary and error exclude each other: exactly one of the two labels has text.
        EXPECT_EQ(ui().summary->text().isEmpty(), !row.message.isEmpty());
    }

    // Around the whole course: the general message, with the details behind its link.
    setDates(localAt(2026, 8, 30), localAt(2027, 6, 3));
    // The start is too early and the due date too late, so no single message fits. The link leads
    // to the details, which name the course.
    EXPECT_TRUE(ui().errorMsg->text().startsWith(
        QStringLiteral("Assignment dates are incompatible with the selected courses. &nbsp;<a style=\"color:")));
    EXPECT_TRUE(ui().errorMsg->text().contains(QStringLiteral("More...</a>")));
    EXPECT_EQ(dialog->detailsText(), QStringLiteral("The assignment start date and due date do not occur during "
                                                    "this course:\n   Geometry <b>1</b>"));
    // The answerer has to exist before the link is followed, because the box is modal and would
    // wait for a click.
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    dialog->on_errorMsg_linkActivated(QStringLiteral("1"));
    ASSERT_EQ(answerer.seen.size(), 1);
    // Plain text keeps the course title as typed; as rich text the tags would vanish and the 1
    // would turn bold.
    EXPECT_EQ(answerer.seen[0].format, Qt::PlainText);
    EXPECT_TRUE(answerer.seen[0].title.isEmpty());
    ui().tabWidget->setCurrentIndex(1);
    dialog->resize(486, 477);
    saveTestPicture(*dialog, "post-options-mismatch");

    // Without a schedule nothing is checked, and no dates are posted.
    ui().schedulingGroupBox->setChecked(false);
    // setChecked emits toggled but not clicked, so the test asks for the update itself and does
    // not depend on which signal the dialog listens to. The mismatched dates are still in the
    // fields.
    dialog->updatePostButton();
    EXPECT_TRUE(ui().errorMsg->text().isEmpty());
    EXPECT_TRUE(dialog->postButton()->isEnabled());
    dialog->accept();
    // An invalid QDateTime stands for no schedule. The course selection is kept all the same.
    EXPECT_FALSE(dialog->startDate.isValid());
    EXPECT_FALSE(dialog->dueDate.isValid());
    EXPECT_EQ(dialog->selectedCourseIds, QStringList{QStringLiteral("g1")});
}

TEST_F(OptionsDialogTest, SeveralCoursesListTheMismatchedOnes)
{
    select({QStringLiteral("g1"), QStringLiteral("a1")});
    setDates(localAt(2026, 8, 30), localAt(2026, 9, 5));
    // From 30 August to 5 September lies within Algebra's span, so Geometry alone is listed. With
    // several courses selected the general message is used even when a single course misses.
    EXPECT_EQ(dialog->mismatchedCourses(), QStringList{QStringLiteral("Geometry <b>1</b>")});
    EXPECT_TRUE(ui().errorMsg->text().startsWith(QStringLiteral("Assignment dates are incompatible")));
    // The wording follows the number of mismatched courses and not the number selected: one of two
    // still reads "this course".
    EXPECT_TRUE(dialog->detailsText().contains(QStringLiteral("this course:\n   Geometry <b>1</b>")));
    // August 2025 is before the start of both courses. One date outside is enough for a mismatch,
    // although 5 September 2026 lies within both.
    setDates(localAt(2025, 8, 30), localAt(2026, 9, 5));
    EXPECT_EQ(dialog->detailsText(), QStringLiteral("The assignment start date and due date do not occur during "
                                                    "these courses:\n   Geometry <b>1</b>\n   Algebra"));
    EXPECT_FALSE(dialog->postButton()->isEnabled());
}

TEST_F(OptionsDialogTest, AcceptanceFillsTheOptionsAndTheDarkSchemeRecolours)
{
    dialog->setCapableOfAdditionalQuestions(false);
    EXPECT_FALSE(ui().differentQuestions->isEnabled());
    EXPECT_FALSE(ui().groupBoxAdditionalQuestions->isEnabled());
    EXPECT_EQ(ui().differentQuestions->toolTip(),
              QStringLiteral("No question sets are capable to generating additional questions"));
    dialog->setCapableOfAdditionalQuestions(true);
    EXPECT_TRUE(ui().differentQuestions->toolTip().isEmpty());

    ui().differentQuestions->setChecked(true);
    // Scrambling is switched off as a choice while each student gets different questions.
    EXPECT_FALSE(ui().scrambleQuestions->isEnabled());
    ui().percentRequired->setValue(75);
    ui().delayAppearanceOfChoices->setChecked(true);
    ui().choiceDelay->setValue(30);
    ui().hideAnswers->setChecked(true);
    select({QStringLiteral("a1")});
    setDates(localAt(2026, 10, 1), localAt(2026, 10, 2));
    dialog->accept();
    // The content choice is stored as a number, and 1 is the value for different questions.
    EXPECT_EQ(dialog->options.content, 1);
    EXPECT_FALSE(dialog->options.askAdditionalQuestions);
    EXPECT_EQ(dialog->options.percentRequired, 75);
    EXPECT_TRUE(dialog->options.delayChoices);
    EXPECT_EQ(dialog->options.choiceDelay, 30);
    EXPECT_TRUE(dialog->options.hideAnswers);
    EXPECT_EQ(dialog->startDate, localAt(2026, 10, 1));
    EXPECT_EQ(dialog->dueDate, localAt(2026, 10, 2));
    EXPECT_EQ(dialog->selectedCourseIds, QStringList{QStringLiteral("a1")});

    // The first colour checks need the general message, since its link carries a colour inside the
    // text; the single-course messages are plain. The start in 2025 brings that message up.
    select({QStringLiteral("g1"), QStringLiteral("a1")});
    setDates(localAt(2025, 8, 30), localAt(2026, 9, 5));
    dialog->updateColors(VnColorScheme::Dark);
    // The link's colour is part of the message, so a change of scheme has to rebuild the text as
    // well as set the label's style sheet.
    EXPECT_TRUE(ui().errorMsg->text().contains(QStringLiteral("color:tomato;")));
    EXPECT_EQ(ui().summary->styleSheet(), QStringLiteral("color:lightblue"));
    dialog->updateColors(VnColorScheme::Light);
    EXPECT_TRUE(ui().errorMsg->text().contains(QStringLiteral("color:red;")));
    EXPECT_EQ(ui().errorMsg->styleSheet(), QStringLiteral("color:red"));
}
