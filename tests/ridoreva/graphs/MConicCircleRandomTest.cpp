/*
 * Draws random circles over fixed ranges of seeds and checks the properties any draw must have,
 * rather than particular results. One table of option rows feeds four ways of making a circle:
 * from a centre, through one point, from a diameter and through three points. The points come back
 * through out parameters and are put into the circle's own equation. Every loop reseeds before it
 * draws, so a failing seed can be run again by itself. The last two tests cover coordinate
 * variations and altered circles.
 */
#include "ridoreva/graphs/MConicCircle.h"

#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// An expression without a decimal value is reported, but the test goes on with v, which starts at
// 0.
double numeric(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << conicText(e);
    return v;
}

// Valid, a circle by its coefficients and discriminant, and within the cap.
void expectSoundCircle(MConicCircle& circle, int cap)
{
    // ASSERT leaves only this helper, so the calling test still runs its own checks on an invalid
    // circle.
    ASSERT_TRUE(circle.isValid());
    MExpression a, d, c, e, f;
    circle.getCoefficients(a, d, c, e, f);
    EXPECT_TRUE(a == c);
    // With A = C and no xy term, B^2 - 4AC is -4A^2, which is below 0 for any real A but 0.
    EXPECT_LT(numeric(circle.getDescriminant()), 0);
    // A cap of 0 stands for no limit, so there is nothing to compare.
    if (cap > 0) {
        EXPECT_LE(circle.getLargestAbsoluteValueCoefficient(), cap);
    }
}

// |h| + r and |k| + r, the reach of the circle from the origin along each axis.
double reach(MConicCircle& circle)
{
    const MOrderedPair centre = circle.getCenter();
    const double r = numeric(circle.getRadius());
    // One number serves both axes: centre (2, -3) with radius 4 gives 3 + 4 = 7.
    return std::max(std::fabs(numeric(centre.m_x)), std::fabs(numeric(centre.m_y))) + r;
}

struct Options
{
    const char* name;
    // The rows are filled by position, so this order matters. A nonzero origin puts the centre at
    // (0, 0), flag asks for a whole radius, and without extra the centre has no roots. Not every
    // creator takes every option: the diameter one has neither flag nor extra.
    int n, origin, wholeCenter, flag, cap, extra;
};

// The callers' windows (0 and 8) and the ones acting as 6.
const Options optionRows[] = {
    {"default", 0, 0, 0, 0, 0, 0},   {"small origin", 8, 1, 0, 1, 0, 0}, {"whole, capped", 8, 0, 1, 1, 800, 0},
    {"roots", 0, 0, 0, 0, 800, 1},    {"window 4", 4, 0, 0, 1, 0, 1},     {"pythagorean", 0, 0, 0, 1, 800, 0},
};

int halfWidthOf(int n)
{
    // The farthest a circle may reach from the origin: n = 0 gives 19, n = 4 counts as 6 and gives
    // 5, n = 8 gives 7.
    return n < 3 ? 19 : std::max(n, 6) - 1;
}

} // namespace

TEST(MConicCircleRandom, ByCentreAndRadius)
{
    for (const Options& row : optionRows) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            MConicCircle circle = createRandomConicCircle(row.n, row.origin, row.wholeCenter, row.flag, row.cap,
                                                          row.extra);
            expectSoundCircle(circle, row.cap);
            // The margin of 1e-9 absorbs rounding when a radius or centre with roots is turned
            // into a double.
            EXPECT_LE(reach(circle), halfWidthOf(row.n) + 1e-9);
            if (seed % 5 == 0) {
                // Drawn on a plane of its own, the curve stays within a pixel (15 twips) of the circle.
                std::unique_ptr<MRidorevaGraph> graph(circle.drawOnGraph(4320.0));
                // The plane belongs to the caller. A null one must stop the test here, because it
                // is dereferenced next.
                ASSERT_TRUE(graph);
                const QList<MSimpleEllipse*> curves = graph->findElementsByType<MSimpleEllipse>();
                ASSERT_EQ(curves.size(), 1);
                expectCurveOnConic(*graph, *curves[0], circle, 15);
            }
            const MOrderedPair centre = circle.getCenter();
            if (row.origin) {
                EXPECT_TRUE(centre.m_x == g_ExpNum_0 && centre.m_y == g_ExpNum_0);
            }
            long whole = 0;
            if (row.flag) {
                // isInteger writes the number into whole, but only its answer is used.
                EXPECT_TRUE(circle.getRadius().isInteger(whole)) << conicText(circle.getRadius());
            }
            if (!row.extra) {
                // Whole numbers or halves, never roots.
                EXPECT_FALSE(centre.m_x.containsRoot() || centre.m_y.containsRoot());
                // Doubling makes halves whole: 5/2 becomes 5, while 1/3 would leave 2/3 and fail.
                const double twiceX = 2 * numeric(centre.m_x);
                EXPECT_DOUBLE_EQ(twiceX, std::round(twiceX));
            }
        }
    }
    // With the centre at the origin in window 8, every circle stays inside -7..7.
    for (unsigned seed = 100; seed < 160; ++seed) {
        vnSrand(seed);
        MConicCircle circle = createRandomConicCircle(8, 1, 0, 0, 0, 0);
        const double r2 = numeric(circle.getRadiusSquared());
        // A reach of 7 allows a radius of at most 7, hence the square of at most 49.
        EXPECT_TRUE(r2 >= 1 && r2 <= 49) << r2;
    }
}

TEST(MConicCircleRandom, ThroughAGivenOutPoint)
{
    for (const Options& row : optionRows) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            MOrderedPair point;
            MConicCircle circle = createRandomConicCircle(point, row.n, row.origin, row.wholeCenter, row.cap, row.extra);
            expectSoundCircle(circle, row.cap);
            EXPECT_LE(reach(circle), halfWidthOf(row.n) + 1e-9);
            // Compared with exact 0 and no tolerance, so the point has to lie on the circle even
            // when its coordinates hold roots.
            EXPECT_TRUE(exactValueAt(circle, point) == g_ExpNum_0) << conicText(point.m_x) << ", " << conicText(point.m_y);
            EXPECT_TRUE(point != circle.getCenter());
        }
    }
}

TEST(MConicCircleRandom, ByTheEndpointsOfADiameter)
{
    for (const Options& row : optionRows) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            MOrderedPair e1, e2;
            MConicCircle circle = createRandomConicCircle(e1, e2, row.n, row.origin, row.wholeCenter, row.cap);
            expectSoundCircle(circle, row.cap);
            // This bound is two units wider than the reach checked in the tests above: window 8
            // asks for a fit in 9, window 0 in 21.
            EXPECT_TRUE(circle.willFitOnGraph(halfWidthOf(row.n) + 2));
            EXPECT_TRUE(exactValueAt(circle, e1) == g_ExpNum_0 && exactValueAt(circle, e2) == g_ExpNum_0);
            // The centre is the midpoint, tested without dividing: endpoints at x = 1 and x = 5
            // about h = 3 give 6 on both sides.
            EXPECT_TRUE(simplifiedSum(e1.m_x, e2.m_x) == simplifiedSum(circle.getCenter().m_x, circle.getCenter().m_x));
            long whole = 0;
            if (row.origin) {
                EXPECT_TRUE(simplifiedSum(e1.m_x, e2.m_x) == g_ExpNum_0 && simplifiedSum(e1.m_y, e2.m_y) == g_ExpNum_0);
                // Two endpoints at (0, 0) would also add up to 0, so that case is excluded
                // separately.
                EXPECT_TRUE(e1.m_x != g_ExpNum_0 || e1.m_y != g_ExpNum_0);
            }
            if (row.wholeCenter) {
                EXPECT_TRUE(circle.getCenter().m_x.isInteger(whole) && circle.getCenter().m_y.isInteger(whole));
            }
        }
    }
}

TEST(MConicCircleRandom, ThroughThreeGivenOutPoints)
{
    for (const Options& row : optionRows) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            // Both generators are seeded, so the draw repeats whichever of them it uses.
            seedStdRandom(seed);
            MOrderedPair p1, p2, p3;
            MConicCircle circle =
                createRandomConicCircle(p1, p2, p3, row.n, row.origin, row.wholeCenter, row.flag, row.cap);
            expectSoundCircle(circle, row.cap);
            EXPECT_TRUE(circle.willFitOnGraph(halfWidthOf(row.n) + 2));
            // All three pairs are compared, since p1 != p2 and p2 != p3 do not rule out p1 == p3.
            EXPECT_TRUE(p1 != p2 && p2 != p3 && p1 != p3);
            for (const MOrderedPair* p : {&p1, &p2, &p3})
                EXPECT_TRUE(exactValueAt(circle, *p) == g_ExpNum_0);
            long whole = 0;
            if (row.flag) {
                EXPECT_TRUE(circle.getRadius().isInteger(whole)) << conicText(circle.getRadius());
            }
        }
    }
    // Pythagorean points around the origin: three of (+-a, +-b), (+-b, +-a), (+-c, 0), (0, +-c).
    for (unsigned seed = 1; seed <= 30; ++seed) {
        vnSrand(seed);
        MOrderedPair p1, p2, p3;
        MConicCircle circle = createRandomConicCircle(p1, p2, p3, 8, 1, 0, 1, 0);
        // Window 8 limits the radius to 7, and 5 is the only whole hypotenuse of a whole-sided
        // right triangle up to there, so every seed gives 25.
        EXPECT_TRUE(circle.getRadiusSquared() == MExpression(25));
    }
}

TEST(MConicCircleRandom, VariationsOnCoordinates)
{
    // Swapping the coordinates and changing signs gives eight images of (3, 4). The set includes
    // the point itself, which is ruled out separately below.
    const std::set<std::pair<long, long>> images = {{3, 4},  {-3, 4},  {3, -4},  {-3, -4},
                                                    {4, 3},  {-4, 3},  {4, -3},  {-4, -3}};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        createVariationsOnCoordinates(3, 4, 0, 0, x1, y1, x2, y2);
        EXPECT_TRUE(images.count({x1, y1}) && images.count({x2, y2}));
        // The L suffixes give both pairs the same type, pair<long, long>.
        EXPECT_NE(std::make_pair(x1, y1), std::make_pair(3L, 4L));
        EXPECT_NE(std::make_pair(x2, y2), std::make_pair(3L, 4L));
        EXPECT_NE(std::make_pair(x1, y1), std::make_pair(x2, y2));
        createVariationsOnCoordinates(5, 0, 3, 4, x1, y1, x2, y2);
        // Both given points, (5, 0) and (3, 4), are 5 from the origin, and neither a swap nor a
        // sign change alters x^2 + y^2.
        EXPECT_EQ(x1 * x1 + y1 * y1, 25);
        EXPECT_EQ(x2 * x2 + y2 * y2, 25);
    }
    // A point with no other image still gets two different points.
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    createVariationsOnCoordinates(0, 0, 0, 0, x1, y1, x2, y2);
    EXPECT_NE(std::make_pair(x1, y1), std::make_pair(x2, y2));
    EXPECT_NE(std::make_pair(x1, y1), std::make_pair(0L, 0L));
}

TEST(MConicCircleRandom, AlteredCirclesForWrongAnswers)
{
    // The radii seen are collected over all seeds, because one alteration shows only one of the
    // possible outcomes.
    std::set<long> fromOne;
    std::set<long> fromThree;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MConicCircle unit(pairOf("2", "-1"), MExpression(1));
        unit.randomlyAlter();
        ASSERT_TRUE(unit.isValid());
        fromOne.insert(std::lround(numeric(unit.getRadius())));

        MConicCircle three(pairOf("3", "-3"), MExpression(9));
        three.randomlyAlter();
        ASSERT_TRUE(three.isValid());
        fromThree.insert(std::lround(numeric(three.getRadius())));
        // Here the radius 3 was replaced by its square, and the squared radius has to follow to
        // 81.
        if (three.getRadius() == MExpression(9)) {
            EXPECT_TRUE(three.getRadiusSquared() == MExpression(81));
        }

        // A centre at the origin always moves when it changes.
        MConicCircle origin(pairOf("0", "0"), MExpression(4));
        origin.randomlyAlter();
        ASSERT_TRUE(origin.isValid());
        const MOrderedPair centre = origin.getCenter();
        // An unchanged radius of 2 means that the alteration went to the centre.
        if (origin.getRadius() == MExpression(2)) {
            EXPECT_TRUE(centre.m_x != g_ExpNum_0 || centre.m_y != g_ExpNum_0);
            EXPECT_LE(std::fabs(numeric(centre.m_x)), 2);
        }

        // A radius whose square rounds to 0 is stepped instead.
        MConicCircle small(pairOf("1", "1"), MExpression("1/4"));
        // The radius is 1/2, and its square 1/4 would round to a radius of 0, which is no valid
        // circle.
        small.randomlyAlter();
        EXPECT_TRUE(small.isValid());
    }
    // Equality asks for two things: no other radius appears, and each of the three turns up within
    // 120 seeds. For radius 3 only the 9 has to turn up.
    EXPECT_EQ(fromOne, (std::set<long>{1, 2, 3}));
    EXPECT_TRUE(fromThree.count(9));
    for (long r : fromThree)
        EXPECT_TRUE(r == 1 || r == 2 || r == 3 || r == 9) << r;
}
