// Line graphs, bar graphs and histograms with the chart bases they share: descriptions, crowding, bucket
// rules, regression curves, and pictures on the light and the dark page.

#include "ChartSheet.h"

#include "core/CRect.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MBarGraph.h"
#include "statistics/MCumulativeHistogram.h"
#include "statistics/MHistogram.h"
#include "statistics/MLineGraphChart.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MQuadraticRegression.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"
#include "StatisticsTestData.h"

#include <gtest/gtest.h>

namespace {

// Since 7 and 11 share no factor, the first eleven values are all different and then repeat: from
// start 1 they run 1, 8, 4, 11, 7, 3, 10, 6, 2, 9, 5. A larger n therefore adds points without
// widening the range beyond start to start + 10, so size alone can be varied in the crowding
// checks.
MStatisticalData counting(int n, double start = 1)
{
    MStatisticalData values;
    for (int i = 0; i < n; ++i)
        values << start + (i * 7) % 11;
    return values;
}

} // namespace

// The lead is built from whichever titles are set, and an empty title adds no clause, so a data
// set with no values is enough to check it.
TEST(MChart, LeadsNumbersAndCategories)
{
    const MStatisticalData none;
    MHistogram chart(&none, Qt::blue);
    EXPECT_STREQ(chart.vnChartLead("A histogram"), "A histogram");
    chart.vertAxisTitle = "Count";
    EXPECT_STREQ(chart.vnChartLead("A histogram"), "A histogram, vertical axis Count");
    chart.title = "Birth Rate";
    chart.horzAxisTitle = "Country";
    // Emptying the vertical title again drops its clause, which leaves the chart title and the
    // horizontal axis to be joined in that order.
    chart.vertAxisTitle = CString();
    EXPECT_STREQ(chart.vnChartLead("A bar graph"), "A bar graph titled Birth Rate, horizontal axis Country");

    struct Row
    {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {3.0, "3"}, {-0.5, "-0.5"}, {1234567.5, "1.23457e+06"}, {1e20, "1e+20"}, {-12, "-12"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Numbers keep six significant digits and turn to exponent form when they need more, so
        // 1234567.5 becomes 1.23457e+06.
        EXPECT_STREQ(MChart::vnChartNum(row.value), row.text);
    }
    chart.setCategories(data({1234567}), true);
    EXPECT_EQ(chart.categories, QList<QString>{"1,234,567"});
    // The flag chooses comma grouping; without it the category takes the same short form as the
    // numbers above. The list still has one entry after this second call, so categories are
    // replaced and not appended.
    chart.setCategories(data({1234567}), false);
    EXPECT_EQ(chart.categories, QList<QString>{"1.23457e+06"});
}

TEST(MLineGraphChart, PointsStandUnderTheirCategories)
{
    const MStatisticalData week = data({3, 5, 4});
    MLineGraphChart plain(&week, Qt::blue);
    ASSERT_TRUE(plain.draw());
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    plain.graph->getLogicalSize(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMax, 3);
    EXPECT_EQ(plain.dataXOffset, 0);
    EXPECT_STREQ(plain.getDescription(), "A line graph: connected points 3; 5; 4.");

    MLineGraphChart named(&week, Qt::blue);
    named.categories = {"Mon", "Tue", "Wed"};
    ASSERT_TRUE(named.draw());
    named.graph->getLogicalSize(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 0);
    EXPECT_EQ(xMax, 2);
    EXPECT_EQ(yMax, 5);
    // With categories the points move left by one: position p stands at x = p - 1, so three values
    // fill 0 to 2 instead of reaching 3, and the first sits on the left edge.
    EXPECT_EQ(named.dataXOffset, 1);
    EXPECT_STREQ(named.getDescription(), "A line graph: connected points Mon: 3; Tue: 5; Wed: 4.");
    // Dots one x unit (2 inches / 2 units) apart, the second the highest.
    const MRidorevaElement* first = named.getElement("Dot 1", 0);
    const MRidorevaElement* second = named.getElement("Dot 2", 0);
    // Both lookups must succeed before their boxes are read, as a null here would be dereferenced
    // on the next line.
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(second->getOutputRect(CPoint(0, 0)).xCenter() - first->getOutputRect(CPoint(0, 0)).xCenter(),
                1440, 2);
    EXPECT_NE(named.getElement("Category 3", 0), nullptr);

    const MStatisticalData other = data({1, 2, 2});
    named.addDataSeries(&other, Qt::red);
    // The chart has been drawn once already, so its elements are cleared before it is drawn again.
    // The added series and the categories survive the clearing, and the new description shows the
    // second line.
    named.removeAll();
    ASSERT_TRUE(named.draw());
    EXPECT_TRUE(QString(named.getDescription()).endsWith(".  A second line connects 1; 2; 2."));
    EXPECT_NE(named.getElement("Line Plot Curve 2", 0), nullptr);

    const MStatisticalData one = data({4});
    MLineGraphChart single(&one, Qt::blue);
    // One value gives no line to connect, and draw() reports that by returning false.
    EXPECT_FALSE(single.draw());
    const MStatisticalData flat = data({100, 101, 100, 102});
    MLineGraphChart barelyMoving(&flat, Qt::blue);
    // The values span only 2 units at a height of about 100, so the line would look almost flat.
    // Ten well spread values pass, while 25 values with a label each are too crowded.
    EXPECT_TRUE(barelyMoving.willBeUgly());
    MStatisticalData ten = counting(10);
    MLineGraphChart spaced(&ten, Qt::blue);
    EXPECT_FALSE(spaced.willBeUgly());
    MStatisticalData many = counting(25);
    MLineGraphChart crowded(&many, Qt::blue);
    for (int i = 0; i < 25; ++i)
        crowded.categories << QString::number(i);
    EXPECT_TRUE(crowded.willBeUgly());

    MRealWorldData sample;
    sample.values = data({1, 3, 2});
    MLineGraphChart fromSample(sample, Qt::blue);
    // No axis title is set in this test; it comes with building the chart from the sample.
    EXPECT_STREQ(fromSample.horzAxisTitle, "Sample");
}

TEST(MLineGraphChart, SecondSeriesClause)
{
    const MStatisticalData a = data({3, 5, 4});
    const MStatisticalData b = data({1, 2});
    MLineGraphChart chart(&a, Qt::blue);
    chart.addDataSeries(&b, Qt::red);
    // The same data added twice is not merged: each added series contributes its own clause in the
    // same words. The added series may also be shorter than the first, here two values against
    // three.
    chart.addDataSeries(&b, Qt::green);
    ASSERT_TRUE(chart.draw());
    EXPECT_STREQ(chart.getDescription(),
                 "A line graph: connected points 3; 5; 4.  A second line connects 1; 2.  "
                 "A second line connects 1; 2.");
}

TEST(MBarGraph, BarsDescriptionAndCrowding)
{
    const MStatisticalData values = data({4, 9, 6});
    MBarGraph bars(&values, Qt::darkGreen);
    // There are fewer names than values on purpose: the third bar has no category and is described
    // by its number, as "bar 3".
    bars.categories = {"Ann", "Bo"};
    ASSERT_TRUE(bars.draw());
    EXPECT_STREQ(bars.getDescription(), "A bar graph: Ann: 4; Bo: 9; bar 3: 6.");
    const MRidorevaElement* tallest = bars.getElement("Bar 2", 0);
    const MRidorevaElement* shortest = bars.getElement("Bar 1", 0);
    ASSERT_TRUE(tallest && shortest);
    const CRect high = tallest->getOutputRect(CPoint(0, 0));
    const CRect low = shortest->getOutputRect(CPoint(0, 0));
    // Bars share one baseline, so their heights alone carry the values. The ratio below divides
    // two differences of the same sign, so it holds whichever way the vertical axis runs.
    EXPECT_EQ(high.bottom, low.bottom);
    // Heights in proportion 9 : 4, widths 0.75 of the 960-twip position.
    EXPECT_NEAR(double(high.top - high.bottom) / (low.top - low.bottom), 9.0 / 4, 0.02);
    EXPECT_NEAR(high.right - high.left, 720, 2);

    struct Row
    {
        int count;
        bool crowded;
    };
    // Twenty bars still pass and 22 do not, so the limit lies between them; 21 is left open.
    for (const Row& row : {Row{12, false}, Row{15, false}, Row{20, false}, Row{22, true}}) {
        SCOPED_TRACE(row.count);
        const MStatisticalData n = counting(row.count);
        EXPECT_EQ(MBarGraph(&n, Qt::blue).willBeUgly(), row.crowded);
    }
    const MStatisticalData one = data({4});
    EXPECT_FALSE(MBarGraph(&one, Qt::blue).draw());

    // One category wider than a position less 170 twips turns every category label upright.
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        MBarGraph labelled(&values, Qt::darkGreen);
        labelled.categories = {"A", wide ? "Democratic Republic" : "B", "C"};
        ASSERT_TRUE(labelled.draw());
        // The label examined is the short "A", which would fit by itself, so its turning shows
        // that the widest category decides for the whole row. Alignment has to change together
        // with the rotation.
        const auto* label = dynamic_cast<const MLabel*>(labelled.getElement("Category 1", 0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->m_rotation, wide ? 90 : 0);
        EXPECT_EQ(label->m_textAlign, wide ? 66 : 12);
    }
    // The ideal width is available without drawing and grows with the number of bars: three give
    // 510 / 1080, about 0.472.
    EXPECT_NEAR(MBarGraph(&values, Qt::blue).idealWidth(), 3 * 170 / 1080.0, 1e-12);
}

TEST(MHistogram, BucketWidthsCountsAndDescriptions)
{
    const MStatisticalData none;
    const MHistogram chooser(&none, Qt::blue);
    struct Row
    {
        double max;
        double width;
    };
    // Widths follow the range in round steps: 35 at width 2 makes about 18 buckets and 4000 at 500
    // makes 8. The last row shows that the width does not keep pace with a huge range, as 1e12 at
    // 5000000 would still need 200,000 buckets.
    for (const Row& row :
         {Row{9, 1}, Row{35, 2}, Row{100, 10}, Row{1000, 100}, Row{4000, 500}, Row{1e12, 5000000}}) {
        SCOPED_TRACE(row.max);
        EXPECT_EQ(chooser.chooseBucketSize(0, row.max), row.width);
    }

    // The largest value falls exactly on a bucket's edge. It opens a bucket of its own instead of
    // joining the one before, so 0 to 10 at width 1 needs eleven buckets, and the last pair is
    // start 10 with count 1.
    const MStatisticalData edge = data({0, 3, 10});
    MHistogram eleven(&edge, Qt::blue);
    const auto pairs = eleven.getFrequencyCountForBuckets();
    ASSERT_EQ(pairs.size(), 11);
    EXPECT_EQ(pairs.last(), qMakePair(10, 1));
    EXPECT_EQ(eleven.bucketSize, 1);

    const MStatisticalData ages = data({12, 17, 18, 25});
    MHistogram plain(&ages, Qt::blue);
    // A width set before drawing is kept. Buckets start at a multiple of it, so the first is 10 to
    // 20 although the smallest value is 12; it holds 12, 17 and 18, and the cumulative chart then
    // adds the 25 to reach 4.
    plain.bucketSize = 10;
    ASSERT_TRUE(plain.draw());
    EXPECT_STREQ(plain.getDescription(), "A histogram: bars 10 to 20: 3; 20 to 30: 1.");
    MCumulativeHistogram running(&ages, Qt::blue);
    running.bucketSize = 10;
    ASSERT_TRUE(running.draw());
    EXPECT_STREQ(running.getDescription(), "A cumulative histogram: bars 10 to 20: 3; 20 to 30: 4.");
    EXPECT_STREQ(running.getName(), "Cumulative Histogram");

    const MStatisticalData gap = data({1, 1, 35});
    MHistogram holes(&gap, Qt::blue);
    holes.bucketSize = 10;
    ASSERT_TRUE(holes.draw());
    EXPECT_STREQ(holes.getDescription(),
                 "A histogram: bars 0 to 10: 2; 10 to 20: no bar; 20 to 30: no bar; 30 to 40: 1.");
    MCumulativeHistogram holesRunning(&gap, Qt::blue);
    holesRunning.bucketSize = 10;
    ASSERT_TRUE(holesRunning.draw());
    // The running total never falls back to zero after the first bucket (2, 2, 2, 3), so no bucket
    // may be called "no bar". Searching for the letter n is enough, because no other word of this
    // description contains it.
    EXPECT_EQ(holesRunning.getDescription().Find('n', 0), -1);

    // Too many buckets are refused, not drawn.
    MHistogram thin(&gap, Qt::blue);
    // A range of 34 at this width would take about 34,000 buckets. The count of zero shows that
    // the refusal comes before any element is added.
    thin.bucketSize = 0.001;
    EXPECT_FALSE(thin.draw());
    EXPECT_TRUE(thin.willBeUgly());
    EXPECT_EQ(thin.count(), 0);
}

TEST(MTwoAxisChart, RegressionCurvesAndExactReading)
{
    const MStatisticalData rising = data({2, 4, 6, 8});
    MLineGraphChart chart(&rising, Qt::blue);
    chart.categories = {"a", "b", "c", "d"};
    ASSERT_TRUE(chart.draw());
    const MLinearRegression line(&rising, nullptr);
    // The count is taken after drawing, so any growth comes from the regression alone.
    const int before = chart.count();
    MRidorevaElement* curve = chart.addRegression(&line, 0x0000FF);
    ASSERT_NE(curve, nullptr);
    EXPECT_GT(chart.count(), before);
    EXPECT_TRUE(QString(chart.getDescription()).endsWith("A line of best fit is drawn through the points."));
    const MStatisticalData bent = data({1, 4, 9, 16});
    const MQuadraticRegression parabola(&bent, nullptr);
    // The fit need not come from the chart's own data. The clause for the newest curve closes the
    // description, and its wording depends on the kind of regression.
    ASSERT_NE(chart.addRegression(&parabola, 0x00AA00), nullptr);
    EXPECT_TRUE(QString(chart.getDescription()).endsWith("A curve of best fit is drawn through the points."));

    // Points stand at categories, so the line y = 2x of positions 1, 2, 3 is drawn as y = 2(x + 1): from 2
    // at the first category to 6 at the third, 480 twips a unit on the 0 to 6 window.
    const MStatisticalData evens = data({2, 4, 6});
    MLineGraphChart shifted(&evens, Qt::blue);
    shifted.categories = {"a", "b", "c"};
    ASSERT_TRUE(shifted.draw());
    const MLinearRegression doubling(&evens, nullptr);
    MRidorevaElement* shiftedCurve = shifted.addRegression(&doubling, 0x0000FF);
    ASSERT_NE(shiftedCurve, nullptr);
    const CRect curveBox = shiftedCurve->getOutputRect(CPoint(0, 0));
    const MRidorevaElement* firstDot = shifted.getElement("Dot 1", 0);
    const MRidorevaElement* lastDot = shifted.getElement("Dot 3", 0);
    ASSERT_TRUE(firstDot && lastDot);
    // The line rises, so the bottom of its box is its left end and the top its right end. The
    // tolerance of 60 twips is an eighth of a unit, while a curve drawn without the shift would
    // miss by 2 units, or 960 twips.
    EXPECT_NEAR(curveBox.bottom, firstDot->getOutputRect(CPoint(0, 0)).yCenter(), 60);
    EXPECT_NEAR(curveBox.top, lastDot->getOutputRect(CPoint(0, 0)).yCenter(), 60);

    MLineGraphChart undrawn(&rising, Qt::blue);
    // A regression needs the graph that draw() makes, so on an undrawn chart the call returns
    // null.
    EXPECT_EQ(undrawn.addRegression(&line, 0), nullptr);

    // Gridlines every 2: whole values off them still read exactly; 2.5 does not.
    MRidorevaGraph byTwo(0, 10, 0, 20, 2880, 2880, 0, 1, 0, 1, "", 1, 1, 1);
    ASSERT_GT(byTwo.getHorzGridlineRes(), 0);
    const MStatisticalData whole = data({2, 3, 7});
    const MStatisticalData half = data({2, 2.5});
    // The spacing is chosen by the graph, so it is asked for and not assumed; the check on whole
    // values applies only where the lines are close enough.
    if (byTwo.getHorzGridlineRes() <= 2) {
        EXPECT_TRUE(canReadExactValuesOnGraph(&byTwo, &whole));
    }
    // A single value that cannot be read exactly, here 2.5, fails the whole set even though 2 can
    // be read.
    EXPECT_FALSE(canReadExactValuesOnGraph(&byTwo, &half));
    // Multiples of the spacing lie on gridlines whatever the graph chose, so this check needs no
    // condition.
    const MStatisticalData onLines = data({0, byTwo.getHorzGridlineRes() * 3});
    EXPECT_TRUE(canReadExactValuesOnGraph(&byTwo, &onLines));
    MRidorevaGraph byFive(0, 10, 0, 100, 2880, 2880, 0, 1, 0, 1, "", 1, 1, 1);
    if (byFive.getHorzGridlineRes() >= 5) {
        // The values 3 and 7 also occur in the set that reads exactly at spacing 2; between lines
        // five or more apart they no longer do.
        const MStatisticalData offFive = data({3, 7});
        EXPECT_FALSE(canReadExactValuesOnGraph(&byFive, &offFive));
    }
}

TEST(MTwoAxisCharts, RenderOnLightAndDarkPages)
{
    MRealWorldData medals;
    medals.create(8, 0, 6);
    MRealWorldData months;
    months.createTimeSeries(12, 210);
    const MStatisticalData heights =
        data({151, 155, 158, 160, 161, 163, 163, 164, 166, 167, 170, 171, 174, 178, 182, 186});
    const MStatisticalData second = data({12, 9, 14, 18, 17, 20, 12, 13, 15, 14, 16, 13});
    // The data is made once, before the loop, so the two pictures show the same values and differ
    // only in the page. The charts are built anew for each page and placed two by two on the
    // sheet.
    for (bool dark : {false, true}) {
        ChartSheet sheet(900, 760, dark);
        MBarGraph bars(medals, QColor(60, 120, 200));
        bars.axisLength = 3.5;
        ASSERT_TRUE(bars.draw());
        sheet.drawAt(bars, 20, 20);
        MLineGraphChart line(months, QColor(200, 60, 60));
        line.addDataSeries(&second, QColor(40, 150, 60));
        line.axisLength = 3.5;
        ASSERT_TRUE(line.draw());
        sheet.drawAt(line, 460, 20);
        MHistogram histogram(&heights, QColor(120, 60, 180));
        histogram.title = "Heights";
        histogram.horzAxisTitle = "Centimetres";
        histogram.vertAxisTitle = "Count";
        histogram.axisLength = 3;
        ASSERT_TRUE(histogram.draw());
        sheet.drawAt(histogram, 20, 400);
        MCumulativeHistogram running(&heights, QColor(120, 60, 180));
        running.axisLength = 3;
        ASSERT_TRUE(running.draw());
        sheet.drawAt(running, 460, 400);
        // This is a floor for the four charts together, which catches a blank or nearly blank page
        // but does not judge how each chart looks.
        EXPECT_GT(sheet.inkedPixels(), 10000);
        EXPECT_TRUE(sheet.save(dark ? "two-axis-dark.png" : "two-axis-light.png"));
    }
}
