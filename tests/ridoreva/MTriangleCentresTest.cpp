/*
 * Checks the special points and lines of a triangle against values worked out by hand, then the
 * joining of two triangles along a side or at an angle. Side 1 runs from vertex 1 to vertex 2,
 * side 2 on to vertex 3 and side 3 back to vertex 1, and the numbered calls rely on that order.
 * Lines added to a triangle become its elements and are returned as borrowed pointers, while a
 * successful join hands both triangles to the new shape.
 */
#include "ridoreva/elements/MTriangle.h"

#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleArc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void expectNear(const MPoint& actual, const MPoint& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(TriangleCentres, CentresAndRadiiOfTheRightTriangle)
{
    // The sides are 4, 5 and 3 with the right angle at vertex 1. The circumcentre is therefore the
    // middle of side 2, the orthocentre is vertex 1 itself, and the inscribed radius is area over
    // half the perimeter, 6 / 6 = 1.
    const MTriangle t(MPoint(0, 0), MPoint(0, 4), MPoint(3, 0), "T");
    expectNear(t.getCircumcenter(), MPoint(1.5, 2));
    EXPECT_NEAR(t.getRadiusOfCircumscribedCircle(), 2.5, 1e-9);
    expectNear(t.getCentroid(), MPoint(1, 4.0 / 3));
    expectNear(t.getOrthocenter(), MPoint(0, 0));
    expectNear(t.getIncenter(), MPoint(1, 1));
    EXPECT_NEAR(t.getRadiusOfInscribedCircle(), 1, 1e-9);
    // The bisector from vertex 1 divides side 2 in the ratio of the sides at vertex 1 (4 : 3).
    const MPoint foot = t.getIntersectionOfBisectorAndFarSide(1);
    EXPECT_NEAR(dist(MPoint(0, 4), foot) / dist(foot, MPoint(3, 0)), 4.0 / 3, 1e-9);
    // A vertex number outside 1 to 3 gives the zero vector, and a triangle without vertices gives
    // the origin.
    EXPECT_EQ(t.getAngleBisector(4), MVector(0, 0));
    EXPECT_EQ(MTriangle("E").getCentroid(), MPoint(0, 0));
    // A flat triangle has no crossing: the origin.
    EXPECT_EQ(MTriangle(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3), "").getCircumcenter(), MPoint(0, 0));
}

TEST(TriangleCentres, FeetAltitudesMediansAndBisectors)
{
    // The fraction runs along side 3 from vertex 3 at x = 4 to vertex 1 at x = 0. An apex above x
    // = 2 gives (4 - 2) / 4 = 0.5; one above x = 6 gives (4 - 6) / 4 = -0.5, a foot beyond the
    // side.
    EXPECT_NEAR(MTriangle(MPoint(0, 0), MPoint(2, 3), MPoint(4, 0), "").getFootOfAltitudeAsPercent(2), 0.5,
                1e-9);
    EXPECT_NEAR(MTriangle(MPoint(0, 0), MPoint(6, 3), MPoint(4, 0), "").getFootOfAltitudeAsPercent(2), -0.5,
                1e-9);

    MTriangle t(MPoint(0, 0), MPoint(0, 4), MPoint(3, 0), "T");
    EXPECT_EQ(t.addAltitudeFromPoint2(1), t.getSide1()) << "angle 1 is right: side 1 is the altitude";
    EXPECT_NE(t.getElement("T Angle 1 Right Angle Bracket", 0), nullptr);
    MLineSegment* altitude = t.addAltitudeFromPoint1(1);
    ASSERT_NE(altitude, nullptr);
    EXPECT_EQ(altitude->getName(), CString("T Point 1 Altitude Group"));
    // The dot product of the two unit vectors is zero exactly when the altitude meets side 2 at a
    // right angle.
    EXPECT_NEAR(MVector(altitude->getPoint1(), altitude->getPoint2()).asUnitVector().x *
                        t.getSide2()->asUnitVector().x +
                    MVector(altitude->getPoint1(), altitude->getPoint2()).asUnitVector().y *
                        t.getSide2()->asUnitVector().y,
                0, 1e-9)
        << "perpendicular to side 2";
    EXPECT_EQ(t.addAltitudeFromPoint(0, 1), nullptr);

    MLineSegment* median = t.addMedianFromPoint1();
    EXPECT_EQ(median->getPoint2(), MPoint(1.5, 2));
    EXPECT_EQ(median->getName(), CString("T Point 1 Median Group"));
    EXPECT_EQ(t.addMedianFromPoint(0), nullptr);
    MLineSegment* bisector = t.addAngleBisectorFromAngle1();
    expectNear(bisector->getPoint2(), t.getIntersectionOfBisectorAndFarSide(1));

    MTriangle big(3000, 4000, 5000, 0, "B");
    MLineSegment* constructed = big.constructAngleBisector(2, 1);
    ASSERT_NE(constructed, nullptr);
    EXPECT_NEAR(constructed->asUnitVector().getAngle(), big.getAngle2Bisector().getAngle(), 1e-9);
    // The arcs are counted before the two further constructions below, which might add their own.
    EXPECT_EQ(big.findElementsByType<MSimpleArc>().size(), 4);
    EXPECT_NE(big.constructMedianFromPoint(1, 1), nullptr);
    EXPECT_NE(big.constructAltitudeFromPoint(2, 0), nullptr);
}

TEST(TriangleCentres, JoiningTakesOwnershipOnlyOnSuccess)
{
    auto first = std::make_unique<MTriangle>(MPoint(0, 0), MPoint(0, 4), MPoint(3, 0), "A");
    auto second = std::make_unique<MTriangle>(*first);
    // Side numbers run from 1 to 3. A refused join returns null, and the unique pointers go on
    // owning both triangles.
    EXPECT_EQ(conjoin(first.get(), 0, second.get(), 1), nullptr);
    EXPECT_EQ(conjoin(first.get(), 1, second.get(), 4), nullptr);
    EXPECT_EQ(second->getPoint2(), MPoint(0, 4)) << "untouched";

    std::unique_ptr<MShape> pair(conjoin(first.get(), 3, second.get(), 3));
    ASSERT_NE(pair, nullptr);
    // The pair now owns both triangles, so the unique pointers must let go or each would be
    // deleted twice.
    MTriangle* a = first.release();
    MTriangle* b = second.release();
    EXPECT_EQ(pair->getName(), CString(""));
    EXPECT_EQ(pair->getElement(0), a);
    EXPECT_EQ(pair->getElement(1), b);
    expectNear(a->getPoint2(), MPoint(0, 4));
    // The shared side is run in opposite directions: vertex 1 of the second triangle lands on
    // vertex 3 of the first and the reverse. The second triangle is thus turned by half a turn,
    // which sends its vertex 2 to (3, -4).
    expectNear(b->getPoint1(), MPoint(3, 0));
    expectNear(b->getPoint2(), MPoint(3, -4));
    expectNear(b->getPoint3(), MPoint(0, 0));

    auto small = std::make_unique<MTriangle>(MPoint(0, 0), MPoint(0, 4), MPoint(3, 0), "S");
    auto large = std::make_unique<MTriangle>(MPoint(0, 0), MPoint(0, 8), MPoint(6, 0), "L");
    // Side 1 measures 4 in the first triangle and 8 in the second, so the second is halved to fit.
    std::unique_ptr<MShape> scaled(conjoin(small.get(), 1, large.get(), 1));
    ASSERT_NE(scaled, nullptr);
    small.release();
    EXPECT_NEAR(large.release()->getLengthSide1(), 4, 1e-9);

    auto left = std::make_unique<MTriangle>(MPoint(0, 0), MPoint(100, 300), MPoint(400, 0), "L");
    auto right = std::make_unique<MTriangle>(*left);
    // Moved away first, so that the shared vertex below can come only from the join.
    right->translate(1000, 1000);
    std::unique_ptr<MShape> vertical(conjoinAtAngle(left.get(), 1, right.get(), 1, 1));
    ASSERT_NE(vertical, nullptr);
    MTriangle* l = left.release();
    MTriangle* r = right.release();
    expectNear(r->getPoint1(), l->getPoint1());
    // Bisectors pointing in opposite directions mean the two equal angles face each other across
    // the common vertex.
    EXPECT_NEAR(angleDifference(r->getAngle1Bisector().getAngle(), l->getAngle1Bisector().getAngle()), 180,
                1e-9);
    EXPECT_EQ(conjoinAtAngle(l, 4, r, 1, 1), nullptr);
}

} // namespace
