/*
 * Draws curves given in polar form on a polar grid and checks where they run and break off. The
 * approximator turns one unbroken stretch of a curve into a polyline with few vertices; the graph
 * cuts a curve into such stretches wherever it leaves the grid or has no value, and names them
 * "Section 1" and on. addGraphElement starts from an equation and needs a graph that has been
 * drawn first. Angles are in degrees, and points are in twips from the pole.
 */
#include "ChartSheet.h"

#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MRealInterval.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "statistics/MPolarGraph.h"
#include "statistics/MPolarGraphApproximator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The scale is 2880 / 8 = 360 twips per unit, so the grid reaches r = 4, which is 1440 twips. The
// radii and cut-off angles below rest on these numbers.
std::unique_ptr<MPolarGraph> polarGrid()
{
    auto graph = std::make_unique<MPolarGraph>("G");
    graph->size = 2880;
    graph->range = 8;
    graph->drawGraph();
    return graph;
}

// Gives null for a missing curve as well as for a child of another type, so callers can check one
// pointer.
MSimplePolyLine* section(MShape* curve, int i)
{
    return curve ? dynamic_cast<MSimplePolyLine*>(curve->getElement(i)) : nullptr;
}

} // namespace

TEST(PolarGraphApproximator, ChordsStayWithinTheErrorBound)
{
    auto graph = polarGrid();
    // A constant radius has no variable, so 0 is passed in its place.
    MPolarGraphApproximator circle(graph.get(), MExpression(2), 0, 1, 360);
    std::unique_ptr<MSimplePolyLine> line(circle.approximate());
    ASSERT_NE(line, nullptr);
    // A chord over 7 degrees of a 720-twip circle misses by 1.34 twips, over 8 by 1.75: a vertex every 7.
    EXPECT_EQ(circle.chosenPoints.firstKey(), 1);
    // chosenPoints is keyed by the angle in degrees: starting at 1, the second vertex comes at 1 +
    // 7 = 8.
    EXPECT_EQ(circle.chosenPoints.keys().at(1), 8);
    for (const MPoint& p : line->m_points)
        EXPECT_NEAR(std::hypot(p.x, p.y), 720, 1e-6);

    // Equal start and end give a line of a single point, not null.
    MPolarGraphApproximator one(graph.get(), MExpression(2), 0, 30, 30);
    std::unique_ptr<MSimplePolyLine> point(one.approximate());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->count(), 1);

    // The radius has no value at 20 degrees, inside the range, and that makes the whole result
    // null. The approximator does not split a curve; the graph has to do so beforehand.
    MPolarGraphApproximator failing(graph.get(), MExpression("1/(theta - 20)"), MExpression("theta").getVar(),
                                    1, 40);
    EXPECT_EQ(failing.approximate(), nullptr);

    // r = 1/cos(theta) is the straight line x = 1, so the two end points are enough however many
    // samples lie between them.
    MPolarGraphApproximator straight(graph.get(), MExpression("1/cos(theta)"), MExpression("theta").getVar(),
                                     1, 60);
    std::unique_ptr<MSimplePolyLine> chord(straight.approximate());
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(chord->count(), 2);
}

TEST(PolarGraphCurves, SectionsOfCurves)
{
    auto graph = polarGrid();
    const MRealInterval turn(1, 1, 360, 1);
    std::unique_ptr<MShape> circle(graph->createGraphElementTovik(MExpression(2), turn));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->count(), 1);
    EXPECT_EQ(QString(circle->getElement(0)->getName()), "Section 1");

    // The radius grows to 4 at 240 degrees and stays beyond the grid for the rest of the turn, so
    // one section remains.
    std::unique_ptr<MShape> spiral(graph->createGraphElementTovik(MExpression("theta/60"), turn));
    ASSERT_NE(spiral, nullptr);
    ASSERT_EQ(spiral->count(), 1);
    const MPoint last = section(spiral.get(), 0)->m_points.back();
    // r = 4 at 240 degrees: 1440 twips out at 240 degrees.
    EXPECT_NEAR(last.x, 1440 * std::cos(240 * M_PI / 180), 0.5);
    EXPECT_NEAR(last.y, 1440 * std::sin(240 * M_PI / 180), 0.5);

    std::unique_ptr<MShape> line(graph->createGraphElementTovik(MExpression("1/cos(theta)"), turn));
    ASSERT_NE(line, nullptr);
    // The line is on the grid while |1/cos| is at most 4: from 1 to 75.5 degrees, from 104.5 to
    // 255.5, where the negative radius points back to the same line, and from 284.5 to 360.
    ASSERT_EQ(line->count(), 3);
    // The first section ends where r = 4, at acos(1/4) degrees.
    const MPoint end = section(line.get(), 0)->m_points.back();
    EXPECT_NEAR(std::atan2(end.y, end.x) * 180 / M_PI, std::acos(0.25) * 180 / M_PI, 0.001);
    EXPECT_EQ(QString(line->getElement(2)->getName()), "Section 3");

    // The other method must find the same three sections.
    std::unique_ptr<MShape> sampled(graph->createGraphElementRenik(MExpression("1/cos(theta)"), turn));
    EXPECT_EQ(sampled->count(), 3);

    double out = 0;
    MExpression f("theta/60");
    // The answer is closer to 240 than the step of one degree, so the edge is refined after the
    // search. Past 240 the radius only grows, so no graphable value is found and the result is
    // false.
    EXPECT_TRUE(graph->nextUngraphableValue(out, f, f.getVar(), 1, 360, 1));
    EXPECT_NEAR(out, 240, 0.0002);
    EXPECT_FALSE(graph->nextGraphableValue(out, f, f.getVar(), 241, 360, 1));
}

TEST(PolarGraphCurves, EquationsAndLinesThroughThePole)
{
    auto graph = polarGrid();
    // The graph keeps the curves it adds, so these pointers are not deleted here, unlike the
    // shapes from the create methods above.
    MShape* angle = graph->addGraphElement(MEquation(MExpression("theta"), MExpression(45)), 0xff0000u);
    MShape* tangent = graph->addGraphElement(MEquation(MExpression("tan(theta)"), MExpression(1)), 0xff0000u);
    ASSERT_NE(angle, nullptr);
    ASSERT_NE(tangent, nullptr);
    const MSimplePolyLine* a = section(angle, 0);
    const MSimplePolyLine* t = section(tangent, 0);
    ASSERT_TRUE(a && t);
    ASSERT_EQ(a->count(), 2);
    // theta = 45 and tan(theta) = 1 describe the same line through the pole, so both must give the
    // same end points, in the same order. The x is 1440 x sqrt(0.5), about 1018.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(a->m_points[size_t(i)].x, t->m_points[size_t(i)].x, 1e-6);
        EXPECT_NEAR(a->m_points[size_t(i)].y, t->m_points[size_t(i)].y, 1e-6);
    }
    EXPECT_NEAR(a->m_points[0].x, 1440 * std::sqrt(0.5), 1e-6);
    // A cotangent of 0 means 90 degrees, a vertical line, where x must be 0.
    MShape* vertical = graph->addGraphElement(MEquation(MExpression("cot(theta)"), MExpression(0)), 0u);
    ASSERT_NE(vertical, nullptr);
    EXPECT_NEAR(section(vertical, 0)->m_points[0].x, 0, 1e-6);

    MShape* rose =
        graph->addGraphElement(MEquation(MExpression("r"), MExpression("3*sin(2*theta)")), 0xff00u);
    ASSERT_NE(rose, nullptr);
    EXPECT_GE(rose->count(), 1);
    MShape* squared =
        graph->addGraphElement(MEquation(MExpression("r^2"), MExpression("9*cos(2*theta)")), 0u);
    ASSERT_NE(squared, nullptr);
    // 9cos(2 theta) is negative between 45 and 135 degrees, where r has no real value, so the
    // curve falls into at least two sections.
    EXPECT_GE(squared->count(), 2);
    // The left side must be a form the graph knows, such as r, r^2 or theta; for 2*r the result is
    // null.
    EXPECT_EQ(graph->addGraphElement(MEquation(MExpression("2*r"), MExpression(1)), 0u), nullptr);

    // Without drawGraph there is no grid to draw on, and the curve is refused.
    MPolarGraph undrawn("U");
    EXPECT_EQ(undrawn.addGraphElement(MEquation(MExpression("r"), MExpression(1)), 0u), nullptr);

    ChartSheet sheet(360, 360, false);
    sheet.drawAt(*graph, 20, 20);
    EXPECT_TRUE(sheet.save("polar-curves.png"));
}

TEST(PolarGraphApproximator, DebugShapeShowsChosenVerticesOverAllSamples)
{
    auto graph = polarGrid();
    MPolarGraphApproximator spiral(graph.get(), MExpression("theta/60"), MExpression("theta").getVar(), 1,
                                   240);
    // Before approximate has run there are no points to show, and the shape is empty but not null.
    std::unique_ptr<MShape> empty(spiral.debugShape());
    EXPECT_EQ(empty->count(), 0);

    std::unique_ptr<MSimplePolyLine> line(spiral.approximate());
    ASSERT_NE(line, nullptr);
    std::unique_ptr<MShape> shape(spiral.debugShape());
    // The two polylines come first, the samples and then the chosen vertices, followed by one mark
    // per chosen point.
    ASSERT_EQ(shape->count(), 2 + spiral.chosenPoints.size());
    const auto* samples = dynamic_cast<const MSimplePolyLine*>(shape->getElement(0));
    const auto* chosen = dynamic_cast<const MSimplePolyLine*>(shape->getElement(1));
    ASSERT_NE(samples, nullptr);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(samples->count(), spiral.allPoints.size());
    EXPECT_EQ(chosen->count(), line->count());
    // The samples lie underneath, so they are drawn thicker to stay visible beside the chosen
    // line.
    EXPECT_EQ(samples->m_style.getThickness(), 12);
    EXPECT_EQ(chosen->m_style.getThickness(), 8);
    // Moved into the fourth quadrant: touching both axes from the right and from below.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(shape->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    // The allowance of 30 leaves room for line width and marks reaching over the axes.
    EXPECT_GE(minX, -30);
    EXPECT_LE(maxY, 30);
    EXPECT_GT(maxX, 500);
    EXPECT_LT(minY, -500);

    ChartSheet sheet(500, 500, false);
    sheet.drawAt(*shape, 20, 20);
    EXPECT_GT(sheet.inkedPixels(), 300);
    EXPECT_TRUE(sheet.save("polar-approximation-debug.png"));
}
