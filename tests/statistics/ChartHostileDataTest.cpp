// Every chart kind under data and settings a caller should not pass: huge, tiny, equal or non-finite
// values and nonsense sizes. Refused data draw nothing; everything else draws without a crash or a hang.

#include "statistics/MBarGraph.h"
#include "statistics/MBoxWhiskersPlot.h"
#include "statistics/MCumulativeHistogram.h"
#include "statistics/MDataList.h"
#include "statistics/MDotPlot.h"
#include "statistics/MFrequencyTable.h"
#include "statistics/MHistogram.h"
#include "statistics/MLineGraphChart.h"
#include "statistics/MScatterPlot.h"
#include "statistics/MStatisticalData.h"
#include "statistics/MStemAndLeafPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct HostileRow
{
    const char* name;
    MStatisticalData values;
    // True when the chart kinds whose result is checked must return false from draw.
    bool refused;
};

QList<HostileRow> hostileRows()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The accepted and refused rows bracket the limit on size: 1e9 still draws and 2e9 doesn't. In
    // the tiny spread, neighbouring doubles near 1e9 lie about 1.2e-7 apart, so 1e9 - 1e-7 rounds
    // to the very next value below, and the range is a single step.
    return {
        {"extremes", MStatisticalData({-1e9, 1e9, 0, 5}), false},
        {"all equal", MStatisticalData({-5, -5, -5, -5}), false},
        {"tiny spread", MStatisticalData({1e9, 1e9 - 1e-7, 1e9, 1e9}), false},
        {"near zero", MStatisticalData({0, 1e-9, 2e-9, 3e-9}), false},
        {"beyond the bound", MStatisticalData({1, 2, 3, 2e9}), true},
        {"not a number", MStatisticalData({1, nan, 3, 4}), true},
        {"infinite", MStatisticalData({1, 2, inf, 4}), true},
    };
}

} // namespace

TEST(ChartHostileData, EveryKindRefusesOrDraws)
{
    // Done before the first chart is drawn, as ChartSheet::drawAt also does.
    installRidorevaMathFigures();
    for (const HostileRow& row : hostileRows()) {
        SCOPED_TRACE(row.name);
        // The charts are given the address of the data, so the row must stay alive while they are
        // in use.
        const MStatisticalData& v = row.values;
        const bool drawn = !row.refused;
        EXPECT_EQ(MBoxWhiskersPlot(&v).draw(), drawn);
        MDotPlot dots(&v);
        EXPECT_EQ(dots.draw(), drawn);
        // The queries run for refused rows too, so they have to return even when nothing was
        // drawn.
        dots.willBeUgly();
        dots.idealWidth();
        MLineGraphChart line(&v, Qt::blue);
        EXPECT_EQ(line.draw(), drawn);
        line.willBeUgly();
        line.idealHeight();
        line.willBeAbleToReadEachValueExactly();
        MBarGraph bars(&v, Qt::blue);
        EXPECT_EQ(bars.draw(), drawn);
        bars.idealHeight();
        bars.willBeAbleToReadEachValueExactly();
        MHistogram histogram(&v, Qt::blue);
        // The result isn't compared for this kind, nor for the cumulative histogram and the stem
        // plot below. They only have to return.
        histogram.draw();
        histogram.willBeUgly();
        MCumulativeHistogram running(&v, Qt::blue);
        running.draw();
        MScatterPlot scatter(&v, &v, Qt::blue);
        EXPECT_EQ(scatter.draw(), drawn);
        MScatterPlot recentred(&v, &v, Qt::blue);
        // Set before draw, so the same data also pass through the recentred axes.
        recentred.recenterX = recentred.recenterY = true;
        EXPECT_EQ(recentred.draw(), drawn);
        MStemAndLeafPlot stems(&v);
        stems.draw();
        stems.willBeUgly();
        EXPECT_EQ(MFrequencyTable(&v).draw(), drawn);
        EXPECT_EQ(MDataList(&v).draw(3.0), drawn);
    }
}

TEST(ChartHostileData, NonsenseSizesAndBuckets)
{
    const MStatisticalData values({1, 4, 2, 8, 5, 7});
    // The data are ordinary here and only the size is bad. NaN makes any ordered comparison false,
    // so a plain test for length <= 0 would let it through.
    for (double length : {0.0, -2.0, 1e6, std::nan("")}) {
        SCOPED_TRACE(length);
        MDotPlot dots(&values);
        dots.axisLength = length;
        dots.draw();
        MBoxWhiskersPlot box(&values);
        box.axisLength = length;
        box.draw();
        MBarGraph bars(&values, Qt::blue);
        bars.axisLength = length;
        bars.graphHeight = length;
        // No result is checked in this test, because returning without a crash or hang is all it
        // asks for.
        bars.draw();
        MLineGraphChart line(&values, Qt::blue);
        line.axisLength = length;
        line.draw();
    }
    // The data span 1 to 8, so a bucket of 1e-12 would mean about 7e12 buckets. Counting or
    // drawing them one by one would never finish in practice.
    for (double bucket : {std::nan(""), 1e-12, -3.0, 1e300}) {
        SCOPED_TRACE(bucket);
        MHistogram histogram(&values, Qt::blue);
        histogram.bucketSize = bucket;
        histogram.getFrequencyCountForBuckets();
        histogram.willBeUgly();
        // Set again so that draw meets the bad value itself, whatever the two calls before may
        // have done to it.
        histogram.bucketSize = bucket;
        histogram.draw();
    }
    for (double place : {std::nan(""), 1e-12, 1e300, -1.0}) {
        SCOPED_TRACE(place);
        MStemAndLeafPlot stems(&values);
        stems.leafPlace = place;
        // The query comes before draw here, the reverse of the order in the test above, so it also
        // has to work on a plot that was never drawn.
        stems.willBeUgly();
        stems.draw();
    }
}
