/*
 * Draws a series as vertical bars on a two-axis graph and judges beforehand how well such a graph
 * would turn out. draw checks the values, builds the graph, converts each value to drawing
 * coordinates, and adds titles, the crowding flag and a text description in that order. The
 * estimating methods add nothing to the chart; the exact-reading test builds a temporary graph
 * through the same helper as draw, so both use the same axis ranges.
 */
#include "statistics/MBarGraph.h"

#include "core/VnText.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <algorithm>
#include <cmath>
#include <memory>

MBarGraph::MBarGraph(const MStatisticalData* data, const QColor& color)
    : MTwoAxisChart(data, "Bar Graph")
    , wholeNumberTicks(data && data->allValuesIntegers())
    , series(data, color)
{
}

MBarGraph::MBarGraph(const MRealWorldData& set, const QColor& color)
    : MTwoAxisChart(set, "Bar Graph")
    , wholeNumberTicks(set.values.allValuesIntegers())
    , series(&set.values, color)
{
    // Only a set without labels gets this title, and only if the horizontal title is still empty
    // after the base constructor.
    if (set.labels.isEmpty() && horzAxisTitle.IsEmpty())
        horzAxisTitle = "Sample";
}

MBarGraph::MBarGraph(const MDataSeries& series)
    : MBarGraph(series.data, series.color)
{
}

MRidorevaGraph* MBarGraph::makeBarGraph(const CString& name) const
{
    const MStatisticalData& values = *series.data;
    const int lo = int(std::floor(values.minimum()));
    const int hi = int(std::ceil(values.maximum()));
    return makeGraph(name, 0, int(values.size()), std::min(lo, 0), std::max(hi, 0), showGrid, squareGrid,
                     wholeNumberTicks);
}

bool MBarGraph::crowded(double barWidth) const
{
    // Besides thin bars, nearly equal heights count as crowded: 90 and 100 have a range of 10
    // against a maximum of 100, and 0.1 is below 0.25.
    const MStatisticalData& values = *series.data;
    return barWidth < 100 || values.range() / values.maximum() < 0.25 ||
           values.proportionValueChanges() < 0.25;
}

bool MBarGraph::draw()
{
    if (!drawableValues(series.data, 2))
        return false;
    const MStatisticalData& values = *series.data;
    const int n = int(values.size());
    setGeoGraphPtr(makeBarGraph("Bar Graph"));
    graph->removeAxisArrowheads();
    graph->removeVerticalGridLines(nullptr);
    graph->removeNonIntegerXAxisTickLabels();
    const double unit = graph->convertXToRidorevaCoordinates(1) - graph->convertXToRidorevaCoordinates(0);
    const double base = graph->convertYToRidorevaCoordinates(0);
    // A quarter of each step stays free: a unit of 400 gives bars 300 wide with gaps of 100.
    const double barWidth = 0.75 * unit;
    const double half = barWidth / 2;
    auto* bars = new MShape("Bars");
    for (int i = 1; i <= n; ++i) {
        const double x = graph->convertXToRidorevaCoordinates(i);
        // For a negative value this lies below base, and the same four corners draw a bar hanging
        // down.
        const double top = graph->convertYToRidorevaCoordinates(values[i - 1]);
        auto* bar = new MSimplePolygon(1, formatString("Bar %i", i));
        bar->addPoint(MPoint(x - half, base));
        bar->addPoint(MPoint(x - half, top));
        bar->addPoint(MPoint(x + half, top));
        bar->addPoint(MPoint(x + half, base));
        bar->m_style.setColor(series.color);
        bars->addElement(bar);
    }
    graph->addElement(bars);
    // The last bar is centred on the end of the axis range, so half of it sticks out. For a width
    // of 300 that is 150, covered by 300 more on the grid lines and 250 on the axis.
    graph->extendHorzLines(0, int(barWidth));
    if (MLineSegment* axis = graph->getXAxis())
        axis->extendEnd2(barWidth - 50);
    addTitlesAndCategories(1, n, nullptr);
    alignToBaseline();
    ugly = crowded(barWidth);

    CString text = vnChartLead("A bar graph") + ": ";
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            text += "; ";
        // Values beyond the end of the category list are named by position, as in "bar 3: ".
        text += i <= categories.size() ? CString(categories[i - 1]) + ": " : formatString("bar %i: ", i);
        text += vnChartNum(values[i - 1]);
    }
    text += ".";
    setChartDescription(text);
    return true;
}

double MBarGraph::idealWidth() const
{
    return (series.data ? series.data->size() : 0) * 0.1574074074074074;
}

double MBarGraph::idealHeight() const
{
    if (!series.data || series.data->isEmpty())
        return 0;
    double p = series.data->minGraphPrecision();
    if (series.data->allValuesIntegers())
        p = std::max(2.0, p);
    if (p <= 0)
        return 0;
    // Counts the whole precision steps up to the rounded maximum and allows 171 twips for each, in
    // inches: a maximum of 20 with a precision of 2 gives 10 steps, or 1.1875.
    return std::trunc(std::ceil(series.data->maximum()) / p) * 171 / 1440;
}

bool MBarGraph::willBeUgly() const
{
    if (!series.data || series.data->isEmpty())
        return true;
    // Estimates the bar width from the axis length in inches: 2 inches and 21 values give about
    // 103 twips, which passes the width test, while 22 give about 98, which does not.
    return crowded(axisLength * 1440 / double(series.data->size()) * 0.75);
}

bool MBarGraph::willBeAbleToReadEachValueExactly() const
{
    if (!drawableValues(series.data, 1))
        return false;
    const std::unique_ptr<MRidorevaGraph> scratch(makeBarGraph(CString()));
    return canReadExactValuesOnGraph(scratch.get(), series.data);
}
