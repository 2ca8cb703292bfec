/*
 * Checks which values an interval contains, how its two bounds compare and how it prints. Bounds
 * are compared with a tolerance, so a value within rounding error of an end is treated as that
 * end.
 */
#include "math/objects/MRealInterval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MRealInterval, Contains)
{
    struct Row
    {
        const char* name;
        MRealInterval interval;
        double value;
        bool inside;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The braces hold low, lowClosed, high, highClosed. A value 1e-15 inside an open end counts as
    // the end itself and is outside. In (2, 2] the open end wins, so 2 is not contained. NaN
    // belongs to no interval.
    const Row rows[] = {
        {"closed low end", {1, 1, 5, 1}, 1, true},
        {"closed high end", {1, 1, 5, 1}, 5, true},
        {"middle", {1, 1, 5, 1}, 3, true},
        {"below closed end", {1, 1, 5, 1}, 0.999, false},
        {"above closed end", {1, 1, 5, 1}, 5.0001, false},
        {"open low end", {1, 0, 5, 0}, 1, false},
        {"just inside open end", {1, 0, 5, 0}, 1 + 1e-15, false},
        {"inside open ends", {1, 0, 5, 0}, 1.001, true},
        {"just inside open high end", {1, 0, 5, 0}, 5 - 1e-15, false},
        {"degenerate closed", {2, 1, 2, 1}, 2, true},
        {"degenerate half open", {2, 0, 2, 1}, 2, false},
        {"huge closed end", {-1e300, 1, 1e300, 1}, 1e300, true},
        {"huge middle", {-1e300, 1, 1e300, 1}, 0, true},
        {"beyond huge end", {-1e300, 1, 1e300, 1}, infinity, false},
        {"open infinite end", {-infinity, 0, 0, 1}, -infinity, false},
        {"not a number", {-infinity, 1, infinity, 1}, std::nan(""), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.interval.contains(row.value), row.inside);
    }
}

TEST(MRealInterval, SetTakesBothEndsFirstAndBoundsCompareWithTolerance)
{
    MRealInterval interval(0, 0, 0, 0);
    // Unlike the constructor, set takes both ends first and then both closed flags; mixing up the
    // orders would compile silently.
    interval.set(2, 7, 1, 0);
    EXPECT_EQ(interval.low, 2);
    EXPECT_EQ(interval.high, 7);
    EXPECT_EQ(interval.lowClosed, 1);
    EXPECT_EQ(interval.highClosed, 0);
    EXPECT_FALSE(interval.boundsAreEqual());
    interval.set(2, 2 + 1e-15, 1, 1);
    EXPECT_TRUE(interval.boundsAreEqual());
    // Huge bounds of opposite sign must not be taken as equal.
    interval.set(-1e300, 1e300, 1, 1);
    EXPECT_FALSE(interval.boundsAreEqual());
}

TEST(MRealInterval, Print)
{
    struct Row
    {
        MRealInterval interval;
        const char* text;
    };
    // Numbers print as with %g, so 1000000 becomes 1e+06.
    const Row rows[] = {
        {{1, 1, 5, 0}, "[1, 5)"},
        {{-1.5, 0, 1000000, 1}, "(-1.5, 1e+06]"},
        {{0, 0, 360, 0}, "(0, 360)"},
        {{-1e300, 1, 1e300, 1}, "[-1e+300, 1e+300]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_STREQ(static_cast<const char*>(row.interval.print()), row.text);
    }
}
