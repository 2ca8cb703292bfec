// A long assignment kept from a teacher (83 sets, 610 questions): its file reads and writes back to the
// same bytes, and its pages, laid out from where the last whole layout put each set, on screen and printed,
// are the pages that laying the document out from the top gives.
#include "AppTestSupport.h"
#include "BigFixtureTestSupport.h"
#include "TestSupport.h"
#include "core/VnByteArray.h"
#include "core/VnRandom.h"
#include "document/AnswerKeyTestSupport.h"
#include "document/DocumentFileTestSupport.h"
#include "document/MExpQuestion.h"
#include "document/MOutputLocation.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MSetBatches.h"
#include "output/MTypesetUnits.h"
#include "output/PdfTextSupport.h"
#include "output/VnPainter.h"
#include "views/MScreenAssignment.h"
#include "views/MScreenPage.h"
#include "views/ViewTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>
#include <QtGui/QWindow>
#include <QtWidgets/QScrollArea>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The payload as written, with the save time (a fixed-width text) put back to the fixture's.
QByteArray payloadWithSaveTime(const QByteArray& file, const QByteArray& saveTime)
{
    QByteArray payload = vn::ByteArray::uncompress(vn::ByteArray(file.mid(30))).bytes();
    const QByteArray key("SaveTime");
    const qsizetype at = payload.indexOf(key);
    if (at >= 0 && !saveTime.isEmpty())
        payload.replace(at + key.size() + 1, saveTime.size(), saveTime);
    return payload;
}

QByteArray saveTimeOf(const QByteArray& file)
{
    const QByteArray payload = vn::ByteArray::uncompress(vn::ByteArray(file.mid(30))).bytes();
    const qsizetype at = payload.indexOf("SaveTime");
    return at < 0 ? QByteArray() : payload.mid(at + 9, 17);
}

enum class Layout
{
    fromTop,
    fromPageStarts
};

QImage pageImage(MDocument& document, int page, bool oddAnswersOnly, Layout layout)
{
    QImage image(440, 580, QImage::Format_RGB32);
    image.fill(Qt::white);
    VnPainter painter(&image);
    prepareOutputPD(&painter, 0, 0.5);
    if (layout == Layout::fromTop)
        document.renderPageFromTop(&painter, page, oddAnswersOnly, true);
    else
        document.renderPage(&painter, page, oddAnswersOnly, true, nullptr, true);
    return image;
}

// Renders the pages both ways; the first page that differs is kept in the run's folder for a look.
void expectPagesAsFromTheTop(MDocument& document, const QList<int>& pages, bool oddAnswersOnly,
                             const QString& name)
{
    for (int page : pages) {
        SCOPED_TRACE(page);
        const QImage resumed = pageImage(document, page, oddAnswersOnly, Layout::fromPageStarts);
        const QImage whole = pageImage(document, page, oddAnswersOnly, Layout::fromTop);
        if (resumed != whole) {
            resumed.save(vnArtefactFolder() + QStringLiteral("/%1-page%2-resumed.png").arg(name).arg(page));
            whole.save(vnArtefactFolder() + QStringLiteral("/%1-page%2-whole.png").arg(name).arg(page));
            ADD_FAILURE() << "page " << page << " differs from the whole layout";
            return;
        }
    }
}

using PageRanges = QList<std::pair<int, int>>;

// The ranges printed one after another into a PDF set up as the print command sets it up for g's document.
// Each range starts from one seed: the printed copyright notice hides random letters among its own.
void printRanges(const QString& path, const PageRanges& ranges,
                 const std::function<void(VnPainter& painter, int from, int to, bool first)>& print)
{
    MDocument& document = *g.document();
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(document.getPageSizeId()));
    writer.setPageOrientation(document.getPageOrientation());
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    VnPainter painter(&writer);
    prepareOutputPD(&painter, 0, 1.0);
    bool first = true;
    for (const auto& [from, to] : ranges) {
        vnSrand(92);
        print(painter, from, to, first);
        first = false;
    }
}

// Each page of the PDF read back by pdftoppm at a low resolution; empty when the tool failed.
QList<QImage> pdfPageImages(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf, pdf});
    if (!tool.waitForFinished(300000) || tool.exitCode() != 0)
        return {};
    const QFileInfo base(pdf);
    QStringList names =
        QDir(base.path()).entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files);
    // pdftoppm pads the page numbers to one width, so the names sort as the pages do.
    names.sort();
    QList<QImage> images;
    for (const QString& name : names)
        images.append(QImage(QDir(base.path()).filePath(name)).convertToFormat(QImage::Format_RGB32));
    return images;
}

} // namespace

TEST(BigAssignmentLayoutTest, SavingTheFixtureAgainGivesItsBytesButTheSaveTime)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = vnBigFixture();
    ASSERT_FALSE(fixture.isEmpty());
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(fixture));
    EXPECT_EQ(document.countGenerators(), 83);
    EXPECT_EQ(document.countQuestions(), 610);
    // Laying out and painting pages must not change what is saved.
    EXPECT_EQ(document.getNumPages(MAnswerFormat::noAnswers, true), 112);
    pageImage(document, 50, false, Layout::fromPageStarts);
    QByteArray saved;
    ASSERT_TRUE(document.saveToBuffer(saved));
    EXPECT_EQ(saved.left(16), fixture.left(16));
    const QByteArray saveTime = saveTimeOf(fixture);
    ASSERT_EQ(saveTime.size(), 17);
    EXPECT_TRUE(payloadWithSaveTime(saved, saveTime) == payloadWithSaveTime(fixture, saveTime));
    document.init();
}

// A save deflates only around what changed since the last one (or since the file was opened). Until the
// payload changes beyond its save time, what it writes is one deflate of the whole payload at zlib's default
// level, as before; after that, segments deflated apart, about as short. Every save reads back.
TEST(BigAssignmentLayoutTest, EverySaveReadsBackAndAnUnchangedOneIsOneDeflateOfItsPayload)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(vnBigFixture()));
    struct Row
    {
        const char* name;
        std::function<void()> change;
        bool oneDeflate;
    };
    auto removeSet = [&document](int index) {
        CObList& sets = document.generators();
        const auto at = sets.FindIndex(index);
        delete static_cast<MGenerator*>(sets.GetAt(at));
        sets.RemoveAt(at);
        document.renumberGenerators();
    };
    const std::vector<Row> rows = {
        {"first save after opening", [] {}, true},
        {"saved again unchanged", [] {}, true},
        {"a set in the middle removed", [&] { removeSet(document.countGenerators() / 2); }, false},
        {"numbering starts elsewhere (near the end)", [&] { document.setStartNum(7); }, false},
        {"the first set removed", [&] { removeSet(0); }, false},
        {"the last set removed", [&] { removeSet(document.countGenerators() - 1); }, false},
        {"saved again unchanged after changes", [] {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        QByteArray saved;
        ASSERT_TRUE(document.saveToBuffer(saved));
        const QByteArray payload = vn::ByteArray::uncompress(vn::ByteArray(saved.mid(30))).bytes();
        ASSERT_FALSE(payload.isEmpty());
        const QByteArray whole = qCompress(payload, -1);
        EXPECT_EQ(saved.mid(30) == whole, row.oneDeflate);
        EXPECT_LE(saved.size() - 30, whole.size() * 101 / 100);
        MDocument reread;
        EXPECT_TRUE(reread.open(saved));
        EXPECT_EQ(reread.countQuestions(), document.countQuestions());
    }
    document.init();
}

TEST(BigAssignmentLayoutTest, PagesOfTheFixtureAreThoseOfTheWholeLayout)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(vnBigFixture()));
    const int questionPages = document.getNumPages(MAnswerFormat::noAnswers, true);
    const int allPages = document.getNumPages(MAnswerFormat::answerSheet, true);
    EXPECT_EQ(questionPages, 112);
    EXPECT_GT(allPages, questionPages);
    // The start, the middle, both sides of the key's first page, and the end.
    expectPagesAsFromTheTop(document,
                            {1, 2, 56, questionPages, questionPages + 1, questionPages + 2, allPages}, false,
                            QStringLiteral("big"));
    // For a look: a page in the middle and the key's first page, as the screen starts them.
    pageImage(document, 56, false, Layout::fromPageStarts)
        .save(vnArtefactFolder() + QStringLiteral("/big-page56.png"));
    pageImage(document, questionPages + 1, false, Layout::fromPageStarts)
        .save(vnArtefactFolder() + QStringLiteral("/big-key1.png"));
    document.init();
}

// The long assignment's answer sheets, of all answers and of the odd ones, on two and on one question column,
// read in question order, with its word answers and its graphs among the letters.
TEST(BigAssignmentLayoutTest, AnswerSheetsOfTheFixtureReadInQuestionOrder)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    const QByteArray fixture = vnBigFixture();
    for (const int columns : {2, 1}) {
        for (const bool oddOnly : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("%1 columns, %2").arg(columns).arg(oddOnly ? "odd" : "all").toStdString());
            ASSERT_TRUE(document.open(fixture));
            document.setNumColumns(columns);
            EXPECT_TRUE(answerKeyReadsInQuestionOrder(document, oddOnly));
        }
    }
    const int key = document.getNumPages(MAnswerFormat::noAnswers, true) + 1;
    pageImage(document, key, true, Layout::fromPageStarts)
        .save(vnArtefactFolder() + QStringLiteral("/big-odd-key1.png"));
    document.init();
}

// Printing starts each page where the whole layout put its first set; the PDF must show what laying every
// page out from the top of the document gives, as printing did before it kept page starts.
TEST(BigAssignmentLayoutTest, PrintedPdfOfTheFixtureIsThatOfTheWholeLayout)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(vnBigFixture()));
    const int questionPages = document.getNumPages(MAnswerFormat::noAnswers, true);
    const int allPages = document.getNumPages(MAnswerFormat::answerSheet, true);
    ASSERT_GT(allPages, questionPages + 2);
    // The start, the middle, the questions' end and the key's start, and the end.
    const PageRanges ranges = {
        {1, 2}, {56, 57}, {questionPages, questionPages + 2}, {allPages - 1, allPages}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    const QString fromTop = dir.filePath(QStringLiteral("from-top.pdf"));
    printRanges(printed, ranges, [&document](VnPainter& painter, int from, int to, bool first) {
        document.renderPages(&painter, from, to, false, first);
    });
    printRanges(fromTop, ranges, [&document](VnPainter& painter, int from, int to, bool first) {
        for (int page = from; page <= to; ++page) {
            if (page != from || !first)
                painter.newPage();
            document.renderPageFromTop(&painter, page, false, true);
        }
    });
    const QStringList printedText = pdfTextPages(printed);
    const QStringList wholeText = pdfTextPages(fromTop);
    ASSERT_EQ(printedText.size(), wholeText.size());
    for (qsizetype index = 0; index < printedText.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(printedText[index].toStdString(), wholeText[index].toStdString());
    }
    const QList<QImage> printedPages = pdfPageImages(printed);
    const QList<QImage> wholePages = pdfPageImages(fromTop);
    ASSERT_EQ(printedPages.size(), 9);
    ASSERT_EQ(wholePages.size(), printedPages.size());
    for (qsizetype index = 0; index < printedPages.size(); ++index) {
        SCOPED_TRACE(index);
        if (printedPages[index] != wholePages[index]) {
            printedPages[index].save(vnArtefactFolder() +
                                     QStringLiteral("/big-pdf-%1-printed.png").arg(index));
            wholePages[index].save(vnArtefactFolder() + QStringLiteral("/big-pdf-%1-whole.png").arg(index));
            ADD_FAILURE() << "printed page " << index << " differs from the whole layout";
        }
    }
    // For a look: the key's first page as printed.
    printedPages[5].save(vnArtefactFolder() + QStringLiteral("/big-pdf-key1.png"));
    document.init();
}

TEST(BigAssignmentLayoutTest, EveryPageIsThatOfTheWholeLayoutInEveryArrangement)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = vnBigFixture();
    struct Row
    {
        const char* name;
        int questions;
        MLayoutTechnique::Type technique;
        int columns;
        bool oddAnswersOnly;
        bool answersRevealed;
    };
    const Row rows[] = {
        {"spacious", 60, MLayoutTechnique::spacious, 2, false, false},
        {"tight", 60, MLayoutTechnique::tight, 2, false, false},
        {"one-column-odd", 40, MLayoutTechnique::spacious, 1, true, false},
        {"answers-shown", 40, MLayoutTechnique::tight, 2, false, true},
    };
    MDocument& document = *g.document();
    // A mid-sized assignment kept with the pictures, for timing the program with files of both sizes.
    ASSERT_TRUE(document.open(fixture));
    vnKeepFirstQuestions(document, 120);
    QByteArray midSized;
    ASSERT_TRUE(document.saveToBuffer(midSized));
    QFile midFile(vnArtefactFolder() + QStringLiteral("/first-120-questions.vn-qv"));
    if (midFile.open(QIODevice::WriteOnly))
        midFile.write(midSized);
    midFile.close();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(document.open(fixture));
        vnKeepFirstQuestions(document, row.questions);
        document.setLayoutTechnique(row.technique);
        document.setNumColumns(row.columns);
        document.setRevealAnswers(row.answersRevealed);
        const int pages = document.getNumPages(
            row.oddAnswersOnly ? MAnswerFormat::oddAnswers : MAnswerFormat::answerSheet, true);
        ASSERT_GE(pages, 3);
        QList<int> all;
        for (int page = 1; page <= pages; ++page)
            all.append(page);
        expectPagesAsFromTheTop(document, all, row.oddAnswersOnly, QString::fromLatin1(row.name));

        // A change in the middle, announced as every change is: the pages follow it.
        auto* middle = static_cast<MGenerator*>(
            document.generators().GetAt(document.generators().FindIndex(document.countGenerators() / 2)));
        middle->increaseSpaceTrailing(400);
        document.setModifiedFlag(true);
        expectPagesAsFromTheTop(document, all, row.oddAnswersOnly,
                                QString::fromLatin1(row.name) + "-changed");
    }
    document.init();
}

// Opening measures the questions of a long document on several threads before it places them, all at once or
// a part at a time: each question gets the size and the place that one thread laying the document out from
// the top gives it.
TEST(BigAssignmentLayoutTest, QuestionsMeasuredOnSeveralThreadsAreSizedAndPlacedAsOnOne)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = vnBigFixture();
    MDocument serial;
    ASSERT_TRUE(serial.open(fixture));
    MPrintLocator cursor = serial.getLocator();
    VnPainter measuring{VnPainter::MeasureTag()};
    prepareOutputPD(&measuring, 0, 1.0);
    serial.renderPage(&measuring, 9999, false, false, &cursor, false);
    const QList<MGenerator*> serialSets = questionSetsIn(serial.generators());

    const struct
    {
        const char* name;
        qsizetype weightPerPart;
    } rows[] = {{"all at once", -1}, {"a part at a time", minimumWeightPerBatch}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& threaded = *g.document();
        ASSERT_TRUE(threaded.open(fixture));
        int parts = 1;
        while (!threaded.measureSomeQuestions(row.weightPerPart) && parts < 10000)
            ++parts;
        EXPECT_EQ(parts > 1, row.weightPerPart >= 0) << parts << " parts";
        EXPECT_FALSE(threaded.manyQuestionsUnmeasured());
        EXPECT_EQ(threaded.computeLength(false, false), cursor.getLength());

        const QList<MGenerator*> threadedSets = questionSetsIn(threaded.generators());
        ASSERT_EQ(threadedSets.size(), serialSets.size());
        for (qsizetype index = 0; index < serialSets.size(); ++index) {
            ASSERT_EQ(threadedSets[index]->count(), serialSets[index]->count());
            for (int i = 0; i < serialSets[index]->count(); ++i) {
                SCOPED_TRACE(testing::Message() << "set " << index << " question " << i);
                const MOutputLocation& one = serialSets[index]->getQuestion(i)->m_outputLocation;
                const MOutputLocation& several = threadedSets[index]->getQuestion(i)->m_outputLocation;
                EXPECT_EQ(several.m_size, one.m_size);
                EXPECT_EQ(several.m_topLeft, one.m_topLeft);
                EXPECT_EQ(several.m_page, one.m_page);
            }
        }
        threaded.init();
    }
}

// Opened, the fixture shows the pages in sight, laid out from the top, before anything measures the rest;
// they are the pages the whole layout gives, page numbers included, and the count then follows it. In a tall
// window the pages after the first start from where laying out the first ones put their sets.
TEST(BigAssignmentLayoutTest, AnOpenedFixtureShowsThePagesInSightBeforeTheWholeLayout)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    const struct
    {
        int height;
        int fewestShown;
    } windows[] = {{900, 1}, {2600, 2}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.height);
        document.init();
        QScrollArea area;
        MScreenAssignment* view = viewInScrollArea(area, QSize(1280, window.height));
        area.show();
        ASSERT_TRUE(vnWaitUntil([&area] { return area.windowHandle() && area.windowHandle()->isExposed(); }));

        ASSERT_TRUE(document.open(vnBigFixture()));
        view->documentOpened();
        const int shown = view->pageCount();
        ASSERT_GE(shown, window.fewestShown);
        EXPECT_LE(shown, MDocument::firstPagesFromTheTop);
        EXPECT_TRUE(document.manyQuestionsUnmeasured()) << "the whole document was measured";
        QList<QImage> first;
        for (int page = 1; page <= shown; ++page) {
            first.append(view->page(page)->pageImage().toImage());
            first.back().save(vnArtefactFolder() +
                              QStringLiteral("/big-opened-%1-page%2.png").arg(window.height).arg(page));
        }

        // As the window goes on once those are painted, a turn at a time.
        int turns = 1;
        while (!view->measureMoreAfterOpening() && turns < 1000)
            ++turns;
        EXPECT_EQ(view->pageCount(), int(std::ceil(document.currentLength(true))));
        EXPECT_FALSE(document.manyQuestionsUnmeasured());
        for (int page = 1; page <= shown; ++page) {
            SCOPED_TRACE(page);
            view->page(page)->renderPage();
            EXPECT_EQ(view->page(page)->pageImage().toImage(), first[page - 1]);
        }
    }
    document.init();
}

// Laid out only as far as a page, a document tells how many of the pages up to it it fills and, for their
// page numbers, its question pages: all of them once its questions end before that page.
TEST(BigAssignmentLayoutTest, FirstPagesLaidOutAloneCountAsTheWholeLayout)
{
    vnStartAppServicesOnce();
    // The first sets, with the page count of the whole fixture left over: the first pages must replace it.
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(vnBigFixture()));
    document.currentLength(false);
    const int fixturePages = document.getPageCount();
    vnKeepFirstQuestions(document, 20);
    // The same sets laid out whole (questions are laid out for g's document, which has the fixture's setup).
    MDocument whole;
    ASSERT_TRUE(whole.open(vnBigFixture()));
    vnKeepFirstQuestions(whole, 20);
    const int allPages = int(std::ceil(whole.currentLength(true)));
    const int questionPages = whole.getPageCount();
    ASSERT_GT(allPages, questionPages);
    ASSERT_GE(questionPages, 2);
    ASSERT_GT(fixturePages, questionPages);
    for (int page = 1; page <= allPages + 1; ++page) {
        SCOPED_TRACE(page);
        document.invalidateLayout();
        EXPECT_EQ(document.layOutFirstPages(page), std::min(page, allPages));
        if (page >= questionPages) {
            EXPECT_EQ(document.getPageCount(), questionPages);
        } else {
            EXPECT_GT(document.getPageCount(), page);
            EXPECT_LE(document.getPageCount(), questionPages);
        }
    }
    document.init();
}

// The status line and the pages take their lengths from one whole layout while nothing changes; the
// answer-key entries, measured with the questions on several threads, keep their sizes until what they show
// changes. Both lengths are those of one thread laying the document out from the top, before and after the
// questions are renumbered (which gives wider entries).
TEST(BigAssignmentLayoutTest, LengthsOfTheLastWholeLayoutAreThoseFromTheTop)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = vnBigFixture();
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(fixture));
    MDocument serial;
    ASSERT_TRUE(serial.open(fixture));
    const auto fromTop = [](MDocument& laidOut, bool withAnswerKey) {
        MPrintLocator cursor = laidOut.getLocator();
        VnPainter measuring{VnPainter::MeasureTag()};
        prepareOutputPD(&measuring, 0, 1.0);
        laidOut.renderPage(&measuring, 9999, false, withAnswerKey, &cursor, false);
        return cursor.getLength();
    };
    for (const int start : {1, 99001}) {
        SCOPED_TRACE(start);
        for (MDocument* each : {&document, &serial}) {
            int number = start;
            for (MGenerator* set : questionSetsIn(each->generators())) {
                for (int i = 0; i < set->count(); ++i)
                    set->getQuestion(i)->setQuestionNum(number++);
            }
            each->setModifiedFlag(true);
        }
        const double questions = document.currentLength(false);
        const double withKey = document.currentLength(true);
        EXPECT_EQ(questions, fromTop(serial, false));
        EXPECT_EQ(withKey, fromTop(serial, true));
        EXPECT_EQ(document.computeLength(false, false), questions);
        EXPECT_EQ(document.computeLength(true, false), withKey);
        EXPECT_EQ(document.getNumPages(MAnswerFormat::answerSheet, true),
                  serial.getNumPages(MAnswerFormat::answerSheet, true));
        // Each answer-key entry as the one thread measured it.
        const QList<MGenerator*> sets = questionSetsIn(document.generators());
        const QList<MGenerator*> serialSets = questionSetsIn(serial.generators());
        ASSERT_EQ(sets.size(), serialSets.size());
        VnPainter measuring{VnPainter::MeasureTag()};
        prepareOutputPD(&measuring, 0, 1.0);
        int differing = 0;
        for (qsizetype index = 0; index < sets.size(); ++index) {
            for (int i = 0; i < sets[index]->count(); ++i) {
                CPoint at(0, 0);
                CPoint serialAt(0, 0);
                const CSize entry = sets[index]->getQuestion(i)->DCOutputAnswer(&measuring, at, 1);
                differing +=
                    entry != serialSets[index]->getQuestion(i)->DCOutputAnswer(&measuring, serialAt, 1);
            }
        }
        EXPECT_EQ(differing, 0);
    }
    // An answer that changes gets its entry measured again.
    VnPainter measuring{VnPainter::MeasureTag()};
    prepareOutputPD(&measuring, 0, 1.0);
    auto* free = [&]() -> MExpQuestion* {
        for (MGenerator* set : questionSetsIn(document.generators())) {
            for (int i = 0; i < set->count(); ++i) {
                auto* each = dynamic_cast<MExpQuestion*>(set->getQuestion(i));
                if (each && each->getType() == 9 && each->m_specialFreeResponseAnswer.count() == 0)
                    return each;
            }
        }
        return nullptr;
    }();
    ASSERT_TRUE(free);
    CPoint at(0, 0);
    const CSize entry = free->DCOutputAnswer(&measuring, at, 1);
    free->m_choices[free->m_answerIndex].parseString(
        CString("an answer far longer than any entry of the key, written out in words"), 40000, nullptr);
    free->resetSizeData();
    const CSize longer = free->DCOutputAnswer(&measuring, at, 1);
    EXPECT_GT(longer.cx, entry.cx);
    MExpQuestion fresh(*free);
    EXPECT_EQ(fresh.DCOutputAnswer(&measuring, at, 1), longer);

    // A change nobody announces drops the last layout (invalidateLayout), and the lengths follow it.
    MQuestion* question = questionSetsIn(document.generators()).first()->getQuestion(0);
    const double before = document.currentLength(false);
    question->setSpaceTrailing(question->getSpaceTrailing() + 5000);
    document.invalidateLayout();
    EXPECT_GT(document.currentLength(false), before);
    document.init();
}

// The sets' questions are read several sets at once after the rest of the file: questions of one set that do
// not read keep the whole file from opening, wherever that set stands, and leave the open assignment alone.
TEST(BigAssignmentLayoutTest, QuestionsOfOneSetThatDoNotReadKeepTheFileFromOpening)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = vnBigFixture();
    const QByteArray payload = vn::ByteArray::uncompress(vn::ByteArray(fixture.mid(30))).bytes();
    // An object item (type 12007) named "questionList".
    const QByteArray key = QByteArray::fromHex("e72e00000c") + "questionList";
    // Each set's options hold a copy of its record without questions, whose list is 19 bytes long.
    QList<qsizetype> lists;
    for (qsizetype at = payload.indexOf(key); at >= 0; at = payload.indexOf(key, at + 1)) {
        if (qFromLittleEndian<quint64>(payload.constData() + at + key.size()) > 19)
            lists.append(at);
    }
    ASSERT_EQ(lists.size(), 83);
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(fixture));
    for (const qsizetype set : {qsizetype(0), lists.size() / 2, lists.size() - 1}) {
        SCOPED_TRACE(set);
        // After the name: the list's length (8 bytes) and its archive's version (4); the first object's
        // tag then names an object never read.
        QByteArray damaged = payload;
        const qsizetype tag = lists[set] + key.size() + 8 + 4;
        damaged[tag] = char(0xFE);
        damaged[tag + 1] = char(0x7F);
        EXPECT_FALSE(document.open(makeContainer(damaged)));
        EXPECT_EQ(document.loadProblem(), MDocument::LoadProblem::damaged);
        EXPECT_EQ(document.countQuestions(), 610);
    }
    document.init();
}

// The fixture's coordinate planes of the largest coordinates were stored wider than its page leaves room for
// (pages 18 to 23, and their key copies): laid out, every page keeps its ink left of the right margin.
TEST(BigAssignmentLayoutTest, StoredPlanesStayInsideTheRightMargin)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(vnBigFixture()));
    const int pages = document.getNumPages(MAnswerFormat::inContext, true);
    const CSize paper = document.getPhysicalPageSize();
    // Screen pixels of 15 twips.
    constexpr int twipsPerPixel = 15;
    const int margin = document.getLocator().getRightEnd() / twipsPerPixel;
    for (int page = 1; page <= pages; ++page) {
        QImage image(paper.cx / twipsPerPixel, paper.cy / twipsPerPixel, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            VnPainter painter(&image);
            prepareOutputPD(&painter, 0, 1.0);
            document.renderPageToScreen(&painter, page);
        }
        int inkRight = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() - 1; x > std::max(inkRight, margin); --x) {
                if (qGray(image.pixel(x, y)) < 200) {
                    inkRight = x;
                    break;
                }
            }
        }
        EXPECT_LE(inkRight, margin) << "page " << page << " has ink " << inkRight - margin
                                    << " pixels into the right margin";
    }
    document.init();
}
