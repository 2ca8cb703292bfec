/*
 * Checks the geometry behind figures: Bezier evaluation and tangents, a two by two equation
 * solver, label placement and the two number helpers. Most expected values can be worked out by
 * hand from simple points, and the rest are limits or properties that must hold for awkward input.
 * Results come back mainly through reference parameters, so several tests preset those to see
 * whether a failed call leaves them alone. The shared random generator is reseeded where its
 * sequence matters.
 */
#include "ridoreva/elements/MGeometry.h"

#include "core/CSize.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace {

// Control points of an arch that leaves the origin straight up and comes down at (100, 0),
// mirrored about x = 50.
const MPoint p0(0, 0);
const MPoint p1(0, 100);
const MPoint p2(100, 100);
const MPoint p3(100, 0);

TEST(BezierFunctions, PointSlopeAccelerationAndBox)
{
    double x = 0;
    double y = 0;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so y = (0 + 300 + 300 + 0) / 8 = 75 and x
    // = (0 + 0 + 300 + 100) / 8 = 50.
    getBezierPoint(p0, p1, p2, p3, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 50);
    EXPECT_DOUBLE_EQ(y, 75);
    getBezierPoint(p0, p1, p2, p3, 1.0, x, y);
    EXPECT_EQ(MPoint(x, y), p3);
    // The slope is the derivative by t, not a unit direction: x is 3 x 0.5 x 100 = 150, and the
    // rise and fall cancel in y.
    getBezierSlope(p0, p1, p2, p3, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 0);
    getBezierAcceleration(p0, p1, p2, p3, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, -600);

    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    // With 10 steps, t = 0.5 is one of the sampled places, so the top of the arch is met exactly
    // at 75.
    getBezierExtents(p0, p1, p2, p3, minX, maxX, minY, maxY, 10);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 100);
    EXPECT_DOUBLE_EQ(minY, 0);
    EXPECT_DOUBLE_EQ(maxY, 75);
    // A step count of 0 or below would never end: it counts as one step, the ends still inside.
    getBezierExtents(p0, p1, p2, p3, minX, maxX, minY, maxY, -3);
    EXPECT_DOUBLE_EQ(maxX, 100);
}

TEST(BezierFunctions, TangencyAndTheTwoByTwoSolver)
{
    // Straight below the start, where the curve runs vertically, the tangent touches at the start.
    MPoint touch;
    // Starts at -1 so that the 0 expected below must have been written by the call.
    double error = -1;
    ASSERT_TRUE(getBezierTangencyPoint(p0, p1, p2, p3, MPoint(0, -100), touch, error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(touch, p0);
    // A point on the tangent at t = 0.25 is reached at (or right beside) that point of the curve.
    double x = 0;
    double y = 0;
    double dx = 0;
    double dy = 0;
    getBezierPoint(p0, p1, p2, p3, 0.25, x, y);
    getBezierSlope(p0, p1, p2, p3, 0.25, dx, dy);
    // The curve is at (15.625, 56.25) for t = 0.25 with slope (112.5, 150). Two slopes further on
    // is (240.625, 356.25), which lies on the tangent by construction.
    getBezierTangencyPoint(p0, p1, p2, p3, MPoint(x + 2 * dx, y + 2 * dy), touch, error);
    EXPECT_NEAR(touch.x, x, 1);
    EXPECT_NEAR(touch.y, y, 1);
    EXPECT_LT(error, 0.05);

    double a[] = {1, 0};
    double b[] = {0, 1};
    double c[] = {3, 4};
    ASSERT_TRUE(solveSystem(a, b, c, x, y));
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 4);
    // The determinant is 1 x 4 - 2 x 2 = 0, so there is no single solution. The call returns false
    // and leaves x and y at 7.
    double singularA[] = {1, 2};
    double singularB[] = {2, 4};
    x = y = 7;
    EXPECT_FALSE(solveSystem(singularA, singularB, c, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

TEST(LabelPlacement, ArcRadiusAndClosestCentre)
{
    // 60 degrees is about 1.0472 radians, and 200 / 1.0472 = 190.98. Wider angles stop at 170 and
    // narrow ones at 600; zero gets the upper limit and a negative angle the lower one.
    EXPECT_NEAR(getAngleArcRadius(60), 190.98, 0.01);
    EXPECT_EQ(getAngleArcRadius(90), 170);
    EXPECT_EQ(getAngleArcRadius(10), 600);
    EXPECT_EQ(getAngleArcRadius(0), 600);
    EXPECT_EQ(getAngleArcRadius(-5), 170);

    // A 200 by 100 box pushed into the corner touches both arms when its centre is half its width
    // and half its height away, at (100, 50).
    EXPECT_EQ(getClosestCenter(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), CSize(200, 100), 0),
              MPoint(100, 50));
    // The arms given the other way round describe the same corner.
    EXPECT_EQ(getClosestCenter(MPoint(0, 1000), MPoint(0, 0), MPoint(1000, 0), CSize(200, 100), 0),
              MPoint(100, 50));
    // The reflex side of that right angle lies beyond the vertex, down and to the left.
    const MPoint reflex =
        getClosestCenter(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), CSize(200, 100), 1);
    EXPECT_LT(reflex.x, 0);
    EXPECT_LT(reflex.y, 0);
    // A zero angle divides nothing by zero.
    const MPoint flat = getClosestCenter(MPoint(1000, 0), MPoint(0, 0), MPoint(500, 0), CSize(200, 100), 0);
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
}

MSimplePolygon box(double left, double right, double bottom, double top)
{
    // Two opposite corners are enough, since the overlap test works with the extents of an
    // element.
    MSimplePolygon polygon;
    polygon.addPoint(MPoint(left, bottom));
    polygon.addPoint(MPoint(right, top));
    return polygon;
}

TEST(LabelPlacement, BoxesOverlapWhenTheirGrownEdgesTouch)
{
    struct Row
    {
        const char* name;
        double secondLeft;
        int margin;
        bool overlap;
    };
    // The margin grows both boxes, so it counts twice across a gap. A gap of 30 stays open with
    // margin 10 (20 in all) and closes with 15 (exactly 30), because touching counts as overlap.
    const Row rows[] = {
        {"gap of one, no margin", 11, 0, false},
        {"gap of one, margin one", 11, 1, true},
        {"shared edge", 10, 0, true},
        {"gap of 30, margin 10", 40, 10, false},
        {"gap of 30, margin 15", 40, 15, true},
        {"gap of 390, margin 200", 400, 200, true},
    };
    MSimplePolygon first = box(0, 10, 0, 10);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSimplePolygon second = box(row.secondLeft, row.secondLeft + 10, 0, 10);
        EXPECT_EQ(doOverlap(&first, &second, row.margin, 0), row.overlap);
        // The answer must not depend on which element comes first.
        EXPECT_EQ(doOverlap(&second, &first, row.margin, 0), row.overlap);
    }
    // An element without a box overlaps nothing, not even at its own place.
    MLabel empty;
    MSimplePolygon atOrigin = box(-10, 10, -10, 10);
    EXPECT_FALSE(doOverlap(&empty, &atOrigin, 100, 0));
    EXPECT_FALSE(doOverlap(&empty, &empty, 100, 0));
}

TEST(LabelPlacement, PythagoreanTriplesComeFromTheSharedTable)
{
    vnSrand(7);
    int a = 1;
    int b = 2;
    int c = 3;
    // Remembers the first number after the seed. Getting the same number after the call proves
    // that the call took nothing from the generator.
    const int before = vnRand();
    vnSrand(7);
    getRandomPythagoreanTriple(a, b, c, 5);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(3, 4, 5));
    EXPECT_EQ(vnRand(), before) << "one fitting triple draws nothing";

    a = b = c = -1;
    // No triple has a hypotenuse of 4 or less, so the outputs keep their -1.
    getRandomPythagoreanTriple(a, b, c, 4);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(-1, -1, -1));

    std::set<std::tuple<int, int, int>> small;
    std::set<std::tuple<int, int, int>> all;
    for (int i = 0; i < 2000; ++i) {
        getRandomPythagoreanTriple(a, b, c, 13);
        small.insert({a, b, c});
        getRandomPythagoreanTriple(a, b, c, 1000);
        ASSERT_EQ(a * a + b * b, c * c);
        ASSERT_LT(a, b);
        all.insert({a, b, c});
    }
    // 6, 8, 10 would also fit under 13 but is not expected: multiples of a smaller triple do not
    // appear.
    EXPECT_EQ(small, (std::set<std::tuple<int, int, int>>{{3, 4, 5}, {5, 12, 13}}));
    // With 2000 draws over 48 triples, missing one is practically impossible, and the earlier seed
    // makes the draws the same in each run.
    EXPECT_EQ(all.size(), 48u);
}

TEST(LabelPlacement, NonRandIsRepeatable)
{
    EXPECT_EQ(nonRand(0), 0);
    EXPECT_DOUBLE_EQ(nonRand(1), 319.0 / 7000);
    EXPECT_NEAR(nonRand(2), 0.8033, 1e-4);
    EXPECT_EQ(nonRand(123.456), nonRand(123.456));
    // Negative and huge arguments must still land between 0 and 1; 1e300 is far beyond the range
    // of any integer type.
    for (double x : {-1e12, -7.5, 1e9, 1e300}) {
        SCOPED_TRACE(x);
        const double value = nonRand(x);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
    }
}

} // namespace
