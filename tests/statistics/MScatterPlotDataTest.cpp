/*
 * Generates scatter plot data from fixed seeds and checks that the result obeys common limits and
 * shows the trend that was asked for. Correlation, model and point count are set first, create()
 * then fills xData and yData, and the data's own model tests judge the outcome. Scaling, duplicate
 * counting, sorting and the minimum point counts are also checked directly, on small hand-made
 * values.
 */
#include "core/VnRandom.h"
#include "statistics/MScatterPlotData.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

namespace {

// Limits that hold for every combination of correlation and model. A failed ASSERT leaves only
// this helper, not the calling test, but it does keep minimum() and maximum() from being asked
// about too few points.
void expectAcceptable(const MScatterPlotData& data)
{
    ASSERT_EQ(data.xData.size(), data.yData.size());
    ASSERT_GE(data.xData.size(), 4);
    EXPECT_GT(data.xData.minimum(), 0);
    EXPECT_GT(data.yData.minimum(), 0);
    // The y values must spread widely: with a maximum of 100 the minimum may be at most 30.
    EXPECT_LE(data.yData.minimum() / data.yData.maximum(), 0.3);
    EXPECT_LE(data.yData.maximum(), 21000000);
    EXPECT_GE(data.yData.maximum(), 0.5);
    EXPECT_LE(data.numDuplicates(), 2);
}

} // namespace

TEST(ScatterPlotData, DefaultsScalingDuplicatesAndSorting)
{
    MScatterPlotData data;
    EXPECT_EQ(data.numPoints, 10);
    EXPECT_EQ(data.correlation, 1);
    EXPECT_EQ(data.model, 0);
    EXPECT_TRUE(data.ignoreLogarithmicModel);
    EXPECT_TRUE(data.xData.isEmpty());
    // The starting scale and digit count are checked against the permitted values, not against a
    // single default.
    const double scales[] = {0.1, 1, 10, 100, 1000};
    EXPECT_NE(std::find(std::begin(scales), std::end(scales), data.xScale), std::end(scales));
    EXPECT_TRUE(data.xDigits == 1 || data.xDigits == 2);

    // At scale 10 the value 45000 becomes 45, and with one significant digit 50. The call
    // overwrites xData, so the input is set again before the second round.
    data.xScale = 10;
    data.xDigits = 1;
    data.xData = MStatisticalData({45000.0});
    data.scaleAndRoundXValues();
    EXPECT_DOUBLE_EQ(data.xData[0], 50);
    data.xDigits = 2;
    data.xData = MStatisticalData({45000.0});
    data.scaleAndRoundXValues();
    EXPECT_DOUBLE_EQ(data.xData[0], 45);

    // All three copies of (1, 2) count, not just the two beyond the first; (3, 4) adds nothing.
    data.xData = MStatisticalData({1.0, 1.0, 1.0, 3.0});
    data.yData = MStatisticalData({2.0, 2.0, 2.0, 4.0});
    EXPECT_EQ(data.numDuplicates(), 3);

    // Points move as pairs, and equal x are ordered by y: (3, 1), (1, 5), (1, 2) becomes (1, 2),
    // (1, 5), (3, 1).
    data.xData = MStatisticalData({3.0, 1.0, 1.0});
    data.yData = MStatisticalData({1.0, 5.0, 2.0});
    EXPECT_TRUE(data.sortByX());
    EXPECT_EQ(data.xData, MStatisticalData({1.0, 1.0, 3.0}));
    EXPECT_EQ(data.yData, MStatisticalData({2.0, 5.0, 1.0}));
    // Three x and two y cannot be paired, so sorting must refuse and leave xData as it was.
    data.yData = MStatisticalData({1.0, 2.0});
    EXPECT_FALSE(data.sortByX());
    EXPECT_EQ(data.xData, MStatisticalData({1.0, 1.0, 3.0}));
}

TEST(ScatterPlotData, EveryAcceptedSetKeepsItsInvariants)
{
    struct Row
    {
        const char* name;
        int correlation;
        int model;
    };
    // The last row asks for an unknown model, so only the common limits are checked for it.
    const Row rows[] = {
        {"none", 0, 0},          {"linear up", 1, 0},           {"linear down", -1, 0},
        {"linear either", 2, 0}, {"quadratic up", 1, 1},        {"quadratic down", -1, 1},
        {"quadratic any", 2, 1}, {"exponential up", 1, 2},      {"exponential down", -1, 2},
        {"model 7 reads 0", 1, 7},
    };
    for (const Row& row : rows) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(QString("%1 seed %2").arg(row.name).arg(seed).toStdString());
            // Seeding comes before the object is built, so that any random choice made during
            // construction repeats too.
            vnSrand(seed);
            MScatterPlotData data;
            data.correlation = row.correlation;
            data.model = row.model;
            data.numPoints = 8 + int(seed);
            ASSERT_TRUE(data.create());
            expectAcceptable(data);
            // Without correlation there is no line to be found, so that row is left to
            // showsNoCorrelation().
            if (row.model == 0 && row.correlation != 0) {
                EXPECT_TRUE(data.fitsLinearModelBest());
            }
            if (row.model == 1) {
                EXPECT_TRUE(data.fitsQuadraticModelBest());
            }
            if (row.model == 2) {
                EXPECT_TRUE(data.fitsExponentialModelBest());
            }
            if (row.correlation == 0) {
                EXPECT_TRUE(data.showsNoCorrelation());
            }
            // Quadratic rows are left out because a parabola can turn, so its two ends need not be
            // in falling order.
            if (row.correlation == -1 && row.model != 1) {
                // Falling data: the point with the smallest x is above the one with the largest x.
                MScatterPlotData sorted = data;
                sorted.sortByX();
                EXPECT_GT(sorted.yData.first(), sorted.yData.last());
            }
        }
    }
}

TEST(ScatterPlotData, ModelTestsRefuseWhatDoesNotFit)
{
    MScatterPlotData data;
    data.xData = MStatisticalData({1.0, 2.0});
    data.yData = MStatisticalData({1.0, 2.0});
    EXPECT_FALSE(data.showsNoCorrelation());
    // These points are 10x with errors of at most 0.2. A least-squares parabola never has a lower
    // r squared than the line, so the quadratic test must ask for more than that.
    data.xData = MStatisticalData({1.0, 2.0, 3.0, 4.0, 5.0, 6.0});
    data.yData = MStatisticalData({10.1, 20.0, 29.9, 40.2, 50.0, 59.8});
    EXPECT_TRUE(data.fitsLinearModelBest());
    EXPECT_FALSE(data.fitsQuadraticModelBest());

    // Too few points are raised to four, and a model outside 0 to 2 reads 0.
    vnSrand(5);
    MScatterPlotData few;
    few.numPoints = 2;
    few.model = 9;
    ASSERT_TRUE(few.create());
    // create() writes the corrected count and model back into the object, so callers can read what
    // was really used.
    EXPECT_EQ(few.numPoints, 4);
    EXPECT_EQ(few.model, 0);
    EXPECT_EQ(few.xData.size(), 4);

    // An exponential trend through four points never wins its model test: five at least, at once.
    for (const int correlation : {1, -1}) {
        SCOPED_TRACE(correlation);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            vnSrand(seed);
            MScatterPlotData exponential;
            exponential.numPoints = 4;
            exponential.correlation = correlation;
            exponential.model = 2;
            ASSERT_TRUE(exponential.create());
            EXPECT_EQ(exponential.numPoints, 5);
            EXPECT_TRUE(exponential.fitsExponentialModelBest());
        }
    }
    // Neither pair is an exponential model with a trend, so the minimum stays at four.
    EXPECT_EQ(MScatterPlotData::fewestPoints(0, 2), 4);
    EXPECT_EQ(MScatterPlotData::fewestPoints(1, 1), 4);
}
