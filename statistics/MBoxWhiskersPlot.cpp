/*
 * Draws a box-and-whiskers figure above a number line in a single pass. The quartiles come from a
 * sorted copy, the outliers are separated using them, and the whiskers end at the extremes of what
 * remains. All parts are gathered in the number line's shape, which joins the chart before the
 * titles are placed, because those are positioned from the chart's extent.
 */
#include "statistics/MBoxWhiskersPlot.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnText.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <memory>

MBoxWhiskersPlot::MBoxWhiskersPlot(const MStatisticalData* data)
    : MOneAxisChart(data, "Box and Whiskers Plot")
{
}

bool MBoxWhiskersPlot::draw()
{
    if (!drawableValues(data, 4))
        return false;
    const MStatisticalData s = data->sorted();
    const double q1 = MStatisticalData::optimized_quartile(1, s);
    const double median = MStatisticalData::optimized_quartile(2, s);
    const double q3 = MStatisticalData::optimized_quartile(3, s);
    MStatisticalData outliers = data->optimized_outliers(outlierBehavior, q1, q3);
    MStatisticalData inside(*data);
    // If 30 is judged an outlier among 1, 2, 3, 4, 5 and 30, the whiskers run from 1 to 5 and 30
    // becomes a dot.
    inside.removeByValue(outliers);
    const double wmin = inside.minimum();
    const double wmax = inside.maximum();

    // The line is made from all the data, outliers included, since their dots are placed on it
    // too.
    const MLineGraph line = numberLine(*data);
    std::unique_ptr<MShape> shape(numberLineShape(line, 0));
    if (!shape)
        return false;
    // Counted here because the shape pointer is given up before the crowding test needs the
    // number.
    const int labels = shape->countType<MLabel>();
    // Measured before the box is added, so the box clears the number line and its labels. With the
    // default sizes a top of 100 puts the box from 172 to 532 and the whiskers at 352.
    const int top0 = shape->getOutputRect(CPoint(0, 0)).top;
    const double base = top0 + boxGap;
    const double top = base + boxHeight;
    const double mid = (top + base) / 2;
    const auto x = [&line](double v) { return line.graphToRidorevaCoordinates(v); };
    shape->addElement(new MRectangle(x(q1), x(q3), top, base, "Box"));
    shape->addElement(new MSimpleLineSegment(x(median), top, x(median), base, "Median"));
    shape->addElement(new MSimpleLineSegment(x(q1), mid, x(wmin), mid, "Left Whisker"));
    shape->addElement(new MSimpleLineSegment(x(q3), mid, x(wmax), mid, "Right Whisker"));
    shape->addElement(new MPointElement(x(wmin), mid, "Min Value"));
    shape->addElement(new MPointElement(x(wmax), mid, "Max Value"));
    // Equal outliers would fall on the same spot; dropping repeats gives one dot each here and one
    // mention each in the description.
    outliers.removeDuplicates();
    for (int i = 0; i < outliers.size(); ++i)
        shape->addElement(new MPointElement(x(outliers[i]), mid, formatString("Outlier %i", i + 1)));
    addElement(shape.release());
    addHorzAxisTitle(nullptr);
    addTitle(nullptr);
    alignToBaseline();

    // The differences are cut to whole numbers before being measured, so 2.9 counts as 2 and
    // anything under 1 as no width at all.
    ugly = labels <= 1 || line.toPhysicalLength(int(median - q1)) <= 143 ||
           line.toPhysicalLength(int(q3 - median)) <= 143 || line.toPhysicalLength(int(q3 - q1)) <= 359;

    CString text = vnChartLead("A box-and-whisker plot");
    text += formatString(": a number line from %i to %i; ", line.m_xMin, line.m_xMax);
    text += "the left whisker runs from " + vnChartNum(wmin) + " to " + vnChartNum(q1) +
            "; the box runs from " + vnChartNum(q1) + " to " + vnChartNum(q3) + " with the median line at " +
            vnChartNum(median) + "; the right whisker runs to " + vnChartNum(wmax);
    if (!outliers.isEmpty()) {
        text += "; separate outlier points at ";
        for (int i = 0; i < outliers.size(); ++i)
            text += (i ? ", " : "") + vnChartNum(outliers[i]);
    }
    text += ".";
    setChartDescription(text);
    return true;
}
