// Box-and-whisker and dot plots: named parts where a person would measure them, the spoken description,
// and pictures on the light and the dark page.

#include "ChartSheet.h"

#include "core/CRect.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "statistics/MBoxWhiskersPlot.h"
#include "statistics/MDotPlot.h"
#include "statistics/MStatisticalData.h"
#include "StatisticsTestData.h"

#include <gtest/gtest.h>

namespace {

// The x of a named part's box centre.
double centreX(const MShape& chart, const char* name)
{
    // A missing part gives -1e9, far from any expected place, so the comparison fails instead of
    // the test crashing.
    const MRidorevaElement* part = chart.getElement(name, 0);
    return part ? part->getOutputRect(CPoint(0, 0)).xCenter() : -1e9;
}

// The line is found under "Axis Group" or, failing that, under "Axis"; whichever it is must be an
// MLineSegment, or the result is -1e9.
double axisY(const MShape& chart)
{
    const auto* axis = dynamic_cast<const MLineSegment*>(chart.getElement("Axis Group", 0));
    if (!axis)
        axis = dynamic_cast<const MLineSegment*>(chart.getElement("Axis", 0));
    return axis ? axis->getPoint1().y : -1e9;
}

} // namespace

TEST(MBoxWhiskersPlot, PartsStandAtTheFiveNumberSummary)
{
    // The halves 1 to 4 and 5 to 100 have the medians 2.5 and 6.5, and the whole set 4.5. The box
    // is 4 wide, and 100 lies far beyond 6.5 + 1.5 x 4 = 12.5, so it becomes an outlier and the
    // whisker stops at 7.
    const MStatisticalData values = data({1, 2, 3, 4, 5, 6, 7, 100});
    MBoxWhiskersPlot plot(&values);
    plot.title = "Scores";
    ASSERT_TRUE(plot.draw());
    const CString description = plot.getDescription();
    EXPECT_STREQ(
        description,
        "A box-and-whisker plot titled Scores: a number line from 1 to 100; the left whisker runs from 1 to "
        "2.5; the box runs from 2.5 to 6.5 with the median line at 4.5; the right whisker runs to 7; "
        "separate outlier points at 100.");
    // Positions along the line: 250 twips + (value - 1) x 2880 / 99.
    const auto expectedX = [](double v) { return 250 + (v - 1) * 2880 / 99; };
    const MRidorevaElement* box = plot.getElement("Box", 0);
    ASSERT_NE(box, nullptr);
    // The finished chart may be moved as a whole, so the box's left edge serves as reference: its
    // distance from the computed place of 2.5 is taken off the other parts. What is tested is the
    // distance between parts.
    const double shift = box->getOutputRect(CPoint(0, 0)).left - expectedX(2.5);
    EXPECT_NEAR(centreX(plot, "Median") - shift, expectedX(4.5), 2);
    EXPECT_NEAR(centreX(plot, "Max Value") - shift, expectedX(7), 2);
    EXPECT_NEAR(centreX(plot, "Outlier 1") - shift, expectedX(100), 2);
    EXPECT_EQ(plot.getElement("Outlier 2", 0), nullptr);
    EXPECT_NE(plot.getElement("Chart Title Label", 0), nullptr);
    // The quartiles lie less than 143 twips apart on this long line.
    EXPECT_TRUE(plot.ugly);

    // Three values are too few. A refused draw returns false and adds no parts; a value as large
    // as 2e9 and a null data pointer are refused as well.
    const MStatisticalData three = data({1, 2, 3});
    MBoxWhiskersPlot refused(&three);
    EXPECT_FALSE(refused.draw());
    EXPECT_EQ(refused.count(), 0);
    const MStatisticalData huge = data({1, 2, 3, 2e9});
    MBoxWhiskersPlot tooLarge(&huge);
    EXPECT_FALSE(tooLarge.draw());
    MBoxWhiskersPlot none(nullptr);
    EXPECT_FALSE(none.draw());

    // On a line from 0 to 80 a unit is 2880 / 80 = 36 twips, which puts the quartiles many
    // hundreds of twips apart.
    const MStatisticalData spread = data({0, 10, 20, 30, 40, 50, 60, 70, 80});
    MBoxWhiskersPlot wide(&spread);
    ASSERT_TRUE(wide.draw());
    EXPECT_FALSE(wide.ugly);
}

TEST(MDotPlot, DotsStackAboveTheirValues)
{
    const MStatisticalData values = data({2, 5, 2, 2});
    MDotPlot plot(&values);
    ASSERT_TRUE(plot.draw());
    EXPECT_STREQ(plot.getDescription(),
                 "A dot plot: a number line from 2 to 5 with 3 dots above 2, 1 dot above 5.");
    // Heights are taken from the axis, so the test does not depend on where the chart as a whole
    // was put.
    const double axis = axisY(plot);
    QList<double> heights;
    for (MPointElement* dot : plot.findElementsByType<MPointElement>())
        heights << dot->getOutputRect(CPoint(0, 0)).yCenter() - axis;
    // The dots come in no promised order, so sorting makes the list comparable. The lowest dot is
    // 162 above the axis and the next ones 225 higher: 162, 387, 612 over the 2, and another 162
    // over the 5.
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 4);
    EXPECT_NEAR(heights[0], 162, 1);
    EXPECT_NEAR(heights[1], 162, 1);
    EXPECT_NEAR(heights[2], 387, 1);
    EXPECT_NEAR(heights[3], 612, 1);

    // Equal values would give a line of no length. It runs on to 5 instead, which the description
    // shows, and the chart counts as ugly both before and after drawing.
    const MStatisticalData same = data({4, 4});
    MDotPlot flat(&same);
    EXPECT_TRUE(flat.willBeUgly());
    ASSERT_TRUE(flat.draw());
    EXPECT_TRUE(flat.ugly);
    EXPECT_NE(flat.getDescription().Find('5', 0), -1);

    const MStatisticalData ratings = data({1, 2, 2, 3, 3, 3, 4});
    MDotPlot named(&ratings);
    // Category names take the place of the numbers 1 to 4 under the line; as the chart has no
    // titles, they are its only labels.
    named.categories = {"poor", "fair", "good", "great"};
    ASSERT_TRUE(named.draw());
    QStringList texts;
    for (MLabel* label : named.findElementsByType<MLabel>())
        texts << label->m_content.print().toUnicode("UTF-8");
    EXPECT_EQ(texts, (QStringList{"poor", "fair", "good", "great"}));
    EXPECT_FALSE(named.willBeUgly());
    // Four columns of 180 twips with three gaps of 25 make 795, divided by 1440 to give inches,
    // about 0.55.
    EXPECT_NEAR(named.idealWidth(), (25 * 3 + 4 * 180) / 1440.0, 1e-12);
}

TEST(MOneAxisCharts, RenderOnLightAndDarkPages)
{
    // The 41 comes last to show that the data need not be sorted. The quartiles are 71 and 86, so
    // 41 lies below 71 - 1.5 x 15 = 48.5 and is drawn as an outlier.
    const MStatisticalData scores = data({62, 68, 71, 74, 75, 77, 79, 80, 81, 84, 86, 88, 90, 99, 41});
    const MStatisticalData shoes = data({6, 7, 7, 8, 8, 8, 9, 9, 10, 12});
    for (bool dark : {false, true}) {
        // Sheet and charts are made anew for each page colour, and the file names differ so that
        // the second picture does not overwrite the first.
        ChartSheet sheet(700, 420, dark);
        MBoxWhiskersPlot box(&scores);
        box.axisLength = 4;
        box.title = "Test Scores";
        box.horzAxisTitle = "Score";
        ASSERT_TRUE(box.draw());
        sheet.drawAt(box, 20, 20);
        MDotPlot dots(&shoes);
        dots.axisLength = 4;
        dots.title = "Shoe Sizes";
        dots.horzAxisTitle = "Size";
        ASSERT_TRUE(dots.draw());
        sheet.drawAt(dots, 20, 200);
        EXPECT_GT(sheet.inkedPixels(), 2000);
        EXPECT_TRUE(sheet.save(dark ? "one-axis-dark.png" : "one-axis-light.png"));
    }
}
