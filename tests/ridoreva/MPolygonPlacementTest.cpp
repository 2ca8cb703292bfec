/*
 * Verifies operations that move or reshape a whole polygon: turning a side flat, snapping to a
 * grid, folding a vertex inward, reflecting, choosing graph bounds and embedding one polygon in
 * another. Most tests build a polygon from listed points, apply one operation and compare the
 * vertices with values worked out by hand. The points are listed clockwise with y upward, which
 * keeps the interior to the right of each side. The embedding test uses heap polygons directly
 * because ownership changes hands there.
 */
#include "ridoreva/elements/MPolygon.h"

#include "core/VnRandom.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The caller owns the result.
MPolygon* newPolygon(const std::vector<MPoint>& points, const char* name = "P")
{
    auto* polygon = new MPolygon(name);
    for (const MPoint& p : points)
        polygon->addPoint(p);
    return polygon;
}

// Returns a copy, and the heap original is freed on return, so the tests using it also depend on
// the copy constructor.
MPolygon polygonThrough(const std::vector<MPoint>& points)
{
    std::unique_ptr<MPolygon> made(newPolygon(points));
    return *made;
}

void expectVertices(const MPolygon& polygon, const std::vector<MPoint>& expected, double tolerance = 1e-9)
{
    // A wrong count leaves only this helper, not the calling test, and it keeps the loop from
    // indexing past the expected list.
    ASSERT_EQ(polygon.getVertexCount(), int(expected.size()));
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(polygon.getPoint(i).x, expected[std::size_t(i - 1)].x, tolerance);
        EXPECT_NEAR(polygon.getPoint(i).y, expected[std::size_t(i - 1)].y, tolerance);
    }
}

const std::vector<MPoint> squarePoints = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

TEST(PolygonPlacement, TurningSidesFlat)
{
    MPolygon bottom = polygonThrough(squarePoints);
    // The square turns 90° counterclockwise about vertex 1, taking (x, y) to (-y, x). Vertex 2
    // goes from (0, 100) to (-100, 0) and the body ends up above the side.
    bottom.rotateSideToBottom(1);
    expectVertices(bottom, {{0, 0}, {-100, 0}, {-100, 100}, {0, 100}});
    MPolygon top = polygonThrough(squarePoints);
    // The opposite turn takes (x, y) to (y, -x), so the body hangs below the side.
    top.rotateSideToTop(1);
    expectVertices(top, {{0, 0}, {100, 0}, {100, -100}, {0, -100}});
    MPolygon untouched = polygonThrough(squarePoints);
    // There is no side 5, so nothing may move.
    untouched.rotateSideToTop(5);
    expectVertices(untouched, squarePoints);

    vnSrand(132);
    for (int i = 0; i < 10; ++i) {
        MPolygon down = polygonThrough({{0, 0}, {30, 200}, {250, 40}});
        // An argument of 0 must put a side at the bottom and 100 at the top, whichever side is
        // picked.
        down.rotateRandomlyToSide(0);
        MPolygon up = polygonThrough({{0, 0}, {30, 200}, {250, 40}});
        up.rotateRandomlyToSide(100);
        // A side lies flat with the polygon above it (bottom) or below it (top).
        bool flatBelow = false;
        bool flatAbove = false;
        // The chosen side is not reported, so each is tried. It counts when its ends are level and
        // it lies at the polygon's lowest or highest point.
        for (int s = 1; s <= 3; ++s) {
            const MLineSegment* side = down.getSide(s);
            flatBelow = flatBelow || (std::abs(side->getPoint1().y - side->getPoint2().y) < 1e-9 &&
                                      side->getPoint1().y <= down.getPoint(down.getLowestPoint()).y + 1e-9);
            const MLineSegment* upper = up.getSide(s);
            flatAbove = flatAbove || (std::abs(upper->getPoint1().y - upper->getPoint2().y) < 1e-9 &&
                                      upper->getPoint1().y >= up.getPoint(up.getHighestPoint()).y - 1e-9);
        }
        EXPECT_TRUE(flatBelow);
        EXPECT_TRUE(flatAbove);
    }
}

TEST(PolygonPlacement, SnappingFoldingAndMoving)
{
    MPolygon distinct = polygonThrough({{0, 0}, {400, 900}, {1600, 100}});
    // Each coordinate goes to the nearest multiple of 1000: (400, 900) becomes (0, 1000) and
    // (1600, 100) becomes (2000, 0). The result is true because the vertices stay distinct.
    EXPECT_TRUE(distinct.snapToGrid(1000, 1000));
    expectVertices(distinct, {{0, 0}, {0, 1000}, {2000, 0}});
    MPolygon merged = polygonThrough({{0, 0}, {400, 300}, {1600, 100}});
    // Here (400, 300) lands on vertex 1. The false result only reports the collision; the vertices
    // have still been snapped.
    EXPECT_FALSE(merged.snapToGrid(1000, 1000));
    expectVertices(merged, {{0, 0}, {0, 0}, {2000, 0}});
    MPolygon halves = polygonThrough({{500, -500}, {3000, 0}, {0, 3000}});
    halves.snapToGrid(1000, 1000);
    // Exact halves round upward, so 500 becomes 1000 while -500 becomes 0.
    EXPECT_EQ(halves.getPoint(1), MPoint(1000, 0));

    MPolygon square = polygonThrough(squarePoints);
    // The vertex is mirrored across the line joining its neighbours. That line is the diagonal y =
    // x, so (0, 100) goes to (100, 0).
    square.bendInwardAt(2);
    EXPECT_NEAR(square.getPoint(2).x, 100, 1e-9);
    EXPECT_NEAR(square.getPoint(2).y, 0, 1e-9);
    MPolygon house = polygonThrough({{0, 0}, {0, 100}, {50, 150}, {100, 100}, {100, 0}});
    EXPECT_FALSE(house.isConcave());
    // The fold line is y = 100, which sends the roof from 150 down to 50 and makes the vertex
    // reflex.
    house.bendInwardAt(3);
    EXPECT_NEAR(house.getPoint(3).y, 50, 1e-9);
    EXPECT_TRUE(house.angleIsReflex(3));
    MPolygon triangle = polygonThrough({{0, 0}, {0, 100}, {100, 0}});
    // A triangle is left as it was.
    triangle.bendInwardAt(1);
    EXPECT_EQ(triangle.getPoint(1), MPoint(0, 0));

    MPolygon moved = polygonThrough(squarePoints);
    moved.recenterAtOrigin();
    EXPECT_EQ(moved.getPoint(1), MPoint(-50, -50));
    moved.translatePointToOrigin(3);
    EXPECT_EQ(moved.getPoint(3), MPoint(0, 0));
    moved.resizeLongestSideTo(250);
    EXPECT_NEAR(moved.getLongestSideLength(), 250, 1e-9);
}

TEST(PolygonPlacement, ReflectionKeepsTheInsideOnTheRight)
{
    MPolygon triangle = polygonThrough({{0, 0}, {50, 87}, {100, 0}});
    const MSimpleLineSegment yAxis(0, 0, 0, 100, "");
    // Mirroring reverses the direction of travel, so the sides are renumbered to keep the interior
    // on the right. Old side 1 is now walked backwards, from (-50, 87) to (0, 0), and vertex 1 is
    // the image of old vertex 2.
    triangle.reflectAcross(yAxis);
    EXPECT_EQ(triangle.getSide(1)->getPoint1(), MPoint(-50, 87));
    EXPECT_EQ(triangle.getSide(1)->getPoint2(), MPoint(0, 0));
    EXPECT_EQ(triangle.getPoint(1), MPoint(-50, 87));
    EXPECT_TRUE(triangle.hasBeenReflected());
    EXPECT_TRUE(triangle.pointIsInside(MPoint(-50, 30))) << "the inside is still on the right of every side";
    MAngle angle;
    // If the angles were taken on the outer side, the sum would be 900 instead of 180.
    double sum = 0;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(triangle.getAngle(i, angle));
        sum += angle.getMeasure();
    }
    EXPECT_NEAR(sum, 180, 1e-9);
    // A second reflection restores both the numbering and the flag.
    triangle.reflectAcross(yAxis);
    EXPECT_EQ(triangle.getSide(1)->getPoint1(), MPoint(0, 0));
    EXPECT_EQ(triangle.getSide(1)->getPoint2(), MPoint(50, 87));
    EXPECT_FALSE(triangle.hasBeenReflected());
}

TEST(PolygonPlacement, GraphExtents)
{
    struct Row
    {
        const char* name;
        std::vector<MPoint> points;
        int minimum[4];
        int desired[4];
    };
    // Bounds are listed as x minimum, x maximum, y minimum, y maximum. The minimum box rounds
    // outward and includes the origin, so a top of 6.2 gives 7 and a left of 1.5 gives 0. The
    // desired box adds one unit to each bound except those at 0.
    const Row rows[] = {
        {"first quadrant", {{1.5, 2}, {4, 6.2}, {7, 2.5}}, {0, 7, 0, 7}, {0, 8, 0, 8}},
        {"around the origin", {{-3.5, -1}, {2, 4}, {5, -2}}, {-4, 5, -2, 4}, {-5, 6, -3, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MPolygon polygon = polygonThrough(row.points);
        int box[4] = {};
        polygon.getMinimumGraphExtents(box[0], box[1], box[2], box[3]);
        EXPECT_EQ(std::vector<int>(box, box + 4), std::vector<int>(row.minimum, row.minimum + 4));
        polygon.getDesiredGraphExtents(box[0], box[1], box[2], box[3]);
        EXPECT_EQ(std::vector<int>(box, box + 4), std::vector<int>(row.desired, row.desired + 4));
    }
}

TEST(PolygonPlacement, EmbeddingTakesOwnershipOnlyOnSuccess)
{
    std::unique_ptr<MPolygon> outer(newPolygon({{0, 0}, {300, 600}, {900, 0}}, "outer"));
    std::unique_ptr<MPolygon> inner(newPolygon({{0, 0}, {300, 600}, {900, 0}}, "inner"));
    // Shrinking and shifting the inner polygon leaves its angles equal to the outer ones, so the
    // fit is exact but a move is required.
    inner->scale(0.85);
    inner->translate(2000, 500);
    const MPoint before = inner->getPoint(1);
    // Vertex 0 and vertex 4 do not exist on a triangle. Both calls must fail before moving
    // anything, and the unique pointers keep their polygons.
    EXPECT_EQ(embedAtAngle(outer.get(), 0, inner.get(), 1, 1), nullptr);
    EXPECT_EQ(embedAtAngle(outer.get(), 1, inner.get(), 4, 1), nullptr);
    EXPECT_EQ(inner->getPoint(1), before) << "nothing moved";

    std::unique_ptr<MShape> pair(embedAtAngle(outer.get(), 1, inner.get(), 1, 1));
    ASSERT_NE(pair, nullptr);
    // The pair now owns both polygons, so they are released here to prevent a double delete. This
    // comes after the null check because on failure the unique pointers must still free them.
    MPolygon* embeddedOuter = outer.release();
    MPolygon* embeddedInner = inner.release();
    EXPECT_EQ(pair->getElement(0), embeddedOuter);
    EXPECT_EQ(pair->getElement(1), embeddedInner);
    EXPECT_EQ(embeddedInner->getPoint(1), MPoint(0, 0));
    // The sides at the shared vertex run along each other.
    EXPECT_NEAR(embeddedInner->getSide(1)->asUnitVector().getAngle(),
                embeddedOuter->getSide(1)->asUnitVector().getAngle(), 1e-9);
    // The inner polygon keeps its scale: 0.85 × 300 = 255.
    EXPECT_NEAR(embeddedInner->getPoint(2).x, 0.85 * 300, 1e-9);
}

} // namespace
