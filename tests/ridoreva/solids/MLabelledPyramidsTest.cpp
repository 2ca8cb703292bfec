/*
 * Checks the labelled pyramids over regular polygons, rectangles and triangles: their poses, the
 * labels and measuring lines added to them, their flat nets, and their stored form. A centred net
 * is a single base polygon that carries the side faces as its children, while a fan net spreads
 * the faces around the origin and hangs the base on one of them. The helpers below take either
 * kind apart, so that its total area can be compared with one computed from the measurements
 * alone. Random rounds depend on the preceding vnSrand call and on the order of the draws after
 * it.
 */
#include "ridoreva/solids/MPolygonPyramidEx.h"
#include "ridoreva/solids/MRectangularPyramidEx.h"
#include "ridoreva/solids/MTriangularPyramidEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/solids/MPyramid.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/NetTestSupport.h"
#include "ridoreva/solids/RoundSolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

namespace {

bool pyramidPointIs(const MPoint& p, double x, double y, double tolerance = 1e-6)
{
    return std::hypot(p.x - x, p.y - y) < tolerance;
}

double pyramidHeron(double a, double b, double c)
{
    const double s = (a + b + c) / 2;
    // For a very flat triangle rounding can push the product just below zero. The clamp then gives
    // area 0 where the root would give NaN.
    return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

// cross gives twice the signed area, so dropping the sign makes the order of the corners
// irrelevant. The corners (0, 0), (3, 0), (0, 4) give 12 / 2 = 6.
double triangleArea(const MPoint& a, const MPoint& b, const MPoint& c)
{
    return std::fabs(cross(a, b, c)) / 2;
}

// The simple segments a fan net is drawn with, in order.
std::vector<const MSimpleLineSegment*> fanSegments(const MShape& net)
{
    // The pointers are borrowed from the net and keep its child order, which callers rely on when
    // they index by face. Labels and polygons fail the cast and are skipped.
    std::vector<const MSimpleLineSegment*> segments;
    for (int i = 0; i < net.count(); ++i) {
        if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(net.getElement(i)))
            segments.push_back(segment);
    }
    return segments;
}

// Searches from the end, so labels or lines added after the base do not matter. Gives null when
// the net has no polygon child.
const MPolygon* lastPolygon(const MShape& net)
{
    for (int i = net.count() - 1; i >= 0; --i) {
        if (const auto* face = dynamic_cast<const MPolygon*>(net.getElement(i)))
            return face;
    }
    return nullptr;
}

// A fan: (0, V0) then (0, Vi), (Vi-1, Vi) per face. The faces' areas, and whether the base shares the
// outer edge of one face and lies beyond it.
double fanArea(const MShape& net, const MPolygon& base, int faces)
{
    const auto segments = fanSegments(net);
    // One opening spoke, then a spoke and an outer edge per face: four faces need 9 segments.
    EXPECT_EQ(int(segments.size()), 2 * faces + 1);
    double area = 0;
    bool attached = false;
    const MPoint origin(0, 0);
    // A wrong count above is reported without stopping the function, so the loop has its own bound
    // to keep the indexing in range.
    for (int i = 0; i < faces && 2 * i + 2 < int(segments.size()); ++i) {
        // Face i uses segment 2i + 1 as its spoke and 2i + 2 as its outer edge; the last of four
        // faces uses 7 and 8. The spoke must start at the origin, the common apex.
        const MPoint a = segments[2 * i + 2]->m_p1;
        const MPoint b = segments[2 * i + 2]->m_p2;
        EXPECT_TRUE(pyramidPointIs(segments[2 * i + 1]->m_p1, 0, 0));
        area += triangleArea(origin, a, b);
        for (int v = 1; v <= base.getVertexCount(); ++v) {
            const MPoint p = base.getPoint(v);
            // The remainder wraps the last vertex back to 1: for a square, v = 4 gives 4 % 4 + 1 =
            // 1.
            const MPoint q = base.getPoint(v % base.getVertexCount() + 1);
            // Two polygons sharing an edge may run along it in opposite directions, so both orders
            // of the end points count as a match.
            const bool same = (netPointsMeet(p, a, 1e-6) && netPointsMeet(q, b, 1e-6)) ||
                              (netPointsMeet(p, b, 1e-6) && netPointsMeet(q, a, 1e-6));
            if (same) {
                attached = true;
                // The two cross products have opposite signs when the apex and the middle of the
                // base lie on different sides of the shared edge. A positive product would mean
                // the base is folded back over its own face.
                EXPECT_LT(cross(a, b, origin) * cross(a, b, netFaceCentroid(base)), 0) << "base over its face";
            }
        }
    }
    EXPECT_TRUE(attached) << "the base hangs free";
    // The base is added once here, so the result is the whole surface of the unfolded pyramid.
    return area + shoelaceArea(netFaceVertices(base));
}

} // namespace

// Covers random poses with and without mirroring, then the measuring lines and labels, then a
// pyramid that has no geometry.
TEST(PolygonPyramidEx, PoseMirrorAndLabels)
{
    vnSrand(510);
    int mirroredCount = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        MPolygonPyramidEx pyramid(5, 300, 400, "P");
        ASSERT_EQ(pyramid.count(), 6);
        EXPECT_GE(pyramid.getTiltX(), 40);
        EXPECT_LE(pyramid.getTiltX(), 65);
        const MPoint second = pyramid.getFlatBase().getPoint(2);
        // The regular pentagon's vertex 2 lies at 108 degrees before the turn of 5 to 10.
        const double turn = std::atan2(second.y, second.x) * 180 / M_PI - 108;
        // The turn must be a whole number of degrees. Vertex 1 is at the origin, so the direction
        // to vertex 2 gives it directly once the pentagon's 108 degrees are taken off.
        EXPECT_NEAR(turn, std::round(turn), 1e-9);
        EXPECT_GE(turn, 5 - 1e-9);
        EXPECT_LE(turn, 10 + 1e-9);
        // The same flat base and tilt unmirrored, drawn independently.
        const MPyramid plain(pyramid.getFlatBase(), 400, pyramid.getTiltX(), "P");
        // Mirroring negates x in the drawing but leaves the flat base alone, so an unmirrored
        // solid over the same base predicts each edge once x is multiplied by this sign.
        const double sign = pyramid.isMirrored() ? -1 : 1;
        mirroredCount += int(pyramid.isMirrored());
        for (int i = 1; i <= 5; ++i) {
            const MPoint apex = pyramid.getEdge(i)->getPoint2();
            EXPECT_TRUE(pyramidPointIs(apex, sign * plain.getEdge(i)->getPoint2().x, plain.getEdge(i)->getPoint2().y));
            const MPoint foot = pyramid.getEdge(i)->getPoint1();
            EXPECT_TRUE(pyramidPointIs(foot, sign * plain.getEdge(i)->getPoint1().x, plain.getEdge(i)->getPoint1().y));
            // Mirroring must not change which edges count as hidden.
            EXPECT_EQ(isDrawnHidden(*pyramid.getEdge(i)), isDrawnHidden(*plain.getEdge(i)));
        }
        // The height's leader bends to the left of the apex-to-foot direction, or to the right when mirrored.
        const int before = pyramid.count();
        // The height line becomes a child of the pyramid, while the leader to its label is
        // appended to the base face. The two are therefore looked up in different parents below.
        ASSERT_NE(pyramid.drawAndLabelHeight(textLabel("h")), nullptr);
        ASSERT_EQ(pyramid.count(), before + 1);
        const auto* height = dynamic_cast<const MLineSegment*>(pyramid.getElement(before));
        ASSERT_NE(height, nullptr);
        EXPECT_TRUE(isMeasurementStyled(*height));
        EXPECT_EQ(height->getPoint2(), pyramid.getBaseFace()->getCenter());
        const auto* leader = dynamic_cast<const MShape*>(
            pyramid.getBaseFace()->getElement(pyramid.getBaseFace()->count() - 1));
        ASSERT_NE(leader, nullptr);
        CRect box;
        ASSERT_TRUE(extentsBox(*leader, box));
        // The middle of the leader's bounding box stands in for the position of its bend, which is
        // enough to tell on which side of the height line it lies.
        const MPoint mid((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
        // cross is positive for a point on one side of the line and negative on the other.
        // Multiplying by the sign lets one comparison serve both mirrored and plain drawings.
        EXPECT_GT(sign * cross(height->getPoint1(), height->getPoint2(), mid), 0);
    }
    // Sixteen rounds must include both kinds; otherwise half of the checks above would never have
    // been put to use.
    EXPECT_GT(mirroredCount, 0);
    EXPECT_LT(mirroredCount, 16);

    vnSrand(3);
    MPolygonPyramidEx pyramid(6, 300, 400, "P");
    // The hexagon's edge label goes on side 5 of the base.
    MLabel* edge = pyramid.labelBaseEdge(textLabel("s"));
    EXPECT_TRUE(pyramid.getBaseFace()->getSide(5)->hasElement(edge));
    // The apothem is drawn inside the base face, which gains three children, while the slant
    // height further down goes into the pyramid itself.
    const int baseChildren = pyramid.getBaseFace()->count();
    EXPECT_NE(pyramid.drawAndLabelApothem(textLabel("a")), nullptr);
    EXPECT_EQ(pyramid.getBaseFace()->count(), baseChildren + 3);
    const int children = pyramid.count();
    EXPECT_NE(pyramid.drawAndLabelSlantHeight(textLabel("l")), nullptr);
    const auto* slant = dynamic_cast<const MLineSegment*>(pyramid.getElement(children));
    ASSERT_NE(slant, nullptr);
    // The slant height ends at the middle of side 1, where the height of an isosceles face meets
    // its base.
    EXPECT_EQ(slant->getPoint2(), pyramid.getBaseFace()->getSide(1)->getMidpoint());

    // Without geometry there is nothing to label or unfold: the calls return null and the child
    // count stays 0.
    MPolygonPyramidEx blank("Q");
    EXPECT_EQ(blank.getName(), CString("Q Ex"));
    EXPECT_EQ(blank.labelBaseEdge(textLabel("s")), nullptr);
    EXPECT_EQ(blank.drawAndLabelHeight(textLabel("s")), nullptr);
    EXPECT_EQ(blank.drawAndLabelApothem(textLabel("s")), nullptr);
    EXPECT_EQ(blank.drawAndLabelSlantHeight(textLabel("s")), nullptr);
    EXPECT_EQ(blank.count(), 0);
    EXPECT_EQ(blank.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr), nullptr);
}

// Uses a square base of side 300 and height 200 because its slant height is a round number,
// sqrt(200 * 200 + 150 * 150) = 250.
TEST(PolygonPyramidEx, CentredAndFanNets)
{
    vnSrand(4);
    const MPolygonPyramidEx pyramid(4, 300, 200, "P");
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(pyramid.drawNet(MLabel(), MLabel(), MLabel(), 0, &outlineOut));
    std::unique_ptr<MShape> outline(outlineOut);
    // The net has one child, the base polygon, and the triangles hang inside it.
    ASSERT_EQ(net->count(), 1);
    EXPECT_EQ(net->getDescription(), CString("A flattened net: a 4-sided polygon with a triangle attached to each side."));
    const auto* base = dynamic_cast<const MPolygon*>(net->getElement(0));
    ASSERT_NE(base, nullptr);
    // Four sides come first, then two lateral edges for each of the four faces: 4 + 4 * 2 = 12.
    ASSERT_EQ(base->count(), 12);
    // Each apex lies 250, the slant height, outside the middle of a side of the 300 square. On the
    // left that is (-250, 150), and at the top (150, 300 + 250).
    const MPoint apexes[4] = {MPoint(-250, 150), MPoint(150, 550), MPoint(550, 150), MPoint(150, -250)};
    for (int i = 0; i < 4; ++i) {
        // The two edges of face i sit at 4 + 2i and 5 + 2i, and both must end at that face's apex.
        const auto* first = dynamic_cast<const MLineSegment*>(base->getElement(4 + 2 * i));
        const auto* second = dynamic_cast<const MLineSegment*>(base->getElement(5 + 2 * i));
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(pyramidPointIs(first->getPoint2(), apexes[i].x, apexes[i].y));
        EXPECT_TRUE(pyramidPointIs(second->getPoint2(), apexes[i].x, apexes[i].y));
    }
    EXPECT_EQ(outline->findElementsByType<MLineSegment>().size(), base->findElementsByType<MLineSegment>().size());

    // The lateral edge follows from the slant height 250 and half a side, 150, and is about
    // 291.55.
    const double e = std::sqrt(250.0 * 250 + 150 * 150);
    // Half the angle at a face's apex has tangent 150 / 250 = 0.6, so the full angle is about
    // 61.93 degrees.
    const double c = 2 * std::atan(0.6);
    // The checks do not assume which face carries the base, so they hold for each draw even when
    // the layouts differ.
    for (int round = 0; round < 12; ++round) {
        MShape* fanOutlineOut = nullptr;
        std::unique_ptr<MShape> fan(pyramid.drawNet(MLabel(), MLabel(), textLabel("l"), 1, &fanOutlineOut));
        std::unique_ptr<MShape> fanOutline(fanOutlineOut);
        const auto segments = fanSegments(*fan);
        ASSERT_EQ(segments.size(), 9u);
        for (int i = 0; i < 4; ++i) {
            const MPoint a = segments[2 * i + 2]->m_p1;
            const MPoint b = segments[2 * i + 2]->m_p2;
            EXPECT_NEAR(std::hypot(b.x, b.y), e, 1e-9);
            // The angle between two spokes comes from their cross and dot products. The absolute
            // value accepts a fan that opens in either direction.
            EXPECT_NEAR(std::fabs(std::atan2(cross(MPoint(0, 0), a, b), a.x * b.x + a.y * b.y)), c, 1e-9);
        }
        const MPolygon* fanBase = lastPolygon(*fan);
        ASSERT_NE(fanBase, nullptr);
        const double area = fanArea(*fan, *fanBase, 4);
        // The square is 90000 and each face 300 * 250 / 2 = 37500, so the total is 240000.
        EXPECT_NEAR(area, 300.0 * 300 + 4 * pyramidHeron(300, e, e), 1e-6);
        EXPECT_EQ(fanSegments(*fanOutline).size(), 9u);
        checkOutlineIsPlain(*fanOutline);
        EXPECT_EQ(fan->countType<MLabel>(), 1);
    }

    // A placement above 1 is refused, and the pointer passed in must come back unchanged.
    MShape* kept = net.get();
    EXPECT_EQ(pyramid.drawNet(MLabel(), MLabel(), MLabel(), 2, &kept), nullptr);
    EXPECT_EQ(kept, net.get());
    // Below 0 the centred net is drawn.
    std::unique_ptr<MShape> negative(pyramid.drawNet(MLabel(), MLabel(), MLabel(), -1, nullptr));
    ASSERT_EQ(negative->count(), 1);
    EXPECT_EQ(dynamic_cast<const MPolygon*>(negative->getElement(0))->count(), 12);

    // The spoken measurements keep the order of the arguments, and the apothem, which was not
    // given, is left out of the sentence.
    std::unique_ptr<MShape> spoken(pyramid.drawNet(spokenLabel("8 cm"), MLabel(), spokenLabel("5 cm"), 0, nullptr));
    EXPECT_EQ(spoken->getDescription(), CString("A flattened net: a 4-sided polygon with a triangle attached to "
                                                "each side.  Labeled measurements: 8 cm, 5 cm."));
}

// Works out the expected surface from n, s and h alone, then measures the drawn net in the way its
// placement requires.
TEST(PolygonPyramidEx, NetsHoldForRandomMeasurements)
{
    vnSrand(1789);
    for (int round = 0; round < 50; ++round) {
        const int n = getRandom(3, 10);
        const double s = getRandom(50, 600);
        const double h = getRandom(30, 900);
        const int placement = getRandom(0, 1);
        const bool given[3] = {meetsChance(50), meetsChance(50), meetsChance(50)};
        SCOPED_TRACE(testing::Message() << n << " sides " << s << " height " << h << " placement " << placement);
        const MPolygonPyramidEx pyramid(n, s, h, "P");
        MShape* outlineOut = nullptr;
        std::unique_ptr<MShape> net(pyramid.drawNet(given[0] ? textLabel("s") : MLabel(),
                                                    given[1] ? textLabel("a") : MLabel(),
                                                    given[2] ? textLabel("l") : MLabel(), placement, &outlineOut));
        std::unique_ptr<MShape> outline(outlineOut);
        ASSERT_NE(net, nullptr);
        // The distance from the centre of the base to a corner. For n = 4 and s = 300 it is about
        // 212.13; with height 200 the lateral edge e is then about 291.55, matching the fixed case
        // above.
        const double r = s / (2 * std::sin(M_PI / n));
        const double e = std::sqrt(h * h + r * r);
        // Area of a regular polygon from its side: n = 4 and s = 300 give 4 * 90000 / (4 * 1) =
        // 90000.
        const double baseArea = n * s * s / (4 * std::tan(M_PI / n));
        const double expected = baseArea + n * pyramidHeron(s, e, e);
        double area = 0;
        if (placement == 0) {
            const auto* base = dynamic_cast<const MPolygon*>(net->getElement(0));
            ASSERT_NE(base, nullptr);
            area = shoelaceArea(netFaceVertices(*base));
            const MPoint centre = netFaceCentroid(*base);
            // The slant height and its leader follow the first face's two edges.
            const int extra = given[2] ? 2 : 0;
            for (int i = 0; i < n; ++i) {
                // Sides fill the first n positions. With n = 5 and a slant height given, face 0
                // starts at 5 and face 1 at 5 + 2 + 2 = 9; without the shift, later faces would
                // read the slant line as an edge.
                const int at = n + 2 * i + (i > 0 ? extra : 0);
                const auto* first = dynamic_cast<const MLineSegment*>(base->getElement(at));
                const auto* second = dynamic_cast<const MLineSegment*>(base->getElement(at + 1));
                ASSERT_TRUE(first && second);
                // Both edges run from a corner of the base to the apex, so the two starting points
                // and one end point are the face's corners.
                area += triangleArea(first->getPoint1(), second->getPoint1(), first->getPoint2());
                EXPECT_NEAR(first->getLength(), e, 1e-6);
                EXPECT_NEAR(second->getLength(), e, 1e-6);
                // The face and the base lie on opposite sides of their common edge.
                EXPECT_LT(cross(first->getPoint1(), second->getPoint1(), first->getPoint2()) *
                              cross(first->getPoint1(), second->getPoint1(), centre),
                          0);
            }
        } else {
            // In a fan the base is a separate child of the net and not its container.
            const MPolygon* base = lastPolygon(*net);
            ASSERT_NE(base, nullptr);
            area = fanArea(*net, *base, n);
        }
        // The tolerance scales with the area, because the random sizes make the surfaces differ by
        // orders of magnitude.
        EXPECT_NEAR(area, expected, expected * 1e-9);
        // Unlike the prism nets, which repeat some labels, each given measurement is drawn exactly
        // once.
        EXPECT_EQ(net->countType<MLabel>(), int(given[0]) + int(given[1]) + int(given[2]));
        checkOutlineIsPlain(*outline);
    }
}

// Goes from random poses to the fixed pose, its labels and measuring lines, and finally the
// centred and fan nets of a 300 by 200 base with height 250.
TEST(RectangularPyramidEx, PosesLabelsAndNets)
{
    vnSrand(77);
    int mirrored = 0;
    for (int round = 0; round < 12; ++round) {
        MRectangularPyramidEx pyramid(300, 200, 250, "");
        ASSERT_EQ(pyramid.count(), 5);
        EXPECT_GE(pyramid.getTiltX(), 45);
        EXPECT_LE(pyramid.getTiltX(), 75);
        mirrored += int(pyramid.isMirrored());
        const MPoint second = pyramid.getFlatBase().getPoint(2);
        // An unturned rectangle has vertex 2 at 90 degrees from vertex 1, so the remainder is the
        // turn.
        const double turn = std::atan2(second.y, second.x) * 180 / M_PI - 90;
        EXPECT_GE(turn, 35 - 1e-9);
        EXPECT_LE(turn, 55 + 1e-9);
    }
    EXPECT_GT(mirrored, 0);
    // Passing the bool selects the fixed pose, whichever value it has: false and true must store
    // identical bytes, with tilt 75 and no mirroring.
    MRectangularPyramidEx slice(300, 200, 250, false, "S");
    MRectangularPyramidEx again(300, 200, 250, true, "S");
    EXPECT_EQ(slice.getSerializeBytes(false, 0), again.getSerializeBytes(false, 0));
    EXPECT_FALSE(slice.isMirrored());
    EXPECT_EQ(slice.getTiltX(), 75);

    // With 0 as last argument the label sits on the side itself. With 1, as for the width below, a
    // separate measuring line is added to the base face.
    EXPECT_TRUE(slice.getBaseFace()->getSide(1)->hasElement(slice.labelLength(textLabel("l"), 0)));
    const int baseChildren = slice.getBaseFace()->count();
    MLabel* width = slice.labelWidth(textLabel("w"), 1);
    ASSERT_NE(width, nullptr);
    ASSERT_EQ(slice.getBaseFace()->count(), baseChildren + 1);
    const auto* line = dynamic_cast<const MLineSegment*>(slice.getBaseFace()->getElement(baseChildren));
    ASSERT_NE(line, nullptr);
    // The measuring line is 60 shorter than the drawn side 4, and its middle stands 80 away from
    // it.
    EXPECT_NEAR(line->getLength(), slice.getBaseFace()->getSide(4)->getLength() - 60, 1e-6);
    EXPECT_NEAR(slice.getBaseFace()->getSide(4)->getDistanceFromLineTo(line->getMidpoint()), 80, 1e-6);
    EXPECT_NE(slice.drawAndLabelHeight(textLabel("h")), nullptr);
    EXPECT_NE(slice.drawAndLabelSlantHeightFromLength(textLabel("sl")), nullptr);
    EXPECT_NE(slice.drawAndLabelSlantHeightFromWidth(textLabel("sw")), nullptr);
    MRectangularPyramidEx blank("Q");
    EXPECT_EQ(blank.labelLength(textLabel("l"), 1), nullptr);
    EXPECT_EQ(blank.drawAndLabelHeight(textLabel("l")), nullptr);
    EXPECT_EQ(blank.drawAndLabelSlantHeightFromWidth(textLabel("l")), nullptr);
    EXPECT_EQ(blank.count(), 0);

    // Slant heights for the two kinds of face. Faces on the length rise from half the width,
    // sqrt(100^2 + 250^2), about 269.26; faces on the width rise from half the length, sqrt(150^2
    // + 250^2), about 291.55.
    const double sL = std::sqrt(100.0 * 100 + 250 * 250);
    const double sW = std::sqrt(250.0 * 250 + 150 * 150);
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> centred(
        slice.drawNet(textLabel("l"), textLabel("w"), MLabel(), MLabel(), 0, &outlineOut, true));
    std::unique_ptr<MShape> outline(outlineOut);
    const auto* rectangle = dynamic_cast<const MPolygon*>(centred->getElement(0));
    ASSERT_NE(rectangle, nullptr);
    // The net's rectangle is 200 wide and 300 tall, so the length faces point left and right at
    // mid-height 150. Each apex is listed twice because two edges end there.
    const MPoint apexes[4] = {MPoint(-sL, 150), MPoint(-sL, 150), MPoint(200 + sL, 150), MPoint(200 + sL, 150)};
    for (int i = 0; i < 4; ++i) {
        const auto* segment = dynamic_cast<const MSimpleLineSegment*>(rectangle->getElement(4 + i));
        ASSERT_NE(segment, nullptr);
        EXPECT_TRUE(pyramidPointIs(segment->m_p2, apexes[i].x, apexes[i].y));
    }
    // The width faces point up and down from the middle of the 200 side, x = 100. Their edges
    // follow as children 8 and 9 for the top face and 10 and 11 for the bottom one.
    EXPECT_TRUE(pyramidPointIs(dynamic_cast<const MSimpleLineSegment*>(rectangle->getElement(8))->m_p2, 100,
                               300 + sW));
    EXPECT_TRUE(pyramidPointIs(dynamic_cast<const MSimpleLineSegment*>(rectangle->getElement(10))->m_p2, 100,
                               -sW));
    // Inside: on sides 1 and 2.
    EXPECT_EQ(rectangle->getSide(1)->countType<MLabel>(), 1);
    EXPECT_EQ(rectangle->getSide(2)->countType<MLabel>(), 1);
    checkOutlineIsPlain(*outline);
    // With false as last argument the labels move to the opposite sides, 3 and 4.
    std::unique_ptr<MShape> outside(slice.drawNet(textLabel("l"), textLabel("w"), MLabel(), MLabel(), 0, nullptr, false));
    const auto* outer = dynamic_cast<const MPolygon*>(outside->getElement(0));
    EXPECT_EQ(outer->getSide(3)->countType<MLabel>(), 1);
    EXPECT_EQ(outer->getSide(4)->countType<MLabel>(), 1);

    MShape* fanOutlineOut = nullptr;
    std::unique_ptr<MShape> fan(
        slice.drawNet(MLabel(), MLabel(), textLabel("sl"), textLabel("sw"), 1, &fanOutlineOut, false));
    std::unique_ptr<MShape> fanOutline(fanOutlineOut);
    const MPolygon* fanBase = lastPolygon(*fan);
    ASSERT_NE(fanBase, nullptr);
    // The base hangs on a width face: its near side is 200 long, centred on the x axis at distance
    // sW from the origin, and the rectangle reaches 300 further out.
    EXPECT_TRUE(pyramidPointIs(fanBase->getPoint(1), -sW - 300, 100));
    EXPECT_TRUE(pyramidPointIs(fanBase->getPoint(2), -sW, 100));
    EXPECT_TRUE(pyramidPointIs(fanBase->getPoint(3), -sW, -100));
    EXPECT_TRUE(pyramidPointIs(fanBase->getPoint(4), -sW - 300, -100));
    // All four lateral edges are equal, so either slant height gives the same length: sL^2 + 150^2
    // and sW^2 + 100^2 are both 95000, and e is about 308.22.
    const double e = std::sqrt(sL * sL + 150 * 150);
    // The base of 60000, two length faces and two width faces come to about 199087.
    const double expected = 300 * 200 + 2 * pyramidHeron(300, e, e) + 2 * pyramidHeron(200, e, e);
    EXPECT_NEAR(fanArea(*fan, *fanBase, 4), expected, 1e-6);
    checkOutlineIsPlain(*fanOutline);
    EXPECT_EQ(fan->countType<MLabel>(), 2);
    EXPECT_EQ(slice.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), 5, nullptr, false), nullptr);
    // A negative placement falls back to the centred net, recognisable by its single child.
    std::unique_ptr<MShape> bare(slice.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), -3, nullptr, false));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getDescription(),
              CString("A flattened net: a rectangle with a triangle attached to each of its four sides."));
    EXPECT_EQ(bare->count(), 1);
}

// Takes measurements whose answers are known in closed form, then the special base triangles, the
// label positions, and scaling.
TEST(TriangularPyramidEx, EquilateralNetAndLabels)
{
    vnSrand(31);
    for (int round = 0; round < 10; ++round) {
        MTriangularPyramidEx pyramid(1000, 1000, 1000, 1000, "T");
        ASSERT_EQ(pyramid.count(), 4);
        EXPECT_GE(pyramid.getTiltX(), 45);
        EXPECT_LE(pyramid.getTiltX(), 75);
    }
    const MTriangularPyramidEx pyramid(1000, 1000, 1000, 1000, true, "T");
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(pyramid.drawNet(MLabel(), MLabel(), MLabel(), textLabel("l"), MLabel(), MLabel(),
                                                MLabel(), 0, &outlineOut));
    std::unique_ptr<MShape> outline(outlineOut);
    const auto* base = dynamic_cast<const MPolygon*>(net->getElement(0));
    ASSERT_NE(base, nullptr);
    // The apex stands above the mean of the vertices, which is 1000 / sqrt(3) from each corner.
    // With height 1000 the lateral edge is sqrt(1000000 + 1000000 / 3) = 2000 / sqrt(3), about
    // 1154.7.
    const double e = 2000 / std::sqrt(3.0);
    double area = shoelaceArea(netFaceVertices(*base));
    for (const MTriangle* face : base->findElementsByType<MTriangle>()) {
        EXPECT_NEAR(face->getLengthSide1(), e, 1e-6);
        EXPECT_NEAR(face->getLengthSide2(), 1000, 1e-6);
        EXPECT_NEAR(face->getLengthSide3(), e, 1e-6);
        // In an isosceles face the cosine of a base angle is half the base over the lateral edge:
        // 500 / 1154.7 = sqrt(3) / 4, an angle of about 64.34 degrees.
        EXPECT_NEAR(face->getMeasureAngle2(), std::acos(std::sqrt(3.0) / 4) * 180 / M_PI, 1e-6);
        area += shoelaceArea(netFaceVertices(*face));
    }
    EXPECT_EQ(base->findElementsByType<MTriangle>().size(), 3u);
    // The total is close to two million, hence the wider absolute tolerance.
    EXPECT_NEAR(area, std::sqrt(3.0) / 4 * 1e6 + 3 * pyramidHeron(1000, e, e), 1e-3);
    EXPECT_EQ(net->countType<MLabel>(), 1);
    checkOutlineIsPlain(*outline);
    EXPECT_EQ(pyramid.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 2, nullptr),
              nullptr);

    // A right angle at vertex 2: the base's altitude from vertex 3 is side 2, drawn once; it is still spoken.
    const MTriangularPyramidEx right(300, 400, 500, 200, true, "R");
    std::unique_ptr<MShape> rightNet(right.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(),
                                                   spokenLabel("4 in"), 0, nullptr));
    EXPECT_EQ(rightNet->countType<MLabel>(), 0);
    EXPECT_EQ(rightNet->getDescription(), CString("A flattened net: a triangle with a triangle attached to each of "
                                                  "its three sides.  Labeled measurements: 4 in."));
    // 100 + 200 is less than 500, so the base triangle cannot exist. The solid still has four
    // children, but the net is refused although a label was given.
    const MTriangularPyramidEx broken(100, 200, 500, 200, "B");
    EXPECT_EQ(broken.count(), 4);
    EXPECT_EQ(broken.drawNet(textLabel("a"), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr),
              nullptr);

    MTriangularPyramidEx labelled(500, 600, 700, 800, true, "L");
    EXPECT_TRUE(labelled.getBaseFace()->getSide(2)->hasElement(labelled.labelSide(2, textLabel("b"), 0)));
    // Faces and sides are numbered 1 to 3; 0 and 4 must give null instead of picking some other
    // side.
    EXPECT_EQ(labelled.labelSide(4, textLabel("b"), 0), nullptr);
    EXPECT_EQ(labelled.drawAndLabelSlantHeight(0, textLabel("x"), 0), nullptr);
    EXPECT_EQ(labelled.drawAndLabelSlantHeight(4, textLabel("x"), 1), nullptr);
    EXPECT_NE(labelled.drawAndLabelSlantHeight(3, textLabel("x"), 1), nullptr);
    EXPECT_NE(labelled.drawAndLabelHeight(textLabel("h")), nullptr);
    const int children = labelled.count();
    ASSERT_NE(labelled.drawAndLabelBaseHight(textLabel("k")), nullptr);
    // The foot sits where the perpendicular from vertex 3 meets side 1 on the flat base, carried to the drawing.
    const MPolygon& flat = labelled.getFlatBase();
    const MPoint v1 = flat.getPoint(1), v2 = flat.getPoint(2), v3 = flat.getPoint(3);
    // The fraction of side 1 at which the perpendicular lands. Sides 500, 600 and 700 give 190000
    // / 250000 = 0.76.
    const double t = ((v3.x - v1.x) * (v2.x - v1.x) + (v3.y - v1.y) * (v2.y - v1.y)) /
                     ((v2.x - v1.x) * (v2.x - v1.x) + (v2.y - v1.y) * (v2.y - v1.y));
    const auto* altitude = dynamic_cast<const MLineSegment*>(labelled.getElement(children));
    ASSERT_NE(altitude, nullptr);
    // The fraction is worked out on the flat base and applied to the drawn side. A perpendicular
    // dropped in the tilted drawing itself would land somewhere else.
    const MPoint expectedFoot = labelled.getBaseFace()->getSide(1)->getPointAt(t);
    EXPECT_TRUE(pyramidPointIs(altitude->getPoint2(), expectedFoot.x, expectedFoot.y));
    MTriangularPyramidEx blank("Q");
    EXPECT_EQ(blank.drawAndLabelBaseHight(textLabel("k")), nullptr);
    EXPECT_EQ(blank.drawAndLabelHeight(textLabel("k")), nullptr);
    EXPECT_EQ(blank.drawAndLabelSlantHeight(1, textLabel("k"), 0), nullptr);
    EXPECT_EQ(blank.count(), 0);

    // Scaling must change the stored measurements as well as the picture: side 3 goes from 700 to
    // 1400 and the height from 800 to 1600.
    MTriangularPyramidEx copy(labelled);
    copy.scale(2);
    EXPECT_EQ(copy.getSide3(), 1400);
    EXPECT_EQ(copy.getApexHeight(), 1600);
    EXPECT_EQ(copy.getHeight(), 1600);
}

// Compares nets over random triangles with a surface computed separately, then checks that the
// faces could be folded up again.
TEST(TriangularPyramidEx, NetsHoldForRandomMeasurements)
{
    vnSrand(4242);
    for (int round = 0; round < 60; ++round) {
        const double a = getRandom(50, 900), b = getRandom(50, 900), c = getRandom(50, 900);
        // Impossible triangles are skipped without a replacement, so fewer than 60 nets may be
        // checked.
        if (!(a < b + c && b < a + c && c < a + b))
            continue;
        const double h = getRandom(20, 900);
        bool given[7];
        for (bool& g : given)
            g = meetsChance(40);
        SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c << " height " << h);
        const MTriangularPyramidEx pyramid(a, b, c, h, "T");
        const auto label = [&](int i) { return given[i] ? textLabel("x") : MLabel(); };
        MShape* outlineOut = nullptr;
        std::unique_ptr<MShape> net(
            pyramid.drawNet(label(0), label(1), label(2), label(3), label(4), label(5), label(6), 0, &outlineOut));
        std::unique_ptr<MShape> outline(outlineOut);
        ASSERT_NE(net, nullptr);
        const auto* base = dynamic_cast<const MPolygon*>(net->getElement(0));
        ASSERT_NE(base, nullptr);
        // Independently: the apex over the vertex mean at height h.
        MTriangle flat(c, a, b, 1, CString());
        const MPoint g = flat.getCenter();
        double expected = pyramidHeron(a, b, c);
        const double lengths[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            // Face i stands on the edge from vertex i + 1 to the next one, wrapping from 3 to 1.
            // Each lateral edge is the hypotenuse of the height and the distance from the centre g
            // to that corner.
            const double r1 = dist(g, flat.getPoint(i + 1));
            const double r2 = dist(g, flat.getPoint((i + 1) % 3 + 1));
            expected += pyramidHeron(lengths[i], std::sqrt(h * h + r1 * r1), std::sqrt(h * h + r2 * r2));
        }
        double area = shoelaceArea(netFaceVertices(*base));
        const MPoint centre = netFaceCentroid(*base);
        for (const MTriangle* face : base->findElementsByType<MTriangle>()) {
            area += shoelaceArea(netFaceVertices(*face));
            // Vertices 2 and 3 of a face are its edge on the base; the apex lies on the far side.
            EXPECT_LT(cross(face->getPoint(2), face->getPoint(3), face->getPoint(1)) *
                          cross(face->getPoint(2), face->getPoint(3), centre),
                      0);
        }
        EXPECT_NEAR(area, expected, expected * 1e-9);
        // Neighbouring faces agree on their common lateral edge.
        const auto faces = base->findElementsByType<MTriangle>();
        ASSERT_EQ(faces.size(), 3);
        // When the pyramid is folded, the edge from vertex 1 to 2 of a face meets the edge from
        // vertex 1 to 3 of the next, so the two must be equally long or a gap would remain.
        for (int i = 0; i < 3; ++i) {
            const MTriangle* face = faces[i];
            const MTriangle* next = faces[(i + 1) % 3];
            EXPECT_NEAR(dist(face->getPoint(1), face->getPoint(2)), dist(next->getPoint(1), next->getPoint(3)), 1e-6);
        }
        const int labels = net->countType<MLabel>();
        int most = 0;
        for (bool g2 : given)
            most += int(g2);
        EXPECT_LE(labels, most);
        // The last label may be missing: when the base altitude coincides with a side it is not
        // labelled in the drawing, as in the 300, 400, 500 case above.
        EXPECT_GE(labels, most - int(given[6]));
        checkOutlineIsPlain(*outline);
    }
}

// Runs the same storage checks over all three classes through a table, then copies two of them
// directly.
TEST(LabelledPyramids, RecordsClassMapAndCopies)
{
    vnSrand(90);
    MPolygonPyramidEx polygon(5, 300, 400, "P");
    MRectangularPyramidEx rectangular(300, 200, 250, "R");
    MTriangularPyramidEx triangular(500, 600, 700, 800, "T");
    // Each row pairs a borrowed pyramid with its class name and the bytes expected after its
    // MPyramid part. The lambdas are called on the spot to build those bytes.
    const struct
    {
        MPyramid* pyramid;
        const char* name;
        QByteArray tail;
    } rows[3] = {
        {&polygon, "MPolygonPyramidEx", [&] {
             QByteArray tail;
             CArchive ar(&tail, CArchive::store);
             // Version 1, the number of sides, the side length, the height and the mirror flag.
             // The flag is read from the object because the pose was chosen at random.
             ar << 1u << 5u << 300.0 << 400.0 << (polygon.isMirrored() ? 1u : 0u);
             return tail;
         }()},
        {&rectangular, "MRectangularPyramidEx", [&] {
             QByteArray tail;
             CArchive ar(&tail, CArchive::store);
             ar << 1u << 300.0 << 200.0 << 250.0 << (rectangular.isMirrored() ? 1u : 0u);
             return tail;
         }()},
        {&triangular, "MTriangularPyramidEx", [&] {
             QByteArray tail;
             CArchive ar(&tail, CArchive::store);
             // The triangular pyramid stores three sides and the height, with no mirror flag.
             ar << 1u << 500.0 << 600.0 << 700.0 << 800.0;
             return tail;
         }()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray part;
        {
            CArchive ar(&part, CArchive::store);
            // The qualified call writes just the base class part, whose length marks where the
            // row's tail must start. The scope ends the archive before the bytes are used.
            row.pyramid->MPyramid::Serialize(ar);
        }
        const QByteArray bytes = row.pyramid->getSerializeBytes(false, 0);
        EXPECT_EQ(bytes, part + row.tail);
        const CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString("MPyramid"));
        std::unique_ptr<CObject> made(record->Create());
        auto* empty = dynamic_cast<MPyramid*>(made.get());
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getName(), CString("Ex"));
        {
            // Loads from a copy, since the original bytes are compared again once the loaded
            // object has been stored anew.
            QByteArray copy = bytes;
            CArchive ar(&copy, CArchive::load);
            empty->Serialize(ar);
        }
        EXPECT_EQ(empty->getSerializeBytes(false, 0), bytes);
        QByteArray newer = bytes;
        // The derived version number directly follows the MPyramid part, so this turns version 1
        // into 2.
        newer[int(part.size())] = 2;
        // A fresh object takes the failing load, because the one restored above is still needed
        // for the copy check below.
        std::unique_ptr<CObject> other(record->Create());
        CArchive ar(&newer, CArchive::load);
        EXPECT_THROW(dynamic_cast<MPyramid*>(other.get())->Serialize(ar), MLoadingFutureVersionException);

        MShape holder("H");
        // release passes the restored pyramid to the holder, so the smart pointer no longer
        // deletes it. The downcast holds because the object was confirmed to be an MPyramid above.
        holder.addElement(static_cast<MRidorevaElement*>(made.release()));
        const MShape copied(holder);
        const auto* kept = dynamic_cast<const MPyramid*>(copied.getElement(0));
        ASSERT_NE(kept, nullptr);
        // Copying the holder must keep the child's real class, not reduce it to its base.
        EXPECT_EQ(kept->GetRuntimeClass(), record);
        EXPECT_NEAR(kept->getVolume(), row.pyramid->getVolume(), 1e-6);
        // Guards the comparison above, which two pyramids with a volume of zero would also pass.
        EXPECT_GT(kept->getVolume(), 0);
    }
    const MPolygonPyramidEx polygonCopy(polygon);
    EXPECT_NEAR(polygonCopy.getVolume(), polygon.getVolume(), 1e-6);
    EXPECT_EQ(polygonCopy.getSides(), 5);
    const MRectangularPyramidEx rectangularCopy(rectangular);
    EXPECT_NEAR(rectangularCopy.getVolume(), rectangular.getVolume(), 1e-6);
    EXPECT_EQ(rectangularCopy.isMirrored(), rectangular.isMirrored());
}
