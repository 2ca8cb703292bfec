/*
 * Checks a figure of one to three parallel lines cut by a transversal. The first test compares
 * lines, crossings and the eight numbered angles with values worked out by hand, including counts,
 * angles and indexes out of range. The second adds labels and marks, then writes the figure and
 * reads it back, where the line count is rebuilt from the children.
 */
#include "ridoreva/elements/MParallelAndTransversal.h"

#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The eight angles fall into two supplementary groups. For a theta of 60, numbers 2, 3, 6 and 7
// measure 60 and the others 120; the streamed k names the one that fails.
void expectMeasures(const MParallelAndTransversal& figure, double theta)
{
    for (int k : {2, 3, 6, 7})
        EXPECT_NEAR(figure.getAngleMeasure(k), theta, 1e-9) << k;
    for (int k : {1, 4, 5, 8})
        EXPECT_NEAR(figure.getAngleMeasure(k), 180 - theta, 1e-9) << k;
}

TEST(ParallelAndTransversal, TwoLinesAndTheirAngles)
{
    const MParallelAndTransversal figure(2, 600, 100, 2000, 60, "P");
    EXPECT_EQ(figure.getName(), CString("P Group"));
    ASSERT_EQ(figure.getLineCount(), 2);
    EXPECT_EQ(figure.getParallelLine(2)->getPoint1(), MPoint(0, -600));
    EXPECT_EQ(figure.getParallelLine(2)->getPoint2(), MPoint(2000, -600));
    const MLineSegment* transversal = figure.getTransversal();
    EXPECT_EQ(transversal->getBasicShape()->getName(), CString("P Transversal"));
    EXPECT_NEAR(transversal->getMidpoint().x, 1000, 1e-9);
    EXPECT_NEAR(transversal->getMidpoint().y, -300, 1e-9);
    // The transversal spans the gap of 600 at a slant, 600 / sin 60 or about 692.8, plus 1000 of
    // overhang. Its midpoint lies halfway along the lines and halfway down the gap.
    EXPECT_NEAR(transversal->getLength(), 1000 + 600 / std::sin(60 * 3.141592653589793 / 180), 1e-9);
    expectMeasures(figure, 60);
    EXPECT_FALSE(figure.getAngle(9).isValid());
    EXPECT_EQ(figure.getParallelLine(3), nullptr);
    // A missing crossing is reported as the origin, which looks like a real point, so callers have
    // to check the line number themselves.
    EXPECT_EQ(figure.getIntersection(3), MPoint(0, 0));

    const MParallelAndTransversal one(1, 600, 0, 2000, 45, "");
    EXPECT_EQ(one.getName(), CString("Group"));
    EXPECT_NEAR(one.getTransversal()->getLength(), 1000, 1e-9);
    // A count of 7 is brought down to 2 lines, and on the next line an angle of 200 is replaced by
    // 70.
    EXPECT_EQ(MParallelAndTransversal(7, 600, 0, 2000, 45, "").getLineCount(), 2);
    EXPECT_NEAR(MParallelAndTransversal(2, 600, 0, 2000, 200, "").getAngleMeasure(2), 70, 1e-9);
}

TEST(ParallelAndTransversal, LabelsMarksAndTheRecord)
{
    MParallelAndTransversal figure(3, 500, 400, 2000, 60, "P");
    EXPECT_EQ(figure.labelAngle(6, geoLabel('x', 9, 0), 0, 0, '<')->getName(),
              CString("P Group Angle 6 Label"));
    EXPECT_EQ(figure.labelParallelLine(4, geoLabel('m', 9, 0), 0, '('), nullptr);
    EXPECT_NE(figure.labelParallelLine(3, geoLabel('m', 9, 0), 0, '('), nullptr);
    EXPECT_NE(figure.labelTransversal(geoLabel('t', 9, 0), 0, '('), nullptr);
    figure.addParallelMarks(2, -1, 1, 0);
    EXPECT_NE(figure.getParallelLine(1)->getElement("P Parallel Line 1 Group Mark 2", 0), nullptr);
    // At 60 degrees the marks sit at 0.15 of each line; at 30 in the middle.
    const auto* mark = dynamic_cast<MSimplePolygon*>(
        figure.getParallelLine(1)->getElement("P Parallel Line 1 Group Mark 1", 0));
    ASSERT_NE(mark, nullptr);
    // The -1 leaves the position to the figure. On a line of 2000, 0.15 is 300 and the middle is
    // 1000, so the limits 600 and 900 leave room for the size of the mark itself.
    EXPECT_LT(mark->m_points[0].x, 600);
    MParallelAndTransversal shallow(2, 600, 0, 2000, 30, "S");
    shallow.addParallelMarks(1, -1, 1, 0);
    EXPECT_GT(dynamic_cast<MSimplePolygon*>(
                  shallow.getParallelLine(1)->getElement("S Parallel Line 1 Group Mark 1", 0))
                  ->m_points[0]
                  .x,
              900);

    MParallelAndTransversal two(2, 600, 0, 2000, 60, "P");
    const QByteArray bytes = two.getSerializeBytes(false, 0);
    const MParallelAndTransversal read = readElementBack<MParallelAndTransversal>(bytes);
    EXPECT_EQ(read.getLineCount(), 2) << "counted again from the children";
    expectMeasures(read, 60);
    EXPECT_FALSE(read.getAngle(9).isValid());
    EXPECT_EQ(MParallelAndTransversal(read).getSerializeBytes(false, 0), bytes);
    MShape plain(two);
    // Copying into a plain MShape drops whatever the derived class holds, and the bytes still
    // match. A field written by the derived class alone would break this.
    EXPECT_EQ(plain.getSerializeBytes(false, 0), bytes) << "the record is the shape's";
}

} // namespace
