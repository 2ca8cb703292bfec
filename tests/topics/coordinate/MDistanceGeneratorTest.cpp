/*
 * Tests the distance topic from its stored bytes to drawn sheets. Options live in the archive
 * record, the generator's m_options and the dialog, and the tests move them between the last two
 * with the transfer calls. The population test recomputes the distance from the points actually
 * shown, either ordered pairs or dots on a graph, and holds the answer to it. The dialog tests
 * click the widgets and read the options back. The last test compares a copy run on another
 * thread, then draws sheets in the shared document.
 */
#include "topics/coordinate/MDistanceGenerator.h"
#include "topics/coordinate/MDistanceOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MQuadratics.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MShape.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>

namespace {

using DistanceGeneratorOptions = MDistanceGenerator::Options;

// Starts at NaN so that an expression without a value does not pass as zero: NaN fails the
// EXPECT_NEAR on the answer and the isnan check on the choices.
double valueOf(const MExpression& e)
{
    double v = NAN;
    e.asDecimal(v, 0, 0);
    return v;
}

// Only a list of exactly one expression has a value here. The type is tested first because the
// static_cast below does no checking of its own.
double valueOf(const MMathList& list)
{
    if (list.count() != 1 || !list[0] || list[0]->getType() != MMathObject::expressionType)
        return NAN;
    return valueOf(*static_cast<const MExpression*>(list[0]->getObject()));
}

MOrderedPair pair(long x, long y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// Builds a record of a chosen version: what precedes the option block comes from a current set,
// and only the tail is written by hand. Versions 1 and 2 are given four values, version 3 five.
QByteArray record(unsigned version, const std::vector<unsigned>& values)
{
    MDistanceGenerator base;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        base.Serialize(ar);
    }
    // The 24 bytes are the version and five options of the current format, four bytes each.
    bytes.chop(24);
    QByteArray tail;
    {
        CArchive ar(&tail, CArchive::store);
        ar << version;
        for (unsigned v : values)
            ar << v;
    }
    return bytes + tail;
}

} // namespace

TEST(MDistanceGenerator, ArchiveBytesOlderRecordsAndRange)
{
    MDistanceGenerator set;
    // Version 3, then question type 0, range index 3, number format 0, answer form 0 and
    // complexity 0.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "030000000000000003000000000000000000000000000000");
    CRuntimeClass* cls = globalObjectMapLookup("MDistanceGenerator");
    ASSERT_NE(cls, nullptr);
    std::unique_ptr<CObject> made(cls->Create());
    EXPECT_NE(dynamic_cast<MDistanceGenerator*>(made.get()), nullptr);

    const struct
    {
        unsigned version;
        std::vector<unsigned> values;
        // Format expected after reading. Version 1 numbers two formats the other way round: a
        // stored 1 is read as 2 and a stored 2 as 1, while 0 stays 0. In the rows of versions 2
        // and 3 the stored number is kept.
        int format;
        int complexity;
    } rows[] = {
        {1, {1, 4, 1, 1}, 2, 0}, {1, {0, 4, 2, 0}, 1, 0},    {1, {0, 4, 0, 0}, 0, 0},
        {2, {1, 4, 1, 1}, 1, 0}, {3, {1, 4, 3, 1, 1}, 3, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "version " << row.version << " format " << row.values[2]);
        QByteArray bytes = record(row.version, row.values);
        MDistanceGenerator read;
        // Set to 1 beforehand so that the rows of versions 1 and 2, which store no complexity,
        // show that reading resets it to 0.
        read.m_options.complexity = 1;
        {
            CArchive ar(&bytes, CArchive::load);
            read.Serialize(ar);
        }
        EXPECT_EQ(read.m_options.questionType, int(row.values[0]));
        EXPECT_EQ(read.m_options.range, 4);
        EXPECT_EQ(read.m_options.numberFormat, row.format);
        EXPECT_EQ(read.m_options.complexity, row.complexity);
    }
    QByteArray future = record(4, {1, 4, 1, 1, 1});
    MDistanceGenerator refused;
    {
        CArchive ar(&future, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // Still the default 3 and not the record's 4: the version is refused before the options are
    // taken over.
    EXPECT_EQ(refused.m_options.range, 3);

    const struct
    {
        int index;
        int format;
        // Coordinate bound for the index. With format 1 an index above 6 gets the bound of 6, so
        // 7, 10 and even 11 give 14. Otherwise an index outside the list gives 13, as -1 does in
        // both formats and 11 in format 0.
        int bound;
    } ranges[] = {{0, 0, 2},   {3, 0, 8},   {7, 0, 20},  {10, 2, 500}, {6, 1, 14}, {7, 1, 14},
                  {10, 1, 14}, {11, 0, 13}, {-1, 0, 13}, {-1, 1, 13},  {11, 1, 14}};
    for (const auto& row : ranges) {
        SCOPED_TRACE(testing::Message() << row.index << " " << row.format);
        set.m_options = DistanceGeneratorOptions{0, row.index, row.format, 0, 0};
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), row.bound);
        EXPECT_EQ(set.getLimit(), 10.0 * row.bound);
    }
}

TEST(MDistanceGenerator, WorkedDistancesAndAnswerForms)
{
    MDistanceGenerator set;
    const struct
    {
        int answerForm;
        MOrderedPair a;
        MOrderedPair b;
        // Differences of 3 and 4 give 5; 1 and 2 give root 5, which is 2.236 and rounds to 2.2; 5
        // and -5 give root 50, simplified to 5 root 2.
        const char* shown;
    } rows[] = {
        {0, pair(1, 2), pair(4, 6), "5"},
        {0, pair(0, 0), pair(1, 2), "root(2,5)"},
        {1, pair(0, 0), pair(1, 2), "2.2"},
        {0, pair(-3, 1), pair(2, -4), "5*root(2,2)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        set.m_options = DistanceGeneratorOptions{0, 3, 0, row.answerForm, 0};
        set.transferOptionsToDialog();
        const MExpression answer = set.formatAnswer(distance(row.a, row.b));
        EXPECT_EQ(QString(answer.print()).remove(' '), QString(row.shown))
            << QString(answer.print()).toStdString();
    }
}

TEST(MDistanceGenerator, Population)
{
    MDistanceGenerator set;
    // Fields in order: question type, range index, number format, answer form, complexity. The
    // rows cover formats 0 to 3, both answer forms and the graph.
    const DistanceGeneratorOptions sets[] = {
        {0, 3, 0, 0, 0}, {1, 3, 0, 1, 0}, {1, 7, 1, 0, 0},  {0, 4, 2, 1, 0}, {1, 2, 0, 1, 1},
        {0, 3, 0, 0, 1}, {1, 0, 0, 0, 0}, {1, 10, 0, 0, 0}, {1, 3, 3, 0, 0}, {0, 5, 3, 1, 0},
    };
    for (const DistanceGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const DistanceGeneratorOptions o = set.m_options;
        const double limit = set.getLimit();
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 71 + unsigned(o.numberFormat) * 3 + unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " format " << o.numberFormat << " answer "
                                            << o.answerForm << " complexity " << o.complexity);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(set.m_pGraph, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 436);
            EXPECT_EQ(q->m_directions, CString("Find the distance: "));
            EXPECT_FALSE(q->containsIllegalExpression());

            const MMathList shown = q->getQuestion();
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (o.complexity == 1) {
                EXPECT_EQ(id[5], 1);
                EXPECT_EQ(set.m_description, CString("Using The Distance Formula with a Graph"));
                ASSERT_EQ(shown.count(), 1);
                const std::vector<MPoint> dots = segmentPlaneDots(shown);
                ASSERT_EQ(dots.size(), 2u);
                x1 = std::round(dots[0].x);
                y1 = std::round(dots[0].y);
                x2 = std::round(dots[1].x);
                y2 = std::round(dots[1].y);
                for (double v : {x1, y1, x2, y2}) {
                    EXPECT_LE(std::fabs(v), 5);
                }
                // A squared length above 1 rules out coinciding points and direct grid neighbours:
                // (0,0) to (1,0) gives 1 and fails, (0,0) to (1,1) gives 2 and passes.
                EXPECT_GT((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1), 1);
                // The segment moves a number it runs through across its axis, or the number goes.
                const MShape* plane = listShape(shown);
                ASSERT_NE(plane, nullptr);
                for (const MLabel* number : tickNumbersUnderInk(*plane, *plane))
                    ADD_FAILURE() << "the segment strikes " << std::string(number->getName());
            } else {
                const MOrderedPair* a = orderedPairAt(shown, 0);
                const MOrderedPair* b = orderedPairAt(shown, 2);
                ASSERT_TRUE(a && b);
                x1 = valueOf(a->m_x);
                y1 = valueOf(a->m_y);
                x2 = valueOf(b->m_x);
                y2 = valueOf(b->m_y);
                // Format 3 is left out of the bound check. Format 1 may exceed the bound by a
                // fraction: with 14, a coordinate of 14.5 passes and 15 does not.
                if (o.numberFormat != 3) {
                    for (double v : {x1, y1, x2, y2})
                        EXPECT_LT(std::fabs(v), set.getRange() + (o.numberFormat == 1 ? 1 : 1e-9));
                }
            }
            EXPECT_EQ(set.m_directions,
                      CString(o.answerForm
                                  ? "Find the distance between each pair of points.  Round your answer "
                                    "to the nearest tenth, if necessary."
                                  : "Find the distance between each pair of points."));

            // The distance formula on the shown coordinates.
            const double want = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
            MMathList answer;
            q->getAnswer(answer);
            // Rounding to a tenth can move the value by up to 0.05, as from 2.236 to 2.2; an exact
            // answer gets only floating-point slack.
            EXPECT_NEAR(valueOf(answer), want, o.answerForm ? 0.05 + 1e-9 : 1e-9);

            // Checked for the free response rows too, so the choices have to hold up whichever
            // type was asked for.
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                const double v = valueOf(choices[i]);
                EXPECT_FALSE(std::isnan(v)) << i;
                EXPECT_NE(v, 0) << i;
                const auto* e = static_cast<const MExpression*>(choices[i][0]->getObject());
                EXPECT_FALSE(e->maxValueExceeds(limit)) << i;
                if (o.answerForm != 0) {
                    // With a rounded answer the choices must be tenths as well: 2.2 * 10 is whole,
                    // 2.24 * 10 is not.
                    EXPECT_NEAR(v * 10, std::round(v * 10), 1e-6) << i;
                }
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
        }
    }
}

// The unsquared differences often come to about a third of the distance: that slip alone in a factor's
// ratio to the answer told a student to take the larger of the pair.
TEST(MDistanceGenerator, NoLonePairOfChoicesInAFactorsRatioHoldsTheAnswer)
{
    MDistanceGenerator set;
    const DistanceGeneratorOptions sets[] = {
        {1, 3, 0, 1, 0}, {1, 3, 0, 0, 0}, {1, 6, 2, 1, 0}, {1, 3, 3, 1, 0}, {1, 3, 3, 0, 0}, {1, 2, 0, 1, 1},
        {1, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {1, 0, 1, 1, 0}, {1, 0, 2, 0, 0},
    };
    for (const DistanceGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The pattern depends on how the drawn numbers happen to fall, so this runs more seeds
        // than the population test: 11 option sets times 150 seeds make 1650 questions.
        for (unsigned seed = 1; seed <= 150; ++seed) {
            vnSrand(seed * 389 + unsigned(options.numberFormat) * 5 + unsigned(options.answerForm));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " format " << options.numberFormat << " answer "
                         << options.answerForm << " range " << options.range);
            EXPECT_EQ(answerInLoneFactorPair(*q), "");
        }
    }
}

TEST(MDistanceOptions, GraphTakesFormatAndSizeAwayDecimalsRoundAndPresets)
{
    MDistanceGenerator set;
    MDistanceOptions& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    dialog.setOptions({1, 3, 0, 0, 0});
    dialog.openHeadless();
    auto* range = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* integers = dialog.findChild<QRadioButton*>("IDC_INTEGERS");
    auto* fractions = dialog.findChild<QRadioButton*>("IDC_FRACTION");
    auto* decimals = dialog.findChild<QRadioButton*>("IDC_DECIMALS");
    auto* exact = dialog.findChild<QRadioButton*>("IDC_EXACT");
    auto* rounded = dialog.findChild<QRadioButton*>("IDC_DECIMAL");
    ASSERT_TRUE(range && slider && integers && fractions && decimals && exact && rounded);
    EXPECT_EQ(range->text(), QString::fromUtf8("±8"));

    fractions->click();
    // The slider goes to index 7, but fractions stop at the bound of index 6, hence 14. The index
    // itself is kept: back on integers it gives 20.
    slider->setValue(7);
    dialog.optionsChanged();
    EXPECT_EQ(range->text(), QString::fromUtf8("±14"));
    integers->click();
    EXPECT_EQ(range->text(), QString::fromUtf8("±20"));

    dialog.findChild<QRadioButton*>("IDC_GRAPH")->click();
    EXPECT_TRUE(integers->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{integers, fractions, decimals, range, slider})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    dialog.findChild<QRadioButton*>("IDC_ORDEREDPAIRS")->click();
    EXPECT_TRUE(integers->isEnabled() && slider->isEnabled() && range->isEnabled());

    decimals->click();
    EXPECT_EQ(dialog.m_options.answerForm, 1);
    EXPECT_TRUE(rounded->isChecked());
    // Decimal coordinates force the rounded answer, and both answer buttons are locked.
    EXPECT_FALSE(exact->isEnabled() || rounded->isEnabled());
    integers->click();
    EXPECT_TRUE(exact->isEnabled() && rounded->isEnabled());
    // Leaving decimals unlocks the choice but does not bring back the earlier exact form; the
    // rounded one stays selected.
    EXPECT_EQ(dialog.m_options.answerForm, 1);

    const struct
    {
        const char* name;
        void (MDistanceOptions::*click)();
        DistanceGeneratorOptions expected;
    } rows[] = {
        {"easy", &MDistanceOptions::onEasyClicked, {1, 2, 0, 1, 1}},
        {"medium", &MDistanceOptions::onMediumClicked, {1, 3, 2, 1, 0}},
        {"hard", &MDistanceOptions::onHardClicked, {1, 2, 1, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const DistanceGeneratorOptions& o = dialog.m_options;
        // A preset decides range, format, answer form and complexity. The question type and the
        // quantity of 5 must come out as they were set at the start.
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.range, row.expected.range);
        EXPECT_EQ(o.numberFormat, row.expected.numberFormat);
        EXPECT_EQ(o.answerForm, row.expected.answerForm);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
}

TEST(MDistanceOptions, StoredRadicalFormatSurvivesOpeningUntilChanged)
{
    MDistanceGenerator set;
    // Number format 3 can be stored, but none of the three format buttons stands for it.
    set.m_options = DistanceGeneratorOptions{0, 3, 3, 1, 0};
    set.transferOptionsToDialog();
    MDistanceOptions& dialog = *set.getDialog();
    auto* integers = dialog.findChild<QRadioButton*>("IDC_INTEGERS");
    auto* fractions = dialog.findChild<QRadioButton*>("IDC_FRACTION");
    auto* decimals = dialog.findChild<QRadioButton*>("IDC_DECIMALS");
    ASSERT_TRUE(integers && fractions && decimals);
    // Opened twice and accepted each time, as the framework does on OK.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        set.transferOptionsToDialog();
        dialog.openHeadless();
        // With no button checked, reading the controls back must leave the 3 alone; taking the
        // first button by default would turn the set into integers.
        EXPECT_FALSE(integers->isChecked() || fractions->isChecked() || decimals->isChecked());
        dialog.UpdateData(true);
        set.transferOptionsToGenerator();
        EXPECT_EQ(set.m_options.numberFormat, 3);
    }
    std::unique_ptr<MQuestion> q(set.generate());
    ASSERT_NE(q, nullptr);

    fractions->click();
    dialog.UpdateData(true);
    set.transferOptionsToGenerator();
    EXPECT_EQ(set.m_options.numberFormat, 1);
    EXPECT_TRUE(fractions->isChecked());
}

TEST(MDistanceGenerator, WorkerCopyAndSampleSheets)
{
    MDistanceGenerator set;
    set.m_options = DistanceGeneratorOptions{1, 4, 0, 0, 0};
    set.transferOptionsToDialog();
    std::unique_ptr<MDistanceGenerator> copy(static_cast<MDistanceGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The seven identity numbers stand for the question. A null question becomes an empty list, so
    // a failure on one side only still shows as a difference.
    const auto signature = [](MQuestion* q) {
        return q ? std::vector<int>(q->getID(), q->getID() + 7) : std::vector<int>();
    };
    std::vector<std::vector<int>> here;
    std::vector<std::vector<int>> there;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        here.push_back(signature(q.get()));
    }
    // The thread seeds before each question, as the loop above does. While it runs nothing else
    // touches there, and wait() comes before the comparison reads it, so no lock is needed.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(copy->generate());
            there.push_back(signature(q.get()));
        }
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(here, there);

    const DistanceGeneratorOptions sheets[] = {{0, 3, 0, 0, 0}, {0, 3, 0, 1, 1}, {1, 3, 3, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        for (int shown = 0; shown <= 1; ++shown) {
            // The document is shared, so init() is called before use and again after drawing, to
            // keep one round's set out of the next.
            MDocument& document = *g.document();
            document.init();
            document.setPageSizeId(QPageSize::Letter);
            auto* sheet = new MDistanceGenerator;
            sheet->m_options = sheets[k];
            sheet->setType(sheets[k].questionType == 1 ? 8 : 9);
            sheet->m_answersShown = shown;
            // The same seed serves the plain sheet and its key, so both are made from the same
            // questions.
            vnSrand(23);
            for (int i = 0; i < 8; ++i) {
                std::unique_ptr<MQuestion> question(sheet->generate());
                // The unique_ptr lets go only when addQuestion() accepts the question; a refused
                // one is freed at the end of the round.
                if (question && sheet->addQuestion(question.get()))
                    question.release();
            }
            // The document's list holds the raw pointer from here on, which is why sheet is not
            // deleted in this test.
            document.generators().AddTail(sheet);
            expectDrawnSheet(1, {sheet}, QStringLiteral("distance-%1%2").arg(k).arg(shown ? "-key" : ""));
            document.init();
        }
    }
}
