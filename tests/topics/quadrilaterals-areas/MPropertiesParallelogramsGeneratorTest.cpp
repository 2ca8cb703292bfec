#include "topics/quadrilaterals-areas/MPropertiesParallelogramsGenerator.h"
#include "VnUi_MPropertiesParallelogramsOptions.h"
#include "topics/quadrilaterals-areas/MPropertiesParallelogramsOptions.h"
#include "ui_MPropertiesParallelogramsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using PropertiesParallelogramsGeneratorOptions = MPropertiesParallelogramsGenerator::Options;
using namespace vn::quadtest;

} // namespace

TEST(MPropertiesParallelogramsGenerator, RecordVersionsTypeAndTexts)
{
    MPropertiesParallelogramsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000000000000000000000000000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    CRuntimeClass* record = globalObjectMapLookup("MPropertiesParallelogramsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPropertiesParallelogramsGenerator*>(made.get()), nullptr);

    // Damaged values are clamped on loading; a version word with the top bit set is refused.
    set.m_options = PropertiesParallelogramsGeneratorOptions{1, 7, -3, 9, 2};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 20).toHex(), "0100000001000000000000000200000002000000");
    bytes[bytes.size() - 21] = char(0x80);
    MPropertiesParallelogramsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.questionMode, 1);

    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);

    const struct
    {
        PropertiesParallelogramsGeneratorOptions options;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 0, 0, 0, 0},
         "Find the measurement indicated in each parallelogram.",
         "Properties of Parallelograms: Find angle, numeric"},
        {{0, 1, 0, 1, 1},
         "Solve for [x].  Each figure is a parallelogram.",
         "Properties of Parallelograms: Find segment, solve for x"},
        {{0, 1, 0, 2, 2},
         "Find the measurement indicated in each parallelogram.",
         "Properties of Parallelograms: Find angle or segment, find measure after solving for x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        vnSrand(5);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        EXPECT_EQ(QString(q->m_directions), QString(row.directions).chopped(1) + ": ");
    }
}

TEST(MPropertiesParallelogramsGenerator, Population)
{
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    std::vector<PropertiesParallelogramsGeneratorOptions> sets;
    for (int type = 0; type <= 1; ++type)
        for (int diagonals = 0; diagonals <= 1; ++diagonals)
            for (int kind = 0; kind <= 2; ++kind)
                for (int mode = 0; mode <= 2; ++mode)
                    sets.push_back(PropertiesParallelogramsGeneratorOptions{type, diagonals, 0, kind, mode});
    sets.push_back(PropertiesParallelogramsGeneratorOptions{5, -2, 4, 8, -9});
    int questions = 0;
    for (const PropertiesParallelogramsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const PropertiesParallelogramsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const unsigned used = seed * 7919 + unsigned(o.questionMode * 31 + o.measureKind * 7 +
                                                         o.involveDiagonals * 3 + o.questionType);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.involveDiagonals
                         << ' ' << o.measureKind << ' ' << o.questionMode);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            ++questions;
            const int* id = q->getID();
            EXPECT_EQ(id[0], 462);
            PropertiesQuestionCheck check;
            check.questionType = o.questionType;
            check.questionMode = o.questionMode;
            check.activeMode = id[1];
            check.isAngle = id[2] == 0;
            check.answerId = 3;
            check.firstAngleId = 5;
            check.letters = set.m_letters;
            check.xValue = set.m_xValue;
            check.labelRelation = QString(set.m_labelRelation);
            expectPropertiesQuestion(*q, check);
        }
    }
    EXPECT_EQ(questions, int(sets.size()) * 12);
}

TEST(MPropertiesParallelogramsOptions, DefaultsPresetsAndForm)
{
    MPropertiesParallelogramsGenerator set;
    MPropertiesParallelogramsOptions dialog;
    dialog.setOptions(set.m_options);
    dialog.m_quantity = 7;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("IDC_DIAGONALS")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_ANGLE")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_X")->isChecked());
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("IDC_SEGMENT")->click();
    EXPECT_EQ(dialog.m_options.measureKind, 1);
    const struct
    {
        const char* name;
        void (MPropertiesParallelogramsOptions::*click)();
        PropertiesParallelogramsGeneratorOptions expected;
    } rows[] = {
        {"easy", &MPropertiesParallelogramsOptions::onEasyClicked, {1, 0, 0, 0, 0}},
        {"medium", &MPropertiesParallelogramsOptions::onMediumClicked, {1, 1, 0, 0, 1}},
        {"hard", &MPropertiesParallelogramsOptions::onHardClicked, {1, 1, 0, 2, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const PropertiesParallelogramsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>(
                      {o.questionType, o.involveDiagonals, o.reservedOption, o.measureKind, o.questionMode}),
                  std::vector<int>({row.expected.questionType, row.expected.involveDiagonals, 0,
                                    row.expected.measureKind, row.expected.questionMode}));
        EXPECT_EQ(dialog.findChild<QRadioButton*>("IDC_EITHER")->isChecked(), row.expected.measureKind == 2);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    const QStringList nodes =
        vn::topicform::topRows +
        QStringList{"groupBox_Options", "IDC_DIAGONALS", "groupBox_Complexity", "IDC_ANGLE", "IDC_SEGMENT",
                    "IDC_EITHER",       "line",          "IDC_NUMERIC",         "IDC_X",     "IDC_TWOSTEP",
                    "directions"};
    EXPECT_EQ(nodes.size(), 23);
    vn::topicform::expectForm<Ui_MPropertiesParallelogramsOptions>(
        "MPropertiesParallelogramsOptions", "Properties of Parallelograms", nodes,
        [] { return new MPropertiesParallelogramsOptions; });
}

TEST(MPropertiesParallelogramsGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    set.m_options = PropertiesParallelogramsGeneratorOptions{1, 1, 0, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MPropertiesParallelogramsGenerator> copy(
        static_cast<MPropertiesParallelogramsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int mode = 0; mode <= 2; ++mode) {
        for (int diagonals = 0; diagonals <= 1; ++diagonals) {
            auto* sheet = new MPropertiesParallelogramsGenerator;
            sheet->m_options =
                PropertiesParallelogramsGeneratorOptions{mode == 1 ? 1 : 0, diagonals, 0, 2, mode};
            sheet->transferOptionsToDialog();
            EXPECT_FALSE(renderTopicSampleSheet(
                             sheet, 1, 23 + unsigned(mode), 8,
                             QStringLiteral("properties-parallelograms-%1-%2").arg(mode).arg(diagonals))
                             .isNull());
        }
    }
}

// Solving for x from angles: every wrong x is one the problem could draw (1 to its largest number) and gives
// each labelled angle a measure of the figure, and the answer takes each rank among the choices as often as
// a blind pick does.
TEST(MPropertiesParallelogramsGenerator, WrongValuesOfXAreOnesTheFigureCouldHave)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    set.m_options = PropertiesParallelogramsGeneratorOptions{1, 0, 0, 0, 1};
    set.transferOptionsToDialog();
    const int questions = 400;
    std::array<int, 4> ranks{};
    int cramped = 0;
    for (unsigned n = 1; n <= unsigned(questions); ++n) {
        const unsigned seed = catalogueSeed(n * 4057 + 17);
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const std::vector<MMeasurementData> given = measuresGivenIn(q->getQuestion(), 'x', set.m_xValue);
        std::vector<int> values;
        for (const MMathList& choice : shownChoices(*q, 4))
            values.push_back(listText(choice).toInt());
        ASSERT_EQ(values.size(), 4u) << "seed " << seed;
        const int key = values[size_t(q->getAnswerIndex())];
        EXPECT_EQ(key, set.m_xValue) << "seed " << seed;
        const auto inFigure = [&given](int x) {
            return givenMeasuresStayPositive(given, 'x', x) && givenMeasuresStayBelow(given, 'x', x, 180);
        };
        int room = 0;
        for (int x = 1; x <= set.m_numberRange; ++x)
            room += inFigure(x) ? 1 : 0;
        for (const int x : values) {
            EXPECT_GE(x, 1) << "seed " << seed;
            EXPECT_LE(x, set.m_numberRange) << "seed " << seed;
            EXPECT_TRUE(inFigure(x)) << "seed " << seed << " x " << x;
        }
        cramped += room < 5 ? 1 : 0;
        ++ranks[size_t(std::count_if(values.begin(), values.end(), [key](int x) { return x < key; }))];
    }
    // A blind pick takes each rank 100 times in 400; above 130 happens about once in a thousand runs. The
    // key's place in the values the figure allows is its measure over 180, so a draw across them would
    // rank it in the middle.
    for (size_t rank = 0; rank < ranks.size(); ++rank) {
        EXPECT_LE(ranks[rank], 130) << "the key is the choice of rank " << rank << " (0 the smallest)";
    }
    // A figure that leaves little room is drawn again.
    EXPECT_LE(cramped, questions / 20);
}

// A consecutive angle asked beside the given one makes a pair summing to 180 with its copy; left alone, the
// one member of such a pair that repeats no number of the question would mostly be the key. Among the
// choices it is the key no more often than a blind pick is, numeric or after solving for x.
TEST(MPropertiesParallelogramsGenerator, TheSupplementOfAGivenAngleIsTheKeyNoMoreOftenThanABlindPick)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    const struct
    {
        const char* name;
        int questionMode;
    } rows[] = {{"numeric", 0}, {"the angle after solving for x", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MPropertiesParallelogramsGenerator set;
        set.m_options = PropertiesParallelogramsGeneratorOptions{1, 0, 0, 0, row.questionMode};
        set.transferOptionsToDialog();
        int picks = 0, hits = 0;
        for (unsigned n = 1; n <= 600; ++n) {
            const unsigned seed = catalogueSeed(n * 5237 + unsigned(row.questionMode));
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> given = numbersShownIn(q->getQuestion());
            std::vector<double> v;
            for (const MMathList& choice : shownChoices(*q, 4))
                v.push_back(listText(choice).remove(QChar(0x00B0)).toDouble());
            std::vector<size_t> picked;
            for (size_t i = 0; i < v.size(); ++i) {
                const bool repeats = std::any_of(given.begin(), given.end(),
                                                 [&](double g) { return std::fabs(g - v[i]) < 1e-9; });
                // A lone 90 is no pair: the key 90 beside a copy of nothing was counted as found.
                bool paired = false;
                for (size_t j = 0; j < v.size(); ++j)
                    paired = paired || (j != i && v[j] + v[i] == 180);
                if (!repeats && paired)
                    picked.push_back(i);
            }
            if (picked.size() != 1)
                continue;
            ++picks;
            hits += picked.front() == size_t(q->getAnswerIndex()) ? 1 : 0;
        }
        const double lead = picks == 0 ? 0 : (hits - picks / 4.0) / std::sqrt(picks * 3 / 16.0);
        EXPECT_LT(lead, 4) << hits << " of " << picks << " picks find the key";
    }
}

// A measure found after solving for x takes each rank among the shown measures as often as a blind pick: a
// part of an expression in x copied as a wrong measure stood below it, and wrong measures drawn beyond those
// the problem asks left it the smallest of four a twentieth of the time.
TEST(MPropertiesParallelogramsGenerator, MeasuresAfterXTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    const NamedOptions<PropertiesParallelogramsGeneratorOptions> rows[] = {
        {"angles", PropertiesParallelogramsGeneratorOptions{1, 0, 0, 0, 2}},
        {"segments", PropertiesParallelogramsGeneratorOptions{1, 0, 0, 1, 2}},
        {"angles with diagonals", PropertiesParallelogramsGeneratorOptions{1, 1, 0, 0, 2}},
        {"segments with diagonals", PropertiesParallelogramsGeneratorOptions{1, 1, 0, 1, 2}},
    };
    expectKeyRanksAsBlindPicksForRows<MPropertiesParallelogramsGenerator>(rows, 400, 380);
}

// A wrong measure found after solving for x implies an x, at which every labelled measure in x stays one a
// parallelogram has: a wrong 150° whose x made a labelled angle 190° was struck out at once. Read as the
// key could be as well: beside 28°, 4x + 9 and 6x + 23 a key of 85° (the supplement of 6x + 23) reads as
// 4x + 9 at x = 19, where a wrong 124° made 6x + 23 an angle of 195°.
TEST(MPropertiesParallelogramsGenerator, WrongMeasuresAfterXImplyAnXTheFigureCouldHave)
{
    MeasurementKitScope kit;
    const NamedOptions<PropertiesParallelogramsGeneratorOptions> rows[] = {
        {"angles", PropertiesParallelogramsGeneratorOptions{1, 0, 0, 0, 2}},
        {"segments", PropertiesParallelogramsGeneratorOptions{1, 0, 0, 1, 2}},
        {"angles with diagonals", PropertiesParallelogramsGeneratorOptions{1, 1, 0, 0, 2}},
        {"segments with diagonals", PropertiesParallelogramsGeneratorOptions{1, 1, 0, 1, 2}},
    };
    expectMeasuresInXOnTheFigureForRows<MPropertiesParallelogramsGenerator>(rows, 300, 100);
}

// Numeric bisected diagonals: no wrong whole at or below the half shown, no wrong half at or above the whole.
TEST(MPropertiesParallelogramsGenerator, BisectedDiagonalChoicesKeepTheWholeAboveItsHalf)
{
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    set.m_options = PropertiesParallelogramsGeneratorOptions{1, 1, 0, 1, 0};
    set.transferOptionsToDialog();
    expectWholeDiagonalsAboveTheirHalves([&set] { return set.generate(); }, 240);
}

// The angle opposite the one given repeats it: the key takes each rank among the choices as a blind pick
// does, obtuse or acute. Drawn round a hidden centre with the supplement slip, whose partner lies below an
// obtuse key and above an acute one, an obtuse key was the smallest of four in 1 % of such questions and
// an acute one the largest in 13 %.
TEST(MPropertiesParallelogramsGenerator, OppositeAnglesTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    set.m_options = PropertiesParallelogramsGeneratorOptions{1, 0, 0, 0, 0};
    set.transferOptionsToDialog();
    const std::vector<RankTally> tallies = tallyKeyRanksByKind(
        set, 900, 5501, 2, [](const MPropertiesParallelogramsGenerator&, const MExpQuestion& q, double key) {
            return keyIsTimesTheOneGiven(q, key, 1) ? (key > 90 ? 1 : 0) : -1;
        });
    const char* const kinds[] = {"acute", "obtuse"};
    for (size_t k = 0; k < tallies.size(); ++k) {
        SCOPED_TRACE(kinds[k]);
        expectKeyRanksAsBlindPicks(tallies[k], 130, rankLeanChanceAt4p5);
    }
}
