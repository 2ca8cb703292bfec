#include "ridoreva/elements/MPoint.h"

#include <gtest/gtest.h>

namespace {

TEST(MPointTest, DistanceAndTriangleArea)
{
    EXPECT_EQ(MPoint().x, 0);
    EXPECT_EQ(MPoint().y, 0);
    EXPECT_DOUBLE_EQ(dist(MPoint(0, 0), MPoint(3, 4)), 5);
    EXPECT_DOUBLE_EQ(dist(MPoint(-1, 2), MPoint(-1, 2)), 0);

    struct Row
    {
        const char* name;
        MPoint p;
        MPoint q;
        MPoint r;
        double area;
    };
    const Row rows[] = {
        {"right triangle", {0, 0}, {3, 0}, {0, 4}, 6},
        {"order does not matter", {0, 4}, {3, 0}, {0, 0}, 6},
        {"collinear", {0, 0}, {1, 1}, {2, 2}, 0},
        {"one point", {5, 5}, {5, 5}, {5, 5}, 0},
        {"twips scale", {0, 0}, {1440, 0}, {0, 1440}, 1440.0 * 1440 / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(getTriangleArea(row.p, row.q, row.r), row.area, 1e-9 * (1 + row.area));
    }
}

} // namespace
