/*
 * Solves multi-step triangle problems a second time from nothing but the strokes and labels of
 * their figures, and holds the generator's answer against the result. The helper
 * multistepWorkedAnswer() finds the triangle, matches each label to an angle or a segment, and
 * then follows the rounded chain of steps to a side, a part of the base or the area. The
 * population test feeds it figures from seeded questions and also reads the generator's members,
 * which describe the question made last. The remaining tests cover stored options, the rule that
 * ties the altitude to the complexity, the dialog and copies.
 */
#include "topics/trigonometry/MMultistepTrigProblemsGenerator.h"
#include "topics/trigonometry/MMultistepTrigProblemsOptions.h"
#include "VnUi_MMultistepTrigProblemsOptions.h"
#include "ui_MMultistepTrigProblemsOptions.h"

#include "core/VnRandom.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace vn::trigtest;

namespace {

using MultistepTrigProblemsGeneratorOptions = MMultistepTrigProblemsGenerator::Options;

// Rounds to tenths with halves going up: 7.25 becomes 72.5, then 73, then 7.3. The values passed
// in here are positive lengths and areas.
double tenth(double v)
{
    return std::floor(v * 10 + 0.5) / 10;
}

// The answer worked out from the drawing alone, as the directions ask: the altitude from the top vertex
// splits the triangle into two right triangles, every step rounded to tenths. NaN with the reason when the
// drawing does not give what the chain needs.
double multistepWorkedAnswer(const MShape& figure, std::string& why)
{
    using namespace vn::shown;
    const std::vector<ShownStroke> strokes = shownStrokes(figure);
    MPoint corners[3];
    if (!shownTriangle(strokes, corners)) {
        why = "no triangle drawn";
        return std::nan("");
    }
    // The base lies level at the bottom; the top vertex is the third corner.
    std::sort(corners, corners + 3, [](const MPoint& a, const MPoint& b) { return a.y < b.y; });
    // After the sort the two lowest points come first, but nothing is known yet about which of
    // them is on the left; the swap below settles that.
    MPoint left = corners[0], right = corners[1];
    const MPoint top = corners[2];
    // Allows one drawing unit of slope. The foot of the altitude is placed at the left corner's
    // height, which is right only for a level base.
    if (std::fabs(left.y - right.y) > 1) {
        why = "no level base";
        return std::nan("");
    }
    if (left.x > right.x)
        std::swap(left, right);
    const MPoint foot(top.x, left.y);
    // A stroke counts as the altitude when its two ends lie less than 2 units in total from the
    // top and the foot. Both directions are tried, because a stroke may have been drawn from
    // either end.
    bool altitude = false;
    for (const ShownStroke& stroke : strokes)
        altitude = altitude || (std::min(dist(stroke.a, top) + dist(stroke.b, foot),
                                         dist(stroke.b, top) + dist(stroke.a, foot)) < 2);

    // Angles: at a base corner, or at the top (split by the altitude when it is drawn).
    double leftAngle = std::nan(""), rightAngle = std::nan(""), topAngle = std::nan("");
    // Lengths by where they stand: left side, right side, left base, right base, whole base.
    enum Place { leftSide, rightSide, leftBase, rightBase, wholeBase };
    // Ties a drawn segment to the role it plays, so that the segment nearest to a label tells what
    // the label measures.
    struct Segment
    {
        Place place;
        MPoint a, b;
    };
    // With the altitude the base is two segments, without it a single one. A label under an
    // undivided base therefore cannot be credited to one half by accident.
    std::vector<Segment> segments = {{leftSide, left, top}, {rightSide, top, right}};
    if (altitude) {
        segments.push_back({leftBase, left, foot});
        segments.push_back({rightBase, foot, right});
    } else {
        segments.push_back({wholeBase, left, right});
    }
    // Minus one means that no such label was found. For the given length that is an error; for the
    // asked one it means that the area is wanted.
    int givenPlace = -1, askedPlace = -1;
    double given = 0;
    for (const ShownLabel& label : shownLabels(figure)) {
        const std::vector<double> numbers = numbersInText(label.text);
        if (label.text.endsWith(QChar(0x00B0)) && numbers.size() == 1) {
            // The base angles, and the top one whole or on either side of the altitude.
            std::vector<ShownAngle> angles = {{left, top, right}, {right, top, left}};
            // Positions matter, since the branches below go by index: 0 and 1 are the left and
            // right base angles. With the altitude 2 and 3 are the left and right parts of the top
            // angle, without it 2 is the whole of it.
            if (altitude) {
                angles.push_back({top, left, foot});
                angles.push_back({top, foot, right});
            } else {
                angles.push_back({top, left, right});
            }
            const int at = markedAngle(label.centre, angles);
            // The altitude meets the base at a right angle, so a part of the top angle gives the
            // base angle on its side: 35 degrees at the top left means 55 at the left corner. An
            // index outside 0 to 3 sets nothing, and the missing angle is reported after the loop.
            if (at == 0)
                leftAngle = numbers[0];
            else if (at == 1)
                rightAngle = numbers[0];
            else if (at == 2 && !altitude)
                topAngle = numbers[0];
            else if (at == 2)
                leftAngle = 90 - numbers[0];
            else if (at == 3)
                rightAngle = 90 - numbers[0];
            continue;
        }
        // The strict comparison keeps the earlier segment when two are equally near.
        int nearest = 0;
        for (size_t i = 1; i < segments.size(); ++i)
            if (distanceToSegment(label.centre, segments[i].a, segments[i].b) <
                distanceToSegment(label.centre, segments[size_t(nearest)].a, segments[size_t(nearest)].b))
                nearest = int(i);
        // What is left must be the asked x or one plain number, the given length. Any other text
        // ends the work, so a label that is not understood cannot pass unnoticed.
        if (label.text == "x") {
            askedPlace = segments[size_t(nearest)].place;
        } else if (numbers.size() == 1) {
            givenPlace = segments[size_t(nearest)].place;
            given = numbers[0];
        } else {
            why = "unread label " + label.text.toStdString();
            return std::nan("");
        }
    }
    // The angle sum supplies a missing base angle: 80 at the top and 60 on the right leave 40 on
    // the left. If both base angles are missing, the subtraction gives NaN again and the check
    // below catches it.
    if (std::isnan(leftAngle) && !std::isnan(topAngle))
        leftAngle = 180 - topAngle - rightAngle;
    if (std::isnan(rightAngle) && !std::isnan(topAngle))
        rightAngle = 180 - topAngle - leftAngle;
    if (std::isnan(leftAngle) || std::isnan(rightAngle) || givenPlace < 0) {
        why = "an angle or the length is missing";
        return std::nan("");
    }
    if (givenPlace == wholeBase) {
        why = "the length on the base does not say which part of it it measures";
        return std::nan("");
    }
    // The height from the right triangle that holds the given length, then the parts of the base.
    const bool givenLeft = givenPlace == leftSide || givenPlace == leftBase;
    // The near angle belongs to the right triangle that holds the given length, the far one to the
    // triangle across the altitude. The height is the side they share, and it carries the work
    // from one to the other.
    const double near = givenLeft ? leftAngle : rightAngle;
    const double far = givenLeft ? rightAngle : leftAngle;
    const bool onBase = givenPlace == leftBase || givenPlace == rightBase;
    // A part of the base leads to the height by the tangent, a slanted side by the sine. With 40
    // degrees and a left side of 10 the height is 6.428, taken on as 6.4 because each step works
    // with the rounded value.
    const double h = tenth(onBase ? tanDeg(near) * given : sinDeg(near) * given);
    if (askedPlace >= 0) {
        const bool askedLeft = askedPlace == leftSide || askedPlace == leftBase;
        // An asked side in the same right triangle would need one step and no altitude, so such a
        // figure is refused as no multi-step problem.
        if (askedLeft == givenLeft) {
            why = "the asked side is in the given right triangle";
            return std::nan("");
        }
        // Going on with a height of 6.4 and a right angle of 60 degrees, the right side is 7.39,
        // shown as 7.4, and the right part of the base 3.695, shown as 3.7.
        return askedPlace == leftSide || askedPlace == rightSide ? tenth(h / sinDeg(far)) : tenth(h / tanDeg(far));
    }
    // No x means the area. In the same example the near part of the base is 7.7 and the far part
    // 3.7, so the area is 6.4 times 11.4 halved: 36.48, or 36.5.
    const double nearBase = onBase ? given : tenth(cosDeg(near) * given);
    const double farBase = tenth(h / tanDeg(far));
    return tenth(h * (nearBase + farBase) * 0.5);
}

} // namespace

TEST(MMultistepTrigProblemsGenerator, ArchiveBytesVersionsAndDamagedValues)
{
    MMultistepTrigProblemsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000100000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    // Each value goes to the nearest end of its range: type 4 to 1, altitude -2 to 0 and
    // complexity 9 to 2.
    set.m_options = MultistepTrigProblemsGeneratorOptions{4, -2, 9};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.live().questionType, 1);
    EXPECT_EQ(set.live().drawAltitude, 0);
    EXPECT_EQ(set.live().complexity, 2);
    // A stored three-step set without the altitude keeps its option, but its problems draw the altitude:
    // the given length is a part of the base, which only the altitude marks off.
    set.m_options = MultistepTrigProblemsGeneratorOptions{0, 0, 1};
    auto back = reloadedCopy(set);
    EXPECT_EQ(back->live().drawAltitude, 0);
    EXPECT_EQ(back->live().complexity, 1);
    vnSrand(3);
    std::unique_ptr<MQuestion> q(back->generate());
    ASSERT_NE(q, nullptr);
    // Entry 4 records whether the altitude was drawn, not what the option says, so it is 1 here
    // although drawAltitude is 0.
    EXPECT_EQ(q->getID()[4], 1);
}

TEST(MMultistepTrigProblemsGenerator, Population)
{
    MMultistepTrigProblemsGenerator set;
    // Columns are question type, altitude and complexity. The fourth row stores complexity 1
    // without the altitude, the pair for which the drawing overrides the option.
    const MultistepTrigProblemsGeneratorOptions sets[] = {{0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 2}, {0, 0, 2}};
    // Gathers the variants over all rows and is compared after the loop. The row without the
    // altitude may give only 12, so 11, 21 and 22 have to turn up among the 60 questions of the
    // first row.
    std::set<int> twoStepVariants;
    for (const MultistepTrigProblemsGeneratorOptions& stored : sets) {
        set.m_options = stored;
        set.transferOptionsToDialog();
        const MultistepTrigProblemsGeneratorOptions o = set.live();
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " altitude " << o.drawAltitude << " complexity "
                                            << o.complexity);
            vnSrand(seed * 17 + 3);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            ASSERT_EQ(id[0], 426);
            EXPECT_EQ(id[3], o.complexity);
            EXPECT_EQ(id[4], o.complexity == 1 ? 1 : o.drawAltitude);
            // These members belong to the question just generated and must be read before the next
            // call of generate().
            const long long left = set.m_leftAngle, right = set.m_rightAngle;
            EXPECT_EQ(id[1], left + right);
            EXPECT_TRUE(left >= 20 && left <= 70 && right >= 20 && right <= 70);
            // A sum near 90 would make the top angle nearly right, and near-equal base angles
            // would make the triangle nearly isosceles. Angles of 50 and 56 just pass, while 40
            // and 46 fail on their sum of 86.
            EXPECT_GE(std::llabs(left + right - 90), 6);
            EXPECT_GE(std::llabs(left - right), 6);
            if (o.complexity == 0) {
                twoStepVariants.insert(id[5]);
                // Without the altitude no part of the base is marked off, so a variant that names
                // one cannot be drawn.
                if (!o.drawAltitude) {
                    EXPECT_EQ(id[5], 12);
                }
            }
            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
            ASSERT_NE(figure, nullptr);
            std::string why;
            const double expected = multistepWorkedAnswer(*figure, why);
            ASSERT_FALSE(std::isnan(expected)) << why;
            MMathList answer;
            q->getAnswer(answer);
            // The same chain, apart from a last digit where a step sits on a half.
            EXPECT_NEAR(expressionValue(answer[0]->extractExpression()), expected, 0.1 + 1e-9);
            // The stored answer must itself be a whole number of tenths, not merely be shown as
            // one.
            EXPECT_NEAR(set.m_answerValue * 10, std::round(set.m_answerValue * 10), 1e-6);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_TRUE(figureWellPlaced(*figure));
            const auto texts = labelTexts(*figure);
            EXPECT_EQ(texts.count("x"), o.complexity == 0 ? 1u : 0u);
            // Two angles and one length are given; a two-step problem adds the x, the others ask
            // for the area and have no fourth label.
            EXPECT_EQ(texts.size(), o.complexity == 0 ? 4u : 3u);
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : set.m_spaceTrailing);
            EXPECT_TRUE(QString(q->m_directions).endsWith("nearest tenth: "));
        }
    }
    EXPECT_EQ(twoStepVariants, std::set<int>({11, 12, 21, 22}));

    // Altitude drawn, left base given, right base asked.
    set.m_options = MultistepTrigProblemsGeneratorOptions{0, 1, 0};
    set.transferOptionsToDialog();
    // The loop stops at the first question of variant 21. The flag is checked afterwards, since
    // otherwise a run without that variant would pass with nothing compared.
    bool seen = false;
    for (unsigned seed = 1; seed <= 200 && !seen; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        if (q->getID()[5] != 21)
            continue;
        seen = true;
        // The six entries after the first are the angle sum, the given length in tenths (12.3 is
        // 123), the complexity, the altitude, the variant and a 0.
        EXPECT_EQ(std::vector<int>(q->getID() + 1, q->getID() + 7),
                  std::vector<int>({int(set.m_leftAngle + set.m_rightAngle), int(std::lround(10 * set.m_givenLength)),
                                    0, 1, 21, 0}));
    }
    EXPECT_TRUE(seen);
}

TEST(MMultistepTrigProblemsOptions, RulesPresetsAndForms)
{
    MMultistepTrigProblemsGenerator set;
    MMultistepTrigProblemsOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    dialog.m_quantity = 5;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();
    // With the default options the altitude box is locked and checked, the same state that the
    // medium preset gives below.
    EXPECT_FALSE(form->IDC_DRAWALTITUDE->isEnabled());
    EXPECT_TRUE(form->IDC_DRAWALTITUDE->isChecked());
    form->IDC_RADIO3->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_DRAWALTITUDE->isEnabled());
    // Clearing the box while it is free shows that the second radio button sets it again. The
    // dialog writes 1 into the option here, whereas a stored 0 survives reloading in the archive
    // test.
    form->IDC_DRAWALTITUDE->setChecked(false);
    form->IDC_RADIO2->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_DRAWALTITUDE->isChecked());
    EXPECT_EQ(dialog.m_options.drawAltitude, 1);

    form->multipleChoice->setChecked(true);
    // Only medium, with complexity 1, locks the altitude box. Hard follows it, so the loop also
    // checks that the box is released and cleared again.
    const struct
    {
        const char* name;
        void (MMultistepTrigProblemsOptions::*click)();
        int altitude;
        int complexity;
        bool enabled;
    } presets[] = {{"easy", &MMultistepTrigProblemsOptions::onEasyClicked, 1, 0, true},
                   {"medium", &MMultistepTrigProblemsOptions::onMediumClicked, 1, 1, false},
                   {"hard", &MMultistepTrigProblemsOptions::onHardClicked, 0, 2, true}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.drawAltitude, row.altitude);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(form->IDC_DRAWALTITUDE->isEnabled(), row.enabled);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "IDC_DRAWALTITUDE", "groupBox_Complexity",
                                             "IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "directions"};
    vn::topicform::expectForm<Ui_MMultistepTrigProblemsOptions>("MMultistepTrigProblemsOptions",
                                                                "Multi-step Trig. Problems", nodes,
                                                                [] { return new MMultistepTrigProblemsOptions; });
}

TEST(MMultistepTrigProblemsGenerator, WorkerCopyAndSampleSheets)
{
    MMultistepTrigProblemsGenerator set;
    std::unique_ptr<MMultistepTrigProblemsGenerator> copy(
        static_cast<MMultistepTrigProblemsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    // Complexity 1 is drawn as multiple choice and the other two are not; only complexity 2 leaves
    // out the altitude.
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MMultistepTrigProblemsGenerator;
        sheet->m_options = MultistepTrigProblemsGeneratorOptions{complexity == 1 ? 1 : 0, complexity == 2 ? 0 : 1, complexity};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 41u + unsigned(complexity), 6,
                                            QStringLiteral("multistep-trig-%1").arg(complexity))
                         .isNull());
    }
}
