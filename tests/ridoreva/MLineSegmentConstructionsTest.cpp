/*
 * Checks the perpendiculars, bisectors and parallels that a segment or shape can construct, both
 * as plain lines and with their compass arcs. Nearly every test starts from the horizontal segment
 * of base, calls one construction, and reads the result from the returned line and from the
 * children added to the figure. Element 0 is the segment's own stroke and constructed parts follow
 * it, so positions and counts are part of what is tested. A new base is needed for each case,
 * since constructions add to the segment they are called on.
 */
#include "ridoreva/elements/MLineSegment.h"

#include "core/VnRandom.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lying on the x axis from 0 to 1000, it lets a foot be read off as the x of the point, and a
// fraction t along it as 1000 * t.
MLineSegment base()
{
    return MLineSegment(MPoint(0, 0), MPoint(1000, 0), "AB");
}

void expectConstructedNear(const MPoint& actual, const MPoint& expected, double tolerance = 1e-3)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The third point of a bracket: the end of its second leg's ray, seen from the foot.
MShape* bracketOf(MShape& figure, const char* name)
{
    // A missing name and an element of another type both end as null, so one call can assert that
    // a bracket is there or that it is absent.
    return dynamic_cast<MShape*>(figure.getElement(CString(name), 0));
}

TEST(SegmentConstructions, MeasuredPerpendiculars)
{
    MLineSegment inside = base();
    MLineSegment* h = inside.addPerpSegmentToPoint(MPoint(300, 400), 1, "h", 80);
    EXPECT_EQ(h->getPoint1(), MPoint(300, 400));
    // The foot keeps the x of the given point because the segment is horizontal.
    EXPECT_EQ(h->getPoint2(), MPoint(300, 0));
    EXPECT_EQ(h->getBasicShape()->m_style.getColorRef(), 0x0000FFu);
    EXPECT_EQ(h->getBasicShape()->m_style.getStyle(), 0x1101);
    MShape* bracket = bracketOf(inside, "h Right Angle Bracket");
    ASSERT_NE(bracket, nullptr);
    // Its corner lies toward the point and toward P2, the farther end.
    const MPoint corner = dynamic_cast<MSimpleLineSegment*>(bracket->getElement(1))->m_p2;
    EXPECT_GT(corner.x, 300);
    EXPECT_GT(corner.y, 0);
    // Equal offsets from the foot in x and y show that the bracket is square to both lines.
    EXPECT_NEAR(corner.x - 300, corner.y, 1e-6);
    EXPECT_EQ(inside.getElement("h Base Extension", 0), nullptr);
    // A point on the other side, this time with flag 0, leads to the same foot.
    EXPECT_EQ(base().addPerpSegmentToPoint(MPoint(300, -400), 0, "h", 80)->getPoint2(), MPoint(300, 0));

    MLineSegment beyond = base();
    // The foot at x = 1100 misses the segment, so its base is extended from P2 to 210 past the
    // foot, at 1310. The later case with its foot at 1300 ends at 1510 by the same rule.
    beyond.addPerpSegmentToPoint(MPoint(1100, 400), 1, "h", 80);
    auto* extension = dynamic_cast<MLineSegment*>(beyond.getElement("h Base Extension Group", 0));
    ASSERT_NE(extension, nullptr);
    expectConstructedNear(extension->getPoint1(), MPoint(1000, 0));
    expectConstructedNear(extension->getPoint2(), MPoint(1310, 0));
    // H = 100 is short: the bracket's second ray follows the extension, to the right.
    MShape* nearBracket = bracketOf(beyond, "h Right Angle Bracket");
    ASSERT_NE(nearBracket, nullptr);
    EXPECT_GT(dynamic_cast<MSimpleLineSegment*>(nearBracket->getElement(1))->m_p2.x, 1100);
    // Child order: perpendicular, bracket, extension.
    EXPECT_EQ(beyond.getElement(2), nearBracket);
    EXPECT_EQ(beyond.getElement(3), extension);

    MLineSegment far = base();
    far.addPerpSegmentToPoint(MPoint(1300, 400), 1, "h", 80);
    expectConstructedNear(dynamic_cast<MLineSegment*>(far.getElement("h Base Extension Group", 0))->getPoint2(),
               MPoint(1510, 0));
    // Here the foot lies 300 past P2, far enough for the bracket to turn back towards the segment,
    // unlike the case 100 past it.
    EXPECT_LT(
        dynamic_cast<MSimpleLineSegment*>(bracketOf(far, "h Right Angle Bracket")->getElement(1))->m_p2.x,
        1300);
}

TEST(SegmentConstructions, CrossingPerpendicular)
{
    MLineSegment segment = base();
    // The fraction 0.25 puts the crossing at x = 250. The first length reaches upwards to 100 and
    // the second downwards to -300, and the result starts at the lower end.
    MLineSegment* m = segment.addPerpBisector(100, 300, 0.25, 1, "m");
    expectConstructedNear(m->getPoint1(), MPoint(250, -300));
    expectConstructedNear(m->getPoint2(), MPoint(250, 100));
    EXPECT_NE(bracketOf(segment, "m Right Angle Bracket"), nullptr);
    MLineSegment shortArms = base();
    // Shortening the lower arm from 300 to 200 is enough to drop the bracket.
    shortArms.addPerpBisector(100, 200, 0.25, 1, "m");
    EXPECT_EQ(bracketOf(shortArms, "m Right Angle Bracket"), nullptr);
}

TEST(SegmentConstructions, BisectorsAndPerpendicularsThroughPoints)
{
    MLineSegment plain = base();
    MLineSegment* bisector = plain.constructPerpendicularBisector(0);
    expectConstructedNear(bisector->getPoint1(), MPoint(500, 397.995));
    expectConstructedNear(bisector->getPoint2(), MPoint(500, -397.995));
    // The plain construction adds only the line itself: two children, the base stroke and the
    // bisector.
    EXPECT_EQ(plain.count(), 2);
    MLineSegment arced = base();
    arced.constructPerpendicularBisector(1);
    EXPECT_EQ(arced.findElementsByType<MSimpleArc>().size(), 4);
    // Elements 1 to 4 are the four arcs, which puts the bisector at 5.
    EXPECT_NE(dynamic_cast<MLineSegment*>(arced.getElement(5)), nullptr) << "the arcs come first";

    MLineSegment onSegment = base();
    MLineSegment* perpendicular = onSegment.constructPerpLineThroughPoint(MPoint(300, 400), 0);
    const QList<MSimpleArc*> arcs = onSegment.findElementsByType<MSimpleArc>();
    ASSERT_EQ(arcs.size(), 4);
    // The first arc is centred on the given point and cuts the segment at 72.844 and 527.156, each
    // 227.156 from the foot at 300. Those cuts are the centres of the last two arcs.
    expectConstructedNear(arcs[0]->m_center, MPoint(300, 400));
    expectConstructedNear(arcs[2]->m_center, MPoint(527.156, 0));
    expectConstructedNear(arcs[3]->m_center, MPoint(72.844, 0));
    // The radius reaches the mirror image of the point below the segment, which lies as far from
    // the cut as the point itself: sqrt(227.156^2 + 400^2) = 460.
    EXPECT_NEAR(arcs[2]->m_radius, dist(MPoint(527.156, 0), MPoint(300, -400)), 1e-2);
    EXPECT_EQ(perpendicular->getPoint2(), MPoint(300, 0));
    EXPECT_EQ(onSegment.findElementsByType<MLineSegment>().size(), 1) << "nothing extended";

    MLineSegment offSegment = base();
    // With the foot at 1200, past P2, the base must be lengthened before it can be cut on both
    // sides. The two added pieces end 180 to either side of the foot, at 1380 and 1020.
    offSegment.constructPerpLineThroughPoint(MPoint(1200, 400), 0);
    auto* first = dynamic_cast<MLineSegment*>(offSegment.getElement(1));
    auto* second = dynamic_cast<MLineSegment*>(offSegment.getElement(2));
    ASSERT_TRUE(first && second);
    expectConstructedNear(first->getPoint2(), MPoint(1380, 0));
    expectConstructedNear(second->getPoint2(), MPoint(1020, 0));
    EXPECT_EQ(first->getBasicShape()->m_style.getColorRef(), 0xFA2D2Du & 0xFFFFFFu);
}

TEST(SegmentConstructions, PerpendicularsOnTheLineAndParallels)
{
    // A fixed seed makes the 20 rounds repeat identically from run to run. The checks inside rely
    // on geometric properties that hold for whichever helper points the construction picks.
    vnSrand(120);
    for (int i = 0; i < 20; ++i) {
        MLineSegment segment = base();
        MLineSegment* perpendicular = segment.constructPerpLineThroughPointOnLine(MPoint(400, 0), 1);
        ASSERT_NE(perpendicular, nullptr);
        EXPECT_NEAR(perpendicular->getMidpoint().x, 400, 1e-6);
        EXPECT_EQ(segment.getElement(0), segment.getBasicShape()) << "the helper's segment is gone";
        // The two strokes are the base and the perpendicular. A helper line left behind would make
        // it three.
        EXPECT_EQ(segment.findElementsByType<MSimpleLineSegment>().size(), 2);
        EXPECT_EQ(segment.findElementsByType<MSimpleArc>().size(), 6);

        for (int end : {1, 2}) {
            SCOPED_TRACE(end);
            MLineSegment thales = base();
            MLineSegment* atEnd = thales.constructPerpLineThroughEndpoint(end, 1);
            const MPoint e = end == 1 ? MPoint(0, 0) : MPoint(1000, 0);
            EXPECT_EQ(atEnd->getPoint1(), e);
            EXPECT_NEAR(atEnd->getPoint2().x, e.x, 1e-6) << "perpendicular";
            EXPECT_GT(atEnd->getPoint2().y, 0) << "on the left";
            // value(0) yields null on an empty list, so a missing circle fails the next assertion
            // instead of reading out of range. A circle through the end gives the right angle
            // there, as an angle inscribed in a semicircle.
            auto* circle = thales.findElementsByType<MSimpleCircle>().value(0);
            ASSERT_NE(circle, nullptr);
            EXPECT_NEAR(dist(circle->m_center, e), circle->m_radius, 1e-6) << "the circle passes the end";
        }
    }

    MLineSegment segment = base();
    MLineSegment* parallel = segment.constructParallelThroughPoint(MPoint(200, 300), 0);
    // The parallel is the base moved up by 300: it keeps the base's length and does not start at
    // the given point.
    EXPECT_EQ(parallel->getPoint1(), MPoint(0, 300));
    EXPECT_EQ(parallel->getPoint2(), MPoint(1000, 300));
    EXPECT_EQ(segment.count(), 2);
    MLineSegment shown = base();
    shown.constructParallelThroughPoint(MPoint(200, 300), 1);
    EXPECT_EQ(shown.findElementsByType<MSimpleArc>().size(), 3);
}

TEST(SegmentConstructions, AngleBisectorByCompass)
{
    MShape shape;
    MLineSegment* bisector =
        shape.constructAngleBisector(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 600, 1, "bis");
    EXPECT_EQ(shape.findElementsByType<MSimpleArc>().size(), 4);
    // Equal arcs of radius 600 about (600, 0) and (0, 600) cross at (600, 600), which is 600 *
    // sqrt(2) from the vertex. The line runs 60 further, to about (642.4, 642.4).
    const double beyond = 600 * std::sqrt(2.0) + 60;
    expectConstructedNear(bisector->getPoint2(), MPoint(beyond / std::sqrt(2.0), beyond / std::sqrt(2.0)));
    EXPECT_EQ(bisector->getName(), CString("bis Group"));

    // Wide angles with arms of different lengths: the crossing still lies on the bisector.
    MShape wide;
    const MPoint a(2000, 0);
    const MPoint c = MPoint(0, 0) + MVector(160) * 300;
    MLineSegment* wideBisector = wide.constructAngleBisector(a, MPoint(0, 0), c, 500, 1, "w");
    // Arms at 0 and 160 degrees must give 80 degrees, although one arm is only 300 long and so
    // shorter than the 500 passed in.
    EXPECT_NEAR(MVector(MPoint(0, 0), wideBisector->getPoint2()).getAngle(), 80, 1e-9);

    MShape plain;
    MLineSegment* direct = plain.constructAngleBisector(MAngle(a, MPoint(0, 0), c, 0), 500, 0, "p");
    EXPECT_EQ(plain.count(), 1);
    // Without arcs the given length is the length of the bisector itself, with nothing added
    // beyond a crossing.
    EXPECT_NEAR(direct->getLength(), 500, 1e-9);
}

} // namespace
