/*
 * Checks the marks and labels put on segments: ticks, parallel marks, side and end labels,
 * measures, expressions and dimension lines. The tests call a labelling method on a short
 * horizontal segment and compare the returned label, or the children added after the stroke at
 * element 0, with coordinates worked out by hand. Some methods also change or extend the segment
 * itself, so a test starts a new one wherever earlier children or moved ends would disturb the
 * next check. The placement character decides how a label keeps clear of the line, either by
 * flowing away from it or by half its diagonal.
 */
#include "ridoreva/elements/MLineSegment.h"

#include "core/CSize.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Its 100 units are shorter than the spacing of several marks needs, so marks can land beyond the
// ends. That is expected here.
MLineSegment horizontal()
{
    return MLineSegment(MPoint(0, 0), MPoint(100, 0), "AB");
}

TEST(SegmentMarks, TicksAreCentredOnThePoint)
{
    MLineSegment two = horizontal();
    two.addTickMarks(2, 0.5, 1, 0xFF, MVector(0, 0));
    auto* first = dynamic_cast<MSimpleLineSegment*>(two.getElement(1));
    auto* second = dynamic_cast<MSimpleLineSegment*>(two.getElement(2));
    ASSERT_TRUE(first && second);
    // Ticks stand 70 apart and are centred as a group on the fraction 0.5, at x = 50: two fall at
    // 50 - 35 = 15 and 50 + 35 = 85, each reaching 65 to both sides of the line.
    EXPECT_EQ(first->m_p1, MPoint(15, 65));
    EXPECT_EQ(first->m_p2, MPoint(15, -65));
    EXPECT_EQ(second->m_p1, MPoint(85, 65));
    EXPECT_EQ(first->getName(), CString("AB Group Tick 1"));
    EXPECT_EQ(second->getName(), CString("AB Group Tick 2"));
    EXPECT_EQ(first->m_style.getColorRef(), 0xFFu);

    MLineSegment three = horizontal();
    three.addTickMarks(3, 0.5, 1, 0, MVector(0, 0));
    ASSERT_EQ(three.count(), 4);
    // With three ticks the middle one sits on the centre and the others 70 away, outside the
    // segment and not clipped to it.
    const double xs[] = {-20, 50, 120};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(dynamic_cast<MSimpleLineSegment*>(three.getElement(i + 1))->m_p1.x, xs[i], 1e-9);

    MLineSegment none = horizontal();
    // Zero and negative counts add nothing, which leaves the stroke as the only child.
    none.addTickMarks(0, 0.5, 1, 0, MVector(0, 0));
    none.addParallelMarks(-1, 0.5, 1, MVector(0, 0), 0);
    EXPECT_EQ(none.count(), 1);
}

TEST(SegmentMarks, ParallelMarksPointTheSameWayForEitherOrder)
{
    MLineSegment forward = horizontal();
    forward.addParallelMarks(2, 0.5, 1, MVector(0, 0), 0);
    // A single mark has its tip 28.75 past the centre, at 78.75. Two marks are 115 apart around
    // that position, so their tips fall at 21.25 and 136.25.
    EXPECT_EQ(dynamic_cast<MSimplePolygon*>(forward.getElement(1))->m_points[0], MPoint(21.25, 0));
    EXPECT_EQ(dynamic_cast<MSimplePolygon*>(forward.getElement(2))->m_points[0], MPoint(136.25, 0));
    EXPECT_EQ(forward.getElement(2)->getName(), CString("AB Group Mark 2"));

    MLineSegment backward(MPoint(100, 0), MPoint(0, 0), "BA");
    backward.addParallelMarks(1, 0.5, 1, MVector(0, 0), 0);
    auto* mark = dynamic_cast<MSimplePolygon*>(backward.getElement(1));
    // Had the mark followed the order of the ends, its tip would be at 50 - 28.75 = 21.25. Equal
    // marks on parallel sides thus agree even when the sides are drawn in opposite directions.
    EXPECT_EQ(mark->m_points[0], MPoint(78.75, 0));
    EXPECT_LT(mark->m_points[1].x, mark->m_points[0].x) << "the head points to +x";
}

TEST(SegmentMarks, SideAndEndLabels)
{
    const MLabel letter = geoLabel(CString("c"), 12, 0);
    MLineSegment left = horizontal();
    MLabel* above = left.labelSide(letter, 1, 0.5, 0, '(', "", 0);
    // The second argument picks the side: 1 is above this segment and 0 below it. With '(' the
    // anchor stands 50 off the line and the label flows away from it under flags 128.
    EXPECT_EQ(above->m_anchor, MPoint(50, 50));
    EXPECT_EQ(above->m_textAlign, 128);
    EXPECT_EQ(above->getName(), CString("AB Group Label"));
    EXPECT_EQ(left.labelSide(letter, 0, 0.5, 0, '(', "", 0)->m_anchor, MPoint(50, -50));

    MLabel* centred = left.labelSide(letter, 1, 0.5, 10, '-', "m", 0);
    EXPECT_EQ(centred->m_textAlign, 68);
    // With '-' the label is centred on its anchor, so the given gap of 10 is widened by half the
    // label's diagonal to keep the text off the line in whichever direction it extends.
    EXPECT_NEAR(centred->m_anchor.y, 10 + letter.getHalfDiagonal(), 1e-9);

    MLineSegment dotted = horizontal();
    MLabel* x = dotted.labelSide(letter, 1, 0.25, 0, '(', "x", 1);
    // The last argument adds a point at the fraction 0.25, x = 25, ahead of the label: stroke,
    // point, label.
    ASSERT_EQ(dotted.count(), 3);
    EXPECT_EQ(dynamic_cast<MPointElement*>(dotted.getElement(1))->m_point, MPoint(25, 0));
    EXPECT_EQ(x->m_anchor, MPoint(25, 50));

    MLineSegment ends = horizontal();
    // With '(' the anchor lies 10 beyond the end along the segment, both for the angle argument
    // 999 here and for 0 at P1.
    EXPECT_EQ(ends.labelEndpointP2(letter, 999, '(', "B")->m_anchor, MPoint(110, 0));
    EXPECT_EQ(ends.labelEndpointP1(letter, 0, '(', "A")->m_anchor, MPoint(-10, 0));
    MLabel* kept = ends.labelEndpointP1(letter, 0, '2', "");
    EXPECT_NEAR(kept->m_anchor.x, -10 - letter.getHalfDiagonal(), 1e-9);
    // An empty name is kept for an end label, whereas labelSide replaces it with one built from
    // the segment's name.
    EXPECT_EQ(kept->getName(), CString(""));
}

TEST(SegmentMarks, LabelsWithExtensions)
{
    const MLabel letter = geoLabel(CString("c"), 12, 0);
    MLineSegment extended = horizontal();
    MLabel* label = extended.labelThenExtendEnd2(50, letter, 1, 1, 0, '(', "L");
    EXPECT_EQ(extended.getPoint2(), MPoint(150, 0));
    // The label is placed before the end moves, so it stays at the old P2, x = 100, while the
    // segment grows to 150. At the other end it likewise stays at 0.
    EXPECT_NEAR(label->m_anchor.x, 100, 1e-9);
    EXPECT_NE(extended.getElement("AB Group Point 2 Arrow", 0), nullptr);
    MLineSegment before = horizontal();
    EXPECT_NEAR(before.labelThenExtendEnd1(50, letter, 0, 0, 0, '(', "L")->m_anchor.x, 0, 1e-9);
    EXPECT_EQ(before.getPoint1(), MPoint(-50, 0));

    MLineSegment continued = horizontal();
    // Unlike the calls above, this one adds the extension as a separate child, from which the
    // arrow has to be fetched. The label is looked up on the original segment.
    MLineSegment* piece = continued.labelThenAddExtensionToEnd2(80, letter, 1, 1, 0, '-', "E");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getPoint2(), MPoint(180, 0));
    EXPECT_NE(piece->getElement("Group Point 2 Arrow", 0), nullptr);
    auto* placed = dynamic_cast<MLabel*>(continued.getElement("E", 0));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->m_alignmentVector, MVector(0, 1));
    EXPECT_NE(placed->m_textAlign, 68) << "the direction replaces the centred flags";
}

TEST(SegmentMarks, MeasureAndExpressionLabels)
{
    MLineSegment long1(MPoint(0, 0), MPoint(1234.4, 0), "S");
    EXPECT_NE(long1.labelSideWithMeasure(1, 0, 1, 0)->m_content.print().Find("1234"), -1);
    // The last argument divides the measure: 1234.4 is shown as 1234, and with 2 as 617.
    EXPECT_NE(long1.labelSideWithMeasure(1, 0, 1, 2)->m_content.print().Find("617"), -1);

    vnSrand(29);
    MLineSegment short1(MPoint(0, 0), MPoint(12.4, 0), "T");
    for (int i = 0; i < 20; ++i) {
        MLabel* label = short1.labelSideWithExpression(MExpression("x"), 3, 1, 0, 1, 0, 1, 0);
        ASSERT_EQ(label->collectExpressions().size(), 1);
        double value = 0;
        // The expression must give the rounded length, 12 for 12.4, when x is 3. It is evaluated
        // again at x = 4, where the difference gives the coefficient of x.
        ASSERT_TRUE(label->collectExpressions()[0]->asDecimal(value, 'x', 3));
        EXPECT_DOUBLE_EQ(value, 12);
        double next = 0;
        label->collectExpressions()[0]->asDecimal(next, 'x', 4);
        EXPECT_NEAR(next - value, 4, 0) << "spread 5: the coefficient is 12 / 3 exactly";
    }
    // With 0 as first argument the spread is derived from the length and grows with it: 5, 15 and
    // 25 for 12, 60 and 600. A first argument of 7 is returned unchanged.
    EXPECT_EQ(MShape::expressionSpread(0, 12, 3), 5);
    EXPECT_EQ(MShape::expressionSpread(0, 60, 3), 15);
    EXPECT_EQ(MShape::expressionSpread(0, 600, 3), 25);
    EXPECT_EQ(MShape::expressionSpread(7, 600, 3), 7);
}

} // namespace

namespace {

TEST(DimensionLines, LinesExtensionsAndArrowsIntoAngles)
{
    const MLabel length = geoLabel(CString("5 cm"), 12, 0);
    MShape shape;
    MLabel* label = shape.labelDistance(length, MPoint(0, 0), MPoint(1000, 0), 0x00AA00, 1, 0.5, 0, '(');
    auto* line = dynamic_cast<MLineSegment*>(shape.getElement(0));
    ASSERT_NE(line, nullptr);
    // The line stops 40 short of both measured points, while the end bars stand exactly on them,
    // at x = 0 and x = 1000, and reach 60 to either side.
    EXPECT_EQ(line->getPoint1(), MPoint(40, 0));
    EXPECT_EQ(line->getPoint2(), MPoint(960, 0));
    const QList<MSimpleLineSegment*> pieces = line->findElementsByType<MSimpleLineSegment>();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[1]->m_p1, MPoint(0, 60));
    EXPECT_EQ(pieces[1]->m_p2, MPoint(0, -60));
    EXPECT_EQ(pieces[2]->m_p1, MPoint(1000, 60));
    EXPECT_EQ(pieces[2]->m_style.getColorRef(), 0x00AA00u);
    EXPECT_EQ(line->findElementsByType<MSimplePolygon>().size(), 2);
    EXPECT_EQ(label->m_anchor, MPoint(500, 50));

    MLineSegment measured(MPoint(0, 0), MPoint(1000, 0), "AB");
    measured.labelFromAfar(length, 0, 1, 1, 0.5, 0, 0, '(');
    auto* afar = dynamic_cast<MLineSegment*>(measured.getElement(1));
    ASSERT_NE(afar, nullptr);
    // Drawn from afar, the line runs parallel to the segment at a distance of 100 and is inset by
    // 50 at both ends.
    EXPECT_EQ(afar->getPoint1(), MPoint(50, 100));
    EXPECT_EQ(afar->getPoint2(), MPoint(950, 100));
    EXPECT_EQ(afar->getBasicShape()->m_style.getColorRef(), 0xFF0000u);

    MShape angleShape;
    const MAngle right(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0);
    MLabel* tail = angleShape.labelInsideAngleWithArrow(length, 0, right, MVector(1, 1), 500, 0, '(', 0, "T");
    ASSERT_EQ(angleShape.count(), 1) << "no arcs, only the arrow that holds its label";
    EXPECT_EQ(tail->getName(), CString("T"));
    auto* arrow = dynamic_cast<MLineSegment*>(angleShape.getElement(0));
    ASSERT_NE(arrow, nullptr);
    // The label sits at the outer end of the arrow, further from the vertex than the 500 passed
    // in.
    EXPECT_GT(dist(tail->m_anchor, MPoint(0, 0)), 500);
    angleShape.labelInsideAngleWithArrow(length, 2, right, MVector(1, 1), 500, 0, '(', 0, "T");
    // The second call adds three children to the one already there: two arcs and another arrow.
    EXPECT_EQ(angleShape.count(), 4);
}

} // namespace
