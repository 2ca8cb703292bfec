/*
 * Turns paired values into a graph with one dot per pair, an optional connecting line and a text
 * listing every pair. draw first checks both lists, then picks the ranges and the kind of graph,
 * and only then places points, because the graph's own conversion decides where a data value
 * lands. The text is built from the data values, not from the converted positions.
 */
#include "statistics/MScatterPlot.h"

#include "core/VnText.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "statistics/MRecenterableRidorevaGraph.h"
#include "statistics/MStatisticalData.h"

#include <algorithm>
#include <cmath>

MScatterPlot::MScatterPlot(const MStatisticalData* xData, const MStatisticalData* yData, const QColor& color)
    : MTwoAxisChart(xData, "Scatter Plot")
    , yData(yData)
    , dotStyle(color, 80, 0)
    , lineStyle(color, 16, 0)
{
}

bool MScatterPlot::draw()
{
    if (!drawableValues(data, 2) || !drawableValues(yData, 2) || data->size() != yData->size())
        return false;
    // Without re-centring, the range is widened to whole numbers and made to include zero: values
    // from 2.4 to 7.6 give 0 to 8, and -3.2 to -1 give -4 to 0. The casts to int for the plain
    // graph therefore lose no fraction.
    const auto range = [](const MStatisticalData& values, bool recenter, double& low, double& high) {
        low = recenter ? values.minimum() : std::min(std::floor(values.minimum()), 0.0);
        high = recenter ? values.maximum() : std::max(std::ceil(values.maximum()), 0.0);
    };
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    range(*data, recenterX, xLow, xHigh);
    range(*yData, recenterY, yLow, yHigh);
    if (!recenterX && !recenterY) {
        setGeoGraphPtr(makeGraph("Scatter Plot", int(xLow), int(xHigh), int(yLow), int(yHigh), showGrid,
                                 squareGrid, wholeNumberTicks));
    } else {
        setGeoGraphPtr(new MRecenterableRidorevaGraph(xLow, xHigh, yLow, yHigh, graphHeight * 1440,
                                                      axisLength * 1440, 0, showGrid, squareGrid, 1,
                                                      "Scatter Plot", 1, 1, wholeNumberTicks));
    }
    graph->removeAxisArrowheads();
    MSimplePolyLine* line = connectPoints ? new MSimplePolyLine("Connecting Line") : nullptr;
    auto* dots = new MShape("Dots");
    for (int i = 0; i < data->size(); ++i) {
        MPoint p(data->at(i), yData->at(i));
        // The point is converted in place, so the dot and the line vertex share one position; a
        // re-centred graph applies its shift here.
        graph->convertToRidorevaCoordinates(&p);
        auto* dot = new MPointElement(p, CString());
        dot->m_style = dotStyle;
        dots->addElement(dot);
        if (line)
            line->addPoint(p);
    }
    if (line) {
        line->m_style = lineStyle;
        graph->addElement(line);
    }
    graph->addElement(dots);
    inheritElements(graph);
    addTitles();
    alignToBaseline();

    CString text = vnChartLead("A scatter plot") + (connectPoints ? ": connected points " : ": points ");
    for (int i = 0; i < data->size(); ++i) {
        if (i)
            text += "; ";
        text += "x = " + vnChartNum(data->at(i)) + ", y = " + vnChartNum(yData->at(i));
    }
    text += ".";
    setChartDescription(text);
    return true;
}
