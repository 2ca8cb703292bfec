// A long assignment kept from a teacher (83 sets, 610 questions): its file reads and writes back to the
// same bytes, and its pages, laid out from where the last whole layout put each set, are the pages that
// laying the document out from the top gives.
#include "AppTestSupport.h"
#include "TestSupport.h"
#include "core/VnByteArray.h"
#include "document/DocumentFileTestSupport.h"
#include "document/MOutputLocation.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QImage>

namespace {

QByteArray bigFixture()
{
    QFile file(vnSourceDir() + QStringLiteral("/tests/document/data/big-610-questions.vn-qv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

// Renders the pages both ways; the first page that differs is saved beside the test for a look.
void expectPagesAsFromTheTop(MDocument& document, const QList<int>& pages, bool oddAnswersOnly,
                             const QString& name)
{
    for (int page : pages) {
        SCOPED_TRACE(page);
        const QImage resumed = pageImage(document, page, oddAnswersOnly, Layout::fromPageStarts);
        const QImage whole = pageImage(document, page, oddAnswersOnly, Layout::fromTop);
        if (resumed != whole) {
            resumed.save(QStringLiteral("%1-page%2-resumed.png").arg(name).arg(page));
            whole.save(QStringLiteral("%1-page%2-whole.png").arg(name).arg(page));
            ADD_FAILURE() << "page " << page << " differs from the whole layout";
            return;
        }
    }
}

// The fixture's first sets up to the given number of questions.
void keepFirstQuestions(MDocument& document, int questions)
{
    int kept = 0;
    CObList& sets = document.generators();
    CObList first;
    while (!sets.isEmpty()) {
        auto* set = static_cast<MGenerator*>(sets.RemoveHead());
        if (kept < questions) {
            kept += set->count();
            first.AddTail(set);
        } else {
            delete set;
        }
    }
    sets.AddTail(&first);
    first.RemoveAll();
    document.renumberGenerators();
}

} // namespace

TEST(BigAssignmentLayoutTest, SavingTheFixtureAgainGivesItsBytesButTheSaveTime)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = bigFixture();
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

TEST(BigAssignmentLayoutTest, PagesOfTheFixtureAreThoseOfTheWholeLayout)
{
    vnStartAppServicesOnce();
    MDocument& document = *g.document();
    ASSERT_TRUE(document.open(bigFixture()));
    const int questionPages = document.getNumPages(MAnswerFormat::noAnswers, true);
    const int allPages = document.getNumPages(MAnswerFormat::answerSheet, true);
    EXPECT_EQ(questionPages, 112);
    EXPECT_GT(allPages, questionPages);
    // The start, the middle, both sides of the key's first page, and the end.
    expectPagesAsFromTheTop(document, {1, 2, 56, questionPages, questionPages + 1, questionPages + 2, allPages},
                            false, QStringLiteral("big"));
    // For a look: a page in the middle and the key's first page, as the screen starts them.
    pageImage(document, 56, false, Layout::fromPageStarts).save(QStringLiteral("big-page56.png"));
    pageImage(document, questionPages + 1, false, Layout::fromPageStarts).save(QStringLiteral("big-key1.png"));
    document.init();
}

TEST(BigAssignmentLayoutTest, EveryPageIsThatOfTheWholeLayoutInEveryArrangement)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = bigFixture();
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
    // A mid-sized assignment beside the test, for timing the program with files of both sizes.
    ASSERT_TRUE(document.open(fixture));
    keepFirstQuestions(document, 120);
    QByteArray midSized;
    ASSERT_TRUE(document.saveToBuffer(midSized));
    QFile midFile(QStringLiteral("first-120-questions.vn-qv"));
    if (midFile.open(QIODevice::WriteOnly))
        midFile.write(midSized);
    midFile.close();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(document.open(fixture));
        keepFirstQuestions(document, row.questions);
        document.setLayoutTechnique(row.technique);
        document.setNumColumns(row.columns);
        document.setRevealAnswers(row.answersRevealed);
        const int pages =
            document.getNumPages(row.oddAnswersOnly ? MAnswerFormat::oddAnswers : MAnswerFormat::answerSheet, true);
        ASSERT_GE(pages, 3);
        QList<int> all;
        for (int page = 1; page <= pages; ++page)
            all.append(page);
        expectPagesAsFromTheTop(document, all, row.oddAnswersOnly, QString::fromLatin1(row.name));

        // A change in the middle, announced as every change is: the pages follow it.
        auto* middle = static_cast<MGenerator*>(document.generators().GetAt(
            document.generators().FindIndex(document.countGenerators() / 2)));
        middle->increaseSpaceTrailing(400);
        document.setModifiedFlag(true);
        expectPagesAsFromTheTop(document, all, row.oddAnswersOnly, QString::fromLatin1(row.name) + "-changed");
    }
    document.init();
}

// Opening measures the questions of a long document on several threads before it places them: each question
// gets the size and the place that one thread laying the document out from the top gives it.
TEST(BigAssignmentLayoutTest, QuestionsMeasuredOnSeveralThreadsAreSizedAndPlacedAsOnOne)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = bigFixture();
    MDocument& threaded = *g.document();
    ASSERT_TRUE(threaded.open(fixture));
    const double length = threaded.computeLength(false, false);

    MDocument serial;
    ASSERT_TRUE(serial.open(fixture));
    MPrintLocator cursor = serial.getLocator();
    VnPainter measuring{VnPainter::MeasureTag()};
    prepareOutputPD(&measuring, 0, 1.0);
    serial.renderPage(&measuring, 9999, false, false, &cursor, false);
    EXPECT_EQ(cursor.getLength(), length);

    const QList<MGenerator*> threadedSets = questionSetsIn(threaded.generators());
    const QList<MGenerator*> serialSets = questionSetsIn(serial.generators());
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

// The sets' questions are read several sets at once after the rest of the file: questions of one set that do
// not read keep the whole file from opening, wherever that set stands, and leave the open assignment alone.
TEST(BigAssignmentLayoutTest, QuestionsOfOneSetThatDoNotReadKeepTheFileFromOpening)
{
    vnStartAppServicesOnce();
    const QByteArray fixture = bigFixture();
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
