#include "dialogs/MChangeDirectionsDlg.h"

#include "dialogs/MMathListWidget.h"
#include "document/MDocument.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

TEST(MChangeDirectionsDlgTest, PreviewWrapsAtTheDirectionsWidthOfThePage)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    document.setMargins(CRect(720, 720, 720, 720));
    struct Row
    {
        const char* name;
        QPageLayout::Orientation orientation;
        int width;
    };
    const Row rows[] = {{"portrait", QPageLayout::Portrait, 9450}, {"landscape", QPageLayout::Landscape, 12600}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document.setPageOrientation(row.orientation);
        EXPECT_EQ(MChangeDirectionsDlg::wrapWidth(), row.width);
    }
    document.setPageOrientation(QPageLayout::Portrait);
}

TEST(MChangeDirectionsDlgTest, TheTextGoesOutOnlyWhenAccepted)
{
    MChangeDirectionsDlg dialog;
    dialog.setDirections(CString());
    EXPECT_EQ(dialog.vnPreview()->list().count(), 0);
    dialog.setDirections(CString("Solve [2x + 1 = 5] for x."));
    auto* editor = dialog.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Solve [2x + 1 = 5] for x."));
    EXPECT_GT(dialog.vnPreview()->list().count(), 0);

    editor->setPlainText(QStringLiteral("Simplify."));
    dialog.reject();
    EXPECT_EQ(QString(dialog.m_directions), QStringLiteral("Solve [2x + 1 = 5] for x."));
    dialog.accept();
    EXPECT_EQ(QString(dialog.m_directions), QStringLiteral("Simplify."));

    dialog.resize(500, 160);
    QDir dir(QCoreApplication::applicationDirPath());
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
    const Row rows[] = {{"unchanged", nullptr, false}, {"new text", "Add the numbers.", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document.setModifiedFlag(false);
        const char* typed = row.typed;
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
    document.removeAll();
    document.setModifiedFlag(false);
}
