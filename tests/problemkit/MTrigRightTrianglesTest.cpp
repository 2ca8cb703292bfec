/*
 * Draws a trigonometric ratio, computes and prints its value, and builds and turns the right
 * triangle it is read from. Ratios are passed as numbers: 0 for sine, 1 for cosine, 2 for tangent.
 * The geometry is checked by angles and relative positions, because turning and mirroring change
 * both the coordinates and the numbering of the vertices.
 */
#include "problemkit/MTrigRightTriangles.h"

#include "core/CSize.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

// Gives the angle at the vertex in degrees, from 0 to 180. Directions of 170 and -170 degrees
// differ by 340, which is folded back to 20.
double trigKitAngle(MPoint vertex, MPoint a, MPoint b)
{
    const double u = std::atan2(a.y - vertex.y, a.x - vertex.x);
    const double v = std::atan2(b.y - vertex.y, b.x - vertex.x);
    const double d = std::fabs(u - v) * 180 / M_PI;
    return d > 180 ? 360 - d : d;
}

} // namespace

TEST(MTrigRightTriangles, RatioDrawKeepsToEnabledRatiosAndEnds)
{
    const struct
    {
        const char* name;
        int sine, cosine, tangent;
        std::set<int> expected;
    } rows[] = {
        {"all", 1, 1, 1, {0, 1, 2}}, {"tangent only", 0, 0, 1, {2}}, {"cosine and tangent", 0, 1, 1, {1, 2}},
        // A damaged record with no ratio still gets one.
        {"none", 0, 0, 0, {0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(seed);
            seen.insert(drawEnabledTrigRatio(row.sine, row.cosine, row.tangent));
        }
        // Equality of the sets checks both sides: no disabled ratio was drawn, and each enabled
        // one turned up within 200 seeds.
        EXPECT_EQ(seen, row.expected);
    }
}

TEST(MTrigRightTriangles, ValuesAndFourPlaceTexts)
{
    EXPECT_NEAR(trigRatioOfDegrees(0, 30), 0.5, 1e-12);
    EXPECT_NEAR(trigRatioOfDegrees(1, 60), 0.5, 1e-12);
    EXPECT_NEAR(trigRatioOfDegrees(2, 45), 1, 1e-12);
    const struct
    {
        double value;
        // The cosine of M_PI / 2 is a tiny nonzero double and must print as zero. A value that
        // rounds to zero from below must also lose its minus sign, which plain %.4f formatting
        // would keep.
        const char* text;
    } rows[] = {{0.6, "0.6000"}, {std::cos(M_PI / 2), "0.0000"}, {-0.00001, "0.0000"}, {0.12345, "0.1235"},
                {57.28996163, "57.2900"}};
    for (const auto& row : rows)
        EXPECT_EQ(QString(tenThousandthsText(row.value)), row.text) << row.value;
}

TEST(MTrigRightTriangles, TriangleHasItsRightAngleAndFitsAfterEveryTurn)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        std::unique_ptr<MTriangle> triangle(newTrigRightTriangle(13, 5, 12));
        EXPECT_NEAR(trigKitAngle(triangle->getPoint2(), triangle->getPoint1(), triangle->getPoint3()), 90, 1e-6);
        // Side 1 over side 3 must be 5/13, so only the proportions of the 13, 5, 12 triangle are
        // fixed, not its drawn size.
        EXPECT_NEAR(triangle->getSide1()->getLength() / triangle->getSide3()->getLength(), 5.0 / 13, 1e-9);
        // Odd seeds take the simple orientation, whose layout is checked below; even seeds are
        // checked for size alone.
        const int simple = seed % 2;
        orientTrigTriangle(*triangle, simple, 1, true);
        const CSize size = triangle->getSize();
        EXPECT_LE(size.cx, 1800 + 1);
        EXPECT_LE(size.cy, 1800 + 1);
        if (simple) {
            // The mirror renumbers the vertices, so they are found by their angles: the right angle at the
            // lower right, the angle of the bottom leg's other end at the lower left, the third vertex above.
            const MPoint p[3] = {triangle->getPoint1(), triangle->getPoint2(), triangle->getPoint3()};
            int right = -1;
            for (int v = 0; v < 3; ++v) {
                // The other two vertices are reached by stepping round modulo 3, so vertex 2 is
                // measured against 0 and 1.
                if (std::fabs(trigKitAngle(p[v], p[(v + 1) % 3], p[(v + 2) % 3]) - 90) < 1e-6)
                    right = v;
            }
            ASSERT_GE(right, 0);
            int level = 0;
            for (int v = 0; v < 3; ++v) {
                if (v == right)
                    continue;
                if (std::fabs(p[v].y - p[right].y) < 1e-6) {
                    // Exactly one other vertex may share the height of the right angle, and it
                    // must lie to its left. The remaining one has the greater y, which is upward
                    // here.
                    ++level;
                    EXPECT_LT(p[v].x, p[right].x);
                } else {
                    EXPECT_GT(p[v].y, p[right].y);
                }
            }
            EXPECT_EQ(level, 1);
        }
    }
}
