// Re-centred coordinate graphs and scatter plots: windows, shifts, labels by data value, descriptions and
// a best-fit line, with pictures on the light and the dark page.

#include "ChartSheet.h"

#include "core/CRect.h"
#include "math/engine/MExpression.h"
#include "math/objects/MRealInterval.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MRecenterableRidorevaGraph.h"
#include "statistics/MScatterPlot.h"
#include "statistics/MStatisticalData.h"
#include "StatisticsTestData.h"

#include <gtest/gtest.h>

namespace {

// Checks graphs that move their window close to the data, and the scatter plots built on them. The
// graph keeps two coordinate systems: drawing coordinates, whose window is read back through
// windowOf, and data values, which callers pass in and which the labels show. A drawing coordinate
// is the data value plus xShift or yShift. The scatter plot tests build a plot from x and y data,
// set its options, call draw, and only then look at the graph, the elements, the description or
// the rendered picture.
struct Window
{
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
};

Window windowOf(const MRidorevaGraph& graph)
{
    Window w;
    graph.getLogicalSize(w.xMin, w.xMax, w.yMin, w.yMax);
    return w;
}

QStringList labelNames(const MShape& shape)
{
    QStringList names;
    // These are the element names, not the visible label text. The tests search them because the
    // name carries the data value, as in "G x = -5 Label".
    for (MLabel* label : shape.findElementsByType<MLabel>())
        names << label->getName().toUnicode("UTF-8");
    return names;
}

} // namespace

TEST(MRecenterableRidorevaGraph, WindowsAndShifts)
{
    // The data range -9 to -2 grows by one gridline on each side to -10 to -1. Adding the shift of
    // 10 gives the window 0 to 9, while y already starts at 0 and needs no shift.
    MRecenterableRidorevaGraph negative(-9, -2, 0, 5, 2880, 2880, 0, 1, 0, 1, "G", 1, 1, 1);
    ASSERT_EQ(negative.getVertGridlineRes(), 1);
    Window w = windowOf(negative);
    EXPECT_EQ(w.xMin, 0);
    EXPECT_EQ(w.xMax, 9);
    EXPECT_EQ(negative.xShift, 10);
    EXPECT_EQ(negative.yShift, 0);
    // The data point (c, 0) is the window's left edge; the labels read the data values.
    EXPECT_NEAR(negative.convertToRidorevaCoordinates(MPoint(-10, 0)).x, 0, 1e-9);
    // The window is 9 wide over 2880 drawing units, so a unit of x takes 320. The data value -1
    // becomes -1 + 10 = 9, and 9 * 320 = 2880, the right edge.
    EXPECT_NEAR(negative.convertXToRidorevaCoordinates(-1), 2880, 1e-9);
    // convertToGraphCoordinates changes the point in place, and it must undo the shift as well as
    // the scale: 2880 / 320 - 10 = -1.
    MPoint back(2880, 0);
    negative.convertToGraphCoordinates(back);
    EXPECT_NEAR(back.x, -1, 1e-9);
    EXPECT_TRUE(negative.isVisibleOnGraph(-10, 3));
    // The data value 0.5 shifts to 10.5, beyond the window's 9. Without the shift it would wrongly
    // count as inside 0 to 9.
    EXPECT_FALSE(negative.isVisibleOnGraph(0.5, 3));
    EXPECT_TRUE(labelNames(negative).contains("G x = -5 Label"));
    // The left edge, where the vertical axis stands, gets no label of its own.
    EXPECT_FALSE(labelNames(negative).contains("G x = -10 Label"));

    // A range that contains zero is left where it is, so the window keeps its negative part and
    // the shift stays 0.
    MRecenterableRidorevaGraph crossing(-3, 5, 0, 5, 2880, 2880, 0, 1, 0, 1, "G", 1, 1, 1);
    w = windowOf(crossing);
    EXPECT_EQ(w.xMin, -3);
    EXPECT_EQ(w.xMax, 5);
    EXPECT_EQ(crossing.xShift, 0);
    // Rounded out to gridlines, 0.4 to 7.2 becomes 0 to 8. That already reaches zero, so no shift
    // is needed.
    MRecenterableRidorevaGraph touching(0.4, 7.2, 0, 5, 2880, 2880, 0, 1, 0, 1, "G", 1, 1, 1);
    w = windowOf(touching);
    EXPECT_EQ(w.xMin, 0);
    EXPECT_EQ(w.xMax, 8);
    EXPECT_EQ(touching.xShift, 0);

    MRecenterableRidorevaGraph both(2, 9, 3, 8, 2880, 2880, 0, 1, 0, 1, "G", 1, 1, 1);
    // A shift between -2 and 0 puts the smallest value, 2, strictly to the right of the window's
    // left edge instead of on the axis.
    EXPECT_GT(both.xShift, -2);
    EXPECT_LT(both.xShift, 0);
    EXPECT_LT(both.yShift, 0);
    w = windowOf(both);
    EXPECT_EQ(w.xMin, 0);
    EXPECT_EQ(w.yMin, 0);
    // Every data value lies inside the window.
    for (double x : {2.0, 9.0})
        EXPECT_TRUE(both.isVisibleOnGraph(x, 5)) << x;
    for (double y : {3.0, 8.0})
        EXPECT_TRUE(both.isVisibleOnGraph(5, y)) << y;

    // All values equal: widened by a gridline each side, and it ends.
    MRecenterableRidorevaGraph still(5, 5, 7, 7, 2880, 2880, 0, 1, 0, 1, "G", 1, 1, 1);
    w = windowOf(still);
    EXPECT_GE(w.xMax - w.xMin, 2);
    EXPECT_TRUE(still.isVisibleOnGraph(5, 7));
}

TEST(MRecenterableRidorevaGraph, FunctionsArriveShifted)
{
    MRecenterableRidorevaGraph graph(1990, 2010, 0, 50, 2880, 2880, 0, 1, 0, 1, "G", 1, 1, 1);
    // The rest of the test means something only if the graph really moved, so a small shift stops
    // it here.
    ASSERT_LT(graph.xShift, -1900);
    EXPECT_EQ(graph.addGraphElement(MExpression("7"), 0, 0, 1, 0, 0, 0, 0.01, nullptr), nullptr);
    // The domain is given in data values, as is the expression below. The graph has to translate
    // both by the same shift, or the curve would leave the window or have the wrong height.
    MRealInterval domain(1995, 1, 2005, 1);
    MRidorevaElement* curve =
        graph.addGraphElement(MExpression("x-1980"), 0xFF0000, 0xFF0000, 1, 0, 0, 0, 0.01, &domain);
    ASSERT_NE(curve, nullptr);
    // The curve lies over the data x range 1995 to 2005 in drawing units.
    const CRect box = curve->getOutputRect(CPoint(0, 0));
    // The line x - 1980 climbs from 15 at 1995 to 25 at 2005, so the top of its box belongs at y =
    // 25. The tolerance is in drawing units.
    EXPECT_NEAR(box.left, graph.convertXToRidorevaCoordinates(1995), 40);
    EXPECT_NEAR(box.right, graph.convertXToRidorevaCoordinates(2005), 40);
    EXPECT_NEAR(box.top, graph.convertYToRidorevaCoordinates(25), 40);
    // The caller's interval must keep its data values; shifting it in place would spoil it for a
    // second use.
    EXPECT_EQ(domain.low, 1995);
}

TEST(MScatterPlot, PointsWindowsAndDescriptions)
{
    const MStatisticalData xs = data({1, 3});
    const MStatisticalData ys = data({2, 5});
    MScatterPlot plot(&xs, &ys, Qt::blue);
    ASSERT_TRUE(plot.draw());
    Window w = windowOf(*plot.graph);
    // Without recentring the window starts at 0 although the smallest x is 1.
    EXPECT_EQ(w.xMin, 0);
    EXPECT_EQ(w.xMax, 3);
    EXPECT_EQ(w.yMax, 5);
    EXPECT_STREQ(plot.getDescription(), "A scatter plot: points x = 1, y = 2; x = 3, y = 5.");
    EXPECT_EQ(plot.findElementsByType<MPointElement>().size(), 2);

    const MStatisticalData three = data({1, 2, 3});
    const MStatisticalData two = data({4, 5});
    // Three x values cannot be paired with two y values, so draw refuses and the plot stays empty
    // instead of dropping the odd value.
    MScatterPlot mismatched(&three, &two, Qt::blue);
    EXPECT_FALSE(mismatched.draw());
    EXPECT_EQ(mismatched.count(), 0);

    const MStatisticalData left = data({-4, 2});
    MScatterPlot negative(&left, &ys, Qt::blue);
    // Set before draw, this adds the "Connecting Line" element and also changes the description to
    // "connected points".
    negative.connectPoints = true;
    ASSERT_TRUE(negative.draw());
    w = windowOf(*negative.graph);
    EXPECT_EQ(w.xMin, -4);
    EXPECT_EQ(w.xMax, 2);
    EXPECT_NE(negative.getElement("Connecting Line", 0), nullptr);
    EXPECT_STREQ(negative.getDescription(), "A scatter plot: connected points x = -4, y = 2; x = 2, y = 5.");

    const MStatisticalData years = data({1990, 1995, 2000, 2005, 2010});
    const MStatisticalData sales = data({12, 15, 21, 24, 30});
    MScatterPlot recentred(&years, &sales, Qt::blue);
    // Only x is recentred. The sales start at 12, yet yMin below must still be 0.
    recentred.recenterX = true;
    ASSERT_TRUE(recentred.draw());
    // Exactly one label must read 2000 as a data value; on failure the names found are printed.
    EXPECT_TRUE(labelNames(recentred).filter(" x = 2000 Label").size() == 1)
        << labelNames(recentred).join("|").toStdString();
    w = windowOf(*recentred.graph);
    EXPECT_EQ(w.yMin, 0);
    // The regression is given the y data first and the x data second, the reverse of the plot's
    // constructor. Its line is added after draw, and the description then gains a closing
    // sentence.
    const MLinearRegression trend(&sales, &years);
    ASSERT_NE(recentred.addRegression(&trend, 0x0000FF), nullptr);
    EXPECT_TRUE(
        QString(recentred.getDescription()).endsWith("A line of best fit is drawn through the points."));
}

TEST(MScatterPlot, RendersOnLightAndDarkPages)
{
    const MStatisticalData years = data({1990, 1992, 1995, 1998, 2001, 2003, 2006, 2009, 2012});
    const MStatisticalData prices = data({41, 44, 50, 52, 57, 61, 60, 68, 72});
    // The hours 2 and 6 both occur twice with different scores, so the connected plot has points
    // that share an x value.
    const MStatisticalData hours = data({1, 2, 2, 3, 4, 5, 6, 6, 7});
    const MStatisticalData scores = data({52, 58, 61, 65, 70, 74, 80, 78, 88});
    for (bool dark : {false, true}) {
        ChartSheet sheet(900, 420, dark);
        MScatterPlot years2(&years, &prices, QColor(30, 100, 200));
        years2.recenterX = true;
        years2.recenterY = true;
        years2.title = "Ticket Prices";
        years2.horzAxisTitle = "Year";
        years2.vertAxisTitle = "Price ($)";
        years2.axisLength = 3.5;
        ASSERT_TRUE(years2.draw());
        const MLinearRegression trend(&prices, &years);
        ASSERT_NE(years2.addRegression(&trend, 0x0000FF), nullptr);
        // The sheet receives the plot after the regression line was added, so the line is part of
        // the picture.
        sheet.drawAt(years2, 20, 20);
        MScatterPlot study(&hours, &scores, QColor(200, 80, 30));
        study.connectPoints = true;
        study.title = "Study and Scores";
        study.axisLength = 3;
        ASSERT_TRUE(study.draw());
        sheet.drawAt(study, 480, 20);
        // This is a coarse check that both plots left marks on the page; the saved picture is
        // there for looking at details.
        EXPECT_GT(sheet.inkedPixels(), 5000);
        EXPECT_TRUE(sheet.save(dark ? "scatter-dark.png" : "scatter-light.png"));
    }
}
