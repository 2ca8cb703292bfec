/*
 * Draws triangle area questions from fixed seeds and solves them again from the numbers shown to
 * the student, then checks the answer, the figure and the choices against that. The helpers read
 * the generator's five length labels, and areaFromLabels picks its solution path by the problem
 * kind and by which labels are filled. Labels and kind describe the last question generated, so a
 * question must be checked before the next is drawn. Options take effect by filling m_options and
 * then calling transferOptionsToDialog(). Further tests cover archiving, the options dialog,
 * copying and sample sheets.
 */
#include "topics/pythagorean/MMultistepPythagoreanGenerator.h"
#include "topics/pythagorean/MMultistepPythagoreanOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>
#include <set>

namespace {

using MultistepPythagoreanGeneratorOptions = MMultistepPythagoreanGenerator::Options;

// Halves away from zero, as the student rounds 24.85 up although its double lies just below.
double multistepTestTenth(double x)
{
    // The 10 is the number of steps to a unit, giving tenths; it isn't a count of digits.
    return round(x, 10);
}

// The number a label shows, or NaN for an empty label.
double shownNumber(const MLabel& label)
{
    // NaN spreads through later arithmetic and fails EXPECT_NEAR, so a path in areaFromLabels that
    // reads an empty label can't pass unnoticed.
    if (label.m_content.count() == 0)
        return std::nan("");
    bool ok = false;
    const double value = listText(label.m_content).toDouble(&ok);
    return ok ? value : std::nan("");
}

// Tests for content, not for a number: a label with unreadable text counts as filled and then
// yields NaN.
bool filled(const MLabel& label)
{
    return label.m_content.count() > 0;
}

// The area the student gets from the shown lengths, every intermediate value rounded to tenths.
double areaFromLabels(const MMultistepPythagoreanGenerator& set)
{
    const double leftBase = shownNumber(set.m_leftBaseLabel);
    const double leftSide = shownNumber(set.m_leftSideLabel);
    const double rightSide = shownNumber(set.m_rightSideLabel);
    const double rightBase = shownNumber(set.m_rightBaseLabel);
    const double height = shownNumber(set.m_heightLabel);
    // The missing leg, rounded at once because the directions have the student carry rounded
    // values on: 7 and 4 give the root of 33, 5.745, which becomes 5.7. The hypotenuse must come
    // first, since swapped arguments give the root of a negative number, which is NaN.
    const auto leg = [](double hypotenuse, double other) {
        return multistepTestTenth(std::sqrt(hypotenuse * hypotenuse - other * other));
    };
    // A right triangle with its hypotenuse in the right side label and one leg given, the upright
    // left side or the base. Hypotenuse 10 and leg 6 give the other leg 8 and the area 24.
    if (set.m_problemKind == 0) {
        const double given = filled(set.m_leftSideLabel) ? leftSide : rightBase;
        return multistepTestTenth(given * leg(rightSide, given) * 0.5);
    }
    // One piece of the base is given, the other comes from a side and the height. Piece 5, side 13
    // and height 12 give a base of 5 + 5 = 10 and the area 60.
    if (filled(set.m_heightLabel) && set.m_problemKind == 1) {
        const double piece = filled(set.m_leftBaseLabel) ? leftBase : rightBase;
        const double side = filled(set.m_leftSideLabel) ? leftSide : rightSide;
        return multistepTestTenth((piece + leg(side, height)) * height * 0.5);
    }
    if (set.m_problemKind == 1) {
        const double s = leftSide;
        // The right base label then carries the whole base, which is halved before the height is
        // found. Side 5 and base 6 give the height 4 and the area 6 * 4 / 2 = 12.
        if (set.m_wholeBaseLabel) {
            const double h = leg(s, rightBase * 0.5);
            return multistepTestTenth(rightBase * h * 0.5);
        }
        // Here the label holds half the base, and half times height is already the full area: side
        // 5 and half 3 give 4 * 3 = 12, so no factor of 0.5 follows.
        const double half = filled(set.m_leftBaseLabel) ? leftBase : rightBase;
        return multistepTestTenth(leg(s, half) * half);
    }
    // Each side yields its own piece of the base. Sides 13 and 15 with height 12 give 5 + 9 = 14
    // and the area 84.
    if (filled(set.m_heightLabel))
        return multistepTestTenth((leg(leftSide, height) + leg(rightSide, height)) * height * 0.5);
    // The given piece and the side on its end give the height, then the height and the opposite
    // side give the other piece. Left piece 5 with sides 13 and 15 gives 12, then 9, and the area
    // 84. The rounded height goes into the second root, so an unrounded one could change the last
    // tenth.
    const bool left = filled(set.m_leftBaseLabel);
    const double piece = left ? leftBase : rightBase;
    const double h = leg(left ? leftSide : rightSide, piece);
    const double other = leg(left ? rightSide : leftSide, h);
    return multistepTestTenth((piece + other) * h * 0.5);
}

// The numbers the labels of the drawn figure show, smallest first.
std::multiset<double> multistepDrawnNumbers(MShape& drawn)
{
    // A multiset keeps repeats, so two labels showing 5 must match two fives, not one.
    std::multiset<double> numbers;
    for (const MLabel* label : drawn.findElementsByType<MLabel>())
        numbers.insert(shownNumber(*label));
    return numbers;
}

// The numbers of the set's filled labels, from which areaFromLabels works.
std::multiset<double> multistepLabelNumbers(const MMultistepPythagoreanGenerator& set)
{
    std::multiset<double> numbers;
    for (const MLabel* label : {&set.m_leftBaseLabel, &set.m_leftSideLabel, &set.m_rightSideLabel,
                                &set.m_rightBaseLabel, &set.m_heightLabel}) {
        // Empty labels are left out because shownNumber gives NaN for them, which equals nothing,
        // not even itself.
        if (filled(*label))
            numbers.insert(shownNumber(*label));
    }
    return numbers;
}

int filledCount(const MMultistepPythagoreanGenerator& set)
{
    int count = 0;
    for (const MLabel* label : {&set.m_leftBaseLabel, &set.m_leftSideLabel, &set.m_rightSideLabel,
                                &set.m_rightBaseLabel, &set.m_heightLabel})
        count += filled(*label) ? 1 : 0;
    return count;
}

} // namespace

TEST(MMultistepPythagoreanGenerator, ArchiveRangesAndVersions)
{
    MMultistepPythagoreanGenerator set;
    // Four little-endian 32-bit values: the version 1, then question type 0, complexity 1 and size
    // index 3, the defaults.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000100000003000000");
    CRuntimeClass* record = globalObjectMapLookup("MMultistepPythagoreanGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMultistepPythagoreanGenerator*>(made.get()), nullptr);

    // Indexes 0 to 9 select from this table; the loop runs past both ends, where getRange() falls
    // back to 13.
    const int expected[] = {8, 9, 10, 12, 14, 16, 20, 50, 100, 200};
    for (int index = -1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? expected[index] : 13);
    }

    // Damaged values are clamped: a complexity past 3 would leave no case to build.
    set.m_options = MultistepPythagoreanGeneratorOptions{4, 9, 42};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.m_options.complexity, 3);
    EXPECT_EQ(set.getRange(), 13);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    std::unique_ptr<CObject> back(copyObject(&set));
    ASSERT_NE(back, nullptr);
    // The size index isn't clamped like the other two: 42 survives the transfer and the copy, and
    // getRange() answers 13 for it.
    EXPECT_EQ(static_cast<MMultistepPythagoreanGenerator*>(back.get())->m_options.sizeIndex, 42);
    // The low byte of the stored version, which now claims 2 instead of 1.
    bytes[bytes.size() - 16] = 2;
    MMultistepPythagoreanGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The stream holds complexity 3, so finding the default 1 shows that the refusal came before
    // this option was overwritten.
    EXPECT_EQ(refused.m_options.complexity, 1);
    // setType takes a code of its own, not the question type: 3 gives 0 and 8 gives 1.
    refused.setType(3);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
}

TEST(MMultistepPythagoreanGenerator, Population)
{
    MMultistepPythagoreanGenerator set;
    // The first eight sets pair each complexity with both question types; the last is out of range
    // in all three fields.
    const MultistepPythagoreanGeneratorOptions sets[] = {{0, 0, 2}, {1, 0, 3}, {0, 1, 4}, {1, 1, 9},  {0, 2, 6},
                            {1, 2, 0}, {0, 3, 3}, {1, 3, 8}, {6, 11, -5}};
    const char* descriptions[] = {"Two-step Pythagorean Theorem", "Two-step (harder) Pythagorean Theorem",
                                  "Three-step Pythagorean Theorem", "Multi-step Pythagorean Theorem"};
    for (const MultistepPythagoreanGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer so that the checks use clamped values. Complexity 11 has
        // become 3, without which the lookup in descriptions would run past its four entries.
        const MultistepPythagoreanGeneratorOptions o = set.m_options;
        std::set<int> kinds;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            vnSrand(seed * 389 + unsigned(o.complexity) * 13 + unsigned(o.sizeIndex));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " complexity " << o.complexity << " size " << o.sizeIndex
                         << " type " << o.questionType << " kind " << set.m_problemKind);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 427);
            EXPECT_EQ(id[6], set.m_problemKind);
            kinds.insert(set.m_problemKind);
            // Complexities 0 to 2 name the kind directly, while 3 mixes the three kinds; the count
            // after the loop demands that all of them turn up within 50 seeds.
            if (o.complexity < 3)
                EXPECT_EQ(set.m_problemKind, o.complexity);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(QString(set.m_description), descriptions[o.complexity]);

            MMathList answer;
            q->getAnswer(answer);
            bool ok = false;
            const double area = listText(answer).toDouble(&ok);
            ASSERT_TRUE(ok) << listText(answer).toStdString();
            // Both areas are already rounded to tenths, so 1e-9 absorbs floating-point noise only
            // and an answer one tenth off fails.
            EXPECT_NEAR(area, areaFromLabels(set), 1e-9);
            EXPECT_GT(area, 0);
            if (area == std::round(area))
                EXPECT_FALSE(listText(answer).contains('.'));

            // The figure: every filled label shown and well placed, inside 2000 twips.
            const MMathList shown = q->getQuestion();
            MShape* drawn = listShape(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            EXPECT_EQ(int(drawn->findElementsByType<MLabel>().size()), filledCount(set));
            // The area above comes from the numbers the figure shows, not from the set's own copies.
            EXPECT_EQ(multistepDrawnNumbers(*drawn), multistepLabelNumbers(set));
            // Two lengths determine a right triangle, and areaFromLabels relies on the hypotenuse
            // being one of them.
            if (set.m_problemKind == 0) {
                EXPECT_EQ(filledCount(set), 2);
                EXPECT_EQ(set.m_leftBaseAngle, 90);
                EXPECT_TRUE(filled(set.m_rightSideLabel));
            }
            MTriangle triangle;
            ASSERT_TRUE(triangleOfShape(*drawn, triangle));
            EXPECT_NEAR(triangle.getMeasureAngle1(), double(set.m_leftBaseAngle), 1e-6);
            EXPECT_NEAR(triangle.getMeasureAngle3(), double(set.m_rightBaseAngle), 1e-6);
            // The extremes start inverted so that the first corner replaces all four. The limit of
            // 2001 leaves one twip of slack.
            double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
            for (MPoint p : {triangle.getPoint1(), triangle.getPoint2(), triangle.getPoint3()}) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y);
            }
            EXPECT_LE(right - left, 2001);
            EXPECT_LE(top - bottom, 2001);

            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
        EXPECT_EQ(kinds.size(), o.complexity == 3 ? 3u : 1u);
    }
    // areaFromLabels repeats the rounding these directions ask for, so the two must change
    // together.
    EXPECT_EQ(
        QString(set.m_directions),
        "Find the area of each triangle.  Round intermediate values to the nearest tenth.  Use the rounded "
        "values to calculate the next value.  Round your final answer to the nearest tenth.");
}

TEST(MMultistepPythagoreanOptions, DefaultsRangeAndPresets)
{
    MMultistepPythagoreanGenerator set;
    MMultistepPythagoreanOptions& dialog = *set.getDialog();
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    ASSERT_NE(rangeLabel, nullptr);
    EXPECT_EQ(rangeLabel->text(), "1 to 200");
    set.transferOptionsToDialog();
    // Set before the presets run, to show below that they leave the quantity alone.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(rangeLabel->text(), "12");
    // The buttons count from 1 and complexity from 0, so IDC_RADIO2 stands for complexity 1 and
    // IDC_RADIO4 below for 3.
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_RADIO2")->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Multi-step Pythagorean Theorem Problems");

    dialog.findChild<QRadioButton*>("IDC_RADIO4")->click();
    dialog.optionsChanged();
    EXPECT_EQ(dialog.m_options.complexity, 3);

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // Size indexes 2, 6 and 4 select the ranges 10, 20 and 14. The multiple choice type clicked
    // just before must survive each preset.
    const struct
    {
        const char* label;
        void (MMultistepPythagoreanOptions::*click)();
        int complexity;
        int size;
        const char* range;
    } rows[] = {
        {"easy", &MMultistepPythagoreanOptions::onEasyClicked, 0, 2, "10"},
        {"hard", &MMultistepPythagoreanOptions::onHardClicked, 2, 6, "20"},
        {"medium", &MMultistepPythagoreanOptions::onMediumClicked, 1, 4, "14"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.sizeIndex, row.size);
        EXPECT_EQ(dialog.m_quantity, 7);
        EXPECT_EQ(rangeLabel->text(), row.range);
    }
    for (const char* node : {"numQuestionsLabel",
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
                             "label_7",
                             "rangeLabel",
                             "numRange",
                             "groupBox_Complexity",
                             "IDC_RADIO1",
                             "IDC_RADIO2",
                             "IDC_RADIO3",
                             "IDC_RADIO4",
                             "directions"})
        EXPECT_NE(dialog.vnNode(node), nullptr) << node;
}

TEST(MMultistepPythagoreanGenerator, WorkerCopyAndSampleSheets)
{
    MMultistepPythagoreanGenerator set;
    set.m_options = MultistepPythagoreanGeneratorOptions{1, 3, 5};
    set.transferOptionsToDialog();
    std::unique_ptr<MMultistepPythagoreanGenerator> copy(
        static_cast<MMultistepPythagoreanGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The same seeds must give the same question ids from both objects, which fails if the copy
    // loses an option that steers generation.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 3; ++complexity) {
        auto* made = new MMultistepPythagoreanGenerator;
        // The remainder alternates the types, so complexities 0 and 2 render as free response and
        // 1 and 3 as multiple choice.
        made->m_options = MultistepPythagoreanGeneratorOptions{complexity % 2, complexity, 4};
        made->transferOptionsToDialog();
        made->setDirectionsAndDescription(nullptr);
        EXPECT_FALSE(renderTopicSampleSheet(made, 1, 83, 9,
                                            QStringLiteral("multistep-pythagorean-%1-key").arg(complexity))
                         .isNull());
    }
}
