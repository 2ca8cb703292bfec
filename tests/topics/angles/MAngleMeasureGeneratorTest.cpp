/*
 * Tests the angle measure question set, its preset variant for measuring angles, and the options
 * dialog. Complexity 0 asks the student to draw an angle and complexity 1 to measure one, so a
 * choice may be a small drawing or a number; two helpers turn either into degrees by reading the
 * rays' end points. The tests write options, seed with vnSrand, generate, and compare the question
 * with m_measure, which holds the latest draw. The dialog tests click buttons or call the preset
 * handlers, then read back options and the ray list.
 */
#include "topics/angles/MAngleMeasureGenerator.h"
#include "topics/angles/MAngleMeasureOptions.h"
#include "topics/angles/MMeasuringAnglesGenerator.h"

#include "VnUi_MAngleMeasureOptions.h"
#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>
#include <set>

namespace {

using AngleMeasureGeneratorOptions = MAngleMeasureGenerator::Options;

// Degrees from the start ray to the end ray, counter-clockwise, in (0, 360].
double measureBetween(const MShape& shape, const CString& startName, const CString& endName)
{
    // Rays are found by element name, so renaming them in the generator breaks this helper. A
    // missing ray gives -1, which no real angle can match.
    auto* start = dynamic_cast<MSimpleLineSegment*>(shape.getElement(startName, 1));
    auto* end = dynamic_cast<MSimpleLineSegment*>(shape.getElement(endName, 1));
    if (!start || !end)
        return -1;
    const double a = std::atan2(start->m_p2.y - start->m_p1.y, start->m_p2.x - start->m_p1.x);
    const double b = std::atan2(end->m_p2.y - end->m_p1.y, end->m_p2.x - end->m_p1.x);
    double degrees = (b - a) * 180.0 / M_PI;
    // Brings the difference into the range above 0. From 170 to -150 degrees it is -320 and
    // becomes 40. Rays that coincide read as 360, not 0, and the small tolerance keeps rounding
    // noise from passing for a tiny angle.
    while (degrees <= 1e-9)
        degrees += 360;
    return degrees;
}

// The measure a choice stands for: its text, or the drawn angle of a small drawing.
double choiceMeasure(const MMathList& choice)
{
    MMathObject* object = choice[0];
    if (!object)
        return -1;
    // A choice without a figure, or with one that is no MShape, gives null here and is read as
    // text below.
    if (auto* shape = dynamic_cast<MShape*>(object->getFigure())) {
        // The shape's name stands before its ray names. With an empty name the leading blank is
        // trimmed off, so a shape without a name works too.
        const CString name = shape->getName();
        return measureBetween(*shape, QString(name + " Angle Start Ray").trimmed(),
                              QString(name + " Angle End Ray").trimmed());
    }
    // Without its degree sign 75° reads as 75. Text that is no number gives 0, which is no measure
    // the set draws.
    return QString(object->extractString()).remove(QChar(0xB0)).toDouble();
}

} // namespace

TEST(MAngleMeasureGenerator, ArchiveBytesAndVersions)
{
    MAngleMeasureGenerator set;
    // Six little-endian numbers of four bytes: the version, then five options. The preset below
    // differs from the base set in the fourth and the sixth number only.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000002000000020000000200000000000000");
    MMeasuringAnglesGenerator preset;
    EXPECT_EQ(trailingArchiveBytes(preset, 24).toHex(), "010000000000000002000000010000000200000001000000");
    EXPECT_EQ(preset.GetRuntimeClass()->className(), "MMeasuringAnglesGenerator");
    EXPECT_EQ(preset.GetRuntimeClass()->GetBaseClassName(), "MAngleMeasureGenerator");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");

    // Round trip with damaged values: they come back clamped, the ray index kept.
    QByteArray bytes;
    // Order of the options: question type, angle multiple, ray length, angle types, complexity.
    // Each value is out of range, and they come back as 1, 0, 9, 2 and 1.
    set.m_options = AngleMeasureGeneratorOptions{7, -2, 9, 5, 3};
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MAngleMeasureGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.m_options.questionType, 1);
    EXPECT_EQ(copy.m_options.angleMultiple, 0);
    EXPECT_EQ(copy.m_options.rayLength, 9);
    EXPECT_EQ(copy.m_options.angleTypes, 2);
    EXPECT_EQ(copy.m_options.complexity, 1);
    // The dialog has to receive the clamped value as well, not the 3 that was set.
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 1);
    // Shown, the dialog offers the longest ray for the damaged index, which means the same length.
    copy.getDialog()->openHeadless();
    // Reads the dialog back into the set; only this step replaces the damaged ray index by a valid
    // one.
    copy.transferOptionsToGenerator();
    EXPECT_EQ(copy.m_options.rayLength, 0);
    // At 1440 twips to the inch, 3600 twips are 2.5 inches. An index beyond the known ones still
    // gives a usable length.
    EXPECT_EQ(MAngleMeasureGenerator::rayLengthTwips(9), 3600);

    // A newer option version is refused before any option is read.
    QByteArray future;
    {
        CArchive ar(&future, CArchive::store);
        MAngleMeasureGenerator().Serialize(ar);
    }
    // The version's low byte lies 24 bytes from the end, in front of the five options.
    future[future.size() - 24] = 2;
    MAngleMeasureGenerator refused;
    // Set by hand so that an option overwritten before the refusal would be noticed.
    refused.m_options.angleMultiple = 1;
    {
        CArchive ar(&future, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.angleMultiple, 1);
}

TEST(MAngleMeasureGenerator, RecordsAndTypeSwitch)
{
    // Documents name their classes, so both names must lead to a record that can create its
    // object; the preset has to be usable as the base set.
    for (const char* name : {"MAngleMeasureGenerator", "MMeasuringAnglesGenerator"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MAngleMeasureGenerator*>(made.get()), nullptr);
    }
    MAngleMeasureGenerator set;
    // As types go, 8 is multiple choice, 9 free response, and others change nothing. The dialog
    // has to follow the switch as well.
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 1);
    set.setType(3);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
}

// Many seeds over every option set: the answer is the drawn measure, the choices are distinct and far from
// it, the measure lies in the chosen class.
TEST(MAngleMeasureGenerator, Population)
{
    // The loops make 192 option sets with 12 seeds each, 2304 questions in all. Ray index 4 means
    // that no ray is given, and 11 is out of range on purpose.
    MAngleMeasureGenerator set;
    for (int complexity = 0; complexity <= 1; ++complexity)
        for (int type = 0; type <= 1; ++type)
            for (int multiple = 0; multiple <= 3; ++multiple)
                for (int kinds = 0; kinds <= 2; ++kinds)
                    for (int ray : {0, 3, 4, 11})
                        for (unsigned seed = 1; seed <= 12; ++seed) {
                            const AngleMeasureGeneratorOptions o{type, multiple, ray, kinds, complexity};
                            set.m_options = o;
                            set.transferOptionsToDialog();
                            // Question type and complexity are left out of the seed, so option
                            // sets that differ only in these start from the same random state.
                            vnSrand(seed * 7919 + unsigned(ray * 131 + kinds * 17 + multiple * 3));
                            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                            ASSERT_NE(q, nullptr);
                            const int m = set.m_measure;
                            // The option is an index and not the step itself: 2 stands for
                            // multiples of 5.
                            const int step[] = {1, 2, 5, 10};
                            const QString where = QString("seed %1 options %2 %3 %4 %5 %6 m %7")
                                                      .arg(seed)
                                                      .arg(type)
                                                      .arg(multiple)
                                                      .arg(ray)
                                                      .arg(kinds)
                                                      .arg(complexity)
                                                      .arg(m);
                            SCOPED_TRACE(where.toStdString());
                            EXPECT_EQ(m % step[multiple], 0);
                            // Acute angles start at 10, since smaller ones are hard to draw and
                            // read. A right angle belongs to neither class, and 90 and 180 may
                            // come up only when both kinds are allowed.
                            if (kinds == 0)
                                EXPECT_TRUE(m >= 10 && m < 90);
                            else if (kinds == 1)
                                EXPECT_TRUE(m > 90 && m < 180);
                            else
                                EXPECT_TRUE(m >= 10 && m <= 180);
                            const int* id = q->getID();
                            EXPECT_EQ(id[0], 445);
                            EXPECT_EQ(id[1], complexity);
                            EXPECT_EQ(id[2], m);
                            EXPECT_EQ(q->getType(), type == 0 ? 9 : 8);
                            MMathList answer;
                            ASSERT_TRUE(q->getAnswer(answer));
                            // Only drawing questions have a figure as the answer. It bears no
                            // name, so choiceMeasure finds its rays by their plain names.
                            if (MShape* drawn =
                                    answer[0] ? dynamic_cast<MShape*>(answer[0]->getFigure()) : nullptr)
                                EXPECT_TRUE(drawn->getName().IsEmpty());
                            EXPECT_NEAR(choiceMeasure(answer), m, 1e-9);
                            std::set<int> seen;
                            for (int i = 0; i < 5; ++i) {
                                MMathList choice;
                                ASSERT_TRUE(q->getChoice(i, choice)) << "slot " << i;
                                // Rounded because a drawn angle comes out of atan2 with small
                                // errors, which would make equal measures look different to the
                                // set.
                                const int v = int(std::lround(choiceMeasure(choice)));
                                EXPECT_TRUE(seen.insert(v).second) << "repeated " << v;
                                // Choices closer than 11 degrees could not be told apart by eye or
                                // with a careless reading. For a key of 60, 50 and 70 are too
                                // near, while 40 and 80 will do.
                                if (v != m)
                                    EXPECT_GE(std::abs(v - m), 11);
                            }
                            EXPECT_FALSE(q->containsIllegalExpression());
                            // When measuring, the student's figure already shows both rays and the
                            // key's figure must have its labels well placed. The question text is
                            // a single blank, since the figure asks the question.
                            if (ray != 4 && complexity == 1) {
                                auto* work = dynamic_cast<MShape*>(q->getWorkShape());
                                ASSERT_NE(work, nullptr);
                                EXPECT_NEAR(measureBetween(*work, "Angle Start Ray", "Angle End Ray"), m,
                                            1e-9);
                                auto* key = dynamic_cast<MShape*>(q->getAnswerShape());
                                ASSERT_NE(key, nullptr);
                                EXPECT_FALSE(key->labelsPoorlyPlaced(0, 0));
                                MMathList text = q->getQuestion();
                                EXPECT_EQ(CString(text[0]->extractString()), " ");
                            }
                            // When drawing, the student gets only the start ray and the key adds
                            // the end ray, so the two rays come from different shapes.
                            if (ray != 4 && complexity == 0) {
                                auto* work = dynamic_cast<MShape*>(q->getWorkShape());
                                auto* shown = dynamic_cast<MShape*>(q->getAnswerShape());
                                ASSERT_TRUE(work && shown);
                                auto* start =
                                    dynamic_cast<MSimpleLineSegment*>(work->getElement("Angle Start Ray", 1));
                                auto* end =
                                    dynamic_cast<MSimpleLineSegment*>(shown->getElement("Angle End Ray", 1));
                                ASSERT_TRUE(start && end);
                                // The angle is taken from the end point alone, which works because
                                // the rays start at the origin and the given ray points along the
                                // positive x axis. A negative angle is turned by 360, so a
                                // straight angle that comes out as -180 still reads as 180.
                                const double turn = std::atan2(end->m_p2.y, end->m_p2.x) * 180 / M_PI;
                                EXPECT_NEAR(turn < 0 ? turn + 360 : turn, m, 1e-9);
                            }
                            // With no ray given there is nothing to print for the student, and the
                            // work shape must be null, not an empty shape.
                            if (ray == 4)
                                EXPECT_EQ(q->getWorkShape(), nullptr);
                            // A free drawing from nothing needs room on the page, so both the
                            // question and the set have to carry the larger spacing.
                            if (complexity == 0 && ray == 4 && type == 0) {
                                EXPECT_EQ(q->getSpaceTrailing(), 1000);
                                EXPECT_EQ(set.m_spaceTrailing, 1000);
                            }
                        }
}

TEST(MAngleMeasureGenerator, WorkerCopyGivesTheSameQuestion)
{
    MMeasuringAnglesGenerator set;
    // The preset is copied through a pointer to its base class, so the copy has to keep the
    // preset's options to draw the same angles.
    std::unique_ptr<MAngleMeasureGenerator> copy(static_cast<MAngleMeasureGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    for (unsigned seed = 1; seed < 20; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> a(set.generate());
        // The same seed is set again because the first generate has moved the random source on.
        vnSrand(seed);
        std::unique_ptr<MQuestion> b(copy->generate());
        EXPECT_EQ(a->getID()[2], b->getID()[2]) << "seed " << seed;
    }
}

// Counts the refreshes that reach the dialog.
class CountingOptions : public MAngleMeasureOptions
{
public:
    // Counts first, then passes the call on, so the dialog refreshes as it would without the
    // counter.
    void optionsChanged() override
    {
        ++m_calls;
        MAngleMeasureOptions::optionsChanged();
    }
    int m_calls = 0;
};

TEST(MAngleMeasureOptions, RayRowFollowsTheComplexityAndPresetsKeepTypeAndQuantity)
{
    CountingOptions dialog;
    auto* combo = dialog.findChild<QComboBox*>("IDC_RAYCOMBO");
    auto* label = dialog.findChild<QLabel*>("IDC_RAYSTATIC");
    ASSERT_TRUE(combo && label);
    EXPECT_EQ(combo->count(), 5);
    // Starts on drawing with index 4, no ray given, the one entry that makes no sense for
    // measuring.
    dialog.setOptions(AngleMeasureGeneratorOptions{1, 2, 4, 2, 0});
    dialog.m_quantity = 12;
    dialog.openHeadless();
    // Refreshes made while the dialog was being filled and opened do not count.
    dialog.m_calls = 0;
    dialog.findChild<QRadioButton*>("IDC_MEASURE")->click();
    // One click must cause one refresh, even though it switches one radio button on and another
    // off.
    EXPECT_EQ(dialog.m_calls, 1);
    // The list for measuring has four entries, 0 to 3, so index 4 falls back to the last one.
    EXPECT_EQ(dialog.m_options.rayLength, 3);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText(), "1 inch");
    EXPECT_EQ(label->text(), "Angle size:");
    dialog.findChild<QRadioButton*>("IDC_DRAW")->click();
    // Going back to drawing brings the fifth entry back but keeps the one-inch ray; the earlier
    // choice of no ray is not restored.
    EXPECT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->currentText(), "1 inch long");
    EXPECT_EQ(label->text(), "Provide a ray:");

    const struct
    {
        const char* name;
        void (MAngleMeasureOptions::*click)();
        // The expected options include type 1, which was set above and which the presets must
        // leave alone. Medium and hard differ only in the angle multiple, index 1 for multiples of
        // 2 and index 0 for whole degrees.
        AngleMeasureGeneratorOptions expected;
    } rows[] = {
        {"easy", &MAngleMeasureOptions::onEasyClicked, AngleMeasureGeneratorOptions{1, 3, 1, 2, 1}},
        {"medium", &MAngleMeasureOptions::onMediumClicked, AngleMeasureGeneratorOptions{1, 1, 2, 2, 0}},
        {"hard", &MAngleMeasureOptions::onHardClicked, AngleMeasureGeneratorOptions{1, 0, 2, 2, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const AngleMeasureGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, row.expected.questionType);
        EXPECT_EQ(o.angleMultiple, row.expected.angleMultiple);
        EXPECT_EQ(o.rayLength, row.expected.rayLength);
        EXPECT_EQ(o.angleTypes, row.expected.angleTypes);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 12);
    }
}

TEST(MAngleMeasureOptions, FormHoldsTheNamedNodes)
{
    MAngleMeasureOptions dialog;
    // These 28 names are the ones the AngleForms test counts for this form. Each must be known to
    // vnNode and also exist as a real widget.
    for (const char* name : {"numQuestionsLabel",
                             "quantity",
                             "ok",
                             "addContinue",
                             "cancel",
                             "presetsGroup",
                             "easy",
                             "medium",
                             "hard",
                             "typeGroup",
                             "freeResponse",
                             "multipleChoice",
                             "groupBox_Options",
                             "groupBox_Angles_are_",
                             "IDC_ANY",
                             "IDC_TWO",
                             "IDC_FIVE",
                             "IDC_TEN",
                             "IDC_RAYSTATIC",
                             "IDC_RAYCOMBO",
                             "groupBox_Angle_types",
                             "IDC_ACUTE",
                             "IDC_OBTUSE",
                             "IDC_EITHER",
                             "groupBox_Complexity",
                             "IDC_DRAW",
                             "IDC_MEASURE",
                             "directions"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(dialog.vnNode(name), nullptr);
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr);
    }
}

// Sample sheets for a person to look at: a page of questions and the key, per complexity and ray.
TEST(MAngleMeasureGenerator, SampleSheets)
{
    // Options run in the order type, multiple, ray, kinds, complexity, so the second row, with ray
    // index 4, is the sheet where the student draws without a given ray.
    const struct
    {
        const char* name;
        AngleMeasureGeneratorOptions options;
    } rows[] = {
        {"angles-draw-ray", AngleMeasureGeneratorOptions{0, 2, 2, 2, 0}},        {"angles-draw-none", AngleMeasureGeneratorOptions{0, 2, 4, 2, 0}},
        {"angles-draw-choices", AngleMeasureGeneratorOptions{1, 3, 3, 2, 0}},    {"angles-measure", AngleMeasureGeneratorOptions{0, 0, 1, 2, 1}},
        {"angles-measure-choices", AngleMeasureGeneratorOptions{1, 2, 3, 1, 1}},
    };
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            MDocument& document = *g.document();
            document.init();
            document.setPageSizeId(QPageSize::Letter);
            auto* set = new MAngleMeasureGenerator;
            set->m_options = row.options;
            // The type is set to match the options, 9 for free response and 8 for multiple choice;
            // a mismatch would switch the question type of the row.
            set->setType(row.options.questionType == 0 ? 9 : 8);
            set->m_answersShown = shown;
            // The same seed for both passes gives the student's sheet and its key the same six
            // questions.
            vnSrand(2024);
            for (int i = 0; i < 6; ++i) {
                std::unique_ptr<MQuestion> question(set->generate());
                // Ownership passes to the set only when it accepts the question; otherwise the
                // unique_ptr frees it.
                if (set->addQuestion(question.get()))
                    question.release();
            }
            document.generators().AddTail(set);
            expectDrawnSheet(1, {set}, QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            document.init();
        }
    }
}

// Measured angles are drawn evenly from their kind's measures: the key takes each rank among the shown
// measures as often as a blind pick, where the kind's bounds cut the windows short too (acute angles alone
// left it the smallest of four a sixth of the time).
TEST(MAngleMeasureGenerator, MeasuredAnglesTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    // The rows are multiple choice on measuring. Acute angles in fives run from 10 to 85, only 16
    // measures, so keys near an end are common: beside a key of 10 no smaller choice exists, and
    // it is the smallest shown. In twos there are 40 measures from 10 to 88, and the ends weigh
    // less.
    const NamedOptions<AngleMeasureGeneratorOptions> rows[] = {
        {"acute, in fives", AngleMeasureGeneratorOptions{1, 2, 1, 0, 1}},
        {"obtuse, in fives", AngleMeasureGeneratorOptions{1, 2, 1, 1, 1}},
        {"any, in fives", AngleMeasureGeneratorOptions{1, 2, 1, 2, 1}},
        {"acute, in twos", AngleMeasureGeneratorOptions{1, 1, 1, 0, 1}},
    };
    expectKeyRanksAsBlindPicksForRows<MMeasuringAnglesGenerator>(rows, 800, 760);
}
