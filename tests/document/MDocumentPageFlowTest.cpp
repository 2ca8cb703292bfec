/*
 * Checks how directions, questions and page numbers are spread over pages, by drawing the pages
 * and reading back their ink, the recorded drawing calls or the words of a PDF. The tests share
 * the document and preferences reached through g, so each first resets the document and then adds
 * a set, renumbers it and counts the pages. Places and sizes of questions are read only after
 * their pages have been drawn. Layout coordinates are in twips with y upwards from the top of the
 * paper, so places on a page are negative, while pictures and PDF boxes count downwards.
 */
#include "document/MDocument.h"

#include "document/DocumentPaintTestSupport.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/MPrintLocator.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnMeasuringPainter.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <cmath>

namespace {

// Adds to the shared document, so pageFlowDocument has to run first; called later, it would remove
// the set again.
TestTopicGenerator* pageFlowSet(int questions, const CString& directions)
{
    TestTopicGenerator* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    set->setDirections(directions);
    for (int i = 0; i < questions; ++i)
        set->addQuestion(makeTestQuestion(1, i + 1));
    g.document()->generators().AddTail(set);
    return set;
}

MDocument& pageFlowDocument(const CRect& margins)
{
    MDocument& document = *g.document();
    document.removeAll();
    document.init();
    // Page size and margins come after init, so that neither its values nor those of an earlier
    // test count.
    document.setPageSizeId(QPageSize::Letter);
    document.setMargins(margins);
    return document;
}

int pageFlowPageCount(MDocument& document)
{
    // The length is a fraction of pages, and a page begun counts as a whole one: 2.3 gives 3.
    return int(std::ceil(document.computeLength(false, false)));
}

// Ink of a screen page below its usable area, in the bottom margin.
int inkInBottomMargin(const QImage& page)
{
    // The negation turns the upward coordinate into a row counted from the top, and the added 1
    // skips the row on the border itself. At 15 twips to a pixel, a bottom of -14760 would give
    // row 985.
    const int limit = -g.document()->getUsablePageRect().bottom / kScreenTwipsPerPixel + 1;
    return inkInside(page, QRect(0, limit, page.width(), page.height() - limit));
}

// Turns page numbers off for as long as the object lives and then restores the setting, also when
// an ASSERT leaves the test. It needs a name: a temporary would restore the setting at once.
struct PageNumbersOff
{
    PageNumbersOff()
        : m_kept(g.preferences().m_pageNumbers)
    {
        g.preferences().m_pageNumbers = 0;
    }
    ~PageNumbersOff() { g.preferences().m_pageNumbers = m_kept; }
    int m_kept;
};

} // namespace

TEST(MDocumentPageFlowTest, DirectionsLongerThanAPageContinueOnTheNextPagesAndPrintEveryWordOnce)
{
    // A page number stands in the bottom margin and would count as ink there.
    const PageNumbersOff numbersOff;
    MDocument& document = pageFlowDocument(CRect(1080, 720, 1080, 720));
    QString directions;
    int words = 0;
    // Each word takes six characters with its space, so the loop stops after 1667 words, well
    // within the four digits the search below expects.
    while (directions.size() < 10000)
        directions += QStringLiteral("w%1 ").arg(++words, 4, 10, QLatin1Char('0'));
    MGenerator* set = pageFlowSet(99, CString(directions.toUtf8().constData()));
    document.renumberGenerators();
    const int pages = pageFlowPageCount(document);
    ASSERT_GE(pages, 3);

    // Every page keeps its ink inside the paper and above the bottom margin.
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage image = renderScreenPage(page, QStringLiteral("long-directions-%1").arg(page));
        EXPECT_EQ(inkInBottomMargin(image), 0);
    }
    // The first question follows the directions' last line.
    EXPECT_GE(set->getQuestion(0)->m_outputLocation.m_page, 2);

    // Each word of the directions is printed once, in order.
    QTemporaryDir dir;
    const QStringList text = pdfPages(writeDocumentPdf(dir.filePath(QStringLiteral("long.pdf")), 1, pages));
    const QRegularExpression word(QStringLiteral("\\bw(\\d{4})\\b"));
    int expected = 1;
    int printed = 0;
    for (auto match = word.globalMatch(text.join(QLatin1Char('\n'))); match.hasNext();) {
        const int number = match.next().captured(1).toInt();
        EXPECT_EQ(number, expected);
        // Goes on from the number found, so that one missing word gives one failure and not one
        // for every word after it.
        expected = number + 1;
        ++printed;
    }
    // The order check cannot see words missing at the very end; the count does.
    EXPECT_EQ(printed, words);
    document.removeAll();
}

// A row that fits no page whole, with the directions that stand over it: it starts where the set stands, the
// question too tall for the rest of the page going on to the next, and no page is left without a question or
// with the directions alone.
TEST(MDocumentPageFlowTest, ARowThatFitsNoPageWholeStartsWhereItStands)
{
    QString longDirections;
    for (int word = 1; word <= 170; ++word)
        longDirections += QStringLiteral("w%1 ").arg(word, 4, 10, QLatin1Char('0'));
    // The table below keeps only a pointer into these bytes, so they have to outlive it.
    const QByteArray longBytes = longDirections.toUtf8();
    const struct
    {
        const char* name;
        const char* picture;
        const char* directions;
        int questions;
        // Else as tall as a page less half the directions: it would fit a page alone.
        bool tallerThanAPage;
    } rows[] = {
        {"with directions", "directions", "Answer each question.", 2, true},
        {"without directions", "plain", "", 2, true},
        {"the second row", "second-row", "Answer each question.", 4, true},
        {"fits a page only without its directions", "long-directions", longBytes.constData(), 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = pageFlowDocument(CRect(1080, 1080, 1080, 1080));
        MGenerator* set = pageFlowSet(row.questions, CString(row.directions));
        // The last question is the tall one. Questions stand two to a row, so of two it shares the
        // first row with its neighbour, and of four it stands in the second row.
        MQuestion* tall = set->getQuestion(row.questions - 1);
        document.renumberGenerators();
        const CRect usable = document.getUsablePageRect();
        const int usableHeight = usable.top - usable.bottom;
        if (row.tallerThanAPage) {
            tall->setSpaceTrailing(usableHeight + 1500);
        } else {
            // Drawn only to measure: the heights needed below are filled in by laying out the
            // page.
            renderScreenPage(1, QStringLiteral("row-fits-no-page-measured"));
            const int directions = set->m_directionsLocation.m_size.cy;
            const int question = tall->m_outputLocation.m_size.cy;
            ASSERT_GT(directions, 1000);
            ASSERT_GT(question, 0);
            // Makes the question half the directions shorter than a page. With a usable height of
            // 13680, directions of 1200 and a question of 300, the space is 12780: the question
            // then takes 13080 and fits alone, but needs 14280 with its directions.
            tall->setSpaceTrailing(usableHeight - question - directions / 2);
        }
        // The space was changed after a page may have been laid out, so the old layout must not be
        // used for the count.
        document.invalidateLayout();
        const int pages = pageFlowPageCount(document);
        for (int page = 1; page <= pages; ++page)
            renderScreenPage(page, QStringLiteral("row-fits-no-page-%1-%2").arg(row.picture).arg(page));
        for (int i = 0; i + 1 < row.questions; ++i)
            EXPECT_EQ(set->getQuestion(i)->m_outputLocation.m_page, 1) << "question " << i + 1;
        // Empty directions have no place to check.
        if (*row.directions)
            EXPECT_EQ(set->m_directionsLocation.m_page, 1);
        EXPECT_EQ(tall->m_outputLocation.m_page, 2);
        document.removeAll();
    }
}

// A question taller than a page goes on line by line: every continued line, the last too, starts where the
// first line's text does, after the number, not under it.
TEST(MDocumentPageFlowTest, TheContinuedLinesOfATallQuestionStartUnderItsFirstLinesText)
{
    MDocument& document = pageFlowDocument(CRect(1080, 1080, 1080, 1080));
    MGenerator* set = pageFlowSet(1, CString());
    auto* question = dynamic_cast<MExpQuestion*>(set->getQuestion(0));
    ASSERT_NE(question, nullptr);
    constexpr int lines = 5;
    QString typed;
    for (int line = 1; line <= lines; ++line)
        typed += QStringLiteral("Ln%1 of the question\n").arg(line);
    // Without the last line break the text has exactly the five lines that are checked below.
    typed.chop(1);
    MMathList text;
    text.parseString(CString(typed.toUtf8().constData()), 100000, nullptr);
    question->setQuestion(text);
    ASSERT_EQ(question->layoutLineCount(), lines);
    const CRect usable = document.getUsablePageRect();
    // The space alone exceeds the page by 1500 twips, so the question has to be continued whatever
    // its text measures.
    question->setSpaceTrailing(usable.top - usable.bottom + 1500);
    document.renumberGenerators();
    const int pages = pageFlowPageCount(document);
    ASSERT_GE(pages, 2);

    QList<double> starts;
    // A negative value means the number has not been met; the assertion below relies on it.
    double numberAt = -1;
    for (int page = 1; page <= pages; ++page) {
        // Recorded calls give the exact x of each text, which a picture would not. Every page gets
        // a painter of the same size, so the positions can be compared across pages.
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        document.renderPage(&painter, page, false, false, nullptr, true);
        for (const auto& call : sink.calls) {
            if (call.name != QLatin1String("drawTextPoint"))
                continue;
            if (call.text.startsWith(QStringLiteral("1)")))
                numberAt = call.point.x();
            if (call.text.startsWith(QStringLiteral("Ln")))
                starts.append(call.point.x());
        }
    }
    // Exactly five starts over all pages: no line was lost at a page break or drawn on both sides
    // of it.
    ASSERT_EQ(starts.size(), lines);
    ASSERT_GE(numberAt, 0) << "the number is not drawn";
    // The text has to start clearly to the right of the number, or the comparison below could not
    // tell the two positions apart.
    EXPECT_GT(starts[0], numberAt + 100);
    for (int line = 1; line < lines; ++line)
        EXPECT_EQ(starts[line], starts[0]) << "line " << line + 1;
    document.removeAll();
}

TEST(MDocumentPageFlowTest, ARowOfQuestionsStaysOnOnePageAndNothingMeetsThePageNumber)
{
    MDocument& document = pageFlowDocument(CRect(1080, 1080, 1080, 1080));
    MGenerator* set = pageFlowSet(60, CString());
    // Every second question is taller by a different amount, so that some row's taller half does not fit
    // the rest of a page where its shorter half does.
    for (int i = 1; i < set->count(); i += 2)
        set->getQuestion(i)->setSpaceTrailing(1200 + 137 * i);
    // The spaces grow from 1337 twips for the second question to 9283 for the sixtieth.
    document.renumberGenerators();
    const int pages = pageFlowPageCount(document);
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page)
        renderScreenPage(page, QStringLiteral("row-kept-%1").arg(page));
    // Steps by two, as neighbours i and i + 1 form a row and must share both the page and the top.
    for (int i = 0; i + 1 < set->count(); i += 2) {
        SCOPED_TRACE(i + 1);
        const MOutputLocation& left = set->getQuestion(i)->m_outputLocation;
        const MOutputLocation& right = set->getQuestion(i + 1)->m_outputLocation;
        EXPECT_EQ(left.m_page, right.m_page);
        EXPECT_EQ(left.m_topLeft.y, right.m_topLeft.y);
    }

    // The page number stands in the bottom margin, apart from every question; without it the margin is
    // empty.
    ASSERT_TRUE(g.preferences().m_pageNumbers);
    // Drawn while page numbers are still on; the guard below turns them off for the rest of the
    // test.
    QList<QImage> numbered;
    for (int page = 1; page <= pages; ++page)
        numbered.append(renderScreenPage(page, QStringLiteral("row-kept-numbered-%1").arg(page)));
    const PageNumbersOff numbersOff;
    const int limit = -document.getUsablePageRect().bottom / kScreenTwipsPerPixel;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage plain = renderScreenPage(page, QStringLiteral("row-kept-plain-%1").arg(page));
        EXPECT_EQ(inkInBottomMargin(plain), 0);
        // The picture's height stands for no difference found. The first row where the two
        // pictures differ is the top of the page number, and the inner condition stops looking
        // after it.
        int numberTop = plain.height();
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width() && numberTop == plain.height(); ++x) {
                if (plain.pixel(x, y) != numbered[page - 1].pixel(x, y))
                    numberTop = y;
            }
        }
        EXPECT_GT(numberTop, limit + 2) << "the page number reaches into the questions' area";
        // Fails when the pictures are equal, that is, when no number was drawn.
        EXPECT_LT(numberTop, plain.height());
    }
    document.removeAll();
}

TEST(MDocumentPageFlowTest, ThePageNumberKeepsAQuarterInchFromThePaperEdgeAndStandsBelowEveryQuestion)
{
    struct Row
    {
        const char* name;
        CRect margins;
    };
    // The fourth value of the rectangle is the bottom margin: none in the second row, a full inch
    // of 1440 twips in the third.
    const Row rows[] = {
        {"default margins", g.preferences().m_defaultMargins},
        {"no bottom margin", CRect(972, 576, 720, 0)},
        {"wide bottom margin", CRect(972, 576, 720, 1440)},
    };
    ASSERT_TRUE(g.preferences().m_pageNumbers);
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = pageFlowDocument(row.margins);
        const MGenerator* set = pageFlowSet(90, CString("Solve."));
        document.renumberGenerators();
        // Spread over each page, so that the last question of a page ends where the questions' area does.
        document.respaceWithinEachPage(0);
        const int pages = pageFlowPageCount(document);
        ASSERT_GE(pages, 2);
        // Each row writes over the same file, which is read before the next row begins.
        const QString pdf = writeDocumentPdf(dir.filePath(QStringLiteral("numbers.pdf")), 1, pages);
        keepPdfPagesAsPictures(pdf, QStringLiteral("page-number-%1").arg(&row - rows));
        const PdfWords words = pdfWordBoxes(pdf);
        ASSERT_EQ(words.pageSizes.size(), pages);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QString number = QStringLiteral("-%1-").arg(page);
            const QList<PdfWord> onPage = words.onPage(page);
            const auto found = std::find_if(onPage.begin(), onPage.end(),
                                            [&](const PdfWord& word) { return word.text == number; });
            ASSERT_NE(found, onPage.end());
            const QRectF box = found->box;
            const QSizeF paper = words.pageSizes[page - 1];
            // PDF boxes are in points, 72 to the inch, so 18 is a quarter of an inch.
            EXPECT_LE(box.bottom(), paper.height() - 18.0);
            EXPECT_GE(box.left(), 18.0);
            EXPECT_LE(box.right(), paper.width() - 18.0);
            for (const PdfWord& word : onPage) {
                if (word.text != number)
                    EXPECT_LT(word.box.bottom(), box.top()) << word.text.toStdString();
            }
            // Nor over the room a question keeps below its text; y upwards in twips there.
            for (int i = 0; i < set->count(); ++i) {
                const MOutputLocation& placed = set->getQuestion(i)->m_outputLocation;
                // One point is 20 twips, and the sign turns the direction of y: a box top at 750
                // points becomes -15000, and the question has to end above that.
                if (placed.m_page == page)
                    EXPECT_GT(placed.getRect().bottom, -box.top() * 20) << "question " << i + 1;
            }
            // The questions' area ends more than 100 twips above the top of the number as it is set, and
            // every question inside it.
            RecordingSink sink;
            VnPainter recording(&sink, 1000, 1000);
            document.renderPage(&recording, page, false, false, nullptr, true);
            const auto drawn = std::find_if(sink.calls.begin(), sink.calls.end(), [&](const auto& call) {
                return call.name == QLatin1String("drawTextPoint") && call.text == number;
            });
            ASSERT_NE(drawn, sink.calls.end());
            const VnMeasuringPainter measuring;
            CPoint scratch;
            // The recorded point lies on the baseline with y downwards. Negating it and adding the
            // ascent gives the top of the text: a baseline at 15200 and an ascent of 200 give
            // -15000.
            const double numberTop =
                -drawn->point.y() + appendToPD(measuring.get(), drawn->font, number, scratch, 1).ascent();
            // Read right after the page was rendered. With a number top of -15000 the area has to
            // end above -14900.
            const int areaBottom = document.getLocator().getNextBottom();
            EXPECT_GT(areaBottom - numberTop, 100);
            for (int i = 0; i < set->count(); ++i) {
                const MOutputLocation& placed = set->getQuestion(i)->m_outputLocation;
                if (placed.m_page == page)
                    EXPECT_GE(placed.getRect().bottom, areaBottom) << "question " << i + 1;
            }
        }
    }
    g.document()->removeAll();
}
