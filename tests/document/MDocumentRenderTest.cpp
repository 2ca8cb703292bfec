#include "document/MDocument.h"

#include "document/DocumentPaintTestSupport.h"
#include "document/MPrintLocator.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

int darkPixels(const QImage& image, int fromRow, int toRow)
{
    int dark = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

void prepareQuizDocument()
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    MHeading heading = document.getHeading();
    heading.m_title = "  Quiz 3\t";
    heading.m_nameLabel = "Name";
    heading.m_includeVersion = false;
    document.setHeading(heading);
}

} // namespace

TEST(MDocumentRenderTest, PrintedPagesShowTheHeadingThenTheAnswerKeyOnAPageOfItsOwn)
{
    prepareQuizDocument();
    QTemporaryDir dir;
    const QStringList pages = pdfPages(writeDocumentPdf(dir.filePath(QStringLiteral("quiz.pdf")), 1, 2));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Quiz 3")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Name___")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Answers to")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Answers to Quiz 3")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Answers to Quiz 3 (ID")));
    // One page of questions: no page numbers, not even on the key.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("-1-")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("-2-")));
}

TEST(MDocumentRenderTest, KeyTitleCarriesTheVersionWhenTheHeadingDoes)
{
    prepareQuizDocument();
    MHeading heading = g.document()->getHeading();
    heading.m_includeVersion = true;
    heading.m_version = 3;
    g.document()->setHeading(heading);
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    g.document()->renderPage(&painter, 2, false, true, nullptr, true);
    QStringList texts;
    for (const auto& call : sink.calls)
        texts.append(call.text);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Answers to Quiz 3 (ID: 3)")});
}

TEST(MDocumentRenderTest, PageRangesStartNewPagesOnlyOnPagedDevices)
{
    prepareQuizDocument();
    struct Row
    {
        const char* name;
        int first;
        int last;
        bool continueOnCurrentPage;
        int newPages;
    };
    const Row rows[] = {
        {"backwards range", 2, 1, false, 0},
        {"three pages", 1, 3, false, 3},
        {"three pages on the current one", 1, 3, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        g.document()->renderPages(&painter, row.first, row.last, false, row.continueOnCurrentPage);
        int newPages = 0;
        for (const auto& call : sink.calls)
            newPages += call.name == QLatin1String("newPage") ? 1 : 0;
        EXPECT_EQ(newPages, row.newPages);
        if (row.newPages == 0)
            EXPECT_TRUE(sink.calls.isEmpty());
    }

    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage before = image;
    {
        VnPainter painter(&image);
        g.document()->renderPages(&painter, 1, 1, false, true);
    }
    EXPECT_EQ(image, before);
}

TEST(MDocumentRenderTest, LengthOfAnEmptyDocumentIsItsHeadingAndTheKeyAddsAPage)
{
    prepareQuizDocument();
    MDocument& document = *g.document();
    const double length = document.computeLength(false, false);
    EXPECT_GT(length, 0.0);
    EXPECT_LT(length, 0.2);
    EXPECT_EQ(document.getPageCount(), 1);
    EXPECT_EQ(document.getNumPages(MAnswerFormat::answerSheet, true), 2);
    EXPECT_EQ(document.getNumPages(MAnswerFormat::inContext, true), 2);
    EXPECT_EQ(document.getNumPages(MAnswerFormat::inContext, false), 1);
    EXPECT_EQ(document.getNumPages(MAnswerFormat::noAnswers, false), 0);
    EXPECT_EQ(document.getNumPages(static_cast<MAnswerFormat::Type>(7), true), 0);
}

TEST(MDocumentRenderTest, ScreenPageRendersToAnImage)
{
    prepareQuizDocument();
    MHeading heading = g.document()->getHeading();
    heading.m_subtitle = "Algebra 1";
    heading.m_includeVersion = true;
    g.document()->setHeading(heading);
    for (const int number : {1, 2}) {
        const QImage image = renderScreenPage(number, QStringLiteral("document-page-%1").arg(number));
        // Ink in the top tenth of the page only: the heading on page 1, the key's title on page 2.
        EXPECT_GT(darkPixels(image, 0, image.height() / 10), 0);
        EXPECT_EQ(darkPixels(image, image.height() / 10, image.height()), 0);
    }
}

TEST(MDocumentRenderTest, KeyTitleIsFittedInsideTheMarginsAndKeepsTheVersion)
{
    struct Row
    {
        const char* name;
        QString title;
        bool includeVersion;
        bool whole;
    };
    const QString longTitle = QStringLiteral("Polygons and Area ").repeated(278);
    const Row rows[] = {
        {"a test title",
         QStringLiteral("Unit 6 Test: Quadrilaterals, Polygons and Area (Form A) - Chapter 6 Review"), true,
         true},
        {"5,000 characters", longTitle, true, false},
        {"5,000 characters, no identifier", longTitle, false, false},
        {"one word of 5,000 characters", QString(5000, QLatin1Char('W')), true, false},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prepareQuizDocument();
        MHeading heading = g.document()->getHeading();
        heading.m_title = CString(row.title.toUtf8().constData());
        heading.m_includeVersion = row.includeVersion;
        g.document()->setHeading(heading);
        const QString pdf = writeDocumentPdf(dir.filePath(QStringLiteral("key.pdf")), 1, 2);
        keepPdfPagesAsPictures(pdf, QStringLiteral("key-title-%1").arg(&row - rows));
        const QList<PdfWord> words = pdfWordBoxes(pdf).onPage(2);
        ASSERT_FALSE(words.isEmpty());
        const CRect usable = g.document()->getUsablePageRect();
        QStringList texts;
        QList<double> rowTops;
        for (const PdfWord& word : words) {
            EXPECT_GE(word.box.left(), usable.left / 20.0 - 0.5) << word.text.left(40).toStdString();
            EXPECT_LE(word.box.right(), usable.right / 20.0 + 0.5) << word.text.left(40).toStdString();
            texts.append(word.text);
            if (!std::any_of(rowTops.begin(), rowTops.end(),
                             [&](double top) { return std::abs(top - word.box.top()) < 1; }))
                rowTops.append(word.box.top());
        }
        EXPECT_LE(rowTops.size(), 2);
        const QString shown = texts.join(QLatin1Char(' '));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Answers to "))) << shown.left(80).toStdString();
        if (row.includeVersion)
            EXPECT_TRUE(shown.endsWith(QStringLiteral("(ID: 1)"))) << shown.right(80).toStdString();
        if (row.whole)
            EXPECT_EQ(shown, QStringLiteral("Answers to %1 (ID: 1)").arg(row.title));
        else
            EXPECT_TRUE(shown.contains(QChar(0x2026)));
    }
}

// A key title that takes two rows has both above the first answers.
TEST(MDocumentRenderTest, AnswersStartBelowEveryRowOfTheKeyTitle)
{
    prepareQuizDocument();
    MDocument& document = *g.document();
    QString title;
    for (int word = 1; word <= 36; ++word)
        title += QStringLiteral("Tw%1 ").arg(word, 2, 10, QLatin1Char('0'));
    MHeading heading = document.getHeading();
    heading.m_title = CString(title.toUtf8().constData());
    document.setHeading(heading);
    auto* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    for (int i = 0; i < 12; ++i)
        set->addQuestion(makeTestQuestion(1, i + 1));
    document.generators().AddTail(set);
    document.renumberGenerators();
    ASSERT_EQ(document.getNumPages(MAnswerFormat::answerSheet, true), 2);

    QTemporaryDir dir;
    const QString pdf = writeDocumentPdf(dir.filePath(QStringLiteral("key.pdf")), 1, 2);
    const QList<PdfWord> words = pdfWordBoxes(pdf).onPage(2);
    QList<double> titleRows;
    double titleBottom = 0;
    QList<PdfWord> answers;
    for (const PdfWord& word : words) {
        const bool inTitle = word.text.startsWith(QStringLiteral("Tw")) ||
                             word.text == QStringLiteral("Answers") || word.text == QStringLiteral("to");
        if (!inTitle) {
            answers.append(word);
            continue;
        }
        titleBottom = std::max(titleBottom, word.box.bottom());
        if (!std::any_of(titleRows.begin(), titleRows.end(),
                         [&](double top) { return std::abs(top - word.box.top()) < 1; }))
            titleRows.append(word.box.top());
    }
    ASSERT_EQ(titleRows.size(), 2) << "the title is not on two rows";
    ASSERT_GE(answers.size(), 12);
    for (const PdfWord& word : answers)
        EXPECT_GT(word.box.top(), titleBottom) << word.text.toStdString() << " reaches into the title";
    document.removeAll();
}

// At margins of 0 nothing is drawn off the paper, and the key's title keeps the quarter inch that most
// printers leave unprinted, as the notice and the page numbers do.
TEST(MDocumentRenderTest, AtMarginsOfZeroEveryWordIsOnThePaperAndTheKeyTitleAQuarterInchIn)
{
    const struct
    {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    } rows[] = {
        {"Letter", QPageSize::Letter, QPageLayout::Portrait},
        {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        prepareQuizDocument();
        MDocument& document = *g.document();
        document.setPageSizeId(row.size);
        document.setPageOrientation(row.orientation);
        document.setMargins(CRect(0, 0, 0, 0));
        MHeading heading = document.getHeading();
        // One long word, which wraps inside itself: its rows take all the width they are given.
        heading.m_title = CString(QStringLiteral("Quadrilaterals").repeated(40).toUtf8().constData());
        document.setHeading(heading);
        for (int set = 0; set < 6; ++set) {
            MGenerator* questions = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
            for (int n = 1; n <= 40; ++n)
                questions->addQuestion(makeTestQuestion(1, 1000 * set + n));
            document.generators().AddTail(questions);
        }
        document.renumberGenerators();
        const int keyPage = document.getNumPages(MAnswerFormat::noAnswers, true) + 1;
        const int pages = document.getNumPages(MAnswerFormat::answerSheet, true);
        ASSERT_GT(pages, keyPage);
        const QString pdf = writeDocumentPdf(dir.filePath(QStringLiteral("margins.pdf")), 1, pages);
        const PdfWords printed = pdfWordBoxes(pdf);
        ASSERT_GT(printed.pageSizes.size(), keyPage);
        constexpr double quarterInch = 18;
        int titleWords = 0;
        for (const PdfWord& word : printed.words) {
            const QRectF paper(QPointF(0, 0), printed.pageSizes[word.page - 1]);
            EXPECT_TRUE(paper.adjusted(-0.05, -0.05, 0.05, 0.05).contains(word.box))
                << word.text.toStdString() << " on page " << word.page << " at (" << word.box.left() << ", "
                << word.box.top() << ")";
            // The key's answers are numbers and choice letters; the title's words are longer.
            const bool inTitle = word.text.size() > 3 && std::any_of(word.text.begin(), word.text.end(),
                                                                     [](QChar c) { return c.isLetter(); });
            if (word.page != keyPage || !inTitle)
                continue;
            ++titleWords;
            EXPECT_TRUE(paper.adjusted(quarterInch, quarterInch, -quarterInch, 0)
                            .adjusted(-0.5, -0.5, 0.5, 0)
                            .contains(word.box))
                << word.text.toStdString() << " at (" << word.box.left() << ", " << word.box.top() << ") to ("
                << word.box.right() << ", " << word.box.bottom() << ")";
        }
        EXPECT_GE(titleWords, 2);
    }
    g.document()->init();
}
