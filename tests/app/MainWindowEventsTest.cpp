/*
 * Feeds hand-made key and shortcut events to the main window's event filter, and follows links
 * with the opener or the browser launcher replaced by a recorder. The filter's result matters as
 * much as its effect: true means that the window used the event up, false that it goes on to the
 * watched widget. The link tests check both which addresses get out and what the user sees when no
 * browser takes them.
 */
#include "app/AppTestSupport.h"

#include "document/shell/MHelpDlg.h"
#include "document/shell/VnOpenUrl.h"
#include "network/MClickableLabel.h"
#include "network/MNotificationsDlg.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcutEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>

namespace {

using EventFilterTest = MainWindowFixture;

// Calls the filter directly, so the outcome depends neither on keyboard focus nor on the widget's
// own handling of the key. The result is the filter's: true when the key was used up.
bool pressKey(MainWindow* window, QObject* watched, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return window->eventFilter(watched, &event);
}

} // namespace

TEST_F(EventFilterTest, FilterFieldDrivesTheTopicList)
{
    auto* filter = child<QLineEdit>("searchFilter");
    auto* topics = child<QListWidget>("listWidget");
    filter->setText(QStringLiteral("kites"));
    topics->setCurrentRow(-1);

    // Return without a current row goes on to the field.
    EXPECT_FALSE(pressKey(window.get(), filter, Qt::Key_Return));
    // With no current row, Up and Down both lead to the first row, so the arrow keys work straight
    // after typing.
    EXPECT_TRUE(pressKey(window.get(), filter, Qt::Key_Up));
    EXPECT_EQ(topics->currentRow(), 0);
    topics->setCurrentRow(-1);
    EXPECT_TRUE(pressKey(window.get(), filter, Qt::Key_Down));
    EXPECT_EQ(topics->currentRow(), 0);
    EXPECT_TRUE(pressKey(window.get(), filter, Qt::Key_Down));
    EXPECT_EQ(topics->currentRow(), 1);
    // Starts on row 1 and presses more often than there are rows, so the last presses come when
    // the end is already reached.
    for (int step = 0; step < topics->count() + 3; ++step)
        pressKey(window.get(), filter, Qt::Key_Down);
    EXPECT_EQ(topics->currentRow(), topics->count() - 1) << "Down stops on the last row";
    EXPECT_FALSE(pressKey(window.get(), filter, Qt::Key_A));

    // Return on the heading row: the notice, answered.
    topics->setCurrentRow(0);
    // Set up before the key press, since the notice is modal and would otherwise hold up the test;
    // the count below shows that it really appeared.
    ModalAnswers answers({ModalAnswers::accept()});
    EXPECT_TRUE(pressKey(window.get(), filter, Qt::Key_Return));
    EXPECT_EQ(answers.answered, 1);
}

TEST_F(EventFilterTest, SetShortcutsReachTheCurrentSet)
{
    auto* sets = child<QListWidget>("currentGenerators");
    MGenerator* set = addTestSet(2);
    sets->setCurrentRow(0);
    const int space = set->getQuestion(0)->getSpaceTrailing();
    // The event is built by hand and given to the filter, so no registered shortcut or visible
    // window is needed for it.
    QShortcutEvent increase(QKeySequence(Qt::ALT | Qt::Key_Equal), 0);
    EXPECT_TRUE(window->eventFilter(sets, &increase));
    EXPECT_EQ(set->getQuestion(0)->getSpaceTrailing(), space + 144);

    // With questions selected on the screen the keys belong to the screen's own command.
    window->assignmentView()->selectQuestionExclusive(set->getQuestion(1));
    // The same keys again, now with a selection: the filter must return false and leave the set's
    // space alone. If it acted as well, the space would stand at 288 above the start instead of
    // 144.
    QShortcutEvent selected(QKeySequence(Qt::ALT | Qt::Key_Equal), 0);
    EXPECT_FALSE(window->eventFilter(sets, &selected));
    EXPECT_EQ(set->getQuestion(0)->getSpaceTrailing(), space + 144);

    QShortcutEvent other(QKeySequence(Qt::ALT | Qt::Key_K), 0);
    EXPECT_FALSE(window->eventFilter(sets, &other));
}

TEST_F(EventFilterTest, OnlyHttpsAddressesLeaveTheProgram)
{
    QList<QUrl> opened;
    // The recorder takes the place of the browser, so an address counts as opened only if it
    // arrives here.
    MainWindow::setUrlOpener([&](const QUrl& url) { opened.append(url); });
    struct Row
    {
        const char* name;
        QString address;
        bool opens;
    };
    const Row rows[] = {
        {"https", QStringLiteral("https://example.org/help"), true},
        {"plain http", QStringLiteral("http://example.org/"), false},
        {"local file", QStringLiteral("file:///etc/passwd"), false},
        {"program", QStringLiteral("javascript:alert(1)"), false},
        {"no host", QStringLiteral("https:///x"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = opened.size();
        EXPECT_EQ(MainWindow::openUrl(QUrl(row.address)), row.opens);
        EXPECT_EQ(opened.size() - before, row.opens ? 1 : 0);
    }
    window->on_actionHelp_triggered();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last().scheme(), QStringLiteral("https"));
}

// Without a browser a link must not do nothing: the teacher is shown the address to open.
TEST_F(EventFilterTest, WithoutABrowserEveryLinkShowsItsAddress)
{
    QList<QUrl> launched;
    // Returning false reports that no browser took the address, which is what makes the program
    // show it instead.
    vnSetBrowserLauncher([&](const QUrl& url) {
        launched.append(url);
        return false;
    });
    // The launcher outlives this test and refers to the local list, so it must be reset even when
    // an ASSERT returns early. Being declared after the list, this object is destroyed before it.
    struct RestoreLauncher
    {
        ~RestoreLauncher() { vnSetBrowserLauncher(nullptr); }
    } restore;
    const auto shownAddresses = [] {
        QStringList texts;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // A box that was closed but not yet deleted is still among the top-level widgets, so
            // visibility is checked too.
            if (box && box->objectName() == QLatin1String("VnAddressToOpen") && box->isVisible())
                texts.append(box->text());
        }
        return texts;
    };
    const QUrl offer(QStringLiteral("https://example.org/offer?from=notice"));
    MNotificationsDlg notice(QPixmap(60, 40), offer, nullptr);
    struct Row
    {
        const char* name;
        std::function<void()> follow;
    };
    const Row rows[] = {
        {"Help", [&] { window->on_actionHelp_triggered(); }},
        {"Using Tandrel", [&] { window->on_actionAboutTandrel_triggered(); }},
        {"help page of a dialog", [] { launchHelp(MHelpDlg::customQuestion); }},
        {"notification",
         [&] {
             // The point lies inside the 60 by 40 picture, and sendEvent delivers the press at
             // once, so the link has been followed when the call returns.
             const QPointF at(5, 5);
             QMouseEvent press(QEvent::MouseButtonPress, at, notice.imageLabel()->mapToGlobal(at),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(notice.imageLabel(), &press);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype before = launched.size();
        row.follow();
        // An ASSERT, because the lines below read the last launched address and a failed row would
        // compare with that of the row before.
        ASSERT_EQ(launched.size(), before + 1) << "the link went to the browser first";
        const QStringList shown = shownAddresses();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.first().contains(launched.last().toString())) << shown.first().toStdString();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("VnAddressToOpen"))
                widget->close();
        }
        // Deletions asked for with deleteLater wait for an event loop, which does not run here;
        // they are carried out now so that the next row starts without old boxes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Index 3 is the fourth row, the notification, as each row launched exactly one address. The
    // whole address must arrive, its query included.
    EXPECT_EQ(launched.at(3), offer);

    // A refused address shows nothing.
    EXPECT_FALSE(vnOpenUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_TRUE(shownAddresses().isEmpty());
}
