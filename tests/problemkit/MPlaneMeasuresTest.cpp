#include "problemkit/MPlaneMeasures.h"

#include "core/CSize.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaneMeasures, BisectorsAndSmallMeasures)
{
    struct Row
    {
        const char* name;
        MPoint a;
        MPoint c;
        int reflex;
        double degrees;
    };
    const Row rows[] = {
        {"quarter turn", {1, 0}, {0, 1}, 0, 45},
        {"its reflex side", {1, 0}, {0, 1}, 1, 225},
        {"rays given the other way", {0, 1}, {1, 0}, 0, 45},
        {"across the negative x axis", {-1, 0.1}, {-1, -0.1}, 0, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MVector bisector = getAngleBisector(row.a, MPoint(0, 0), row.c, row.reflex);
        EXPECT_EQ(bisector, MVector(row.degrees));
        EXPECT_NEAR(bisector.norm(), 1, 1e-12);
    }

    EXPECT_FALSE(triangleIsPossible(1, 2, 3));
    EXPECT_TRUE(triangleIsPossible(2, 3, 4));
    EXPECT_EQ(getMidpoint(MPoint(1, 2), MPoint(4, -6)), MPoint(2.5, -2));
    EXPECT_DOUBLE_EQ(getMaxDistanceToCenter(CSize(30, 40)), 25);
    EXPECT_DOUBLE_EQ(getRegularPolygonInteriorAngleMeasure(6), 120);
    EXPECT_DOUBLE_EQ(getRegularPolygonInteriorAngleSum(6), 720);
    EXPECT_EQ(getRegularPolygonInteriorAngleMeasure(2), 0);
    EXPECT_EQ(getRegularPolygonInteriorAngleSum(2), 0);
    EXPECT_NEAR(getApothemLength(4, 10), 5, 1e-12);
}

} // namespace
