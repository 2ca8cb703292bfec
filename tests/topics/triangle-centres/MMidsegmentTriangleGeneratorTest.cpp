#include "topics/triangle-centres/MMidsegmentTriangleGenerator.h"
#include "topics/triangle-centres/MMidsegmentTriangleOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MNotationWriters.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/MTopicSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>

namespace {

using MidsegmentTriangleGeneratorOptions = MMidsegmentTriangleGenerator::Options;

double midsegmentValueOf(const MExpression& e, double x = 0)
{
    double out = NAN;
    e.asDecimal(out, 'x', x);
    return out;
}

// The figure a question shows: alone, or as the line of a vertical list that holds one.
MShape* midsegmentFigure(const MMathList& list)
{
    if (MShape* alone = listShape(list))
        return alone;
    if (list.count() == 0 || !list[0]->getVerticalList())
        return nullptr;
    const MVerticalList* lines = list[0]->getVerticalList();
    for (int i = 0; i < lines->count(); ++i) {
        if (MShape* shape = listShape(*(*lines)[i]))
            return shape;
    }
    return nullptr;
}

CString pair(char a, char b)
{
    CString s;
    s.Format("%c%c", a, b);
    return s;
}

} // namespace

TEST(MMidsegmentTriangleGenerator, ArchiveBytesVersionsAndRecord)
{
    MMidsegmentTriangleGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000030000000200000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    CRuntimeClass* record = globalObjectMapLookup("MMidsegmentTriangleGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMidsegmentTriangleGenerator*>(made.get()), nullptr);

    // Damaged values come back in range; a size index outside the table keeps its meaning.
    set.m_options = MidsegmentTriangleGeneratorOptions{2, -1, 9, 5};
    const std::unique_ptr<MMidsegmentTriangleGenerator> copy = reloadedCopy(set);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.complexity, 3);
    EXPECT_EQ(copy->m_options.extraInfo, 1);
    EXPECT_EQ(copy->getRange(), 13);
    EXPECT_EQ(rangesBySizeIndex(set, &MidsegmentTriangleGeneratorOptions::numberSize), rangeTableWithOutside({6, 8, 10, 12, 14, 16, 20, 25, 50, 100}));
}

TEST(MMidsegmentTriangleGenerator, Population)
{
    MMidsegmentTriangleGenerator set;
    const MidsegmentTriangleGeneratorOptions sets[] = {{0, 3, 0, 0}, {1, 0, 0, 1}, {0, 0, 1, 0}, {1, 3, 1, 1}, {1, 9, 1, 1},
                            {0, 3, 2, 0}, {1, 0, 2, 1}, {1, 8, 2, 1}, {0, 3, 3, 0}, {1, 6, 3, 1},
                            {1, 42, 3, 1}, {-4, -9, 17, 3}};
    for (const MidsegmentTriangleGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const MidsegmentTriangleGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 13 + unsigned(o.complexity) * 1000 + unsigned(o.numberSize));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.numberSize << " complexity "
                                            << o.complexity << " extra " << o.extraInfo);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 475);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shownList = q->getQuestion();
            MShape* figure = midsegmentFigure(shownList);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            const CString& v = set.m_vertexLetters;
            const CString& m = set.m_midpointLetters;
            MMathList answer;
            q->getAnswer(answer);
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
            const int n = set.m_sideLength3;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, set.getRange());
            if (o.complexity == 0) {
                EXPECT_EQ(m, CString("MNP"));
                EXPECT_EQ(v.Find('M'), -1);
                EXPECT_EQ(v.Find('O'), -1);
                // Side s (vertex s to s + 1) has the midpoint letter s; it is parallel to the midsegment
                // joining the other two midpoints.
                const MMathList sides[3] = {formatSegmentName(pair(v[0], v[1])), formatSegmentName(pair(v[1], v[2])),
                                            formatSegmentName(pair(v[0], v[2]))};
                const MMathList parallels[3] = {formatSegmentName(pair(m[1], m[2])),
                                                formatSegmentName(pair(m[0], m[2])),
                                                formatSegmentName(pair(m[0], m[1]))};
                int pairIndex = -1;
                for (int s = 0; s < 3; ++s) {
                    if (answer == sides[s] || answer == parallels[s])
                        pairIndex = s;
                }
                ASSERT_GE(pairIndex, 0);
                for (size_t c = 0; c < choices.size(); ++c) {
                    if (choices[c] == answer)
                        continue;
                    bool known = false;
                    for (int s = 0; s < 3; ++s) {
                        if (s != pairIndex)
                            known = known || choices[c] == sides[s] || choices[c] == parallels[s];
                    }
                    EXPECT_TRUE(known) << c;
                }
                EXPECT_EQ(q->m_directions, CString("In each triangle, M, N, and P are the midpoints of the sides.  "
                                                   "Name a segment parallel to the one given: "));
                EXPECT_EQ(set.getDescription(), CString("Midsegment of a Triangle: Name parallel segment"));
                continue;
            }
            EXPECT_EQ(set.getDescription().Find(" w/ extra info") >= 0, o.extraInfo == 1);
            const double shown = midsegmentValueOf(answer[0]->extractExpression());
            if (o.complexity == 1) {
                const double given = midsegmentValueOf(set.m_givenValue);
                EXPECT_TRUE(shown == 2 * given || 2 * shown == given) << shown << " " << given;
                EXPECT_TRUE(shown == n || shown == 2 * n);
                continue;
            }
            // 2A = B holds at x alone, and the parts are n and 2n there.
            const double x = double(set.m_xValue);
            EXPECT_GE(std::fabs(x), set.getRange() / 2);
            EXPECT_LE(std::fabs(x), set.getRange());
            EXPECT_DOUBLE_EQ(midsegmentValueOf(set.m_partA, x), n);
            EXPECT_DOUBLE_EQ(midsegmentValueOf(set.m_partB, x), 2 * n);
            EXPECT_NE(2 * midsegmentValueOf(set.m_partA, x + 1) - midsegmentValueOf(set.m_partB, x + 1), 0);
            if (o.complexity == 2)
                EXPECT_EQ(shown, x);
            else
                EXPECT_TRUE(shown == n || shown == 2 * n);
            if (o.questionType == 0) {
                EXPECT_EQ(q->getSpaceTrailing(), set.m_spaceTrailing);
            }
        }
    }
}

// Values of x kept only where the lengths stay above 0 lay mostly above the answer, and lengths drawn evenly
// left the answer, a side of the triangle or twice it, apart from them: the answer takes every place among
// the values shown alike, and every x shown keeps the labelled lengths above 0.
TEST(MMidsegmentTriangleGenerator, TheAnswerTakesAnyPlaceAmongTheChoices)
{
    // A blind pick finds each rank in 100 of 400; the old draws had x lowest in 39 %, or second in 45 % of
    // the smallest range, where x from 3 to 6 leaves little room towards 0.
    const struct
    {
        const char* name;
        MidsegmentTriangleGeneratorOptions options;
        int most;
    } rows[] = {
        {"solve for x", {1, 3, 2, 0}, 130},
        {"solve for x, extra sides, largest range", {1, 9, 2, 1}, 130},
        {"solve for x, smallest range", {1, 0, 2, 0}, 150},
        {"a length given", {1, 3, 1, 1}, 130},
        {"a length after x", {1, 9, 3, 1}, 130},
        {"a length after x, smallest range", {1, 0, 3, 1}, 130},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MMidsegmentTriangleGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        AnswerPlaces places;
        for (unsigned n = 0; n < 400; ++n) {
            const unsigned seed = catalogueSeed(n * 7919 + 11);
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr) << "seed " << seed;
            const std::vector<double> values = shownChoiceValues(*q);
            const int below = answerRankAmong(values, q->getAnswerIndex());
            ASSERT_EQ(values.size(), 4u) << "seed " << seed;
            ASSERT_GE(below, 0) << "seed " << seed;
            ++places.questions;
            ++places.ranks[size_t(below)];
            if (row.options.complexity != 2)
                continue;
            for (const double x : values) {
                EXPECT_GT(midsegmentValueOf(set.m_partA, x), 0) << "seed " << seed << " x = " << x;
                EXPECT_GT(midsegmentValueOf(set.m_partB, x), 0) << "seed " << seed << " x = " << x;
            }
        }
        for (size_t r = 0; r < 4; ++r)
            EXPECT_LE(places.ranks[r], row.most) << "the answer is of rank " << r << " (0 the smallest) in "
                                            << places.ranks[r] << " of " << places.questions;
    }
}

// A length found after solving for x takes each rank among the shown lengths as often as a blind pick,
// whatever lengths the keys come by: labels in x crowd small triangles, which are drawn again, so that the
// keys come larger than a triangle of whole sides has its sides, and wrong lengths drawn as often as each
// side comes left the key the smallest of four in a fifth of the questions at Hard. Here the keys come alike
// from 50 to 150 (the largest range asks up to 200).
TEST(MMidsegmentTriangleGenerator, LengthsAfterXTakeEachRankAsABlindPickWhateverTheKeys)
{
    MeasurementKitScope kit;
    MMidsegmentTriangleGenerator set;
    set.m_options = MidsegmentTriangleGeneratorOptions{1, 9, 3, 0};
    set.transferOptionsToDialog();
    set.m_rangeMax = set.getRange();
    set.m_askedRoom = {-HUGE_VAL, HUGE_VAL};
    RankTally tally;
    const int ids[6] = {0, 0, 0, 0, 0, 0};
    for (int n = 0; n < 400; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), 475u));
        const long key = 2L * getRandom(25, 75);
        set.m_answerValue = MExpression(key);
        const MMathList answer(MMathObject(set.m_answerValue, 0));
        std::unique_ptr<MExpQuestion> q(newTopicQuestion(set, 1, 475, ids, MMathList(), answer));
        int next = 1;
        set.addMandatoryChoices(next, q.get());
        tally.add(shownChoiceValues(*q), q->getAnswerIndex());
    }
    expectKeyRanksAsBlindPicks(tally, 400);
}

// A wrong length asked after solving for x implies its x, at which every labelled length must stay above 0:
// one whose x takes the side or an extra side to 0 or below is a length no triangle has.
TEST(MMidsegmentTriangleGenerator, WrongLengthsAfterXKeepEveryLabelledLength)
{
    MeasurementKitScope kit;
    const struct
    {
        const char* name;
        MidsegmentTriangleGeneratorOptions options;
    } rows[] = {
        {"smallest range, extra sides", {1, 0, 3, 1}},
        {"middle range", {1, 3, 3, 0}},
        {"largest range, extra sides", {1, 9, 3, 1}},
    };
    expectMeasuresInXOnTheFigureForRows<MMidsegmentTriangleGenerator>(rows, 150, 140);
}

TEST(MMidsegmentTriangleOptions, ParallelKindTakesTheNumbersAway)
{
    MMidsegmentTriangleGenerator set;
    MMidsegmentTriangleOptions& dialog = *set.getDialog();
    dialog.m_quantity = 4;
    dialog.setOptions({1, 3, 3, 1});
    dialog.openHeadless();
    auto* extra = dialog.findChild<QCheckBox*>("IDC_EXTRA");
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    ASSERT_TRUE(extra && label && slider);
    EXPECT_EQ(label->text(), "12");
    EXPECT_TRUE(extra->isChecked());
    dialog.findChild<QRadioButton*>("IDC_PARALLEL")->click();
    EXPECT_EQ(dialog.m_options.complexity, 0);
    EXPECT_EQ(dialog.m_options.extraInfo, 0);
    EXPECT_FALSE(extra->isChecked());
    EXPECT_FALSE(extra->isEnabled());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_SOLVE")->click();
    EXPECT_TRUE(extra->isEnabled());
    EXPECT_FALSE(extra->isChecked());
    EXPECT_TRUE(slider->isEnabled());

    const struct
    {
        const char* name;
        void (MMidsegmentTriangleOptions::*click)();
        MidsegmentTriangleGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MMidsegmentTriangleOptions::onEasyClicked, {1, 0, 0, 0}, "6"},
        {"medium", &MMidsegmentTriangleOptions::onMediumClicked, {1, 3, 2, 0}, "12"},
        {"hard", &MMidsegmentTriangleOptions::onHardClicked, {1, 9, 3, 1}, "100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const MidsegmentTriangleGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.extraInfo, row.expected.extraInfo);
        EXPECT_EQ(extra->isChecked(), row.expected.extraInfo == 1);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(dialog.m_quantity, 4);
    }
    EXPECT_EQ(dialog.windowTitle(), "Midsegment of a Triangle");
    EXPECT_TRUE(dialog.grab().save(artefactPath("midsegment-options.png")));
    for (const char* name : {"groupBox_Options", "label_5", "rangeLabel", "numRange", "IDC_EXTRA",
                             "groupBox_Complexity", "IDC_PARALLEL", "IDC_NUMERIC", "IDC_SOLVE", "IDC_TWO_STEP",
                             "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MMidsegmentTriangleGenerator, WorkerCopyAndSampleSheets)
{
    MMidsegmentTriangleGenerator set;
    set.m_options = MidsegmentTriangleGeneratorOptions{1, 3, 3, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MMidsegmentTriangleGenerator> copy(static_cast<MMidsegmentTriangleGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MMidsegmentTriangleGenerator;
            sheet->m_options = MidsegmentTriangleGeneratorOptions{0, 3, complexity, complexity == 0 ? 0 : 1};
            sheet->setType(9);
            EXPECT_FALSE(renderTopicSampleSheet(
                             sheet, shown, 7, 6,
                             QStringLiteral("midsegment-triangle-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                             .isNull());
        }
    }
}
