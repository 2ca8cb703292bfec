/*
 * Exercises the graph-a-line question set: its archive record, its random draws, its figures and
 * its options dialog. Where a test draws questions, options are put into the set, passed on with
 * transferOptionsToDialog, the random generator is seeded, and the question's text, identity
 * numbers and figures are read back. The expected line is worked out from the question's own text,
 * and the drawn curve is then held against it in graph units. Seeding comes before the draw
 * because the outcome depends on that shared random state.
 */
#include "topics/coordinate/MGraphLineGenerator.h"
#include "topics/coordinate/MGraphLineOptions.h"
#include "ui_MGraphLineOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/coordinate/LineTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>
#include <set>

namespace {

using GraphLineGeneratorOptions = MGraphLineGenerator::Options;

// The line's points on a plane of the window -6..6 and the side, back in graph units.
std::vector<MPoint> linePointsInGraphUnits(const MShape& figure, double side, unsigned int colour)
{
    std::vector<MPoint> points;
    curvePoints(figure, colour, points);
    // This plane is never drawn; it serves as a ruler for convertToGraphCoordinates. Its window
    // and side must match those of the figure being read, 1872 for a choice and 2880 for the
    // overlay, or the points come back at the wrong scale.
    const MRidorevaGraph plane(-6, 6, -6, 6, side, side, 1, 1, 1, 1, "", 1, 1, 0);
    for (MPoint& p : points)
        p = plane.convertToGraphCoordinates(p);
    return points;
}

} // namespace

TEST(MGraphLineGenerator, ArchiveBytesRecordTextsAndTypeSwitch)
{
    MGraphLineGenerator set;
    // Pins the last 16 bytes stored for an untouched set, so a changed default or a changed order
    // of the stored fields at the end shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000100000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MGraphLineGenerator");
    ASSERT_NE(record, nullptr);
    // Create hands back a new object that the test owns. The cast below then proves that the
    // record found under this name builds this very class and not another one.
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MGraphLineGenerator*>(made.get()), nullptr);
    EXPECT_EQ(set.m_directions, CString("Sketch the graph of each line."));
    EXPECT_EQ(set.m_description, CString("Graphing Lines"));
    EXPECT_EQ(set.m_spaceTrailing, 2272);

    // Values outside their ranges are clamped on loading.
    set.m_options = GraphLineGeneratorOptions{4, -1, 9};
    // Traced through the reload, 4 becomes 1, -1 becomes 0 and 9 becomes 3, the nearest ends of
    // the ranges 0..1, 0..1 and 0..3. The copy's dialog must hold the mended values as well, since
    // it keeps its own options.
    const auto copy = reloadedCopy(set);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.provideGraph, 0);
    EXPECT_EQ(copy->m_options.complexity, 3);
    EXPECT_EQ(copy->getDialog()->m_options.complexity, 3);
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));

    MGraphLineGenerator switched;
    // Types 8 and 9 stand for question types 1 and 0, and type 10 leaves the new set at 0. The
    // step to 8 comes before the one to 9, so that the last check sees a real change from 1 back
    // to 0.
    switched.setType(10);
    EXPECT_EQ(switched.m_options.questionType, 0);
    switched.setType(8);
    EXPECT_EQ(switched.m_options.questionType, 1);
    EXPECT_EQ(switched.getDialog()->m_options.questionType, 1);
    switched.setType(9);
    EXPECT_EQ(switched.getDialog()->m_options.questionType, 0);
}

TEST(MGraphLineGenerator, InterceptsThreeAndMinusTwo)
{
    MGraphLineGenerator set;
    // Complexity 0 is the kind whose text gives the two intercepts, which this test needs.
    set.m_options = GraphLineGeneratorOptions{0, 1, 0};
    set.transferOptionsToDialog();
    bool found = false;
    // The line can't be asked for directly, so seeds are tried until a draw gives x-intercept 3
    // and y-intercept -2. The loop stops at the first hit.
    for (unsigned seed = 1; seed < 3000 && !found; ++seed) {
        vnSrand(seed);
        MMathList text;
        MLinearEquation line;
        MExpression a, b, c;
        int ids[6] = {0, 0, 0, 0, 0, 0};
        set.createProblem(text, line, a, b, c, ids);
        // The intercepts are kept in thousandths, so 3 is stored as 3000 and -2 as -2000. In a
        // finished question the same numbers sit one place later, after the topic's own number;
        // Population reads them there.
        if (ids[1] != 3000 || ids[2] != -2000)
            continue;
        found = true;
        EXPECT_EQ(listText(text).remove(' '), QString("x-intercept=3,y-intercept=-2"));
        // The two numbers are at places 2 and 6 of the seven pieces, with the comma between the
        // halves at place 3. Population relies on this layout.
        EXPECT_EQ(text.count(), 7);
        EXPECT_EQ(QString(text[1]->print()), QString("-intercept = "));
        EXPECT_EQ(QString(text[3]->print()), QString(", "));
        EXPECT_EQ(std::vector<int>(ids, ids + 6), std::vector<int>({1, 3000, -2000, 0, 0, 0}));
        // From x/3 + y/(-2) = 1, multiplying by 6 gives 2x - 3y = 6.
        EXPECT_EQ(line, MLinearEquation(2, -3, 6, 1));
        EXPECT_EQ(QString(line.getStandardForm().print()).remove(' '), QString("2x-3y=6"));
    }
    // Without this check the test would pass with nothing compared if no seed below 3000 drew the
    // wanted line.
    EXPECT_TRUE(found);
}

// Collects the distinct lines lineVariant returns over many seeds and compares them with the full
// expected set. The line y = 3 has four variants: itself, x = 3, y = -3 and x = -3. The line y = x
// has two, because exchanging x and y gives the same line back, which leaves itself and y = -x.
TEST(MGraphLineGenerator, VariantsOfALine)
{
    const struct
    {
        const char* name;
        MLinearEquation line;
        std::vector<MLinearEquation> variants;
    } rows[] = {
        {"y = x", MLinearEquation(1, -1, 0, 1), {MLinearEquation(1, -1, 0, 1), MLinearEquation(1, 1, 0, 1)}},
        {"y = 3",
         MLinearEquation(0, 1, 3, 1),
         {MLinearEquation(0, 1, 3, 1), MLinearEquation(1, 0, 3, 1), MLinearEquation(0, 1, -3, 1),
          MLinearEquation(1, 0, -3, 1)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<MLinearEquation> seen;
        // 400 draws against at most four outcomes make it very unlikely that one is missed, and
        // fixed seeds keep the result the same from run to run.
        for (unsigned seed = 1; seed <= 400; ++seed) {
            vnSrand(seed);
            const MLinearEquation v =
                MGraphLineGenerator::lineVariant(row.line.m_a, row.line.m_b, row.line.m_c);
            if (std::find(seen.begin(), seen.end(), v) == seen.end())
                seen.push_back(v);
        }
        // Since seen holds no duplicates, an equal size together with the search below shows that
        // the two sets are the same: nothing missing and nothing extra.
        EXPECT_EQ(seen.size(), row.variants.size());
        for (const MLinearEquation& v : row.variants)
            EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end())
                << v.m_a << " " << v.m_b << " " << v.m_c;
    }
}

// Draws one question with the graph switched off and one with it on. Without a graph the question
// carries no figures and leaves 2272 of space after it; with one it brings its own plane and
// leaves 480.
TEST(MGraphLineGenerator, PlanesAndSpacing)
{
    MGraphLineGenerator set;
    for (int provide = 0; provide <= 1; ++provide) {
        SCOPED_TRACE(provide);
        set.m_options = GraphLineGeneratorOptions{1, provide, 1};
        set.transferOptionsToDialog();
        // Both passes use the same seed, so the graph option is the one setting that differs
        // between them.
        vnSrand(5);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->m_directions, CString("Graph: "));
        EXPECT_EQ(q->getSpaceTrailing(), provide ? 480 : 2272);
        // The figure checks below would work on null shapes here, so this pass ends early.
        if (!provide) {
            EXPECT_EQ(q->getWorkShape(), nullptr);
            EXPECT_EQ(q->getAnswerShape(), nullptr);
            continue;
        }
        auto* work = dynamic_cast<MRidorevaGraph*>(q->getWorkShape());
        auto* answer = dynamic_cast<MRidorevaGraph*>(q->getAnswerShape());
        ASSERT_TRUE(work && answer);
        double h = 0, w = 0;
        work->getPhysicalSize(h, w);
        EXPECT_EQ(h, 2880);
        EXPECT_EQ(w, 2880);
        std::vector<MPoint> none;
        // The student's plane must not give the line away: no curve in colour 255 is found on it,
        // though it still has more than four parts of its own.
        curvePoints(*work, 255, none);
        EXPECT_TRUE(none.empty());
        EXPECT_GT(work->count(), 4);
        // The answer figure holds the red line alone.
        std::vector<MPoint> red;
        curvePoints(*answer, 255, red);
        EXPECT_FALSE(red.empty());
        EXPECT_EQ(answer->count(), 1);
        // The planes among the choices are smaller, 1872 a side against 2880 for the work figure.
        // Population needs this number to convert their points.
        for (const auto& choice : shownChoices(*q, 5)) {
            auto* plane = dynamic_cast<MRidorevaGraph*>(listShape(choice));
            ASSERT_NE(plane, nullptr);
            plane->getPhysicalSize(h, w);
            EXPECT_EQ(h, 1872);
            EXPECT_EQ(w, 1872);
        }
    }
}

// Draws 30 questions for each option row and checks that the text, the identity numbers, the
// answer figure, the overlay and the choices agree on one line.
TEST(MGraphLineGenerator, Population)
{
    MGraphLineGenerator set;
    // The last two rows hold values out of range, such as graph 7 and complexity -3, to show that
    // the set still makes sound questions from them.
    const GraphLineGeneratorOptions sets[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}, {0, 0, 1},  {1, 1, 2},
                            {0, 1, 2}, {1, 0, 3}, {0, 1, 3}, {1, 7, -3}, {-5, 1, 42}};
    for (const GraphLineGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The options are read back after the transfer, so that the checks follow what the set
        // ended up with and not the row as written.
        const GraphLineGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // For complexities 0 to 3 the factor 131 keeps the seeds of different rounds apart:
            // seed 2 with complexity 3 gives 265. The trace shows this final number, so a failing
            // draw can be repeated.
            vnSrand(seed * 131 + unsigned(o.complexity));
            SCOPED_TRACE(testing::Message() << "seed " << seed * 131 + unsigned(o.complexity)
                                            << " complexity " << o.complexity << " graph " << o.provideGraph);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 139);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());

            // The line as the question gives it.
            const MMathList text = q->getQuestion();
            double a = 0, b = 0, c = 0;
            if (o.complexity == 0) {
                ASSERT_EQ(text.count(), 7);
                double p = 0, r = 0;
                ASSERT_EQ(text[2]->getType(), MMathObject::expressionType);
                ASSERT_TRUE(static_cast<const MExpression*>(text[2]->getObject())->asDecimal(p, 0, 0));
                ASSERT_TRUE(static_cast<const MExpression*>(text[6]->getObject())->asDecimal(r, 0, 0));
                // Neither intercept may be zero, as x/p + y/r = 1 divides by both. Multiplied by p
                // * r it reads r*x + p*y = p*r, so intercepts 3 and -2 give -2x + 3y = -6, the
                // same line as 2x - 3y = 6.
                ASSERT_NE(p, 0);
                ASSERT_NE(r, 0);
                EXPECT_LE(std::fabs(p), 5);
                EXPECT_LE(std::fabs(r), 5);
                // x/p + y/r = 1.
                a = r, b = p, c = p * r;
                EXPECT_EQ(id[1], 1);
                EXPECT_EQ(id[2], int(p * 1000));
                EXPECT_EQ(id[3], int(r * 1000));
            } else {
                ASSERT_EQ(text.count(), 1);
                ASSERT_EQ(text[0]->getType(), MMathObject::equationType);
                const auto* equation = static_cast<const MEquation*>(text[0]->getObject());
                ASSERT_TRUE(linearCoefficients(*equation, a, b, c));
                // The identity's coefficients name the same line.
                EXPECT_EQ(id[1], 2);
                // Cross products compare ratios without dividing, so a zero coefficient does no
                // harm and a common factor is allowed: 2, -3, 6 and 4, -6, 12 agree because 2 * -6
                // equals -3 * 4.
                EXPECT_NEAR(id[2] * b, id[3] * a, 1e-9);
                EXPECT_NEAR(id[2] * c, id[4] * a, 1e-9);
                EXPECT_NEAR(id[3] * c, id[4] * b, 1e-9);
                const QString shown = QString(equation->print()).remove(' ');
                // Complexity 2 shows the equation solved for y. A vertical line has no y term to
                // solve for, so it must start with x instead.
                if (o.complexity == 2)
                    EXPECT_TRUE(shown.startsWith(b == 0 ? "x=" : "y=")) << shown.toStdString();
            }

            MMathList answer;
            q->getAnswer(answer);
            MShape* figure = listShape(answer);
            ASSERT_NE(figure, nullptr);
            const std::vector<MPoint> points = linePointsInGraphUnits(*figure, 1872, 0xFF0000);
            ASSERT_GE(points.size(), 2u);
            // A pixel of the small plane, in graph units.
            const double pixel = 12.0 / 1872 * 15;
            // Dividing by this length turns a*x + b*y - c into a true distance from the line,
            // whatever factor the coefficients carry. The limit above works out at about 0.096
            // graph units.
            const double norm = std::hypot(a, b);
            for (const MPoint& p : points)
                ASSERT_LE(std::fabs(a * p.x + b * p.y - c) / norm, pixel) << p.x << " " << p.y;
            if (o.provideGraph) {
                ASSERT_NE(q->getAnswerShape(), nullptr);
                auto* overlay = dynamic_cast<MShape*>(q->getAnswerShape());
                ASSERT_NE(overlay, nullptr);
                // The overlay is measured on its own side of 2880 but held to the small plane's
                // limit, which is a little wider than the 0.0625 units a pixel takes here.
                const std::vector<MPoint> red = linePointsInGraphUnits(*overlay, 2880, 255);
                ASSERT_GE(red.size(), 2u);
                for (const MPoint& p : red)
                    ASSERT_LE(std::fabs(a * p.x + b * p.y - c) / norm, pixel);
            }
            EXPECT_TRUE(choicesNonEmptyAndDistinct(shownChoices(*q, 5)));
            EXPECT_EQ(shownChoices(*q, 5).size(), 5u);
            const int index = q->getAnswerIndex();
            // This must stop the test before the index is used, because a negative value cast to
            // size_t would reach far past the end of the choices.
            ASSERT_GE(index, 0);
            EXPECT_TRUE(shownChoices(*q, 5)[size_t(index)] == answer);
        }
    }
}

TEST(MGraphLineOptions, DialogPresetsAndForm)
{
    MGraphLineGenerator set;
    MGraphLineOptions& dialog = *set.getDialog();
    // An unusual quantity is set so that the loop below can show that the presets leave it alone.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    auto* provide = dialog.findChild<QCheckBox*>("IDC_PROVIDEGRAPH");
    ASSERT_NE(provide, nullptr);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_TRUE(provide->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_STANDARDFORM")->isChecked());

    // The type and the graph box are moved away from their starting state first. The presets must
    // then change the complexity and nothing else that is checked here.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    provide->click();
    EXPECT_EQ(dialog.m_options.provideGraph, 0);
    const struct
    {
        const char* name;
        void (MGraphLineOptions::*click)();
        const char* button;
        int complexity;
    } rows[] = {
        {"easy", &MGraphLineOptions::onEasyClicked, "IDC_INTERCEPTS", 0},
        {"medium", &MGraphLineOptions::onMediumClicked, "IDC_SLOPEINTERCEPT", 2},
        {"hard", &MGraphLineOptions::onHardClicked, "IDC_RANDOM", 3},
    };
    // Member pointers let one loop press all three presets on the same dialog, so each row also
    // starts from the state the row before it left.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.provideGraph, 0);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.button)->isChecked());
        EXPECT_FALSE(provide->isChecked());
        EXPECT_EQ(dialog.m_quantity, 7);
    }

    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "IDC_PROVIDEGRAPH", "groupBox_Complexity",
                                             "IDC_INTERCEPTS",   "IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT",
                                             "IDC_RANDOM",       "directions"};
    vn::topicform::expectForm<Ui_MGraphLineOptions>("MGraphLineOptions", "Graphing Lines", nodes,
                                                    [] { return new MGraphLineOptions; });
}

// A copy of a set must draw the same questions as the set itself from the same seeds. The second
// half renders a page for each complexity, with and without answers.
TEST(MGraphLineGenerator, WorkerCopyAndSampleSheets)
{
    for (int complexity = 0; complexity <= 3; ++complexity) {
        SCOPED_TRACE(complexity);
        MGraphLineGenerator set;
        // The remainder alternates the question type, so complexities 0 and 2 are free response
        // and 1 and 3 multiple choice.
        set.m_options = GraphLineGeneratorOptions{complexity % 2, 1, complexity};
        set.transferOptionsToDialog();
        std::unique_ptr<MGraphLineGenerator> copy(static_cast<MGraphLineGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }
    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MGraphLineGenerator;
            sheet->m_options = GraphLineGeneratorOptions{complexity % 2, complexity < 2 ? 1 : 0, complexity};
            // The type follows the same remainder as the options above, so the two agree. The page
            // names differ by complexity and by key, as in graph-line-2 and graph-line-2-key.
            sheet->setType(complexity % 2 ? 8 : 9);
            sheet->m_answersShown = shown;
            const QImage page = renderTopicSampleSheet(
                sheet, 6, 29, QStringLiteral("graph-line-%1%2").arg(complexity).arg(shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}
