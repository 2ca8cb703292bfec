#include "app/AppTestSupport.h"
#include "output/PdfTextSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>

namespace {

class PrintTest : public MainWindowFixture
{
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

} // namespace

TEST_F(PrintTest, PdfHoldsTheHeadingTheQuestionsAndTheAnswerSheet)
{
    for (int set = 0; set < 6; ++set)
        addTestSet(10);
    const QString pdf = path(QStringLiteral("unit.pdf"));
    ASSERT_TRUE(window->printJobToPdf(pdf, 1, MAnswerFormat::answerSheet, true, false));
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    // Kept for a look at the output.
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/app-print-answer-sheet.pdf"));
    QFile::copy(pdf, QCoreApplication::applicationDirPath() + QStringLiteral("/app-print-answer-sheet.pdf"));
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

    // Version files are never replaced silently: declining prints nothing and writes nothing.
    const QByteArray second = [&] {
        QFile file(path(QStringLiteral("Unit 2.vn-qv")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QFile::remove(pdf);
    ModalAnswers answers({ModalAnswers::press(QMessageBox::No)});
    EXPECT_FALSE(window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, true));
    EXPECT_EQ(answers.answered, 1);
    QFile file(path(QStringLiteral("Unit 2.vn-qv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), second);
    EXPECT_LE(QFileInfo(pdf).size(), 2000) << "nothing but an empty file is printed";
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
