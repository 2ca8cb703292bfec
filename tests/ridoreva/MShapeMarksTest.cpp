/*
 * Builds small figures in an MShape and compares the marks it adds with coordinates worked out by
 * hand: arrowheads, ticks, angle arcs, right-angle brackets, construction marks and a debug grid.
 * An adder that makes one mark returns a pointer to the new child, which is then inspected
 * directly. The angle arcs return a radius instead, so their elements are fetched afterwards by
 * type. The shapes are locals, so the child pointers are used only while their shape is in scope.
 */
#include "ridoreva/elements/MShape.h"

#include "core/CSize.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tolerance is 0.1 because the expected arrowhead coordinates are written to one decimal
// place.
void expectNear(const MPoint& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 0.1);
    EXPECT_NEAR(actual.y, y, 0.1);
}

TEST(ShapeMarks, ArrowheadsAndTicks)
{
    MShape shape;
    MSimplePolygon* fancy = shape.addFancyArrowhead(MPoint(0, 0), MVector(1, 0), 1, "Arrow");
    ASSERT_EQ(fancy->count(), 6);
    // The outline starts at the tip, and index 3 is the notch 64 behind it on the axis. The other
    // points mirror each other across that axis: 1 with 5 and 2 with 4.
    const double expected[6][2] = {{0, 0},   {-52.9, -15.2}, {-87.6, -30.6},
                                   {-64, 0}, {-87.6, 30.6},  {-52.9, 15.2}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        expectNear(fancy->m_points[std::size_t(i)], expected[i][0], expected[i][1]);
    }
    EXPECT_TRUE(fancy->m_fill);
    EXPECT_EQ(fancy->m_style.getStyle(), 0x2100);
    EXPECT_EQ(fancy->getName(), CString("Arrow"));

    // Size and direction: the same head at twice the size pointing up.
    MSimplePolygon* up = shape.addFancyArrowhead(MPoint(10, 10), MVector(0, 5), 2, "");
    // Only the direction of the vector counts, not its length of 5. The notch trails the tip by 64
    // at size 1, so size 2 puts it 128 below y = 10.
    expectNear(up->m_points[3], 10, 10 - 128);

    MSimplePolygon* simple = shape.addSimpleArrowhead(MPoint(0, 0), MVector(1, 0), 1, "Simple");
    ASSERT_EQ(simple->count(), 3);
    EXPECT_NEAR(dist(simple->m_points[1], MPoint(0, 0)), 70, 1e-9);

    MSimpleLineSegment* tick = shape.addTickMark(MPoint(100, 0), MVector(1, 0), 1, "Tick");
    // The tick is centred on the given point and perpendicular to the given direction, reaching 65
    // to either side at size 1.
    EXPECT_EQ(tick->m_p1, MPoint(100, 65));
    EXPECT_EQ(tick->m_p2, MPoint(100, -65));
    EXPECT_EQ(shape.count(), 4);
}

TEST(ShapeMarks, AngleArcs)
{
    struct Row
    {
        const char* name;
        int count;
        double radius;
        std::vector<double> radii;
        std::vector<const char*> names;
    };
    // The outermost arc gets the requested radius and the others step inward. Three arcs in 300
    // are 75 apart, giving 150, 225 and 300. Two arcs in 600 stop at the 90 cap, giving 510 and
    // 600. Names are numbered from the inside, and only when there is more than one arc.
    const Row rows[] = {
        {"three arcs inside 300", 3, 300, {150, 225, 300}, {"n 1", "n 2", "n 3"}},
        {"spacing capped at 90", 2, 600, {510, 600}, {"n 1", "n 2"}},
        {"one arc keeps the bare name", 1, 250, {250}, {"n"}},
        {"none", 0, 300, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        const double outer = shape.addAngleArcs(row.count, MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000),
                                                row.radius, 0, 1, "n", 0);
        // With no arcs the result is 0, not the requested radius of 300.
        EXPECT_DOUBLE_EQ(outer, row.count > 0 ? row.radius : 0);
        const QList<MSimpleArc*> arcs = shape.findElementsByType<MSimpleArc>();
        // A wrong count must stop the test here, since the loop indexes the expected lists by arc
        // number.
        ASSERT_EQ(arcs.size(), int(row.radii.size()));
        for (int i = 0; i < arcs.size(); ++i) {
            EXPECT_DOUBLE_EQ(arcs[i]->m_radius, row.radii[std::size_t(i)]);
            EXPECT_EQ(arcs[i]->getName(), CString(row.names[std::size_t(i)]));
        }
    }

    // The automatic radius of a right angle is clamped up to 170; the arc covers the inner angle.
    MShape automatic;
    // The sides are passed in the opposite turning order to the rows above, yet the arc must still
    // span 90 degrees and not 270.
    automatic.addAngleArcs(1, MAngle(MPoint(0, 1000), MPoint(0, 0), MPoint(1000, 0), 0), 0, 1, "a", 0xFF);
    const MSimpleArc* arc = automatic.findElementsByType<MSimpleArc>().first();
    EXPECT_DOUBLE_EQ(arc->m_radius, 170);
    EXPECT_DOUBLE_EQ(arc->m_endAngle - arc->m_startAngle, 90);
    EXPECT_EQ(arc->m_style.getColorRef(), 0xFFu);
    EXPECT_EQ(arc->m_style.getColor().alpha(), 255);

    // Reflex: the outer side of a 60-degree angle.
    MShape outer;
    // The 1 after the zero radius, where the earlier calls pass 0, selects the outer side, so the
    // span is 360 - 60 = 300 degrees.
    outer.addAngleArcs(1, MPoint(1000, 0), MPoint(0, 0), MPoint(0, 0) + MVector(60) * 1000, 0, 1, 1, "r", 0);
    const MSimpleArc* reflex = outer.findElementsByType<MSimpleArc>().first();
    EXPECT_NEAR(reflex->m_endAngle - reflex->m_startAngle, 300, 1e-9);
}

TEST(ShapeMarks, BracketsConstructionsAndHolders)
{
    MShape shape;
    // The bracket is a group of its own holding two segments. Each starts on one side of the
    // angle, 140 from the vertex, and both end at the shared corner (140, 140).
    MShape* bracket =
        shape.addRightAngleBracket(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 1, 0xFF, "B");
    ASSERT_EQ(bracket->count(), 2);
    auto* leg1 = dynamic_cast<MSimpleLineSegment*>(bracket->getElement(0));
    auto* leg2 = dynamic_cast<MSimpleLineSegment*>(bracket->getElement(1));
    ASSERT_TRUE(leg1 && leg2);
    EXPECT_EQ(leg1->m_p1, MPoint(140, 0));
    EXPECT_EQ(leg1->m_p2, MPoint(140, 140));
    EXPECT_EQ(leg2->m_p1, MPoint(0, 140));
    EXPECT_EQ(leg2->m_p2, MPoint(140, 140));
    EXPECT_EQ(leg1->getName(), CString("B Part 1"));
    EXPECT_EQ(leg2->m_style.getColorRef(), 0xFFu);

    // The span of a construction arc is drawn at random, so the seed makes runs repeatable and the
    // 50 rounds sample the range from 12 to 16 degrees.
    vnSrand(3);
    for (int i = 0; i < 50; ++i) {
        MSimpleArc* arc = shape.addConstructionArc(MPoint(100, 100), MPoint(400, 500), "C");
        const double span = arc->m_endAngle - arc->m_startAngle;
        EXPECT_GE(span, 12 - 1e-9);
        EXPECT_LE(span, 16 + 1e-9);
        // The first point is the centre and the second lies on the arc: offsets of 300 and 400
        // give a radius of 500.
        EXPECT_NEAR(arc->m_radius, 500, 1e-9);
        EXPECT_TRUE(arc->m_style == MElementStyle::arcElement());
        const double through = MVector(MPoint(100, 100), MPoint(400, 500)).getAngle();
        // The direction to the second point must fall strictly inside the span, so that the arc
        // visibly crosses it.
        EXPECT_LT(arc->m_startAngle, through);
        EXPECT_GT(arc->m_endAngle, through);
    }
    EXPECT_EQ(shape.addConstructionPoint(MPoint(1, 2))->m_style.getThickness(), 60);
    MPointElement* holder = shape.addHoldingPoint(MPoint(3, 4), 0xFFFFFF);
    EXPECT_EQ(holder->m_style.getThickness(), 1);
    EXPECT_EQ(holder->getSize(), CSize(1, 1));

    MShape expression(MExpression(7), -300, 2000);
    ASSERT_EQ(expression.count(), 3);
    auto* rule = dynamic_cast<MSimpleLineSegment*>(expression.getElement(2));
    ASSERT_NE(rule, nullptr);
    EXPECT_GE(rule->m_p2.x, 2000);
}

TEST(ShapeMarks, DebugGrid)
{
    MShape shape;
    shape.addElement(new MSimpleLineSegment(0, -500, 2500, 800, "figure"));
    MShape* grid = shape.addDebugGrid(1000, 1);
    ASSERT_EQ(shape.getElement(0), grid);
    EXPECT_EQ(grid->getName(), CString("Debug Grid"));
    std::vector<double> verticals;
    std::vector<double> horizontals;
    for (MSimpleLineSegment* line : grid->findElementsByType<MSimpleLineSegment>()) {
        // The two axes have thickness 20 and are skipped, which is why 0 is missing from both
        // expected lists.
        if (line->m_style.getThickness() == 20)
            continue;
        if (line->m_p1.x == line->m_p2.x)
            verticals.push_back(line->m_p1.x);
        else
            horizontals.push_back(line->m_p1.y);
    }
    // The grid reaches at least one full step past the figure: a right edge at 2500 leads to 4000,
    // and a top at 800 leads to 2000. Comparing whole vectors also fixes the order in which the
    // lines are added.
    EXPECT_EQ(verticals, (std::vector<double>{-2000, -1000, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(horizontals, (std::vector<double>{-2000, -1000, 1000, 2000}));
    auto* xAxis = dynamic_cast<MSimpleLineSegment*>(grid->getElement(0));
    auto* yAxis = dynamic_cast<MSimpleLineSegment*>(grid->getElement(1));
    ASSERT_TRUE(xAxis && yAxis);
    EXPECT_EQ(xAxis->m_p1, MPoint(-2000, 0));
    EXPECT_EQ(xAxis->m_p2, MPoint(4000, 0));
    EXPECT_EQ(yAxis->m_p2, MPoint(0, 2000));
    // Zero arguments produce no grid, and the caller gets null.
    EXPECT_EQ(shape.addDebugGrid(0, 0), nullptr);
}

} // namespace
