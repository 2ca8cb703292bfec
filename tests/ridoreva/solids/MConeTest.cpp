/*
 * Checks cones, and for the round solids and their relatives the class records and copying. A cone
 * is built from height, radius and tilt into a base and two outlines, to which altitudes, radii
 * and labels are then added, or from which a flat net is drawn as a separate shape. Expected
 * values come from plain geometry: the projected apex, the slant height by Pythagoras, and the arc
 * length that must equal the base circumference. The tests read children by index, so the order in
 * which a cone adds its parts matters.
 */
#include "ridoreva/solids/MCone.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPrism.h"
#include "ridoreva/solids/MPyramid.h"
#include "ridoreva/solids/MRectangularPrism.h"
#include "ridoreva/solids/MRectangularPyramid.h"
#include "ridoreva/solids/MSphere.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/RoundSolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

TEST(Cone, ApexOutlinesAndMeasures)
{
    const double h = 1500;
    const double tilt = 60;
    MCone cone(h, 800, tilt, "Cone");
    ASSERT_EQ(cone.count(), 3);
    const double t = tilt * M_PI / 180;
    EXPECT_NEAR(cone.getTop().x, 0, 1e-12);
    // The apex rises by h sin t and is then scaled by 9000 / (9000 - h cos t). Here that is
    // 1299.04 * 9000 / 8250, about 1417.13.
    EXPECT_NEAR(cone.getTop().y, h * std::sin(t) * 9000 / (9000 - h * std::cos(t)), 1e-9);
    // Element 1 is the left outline and element 2 the right one.
    const auto* left = dynamic_cast<MLineSegment*>(cone.getElement(1));
    const auto* right = dynamic_cast<MLineSegment*>(cone.getElement(2));
    EXPECT_EQ(left->getBasicShape()->getName(), CString("Cone Left Side"));
    EXPECT_EQ(right->getBasicShape()->getName(), CString("Cone Right Side"));
    EXPECT_EQ(right->getPoint1(), cone.getTop());
    // The outlines run in opposite directions: the right one starts at the apex, the left one
    // starts at the base. That is why point 1 of one mirrors point 2 of the other.
    EXPECT_NEAR(left->getPoint1().x, -right->getPoint2().x, 1e-12);
    EXPECT_NEAR(left->getPoint1().y, right->getPoint2().y, 1e-12);
    EXPECT_FALSE(cone.topIsVisible());
    // With height 100 the apex is drawn only about 87 above the origin, far inside a base of
    // radius 2000.
    EXPECT_TRUE(MCone(100, 2000, 60, "Squat").topIsVisible());

    EXPECT_EQ(cone.getFoot(), cone.getBase()->getCenter());
    // The foot is the centre of the drawn base, which lies below the origin, not at it.
    EXPECT_LT(cone.getFoot().y, 0);
    // An empty name makes the cone build one from its own name, giving "Cone Altitude".
    MLineSegment* altitude = cone.addAltitude(0, 0, "");
    EXPECT_EQ(cone.count(), 4);
    EXPECT_EQ(altitude->getBasicShape()->getName(), CString("Cone Altitude"));
    EXPECT_TRUE(isMeasurementStyled(*altitude));
    cone.addAltitude(1, 0.7, "A");
    // The first altitude added one element; this one, with its first argument set, adds two, the
    // line and then its bracket at index 5.
    ASSERT_EQ(cone.count(), 6);
    const auto* bracket = dynamic_cast<MShape*>(cone.getElement(5));
    EXPECT_EQ(bracket->getName(), CString("A Bracket"));

    MLabel* slant = cone.labelSlantHeight(textLabel("s"));
    ASSERT_NE(slant, nullptr);
    EXPECT_LT(slant->m_anchor.x, left->getPointAt(0.4).x) << "outside the left outline";

    // A fresh cone is used so that the altitude lands at index 3, right after the base and the two
    // outlines.
    MCone labelled(h, 800, tilt, "L");
    MLabel* onLeader = labelled.drawAndLabelAltitude(textLabel("12 cm"));
    ASSERT_NE(onLeader, nullptr);
    Leader leader;
    ASSERT_TRUE(lastLeader(labelled, leader));
    const auto* drawnAltitude = dynamic_cast<MLineSegment*>(labelled.getElement(3));
    // The leader starts beside the altitude, not on it: 0.65 of the way along, then 25 units off
    // at a right angle.
    const MPoint start = drawnAltitude->getPointAt(0.65) + drawnAltitude->asUnitVector().rotate(-90) * 25;
    EXPECT_NEAR(leader.p1.x, start.x, 1e-9);
    expectStep(leader.p1, leader.p2, 1, 200, 100);
    expectStep(leader.p3, leader.p4, 1, 200, 0);
    EXPECT_NE(labelled.drawAndLabelRadius(textLabel("8 cm")), nullptr);
    EXPECT_NE(labelled.drawAndLabelDiameter(textLabel("16 cm")), nullptr);

    const QByteArray bytes = cone.getSerializeBytes(false, 0);
    QByteArray own;
    {
        CArchive ar(&own, CArchive::store);
        // The cone's own part is 4 bytes of version and three 8-byte doubles, 28 bytes in all. It
        // ends the record, after the shape part with its children.
        ar << 1u << h << 800.0 << tilt;
    }
    EXPECT_TRUE(bytes.endsWith(own)) << "the shape part, then version 1, height, radius, tiltX";
    const MCone read = readElementBack<MCone>(bytes);
    EXPECT_DOUBLE_EQ(read.getHeight(), h);
    EXPECT_DOUBLE_EQ(read.getRadius(), 800);
    EXPECT_DOUBLE_EQ(read.getTiltX(), tilt);
    EXPECT_EQ(read.getTop(), cone.getTop());
    QByteArray newer = bytes;
    // Confirms that the offset of 28 from the end really hits the version before it is changed; a
    // new field in the record would move it.
    ASSERT_EQ(newer[bytes.size() - 28], 1);
    newer[bytes.size() - 28] = 2;
    EXPECT_THROW(readElementBack<MCone>(newer), MLoadingFutureVersionException);

    MCone empty("E");
    MLabel label = textLabel("x");
    // A cone made from a name alone has no base or apex, so positions fall back to the origin and
    // calls that would add something return null.
    EXPECT_EQ(empty.getTop(), MPoint(0, 0));
    EXPECT_EQ(empty.getFoot(), MPoint(0, 0));
    EXPECT_EQ(empty.addAltitude(1, 0.7, ""), nullptr);
    EXPECT_EQ(empty.addRadius(""), nullptr);
    EXPECT_EQ(empty.addDiameter(""), nullptr);
    EXPECT_EQ(empty.labelSlantHeight(label), nullptr);
    EXPECT_EQ(empty.drawAndLabelAltitude(label), nullptr);
    EXPECT_EQ(empty.drawAndLabelRadius(label), nullptr);
    EXPECT_FALSE(empty.topIsVisible());
    // Still zero after all the calls above, so none of them left a half-made element behind.
    EXPECT_EQ(empty.count(), 0);
    std::unique_ptr<MShape> noNet(empty.drawNet(label, label, label, 0, nullptr));
    EXPECT_EQ(noNet, nullptr);
}

TEST(Cone, SectorNets)
{
    MCone cone(400, 300, 60, "C");
    MShape* outlineOut = nullptr;
    // The labels for radius and slant height are the first and third arguments. The net and the
    // outline are separate objects, and the caller frees both.
    std::unique_ptr<MShape> net(cone.drawNet(spokenLabel("3"), MLabel(), spokenLabel("5"), 0, &outlineOut));
    // Must follow drawNet, which fills in the raw pointer; taken earlier, it would hold null.
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->getDescription(),
              CString("A flattened net: a circular sector with a circle attached to its "
                      "arc.  Labeled measurements: 3, 5."));
    const auto* sector = dynamic_cast<MArc*>(net->getElement(0));
    ASSERT_NE(sector, nullptr);
    // Radius 300 and height 400 give a slant of 500, so the sector sweeps 360 * 300 / 500 = 216
    // degrees. Centred on 180, it runs from 72 to 288.
    EXPECT_NEAR(sector->getBasicShape()->m_startAngle, 72, 1e-9);
    EXPECT_NEAR(sector->getBasicShape()->m_endAngle, 288, 1e-9);
    EXPECT_EQ(sector->getBasicShape()->m_center, MPoint(500, 0));
    const auto* circle = dynamic_cast<MCircle*>(net->getElement(1));
    // The sector's centre is at x = 500, so the middle of its arc is at the origin. A circle of
    // radius 300 touching there from outside has its centre at x = -300.
    EXPECT_NEAR(circle->getBasicShape()->m_center.x, -300, 1e-9);
    EXPECT_NEAR(circle->getBasicShape()->m_center.y, 0, 1e-9);
    EXPECT_EQ(outline->count(), 3 + 1) << "the arc and both edges, then the circle";
    EXPECT_EQ(outline->countType<MLabel>(), 0);

    MCone tall(1200, 500, 60, "T");
    std::unique_ptr<MShape> narrow(tall.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr));
    const auto* narrowSector = dynamic_cast<MArc*>(narrow->getElement(0));
    const double sweep =
        narrowSector->getBasicShape()->m_endAngle - narrowSector->getBasicShape()->m_startAngle;
    // Slant 1300 for radius 500 gives about 138.46 degrees. The empty labels also drop the
    // measurements sentence from the description.
    EXPECT_NEAR(sweep, 360.0 * 5 / 13, 1e-9);
    EXPECT_EQ(narrow->getDescription(),
              CString("A flattened net: a circular sector with a circle attached to its arc."));

    // At a random point of the arc the circle still touches it from outside.
    vnSrand(21);
    for (int round = 0; round < 20; ++round) {
        // A fourth argument of 1 moves the circle to a random point of the arc.
        std::unique_ptr<MShape> randomNet(tall.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        const MPoint centre = dynamic_cast<MCircle*>(randomNet->getElement(1))->getBasicShape()->m_center;
        EXPECT_NEAR(dist(centre, MPoint(1300, 0)), 1300 + 500, 1e-9);
        const double angle = MVector(MPoint(1300, 0), centre).getAngle();
        // The touching point may be at most half the sweep, about 69.23 degrees, away from the
        // middle of the arc.
        EXPECT_LE(angleDifference(angle, 180), 180.0 * 5 / 13 + 1e-9);
    }
}

// Outlines of random cones touch the base; nets keep the cone's measures.
TEST(Cone, OutlinesAndNetsHoldForRandomSizes)
{
    // A fixed seed gives the same 120 cones on each run.
    vnSrand(4064);
    for (int round = 0; round < 120; ++round) {
        const double radius = getRand(100, 3000);
        const double height = getRand(100, 6000);
        const double tilt = getRand(50, 80);
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << " r " << radius << " h " << height << " tilt " << tilt);
        MCone cone(height, radius, tilt, "K");
        // The topic redraws a cone whose apex falls within the base: no tangent reaches it there.
        if (!cone.topIsVisible()) {
            expectOutlineTouches(*dynamic_cast<MLineSegment*>(cone.getElement(1)), *cone.getBase(), radius,
                                 tilt, "left");
            expectOutlineTouches(*dynamic_cast<MLineSegment*>(cone.getElement(2)), *cone.getBase(), radius,
                                 tilt, "right");
        }
        // Even rounds use the fixed place for the circle, odd rounds the random one.
        std::unique_ptr<MShape> net(cone.drawNet(MLabel(), MLabel(), MLabel(), round % 2, nullptr));
        const MSimpleArc* arc = dynamic_cast<MArc*>(net->getElement(0))->getBasicShape();
        const double slant = std::hypot(height, radius);
        EXPECT_NEAR(arc->m_radius, slant, 1e-9);
        // Rolled up, the arc must close exactly around the base, so its length equals the base
        // circumference.
        EXPECT_NEAR((arc->m_endAngle - arc->m_startAngle) * M_PI / 180 * slant, 2 * M_PI * radius, 1e-6);
        const MSimpleCircle* base = dynamic_cast<MCircle*>(net->getElement(1))->getBasicShape();
        // A centre distance of slant plus radius means touching from outside, wherever on the arc
        // the circle sits.
        EXPECT_NEAR(dist(base->m_center, arc->m_center), slant + radius, 1e-6);
    }
}

TEST(RoundSolids, ClassMapAndCopier)
{
    for (const char* name : {"MSphere", "MCylinder", "MCone"}) {
        SCOPED_TRACE(name);
        const CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString("MShape"));
        // Create makes an object from the class record alone, as is needed when only a class name
        // is known. The caller owns the result.
        std::unique_ptr<CObject> made(record->Create());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetRuntimeClass(), record);
    }
    MShape holder("H");
    holder.addElement(new MSphere(500, 60, "S"));
    holder.addElement(new MCylinder(500, 300, 60, "C"));
    holder.addElement(new MCone(500, 300, 60, "K"));
    // Copying the holder must copy each child as its real class, which the class record and the
    // stored bytes then confirm.
    const MShape copy(holder);
    ASSERT_EQ(copy.count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy.getElement(i)->GetRuntimeClass(), holder.getElement(i)->GetRuntimeClass());
        EXPECT_EQ(copy.getElement(i)->getSerializeBytes(false, 0),
                  holder.getElement(i)->getSerializeBytes(false, 0));
    }
}

TEST(RoundSolids, TypedAddingCopiesEachSolidAsItsClass)
{
    MShape holder("H");
    MPolygon base(4, 300, "Sq");
    const MRectangularPrism box(100, 200, 300, 0, 40, 0, "B", 0);
    struct Row
    {
        const char* name;
        // The seven solids are held through MRidorevaElement pointers, so only GetRuntimeClass can
        // tell which class was stored.
        MRidorevaElement* added;
        const CRuntimeClass* record;
    };
    const MPrism prism(base, 100, 30, 0, "P", 0);
    const MPyramid pyramid(base, 100, 30, "Y");
    const MRectangularPyramid rectangular(100, 200, 300, 0, 40, "R");
    const MSphere sphere(100, 60, "S");
    const MCylinder cylinder(100, 60, 60, "C");
    const MCone cone(100, 60, 60, "K");
    // The braced list is evaluated in full before the loop begins, so the holder already has its
    // seven solids in the first pass.
    for (const Row& row :
         {Row{"prism", holder.addElement(prism), VN_RUNTIME_CLASS(MPrism)},
          Row{"box", holder.addElement(box), VN_RUNTIME_CLASS(MRectangularPrism)},
          Row{"pyramid", holder.addElement(pyramid), VN_RUNTIME_CLASS(MPyramid)},
          Row{"rectangular pyramid", holder.addElement(rectangular), VN_RUNTIME_CLASS(MRectangularPyramid)},
          Row{"sphere", holder.addElement(sphere), VN_RUNTIME_CLASS(MSphere)},
          Row{"cylinder", holder.addElement(cylinder), VN_RUNTIME_CLASS(MCylinder)},
          Row{"cone", holder.addElement(cone), VN_RUNTIME_CLASS(MCone)}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.added->GetRuntimeClass(), row.record);
        // Shows that the returned pointer is the stored element, not the source.
        EXPECT_TRUE(holder.hasElement(row.added));
    }
    EXPECT_EQ(holder.count(), 7);
}
