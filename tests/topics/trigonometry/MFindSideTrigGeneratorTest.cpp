/*
 * Tests the generator that asks for a missing side of a right triangle, along with its options
 * dialog and the one-ratio presets of three trigonometry topics. Most tests store options, call
 * transferOptionsToDialog(), seed the random source and generate, then work out the expected
 * result again from the question's identity numbers or from what the generator kept about its last
 * question. Seeding before generating makes a failing question repeatable. Further tests look at
 * the wrong choices offered, the saved form of the options and the dialog's rules.
 */
#include "topics/trigonometry/MFindSideTrigGenerator.h"
#include "topics/trigonometry/MFindSideTrigOptions.h"
#include "topics/trigonometry/MTrigExtensionsGenerator.h"
#include "VnUi_MFindSideTrigOptions.h"
#include "ui_MFindSideTrigOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "problemkit/ShownChoicesTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <memory>

using namespace vn::trigtest;

namespace {

using FindSideTrigGeneratorOptions = MFindSideTrigGenerator::Options;

// Rounds halves upward before printing, because printing alone may settle an exact tie the other
// way: 5.25 becomes 53 after the floor and prints as 5.3.
QString tenths(double value)
{
    return QString::asprintf("%.1f", std::floor(value * 10 + 0.5) / 10);
}

} // namespace

TEST(MFindSideTrigGenerator, ArchiveBytesRangesAndWorkedCase)
{
    MFindSideTrigGenerator set;
    EXPECT_EQ(QString(set.m_directions), "Find the missing side.  Round to the nearest tenth.");
    // The saved options are compared as literal hex, 28 bytes in 56 digits, so a change in the
    // order, width or starting value of a saved field fails here.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(), "01000000000000000300000001000000010000000100000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 6));
    // The list runs by size index from 0: index 1 gives 12, index 3 gives 20 and index 5 gives 40,
    // the same numbers the dialog test expects on its range label.
    EXPECT_EQ(rangesBySizeIndex(set, &FindSideTrigGeneratorOptions::numberSize),
              rangeTableWithOutside({8, 12, 16, 20, 30, 40, 50, 80, 200, 500}));
    // Size is the second value, the sine, cosine and tangent flags follow, and simpleOrientations
    // is last. Each is out of order here: size 77 lies beyond the table and yields a range of 13,
    // no ratio at all turns sine on, and 4 is read as 1.
    set.m_options = FindSideTrigGeneratorOptions{0, 77, 0, 0, 0, 4};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.getRange(), 13);
    EXPECT_EQ(set.live().useSine, 1);
    EXPECT_EQ(set.live().simpleOrientations, 1);

    // Sine, A = 30, L = 10 with the hypotenuse given: 5.0, and 20.0 for dividing instead.
    set.m_live = set.live();
    MMathList question, answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // The problem is built directly, without generate(), so m_live has been filled by hand just
    // before.
    ASSERT_TRUE(set.createProblemOf(0, 30, 10, true, question, answer, ids));
    EXPECT_EQ(listText(answer), "5.0");
    EXPECT_NEAR(set.m_swappedOperationValue, 20.0, 1e-9);
    // The first number joins the unknown side to the given one: 1 for opposite and 3 for
    // hypotenuse make 13. The given length and the angle follow. In a finished question these
    // three sit one place later, behind the 453 that getID() starts with.
    EXPECT_EQ(std::vector<int>(ids, ids + 3), std::vector<int>({13, 10, 30}));
    MShape* figure = questionFigure(question);
    ASSERT_NE(figure, nullptr);
    const auto texts = labelTexts(*figure);
    // A multiset ignores the order in which the labels were drawn but still counts repeats, so a
    // label drawn twice would fail.
    EXPECT_EQ(texts, std::multiset<QString>({"10", "x", "30\u00B0"}));
}

TEST(MFindSideTrigGenerator, PopulationAndPresets)
{
    const struct
    {
        const char* name;
        std::function<MFindSideTrigGenerator*()> make;
        std::vector<FindSideTrigGeneratorOptions> sets;
    } rows[] = {
        {"topic", [] { return new MFindSideTrigGenerator; },
         {{0, 3, 1, 1, 1, 0}, {1, 0, 1, 1, 1, 1}, {1, 9, 1, 1, 1, 0}, {0, -3, 1, 0, 1, 1}, {1, 5, 0, 0, 0, 9}}},
        {"MCosineRatioUsingGenerator", [] { return new MCosineRatioUsingGenerator; }, {}},
        {"MSineRatioUsingGenerator", [] { return new MSineRatioUsingGenerator; }, {}},
        {"MTangentRatioUsingGenerator", [] { return new MTangentRatioUsingGenerator; }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MFindSideTrigGenerator> set(row.make());
        // A preset row lists no option sets, so it runs once with the options its own constructor
        // left in m_options.
        std::vector<FindSideTrigGeneratorOptions> sets = row.sets;
        if (sets.empty())
            sets.push_back(set->m_options);
        for (const FindSideTrigGeneratorOptions& stored : sets) {
            set->m_options = stored;
            set->transferOptionsToDialog();
            // Expectations use live(), not the stored set, because stored values can be corrected.
            // The last topic set has no ratio switched on, so the flag check below would reject
            // whatever ratio was asked if it read the stored flags.
            const FindSideTrigGeneratorOptions o = set->live();
            const int largest = set->getRange();
            for (unsigned seed = 1; seed <= 80; ++seed) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.numberSize);
                vnSrand(seed * 53 + 1);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->generate()));
                ASSERT_NE(q, nullptr);
                const int* id = q->getID();
                ASSERT_EQ(id[0], 453);
                const int code = id[1], given = id[2], angle = id[3];
                // The halving is integer division: a range of 20 allows given sides from 10 to 20,
                // and a range of 13 would allow them from 6.
                EXPECT_GE(given, largest / 2);
                EXPECT_LE(given, largest);
                // These limits also keep the sine, cosine and tangent well away from zero, so the
                // dividing cases below stay finite.
                EXPECT_GE(angle, 15);
                EXPECT_LE(angle, 75);
                // x from the given side by the ratio of the row: sides 1 opposite, 2 adjacent, 3 hypotenuse.
                const double s = sinDeg(angle), c = cosDeg(angle), t = tanDeg(angle);
                double x = 0;
                int ratio = -1;
                // The tens digit is the side asked for and the units digit the side given. With 10
                // given at 60 degrees, code 23 multiplies by the cosine for 5.0, while code 32
                // divides by it for 20.0.
                switch (code) {
                case 13: x = given * s, ratio = 0; break;
                case 31: x = given / s, ratio = 0; break;
                case 23: x = given * c, ratio = 1; break;
                case 32: x = given / c, ratio = 1; break;
                case 12: x = given * t, ratio = 2; break;
                case 21: x = given / t, ratio = 2; break;
                default: ADD_FAILURE() << "sides " << code;
                }
                const int flags[] = {o.useSine, o.useCosine, o.useTangent};
                // ADD_FAILURE() does not end the test, so an unknown code arrives here with ratio
                // still -1. This assertion stops before that is used as an index into flags, whose
                // order matches the ratio numbers 0, 1 and 2.
                ASSERT_GE(ratio, 0);
                EXPECT_TRUE(flags[ratio]);
                MMathList answer;
                q->getAnswer(answer);
                EXPECT_EQ(listText(answer), tenths(x));
                EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
                EXPECT_FALSE(q->containsIllegalExpression());
                // The directions text belongs to the generator, where the first test reads it; the
                // question itself carries none.
                EXPECT_EQ(QString(q->m_directions), "");
                const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
                ASSERT_NE(figure, nullptr);
                EXPECT_TRUE(figureWellPlaced(*figure));
                EXPECT_EQ(labelTexts(*figure),
                          std::multiset<QString>({QString::number(given), "x", QString::asprintf("%i\u00B0", angle)}));
            }
        }
    }
}

// Wrong sides laid round the answer left it nearest their mean; the swapped operation is still offered where
// it gives a side the figure can have (two legs, by a tangent), as a pair in its own scale that the answer
// ends either way (the slip itself so in about three questions of ten).
TEST(MFindSideTrigGenerator, TheAnswerTakesAnyRankAndTheSwappedOperationStaysShown)
{
    const NamedOptions<FindSideTrigGeneratorOptions> rows[] = {
        {"every ratio", {1, 3, 1, 1, 1, 0}},
        {"tangent, long sides", {1, 8, 0, 0, 1, 0}},
        {"sine, short sides", {1, 0, 1, 0, 0, 0}},
    };
    atShownChoiceSeedBases({3u, 104729000u}, [&](unsigned seedBase) {
        expectAnswersAtAnyPlaceForRows<MFindSideTrigGenerator>(rows, seedBase, shownChoiceValue, 0.4, 140);
    });
    MFindSideTrigGenerator set;
    set.m_options = rows[0].options;
    set.transferOptionsToDialog();
    int asked = 0, shown = 0;
    const unsigned first = shownChoiceSeedBases({7u})[0];
    for (unsigned seed = first; seed < first + 400; ++seed) {
        vnSrand(seed * 31u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        // Questions whose two results print alike are left out, since the right answer would then
        // count as the slip. At 45 degrees the tangent is 1, so 10 given yields 10.0 by
        // multiplying and by dividing. Ratio kinds other than 2, the tangent, are skipped as well.
        const QString swapped = tenths(set.m_swappedOperationValue);
        if (swapped == tenths(set.m_answerValue) || set.m_ratioKind != 2)
            continue;
        ++asked;
        for (const MMathList& choice : shownChoices(*q, 4))
            shown += shownListText(choice) == swapped ? 1 : 0;
    }
    // The comparison is strict, so a run in which no question qualified fails too: 0 is not
    // greater than 0. With 130 questions asked, at least 22 slips must be shown.
    EXPECT_GT(shown, asked / 6) << "the swapped operation shown in " << shown << " of " << asked;
}

// Every choice of five is a side the figure can have: a leg below the given hypotenuse, a hypotenuse above
// the given leg. A sine's or cosine's swapped operation gives neither and is not shown; the wrong sides kept
// from the bound's side still leave the key at every rank as often as a blind pick.
TEST(MFindSideTrigGenerator, EveryChoiceIsASideTheFigureCanHave)
{
    const NamedOptions<FindSideTrigGeneratorOptions> rows[] = {
        {"sine", {1, 3, 1, 0, 0, 0}},
        {"cosine", {1, 3, 0, 1, 0, 0}},
        {"every ratio", {1, 3, 1, 1, 1, 0}},
        {"sine, short sides", {1, 0, 1, 0, 0, 0}},
        {"cosine, long sides", {1, 9, 0, 1, 0, 0}},
    };
    {
        // The inner block bounds the life of this object: it is made before m_numChoices is set to
        // 5 and is gone before the rank check after the block runs.
        const ShownChoiceCountScope preference;
        g.preferences().m_numChoices = 5;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            MFindSideTrigGenerator set;
            set.m_options = row.options;
            set.transferOptionsToDialog();
            int bounded = 0;
            for (unsigned n = 0; n < 300; ++n) {
                vnSrand(vnSeedBaseNumber() * 2654435761u + n * 7919u + 5u);
                std::unique_ptr<MQuestion> made(set.generate());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr);
                // These members describe the question generated last, so they must be read before
                // the next generate() call.
                const double given = set.m_givenLength;
                // Counts the questions with a hypotenuse at either end. Sine and cosine questions
                // have one, while a tangent question joins two legs and so gets neither check
                // below.
                bounded += set.m_givenSide == 3 || set.m_unknownSide == 3;
                for (const MMathList& choice : shownChoices(*q, 5)) {
                    const double side = listText(choice).toDouble();
                    // For 10 given as the hypotenuse at 30 degrees, the sine answer is 5.0 and the
                    // swapped operation gives 20.0, which is longer than the hypotenuse and may
                    // not appear as a leg.
                    if (set.m_unknownSide == 3)
                        EXPECT_GT(side, given) << "a hypotenuse of " << side << " beside a leg of " << given;
                    if (set.m_givenSide == 3)
                        EXPECT_LT(side, given) << "a leg of " << side << " beside a hypotenuse of " << given;
                }
            }
            // Guards against an empty pass: more than half of the 300 questions must have gone
            // through one of the two bounds.
            EXPECT_GT(bounded, 150);
        }
    }
    expectKeyRanksOfBlindPicksForRows<MFindSideTrigGenerator>(rows, 800);
}

TEST(MFindSideTrigOptions, RulesPresetsAndForms)
{
    MFindSideTrigGenerator set;
    MFindSideTrigOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    // An unusual quantity is set first so that the preset loop can show that no preset button
    // changes it.
    dialog.m_quantity = 9;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();
    EXPECT_EQ(form->rangeLabel->text(), "20");
    // With every ratio cleared there would be nothing to ask, so optionsChanged() checks sine
    // again and stores it. This is the same fallback that live() showed for stored options.
    for (auto* box : {form->IDC_SINE, form->IDC_COSINE, form->IDC_TANGENT})
        box->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_SINE->isChecked());
    EXPECT_EQ(dialog.m_options.useSine, 1);

    // Set before the presets run, so that a questionType of 1 after each click proves that the
    // buttons leave the question type alone.
    form->multipleChoice->setChecked(true);
    const struct
    {
        const char* name;
        void (MFindSideTrigOptions::*click)();
        int size;
        int simple;
        const char* range;
    } presets[] = {{"easy", &MFindSideTrigOptions::onEasyClicked, 1, 1, "12"},
                   {"medium", &MFindSideTrigOptions::onMediumClicked, 3, 0, "20"},
                   {"hard", &MFindSideTrigOptions::onHardClicked, 5, 0, "40"}};
    // The clicks share one dialog and run in order, so each preset must overwrite what the one
    // before it set: medium has to clear the simple orientations that easy turned on.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.numberSize, row.size);
        EXPECT_EQ(dialog.m_options.simpleOrientations, row.simple);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 9);
        EXPECT_EQ(form->rangeLabel->text(), row.range);
    }

    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_1", "rangeLabel", "numRange",
                                             "groupBox_Ratios_to_use", "IDC_SINE", "IDC_COSINE", "IDC_TANGENT",
                                             "IDC_SIMPLE", "directions"};
    vn::topicform::expectForm<Ui_MFindSideTrigOptions>("MFindSideTrigOptions",
                                                       "Using Trig to Find Missing Sides of Triangles", nodes,
                                                       [] { return new MFindSideTrigOptions; });
}

TEST(MTrigExtensionsGenerator, PresetsNameTheirTopicAndKeepOneRatio)
{
    const struct
    {
        const char* name;
        const char* parent;
        int ratio;
    } rows[] = {
        {"MSineRatioGenerator", "MFindTrigRatiosGenerator", 0},
        {"MSineRatioInverseGenerator", "MInverseTrigGenerator", 0},
        {"MSineRatioUsingGenerator", "MFindSideTrigGenerator", 0},
        {"MCosineRatioGenerator", "MFindTrigRatiosGenerator", 1},
        {"MCosineRatioInverseGenerator", "MInverseTrigGenerator", 1},
        {"MCosineRatioUsingGenerator", "MFindSideTrigGenerator", 1},
        {"MTangentRatioGenerator", "MFindTrigRatiosGenerator", 2},
        {"MTangentRatioInverseGenerator", "MInverseTrigGenerator", 2},
        {"MTangentRatioUsingGenerator", "MFindSideTrigGenerator", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), row.parent);
        // The object is made from its registered name alone, which tests the registration together
        // with the class.
        std::unique_ptr<CObject> made(record->Create());
        auto* set = dynamic_cast<MGenerator*>(made.get());
        ASSERT_NE(set, nullptr);
        // The copy must report the preset's own class name. Coming back as the parent class would
        // lose which preset it was.
        std::unique_ptr<CObject> back(copyObject(set));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass()->className(), row.name);
        // Every question asks the one ratio: its code sits at a place of the identity that depends on the topic.
        for (unsigned seed = 1; seed <= 30; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set->generate());
            ASSERT_NE(q, nullptr);
            // Identities 451 and 452 hold the ratio number directly. Otherwise it follows from the
            // pair of sides: 13 and 31 join opposite and hypotenuse, giving 0 for sine, 23 and 32
            // join adjacent and hypotenuse, giving 1 for cosine, and the two legs give 2 for
            // tangent.
            const int* id = q->getID();
            if (id[0] == 451)
                EXPECT_EQ(id[2], row.ratio);
            else if (id[0] == 452)
                EXPECT_EQ(id[4], row.ratio);
            else
                EXPECT_EQ(id[1] == 13 || id[1] == 31 ? 0 : id[1] == 23 || id[1] == 32 ? 1 : 2, row.ratio);
        }
    }

    // A second ratio checked in a preset's dialog stays and is saved under the preset's name.
    MTangentRatioGenerator tangent;
    tangent.m_options.useSine = 1;
    tangent.transferOptionsToDialog();
    std::unique_ptr<CObject> back(copyObject(&tangent));
    // The cast gives null if the copy came back as the parent class, so the assertion checks the
    // class as well as the copy.
    auto* reread = dynamic_cast<MTangentRatioGenerator*>(back.get());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->m_options.useSine, 1);
    EXPECT_EQ(reread->m_options.useTangent, 1);
}

TEST(MFindSideTrigGenerator, WorkerCopyAndSampleSheets)
{
    MFindSideTrigGenerator set;
    std::unique_ptr<MFindSideTrigGenerator> copy(static_cast<MFindSideTrigGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal identities from the same seeds show that the copy carries everything that decides
    // which questions are asked.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int simple = 0; simple <= 1; ++simple) {
        auto* sheet = new MFindSideTrigGenerator;
        // One loop variable drives both options, so two sheets cover both values of each: pass 0
        // leaves simple orientations off, and pass 1 turns them on together with multiple choice.
        // It also shifts the seed and names the picture.
        sheet->m_options.simpleOrientations = simple;
        sheet->m_options.questionType = simple;
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 31u + unsigned(simple), 8,
                                            QStringLiteral("find-side-trig-%1").arg(simple))
                         .isNull());
    }
}
