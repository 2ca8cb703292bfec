/*
 * Checks the makers of random angles, triangles, rectangles, squares and polygons, and two
 * geometry helpers. The makers return raw pointers that the tests take into unique_ptr, and null
 * means that no figure was found for the request. Since the figures are random, the tests measure
 * the result, by side lengths, crossing sides, concavity and extreme angles, rather than compare
 * it with fixed points. Seeds are set per pass, and they are printed where a failure would
 * otherwise be hard to repeat.
 */
#include "problemkit/MRandomPlaneFigures.h"

#include "core/VnRandom.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSquare.h"
#include "ridoreva/elements/MTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Points are numbered from 1, and side i runs from point i to the next. The remainder wraps the
// last side round: with n = 4, i = 4 gives 4 % 4 + 1 = 1.
double sideLength(const MPolygon& polygon, int i)
{
    const int n = polygon.getVertexCount();
    const MPoint a = polygon.getPoint(i);
    const MPoint b = polygon.getPoint(i % n + 1);
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

TEST(MRandomPlaneFigures, AngleRaysAndNames)
{
    std::unique_ptr<MShape> angle(createAngle(90, 1000, "Answer"));
    auto* start = dynamic_cast<MSimpleLineSegment*>(angle->getElement("Answer Angle Start Ray", 0));
    auto* end = dynamic_cast<MSimpleLineSegment*>(angle->getElement("Answer Angle End Ray", 0));
    // A dynamic_cast gives null for a missing element or one of another type, so this must stop
    // the test before the rays are read.
    ASSERT_TRUE(start && end);
    // The vertex is at the origin and the start ray lies along positive x. Turning it by 90
    // degrees takes its end from (1000, 0) to (0, 1000).
    EXPECT_NEAR(start->m_p2.x, 1000, 1e-9);
    EXPECT_NEAR(end->m_p2.x, 0, 1e-9);
    EXPECT_NEAR(end->m_p2.y, 1000, 1e-9);
    // An empty name leaves the trimmed ray names.
    std::unique_ptr<MShape> plain(createAngle(30, 500, ""));
    EXPECT_NE(plain->getElement("Angle End Ray", 0), nullptr);
}

// The final case asks for angles of at least 70 degrees, which no triangle has, since 3 * 70 = 210
// exceeds 180. The maker must then give up and return null.
TEST(MRandomPlaneFigures, TrianglesRectanglesSquares)
{
    vnSrand(5);
    // A single size: equilateral, and no draw is made.
    const int before = vnRand();
    vnSrand(5);
    std::unique_ptr<MTriangle> equal(createRandomTriangle(500, 500, 50, "T", 15));
    ASSERT_NE(equal, nullptr);
    // The next value equals the first one after the same seed, so making the triangle has consumed
    // nothing.
    EXPECT_EQ(vnRand(), before);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(sideLength(*equal, i), 500, 1e-6);

    for (unsigned seed = 1; seed <= 40; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MTriangle> t(createRandomTriangle(100, 1000, 1, "T", 15));
        ASSERT_NE(t, nullptr) << "seed " << seed;
        EXPECT_FALSE(t->hasExtremeAngles(15, 15)) << "seed " << seed;
        for (int i = 1; i <= 3; ++i) {
            const double side = sideLength(*t, i);
            EXPECT_NEAR(side, std::round(side), 1e-6) << "seed " << seed;
            EXPECT_TRUE(side >= 100 - 1e-6 && side <= 1000 + 1e-6) << "seed " << seed;
        }
        std::unique_ptr<MRectangle> r(createRandomRectangle(700, 1600, 20, "R"));
        ASSERT_NE(r, nullptr);
        for (int i = 1; i <= 2; ++i) {
            const double side = sideLength(*r, i);
            // The small offset guards the remainder: a side of 719.9999999 would leave almost 20,
            // but with 1e-6 added it leaves nearly 0.
            EXPECT_NEAR(std::fmod(side + 1e-6, 20), 0, 1e-4) << "seed " << seed;
        }
        // A minimum of 0 and a step of 0 must still give a square with a positive side.
        std::unique_ptr<MSquare> s(createRandomSquare(0, 1000, 0, "S"));
        EXPECT_GT(sideLength(*s, 1), 0);
    }
    // An impossible margin fails after the cap instead of hanging.
    EXPECT_EQ(createRandomTriangle(100, 1000, 1, "T", 70), nullptr);
}

TEST(MRandomPlaneFigures, Quadrilaterals)
{
    // The side 10 is longer than 1 + 1 + 1, so the four sides cannot close.
    EXPECT_EQ(createRandQuadrilateral(1.0, 1.0, 1.0, 10.0, "Q"), nullptr);
    for (unsigned seed = 1; seed <= 30; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MPolygon> q(createRandQuadrilateral(3.0, 4.0, 5.0, 6.0, "Q"));
        // With four fixed sides a seed may yield no figure, so null is passed over. The version
        // with a range of sizes, further down, has to succeed.
        if (!q)
            continue;
        // The first point is the origin and the first side goes up the y axis, which puts the
        // second point at (0, 3).
        EXPECT_EQ(q->getPoint(1), MPoint(0, 0));
        EXPECT_EQ(q->getPoint(2), MPoint(0, 3));
        const double expected[] = {3, 4, 5, 6};
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(sideLength(*q, i), expected[i - 1], 1e-6) << "seed " << seed;
        std::unique_ptr<MPolygon> ranged(createRandQuadrilateral(1000, 3000, 100, "Q"));
        ASSERT_NE(ranged, nullptr) << "seed " << seed;
        EXPECT_FALSE(ranged->sidesCross());
        EXPECT_FALSE(ranged->hasExtremeAngles(15, 15));
    }
}

TEST(MRandomPlaneFigures, Polygons)
{
    EXPECT_EQ(createRandomPolygon(2, 1000, 5000, 1000, "P"), nullptr);
    for (int n = 3; n <= 8; ++n) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
            // n stays below 31, so no two passes share a seed: n = 3 with seed 1 uses 34, and n =
            // 8 with seed 6 uses 194.
            vnSrand(seed * 31 + unsigned(n));
            std::unique_ptr<MPolygon> p(createRandomPolygon(n, 1000, 5000, 1000, "P"));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->getVertexCount(), n);
            EXPECT_FALSE(p->sidesCross());
            EXPECT_FALSE(p->hasExtremeAngles(15, 15));
            std::unique_ptr<MPolygon> convex(createRandomPolygonConvex(n, 1000, 5000, 1000, "P"));
            ASSERT_NE(convex, nullptr);
            EXPECT_FALSE(convex->isConcave());
            // A triangle is always convex, so concave figures start at four sides. Null is
            // accepted for them, unlike for the convex ones.
            if (n >= 4) {
                std::unique_ptr<MPolygon> concave(createRandomPolygonConcave(n, 1000, 5000, 1000, "P"));
                if (concave) {
                    EXPECT_TRUE(concave->isConcave());
                    EXPECT_FALSE(concave->sidesCross());
                    EXPECT_GE(concave->getMinDistFromPointToSide(), 250);
                }
            }
        }
    }
}

TEST(MRandomPlaneFigures, CircleIntersections)
{
    const struct
    {
        const char* name;
        double x1, y1, r1, x2, y2, r2;
        int count;
        MPoint first, second;
    } rows[] = {
        {"two points", 0, 0, 5, 6, 0, 5, 2, MPoint(3, 4), MPoint(3, -4)},
        {"touching", 0, 0, 3, 5, 0, 2, 1, MPoint(3, 0), MPoint(3, 0)},
        {"same circle", 0, 0, 1, 0, 0, 1, 0, MPoint(9, 9), MPoint(9, 9)},
        {"apart", 0, 0, 1, 5, 0, 1, 0, MPoint(9, 9), MPoint(9, 9)},
        {"one inside the other", 0, 0, 5, 1, 0, 1, 0, MPoint(9, 9), MPoint(9, 9)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // (9, 9) is a marker: it must survive when the count is 0, which shows that the output
        // points are left alone.
        MPoint first(9, 9);
        MPoint second(9, 9);
        EXPECT_EQ(doIntersect(row.x1, row.y1, row.r1, row.x2, row.y2, row.r2, first, second), row.count);
        EXPECT_NEAR(first.x, row.first.x, 1e-9);
        EXPECT_NEAR(first.y, row.first.y, 1e-9);
        EXPECT_NEAR(second.x, row.second.x, 1e-9);
        EXPECT_NEAR(second.y, row.second.y, 1e-9);
    }
}

TEST(MRandomPlaneFigures, LargestAngle)
{
    MPoint points[] = {MPoint(1, 0), MPoint(0, 1), MPoint(-1, 0)};
    const MAngle largest = getLargestAngle(MPoint(0, 0), points, 3);
    EXPECT_NEAR(largest.getMeasure(), 180, 1e-9);
    // The points lie at 0, 90 and 225 degrees, so the pairs are 90, 135 and 360 - 225 = 135 apart.
    // The result is the smaller angle between two rays, not the reflex 225. A single point has no
    // pair and gives 0.
    MPoint three[] = {MPoint(1, 0), MPoint(0, 1), MPoint(-1, -1)};
    EXPECT_NEAR(getLargestAngle(MPoint(0, 0), three, 3).getMeasure(), 135, 1e-9);
    EXPECT_NEAR(getLargestAngle(MPoint(0, 0), points, 1).getMeasure(), 0, 1e-9);
}
