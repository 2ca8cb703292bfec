// Random fills and disturbances of a data set, tested as populations over fixed seeds.

#include "statistics/MStatisticalData.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "problemkit/MRandomPicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Checks the random fills and alterations of a data set by drawing many values and testing what
// must hold for the whole lot: grid, bounds, mean and spread. Two generators feed these methods,
// and both are seeded here, so the tests that call this first repeat the same draws on each run.
// Tolerances are wide compared with the sampling error, and refused requests are recognised by a
// set that stays as it was.
void seedBoth(unsigned seed)
{
    vnSrand(seed);
    seedRandWithWeights(seed + 1);
}

bool onGrid(double value, double step)
{
    // Dividing turns the question into one about whole numbers: 2.5 on a grid of 0.5 is tested as
    // 5. The grid is counted from zero, and step must not be zero.
    return isLong(value / step, 400);
}

} // namespace

TEST(MStatisticalDataRandom, UniformDrawsStayOnTheGridInsideTheBounds)
{
    seedBoth(5);
    MStatisticalData dice;
    dice.addDataUniform(6000, 1, 6, 1);
    ASSERT_EQ(dice.size(), 6000);
    for (int face = 1; face <= 6; ++face) {
        // Each face near 1000 of 6000 (six standard deviations is about 170).
        EXPECT_NEAR(dice.count(double(face)), 1000, 170) << face;
    }

    MStatisticalData halves;
    // Grid points are multiples of the step, not steps counted from the lower bound: 0.3 to 2.7 by
    // 0.5 gives 0.5 to 2.5, never 0.3 or 0.8. Multiples of 0.5 are exact in binary, so the set can
    // be compared exactly.
    halves.addDataUniform(2000, 0.3, 2.7, 0.5);
    std::set<double> seen(halves.cbegin(), halves.cend());
    EXPECT_EQ(seen, (std::set<double>{0.5, 1, 1.5, 2, 2.5}));
}

TEST(MStatisticalDataRandom, DistributionsKeepTheirRangeAndCentre)
{
    seedBoth(8);
    MStatisticalData normal;
    normal.addDataNormal(4000, 50, 4, 0.5);
    ASSERT_EQ(normal.size(), 4000);
    for (double v : normal) {
        EXPECT_TRUE(onGrid(v, 0.5)) << v;
        // The limits 10 and 90 lie ten standard deviations from the mean of 50.
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 90);
    }
    // The mean of 4000 draws has a standard error of 4 / sqrt(4000), about 0.063, so 0.4 allows
    // roughly six of them.
    EXPECT_NEAR(normal.mean(), 50, 0.4);
    EXPECT_NEAR(normal.standardDeviationOfPopulation(), 4, 0.3);

    MStatisticalData gumbel;
    gumbel.addDataGumbel(4000, 20, 2, 0.1);
    // A Gumbel distribution has the standard deviation scale * pi / sqrt(6). Three of these at
    // scale 2 are about 7.70, so draws must stay within about 12.30 to 27.70.
    const double reach = 3 * 2 * vnPi / 2.449489742783178;
    for (double v : gumbel) {
        EXPECT_GE(v, 20 - reach - 1e-9);
        EXPECT_LE(v, 20 + reach + 1e-9);
    }
    // The maxima distribution has its long tail to the right: mean above the location by about 0.58 scale.
    EXPECT_NEAR(gumbel.mean(), 20 + 0.5772 * 2, 0.25);
    MStatisticalData inverted;
    // Here the 2 is the standard deviation itself, not the scale as above. The inverted form has
    // its long tail to the left, which pulls the mean below 20.
    inverted.addDataInvertedGumbelWithStd(4000, 20, 2, 0.1);
    EXPECT_LT(inverted.mean(), 20);
    EXPECT_NEAR(inverted.standardDeviationOfPopulation(), 2, 0.35);

    MStatisticalData fast;
    fast.addDataFastNormal(3000, 100, 10, 1);
    EXPECT_NEAR(fast.mean(), 100, 1.5);
    for (double v : fast)
        EXPECT_TRUE(onGrid(v, 1));
}

TEST(MStatisticalDataRandom, RefusedGridsAndDensitiesAppendNothing)
{
    seedBoth(3);
    struct Row
    {
        const char* name;
        const char* density;
        double low;
        double high;
        double step;
        int count;
    };
    // One negative weight refuses the whole density: x-2 is positive from 3 to 5 but gives -2 at
    // 0. In the third row no multiple of 0.5 lies between 0.2 and 0.4.
    const Row rows[] = {
        {"negative somewhere", "x-2", 0, 5, 1, 10}, {"zero everywhere", "0", 0, 5, 1, 10},
        {"no grid point", "1", 0.2, 0.4, 0.5, 10},  {"step zero", "1", 0, 5, 0, 10},
        {"low above high", "1", 5, 0, 1, 10},       {"too many points", "1", 0, 2e6, 1, 10},
        {"beyond 32 bits", "1", 0, 1e12, 1e3, 10},  {"count zero", "1", 0, 5, 1, 0},
        {"negative count", "1", 0, 5, 1, -4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting with one value tells a refusal from a cleared set, which an empty start could
        // not.
        MStatisticalData set = MStatisticalData({7});
        set.addDataGivenProbabilityDistribution(row.count, MExpression(row.density), row.low, row.high,
                                                row.step);
        EXPECT_EQ(set, MStatisticalData({7}));
    }
    // Undefined points weigh nothing: 1/x on -2..2 never draws 0.
    MStatisticalData skipping;
    // The square keeps the weights positive on both sides of zero: 0.25, 1, 1 and 0.25 at -2, -1,
    // 1 and 2. The undefined point at 0 costs no draws, so the size is still the full 500.
    skipping.addDataGivenProbabilityDistribution(500, MExpression("1/(x^2)"), -2, 2, 1);
    EXPECT_EQ(skipping.size(), 500);
    EXPECT_FALSE(skipping.contains(0));
}

TEST(MStatisticalDataRandom, AlterationsPickTheirStepsAndStayInBounds)
{
    seedBoth(12);
    struct Row
    {
        const char* name;
        double spread;
        double step;
    };
    // Two values a +-spread apart have the population standard deviation spread.
    const Row rows[] = {{"500", 500, 1}, {"50", 50, 0.1}, {"5", 5, 0.01}, {"0.5", 0.5, 0.001}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int trial = 0; trial < 40; ++trial) {
            MStatisticalData set = MStatisticalData({10000 - row.spread, 10000 + row.spread});
            // With the first two arguments 0 the method chooses its own step from the spread of
            // the data: 1 for a deviation of 500, 0.1 for 50.
            set.randomlyAlter(0, 0, -1e9, 100);
            for (double v : set)
                EXPECT_TRUE(onGrid(v, row.step)) << v;
        }
    }
    MStatisticalData untouched = MStatisticalData({1, 2, 3});
    // A last argument of 0 means nothing is altered, even with a nonzero spread.
    untouched.randomlyAlter(5, 1, 0, 0);
    EXPECT_EQ(untouched, MStatisticalData({1, 2, 3}));
    MStatisticalData floored = MStatisticalData({1, 2, 3, 4, 5, 6, 7, 8});
    // A spread of 50 on values from 1 to 8 would send many below zero, so the third argument must
    // hold as a lower bound.
    floored.randomlyAlter(50, 1, 0, 100);
    EXPECT_GE(floored.minimum(), 0);

    for (int trial = 0; trial < 500; ++trial) {
        MStatisticalData thousand = MStatisticalData({1000});
        // The 0.05 is a fraction: 1000 may move by at most 50 either way, in steps of 1.
        thousand.randomlyAlterByPercent(0.05, 1);
        EXPECT_GE(thousand[0], 950);
        EXPECT_LE(thousand[0], 1050);
        EXPECT_TRUE(isLong(thousand[0], 400));
        MStatisticalData ten = MStatisticalData({10});
        // With step 0 the method picks 0.001 for a largest change of 0.5.
        ten.randomlyAlterByPercent(0.05, 0);
        EXPECT_GE(ten[0], 9.5);
        EXPECT_LE(ten[0], 10.5);
        EXPECT_TRUE(onGrid(ten[0], 0.001));
    }
    MStatisticalData huge = MStatisticalData({1e300});
    // Half of 1e300 either way still fits in a double, so the result must not become infinite or
    // NaN on the way.
    huge.randomlyAlterByPercent(0.5, 0);
    EXPECT_TRUE(std::isfinite(huge[0]));

    MStatisticalData same = MStatisticalData({3, 7.25});
    same.addNoiseByPercent(0);
    EXPECT_EQ(same[0], 3);
    EXPECT_EQ(same[1], 7.25);
    same.addNoiseFastNormal(0, 1);
    // The noise is what lies on the 0.1 grid, not the sum, so the old value 3 is taken off first.
    EXPECT_TRUE(onGrid(same[0] - 3, 0.1));
}
