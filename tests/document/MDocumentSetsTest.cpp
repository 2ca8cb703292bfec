#include "document/MDocument.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "document/AnswerKeyTestSupport.h"
#include "document/DocumentFileTestSupport.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MExpQuestion.h"
#include "document/MPrintLocator.h"
#include "document/MReadOnlyGenerator.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "math/typeset/MathListTestSupport.h"
#include "output/MTypesetUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>

namespace {

// A set of n test questions numbered from 1 under the given directions, appended to g's document.
TestTopicGenerator* addSet(int questions, const char* directions, int firstN = 1)
{
    TestTopicGenerator* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    set->setDirections(CString(directions));
    for (int i = 0; i < questions; ++i)
        set->addQuestion(makeTestQuestion(1, firstN + i));
    g.document()->generators().AddTail(set);
    return set;
}

// A set of n free-response questions under "Solve.", whose answers the key lists.
TestTopicGenerator* addFreeResponseSet(int questions)
{
    TestTopicGenerator* set = addSet(questions, "Solve.");
    for (int i = 0; i < questions; ++i)
        static_cast<MExpQuestion*>(set->getQuestion(i))->setType(9);
    return set;
}

MDocument& freshDocument()
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    document.setMargins(CRect(1080, 720, 1080, 720));
    return document;
}

MExpQuestion* question(MGenerator* set, int i)
{
    return static_cast<MExpQuestion*>(set->getQuestion(i));
}

// A topic whose record cannot be written once armed, as a set with a damaged option would fail.
class UnwritableTopic : public TestTopicGenerator
{
    VN_DECLARE_PERSISTENT(UnwritableTopic)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring() && m_armed)
            throw MArchiveException(QStringLiteral("unwritable option"));
        TestTopicGenerator::Serialize(ar);
    }

    bool m_armed = false;
};

VN_IMPLEMENT_PERSISTENT(UnwritableTopic, CObject, 1)

// A figure that, like a composite shape, grows to hold the figures added to it.
class GrowingFigure : public FakeFigure
{
public:
    using FakeFigure::FakeFigure;
    MMathFigure* cloneFigure() const override { return new GrowingFigure(*this); }
    void addFigure(MMathFigure* figure) override
    {
        std::unique_ptr<MMathFigure> added(figure);
        if (const auto* fake = dynamic_cast<const FakeFigure*>(figure)) {
            m_width = std::max(m_width, fake->m_width);
            m_height = std::max(m_height, fake->m_height);
        }
    }
};

} // namespace

TEST(MDocumentSetsTest, RevealingTheAnswerFigureMovesNothing)
{
    freshDocument();
    MExpQuestion question;
    MMathList text;
    text = CString("Draw the reflection.");
    question.setQuestion(text);
    question.setType(9);
    question.setWorkShape(new GrowingFigure(MExpQuestion::shapeKind, 2000, 1500));
    question.setAnswerShape(new GrowingFigure(MExpQuestion::shapeKind, 2600, 1800));
    question.m_numbered = 1;
    VnPainter measuring{VnPainter::MeasureTag()};
    CPoint origin(0, 0);
    const CSize hidden = question.DCOutputQuestion(&measuring, origin, 1, 1, 0);
    question.m_answersShown = 1;
    question.resetSizeData();
    EXPECT_EQ(question.DCOutputQuestion(&measuring, origin, 1, 1, 0), hidden);

    // Hidden, only the work figure is drawn; revealed, the composite of both.
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        question.m_answersShown = shown;
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        question.DCOutputQuestion(&painter, origin, 0, 1, 0);
        QList<QRectF> boxes;
        for (const auto& call : sink.calls) {
            if (call.name == QLatin1String("drawRect"))
                boxes.append(call.rect);
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].width(), shown ? 2600 : 2000);
    }
}

// In a long document the sets are written apart and put into the payload afterwards; a set that cannot be
// written fails the save there too, and the next save after it writes the whole document.
TEST(MDocumentSetsTest, ASaveThatCannotWriteASetFailsAndKeepsTheOldFile)
{
    for (const int setsAround : {0, 8}) {
        SCOPED_TRACE(setsAround);
        MDocument& document = freshDocument();
        addSet(1, "Add.");
        for (int set = 0; set < setsAround; ++set)
            addSet(10, "Before.");
        auto* unwritable = new UnwritableTopic;
        unwritable->addQuestion(makeTestQuestion(1, 9));
        document.generators().AddTail(unwritable);
        for (int set = 0; set < setsAround; ++set)
            addSet(10, "After.");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.vn-qv"));
        ASSERT_TRUE(document.saveToFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();

        unwritable->m_armed = true;
        document.setStartNum(40);
        {
            // The debug log of a long document's save is long: only this one is kept.
            LoadObserver observer;
            EXPECT_FALSE(document.saveToFile(path));
            EXPECT_TRUE(observer.log().contains("Storing EXCEPTION: unwritable option"));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();

        unwritable->m_armed = false;
        ASSERT_TRUE(document.saveToFile(path));
        MDocument reopened;
        ASSERT_TRUE(reopened.load(path));
        EXPECT_EQ(reopened.getStartNum(), 40);
        EXPECT_EQ(reopened.generators().count(), 2 + 2 * setsAround);
        EXPECT_EQ(reopened.countQuestions(), 2 + 20 * setsAround);
        document.removeAll();
    }
}

TEST(MDocumentSetsTest, QuestionWidthFollowsTheColumnsAndGrowsWithAWideHeader)
{
    MDocument& document = freshDocument();
    MGenerator* set = addSet(1, "Solve.");
    MExpQuestion* q = question(set, 0);
    q->setType(9);
    VnPainter measuring{VnPainter::MeasureTag()};
    prepareOutputPD(&measuring, 0, 1.0);
    CPoint origin(0, 0);
    EXPECT_EQ(q->DCOutputQuestion(&measuring, origin, 1, 1, 0).cx, 4320);
    ASSERT_TRUE(document.setNumColumns(1));
    EXPECT_EQ(q->DCOutputQuestion(&measuring, origin, 1, 1, 0).cx, 10080);
    document.setNumColumns(2);

    MMathList text;
    text = CString("A question whose text runs on and on across the page, well past half the width of it");
    q->setQuestion(text);
    q->resetSizeData();
    CPoint scratch;
    const QFont font = *setBaseFont();
    const long header = appendToPD(&measuring, font, QStringLiteral("1)  "), scratch, 1).width() +
                        text.PDOutput(&measuring, scratch, 1).width();
    ASSERT_GT(header, 4320);
    EXPECT_EQ(q->DCOutputQuestion(&measuring, origin, 1, 1, 0).cx, header + 576);
    document.removeAll();
}

TEST(MDocumentSetsTest, AnswerKeyEntriesShowNumberAndLetterOrStars)
{
    freshDocument();
    MGenerator* set = addSet(1, "Solve.");
    MExpQuestion* q = question(set, 0);
    q->setQuestionNum(12);
    q->setChoiceLetters("ABCDE");
    q->m_answerIndex = 2;

    struct Row
    {
        const char* name;
        int numbered;
        const char* text;
    };
    for (const Row& row : {Row{"numbered", 1, "12)  C"}, Row{"unnumbered", 0, "***"}}) {
        SCOPED_TRACE(row.name);
        q->m_numbered = row.numbered;
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        CPoint at(0, 0);
        const CSize size = q->DCOutputAnswer(&painter, at, 0);
        EXPECT_EQ(drawnTexts(sink), QStringList{QString::fromLatin1(row.text)});
        EXPECT_EQ(size.cx, 2592);
    }

    // A long free-response answer reports its width plus 360.
    q->m_numbered = 1;
    q->setType(9);
    MMathList wide;
    wide = CString("an answer long enough to pass the least entry width");
    q->setChoice3(q->getAnswerIndex(), wide, 1);
    VnPainter measuring{VnPainter::MeasureTag()};
    CPoint scratch;
    const long box = appendToPD(&measuring, *setBaseFont(), QStringLiteral("12)  "), scratch, 1).width() +
                     wide.PDOutput(&measuring, scratch, 1).width();
    ASSERT_GT(box, 2232);
    CPoint at(0, 0);
    EXPECT_EQ(q->DCOutputAnswer(&measuring, at, 1).cx, box + 360);
    g.document()->removeAll();
}

TEST(MDocumentSetsTest, ShortChoicesShareOneRowWhenTheColumnIsWideEnough)
{
    const auto labelsOf = [](MExpQuestion* q) {
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        CPoint origin(0, 0);
        q->DCOutputQuestion(&painter, origin, 0, 1, 0);
        QList<QPointF> labels;
        for (const auto& call : sink.calls) {
            if (call.text.size() == 4 && call.text.at(0).isLetter() &&
                call.text.endsWith(QStringLiteral(")  ")))
                labels.append(call.transform.map(call.point));
        }
        return labels;
    };
    MDocument& document = freshDocument();
    MGenerator* set = addSet(1, "Solve.");
    MExpQuestion* q = question(set, 0);
    q->setNumChoices(4);
    // Half a page is too narrow for one row: rows of two, the second row below the first.
    QList<QPointF> rows = labelsOf(q);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].y(), rows[1].y());
    EXPECT_EQ(rows[2].y(), rows[3].y());
    EXPECT_LT(rows[2].y(), rows[0].y());
    EXPECT_EQ(rows[2].x(), rows[0].x());

    document.setNumColumns(1);
    const QList<QPointF> labels = labelsOf(q);
    ASSERT_EQ(labels.size(), 4);
    for (const QPointF& label : labels)
        EXPECT_EQ(label.y(), labels[0].y());
    EXPECT_EQ(labels[0].x(), 200);
    // Each next label starts 720 after the end of the previous choice, so the gaps exceed 720.
    for (qsizetype i = 1; i < labels.size(); ++i)
        EXPECT_GT(labels[i].x() - labels[i - 1].x(), 720);
    g.document()->removeAll();
}

TEST(MDocumentSetsTest, DocumentQueriesWalkTheSetsInOrder)
{
    MDocument& document = freshDocument();
    EXPECT_EQ(document.getType(), 10);
    EXPECT_EQ(document.getAllSpaceTrailing(), -1);
    MGenerator* first = addSet(3, "Add.");
    MGenerator* empty = addSet(0, "Subtract.");
    MGenerator* third = addSet(2, "Multiply.", 10);
    document.setStartNum(5);
    document.renumberGenerators();
    EXPECT_EQ(first->getStartNum(), 5);
    EXPECT_EQ(empty->getStartNum(), 8);
    EXPECT_EQ(third->getStartNum(), 8);
    EXPECT_EQ(document.countQuestions(), 5);
    EXPECT_EQ(document.countGenerators(), 2);
    EXPECT_EQ(document.getQuestion(9), third->getQuestion(1));
    EXPECT_EQ(document.getGeneratorFor(third->getQuestion(0)), third);
    EXPECT_EQ(document.getType(), 8);
    question(third, 0)->setType(9);
    EXPECT_EQ(document.getType(), 11);
    EXPECT_EQ(document.getAllSpaceTrailing(), question(first, 0)->getSpaceTrailing());
    question(third, 1)->setSpaceTrailing(99);
    EXPECT_EQ(document.getAllSpaceTrailing(), -1);
    EXPECT_FALSE(document.allGeneratorsAreCustomOrReadOnly());
    document.setRevealAnswers(false);
    EXPECT_EQ(question(third, 1)->m_answersShown, 0);
    document.removeAll();
}

TEST(MDocumentSetsTest, SetsSurviveSavingAsReadOnlyCopiesAndComeBackAsThemselves)
{
    LoadObserver observer;
    MDocument& document = freshDocument();
    addSet(2, "Add.");
    addSet(1, "Subtract.", 40);
    document.renumberGenerators();
    QByteArray bytes;
    ASSERT_TRUE(document.saveToBuffer(bytes));

    MDocument copy;
    ASSERT_TRUE(copy.load(bytes));
    ASSERT_EQ(copy.generators().count(), 2);
    auto* second = dynamic_cast<TestTopicGenerator*>(
        static_cast<CObject*>(copy.generators().GetAt(copy.generators().FindIndex(1))));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getActiveDirections(), CString("Subtract."));
    EXPECT_EQ(copy.countQuestions(), 3);
    EXPECT_FALSE(copy.hasAnyReadOnlyGenerators());
    EXPECT_EQ(observer.notices, 0);

    // A copy whose class this program lacks stays read-only, and the notice is shown once.
    MReadOnlyGenerator* foreign = static_cast<MGenerator*>(copy.generators().GetHead())->copyToReadOnly();
    foreign->m_importedFrom = "Another Program";
    copy.generators().AddTail(foreign);
    QByteArray withForeign;
    ASSERT_TRUE(copy.saveToBuffer(withForeign));
    MDocument reread;
    ASSERT_TRUE(reread.load(withForeign));
    EXPECT_TRUE(reread.hasAnyReadOnlyGenerators());
    EXPECT_EQ(observer.notices, 1);
    document.removeAll();
}

TEST(MDocumentSetsTest, HitTestsFindQuestionsAndOnlyPrintedDirections)
{
    MDocument& document = freshDocument();
    MGenerator* first = addSet(2, "Add.");
    MGenerator* same = addSet(1, "Add.", 30);
    document.renumberGenerators();
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    document.renderPage(&painter, 1, false, false, nullptr, true);

    CRect rect;
    MGenerator* hitSet = nullptr;
    const CPoint directionsPoint = first->m_directionsLocation.m_topLeft + CPoint(10, -10);
    ASSERT_TRUE(document.didHitDirections(1, directionsPoint, rect, &hitSet));
    EXPECT_EQ(hitSet, first);
    EXPECT_FALSE(document.didHitDirections(2, directionsPoint, rect, &hitSet));
    // The second set's directions were not printed: they take no location and are never hit.
    EXPECT_EQ(same->m_directionsLocation.m_page, 0);

    MQuestion* hitQuestion = nullptr;
    const MOutputLocation& location = same->getQuestion(0)->m_outputLocation;
    ASSERT_TRUE(document.didHitQuestion(1, location.m_topLeft + CPoint(5, -5), rect, &hitQuestion));
    EXPECT_EQ(hitQuestion, same->getQuestion(0));
    EXPECT_EQ(rect, location.getRect());
    CObList onPage;
    document.getQuestionsByPage(1, onPage);
    EXPECT_EQ(onPage.count(), 3);
    onPage.RemoveAll();
    document.removeAll();
}

TEST(MDocumentSetsTest, PagesOfQuestionsCarryNumbersAndTheKeyFollows)
{
    MDocument& document = freshDocument();
    g.preferences().m_pageNumbers = 1;
    MHeading heading = document.getHeading();
    heading.m_title = "Assignment";
    heading.m_includeVersion = false;
    document.setHeading(heading);
    MGenerator* set = addSet(0, "Answer each question.");
    int n = 1;
    while (document.computeLength(false, false) < 1.5) {
        set->addQuestion(makeTestQuestion(1, n++));
        document.renumberGenerators();
        ASSERT_LT(n, 400);
    }
    EXPECT_EQ(document.getPageCount(), 2);
    EXPECT_EQ(document.getNumPages(MAnswerFormat::answerSheet, true), 3);

    QTemporaryDir dir;
    const QString path = writeDocumentPdf(dir.filePath(QStringLiteral("pages.pdf")), 1, 3);
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("-1-")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("-2-")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Answer each question.")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1)")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Answers to Assignment")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("-3-")));

    document.setRevealAnswers(true);
    for (const int number : {1, 3})
        renderScreenPage(number, QStringLiteral("document-questions-%1").arg(number));
    document.removeAll();
}

TEST(MDocumentSetsTest, ChoicesAreTrimmedToAShortPageOnlyPastTheAnswer)
{
    struct Row
    {
        const char* name;
        int answer;
        int maxChoices;
    };
    const Row rows[] = {
        {"answer first", 0, 2},
        {"answer fourth", 3, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = freshDocument();
        // A page with room for the question and about two choices.
        document.setMargins(CRect(1080, 7000, 1080, 7840));
        ASSERT_EQ(document.getUsablePageSize().cy, 1000);
        MExpQuestion q;
        MMathList text;
        text = CString("Which one?");
        q.setQuestion(text);
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            choice = CString(QStringLiteral("choice %1").arg(i).toUtf8().constData());
            q.setChoice(i, choice, i == row.answer ? 1 : 0);
        }
        EXPECT_EQ(q.getMaxNumChoices(), row.maxChoices);
        EXPECT_LE(q.getNumChoices(), row.maxChoices);
        EXPECT_LT(q.getAnswerIndex(), q.getNumChoices());
    }
    freshDocument();
}

TEST(MDocumentSetsTest, TightLayoutPutsOneQuestionSetsSideBySide)
{
    for (const auto technique : {MLayoutTechnique::tight, MLayoutTechnique::spacious}) {
        SCOPED_TRACE(int(technique));
        MDocument& document = freshDocument();
        document.setLayoutTechnique(technique);
        MGenerator* first = addSet(1, "Add.");
        MGenerator* second = addSet(1, "Subtract.", 20);
        document.renumberGenerators();
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        document.renderPage(&painter, 1, false, false, nullptr, true);
        const CPoint a = first->m_directionsLocation.m_topLeft;
        const CPoint b = second->m_directionsLocation.m_topLeft;
        ASSERT_EQ(second->m_directionsLocation.m_page, 1);
        if (technique == MLayoutTechnique::tight) {
            EXPECT_EQ(a.y, b.y);
            EXPECT_GT(b.x, a.x);
            // Each question stands under its own directions.
            EXPECT_EQ(second->getQuestion(0)->m_outputLocation.m_topLeft.x, b.x);
        } else {
            EXPECT_EQ(a.x, b.x);
            EXPECT_LT(b.y, first->getQuestion(0)->m_outputLocation.m_topLeft.y);
        }
        document.removeAll();
    }
}

TEST(MDocumentSetsTest, RepeatedDirectionsPrintOnceEvenAcrossAnEmptySet)
{
    MDocument& document = freshDocument();
    MGenerator* first = addSet(1, "Add.");
    MGenerator* empty = addSet(0, "Subtract.");
    MGenerator* third = addSet(1, "Add.", 30);
    document.renumberGenerators();
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    document.renderPage(&painter, 1, false, false, nullptr, true);
    EXPECT_EQ(drawnTexts(sink).count(QStringLiteral("Add.")), 1);
    EXPECT_EQ(first->m_directionsLocation.m_page, 1);
    EXPECT_EQ(empty->m_directionsLocation.m_page, 0);
    EXPECT_EQ(third->m_directionsLocation.m_page, 0);
    EXPECT_EQ(third->getQuestion(0)->m_outputLocation.m_page, 1);
    document.removeAll();
}

namespace {

// Where each "N)" label of the answer key's page is drawn, by its number.
QMap<int, QPointF> answerLabelsDrawn(MDocument& document, int page, bool fromTheTop)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    if (fromTheTop)
        document.renderPageFromTop(&painter, page, false, true);
    else
        document.renderPage(&painter, page, false, true, nullptr, true);
    QMap<int, QPointF> labels;
    const QRegularExpression label(QStringLiteral("^(\\d+)\\)"));
    for (const auto& call : sink.calls) {
        const QRegularExpressionMatch match = label.match(call.text);
        if (call.name == QLatin1String("drawTextPoint") && match.hasMatch())
            labels.insert(match.captured(1).toInt(), call.transform.map(QPointF(call.point)));
    }
    return labels;
}

} // namespace

TEST(MDocumentSetsTest, AnswerSheetRowsShareOneBaselineAcrossSets)
{
    MDocument& document = freshDocument();
    // Letters, then fractions, which reach higher: the rows hold both, across the two sets.
    MGenerator* letters = addSet(2, "Choose.");
    MGenerator* fractions = addSet(5, "Solve.", 3);
    for (int i = 0; i < letters->count(); ++i)
        question(letters, i)->setType(8);
    for (int i = 0; i < fractions->count(); ++i) {
        MExpQuestion* q = question(fractions, i);
        q->setType(9);
        q->setChoice3(q->getAnswerIndex(), MMathList(MMathObject(MExpression("15/8"), 0)), 1);
    }
    document.renumberGenerators();
    VnPainter measuring{VnPainter::MeasureTag()};
    ASSERT_GT(question(fractions, 0)->answerAscent(&measuring),
              question(letters, 0)->answerAscent(&measuring));

    const int key = document.getNumPages(MAnswerFormat::answerSheet, true);
    const QMap<int, QPointF> drawn = answerLabelsDrawn(document, key, false);
    ASSERT_EQ(drawn.size(), letters->count() + fractions->count());
    // A row goes on while each label stands right of the one before.
    QList<QList<int>> rows;
    double lastX = 0;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        if (rows.isEmpty() || it.value().x() <= lastX)
            rows.append(QList<int>());
        rows.last().append(it.key());
        lastX = it.value().x();
    }
    ASSERT_GT(rows.size(), 1);
    ASSERT_GT(rows.first().size(), letters->count()) << "the first row spans both sets";
    for (qsizetype r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].first());
        const double baseline = drawn.value(rows[r].first()).y();
        for (int number : rows[r])
            EXPECT_DOUBLE_EQ(drawn.value(number).y(), baseline) << number << ")";
        // y goes up the page: every row below the one before.
        if (r > 0)
            EXPECT_LT(baseline, drawn.value(rows[r - 1].first()).y());
    }
    EXPECT_EQ(answerLabelsDrawn(document, key, true), drawn) << "laid out from the top";
    renderScreenPage(key, QStringLiteral("answer-sheet-baselines"));
    document.removeAll();
}

TEST(MDocumentSetsTest, AnswerSheetEntriesKeepToTheColumnsOfTheShortOnes)
{
    MDocument& document = freshDocument();
    MGenerator* set = addFreeResponseSet(9);
    // Wider than a column of short entries, narrower than two: the fifth entry follows the fourth in row 2.
    MMathList wide;
    wide = CString("an answer of several longer words");
    MExpQuestion* widened = question(set, 4);
    widened->setChoice3(widened->getAnswerIndex(), wide, 1);
    document.renumberGenerators();
    VnPainter measuring{VnPainter::MeasureTag()};
    CPoint origin(0, 0);
    const int usable = document.getUsablePageSize().cx;
    const int column = MPrintLocator::automaticColumnWidth(
        usable, question(set, 0)->DCOutputAnswer(&measuring, origin, 1).cx);
    const int wideWidth = widened->DCOutputAnswer(&measuring, origin, 1).cx;
    ASSERT_GT(wideWidth, column);
    ASSERT_LT(wideWidth, 2 * column);

    const int key = document.getNumPages(MAnswerFormat::answerSheet, true);
    QMap<int, double> entryLeft;
    const QMap<int, QPointF> drawn = answerLabelsDrawn(document, key, false);
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        entryLeft.insert(it.key(), it.value().x());
    ASSERT_EQ(entryLeft.size(), set->count());
    // The first row's short entries show the grid as drawn.
    const double left = entryLeft.value(1);
    const double drawnColumn = entryLeft.value(2) - left;
    ASSERT_GT(drawnColumn, 0);
    for (auto it = entryLeft.cbegin(); it != entryLeft.cend(); ++it) {
        SCOPED_TRACE(it.key());
        const double columns = (it.value() - left) / drawnColumn;
        EXPECT_NEAR(columns, std::round(columns), 1e-6) << "starts between the columns at " << it.value();
    }
    renderScreenPage(key, QStringLiteral("answer-sheet-grid"));
    document.removeAll();
}

// Word answers wider than a cell among short ones, in every layout of the questions and of the key: the
// key reads in question order, and a row ends early only where the next entry does not fit the rest of it.
TEST(MDocumentSetsTest, AnswerSheetWithWideWordAnswersReadsInQuestionOrder)
{
    struct Row
    {
        const char* name;
        int questionColumns;
        // Left and right margins: 1080 leaves three cells of the short entries in a row, 2620 two, 3900 one.
        int sideMargin;
        int cells;
        bool oddOnly;
    };
    const Row rows[] = {
        {"three cells, one question column", 1, 1080, 3, false},
        {"three cells, two question columns", 2, 1080, 3, false},
        {"three cells, odd answers", 2, 1080, 3, true},
        {"two cells", 1, 2620, 2, false},
        {"two cells, two question columns", 2, 2620, 2, false},
        {"two cells, odd answers", 2, 2620, 2, true},
        {"one cell", 2, 3900, 1, false},
        {"one cell, odd answers", 1, 3900, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = freshDocument();
        document.setMargins(CRect(row.sideMargin, 720, row.sideMargin, 720));
        document.setNumColumns(row.questionColumns);
        ASSERT_EQ(document.getNumColumns(), row.questionColumns);
        MGenerator* set = addFreeResponseSet(15);
        MMathList wide;
        wide = CString("Permutation; 79,833,600 different orders");
        MMathList wider;
        wider = CString("Permutation; 399,703,747,322,880,000 different orders of the eighteen runners");
        // Two cells wide where a row has one cell to spare, and one as wide as a row.
        for (int number : {3, 5, 7, 10, 13})
            question(set, number - 1)->setChoice3(question(set, number - 1)->getAnswerIndex(), wide, 1);
        question(set, 11)->setChoice3(question(set, 11)->getAnswerIndex(), wider, 1);
        document.renumberGenerators();

        const MPrintLocator locator = document.getLocator();
        const int grid =
            MPrintLocator::automaticColumnWidth(locator.getUsableWidth(), MQuestion::answerEntryLeastWidth);
        ASSERT_EQ(locator.getUsableWidth() / grid, row.cells);
        VnPainter measuring{VnPainter::MeasureTag()};
        CPoint origin(0, 0);
        if (row.cells > 1)
            ASSERT_EQ(locator.gridSpan(question(set, 2)->DCOutputAnswer(&measuring, origin, 1).cx, grid), 2);
        EXPECT_TRUE(answerKeyReadsInQuestionOrder(document, row.oddOnly));
        if (!row.oddOnly)
            renderScreenPage(document.getNumPages(MAnswerFormat::answerSheet, true),
                             QStringLiteral("answer-sheet-word-answers-%1-cells").arg(row.cells));
        document.removeAll();
    }
}

namespace {

// A figure hanging from its baseline, as an inline shape does, whose label reaches below or above its box;
// drawn in blue, so its ink tells from the key's black.
class OverhangingLabelFigure : public FakeFigure
{
public:
    static constexpr int clearGap = 20;

    OverhangingLabelFigure(int below, int above)
        : FakeFigure(MMathObject::shapeType, 1800, 1200)
        , m_below(below)
        , m_above(above)
    {
    }
    MMathFigure* cloneFigure() const override { return new OverhangingLabelFigure(*this); }
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override
    {
        if (!measureOnly) {
            painter->save();
            painter->setPen(QColor(0, 0, 255));
            painter->drawRect(QRect(origin.x, origin.y, int(m_width), -int(m_height)));
            if (m_below > 0) {
                const QPointF corner(origin.x + 100, origin.y - m_height - m_below);
                painter->fillRect(QRectF(corner, QSizeF(300, 150 + m_below)), QColor(0, 0, 255));
            }
            if (m_above > 0) {
                const QPointF corner(origin.x + 100, origin.y - 150);
                painter->fillRect(QRectF(corner, QSizeF(300, 150 + m_above)), QColor(0, 0, 255));
            }
            painter->restore();
            origin.x += int(m_width);
        }
        return MTextSize(m_width, m_height, m_height);
    }
    bool getFigureExtents(int& minX, int& maxX, int& minY, int& maxY) const override
    {
        minX = 0;
        maxX = int(m_width);
        minY = -int(m_height);
        maxY = 0;
        return true;
    }
    bool getFigureClearHeight(int& minY, int& maxY) const override
    {
        minY = -int(m_height) - m_below - clearGap;
        maxY = m_above + clearGap;
        return true;
    }

private:
    int m_below;
    int m_above;
};

} // namespace

// A figure's label beyond its box keeps its clear room from the tall answer next to it in the key: a low
// label from the brackets of the answer under it, a high one from those of the answer above it.
TEST(MDocumentSetsTest, AFiguresOverhangingLabelKeepsItsClearRoomFromTheTallAnswerBesideIt)
{
    const struct
    {
        const char* name;
        int below;
        int above;
        // Questions, each a row of three entries: the figure's and the tall pair's.
        int figure;
        int tall;
    } rows[] = {
        {"a label below the box", 40, 0, 0, 3},
        {"a label far above the box", 0, 600, 3, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = freshDocument();
        MGenerator* set = addFreeResponseSet(4);
        MMathList figure;
        figure.append(new OverhangingLabelFigure(row.below, row.above));
        question(set, row.figure)->setChoice3(question(set, row.figure)->getAnswerIndex(), figure, 1);
        // A pair of fractions, whose brackets reach the top and the foot of its box.
        MExpQuestion* tall = question(set, row.tall);
        tall->setChoice3(tall->getAnswerIndex(),
                         MMathList(MMathObject(MOrderedPair(MExpression("3/2"), MExpression("-7/2")))), 1);
        document.renumberGenerators();
        const int key = document.getNumPages(MAnswerFormat::answerSheet, true);

        // The first column of the key's page from the top margin down, two twips to a pixel.
        constexpr int twipsPerPixel = 2;
        const CRect margins = document.getMargins();
        QImage column(MQuestion::answerEntryLeastWidth / twipsPerPixel, 2800, QImage::Format_RGB32);
        column.fill(Qt::white);
        {
            VnPainter painter(&column);
            prepareOutputPD(&painter, 0, 15.0 / twipsPerPixel);
            painter.translate(-int(margins.left), int(margins.top));
            document.renderPage(&painter, key, false, true, nullptr, true);
        }
        column.save(
            artefactPath(QStringLiteral("answer-sheet-%1-label.png").arg(row.above > 0 ? "high" : "low")));
        const auto blue = [](QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 120; };
        // Grey to black: the blue's antialiased edges are light blue, never dark in all three channels.
        const auto black = [](QRgb pixel) {
            return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 160;
        };
        const auto rowHas = [&](int y, const std::function<bool(QRgb)>& test) {
            for (int x = 0; x < column.width(); ++x) {
                if (test(column.pixel(x, y)))
                    return true;
            }
            return false;
        };
        int figureTop = -1;
        int figureBottom = -1;
        for (int y = 0; y < column.height(); ++y) {
            if (!rowHas(y, blue))
                continue;
            if (figureTop < 0)
                figureTop = y;
            figureBottom = y;
        }
        ASSERT_GE(figureTop, 0) << "the figure is not drawn in the first column";
        // The tall answer's ink nearest the figure: the first black under it, or the last above it.
        int gap = -1;
        if (row.tall > row.figure) {
            for (int y = figureTop + 100; y < column.height() && gap < 0; ++y) {
                if (rowHas(y, black))
                    gap = y - figureBottom - 1;
            }
        } else {
            for (int y = figureTop - 1; y >= 0 && gap < 0; --y) {
                if (rowHas(y, black))
                    gap = figureTop - y - 1;
            }
        }
        ASSERT_GE(gap, 0) << "no answer beside the figure";
        // One pixel may go to the edges' antialiasing.
        EXPECT_GE(gap * twipsPerPixel, OverhangingLabelFigure::clearGap - twipsPerPixel)
            << "the figure's label ink spans pixels " << figureTop << " to " << figureBottom;
        document.removeAll();
    }
}
