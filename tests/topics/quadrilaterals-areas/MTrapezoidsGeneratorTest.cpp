/*
 * Checks the trapezoid question generator and its options form by generating many seeded questions
 * and re-deriving the geometry from what each question shows. A generator is driven in a fixed
 * order: options are assigned, transferOptionsToDialog is called, the random source is seeded,
 * then generate is called and its result is owned by a unique_ptr. The drawn labels are turned
 * into numbers at the question's x and compared with the answer, the ID fields and the drawn
 * figure. Further tests cover the stored option bytes, the form's buttons and presets, copying,
 * rendered sheets and the wrong choices offered in multiple choice.
 */
#include "topics/quadrilaterals-areas/MTrapezoidsGenerator.h"
#include "VnUi_MTrapezoidsOptions.h"
#include "topics/quadrilaterals-areas/MTrapezoidsOptions.h"
#include "ui_MTrapezoidsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "problemkit/MGivenNumberChoices.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using TrapezoidsGeneratorOptions = MTrapezoidsGenerator::Options;
using namespace vn::quadtest;

// Label values of the figure at x, without letters; whether a "?" was shown.
std::vector<double> trapezoidLabelValues(const ShownQuadrilateral& shown, double x, bool& unknown)
{
    // Collects one number per measure label, evaluating expressions at the x passed in. A right
    // angle adds nothing, because it is drawn as a bracket and not as a label, so callers must
    // allow for a shorter list.
    std::vector<double> values;
    unknown = false;
    for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
        const QString text = listText(label->m_content);
        // Point names are not measures: a label is skipped if its object name contains "Point" or
        // its text holds exactly one letter once reduced to letters.
        if (label->getName().Find("Point") >= 0 || lettersOf(text).size() == 1)
            continue;
        // A "?" has no value to evaluate, so it is only reported through the flag; the caller
        // decides whether the answer takes its place.
        if (text.contains('?')) {
            unknown = true;
            continue;
        }
        values.push_back(valueAt(label->m_content, x));
    }
    return values;
}

} // namespace

TEST(MTrapezoidsGenerator, RecordTypeAndTexts)
{
    MTrapezoidsGenerator set;
    // The last 16 of these 20 bytes are the four option fields, all zero in a new generator.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000000000000000000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    CRuntimeClass* record = globalObjectMapLookup("MTrapezoidsGenerator");
    ASSERT_NE(record, nullptr);
    // Create returns a plain CObject, and dynamic_cast gives null unless the object registered
    // under this name really is a trapezoid generator.
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTrapezoidsGenerator*>(made.get()), nullptr);
    // Damaged values are clamped on loading.
    set.m_options = TrapezoidsGeneratorOptions{4, 7, 9, -2};
    // Each field is a little-endian 32-bit integer clamped to its own range: 4 becomes 1, 7
    // becomes 1, 9 becomes 4 and -2 becomes 0. The clamping shows in the reloaded copy, while set
    // itself keeps the values just assigned.
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 16).toHex(), "01000000010000000400000000000000");
    set.setType(10);
    EXPECT_EQ(set.m_options.questionType, 4);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);

    const struct
    {
        int term, kind, mode;
        const char* directions;
        const char* description;
    } rows[] = {
        {1, 0, 1, "Solve for [x].  Each figure is a trapezoid with the midsegment included.",
         "Trapezoids: Solve for x, median unknown"},
        {0, 1, 1, "Solve for [x].  Each figure is a trapezoid with the median included.",
         "Trapezoids: Solve for x, base unknown"},
        {0, 4, 1, "Solve for [x].  Each figure is a trapezoid.", "Isosceles trapezoid: Solve for x, diagonals"},
        {1, 0, 0, "Find the length of the midsegment of each trapezoid.", "Trapezoids: Length of midsegment"},
        {0, 3, 2, "Find the measurement of the angle indicated for each trapezoid.",
         "Trapezoids: Angles, find measure after solving for x"},
        {0, 2, 0, "Find the measurement of the angle indicated for each trapezoid.",
         "Isosceles Trapezoids: Angles"},
    };
    // The term, kind and mode together select both texts. With kind 0, for example, term 1 and
    // mode 0 ask for the length of the midsegment, while mode 1 asks for x in the same figure.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = TrapezoidsGeneratorOptions{0, row.term, row.kind, row.mode};
        set.transferOptionsToDialog();
        vnSrand(5);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        // The question carries the sheet's directions with the closing period turned into a colon:
        // "Each figure is a trapezoid." ends as "Each figure is a trapezoid: ". Only trailing
        // periods and spaces are cut, so the period inside the text stays.
        QString own = row.directions;
        while (own.endsWith('.') || own.endsWith(' '))
            own.chop(1);
        EXPECT_EQ(QString(q->m_directions), own + ": ");
    }
}

TEST(MTrapezoidsGenerator, Population)
{
    MeasurementKitScope kit;
    MTrapezoidsGenerator set;
    // Two types, five kinds and three modes give 30 option sets; the one added after the loops has
    // every field out of range. With 12 seeds each, that makes 372 questions.
    std::vector<TrapezoidsGeneratorOptions> sets;
    for (int type = 0; type <= 1; ++type)
        for (int kind = 0; kind <= 4; ++kind)
            for (int mode = 0; mode <= 2; ++mode)
                sets.push_back(TrapezoidsGeneratorOptions{type, (kind + mode) % 2, kind, mode});
    sets.push_back(TrapezoidsGeneratorOptions{3, 9, -4, 5});
    for (const TrapezoidsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so that the checks below compare against the values the
        // generator then holds, which matters for the out-of-range set.
        const TrapezoidsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            // Within the valid ranges the option part is unique and at most 91, far below 7919, so
            // no two of those sets share a seed. Seed 1 with type 1, kind 4 and mode 2 gives 7919
            // + 62 + 28 + 1 = 8010.
            const unsigned used =
                seed * 7919 + unsigned(o.questionMode * 31 + o.problemKind * 7 + o.questionType);
            vnSrand(used);
            SCOPED_TRACE(testing::Message() << "seed " << used << " options " << o.questionType << ' '
                                            << o.useMidsegmentTerm << ' ' << o.problemKind << ' '
                                            << o.questionMode);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 463);
            EXPECT_EQ(id[1], o.questionMode);
            EXPECT_EQ(id[2], o.problemKind);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            // Type 1 is multiple choice and type 0 is free response.
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : 480);
            // The angles at V1 and V2 lie on one leg.
            EXPECT_LE(id[5], id[6]);
            // Angles are held in tenths of a degree, and two angles on one leg between parallel
            // sides add to 180 degrees. The tolerance of 1 covers separate rounding: 62.35 and
            // 117.65 become 624 and 1177, which add to 1801.
            EXPECT_NEAR(id[5] + id[6], 1800, 1);
            const QString letters = QString(set.m_letters);
            EXPECT_EQ(letters.size(), 6);
            // A set drops repeats, so a size of 6 shows that no letter is used twice.
            EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()).size(), 6);
            EXPECT_FALSE(letters.contains('O') || letters.contains('I'));

            const MMathList questionText = q->getQuestion();
            const ShownQuadrilateral shown = readQuestion(questionText);
            ASSERT_NE(shown.figure, nullptr);
            ASSERT_EQ(shown.vertices.size(), 4u);
            EXPECT_FALSE(shown.figure->labelsPoorlyPlaced(20, 0));
            const double answerValue = valueAt(answer, 0);
            // In mode 1 the answer is x itself; in the other modes the answer is a measure, so x
            // has to come from the generator.
            const double x = o.questionMode == 1 ? answerValue : set.m_xValue;
            if (o.questionMode == 1) {
                EXPECT_TRUE(answerValue >= 0 && answerValue <= 12) << answerValue;
                EXPECT_EQ(shown.askedName.count(), 0);
            } else {
                // The ID keeps the answer in hundredths, so 8.5 is stored as 850.
                EXPECT_EQ(id[3], roundToInt(100 * answerValue));
            }
            EXPECT_EQ(id[4], o.questionMode == 0 ? 0 : set.m_xValue);
            bool unknown = false;
            std::vector<double> values = trapezoidLabelValues(shown, x, unknown);
            // The test stops here on a label that could not be evaluated, because a NaN would
            // break the ordering that the later sort depends on.
            for (double v : values)
                ASSERT_FALSE(std::isnan(v));
            if (o.problemKind == 2 || o.problemKind == 3) {
                EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0)) || o.questionMode == 1);
                // Labels are matched to whichever drawn angle is nearest, within 1.5 degrees, so
                // an expression that gives a wrong measure at x is caught by the drawing.
                for (double v : values)
                    EXPECT_LT(offDrawnAngles(shown, v), 1.5) << v;
                if (unknown) {
                    EXPECT_LT(offDrawnAngles(shown, answerValue), 1.5);
                }
                // When the question names an angle, the answer has to fit that very angle, not
                // just one somewhere in the figure.
                if (shown.askedName.count() > 0) {
                    EXPECT_NEAR(answerValue, namedAngle(shown, set.m_letters, shown.askedName), 1.5);
                }
                if (o.questionMode != 0) {
                    // A right angle shows only its bracket.
                    if (values.size() == 1 && o.questionMode == 1) {
                        // The bracket counts as the second label only if the figure does have a
                        // right angle; 90 is then added so that the relation below still gets two
                        // values.
                        EXPECT_LT(offDrawnAngles(shown, 90), 1.5);
                        values.push_back(90);
                    }
                    ASSERT_EQ(values.size(), 2u);
                    EXPECT_TRUE(keepsLabelRelation(QString(set.m_labelRelation), values))
                        << set.m_labelRelation << " with " << values[0] << ' ' << values[1];
                }
            } else if (o.problemKind == 4) {
                // The diagonals of an isosceles trapezoid are equal, so every given line must come
                // to the same length at x, and that length is the answer unless x was asked for.
                ASSERT_FALSE(shown.givenLines.empty());
                const double first = givenValueAt(shown.givenLines[0], x);
                for (const MMathList& line : shown.givenLines)
                    EXPECT_NEAR(givenValueAt(line, x), first, 1e-9);
                if (o.questionMode != 1) {
                    EXPECT_NEAR(answerValue, first, 1e-9);
                }
            } else {
                // Two bases and the median: the median is half their sum, and the bases differ.
                if (unknown)
                    values.push_back(answerValue);
                ASSERT_EQ(values.size(), 3u);
                // The median is the mean of the two bases, so after sorting it sits in the middle
                // whichever value was hidden. Bases of 9 and 15 with a median of 12 give 2 * 12 =
                // 9 + 15.
                std::sort(values.begin(), values.end());
                EXPECT_NEAR(2 * values[1], values[0] + values[2], 1e-6);
                // Equal bases would make the figure a parallelogram.
                EXPECT_LT(values[0], values[2]);
                if (o.questionMode == 2) {
                    EXPECT_TRUE(std::count(values.begin(), values.end(), answerValue) > 0);
                }
                // Mode 0 is exempt, since bases of 7 and 10 have a median of 8.5. With x involved,
                // all three lengths must be whole numbers.
                if (o.questionMode != 0) {
                    for (double v : values)
                        EXPECT_EQ(v, std::round(v));
                }
            }
        }
    }
}

TEST(MTrapezoidsOptions, PresetsAndForm)
{
    MTrapezoidsGenerator set;
    // A dialog opened by itself starts at kind 3 and mode 1; setOptions replaces that start with
    // the generator's zeros in the dialog tested below.
    MTrapezoidsOptions fresh;
    EXPECT_EQ(fresh.m_options.problemKind, 3);
    EXPECT_EQ(fresh.m_options.questionMode, 1);
    MTrapezoidsOptions dialog;
    dialog.setOptions(set.m_options);
    dialog.m_quantity = 6;
    dialog.openHeadless();
    auto radio = [&dialog](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    EXPECT_TRUE(radio("freeResponse")->isChecked());
    EXPECT_TRUE(radio("IDC_RADIO1")->isChecked());
    EXPECT_TRUE(radio("IDC_MEDIAN")->isChecked());
    EXPECT_TRUE(radio("IDC_NUMERIC")->isChecked());
    EXPECT_EQ(radio("IDC_MEDIAN")->text(), "Find the length of the median");
    radio("IDC_RADIO2")->click();
    EXPECT_EQ(dialog.m_options.useMidsegmentTerm, 1);
    // The choice of term rewrites the median button's text at once and leaves the base button's
    // text alone.
    EXPECT_EQ(radio("IDC_MEDIAN")->text(), "Find the length of the midsegment");
    EXPECT_EQ(radio("IDC_BASE")->text(), "Find the length of a base");
    radio("multipleChoice")->click();
    radio("IDC_DIAGONALS")->click();
    EXPECT_EQ(dialog.m_options.problemKind, 4);
    const struct
    {
        const char* name;
        void (MTrapezoidsOptions::*click)();
        int kind, mode;
    } rows[] = {
        {"easy", &MTrapezoidsOptions::onEasyClicked, 0, 0},
        {"medium", &MTrapezoidsOptions::onMediumClicked, 3, 1},
        {"hard", &MTrapezoidsOptions::onHardClicked, 1, 2},
    };
    // The kind goes from 4 to 0, 3 and 1, so a preset that did nothing would fail on each row.
    // Type 1, term 1 and quantity 6 come from the steps above and must still hold after each
    // preset.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const TrapezoidsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>({o.questionType, o.useMidsegmentTerm, o.problemKind, o.questionMode}),
                  std::vector<int>({1, 1, row.kind, row.mode}));
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    EXPECT_TRUE(radio("IDC_RADIO2")->isChecked());
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Options",
                                                                   "groupBox_Terminology",
                                                                   "IDC_RADIO1",
                                                                   "IDC_RADIO2",
                                                                   "groupBox_Complexity",
                                                                   "IDC_MEDIAN",
                                                                   "IDC_BASE",
                                                                   "IDC_ISOSCELESANGLES",
                                                                   "IDC_ANGLES",
                                                                   "IDC_DIAGONALS",
                                                                   "line",
                                                                   "IDC_NUMERIC",
                                                                   "IDC_SOLVEX",
                                                                   "IDC_TWOSTEP",
                                                                   "directions"};
    // The list adds 15 names to the shared top rows, so those must number 12.
    EXPECT_EQ(nodes.size(), 27);
    vn::topicform::expectForm<Ui_MTrapezoidsOptions>("MTrapezoidsOptions", "Trapezoids", nodes,
                                                     [] { return new MTrapezoidsOptions; });
    // The size is read from the generated layout alone, on a bare QDialog, without the options
    // class taking part.
    QDialog plain;
    Ui_MTrapezoidsOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(897, 542));
}

TEST(MTrapezoidsGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MTrapezoidsGenerator set;
    set.m_options = TrapezoidsGeneratorOptions{1, 1, 1, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MTrapezoidsGenerator> copy(static_cast<MTrapezoidsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal IDs from both objects show that the copy carries the options that generation depends
    // on.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    for (int kind = 0; kind <= 4; ++kind)
        for (int mode = 0; mode <= 2; ++mode) {
            auto* sheet = new MTrapezoidsGenerator;
            sheet->m_options = TrapezoidsGeneratorOptions{mode == 1 ? 1 : 0, kind % 2, kind, mode};
            sheet->transferOptionsToDialog();
            // Seeds run from 61 to 75, one for each pair of kind and mode: kind 1 with mode 2 uses
            // 61 + 3 + 2 = 66.
            EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 61 + unsigned(3 * kind + mode), 6,
                                                QStringLiteral("trapezoids-%1-%2").arg(kind).arg(mode))
                             .isNull());
        }
}

// A median or a base found from the others is never a number the figure shows, so a shown number as a
// choice would be wrong every time: none is shown, whatever the seed.
TEST(MTrapezoidsGenerator, MediansAndBasesShowNoGivenNumberAsAChoice)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    MTrapezoidsGenerator set;
    // Because the bases differ, the median lies strictly between them, so none of the three
    // lengths can equal another.
    for (const int kind : {0, 1}) {
        set.m_options = TrapezoidsGeneratorOptions{1, 0, kind, 0};
        set.transferOptionsToDialog();
        for (unsigned n = 1; n <= 60; ++n) {
            const unsigned seed = catalogueSeed(n * 2417 + unsigned(kind));
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> shown = numbersShownIn(q->getQuestion());
            const std::vector<MMathList> choices = shownChoices(*q, 4);
            // The count is asserted first, as an empty list would let the loop below pass without
            // comparing anything.
            ASSERT_EQ(choices.size(), 4u) << "seed " << seed;
            // The right answer is among the values compared, not just the wrong ones. With bases 9
            // and 15 shown, a choice of 15 fails while the median 12 passes.
            for (const MMathList& choice : choices) {
                const std::vector<double> value = numbersShownIn(choice);
                ASSERT_FALSE(value.empty());
                for (const double given : shown)
                    EXPECT_GT(std::fabs(given - value.front()), 1e-9)
                        << "kind " << kind << " seed " << seed << ": " << listText(choice).toStdString();
            }
        }
    }
}

// A wrong measure found after solving for x implies an x, at which every labelled measure in x stays one a
// trapezoid has: a wrong base of 1 beside 2x + 3, 9 and a median of 4x made that median -4.
TEST(MTrapezoidsGenerator, WrongMeasuresAfterXImplyAnXTheFigureCouldHave)
{
    MeasurementKitScope kit;
    // One multiple-choice row for each kind, all in mode 2, where a wrong measure can be traced
    // back to an x. In the example above, 2x + 3 = 1 gives x = -1, and 4x is then -4, a length no
    // figure can have.
    const NamedOptions<TrapezoidsGeneratorOptions> rows[] = {
        {"medians", TrapezoidsGeneratorOptions{1, 0, 0, 2}},
        {"bases", TrapezoidsGeneratorOptions{1, 0, 1, 2}},
        {"isosceles angles", TrapezoidsGeneratorOptions{1, 0, 2, 2}},
        {"angles", TrapezoidsGeneratorOptions{1, 0, 3, 2}},
        {"diagonals", TrapezoidsGeneratorOptions{1, 0, 4, 2}},
    };
    expectMeasuresInXOnTheFigureForRows<MTrapezoidsGenerator>(rows, 150, 50);
}
