/*
 * Tests the generator of area questions on regular polygons and the dialog that holds its options.
 * The test cases store an Options value, call transferOptionsToDialog() and read the result back
 * with live(), because out-of-range values are brought into range on that path. Geometry is then
 * checked twice: worked cases call the length steps directly with m_live filled by hand, while the
 * population test draws seeded questions and recomputes the area from the apothem, side and number
 * of sides. The remaining cases cover the archive bytes, the form and its presets, a copied
 * generator and rendered sample sheets.
 */
#include "topics/quadrilaterals-areas/MAreaRegularPolygonsGenerator.h"
#include "topics/quadrilaterals-areas/MAreaRegularPolygonsOptions.h"
#include "VnUi_MAreaRegularPolygonsOptions.h"
#include "ui_MAreaRegularPolygonsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <memory>

using namespace vn::trigtest;

namespace {

using AreaRegularPolygonsGeneratorOptions = MAreaRegularPolygonsGenerator::Options;

// Wraps the expression in an MMathObject and returns its printed text, so that two expressions
// compare equal when they print alike, whatever their inner structure.
QString printed(const MExpression& e)
{
    return QString(MMathObject(e, 0).print());
}

// Takes its argument by value, so the caller's expression stays as it was. Expected strings such
// as "162*sqrt(3)" pass through here, so that they are printed in the same simplified form as the
// generator's results.
MExpression simplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

} // namespace

// Angles of 30, 45 and 60 degrees must give exact radicals, while 54 degrees (half the interior
// angle of a pentagon) must give a decimal. The printed point is what tells the two forms apart,
// since the numeric value alone would not.
TEST(MAreaRegularPolygonsGenerator, ExactValuesAndWorkedCases)
{
    const MExpression root3 = sqrt(MExpression(3));
    EXPECT_EQ(printed(getExactOrApproximateTangentValue(30)), printed(simplified(root3 / MExpression(3))));
    EXPECT_EQ(printed(getExactOrApproximateTangentValue(45)), "1");
    EXPECT_EQ(printed(getExactOrApproximateTangentValue(60)), printed(root3));
    EXPECT_NEAR(expressionValue(getExactOrApproximateTangentValue(54)), tanDeg(54), 1e-9);
    EXPECT_TRUE(printed(getExactOrApproximateTangentValue(54)).contains('.'));
    EXPECT_NEAR(expressionValue(getExactOrApproximateSineValue(30)), 0.5, 1e-12);

    MAreaRegularPolygonsGenerator set;
    // createProblem() and generate() are bypassed below, so the live options are put in place by
    // hand.
    set.m_live = set.live();
    // A base of 1 means the apothem is given, and any other base means the radius. For the hexagon
    // with apothem 9, half a side is 9 / tan 60 = 3*sqrt(3), so the side is 6*sqrt(3) and the area
    // 6 * 9 * 6*sqrt(3) / 2 = 162*sqrt(3), about 280.59, shown as 280.6. For the triangle with
    // radius 8, the apothem is 8 * sin 30 = 4 and the side 8*sqrt(3), giving 48*sqrt(3).
    const struct
    {
        const char* name;
        int sides;
        int kind;
        int base;
        int value;
        const char* side;
        const char* area;
        double rounded;
    } rows[] = {
        {"hexagon, apothem 9", 6, 1, 1, 9, "6*sqrt(3)", "162*sqrt(3)", 280.6},
        {"square, radius 10", 4, 3, 3, 10, "10*sqrt(2)", "200", 200},
        {"triangle, radius 8", 3, 3, 3, 8, "8*sqrt(3)", "48*sqrt(3)", 83.1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_numSides = row.sides;
        set.m_questionKind = row.kind;
        // Half the interior angle, which is the angle between a radius and a side: 30 for a
        // triangle, 45 for a square, 60 for a hexagon.
        const double x = (180.0 - 360.0 / row.sides) / 2;
        const MExpression t = getExactOrApproximateTangentValue(x);
        const MExpression s = getExactOrApproximateSineValue(x);
        if (row.base == 1)
            set.chooseLengthsApothem(MExpression(row.value), t, s);
        else
            set.chooseLengthsRadius(MExpression(row.value), t, s);
        set.finishLengths(false);
        EXPECT_EQ(printed(set.m_side), printed(simplified(MExpression(row.side))));
        EXPECT_EQ(printed(set.m_area), printed(simplified(MExpression(row.area))));
        // Cleared after the symbolic checks, so that formatAnswer() gives the area rounded to
        // tenths from the same m_area.
        set.m_live.exactFlag = 0;
        EXPECT_NEAR(expressionValue(set.formatAnswer(set.m_area)[0]->extractExpression()), row.rounded, 1e-9);
    }
}

TEST(MAreaRegularPolygonsGenerator, ArchiveBytesVersionsAndDamagedValues)
{
    MAreaRegularPolygonsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000000000000000000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    set.m_options = AreaRegularPolygonsGeneratorOptions{1, 1, 1, 4};
    EXPECT_EQ(reloadedCopy(set)->live().givenKind, 4);
    // Each value lies outside its range and must land on the nearer end: -1 becomes 0, 8 and 2
    // become 1, and 11 becomes 4.
    set.m_options = AreaRegularPolygonsGeneratorOptions{-1, 8, 2, 11};
    set.transferOptionsToDialog();
    const AreaRegularPolygonsGeneratorOptions o = set.live();
    EXPECT_EQ(std::vector<int>({o.questionType, o.descriptionFlag, o.exactFlag, o.givenKind}),
              std::vector<int>({0, 1, 1, 4}));
    EXPECT_NE(globalObjectMapLookup("MAreaRegularPolygonsGenerator"), nullptr);
}

TEST(MAreaRegularPolygonsGenerator, Population)
{
    MAreaRegularPolygonsGenerator set;
    // The last row is out of range in every field. The checks below go by o, read after the
    // transfer, and not by the stored row.
    const AreaRegularPolygonsGeneratorOptions sets[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 1}, {1, 1, 1, 2},
                            {0, 0, 1, 3}, {1, 0, 0, 4}, {0, 1, 1, 4}, {9, 9, 9, 9}};
    for (const AreaRegularPolygonsGeneratorOptions& stored : sets) {
        set.m_options = stored;
        set.transferOptionsToDialog();
        const AreaRegularPolygonsGeneratorOptions o = set.live();
        std::set<int> sidesSeen;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " given " << o.givenKind << " exact "
                                            << o.exactFlag << " description " << o.descriptionFlag);
            // The problem alone first (wrong choices draw other measures into the same members), then the
            // whole question from the same seed, which must show that problem's answer.
            vnSrand(seed * 61 + 2);
            // createProblem() is called here without generate(), so the live options must be
            // refreshed for each seed.
            set.m_live = set.live();
            MMathList problemText, problemAnswer;
            int problemIds[6] = {0, 0, 0, 0, 0, 0};
            ASSERT_TRUE(set.createProblem(problemText, problemAnswer, problemIds));
            const int n = set.m_numSides, kind = set.m_questionKind;
            const double x = (180.0 - 360.0 / n) / 2;
            const double apothem = expressionValue(set.m_apothem);
            const double side = expressionValue(set.m_side);
            const double radius = expressionValue(set.m_radius);
            vnSrand(seed * 61 + 2);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            ASSERT_EQ(id[0], 466);
            EXPECT_EQ(id[1], n);
            EXPECT_EQ(id[2], kind);
            sidesSeen.insert(n);
            // A givenKind of 4 mixes kinds 1 to 3. Kind 0 turns up only when it is asked for by
            // itself.
            if (o.givenKind == 4)
                EXPECT_TRUE(kind >= 1 && kind <= 3);
            else
                EXPECT_EQ(kind, o.givenKind);
            // Indexed by question kind. Kinds 1 to 3 keep to polygons whose half angle is 30, 45
            // or 60 degrees, where exact radicals exist; kind 0 also takes 5, 7, 8 and 9 sides but
            // no square.
            static const std::set<int> allowed[] = {{3, 5, 6, 7, 8, 9}, {3, 6}, {3, 6}, {3, 4, 6}};
            EXPECT_TRUE(allowed[kind].count(n)) << n;
            // The area from the given measure by the special-triangle ratios, and n * a * s / 2.
            if (kind != 0) {
                // In the right triangle of apothem, half side and radius, the apothem lies
                // opposite x: tan x = apothem / (side / 2) and sin x = apothem / radius. The
                // tolerances are relative, so they hold for small and large polygons alike.
                EXPECT_NEAR(side, 2 * apothem / tanDeg(x), 1e-6 * side);
                EXPECT_NEAR(radius, apothem / sinDeg(x), 1e-6 * radius);
            }
            const double area = n * apothem * side / 2;
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_EQ(listText(answer), listText(problemAnswer));
            const double shown = expressionValue(answer[0]->extractExpression());
            if (o.exactFlag == 0) {
                // Tenths of the area, a half either way where the value sits on a half.
                EXPECT_NEAR(shown, area, 0.05 + 1e-6);
                // Being near the area is not enough: 280.57 would pass the line above for an area
                // of 280.59, but ten times it is not a whole number.
                EXPECT_NEAR(shown * 10, std::round(shown * 10), 1e-6);
            } else {
                EXPECT_NEAR(shown, area, 1e-6 * area);
            }
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_TRUE(QString(q->m_directions).endsWith(o.exactFlag ? "simplest form: " : "necessary: "));
            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
            // With the description asked for, the question must hold no figure, and its first
            // object must be a vertical list of text lines. The figure checks after this block are
            // skipped by the continue.
            if (o.descriptionFlag == 1) {
                EXPECT_EQ(figure, nullptr);
                const MMathList described = q->getQuestion();
                ASSERT_NE(described[0]->getVerticalList(), nullptr);
                const MVerticalList& lines = *described[0]->getVerticalList();
                const QString text = listText(*lines[0]);
                // Kind 0 takes one more line than the other kinds.
                EXPECT_EQ(lines.count(), kind == 0 ? 3 : 2);
                EXPECT_TRUE(n != 7 || text.contains("7-gon")) << text.toStdString();
                EXPECT_TRUE(n != 4 || text.contains("quadrilateral")) << text.toStdString();
                continue;
            }
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figureWellPlaced(*figure));
        }
        if (o.givenKind == 0)
            EXPECT_FALSE(sidesSeen.count(4));
    }
}

// The options go into the dialog before it is opened, and the default buttons are checked before
// anything is changed. The quantity of 2 is there to show that no preset touches it.
TEST(MAreaRegularPolygonsOptions, PresetsAndForms)
{
    MAreaRegularPolygonsGenerator set;
    MAreaRegularPolygonsOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    dialog.m_quantity = 2;
    dialog.openHeadless();
    auto* form = dialog.form();
    for (auto* checked : {form->freeResponse, form->IDC_RADIO1, form->IDC_RADIO3, form->IDC_RADIO5})
        EXPECT_TRUE(checked->isChecked());
    // The button is set from code and optionsChanged() is then called by hand, which must carry
    // the choice into m_options.
    form->IDC_RADIO7->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.m_options.givenKind, 4);
    form->multipleChoice->setChecked(true);
    const struct
    {
        const char* name;
        void (MAreaRegularPolygonsOptions::*click)();
        std::vector<int> expected;
    } presets[] = {{"hard", &MAreaRegularPolygonsOptions::onHardClicked, {1, 1, 1, 3}},
                   {"easy", &MAreaRegularPolygonsOptions::onEasyClicked, {1, 0, 0, 0}},
                   {"medium", &MAreaRegularPolygonsOptions::onMediumClicked, {1, 1, 0, 0}}};
    // The presets run one after another on the same dialog, so each must overwrite what the last
    // one left: easy has to clear the description and exact flags and the given kind that hard has
    // just set.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const AreaRegularPolygonsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>({o.questionType, o.descriptionFlag, o.exactFlag, o.givenKind}), row.expected);
        EXPECT_EQ(dialog.m_quantity, 2);
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "groupBox_Given", "IDC_RADIO1", "IDC_RADIO2",
                                             "groupBox_Answer_is_", "IDC_RADIO3", "IDC_RADIO4",
                                             "groupBox_Complexity", "IDC_RADIO5", "line", "IDC_RADIO6",
                                             "IDC_RADIO14", "IDC_RADIO15", "IDC_RADIO7", "directions"};
    vn::topicform::expectForm<Ui_MAreaRegularPolygonsOptions>("MAreaRegularPolygonsOptions",
                                                              "Area of Regular Polygons", nodes,
                                                              [] { return new MAreaRegularPolygonsOptions; });
}

TEST(MAreaRegularPolygonsGenerator, WorkerCopyAndSampleSheets)
{
    MAreaRegularPolygonsGenerator set;
    // Mixed kinds let the question ids vary in the kind as well as in the number of sides, so that
    // the comparison of the two generators says more.
    set.m_options.givenKind = 4;
    set.transferOptionsToDialog();
    std::unique_ptr<MAreaRegularPolygonsGenerator> copy(
        static_cast<MAreaRegularPolygonsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int given = 0; given <= 4; ++given) {
        auto* sheet = new MAreaRegularPolygonsGenerator;
        // Only given 4 uses a description and only given 2 an exact answer, while the question
        // type alternates: given 3 yields {1, 0, 0, 3}.
        sheet->m_options = AreaRegularPolygonsGeneratorOptions{given % 2, given == 4 ? 1 : 0, given == 2 ? 1 : 0, given};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 61u + unsigned(given), 6,
                                            QStringLiteral("regular-polygons-%1").arg(given))
                         .isNull());
    }
}
