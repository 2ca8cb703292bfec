#include "ridoreva/elements/MShape.h"

#include "core/CObList.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <gtest/gtest.h>

namespace {

// A real typeset label centred on the point.
MLabel* labelAt(double x, double y, const char* text = "AB")
{
    MLabel* label = new MLabel(geoLabel(CString(text), 12, 0));
    label->m_anchor = MPoint(x, y);
    return label;
}

CRect boxOf(const MRidorevaElement& element)
{
    return element.getOutputRect(CPoint(0, 0));
}

TEST(LabelCollisions, MarginsGrowBothBoxes)
{
    MShape shape;
    MLabel* first = labelAt(0, 0);
    shape.addElement(first);
    const CRect box = boxOf(*first);
    ASSERT_GT(box.right - box.left, 100) << "measured from the typeset text";
    // The second box starts 30 units right of the first one's right edge.
    MLabel* second = labelAt(box.right - box.left + 30, 0);
    shape.addElement(second);
    second->translate(30 - (boxOf(*second).left - box.right), 0);
    ASSERT_EQ(boxOf(*second).left - box.right, 30);
    EXPECT_FALSE(shape.labelsOverlap(10, 0));
    EXPECT_TRUE(shape.labelsOverlap(15, 0));
    EXPECT_FALSE(shape.labelsPoorlyPlaced(10, 0));

    // A label two groups down meets one at the top.
    MShape nested;
    nested.addElement(labelAt(0, 0));
    auto* inner = new MShape("inner");
    auto* innermost = new MShape("innermost");
    innermost->addElement(labelAt(20, 5));
    inner->addElement(innermost);
    nested.addElement(inner);
    EXPECT_TRUE(nested.labelsOverlap(0, 0));
    EXPECT_EQ(nested.getAllLabels()->count(), 2);
}

TEST(LabelCollisions, OnlySimpleSegmentsCrossLabels)
{
    MShape shape;
    MLabel* label = labelAt(0, 0);
    shape.addElement(label);
    const CRect box = boxOf(*label);
    EXPECT_FALSE(shape.labelsPoorlyPlaced(0, 0)) << "no segments, no labels to meet";

    // Wholly inside the box: not reported.
    shape.addElement(new MSimpleLineSegment(box.left + 5, 0, box.left + 10, 0, "inside"));
    EXPECT_FALSE(shape.labelsPoorlyPlaced(0, 0));

    // Arcs, ellipses and filled arrowheads across the label are never tested.
    shape.addElement(new MSimpleArc(MPoint(0, 0), 30, 0, 360, "arc", 0));
    shape.addElement(new MSimpleEllipse(MPoint(0, 0), 60, 60, "circle"));
    shape.addFancyArrowhead(MPoint(0, 0), MVector(1, 0), 1, "arrow");
    EXPECT_FALSE(shape.labelsPoorlyPlaced(0, 0));

    // A polygon side two levels down that runs through the label is.
    auto* polygon = new MShape("P Group");
    auto* side = new MShape("P Side 1");
    side->addElement(new MSimpleLineSegment(-1000, 0, 1000, 0, "P Side 1"));
    polygon->addElement(side);
    shape.addElement(polygon);
    EXPECT_TRUE(shape.labelsPoorlyPlaced(0, 0));
    CObList segments;
    shape.getObjectTypes<MSimpleLineSegment>(&segments);
    EXPECT_GE(segments.count(), 2);

    // A label without text has no box and is never poorly placed.
    MShape blank;
    blank.addElement(new MLabel());
    blank.addElement(new MLabel());
    blank.addElement(new MSimpleLineSegment(-1000, 0, 1000, 0, ""));
    EXPECT_FALSE(blank.labelsPoorlyPlaced(200, 0));
}

TEST(LabelCollisions, ShrinkingStopsAtTheFirstCollisionAndIsBounded)
{
    // Two labels 2000 apart with a segment between their anchors: shrinking brings them together.
    MShape pair;
    pair.addElement(new MSimpleLineSegment(0, 0, 2000, 0, "AB"));
    pair.addElement(labelAt(0, -300, "A"));
    pair.addElement(labelAt(2000, -300, "B"));
    const int before = pair.getSize().cx;
    pair.shrinkUntilLabelsAlmostOverlap(1);
    const int after = pair.getSize().cx;
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0);
    for (MLabel* label : pair.findElementsByType<MLabel>())
        EXPECT_TRUE(label->m_locked);

    // Labels that never meet anything: the shape keeps its size, the loop ends, the labels are locked.
    MShape lonely;
    lonely.addElement(labelAt(500, 500, "A"));
    lonely.addElement(new MSimpleArc(MPoint(0, 0), 100, 0, 90, "", 0));
    const CSize lonelyBefore = lonely.getSize();
    lonely.shrinkUntilLabelsAlmostOverlap(1);
    EXPECT_EQ(lonely.getSize(), lonelyBefore);
    EXPECT_TRUE(lonely.findElementsByType<MLabel>().first()->m_locked);

    // Labels that already collide keep the size too.
    MShape crowded;
    crowded.addElement(labelAt(0, 0));
    crowded.addElement(labelAt(10, 0));
    const CSize crowdedBefore = crowded.getSize();
    crowded.shrinkUntilLabelsAlmostOverlap(0.5);
    EXPECT_EQ(crowded.getSize(), crowdedBefore);
}

} // namespace
