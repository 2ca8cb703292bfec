#include "topics/trigonometry/MMultistepTrigProblemsGenerator.h"
#include "topics/trigonometry/MMultistepTrigProblemsOptions.h"
#include "VnUi_MMultistepTrigProblemsOptions.h"
#include "ui_MMultistepTrigProblemsOptions.h"

#include "core/VnRandom.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace vn::trigtest;

namespace {

using MultistepTrigProblemsGeneratorOptions = MMultistepTrigProblemsGenerator::Options;

double tenth(double v)
{
    return std::floor(v * 10 + 0.5) / 10;
}

} // namespace

TEST(MMultistepTrigProblemsGenerator, ArchiveBytesVersionsAndDamagedValues)
{
    MMultistepTrigProblemsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000100000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    set.m_options = MultistepTrigProblemsGeneratorOptions{4, -2, 9};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.live().questionType, 1);
    EXPECT_EQ(set.live().drawAltitude, 0);
    EXPECT_EQ(set.live().complexity, 2);
    // A stored three-step set without the altitude stays so and makes its problems without it.
    set.m_options = MultistepTrigProblemsGeneratorOptions{0, 0, 1};
    auto back = reloadedCopy(set);
    EXPECT_EQ(back->live().drawAltitude, 0);
    EXPECT_EQ(back->live().complexity, 1);
    vnSrand(3);
    std::unique_ptr<MQuestion> q(back->generate());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getID()[4], 0);
}

TEST(MMultistepTrigProblemsGenerator, Population)
{
    MMultistepTrigProblemsGenerator set;
    const MultistepTrigProblemsGeneratorOptions sets[] = {{0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 2}, {0, 0, 2}};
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
            EXPECT_EQ(id[4], o.drawAltitude);
            const long long left = set.m_leftAngle, right = set.m_rightAngle;
            EXPECT_EQ(id[1], left + right);
            EXPECT_TRUE(left >= 20 && left <= 70 && right >= 20 && right <= 70);
            EXPECT_GE(std::llabs(left + right - 90), 6);
            EXPECT_GE(std::llabs(left - right), 6);
            const double given = id[2] / 10.0;
            // The chain again, every step rounded to tenths.
            double expected = 0;
            const int variant = id[5];
            if (o.complexity == 0) {
                twoStepVariants.insert(variant);
                if (!o.drawAltitude) {
                    EXPECT_EQ(variant, 12);
                }
                const double h = variant % 10 == 1 ? tenth(tanDeg(left) * given) : tenth(sinDeg(left) * given);
                expected = variant / 10 == 1 ? tenth(h / sinDeg(right)) : tenth(h / tanDeg(right));
            } else if (o.complexity == 1) {
                // Mirrored problems swap the angles; the given base lies beside the angle used for h.
                const double hLeft = tenth(tanDeg(left) * given);
                const double hRight = tenth(tanDeg(right) * given);
                const double a1 = tenth(hLeft * (given + tenth(hLeft / tanDeg(right))) * 0.5);
                const double a2 = tenth(hRight * (given + tenth(hRight / tanDeg(left))) * 0.5);
                expected = std::fabs(set.m_answerValue - a1) < 1e-9 ? a1 : a2;
                EXPECT_TRUE(std::fabs(expected - set.m_answerValue) < 1e-9);
            } else {
                const double h = tenth(sinDeg(left) * given);
                const double leftBase = tenth(std::sqrt(given * given - h * h));
                EXPECT_NEAR(leftBase, tenth(cosDeg(left) * given), 0.1 + 1e-9);
                expected = tenth(h * (leftBase + tenth(h / tanDeg(right))) * 0.5);
            }
            MMathList answer;
            q->getAnswer(answer);
            // The same chain, apart from a last digit where a step sits on a half.
            EXPECT_NEAR(expressionValue(answer[0]->extractExpression()), expected, 0.1 + 1e-9);
            EXPECT_NEAR(set.m_answerValue * 10, std::round(set.m_answerValue * 10), 1e-6);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figureWellPlaced(*figure));
            const auto texts = labelTexts(*figure);
            EXPECT_EQ(texts.count("x"), o.complexity == 0 ? 1u : 0u);
            EXPECT_EQ(texts.size(), o.complexity == 0 ? 4u : 3u);
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : set.m_spaceTrailing);
            EXPECT_TRUE(QString(q->m_directions).endsWith("nearest tenth: "));
        }
    }
    EXPECT_EQ(twoStepVariants, std::set<int>({11, 12, 21, 22}));

    // Altitude drawn, left base given, right base asked.
    set.m_options = MultistepTrigProblemsGeneratorOptions{0, 1, 0};
    set.transferOptionsToDialog();
    bool seen = false;
    for (unsigned seed = 1; seed <= 200 && !seen; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        if (q->getID()[5] != 21)
            continue;
        seen = true;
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
    EXPECT_FALSE(form->IDC_DRAWALTITUDE->isEnabled());
    EXPECT_TRUE(form->IDC_DRAWALTITUDE->isChecked());
    form->IDC_RADIO3->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_DRAWALTITUDE->isEnabled());
    form->IDC_DRAWALTITUDE->setChecked(false);
    form->IDC_RADIO2->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_DRAWALTITUDE->isChecked());
    EXPECT_EQ(dialog.m_options.drawAltitude, 1);

    form->multipleChoice->setChecked(true);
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
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MMultistepTrigProblemsGenerator;
        sheet->m_options = MultistepTrigProblemsGeneratorOptions{complexity == 1 ? 1 : 0, complexity == 2 ? 0 : 1, complexity};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 41u + unsigned(complexity), 6,
                                            QStringLiteral("multistep-trig-%1").arg(complexity))
                         .isNull());
    }
}
