#include "app/AppTestSupport.h"

#include "app/MFileNames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFileOpenEvent>
#include <QtWidgets/QMenu>

namespace {

class FileCommandsTest : public MainWindowFixture
{
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QAction* recentAction(int index) const
    {
        const QList<QAction*> actions = window->findChild<QMenu*>(QStringLiteral("menu_File"))->actions();
        int seen = 0;
        for (QAction* action : actions) {
            if (action->text().startsWith(QLatin1Char('&')) ||
                action->text().startsWith(QStringLiteral("Sample"))) {
                if (seen++ == index)
                    return action;
            }
        }
        return nullptr;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(FileCommandsTest, TitleAndSavedNames)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Assignment[*] - Solvenna Ridoreva"));
    addTestSet(2);

    struct Row
    {
        const char* name;
        QString requested;
        QString written;
        bool announced;
    };
    const Row rows[] = {
        {"older extension gets the new one", QStringLiteral("x.qv"), QStringLiteral("x.vn-qv"), true},
        {"no extension", QStringLiteral("a"), QStringLiteral("a.vn-qv"), true},
        {"new extension in capitals is kept", QStringLiteral("A.VN-QV"), QStringLiteral("A.VN-QV"), false},
        {"any vn- extension is kept", QStringLiteral("b.vn-other"), QStringLiteral("b.vn-other"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
        ASSERT_TRUE(window->saveDoc(path(row.requested)));
        EXPECT_TRUE(QFile::exists(path(row.written)));
        EXPECT_EQ(answers.answered, row.announced ? 1 : 0);
        EXPECT_EQ(window->currentFile(), path(row.written));
        EXPECT_FALSE(window->isWindowModified());
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("b.vn-other[*] - Solvenna Ridoreva"));
    EXPECT_EQ(readBytes(path(QStringLiteral("x.vn-qv"))).left(24),
              readBytes(path(QStringLiteral("a.vn-qv"))).left(24));

    // Declining to replace an existing new-format file writes nothing.
    const QByteArray before = readBytes(path(QStringLiteral("x.vn-qv")));
    ModalAnswers decline({ModalAnswers::press(QMessageBox::No)});
    EXPECT_FALSE(window->saveDoc(path(QStringLiteral("x.qv"))));
    EXPECT_EQ(readBytes(path(QStringLiteral("x.vn-qv"))), before);
}

TEST_F(FileCommandsTest, RecentFilesAndSuggestedNames)
{
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("a"))));
    QAction* first = recentAction(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("&1 a.vn-qv"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(window->suggestedFileName(), QStringLiteral("a"));

    // A vanished file leaves the list at the next refresh.
    QFile::remove(path(QStringLiteral("a.vn-qv")));
    window->updateRecentFileActions();
    EXPECT_TRUE(window->recentFiles().isEmpty());
    EXPECT_FALSE(recentAction(0)->isVisible());

    window->on_actionNew_triggered();
    document().heading().m_title = "Quiz 1/2";
    EXPECT_EQ(window->suggestedFileName(), QStringLiteral("Quiz 12"));

    struct Row
    {
        const char* name;
        QString title;
        QString expected;
    };
    const Row rows[] = {
        {"folder separators", QStringLiteral("a/b\\c"), QStringLiteral("abc")},
        {"parent folder", QStringLiteral("../../etc/passwd"), QStringLiteral(".etcpasswd")},
        {"control characters", QStringLiteral("Unit\n1\t\x01"), QStringLiteral("Unit1")},
        {"plain", QStringLiteral("Unit 3 review"), QStringLiteral("Unit 3 review")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plainFileName(row.title), row.expected);
    }
}

TEST_F(FileCommandsTest, BadFilesLoseNothing)
{
    addTestSet(3);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("good.vn-qv"))));
    addTestSet(1);
    const QString title = window->windowTitle();
    const QStringList recent = window->recentFiles();
    const int sets = document().generators().count();
    ASSERT_TRUE(window->isWindowModified());

    const QString empty = path(QStringLiteral("empty.vn-qv"));
    writeBytes(empty, QByteArray());
    QByteArray damagedBytes = readBytes(path(QStringLiteral("good.vn-qv")));
    damagedBytes[10] = char(damagedBytes[10] ^ 0x5a);
    damagedBytes.truncate(damagedBytes.size() / 2);
    const QString damaged = path(QStringLiteral("damaged.vn-qv"));
    writeBytes(damaged, damagedBytes);

    struct Row
    {
        const char* name;
        QString file;
        QString message;
    };
    const Row rows[] = {
        {"empty file", empty, QStringLiteral("Could not open file %1\n\nThe file is empty.").arg(empty)},
        {"damaged file", damaged,
         QStringLiteral(
             "Could not open file %1\n\nThe file may be corrupted or from an incompatible version.")
             .arg(damaged)},
        {"missing file", path(QStringLiteral("none.vn-qv")),
         QStringLiteral("Could not open file %1\n\n").arg(path(QStringLiteral("none.vn-qv")))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::press(QMessageBox::Ok)});
        EXPECT_FALSE(window->loadDoc(row.file));
        ASSERT_FALSE(answers.texts.isEmpty());
        EXPECT_TRUE(answers.texts.last().startsWith(row.message)) << answers.texts.last().toStdString();
        EXPECT_EQ(document().generators().count(), sets);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->recentFiles(), recent);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_TRUE(document().isModified());
    }
    // The undo history is the one before the failed opens: undo goes back to the saved assignment.
    window->on_actionUndo_triggered();
    EXPECT_EQ(document().generators().count(), sets - 1);
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFileThePathAndTheMark)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("kept.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    const QByteArray before = readBytes(target);
    addTestSet(1);

    // A folder where no file can be made, even with every privilege.
    const QString unwritable = QStringLiteral("/proc/kept.vn-qv");
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
    EXPECT_FALSE(window->saveDoc(unwritable));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(
        answers.texts.first().startsWith(QStringLiteral("Could not write to file %1").arg(unwritable)));
    EXPECT_EQ(readBytes(target), before);
    EXPECT_EQ(window->currentFile(), target);
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(FileCommandsTest, SaveAsThroughTheFileDialogAndOpenBack)
{
    addTestSet(4, "counting");
    ModalAnswers answers({ModalAnswers::chooseFile(path(QStringLiteral("unit.vn-qv")))});
    ASSERT_TRUE(window->on_actionSave_triggered());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("unit.vn-qv"))));

    window->on_actionNew_triggered();
    EXPECT_EQ(document().generators().count(), 0);
    EXPECT_EQ(window->currentFile(), QString());

    // The platform hands a file to the running program.
    QFileOpenEvent event(path(QStringLiteral("unit.vn-qv")));
    EXPECT_TRUE(window->eventFilter(qApp, &event));
    EXPECT_EQ(document().generators().count(), 1);
    EXPECT_EQ(window->currentFile(), path(QStringLiteral("unit.vn-qv")));
    EXPECT_FALSE(window->isWindowModified());

    // With unsaved changes the platform's request first offers to save; Cancel keeps the assignment.
    addTestSet(1);
    const int sets = document().generators().count();
    ModalAnswers cancel({ModalAnswers::press(QMessageBox::Cancel)});
    QFileOpenEvent again(path(QStringLiteral("unit.vn-qv")));
    EXPECT_TRUE(window->eventFilter(qApp, &again));
    EXPECT_EQ(cancel.texts.size(), 1);
    EXPECT_EQ(document().generators().count(), sets) << "the open assignment stays";
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->currentFile(), path(QStringLiteral("unit.vn-qv")));
}

// A name typed in the save dialog without an extension is saved as typed plus ours, with no notice about a
// new format.
TEST_F(FileCommandsTest, TheSaveDialogAddsTheExtensionToATypedName)
{
    addTestSet(2);
    const struct
    {
        const char* typed;
        const char* written;
    } rows[] = {
        {"unit", "unit.vn-qv"},
        {"review.vn-qv", "review.vn-qv"},
        {"Week 3", "Week 3.vn-qv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // The message box answer is there only so that an unexpected notice cannot stall the test.
        ModalAnswers answers({ModalAnswers::chooseFile(path(QString::fromUtf8(row.typed))),
                              ModalAnswers::press(QMessageBox::Ok)});
        ASSERT_TRUE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(window->currentFile(), path(QString::fromUtf8(row.written)));
        EXPECT_TRUE(QFile::exists(path(QString::fromUtf8(row.written))));
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(FileCommandsTest, MergeAppendsReadableFilesAndNamesTheOthers)
{
    addTestSet(2, "first");
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("one.vn-qv"))));
    addTestSet(3, "second");
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("two.vn-qv"))));
    writeBytes(path(QStringLiteral("bad.vn-qv")), QByteArray("not an assignment at all"));
    window->on_actionNew_triggered();
    addTestSet(1, "open");
    const QString openPath = window->currentFile();

    g.preferences().m_mergeMethod = MMergeMethod::endToEnd;
    ModalAnswers answers(
        {ModalAnswers::chooseFile(QStringLiteral("\"one.vn-qv\" \"bad.vn-qv\" \"two.vn-qv\"")),
         ModalAnswers::press(QMessageBox::Ok)});
    // The file dialog opens in the folder of the last save.
    window->on_actionMerge_triggered();

    // 1 set of the open assignment, 1 of one.vn-qv, 2 of two.vn-qv.
    EXPECT_EQ(document().generators().count(), 4);
    ASSERT_FALSE(answers.texts.isEmpty());
    EXPECT_TRUE(answers.texts.last().startsWith(
        QStringLiteral("The following file(s) could not be merged:\n\nbad.vn-qv")))
        << answers.texts.last().toStdString();
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->currentFile(), openPath);
}
