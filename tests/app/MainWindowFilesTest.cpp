#include "app/AppTestSupport.h"

#include "app/MFileNames.h"
#include "app/MHeldFile.h"
#include "app/VnCommandLine.h"
#include "core/BlockingCallTestSupport.h"
#include "core/FileFailureTestSupport.h"
#include "core/VnSaveFile.h"
#include "document/DocumentFileTestSupport.h"

#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QScopeGuard>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QFileOpenEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace {

class FileCommandsTest : public MainWindowFixture
{
protected:
    // The folder goes by decoded names, and a name that is no text decodes to other bytes: such files are
    // removed by their own bytes first, or the folder stays behind.
    ~FileCommandsTest() override
    {
        const QByteArray top = QFile::encodeName(folder.path());
        if (DIR* listing = ::opendir(top.constData())) {
            // The folder holds a handful of files; the cap keeps a changing folder from holding us here.
            for (int seen = 0; seen < 10000; ++seen) {
                const dirent* entry = ::readdir(listing);
                if (!entry)
                    break;
                const QByteArray name(entry->d_name);
                if (QFile::encodeName(QFile::decodeName(name)) != name)
                    ::unlink((top + '/' + name).constData());
            }
            ::closedir(listing);
        }
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    // A saved assignment of two questions, the window then made new, moved to a name whose bytes are no
    // UTF-8 text; that name's bytes, or none when the move failed.
    QByteArray savedUnderANameThatIsNoText()
    {
        addTestSet(2);
        const QString source = path(QStringLiteral("source.vn-qv"));
        if (!window->saveDoc(source))
            return {};
        window->on_actionNew_triggered();
        const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xe9\xff.vn-qv";
        return ::rename(QFile::encodeName(source).constData(), name.constData()) == 0 ? name : QByteArray();
    }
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

    // Chooses path in a file dialog and accepts it later: a question from inside the dialog's accept is then
    // answered by the answers' timer, which does not fire inside its own call.
    static ModalAnswers::Answer chooseLater(const QString& path)
    {
        return [path](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            vnChooseInFileDialog(*files, path);
            QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->accept(); });
        };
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

    const QByteArray good = readBytes(path(QStringLiteral("good.vn-qv")));
    QRandomGenerator random(38);
    QByteArray noise(500, Qt::Uninitialized);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    struct Row
    {
        const char* name;
        QString file;
        QByteArray bytes;
        QString reason;
    };
    const QString damaged = QStringLiteral("The file is damaged or incomplete.");
    const Row rows[] = {
        {"empty file", path(QStringLiteral("empty.vn-qv")), QByteArray(),
         QStringLiteral("The file is empty.")},
        {"truncated file", path(QStringLiteral("half.vn-qv")), good.left(good.size() / 2), damaged},
        {"only the header", path(QStringLiteral("header.vn-qv")), good.left(24), damaged},
        {"random bytes", path(QStringLiteral("noise.vn-qv")), noise,
         QStringLiteral("The file is not an assignment file.")},
        {"newer version", path(QStringLiteral("newer.vn-qv")),
         makeContainer(makePayload([](MSerializeHelper&) {}), 4),
         QStringLiteral(
             "The assignment you are trying to open was saved with a newer version of our software.  "
             "Please update your software and try again.")},
        {"set of an unknown class", path(QStringLiteral("unknown.vn-qv")),
         makeContainer(payloadWithUnknownSet(true)),
         QStringLiteral("The file holds a kind of content that this version of the program does not know.")},
        {"missing file", path(QStringLiteral("none.vn-qv")), QByteArray(),
         QStringLiteral("There is no such file or folder.")},
        {"a loop of links", path(QStringLiteral("loop.vn-qv")), QByteArray(),
         QStringLiteral("The name leads round a loop of symbolic links.")},
    };
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop.vn-qv")), path(QStringLiteral("loop.vn-qv"))));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.file != path(QStringLiteral("none.vn-qv")) && !QFileInfo(row.file).isSymLink())
            writeBytes(row.file, row.bytes);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::press(QMessageBox::Ok)});
        QTemporaryDir logFolder;
        const QString logPath = logFolder.filePath(QStringLiteral("open.log"));
        {
            MLogFile log(CString(logPath), MLogDebug, 0, 0);
            PluggedLog plugged(log);
            EXPECT_FALSE(window->loadDoc(row.file));
        }
        // The log says why a file that was there did not read; an empty file is only told to the teacher.
        const QByteArray logged = readLogFile(logPath);
        if (row.bytes.isEmpty())
            EXPECT_FALSE(logged.contains("Failed to deserialize")) << logged.toStdString();
        else
            EXPECT_TRUE(logged.contains(
                (QStringLiteral("Failed to deserialize file '%1': %2").arg(row.file, row.reason))
                    .toLocal8Bit()))
                << logged.toStdString();
        // One message, naming the file and what was wrong with it.
        ASSERT_EQ(answers.texts.size(), 1) << answers.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(answers.texts.first(),
                  QStringLiteral("Could not open file %1\n\n%2").arg(row.file, row.reason));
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

    // A payload the deflate could not compress fails the save with the reason, and writes nothing.
    MDocument::setPayloadCompressor([](const QByteArray&) { return QByteArray(); });
    ModalAnswers notCompressed({ModalAnswers::press(QMessageBox::Ok)});
    const bool saved = window->saveDoc(target);
    MDocument::setPayloadCompressor(nullptr);
    EXPECT_FALSE(saved);
    ASSERT_EQ(notCompressed.texts.size(), 1);
    EXPECT_EQ(notCompressed.texts.first(),
              QStringLiteral("Could not save file %1\n\nThe assignment could not be compressed: the computer "
                             "may be short of memory.  The file was left as it was.")
                  .arg(target));
    EXPECT_EQ(readBytes(target), before);
    EXPECT_EQ(window->currentFile(), target);
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(FileCommandsTest, FailedSavesOnRealFoldersSaySoAndKeepTheOldFile)
{
    addTestSet(2);
    const QString keptFolder = path(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(keptFolder));
    const QString kept = QDir(keptFolder).filePath(QStringLiteral("unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(kept));
    const QByteArray before = readBytes(kept);
    // A file a folder now stands in for, and a folder a file now stands in for.
    const QString folderInstead = path(QStringLiteral("folder.vn-qv"));
    ASSERT_TRUE(QDir().mkpath(QDir(folderInstead).filePath(QStringLiteral("inside"))));
    const QString fileInstead = path(QStringLiteral("plain"));
    writeBytes(fileInstead, QByteArray("a file"));

    struct Row
    {
        const char* name;
        QString target;
        std::function<std::shared_ptr<void>()> arrange;
    };
    const Row rows[] = {
        {"read-only folder", QDir(keptFolder).filePath(QStringLiteral("new.vn-qv")),
         [&]() -> std::shared_ptr<void> {
             auto folder = std::make_shared<ReadOnlyFolder>(keptFolder);
             if (folder->holds())
                 return folder;
             // Neither permissions nor the immutable flag stop this user (root in a container): a full
             // disk stops the save in the same place, so the case still runs.
             std::printf(
                 "[ NOTE     ] this user can write into any folder here: the save meets a full disk\n");
             folder.reset();
             auto disk = std::make_shared<FullDisk>();
             return disk->holds() ? disk : nullptr;
         }},
        {"full disk", kept,
         []() -> std::shared_ptr<void> {
             auto disk = std::make_shared<FullDisk>();
             return disk->holds() ? disk : nullptr;
         }},
        {"file replaced by a folder", folderInstead, [] { return std::make_shared<int>(0); }},
        {"folder replaced by a file", QDir(fileInstead).filePath(QStringLiteral("unit.vn-qv")),
         [] { return std::make_shared<int>(0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        addTestSet(1);
        const QString current = window->currentFile();
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::press(QMessageBox::Ok)});
        {
            const std::shared_ptr<void> condition = row.arrange();
            ASSERT_TRUE(condition) << "the failing folder could not be arranged";
            EXPECT_FALSE(window->saveDoc(row.target));
        }
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.first().startsWith(
            QStringLiteral("Could not write to file %1\n\n").arg(row.target)))
            << answers.texts.first().toStdString();
        EXPECT_EQ(readBytes(kept), before);
        EXPECT_EQ(window->currentFile(), current);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_TRUE(document().isModified());
        // No temporary file is left behind: only the file and the lock the window holds on it.
        EXPECT_EQ(QDir(keptFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral(".unit.vn-qv.lock"), QStringLiteral("unit.vn-qv")}));
    }
    EXPECT_TRUE(QFileInfo(folderInstead).isDir());
    EXPECT_EQ(readBytes(fileInstead), QByteArray("a file"));
}

// A folder that takes no new file: the file in it that may be written is written in place, without a word;
// one that may not, or a new one, is refused, and the message says it is the folder and offers to save
// elsewhere.
TEST_F(FileCommandsTest, SavingInAReadOnlyFolderWritesInPlaceOrNamesTheFolderAndOffersSaveAs)
{
    addTestSet(2);
    const QString lockedFolder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(lockedFolder));
    const QString kept = QDir(lockedFolder).filePath(QStringLiteral("unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(kept));
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(kept);
    const QString fresh = QDir(lockedFolder).filePath(QStringLiteral("fresh.vn-qv"));
    const QString elsewhere = path(QStringLiteral("elsewhere.vn-qv"));
    auto expected = [&](const QString& target, const char* why) {
        return QStringLiteral(
                   "Could not write to file %1\n\nThe folder %2 is not writable, so %3 there.  You "
                   "can save the assignment in another folder.")
            .arg(target, lockedFolder, QString::fromUtf8(why));
    };
    auto pressSaveAs = [](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Save As...")) {
                button->click();
                return;
            }
        }
        FAIL() << "the message offers no Save As";
    };

    ReadOnlyFolder readOnly(lockedFolder);
    if (!readOnly.holds())
        GTEST_SKIP() << "this user can write into any folder here";
    {
        SCOPED_TRACE("a writable file in place");
        addTestSet(1);
        ModalAnswers none({ModalAnswers::press(QMessageBox::Ok)});
        EXPECT_TRUE(window->saveDoc(kept));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(window->isWindowModified());
        MDocument reread;
        ASSERT_TRUE(reread.load(kept));
        EXPECT_EQ(reread.generators().count(), document().generators().count());
        EXPECT_EQ(QFile::permissions(kept), permissions);
        EXPECT_EQ(QDir(lockedFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral(".unit.vn-qv.lock"), QStringLiteral("unit.vn-qv")}));
    }
    const QByteArray before = readBytes(kept);
    {
        SCOPED_TRACE("a file that is not writable");
        ReadOnlyFile readOnlyFile(kept);
        ASSERT_TRUE(readOnlyFile.holds());
        addTestSet(1);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
        EXPECT_FALSE(window->saveDoc(kept));
        EXPECT_EQ(
            answers.texts,
            QStringList{QStringLiteral("Could not write to file %1\n\nNeither the file nor its folder %2 is "
                                       "writable, so the file cannot be replaced there.  You can save the "
                                       "assignment in another folder.")
                            .arg(kept, lockedFolder)});
        EXPECT_EQ(window->currentFile(), kept);
        EXPECT_TRUE(window->isWindowModified());
    }
    EXPECT_EQ(readBytes(kept), before);
    {
        SCOPED_TRACE("a new file, declined by Escape");
        auto escape = [](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_FALSE(box->isVisible()) << "Escape left the message open";
            if (box->isVisible())
                box->button(QMessageBox::Ok)->click();
        };
        ModalAnswers answers({escape});
        EXPECT_FALSE(window->saveDoc(fresh));
        EXPECT_EQ(answers.texts, QStringList{expected(fresh, "no new file can be made")});
        EXPECT_EQ(window->currentFile(), kept);
        EXPECT_TRUE(window->isWindowModified());
    }
    {
        SCOPED_TRACE("a new file, saved elsewhere");
        ModalAnswers answers({pressSaveAs, ModalAnswers::chooseFile(elsewhere)});
        EXPECT_TRUE(window->saveDoc(fresh));
        EXPECT_EQ(answers.texts, QStringList{expected(fresh, "no new file can be made")});
        EXPECT_EQ(answers.answered, 2);
        EXPECT_EQ(window->currentFile(), elsewhere);
        EXPECT_FALSE(window->isWindowModified());
        MDocument reread;
        ASSERT_TRUE(reread.load(elsewhere));
        EXPECT_EQ(reread.generators().count(), document().generators().count());
    }
    EXPECT_EQ(readBytes(kept), before);
    EXPECT_FALSE(QFile::exists(fresh));
    if (::geteuid() == 0)
        return;
    {
        SCOPED_TRACE("a folder that may not be opened since the file was");
        addTestSet(1);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
        ASSERT_TRUE(QFile::setPermissions(lockedFolder, QFile::Permissions()));
        EXPECT_FALSE(window->saveDoc(kept));
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(
            answers.texts,
            QStringList{QStringLiteral("Could not write to file %1\n\nThe folder %2 may not be opened, so "
                                       "the file cannot be replaced there.  You can save the assignment in "
                                       "another folder.")
                            .arg(kept, lockedFolder)});
    }
}

// Two windows on one file: each save asks before it replaces what the other saved since this window read
// or wrote the file; a save that finds the file as it left it asks nothing.
TEST_F(FileCommandsTest, SavingOverAFileChangedOnDiskAsksFirst)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("shared.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    const QString changedText =
        QStringLiteral("%1 has changed on disk since this window opened or last saved it, perhaps in another "
                       "window.\n\nDo you want to replace it with this assignment?")
            .arg(target);

    struct Row
    {
        const char* name;
        // How this window last came to the file.
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"after its own save", [] {}},
        {"after opening it", [&] { ASSERT_TRUE(window->loadDoc(target)); }},
    };
    int startNumber = 40;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        // The other window's document, saved over the file.
        MDocument other;
        other.init();
        other.setStartNum(++startNumber);
        ASSERT_TRUE(other.saveToFile(target));
        const QByteArray theirs = readBytes(target);
        addTestSet(1);

        ModalAnswers declined({ModalAnswers::press(QMessageBox::No)});
        EXPECT_FALSE(window->saveDoc(target));
        ASSERT_EQ(declined.texts.size(), 1);
        EXPECT_EQ(declined.texts.first(), changedText);
        EXPECT_EQ(readBytes(target), theirs);
        EXPECT_TRUE(window->isWindowModified());

        ModalAnswers replaced({ModalAnswers::press(QMessageBox::Yes)});
        EXPECT_TRUE(window->saveDoc(target));
        EXPECT_EQ(replaced.texts, QStringList{changedText});
        const QByteArray ours = readBytes(target);
        EXPECT_NE(ours, theirs);

        // Now the file is as this window left it: touched, or written again with its own bytes, it is not
        // changed.
        addTestSet(1);
        writeBytes(target, ours);
        ModalAnswers none({});
        EXPECT_TRUE(window->saveDoc(target));
        EXPECT_TRUE(none.texts.isEmpty());

        // As many bytes as this window wrote, one of them other: the digest tells.
        QByteArray altered = readBytes(target);
        altered[altered.size() / 2] = char(altered[altered.size() / 2] ^ 0x20);
        writeBytes(target, altered);
        ModalAnswers sameSize({ModalAnswers::press(QMessageBox::No)});
        EXPECT_FALSE(window->saveDoc(target));
        EXPECT_EQ(sameSize.texts, QStringList{changedText});
        EXPECT_EQ(readBytes(target), altered);
        ModalAnswers replacedAgain({ModalAnswers::press(QMessageBox::Yes)});
        EXPECT_TRUE(window->saveDoc(target));
    }
}

// The window locks the file it holds with a lock file beside it, which goes when the window lets the file
// go or closes. Opening a file another running instance holds says so; a lock its owner left behind when it
// ended is stale and taken over without a word.
TEST_F(FileCommandsTest, AFileHeldByAnotherInstanceSaysSoAndAStaleLockIsTakenOver)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("held.vn-qv"));
    const QString lockPath = MHeldFile::lockPathFor(target);
    EXPECT_EQ(lockPath, path(QStringLiteral(".held.vn-qv.lock")));
    ASSERT_TRUE(window->saveDoc(target));
    EXPECT_TRUE(QFile::exists(lockPath));
    window->on_actionNew_triggered();
    EXPECT_FALSE(QFile::exists(lockPath)) << "the lock stays after the window let the file go";

    {
        // Another instance holds it (a live process's lock; this process's stands in for it).
        QLockFile other(lockPath);
        other.setStaleLockTime(0);
        ASSERT_TRUE(other.tryLock(0));
        ModalAnswers declined({ModalAnswers::press(QMessageBox::No)});
        EXPECT_FALSE(window->loadDoc(target));
        ASSERT_EQ(declined.texts.size(), 1);
        EXPECT_TRUE(declined.texts.first().startsWith(
            QStringLiteral("%1 is open in another window of Solvenna Ridoreva (process %2 on ")
                .arg(target)
                .arg(QCoreApplication::applicationPid())))
            << declined.texts.first().toStdString();
        EXPECT_TRUE(window->currentFile().isEmpty());
        EXPECT_TRUE(document().generators().isEmpty());

        ModalAnswers opened({ModalAnswers::press(QMessageBox::Yes)});
        EXPECT_TRUE(window->loadDoc(target));
        EXPECT_EQ(opened.texts.size(), 1);
        EXPECT_EQ(window->currentFile(), target);
        EXPECT_EQ(document().generators().count(), 1);
        window->on_actionNew_triggered();
        EXPECT_TRUE(other.isLocked());
        EXPECT_TRUE(QFile::exists(lockPath)) << "the window removed a lock it does not hold";
    }
    ASSERT_FALSE(QFile::exists(lockPath));

    // An instance that ended without removing its lock (a crash, a kill).
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        QLockFile lock(lockPath);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lockPath));
    ModalAnswers none({});
    EXPECT_TRUE(window->loadDoc(target));
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    QLockFile probe(lockPath);
    qint64 holder = 0;
    QString host;
    QString application;
    ASSERT_TRUE(probe.getLockInfo(&holder, &host, &application));
    EXPECT_EQ(holder, QCoreApplication::applicationPid()) << "the stale lock was not taken over";

    // Closing the window lets the file go.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFile::exists(lockPath));
}

namespace {

// Writes a lock file as QLockFile lays it out: process id, program, host, host id and boot id.
void filesWriteLock(const QString& lockPath, qint64 process, const QString& host)
{
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(process) + '\n' +
               QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' + host.toUtf8() +
               '\n' + (host == QSysInfo::machineHostName() ? QSysInfo::machineUniqueId() : QByteArray()) +
               '\n' + (host == QSysInfo::machineHostName() ? QSysInfo::bootUniqueId() : QByteArray()) + '\n');
}

// A disk without its lock service: every flock fails with "no locks available".
int filesFlockWithoutLocks(int, int)
{
    errno = ENOLCK;
    return -1;
}

// A network disk that takes an exclusive lock only on a descriptor open for writing.
int filesFlockOfANetworkDisk(int descriptor, int operation)
{
    if ((operation & LOCK_EX) != 0 && (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return ::flock(descriptor, operation);
}

const QString filesUncheckableText =
    QStringLiteral("%1 may be open in another window of Solvenna Ridoreva (process %2 on %3): the disk it is "
                   "on does not tell whether that window still holds it.");

// A running process of this program that holds no lock: a child that waits until it is killed.
class FilesIdleChild
{
public:
    FilesIdleChild()
        : m_process(fork())
    {
        if (m_process == 0)
            for (;;)
                ::pause();
    }
    ~FilesIdleChild()
    {
        if (m_process > 0) {
            ::kill(m_process, SIGKILL);
            waitpid(m_process, nullptr, 0);
        }
    }
    FilesIdleChild(const FilesIdleChild&) = delete;
    FilesIdleChild& operator=(const FilesIdleChild&) = delete;
    qint64 process() const { return m_process; }

private:
    pid_t m_process;
};

// The id of a process that has ended, and that no process has been given again yet.
qint64 filesEndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return child;
}

qint64 filesLockHolder(const QString& lockPath)
{
    QLockFile probe(lockPath);
    qint64 holder = 0;
    QString host;
    QString application;
    return probe.getLockInfo(&holder, &host, &application) && host == QSysInfo::machineHostName() ? holder
                                                                                                  : 0;
}

} // namespace

// A lock whose holder cannot be checked (empty or zeros, as a power loss leaves it, junk, or made on another
// computer) is asked about in words that say so; Yes opens the file and takes the lock for this window.
TEST_F(FileCommandsTest, ALockWhoseHolderCannotBeCheckedIsAskedAboutAndTakenOnYes)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("unchecked.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const QString question = QStringLiteral(
        "\n\nWhat one window saves replaces what the other saved.  Do you want to open it here too?");
    const QString unchecked = QStringLiteral("%1 may be open in another window of Solvenna Ridoreva, on this "
                                             "computer or another, or the program ended without closing it.")
                                  .arg(target) +
                              question;
    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        QString text;
    };
    const Row rows[] = {
        {"empty lock", [&] { ASSERT_TRUE(QFile(lockPath).open(QIODevice::WriteOnly)); }, unchecked},
        {"zeros where the lock was",
         [&] {
             QFile lock(lockPath);
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.write(QByteArray(64, '\0'));
         },
         unchecked},
        {"junk of repeated lines, no computer's ids",
         [&] {
             QFile lock(lockPath);
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.write(QByteArray("1\n").repeated(6));
         },
         unchecked},
        {"lock made on another computer",
         [&] { filesWriteLock(lockPath, 25235, QStringLiteral("faraway-host")); },
         QStringLiteral("%1 may be open on another computer (faraway-host), or the program ended without "
                        "closing it.")
                 .arg(target) +
             question},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        const QByteArray lockBytes = readBytes(lockPath);
        ModalAnswers declined({ModalAnswers::press(QMessageBox::No)});
        EXPECT_FALSE(window->loadDoc(target));
        EXPECT_EQ(declined.texts, QStringList{row.text});
        EXPECT_EQ(readBytes(lockPath), lockBytes) << "declined, the lock stays as it was";

        ModalAnswers opened({ModalAnswers::press(QMessageBox::Yes)});
        EXPECT_TRUE(window->loadDoc(target));
        EXPECT_EQ(opened.texts, QStringList{row.text});
        EXPECT_EQ(filesLockHolder(lockPath), QCoreApplication::applicationPid())
            << "the lock is not this window's";
        window->on_actionNew_triggered();
        EXPECT_FALSE(QFile::exists(lockPath));
    }
}

// A lock whose process id now names another running program (a crash, then a restart that gave the id to
// another program) is stale: the file opens without a question and the lock becomes this window's.
TEST_F(FileCommandsTest, ALockNamingAnotherRunningProgramIsStale)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("reused.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
    ASSERT_TRUE(other.waitForStarted());
    const QByteArray ourName =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8().left(15);
    QFile firstCommand(QStringLiteral("/proc/1/comm"));
    ASSERT_TRUE(firstCommand.open(QIODevice::ReadOnly));
    ASSERT_NE(firstCommand.readAll().trimmed(), ourName);
    struct Row
    {
        const char* name;
        qint64 process;
    };
    // The first process is never this program, and often another user's, whose executable is hidden.
    const Row rows[] = {{"the first process", 1}, {"a program this test started", other.processId()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        filesWriteLock(lockPath, row.process, QSysInfo::machineHostName());
        ModalAnswers none({ModalAnswers::press(QMessageBox::No)});
        EXPECT_TRUE(window->loadDoc(target));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(filesLockHolder(lockPath), QCoreApplication::applicationPid()) << "the stale lock was kept";
        window->on_actionNew_triggered();
    }
    other.kill();
    other.waitForFinished();
}

// A holds the file, B (this window) opens it over the warning, A lets it go: B takes the lock, so that C,
// opening the file after, is warned. Save As onto a file another instance holds says so instead of asking
// only whether to replace it.
TEST_F(FileCommandsTest, AWindowThatOpenedOverAnotherTakesTheLockOnceItGoes)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("shared.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    {
        // A, another instance (this process's lock stands in for it).
        QLockFile first(lockPath);
        first.setStaleLockTime(0);
        ASSERT_TRUE(first.tryLock(0));
        ModalAnswers opened({ModalAnswers::press(QMessageBox::Yes)});
        ASSERT_TRUE(window->loadDoc(target));
        ASSERT_EQ(opened.texts.size(), 1);
        first.unlock();
    }
    ASSERT_TRUE(vnWaitUntil([&] { return QFile::exists(lockPath); })) << "B never took the lock A let go";
    MHeldFile third;
    const MHeldFile::Holder holder = third.holderOf(target);
    EXPECT_EQ(holder.kind, MHeldFile::Holder::Kind::otherWindow);
    EXPECT_EQ(holder.process, QCoreApplication::applicationPid());
    window->on_actionNew_triggered();
    EXPECT_FALSE(QFile::exists(lockPath)) << "the lock was not this window's";

    // Save As onto it while another instance holds it.
    addTestSet(1);
    QLockFile held(lockPath);
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    const QByteArray before = readBytes(target);
    const QString text =
        QStringLiteral("%1 is open in another window of Solvenna Ridoreva (process %2 on %3).\n\n"
                       "What one window saves replaces what the other saved.  Do you want to "
                       "replace it?")
            .arg(target)
            .arg(QCoreApplication::applicationPid())
            .arg(QSysInfo::machineHostName());
    const ModalAnswers::Answer chooseHeld = chooseLater(target);
    {
        SCOPED_TRACE("declined");
        ModalAnswers answers({chooseHeld, ModalAnswers::press(QMessageBox::No), ModalAnswers::reject(),
                              ModalAnswers::reject()});
        EXPECT_FALSE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(answers.texts, QStringList{text});
        EXPECT_EQ(readBytes(target), before);
    }
    {
        SCOPED_TRACE("replaced");
        ModalAnswers answers({chooseHeld, ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject(),
                              ModalAnswers::reject()});
        EXPECT_TRUE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(answers.texts, QStringList{text});
        EXPECT_EQ(answers.answered, 2);
        EXPECT_NE(readBytes(target), before);
        EXPECT_EQ(window->currentFile(), target);
    }
}

namespace {

// The file the other window of TwoWindowsOpeningOneFileAtOnceAreOneHoldingOneAsked opens.
constexpr const char* kFilesRaceChildVariable = "VN_FILES_RACE_FILE";

// Waits, without the event loop, for the moment two processes agreed on.
void filesWaitUntilEpochMs(qint64 moment)
{
    const QDeadlineTimer cap(10000);
    while (QDateTime::currentMSecsSinceEpoch() < moment && !cap.hasExpired())
        QThread::usleep(100);
}

} // namespace

// The other window of TwoWindowsOpeningOneFileAtOnceAreOneHoldingOneAsked: told "open <moment>" on its
// input, it opens the file at that moment, declining if asked, and answers "opened: <questions> <opened>";
// told "new", it lets the file go.
TEST_F(FileCommandsTest, ChildOpeningWhenTold)
{
    const QString target = qEnvironmentVariable(kFilesRaceChildVariable);
    if (target.isEmpty())
        GTEST_SKIP() << "run by FileCommandsTest.TwoWindowsOpeningOneFileAtOnceAreOneHoldingOneAsked";
    std::string line;
    for (int turn = 0; turn < 1000 && std::getline(std::cin, line); ++turn) {
        if (line.rfind("open ", 0) == 0) {
            filesWaitUntilEpochMs(std::stoll(line.substr(5)));
            ModalAnswers answers({ModalAnswers::press(QMessageBox::No)});
            const bool opened = window->loadDoc(target);
            std::printf("opened: %d %d\n", int(answers.texts.size()), int(opened));
        } else if (line == "new") {
            window->on_actionNew_triggered();
            std::printf("released\n");
        }
        std::fflush(stdout);
    }
}

// Two windows opening one file at the same moment (a double double-click): in every round exactly one holds
// the lock and the other asks whether to open the file too.
TEST_F(FileCommandsTest, TwoWindowsOpeningOneFileAtOnceAreOneHoldingOneAsked)
{
    // Long enough to read that the other window comes while this one reads it.
    for (int set = 0; set < 30; ++set)
        addTestSet(6);
    const QString target = path(QStringLiteral("together.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    QProcess child;
    vnStartTestChild(child, QStringLiteral("FileCommandsTest.ChildOpeningWhenTold"), kFilesRaceChildVariable,
                     target);
    ASSERT_TRUE(child.waitForStarted(vnWaitLimitMs));
    QByteArray said;
    // The child's next line that begins with prefix, without it.
    auto answerOf = [&](const QByteArray& prefix) {
        QByteArray answer;
        EXPECT_TRUE(vnWaitUntil([&] {
            said += child.readAllStandardOutput();
            const int from = said.indexOf(prefix);
            const int end = from < 0 ? -1 : said.indexOf('\n', from);
            if (end < 0)
                return child.state() == QProcess::NotRunning;
            answer = said.mid(from + prefix.size(), end - from - prefix.size());
            said.remove(0, end + 1);
            return true;
        })) << "the other window never said \""
            << prefix.toStdString() << "\"";
        return answer;
    };
    const qint64 ourProcess = QCoreApplication::applicationPid();
    const qint64 childProcess = child.processId();
    constexpr int rounds = 50;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // Far enough ahead that the child reads the line first; either window a few milliseconds first.
        const qint64 moment = QDateTime::currentMSecsSinceEpoch() + 60;
        child.write("open " + QByteArray::number(moment + round % 7 - 3) + '\n');
        ASSERT_TRUE(child.waitForBytesWritten(vnWaitLimitMs));
        filesWaitUntilEpochMs(moment);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::No)});
        const bool opened = window->loadDoc(target);
        const QList<QByteArray> childSaid = answerOf("opened: ").split(' ');
        ASSERT_EQ(childSaid.size(), 2) << "the other window's answer is cut";
        const bool childAsked = childSaid.at(0) == "1";
        const qint64 holder = filesLockHolder(lockPath);
        if (holder == ourProcess) {
            EXPECT_TRUE(opened && answers.texts.isEmpty() && childAsked && childSaid.at(1) == "0")
                << "this window holds the lock, and was asked " << answers.texts.size()
                << " times; the other was asked: " << childAsked;
        } else {
            EXPECT_EQ(holder, childProcess) << "neither window holds the lock";
            EXPECT_TRUE(!opened && answers.texts.size() == 1 && !childAsked && childSaid.at(1) == "1")
                << "the other window holds the lock and was asked: " << childAsked
                << "; this window was asked " << answers.texts.size() << " times";
        }
        window->on_actionNew_triggered();
        child.write("new\n");
        ASSERT_TRUE(child.waitForBytesWritten(vnWaitLimitMs));
        answerOf("released");
        ASSERT_FALSE(QFile::exists(lockPath)) << "a lock stays after both windows let the file go";
        if (HasFailure())
            break;
    }
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(vnWaitLimitMs));
}

// In a folder that takes no lock file, opening a file that could be saved says once that another window
// opening it will not be noticed.
TEST_F(FileCommandsTest, OpeningWhereNoLockCanBeMadeSaysSoOnce)
{
    addTestSet(2);
    const QString lockless = path(QStringLiteral("lockless"));
    ASSERT_TRUE(QDir().mkpath(lockless));
    const QString target = QDir(lockless).filePath(QStringLiteral("unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    ReadOnlyFolder readOnly(lockless);
    ASSERT_TRUE(readOnly.holds());
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::press(QMessageBox::Ok)});
    EXPECT_TRUE(window->loadDoc(target));
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("The folder of %1 takes no lock file, so another window of Solvenna "
                                         "Ridoreva that opens the file will not be noticed.  What one window "
                                         "saves replaces what the other saved.")
                              .arg(target)});
    addTestSet(1);
    EXPECT_TRUE(window->saveDoc(target));
    EXPECT_EQ(answers.texts.size(), 1) << "said more than once";
}

namespace {

// The peak of this process's resident memory, in kB, since the last reset (when the system allows one).
qint64 filesPeakResidentKb(bool reset)
{
    if (reset) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    return 0;
}

} // namespace

// Only a regular file is opened, and one larger than any assignment is refused by its size: at once, with
// no wait on a pipe and no memory taken for its bytes.
TEST_F(FileCommandsTest, OnlyARegularFileOfAnAssignmentsSizeIsRead)
{
    addTestSet(2);
    const int sets = document().generators().count();
    const QString fifo = path(QStringLiteral("fifo.vn-qv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folderPath = path(QStringLiteral("folder.vn-qv"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const QString huge = path(QStringLiteral("huge.vn-qv"));
    const QString justOver = path(QStringLiteral("over.vn-qv"));
    {
        // Sparse: nothing of them is on the disk.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(256) * 1024 * 1024));
        QFile over(justOver);
        ASSERT_TRUE(over.open(QIODevice::WriteOnly));
        ASSERT_TRUE(over.resize(MDocument::largestFileSize() + 1));
    }
    const QString tooLarge = QStringLiteral("The file is too large to be an assignment file.");
    struct Row
    {
        const char* name;
        QString file;
        QString reason;
    };
    const Row rows[] = {
        {"named pipe", fifo, QStringLiteral("fifo.vn-qv is not a file.")},
        {"folder", folderPath, QStringLiteral("folder.vn-qv is not a file.")},
        {"device", QStringLiteral("/dev/zero"), QStringLiteral("zero is not a file.")},
        {"file of 256 MB", huge, tooLarge},
        {"file one byte past the largest", justOver, tooLarge},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const qint64 before = filesPeakResidentKb(true);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::press(QMessageBox::Ok)});
        bool loaded = true;
        EXPECT_TRUE(vnReturnsWithoutWaitingOn(fifo, [&] { loaded = window->loadDoc(row.file); }));
        EXPECT_FALSE(loaded);
        const qint64 grown = filesPeakResidentKb(false) - before;
        EXPECT_EQ(answers.texts,
                  QStringList{QStringLiteral("Could not open file %1\n\n%2").arg(row.file, row.reason)});
        EXPECT_LT(grown, 64 * 1024) << "kB of resident memory more";
        EXPECT_EQ(document().generators().count(), sets);
    }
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

// Locks at their edges: what has a lock's name without being a lock file, process ids no window can have,
// one file under several names, and names near the longest a folder takes.

namespace {

const QString filesUncheckedText = QStringLiteral(
    "%1 may be open in another window of Solvenna Ridoreva, on this computer or another, or the "
    "program ended without closing it.");

// what names it: "a folder named \"%1\"".
QString filesInTheWayText(const QString& target, const char* what, const QString& name)
{
    return QStringLiteral(
               "%1: %2 is in the way of its lock file, so another window of Solvenna Ridoreva that "
               "opens the file will not be noticed.  What one window saves replaces what the other "
               "saved.")
        .arg(target, QString::fromUtf8(what).arg(name));
}

// Removes whatever has the name, folder or not.
void filesRemoveEntry(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0)
        ::rmdir(name.constData());
}

} // namespace

// Whatever has the lock's name without being a lock file (a pipe, a link to one, a folder, a link to nothing,
// a pipe where the lock that guards a removal goes), opening neither waits on it nor asks whether another
// window has the file: it says, once each time the file is opened, what is in the way.
TEST_F(FileCommandsTest, WhatIsNotALockFileIsSaidToBeInTheWayWithoutWaitingOnIt)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("edge.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const QString remover = lockPath + QStringLiteral(".rmlock");
    const QString lockName = QFileInfo(lockPath).fileName();
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString replace = QStringLiteral(
        "\n\nWhat one window saves replaces what the other saved.  Do you want to open it here too?");
    struct Row
    {
        const char* name;
        std::function<bool()> arrange;
        // The pipe a blocking read would wait on.
        QString waitedOn;
        QList<ModalAnswers::Answer> answers;
        QStringList texts;
    };
    const QByteArray lockName8 = QFile::encodeName(lockPath);
    const Row rows[] = {
        {"a pipe",
         [&] { return ::mkfifo(lockName8.constData(), 0600) == 0; },
         lockPath,
         {ModalAnswers::reject()},
         {filesInTheWayText(target, "a pipe named \"%1\"", lockName)}},
        {"a link to a pipe",
         [&] { return QFile::link(pipe, lockPath); },
         pipe,
         {ModalAnswers::reject()},
         {filesInTheWayText(target, "a pipe named \"%1\"", lockName)}},
        {"a folder",
         [&] { return QDir().mkdir(lockPath); },
         pipe,
         {ModalAnswers::reject()},
         {filesInTheWayText(target, "a folder named \"%1\"", lockName)}},
        {"a link to nothing",
         [&] { return QFile::link(path(QStringLiteral("gone")), lockPath); },
         pipe,
         {ModalAnswers::reject()},
         {filesInTheWayText(target, "a link named \"%1\" that leads to no file", lockName)}},
        {"a pipe where an empty lock's remover goes",
         [&] {
             return QFile(lockPath).open(QIODevice::WriteOnly) &&
                    ::mkfifo(QFile::encodeName(remover).constData(), 0600) == 0;
         },
         remover,
         {ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()},
         {filesUncheckedText.arg(target) + replace,
          filesInTheWayText(target, "a pipe named \"%1\"", QFileInfo(remover).fileName())}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.arrange());
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            ModalAnswers answers(row.answers);
            EXPECT_TRUE(vnReturnsWithoutWaitingOn(
                row.waitedOn, [&] { EXPECT_TRUE(window->loadDoc(target)); }, 5000));
            EXPECT_EQ(answers.texts.join(QStringLiteral(" | ")).toStdString(),
                      row.texts.join(QStringLiteral(" | ")).toStdString());
            EXPECT_EQ(window->currentFile(), target);
            window->on_actionNew_triggered();
        }
        filesRemoveEntry(remover);
        filesRemoveEntry(lockPath);
    }
}

// A window that opened a file another instance holds tries the lock again every two seconds: a pipe, or a
// link to one, put in the lock's place meanwhile ends the tries without waiting on it.
TEST_F(FileCommandsTest, TheLocksRetryDoesNotWaitOnAPipe)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("retried.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Row
    {
        const char* name;
        std::function<bool()> arrange;
        QString waitedOn;
    };
    const Row rows[] = {
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lockPath).constData(), 0600) == 0; }, lockPath},
        {"a link to a pipe", [&] { return QFile::link(pipe, lockPath); }, pipe},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHeldFile held;
        {
            // Another instance (this process's lock stands in for it).
            QLockFile other(lockPath);
            other.setStaleLockTime(0);
            ASSERT_TRUE(other.tryLock(0));
            held.hold(target, readBytes(target));
            ASSERT_FALSE(held.locked());
            ASSERT_FALSE(held.lockRefused());
        }
        ASSERT_TRUE(row.arrange());
        EXPECT_TRUE(vnReturnsWithoutWaitingOn(
            row.waitedOn, [&] { EXPECT_TRUE(vnWaitUntil([&] { return held.lockRefused(); }, 4500)); }, 5000));
        EXPECT_EQ(held.lockProblem().reason, MHeldFile::LockProblem::Reason::inTheWay);
        EXPECT_EQ(held.lockProblem().obstacle, MHeldFile::LockProblem::Obstacle::pipe);
        filesRemoveEntry(lockPath);
    }
}

// A process id no process can have (past pid_t, whose cut would name the caller's group or the first
// process) cannot be checked, so it is asked about and taken over on Yes; a lock naming this very process,
// which keeps no lock there, was left by another run (a copied folder, an id given again) and is stale.
TEST_F(FileCommandsTest, ALockNamingNoPossibleProcessOrThisUnkeptOneIsNoLiveWindow)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("named.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const QString asked =
        filesUncheckedText.arg(target) +
        QStringLiteral("\n\nWhat one window saves replaces what the other saved.  Do you want "
                       "to open it here too?");
    struct Row
    {
        const char* name;
        qint64 process;
        QStringList texts;
    };
    const Row rows[] = {
        {"process 0", 0, {asked}},
        {"process 4294967296", Q_INT64_C(4294967296), {asked}},
        {"process 4294967297", Q_INT64_C(4294967297), {asked}},
        {"this process", QCoreApplication::applicationPid(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        filesWriteLock(lockPath, row.process, QSysInfo::machineHostName());
        EXPECT_NE(MHeldFile().holderOf(target).kind, MHeldFile::Holder::Kind::otherWindow);
        filesWriteLock(lockPath, row.process, QSysInfo::machineHostName());
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Yes)});
        EXPECT_TRUE(window->loadDoc(target));
        EXPECT_EQ(answers.texts, row.texts);
        EXPECT_EQ(filesLockHolder(lockPath), QCoreApplication::applicationPid()) << "the lock was not taken";
        window->on_actionNew_triggered();
        EXPECT_FALSE(QFile::exists(lockPath)) << "the lock stays after the window let the file go";
    }
}

// A window removes its lock only while the lock's name is still its own file: after a clean-up tool deleted
// it, what was put at its name since (another window's lock, a pipe) stays when the window lets the file go.
TEST_F(FileCommandsTest, AWindowLeavesWhatTookItsLocksNameSince)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("replaced.vn-qv"));
    const QString lockPath = MHeldFile::lockPathFor(target);
    std::unique_ptr<QLockFile> other;
    struct Row
    {
        const char* name;
        std::function<bool()> arrange;
    };
    const Row rows[] = {
        {"another window's lock",
         [&] {
             other = std::make_unique<QLockFile>(lockPath);
             other->setStaleLockTime(0);
             return other->tryLock(0);
         }},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lockPath).constData(), 0600) == 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(window->saveDoc(target));
        ASSERT_TRUE(QFile::remove(lockPath));
        ASSERT_TRUE(row.arrange());
        window->on_actionNew_triggered();
        struct stat status
        {
        };
        EXPECT_EQ(::lstat(QFile::encodeName(lockPath).constData(), &status), 0)
            << "the window removed what took its lock's name";
        other.reset();
        filesRemoveEntry(lockPath);
    }
}

// A holder that keeps its lock locked is live whatever the lock names (an ended process, or one whose id
// was given again); where locks do not answer, one whose program's file was replaced (an upgrade while it
// runs) is still this program's, and cannot be checked: the file is asked about and the lock stays.
TEST_F(FileCommandsTest, ALiveHolderIsAskedAboutWhateverItsLockNames)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("live.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const qint64 ended = filesEndedProcess();
    ASSERT_GT(ended, 0);
    // A running program of this program's name whose file is gone.
    const QString program = path(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    QProcess upgraded;
    upgraded.start(program, {QStringLiteral("infinity")});
    if (!upgraded.waitForStarted())
        GTEST_SKIP() << "no program runs from the temporary folder here";
    ASSERT_TRUE(QFile::remove(program));
    using Kind = MHeldFile::Holder::Kind;
    struct Row
    {
        const char* name;
        qint64 process;
        bool kept;
        MHeldFile::FlockCall flock;
        Kind kind;
    };
    const Row rows[] = {
        {"a kept lock of an ended process", ended, true, nullptr, Kind::otherWindow},
        {"a kept lock of this process", QCoreApplication::applicationPid(), true, nullptr, Kind::otherWindow},
        {"a program whose file was replaced", upgraded.processId(), false, filesFlockWithoutLocks,
         Kind::uncheckable},
    };
    const auto restored = qScopeGuard([] { MHeldFile::setFlockCall(nullptr); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHeldFile::setFlockCall(row.flock);
        filesWriteLock(lockPath, row.process, QSysInfo::machineHostName());
        const int keeper = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(keeper, 0);
        ASSERT_TRUE(!row.kept || ::flock(keeper, LOCK_EX | LOCK_NB) == 0);
        const QByteArray lockBytes = readBytes(lockPath);
        const MHeldFile::Holder holder = MHeldFile().holderOf(target);
        EXPECT_EQ(holder.kind, row.kind);
        EXPECT_EQ(holder.process, row.process);
        ModalAnswers declined({ModalAnswers::press(QMessageBox::No)});
        EXPECT_FALSE(window->loadDoc(target));
        const QString held =
            row.kind == Kind::otherWindow
                ? QStringLiteral("%1 is open in another window of Solvenna Ridoreva (process %2 "
                                 "on %3).")
                : filesUncheckableText;
        EXPECT_EQ(declined.texts,
                  QStringList{held.arg(target).arg(row.process).arg(QSysInfo::machineHostName()) +
                              QStringLiteral("\n\nWhat one window saves replaces what the other saved.  "
                                             "Do you want to open it here too?")});
        EXPECT_EQ(readBytes(lockPath), lockBytes) << "the live holder's lock was taken over";
        ::close(keeper);
        filesRemoveEntry(lockPath);
    }
    upgraded.kill();
    upgraded.waitForFinished();
}

// Another window clearing a stale lock (holding the lock that guards its removal) is opening the file: this
// window asks, as it would once that window holds the lock, instead of opening it without a word.
TEST_F(FileCommandsTest, AWindowClearingAStaleLockIsAskedAbout)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("clearing.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    filesWriteLock(lockPath, filesEndedProcess(), QSysInfo::machineHostName());
    // The other window (this process's lock stands in for it).
    QLockFile remover(lockPath + QStringLiteral(".rmlock"));
    ASSERT_TRUE(remover.tryLock(0));
    ModalAnswers declined({ModalAnswers::press(QMessageBox::No)});
    EXPECT_FALSE(window->loadDoc(target));
    EXPECT_EQ(
        declined.texts.join(QStringLiteral(" | ")).toStdString(),
        QStringLiteral("%1 is open in another window of Solvenna Ridoreva (process %2 on %3).\n\nWhat "
                       "one window saves replaces what the other saved.  Do you want to open it here too?")
            .arg(target)
            .arg(QCoreApplication::applicationPid())
            .arg(QSysInfo::machineHostName())
            .toStdString());
}

// Save As onto a name whose lock cannot be made says why, as Open does.
TEST_F(FileCommandsTest, SaveAsWhereNoLockCanBeMadeSaysSo)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("blocked.vn-qv"));
    const QString lockPath = MHeldFile::lockPathFor(target);
    ASSERT_TRUE(QDir().mkdir(lockPath));
    ModalAnswers answers({ModalAnswers::chooseFile(target), ModalAnswers::press(QMessageBox::Ok)});
    EXPECT_TRUE(window->on_actionSaveAs_triggered());
    EXPECT_EQ(answers.texts, QStringList{filesInTheWayText(target, "a folder named \"%1\"",
                                                           QFileInfo(lockPath).fileName())});
    EXPECT_EQ(window->currentFile(), target);
}

// A file opened through a name that is a process's open file (/dev/stdin, /dev/fd/3) has no folder of its
// own: Save asks where to save it, and nothing is written beside that name.
TEST_F(FileCommandsTest, AFileOpenedThroughAnOpenFilesNameIsSavedThroughSaveAs)
{
    addTestSet(2);
    const QString source = path(QStringLiteral("piped.vn-qv"));
    ASSERT_TRUE(window->saveDoc(source));
    window->on_actionNew_triggered();
    const int descriptor = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const int input = ::dup(0);
    ASSERT_GE(input, 0);
    ASSERT_EQ(::dup2(descriptor, 0), 0);
    const QString names[] = {QStringLiteral("/dev/stdin"), QStringLiteral("/dev/fd/%1").arg(descriptor),
                             QStringLiteral("/proc/self/fd/%1").arg(descriptor)};
    int saves = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        {
            ModalAnswers none({ModalAnswers::reject()});
            EXPECT_TRUE(window->loadDoc(name));
            EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_EQ(document().generators().count(), 1);
        if (!window->currentFile().isEmpty()) {
            ADD_FAILURE() << "a save would go beside " << window->currentFile().toStdString();
            continue;
        }
        const QString saved = path(QStringLiteral("saved%1.vn-qv").arg(++saves));
        ModalAnswers answers({ModalAnswers::chooseFile(saved), ModalAnswers::press(QMessageBox::Ok)});
        EXPECT_TRUE(window->on_actionSave_triggered());
        EXPECT_EQ(answers.answered, 1) << answers.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(window->currentFile(), saved);
        window->on_actionNew_triggered();
    }
    ::dup2(input, 0);
    ::close(input);
    ::close(descriptor);
}

// A file name whose bytes are no UTF-8 text, named on the command line, opens: the bytes reach the file.
TEST_F(FileCommandsTest, ANameThatIsNoUtf8TextOpensFromTheCommandLine)
{
    const QByteArray name = savedUnderANameThatIsNoText();
    ASSERT_FALSE(name.isEmpty());
    const char* const argv[] = {"solvenna-ridoreva", name.constData()};
    const QStringList arguments = commandLineArguments(2, argv);
    ASSERT_EQ(arguments.size(), 2);
    ModalAnswers none({ModalAnswers::reject()});
    EXPECT_TRUE(window->loadDoc(arguments.at(1)));
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(document().generators().count(), 1);
    const char* const plain[] = {"solvenna-ridoreva", "plain.vn-qv"};
    EXPECT_EQ(commandLineArguments(2, plain),
              (QStringList{QStringLiteral("solvenna-ridoreva"), QStringLiteral("plain.vn-qv")}));
}

// The program itself, started with a file name whose bytes are no UTF-8 text, opens that file: its log says
// that it loads it, not that the file could not be opened. The program runs with a home of its own and no
// check for notifications, and is ended once it has told.
TEST_F(FileCommandsTest, TheProgramOpensANameThatIsNoUtf8TextFromItsCommandLine)
{
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../solvenna-ridoreva"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "the program is not built: " << program.toStdString();
    const QByteArray name = savedUnderANameThatIsNoText();
    ASSERT_FALSE(name.isEmpty());

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = QDir(home.path()).filePath(QStringLiteral(".config"));
    const QString data = QDir(home.path()).filePath(QStringLiteral(".local"));
    const QString settingsFile =
        QDir(config).filePath(QCoreApplication::organizationName() + QLatin1Char('/') +
                              QCoreApplication::applicationName() + QStringLiteral(".conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).path()));
    {
        QFile settings(settingsFile);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Defaults]\nShowNotifications=0\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                       QDir(home.path()).filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The name's bytes cannot pass through text: the shell makes them from its escapes.
    environment.insert(QStringLiteral("VN_PROGRAM"), program);
    environment.insert(QStringLiteral("VN_FOLDER"), folder.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$VN_PROGRAM\" \"$VN_FOLDER/$(printf 'caf\\351\\377.vn-qv')\"")});
    ASSERT_TRUE(child.waitForStarted(vnWaitLimitMs));
    const auto end = qScopeGuard([&] {
        child.kill();
        child.waitForFinished(vnWaitLimitMs);
    });
    const auto logText = [&] {
        QByteArray text;
        for (QDirIterator it(data, {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile log(it.next());
            if (log.open(QIODevice::ReadOnly))
                text += log.readAll();
        }
        return text;
    };
    QByteArray told;
    EXPECT_TRUE(vnWaitUntil([&] {
        told = logText();
        return told.contains("Loading from file") || told.contains("Could not open file") ||
               child.state() == QProcess::NotRunning;
    })) << "the program never told of the file";
    EXPECT_TRUE(told.contains("Loading from file")) << told.toStdString() << child.readAll().toStdString();
    EXPECT_FALSE(told.contains("Could not open file")) << told.toStdString();
}

// The files named on the command line after the first are not opened, and the window says so once.
TEST_F(FileCommandsTest, FurtherFilesOnTheCommandLineAreToldOnce)
{
    addTestSet(2);
    const QString first = path(QStringLiteral("first.vn-qv"));
    ASSERT_TRUE(window->saveDoc(first));
    window->on_actionNew_triggered();
    const QString second = path(QStringLiteral("second.vn-qv"));
    const QString third = path(QStringLiteral("third.vn-qv"));
    window->setCommandLineFiles({first, second, third});
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::press(QMessageBox::Ok)});
    window->winOpenCommandLineFile();
    EXPECT_EQ(window->currentFile(), first);
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("One assignment is open at a time, so only the first file named was "
                                         "opened.  These were not opened:\n\n%1\n%2")
                              .arg(second, third)});
}

// A file name of one long word wraps inside the message boxes that name it, which stay within the screen.
TEST_F(FileCommandsTest, ALongNameWrapsInsideTheMessageBoxes)
{
    addTestSet(2);
    const QString target = path(QString(249, QLatin1Char('w')) + QStringLiteral(".vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString pipe = path(QString(200, QLatin1Char('p')) + QStringLiteral(".vn-qv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QLockFile other(MHeldFile::lockPathFor(target));
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.tryLock(0));
    int widest = 0;
    int screenWidth = 0;
    auto measure = [&](QWidget* dialog) {
        screenWidth = dialog->screen()->availableGeometry().width();
        widest = qMax(widest, dialog->frameGeometry().width());
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        if (QAbstractButton* no = box->button(QMessageBox::No))
            no->click();
        else
            box->button(QMessageBox::Ok)->click();
    };
    struct Row
    {
        const char* name;
        QString file;
    };
    const Row rows[] = {
        {"the question about a file another window holds", target},
        {"the refusal of what is not a file", pipe},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        widest = 0;
        ModalAnswers answers({measure});
        EXPECT_FALSE(window->loadDoc(row.file));
        ASSERT_EQ(answers.answered, 1);
        EXPECT_LE(widest, screenWidth) << "the box is wider than the screen";
        // What a teacher copies from the box still holds the whole name.
        EXPECT_TRUE(QString(answers.texts.first()).remove(QChar(0x200B)).contains(row.file));
    }
}

// A save cannot replace a file that another is mounted on (a bind mount), and says so in words. Only root may
// mount one.
TEST_F(FileCommandsTest, SavingOverAMountedFileSaysSoInWords)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file";
    addTestSet(2);
    const QString source = path(QStringLiteral("source.vn-qv"));
    const QString target = path(QStringLiteral("mounted.vn-qv"));
    ASSERT_TRUE(window->saveDoc(source));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QByteArray point = QFile::encodeName(target);
    if (::mount(QFile::encodeName(source).constData(), point.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no file can be mounted here";
    struct Unmount
    {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{point};
    {
        ModalAnswers none({ModalAnswers::reject()});
        ASSERT_TRUE(window->loadDoc(target));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    }
    addTestSet(1);
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::reject()});
    EXPECT_FALSE(window->saveDoc(target));
    EXPECT_EQ(
        answers.texts.join(QStringLiteral(" | ")).toStdString(),
        QStringLiteral("Could not write to file %1\n\nAnother file or folder is mounted on this name, so "
                       "the file cannot be replaced here.  You can save the assignment under another name.")
            .arg(target)
            .toStdString());
    window->on_actionNew_triggered();
}

// The lock is named after the file a name leads to: a window holding a file is seen by another through a
// link to it, and opening the file under another of its names (a link, a hard link, the path the other way
// round) in the window that holds it asks nothing.
TEST_F(FileCommandsTest, AFileHeldUnderOneNameIsHeldUnderItsOtherNames)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("big.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    const QString link = path(QStringLiteral("link.vn-qv"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString hard = path(QStringLiteral("hard.vn-qv"));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(hard).constData()), 0);
    EXPECT_EQ(MHeldFile::lockPathFor(link), MHeldFile::lockPathFor(target));

    MHeldFile other;
    const MHeldFile::Holder holder = other.holderOf(link);
    EXPECT_EQ(holder.kind, MHeldFile::Holder::Kind::otherWindow);
    EXPECT_EQ(holder.process, QCoreApplication::applicationPid());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral(".link.vn-qv.lock"))));

    const QString roundabout = path(QStringLiteral("sub/../big.vn-qv"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("sub"))));
    for (const QString& name : {link, roundabout, hard}) {
        SCOPED_TRACE(name.toStdString());
        ModalAnswers none({ModalAnswers::reject()});
        EXPECT_TRUE(window->loadDoc(name));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(window->currentFile(), name);
    }
}

namespace {

// Runs in another working folder while in scope.
class FilesWorkingFolder
{
public:
    explicit FilesWorkingFolder(const QString& folder)
        : m_before(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~FilesWorkingFolder() { QDir::setCurrent(m_before); }
    FilesWorkingFolder(const FilesWorkingFolder&) = delete;
    FilesWorkingFolder& operator=(const FilesWorkingFolder&) = delete;

private:
    QString m_before;
};

} // namespace

// The recent files hold one entry per file, by the path its names lead to, and so do lists stored before.
TEST_F(FileCommandsTest, OneFileIsOneRecentEntryHoweverItIsNamed)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("unit.vn-qv"));
    const QString second = path(QStringLiteral("second.vn-qv"));
    ASSERT_TRUE(window->saveDoc(second));
    ASSERT_TRUE(window->saveDoc(target));
    const QString link = path(QStringLiteral("link.vn-qv"));
    ASSERT_TRUE(QFile::link(target, link));
    window->on_actionNew_triggered();
    const QString entry = QFileInfo(target).canonicalFilePath();
    const QString secondEntry = QFileInfo(second).canonicalFilePath();
    {
        FilesWorkingFolder working(folder.path());
        for (const QString& name : {QStringLiteral("unit.vn-qv"), target, link}) {
            SCOPED_TRACE(name.toStdString());
            ModalAnswers none({ModalAnswers::reject()});
            EXPECT_TRUE(window->loadDoc(name));
            EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(window->recentFiles(), (QStringList{entry, secondEntry}));
        }
    }
    QSettings().setValue(QStringLiteral("recentFiles"),
                         QStringList{link, second, path(QStringLiteral("./unit.vn-qv")), target});
    window->loadSettings();
    EXPECT_EQ(window->recentFiles(), (QStringList{entry, secondEntry}));
}

// Save As onto a file whose lock cannot be checked asks first, and on Yes takes the lock as Open does.
TEST_F(FileCommandsTest, SaveAsOverALockThatCannotBeCheckedTakesItOnYes)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("taken.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    addTestSet(1);
    const QString lockPath = MHeldFile::lockPathFor(target);
    ASSERT_TRUE(QFile(lockPath).open(QIODevice::WriteOnly));
    ModalAnswers answers({chooseLater(target), ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject(),
                          ModalAnswers::reject()});
    EXPECT_TRUE(window->on_actionSaveAs_triggered());
    EXPECT_EQ(
        answers.texts,
        QStringList{filesUncheckedText.arg(target) +
                    QStringLiteral("\n\nWhat one window saves replaces what the other saved.  Do you want "
                                   "to replace it?")});
    EXPECT_EQ(window->currentFile(), target);
    EXPECT_EQ(filesLockHolder(lockPath), QCoreApplication::applicationPid()) << "the lock was not taken";
    window->on_actionNew_triggered();
    EXPECT_FALSE(QFile::exists(lockPath));
}

// A name near the longest a folder takes gets a lock named shorter, its own for the file, that another
// window sees, and a stale one there is taken over through the lock that guards its removal; two long names
// alike in their first 200 bytes get two locks.
TEST_F(FileCommandsTest, ALongNameGetsALockAnotherWindowSees)
{
    addTestSet(2);
    const QString extension = QStringLiteral(".vn-qv");
    const qint64 ended = filesEndedProcess();
    struct Row
    {
        const char* name;
        QString fileName;
    };
    const Row rows[] = {
        {"242 bytes, the longest whose lock keeps it whole", QString(236, QLatin1Char('d')) + extension},
        {"249 bytes, whose lock would be 255 bytes kept whole", QString(243, QLatin1Char('e')) + extension},
        {"250 bytes", QString(244, QLatin1Char('a')) + extension},
        {"255 bytes", QString(249, QLatin1Char('b')) + extension},
        {"250 bytes of two-byte letters", QString(122, QChar(0xE9)) + extension},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString target = path(row.fileName);
        const QString lockPath = MHeldFile::lockPathFor(target);
        EXPECT_LE(QFile::encodeName(QFileInfo(lockPath).fileName() + QStringLiteral(".rmlock")).size(), 255);
        ModalAnswers none({ModalAnswers::reject()});
        ASSERT_TRUE(window->saveDoc(target));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(QFile::exists(lockPath));
        EXPECT_EQ(MHeldFile().holderOf(target).kind, MHeldFile::Holder::Kind::otherWindow);
        window->on_actionNew_triggered();
        EXPECT_FALSE(QFile::exists(lockPath));

        filesWriteLock(lockPath, ended, QSysInfo::machineHostName());
        ModalAnswers stale({ModalAnswers::reject()});
        EXPECT_TRUE(window->loadDoc(target));
        EXPECT_TRUE(stale.texts.isEmpty()) << stale.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(filesLockHolder(lockPath), QCoreApplication::applicationPid()) << "the stale lock was kept";
        window->on_actionNew_triggered();
    }
    EXPECT_NE(MHeldFile::lockPathFor(path(QString(230, QLatin1Char('c')) + QStringLiteral("1") + extension)),
              MHeldFile::lockPathFor(path(QString(230, QLatin1Char('c')) + QStringLiteral("2") + extension)));
}

// A socket named to open is not a file, as a pipe is not; a file that may not be written says so in a
// sentence.
TEST_F(FileCommandsTest, ASocketIsNotAFileAndAnUnwritableFileIsSaidInASentence)
{
    const QString socketPath = path(QStringLiteral("socket.vn-qv"));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(encoded.size()), sizeof(address.sun_path));
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    {
        ModalAnswers answers({ModalAnswers::reject()});
        EXPECT_FALSE(window->loadDoc(socketPath));
        EXPECT_EQ(
            answers.texts,
            QStringList{
                QStringLiteral("Could not open file %1\n\nsocket.vn-qv is not a file.").arg(socketPath)});
    }
    ::close(socket);

    addTestSet(2);
    const QString kept = path(QStringLiteral("kept.vn-qv"));
    ASSERT_TRUE(window->saveDoc(kept));
    ReadOnlyFile readOnly(kept);
    if (!readOnly.holds())
        GTEST_SKIP() << "this user can write any file here";
    addTestSet(1);
    ModalAnswers answers({ModalAnswers::reject()});
    EXPECT_FALSE(window->saveDoc(kept));
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("Could not write to file %1\n\nExisting file %1 is not "
                                         "writable.")
                              .arg(kept)});
}

namespace {

// What a name leads to, as its file type bits; 0 when it leads nowhere.
mode_t filesKindOf(const QString& name)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

QString filesHeldText(const QString& target)
{
    return QStringLiteral("%1 is open in another window of Solvenna Ridoreva (process %2 on %3).\n\nWhat one "
                          "window saves replaces what the other saved.  Do you want to replace it?")
        .arg(target)
        .arg(QCoreApplication::applicationPid())
        .arg(QSysInfo::machineHostName());
}

} // namespace

// Save As and Save replace only a regular file: a link named like an assignment that leads to a pipe or to
// a device (one of the test's own, made as root) is refused in the words an opening uses, with no question
// about replacing it, and stays what it was.
TEST_F(FileCommandsTest, SavingOntoALinkToWhatIsNotAFileIsRefused)
{
    addTestSet(2);
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString toPipe = path(QStringLiteral("quiz.vn-qv"));
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    const QString device = path(QStringLiteral("device"));
    const bool madeDevice =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const QString toDevice = path(QStringLiteral("test.vn-qv"));
    ASSERT_TRUE(QFile::link(device, toDevice));
    struct Row
    {
        const char* name;
        QString target;
        mode_t kind;
        bool saveAs;
    };
    const Row rows[] = {
        {"Save As onto a link to a pipe", toPipe, S_IFIFO, true},
        {"a save onto a link to a pipe", toPipe, S_IFIFO, false},
        {"Save As onto a link to a device", toDevice, S_IFCHR, true},
        {"a save onto a link to a device", toDevice, S_IFCHR, false},
        {"Save As of a name written as a link to a pipe", path(QStringLiteral("quiz.old")), S_IFIFO, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.kind == S_IFCHR && !madeDevice)
            continue;
        const QString written = row.target.endsWith(QStringLiteral(".old")) ? toPipe : row.target;
        const QString refusal = QStringLiteral("Could not write to file %1\n\n%2 is not a file.")
                                    .arg(written, QFileInfo(written).fileName());
        if (row.saveAs) {
            // The refusal keeps the dialog open for another name.
            ModalAnswers answers({chooseLater(row.target), ModalAnswers::reject(), ModalAnswers::reject()});
            EXPECT_FALSE(window->on_actionSaveAs_triggered());
            EXPECT_EQ(answers.texts, QStringList{refusal});
        } else {
            ModalAnswers answers({ModalAnswers::reject()});
            EXPECT_FALSE(window->saveDoc(row.target));
            EXPECT_EQ(answers.texts, QStringList{refusal});
        }
        EXPECT_EQ(filesKindOf(written), row.kind) << "the node was replaced";
        EXPECT_TRUE(QFileInfo(written).isSymLink());
        EXPECT_TRUE(window->currentFile().isEmpty());
        EXPECT_TRUE(window->isWindowModified());
    }
    if (!madeDevice)
        std::printf("[ NOTE     ] no device could be made here: only the other rows ran\n");
}

// The question about a file another window holds is asked for the name a save writes: Save As of a name
// whose extension changes, and Save of an opened file of the older format, whose new name is held.
TEST_F(FileCommandsTest, TheHeldFileQuestionIsAskedForTheNameWritten)
{
    addTestSet(2);
    const QString taken = path(QStringLiteral("taken.vn-qv"));
    ASSERT_TRUE(window->saveDoc(taken));
    const QByteArray takenBytes = readBytes(taken);
    // An assignment of the older format whose new name is taken.
    const QString older = path(QStringLiteral("taken.qv"));
    ASSERT_TRUE(QFile::copy(taken, older));
    window->on_actionNew_triggered();
    QLockFile other(MHeldFile::lockPathFor(taken));
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.tryLock(0));
    const QString newFormat = QStringLiteral("This file is being saved in a new format with the extension "
                                             "'vn-qv'.");

    addTestSet(1);
    {
        SCOPED_TRACE("Save As \"taken.old\", declined");
        // No leaves the dialog open, so that another name can be chosen.
        bool dialogStillOpen = false;
        ModalAnswers answers({chooseLater(path(QStringLiteral("taken.old"))),
                              ModalAnswers::press(QMessageBox::No), [&](QWidget* dialog) {
                                  dialogStillOpen = qobject_cast<QFileDialog*>(dialog) != nullptr;
                                  ModalAnswers::reject()(dialog);
                              }});
        EXPECT_FALSE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(answers.texts, QStringList{filesHeldText(taken)});
        EXPECT_TRUE(dialogStillOpen) << "the question came after the dialog had closed";
        EXPECT_EQ(readBytes(taken), takenBytes);
    }
    {
        SCOPED_TRACE("Save of the opened \"taken.qv\", declined");
        {
            ModalAnswers none({ModalAnswers::reject()});
            ASSERT_TRUE(window->loadDoc(older));
            EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        }
        addTestSet(1);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::No)});
        EXPECT_FALSE(window->on_actionSave_triggered());
        EXPECT_EQ(answers.texts, QStringList{filesHeldText(taken)});
        EXPECT_EQ(readBytes(taken), takenBytes);
        EXPECT_EQ(window->currentFile(), older);
    }
    {
        SCOPED_TRACE("Save of the opened \"taken.qv\", replaced");
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()});
        EXPECT_TRUE(window->on_actionSave_triggered());
        EXPECT_EQ(answers.texts, (QStringList{filesHeldText(taken), newFormat}));
        EXPECT_NE(readBytes(taken), takenBytes);
        EXPECT_EQ(window->currentFile(), taken);
        EXPECT_TRUE(other.isLocked());
    }
    {
        SCOPED_TRACE("Save As \"taken.old\", replaced");
        addTestSet(1);
        const QByteArray before = readBytes(taken);
        ModalAnswers answers({chooseLater(path(QStringLiteral("taken.old"))),
                              ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()});
        EXPECT_TRUE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(answers.texts, (QStringList{filesHeldText(taken), newFormat}));
        EXPECT_NE(readBytes(taken), before);
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("taken.old"))));
    }
}

// Where flock does not answer (a disk without its lock service, or one that takes exclusive locks only on
// writable descriptors), a crashed window's lock is still cleared without a word, and a lock whose window may
// still run is asked about in words that say it cannot be checked, and taken on Yes.
TEST_F(FileCommandsTest, WhereFlockFailsAStaleLockIsClearedAndALiveOneIsSaidToBeUnchecked)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("network.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const qint64 ended = filesEndedProcess();
    ASSERT_GT(ended, 0);
    const FilesIdleChild running;
    ASSERT_GT(running.process(), 0);
    const QString host = QSysInfo::machineHostName();
    const qint64 self = QCoreApplication::applicationPid();
    struct Row
    {
        const char* name;
        MHeldFile::FlockCall flock;
        qint64 process;
        QStringList texts;
    };
    const QString openToo = QStringLiteral("\n\nWhat one window saves replaces what the other saved.  Do you "
                                           "want to open it here too?");
    const Row rows[] = {
        {"no lock service, a crashed window's lock", filesFlockWithoutLocks, ended, {}},
        {"no lock service, a running window's lock",
         filesFlockWithoutLocks,
         running.process(),
         {filesUncheckableText.arg(target).arg(running.process()).arg(host) + openToo}},
        {"exclusive locks on writable descriptors only, a crashed window's lock",
         filesFlockOfANetworkDisk,
         ended,
         {}},
    };
    const auto restored = qScopeGuard([] { MHeldFile::setFlockCall(nullptr); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHeldFile::setFlockCall(row.flock);
        filesWriteLock(lockPath, row.process, host);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()});
        EXPECT_TRUE(window->loadDoc(target));
        EXPECT_EQ(answers.texts, row.texts);
        EXPECT_EQ(window->currentFile(), target);
        EXPECT_EQ(filesLockHolder(lockPath), self) << "the lock was not taken";
        window->on_actionNew_triggered();
        EXPECT_FALSE(QFile::exists(lockPath));
        MHeldFile::setFlockCall(nullptr);
    }
}

// A lock file copied from a running window (a folder copied while the file was open) names a process of
// this program that does not hold it: no flock keeps it, so it is stale and taken over without a word.
TEST_F(FileCommandsTest, ALockCopiedFromARunningWindowIsStale)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("copied.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString lockPath = MHeldFile::lockPathFor(target);
    const FilesIdleChild running;
    ASSERT_GT(running.process(), 0);
    filesWriteLock(lockPath, running.process(), QSysInfo::machineHostName());
    EXPECT_EQ(MHeldFile().holderOf(target).kind, MHeldFile::Holder::Kind::nobody);
    ModalAnswers none({ModalAnswers::reject()});
    EXPECT_TRUE(window->loadDoc(target));
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(filesLockHolder(lockPath), QCoreApplication::applicationPid()) << "the copied lock was kept";
}

// A file whose path leaves no room for its lock's (4,092 bytes) has no lock and gets none: it opens with no
// question about another window, told once that its path is too long for a lock, and every box it shows,
// on opening and on saving, fits on the screen with its buttons.
TEST_F(FileCommandsTest, APathTooLongForALockOpensWithoutAQuestionInBoxesThatFit)
{
    addTestSet(2);
    const QString source = path(QStringLiteral("source.vn-qv"));
    ASSERT_TRUE(window->saveDoc(source));
    const QByteArray bytes = readBytes(source);
    window->on_actionNew_triggered();
    QString deep = folder.path();
    const QString fileName = QStringLiteral("long.vn-qv");
    constexpr int wanted = 4092;
    while (QFile::encodeName(deep).size() + 1 + fileName.size() + 201 <= wanted)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    deep += QLatin1Char('/') +
            QString(wanted - QFile::encodeName(deep).size() - 2 - fileName.size(), QLatin1Char('e'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString target = deep + QLatin1Char('/') + fileName;
    ASSERT_EQ(QFile::encodeName(target).size(), wanted);
    writeBytes(target, bytes);

    QStringList tooTall;
    auto measure = [&](QWidget* dialog) {
        const QRect screen = dialog->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        if (frame.height() > screen.height() || frame.width() > screen.width())
            tooTall.append(QStringLiteral("%1x%2 on %3x%4")
                               .arg(frame.width())
                               .arg(frame.height())
                               .arg(screen.width())
                               .arg(screen.height()));
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        box->escapeButton() ? box->escapeButton()->click() : box->reject();
    };
    {
        ModalAnswers answers({measure, measure});
        EXPECT_TRUE(window->loadDoc(target));
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.first().startsWith(QStringLiteral("The path of ")))
            << answers.texts.first().left(300).toStdString();
        EXPECT_TRUE(answers.texts.first().contains(QStringLiteral("is too long for a lock file beside it")));
        EXPECT_EQ(window->currentFile(), target);
    }
    {
        // Written in place: the save's temporary file has no room beside it either.
        addTestSet(1);
        ModalAnswers answers({measure});
        EXPECT_TRUE(window->saveDoc(target));
        EXPECT_TRUE(answers.texts.isEmpty())
            << answers.texts.join(QStringLiteral(" | ")).left(400).toStdString();
        EXPECT_FALSE(window->isWindowModified());
    }
    {
        ModalAnswers answers({measure});
        ASSERT_TRUE(QFile::remove(target));
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        EXPECT_FALSE(window->loadDoc(target));
        EXPECT_EQ(answers.answered, 1);
    }
    EXPECT_TRUE(tooTall.isEmpty()) << tooTall.join(QStringLiteral(", ")).toStdString();
}

namespace {

// Looks at files as another user, on this thread, while in scope: the system's checks of permission take
// that user's side (root's power over files goes with it).
class FilesAsUser
{
public:
    explicit FilesAsUser(uid_t user) { ::setfsuid(user); }
    ~FilesAsUser() { ::setfsuid(::geteuid()); }
    FilesAsUser(const FilesAsUser&) = delete;
    FilesAsUser& operator=(const FilesAsUser&) = delete;
};

} // namespace

// In a shared folder (mode 1777, a class share), another user's lock that this user may not read is perhaps
// an open window's: the question and the notice that no lock could be made say that, not that a window left
// it behind. Only root can play both users.
TEST_F(FileCommandsTest, AnotherUsersUnreadableLockInASharedFolderIsPerhapsAnOpenWindows)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can look at a lock as another user";
    addTestSet(2);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    const QString target = path(QStringLiteral("class.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    const QString lockPath = MHeldFile::lockPathFor(target);
    filesWriteLock(lockPath, filesEndedProcess(), QSysInfo::machineHostName());
    constexpr uid_t otherUser = 4321;
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(lockPath).constData(), otherUser, otherUser), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), 0600), 0);
    const QByteArray lockBytes = readBytes(lockPath);
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()});
    {
        FilesAsUser asNobody(nobody);
        const int lock = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY);
        const int file = ::open(QFile::encodeName(target).constData(), O_RDONLY);
        const bool reachable = lock < 0 && errno == EACCES && file >= 0;
        ::close(lock);
        ::close(file);
        if (!reachable)
            GTEST_SKIP() << "the other user's view of the folder cannot be played here";
        EXPECT_TRUE(window->loadDoc(target));
    }
    const QString name = QFileInfo(lockPath).fileName();
    EXPECT_EQ(
        answers.texts,
        (QStringList{QStringLiteral("%1 has another user's lock, perhaps of an open window of Solvenna "
                                    "Ridoreva, which this user may not read.\n\nWhat one window saves "
                                    "replaces what the other saved.  Do you want to open it here too?")
                         .arg(target),
                     QStringLiteral("%1: the lock file \"%2\" is another user's lock, perhaps of an open "
                                    "window, which only that user may remove in this folder, so another "
                                    "window of Solvenna Ridoreva that opens the file will not be "
                                    "noticed.  What one window saves replaces what the other saved.")
                         .arg(target, name)}));
    EXPECT_EQ(window->currentFile(), target);
    EXPECT_EQ(readBytes(lockPath), lockBytes) << "the other user's lock changed";
}

// A file of two names (hard links) keeps both when saved through either: both read what was saved last, and
// stay one file.
TEST_F(FileCommandsTest, SavingThroughAHardLinkKeepsBothNamesAlike)
{
    addTestSet(2);
    const QString first = path(QStringLiteral("first.vn-qv"));
    ASSERT_TRUE(window->saveDoc(first));
    const QString second = path(QStringLiteral("second.vn-qv"));
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    const auto inodeOf = [](const QString& name) {
        struct stat status
        {
        };
        return ::stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t inode = inodeOf(first);
    for (const QString& name : {second, first}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray before = readBytes(name);
        ModalAnswers none({ModalAnswers::reject()});
        ASSERT_TRUE(window->loadDoc(name));
        addTestSet(1);
        ASSERT_TRUE(window->saveDoc(name));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_NE(readBytes(name), before);
        EXPECT_EQ(readBytes(first), readBytes(second)) << "the other name kept the old assignment";
        EXPECT_EQ(inodeOf(first), inode);
        EXPECT_EQ(inodeOf(second), inode);
    }
}

// A file whose name is no text, opened from the command line, is saved through Save As, which says that the
// name cannot be kept and opens in the file's own folder with what can be kept of the name.
TEST_F(FileCommandsTest, SaveAsOfANameThatIsNoTextOpensInItsFolder)
{
    const QByteArray name = savedUnderANameThatIsNoText();
    ASSERT_FALSE(name.isEmpty());
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    window->setCurrentFile(QDir(elsewhere).filePath(QStringLiteral("other.vn-qv")));
    window->setCurrentFile(QString());
    const char* const argv[] = {"solvenna-ridoreva", name.constData()};
    const QStringList arguments = commandLineArguments(2, argv);
    ASSERT_EQ(arguments.size(), 2);
    {
        ModalAnswers none({ModalAnswers::reject()});
        ASSERT_TRUE(window->loadDoc(arguments.at(1)));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    }
    QString shownFolder;
    QString shownName;
    auto look = [&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        shownFolder = files->directory().absolutePath();
        const QStringList selected = files->selectedFiles();
        shownName = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        files->reject();
    };
    ModalAnswers answers({ModalAnswers::reject(), look});
    EXPECT_FALSE(window->on_actionSave_triggered());
    EXPECT_EQ(
        answers.texts,
        QStringList{QStringLiteral("The name of %1 is no text that a file can be saved under here, so it "
                                   "cannot be kept: the assignment is saved in its folder under a name "
                                   "you choose.")
                        .arg(QStringLiteral("caf\\xE9\\xFF.vn-qv"))});
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(shownName, QStringLiteral("caf.vn-qv"));
}

// Ctrl+S onto a name that has since become a pipe, a socket, a folder or a device is refused at once, in
// the words an opening uses, with no question before it about the file having changed on disk.
TEST_F(FileCommandsTest, SavingANameThatIsNoLongerAFileIsRefusedBeforeAnyQuestion)
{
    const QString target = path(QStringLiteral("became.vn-qv"));
    struct Row
    {
        const char* name;
        std::function<bool()> make;
    };
    const QByteArray encoded = QFile::encodeName(target);
    int socket = -1;
    const Row rows[] = {
        {"a pipe", [&] { return ::mkfifo(encoded.constData(), 0600) == 0; }},
        {"a folder", [&] { return QDir().mkdir(target); }},
        {"a socket",
         [&] {
             socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (socket < 0 || size_t(encoded.size()) >= sizeof(address.sun_path))
                 return false;
             std::copy(encoded.begin(), encoded.end(), address.sun_path);
             return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
         }},
        {"a device", [&] { return ::mknod(encoded.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        addTestSet(2);
        ASSERT_TRUE(window->saveDoc(target));
        addTestSet(1);
        ASSERT_TRUE(QFile::remove(target));
        if (!row.make()) {
            std::printf("[ NOTE     ] %s cannot be made here\n", row.name);
            continue;
        }
        const mode_t kind = filesKindOf(target);
        ModalAnswers answers({ModalAnswers::reject(), ModalAnswers::reject()});
        EXPECT_FALSE(window->on_actionSave_triggered());
        EXPECT_EQ(
            answers.texts,
            QStringList{
                QStringLiteral("Could not write to file %1\n\nbecame.vn-qv is not a file.").arg(target)});
        EXPECT_EQ(filesKindOf(target), kind) << "what the name leads to was replaced";
        EXPECT_EQ(window->currentFile(), target);
        EXPECT_TRUE(window->isWindowModified());
        if (socket >= 0)
            ::close(socket);
        socket = -1;
        if (QFileInfo(target).isDir())
            QDir().rmdir(target);
        else
            ::unlink(encoded.constData());
    }
}

// A save onto a full disk says so in this program's words, and what was kept: the old file, byte for byte.
// Only root can mount the small disk.
TEST_F(FileCommandsTest, ASaveOntoAFullDiskSaysSoAndKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a small disk";
    const QString disk = path(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(disk));
    const QByteArray point = QFile::encodeName(disk);
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no disk can be mounted here";
    struct Unmount
    {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{point};
    addTestSet(2);
    const QString target = QDir(disk).filePath(QStringLiteral("unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    const QByteArray before = readBytes(target);
    {
        // The rest of the disk, a block at a time until it takes no more.
        QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        for (int turn = 0; turn < 1024 && filler.write(block) == block.size(); ++turn) {
        }
    }
    addTestSet(1);
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::reject()});
    EXPECT_FALSE(window->saveDoc(target));
    EXPECT_EQ(answers.texts.join(QStringLiteral(" | ")).toStdString(),
              QStringLiteral("Could not write to file %1\n\nThe disk is full: unit.vn-qv was left as it was.")
                  .arg(target)
                  .toStdString());
    EXPECT_EQ(readBytes(target), before);
    EXPECT_TRUE(window->isWindowModified());
    window->on_actionNew_triggered();
}

namespace {

// The question before a file of other names (hard links) at target is replaced.
QString otherNamesQuestion(const QString& target)
{
    return QStringLiteral("%1 already exists and has other names (hard links), under which another window of "
                          "Solvenna Ridoreva may have it open.\n\nWhat one window saves replaces what the "
                          "other saved.  Do you want to replace it?")
        .arg(target);
}

} // namespace

// Save As onto a file of other names (hard links) says so before it replaces it, for another window may
// hold it under one of them, which its lock does not tell; No keeps the dialog open for another name.
TEST_F(FileCommandsTest, SaveAsOntoAFileOfOtherNamesSaysAnotherWindowMayHoldIt)
{
    addTestSet(2);
    const QString first = path(QStringLiteral("first.vn-qv"));
    ASSERT_TRUE(window->saveDoc(first));
    const QString second = path(QStringLiteral("second.vn-qv"));
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    window->on_actionNew_triggered();
    // Another window holds it under its first name.
    QLockFile other(MHeldFile::lockPathFor(first));
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.tryLock(0));
    const QByteArray before = readBytes(first);
    const QString question = otherNamesQuestion(second);
    addTestSet(1);
    {
        SCOPED_TRACE("declined");
        bool dialogStillOpen = false;
        ModalAnswers answers(
            {chooseLater(second), ModalAnswers::press(QMessageBox::No), [&](QWidget* dialog) {
                 dialogStillOpen = qobject_cast<QFileDialog*>(dialog) != nullptr;
                 ModalAnswers::reject()(dialog);
             }});
        EXPECT_FALSE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(answers.texts, QStringList{question});
        EXPECT_TRUE(dialogStillOpen);
        EXPECT_EQ(readBytes(first), before);
    }
    {
        SCOPED_TRACE("replaced");
        ModalAnswers answers(
            {chooseLater(second), ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()});
        EXPECT_TRUE(window->on_actionSaveAs_triggered());
        EXPECT_EQ(answers.texts, QStringList{question});
        EXPECT_NE(readBytes(second), before);
        EXPECT_EQ(readBytes(first), readBytes(second));
    }
}

// Save of an opened file of the older format, whose new name is a file of other names (hard links), asks
// the same question for the name it writes instead of only whether to replace it; Yes replaces it under
// every name.
TEST_F(FileCommandsTest, SaveInTheNewFormatOntoAFileOfOtherNamesSaysAnotherWindowMayHoldIt)
{
    addTestSet(2);
    const QString held = path(QStringLiteral("held.vn-qv"));
    ASSERT_TRUE(window->saveDoc(held));
    const QString newName = path(QStringLiteral("unit.vn-qv"));
    ASSERT_EQ(::link(QFile::encodeName(held).constData(), QFile::encodeName(newName).constData()), 0);
    const QString older = path(QStringLiteral("unit.qv"));
    ASSERT_TRUE(QFile::copy(held, older));
    window->on_actionNew_triggered();
    // Another window holds it under its other name.
    QLockFile other(MHeldFile::lockPathFor(held));
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.tryLock(0));
    const QByteArray before = readBytes(held);
    {
        ModalAnswers none({ModalAnswers::reject()});
        ASSERT_TRUE(window->loadDoc(older));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    }
    addTestSet(1);
    {
        SCOPED_TRACE("declined");
        ModalAnswers answers({ModalAnswers::press(QMessageBox::No), ModalAnswers::reject()});
        EXPECT_FALSE(window->on_actionSave_triggered());
        EXPECT_EQ(answers.texts, QStringList{otherNamesQuestion(newName)});
        EXPECT_EQ(readBytes(held), before);
        EXPECT_EQ(window->currentFile(), older);
        EXPECT_TRUE(window->isWindowModified());
    }
    {
        SCOPED_TRACE("replaced");
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Yes), ModalAnswers::reject()});
        EXPECT_TRUE(window->on_actionSave_triggered());
        EXPECT_EQ(answers.texts,
                  (QStringList{otherNamesQuestion(newName),
                               QStringLiteral("This file is being saved in a new format with the extension "
                                              "'vn-qv'.")}));
        EXPECT_NE(readBytes(newName), before);
        EXPECT_EQ(readBytes(held), readBytes(newName));
        EXPECT_EQ(window->currentFile(), newName);
    }
}

// A file that its user may write but not read, of two names, is saved again: it is replaced, as a file that
// cannot be read back cannot be written over and put back, and the teacher is told that its other names
// keep the old assignment. Only root can play the user that may not read it.
TEST_F(FileCommandsTest, AFileOfTwoNamesThatMayNotBeReadIsReplacedAndSaysSo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can play a user that may not read a file";
    constexpr uid_t nobody = 65534;
    addTestSet(2);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString target = path(QStringLiteral("unread.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    window->on_actionNew_triggered();
    const QString second = path(QStringLiteral("other-name.vn-qv"));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0200), 0);
    const QByteArray before = readBytes(second);
    addTestSet(3);
    {
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok), ModalAnswers::reject()});
        FilesAsUser asNobody(nobody);
        const int probe = ::open(QFile::encodeName(target).constData(), O_RDONLY);
        ::close(probe);
        if (probe >= 0)
            GTEST_SKIP() << "the user that may not read the file cannot be played here";
        EXPECT_TRUE(window->saveDoc(target));
        EXPECT_EQ(answers.texts.join(QStringLiteral(" | ")).toStdString(),
                  QStringLiteral("%1 may be written but not read, so it was replaced: its other names (hard "
                                 "links) keep the old assignment.")
                      .arg(target)
                      .toStdString());
    }
    EXPECT_EQ(readBytes(second), before);
    MDocument reread;
    ASSERT_TRUE(reread.load(target));
    EXPECT_EQ(reread.generators().count(), document().generators().count());
    struct stat status
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode_t(0200));
    {
        SCOPED_TRACE("saved again, as the file it now holds");
        addTestSet(1);
        ModalAnswers none({ModalAnswers::reject(), ModalAnswers::reject()});
        FilesAsUser asNobody(nobody);
        EXPECT_TRUE(window->on_actionSave_triggered());
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    }
}

// A save killed before its last step leaves its temporary file beside the document: the next save of that
// document removes it, while the leftovers of other files (younger than a day) and a temporary file that a
// save still writes stay.
TEST_F(FileCommandsTest, TheNextSaveOfADocumentRemovesItsOwnLeftoverTemporaryFile)
{
    addTestSet(2);
    const QString target = path(QStringLiteral("killed.vn-qv"));
    ASSERT_TRUE(window->saveDoc(target));
    const QString leftover = path(QStringLiteral(".killed.vn-qv.vn-save-Ab12Cd"));
    const QString writing = path(QStringLiteral(".killed.vn-qv.vn-save-Zz98Yx"));
    const QString another = path(QStringLiteral(".other.vn-qv.vn-save-Qw34Er"));
    const QDateTime aMinuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QString& name : {leftover, writing, another}) {
        writeBytes(name, QByteArray(30 * 1024, 'x'));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(aMinuteAgo, QFileDevice::FileModificationTime));
    }
    // Another save's, locked as a save keeps it while it writes.
    const int kept = ::open(QFile::encodeName(writing).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(kept, 0);
    ASSERT_EQ(::flock(kept, LOCK_EX | LOCK_NB), 0);
    addTestSet(1);
    ModalAnswers none({ModalAnswers::reject()});
    EXPECT_TRUE(window->on_actionSave_triggered());
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover)) << "the document's own leftover stayed";
    EXPECT_TRUE(QFileInfo::exists(writing)) << "a temporary file a save still writes went";
    EXPECT_TRUE(QFileInfo::exists(another)) << "another file's leftover went";
    ::close(kept);
}

// A name the window holds that has since become a name of another file of several names (a hard link of one
// another window holds) is saved only after the other-names question, whether or not the bytes differ; so is
// Save As onto another name of the window's own file.
TEST_F(FileCommandsTest, SaveOntoANameOfAFileOtherWindowsMayHoldAsksFirst)
{
    addTestSet(2);
    const QString mine = path(QStringLiteral("mine.vn-qv"));
    ASSERT_TRUE(window->saveDoc(mine));
    const QString theirs = path(QStringLiteral("theirs.vn-qv"));
    struct Row
    {
        const char* name;
        bool sameBytes;
    };
    for (const Row& row : {Row{"the bytes differ", false}, Row{"the bytes are the same", true}}) {
        SCOPED_TRACE(row.name);
        writeBytes(theirs, row.sameBytes ? readBytes(mine) : QByteArray("another window's assignment"));
        const QByteArray before = readBytes(theirs);
        MHeldFile other;
        other.hold(theirs, before);
        ASSERT_EQ(::unlink(QFile::encodeName(mine).constData()), 0);
        ASSERT_EQ(::link(QFile::encodeName(theirs).constData(), QFile::encodeName(mine).constData()), 0);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::No), ModalAnswers::reject()});
        EXPECT_FALSE(window->on_actionSave_triggered());
        EXPECT_EQ(answers.texts, QStringList{otherNamesQuestion(mine)});
        EXPECT_EQ(readBytes(theirs), before);
        ASSERT_EQ(::unlink(QFile::encodeName(mine).constData()), 0);
        ASSERT_TRUE(window->saveDoc(mine));
    }
    const QString another = path(QStringLiteral("another name.vn-qv"));
    ASSERT_EQ(::link(QFile::encodeName(mine).constData(), QFile::encodeName(another).constData()), 0);
    const QByteArray before = readBytes(mine);
    addTestSet(1);
    ModalAnswers answers({chooseLater(another), ModalAnswers::press(QMessageBox::No), ModalAnswers::reject(),
                          ModalAnswers::reject()});
    EXPECT_FALSE(window->on_actionSaveAs_triggered());
    EXPECT_EQ(answers.texts, QStringList{otherNamesQuestion(another)});
    EXPECT_EQ(readBytes(mine), before);
}

// A name that leads round a loop of links is refused by Save, Save As and Print to PDF in the words the
// version files' check uses, the links kept; a chain of links is saved through to its file, every link kept.
TEST_F(FileCommandsTest, ALoopOfLinksIsRefusedAndAChainIsFollowed)
{
    addTestSet(2);
    const QString loop = path(QStringLiteral("loop.vn-qv"));
    const QString round = path(QStringLiteral("round.vn-qv"));
    ASSERT_TRUE(QFile::link(round, loop));
    ASSERT_TRUE(QFile::link(loop, round));
    const QString refusal =
        QStringLiteral("Could not write to file %1\n\nThe name leads round a loop of symbolic links.")
            .arg(loop);
    {
        ModalAnswers answers({ModalAnswers::reject()});
        EXPECT_FALSE(window->saveDoc(loop));
        EXPECT_EQ(answers.texts, QStringList{refusal});
    }
    {
        const QString pdf = path(QStringLiteral("loop.pdf"));
        ASSERT_TRUE(QFile::link(loop, pdf));
        ModalAnswers answers({ModalAnswers::reject()});
        EXPECT_FALSE(window->printJobToPdf(pdf, 1, MAnswerFormat::answerSheet, true, false));
        EXPECT_EQ(answers.texts,
                  QStringList{QStringLiteral("Could not write to file %1\n\nThe name leads round a loop of "
                                             "symbolic links.")
                                  .arg(pdf)});
        EXPECT_TRUE(QFileInfo(pdf).isSymLink());
    }
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
    EXPECT_TRUE(QFileInfo(round).isSymLink());

    const QString file = path(QStringLiteral("deep/sub/file.vn-qv"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("deep/sub"))));
    ASSERT_TRUE(window->saveDoc(file));
    const QString first = path(QStringLiteral("first.vn-qv"));
    const auto link = [&](const char* target, const char* name) {
        ASSERT_EQ(::symlink(target, QFile::encodeName(path(QString::fromUtf8(name))).constData()), 0) << name;
    };
    link("second.vn-qv", "first.vn-qv");
    // Through a folder's link, whose ".." the system takes as the folder the link leads to's parent.
    link("deep/sub", "sub");
    link("sub/../third.vn-qv", "second.vn-qv");
    link("sub/file.vn-qv", "deep/third.vn-qv");
    int sets = 0;
    {
        ModalAnswers none({ModalAnswers::reject()});
        ASSERT_TRUE(window->loadDoc(first));
        addTestSet(1);
        sets = document().generators().count();
        EXPECT_TRUE(window->on_actionSave_triggered());
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QStringLiteral(" | ")).toStdString();
    }
    for (const char* name : {"first.vn-qv", "second.vn-qv", "deep/third.vn-qv"})
        EXPECT_TRUE(QFileInfo(path(QString::fromUtf8(name))).isSymLink()) << name << " was replaced";
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("third.vn-qv")))) << "written beside the chain";
    EXPECT_EQ(window->currentFile(), first);
    window->on_actionNew_triggered();
    ASSERT_TRUE(window->loadDoc(file));
    EXPECT_EQ(document().generators().count(), sets);
}

// Messages name a file as the file system spells it: a file that does not read, named on the command line by
// bytes that are no text by those bytes, not by the process's open-file name; a name that holds a control
// character or a mark that turns the direction of text, with those as \xNN, so that no message shows it
// reordered. A name whose folder is a file says so.
TEST_F(FileCommandsTest, MessagesNameTheFileAsTheFileSystemSpellsIt)
{
    const QByteArray notAnAssignment("not an assignment at all");
    const QString refusal = MDocument::loadProblemText(MDocument::LoadProblem::notAnAssignment);
    {
        SCOPED_TRACE("a name that is no text");
        const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xe9\xff.vn-qv";
        QFile file;
        ASSERT_TRUE(file.open(::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600),
                              QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(notAnAssignment);
        file.close();
        const char* const argv[] = {"solvenna-ridoreva", name.constData()};
        const QStringList arguments = commandLineArguments(2, argv);
        ASSERT_EQ(arguments.size(), 2);
        ModalAnswers answers({ModalAnswers::reject()});
        EXPECT_FALSE(window->loadDoc(arguments.at(1)));
        EXPECT_EQ(answers.texts.join(QLatin1Char('|')).toStdString(),
                  QStringLiteral("Could not open file %1/caf\\xE9\\xFF.vn-qv\n\n%2")
                      .arg(folder.path(), refusal)
                      .toStdString());
    }
    {
        SCOPED_TRACE("a right-to-left override");
        const QString name = path(QString::fromUtf8("a\xe2\x80\xae"
                                                    "fdp.vn-qv"));
        writeBytes(name, notAnAssignment);
        ModalAnswers answers({ModalAnswers::reject()});
        EXPECT_FALSE(window->loadDoc(name));
        EXPECT_EQ(answers.texts.join(QLatin1Char('|')).toStdString(),
                  QStringLiteral("Could not open file %1/a\\xE2\\x80\\xAEfdp.vn-qv\n\n%2")
                      .arg(folder.path(), refusal)
                      .toStdString());
    }
    {
        SCOPED_TRACE("a folder that is a file");
        addTestSet(1);
        const QString file = path(QStringLiteral("reg.vn-qv"));
        ASSERT_TRUE(window->saveDoc(file));
        const QString inside = path(QStringLiteral("reg.vn-qv/x.vn-qv"));
        ModalAnswers answers({ModalAnswers::reject()});
        EXPECT_FALSE(window->saveDoc(inside));
        EXPECT_EQ(answers.texts,
                  QStringList{
                      QStringLiteral("Could not write to file %1\n\n%2 is not a folder.").arg(inside, file)});
    }
}

// A file of other names too large for its old bytes to be kept while it is written over is replaced, its
// other names keeping the old file, and the message gives that as the reason, not that it may not be read.
TEST_F(FileCommandsTest, AFileOfOtherNamesTooLargeToKeepIsReplacedAndSaysWhy)
{
    addTestSet(1);
    const QString large = path(QStringLiteral("large.vn-qv"));
    const QString other = path(QStringLiteral("other.vn-qv"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: it takes no room on the disk.
        if (!file.resize((qint64(1) << 30) + 1))
            GTEST_SKIP() << "no file of a gibibyte can be made here";
    }
    ASSERT_EQ(::link(QFile::encodeName(large).constData(), QFile::encodeName(other).constData()), 0);
    ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
    EXPECT_TRUE(window->saveDoc(large));
    EXPECT_EQ(answers.texts,
              (QStringList{
                  QStringLiteral("%1 is too large for its old bytes to be kept while it is written over, so "
                                 "it was replaced: its other names (hard links) keep the old file.")
                      .arg(large)}));
    EXPECT_EQ(QFileInfo(other).size(), (qint64(1) << 30) + 1);
    EXPECT_LT(QFileInfo(large).size(), qint64(1) << 20);
}
