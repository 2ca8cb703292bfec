/*
 * Draws a number line and stacks a dot above it for each value, then adds labels, titles and a
 * text description. The values are sorted first so that equal ones are neighbours. Two helpers
 * judge whether the dots have enough room.
 */
#include "statistics/MDotPlot.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "ridoreva/elements/MPointElement.h"
#include "statistics/MStatisticalData.h"

#include <cmath>
#include <memory>

MDotPlot::MDotPlot(const MStatisticalData* data)
    : MOneAxisChart(data, "Dot Plot")
{
}

MDotPlot::MDotPlot(const MRealWorldData& set)
    : MOneAxisChart(set, "Dot Plot")
{
}

bool MDotPlot::draw()
{
    if (!drawableValues(data, 1))
        return false;
    const MLineGraph line = numberLine(*data);
    std::unique_ptr<MShape> shape(numberLineShape(line, axisExtension));
    if (!shape)
        return false;
    const MStatisticalData s = data->sorted();
    int k = 0;
    for (int i = 0; i < s.size(); ++i) {
        // Height in the current stack, restarting at 1 whenever the value changes.
        k = i > 0 && areEqual(s[i], s[i - 1], 4) ? k + 1 : 1;
        // With the default sizes the first dot is centred at 90 + 72 = 162 and each further one
        // 225 higher.
        auto* dot = new MPointElement(line.graphToRidorevaCoordinates(s[i]),
                                      dotSize / 2 + dotBase + (dotSize + dotGap) * (k - 1), CString());
        dot->m_style.setThickness(dotSize);
        shape->addElement(dot);
    }
    addElement(shape.release());
    // Measured before the category labels exist, so the horizontal title can clear them while the
    // other titles ignore them.
    CRect box1 = getOutputRect(CPoint(0, 0));
    addCategoryLabels(line);
    CRect box2 = getOutputRect(CPoint(0, 0));
    addHorzAxisTitle(&box2);
    addVertAxisTitle(&box1, false);
    addTitle(&box1);
    ugly = willBeUgly();
    alignToBaseline();

    CString text = vnChartLead("A dot plot");
    text += formatString(": a number line from %i to %i with ", line.m_xMin, line.m_xMax);
    const auto pairs = data->frequencyCount();
    for (int i = 0; i < pairs.size(); ++i) {
        text += formatString("%s%i %s above ", i ? ", " : "", pairs[i].second,
                             pairs[i].second == 1 ? "dot" : "dots");
        text += vnChartNum(pairs[i].first);
    }
    text += ".";
    setChartDescription(text);
    return true;
}

bool MDotPlot::willBeUgly() const
{
    if (!data || data->isEmpty())
        return true;
    const double range = std::ceil(data->maximum()) - std::floor(data->minimum());
    if (range <= 0)
        return true;
    // By default a unit needs 195: 6 inches over a range of 40 give 216, over 50 only 173.
    return roundToInt(axisLength * 1440 / range) < dotSize + 15;
}

double MDotPlot::idealWidth() const
{
    if (!data || data->isEmpty())
        return 2.0;
    const double r = std::ceil(data->maximum()) - std::floor(data->minimum());
    // A range of 10 needs 250 + 11 * 180 = 2230, about 1.55 inches.
    const double width = (25 * r + (r + 1) * dotSize) / 1440;
    return width < 0 ? 2.0 : width;
}
