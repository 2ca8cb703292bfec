/*
 * Tests the generator of questions on the properties of kites, in three modes: a numeric measure,
 * solving for x, and finding a measure after solving for x. The record and population tests check
 * the stored options, the texts and which kinds of question each setting may produce. Several
 * further tests look at the choices instead: over many seeded questions, neither ratios between
 * the numbers nor the rank of the key may point at the answer. Every test follows the same order,
 * setting m_options, then calling transferOptionsToDialog(), then seeding and generating, and
 * members such as m_letters and m_xValue describe the latest question generated.
 */
#include "topics/quadrilaterals-areas/MPropertiesKitesGenerator.h"
#include "VnUi_MPropertiesKitesOptions.h"
#include "topics/quadrilaterals-areas/MPropertiesKitesOptions.h"
#include "ui_MPropertiesKitesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "problemkit/MGivenNumberChoices.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <memory>
#include <set>
#include <vector>

namespace {

using PropertiesKitesGeneratorOptions = MPropertiesKitesGenerator::Options;
using namespace vn::quadtest;

} // namespace

TEST(MPropertiesKitesGenerator, RecordTypeAndTexts)
{
    MPropertiesKitesGenerator set;
    // The measure comes before the diagonals in the record.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000020000000200000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    CRuntimeClass* record = globalObjectMapLookup("MPropertiesKitesGenerator");
    ASSERT_NE(record, nullptr);
    // The registered record must be able to build a generator by itself, and the cast shows that
    // the object made is of the right class and not just some CObject.
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPropertiesKitesGenerator*>(made.get()), nullptr);
    // Values outside their ranges are written to the archive on purpose; the copy read back must
    // hold values within range.
    set.m_options = PropertiesKitesGeneratorOptions{4, 1, -1, 7};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 16).toHex(), "01000000010000000000000002000000");
    // The argument is a type code and is not stored as it stands: 10 leaves a questionType of 4,
    // and 9 leaves 0.
    set.setType(10);
    EXPECT_EQ(set.m_options.questionType, 4);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);

    const char* const descriptions[] = {"Properties of Kites, numeric", "Properties of Kites, solve for x",
                                        "Properties of Kites, find measure after solving for x"};
    // The texts are read after generate() has run for each mode. Only mode 1 asks for x itself;
    // mode 2 also solves for x but asks for the measure, so it shares its directions with mode 0.
    for (int mode = 0; mode <= 2; ++mode) {
        set.m_options = PropertiesKitesGeneratorOptions{0, 2, 2, mode};
        set.transferOptionsToDialog();
        vnSrand(3);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_description), descriptions[mode]);
        EXPECT_EQ(QString(set.m_directions), mode == 1 ? "Solve for [x]." : "Find the measure indicated.");
    }
}

TEST(MPropertiesKitesGenerator, Population)
{
    // Declared before the generator, so it is destroyed after it and stays in place for the whole
    // test.
    MeasurementKitScope kit;
    MPropertiesKitesGenerator set;
    std::vector<PropertiesKitesGeneratorOptions> sets;
    // Two question types, three diagonal settings, three measure settings and three modes make 54
    // rows, and the out-of-range row below makes 55.
    for (int type = 0; type <= 1; ++type)
        for (int diagonals = 0; diagonals <= 2; ++diagonals)
            for (int kind = 0; kind <= 2; ++kind)
                for (int mode = 0; mode <= 2; ++mode)
                    sets.push_back(PropertiesKitesGeneratorOptions{type, kind, diagonals, mode});
    sets.push_back(PropertiesKitesGeneratorOptions{3, 9, -4, 5});
    std::set<int> kinds;
    for (const PropertiesKitesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so that the out-of-range row is judged by the options the
        // generator really holds.
        const PropertiesKitesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            // Mixes the options into the seed, so that the rows do not all start from the same ten
            // seeds. With seed 1 and options 1 2 2 2 it is 4493 + 62 + 14 + 6 + 1 = 4576. The
            // trace prints this final number, so a failing question can be drawn again from the
            // message.
            const unsigned used = seed * 4493 + unsigned(o.questionMode * 31 + o.measureKind * 7 +
                                                         o.diagonalsChoice * 3 + o.questionType);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.measureKind << ' '
                         << o.diagonalsChoice << ' ' << o.questionMode);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 484);
            EXPECT_EQ(id[1], o.questionMode);
            const int kind = id[2];
            kinds.insert(kind);
            // These four lines are written as "either the setting does not apply, or the kind is
            // allowed". Finding a measure after x leaves kinds 0 to 3, and kind 4 is numeric only.
            // Without diagonals the kinds are 0, 2 and 5; with them they are 1, 3 and 4. A setting
            // of 2 for the diagonals allows both groups.
            EXPECT_TRUE(o.questionMode != 2 || kind <= 3);
            EXPECT_TRUE(o.questionMode == 0 || kind != 4);
            EXPECT_TRUE(o.diagonalsChoice != 1 || kind == 0 || kind == 2 || kind == 5);
            EXPECT_TRUE(o.diagonalsChoice != 0 || kind == 1 || kind == 3 || kind == 4);
            // Filled partly from the options and partly from the generator's members, which must
            // be read before the next generate() changes them.
            PropertiesQuestionCheck check;
            check.questionType = o.questionType;
            check.questionMode = o.questionMode;
            check.activeMode = o.questionMode;
            // Kinds 2 and 3 ask for segments, the others for angles.
            check.isAngle = kind != 2 && kind != 3;
            check.answerId = 3;
            check.firstAngleId = 5;
            check.letters = set.m_letters;
            check.xValue = set.m_xValue;
            check.labelMargin = 10;
            check.supplementary = false;
            check.labelRelation = QString(set.m_labelRelation);
            expectPropertiesQuestion(*q, check);
            // This kind appears only with the diagonals drawn, and the diagonals of a kite meet at
            // right angles, so its answer never varies.
            if (kind == 4) {
                MMathList answer;
                q->getAnswer(answer);
                EXPECT_EQ(valueAt(answer, 0), 90);
            }
        }
    }
    // Every kind from 0 to 5 must have turned up somewhere, otherwise the rules above would have
    // been checked on only part of them.
    EXPECT_EQ(kinds.size(), 6u);
}

// A half asked for a given whole (or the whole for a half) stands in a ratio of 2 to the given number; the
// wrong choices hold such a pair without the answer too, or that pair would point at it.
TEST(MPropertiesKitesGenerator, BisectedDiagonalHalfPairsNotOnlyTheAnswers)
{
    MeasurementKitScope kit;
    MPropertiesKitesGenerator set;
    // Multiple choice, a segment asked, diagonals drawn, numeric: together these leave only the
    // bisected diagonal kind, which the loop asserts for each question.
    set.m_options = PropertiesKitesGeneratorOptions{1, 1, 0, 0};
    set.transferOptionsToDialog();
    const int questions = 90;
    int withAnswer = 0;
    int withoutAnswer = 0;
    for (int i = 0; i < questions; ++i) {
        vnSrand(keyTrickSeedBase() + unsigned(i) * 131u + 7u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(set.m_kind, MPropertiesKitesGenerator::bisectedDiagonalKind);
        std::vector<double> values;
        for (int c = 0; c < q->getNumChoices(); ++c) {
            MMathList choice;
            q->getChoice(c, choice);
            // The first number shown in a choice stands for it; a choice without any number stops
            // the test before front() is called.
            const std::vector<double> numbers = numbersShownIn(choice);
            ASSERT_FALSE(numbers.empty());
            values.push_back(numbers.front());
        }
        // Flags and not counters, so a question counts at most once on each side however many
        // pairs it holds. Choices of 12, 24, 9 and 18 with 24 as the answer set both: 12 and 24
        // pair with the key, 9 and 18 without it.
        bool keyPair = false;
        bool wrongPair = false;
        for (size_t a = 0; a < values.size(); ++a) {
            for (size_t b = a + 1; b < values.size(); ++b) {
                if (shownFactorOf(values[a], values[b]) != 2)
                    continue;
                // The key may be either member of the pair, since both the whole and the half can
                // be what is asked.
                const bool key = int(a) == q->getAnswerIndex() || int(b) == q->getAnswerIndex();
                (key ? keyPair : wrongPair) = true;
            }
        }
        withAnswer += keyPair ? 1 : 0;
        withoutAnswer += wrongPair ? 1 : 0;
    }
    // Integer division makes the floor 11 of 90 questions for each sort of pair. Each message
    // prints the other count, so a failure shows how lopsided the choices were.
    EXPECT_GE(withoutAnswer, questions / 8) << "pairs with the answer " << withAnswer;
    EXPECT_GE(withAnswer, questions / 8) << "pairs without the answer " << withoutAnswer;
}

// Numeric bisected diagonals: no wrong whole at or below the half shown, no wrong half at or above the whole.
TEST(MPropertiesKitesGenerator, BisectedDiagonalChoicesKeepTheWholeAboveItsHalf)
{
    MeasurementKitScope kit;
    MPropertiesKitesGenerator set;
    set.m_options = PropertiesKitesGeneratorOptions{1, 1, 0, 0};
    set.transferOptionsToDialog();
    expectWholeDiagonalsAboveTheirHalves([&set] { return set.generate(); }, 120);
}

// A side asked beside a side of the other pair, or a half end angle beside the other end's half: either
// number shown is the answer alike; the side, a length the problem chooses, lies amid the choices as any
// choice does.
TEST(MPropertiesKitesGenerator, GivenPairEitherWay)
{
    MeasurementKitScope kit;
    struct Case
    {
        PropertiesKitesGeneratorOptions options;
        int questions;
        // Set for the segment row alone, because it is the side whose place amid the other choices
        // is to be checked; the angle row is tested only for either number being the answer alike.
        bool amidOthers;
    };
    // Segments without diagonals, angles with them.
    const Case cases[] = {{{1, 1, 1, 0}, 300, true}, {{1, 0, 0, 0}, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "measure " << c.options.measureKind);
        MPropertiesKitesGenerator set;
        set.m_options = c.options;
        set.transferOptionsToDialog();
        expectGivenPairAlike(
            [&set](int i) {
                // Seeding from the index makes each question depend on i alone, and not on how
                // many were drawn before it.
                vnSrand(keyTrickSeedBase() + unsigned(i) * 131u + 3u);
                return static_cast<MExpQuestion*>(set.generate());
            },
            c.questions, c.amidOthers);
    }
}

// Works on a dialog of its own, filled through setOptions(), and not on the one the generator
// owns. The default buttons are checked first, then clicks narrow the choice, and the presets must
// widen it again.
TEST(MPropertiesKitesOptions, PresetsAndForm)
{
    MPropertiesKitesGenerator set;
    MPropertiesKitesOptions dialog;
    dialog.setOptions(set.m_options);
    dialog.m_quantity = 6;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonDiagonalsEither")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonFindEither")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_NUMERIC")->isChecked());
    // click() acts as a user would and also emits clicked, which setChecked() does not. The
    // options must follow without optionsChanged() being called here.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("radioButtonDiagonalsNo")->click();
    dialog.findChild<QRadioButton*>("radioButtonFindSegment")->click();
    EXPECT_EQ(dialog.m_options.diagonalsChoice, 1);
    EXPECT_EQ(dialog.m_options.measureKind, 1);
    const struct
    {
        const char* name;
        void (MPropertiesKitesOptions::*click)();
        int mode;
    } rows[] = {
        {"easy", &MPropertiesKitesOptions::onEasyClicked, 0},
        {"medium", &MPropertiesKitesOptions::onMediumClicked, 1},
        {"hard", &MPropertiesKitesOptions::onHardClicked, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const PropertiesKitesGeneratorOptions& o = dialog.m_options;
        // The clicks above left measureKind and diagonalsChoice at 1, and the presets must bring
        // both back to 2, which stands for either. Between the presets only the mode differs, and
        // the question type stays multiple choice.
        EXPECT_EQ(std::vector<int>({o.questionType, o.measureKind, o.diagonalsChoice, o.questionMode}),
                  std::vector<int>({1, 2, 2, row.mode}));
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox",
                                                                   "radioButtonDiagonalsYes",
                                                                   "radioButtonDiagonalsNo",
                                                                   "radioButtonDiagonalsEither",
                                                                   "groupBox_Complexity",
                                                                   "radioButtonFindAngle",
                                                                   "radioButtonFindSegment",
                                                                   "radioButtonFindEither",
                                                                   "line",
                                                                   "IDC_NUMERIC",
                                                                   "IDC_X",
                                                                   "IDC_TWOSTEP",
                                                                   "directions"};
    // Thirteen names belong to this form and twelve come from topRows, so a row added to or
    // dropped from the shared list shows up here as well.
    EXPECT_EQ(nodes.size(), 25);
    vn::topicform::expectForm<Ui_MPropertiesKitesOptions>("MPropertiesKitesOptions", "Properties of Kites",
                                                          nodes, [] { return new MPropertiesKitesOptions; });
    // The generated form is set up on a bare dialog, so the size comes from the form alone and not
    // from anything MPropertiesKitesOptions does.
    QDialog plain;
    Ui_MPropertiesKitesOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(989, 549));
}

TEST(MPropertiesKitesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MPropertiesKitesGenerator set;
    // Either measure and either diagonal setting leave the generator the most to draw at random,
    // so the ids of the copy have more ways to differ if it does not carry the same options.
    set.m_options = PropertiesKitesGeneratorOptions{1, 2, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MPropertiesKitesGenerator> copy(
        static_cast<MPropertiesKitesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    for (int mode = 0; mode <= 2; ++mode) {
        auto* sheet = new MPropertiesKitesGenerator;
        // Only the sheet for solving for x is multiple choice; the other two are free response.
        sheet->m_options = PropertiesKitesGeneratorOptions{mode == 1 ? 1 : 0, 2, 2, mode};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 41 + unsigned(mode), 8,
                                            QStringLiteral("properties-kites-%1").arg(mode))
                         .isNull());
    }
}

// A wrong measure found after solving for x implies an x, at which every labelled measure in x stays one a
// kite has, read at the key's x and as the key could be.
TEST(MPropertiesKitesGenerator, WrongMeasuresAfterXImplyAnXTheFigureCouldHave)
{
    MeasurementKitScope kit;
    // Both rows find the measure after solving for x, one for angles and one for segments, with
    // the diagonals left open.
    const NamedOptions<PropertiesKitesGeneratorOptions> rows[] = {
        {"angles", PropertiesKitesGeneratorOptions{1, 0, 2, 2}},
        {"segments", PropertiesKitesGeneratorOptions{1, 1, 2, 2}},
    };
    expectMeasuresInXOnTheFigureForRows<MPropertiesKitesGenerator>(rows, 300, 100);
}

// A whole diagonal asked beside its half shown, or a half beside the whole: the key takes each rank among
// the choices as a blind pick does. Every wrong whole lies above the half shown and every wrong half below
// the whole; drawn round a hidden centre there, with the pair in a ratio of 2 holding the key only at its
// lower end, the whole was the largest of four in a sixth of such questions.
TEST(MPropertiesKitesGenerator, BisectedDiagonalKeysTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MPropertiesKitesGenerator set;
    // The same settings as in the other bisected diagonal tests, so each question sets a whole
    // diagonal beside its half or a half beside its whole.
    set.m_options = PropertiesKitesGeneratorOptions{1, 1, 0, 0};
    set.transferOptionsToDialog();
    const std::vector<RankTally> tallies = tallyKeyRanksByKind(
        set, 1800, 8111, 2, [](const MPropertiesKitesGenerator&, const MExpQuestion& q, double key) {
            // Sorts questions by the ratio of the key to the number given: a key of 24 beside a
            // given 12 goes to tally 0, a key of 12 beside a given 24 to tally 1, and anything
            // else gives -1.
            return keyIsTimesTheOneGiven(q, key, 2) ? 0 : keyIsTimesTheOneGiven(q, key, 0.5) ? 1 : -1;
        });
    // Must keep the order of the tally numbers returned above, as both are indexed by k. The two
    // sorts are judged apart, because a lean towards high ranks in one could hide a lean towards
    // low ranks in the other.
    const char* const kinds[] = {"the whole beside its half", "the half beside its whole"};
    for (size_t k = 0; k < tallies.size(); ++k) {
        SCOPED_TRACE(kinds[k]);
        expectKeyRanksAsBlindPicks(tallies[k], 500, rankLeanChanceAt4p5);
    }
}
