/*
 * Checks how an angle built from a vertex and two ray points gets its measure, bisector and
 * equality, and how the setters choose the reflex flag from a turning sense. The constructor takes
 * the flag as given, while the setters work it out from the order of the points. Equality is then
 * tested on ray order, ray length, vertex and flag.
 */
#include "ridoreva/elements/MAngle.h"

#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

namespace {

TEST(Angle, MeasureAndBisectorFollowTheReflexFlag)
{
    const MAngle right(MPoint(10, 0), MPoint(0, 0), MPoint(0, 10), 0);
    EXPECT_DOUBLE_EQ(right.getMeasure(), 90);
    EXPECT_EQ(right.getBisector(), MVector(0.70710678118654752, 0.70710678118654752));
    // The same rays with the flag set describe the other side: 360 - 90 = 270, and the bisector
    // turns round.
    const MAngle outer(MPoint(10, 0), MPoint(0, 0), MPoint(0, 10), 1);
    EXPECT_DOUBLE_EQ(outer.getMeasure(), 270);
    EXPECT_EQ(outer.getBisector(), MVector(-0.70710678118654752, -0.70710678118654752));
    EXPECT_TRUE(right.isValid());
    EXPECT_FALSE(MAngle().isValid());
}

TEST(Angle, SettersDeriveTheFlagFromTheTurningSense)
{
    struct Row
    {
        const char* name;
        MPoint a;
        MPoint b;
        bool clockwise;
        int reflex;
        double measure;
    };
    const Row rows[] = {
        {"clockwise from x to y sweeps 270", {10, 0}, {0, 10}, true, 1, 270},
        {"clockwise from y to x sweeps 90", {0, 10}, {10, 0}, true, 0, 90},
        {"counter-clockwise from x to y sweeps 90", {10, 0}, {0, 10}, false, 0, 90},
        {"a straight angle sets the flag", {10, 0}, {-10, 0}, true, 1, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MAngle angle;
        if (row.clockwise)
            angle.setAngleClockwise(row.a, MPoint(0, 0), row.b);
        else
            angle.setAngleCounterclockwise(row.a, MPoint(0, 0), row.b);
        EXPECT_EQ(angle.reflex, row.reflex);
        EXPECT_DOUBLE_EQ(angle.getMeasure(), row.measure);
    }
    MAngle counter;
    counter.setAngleCounterclockwise(MPoint(10, 0), MPoint(0, 0), MPoint(0, 10));
    // The counter-clockwise setter stores its points swapped: the third argument becomes the first
    // ray.
    EXPECT_EQ(counter.pointOnRay1, MPoint(0, 10));
    EXPECT_EQ(counter.pointOnRay2, MPoint(10, 0));
}

TEST(Angle, EqualityComparesRayDirections)
{
    const MAngle angle(MPoint(10, 0), MPoint(0, 0), MPoint(0, 10), 0);
    // Rays in the other order and of other lengths still match; another flag or another vertex
    // does not.
    EXPECT_TRUE(angle == MAngle(MPoint(0, 5), MPoint(0, 0), MPoint(3, 0), 0));
    EXPECT_FALSE(angle == MAngle(MPoint(0, 5), MPoint(0, 0), MPoint(3, 0), 1));
    EXPECT_FALSE(angle == MAngle(MPoint(11, 0), MPoint(1, 0), MPoint(1, 10), 0));
    // Rays either side of the negative x axis are one ray.
    const MAngle above(MPoint(-1, 1e-15), MPoint(0, 0), MPoint(0, 1), 0);
    // The two directions are almost 180 and -180 degrees, so comparing bare angles would see them
    // about 360 apart.
    const MAngle below(MPoint(-1, -1e-15), MPoint(0, 0), MPoint(0, 1), 0);
    EXPECT_TRUE(above == below);

    MAngle first = angle;
    MAngle second(MPoint(1, 1), MPoint(2, 2), MPoint(3, 1), 1);
    swap(first, second);
    EXPECT_EQ(first.vertex, MPoint(2, 2));
    EXPECT_EQ(second.reflex, 0);
}

} // namespace
