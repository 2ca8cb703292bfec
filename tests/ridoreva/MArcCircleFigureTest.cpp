/*
 * Checks arc and circle figures, which are groups holding a primitive arc or circle as their first
 * child plus the marks added to it. The tests place arrowheads, segments, tangent lines and labels
 * and compare their points and generated names, then write figures to records and read them back.
 * A figure keeps a pointer to its primitive, so loading a record and deleting the child are tested
 * for that pointer too.
 */
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MCircle.h"

#include "core/MArchiveException.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectNear(const MPoint& actual, const MPoint& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(ArcFigure, ArrowheadsRadiiAndTheMinorArc)
{
    MArc arc(MPoint(0, 0), 100, 0, 90, 0, "q");
    EXPECT_EQ(arc.getName(), CString("q Group"));
    EXPECT_EQ(arc.getBasicShape()->getName(), CString("q"));
    // In the arrow polygon point 0 is the tip and point 3 the notch, so comparing the two shows
    // which way the head points.
    MSimplePolygon* start = arc.addOutwardArrowAtStart(1);
    expectNear(start->m_points[0], MPoint(100, 0));
    EXPECT_GT(start->m_points[3].y, 0) << "points along (0, -1): the notch lies above the tip";
    EXPECT_EQ(start->getName(), CString("q Group Start Point Arrow"));
    MSimplePolygon* end = arc.addOutwardArrowAtEnd(1);
    expectNear(end->m_points[0], MPoint(0, 100));
    EXPECT_GT(end->m_points[3].x, 0) << "points along (-1, 0)";
    MLineSegment* side = arc.addSegmentToStart();
    EXPECT_EQ(side->getName(), CString("q Group Start Side Group"));
    expectNear(side->getPoint2(), MPoint(100, 0));

    // From 0 to 270 degrees is the long way round. With the flag set the figure takes the
    // remaining 90 degrees, stored as 270 - 360 = -90 up to 0.
    const MArc minor(MPoint(0, 0), 100, 0, 270, 1, "q");
    EXPECT_DOUBLE_EQ(minor.getBasicShape()->m_startAngle, -90);
    EXPECT_DOUBLE_EQ(minor.getBasicShape()->m_endAngle, 0);
}

TEST(CircleFigure, PointsDiametersTangentsAndLabels)
{
    MCircle circle(MPoint(0, 0), 100, "k");
    EXPECT_EQ(circle.getName(), CString("k Group"));
    expectNear(circle.getCirclePoint(90), MPoint(0, 100));
    MLineSegment* diameter = circle.addDiameterSegment(0, "d");
    expectNear(diameter->getPoint1(), MPoint(-100, 0));
    expectNear(diameter->getPoint2(), MPoint(100, 0));

    // The tangent points lie where cos a = 100 / 200, at 60 degrees on either side of the x axis:
    // (50, 86.6) and (50, -86.6). Seen from (200, 0) towards the centre, left is the lower one,
    // chosen by 1.
    MPoint touch;
    ASSERT_TRUE(circle.getPointOfTangency(MPoint(200, 0), touch, 1));
    expectNear(touch, MPoint(50, -86.60254), 1e-4);
    ASSERT_TRUE(circle.getPointOfTangency(MPoint(200, 0), touch, 0));
    expectNear(touch, MPoint(50, 86.60254), 1e-4);
    EXPECT_EQ(circle.addTangentLineFrom(MPoint(200, 0), 1, "")->getName(),
              CString("k Group Left Tangency Line Group"));
    // A point inside the circle or on it has no tangency here: the query answers false and
    // addTangentLineFrom returns null.
    EXPECT_FALSE(circle.getPointOfTangency(MPoint(50, 0), touch, 0));
    EXPECT_FALSE(circle.getPointOfTangency(MPoint(100, 0), touch, 0));
    EXPECT_EQ(circle.addTangentLineFrom(MPoint(100, 0), 0, ""), nullptr);

    EXPECT_EQ(circle.addPointAtCenter("")->getName(), CString("k Group Center"));
    EXPECT_EQ(circle.addPointAtCenter("O")->getName(), CString("O"));
    // (300, 300) serves as a direction, not a position: the label is anchored on the 45 degree
    // ray, 130 from the centre, 30 beyond the circle.
    MLabel* a = circle.labelCirclePoint(geoLabel('A', 9, 0), MPoint(300, 300), 20, '(', "A");
    expectNear(a->m_anchor, MPoint(100 * std::sqrt(0.5), 100 * std::sqrt(0.5)) + MVector(45) * 30, 1e-6);
    MLabel* inside = circle.labelOnInsideCirclePoint(geoLabel('B', 9, 0), 0, 20, '(', "B");
    EXPECT_LT(inside->m_anchor.x, 100);
    EXPECT_EQ(circle.labelCenter(geoLabel('O', 9, 0), MVector(0, -50))->m_anchor, MPoint(0, -50));
}

TEST(ArcCircleFigures, RecordsCheckTheirFirstChild)
{
    MArc arc(MPoint(1, 2), 100, 10, 80, 0, "q");
    arc.addSegmentToEnd();
    const QByteArray arcBytes = arc.getSerializeBytes(false, 0);
    const MArc readArc = readElementBack<MArc>(arcBytes);
    ASSERT_TRUE(readArc.isValid());
    EXPECT_EQ(readArc.getBasicShape(), readArc.getElement(0))
        << "the loaded child, not the factory's default";
    EXPECT_DOUBLE_EQ(readArc.getBasicShape()->m_radius, 100);
    EXPECT_EQ(MArc(readArc).getSerializeBytes(false, 0), arcBytes);
    QByteArray newer = arcBytes;
    // The last four bytes are the figure's version word, low byte first, so this makes it version
    // 2, newer than the reader accepts.
    newer[arcBytes.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MArc>(newer), MLoadingFutureVersionException);

    MCircle circle(MPoint(3, 4), 50, "k");
    circle.addPointAtCenter("");
    const QByteArray circleBytes = circle.getSerializeBytes(false, 0);
    const MCircle readCircle = readElementBack<MCircle>(circleBytes);
    EXPECT_EQ(readCircle.getBasicShape(), readCircle.getElement(0));
    EXPECT_EQ(MCircle(readCircle).getSerializeBytes(false, 0), circleBytes);

    // A circle figure whose first child is an arc, and the other way round, read as figures without their
    // primitive, as a construction's work leaves them when it takes the primitive away.
    MShape wrongCircle("k Group");
    wrongCircle.addElement(new MSimpleArc(MPoint(0, 0), 5, 0, 10, "", 0));
    // A plain shape's record lacks the figure's closing version word. The last four bytes of a
    // real circle record supply it, so loading gets as far as looking at the first child.
    QByteArray wrong = wrongCircle.getSerializeBytes(false, 0);
    wrong.append(circleBytes.right(4));
    const MCircle noCircle = readElementBack<MCircle>(wrong);
    EXPECT_FALSE(noCircle.isValid());
    // The child that doesn't fit stays in the group; the figure just doesn't take it as its
    // primitive.
    EXPECT_EQ(noCircle.count(), 1);
    const MArc noArc = readElementBack<MArc>(MCircle(MPoint(0, 0), 5, "c").getSerializeBytes(false, 0));
    EXPECT_FALSE(noArc.isValid());
    EXPECT_EQ(noArc.count(), 1);

    // Taking the primitive away never leaves the figure pointing at it.
    MCircle marked(MPoint(0, 0), 50, "m");
    marked.addPointAtCenter("");
    marked.deleteElementSafe(marked.getBasicShape());
    EXPECT_FALSE(marked.isValid());
    MArc arrowed(MPoint(0, 0), 50, 0, 90, 0, "a");
    arrowed.addOutwardArrowAtEnd(40);
    arrowed.deleteElementSafe(arrowed.getBasicShape());
    EXPECT_FALSE(arrowed.isValid());
    EXPECT_EQ(arrowed.addOutwardArrowAtStart(40), nullptr);
}

} // namespace
