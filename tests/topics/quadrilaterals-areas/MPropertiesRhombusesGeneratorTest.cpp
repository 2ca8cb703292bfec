#include "topics/quadrilaterals-areas/MPropertiesRhombusesGenerator.h"
#include "VnUi_MPropertiesRhombusesOptions.h"
#include "topics/quadrilaterals-areas/MPropertiesRhombusesOptions.h"
#include "ui_MPropertiesRhombusesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "problemkit/MGivenNumberChoices.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using PropertiesRhombusesGeneratorOptions = MPropertiesRhombusesGenerator::Options;
using namespace vn::quadtest;

} // namespace

TEST(MPropertiesRhombusesGenerator, RecordTypeAndTexts)
{
    MPropertiesRhombusesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000010000000200000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    CRuntimeClass* record = globalObjectMapLookup("MPropertiesRhombusesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPropertiesRhombusesGenerator*>(made.get()), nullptr);
    set.m_options = PropertiesRhombusesGeneratorOptions{4, 3, -1, 7};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 16).toHex(), "01000000020000000000000002000000");
    set.setType(10);
    EXPECT_EQ(set.m_options.questionType, 4);
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);

    const char* const descriptions[] = {"Properties of Rhombuses, numeric",
                                        "Properties of Rhombuses, solve for x",
                                        "Properties of Rhombuses, find measure after solving for x"};
    for (int mode = 0; mode <= 2; ++mode) {
        set.m_options = PropertiesRhombusesGeneratorOptions{0, 1, 2, mode};
        set.transferOptionsToDialog();
        vnSrand(3);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_description), descriptions[mode]);
        EXPECT_EQ(QString(set.m_directions), mode == 1 ? "Solve for [x]." : "Find the measure indicated.");
    }
}

// A side asked beside a labelled side and a labelled diagonal length: the answer is the smaller of the two
// numbers shown as often as the larger, so that neither end of the pair points at it.
TEST(MPropertiesRhombusesGenerator, GivenDiagonalEitherSideOfTheSide)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 1, 1, 0};
    set.transferOptionsToDialog();
    const int questions = 80;
    int below = 0;
    int above = 0;
    for (int i = 0; i < questions; ++i) {
        vnSrand(keyTrickSeedBase() + unsigned(i) * 131u + 5u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(set.m_kind, 4);
        MMathList answer;
        q->getAnswer(answer);
        const double side = numbersShownIn(answer).front();
        const std::vector<double> shown = numbersShownIn(q->getQuestion());
        ASSERT_EQ(shown.size(), 2u);
        const double other = shown[0] == side ? shown[1] : shown[0];
        EXPECT_NE(other, side);
        (other < side ? below : above) += 1;
    }
    EXPECT_GE(below, questions / 4) << "above " << above;
    EXPECT_GE(above, questions / 4) << "below " << below;
}

// A side asked beside a side and a diagonal, adjacent or opposite: either number shown is the answer alike,
// and the diagonal is a shown wrong choice.
TEST(MPropertiesRhombusesGenerator, GivenPairEitherWay)
{
    MeasurementKitScope kit;
    const int properties[] = {1, 0};
    for (const int required : properties) {
        SCOPED_TRACE(testing::Message() << "properties " << required);
        MPropertiesRhombusesGenerator set;
        set.m_options = PropertiesRhombusesGeneratorOptions{1, required, 1, 0};
        set.transferOptionsToDialog();
        expectGivenPairAlike(
            [&set](int i) {
                vnSrand(keyTrickSeedBase() + unsigned(i) * 137u + 9u);
                return static_cast<MExpQuestion*>(set.generate());
            },
            100);
    }
}

// Every choice beside a given diagonal is a side such a diagonal can have: longer than half of it.
TEST(MPropertiesRhombusesGenerator, EveryChoiceASideOfTheGivenDiagonal)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 2, 1, 0};
    set.transferOptionsToDialog();
    int checked = 0;
    for (int i = 0; i < 200; ++i) {
        vnSrand(keyTrickSeedBase() + unsigned(i) * 139u + 1u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        if (set.m_kind != 4 && set.m_kind != 6)
            continue;
        MMathList answer;
        q->getAnswer(answer);
        const double side = numbersShownIn(answer).front();
        const std::vector<double> shown = numbersShownIn(q->getQuestion());
        ASSERT_EQ(shown.size(), 2u);
        const double diagonal = shown[0] == side ? shown[1] : shown[0];
        for (int c = 0; c < q->getNumChoices(); ++c) {
            MMathList choice;
            q->getChoice(c, choice);
            EXPECT_GT(2 * numbersShownIn(choice).front(), diagonal) << "diagonal " << diagonal;
        }
        // The figure is not drawn to its numbers, but the diagonal labelled is the longer one drawn exactly
        // where its number makes it the longer: above a side times the square root of 2.
        const MMathList shownQuestion = q->getQuestion();
        const vn::quadtest::ShownQuadrilateral read = vn::quadtest::readQuestion(shownQuestion);
        ASSERT_NE(read.figure, nullptr);
        ASSERT_EQ(read.vertices.size(), 4u);
        double drawnDiagonal = 0;
        for (size_t i = 4; i < read.segments.size(); ++i) {
            for (const MLabel* label : read.segments[i]->findElementsByType<MLabel>()) {
                if (listText(label->m_content).trimmed() == QString::number(diagonal))
                    drawnDiagonal = dist(read.segments[i]->getPoint1(), read.segments[i]->getPoint2());
            }
        }
        ASSERT_GT(drawnDiagonal, 0) << "diagonal " << diagonal;
        const double longest =
            std::max(dist(read.vertices[0], read.vertices[2]), dist(read.vertices[1], read.vertices[3]));
        EXPECT_EQ(drawnDiagonal > longest - 1e-6, diagonal * diagonal > 2 * side * side)
            << "side " << side << ", diagonal " << diagonal;
        ++checked;
    }
    EXPECT_GE(checked, 60);
}

// After solving for x the numbers shown are the expressions' coefficients and constants: taken for given
// lengths and all shown as wrong choices, they would leave the key the one choice repeating none.
TEST(MPropertiesRhombusesGenerator, AfterSolvingTheOneChoiceRepeatingNoShownNumberIsNoGiveAway)
{
    MeasurementKitScope kit;
    const struct
    {
        const char* name;
        int measureKind;
    } rows[] = {{"a segment after solving for x", 1}, {"either measure after solving for x", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPropertiesRhombusesGenerator set;
        set.m_options = PropertiesRhombusesGeneratorOptions{1, 2, row.measureKind, 2};
        set.transferOptionsToDialog();
        int picks = 0, hits = 0;
        for (int i = 0; i < 300; ++i) {
            vnSrand(keyTrickSeedBase() + unsigned(i) * 211u + 5u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> shown = numbersShownIn(q->getQuestion());
            std::vector<int> repeatingNone;
            for (int c = 0; c < q->getNumChoices(); ++c) {
                MMathList choice;
                q->getChoice(c, choice);
                const std::vector<double> numbers = numbersShownIn(choice);
                const bool repeats =
                    !numbers.empty() && std::any_of(shown.begin(), shown.end(), [&](double g) {
                        return std::fabs(g - numbers.front()) < 1e-9;
                    });
                if (!repeats)
                    repeatingNone.push_back(c);
            }
            if (repeatingNone.size() != 1)
                continue;
            ++picks;
            hits += repeatingNone.front() == q->getAnswerIndex() ? 1 : 0;
        }
        // A blind pick finds the key in a quarter of the picks (left alone, nearly all of 50 questions are
        // picks); above half is far beyond chance.
        EXPECT_LE(hits, picks / 2 + 3) << hits << " of " << picks;
    }
}

TEST(MPropertiesRhombusesGenerator, Population)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    std::vector<PropertiesRhombusesGeneratorOptions> sets;
    for (int type = 0; type <= 1; ++type)
        for (int properties = 0; properties <= 2; ++properties)
            for (int kind = 0; kind <= 2; ++kind)
                for (int mode = 0; mode <= 2; ++mode)
                    sets.push_back(PropertiesRhombusesGeneratorOptions{type, properties, kind, mode});
    sets.push_back(PropertiesRhombusesGeneratorOptions{3, 9, -4, 5});
    std::set<int> kinds;
    for (const PropertiesRhombusesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const PropertiesRhombusesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            const unsigned used = seed * 6007 + unsigned(o.questionMode * 31 + o.measureKind * 7 +
                                                         o.propertiesRequired * 3 + o.questionType);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.propertiesRequired
                         << ' ' << o.measureKind << ' ' << o.questionMode);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 483);
            const int kind = id[1];
            kinds.insert(kind);
            EXPECT_TRUE(o.questionMode == 0 || kind != 1);
            EXPECT_TRUE(o.propertiesRequired != 1 || kind == 0 || kind == 1 || kind == 4);
            EXPECT_TRUE(o.propertiesRequired != 0 || (kind >= 2 && kind != 4));
            // The angle at V1 is even, so every angle answer is whole and halves it or its supplement.
            EXPECT_EQ(id[4] % 20, 0);
            PropertiesQuestionCheck check;
            check.questionType = o.questionType;
            check.questionMode = o.questionMode;
            check.activeMode = o.questionMode;
            check.isAngle = kind <= 3;
            check.answerId = 2;
            check.firstAngleId = 4;
            check.letters = set.m_letters;
            check.xValue = set.m_xValue;
            check.labelRelation = QString(set.m_labelRelation);
            expectPropertiesQuestion(*q, check);
            if (kind == 1) {
                MMathList answer;
                q->getAnswer(answer);
                EXPECT_EQ(valueAt(answer, 0), 90);
                EXPECT_EQ(id[6], 1);
            }
        }
    }
    EXPECT_EQ(kinds.size(), 7u);
}

TEST(MPropertiesRhombusesOptions, PresetsAndForm)
{
    MPropertiesRhombusesGenerator set;
    MPropertiesRhombusesOptions dialog;
    dialog.setOptions(set.m_options);
    dialog.m_quantity = 6;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonRhombusProperties")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonFindEither")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_NUMERIC")->isChecked());
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("radioButtonParallelogramProperties")->click();
    dialog.findChild<QRadioButton*>("radioButtonFindAngle")->click();
    EXPECT_EQ(dialog.m_options.propertiesRequired, 0);
    const struct
    {
        const char* name;
        void (MPropertiesRhombusesOptions::*click)();
        int mode;
    } rows[] = {
        {"easy", &MPropertiesRhombusesOptions::onEasyClicked, 0},
        {"medium", &MPropertiesRhombusesOptions::onMediumClicked, 1},
        {"hard", &MPropertiesRhombusesOptions::onHardClicked, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const PropertiesRhombusesGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>({o.questionType, o.propertiesRequired, o.measureKind, o.questionMode}),
                  std::vector<int>({1, 1, 2, row.mode}));
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox",
                                                                   "radioButtonParallelogramProperties",
                                                                   "radioButtonRhombusProperties",
                                                                   "radioButtonPropertiesEither",
                                                                   "groupBox_Complexity",
                                                                   "radioButtonFindAngle",
                                                                   "radioButtonFindSegment",
                                                                   "radioButtonFindEither",
                                                                   "line",
                                                                   "IDC_NUMERIC",
                                                                   "IDC_X",
                                                                   "IDC_TWOSTEP",
                                                                   "directions"};
    EXPECT_EQ(nodes.size(), 25);
    vn::topicform::expectForm<Ui_MPropertiesRhombusesOptions>("MPropertiesRhombusesOptions",
                                                              "Properties of Rhombuses", nodes,
                                                              [] { return new MPropertiesRhombusesOptions; });
    QDialog plain;
    Ui_MPropertiesRhombusesOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(989, 549));
}

TEST(MPropertiesRhombusesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 2, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MPropertiesRhombusesGenerator> copy(
        static_cast<MPropertiesRhombusesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    for (int mode = 0; mode <= 2; ++mode) {
        auto* sheet = new MPropertiesRhombusesGenerator;
        sheet->m_options = PropertiesRhombusesGeneratorOptions{mode == 1 ? 1 : 0, 2, 2, mode};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 41 + unsigned(mode), 8,
                                            QStringLiteral("properties-rhombuses-%1").arg(mode))
                         .isNull());
    }
}

// A wrong measure found after solving for x implies an x, at which every labelled measure in x stays one a
// rhombus has: a wrong 104°, the coefficient of 104x beside 38x, made that angle 284°. Read as the key
// could be as well: a key of 108°, twice the half 54x, reads as 54x at x = 2, where a wrong 168° made
// 73x - 1 an angle of 226°.
TEST(MPropertiesRhombusesGenerator, WrongMeasuresAfterXImplyAnXTheFigureCouldHave)
{
    MeasurementKitScope kit;
    const NamedOptions<PropertiesRhombusesGeneratorOptions> rows[] = {
        {"angles", PropertiesRhombusesGeneratorOptions{1, 2, 0, 2}},
        {"segments", PropertiesRhombusesGeneratorOptions{1, 2, 1, 2}},
    };
    expectMeasuresInXOnTheFigureForRows<MPropertiesRhombusesGenerator>(rows, 300, 100);
}

// Numeric angles: the angle at a vertex given beside the half angle asked lies above it nearly always, so a
// given angle stands among the wrong ones only where it falls in the window drawn round a hidden centre;
// forced into every set, it left the key the smallest of four in a third of the questions.
TEST(MPropertiesRhombusesGenerator, NumericAnglesTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 1, 0, 0};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 900, 1), 850, rankLeanChanceAt4p5);
}

// Alternate interior angles: the angle at V4, shown beside the half angle asked and offered in every set, is
// the larger of the two unless the angle at V1 passes 120 degrees. Above the key it leaves the key any rank
// among the other choices alike; below it, the key the largest, so that it stands there as often as such
// figures allow. Drawn again until the window round the key held the given angle, the key was the smallest
// of the others in 43 % and the largest of all in 3 %.
TEST(MPropertiesRhombusesGenerator, AlternateAngleKeyEvenBesideTheGivenAngle)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 0, 0, 0};
    set.transferOptionsToDialog();
    RankTally others;
    int below = 0, belowLargest = 0;
    for (int n = 0; n < 700; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), 3491u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q || q->getID()[1] != 3)
            continue;
        std::vector<double> values = shownChoiceValues(*q);
        const int answer = q->getAnswerIndex();
        ASSERT_EQ(values.size(), 4u);
        const double key = values[size_t(answer)];
        const auto given = std::find(values.begin(), values.end(), 180 - 2 * key);
        ASSERT_NE(given, values.end()) << "the angle at V4 beside " << key;
        if (*given < key) {
            ++below;
            belowLargest += answerRankAmong(values, answer) == 3 ? 1 : 0;
            continue;
        }
        const int at = answer - (given - values.begin() < answer ? 1 : 0);
        values.erase(given);
        others.add(values, at);
    }
    EXPECT_GE(below, 10);
    EXPECT_EQ(belowLargest, below);
    expectKeyRanksAsBlindPicks(others, 250, rankLeanChanceAt4p5);
}

// Equal sides, a diagonal shown beside the side given: every offered length lies in the answers' own range
// (6 to 24) and below twice every other, the set drawn evenly among those that keep it, so that the key
// takes any rank alike. A window round the key drawn again until it kept the rule offered lengths above 24,
// never the key, and left a short key mostly the smallest.
TEST(MPropertiesRhombusesGenerator, EqualSidesTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 1, 1, 0};
    set.transferOptionsToDialog();
    RankTally tally;
    int outside = 0;
    for (int n = 0; n < 900; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), 7753u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        const std::vector<double> values = shownChoiceValues(*q);
        ASSERT_GE(values.size(), 3u);
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        EXPECT_LT(*high, 2 * *low);
        outside += *low < 6 || *high > 24 ? 1 : 0;
        tally.add(values, q->getAnswerIndex());
    }
    EXPECT_EQ(outside, 0) << "sets with a length no answer has";
    expectKeyRanksAsBlindPicks(tally, 850, rankLeanChanceAt4p5);
}

// Numeric bisected diagonals: no wrong whole at or below the half shown, no wrong half at or above the whole.
TEST(MPropertiesRhombusesGenerator, BisectedDiagonalChoicesKeepTheWholeAboveItsHalf)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 0, 1, 0};
    set.transferOptionsToDialog();
    expectWholeDiagonalsAboveTheirHalves([&set] { return set.generate(); }, 240);
}

// A whole diagonal asked after solving for x beside its halves, or a half and the whole, in x: the key
// takes each rank among the choices as a blind pick does. Wrong wholes drawn round a hidden centre within
// the room the measures in x leave held the key the largest of four in three questions of ten and the
// smallest in one of six.
TEST(MPropertiesRhombusesGenerator, WholeDiagonalsAfterSolvingTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MPropertiesRhombusesGenerator set;
    set.m_options = PropertiesRhombusesGeneratorOptions{1, 0, 1, 2};
    set.transferOptionsToDialog();
    const std::vector<RankTally> tallies = tallyKeyRanksByKind(
        set, 1000, 6101, 1, [](const MPropertiesRhombusesGenerator& s, const MExpQuestion& q, double) {
            return asksWholeBisectedDiagonal(s, q) ? 0 : -1;
        });
    expectKeyRanksAsBlindPicks(tallies.front(), 200, rankLeanChanceAt4p5);
}
