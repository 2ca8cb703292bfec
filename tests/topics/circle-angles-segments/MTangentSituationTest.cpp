/*
 * Pins the eight points that createTangentSituation writes for a circle round the origin, given
 * its radius and the angle in degrees between the two tangents. One case is compared with exact
 * coordinates; the other angles are checked through geometry that holds for them all.
 */
#include "topics/circle-angles-segments/MTangentSituation.h"

#include "ridoreva/elements/MPoint.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MTangentSituation, PointsOfTwoTangents)
{
    MPoint p[8];
    createTangentSituation(p, 1000, 60);
    const double q = 500 * std::sqrt(3.0);
    const MPoint expected[8] = {{500, q},  {2000, 0},  {500, -q}, {0, 0},
                                {1000, 0}, {-500, -q}, {-500, q}, {6500.0 / 7, -1500 * std::sqrt(3.0) / 7}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(p[i].y, expected[i].y, 1e-6);
    }
    // Point 7 lies on the circle, 4/7 of the way from point 5 to point 1.
    EXPECT_NEAR(std::hypot(p[7].x, p[7].y), 1000, 1e-6);
    EXPECT_NEAR(p[5].x + (p[1].x - p[5].x) * 4 / 7, p[7].x, 1e-6);

    for (double angle : {90.0, 45.0, 120.0, 170.0}) {
        SCOPED_TRACE(angle);
        createTangentSituation(p, 600, angle);
        const double tangent = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        // The factor 360 halves the angle and turns it to radians: at 90 degrees the tangent is
        // 600 / tan(45°) = 600, as long as the radius.
        EXPECT_NEAR(tangent, 600 / std::tan(angle * M_PI / 360), 1e-6);
        // The radius to the point of tangency is perpendicular to the tangent.
        EXPECT_NEAR(p[0].x * (p[1].x - p[0].x) + p[0].y * (p[1].y - p[0].y), 0, 1e-6);
        EXPECT_NEAR(std::hypot(p[7].x, p[7].y), 600, 1e-6);
    }
    // At a right angle the centre, the outside point and both points of tangency form a square of
    // side 1000.
    createTangentSituation(p, 1000, 90);
    EXPECT_NEAR(p[0].x, 1000 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(p[1].x, 1000 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(std::hypot(p[1].x - p[2].x, p[1].y - p[2].y), 1000, 1e-6);
}
