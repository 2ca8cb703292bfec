#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MExpQuestion.h"
#include "document/MOutputLocation.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MReadOnlyGenerator.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"

#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

class DocumentLengthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedHooks = documentDialogHooks();
        MDocumentDialogHooks hooks;
        hooks.informationBox = [this](const QString& title, const QString& text) {
            m_boxes.append(title + QLatin1Char('|') + text);
        };
        hooks.askLength = [this](double shortest, int pages) {
            m_askedShortest = shortest;
            m_askedPages = pages;
            return m_lengthAnswer;
        };
        setDocumentDialogHooks(hooks);
        document().init();
        document().setPageSizeId(QPageSize::Letter);
        document().setMargins(CRect(1080, 720, 1080, 720));
    }
    void TearDown() override
    {
        document().removeAll();
        setDocumentDialogHooks(m_savedHooks);
    }

    // Sets lay out through the open document, so these tests use g's.
    static MDocument& document() { return *g.document(); }

    MGenerator* addSet(int count, int first = 1, int option = 0)
    {
        TestTopicGenerator* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
        set->m_option = option;
        for (int i = 0; i < count; ++i)
            set->addQuestion(makeTestQuestion(1, first + i));
        document().generators().AddTail(set);
        document().renumberGenerators();
        return set;
    }

    QList<int> sizes() const
    {
        QList<int> result;
        for (const MGenerator* set : questionSetsIn(document().generators()))
            result.append(set->count());
        return result;
    }

    QList<int> setSpacing() const
    {
        QList<int> result;
        for (const MGenerator* set : questionSetsIn(document().generators()))
            result.append(set->m_spaceTrailing);
        return result;
    }

    // A version fitted from the spacing given, told to stop when it asks whether to go on for the stopAt-th
    // time: it lays out no more and answers that it was stopped.
    static void expectFittingStopsAt(double length, const QList<MDocument::QuestionPlace>& first, int spacing,
                                     int stopAt)
    {
        SCOPED_TRACE(stopAt);
        document().setAllSpaceTrailing(spacing);
        int asked = 0;
        const int before = document().layoutRuns();
        EXPECT_FALSE(
            document().fitVersionToLength(length, first, [&asked, stopAt] { return ++asked < stopAt; }));
        EXPECT_EQ(asked, stopAt);
        EXPECT_EQ(document().layoutRuns() - before, stopAt);
    }

    MDocumentDialogHooks m_savedHooks;
    QStringList m_boxes;
    int m_lengthAnswer = 0;
    double m_askedShortest = -1;
    int m_askedPages = -1;
};

TEST_F(DocumentLengthTest, ScalingSharesTheNewTotalInProportion)
{
    struct Row
    {
        const char* name;
        int n;
        QList<int> expected;
    };
    const Row rows[] = {
        {"to 15", 15, {6, 6, 3}},
        {"to 11: the first of equal costs grows", 11, {5, 4, 2}},
        {"down to 5", 5, {2, 2, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document().removeAll();
        addSet(4, 1, 1);
        addSet(4, 100, 2);
        addSet(2, 200, 3);
        int total = 0;
        int minimum = 0;
        int maximum = 0;
        document().initScaleSizes(total, minimum, maximum);
        EXPECT_EQ(total, 10);
        EXPECT_EQ(minimum, 3);
        EXPECT_EQ(maximum, 300);
        EXPECT_TRUE(document().scaleNumQuestions(row.n));
        EXPECT_EQ(sizes(), row.expected);
        EXPECT_TRUE(m_boxes.isEmpty());
    }
}

TEST_F(DocumentLengthTest, ScalingRefusesTotalsOutOfRange)
{
    addSet(2, 1, 1);
    std::unique_ptr<MGenerator> source(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    for (int i = 0; i < 6; ++i)
        source->addQuestion(makeTestQuestion(1, 2000001 + i));
    document().generators().AddTail(source->copyToReadOnly());
    document().renumberGenerators();

    EXPECT_FALSE(document().scaleNumQuestions(8));
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_FALSE(document().scaleNumQuestions(1));
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(
        m_boxes[0].startsWith(QStringLiteral("Quantity Too Low|The minimum number of questions that you "
                                             "can scale to is 2.\n")));
    // A read-only set can shrink but never grow.
    EXPECT_FALSE(document().scaleNumQuestions(107));
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_TRUE(m_boxes[1].startsWith(QStringLiteral("Quantity Too High|You can only scale the number of "
                                                     "questions into the range 2 to 106.\n")));
    EXPECT_EQ(sizes(), (QList<int>{2, 6}));

    EXPECT_TRUE(document().scaleNumQuestions(2));
    EXPECT_EQ(sizes(), (QList<int>{1, 1}));
    EXPECT_EQ(m_boxes.size(), 2);
}

TEST_F(DocumentLengthTest, PagesOfferedForAShortestLength)
{
    const struct
    {
        double shortest;
        int pages;
    } rows[] = {{2.95, 4}, {2.5, 3}, {3.0, 4}, {2.05, 3}, {0.4, 1}};
    for (const auto& row : rows)
        EXPECT_EQ(MDocument::pagesToOffer(row.shortest), row.pages) << row.shortest;
}
// Three sets of ten questions: about 1.6 pages as laid out, 1.14 without any space after the questions.
class DocumentFittingTest : public DocumentLengthTest
{
protected:
    void SetUp() override
    {
        DocumentLengthTest::SetUp();
        // The questions' choices are scrambled: the same order, so the same rows, in every run.
        vnSrand(5);
        for (int set = 0; set < 3; ++set)
            addSet(10, 1 + 100 * set, set);
    }

    // The lowest edge of the page's questions, as last laid out, and how many there are.
    static int lowestOnPage(int page, int* count = nullptr)
    {
        int low = 0;
        int n = 0;
        CObList onPage;
        document().getQuestionsByPage(page, onPage);
        for (const MQuestion* question : elementsOf<MQuestion>(onPage)) {
            ++n;
            low = std::min(low, question->m_outputLocation.getRect().bottom);
        }
        if (count)
            *count = n;
        return low;
    }

    void setAllSpacing(int twips) { document().setAllSpaceTrailing(twips); }
};

TEST_F(DocumentFittingTest, WholePagesFillToTheBottomAndAFractionLeavesThePartOfTheLast)
{
    const CRect usable = document().getUsablePageRect();
    const int height = usable.top - usable.bottom;
    for (const double target : {2.5, 3.0, 1.5}) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(document().modifyLength(target, false));
        EXPECT_NEAR(document().computeLength(false, false), target, 0.01);
        const int wholePages = int(target);
        for (int page = 1; page <= wholePages + 1; ++page) {
            SCOPED_TRACE(page);
            int count = 0;
            const int low = lowestOnPage(page, &count);
            if (page > wholePages && count == 0)
                continue;
            ASSERT_GT(count, 0);
            // Evened out to within one twip per question of the page.
            const int aim = page <= wholePages ? 74 : roundToInt(height * (1.0 - (target - wholePages)));
            EXPECT_NEAR(low - usable.bottom, aim, count);
        }
        EXPECT_EQ(lowestOnPage(wholePages + 2), 0);
    }

    // A page that already ends where it should is left as it is.
    const QList<int> spacing = document().saveSpaceTrailing();
    document().respaceWithinPage(1, 1.0);
    EXPECT_EQ(document().saveSpaceTrailing(), spacing);
}

TEST_F(DocumentFittingTest, EachTurnOfTheWindowFollowsOneLayoutRun)
{
    setAllSpacing(480);
    // The spacing every question has when the window gets its turn: -1 once the pages are evened out.
    QList<int> seen;
    EXPECT_TRUE(
        document().modifyLength(3.0, false, [&seen] { seen.append(document().getAllSpaceTrailing()); }));
    ASSERT_GE(seen.size(), 3);
    // The first turn comes after the shortest layout, before the spacing grows.
    EXPECT_EQ(seen.first(), 0);
    // Growing and trimming change the spacing by one step between two turns.
    for (qsizetype i = 1; i < seen.size() && seen[i] >= 0; ++i)
        EXPECT_LE(std::abs(seen[i] - seen[i - 1]), 50) << i;
}

TEST_F(DocumentFittingTest, TooShortATargetAsksAndCancelGivesEverySpacingBack)
{
    struct Row
    {
        const char* name;
        int answer;
    };
    for (const Row& row : {Row{"cancel", 0}, Row{"shortest", 910}, Row{"whole pages", 911}}) {
        SCOPED_TRACE(row.name);
        setAllSpacing(480);
        // The sets' own values 300, 400 and 500, and one question of its own.
        int value = 300;
        for (MGenerator* set : questionSetsIn(document().generators())) {
            set->increaseSpaceTrailing(value - 480);
            value += 100;
        }
        document().getQuestion(2)->setSpaceTrailing(1234);
        const QList<int> questions = document().saveSpaceTrailing();
        const QList<int> sets = setSpacing();
        const double shortest = document().computeMinLength();
        EXPECT_EQ(document().saveSpaceTrailing(), questions);
        EXPECT_EQ(setSpacing(), sets);

        m_lengthAnswer = row.answer;
        m_askedPages = -1;
        EXPECT_TRUE(document().modifyLength(0.5, true));
        EXPECT_DOUBLE_EQ(m_askedShortest, shortest);
        EXPECT_EQ(m_askedPages, MDocument::pagesToOffer(shortest));
        const double length = document().computeLength(false, false);
        if (row.answer == 0) {
            EXPECT_EQ(document().saveSpaceTrailing(), questions);
            EXPECT_EQ(setSpacing(), sets);
        } else if (row.answer == 910) {
            EXPECT_DOUBLE_EQ(length, shortest);
            EXPECT_EQ(document().getAllSpaceTrailing(), 0);
            EXPECT_EQ(setSpacing(), (QList<int>{0, 0, 0}));
        } else {
            EXPECT_NEAR(length, m_askedPages, 0.01);
        }
    }

    // Without asking, a target below the shortest length leaves the assignment at its shortest.
    m_askedPages = -1;
    EXPECT_TRUE(document().modifyLength(0.5, false));
    EXPECT_EQ(m_askedPages, -1);
    EXPECT_EQ(document().getAllSpaceTrailing(), 0);
}

// A printed version of an assignment that was fitted to its pages, some of its questions changed in height:
// it takes the first version's pages with every question where it stood, the change taken from or given to
// the space after the changed questions.
TEST_F(DocumentFittingTest, AVersionWhoseQuestionChangedKeepsThePagesAndPlacesOfTheFirst)
{
    const auto tall = [] {
        MMathList text;
        text.parseString(
            QStringLiteral("Write, in a sentence, how the area of a square changes when its side "
                           "is made three times as long, and then say why. ")
                .repeated(2),
            3500, nullptr);
        return text;
    };
    const auto question = [](int n) { return static_cast<MExpQuestion*>(document().getQuestion(n)); };
    // Questions in rows of their own.
    const int changed[] = {13, 15, 17, 19, 21};
    const MMathList shortText = question(13)->getQuestion();
    const auto setTexts = [&](bool tallText) {
        for (const int n : changed)
            question(n)->setQuestion(tallText ? tall() : shortText);
    };
    const struct
    {
        const char* name;
        bool tallFirst;
        // The first version ends at the foot of its last page, or a third down it.
        double pages;
    } rows[] = {{"questions grow", false, 3.0}, {"questions shrink", true, 2.3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setTexts(row.tallFirst);
        setAllSpacing(480);
        ASSERT_TRUE(document().modifyLength(row.pages, false));
        const double length = document().computeLength(false, false);
        ASSERT_EQ(roundUp(length), 3);
        const QList<MDocument::QuestionPlace> first = document().questionPlaces();
        setTexts(!row.tallFirst);
        ASSERT_NE(roundUp(document().computeLength(false, false)), 3)
            << "the change takes another page count";

        document().fitVersionToLength(length, first);
        EXPECT_EQ(roundUp(document().computeLength(false, false)), 3);
        const QList<MDocument::QuestionPlace> places = document().questionPlaces();
        ASSERT_EQ(places.size(), first.size());
        for (qsizetype i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(places[i].page == first[i].page && places[i].top == first[i].top)
                << "question " << i + 1 << " on page " << places[i].page << " at " << places[i].top
                << ", first on page " << first[i].page << " at " << first[i].top;
        }
        setTexts(false);
    }
}

// A question of a fitted version that grows past the space after it takes the rest of its growth from the
// space after the row below, which ends where it ended; every row after that stands where it stood in the
// first version.
TEST_F(DocumentFittingTest, AQuestionThatGrowsPastItsSpaceMovesNoRowAfterTheNext)
{
    const auto question = [](int n) { return static_cast<MExpQuestion*>(document().getQuestion(n)); };
    // Not in the last row of its page.
    constexpr int grown = 13;
    const MMathList shortText = question(grown)->getQuestion();
    setAllSpacing(480);
    ASSERT_TRUE(document().modifyLength(3.0, false));
    const double length = document().computeLength(false, false);
    ASSERT_EQ(roundUp(length), 3);
    const QList<MDocument::QuestionPlace> first = document().questionPlaces();
    const auto inRow = [&](qsizetype i, qsizetype j) {
        return first[i].page == first[j].page && first[i].top == first[j].top;
    };
    const qsizetype grownAt = grown - 1;
    qsizetype nextRow = grownAt;
    while (nextRow < first.size() && inRow(nextRow, grownAt))
        ++nextRow;
    qsizetype rowAfter = nextRow;
    while (rowAfter < first.size() && inRow(rowAfter, nextRow))
        ++rowAfter;
    ASSERT_LT(rowAfter, first.size());
    ASSERT_EQ(first[nextRow].page, first[grownAt].page);
    // Words enough to make it grow past the space after it, by less than the row below has after it.
    const MDocument::QuestionPlace was = first[grownAt];
    long long growth = 0;
    QString words;
    for (int word = 0; word < 200 && growth <= was.spacing; ++word) {
        words += QStringLiteral("word ");
        MMathList text;
        text.parseString(words, 3500, nullptr);
        question(grown)->setQuestion(text);
        document().computeLength(false, false);
        growth = document().questionPlaces()[grownAt].height - was.height;
    }
    ASSERT_GT(growth, was.spacing);
    for (qsizetype i = nextRow; i < rowAfter; ++i)
        ASSERT_LE(growth - was.spacing, first[i].spacing);
    ASSERT_NE(roundUp(document().computeLength(false, false)), 3) << "the growth takes another page";

    document().fitVersionToLength(length, first);
    EXPECT_EQ(roundUp(document().computeLength(false, false)), 3);
    const QList<MDocument::QuestionPlace> places = document().questionPlaces();
    ASSERT_EQ(places.size(), first.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i < nextRow ? "above" : i < rowAfter ? "the row below" : "after the row below");
        const bool inPlace = places[i].page == first[i].page && places[i].top == first[i].top;
        const long long lower = places[i].page == first[i].page ? first[i].top - places[i].top : -1;
        EXPECT_TRUE(i >= nextRow && i < rowAfter ? lower >= 0 && lower <= growth - was.spacing : inPlace)
            << "question " << i + 1 << " on page " << places[i].page << " at " << places[i].top
            << ", first on page " << first[i].page << " at " << first[i].top;
    }
    question(grown)->setQuestion(shortText);
}

// A version in which a question grew past the space after it: the row after it gives up what the question
// took beyond its own space, and every other question of the page stands where it stood.
TEST_F(DocumentFittingTest, AQuestionThatGrowsPastTheSpaceAfterItMovesOnlyTheRowAfterIt)
{
    setAllSpacing(480);
    const int pages = roundUp(document().computeLength(false, false));
    QList<MDocument::QuestionPlace> places = document().questionPlaces();
    // The first question of each row on the last page.
    QList<qsizetype> rowsOnLastPage;
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (places[i].page == pages && (i == 0 || places[i].top != places[i - 1].top))
            rowsOnLastPage.append(i);
    }
    ASSERT_GE(rowsOnLastPage.size(), 4);
    const qsizetype grown = rowsOnLastPage[0];
    const qsizetype after = rowsOnLastPage[1];
    const qsizetype afterEnd = rowsOnLastPage[2];
    for (qsizetype i = grown; i < afterEnd; ++i)
        document().getQuestion(int(i) + 1)->setSpaceTrailing(i < after ? 60 : 2000);
    // The last question's space reaches down to the page's foot: any growth takes another page.
    document().computeLength(false, false);
    places = document().questionPlaces();
    int low = 0;
    for (const MDocument::QuestionPlace& place : places) {
        if (place.page == pages)
            low = std::min(low, place.top - place.height - place.spacing);
    }
    MQuestion* last = document().getQuestion(int(places.size()));
    last->setSpaceTrailing(last->getSpaceTrailing() + low - document().getLocator().getNextBottom() - 20);
    const double length = document().computeLength(false, false);
    ASSERT_EQ(roundUp(length), pages);
    const QList<MDocument::QuestionPlace> first = document().questionPlaces();

    MMathList tall;
    tall.parseString(
        QStringLiteral("Say how the sum changes when both numbers are made one larger. ").repeated(4), 3500,
        nullptr);
    static_cast<MExpQuestion*>(document().getQuestion(int(grown) + 1))->setQuestion(tall);
    ASSERT_GT(roundUp(document().computeLength(false, false)), pages) << "the question grows";
    ASSERT_GT(document().questionPlaces()[grown].height - first[grown].height, 300);

    EXPECT_TRUE(document().fitVersionToLength(length, first));
    EXPECT_EQ(roundUp(document().computeLength(false, false)), pages);
    const QList<MDocument::QuestionPlace> fitted = document().questionPlaces();
    ASSERT_EQ(fitted.size(), first.size());
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        if (i >= after && i < afterEnd)
            continue;
        EXPECT_TRUE(fitted[i].page == first[i].page && fitted[i].top == first[i].top)
            << "question " << i + 1 << " on page " << fitted[i].page << " at " << fitted[i].top
            << ", first on page " << first[i].page << " at " << first[i].top;
    }
}

// A fitting told to stop after a layout lays out no more and says it was stopped.
TEST_F(DocumentFittingTest, AFittingToldToStopLaysOutNoMore)
{
    setAllSpacing(2000);
    const double length = document().computeLength(false, false);
    // The first version as if it had had far less space after every question: this one, with that space,
    // takes fewer pages and must be spaced out.
    QList<MDocument::QuestionPlace> first = document().questionPlaces();
    for (MDocument::QuestionPlace& place : first)
        place.spacing = 0;
    setAllSpacing(0);
    ASSERT_LT(roundUp(document().computeLength(false, false)), roundUp(length));
    for (const int stopAt : {1, 2})
        expectFittingStopsAt(length, first, 0, stopAt);
}

// One set of 24 questions whose texts run to a given number of lines, each row holding two of them.
class DocumentTallRowsFittingTest : public DocumentLengthTest
{
protected:
    void SetUp() override
    {
        DocumentLengthTest::SetUp();
        vnSrand(5);
        addSet(24);
    }

    static MExpQuestion* question(qsizetype i)
    {
        return static_cast<MExpQuestion*>(document().getQuestion(int(i) + 1));
    }

    static void setLines(qsizetype from, qsizetype to, int lines)
    {
        MMathList text;
        text.parseString(
            QStringLiteral("Find the measure of the angle where the chords meet. ").repeated(lines), 3500,
            nullptr);
        for (qsizetype i = from; i < to; ++i)
            question(i)->setQuestion(text);
    }

    // The fewest lines that make a question taller than height, as the first question measures them.
    static int linesTallerThan(int height)
    {
        const MMathList was = question(0)->getQuestion();
        int lines = 1;
        for (; lines < 60; ++lines) {
            setLines(0, 1, lines);
            document().computeLength(false, false);
            if (document().questionPlaces()[0].height > height)
                break;
        }
        question(0)->setQuestion(was);
        return lines;
    }

    static int pagesNow() { return roundUp(document().computeLength(false, false)); }

    static bool inPlace(const MDocument::QuestionPlace& now, const MDocument::QuestionPlace& first)
    {
        return now.page == first.page && now.top == first.top;
    }

    // The first version of chains of tall rows: short questions before tallFrom on its first page, which
    // four rows of them fill, then a row of tall ones on each page. A new version's questions are all as
    // tall (tallLines) or a little less tall.
    struct Chains
    {
        int spacing = 0;
        int tallLines = 0;
        int lessTallLines = 0;
        double length = 0;
        QList<MDocument::QuestionPlace> first;
    };
    static Chains firstVersionOfChains(qsizetype tallFrom = 8)
    {
        const MPrintLocator area = document().getLocator();
        setLines(0, 24, 1);
        document().computeLength(false, false);
        const MDocument::QuestionPlace shortOne = document().questionPlaces()[0];
        const int firstPageRoom = shortOne.top - area.getNextBottom();
        Chains chains;
        chains.spacing = firstPageRoom / 4 - shortOne.height - 20;
        // Two rows of tall questions are taller than a page with that space, two a little less fit one.
        chains.tallLines = linesTallerThan(area.getUsableHeight() / 2 - chains.spacing);
        chains.lessTallLines = linesTallerThan(firstPageRoom / 2 - chains.spacing) - 1;
        setLines(tallFrom, 24, chains.tallLines);
        document().setAllSpaceTrailing(chains.spacing);
        chains.length = document().computeLength(false, false);
        chains.first = document().questionPlaces();
        return chains;
    }
};

// Chains of tall rows: in the new version every question is tall, and a page holds two of its rows while
// their space is small, one when it is larger. Shifting every space alike then leaps past the first
// version's pages (one twip more takes each second row to the next page, which takes the next page's second
// row further on), yet the version takes them, packed or spaced out, in a bounded number of layouts.
TEST_F(DocumentTallRowsFittingTest, ChainsOfTallRowsTakeTheFirstVersionsPages)
{
    const Chains chains = firstVersionOfChains();
    ASSERT_GT(chains.spacing, 0);
    ASSERT_GE(chains.lessTallLines, 1);
    ASSERT_EQ(chains.first[7].page, 1);
    ASSERT_EQ(roundUp(chains.length), 9) << "a first page and eight of one row";
    const struct
    {
        const char* name;
        int newLines;
    } rows[] = {{"the questions grow: packed", chains.tallLines},
                {"the questions shrink: spaced out", chains.lessTallLines}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setLines(0, 24, row.newLines);
        document().setAllSpaceTrailing(chains.spacing);
        const int asFirst = pagesNow();
        ASSERT_NE(asFirst, 9);
        const int before = document().layoutRuns();
        EXPECT_TRUE(document().fitVersionToLength(chains.length, chains.first));
        EXPECT_LE(document().layoutRuns() - before, 20);
        EXPECT_EQ(pagesNow(), 9) << "with the first version's spacing " << asFirst;
    }
}

// Chains of tall rows that begin a row earlier or later: the packed and the spaced-out layouts fall short of
// the first version's pages and past them, and of the splits between the two (the first questions spaced
// out, the rest packed) those that take the pages lie past the middle or before it.
TEST_F(DocumentTallRowsFittingTest, ChainsSplitOffTheMiddleTakeTheFirstVersionsPages)
{
    const struct
    {
        const char* name;
        qsizetype tallFrom;
        int pages;
    } rows[] = {{"more tall rows: more questions spaced out", 6, 10},
                {"fewer tall rows: fewer questions spaced out", 10, 8}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Chains chains = firstVersionOfChains(row.tallFrom);
        ASSERT_EQ(roundUp(chains.length), row.pages);
        setLines(0, 24, chains.tallLines);
        document().setAllSpaceTrailing(chains.spacing);
        ASSERT_NE(pagesNow(), row.pages);
        EXPECT_TRUE(document().fitVersionToLength(chains.length, chains.first));
        EXPECT_EQ(pagesNow(), row.pages);
    }
}

// A fitting told to stop after any of its layouts, also those of a search that leaps past the pages, lays
// out no more and says it was stopped, where a search whose layouts run out goes on to the next way.
TEST_F(DocumentTallRowsFittingTest, AFittingStoppedAtAnyLayoutLaysOutNoMore)
{
    const Chains chains = firstVersionOfChains();
    setLines(0, 24, chains.tallLines);
    int unstopped = 0;
    ASSERT_TRUE(
        document().fitVersionToLength(chains.length, chains.first, [&unstopped] { return ++unstopped > 0; }));
    ASSERT_EQ(pagesNow(), roundUp(chains.length));
    ASSERT_GT(unstopped, 3) << "stops fall in the shift search";
    for (int stopAt = 1; stopAt <= unstopped; ++stopAt)
        expectFittingStopsAt(chains.length, chains.first, chains.spacing, stopAt);
}

// A page of two rows whose last row grew past the space after it and the page's foot: the first row gives
// up its space, so that the last one ends on the page, and every question of every other page stands where
// it stood.
TEST_F(DocumentTallRowsFittingTest, APagesFirstRowGivesUpItsSpaceToTheLast)
{
    const MPrintLocator area = document().getLocator();
    const int usable = area.getUsableHeight();
    const int lines = linesTallerThan(usable / 5);
    setLines(0, 24, lines);
    document().computeLength(false, false);
    const int height = document().questionPlaces()[0].height;
    // Two rows to a page, the second ending 200 twips above the foot.
    const int spacing = (usable - 400) / 2 - height;
    document().setAllSpaceTrailing(spacing);
    const double length = document().computeLength(false, false);
    const QList<MDocument::QuestionPlace> first = document().questionPlaces();
    // The rows of page 2: its first at begin, its last from last to end.
    qsizetype begin = 0;
    while (begin < first.size() && first[begin].page < 2)
        ++begin;
    qsizetype last = begin;
    while (last < first.size() && first[last].page == 2 && first[last].top == first[begin].top)
        ++last;
    qsizetype end = last;
    while (end < first.size() && first[end].page == 2)
        ++end;
    ASSERT_LT(end, first.size());
    ASSERT_GT(end, last);
    ASSERT_EQ(first[end - 1].top, first[last].top) << "two rows on page 2";
    const int room = first[last].top - area.getNextBottom();

    // The last row's first question grows past the foot by half the first row's space.
    setLines(last, last + 1, linesTallerThan(room + spacing / 2));
    document().computeLength(false, false);
    const int grown = document().questionPlaces()[last].height;
    ASSERT_GT(grown, room);
    ASSERT_LT(grown, room + spacing);
    ASSERT_NE(pagesNow(), roundUp(length));

    EXPECT_TRUE(document().fitVersionToLength(length, first));
    EXPECT_EQ(pagesNow(), roundUp(length));
    const QList<MDocument::QuestionPlace> places = document().questionPlaces();
    ASSERT_EQ(places.size(), first.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (i >= last && i < end) {
            EXPECT_EQ(places[i].page, 2);
            EXPECT_GE(places[i].top, first[i].top);
            EXPECT_LE(places[i].top, first[i].top + spacing);
        } else {
            EXPECT_TRUE(inPlace(places[i], first[i]))
                << "on page " << places[i].page << " at " << places[i].top << ", first on page "
                << first[i].page << " at " << first[i].top;
        }
    }
}

// A long assignment whose questions' texts are drawn again for each version, as regenerating does: six sets
// of twenty questions of one to five lines, on about nine pages.
class DocumentVersionFittingTest : public DocumentLengthTest
{
protected:
    void SetUp() override
    {
        DocumentLengthTest::SetUp();
        vnSrand(5);
        for (int set = 0; set < 6; ++set)
            addSet(20, 1 + 100 * set, set);
    }

    static QList<MExpQuestion*> questions()
    {
        QList<MExpQuestion*> all;
        for (MGenerator* set : questionSetsIn(document().generators())) {
            for (int i = 0; i < set->count(); ++i)
                all.append(static_cast<MExpQuestion*>(set->getQuestion(i)));
        }
        return all;
    }

    // New texts for every question, from the seed: each question of one to five lines as its topic makes
    // them (from the unit's seed), up to two lines more or less in a version of its own.
    static void drawTexts(unsigned unit, unsigned version)
    {
        std::mt19937 topics(unit);
        std::mt19937 random(unit * 31 + version);
        const QString words = QStringLiteral("Find the measure of the angle where the chords meet. ");
        for (MExpQuestion* question : questions()) {
            const int lines = std::uniform_int_distribution<int>(1, 5)(topics);
            MMathList text;
            text.parseString(
                words.repeated(std::max(1, lines + std::uniform_int_distribution<int>(-2, 2)(random))), 3500,
                nullptr);
            question->setQuestion(text);
        }
    }

    static int pagesNow() { return roundUp(document().computeLength(false, false)); }
};

// Printing three versions of a long assignment, the questions made again for each: every version takes the
// first one's pages, a version that came out shorter with the first one's spacing spaced out and one that
// came out longer packed, in a few layouts each however many rows the pages hold.
TEST_F(DocumentVersionFittingTest, RegeneratedVersionsTakeTheFirstVersionsPagesInAFewLayouts)
{
    constexpr unsigned seedBase = 400;
    QStringList changed;
    for (unsigned unit = 0; unit < 10; ++unit) {
        const unsigned seed = seedBase + 10 * unit;
        SCOPED_TRACE(seed);
        drawTexts(seed, 1);
        document().setAllSpaceTrailing(480);
        const double length = document().computeLength(false, false);
        const QList<MDocument::QuestionPlace> first = document().questionPlaces();
        const QList<int> firstSpacing = document().saveSpaceTrailing();
        ASSERT_GE(roundUp(length), 6);
        for (unsigned version = 2; version <= 3; ++version) {
            SCOPED_TRACE(version);
            drawTexts(seed, version);
            document().restoreSpaceTrailing(firstSpacing);
            const int asFirst = pagesNow();
            if (asFirst != roundUp(length))
                changed.append(QStringLiteral("%1/%2").arg(asFirst).arg(roundUp(length)));
            const int before = document().layoutRuns();
            EXPECT_TRUE(document().fitVersionToLength(length, first));
            const int layouts = document().layoutRuns() - before;
            EXPECT_LE(layouts, 14) << "the fitting lays the assignment out once per row";
            EXPECT_EQ(pagesNow(), roundUp(length)) << "with the first version's spacing " << asFirst;
        }
    }
    // Most versions need fitting, or this tests nothing.
    EXPECT_GE(changed.size(), 3) << changed.join(QLatin1Char(' ')).toStdString();
}

} // namespace

namespace {

// Word answers as wide as count words: one or two words take a column of the key, three take two.
MMathList wordAnswer(int count)
{
    MMathList answer;
    answer.parseString(QStringLiteral("Permutation ").repeated(std::max(count, 1)).trimmed(), 20000, nullptr);
    return answer;
}

} // namespace

// Three versions of a long assignment with word answers, the answers drawn again for each and no wider
// than the first version's: every version's answer sheet takes the first one's pages, a shorter key spaced
// out.
TEST_F(DocumentVersionFittingTest, RegeneratedVersionsAnswerSheetsTakeTheFirstVersionsPages)
{
    const QList<MExpQuestion*> all = questions();
    for (MExpQuestion* question : all)
        question->setType(9);
    QStringList changed;
    for (const unsigned seedBase : {700u, 1300u, 2100u}) {
        for (unsigned unit = 0; unit < 4; ++unit) {
            const unsigned seed = seedBase + 10 * unit;
            SCOPED_TRACE(seed);
            std::mt19937 firstWords(seed);
            QList<int> words;
            for (MExpQuestion* question : all) {
                words.append(std::uniform_int_distribution<int>(1, 3)(firstWords));
                question->setChoice(question->getAnswerIndex(), wordAnswer(words.last()), 1);
            }
            document().setAllSpaceTrailing(480);
            document().setAnswerRowGap(0);
            // The first key ends near the top of its last page: a key a little shorter takes a page less.
            const auto lastPageUse = [] {
                const double pages = document().computeLength(true, false);
                return pages - std::floor(pages);
            };
            for (qsizetype i = 0; i < all.size() && (lastPageUse() == 0 || lastPageUse() > 0.1); ++i) {
                if (words[i] < 3)
                    all[i]->setChoice(all[i]->getAnswerIndex(), wordAnswer(words[i] = 3), 1);
            }
            const double length = document().computeLength(false, false);
            const QList<MDocument::QuestionPlace> first = document().questionPlaces();
            const QList<int> firstSpacing = document().saveSpaceTrailing();
            const int answerPages = document().answerSheetPages(MAnswerFormat::answerSheet);
            ASSERT_GE(answerPages, 2);
            for (unsigned version = 2; version <= 3; ++version) {
                SCOPED_TRACE(version);
                std::mt19937 random(seed * 31 + version);
                for (qsizetype i = 0; i < all.size(); ++i) {
                    const int fewer = std::uniform_int_distribution<int>(0, 1)(random);
                    all[i]->setChoice(all[i]->getAnswerIndex(), wordAnswer(words[i] - fewer), 1);
                }
                document().restoreSpaceTrailing(firstSpacing);
                EXPECT_TRUE(document().fitVersionToLength(length, first));
                document().setAnswerRowGap(0);
                const int unfitted = document().answerSheetPages(MAnswerFormat::answerSheet);
                if (unfitted != answerPages)
                    changed.append(QStringLiteral("%1/%2").arg(unfitted).arg(answerPages));
                const int before = document().layoutRuns();
                EXPECT_TRUE(document().fitAnswerSheetToPages(answerPages, MAnswerFormat::answerSheet));
                EXPECT_LE(document().layoutRuns() - before, 30);
                EXPECT_EQ(document().answerSheetPages(MAnswerFormat::answerSheet), answerPages) << "unfitted " << unfitted;
                EXPECT_EQ(pagesNow(), roundUp(length));
            }
        }
    }
    // Some keys come out shorter, or this tests nothing.
    EXPECT_GE(changed.size(), 3) << changed.join(QLatin1Char(' ')).toStdString();
}

// A version whose key comes out a few rows longer than the first's, which filled its page to the foot:
// the key's rows of text close up until it takes the first's page again, for the sheet of all answers and
// for that of the odd ones; a key a page longer cannot close up so far and keeps its spacing. Each fitting
// stops when told to.
TEST_F(DocumentLengthTest, ALongerAnswerSheetClosesUpToTheFirstVersionsPages)
{
    const struct
    {
        const char* name;
        MAnswerFormat::Type format;
        int widened;
        bool packed;
    } rows[] = {
        {"all answers, two rows more", MAnswerFormat::answerSheet, 3, true},
        {"all answers, four rows more", MAnswerFormat::answerSheet, 6, true},
        {"odd answers, two rows more", MAnswerFormat::oddAnswers, 3, true},
        {"all answers, a page more", MAnswerFormat::answerSheet, 90, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document().removeAll();
        document().setAnswerRowGap(0);
        const bool odd = row.format == MAnswerFormat::oddAnswers;
        MGenerator* set = addSet(odd ? 400 : 200);
        for (int i = 0; i < set->count(); ++i) {
            auto* question = static_cast<MExpQuestion*>(set->getQuestion(i));
            question->setType(9);
            question->setChoice(question->getAnswerIndex(), wordAnswer(1), 1);
        }
        // The first version's key: as many questions as fill one page.
        while (document().answerSheetPages(row.format) > 1 && set->count() > 1)
            ASSERT_TRUE(set->removeAndDeleteLastQuestion());
        ASSERT_EQ(document().answerSheetPages(row.format), 1);
        // Its first answers, now three words each, take two columns of a row.
        for (int i = 0, widened = 0; i < set->count() && widened < row.widened; ++i) {
            auto* question = static_cast<MExpQuestion*>(set->getQuestion(i));
            if (odd && question->getQuestionNum() % 2 == 0)
                continue;
            question->setChoice(question->getAnswerIndex(), wordAnswer(3), 1);
            ++widened;
        }
        const int unfitted = document().answerSheetPages(row.format);
        ASSERT_EQ(unfitted, row.packed ? 2 : 3);

        int asked = 0;
        EXPECT_FALSE(document().fitAnswerSheetToPages(1, row.format, [&asked] { return ++asked > 1; }));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(document().answerRowGap(), 0);
        const int before = document().layoutRuns();
        EXPECT_TRUE(document().fitAnswerSheetToPages(1, row.format));
        EXPECT_LE(document().layoutRuns() - before, 14);
        const int gap = document().answerRowGap();
        EXPECT_EQ(document().answerSheetPages(row.format), row.packed ? 1 : unfitted) << "gap " << gap;
        if (row.packed) {
            EXPECT_TRUE(gap < 0 && gap >= -MDocument::answerRowsClosable()) << gap;
        } else {
            EXPECT_EQ(gap, 0);
        }
    }
}
