/*
 * Checks cylinders: the drawn solid, its measures and labels, its stored record and its flat net.
 * Height, radius and tilt fix a base, a top and two outlines, and the net is a rectangle with a
 * circle on each long side. Fixed examples pin exact positions and names, and seeded random runs
 * then check what must hold for any size, such as outlines touching the base and circles touching
 * the rectangle. Outline 0 is the left one and outline 1 the right.
 */
#include "ridoreva/solids/MCylinder.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleCircle.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/RoundSolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

TEST(Cylinder, OutlinesTouchTheBaseAndStandUpright)
{
    MCylinder cylinder(1500, 1000, 60, "Cyl");
    ASSERT_EQ(cylinder.count(), 4);
    EXPECT_EQ(cylinder.getBase()->getName(), CString("Cyl Base"));
    EXPECT_EQ(cylinder.getTop()->getName(), CString("Cyl Top"));
    const MLineSegment* left = cylinder.getOutline(0);
    const MLineSegment* right = cylinder.getOutline(1);
    EXPECT_EQ(left->getBasicShape()->getName(), CString("Cyl Left Side"));
    EXPECT_EQ(right->getBasicShape()->getName(), CString("Cyl Right Side"));
    // The outlines keep the full height on the page, so the tilt flattens the ellipses but does
    // not shorten the sides.
    EXPECT_NEAR(left->getLength(), 1500, 1e-9);
    EXPECT_NEAR(right->getLength(), 1500, 1e-9);
    EXPECT_NEAR(left->getPoint1().x, left->getPoint2().x, 1e-12);
    EXPECT_NEAR(right->getPoint1().x, -left->getPoint1().x, 1e-12);
    EXPECT_LT(left->getPoint1().y, 0) << "the widest point lies below the axis";
    for (int i = 0; i < MSimpleEllipse::pointCount; ++i) {
        // The top is the base moved up by the height, point by point, with x unchanged. This is
        // what keeps the outlines vertical.
        EXPECT_NEAR(cylinder.getTop()->m_points[i].y - cylinder.getBase()->m_points[i].y, 1500, 1e-9);
        EXPECT_EQ(cylinder.getTop()->m_points[i].x, cylinder.getBase()->m_points[i].x);
    }

    struct Row
    {
        const char* name;
        double height;
        bool awkward;
    };
    // With radius 1000 and tilt 60 the answer changes somewhere between heights 1000 and 1100.
    // Lower cylinders count as awkward, including one whose top sinks into the base.
    for (const Row& row : {Row{"height 1000", 1000, true}, Row{"height 1100", 1100, false},
                           Row{"sunk top", 100, true}, Row{"tall", 3000, false}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MCylinder(row.height, 1000, 60, "A").hasAwkwardShape(), row.awkward);
    }

    MLabel label = textLabel("h");
    // The second argument picks the side, 0 for left and 1 for right, and the label must land
    // beyond that outline.
    MLabel* onLeft = cylinder.labelHeight(label, 0, 0, 40);
    MLabel* onRight = cylinder.labelHeight(label, 1, 0, 40);
    EXPECT_EQ(onLeft->getName(), CString("Cyl Height Label"));
    EXPECT_LT(onLeft->m_anchor.x, left->getPoint1().x);
    EXPECT_GT(onRight->m_anchor.x, right->getPoint1().x);

    vnSrand(5);
    for (int round = 0; round < 30; ++round) {
        // A tilt of 0 is not used as an angle: it asks for a random one, which must lie between 50
        // and 80.
        MCylinder random(100, 100, 0, "R");
        EXPECT_GE(random.getTiltX(), 50);
        EXPECT_LE(random.getTiltX(), 80);
    }
}

TEST(Cylinder, MeasuresRecordsAndEmptyCylinder)
{
    MCylinder cylinder(1500, 1000, 60, "Cyl");
    MLineSegment* radius = cylinder.addRadius("");
    EXPECT_EQ(radius->getBasicShape()->getName(), CString("Cyl Radius"));
    EXPECT_TRUE(isMeasurementStyled(*radius));
    EXPECT_EQ(radius->getPoint1(), cylinder.getBase()->getCenter());
    // The radius runs from the centre to outline point 6, while the diameter below starts at point
    // 0. Both are fixed points of the ellipse, so a new point order would move these lines.
    EXPECT_EQ(radius->getPoint2(), cylinder.getBase()->m_points[6]);
    MLineSegment* diameter = cylinder.addDiameter("");
    EXPECT_EQ(diameter->getBasicShape()->getName(), CString("Cyl Diameter"));
    EXPECT_EQ(diameter->getPoint1(), cylinder.getBase()->m_points[0]);

    // A flat base makes room for nothing: the label hangs on a leader scaled by half the base's height.
    MCylinder flat(1500, 600, 85, "F");
    flat.drawAndLabelRadius(textLabel("20 cm"));
    Leader leader;
    ASSERT_TRUE(lastLeader(flat, leader));
    // The scale has a floor so that a very flat base still gets a readable leader. When half the
    // height is 180 or less, k is 0.004 * 180 = 0.72 and the steps are (0, -144) and (36, -72).
    const double k = 0.004 * std::max(flat.getBase()->getHeight() / 2, 180.0);
    expectStep(leader.p1, leader.p2, k, 0, -200);
    expectStep(leader.p2, leader.p3, k, 50, -100);
    flat.drawAndLabelDiameter(textLabel("40 cm"));
    // The leader of the radius is still in the cylinder, so this relies on getting the last one.
    ASSERT_TRUE(lastLeader(flat, leader));
    // The diameter has its own factor but the same floor: 0.0047 * 180 = 0.846, which makes the
    // first step 211.5 long.
    const double kd = 0.0047 * std::max(flat.getBase()->getHeight() / 2, 180.0);
    expectStep(leader.p1, leader.p2, kd, 0, -250);

    const QByteArray bytes = cylinder.getSerializeBytes(false, 0);
    QByteArray own;
    {
        CArchive ar(&own, CArchive::store);
        // Version, height, radius and tilt take 4 + 3 * 8 = 28 bytes at the end of the record.
        ar << 1u << 1500.0 << 1000.0 << 60.0;
    }
    EXPECT_TRUE(bytes.endsWith(own)) << "the shape part, then version 1, height, radius, tiltX";
    const MCylinder read = readElementBack<MCylinder>(bytes);
    EXPECT_DOUBLE_EQ(read.getHeight(), 1500);
    EXPECT_DOUBLE_EQ(read.getRadius(), 1000);
    EXPECT_DOUBLE_EQ(read.getTiltX(), 60);
    // The radius and diameter added above are children, so they must come back with the shape
    // part.
    EXPECT_EQ(read.count(), cylinder.count());
    QByteArray newer = bytes;
    // Checks that the patched byte is the version, so that the exception below can only come from
    // the version test.
    ASSERT_EQ(newer[bytes.size() - 28], 1);
    newer[bytes.size() - 28] = 2;
    EXPECT_THROW(readElementBack<MCylinder>(newer), MLoadingFutureVersionException);

    // Built from a name alone, this cylinder has no base to measure. Each adding call must return
    // null and leave the count at zero.
    MCylinder empty("E");
    MLabel label = textLabel("x");
    EXPECT_EQ(empty.addRadius(""), nullptr);
    EXPECT_EQ(empty.addDiameter(""), nullptr);
    EXPECT_EQ(empty.labelHeight(label, 0, 0, 40), nullptr);
    EXPECT_EQ(empty.drawAndLabelRadius(label), nullptr);
    EXPECT_EQ(empty.drawAndLabelDiameter(label), nullptr);
    EXPECT_FALSE(empty.hasAwkwardShape());
    EXPECT_EQ(empty.count(), 0);
}

TEST(Cylinder, NetKeepsTheMeasures)
{
    const double r = 300;
    const double h = 500;
    MCylinder cylinder(h, r, 60, "C");
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(
        cylinder.drawNet(spokenLabel("5 cm"), MLabel(), spokenLabel("3 cm"), 0, &outlineOut));
    // Takes over the outline after drawNet has set the pointer; the net and the outline are freed
    // separately.
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_NE(net, nullptr);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(net->getDescription(),
              CString("A flattened net: a rectangle with a circle attached above and below.  Labeled "
                      "measurements: 5 cm, 3 cm."));
    ASSERT_EQ(net->count(), 3);
    const auto* rectangle = dynamic_cast<MPolygon*>(net->getElement(0));
    ASSERT_NE(rectangle, nullptr);
    // The extremes of the corners are compared, so the check does not depend on which corner is
    // number 1. The start values lie far outside any coordinate here.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (int i = 1; i <= 4; ++i) {
        minX = std::min(minX, rectangle->getPoint(i).x);
        maxX = std::max(maxX, rectangle->getPoint(i).x);
        minY = std::min(minY, rectangle->getPoint(i).y);
        maxY = std::max(maxY, rectangle->getPoint(i).y);
    }
    // The rectangle is as wide as the base circumference, about 1885 for radius 300, and extends
    // to the left from x = 0.
    EXPECT_NEAR(minX, -2 * M_PI * r, 1e-9);
    EXPECT_NEAR(maxX, 0, 1e-9);
    EXPECT_NEAR(minY, 0, 1e-9);
    EXPECT_NEAR(maxY, h, 1e-9);
    const auto* below = dynamic_cast<MCircle*>(net->getElement(1));
    const auto* above = dynamic_cast<MCircle*>(net->getElement(2));
    ASSERT_TRUE(below && above);
    // Both circles sit a quarter of the width from the right edge, at x of about -471.
    EXPECT_NEAR(below->getBasicShape()->m_center.x, -M_PI * r / 2, 1e-9);
    EXPECT_NEAR(below->getBasicShape()->m_center.y, -r, 1e-9);
    EXPECT_NEAR(above->getBasicShape()->m_center.x, -M_PI * r / 2, 1e-9);
    // Above, the centre is at 500 + 300 = 800, one radius beyond the upper side; below, it is at
    // -300.
    EXPECT_NEAR(above->getBasicShape()->m_center.y, r + h, 1e-9);
    EXPECT_EQ(below->count(), 2) << "the circle and its labelled radius";
    EXPECT_EQ(above->count(), 1);
    // The outline: the rectangle as a plain shape with the two circles, no labels.
    EXPECT_EQ(outline->GetRuntimeClass(), VN_RUNTIME_CLASS(MShape));
    // The rectangle is split into its four sides here, so the count is 4 + 2 where the net itself
    // has 3 elements.
    EXPECT_EQ(outline->count(), 4 + 2);
    EXPECT_EQ(outline->countType<MLabel>(), 0);
    // The labels sit inside the rectangle and the circle, not directly in the net, so countType
    // has to look into children.
    EXPECT_EQ(net->countType<MLabel>(), 2);

    MShape* untouched = nullptr;
    // A placement of 2 is refused, and the output pointer must then be left as it was.
    EXPECT_EQ(cylinder.drawNet(MLabel(), MLabel(), MLabel(), 2, &untouched), nullptr);
    EXPECT_EQ(untouched, nullptr);

    // Passing only the second label draws a diameter in the lower circle where the first net had a
    // radius.
    std::unique_ptr<MShape> bare(cylinder.drawNet(MLabel(), textLabel("6 cm"), MLabel(), 0, nullptr));
    EXPECT_EQ(dynamic_cast<MCircle*>(bare->getElement(1))->count(), 2) << "a labelled diameter";
    std::unique_ptr<MShape> plain(cylinder.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr));
    EXPECT_EQ(plain->getDescription(),
              CString("A flattened net: a rectangle with a circle attached above and below."));
    EXPECT_EQ(dynamic_cast<MCircle*>(plain->getElement(1))->count(), 1);

    // Placed at random, each circle still touches the rectangle's long sides from outside.
    vnSrand(9);
    for (int round = 0; round < 20; ++round) {
        // A placement of 1 slides the circles along the long sides: x varies within the width of
        // the rectangle, while y stays one radius off.
        std::unique_ptr<MShape> randomNet(cylinder.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        const MPoint c1 = dynamic_cast<MCircle*>(randomNet->getElement(1))->getBasicShape()->m_center;
        const MPoint c2 = dynamic_cast<MCircle*>(randomNet->getElement(2))->getBasicShape()->m_center;
        EXPECT_NEAR(c1.y, -r, 1e-9);
        EXPECT_NEAR(c2.y, h + r, 1e-9);
        EXPECT_LE(c1.x, 1e-9);
        EXPECT_GE(c1.x, -2 * M_PI * r - 1e-9);
    }
}

// Outlines of random cylinders touch the base; nets keep the cylinder's measures.
TEST(Cylinder, OutlinesAndNetsHoldForRandomSizes)
{
    // The seed makes the 120 random cylinders the same on each run.
    vnSrand(3064);
    for (int round = 0; round < 120; ++round) {
        const double radius = getRand(100, 3000);
        const double height = getRand(100, 6000);
        const double tilt = getRand(50, 80);
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << " r " << radius << " h " << height << " tilt " << tilt);
        MCylinder cylinder(height, radius, tilt, "C");
        expectOutlineTouches(*cylinder.getOutline(0), *cylinder.getBase(), radius, tilt, "left");
        expectOutlineTouches(*cylinder.getOutline(1), *cylinder.getBase(), radius, tilt, "right");
        for (int side = 0; side <= 1; ++side)
            EXPECT_NEAR(cylinder.getOutline(side)->getLength(), height, 1e-9);
        // The rounds alternate between the fixed and the random placement of the circles.
        std::unique_ptr<MShape> net(cylinder.drawNet(MLabel(), MLabel(), MLabel(), round % 2, nullptr));
        const auto* rectangle = dynamic_cast<MPolygon*>(net->getElement(0));
        // Side 1 is the long side that wraps around the base, and side 2 is the height.
        EXPECT_NEAR(rectangle->getSide(1)->getLength(), 2 * M_PI * radius, 1e-6);
        EXPECT_NEAR(rectangle->getSide(2)->getLength(), height, 1e-6);
        for (int i = 1; i <= 2; ++i) {
            const MSimpleCircle* circle = dynamic_cast<MCircle*>(net->getElement(i))->getBasicShape();
            EXPECT_NEAR(circle->m_radius, radius, 1e-9);
            // The gap is measured from the side that the circle is attached to: y = 0 for the
            // lower one, y = height for the upper one. With radius 300 and height 500, centres at
            // -300 and 800 both give 300.
            const double gap = i == 1 ? -circle->m_center.y : circle->m_center.y - height;
            EXPECT_NEAR(gap, radius, 1e-6) << "circle " << i << " touches";
        }
    }
}
