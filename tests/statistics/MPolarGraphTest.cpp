/*
 * Checks the polar grid by drawing MPolarGraph objects and reading back their fields and named
 * children. A graph takes its size, range and options as plain fields, and drawGraph then turns
 * them into scale, maxRadius and child shapes, so the fields must be set before that call.
 * Elements added afterwards are converted with the scale that drawing worked out, which is why the
 * adders come after drawGraph here. Children are looked up by names built from the graph's own
 * name, such as "G Circles Group".
 */
#include "ChartSheet.h"

#include "math/engine/MExpression.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "statistics/MPolarGraph.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList namesIn(const MPolarGraph& graph, const CString& group)
{
    QStringList names;
    // A missing group, or a child that is not an MShape, leaves shape null and the list empty, so
    // the caller's comparison fails instead of the test crashing.
    auto* shape = dynamic_cast<MShape*>(graph.getElement(group, 0));
    for (int i = 0; shape && i < shape->count(); ++i)
        names << QString(shape->getElement(i)->getName());
    return names;
}

} // namespace

TEST(PolarGraph, SpacingRadiusAndScale)
{
    struct Row
    {
        const char* name;
        double size;
        int range;
        bool fractional;
        bool wholeTicks;
        double spacing;
        int maxRadius;
        double scale;
    };
    // With size 2880 and range 26 the half range is 13 and the tick 2. Whole ticks stop the
    // circles at 12, while the scale stays 1440 / 13, so the outermost circle falls short of the
    // full size.
    const Row rows[] = {
        {"2880 across 8", 2880, 8, false, true, 1, 4, 360},
        {"2880 across 26", 2880, 26, false, true, 2, 12, 1440.0 / 13},
        {"1440 across 200", 1440, 200, false, true, 25, 100, 7.2},
        {"fractional across 2", 2880, 2, true, true, 0.25, 1, 1440},
        {"half the range without whole ticks", 2880, 26, false, false, 2, 13, 1440.0 / 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression tick;
        // Both size and range are halved, since ticks are counted from the centre outwards. The
        // last argument asks for whole ticks, hence the negation.
        EXPECT_DOUBLE_EQ(MPolarGraph::getTickRes(row.size / 2, row.range / 2, tick, !row.fractional), row.spacing);
        MPolarGraph graph("G");
        graph.size = row.size;
        graph.range = row.range;
        graph.allowFractionalTicks = row.fractional;
        graph.fitToWholeTicks = row.wholeTicks;
        graph.drawGraph();
        EXPECT_EQ(graph.maxRadius, row.maxRadius);
        EXPECT_NEAR(graph.scale, row.scale, 1e-9);
    }
    MExpression tick;
    // The spacing stops at 1e9 even for a half range of 1e12, so a huge range still gets a finite
    // answer.
    EXPECT_EQ(MPolarGraph::getTickRes(1, 1e12, tick, 1), 1e9);
}

TEST(PolarGraph, GridChildrenAndLabels)
{
    MPolarGraph graph("G");
    graph.size = 2880;
    graph.range = 8;
    graph.drawGraph();
    EXPECT_EQ(namesIn(graph, "G Circles Group"), QStringList({"r = 1", "r = 2", "r = 3", "r = 4"}));
    auto* outer = dynamic_cast<MSimpleEllipse*>(graph.getElement("r = 4", 0));
    ASSERT_NE(outer, nullptr);
    CRect box;
    ASSERT_TRUE(extentsBox(*outer, box));
    // The outer circle has radius 4 at scale 360, so it spans 2 * 4 * 360 = 2880. The 2 allows for
    // rounding in the extents.
    EXPECT_NEAR(box.right - box.left, 2880, 2);
    const QStringList radii = namesIn(graph, "G Radii Group");
    EXPECT_EQ(radii.size(), 25);
    EXPECT_TRUE(radii.contains("Angle 0 Arrow"));
    EXPECT_EQ(namesIn(graph, "G Radii Labels Group").size(), 12);
    auto* label = dynamic_cast<MLabel*>(graph.getElement("r = 2 Label", 0));
    ASSERT_NE(label, nullptr);
    // The label sits on the horizontal axis at its circle: 2 * 360 = 720.
    EXPECT_EQ(label->m_anchor, MPoint(720, 0));
    auto* degrees = dynamic_cast<MLabel*>(graph.getElement("Angle 30 Label", 0));
    ASSERT_NE(degrees, nullptr);
    EXPECT_EQ(QString(degrees->m_content.print()), "30°");

    MPolarGraph radians("R");
    radians.size = 2880;
    radians.range = 8;
    radians.angleUnits = 91;
    radians.drawGraph();
    QStringList texts;
    for (const char* name : {"Angle 0 Label", "Angle 30 Label", "Angle 90 Label", "Angle 330 Label"}) {
        auto* l = dynamic_cast<MLabel*>(radians.getElement(name, 0));
        // A label that is absent adds "(none)", so the joined comparison shows which angle is
        // missing.
        texts << (l ? QString(l->m_content.print()) : QString("(none)"));
    }
    EXPECT_EQ(texts.join(" | ").toStdString(), "0 | PI / 6 | PI / 2 | 11PI / 6");

    MPolarGraph bare("B");
    bare.size = 2880;
    bare.range = 8;
    bare.showRadiusLabels = false;
    bare.drawGraph();
    EXPECT_EQ(bare.getElement("B Radii Labels Group", 0), nullptr);
}

TEST(PolarGraph, AddersAndUndrawableGrids)
{
    MPolarGraph graph("G");
    graph.size = 2880;
    graph.range = 8;
    graph.drawGraph();
    MPointElement* p = graph.addGraphElement(new MPointElement(2, 90, "P"));
    ASSERT_NE(p, nullptr);
    // The point is given as radius 2 at 90 degrees, so it lands at 2 * 360 straight up. The
    // segment below is given in x and y instead, and each coordinate is simply multiplied by 360.
    EXPECT_NEAR(p->m_point.x, 0, 1e-9);
    EXPECT_NEAR(p->m_point.y, 720, 1e-9);
    MSimpleLineSegment* s = graph.addGraphElement(new MSimpleLineSegment(1, 0, 0, 1, "S"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_p1, MPoint(360, 0));
    EXPECT_EQ(s->m_p2, MPoint(0, 360));

    struct Row
    {
        const char* name;
        double size;
        int range;
    };
    // Range 1 halves to 0 in whole numbers, so it leaves no circle to draw, just like range 0.
    const Row rows[] = {{"range 1", 2880, 1}, {"range 0", 2880, 0}, {"negative range", 2880, -8},
                        {"narrow grid", 200, 8}, {"no size", 0, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MPolarGraph empty("E");
        empty.size = row.size;
        empty.range = row.range;
        empty.drawGraph();
        EXPECT_EQ(empty.count(), 0);
        // With no grid there is no scale to convert by, so the adders return null and the graph
        // stays empty.
        EXPECT_EQ(empty.addGraphElement(new MPointElement(1, 0, "P")), nullptr);
        EXPECT_EQ(empty.addGraphElement(new MSimpleLineSegment(1, 0, 0, 1, "S")), nullptr);
        EXPECT_EQ(empty.count(), 0);
    }
}

TEST(PolarGraph, RendersForALook)
{
    ChartSheet sheet(700, 360, false);
    MPolarGraph degrees("D");
    degrees.size = 2880;
    degrees.range = 8;
    degrees.drawGraph();
    degrees.addGraphElement(new MPointElement(3, 60, "P"));
    sheet.drawAt(degrees, 20, 20);
    MPolarGraph radians("R");
    radians.size = 2880;
    radians.range = 26;
    radians.angleUnits = 91;
    radians.drawGraph();
    sheet.drawAt(radians, 360, 20);
    // A low bar that only shows something was drawn; the saved picture is for looking at.
    EXPECT_GT(sheet.inkedPixels(), 2000);
    EXPECT_TRUE(sheet.save("polar-graph.png"));
}
