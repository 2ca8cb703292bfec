/*
 * Generates seeded slope questions, works the slope out again from what each question shows, and
 * compares it with the answer and the choices. A test sets the options, calls
 * transferOptionsToDialog so that generator and dialog agree, seeds the draw and takes over the
 * question that generate returns. The helpers read numbers back out of math lists, equations and
 * drawn lines, so the population test does not lean on the generator's own answer. The other tests
 * pin down the archive layout, the texts that follow from the options, the dialog's enabling rules
 * and presets, worker copies and rendered sheets.
 */
#include "topics/coordinate/MSlopeGenerator.h"
#include "topics/coordinate/MSlopeOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using SlopeGeneratorOptions = MSlopeGenerator::Options;

// Spaces are dropped so that a fraction compares equal to "2/3" however its bar is spaced in the
// list text.
QString slopeText(const MMathList& list)
{
    return listText(list).remove(' ');
}

// The value of left - right of the equation at (x, y).
bool equationValueAt(const MEquation& equation, double x, double y, double& out)
{
    // The difference is a new expression, so the substitution below leaves the question's equation
    // as it was. The cast to long drops any fraction of x, so callers must pass a whole x, as they
    // do with 0 and 1; y goes in as a decimal.
    MExpression f = equation.m_left - equation.m_right;
    f.substitute('x', MExpression(long(x)), 0);
    return f.asDecimal(out, 'y', y);
}

// The number a choice shows, or false for the text "Undefined" and anything not a number.
bool choiceValue(const MMathList& choice, double& value)
{
    // The type test comes before the cast below, which is unchecked. A choice made of several
    // objects counts as no number, even if one of them is.
    if (choice.count() != 1 || !choice[0] || choice[0]->getType() != MMathObject::expressionType)
        return false;
    return static_cast<const MExpression*>(choice[0]->getObject())->asDecimal(value, 0, 0);
}

// The grid points of the window the drawn line (the polyline with arrows, not a grid line or an axis) passes
// through, in graph units.
std::vector<MPoint> slopeDrawnGridPoints(const MShape& figure, const MRidorevaGraph& plane)
{
    // Candidates are the whole points from -5 to 5 in x and y, and one counts as hit within 0.001
    // graph units. They are tried with x rising and y rising within each x, so for a straight line
    // the first and last entries are its two outermost grid points. A point shared by two segments
    // is entered once.
    std::vector<MPoint> out;
    for (const MSimplePolyLine* line : figure.findElementsByType<MSimplePolyLine>()) {
        // Written as i + 1 < size because the size is unsigned: size - 1 would wrap for an empty
        // polyline. Fewer than two points give no segment.
        for (size_t i = 0; i + 1 < line->m_points.size(); ++i) {
            MPoint a = line->m_points[i], b = line->m_points[i + 1];
            a = plane.convertToGraphCoordinates(a);
            b = plane.convertToGraphCoordinates(b);
            for (int x = -5; x <= 5; ++x)
                for (int y = -5; y <= 5; ++y)
                    if (vn::shown::distanceToSegment(MPoint(x, y), a, b) < 1e-3 &&
                        std::find(out.begin(), out.end(), MPoint(x, y)) == out.end())
                        out.push_back(MPoint(x, y));
        }
    }
    return out;
}

} // namespace

TEST(MSlopeGenerator, ArchiveBytesRecordTextsAndTypeSwitch)
{
    MSlopeGenerator set;
    // Five little-endian ints: version 1, then type 0, form 1, points 1 and complexity 0, the
    // defaults of a new generator.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000010000000100000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MSlopeGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSlopeGenerator*>(made.get()), nullptr);
    EXPECT_EQ(set.m_directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.m_description, CString("Finding Slope"));

    // Dialog and archive order: type, form, points, complexity; values outside their ranges are clamped.
    set.m_options = SlopeGeneratorOptions{3, -2, 7, 9};
    // After the round trip the values 3, -2, 7 and 9 must read 1, 0, 1 and 4, each at the nearer
    // end of its range.
    QByteArray bytes;
    {
        // The block ends the archive's life before the bytes are read or changed.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MSlopeGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.m_options.questionType, 1);
    EXPECT_EQ(copy.m_options.equationForm, 0);
    EXPECT_EQ(copy.m_options.drawPoints, 1);
    EXPECT_EQ(copy.m_options.complexity, 4);
    // The dialog keeps options of its own, so loading has to reach both sets.
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 4);

    // The options take the last 20 bytes and begin with the version, so this byte is the low one
    // of that int. Setting it to 2 makes the archive one version newer than what the generator
    // writes.
    bytes[bytes.size() - 20] = 2;
    MSlopeGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // A refused archive must leave the defaults standing: 9 was stored for complexity and -2 for
    // the form, yet 0 and 1 are still there.
    EXPECT_EQ(refused.m_options.complexity, 0);
    EXPECT_EQ(refused.m_options.equationForm, 1);

    // Type 8 selects multiple choice and 10 gives free response. The dialog's copy must follow, or
    // its next use would bring the old type back.
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
}

TEST(MSlopeGenerator, ChoicesFromTheSlope)
{
    MSlopeGenerator set;
    // One over zero is how an undefined slope is handed to addChoices, which has to show it as the
    // text "Undefined".
    const MExpression undefined = MExpression(1L) / MExpression(0L);
    const struct
    {
        const char* name;
        MExpression slope;
        // The choices that must come first, in this order: the slope itself, then its sign and
        // reciprocal slips. For 2/3 these are -2/3, 3/2 and -3/2; for 1 the reciprocal is 1 again,
        // so only -1 is left. Whatever fills the list up to five is only required to differ.
        std::vector<QString> first;
    } rows[] = {
        {"two thirds", MExpression(2L) / MExpression(3L), {"2/3", "-2/3", "3/2", "-3/2"}},
        {"one", MExpression(1L), {"1", "-1"}},
        {"horizontal", MExpression(0L), {"0", "Undefined"}},
        {"vertical", undefined, {"Undefined", "0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            vnSrand(seed);
            MExpQuestion question;
            question.setNumChoices(5);
            set.addChoices(&question, row.slope);
            const auto shown = shownChoices(question, 5);
            ASSERT_EQ(shown.size(), 5u);
            for (size_t k = 0; k < row.first.size(); ++k)
                EXPECT_EQ(slopeText(shown[k]).toStdString(), row.first[k].toStdString()) << k;
            for (size_t i = 0; i < shown.size(); ++i)
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i] == shown[j]) << i << " " << j;
            // addChoices puts the right slope first, so the index is 0 here. Generated questions
            // may have it at any place from 0 to 4.
            EXPECT_EQ(question.getAnswerIndex(), 0);
        }
    }
}

// For each row of options, two points of the shown line are found, their rise over run is taken,
// and the result is turned for perpendicular questions. Answer and choices are then held against
// it.
TEST(MSlopeGenerator, Population)
{
    MSlopeGenerator set;
    const SlopeGeneratorOptions sets[] = {
        {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 1}, {1, 2, 1, 1}, {0, 0, 1, 2}, {1, 1, 0, 2},
        {0, 2, 0, 2}, {1, 0, 1, 3}, {0, 1, 0, 3}, {1, 2, 0, 3}, {0, 0, 0, 4}, {1, 1, 1, 4}, {0, 2, 1, 4},
    };
    for (const SlopeGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so that the expectations below follow the options the
        // generator really holds.
        const SlopeGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // The offset stays below 97, so a seed never runs into the next one's range: seed 1
            // with complexity 4 and form 2 gives 97 + 20 + 2 = 119, and seed 2 starts at 194.
            // Forms go up to 2, so steps of 5 keep the complexities apart as well.
            vnSrand(seed * 97 + unsigned(o.complexity) * 5 + unsigned(o.equationForm));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity << " form "
                                            << o.equationForm << " points " << o.drawPoints);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 442);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            if (o.questionType == 0) {
                // A written answer lower than the room under the question is printed in it; a taller one
                // beside the question (fractions once stood beside the plane, whole numbers below it).
                MMathList written;
                q->getAnswer(written);
                VnPainter measuring(VnPainter::MeasureTag{});
                CPoint at(0, 0);
                EXPECT_LT(written.PDOutput(&measuring, at, 1).height(), q->getSpaceTrailing())
                    << listText(written).toStdString();
            }

            // Rise over run of two grid points of what the question shows.
            const MMathList shown = q->getQuestion();
            // Each branch below must leave two different points here, because the slope is
            // computed from them whatever the question looked like.
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (o.complexity == 0) {
                ASSERT_EQ(shown.count(), 1);
                MShape* figure = listShape(shown);
                ASSERT_NE(figure, nullptr);
                // This plane only converts coordinates. Its window and its side of 1.4 * 1440 =
                // 2016 drawing units have to match the plane in the question, or the dots would
                // come out at wrong graph points.
                const MRidorevaGraph plane(-5, 5, -5, 5, 1.4 * 1440, 1.4 * 1440, 1, 1, 1, 0, "", 1, 1, 0);
                std::vector<MPoint> dots;
                for (int i = 0; i < figure->count(); ++i)
                    if (auto* dot = dynamic_cast<MPointElement*>(figure->getElement(i))) {
                        MPoint p = dot->m_point;
                        dots.push_back(plane.convertToGraphCoordinates(p));
                    }
                EXPECT_EQ(dots.size(), o.drawPoints ? 2u : 0u);
                // The count is tested again because EXPECT_EQ does not stop the test, and the code
                // below indexes two dots.
                if (o.drawPoints && dots.size() == 2) {
                    // Conversion leaves small rounding errors; rounding to the grid lets the
                    // identity be compared exactly.
                    x1 = std::round(dots[0].x), y1 = std::round(dots[0].y);
                    x2 = std::round(dots[1].x), y2 = std::round(dots[1].y);
                    for (double v : {x1, y1, x2, y2})
                        EXPECT_LE(std::fabs(v), 4);
                    // The dots lie on the line the identity names.
                    EXPECT_EQ(id[1] * x1 + id[2] * y1, id[3]);
                    // The identity holds a, b and c of ax + by = c. With 2, 1 and 4, the dots (0,
                    // 4) and (2, 0) both fit: 4 = 4 and 2 * 2 + 0 = 4.
                    EXPECT_EQ(id[1] * x2 + id[2] * y2, id[3]);
                } else {
                    // Without dots, two grid points the drawn line passes through.
                    std::vector<MPoint> crossings = slopeDrawnGridPoints(*figure, plane);
                    ASSERT_GE(crossings.size(), 2u);
                    x1 = crossings.front().x, y1 = crossings.front().y;
                    x2 = crossings.back().x, y2 = crossings.back().y;
                }
                EXPECT_EQ(set.m_directions, CString("Find the slope of each line."));
                EXPECT_EQ(q->m_directions, CString("Find the slope: "));
            } else if (o.complexity == 1) {
                const MOrderedPair* a = orderedPairAt(shown, 0);
                const MOrderedPair* b = orderedPairAt(shown, 2);
                ASSERT_TRUE(a && b);
                ASSERT_TRUE(a->m_x.asDecimal(x1, 0, 0) && a->m_y.asDecimal(y1, 0, 0));
                ASSERT_TRUE(b->m_x.asDecimal(x2, 0, 0) && b->m_y.asDecimal(y2, 0, 0));
                ASSERT_EQ(shown.count(), 3);
                EXPECT_EQ(QString(shown[1]->print()), QString(", "));
                // The identity keeps coordinates in thousandths, so that decimals survive as ints:
                // (1.5, -2) is stored as 1500 and -2000. The last two places stay 0 for this kind.
                EXPECT_EQ(std::vector<int>({id[1], id[2], id[3], id[4], id[5], id[6]}),
                          std::vector<int>({int(x1 * 1000), int(y1 * 1000), int(x2 * 1000), int(y2 * 1000), 0, 0}));
                for (double v : {x1, y1, x2, y2})
                    EXPECT_LE(std::fabs(v), 20);
                // The points may share one coordinate, for a flat or a vertical line, but not
                // both, since one point fixes no slope.
                EXPECT_FALSE(x1 == x2 && y1 == y2);
            } else {
                ASSERT_EQ(shown.count(), 1);
                ASSERT_EQ(shown[0]->getType(), MMathObject::equationType);
                const auto* equation = static_cast<const MEquation*>(shown[0]->getObject());
                // Three values are enough for a linear f. For y = 2x + 1, f is y - 2x - 1, so f00
                // = -1, fx = -2 and fy = 1. The line's points are then (0, 1) and (1, 3), with
                // slope 2, in whatever form the equation is written.
                double f00 = 0, f10 = 0, f01 = 0;
                ASSERT_TRUE(equationValueAt(*equation, 0, 0, f00) && equationValueAt(*equation, 1, 0, f10) &&
                            equationValueAt(*equation, 0, 1, f01));
                // f is linear: the points where it is 0, at x = 0 and x = 1, or on a vertical line.
                const double fx = f10 - f00;
                const double fy = f01 - f00;
                ASSERT_TRUE(fx != 0 || fy != 0);
                // Without a y term the line is vertical. Solving for y would divide by zero, so
                // two points at the same x are taken instead.
                if (fy == 0) {
                    x1 = x2 = -f00 / fx;
                    y1 = 0, y2 = 1;
                } else {
                    x1 = 0, y1 = -f00 / fy;
                    x2 = 1, y2 = -(f00 + fx) / fy;
                }
                // Slope-intercept form starts with y, except for a vertical line, which has no y
                // to solve for and is written as x = a number.
                if (o.equationForm == 1) {
                    EXPECT_TRUE(QString(equation->print()).startsWith(fy == 0 ? "x" : "y"));
                }
            }

            // The wanted slope: the line's own, or the perpendicular one.
            bool vertical = x1 == x2;
            double slope = vertical ? 0 : (y2 - y1) / (x2 - x1);
            // Perpendicular turns a vertical line's slope into 0, a flat line's into an undefined
            // one, and any other m into -1 / m, as 2 into -0.5. A parallel line keeps the slope,
            // so complexity 3 needs no step here.
            if (o.complexity == 4) {
                if (vertical) {
                    vertical = false;
                    slope = 0;
                } else if (std::fabs(slope) < 1e-12) {
                    vertical = true;
                } else {
                    slope = -1 / slope;
                }
            }
            MMathList answer;
            q->getAnswer(answer);
            double got = 0;
            if (vertical) {
                EXPECT_EQ(listText(answer), "Undefined");
            } else {
                ASSERT_TRUE(choiceValue(answer, got)) << listText(answer).toStdString();
                EXPECT_NEAR(got, slope, 1e-9);
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // Both bounds are asserted because the index is used on the five choices right after.
            ASSERT_GE(q->getAnswerIndex(), 0);
            ASSERT_LE(q->getAnswerIndex(), 4);
            EXPECT_TRUE(choices[size_t(q->getAnswerIndex())] == answer);
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
        }
    }
}

// The question carries the prompt and the set carries the heading for several questions, so the
// two differ in wording. Marked points change the description of a graph question only, and the
// equation's form is named only where an equation is shown.
TEST(MSlopeGenerator, DescriptionsByComplexityAndForm)
{
    MSlopeGenerator set;
    const struct
    {
        SlopeGeneratorOptions options;
        const char* prompt;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 1, 1, 0}, "Find the slope: ", "Find the slope of each line.",
         "Finding the Slope of a Line from a Graph with Points Labeled"},
        {{0, 1, 0, 0}, "Find the slope: ", "Find the slope of each line.", "Finding the Slope of a Line from a Graph"},
        {{0, 1, 1, 1}, "Find the slope of the line through the points: ",
         "Find the slope of the line through each pair of points.", "Finding Slope Given Two Points"},
        {{0, 0, 1, 2}, "Find the slope of the line: ", "Find the slope of each line.", "Finding Slope from Standard Form"},
        {{0, 1, 1, 2}, "Find the slope of the line: ", "Find the slope of each line.",
         "Finding Slope from Slope Intercept Form"},
        {{0, 2, 1, 2}, "Find the slope of the line: ", "Find the slope of each line.", "Finding Slope from Any Equation"},
        {{0, 0, 1, 3}, "Find the slope of a line parallel to: ", "Find the slope of a line parallel to each given line.",
         "Finding Slope from Parallel Line in Standard Form"},
        {{0, 1, 1, 3}, "Find the slope of a line parallel to: ", "Find the slope of a line parallel to each given line.",
         "Finding Slope from Parallel Line in Slope Intercept Form"},
        {{0, 2, 1, 3}, "Find the slope of a line parallel to: ", "Find the slope of a line parallel to each given line.",
         "Finding Slope from Parallel Line as Any Equation"},
        {{0, 0, 1, 4}, "Find the slope of a line perpendicular to: ",
         "Find the slope of a line perpendicular to each given line.",
         "Finding Slope from Perpendicular Line in Standard Form"},
        {{0, 1, 1, 4}, "Find the slope of a line perpendicular to: ",
         "Find the slope of a line perpendicular to each given line.",
         "Finding Slope from Perpendicular Line in Slope Intercept Form"},
        {{0, 2, 1, 4}, "Find the slope of a line perpendicular to: ",
         "Find the slope of a line perpendicular to each given line.",
         "Finding Slope from Perpendicular Line as Any Equation"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->m_directions, CString(row.prompt));
        EXPECT_EQ(set.m_directions, CString(row.directions));
        EXPECT_EQ(set.m_description, CString(row.description));
    }
}

TEST(MSlopeOptions, EnablingRulesAndPresets)
{
    MSlopeGenerator set;
    MSlopeOptions& dialog = *set.getDialog();
    // An odd quantity is set before the dialog opens, so that a preset which reset it would be
    // noticed.
    dialog.m_quantity = 6;
    dialog.openHeadless();
    auto* points = dialog.findChild<QCheckBox*>("IDC_DRAWPOINTS");
    auto* standard = dialog.findChild<QRadioButton*>("IDC_STANDARDFORM");
    auto* slopeIntercept = dialog.findChild<QRadioButton*>("IDC_SLOPEINTERCEPT");
    auto* any = dialog.findChild<QRadioButton*>("IDC_RANDOM");
    ASSERT_TRUE(points && standard && slopeIntercept && any);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_TRUE(slopeIntercept->isChecked());
    EXPECT_TRUE(points->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_GRAPH")->isChecked());
    EXPECT_TRUE(points->isEnabled());
    // Two separate tests, because one is not the opposite of the other: if only some of the three
    // buttons were enabled, both would be false.
    const auto formsEnabled = [&] { return standard->isEnabled() && slopeIntercept->isEnabled() && any->isEnabled(); };
    const auto formsDisabled = [&] {
        return !standard->isEnabled() && !slopeIntercept->isEnabled() && !any->isEnabled();
    };
    EXPECT_TRUE(formsDisabled());

    dialog.findChild<QRadioButton*>("IDC_POINTS")->click();
    EXPECT_EQ(dialog.m_options.complexity, 1);
    EXPECT_FALSE(points->isEnabled());
    EXPECT_TRUE(formsDisabled());
    for (const char* name : {"IDC_EQUATION", "IDC_PARALLEL", "IDC_PERPENDICULAR"}) {
        SCOPED_TRACE(name);
        dialog.findChild<QRadioButton*>(name)->click();
        EXPECT_TRUE(formsEnabled());
        EXPECT_FALSE(points->isEnabled());
        // A disabled box keeps its tick and its option, so going back to a graph question finds
        // the earlier setting again.
        EXPECT_TRUE(points->isChecked());
        EXPECT_EQ(dialog.m_options.drawPoints, 1);
    }
    // Perpendicular was clicked last in the loop, hence 4.
    EXPECT_EQ(dialog.m_options.complexity, 4);

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MSlopeOptions::*click)();
        SlopeGeneratorOptions expected;
    } rows[] = {
        {"easy", &MSlopeOptions::onEasyClicked, {1, 1, 1, 2}},
        {"medium", &MSlopeOptions::onMediumClicked, {1, 1, 0, 0}},
        {"hard", &MSlopeOptions::onHardClicked, {1, 2, 0, 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SlopeGeneratorOptions& o = dialog.m_options;
        // Multiple choice was clicked before the presets and must still hold after each of them.
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.equationForm, row.expected.equationForm);
        EXPECT_EQ(o.drawPoints, row.expected.drawPoints);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    // After Medium the samples are unmarked graphs.
    (dialog.*rows[1].click)();
    EXPECT_FALSE(points->isChecked());
    EXPECT_TRUE(points->isEnabled());
    // No transfer is called here: the preset's click alone has to carry the options through to the
    // generator's own texts.
    EXPECT_EQ(set.m_directions, CString("Find the slope of each line."));
    EXPECT_EQ(set.m_description, CString("Finding the Slope of a Line from a Graph"));

    for (const char* name : {"presetsGroup", "typeGroup", "groupBox_Options", "groupBox_Equation_Form",
                             "IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT", "IDC_RANDOM", "IDC_DRAWPOINTS",
                             "groupBox_Complexity", "IDC_GRAPH", "IDC_POINTS", "IDC_EQUATION", "IDC_PARALLEL",
                             "IDC_PERPENDICULAR", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
    EXPECT_EQ(dialog.windowTitle(), QString("Finding Slope"));
}

TEST(MSlopeGenerator, WorkerCopyAndSampleSheets)
{
    for (int complexity = 0; complexity <= 4; ++complexity) {
        SCOPED_TRACE(complexity);
        MSlopeGenerator set;
        // The one loop counter also varies type and form: complexity 4 runs with type 0 and form
        // 1, complexity 3 with type 1 and form 0.
        set.m_options = SlopeGeneratorOptions{complexity % 2, complexity % 3, 1, complexity};
        set.transferOptionsToDialog();
        std::unique_ptr<MSlopeGenerator> copy(static_cast<MSlopeGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        // Equal seeds must give equal question identities, which fails as soon as an option is
        // lost in the copy.
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }
    const SlopeGeneratorOptions sheets[] = {{0, 1, 1, 0}, {1, 1, 0, 0}, {0, 1, 1, 1}, {1, 0, 1, 2}, {0, 2, 1, 3}, {1, 1, 1, 4}};
    for (size_t k = 0; k < std::size(sheets); ++k) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MSlopeGenerator;
            sheet->m_options = sheets[k];
            // The type is set after the options, in agreement with them: 8 for multiple choice, 9
            // for free response.
            sheet->setType(sheets[k].questionType == 1 ? 8 : 9);
            sheet->m_answersShown = shown;
            const QImage page = renderTopicSampleSheet(
                sheet, 10, 23, QStringLiteral("slope-%1%2").arg(k).arg(shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}
