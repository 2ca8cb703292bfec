/*
 * Tests the dialog that edits a set's directions: the width at which its preview wraps, when the
 * edited text leaves the dialog, what the opening function reports, and how very long text fits on
 * the screen. Several tests work on the one global document, so they initialise it first, and
 * those that change its orientation or sets put that right at the end. The opening function blocks
 * in a modal dialog, so its answer is queued before the call.
 */
#include "dialogs/MChangeDirectionsDlg.h"

#include "dialogs/MMathListWidget.h"
#include "document/MDocument.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

TEST(MChangeDirectionsDlgTest, PreviewWrapsAtTheDirectionsWidthOfThePage)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    // Margins are in twips, 1440 to the inch, so 720 is half an inch on each side.
    document.setMargins(CRect(720, 720, 720, 720));
    struct Row
    {
        const char* name;
        QPageLayout::Orientation orientation;
        int width;
    };
    // Letter is 12240 twips wide upright, which leaves 10800 between the margins; seven eighths of
    // that is 9450. Turned, it is 15840 wide, which leaves 14400 and gives 12600.
    const Row rows[] = {{"portrait", QPageLayout::Portrait, 9450}, {"landscape", QPageLayout::Landscape, 12600}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document.setPageOrientation(row.orientation);
        EXPECT_EQ(MChangeDirectionsDlg::wrapWidth(), row.width);
    }
    // The document is shared with other tests, so the orientation must not stay turned.
    document.setPageOrientation(QPageLayout::Portrait);
}

TEST(MChangeDirectionsDlgTest, TheTextGoesOutOnlyWhenAccepted)
{
    MChangeDirectionsDlg dialog;
    dialog.setDirections(CString());
    // Empty directions must give an empty preview list, not one with a blank entry.
    EXPECT_EQ(dialog.vnPreview()->list().count(), 0);
    dialog.setDirections(CString("Solve [2x + 1 = 5] for x."));
    auto* editor = dialog.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Solve [2x + 1 = 5] for x."));
    EXPECT_GT(dialog.vnPreview()->list().count(), 0);

    editor->setPlainText(QStringLiteral("Simplify."));
    dialog.reject();
    // Rejecting leaves the member at the text that was set, although the editor already shows the
    // new one.
    EXPECT_EQ(QString(dialog.m_directions), QStringLiteral("Solve [2x + 1 = 5] for x."));
    // The same dialog can still be accepted after a reject; accepting is what copies the editor's
    // text into the member.
    dialog.accept();
    EXPECT_EQ(QString(dialog.m_directions), QStringLiteral("Simplify."));

    dialog.resize(500, 160);
    QDir dir(vnArtefactFolder());
    // Saving a picture does not create missing folders, so the folder is made first.
    dir.mkpath(QStringLiteral("dialogs-pictures"));
    dialog.grab().save(dir.filePath(QStringLiteral("dialogs-pictures/directions-dialog.png")));
}

TEST(MChangeDirectionsDlgTest, TheOpenerChangesTheSetOnlyForANewText)
{
    MDocument& document = *g.document();
    document.removeAll();
    document.init();
    MGenerator* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    set->setDirections(CString("Add."));
    set->addQuestion(makeTestQuestion(1, 1));
    document.generators().AddTail(set);
    struct Row
    {
        const char* name;
        const char* typed;
        bool changed;
    };
    // A null text means that the dialog is accepted untouched, which must count as no change even
    // though OK was pressed.
    const Row rows[] = {{"unchanged", nullptr, false}, {"new text", "Add the numbers.", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that the flag checked below can come only from this row's call.
        document.setModifiedFlag(false);
        const char* typed = row.typed;
        // The zero timer fires inside the dialog's own event loop; queued after the blocking call,
        // it would never get to close the dialog.
        QTimer::singleShot(0, [typed] {
            auto* dialog = qobject_cast<MChangeDirectionsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (typed)
                dialog->findChild<QPlainTextEdit*>()->setPlainText(QString::fromUtf8(typed));
            dialog->accept();
        });
        EXPECT_EQ(vnEditDirections(set, nullptr), row.changed);
        EXPECT_EQ(document.isModified(), row.changed);
    }
    EXPECT_EQ(QString(set->getActiveDirections()), QStringLiteral("Add the numbers."));
    // Takes the test's set out of the shared document again.
    document.removeAll();
    document.setModifiedFlag(false);
}

// Long directions scroll in the preview: the dialog stays within the screen's available area and its OK
// button within reach.
TEST(MChangeDirectionsDlgTest, LongDirectionsScrollAndTheDialogKeepsToTheScreen)
{
    MDocument& document = *g.document();
    document.init();
    QString typed;
    // The numbered words make each one different. The loop stops after word 919, when the text has
    // 10001 characters.
    for (int word = 1; typed.size() < 10000; ++word)
        typed += QStringLiteral("Measure%1 ").arg(word);
    MChangeDirectionsDlg dialog;
    dialog.setDirections(CString(typed.toUtf8().constData()));
    dialog.show();
    // Until the window is exposed, its frame and position on the screen may not be settled, and
    // the checks below measure both.
    ASSERT_TRUE(vnWaitUntil(
        [&] { return dialog.isVisible() && dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    const QRect available = dialog.screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, which also have to fit.
    EXPECT_LE(dialog.frameGeometry().height(), available.height());
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ASSERT_NE(ok, nullptr);
    // The button's rectangle is relative to its parent, so it is moved to screen coordinates
    // before the comparison.
    const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    EXPECT_TRUE(available.contains(okOnScreen)) << okOnScreen.y() << " of " << available.height();
    auto* area = dialog.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // A maximum above zero means that the content is taller than the visible part, so the long
    // text scrolls instead of stretching the dialog.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    QDir dir(vnArtefactFolder());
    dir.mkpath(QStringLiteral("dialogs-pictures"));
    dialog.grab().save(dir.filePath(QStringLiteral("dialogs-pictures/directions-dialog-long.png")));
    dialog.reject();
}
