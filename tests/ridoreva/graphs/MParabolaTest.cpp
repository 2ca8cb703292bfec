/*
 * Builds parabolas from vertices, expressions, points and intercepts and compares their features,
 * drawn arcs and stored bytes with values worked by hand. Coefficients are listed in the order
 * x^2, x, y^2, y, constant, for a relation whose left side equals 0. Much of the checking rests on
 * one sample, y = 2(x - 1)^2 - 8, which upward() makes afresh for each caller, so altering it in
 * one place cannot leak into another. Drawing tests hand the parabola a graph, take the resulting
 * cubic and convert its end points back to graph coordinates. Random tests seed the generator
 * first, so a failing seed can be run again.
 */
#include "ridoreva/graphs/MParabola.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MNumericMatrix.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

void expectParabolaPairIs(const MOrderedPair& actual, const char* x, const char* y)
{
    EXPECT_TRUE(actual.m_x == MExpression(x) && actual.m_y == MExpression(y))
        << "(" << conicText(actual.m_x) << ", " << conicText(actual.m_y) << ") instead of (" << x << ", " << y
        << ")";
}

void expectEquationIs(const MEquation& actual, const char* left, const char* right)
{
    EXPECT_TRUE(actual.m_left == MExpression(left) && actual.m_right == MExpression(right))
        << conicText(actual.m_left) << " = " << conicText(actual.m_right);
}

// The parabola y = 2(x - 1)^2 - 8, or 2x^2 - 4x - 6 when expanded. The last argument chooses the
// direction: 1 makes y a function of x, 0 makes x a function of y.
MParabola upward()
{
    return MParabola(pairOf("1", "-8"), MExpression(2), 1);
}

// The drawn arc of the parabola: the figure's one cubic, in twips.
std::vector<MPoint> arcOf(MShape* drawn)
{
    // A null shape or one of another type leaves the vector empty, so callers assert a size of 4
    // before they index it. Entries 0 and 3 are the ends of the arc, 1 and 2 the inner control
    // points.
    auto* figure = dynamic_cast<MBezierFigure*>(drawn);
    std::vector<MPoint> points;
    if (figure && figure->simpleBezierFigure())
        figure->simpleBezierFigure()->getActivePointArray(points);
    return points;
}

} // namespace

TEST(MNumericMatrix, SmallDeterminants)
{
    // Entries are given row by row: 1 * 4 - 2 * 3 = -2.
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(1, 2, 3, 4), -2);
    // Expanding along the first row gives 2 * (3 - 2) - 0 + 1 * (1 - 3) = 0, a singular matrix
    // without a zero row or equal rows.
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(2, 0, 1, 1, 3, 2, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(1, 0, 0, 0, 2, 0, 0, 0, 3), 6);
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(0, 1, 1, 1, 1, 1, 4, 2, 1), 1);
}

TEST(MParabola, VertexBuilderGivesEveryFeatureOfAnUpwardParabola)
{
    MParabola parabola = upward();
    ASSERT_TRUE(parabola.isValid());
    // Read as -2x^2 + 4x + y + 6 = 0, which is y = 2x^2 - 4x - 6 with everything moved to one
    // side.
    expectCoefficients(parabola, {-2, 4, 0, 1, 6, 0});
    expectParabolaPairIs(parabola.getVertex(), "1", "-8");
    // The distance is 1 / (4a) with a = 2, so 1/8. The focus lies that far above the vertex, at -8
    // + 1/8 = -63/8, and the directrix that far below, at -65/8. The latus rectum is four times
    // the distance, 1/2.
    EXPECT_TRUE(parabola.getFocusVertexDistance() == MExpression("1/8"));
    expectParabolaPairIs(parabola.getFocus(), "1", "-63/8");
    expectEquationIs(parabola.getDirectrix(), "y", "-65/8");
    expectEquationIs(parabola.getAxisOfSymmetry(), "x", "1");
    EXPECT_TRUE(parabola.getLengthOfLatusRectum() == MExpression("1/2"));
    // The curve meets the y axis at x = 0, where 2 * 1 - 8 = -6.
    EXPECT_TRUE(parabola.getInterceptOnParallelAxis() == MExpression(-6));
    MExpression r1;
    MExpression r2;
    ASSERT_EQ(parabola.getInterceptsOnPerpendicularAxis(r1, r2), 2);
    // The order of the two intercepts is left open, so either arrangement of -1 and 3 passes.
    EXPECT_TRUE((r1 == MExpression(-1) && r2 == MExpression(3)) ||
                (r1 == MExpression(3) && r2 == MExpression(-1)))
        << conicText(r1) << ", " << conicText(r2);
    EXPECT_TRUE(parabola.getExtremeValue() == MExpression(-8));
    EXPECT_EQ(text(parabola.nameTypeOfExtreme()), "Min");
    EXPECT_EQ(text(parabola.getDirectionOfOpening()), "Up");
    EXPECT_TRUE(parabola.opensUpDown());
    EXPECT_FALSE(parabola.opensLeftRight());
    EXPECT_EQ(text(parabola.getConicSectionName()), "Parabola");
    EXPECT_TRUE(parabola.getEccentricity() == g_ExpNum_1);

    expectEquationIs(parabola.getStandardForm(), "y", "2x^2-4x-6");
    const MEquation factored = parabola.getFactoredForm();
    EXPECT_TRUE(factored.m_right == MExpression("2(x-3)(x+1)")) << conicText(factored.m_right);
    const MEquation vertexForm = parabola.getVertexForm();
    EXPECT_TRUE(vertexForm.m_right == MExpression("2(x-1)^2-8")) << conicText(vertexForm.m_right);
    EXPECT_TRUE(parabola.getTypicalEquation() == vertexForm);
    // The squared term stands alone on the right, so the left side is y + 8 divided by the leading
    // coefficient 2.
    const MEquation transformational = parabola.getTransformationalForm();
    EXPECT_TRUE(transformational.m_left == MExpression("(1/2)(y+8)")) << conicText(transformational.m_left);
    EXPECT_TRUE(transformational.m_right == MExpression("(x-1)^2")) << conicText(transformational.m_right);

    EXPECT_DOUBLE_EQ(parabola.computeYValue(3.0), 0);
    EXPECT_TRUE(parabola.computeYValue(MExpression("1/2")) == MExpression("-15/2"));
    double x1 = 0;
    double x2 = 0;
    // Setting 2(x - 1)^2 - 8 = 10 gives (x - 1)^2 = 9, so x is 4 or -2. Taking the larger and
    // smaller value makes the order of the outputs irrelevant.
    EXPECT_EQ(parabola.calculateXValues(10, x1, x2), 2);
    EXPECT_DOUBLE_EQ(std::max(x1, x2), 4);
    EXPECT_DOUBLE_EQ(std::min(x1, x2), -2);
}

TEST(MParabola, HorizontalParabolaOpensLeft)
{
    // This is x = -(y - 3)^2 + 2, or x + y^2 - 6y + 7 = 0 in coefficient form.
    MParabola parabola(pairOf("2", "3"), MExpression(-1), 0);
    expectCoefficients(parabola, {0, 1, 1, -6, 7, 0});
    expectParabolaPairIs(parabola.getVertex(), "2", "3");
    EXPECT_EQ(text(parabola.getDirectionOfOpening()), "Left");
    // The distance keeps the sign of the leading coefficient: 1 / (4 * -1) = -1/4. Adding it to
    // the vertex's x of 2 puts the focus at 7/4, and subtracting it puts the directrix at 9/4. An
    // absolute value here would swap the two.
    EXPECT_TRUE(parabola.getFocusVertexDistance() == MExpression("-1/4"));
    expectParabolaPairIs(parabola.getFocus(), "7/4", "3");
    expectEquationIs(parabola.getDirectrix(), "x", "9/4");
    expectEquationIs(parabola.getAxisOfSymmetry(), "y", "3");
    EXPECT_TRUE(parabola.getExtremeValue() == MExpression(2));
    EXPECT_EQ(text(parabola.nameTypeOfExtreme()), "Max");
    expectEquationIs(parabola.getStandardForm(), "x", "-y^2+6y-7");
    EXPECT_DOUBLE_EQ(parabola.computeXValue(3.0), 2);
    EXPECT_TRUE(parabola.computeXValue(MExpression(4)) == MExpression(1));
    double y1 = 0;
    double y2 = 0;
    // At x = 1, (y - 3)^2 = 1, so y is 2 or 4.
    EXPECT_EQ(parabola.calculateYValues(1, y1, y2), 2);
    EXPECT_DOUBLE_EQ(std::max(y1, y2), 4);
}

TEST(MParabola, OtherBuildersAndTheirFailures)
{
    MParabola fromExpression(MExpression("x^2-4"));
    ASSERT_TRUE(fromExpression.isValid());
    expectCoefficients(fromExpression, {-1, 0, 0, 1, 4, 0});
    // The outputs start at 7 to show that they are left untouched when there are no real
    // intercepts, as for x^2 + 1.
    MExpression r1("7");
    MExpression r2("7");
    EXPECT_EQ(MParabola(MExpression("x^2+1")).getInterceptsOnPerpendicularAxis(r1, r2), 0);
    EXPECT_TRUE(r1 == MExpression(7) && r2 == MExpression(7));

    // Refused in turn for a second variable, a degree above two, a variable other than x or y, and
    // a missing square. The parabola must stay invalid after each refusal.
    const char* refused[] = {"x^2+y", "x^3", "z^2", "x"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        MParabola parabola;
        EXPECT_FALSE(parabola.createParabola(MExpression(text)));
        EXPECT_FALSE(parabola.isValid());
    }
    // An expression in y describes x as a function of y, here x - 2y^2 + 3y = 0, so the direction
    // follows from the variable and needs no flag.
    MParabola inY(MExpression("2y^2-3y"));
    expectCoefficients(inY, {0, 1, -2, 3, 0, 0});
    // A lone quotient and fractions spread over the terms.
    expectCoefficients(MParabola(MExpression("x^2/10")), {-1, 0, 0, 10, 0, 0});
    // Fractions are cleared by the common denominator 6: y = 2x^2/3 - x/2 + 1 becomes -4x^2 + 3x +
    // 6y - 6 = 0.
    expectCoefficients(MParabola(MExpression("2x^2/3-x/2+1")), {-4, 3, 0, 6, -6, 0});

    MParabola threePoints;
    // The points lie on y = x^2 + 1, stored as x^2 - y + 1 = 0. The signs are opposite to those
    // from the expression builder, where y has a positive coefficient. Both describe the same kind
    // of curve, so code reading coefficients must not rely on a sign.
    ASSERT_TRUE(threePoints.createParabola(MPoint(0, 1), MPoint(1, 2), MPoint(2, 5)));
    expectCoefficients(threePoints, {1, 0, 0, -1, 1, 0});
    // Two points share x = 0, so no function of x passes through them. The failed call must leave
    // the earlier coefficients as they were.
    EXPECT_FALSE(threePoints.createParabola(MPoint(0, 1), MPoint(0, 2), MPoint(1, 3)));
    expectCoefficients(threePoints, {1, 0, 0, -1, 1, 0});
    MParabola collinear;
    // Points on the line y = x have distinct x values, so the builder succeeds, but the x^2
    // coefficient is 0 and the result is no parabola. Callers therefore need isValid() as well as
    // the return value.
    EXPECT_TRUE(collinear.createParabola(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2)));
    EXPECT_FALSE(collinear.isValid());

    MParabola vertexAndPoint;
    // The leading coefficient comes from the second point: (6 - 2) / (3 - 1)^2 = 1. That gives y =
    // (x - 1)^2 + 2 = x^2 - 2x + 3.
    ASSERT_TRUE(vertexAndPoint.createParabola(MPoint(1, 2), MPoint(3, 6)));
    expectCoefficients(vertexAndPoint, {1, -2, 0, -1, 3, 0});
    // A point straight above the vertex would mean dividing by (1 - 1)^2 = 0, so it is refused.
    EXPECT_FALSE(vertexAndPoint.createParabola(MPoint(1, 2), MPoint(1, 6)));

    // Intercepts 3 and -1 with leading coefficient 2 give 2(x - 3)(x + 1), the same curve as
    // upward().
    MParabola intercepts(3L, -1L, MExpression(2), 1);
    expectCoefficients(intercepts, {-2, 4, 0, 1, 6, 0});
    // With direction 0 the intercepts lie on the y axis: x = (y - 1)(y - 2) = y^2 - 3y + 2.
    expectCoefficients(MParabola(MExpression(1), MExpression(2), MExpression(1), 0), {0, 1, -1, 3, -2, 0});
    expectCoefficients(MParabola(MPoint(1, -8), MExpression(2), 1), {-2, 4, 0, 1, 6, 0});

    // A leading coefficient of 0 leaves no square, and the vertex then reads as (0, 0), not as the
    // (1, 2) that was passed in.
    MParabola zero(pairOf("1", "2"), MExpression(0), 1);
    EXPECT_FALSE(zero.isValid());
    expectParabolaPairIs(zero.getVertex(), "0", "0");
}

TEST(MParabola, InvalidParabolaAnswersWithZeroResults)
{
    MParabola empty;
    EXPECT_FALSE(empty.isValid());
    // The eccentricity is 1 even without coefficients, unlike the lengths and equations below,
    // which fall back to 0.
    EXPECT_TRUE(empty.getEccentricity() == g_ExpNum_1);
    EXPECT_EQ(text(empty.getDirectionOfOpening()), "Invalid Parabola");
    EXPECT_EQ(text(empty.nameTypeOfExtreme()), "Error 703");
    expectParabolaPairIs(empty.getFocus(), "0", "0");
    EXPECT_TRUE(empty.getLengthOfLatusRectum() == g_ExpNum_0);
    expectEquationIs(empty.getDirectrix(), "0", "0");
    expectEquationIs(empty.getVertexForm(), "0", "0");
    expectEquationIs(empty.getFactoredForm(), "0", "0");
    expectEquationIs(empty.getTransformationalForm(), "0", "0");
    MExpression r1;
    MExpression r2;
    EXPECT_EQ(empty.getInterceptsOnPerpendicularAxis(r1, r2), 0);
    double x1 = 0;
    double x2 = 0;
    EXPECT_EQ(empty.calculateXValues(1, x1, x2), 0);
    EXPECT_FALSE(empty.willFitOnGraph(10));
    EXPECT_EQ(empty.drawOnGraph(1440.0), nullptr);
    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    EXPECT_EQ(empty.drawOnGraph(&plane), nullptr);
    EXPECT_EQ(empty.addVertexToGraph(&plane, 1, 0), nullptr);
    EXPECT_EQ(empty.addDirectrixToGraph(&plane, 1, 0), nullptr);
    EXPECT_TRUE(empty.getPointOnParabola(1, 1) == MOrderedPair());

    // Two lines or none: valid, but there is no curve to draw or fit.
    const MParabola degenerate[] = {
        MParabola(MExpression(1), MExpression(0), MExpression(0), MExpression(0), MExpression(-4)),
        MParabola(MExpression(0), MExpression(0), MExpression(1), MExpression(2), MExpression(-4))};
    // The first relation is x^2 - 4 = 0, the pair of lines x = 2 and x = -2. The second is y^2 +
    // 2y - 4 = 0, also two parallel lines. Both have a square, so isValid() accepts them, but
    // without a linear term in the other variable there is no curve.
    for (MParabola parabola : degenerate) {
        EXPECT_TRUE(parabola.isValid());
        EXPECT_FALSE(parabola.willFitOnGraph(10));
        EXPECT_EQ(parabola.drawOnGraph(1440.0), nullptr);
        EXPECT_EQ(parabola.drawOnGraph(&plane), nullptr);
    }
    // A fresh graph with the same window gives the expected count, so this shows that none of the
    // refused calls left an element behind on the plane.
    EXPECT_EQ(plane.count(), MRidorevaGraph(-10, 10, -10, 10, 2880, 2880, CString(), 0).count());
}

TEST(MParabola, ArcThroughTheWindowEdge)
{
    MParabola parabola = upward();
    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    MShape* drawn = parabola.drawOnGraph(&plane);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(text(drawn->getName()), "Parabola Group");
    const std::vector<MPoint> arc = arcOf(drawn);
    ASSERT_EQ(arc.size(), 4u);
    MPoint start = arc[0];
    MPoint end = arc[3];
    start = plane.convertToGraphCoordinates(start);
    end = plane.convertToGraphCoordinates(end);
    // The curve leaves the window through the top edge: 2(x - 1)^2 - 8 = 10 at x = -2 and x = 4.
    // The arc must stop exactly there and run from left to right.
    EXPECT_NEAR(start.x, -2, 1e-9);
    EXPECT_NEAR(start.y, 10, 1e-9);
    EXPECT_NEAR(end.x, 4, 1e-9);
    auto* simple = dynamic_cast<MBezierFigure*>(drawn)->simpleBezierFigure();
    EXPECT_EQ(simple->m_style.getColorRef(), 0xFF0000u);
    EXPECT_EQ(simple->m_style.getThickness(), 20);
    expectPiecesOnConic(plane, arc.data(), 1, parabola, 1e-6);
    // The curve passes x = 0.1 and 1.9 at the thirds of the cubic's parameter.
    const double sx = plane.getXScaleFactorFromGraphToRidoreva();
    // Evaluates the x part of the cubic at t. Along this arc x grows evenly from -2 to 4, so t =
    // 0.35 gives -2 + 6 * 0.35 = 0.1 and t = 0.65 gives 1.9. Inner control points placed unevenly
    // would fail here even with correct ends.
    auto at = [&arc](double t) {
        const double u = 1 - t;
        return u * u * u * arc[0].x + 3 * u * u * t * arc[1].x + 3 * u * t * t * arc[2].x +
               t * t * t * arc[3].x;
    };
    EXPECT_NEAR(at(0.35) / sx, 0.1, 1e-9);
    EXPECT_NEAR(at(0.65) / sx, 1.9, 1e-9);

    MRidorevaGraph small(-5, 5, -5, 5, 2880, 2880, CString(), 0);
    // The vertex at y = -8 lies below this window, and nothing may be drawn even though the curve
    // crosses the window, for instance at (3, 0).
    EXPECT_EQ(parabola.drawOnGraph(&small), nullptr);

    // This flat curve reaches the sides before the top: at x = 5 and x = -5, y is 25 / 10 = 2.5,
    // well under the upper bound of 5. The arc is therefore cut at the left and right edges.
    MParabola flat(MExpression("x^2/10"));
    MShape* clipped = flat.drawOnGraph(&small);
    ASSERT_NE(clipped, nullptr);
    const std::vector<MPoint> ends = arcOf(clipped);
    ASSERT_EQ(ends.size(), 4u);
    MPoint left = ends[0];
    MPoint right = ends[3];
    left = small.convertToGraphCoordinates(left);
    right = small.convertToGraphCoordinates(right);
    EXPECT_NEAR(left.x, -5, 1e-9);
    EXPECT_NEAR(left.y, 2.5, 1e-9);
    EXPECT_NEAR(right.x, 5, 1e-9);
    EXPECT_NEAR(right.y, 2.5, 1e-9);
}

TEST(MParabola, WindowsAndFitting)
{
    struct Row
    {
        const char* name;
        MParabola parabola;
        int xMin, xMax, yMin, yMax;
    };
    // The windows before evening out are (-2..2, -1..5) and (-3..3, 1..5).
    const Row rows[] = {{"y = x^2", MParabola(MExpression("x^2")), -3, 3, -1, 5},
                        {"x = -y^2 + 6y - 7", MParabola(MExpression("-y^2+6y-7")), -3, 3, -1, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MParabola parabola = row.parabola;
        // The overload taking a size makes a new graph, which the caller has to delete; the one
        // taking a graph pointer adds the curve to that graph.
        std::unique_ptr<MRidorevaGraph> graph(parabola.drawOnGraph(1440.0));
        ASSERT_TRUE(graph);
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        graph->getLogicalSize(xMin, xMax, yMin, yMax);
        EXPECT_LE(xMin, row.xMin + 1);
        EXPECT_EQ(yMax, row.yMax);
        EXPECT_GE(xMax - xMin, 6);
        // The window is widened until both spans nearly agree, so that the curve is not distorted.
        // For y = x^2 a width of 4 and a height of 6 become about 6 by 6.
        EXPECT_LE(std::abs((xMax - xMin) - (yMax - yMin)), 1);
        EXPECT_EQ(graph->findElementsByType<MSimpleBezierFigure>().size(), 1);
    }

    // Two units from the vertex x^2 has risen by 4, which fits within 10, while 3x^2 has risen by
    // 12 and does not.
    EXPECT_TRUE(MParabola(MExpression("x^2")).willFitOnGraph(10));
    EXPECT_FALSE(MParabola(MExpression("3x^2")).willFitOnGraph(10));
    // The vertex itself is inside, but two units to its right x is 11, past the edge at 10.
    EXPECT_FALSE(MParabola(pairOf("9", "0"), MExpression(1), 1).willFitOnGraph(10));
    // Openings down and left test the curve two units out as well.
    EXPECT_FALSE(MParabola(MExpression("-3x^2")).willFitOnGraph(10));
    // Here the curve has dropped by 2 * 4 = 8 two units out, which still fits; with -3 it would
    // have dropped by 12.
    EXPECT_TRUE(MParabola(MExpression("-2x^2")).willFitOnGraph(10));
    EXPECT_FALSE(MParabola(MExpression("-3y^2")).willFitOnGraph(10));
    EXPECT_TRUE(MParabola(MExpression("y^2/4")).willFitOnGraph(2));
}

TEST(MParabola, MarkedFeaturesStayInsideTheWindow)
{
    MParabola parabola(pairOf("1", "2"), MExpression(1), 1);
    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    const int before = plane.count();
    ASSERT_NE(parabola.addVertexToGraph(&plane, 1, 0x0000FF), nullptr);
    ASSERT_NE(parabola.addFocusToGraph(&plane, 1, 0x0000FF), nullptr);
    MLineSegment* axis = parabola.addLineOfSymmetryToGraph(&plane, 1, 0x00A000);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->m_style.getStyle() & 0xF, 1);
    ASSERT_NE(parabola.addDirectrixToGraph(&plane, 0, 0x00A000), nullptr);
    // The three calls with 1 as their second argument add a mark and a label each, and the
    // directrix call with 0 adds just its line: 3 * 2 + 1 = 7.
    EXPECT_EQ(plane.count(), before + 7);
    EXPECT_EQ(plane.findElementsByType<MLabel>().size() >= 3, true);

    // The vertex and the axis both lie at x = 20, outside the window. Each call must return null
    // and add nothing, not even a label.
    MParabola far(pairOf("20", "2"), MExpression(1), 1);
    const int count = plane.count();
    EXPECT_EQ(far.addVertexToGraph(&plane, 1, 0), nullptr);
    EXPECT_EQ(far.addLineOfSymmetryToGraph(&plane, 1, 0), nullptr);
    EXPECT_EQ(plane.count(), count);
    EXPECT_EQ(parabola.addVertexToGraph(nullptr, 1, 0), nullptr);
}

TEST(MParabola, PointsOnTheParabola)
{
    MParabola parabola(MExpression("x^2-2x+3"));
    // The first argument is an offset from the vertex (1, 2), not an x value: offset 2 means x = 3
    // and y = 2^2 + 2 = 6. Offset -1 means x = 0 and y = 3.
    expectParabolaPairIs(parabola.getPointOnParabola(2, 1), "3", "6");
    expectParabolaPairIs(parabola.getPointOnParabola(-1, 1), "0", "3");
    // Fractions in the vertex and the leading coefficient would expose any rounding, since the
    // points below must satisfy the relation exactly.
    MParabola sideways(pairOf("1/2", "1/3"), MExpression("2/3"), 0);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        for (MParabola* p : {&parabola, &sideways}) {
            MOrderedPair p1, p2, p3;
            p->getPointsOnParabola(p1, p2, p3);
            for (const MOrderedPair* point : {&p1, &p2, &p3})
                EXPECT_TRUE(exactValueAt(*p, *point) == g_ExpNum_0) << conicText(exactValueAt(*p, *point));
            // All three pairs are compared, so no two of the points may coincide.
            EXPECT_FALSE(p1 == p2 || p2 == p3 || p1 == p3);
            const MOrderedPair random = p->getPointOnParabola(-99, 0);
            EXPECT_TRUE(exactValueAt(*p, random) == g_ExpNum_0);
        }
    }
}

TEST(MParabola, RandomParabolasFitAndClassifyBack)
{
    FigureSheet sheet(1300, 340);
    int left = 10;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        const int n = seed % 3 == 0 ? 10 : 6;
        // The flags depend on the seed through different divisors, which mixes the options over
        // the 60 seeds without a nested loop.
        MParabola parabola =
            createRandomParabola(n, 50, seed % 7 == 0, seed % 2, seed % 4 == 1, seed % 5 == 0);
        ASSERT_TRUE(parabola.isValid());
        EXPECT_TRUE(parabola.willFitOnGraph(n));
        // Only one of the two squares is present in a parabola, so the discriminant has to vanish
        // exactly.
        EXPECT_TRUE(parabola.getDescriminant() == g_ExpNum_0);
        EXPECT_TRUE(parabola.opensUpDown() || parabola.opensLeftRight());
        // randomlyAlter changes the object in place. Working on a copy keeps the original for the
        // drawing checks that follow.
        MParabola variant = parabola;
        variant.randomlyAlter(seed % 2);
        EXPECT_TRUE(variant.isValid());
        std::unique_ptr<MRidorevaGraph> graph(parabola.drawOnGraph(n, 2880.0));
        ASSERT_TRUE(graph);
        const QList<MSimpleBezierFigure*> curves = graph->findElementsByType<MSimpleBezierFigure>();
        ASSERT_EQ(curves.size(), 1);
        std::vector<MPoint> arc;
        curves[0]->getActivePointArray(arc);
        ASSERT_EQ(arc.size(), 4u);
        expectPiecesOnConic(*graph, arc.data(), 1, parabola, 15);
        // The first four seeds also go onto the picture, side by side. Starting at 10 with a step
        // of 320, the fourth begins at 970 on a sheet 1300 wide.
        if (seed <= 4) {
            parabola.addVertexToGraph(graph.get(), 1, 0x0000C8);
            parabola.addFocusToGraph(graph.get(), 0, 0x00A000);
            parabola.addDirectrixToGraph(graph.get(), 1, 0x00A000);
            sheet.drawAt(*graph, left, 10);
            left += 320;
        }
    }
    EXPECT_TRUE(sheet.save("conics", "parabolas.png"));

    vnSrand(3);
    for (int i = 0; i < 50; ++i) {
        // A second argument of 100 must give an upright curve and 0 a sideways one; 1 as the third
        // argument puts the vertex at the origin.
        MParabola origin = createRandomParabola(10, 100, 1, 0, 0, 0);
        EXPECT_TRUE(origin.opensUpDown());
        expectParabolaPairIs(origin.getVertex(), "0", "0");
        double a = 0;
        ASSERT_TRUE(origin.getLeadingCoefficient().asDecimal(a, 0, 0));
        // Two units from the vertex the curve has moved by 4 * |a|, which must stay within the
        // window bound of 10. This is the same limit that willFitOnGraph applies.
        EXPECT_LE(4 * std::fabs(a), 10);
        MParabola small = createRandomParabola(1, 0, 0, 0, 0, 0);
        EXPECT_TRUE(small.opensLeftRight());
        MParabola plain = createRandomParabola(8, 50, 0, 0, 0, 1);
        ASSERT_TRUE(plain.getLeadingCoefficient().asDecimal(a, 0, 0));
        EXPECT_LE(std::fabs(a), 8);
    }
    // A window too small for any draw ends at the cap with the parabola that fits from 2 on.
    MParabola tight = createRandomParabola(2, 100, 0, 1, 0, 0);
    EXPECT_TRUE(tight.willFitOnGraph(2));
}

TEST(MParabola, RandomlyAlterKeepsOrientationWithoutTheFlag)
{
    vnSrand(11);
    int swapped = 0;
    for (int i = 0; i < 200; ++i) {
        // Each round starts from a fresh sample, so changes do not pile up and the rounds can be
        // counted separately.
        MParabola parabola = upward();
        parabola.randomlyAlter(0);
        EXPECT_TRUE(parabola.opensUpDown());
        MParabola other = upward();
        other.randomlyAlter(1);
        swapped += other.opensLeftRight();
    }
    // With the flag set, the direction should change in roughly half of the 200 rounds. The wide
    // bounds allow for chance but catch a flag that is ignored or that swaps each time.
    EXPECT_GT(swapped, 70);
    EXPECT_LT(swapped, 150);
}

TEST(MParabola, RecordByClassName)
{
    MParabola parabola = upward();
    const QByteArray record = storeBytes([&](CArchive& ar) { parabola.Serialize(ar); });
    // The record ends with the version number 1 as four bytes, lowest byte first. It follows the
    // base class data, so loading must read in that same order.
    EXPECT_EQ(record.right(4).toHex(), QByteArray("01000000"));
    MParabola loaded;
    EXPECT_EQ(loadBytes(record, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    expectCoefficients(loaded, {-2, 4, 0, 1, 6, 0});

    CRuntimeClass* classRecord = globalObjectMapLookup("MParabola");
    ASSERT_TRUE(classRecord);
    EXPECT_EQ(text(classRecord->GetBaseClassName()), "MConicSection");
    // Create() returns a new object through a base pointer; the unique_ptr takes it over and
    // deletes it.
    std::unique_ptr<CObject> made(classRecord->Create());
    EXPECT_NE(dynamic_cast<MParabola*>(made.get()), nullptr);

    // Imitates a record from a later version: the base class part as usual, then 2 where the
    // parabola writes 1. Loading must throw and not guess at the layout.
    const QByteArray future = storeBytes([&](CArchive& ar) {
        parabola.MConicSection::Serialize(ar);
        ar << 2u;
    });
    MParabola refused;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);
}
