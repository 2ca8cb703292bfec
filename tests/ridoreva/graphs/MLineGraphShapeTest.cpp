/*
 * Builds number lines and shaded intervals as shapes and checks them through element names,
 * coordinates and the sentences that describe them. The axis and the intervals are separate
 * shapes, each returned to the caller to own, and the last test joins them by adding one to the
 * other. Expected positions rest on the default line from -10 to 10, where one unit is 144 twips
 * and -10 lies at 250. Plain and 6th grade variants run side by side, the latter adding subticks
 * and an upright form.
 */
#include "ridoreva/graphs/MLineGraph.h"

#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/graphs/MInterval.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An interval is written as left flag, left end, right end, right flag, where 1 is a closed end
// and 0 an open one. Intervals keep the order given, and the sentences list them in that order.
MLineGraph lineWith(std::initializer_list<MInterval> intervals)
{
    MLineGraph line;
    for (const MInterval& interval : intervals)
        line.addInterval(interval);
    return line;
}

} // namespace

TEST(MLineGraphShape, BlankLines)
{
    const MLineGraph line;
    std::unique_ptr<MShape> blank(line.getEmptyLineAsShape(0, 255, 12, 100));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(text(blank->getName()), "Line Graph");
    EXPECT_EQ(text(blank->getDescription()), "A blank number line from -10 to 10, tick marks every 2 units.");
    for (int v = -10; v <= 10; v += 2) {
        SCOPED_TRACE(v);
        CString name;
        name.Format("x = %i Tick", v);
        auto* tick = dynamic_cast<MSimpleLineSegment*>(blank->getElement(name, 0));
        ASSERT_NE(tick, nullptr);
        // Ticks are 2 units or 288 twips apart. For v = 4 this is 250 + 7 * 288 = 2266; the
        // integer division is exact because v is always even here.
        EXPECT_DOUBLE_EQ(tick->m_p1.x, 250 + (v + 10) / 2 * 288);
        EXPECT_DOUBLE_EQ(tick->m_p1.y, 48);
        EXPECT_DOUBLE_EQ(tick->m_p2.y, -48);
    }
    // The axis runs from -extension to 3380 + extension, its line pulled back 60 twips under each arrowhead.
    auto* axis = dynamic_cast<MSimpleLineSegment*>(blank->getElement(CString("Axis"), 0));
    ASSERT_NE(axis, nullptr);
    EXPECT_DOUBLE_EQ(axis->m_p1.x, -100 + 60);
    EXPECT_DOUBLE_EQ(axis->m_p2.x, 3480 - 60);

    // The third argument is the length of the line, not the tick step. From 0 to 5 the ticks fall
    // on each unit, and the description then leaves out the tick clause.
    const MLineGraph unitSteps(0, 5, 2);
    std::unique_ptr<MShape> units(unitSteps.getEmptyLineAsShape(0, 255, 12, 0));
    EXPECT_EQ(text(units->getDescription()), "A blank number line from 0 to 5.");

    // Dividing each gap into 4 needs 3 subticks, while 2 needs one and changes the wording to the
    // singular. The final argument picks the direction: 1 is horizontal and 2 vertical.
    std::unique_ptr<MShape> sixth(line.getEmptyLineAsShape6thGrade(0, 255, 12, 0, 4, 1));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(text(sixth->getDescription()),
              "A blank number line from -10 to 10, tick marks every 2 units, with 3 tick marks between whole "
              "numbers.");
    EXPECT_NE(sixth->getElement(CString("x = 8 Tick, subtick 3"), 0), nullptr);
    // Subticks are named after the tick they follow, so the last tick, at 10, has none; otherwise
    // they would run past the end of the range.
    EXPECT_EQ(sixth->getElement(CString("x = 10 Tick, subtick 1"), 0), nullptr);
    EXPECT_NE(sixth->getElement(CString("x = -8 Label"), 0), nullptr);
    std::unique_ptr<MShape> upright(line.getEmptyLineAsShape6thGrade(0, 255, 12, 0, 2, 2));
    EXPECT_EQ(
        text(upright->getDescription()),
        "A blank vertical number line from -10 to 10, tick marks every 2 units, with 1 tick mark between "
        "whole numbers.");

    // An empty range, a zero length and a negative length all give null. Wrapping each result in a
    // smart pointer frees it if a shape comes back after all.
    for (const MLineGraph& empty : {MLineGraph(0, 0, 2), MLineGraph(0, 5, 0), MLineGraph(0, 5, -1)}) {
        EXPECT_EQ(std::unique_ptr<MShape>(empty.getEmptyLineAsShape(0, 255, 12, 0)), nullptr);
        EXPECT_EQ(std::unique_ptr<MShape>(empty.getEmptyLineAsShape6thGrade(0, 255, 12, 0, 2, 1)), nullptr);
    }
    // The whole int range stays within the tick cap.
    std::unique_ptr<MShape> wide(
        MLineGraph(-2147483647 - 1, 2147483647, 3).getEmptyLineAsShape(0, 255, 12, 0));
    // This span is 4294967295, too large for a 32-bit int, so range and step arithmetic done in
    // int would overflow.
    EXPECT_NE(wide, nullptr);
    // A vanishing length gives the largest steps, all ticks at one place and no label spacing to find.
    std::unique_ptr<MShape> tiny(
        MLineGraph(-2147483647 - 1, 2147483647, 1e-300).getEmptyLineAsShape(0, 255, 12, 0));
    EXPECT_NE(tiny, nullptr);
}

TEST(MLineGraphShape, Sentences)
{
    const double inf = MInterval::infinity;
    struct Row
    {
        const char* name;
        MLineGraph line;
        const char* sentence;
    } rows[] = {
        {"ray right", lineWith({MInterval(1, 3, inf, 0)}),
         "On the number line: a shaded ray from a closed circle at 3 extending right."},
        {"ray and segment", lineWith({MInterval(0, -inf, 2.5, 0), MInterval(0, 4, 6, 1)}),
         "On the number line: a shaded ray from an open circle at 2.5 extending left, and a shaded segment "
         "from "
         "an open circle at 4 to a closed circle at 6."},
        {"point", lineWith({MInterval(1, 1, 1, 1)}), "On the number line: a closed circle at 1."},
        {"everything", lineWith({MInterval(0, -inf, inf, 0)}),
         "On the number line: the entire number line shaded."},
        {"nothing", MLineGraph(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The free function and the shape's description must give the same text, including the
        // empty text for no intervals. An interval with equal closed ends reads as a single
        // circle, not a segment.
        EXPECT_EQ(text(vnIntervalsSentence(row.line.m_intervals)), row.sentence);
        std::unique_ptr<MShape> shape(row.line.getIntervalsAsShape(0xFF0000, 255));
        EXPECT_EQ(text(shape->getDescription()), row.sentence);
    }
    const MLineGraph rays = lineWith({MInterval(0, -inf, 2.5, 0), MInterval(1, 3, inf, 0)});
    // On the upright line the same rays are worded as down and up in place of left and right.
    std::unique_ptr<MShape> upright(rays.getIntervalsAsShape6thGrade(0, 255, 2));
    EXPECT_EQ(
        text(upright->getDescription()),
        "On the number line: a shaded ray from an open circle at 2.5 extending down, and a shaded ray from a "
        "closed circle at 3 extending up.");
    std::unique_ptr<MShape> small(lineWith({MInterval(1, 1, 2, 1)}).getIntervalsAsShape6thGrade(0, 255, 0));
    auto* dot = dynamic_cast<MSimpleCircle*>(small->getElement(CString("Closed Circle"), 0));
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->m_radius, 30);
}

TEST(MLineGraphShape, PositionsAndRanges)
{
    const MLineGraph line;
    EXPECT_DOUBLE_EQ(line.graphToRidorevaCoordinates(-MInterval::infinity), 0);
    // An infinite end maps to a finite place just past the axis end at 3380, so a ray still has a
    // coordinate to be drawn to.
    EXPECT_DOUBLE_EQ(line.graphToRidorevaCoordinates(MInterval::infinity), 3381);
    EXPECT_DOUBLE_EQ(line.graphToRidorevaCoordinates(-10), 250);
    EXPECT_DOUBLE_EQ(line.graphToRidorevaCoordinates(0), 1690);
    EXPECT_EQ(line.toPhysicalLength(2), 288);

    MLineGraph low = lineWith({MInterval(1, -12, 3, 0)});
    // A finite end outside the range pulls that side out by the margin: -12 with margin 1 gives
    // -13. Infinite ends are ignored, as the second case shows, where the left side stays at -10
    // and 15 gives 16.
    low.correctRangeForIntervals(1);
    EXPECT_EQ(low.m_xMin, -13);
    EXPECT_EQ(low.m_xMax, 10);
    MLineGraph high = lineWith({MInterval(0, -MInterval::infinity, 15, 1)});
    high.correctRangeForIntervals(1);
    EXPECT_EQ(high.m_xMin, -10);
    EXPECT_EQ(high.m_xMax, 16);

    vnSrand(215);
    for (int round = 0; round < 20; ++round) {
        MLineGraph widened;
        // The 10 extra units may be split between the sides in different ways, so the checks fix
        // the total width and require the old range to stay inside. Asking for the current width
        // of 20 changes nothing.
        widened.widenToMidWidth(30);
        EXPECT_EQ(widened.m_xMax - widened.m_xMin, 30);
        EXPECT_LE(widened.m_xMin, -10);
        EXPECT_GE(widened.m_xMax, 10);
    }
    MLineGraph same;
    same.widenToMidWidth(20);
    EXPECT_EQ(same.m_xMin, -10);
    EXPECT_EQ(same.m_xMax, 10);
}

TEST(MLineGraphShape, DrawnSample)
{
    const double inf = MInterval::infinity;
    const MLineGraph line =
        lineWith({MInterval(0, -inf, -4, 1), MInterval(0, 1, 5, 1), MInterval(1, 8, 8, 1)});
    std::unique_ptr<MShape> blank(line.getEmptyLineAsShape(0, 255, 10, 0));
    std::unique_ptr<MShape> intervals(line.getIntervalsAsShape(0xFF0000, 255));
    // The blank line takes over the intervals, so the smart pointer must let go of them first or
    // they would be deleted twice.
    blank->addElement(intervals.release());
    std::unique_ptr<MShape> sixth(line.getEmptyLineAsShape6thGrade(0, 255, 10, 0, 4, 1));
    sixth->addElement(line.getIntervalsAsShape6thGrade(0xFF0000, 255, 1));
    FigureSheet sheet(440, 300);
    sheet.drawAt(*blank, 40, 40);
    sheet.drawAt(*sixth, 40, 170);
    EXPECT_FALSE(sheet.ink().isEmpty());
    EXPECT_TRUE(sheet.save(QStringLiteral("graphs"), QStringLiteral("number-line-shapes.png")));
}
