#include "app/AppTestSupport.h"
#include "app/MHeldFile.h"
#include "app/WindowManagerCloseSupport.h"
#include "core/CObject.h"
#include "core/FileFailureTestSupport.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "math/typeset/MMathList.h"
#include "output/PdfTextSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFileOpenEvent>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>
#include <random>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The child process of PrintTest.PrintKilledMidwayKeepsTheOldPdf prints into the file this names, through
// the print dialog when the second is set.
constexpr char kPrintChildVariable[] = "VN_PRINT_CHILD_PDF";
constexpr char kPrintChildThroughDialogVariable[] = "VN_PRINT_CHILD_THROUGH_DIALOG";

class PrintTest : public MainWindowFixture
{
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList filesHere() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    void inputDuringJob(int versions, bool modified, bool windowBlocked);
    // Twenty questions and a set of 400 that can make only four distinct questions, so that it keeps just
    // those when it is regenerated: every version after the first is far shorter.
    static void setUpShrinkingAssignment()
    {
        document().removeAll();
        addTestSet(20);
        auto* shrinking = TestTopicGenerator::make(TestTopicGenerator::countedDistinct, 4);
        for (int n = 1; n <= 400; ++n)
            shrinking->addQuestion(makeTestQuestion(1, n));
        document().generators().AddTail(shrinking);
        document().renumberGenerators();
    }
    // The document's payload as it is, not deflated (a deflate made ahead for the next save may differ in its
    // bytes), without the time of saving it carries.
    static QByteArray documentNow()
    {
        QByteArray bytes;
        if (!document().saveToBackup(bytes))
            return QByteArray();
        const qsizetype time = bytes.indexOf("SaveTime");
        return time < 0 ? bytes : bytes.left(time) + bytes.mid(time + 8 + 1 + quint8(bytes.at(time + 8)));
    }
    // Runs PrintTest.ChildPrintingUntilKilled, printing into pdf, and kills it once its job shows progress.
    static void killChildOncePrinting(const QString& pdf)
    {
        QProcess child;
        vnStartTestChild(child, QStringLiteral("PrintTest.ChildPrintingUntilKilled"), kPrintChildVariable,
                         pdf);
        ASSERT_TRUE(child.waitForStarted(vnWaitLimitMs));
        QByteArray said;
        EXPECT_TRUE(vnWaitUntil([&] {
            said += child.readAllStandardOutput();
            return said.contains("printing") || child.state() == QProcess::NotRunning;
        }));
        ASSERT_TRUE(said.contains("printing")) << said.toStdString();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(vnWaitLimitMs));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }
    // The system's temporary folder is the folder at path until the result goes.
    [[nodiscard]] static auto temporaryFolderAt(const QString& path)
    {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", path.toLocal8Bit());
        return qScopeGuard([saved] {
            if (saved.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", saved);
        });
    }
    // The window shown with the document's pages in sight; null when they do not show.
    MScreenAssignment* shownAssignment()
    {
        window->resize(1000, 800);
        window->show();
        MScreenAssignment* view = window->assignmentView();
        window->onDocumentChanged(false);
        return vnWaitUntil([&] { return !view->visibleRegion().isEmpty(); }) ? view : nullptr;
    }
    // Shows the job's progress from the job's first turn of the event loop, as a slower build or a longer
    // job does, for a test that acts on the progress: a fast build ends the job before it would show.
    // Until the result goes.
    [[nodiscard]] std::unique_ptr<QTimer> progressShownAtOnce() const
    {
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this] {
            if (auto* progress = window->findChild<QProgressDialog*>(); progress && !progress->isVisible())
                progress->setMinimumDuration(0);
        });
        timer->start(0);
        return timer;
    }
    QTemporaryDir folder;
};

// Each word of a PDF with the page it is on and its box's corner in points, and the title, as poppler's
// pdftotext reads them.
struct PrintedWords
{
    struct Word
    {
        int page = 0;
        QString text;
        double x = 0;
        double y = 0;
    };
    QList<Word> words;
    QString title;
};

PrintedWords printedWordsOf(const QString& path)
{
    PrintedWords result;
    const QString html = pdfTextOf(path, {QStringLiteral("-bbox")});
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    result.title = title.match(html).captured(1);
    const QRegularExpression word(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    int page = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        result.words.append(
            {page, match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return result;
}

// The pages of a PDF that QPdfWriter wrote: one page object each.
int printPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression page(QStringLiteral("/Type /Page\\b(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// Chooses the file and accepts the dialog from a turn of the event loop of its own, so that a message box
// the dialog opens while it accepts gets the next answer.
ModalAnswers::Answer printChooseFileLater(const QString& path)
{
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << "expected a file dialog, found " << dialog->metaObject()->className();
        vnChooseInFileDialog(*files, path);
        QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->accept(); });
    };
}

// Seven custom questions, each a set of its own at the end of the assignment with the given space after it;
// false when one could not be made.
bool addCustomQuestions(int spacing)
{
    const char* const texts[] = {
        "What is [2 + 3]?",
        "Name the angle opposite the longest side of a triangle whose sides are 3, 4 and 5 units long.",
        "Find [x] when [2x + 1 = 7].",
        "How many edges has a cube?",
        "Write the area of a circle of radius 3, in terms of pi, and then round it to the nearest tenth.",
        "What is the sum of the angles of a quadrilateral?",
        "Simplify [3x + 4x].",
    };
    for (const char* text : texts) {
        auto* set = new MCustomQuestionGenerator;
        set->questionText = text;
        set->answerText = "[7x]";
        set->transferOptionsToDialog();
        g.document()->generators().AddTail(set);
        if (!set->addQuestion(set->generate()))
            return false;
        set->setSpaceTrailing(spacing);
    }
    return true;
}

// The words of a two-version print that match, those of the first version and those of the second with
// the second's page numbers counted from its first page.
std::pair<QList<PrintedWords::Word>, QList<PrintedWords::Word>>
wordsOfEachVersion(const PrintedWords& printed, int firstPages, const QRegularExpression& pattern)
{
    std::pair<QList<PrintedWords::Word>, QList<PrintedWords::Word>> result;
    for (PrintedWords::Word word : printed.words) {
        if (!pattern.match(word.text).hasMatch())
            continue;
        if (word.page > firstPages) {
            word.page -= firstPages;
            result.second.append(word);
        } else {
            result.first.append(word);
        }
    }
    return result;
}

ModalAnswers::Answer printOptions(int versions, bool saveVersions);
void printDialogPrintsTo(const QString& pdf);

// A job long enough to be stopped on the way: many versions of a few pages, the choices scrambled.
constexpr int kLongJobVersions = 99;
constexpr int kLongJobSets = 8;

// Answers the print job's progress dialog: keeps its text, then cancels.
ModalAnswers::Answer printCancelProgress(QString& label)
{
    return [&label](QWidget* dialog) {
        auto* progress = qobject_cast<QProgressDialog*>(dialog);
        ASSERT_NE(progress, nullptr) << "expected the progress, found " << dialog->metaObject()->className();
        label = progress->labelText();
        progress->cancel();
    };
}

} // namespace

TEST_F(PrintTest, PdfHoldsTheHeadingTheQuestionsAndTheAnswerSheet)
{
    for (int set = 0; set < 6; ++set)
        addTestSet(10);
    const QString pdf = path(QStringLiteral("unit.pdf"));
    ASSERT_TRUE(window->printJobToPdf(pdf, 1, MAnswerFormat::answerSheet, true, false));
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    // Kept for a look at the output.
    QFile::remove(vnArtefactFolder() + QStringLiteral("/app-print-answer-sheet.pdf"));
    QFile::copy(pdf, vnArtefactFolder() + QStringLiteral("/app-print-answer-sheet.pdf"));
    const QString text = pdfTextOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Name"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("____")));
    EXPECT_TRUE(text.contains(QStringLiteral("ID: 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Answers to Assignment")));
    EXPECT_TRUE(text.contains(QStringLiteral("-2-")));
}

// The PDF file dialog writes files that end in ".pdf", whatever the teacher typed or left as suggested.
TEST_F(PrintTest, PrintToPdfNamesEndInPdf)
{
    addTestSet(4);
    const struct
    {
        const char* typed;
        const char* written;
    } rows[] = {
        {"Worksheet", "Worksheet.pdf"},
        {"Quiz 1.2", "Quiz 1.2.pdf"},
        {"final.PDF", "final.PDF"},
        {"key.pdf", "key.pdf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        ModalAnswers answers(
            {ModalAnswers::accept(), ModalAnswers::chooseFile(path(QString::fromUtf8(row.typed)))});
        window->on_actionPrint_to_PDF_triggered();
        EXPECT_EQ(answers.answered, 2);
        EXPECT_GT(QFileInfo(path(QString::fromUtf8(row.written))).size(), 0);
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Worksheet"))));

    // Accepting the suggested name: the saved assignment's name in its folder.
    ModalAnswers save({ModalAnswers::chooseFile(path(QStringLiteral("unit 7.vn-qv")))});
    ASSERT_TRUE(window->on_actionSaveAs_triggered());
    ModalAnswers suggested({ModalAnswers::accept(), ModalAnswers::accept()});
    window->on_actionPrint_to_PDF_triggered();
    EXPECT_EQ(suggested.answered, 2);
    EXPECT_GT(QFileInfo(path(QStringLiteral("unit 7.pdf"))).size(), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("unit 7"))));
}

TEST_F(PrintTest, VersionFileNamesAreKeptPlain)
{
    document().heading().m_title = "../Quiz 1/2";
    const QFileInfo untitled(window->versionFilePath(2));
    EXPECT_EQ(untitled.fileName(), QStringLiteral(".Quiz 12 2.vn-qv"));
    EXPECT_EQ(
        untitled.absolutePath(),
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    EXPECT_EQ(window->versionFilePath(3),
              QDir(folder.path()).canonicalPath() + QStringLiteral("/Unit 3.vn-qv"));
}

TEST_F(PrintTest, SavedVersionsGetTheirOwnFilesAndTheAssignmentComesBack)
{
    addTestSet(5);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    const QByteArray before = [&] {
        QByteArray bytes;
        document().saveToBuffer(bytes);
        return bytes;
    }();

    const QString pdf = path(QStringLiteral("versions.pdf"));
    ASSERT_TRUE(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, true));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Unit 2.vn-qv"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Unit 3.vn-qv"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Unit 1.vn-qv"))));
    EXPECT_EQ(document().getHeading().m_version, 1);
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->currentFile(), path(QStringLiteral("Unit.vn-qv")));

    // Version files are never replaced silently: No, also Return, prints the versions and writes no version
    // file; Cancel or Escape prints nothing, and says so.
    // Bytes that no version written again could have, even within the second of the first.
    const QByteArray second("version 2 as it was");
    const QByteArray third("version 3 as it was");
    for (const auto& [name, bytes] : {std::pair{"Unit 2.vn-qv", second}, std::pair{"Unit 3.vn-qv", third}}) {
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const int pages = document().getNumPages(MAnswerFormat::answerSheet, true);
    const struct
    {
        const char* name;
        ModalAnswers::Answer answer;
        bool printed;
    } rows[] = {
        {"No", ModalAnswers::press(QMessageBox::No), true},
        {"Return", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }, true},
        {"Cancel", ModalAnswers::press(QMessageBox::Cancel), false},
        {"Escape", ModalAnswers::reject(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(pdf);
        ModalAnswers answers({row.answer, ModalAnswers::accept()});
        EXPECT_EQ(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, true), row.printed);
        ASSERT_EQ(answers.texts.size(), row.printed ? 1 : 2)
            << answers.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(answers.texts.first().contains(
            QStringLiteral("No prints the versions without saving any version file.")))
            << answers.texts.first().toStdString();
        if (row.printed) {
            EXPECT_EQ(printPageCount(pdf), 3 * pages);
        } else {
            EXPECT_EQ(answers.texts.at(1),
                      QStringLiteral("Nothing was printed: %1 was not written.").arg(pdf));
            EXPECT_FALSE(QFile::exists(pdf));
        }
        EXPECT_EQ(bytesOf(path(QStringLiteral("Unit 2.vn-qv"))), second);
        EXPECT_EQ(bytesOf(path(QStringLiteral("Unit 3.vn-qv"))), third);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Unit 4.vn-qv"))));
        EXPECT_EQ(document().getHeading().m_version, 1);
    }
}

TEST_F(PrintTest, PrintRunsThePrintDialogOnTheDocumentsPage)
{
    addTestSet(10);
    const QString pdf = path(QStringLiteral("printed.pdf"));
    int offered = 0;
    MainWindow::setPrintDialogRunner([&](QPrinter& printer, QWidget*, int totalPages, bool severalVersions) {
        offered = totalPages;
        EXPECT_FALSE(severalVersions);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), document().getPageSizeId());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ModalAnswers answers({ModalAnswers::accept()});
    window->on_actionPrint_triggered();
    EXPECT_EQ(answers.answered, 1) << "the print options come first";
    EXPECT_GE(offered, document().getNumPages(MAnswerFormat::noAnswers, true));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // A refused print dialog prints nothing.
    QFile::remove(pdf);
    MainWindow::setPrintDialogRunner([](QPrinter&, QWidget*, int, bool) { return false; });
    ModalAnswers again({ModalAnswers::accept()});
    window->on_actionPrint_triggered();
    EXPECT_FALSE(QFile::exists(pdf));
}

// A PDF that cannot be written whole (a full disk, a folder that is missing or refuses files) is not
// written at all: the message names the file and the reason, the old PDF stays byte for byte, and no
// temporary file is left.
TEST_F(PrintTest, PdfThatCannotBeWrittenSaysWhyAndKeepsTheOldFile)
{
    addTestSet(6);
    const QString keptFolder = path(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(keptFolder));
    const QString kept = QDir(keptFolder).filePath(QStringLiteral("unit.pdf"));
    ASSERT_TRUE(window->printJobToPdf(kept, 1, MAnswerFormat::answerSheet, true, false));
    const QByteArray before = bytesOf(kept);
    ASSERT_TRUE(before.endsWith("%%EOF\n"));

    struct Row
    {
        const char* name;
        QString target;
        const char* reason;
        std::function<std::shared_ptr<void>()> arrange;
    };
    const Row rows[] = {
        {"full disk", kept, "",
         []() -> std::shared_ptr<void> {
             auto disk = std::make_shared<FullDisk>();
             return disk->holds() ? disk : nullptr;
         }},
        {"missing folder", path(QStringLiteral("gone/unit.pdf")), "does not exist",
         [] { return std::make_shared<int>(0); }},
        // A new file: the old one, writable, would be written in place.
        {"read-only folder", QDir(keptFolder).filePath(QStringLiteral("new.pdf")), "is not writable",
         [&]() -> std::shared_ptr<void> {
             auto folder = std::make_shared<ReadOnlyFolder>(keptFolder);
             return folder->holds() ? folder : nullptr;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        addTestSet(2);
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
        {
            const std::shared_ptr<void> condition = row.arrange();
            if (!condition) {
                std::printf("[ NOTE     ] %s cannot be arranged here\n", row.name);
                continue;
            }
            EXPECT_FALSE(window->printJobToPdf(row.target, 1, MAnswerFormat::answerSheet, true, false));
        }
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.first().startsWith(
            QStringLiteral("Could not write to file %1\n\n").arg(row.target)))
            << answers.texts.first().toStdString();
        EXPECT_TRUE(answers.texts.first().contains(QString::fromUtf8(row.reason)))
            << answers.texts.first().toStdString();
        EXPECT_EQ(bytesOf(kept), before);
        EXPECT_EQ(QDir(keptFolder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("unit.pdf")});
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
}

// The print dialog's PDF puts every word where Print to PDF puts it, and has the same title.
TEST_F(PrintTest, PrintDialogOutputMatchesPrintToPdf)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(8);
    document().heading().m_title = "Angles Review";
    const QString direct = path(QStringLiteral("direct.pdf"));
    // The pages' hidden characters are drawn at random: both prints draw the same ones.
    vnSrand(114);
    ModalAnswers toPdf({ModalAnswers::accept(), ModalAnswers::chooseFile(direct)});
    window->on_actionPrint_to_PDF_triggered();
    ASSERT_EQ(toPdf.answered, 2);

    const QString printed = path(QStringLiteral("printed.pdf"));
    MainWindow::setPrintDialogRunner([&](QPrinter& printer, QWidget*, int, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    vnSrand(114);
    ModalAnswers print({ModalAnswers::accept()});
    window->on_actionPrint_triggered();
    ASSERT_EQ(print.answered, 1);

    const PrintedWords expected = printedWordsOf(direct);
    const PrintedWords actual = printedWordsOf(printed);
    ASSERT_GT(expected.words.size(), 100);
    ASSERT_EQ(actual.words.size(), expected.words.size());
    for (qsizetype index = 0; index < expected.words.size(); ++index) {
        const PrintedWords::Word& want = expected.words.at(index);
        const PrintedWords::Word& got = actual.words.at(index);
        SCOPED_TRACE(
            QStringLiteral("page %1, word %2 \"%3\"").arg(want.page).arg(index).arg(want.text).toStdString());
        ASSERT_EQ(got.page, want.page);
        ASSERT_EQ(got.text, want.text);
        // Within a twip: the printer's margin need not be a whole number of them.
        ASSERT_NEAR(got.x, want.x, 0.05);
        ASSERT_NEAR(got.y, want.y, 0.05);
    }
    EXPECT_EQ(expected.title, QStringLiteral("Solvenna Ridoreva - Angles Review"));
    EXPECT_EQ(actual.title, expected.title);
}

// The PDF file dialog asks about the file it will write, its suffix added, and only about that one.
TEST_F(PrintTest, PdfFileDialogAsksAboutTheFileItWillWrite)
{
    addTestSet(4);
    const QString assignment = path(QStringLiteral("big.vn-qv"));
    ASSERT_TRUE(window->saveDoc(assignment));
    const QByteArray assignmentBytes = bytesOf(assignment);
    const QString pdf = path(QStringLiteral("big.vn-qv.pdf"));
    const QByteArray oldPdf("%PDF-1.4 an old PDF\n");

    struct Row
    {
        const char* name;
        bool pdfExists;
        QList<ModalAnswers::Answer> answers;
        QStringList questions;
        bool replaced;
    };
    const QString question = QStringLiteral("big.vn-qv.pdf already exists.\nDo you want to replace it?");
    const Row rows[] = {
        {"no PDF of that name",
         false,
         {ModalAnswers::accept(), printChooseFileLater(assignment), ModalAnswers::reject(),
          ModalAnswers::reject()},
         {},
         true},
        {"the PDF kept",
         true,
         {ModalAnswers::accept(), printChooseFileLater(assignment), ModalAnswers::press(QMessageBox::No),
          ModalAnswers::reject()},
         {question},
         false},
        {"the PDF replaced",
         true,
         {ModalAnswers::accept(), printChooseFileLater(assignment), ModalAnswers::press(QMessageBox::Yes)},
         {question},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(pdf);
        if (row.pdfExists) {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(oldPdf);
        }
        ModalAnswers answers(row.answers);
        window->on_actionPrint_to_PDF_triggered();
        EXPECT_EQ(answers.texts.join(QLatin1Char('|')).toStdString(),
                  row.questions.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(bytesOf(assignment), assignmentBytes);
        if (row.replaced)
            EXPECT_TRUE(bytesOf(pdf).endsWith("%%EOF\n"));
        else
            EXPECT_EQ(bytesOf(pdf), oldPdf);
    }
}

// Print to PDF onto a name that is a link of an assignment, the window's own or one another window holds, or
// of a file of other names, says so in its question; a symbolic link's question names the file it leads to.
// No keeps every file as it was.
TEST_F(PrintTest, PrintToPdfOntoALinkOfAnAssignmentSaysWhatItReplaces)
{
    addTestSet(2);
    const QString own = path(QStringLiteral("own.vn-qv"));
    ASSERT_TRUE(window->saveDoc(own));
    const QString held = path(QStringLiteral("held.vn-qv"));
    const QString lone = path(QStringLiteral("lone.vn-qv"));
    for (const QString& file : {held, lone}) {
        QFile copy(file);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("another assignment");
    }
    // Another window holds it.
    MHeldFile other;
    other.hold(held, QByteArray("another assignment"));
    const auto hardLink = [&](const QString& file, const char* name) {
        EXPECT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path(name)).constData()), 0);
        return path(name);
    };
    const auto symbolicLink = [&](const QString& file, const char* name) {
        EXPECT_TRUE(QFile::link(file, path(name)));
        return path(name);
    };
    const QString question = QStringLiteral("\n\nDo you want to replace it with the PDF?");
    const QString ownText =
        QStringLiteral("%1 is the file of the assignment open in this window.") + question;
    const QString otherNames =
        QStringLiteral("%1 already exists and has other names (hard links), under which "
                       "another window of Solvenna Ridoreva may have it open.") +
        question;
    struct Row
    {
        const char* name;
        QString target;
        QString text;
    };
    const Row rows[] = {
        {"a hard link of the window's own", hardLink(own, "own hard.pdf"), ownText},
        {"a symbolic link to the window's own", symbolicLink(own, "own link.pdf"), ownText},
        {"a hard link of another window's", hardLink(held, "held hard.pdf"), otherNames},
        {"a symbolic link to another window's", symbolicLink(held, "held link.pdf"),
         QStringLiteral("%1 is open in another window of Solvenna Ridoreva (process %2 on %3).")
                 .arg(QStringLiteral("%1"), QString::number(QCoreApplication::applicationPid()),
                      QSysInfo::machineHostName()) +
             question},
        {"a symbolic link to an assignment no window holds", symbolicLink(lone, "lone link.pdf"),
         QStringLiteral(
             "lone link.pdf already exists: it is a link to %1.\nDo you want to replace %1 with the "
             "PDF?")
             .arg(lone)},
    };
    const QByteArray ownBytes = bytesOf(own);
    // The print dialog's own file printer asks whether a file may be replaced, never what it is.
    for (const bool throughPrintDialog : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (throughPrintDialog ? ", Print..." : ", Print to PDF"));
            if (throughPrintDialog) {
                printDialogPrintsTo(row.target);
                ModalAnswers answers({ModalAnswers::accept(), ModalAnswers::press(QMessageBox::No)});
                window->on_actionPrint_triggered();
                EXPECT_EQ(answers.texts.join(QLatin1Char('|')).toStdString(),
                          QString(row.text).replace(QStringLiteral("%1"), row.target).toStdString());
            } else {
                ModalAnswers answers({ModalAnswers::accept(), printChooseFileLater(row.target),
                                      ModalAnswers::press(QMessageBox::No), ModalAnswers::reject()});
                window->on_actionPrint_to_PDF_triggered();
                EXPECT_EQ(answers.texts.join(QLatin1Char('|')).toStdString(),
                          QString(row.text).replace(QStringLiteral("%1"), row.target).toStdString());
            }
            EXPECT_EQ(bytesOf(own), ownBytes);
            EXPECT_EQ(bytesOf(held), QByteArray("another assignment"));
            EXPECT_EQ(bytesOf(lone), QByteArray("another assignment"));
        }
    }
    // Told, the teacher may still replace it.
    const QString loneLink = path(QStringLiteral("lone link.pdf"));
    {
        ModalAnswers answers(
            {ModalAnswers::accept(), printChooseFileLater(loneLink), ModalAnswers::press(QMessageBox::Yes)});
        window->on_actionPrint_to_PDF_triggered();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_TRUE(bytesOf(lone).endsWith("%%EOF\n"));
    EXPECT_TRUE(QFileInfo(loneLink).isSymLink());
    const QString heldLink = path(QStringLiteral("held link.pdf"));
    printDialogPrintsTo(heldLink);
    {
        ModalAnswers answers({ModalAnswers::accept(), ModalAnswers::press(QMessageBox::Yes)});
        window->on_actionPrint_triggered();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_TRUE(bytesOf(held).endsWith("%%EOF\n"));
    EXPECT_TRUE(QFileInfo(heldLink).isSymLink());
}

// Print to PDF replaces only a regular file: onto a device (one of the test's own, made as root) or a link
// to a pipe it asks nothing about replacing, refuses in the words an opening uses, and leaves the node as it
// was, from its file dialog and from the job itself.
TEST_F(PrintTest, PrintToPdfOntoWhatIsNotAFileIsRefused)
{
    addTestSet(2);
    const QString device = path(QStringLiteral("device.pdf"));
    const bool madeDevice =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = path(QStringLiteral("quiz.pdf"));
    ASSERT_TRUE(QFile::link(pipe, link));
    const auto kindOf = [](const QString& name) {
        struct stat status
        {
        };
        return ::stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    };
    struct Row
    {
        const char* name;
        QString target;
        mode_t kind;
        bool throughTheDialog;
    };
    const Row rows[] = {
        {"a device, chosen in the dialog", device, S_IFCHR, true},
        {"a device, printed to", device, S_IFCHR, false},
        {"a link to a pipe, chosen in the dialog", link, S_IFIFO, true},
        {"a link to a pipe, printed to", link, S_IFIFO, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.kind == S_IFCHR && !madeDevice)
            continue;
        const QString refusal = QStringLiteral("Could not write to file %1\n\n%2 is not a file.")
                                    .arg(row.target, QFileInfo(row.target).fileName());
        if (row.throughTheDialog) {
            ModalAnswers answers({ModalAnswers::accept(), printChooseFileLater(row.target),
                                  ModalAnswers::reject(), ModalAnswers::reject()});
            window->on_actionPrint_to_PDF_triggered();
            EXPECT_EQ(answers.texts, QStringList{refusal});
        } else {
            ModalAnswers answers({ModalAnswers::reject()});
            EXPECT_FALSE(window->printJobToPdf(row.target, 1, MAnswerFormat::answerSheet, true, false));
            EXPECT_EQ(answers.texts, QStringList{refusal});
        }
        EXPECT_EQ(kindOf(row.target), row.kind) << "the node was replaced";
    }
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("quiz.pdf")}) << "a file was left beside them";
    if (!madeDevice)
        std::printf("[ NOTE     ] no device could be made here: only the other rows ran\n");
}

// A long job shows "Printing page N of about M..." with Cancel; cancelling writes nothing, keeps the old PDF,
// gives the assignment back as it was and says so.
TEST_F(PrintTest, CancelledPrintWritesNothingAndRestoresTheAssignment)
{
    for (int set = 0; set < kLongJobSets; ++set)
        addTestSet(6);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    const QString pdf = path(QStringLiteral("unit.pdf"));
    ASSERT_TRUE(window->printJobToPdf(pdf, 1, MAnswerFormat::answerSheet, true, false));
    const QByteArray before = bytesOf(pdf);
    const QStringList files = filesHere();
    const int pages = document().getNumPages(MAnswerFormat::answerSheet, true);
    auto firstQuestion = [] {
        return static_cast<MGenerator*>(document().generators().GetHead())->getQuestion(0);
    };
    const std::unique_ptr<MQuestion> question(static_cast<MQuestion*>(copyObject(firstQuestion())));
    ASSERT_TRUE(question);

    QString label;
    ModalAnswers answers({printCancelProgress(label), ModalAnswers::accept()});
    EXPECT_FALSE(window->printJobToPdf(pdf, kLongJobVersions, MAnswerFormat::answerSheet, true, false, 2));
    EXPECT_EQ(answers.answered, 2);
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("Printing was cancelled: %1 was left as it was.").arg(pdf)});
    const QRegularExpression shown(QStringLiteral("^Printing page (\\d+) of about (\\d+)\\.\\.\\.$"));
    const QRegularExpressionMatch match = shown.match(label);
    ASSERT_TRUE(match.hasMatch()) << label.toStdString();
    EXPECT_GE(match.captured(1).toInt(), 1);
    EXPECT_EQ(match.captured(2).toInt(), kLongJobVersions * pages);

    EXPECT_EQ(bytesOf(pdf), before);
    EXPECT_EQ(filesHere(), files) << "no temporary file is left";
    EXPECT_EQ(document().getHeading().m_version, 1);
    EXPECT_TRUE(*firstQuestion() == *question) << "the first question is the one printed first";
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(window->isWindowModified());
}

// A job of several versions keeps the assignment in memory while the versions replace its sets: that copy
// costs no deflate (the window's event loop would wait on it) and comes back as the file would.
TEST_F(PrintTest, TheAssignmentKeptDuringAJobIsNotDeflatedAndComesBackWhole)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    document().setStartNum(5);
    const QByteArray before = document().saveForOvrelt();
    ASSERT_FALSE(before.isEmpty());
    int compressed = 0;
    MDocument::setPayloadCompressor([&compressed](const QByteArray& payload) {
        ++compressed;
        return qCompress(payload);
    });
    QByteArray backup;
    const bool kept = document().saveToBackup(backup);
    MDocument::setPayloadCompressor(nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(compressed, 0);

    document().removeAll();
    document().setStartNum(1);
    ASSERT_TRUE(document().restoreBackup(backup));
    EXPECT_EQ(document().saveForOvrelt(), before);

    QByteArray cut = backup.left(backup.size() / 2);
    EXPECT_FALSE(document().restoreBackup(cut));
    EXPECT_TRUE(document().generators().isEmpty());
}

// The process PrintTest.PrintKilledMidwayKeepsTheOldPdf and PrintTest.AKilledJobsPagesGoAtTheNextStart kill:
// it says so once its job shows progress.
TEST_F(PrintTest, ChildPrintingUntilKilled)
{
    const QString pdf = qEnvironmentVariable(kPrintChildVariable);
    if (pdf.isEmpty())
        GTEST_SKIP() << "run by PrintTest.PrintKilledMidwayKeepsTheOldPdf";
    for (int set = 0; set < kLongJobSets; ++set)
        addTestSet(6);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&watch] {
        if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            std::printf("printing\n");
            std::fflush(stdout);
            watch.stop();
            // Held here, mid-job, until the kill comes: however late that is, the job has not ended.
            const QDeadlineTimer cap(vnWaitLimitMs);
            while (!cap.hasExpired())
                QThread::msleep(10);
        }
    });
    watch.start(10);
    if (qEnvironmentVariableIsSet(kPrintChildThroughDialogVariable)) {
        printDialogPrintsTo(pdf);
        ModalAnswers options({printOptions(kLongJobVersions, false)});
        window->on_actionPrint_triggered();
    } else {
        window->printJobToPdf(pdf, kLongJobVersions, MAnswerFormat::answerSheet, true, false, 2);
    }
}

// A print killed on the way (the program ended by force) leaves the old PDF as it was.
TEST_F(PrintTest, PrintKilledMidwayKeepsTheOldPdf)
{
    addTestSet(3);
    const QString pdf = path(QStringLiteral("unit.pdf"));
    ASSERT_TRUE(window->printJobToPdf(pdf, 1, MAnswerFormat::answerSheet, true, false));
    const QByteArray before = bytesOf(pdf);
    ASSERT_TRUE(before.endsWith("%%EOF\n"));

    killChildOncePrinting(pdf);
    if (HasFatalFailure())
        return;

    EXPECT_EQ(bytesOf(pdf), before);
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("unit.pdf")});
}

// The window paints while new versions print, and what it had selected is gone by then: the questions
// are replaced by each version and by the assignment coming back.
TEST_F(PrintTest, WindowPaintsWhileVersionsPrint)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    window->onDocumentChanged(false);
    window->resize(1000, 800);
    window->show();
    MScreenAssignment* view = window->assignmentView();
    ASSERT_TRUE(vnWaitUntil([&] { return !view->visibleRegion().isEmpty(); }));
    view->selectQuestionExclusive(
        static_cast<MGenerator*>(document().generators().GetHead())->getQuestion(0));
    ASSERT_EQ(view->selectedQuestions().size(), 1);
    // The view is painted whenever the job turns the event loop, while it prints and while each version's
    // questions are made; a quick job never shows its progress, so nothing waits for that.
    int painted = 0;
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { painted += view->grab().isNull() ? 0 : 1; });
    painter.start(10);
    constexpr int versions = 12;
    ASSERT_TRUE(window->printJobToPdf(path(QStringLiteral("versions.pdf")), versions,
                                      MAnswerFormat::answerSheet, true, false, 1 | 2));
    painter.stop();
    EXPECT_GE(painted, versions);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

// A version whose questions keep their text keeps the first version's pages: every question on its page,
// in its row, at its height. Regenerated custom questions keep their text, and so does every question
// when nothing varies.
TEST_F(PrintTest, VersionsOfUnchangedQuestionsKeepTheirLayout)
{
    // The custom sets' editors are the window's children: the sets go first.
    const auto clear = qScopeGuard([] { g.document()->init(); });
    for (int copy = 0; copy < 4; ++copy)
        ASSERT_TRUE(addCustomQuestions(480 * (1 + copy % 3)));
    document().heading().m_includeVersion = false;
    document().renumberGenerators();
    const int pages = document().getNumPages(MAnswerFormat::answerSheet, true);
    ASSERT_GE(document().getNumPages(MAnswerFormat::noAnswers, true), 2);
    const struct
    {
        const char* name;
        int variation;
    } rows[] = {{"nothing varies", 0}, {"regenerated", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString pdf = path(QStringLiteral("versions.pdf"));
        ASSERT_TRUE(window->printJobToPdf(pdf, 2, MAnswerFormat::answerSheet, true, false, row.variation));
        const PrintedWords printed = printedWordsOf(pdf);
        ASSERT_FALSE(printed.words.isEmpty());
        EXPECT_EQ(printed.words.constLast().page, 2 * pages);
        // A question's number, on the assignment and on the answer sheet, marks where it was put.
        const auto [first, second] =
            wordsOfEachVersion(printed, pages, QRegularExpression(QStringLiteral("^[0-9]+\\)$")));
        ASSERT_EQ(first.size(), second.size());
        for (qsizetype i = 0; i < first.size(); ++i) {
            const PrintedWords::Word& one = first[i];
            const PrintedWords::Word& other = second[i];
            ASSERT_TRUE(one.page == other.page && qAbs(one.x - other.x) < 0.05 &&
                        qAbs(one.y - other.y) < 0.05)
                << qPrintable(one.text) << " on page " << one.page << " at (" << one.x << ", " << one.y
                << "), in the second version " << qPrintable(other.text) << " on page " << other.page
                << " at (" << other.x << ", " << other.y << ")";
        }
    }
}

// A unit of custom questions and catalogue sets printed in two versions, the questions made again: the
// second version takes the first one's pages, and the custom questions, which come first and keep their
// text, stand where they stood. Twenty units, each after its own seed.
TEST_F(PrintTest, RegeneratedVersionsTakeTheFirstVersionsPages)
{
    const char* const topics[] = {"MSecantTangentAnglesGenerator", "MAreaTrianglesGenerator",
                                  "MTriangleAngleSumGenerator", "MAngleAdditionGenerator"};
    const auto clear = qScopeGuard([] { g.document()->init(); });
    QStringList counts;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        document().init();
        vnSrand(seed);
        ASSERT_TRUE(addCustomQuestions(480));
        for (const char* topic : topics) {
            std::unique_ptr<CObject> made(globalObjectMapLookup(topic)->Create());
            auto* set = dynamic_cast<MGenerator*>(made.get());
            ASSERT_NE(set, nullptr) << topic;
            for (int attempt = 0; set->count() < 8 && attempt < 100; ++attempt) {
                std::unique_ptr<MQuestion> question(set->safeGenerate());
                if (question && set->addQuestion(question.get()))
                    question.release();
            }
            document().generators().AddTail(made.release());
        }
        document().heading().m_includeVersion = false;
        document().renumberGenerators();
        // Fitted to its pages, as a teacher fits a unit: the first version leaves no room at their feet.
        document().modifyLength(roundUp(document().computeLength(false, false)), false);
        const int pages = document().getNumPages(MAnswerFormat::noAnswers, true);
        const QString pdf = path(QStringLiteral("versions.pdf"));
        ASSERT_TRUE(window->printJobToPdf(pdf, 2, MAnswerFormat::noAnswers, true, false, 1));
        const int second = printPageCount(pdf) - pages;
        counts.append(QStringLiteral("%1/%2").arg(pages).arg(second));
        EXPECT_EQ(second, pages);
        // The custom questions' numbers, in both versions.
        const auto [first, again] =
            wordsOfEachVersion(printedWordsOf(pdf), pages, QRegularExpression(QStringLiteral("^[1-7]\\)$")));
        ASSERT_EQ(first.size(), 7);
        ASSERT_EQ(again.size(), 7);
        for (qsizetype i = 0; i < first.size(); ++i) {
            EXPECT_TRUE(first[i].page == again[i].page && qAbs(first[i].y - again[i].y) < 0.05)
                << qPrintable(first[i].text) << " on page " << first[i].page << " at " << first[i].y
                << ", in the second version on page " << again[i].page << " at " << again[i].y;
        }
    }
    std::printf("[ NOTE     ] pages of the versions: %s\n", qPrintable(counts.join(QLatin1Char(' '))));
}

// A job's progress counts the pages it prints, also when later versions come out shorter than the first:
// here a set that can make only four distinct questions keeps just those when it is regenerated. Its count
// is an estimate until the last version starts, and its one bar for the whole job, new questions and
// pages, never goes back.
TEST_F(PrintTest, ProgressCountsThePagesPrinted)
{
    const struct
    {
        const char* name;
        MAnswerFormat::Type format;
        bool printAssignment;
    } rows[] = {
        {"answer sheet only", MAnswerFormat::answerSheet, false},
        {"odd answers only", MAnswerFormat::oddAnswers, false},
        {"assignment and answer sheet", MAnswerFormat::answerSheet, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setUpShrinkingAssignment();
        const int firstPages = document().getNumPages(row.format, row.printAssignment);
        ASSERT_GT(firstPages, 1);

        int value = -1;
        QStringList decreases;
        int overrun = 0;
        QString lastPages;
        bool estimated = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* progress = window->findChild<QProgressDialog*>();
            if (!progress)
                return;
            if (progress->value() < value)
                decreases.append(QStringLiteral("%1 -> %2").arg(value).arg(progress->value()));
            value = progress->value();
            overrun += value > progress->maximum() ? 1 : 0;
            const QString label = progress->labelText();
            if (label.startsWith(QStringLiteral("Printing page "))) {
                estimated = estimated || label.contains(QStringLiteral(" of about "));
                lastPages = label;
            }
        });
        watch.start(0);
        constexpr int versions = 3;
        const QString pdf = path(QStringLiteral("shrinking.pdf"));
        ASSERT_TRUE(window->printJobToPdf(pdf, versions, row.format, row.printAssignment, false, 1));
        const int printed = printPageCount(pdf);
        ASSERT_LT(printed, versions * firstPages) << "the later versions are shorter";
        EXPECT_TRUE(decreases.isEmpty())
            << "the bar went back: " << decreases.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(overrun, 0);
        EXPECT_TRUE(estimated) << "the count is said as an estimate before the last version";
        const QRegularExpression known(QStringLiteral("^Printing page (\\d+) of (\\d+)\\.\\.\\.$"));
        const QRegularExpressionMatch match = known.match(lastPages);
        ASSERT_TRUE(match.hasMatch()) << lastPages.toStdString();
        EXPECT_EQ(match.captured(2).toInt(), printed);
        EXPECT_GT(match.captured(1).toInt(), printed - versions) << "the last pages are counted";
    }
}

// Versions whose questions are shuffled print answer sheets of the first version's pages: in their new order
// the key's wide and narrow entries share rows differently, a row or two more or fewer, and each version's
// sheet, of all answers or of the odd ones, is fitted back to the first's, which fills its page to the foot.
TEST_F(PrintTest, ShuffledVersionsAnswerSheetsTakeTheFirstVersionsPages)
{
    const struct
    {
        const char* name;
        MAnswerFormat::Type format;
    } rows[] = {
        {"answer sheet", MAnswerFormat::answerSheet},
        {"odd answers only", MAnswerFormat::oddAnswers},
    };
    for (const auto& row : rows) {
        for (unsigned n = 1; n <= 6; ++n) {
            const unsigned seed = keyTrickSeedBase() * 7919u + n;
            SCOPED_TRACE(testing::Message() << row.name << ", seed " << seed);
            document().removeAll();
            vnSrand(seed);
            MGenerator* set = addTestSet(row.format == MAnswerFormat::oddAnswers ? 320 : 160);
            // Answers of one to three words: three take two columns of the key.
            std::mt19937 words(seed);
            for (int i = 0; i < set->count(); ++i) {
                auto* question = static_cast<MExpQuestion*>(set->getQuestion(i));
                question->setType(9);
                MMathList answer;
                answer.parseString(QStringLiteral("Permutation ")
                                       .repeated(std::uniform_int_distribution<int>(1, 3)(words))
                                       .trimmed(),
                                   20000, nullptr);
                question->setChoice(question->getAnswerIndex(), answer, 1);
            }
            while (document().getNumPages(row.format, false) > 1 && set->count() > 1)
                ASSERT_TRUE(set->removeAndDeleteLastQuestion());
            document().renumberGenerators();
            const int answerPages = document().getNumPages(row.format, false);
            ASSERT_EQ(answerPages, 1);
            const QString pdf = path(QStringLiteral("shuffled.pdf"));
            constexpr int versions = 4;
            ASSERT_TRUE(window->printJobToPdf(pdf, versions, row.format, false, false, 4));
            EXPECT_EQ(printPageCount(pdf), versions * answerPages);
        }
    }
}

// Versions shuffled across the assignment: in each one every run of a set's questions stands under its
// directions, the first version's too, so that every version takes the first one's pages where a grouped
// first version, its directions printed once a set, would be far shorter. The first version, no longer the
// open assignment, is saved as the others are.
TEST_F(PrintTest, VersionsShuffledAcrossTheAssignmentTakeTheFirstVersionsPages)
{
    const auto clear = qScopeGuard([] { g.document()->init(); });
    for (int set = 0; set < 4; ++set) {
        addTestSet(40)->setDirections(CString(
            QStringLiteral("Work out each sum of set %1 and write it in its lowest terms.").arg(set)));
    }
    // The title stands on each version's first page alone.
    document().heading().m_title = "Shuffleunit";
    document().renumberGenerators();
    const QString unit = path(QStringLiteral("Unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(unit));
    const int grouped = document().getNumPages(MAnswerFormat::noAnswers, true);
    const struct
    {
        const char* name;
        int variation;
    } rows[] = {{"shuffled", 16}, {"regenerated and shuffled", 1 | 16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString pdf = path(QStringLiteral("shuffled.pdf"));
        ASSERT_TRUE(window->printJobToPdf(pdf, 3, MAnswerFormat::noAnswers, true, true, row.variation));
        const PrintedWords printed = printedWordsOf(pdf);
        QList<int> firstPages;
        for (const PrintedWords::Word& word : printed.words) {
            if (word.text == QStringLiteral("Shuffleunit") && !firstPages.contains(word.page))
                firstPages.append(word.page);
        }
        ASSERT_EQ(firstPages.size(), 3);
        ASSERT_EQ(firstPages.first(), 1);
        firstPages.append(printPageCount(pdf) + 1);
        const int first = firstPages[1] - firstPages[0];
        EXPECT_GT(first, grouped) << "the first version is shuffled too";
        for (qsizetype version = 1; version < 3; ++version)
            EXPECT_EQ(firstPages[version + 1] - firstPages[version], first) << "version " << version + 1;
        for (const char* name : {"Unit 1.vn-qv", "Unit 2.vn-qv", "Unit 3.vn-qv"}) {
            EXPECT_TRUE(QFile::remove(path(QString::fromLatin1(name)))) << name;
        }
        EXPECT_EQ(window->currentFile(), unit);
        EXPECT_EQ(document().getNumPages(MAnswerFormat::noAnswers, true), grouped);
    }
}

// While a job prints, the window takes no input: a click on a question, Ctrl+S and the window manager's close
// request come from the job's page hook, after the first page of each version, as Qt hands them to the
// window; the close as it comes to a window the progress leaves free or, windowBlocked, through the filter
// that takes it for a window the progress blocks. Nothing reaches the file or the document while the job
// prints; once it has ended the assignment is saved, as Ctrl+S asked, and the window closes.
void PrintTest::inputDuringJob(int versions, bool modified, bool windowBlocked)
{
    window->resize(1000, 800);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(vnWaitUntil([&] { return QApplication::activeWindow() == window.get(); }));
    // Pages enough that each version prints over several of the job's turns of the event loop, which come
    // every few milliseconds, however fast the build.
    for (int set = 0; set < 3; ++set)
        addTestSet(120);
    const QString file = path(QStringLiteral("Unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(file));
    if (modified)
        addTestSet(4);
    // As the window's commands add sets, they show answers as the document does; printing sets them so.
    document().setRevealAnswers(document().getRevealAnswers());
    window->onDocumentChanged(false);
    ASSERT_EQ(window->isWindowModified(), modified);
    const QByteArray fileBefore = bytesOf(file);
    const QByteArray documentBefore = documentNow();
    MScreenAssignment* view = window->assignmentView();
    ASSERT_TRUE(vnWaitUntil([&] { return !view->visibleRegion().isEmpty(); }));
    VnBlockedCloseFilter closeFilter(window.get(), vnTestDeleteAtom);

    bool printing = true;
    QStringList askedDuring;
    QStringList askedAfter;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            (printing ? askedDuring : askedAfter).append(box->text());
            box->button(QMessageBox::No)->click();
        }
    });
    answer.start(10);
    QList<int> sentInVersions;
    bool openDuringJob = true;
    int lastPage = 0;
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [&] {
        auto* progress = window->findChild<QProgressDialog*>();
        const int version = document().getHeading().m_version;
        if (!printing || !progress || progress->value() == lastPage || sentInVersions.contains(version))
            return;
        lastPage = progress->value();
        sentInVersions.append(version);
        auto* set = static_cast<MGenerator*>(document().generators().GetHead());
        MQuestion* question = set ? set->getQuestion(0) : nullptr;
        if (!question)
            return;
        const QPoint at =
            view->mapTo(window.get(), view->getPixelPos(question->m_outputLocation) + QPoint(4, 4));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // The keys go where the teacher's keyboard sends them: to the progress once it shows.
        QWindow* focused = QGuiApplication::focusWindow();
        QTest::keyClick(focused ? focused : window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        if (windowBlocked) {
            EXPECT_FALSE(vnSendWindowManagerClose(closeFilter, *window));
        } else {
            QCloseEvent close;
            QCoreApplication::sendEvent(window->windowHandle(), &close);
        }
        openDuringJob = openDuringJob && window->isVisible();
    });
    hook.start(0);

    const bool printed = window->printJobToPdf(path(QStringLiteral("unit.pdf")), versions,
                                               MAnswerFormat::answerSheet, true, false, 1 | 2);
    printing = false;
    EXPECT_TRUE(printed);
    QList<int> everyVersion;
    for (int version = 1; version <= versions; ++version)
        everyVersion.append(version);
    EXPECT_EQ(sentInVersions, everyVersion);
    EXPECT_TRUE(openDuringJob);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(askedDuring.isEmpty()) << askedDuring.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    EXPECT_EQ(documentNow(), documentBefore);
    EXPECT_EQ(document().getHeading().m_version, 1);
    EXPECT_EQ(document().isModified(), modified);
    EXPECT_EQ(bytesOf(file), fileBefore);

    // The Ctrl+S is made once the job has ended, before the close, which then has nothing to ask.
    EXPECT_TRUE(vnWaitUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(askedAfter.isEmpty()) << askedAfter.join(QLatin1Char('|')).toStdString();
    MDocument saved;
    ASSERT_TRUE(saved.load(file));
    EXPECT_EQ(saved.generators().count(), modified ? 4 : 3);
}

TEST_F(PrintTest, OneVersionJobTakesNoInputAndClosesAfterIt)
{
    inputDuringJob(1, false, false);
}

TEST_F(PrintTest, TwoVersionJobTakesNoInputAndSavesThenClosesAfterIt)
{
    inputDuringJob(2, true, true);
}

// The keys of Save As and Exit, pressed while a job prints, as the teacher's keyboard sends them to the
// window before the job's progress shows or to the progress after, are held: nothing opens or closes while
// the job prints, and once it has ended Save As asks for its file and Exit closes the window.
TEST_F(PrintTest, SaveAsAndExitByTheirKeysDuringAJobAreMadeAfterIt)
{
    QAction* saveAs = child<QAction>("actionSaveAs");
    QAction* exit = child<QAction>("actionExit");
    ASSERT_TRUE(saveAs && exit);
    // The desktops that have keys for them give them these; the plain platform of the tests none.
    if (saveAs->shortcut().isEmpty())
        saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    if (exit->shortcut().isEmpty())
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    const struct
    {
        const char* name;
        QAction* action;
        bool toProgress;
    } rows[] = {
        {"Save As into the progress", saveAs, true},
        {"Save As into the window", saveAs, false},
        {"Exit into the progress", exit, true},
        {"Exit into the window", exit, false},
    };
    int row = 0;
    for (const auto& keys : rows) {
        SCOPED_TRACE(keys.name);
        document().init();
        for (int set = 0; set < kLongJobSets; ++set)
            addTestSet(6);
        // Saved: the close has nothing to ask.
        ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit %1.vn-qv").arg(++row))));
        window->resize(1000, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(vnWaitUntil([&] { return QApplication::activeWindow() == window.get(); }));
        bool sent = false;
        bool openDuringJob = true;
        QStringList opened;
        QTimer hook;
        QObject::connect(&hook, &QTimer::timeout, [&] {
            if (!window->isPrinting())
                return;
            openDuringJob = openDuringJob && window->isVisible();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && qobject_cast<QDialog*>(top) && !qobject_cast<QProgressDialog*>(top))
                    opened.append(QString::fromLatin1(top->metaObject()->className()));
            }
            auto* progress = window->findChild<QProgressDialog*>();
            if (sent || !progress || progress->isVisible() != keys.toProgress ||
                (keys.toProgress && progress->value() == 0))
                return;
            sent = true;
            QTest::keySequence(keys.toProgress ? progress->windowHandle() : window->windowHandle(),
                               keys.action->shortcut());
        });
        hook.start(0);
        const auto shown = keys.toProgress ? progressShownAtOnce() : nullptr;
        EXPECT_TRUE(window->printJobToPdf(path(QStringLiteral("unit.pdf")), 30, MAnswerFormat::answerSheet,
                                          true, false, 2));
        hook.stop();
        ASSERT_TRUE(sent) << (keys.toProgress ? "the progress never showed"
                                              : "the job never turned the event loop before its progress");
        EXPECT_TRUE(openDuringJob) << "the window closed while the job printed";
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(window->isVisible());
        if (keys.action == exit) {
            EXPECT_TRUE(vnWaitUntil([&] { return !window->isVisible(); })) << "Exit was dropped";
            continue;
        }
        QString askedAfter;
        ModalAnswers answers({[&askedAfter](QWidget* dialog) {
            askedAfter = QString::fromLatin1(dialog->metaObject()->className());
            static_cast<QDialog*>(dialog)->reject();
        }});
        EXPECT_TRUE(vnWaitUntil([&] { return answers.answered == 1; })) << "Save As was dropped";
        EXPECT_EQ(askedAfter, QStringLiteral("QFileDialog"));
        EXPECT_TRUE(window->isVisible());
    }
}

// A drag under way when a job of versions starts (Ctrl+P with the button held on a question) ends then: its
// question is one the versions free, and the move and the release after the job find no drag.
TEST_F(PrintTest, ADragUnderWayEndsWhenVersionsPrint)
{
    addTestSet(6);
    MScreenAssignment* view = shownAssignment();
    ASSERT_TRUE(view);
    auto* set = static_cast<MGenerator*>(document().generators().GetHead());
    auto pointAt = [&](int index) {
        return view->getPixelPos(set->getQuestion(index)->m_outputLocation) + QPoint(4, 4);
    };
    auto send = [&](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonPress, pointAt(0));
    ASSERT_EQ(view->selectedQuestions().size(), 1);

    ASSERT_TRUE(window->printJobToPdf(path(QStringLiteral("versions.pdf")), 2, MAnswerFormat::answerSheet,
                                      true, false, 1));
    set = static_cast<MGenerator*>(document().generators().GetHead());
    const MQuestion* first = set->getQuestion(0);
    const MQuestion* fourth = set->getQuestion(3);
    send(QEvent::MouseMove, pointAt(3));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no drag is shown";
    send(QEvent::MouseButtonRelease, pointAt(3));
    EXPECT_EQ(set->getQuestion(0), first);
    EXPECT_EQ(set->getQuestion(3), fourth);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

// The view keeps nothing the versions free: a question selected while the first version prints (as a click
// would, had one reached the view) is let go before the regeneration's old questions are freed, so that
// the pages painted while the second version prints read none of it.
TEST_F(PrintTest, TheViewLetsGoOfTheQuestionsAJobFrees)
{
    // Pages enough that the second version prints over several of the job's turns of the event loop.
    for (int set = 0; set < 3; ++set)
        addTestSet(120);
    MScreenAssignment* view = shownAssignment();
    ASSERT_TRUE(view);
    QList<int> versionsSeen;
    int painted = 0;
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [&] {
        const int version = document().getHeading().m_version;
        if (!window->findChild<QProgressDialog*>() || versionsSeen.contains(version))
            return;
        versionsSeen.append(version);
        if (version == 1) {
            view->selectQuestionExclusive(
                static_cast<MGenerator*>(document().generators().GetHead())->getQuestion(0));
            return;
        }
        view->redrawAllPages();
        painted += view->grab().isNull() ? 0 : 1;
    });
    hook.start(0);
    ASSERT_TRUE(window->printJobToPdf(path(QStringLiteral("versions.pdf")), 2, MAnswerFormat::answerSheet,
                                      true, false, 1));
    EXPECT_EQ(versionsSeen, (QList<int>{1, 2}));
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

namespace {

// Answers the message boxes of a job as the teacher would, by a click on the button through the box's window,
// and only once the job's progress shows or well after its minimum duration: a box the progress covers or
// blocks by then takes no click. A click that does not close the box within the limit counts as unanswered,
// and the button is then pressed without input, so that the job ends; so is a box past the answers given.
class LateClicks
{
public:
    LateClicks(MainWindow& window, QList<QMessageBox::StandardButton> buttons)
        : m_window(window)
        , m_buttons(std::move(buttons))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    QStringList texts;
    int unanswered = 0;
    // Whether the job's progress was showing when each box was answered.
    QList<bool> progressShown;

private:
    bool progressShowing() const
    {
        const auto* progress = m_window.findChild<QProgressDialog*>();
        return progress && progress->isVisible();
    }
    QMessageBox* openBox() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }
    void poll()
    {
        QMessageBox* box = openBox();
        if (box != m_box) {
            m_box = box;
            m_clicked = false;
            if (!box)
                return;
            // The words as a teacher reads them, without the marks that let long names wrap.
            texts.append(box->text().remove(QChar(0x200B)));
            m_since.start();
        }
        if (!box)
            return;
        // One more box than expected is closed without input, once it has been up for a while.
        if (texts.size() > m_buttons.size()) {
            if (m_since.elapsed() >= 1500)
                box->done(QDialog::Rejected);
            return;
        }
        QAbstractButton* button = box->button(m_buttons.at(texts.size() - 1));
        // A box without the button expected is not the one expected: it is closed without input too.
        if (!button) {
            if (m_since.elapsed() >= 1500) {
                ++unanswered;
                box->done(QDialog::Rejected);
            }
            return;
        }
        if (!m_clicked) {
            if (!progressShowing() && m_since.elapsed() < 1500)
                return;
            progressShown.append(progressShowing());
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              button->mapTo(box, button->rect().center()));
            m_clicked = true;
            m_since.start();
        } else if (m_since.elapsed() > vnWaitLimitMs / 4) {
            ++unanswered;
            button->click();
        }
    }

    MainWindow& m_window;
    QList<QMessageBox::StandardButton> m_buttons;
    QTimer m_timer;
    QPointer<QMessageBox> m_box;
    bool m_clicked = false;
    QElapsedTimer m_since;
};

// Fills the print-options dialog: versions, saving them, and choices scrambled rather than questions made.
ModalAnswers::Answer printOptions(int versions, bool saveVersions)
{
    return [versions, saveVersions](QWidget* dialog) {
        auto* count = dialog->findChild<QLineEdit*>(QStringLiteral("numVersions"));
        ASSERT_NE(count, nullptr) << "expected the print options, found "
                                  << dialog->metaObject()->className();
        count->setText(QString::number(versions));
        dialog->findChild<QCheckBox*>(QStringLiteral("saveVersions"))->setChecked(saveVersions);
        dialog->findChild<QCheckBox*>(QStringLiteral("regenQuestions"))->setChecked(false);
        dialog->findChild<QCheckBox*>(QStringLiteral("scrambleChoices"))->setChecked(true);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The print dialog accepts at once, its printer a PDF file at pdf.
void printDialogPrintsTo(const QString& pdf)
{
    MainWindow::setPrintDialogRunner([pdf](QPrinter& printer, QWidget*, int, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
}

// The version number in a saved version file's heading; 0 when it does not read.
int versionInFile(const QString& path)
{
    MDocument read;
    return read.load(path) ? read.getHeading().m_version : 0;
}

} // namespace

// Version files that exist are asked about before the job's progress exists, so the question takes the
// teacher's click even long after the progress would have shown; Yes prints every version and replaces them.
TEST_F(PrintTest, ExistingVersionFilesAreAskedAboutBeforeTheProgressAndYesReplacesThem)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    // As the print options first offer: the assignment, then the answers in context.
    const int pages = document().getNumPages(MAnswerFormat::inContext, true);
    const QString pdf = path(QStringLiteral("versions.pdf"));
    const QByteArray stale("not an assignment");
    for (const bool throughPrintDialog : {false, true}) {
        SCOPED_TRACE(throughPrintDialog ? "Print..." : "Print to PDF");
        QFile::remove(pdf);
        for (const char* name : {"Unit 2.vn-qv", "Unit 3.vn-qv"}) {
            QFile file(path(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(stale);
        }
        LateClicks clicks(*window, {QMessageBox::Yes});
        if (throughPrintDialog) {
            printDialogPrintsTo(pdf);
            ModalAnswers options({printOptions(3, true)});
            window->on_actionPrint_triggered();
            EXPECT_EQ(options.answered, 1);
        } else {
            EXPECT_TRUE(window->printJobToPdf(pdf, 3, MAnswerFormat::inContext, true, true, 2));
        }
        ASSERT_EQ(clicks.texts.size(), 1);
        EXPECT_TRUE(clicks.texts.first().startsWith(QStringLiteral("These version files exist already:")))
            << clicks.texts.first().toStdString();
        EXPECT_EQ(clicks.unanswered, 0) << "the question took no click";
        EXPECT_EQ(printPageCount(pdf), 3 * pages);
        EXPECT_EQ(versionInFile(path(QStringLiteral("Unit 2.vn-qv"))), 2);
        EXPECT_EQ(versionInFile(path(QStringLiteral("Unit 3.vn-qv"))), 3);
        EXPECT_EQ(document().getHeading().m_version, 1);
    }
}

// A version file of other names (hard links) is asked about with the word that another window may have it
// open under one of them, which no lock of its own name tells; Cancel replaces nothing.
TEST_F(PrintTest, AVersionFileOfOtherNamesIsAskedAboutWithTheWordThatAnotherWindowMayHoldIt)
{
    addTestSet(2);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    const QString elsewhere = path(QStringLiteral("elsewhere.vn-qv"));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("Unit.vn-qv")), elsewhere));
    const QString linked = window->versionFilePath(2);
    ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(linked).constData()), 0);
    // A version file of one name is asked about as before.
    ASSERT_TRUE(QFile::copy(elsewhere, window->versionFilePath(3)));
    const QByteArray before = bytesOf(elsewhere);
    const QString pdf = path(QStringLiteral("versions.pdf"));
    LateClicks clicks(*window, {QMessageBox::Cancel, QMessageBox::Ok});
    EXPECT_FALSE(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, true, 2));
    const QString question =
        QStringLiteral("These version files exist already:\n\nUnit 2.vn-qv\nUnit 3.vn-qv\n\nDo you want to "
                       "replace them?\n\n%1 already exists and has other names (hard links), under which "
                       "another window of Solvenna Ridoreva may have it open.\n\nYes replaces them. No "
                       "prints the versions without saving any version file. Cancel prints nothing.")
            .arg(QDir::toNativeSeparators(linked));
    EXPECT_EQ(clicks.texts, (QStringList{question, QStringLiteral("Nothing was printed: %1 was not written.")
                                                       .arg(QDir::toNativeSeparators(pdf))}))
        << clicks.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bytesOf(elsewhere), before);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Version files that cannot be written are told once, each with its reason, before the job's progress exists,
// and the versions print whole: a folder that takes no file, a folder or a loop of links by a version file's
// name, a name too long for the file system.
TEST_F(PrintTest, VersionFilesThatCannotBeSavedAreToldAndTheWholeJobPrints)
{
    for (int set = 0; set < kLongJobSets; ++set)
        addTestSet(6);
    const QString folderPath = path(QStringLiteral("r"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const QString assignment = QDir(folderPath).filePath(QStringLiteral("r.vn-qv"));
    ASSERT_TRUE(window->saveDoc(assignment));
    const QString canonical = QFileInfo(folderPath).canonicalFilePath();
    const int pages = document().getNumPages(MAnswerFormat::answerSheet, true);
    constexpr int versions = 6;
    const QString pdf = path(QStringLiteral("r.pdf"));
    const QString printsWithout = QStringLiteral("\n\nThe versions print without these files.");

    {
        SCOPED_TRACE("folder refuses files");
        ReadOnlyFolder readOnly(folderPath);
        if (!readOnly.holds()) {
            std::printf("[ NOTE     ] a read-only folder cannot be arranged here\n");
        } else {
            LateClicks clicks(*window, {QMessageBox::Ok});
            EXPECT_TRUE(window->printJobToPdf(pdf, versions, MAnswerFormat::answerSheet, true, true, 2));
            ASSERT_EQ(clicks.texts.size(), 1) << clicks.texts.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(clicks.texts.first().startsWith(
                QStringLiteral("Could not save version file:\n%1/r 2.vn-qv\n%1/r 3.vn-qv\n").arg(canonical)))
                << clicks.texts.first().toStdString();
            EXPECT_TRUE(clicks.texts.first().endsWith(printsWithout)) << clicks.texts.first().toStdString();
            EXPECT_EQ(clicks.progressShown, QList<bool>{false});
            EXPECT_EQ(clicks.unanswered, 0);
            EXPECT_EQ(printPageCount(pdf), versions * pages);
        }
    }
    EXPECT_EQ(QDir(folderPath).entryList({QStringLiteral("r *")}, QDir::Files | QDir::Hidden), QStringList());

    {
        SCOPED_TRACE("a folder has a version file's name");
        const QString blocked = QDir(folderPath).filePath(QStringLiteral("r %1.vn-qv").arg(versions));
        ASSERT_TRUE(QDir().mkpath(blocked));
        LateClicks clicks(*window, {QMessageBox::Ok});
        EXPECT_TRUE(window->printJobToPdf(pdf, versions, MAnswerFormat::answerSheet, true, true, 2));
        EXPECT_EQ(clicks.texts, QStringList{QStringLiteral("Could not save version file:\n%1/r %2.vn-qv\n\n"
                                                           "A folder has its name.")
                                                .arg(canonical)
                                                .arg(versions) +
                                            printsWithout});
        EXPECT_EQ(clicks.progressShown, QList<bool>{false}) << "told before the progress";
        EXPECT_EQ(clicks.unanswered, 0);
        EXPECT_EQ(printPageCount(pdf), versions * pages);
        EXPECT_EQ(versionInFile(QDir(folderPath).filePath(QStringLiteral("r %1.vn-qv").arg(versions - 1))),
                  versions - 1);
        EXPECT_TRUE(QFileInfo(blocked).isDir());
        for (int version = 2; version < versions; ++version)
            QFile::remove(QDir(folderPath).filePath(QStringLiteral("r %1.vn-qv").arg(version)));
        QDir(blocked).removeRecursively();
    }

    {
        SCOPED_TRACE("a loop of links has a version file's name");
        const QString looped = QDir(folderPath).filePath(QStringLiteral("r 2.vn-qv"));
        const QString round = QDir(folderPath).filePath(QStringLiteral("round"));
        ASSERT_TRUE(QFile::link(round, looped));
        ASSERT_TRUE(QFile::link(looped, round));
        LateClicks clicks(*window, {QMessageBox::Ok});
        EXPECT_TRUE(window->printJobToPdf(pdf, 2, MAnswerFormat::answerSheet, true, true, 2));
        EXPECT_EQ(clicks.texts, QStringList{QStringLiteral("Could not save version file:\n%1/r 2.vn-qv\n\n"
                                                           "The name leads round a loop of symbolic links.")
                                                .arg(canonical) +
                                            printsWithout});
        EXPECT_EQ(printPageCount(pdf), 2 * pages);
        EXPECT_TRUE(QFileInfo(looped).isSymLink());
        QFile::remove(looped);
        QFile::remove(round);
    }

    SCOPED_TRACE("a name too long");
    // The assignment's own name fits; its versions' names, a number longer, do not.
    const QString longName = QString(255 - int(qstrlen(" 2.vn-qv")) + 1, QLatin1Char('n'));
    const QString longAssignment = QDir(folderPath).filePath(longName + QStringLiteral(".vn-qv"));
    ASSERT_TRUE(window->saveDoc(longAssignment));
    LateClicks clicks(*window, {QMessageBox::Ok});
    EXPECT_TRUE(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, true, 2));
    ASSERT_EQ(clicks.texts.size(), 1) << clicks.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(clicks.texts.first(),
              QStringLiteral("Could not save version file:\n%1/%2 2.vn-qv\n%1/%2 3.vn-qv\n\n"
                             "Its name is too long.")
                      .arg(canonical, longName) +
                  printsWithout);
    EXPECT_EQ(clicks.progressShown, QList<bool>{false});
    EXPECT_EQ(printPageCount(pdf), 3 * pages);
}

// Cancel in the middle of a job printed through the print dialog to a file keeps the file that was there,
// byte for byte, or leaves none, and says so; nothing else is left in the folder.
TEST_F(PrintTest, CancelledPrintDialogFileJobKeepsTheOldFile)
{
    for (int set = 0; set < kLongJobSets; ++set)
        addTestSet(6);
    const QString pdf = path(QStringLiteral("printed.pdf"));
    // The printer's own file goes to the temporary folder: one of this test's.
    const QString temporary = path(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    const auto restoreTemporary = temporaryFolderAt(temporary);
    printDialogPrintsTo(pdf);
    ModalAnswers first({printOptions(1, false)});
    window->on_actionPrint_triggered();
    const QByteArray old = bytesOf(pdf);
    ASSERT_TRUE(old.endsWith("%%EOF\n"));
    // As the print options first offer: the assignment, then the answers in context.
    const int pages = document().getNumPages(MAnswerFormat::inContext, true);

    for (const bool oldFile : {true, false}) {
        SCOPED_TRACE(oldFile ? "an old file" : "no file");
        if (!oldFile)
            QFile::remove(pdf);
        // Cancels once a few versions have printed.
        QString label;
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            auto* progress = window->findChild<QProgressDialog*>();
            if (progress && progress->isVisible() && progress->value() > 3 * pages &&
                !progress->wasCanceled()) {
                label = progress->labelText();
                progress->cancel();
            }
        });
        cancel.start(0);
        ModalAnswers options({printOptions(kLongJobVersions, false)});
        LateClicks told(*window, {QMessageBox::Ok});
        // What the temporary folder holds once the teacher is told.
        QStringList leftWhileTold{QStringLiteral("(not looked at)")};
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!told.texts.isEmpty() && leftWhileTold == QStringList{QStringLiteral("(not looked at)")})
                leftWhileTold = QDir(temporary).entryList(QDir::Files | QDir::Hidden);
        });
        look.start(0);
        window->on_actionPrint_triggered();
        EXPECT_EQ(options.answered, 1);
        EXPECT_TRUE(label.startsWith(QStringLiteral("Printing page "))) << label.toStdString();
        const QString text = oldFile ? QStringLiteral("Printing was cancelled: %1 was left as it was.")
                                     : QStringLiteral("Printing was cancelled: %1 was not written.");
        EXPECT_EQ(told.texts, QStringList{text.arg(pdf)});
        EXPECT_EQ(told.unanswered, 0);
        EXPECT_EQ(leftWhileTold, QStringList()) << "the printed part goes before the message";
        if (oldFile) {
            EXPECT_EQ(bytesOf(pdf), old);
        }
        EXPECT_EQ(filesHere(), oldFile ? QStringList{QStringLiteral("printed.pdf")} : QStringList());
        EXPECT_EQ(document().getHeading().m_version, 1);
    }
    // A job that prints replaces the file whole.
    ModalAnswers again({printOptions(2, false)});
    window->on_actionPrint_triggered();
    EXPECT_EQ(printPageCount(pdf), 2 * pages);
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("printed.pdf")});
    EXPECT_EQ(QDir(temporary).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A Cancel while a new version is fitted to the first one's pages ends the fitting at the layout it has
// run: the job ends cancelled without another layout. Its set that can make only four distinct questions
// keeps just those, so the version is far shorter than the first and must be spaced out. The window turns
// after each of the fitting's layouts; the first turn with a layout after the version's questions were made
// is inside the fitting. The sets are not read during the job: the generation fills them on other threads.
TEST_F(PrintTest, ACancelDuringAFittingEndsItAtOnce)
{
    setUpShrinkingAssignment();
    auto questionsNow = [] {
        int count = 0;
        for (const MGenerator* set : questionSetsIn(document().generators()))
            count += set->count();
        return count;
    };
    const int questions = questionsNow();

    int runsAfterGeneration = -1;
    int runsAtCancel = -1;
    // The layouts run since the Cancel, at each later turn of the window.
    QStringList laidOutAfter;
    int mostAfter = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = window->findChild<QProgressDialog*>();
        if (!progress)
            return;
        const int runs = document().layoutRuns();
        if (runsAtCancel >= 0) {
            laidOutAfter.append(QString::number(runs - runsAtCancel));
            mostAfter = std::max(mostAfter, runs - runsAtCancel);
            return;
        }
        // The label tells of the new questions until the version's pages print.
        if (!progress->labelText().startsWith(QStringLiteral("Generating question"))) {
            runsAfterGeneration = -1;
        } else if (runsAfterGeneration < 0) {
            runsAfterGeneration = runs;
        } else if (runs > runsAfterGeneration) {
            runsAtCancel = runs;
            progress->cancel();
        }
    });
    watch.start(0);
    LateClicks told(*window, {QMessageBox::Ok});
    const QString pdf = path(QStringLiteral("fitted.pdf"));
    EXPECT_FALSE(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, false, 1));
    watch.stop();
    ASSERT_GE(runsAtCancel, 0) << "no turn of the window came during the fitting";
    EXPECT_EQ(runsAtCancel, runsAfterGeneration + 1) << "the Cancel came after the fitting's first layout";
    // The assignment's coming back lays it out once.
    EXPECT_LE(mostAfter, 1) << "layouts since the Cancel: "
                            << laidOutAfter.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(told.texts,
              QStringList{QStringLiteral("Printing was cancelled: %1 was not written.").arg(pdf)});
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(questionsNow(), questions) << "the assignment comes back";
}

// One progress shows the whole job, its pages and the questions each new version makes, at one size and
// in one place, so Cancel stays under the pointer, and every text it shows fits.
TEST_F(PrintTest, TheProgressKeepsOneSizeForTheWholeJob)
{
    window->resize(1000, 800);
    window->show();
    // Hundreds of questions: their count makes the longest label.
    for (int set = 0; set < kLongJobSets; ++set)
        addTestSet(50);
    QSet<QString> geometries;
    QStringList clipped;
    QStringList otherDialogs;
    bool generatingShown = false;
    bool pagesShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = window->findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible())
            return;
        const QRect at = progress->frameGeometry();
        geometries.insert(
            QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()));
        generatingShown =
            generatingShown || progress->labelText().startsWith(QStringLiteral("Generating question #"));
        pagesShown = pagesShown || progress->labelText().startsWith(QStringLiteral("Printing page "));
        if (progress->sizeHint().width() > progress->width())
            clipped.append(progress->labelText());
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != progress)
            otherDialogs.append(QString::fromLatin1(modal->metaObject()->className()));
    });
    watch.start(0);
    const auto shown = progressShownAtOnce();
    ASSERT_TRUE(window->printJobToPdf(path(QStringLiteral("versions.pdf")), 3, MAnswerFormat::answerSheet,
                                      true, false, 1 | 2));
    EXPECT_TRUE(pagesShown);
    EXPECT_TRUE(generatingShown) << "the new questions are counted in the job's progress";
    EXPECT_TRUE(otherDialogs.isEmpty()) << otherDialogs.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(geometries.size(), 1) << QStringList(geometries.values()).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(clipped.isEmpty()) << "texts wider than the progress: "
                                   << clipped.join(QLatin1Char('|')).toStdString();
}

// Save, Open and New triggered straight from their actions while a job prints (as an accessibility press or a
// queued call would) do nothing: no dialog, no file written, the document as the job leaves it; so does the
// view's Delete.
TEST_F(PrintTest, FileCommandsDoNothingWhileAJobPrints)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    const QString file = path(QStringLiteral("Unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(file));
    addTestSet(4);
    const QByteArray fileBefore = bytesOf(file);
    QByteArray documentBefore;
    ASSERT_TRUE(document().saveToBackup(documentBefore));
    QStringList dialogs;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<QProgressDialog*>(modal)) {
            dialogs.append(QString::fromLatin1(modal->metaObject()->className()));
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
            else if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
        }
    });
    answer.start(10);
    QStringList triggered;
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [&] {
        const int version = document().getHeading().m_version;
        if (!window->isPrinting() || version != 2 || !triggered.isEmpty())
            return;
        for (const char* name : {"actionSave", "actionNew", "actionOpen"}) {
            auto* action = child<QAction>(name);
            ASSERT_NE(action, nullptr) << name;
            triggered.append(QString::fromLatin1(name));
            action->trigger();
        }
    });
    hook.start(0);
    EXPECT_TRUE(window->printJobToPdf(path(QStringLiteral("unit.pdf")), 3, MAnswerFormat::answerSheet, true,
                                      false, 1 | 2));
    EXPECT_EQ(triggered.size(), 3);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(bytesOf(file), fileBefore);
    EXPECT_EQ(window->currentFile(), file);
    EXPECT_TRUE(document().isModified());
    QByteArray documentAfter;
    ASSERT_TRUE(document().saveToBackup(documentAfter));
    auto withoutTime = [](const QByteArray& bytes) {
        const qsizetype time = bytes.indexOf("SaveTime");
        return time < 0 ? bytes : bytes.left(time) + bytes.mid(time + 8 + 1 + quint8(bytes.at(time + 8)));
    };
    EXPECT_EQ(withoutTime(documentAfter), withoutTime(documentBefore));

    // A question selected on the pages keeps its set while a job of one version prints it, whatever
    // triggers the view's Delete.
    MScreenAssignment* view = shownAssignment();
    ASSERT_TRUE(view);
    auto* first = static_cast<MGenerator*>(document().generators().GetHead());
    view->selectQuestionExclusive(first->getQuestion(0));
    const int questions = first->count();
    QAction* remove = nullptr;
    for (QAction* action : view->actions())
        remove = action->text() == QStringLiteral("Delete") ? action : remove;
    ASSERT_NE(remove, nullptr);
    bool deleteTriggered = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (window->isPrinting() && !deleteTriggered) {
            deleteTriggered = true;
            remove->trigger();
        }
    });
    press.start(0);
    EXPECT_TRUE(
        window->printJobToPdf(path(QStringLiteral("one.pdf")), 1, MAnswerFormat::answerSheet, true, false));
    EXPECT_TRUE(deleteTriggered);
    EXPECT_EQ(first->count(), questions);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char(',')).toStdString();
}

// The pages a print-dialog file job had printed into the temporary folder when it was killed go at the next
// start; those of a job that still runs (its lock held) stay.
TEST_F(PrintTest, AKilledJobsPagesGoAtTheNextStart)
{
    const QString temporary = path(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    const auto restoreTemporary = temporaryFolderAt(temporary);
    qputenv(kPrintChildThroughDialogVariable, "1");
    const auto restore = qScopeGuard([] { qunsetenv(kPrintChildThroughDialogVariable); });
    const QString pdf = path(QStringLiteral("printed.pdf"));
    killChildOncePrinting(pdf);
    if (HasFatalFailure())
        return;
    const QStringList pattern{QStringLiteral("vn-print-*.pdf")};
    const QStringList left = QDir(temporary).entryList(pattern, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1) << "the killed job's pages: " << left.join(QLatin1Char(',')).toStdString();

    // A job of this program that still prints.
    const QString live = QDir(temporary).filePath(QStringLiteral("vn-print-live00.pdf"));
    QFile(live).open(QIODevice::WriteOnly);
    QLockFile liveLock(live + QStringLiteral(".lock"));
    ASSERT_TRUE(liveLock.tryLock(0));

    // The window's start-up, without the check for notifications, which would go to the network.
    g.preferences().m_showNotifications = 0;
    window->completeStartup();
    const QString killed = QDir(temporary).filePath(left.constFirst());
    EXPECT_TRUE(vnWaitUntil([&] { return !QFile::exists(killed); })) << "the killed job's pages stayed";
    EXPECT_EQ(
        QDir(temporary).entryList(QDir::Files | QDir::Hidden),
        (QStringList{QStringLiteral("vn-print-live00.pdf"), QStringLiteral("vn-print-live00.pdf.lock")}));
    EXPECT_FALSE(QFile::exists(pdf));
}

// The progress is cancelled by a click on Cancel, its mnemonic or Escape, and says so; Return, Enter or Space
// typed into it (meant for another window, or confirming something) leave the job to print whole.
TEST_F(PrintTest, TheProgressCancelsOnlyByItsButtonItsMnemonicOrEscape)
{
    for (int set = 0; set < kLongJobSets; ++set)
        addTestSet(6);
    const QString pdf = path(QStringLiteral("keys.pdf"));
    const int pages = document().getNumPages(MAnswerFormat::answerSheet, true);
    constexpr int versions = 30;
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool cancels;
    } rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, false},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Space", Qt::Key_Space, Qt::NoModifier, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(pdf);
        bool sent = false;
        QStringList told;
        QTimer keys;
        QObject::connect(&keys, &QTimer::timeout, [&] {
            auto* progress = window->findChild<QProgressDialog*>();
            // The keys come once the progress is the active window, where its widgets take the focus.
            if (!sent && progress && progress->isVisible() && progress->value() > 0) {
                if (QApplication::activeWindow() != progress) {
                    progress->activateWindow();
                } else {
                    sent = true;
                    QTest::keyClick(progress->windowHandle(), row.key, row.modifiers);
                }
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told.append(box->text());
                box->accept();
            }
        });
        keys.start(0);
        const auto shown = progressShownAtOnce();
        const bool printed = window->printJobToPdf(pdf, versions, MAnswerFormat::answerSheet, true, false, 2);
        ASSERT_TRUE(sent) << "the progress never showed as the active window";
        EXPECT_EQ(printed, !row.cancels);
        if (row.cancels) {
            EXPECT_EQ(told,
                      QStringList{QStringLiteral("Printing was cancelled: %1 was not written.").arg(pdf)});
            EXPECT_FALSE(QFile::exists(pdf));
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(printPageCount(pdf), versions * pages);
        }
    }
}

// A widget shown inside the window while a job prints makes no part of the window take input: a click on a
// question after it finds the view as it was.
TEST_F(PrintTest, AWidgetShownInsideTheWindowDuringAJobLetsNoInputIn)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    MScreenAssignment* view = shownAssignment();
    ASSERT_TRUE(view);
    window->activateWindow();
    auto* shown = new QLabel(QStringLiteral("shown during the job"), window.get());
    ASSERT_FALSE(shown->isVisible());
    bool clicked = false;
    bool progressShown = false;
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [&] {
        auto* progress = window->findChild<QProgressDialog*>();
        if (clicked || !window->isPrinting() || !progress)
            return;
        clicked = true;
        // A window that the progress blocks takes no click from the window system at all.
        progressShown = progress->isVisible();
        shown->show();
        auto* set = static_cast<MGenerator*>(document().generators().GetHead());
        const QPoint at = view->mapTo(window.get(), view->getPixelPos(set->getQuestion(0)->m_outputLocation) +
                                                        QPoint(4, 4));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    });
    hook.start(0);
    ASSERT_TRUE(
        window->printJobToPdf(path(QStringLiteral("one.pdf")), 1, MAnswerFormat::answerSheet, true, false));
    ASSERT_TRUE(clicked) << "the job never turned the event loop";
    ASSERT_FALSE(progressShown) << "the click came too late to reach the window";
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(view->selectedQuestions().isEmpty()) << "the click reached the view";
}

// A job that printed its PDF whole says nothing, whether the file is new or replaces an old one, made by
// Print to PDF or by the print dialog's file printer.
TEST_F(PrintTest, AWholePdfSaysNothing)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    const QString pdf = path(QStringLiteral("whole.pdf"));
    printDialogPrintsTo(pdf);
    const int pages = document().getNumPages(MAnswerFormat::inContext, true);
    for (const bool throughPrintDialog : {false, true}) {
        for (const bool oldFile : {false, true}) {
            SCOPED_TRACE(throughPrintDialog ? "Print..." : "Print to PDF");
            SCOPED_TRACE(oldFile ? "over an old file" : "a new file");
            QFile::remove(pdf);
            if (oldFile) {
                QFile old(pdf);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
            LateClicks told(*window, {});
            if (throughPrintDialog) {
                ModalAnswers options({printOptions(2, false)});
                window->on_actionPrint_triggered();
                EXPECT_EQ(options.answered, 1);
            } else {
                EXPECT_TRUE(window->printJobToPdf(pdf, 2, MAnswerFormat::inContext, true, false, 2));
            }
            EXPECT_EQ(told.texts, QStringList());
            EXPECT_EQ(printPageCount(pdf), 2 * pages);
        }
    }
}

// A print-dialog file job that the teacher's answer stops before it prints (a Save As refused, Cancel on the
// question about version files) says that nothing was printed, not that it was cancelled.
TEST_F(PrintTest, APrintDialogFileJobStoppedByAnAnswerSaysNothingWasPrinted)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    const QString pdf = path(QStringLiteral("printed.pdf"));
    printDialogPrintsTo(pdf);
    const QString notWritten = QStringLiteral("Nothing was printed: %1 was not written.").arg(pdf);
    {
        SCOPED_TRACE("Save As refused");
        ModalAnswers answers({printOptions(3, true), ModalAnswers::reject(), ModalAnswers::accept()});
        window->on_actionPrint_triggered();
        EXPECT_EQ(answers.answered, 3);
        EXPECT_EQ(answers.texts, QStringList{notWritten});
        EXPECT_FALSE(QFile::exists(pdf));
    }
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    {
        QFile stale(path(QStringLiteral("Unit 2.vn-qv")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("kept");
    }
    for (const bool oldFile : {false, true}) {
        SCOPED_TRACE(oldFile ? "Cancel on the version files, an old PDF" : "Cancel on the version files");
        if (oldFile) {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ModalAnswers answers(
            {printOptions(3, true), ModalAnswers::press(QMessageBox::Cancel), ModalAnswers::accept()});
        window->on_actionPrint_triggered();
        EXPECT_EQ(answers.answered, 3);
        ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(answers.texts.at(1),
                  oldFile ? QStringLiteral("Nothing was printed: %1 was left as it was.").arg(pdf)
                          : notWritten);
        EXPECT_EQ(bytesOf(pdf), oldFile ? QByteArray("old") : QByteArray());
        EXPECT_EQ(bytesOf(path(QStringLiteral("Unit 2.vn-qv"))), QByteArray("kept"));
    }
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("vn-print-*")}, QDir::Files), QStringList());
}

// Every command of the window reached while a job prints, however it comes (each action of the window, its
// menus, the set list's and the view's, a button, a combo box, a topic's activation, a drop on the set list,
// a file the system hands over), leaves the document and its file as they were and opens nothing; the
// Save among them is made once the job has ended. A job of one version keeps what a command changed; one of
// several restores the assignment at its end, but a dialog or a file written still shows.
TEST_F(PrintTest, EveryCommandOfTheWindowIsHeldWhileAJobPrints)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    const QString file = path(QStringLiteral("Unit.vn-qv"));
    ASSERT_TRUE(window->saveDoc(file));
    const QString other = path(QStringLiteral("Other.vn-qv"));
    ASSERT_TRUE(window->saveDoc(other));
    ASSERT_TRUE(window->loadDoc(file));
    MScreenAssignment* view = shownAssignment();
    ASSERT_TRUE(view);
    bool printing = false;
    QStringList openedDuring;
    QStringList openedAfter;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QStringList& opened = printing ? openedDuring : openedAfter;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened.append(QString::fromLatin1(popup->metaObject()->className()));
            popup->close();
        }
        // Every dialog open but the progress, which may show above one a command opened.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog*>(dialog))
                continue;
            opened.append(QString::fromLatin1(dialog->metaObject()->className()));
            if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else
                dialog->reject();
        }
    });
    answer.start(10);
    for (const int versions : {1, 3}) {
        SCOPED_TRACE(versions == 1 ? "one version" : "three versions");
        addTestSet(4);
        // As the window's commands add sets, they show answers as the document does; printing sets them so.
        document().setRevealAnswers(document().getRevealAnswers());
        window->onDocumentChanged(false);
        const int sets = document().generators().count();
        const QByteArray fileBefore = bytesOf(file);
        const QByteArray documentBefore = documentNow();
        openedDuring.clear();
        openedAfter.clear();
        QStringList triggered;
        QTimer hook;
        QObject::connect(&hook, &QTimer::timeout, [&] {
            if (!window->isPrinting() || (versions > 1 && document().getHeading().m_version != 2) ||
                !triggered.isEmpty())
                return;
            // The version's own questions, where the view's commands would work.
            auto* first = static_cast<MGenerator*>(document().generators().GetHead());
            view->selectQuestionExclusive(first->getQuestion(0));
            child<QListWidget>("currentGenerators")->setCurrentRow(1);
            for (QAction* action : window->findChildren<QAction*>()) {
                // The close waits for the job's end, and is tried on its own.
                if (action->isSeparator() || action->objectName() == QStringLiteral("actionExit"))
                    continue;
                triggered.append(action->objectName().isEmpty() ? action->text() : action->objectName());
                action->trigger();
            }
            for (const char* name : {"onePageShorter", "onePageLonger", "respaceWithinEachPage"})
                child<QToolButton>(name)->click();
            window->columnsBox()->setCurrentIndex(1 - window->columnsBox()->currentIndex());
            auto* topics = child<QListWidget>("listWidget");
            if (topics->count() > 0)
                Q_EMIT topics->itemActivated(topics->item(0));
            Q_EMIT child<QListWidget>("currentGenerators")
                ->model()
                ->rowsMoved(QModelIndex(), 0, 0, QModelIndex(), 2, {});
            QFileOpenEvent open(other);
            QCoreApplication::sendEvent(qApp, &open);
        });
        hook.start(0);
        printing = true;
        EXPECT_TRUE(window->printJobToPdf(path(QStringLiteral("versions.pdf")), versions,
                                          MAnswerFormat::answerSheet, true, false, 1 | 2));
        printing = false;
        EXPECT_GT(triggered.size(), 60) << triggered.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(openedDuring.isEmpty()) << openedDuring.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(documentNow(), documentBefore);
        EXPECT_EQ(window->currentFile(), file);
        EXPECT_EQ(bytesOf(file), fileBefore);

        // The Save is made after the job; the Save As asks for its file then, and is refused here.
        EXPECT_TRUE(vnWaitUntil([&] { return !window->isWindowModified(); }));
        EXPECT_TRUE(vnWaitUntil([&] { return !openedAfter.isEmpty(); }));
        EXPECT_EQ(openedAfter, QStringList{QStringLiteral("QFileDialog")})
            << openedAfter.join(QLatin1Char(',')).toStdString();
        MDocument saved;
        ASSERT_TRUE(saved.load(file));
        EXPECT_EQ(saved.generators().count(), sets);
        EXPECT_EQ(window->currentFile(), file);
        EXPECT_EQ(window->columnsBox()->currentData().toInt(), document().getNumColumns())
            << "the controls show the document again";
    }
}

// The file that PrintTest.AVersionFileAnotherWindowHoldsIsToldAndKept holds open, as another window would.
constexpr char kHoldChildVariable[] = "VN_HOLD_CHILD_FILE";

// The process PrintTest.AVersionFileAnotherWindowHoldsIsToldAndKept starts: it holds the file and says so,
// then waits to be killed.
TEST(PrintChild, HoldingAFileUntilKilled)
{
    const QString file = qEnvironmentVariable(kHoldChildVariable);
    if (file.isEmpty())
        GTEST_SKIP() << "run by PrintTest.AVersionFileAnotherWindowHoldsIsToldAndKept";
    MHeldFile held;
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    held.hold(file, read.readAll());
    ASSERT_TRUE(held.locked());
    std::printf("holding\n");
    std::fflush(stdout);
    const QDeadlineTimer cap(vnWaitLimitMs);
    while (!cap.hasExpired())
        QThread::msleep(10);
}

// A version file that another window has open is told before the job, with that reason, and kept; the other
// versions print and are saved.
TEST_F(PrintTest, AVersionFileAnotherWindowHoldsIsToldAndKept)
{
    for (int set = 0; set < 3; ++set)
        addTestSet(6);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Unit.vn-qv"))));
    const QString second = path(QStringLiteral("Unit 2.vn-qv"));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("Unit.vn-qv")), second));
    const QByteArray kept = bytesOf(second);
    QProcess child;
    vnStartTestChild(child, QStringLiteral("PrintChild.HoldingAFileUntilKilled"), kHoldChildVariable, second);
    ASSERT_TRUE(child.waitForStarted(vnWaitLimitMs));
    const auto end = qScopeGuard([&] {
        child.kill();
        child.waitForFinished(vnWaitLimitMs);
    });
    QByteArray said;
    EXPECT_TRUE(vnWaitUntil([&] {
        said += child.readAllStandardOutput();
        return said.contains("holding") || child.state() == QProcess::NotRunning;
    }));
    ASSERT_TRUE(said.contains("holding")) << said.toStdString();

    const int pages = document().getNumPages(MAnswerFormat::answerSheet, true);
    const QString pdf = path(QStringLiteral("versions.pdf"));
    LateClicks clicks(*window, {QMessageBox::Ok});
    EXPECT_TRUE(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, true, 2));
    EXPECT_EQ(clicks.texts,
              QStringList{QStringLiteral("Could not save version file:\n%1\n\nIt is open in another "
                                         "window.\n\nThe versions print without these files.")
                              .arg(window->versionFilePath(2))});
    EXPECT_EQ(clicks.progressShown, QList<bool>{false});
    EXPECT_EQ(printPageCount(pdf), 3 * pages);
    EXPECT_EQ(bytesOf(second), kept);
    EXPECT_EQ(versionInFile(path(QStringLiteral("Unit 3.vn-qv"))), 3);
}
