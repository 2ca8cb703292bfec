/*
 * Exercises the main window through a test fixture that holds one window and works on the document
 * reached through g. Tests put question sets into that document, then read back what the window
 * made of it: enabled commands, label texts, the title, the zoom and column boxes and the stored
 * settings. Several tests build further windows to see how saved or damaged settings load. Closing
 * is driven with hand-sent close events, except in the last two tests, which share a helper that
 * asks for the close while a regeneration is still running.
 */
#include "app/AppTestSupport.h"

#include "TestSupport.h"
#include "app/WindowManagerCloseSupport.h"
#include "dialogs/MGenerateProgress.h"

#include <sys/stat.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace {

class WindowStateTest : public MainWindowFixture
{
protected:
    void closeWhileGenerating(bool fromWindowManager);
};

// Finds an action by its object name anywhere below the window. An unknown name gives null, and
// the callers use the result unchecked, so the names in the tests must match the object names
// exactly.
QAction* action(MainWindow* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// The number of questions in g's document when a widget of the window first painted.
class FirstPaintWatch : public QObject
{
public:
    // The filter sits on the application rather than on the window, because child widgets get
    // paint events of their own and any of them may be the first to paint.
    explicit FirstPaintWatch(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaintWatch() override { qApp->removeEventFilter(this); }
    // Runs before the widget handles the event, so the count is the one in force as the first
    // paint begins. Once it has been taken it is no longer negative, and later paints leave it
    // alone. Returning false lets every event go on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && questionsAtFirstPaint < 0 && widget &&
            widget->window() == m_window)
            questionsAtFirstPaint = g.document()->countQuestions();
        return false;
    }
    // Stays at -1 until a paint is seen. Zero is a real result, meaning a paint over an empty
    // document, so it can't double as the starting value.
    int questionsAtFirstPaint = -1;

private:
    // Not owned. The watch must go before the window does; in the test below it is local to the
    // loop body, while the window is replaced only in the next pass.
    QWidget* m_window;
};

} // namespace

// A file named at start opens once the window just shown has painted, so the window is not left black
// while a long file reads; a window that is not shown opens it at once.
TEST_F(WindowStateTest, AFileNamedAtStartOpensOnceTheShownWindowHasPainted)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("start.vn-qv"));
    addTestSet(5);
    ASSERT_TRUE(window->saveDoc(path));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        // Each pass starts from an emptied document; otherwise the five questions saved above
        // would still be counted and the check for 0 would fail.
        document().init();
        // The new window is built before the assignment destroys the old one, so g is pointed at
        // the new one straight afterwards.
        window = std::make_unique<MainWindow>();
        g.setMainWindow(window.get());
        FirstPaintWatch watch(window.get());
        if (shown)
            window->show();
        window->openOnceShown(path);
        if (shown) {
            // No event loop has been run by the test since the call, so the count has to be 0
            // here; the wait below then lets events through.
            EXPECT_EQ(document().countQuestions(), 0) << "read before the window painted";
            EXPECT_TRUE(vnWaitUntil([] { return document().countQuestions() != 0; }))
                << "the file opened once the window showed was never read";
            // Expecting 0 rules out both other outcomes: -1 if nothing painted, and 5 if the file
            // was read before the first paint.
            EXPECT_EQ(watch.questionsAtFirstPaint, 0);
        }
        // In the pass that isn't shown nothing waits before this line, so the file must have been
        // read inside the call itself.
        EXPECT_EQ(document().countQuestions(), 5);
        EXPECT_EQ(window->currentFile(), path);
    }
}

// Takes the document through growing states and checks the commands after each: empty, one set of
// one question, an extra set without questions, and finally a set of two.
TEST_F(WindowStateTest, CommandsFollowTheDocument)
{
    const char* const needQuestions[] = {"actionToggleAnswers",
                                         "actionAllFreeResponse",
                                         "actionAllMultipleChoice",
                                         "actionScrambleChoices",
                                         "actionScrambleQuestions",
                                         "actionScrambleQuestionsBySet",
                                         "actionScrambleQuestionsAll",
                                         "actionScrambleQuestionsByDirections",
                                         "actionRegenerateAll",
                                         "actionScale",
                                         "actionRespace",
                                         "actionPresentation_View",
                                         "actionOvreltPostAssignment",
                                         "actionConsolidateQuestionSets",
                                         "actionRegroupByDirections"};
    for (const char* name : needQuestions) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(action(window.get(), name)->isEnabled());
    }
    for (const char* name : {"onePageShorter", "onePageLonger", "respaceWithinEachPage"})
        EXPECT_FALSE(child<QToolButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(window->desiredLengthButton()->isEnabled());
    EXPECT_FALSE(action(window.get(), "actionUndo")->isEnabled());
    // Hole punching depends on the paper size and not on the questions, so it is compared with the
    // document's own page size instead of a fixed value.
    EXPECT_EQ(action(window.get(), "actionPunchHoles")->isEnabled(),
              document().getPageSizeId() == QPageSize::Letter || document().getPageSizeId() == QPageSize::A4);

    // One question in one set: choices can scramble, questions cannot.
    addTestSet(1);
    EXPECT_TRUE(action(window.get(), "actionScrambleChoices")->isEnabled());
    EXPECT_FALSE(action(window.get(), "actionScrambleQuestionsBySet")->isEnabled());
    EXPECT_FALSE(window->scrambleButton()->isEnabled());
    EXPECT_FALSE(action(window.get(), "actionConsolidateQuestionSets")->isEnabled());
    EXPECT_TRUE(action(window.get(), "actionUndo")->isEnabled());
    EXPECT_TRUE(window->isWindowModified());
    // Qt replaces this placeholder with the modified mark when it draws the title, while
    // windowTitle() returns the text with the placeholder still in it.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[*]")));

    // A set without questions does not count towards grouping.
    auto* empty = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    document().generators().AddTail(empty);
    document().setModifiedFlag(true);
    // The list now holds two sets but only one has questions, so regrouping stays off. The next
    // set brings the number with questions to two and switches it on.
    EXPECT_FALSE(action(window.get(), "actionRegroupByDirections")->isEnabled());
    addTestSet(2);
    EXPECT_TRUE(action(window.get(), "actionRegroupByDirections")->isEnabled());
    EXPECT_TRUE(window->scrambleButton()->isEnabled());
}

TEST_F(WindowStateTest, LengthPanelTexts)
{
    auto* pages = child<QLabel>("statusNumPagesLabel");
    auto* questions = child<QLabel>("statusNumQuestionsLabel");
    auto* sets = child<QLabel>("statusNumSetsLabel");
    EXPECT_EQ(questions->text(), QStringLiteral("0 questions"));
    EXPECT_EQ(sets->text(), QStringLiteral("Current question sets (0):"));
    addTestSet(1);
    EXPECT_EQ(questions->text(), QStringLiteral("1 question"));
    addTestSet(2);
    EXPECT_EQ(questions->text(), QStringLiteral("3 questions"));
    EXPECT_EQ(sets->text(), QStringLiteral("Current question sets (2):"));
    // The expected text is built from the document's own length, so the check holds whatever the
    // test questions measure.
    const double length = document().computeLength(false, false);
    EXPECT_EQ(pages->text(), QStringLiteral("%1 pages").arg(length, 0, 'f', 2));
    // Requires a point and exactly two decimals. The line after shows the same format on a whole
    // number, where 2.0 must give 2.00.
    EXPECT_TRUE(pages->text().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d pages$"))));
    EXPECT_EQ(QStringLiteral("%1 pages").arg(2.0, 0, 'f', 2), QStringLiteral("2.00 pages"));
}

TEST_F(WindowStateTest, SettingsRoundTripAndBadValuesFallBack)
{
    // First run: nothing stored, the window opens maximised.
    window->loadSettings();
    EXPECT_TRUE(window->startsMaximised());

    // The entry is looked up by its data, not its text, so the position of 150 in the list doesn't
    // matter.
    window->zoomBox()->setCurrentIndex(window->zoomBox()->findData(150));
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    EXPECT_TRUE(close.isAccepted());
    {
        QSettings settings;
        for (const char* key : {"mwRidoreva", "mwState", "dwSplitterRidoreva", "dwSplitterState",
                                "recentFiles", "zoom", "lastDir"})
            EXPECT_TRUE(settings.contains(QString::fromLatin1(key))) << key;
        EXPECT_EQ(settings.value(QStringLiteral("zoom")).toInt(), 150);
        EXPECT_FALSE(settings.childGroups().contains(QStringLiteral("Ovrelt")))
            << "no sign-in data is stored";
    }
    {
        MainWindow second;
        second.loadSettings();
        EXPECT_FALSE(second.startsMaximised());
        EXPECT_EQ(second.zoomBox()->currentText(), QStringLiteral("150%"));
    }

    // An invalid geometry means the layout keys are not written for that row, so the last row
    // changes the zoom alone.
    struct Row
    {
        const char* name;
        QVariant zoom;
        QVariant geometry;
    };
    const Row rows[] = {
        {"zoom not in the list", 90, QByteArray("garbage")},
        {"zoom not a number", QStringLiteral("abc"), QByteArray(200, '\xff')},
        {"first item", 25, QVariant()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("zoom"), row.zoom);
            if (row.geometry.isValid()) {
                settings.setValue(QStringLiteral("mwRidoreva"), row.geometry);
                settings.setValue(QStringLiteral("mwState"), row.geometry);
                settings.setValue(QStringLiteral("dwSplitterState"), row.geometry);
            }
        }
        MainWindow fresh;
        fresh.loadSettings();
        // Only 25 is kept. 90 is a number that the list lacks, and "abc" converts to 0, so both
        // must end at 100.
        const int expected = row.zoom.toInt() == 25 ? 25 : 100;
        EXPECT_EQ(fresh.zoomBox()->currentData().toInt(), expected);
        EXPECT_EQ(fresh.zoom(), expected);
        // The window is never shown, so isVisible() would be false in any case; isVisibleTo()
        // tells whether the dock would appear along with it.
        EXPECT_TRUE(fresh.findChild<QDockWidget*>(QStringLiteral("dockWidget"))->isVisibleTo(&fresh));
    }
}

TEST_F(WindowStateTest, ClosingWritesTheSettingsFileOnlyWhenSomethingChanged)
{
    // Gives the inode number of the settings file, or -1 if there is none. A rewrite shows up even
    // when the new contents equal the old, which comparing contents would miss.
    const auto fileIdentity = [] {
        struct stat status
        {
        };
        const QByteArray path = QFile::encodeName(QSettings().fileName());
        return ::stat(path.constData(), &status) == 0 ? qint64(status.st_ino) : qint64(-1);
    };
    // Sending the event directly runs the window's close handling without QWidget::close(), which
    // would also hide the window, so the same window can be closed repeatedly.
    const auto closeWindow = [this] {
        QCloseEvent close;
        QCoreApplication::sendEvent(window.get(), &close);
        return close.isAccepted();
    };
    window->loadSettings();
    ASSERT_TRUE(closeWindow());
    // Each write of the file makes a new one beside it and renames it over the old.
    const qint64 written = fileIdentity();
    // A missing file would give -1 both times and make the comparison below pass without proving
    // anything.
    ASSERT_GE(written, 0);

    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(fileIdentity(), written);

    // Two separate sources change here, a widget of the window and the preference record in
    // memory, and both values must be in the settings after the close.
    window->zoomBox()->setCurrentIndex(window->zoomBox()->findData(200));
    g.preferences().m_numChoices = 3;
    EXPECT_TRUE(closeWindow());
    EXPECT_NE(fileIdentity(), written);
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("zoom")).toInt(), 200);
    EXPECT_EQ(settings.value(QStringLiteral("Defaults/NumChoices")).toInt(), 3);
}

TEST_F(WindowStateTest, CancellingTheSaveQuestionKeepsTheWindowAndTheSettings)
{
    addTestSet(1);
    // The answer must be in place before the event is sent, since the question comes up while the
    // event is being handled.
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Cancel)});
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    // A close event starts out accepted, so false means that the window refused it.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral(
                                 "This assignment has been modified.  Do you want to save your changes?")});
    EXPECT_FALSE(QSettings().contains(QStringLiteral("mwRidoreva")));
    EXPECT_EQ(document().generators().count(), 1);
}

TEST_F(WindowStateTest, ColumnsChangeOnlyWhenDifferent)
{
    addTestSet(1);
    document().setModifiedFlag(false);
    // The index is one less than the number of columns. Choosing the number already in use must
    // not mark the document as modified.
    window->columnsBox()->setCurrentIndex(document().getNumColumns() - 1);
    EXPECT_FALSE(document().isModified());
    // Picks a number that is sure to differ: from one column it goes to index 1, two columns, and
    // from any other number to index 0, one column.
    window->columnsBox()->setCurrentIndex(document().getNumColumns() == 1 ? 1 : 0);
    EXPECT_TRUE(document().isModified());
    window->on_actionUndo_triggered();
    EXPECT_EQ(window->columnsBox()->currentIndex(), document().getNumColumns() - 1);
}

TEST_F(WindowStateTest, ThemeIconSizeAndLayoutReset)
{
    // The no-match row follows the colour scheme.
    g.applyColorSchemePreference(MColorSchemePreference::dark);
    window->toggleLightDarkMode();
    auto* list = child<QListWidget>("listWidget");
    // This text matches nothing, so the row at index 0 is the no-match row. It is still in the
    // list for the second colour check.
    child<QLineEdit>("searchFilter")->setText(QStringLiteral("zzz"));
    EXPECT_EQ(list->item(0)->foreground().color(), QColor(241, 102, 125));
    g.applyColorSchemePreference(MColorSchemePreference::light);
    window->toggleLightDarkMode();
    EXPECT_EQ(list->item(0)->foreground().color(), QColor(255, 0, 0));
    g.applyColorSchemePreference(MColorSchemePreference::followSystem);

    // Large icons apply at once and reach the preference record in memory.
    window->on_actionLargeToolbarIcons_triggered(true);
    EXPECT_EQ(child<QToolBar>("mainToolBar")->iconSize(), QSize(32, 32));
    EXPECT_EQ(window->scrambleButton()->iconSize(), QSize(32, 32));
    EXPECT_EQ(g.preferences().m_largeToolbarIcons, 1);
    window->on_actionLargeToolbarIcons_triggered(false);
    EXPECT_EQ(child<QToolButton>("onePageLonger")->iconSize(), QSize(16, 16));

    // Reset brings the dock back on the left and the zoom to 100 %.
    auto* dock = child<QDockWidget>("dockWidget");
    // The dock is put on the wrong side, floated and hidden, and the zoom is moved, so that the
    // reset has each of these to undo.
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(true);
    dock->hide();
    window->zoomBox()->setCurrentIndex(0);
    window->on_actionResetLayout_triggered();
    EXPECT_TRUE(dock->isVisibleTo(window.get()));
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window->zoom(), 100);
}

TEST_F(WindowStateTest, ConstructionWiresButtonsMenusAndShortcuts)
{
    for (const char* name : {"NewToolbarButton",
                             "OpenToolbarButton",
                             "SaveToolbarButton",
                             "MergeToolbarButton",
                             "PrintToolbarButton",
                             "UndoToolbarButton",
                             "RedoToolbarButton",
                             "ScaleAssignmentToolbarButton",
                             "ModifyHeadingToolbarButton",
                             "StartingNumberToolbarButton",
                             "ToggleAnswersToolbarButton",
                             "ScrambleQuestionsButton",
                             "ScrambleChoicesToolbarButton",
                             "RegenerateAllToolbarButton",
                             "ChangeToMultipleChoiceToolbarButton",
                             "ChangeToFreeResponseToolbarButton",
                             "PresentationViewToolbarButton",
                             "PunchHolesToolbarButton",
                             "HelpToolbarButton",
                             "DesiredLengthButton"}) {
        QWidget* button = child<QWidget>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus) << name;
    }
    EXPECT_EQ(action(window.get(), "actionPresentation_View")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+F11")));
    EXPECT_EQ(action(window.get(), "actionModifyHeading")->shortcut(),
              QKeySequence(QStringLiteral("Shift+Ctrl+H")));

    // Help keeps its first rule only: none before About.
    const QList<QAction*> help = window->findChild<QMenu*>(QStringLiteral("menuHelp"))->actions();
    // The indexes below, 1 and size - 2, are valid only with at least two entries, so a shorter
    // menu stops the test here.
    ASSERT_GE(help.size(), 2);
    EXPECT_TRUE(help.at(1)->isSeparator());
    EXPECT_FALSE(help.at(help.size() - 2)->isSeparator());
    EXPECT_EQ(help.last()->text(), QStringLiteral("About Solvenna Ridoreva..."));

    // The scramble button's main part scrambles within each set.
    int triggered = 0;
    QObject::connect(action(window.get(), "actionScrambleQuestionsBySet"), &QAction::triggered,
                     [&triggered] { ++triggered; });
    // With three questions the button is enabled. A disabled one ignores click(), and the count
    // would stay at 0.
    addTestSet(3);
    window->scrambleButton()->click();
    EXPECT_EQ(triggered, 1);
}

TEST_F(WindowStateTest, ClosingWhileSetsAreGeneratedCancelsTheRunAndClosesAfterIt)
{
    closeWhileGenerating(false);
}

// Qt drops the window manager's close request for a window that a modal dialog blocks.
TEST_F(WindowStateTest, TheWindowManagersCloseWhileSetsAreGeneratedCancelsTheRunAndClosesAfterIt)
{
    closeWhileGenerating(true);
}

// Starts a regeneration that ends only when cancelled and asks for the close from a timer while it
// runs. The window must stay open and the Cancel button go disabled at that moment, and the window
// must go away after the run. The flag selects a request sent as the window manager would, or a
// plain close().
void WindowStateTest::closeWhileGenerating(bool fromWindowManager)
{
    VnBlockedCloseFilter filter(window.get(), vnTestDeleteAtom);
    // Only a cancel ends the regeneration, so the close is asked while it runs however late the poll comes.
    auto* set = TestTopicGenerator::make(TestTopicGenerator::untilStopped);
    set->addQuestion(makeTestQuestion(1, 1));
    document().generators().AddTail(set);
    document().renumberGenerators();
    window->show();
    ASSERT_TRUE(vnWaitUntil([&] { return window->isVisible(); }));

    bool closeAsked = false;
    bool openWhileGenerating = false;
    bool cancelled = false;
    // Declared after the flags it writes to, so it is destroyed before them.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The save question that closing asks once the run has ended, if it asks.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::No)->click();
            return;
        }
        MGenerateProgress* progress = MGenerateProgress::running();
        // Ticks before the progress dialog is visible do nothing, and so do those after the one
        // request.
        if (closeAsked || !progress || !progress->isVisible())
            return;
        closeAsked = true;
        if (fromWindowManager) {
            // The request is expected to return false here. What shows that it arrived is the
            // progress dialog's button box going disabled, which has to be waited for. If the wait
            // fails, only this lambda is left, and the flags still false then fail the checks at
            // the end.
            EXPECT_FALSE(vnSendWindowManagerClose(filter, *window));
            // The window learns of it once this turn of the event loop is over.
            ASSERT_TRUE(vnWaitUntil([&] { return !progress->findChild<QDialogButtonBox*>()->isEnabled(); }));
        } else {
            window->close();
        }
        openWhileGenerating = window->isVisible();
        // A button also counts as disabled when the box around it is, so this check serves both
        // ways of closing.
        cancelled = progress->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->isEnabled() == false;
    });
    poll.start(10);
    // The ticks arrive while this call is still running, so the timer has to be started first and
    // the flags can be read once it returns.
    window->on_actionRegenerateAll_triggered();
    EXPECT_TRUE(closeAsked);
    EXPECT_TRUE(openWhileGenerating);
    EXPECT_TRUE(cancelled);
    // The window may close only after the call has returned. The timer is still ticking during
    // this wait, so a save question that appears now is answered too.
    EXPECT_TRUE(vnWaitUntil([&] { return !window->isVisible(); }));
}
