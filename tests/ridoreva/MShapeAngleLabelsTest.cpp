/*
 * Checks where MShape puts labels beside points, at vertices, inside angles and under a figure,
 * and what those labels say. Placement tests compare anchors or measured boxes with distances
 * worked out by hand. Text tests read a label's printed content through labelText, or evaluate its
 * expression to recover the coefficient drawn. Labels with expressions depend on random draws, so
 * the tests seed the generator with vnSrand first.
 */
#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The arms lie along the positive axes, so the bisector is the line x = y, and the smallest x and
// y of a label's box are its gaps from the two arms.
const MAngle rightAngle(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0);

TEST(AngleLabels, PlacementModesBesidePointsAndVertices)
{
    MShape shape;
    const MLabel letter = geoLabel(CString("P"), 12, 0);
    MLabel* flow = shape.labelPoint(letter, MPoint(100, 100), MVector(0, 5), 0, '1', "P Label");
    // A distance of 0 still leaves 10 units, and the direction's length of 5 does not scale them:
    // y is 100 + 10.
    EXPECT_EQ(flow->m_anchor, MPoint(100, 110));
    EXPECT_EQ(flow->m_textAlign, 128);
    EXPECT_EQ(flow->getName(), CString("P Label"));
    EXPECT_EQ(letter.getName(), CString("")) << "the label given is copied, not changed";

    // Half the diagonal is the farthest a centred box reaches from its middle. Modes '-' and '2'
    // add it to the distance asked for plus 10, so 20 becomes half + 30.
    const double half = std::hypot(letter.getSize().cx, letter.getSize().cy) / 2;
    MLabel* centred = shape.labelPoint(letter, MPoint(0, 0), MVector(1, 0), 20, '-', "");
    EXPECT_EQ(centred->m_textAlign, 68);
    EXPECT_NEAR(centred->m_anchor.x, half + 30, 1e-9);
    MLabel* kept = shape.labelPoint(letter, MPoint(0, 0), MVector(0, -1), 20, '2', "");
    EXPECT_NEAR(kept->m_anchor.y, -(half + 30), 1e-9);
    EXPECT_EQ(kept->m_alignmentVector, MVector(0, -1));

    // A square's vertex is named outside the square, 60 from the corner along the diagonal.
    MLabel* vertex =
        shape.labelAngleVertex(letter, MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 50, '1', "V", 0);
    EXPECT_NEAR(vertex->m_anchor.x, -60 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(vertex->m_anchor.y, -60 / std::sqrt(2.0), 1e-9);
}

TEST(AngleLabels, InsideAnglesOnTheBisectorOrNearestTheVertex)
{
    MShape shape;
    const MLabel measure = geoLabel(CString("x"), 12, 0);
    MLabel* plain = shape.labelInsideAngle(measure, rightAngle, 20, '1', "", 0);
    // The distance 20 puts the anchor 70 from the vertex. The same call with a last argument of 1
    // puts it at 200.
    EXPECT_NEAR(dist(plain->m_anchor, MPoint(0, 0)), 70, 1e-9);
    EXPECT_NEAR(plain->m_anchor.x, plain->m_anchor.y, 1e-9);
    MLabel* arced = shape.labelInsideAngle(measure, rightAngle, 20, '1', "", 1);
    EXPECT_NEAR(dist(arced->m_anchor, MPoint(0, 0)), 200, 1e-9);

    // Nearest the vertex: the typeset box ('<') or the inked box ('A') lies inside the angle, touching
    // both arms.
    for (int mode : {'<', 'A'}) {
        SCOPED_TRACE(char(mode));
        MLabel* fitted = shape.labelInsideAngle(measure, rightAngle, 0, mode, "", 0);
        EXPECT_EQ(fitted->m_textAlign, 68);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        // The last argument selects the inked box instead of the typeset one, matching the mode
        // under test. The ink is expected 10 units off both arms, the typeset box right against
        // them.
        ASSERT_TRUE(fitted->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, mode == 'A'));
        const int clearance = mode == 'A' ? 10 : 0;
        EXPECT_NEAR(minX, clearance, 3);
        EXPECT_NEAR(minY, clearance, 3);
    }
}

CString labelText(const MLabel& label)
{
    return label.m_content.print();
}

TEST(AngleLabels, MeasuresRoundToTheStepOrBecomeBrackets)
{
    struct Row
    {
        const char* name;
        double measure;
        double step;
        const char* text;
    };
    // The measure is divided by the step, rounded and multiplied back: 47 / 5 = 9.4 gives 9 steps,
    // or 45, while 47.5 / 5 = 9.5 gives 10 steps, or 50. The text follows the measure passed in,
    // although the angle drawn is a right angle.
    const Row rows[] = {
        {"47 to a step of 5", 47, 5, "45"},
        {"47.5 rounds away from zero", 47.5, 5, "50"},
        {"no step keeps the value", 33, 0, "33"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        MLabel* label = shape.labelAngleWithMeasure(rightAngle, row.measure, row.step, 1);
        ASSERT_NE(label, nullptr);
        EXPECT_NE(labelText(*label).Find(row.text), -1) << labelText(*label);
        // These two bytes are the degree sign in UTF-8.
        EXPECT_NE(labelText(*label).Find("\xC2\xB0"), -1);
    }

    const MAngle almostRight(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000) + MVector(7, 0), 0);
    ASSERT_NEAR(almostRight.getMeasure(), 89.6, 0.05);
    MShape bracketed;
    // A measure of 0 stands for the angle's own, here about 89.6, which rounds to 90 with a step
    // of 1. A bracket is then added in place of a label, so the result is null even though the
    // shape gained an element. Callers must allow for that.
    EXPECT_EQ(bracketed.labelAngleWithMeasure(almostRight, 0, 1, 1), nullptr);
    ASSERT_EQ(bracketed.count(), 1);
    auto* bracket = dynamic_cast<MShape*>(bracketed.getElement(0));
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->getElement(0)->m_style.getColorRef(), 255u);
    MShape written;
    // With a last argument of 0 the rounded right angle is written out as a number.
    MLabel* ninety = written.labelAngleWithMeasure(almostRight, 0, 1, 0);
    ASSERT_NE(ninety, nullptr);
    EXPECT_NE(labelText(*ninety).Find("90"), -1);
}

// The coefficients drawn over many seeds for an angle labelled with an expression.
std::set<int> coefficientsDrawn(int target, int value)
{
    std::set<int> coefficients;
    const MAngle angle(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 0) + MVector(double(target)) * 1000, 0);
    // One fixed seed per round makes the draws repeatable, and 300 rounds are enough for each
    // possible coefficient to turn up, as the callers compare the whole set.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        MShape shape;
        MLabel* label = shape.labelAngleWithExpression(angle, MExpression("x"), value, 0, 1, target, 1);
        const QList<MExpression*> expressions = label->collectExpressions();
        double at = 0;
        double next = 0;
        // The expression is linear in x, so its growth from value to value + 1 is the coefficient.
        // For target 60 and value 3, 19x + 3 gives 60 and then 79, hence 19.
        if (expressions.size() == 1 && expressions[0]->asDecimal(at, 'x', value) &&
            expressions[0]->asDecimal(next, 'x', value + 1)) {
            EXPECT_DOUBLE_EQ(at, target);
            coefficients.insert(int(std::lround(next - at)));
        }
    }
    return coefficients;
}

TEST(AngleLabels, ExpressionSpreadFollowsTheTargetAndTheValue)
{
    // Coefficients lie within spread / 8 of target / value.
    EXPECT_EQ(coefficientsDrawn(60, 3), (std::set<int>{19, 20, 21})) << "spread 15";
    EXPECT_EQ(coefficientsDrawn(60, 20), (std::set<int>{3})) << "spread raised to 5";
    EXPECT_EQ(coefficientsDrawn(150, 1), (std::set<int>{147, 148, 149, 150, 151, 152, 153})) << "spread 25";
}

TEST(AngleLabels, SeveralAnglesShareOneVariable)
{
    vnSrand(5);
    MShape shape;
    const MAngle first(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0);
    const MAngle second(MPoint(0, 1000), MPoint(0, 0), MPoint(-1000, 0), 0);
    ASSERT_TRUE(shape.labelAnglesWithExpressions(first, second, MExpression("x"), 4, 0, 0, MExpression(0), 90,
                                                 90, 1, 1));
    // The first part stays numeric: a right angle gets its bracket, the other an expression label.
    EXPECT_EQ(shape.findElementsByType<MLabel>().size(), 1);
    // Two segments make up the one bracket.
    EXPECT_EQ(shape.findElementsByType<MSimpleLineSegment>().size(), 2);
    EXPECT_EQ(labelText(*shape.findElementsByType<MLabel>().first()).Find("\xC2\xB0"), -1);

    MShape bottom;
    bottom.addElement(new MSimpleLineSegment(0, -500, 300, 200, ""));
    MLabel* caption = bottom.addToBottomLeft(MMathList(MMathObject("note")), 0, 100, "caption");
    ASSERT_NE(caption, nullptr);
    // The caption hangs 100 below the lowest point of the figure: -500 - 100 = -600.
    EXPECT_EQ(caption->m_anchor, MPoint(0, -600));
    EXPECT_EQ(caption->m_textAlign, 9);
    EXPECT_EQ(MShape().addToBottomLeft(MMathList(), 0, 0, ""), nullptr);
}

} // namespace
