/*
 * Plots one main series and any number of extra ones as broken lines on a shared graph, and
 * estimates how large and how readable the result will be. The counts, extremes and precision are
 * all gathered through allSeries, and makeLineGraph turns them into axes for both draw and the
 * exact-reading test. draw checks every series first, then builds the graph, adds the curves,
 * titles and categories, and ends with the ugly flag and a text description. The series hold only
 * pointers to their values, so the data must outlive the chart's use of it.
 */
#include "statistics/MLineGraphChart.h"

#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

constexpr int lineGraphLineThickness = 16;
constexpr int lineGraphLineStyle = 0x2100;
constexpr int lineGraphDotThickness = 80;

} // namespace

MLineGraphChart::MLineGraphChart(const MStatisticalData* data, const QColor& color)
    : MTwoAxisChart(nullptr, "Line Graph Chart")
    , mainSeries(data, color, lineGraphLineThickness, lineGraphLineStyle, lineGraphDotThickness)
{
    // Taken from the main series alone: addDataSeries leaves it unchanged, but a caller can still
    // set it before draw.
    wholeNumberTicks = data && data->allValuesIntegers();
}

// The main series points into set.values, so set must stay alive for as long as the chart reads
// its data.
MLineGraphChart::MLineGraphChart(const MRealWorldData& set, const QColor& color)
    : MTwoAxisChart(set, "Line Graph Chart")
    , mainSeries(&set.values, color, lineGraphLineThickness, lineGraphLineStyle, lineGraphDotThickness)
{
    wholeNumberTicks = set.values.allValuesIntegers();
    if (set.labels.isEmpty() && horzAxisTitle.IsEmpty())
        horzAxisTitle = "Sample";
}

MLineGraphChart::MLineGraphChart(const MLineGraphChartDataSeries& series)
    : MTwoAxisChart(nullptr, "Line Graph Chart")
    , mainSeries(series)
{
    wholeNumberTicks = series.data && series.data->allValuesIntegers();
}

void MLineGraphChart::addDataSeries(const MStatisticalData* data, const QColor& color)
{
    extraSeries << MLineGraphChartDataSeries(data, color, lineGraphLineThickness, lineGraphLineStyle,
                                             lineGraphDotThickness);
}

void MLineGraphChart::addDataSeries(const MLineGraphChartDataSeries& series)
{
    extraSeries << series;
}

// The pointers lead into this object's own members, so the list is good only until extraSeries
// changes. The main series comes first and is therefore number 1 in draw.
QList<const MLineGraphChartDataSeries*> MLineGraphChart::allSeries() const
{
    QList<const MLineGraphChartDataSeries*> list{&mainSeries};
    for (const MLineGraphChartDataSeries& series : extraSeries)
        list << &series;
    return list;
}

double MLineGraphChart::extremum(bool largest) const
{
    double best = 0;
    // Lets the first value found replace the starting 0: maxima of -5 and -3 give -3, not 0.
    bool first = true;
    for (const auto* series : allSeries()) {
        if (!series->data || series->data->isEmpty())
            continue;
        const double value = largest ? series->data->maximum() : series->data->minimum();
        if (first || (largest ? value > best : value < best))
            best = value;
        first = false;
    }
    return best;
}

double MLineGraphChart::minMinimum() const
{
    return extremum(false);
}

double MLineGraphChart::maxMaximum() const
{
    return extremum(true);
}

// A series without data counts as 0 values, so one of them brings the result down to 0.
int MLineGraphChart::minCount() const
{
    int smallest = INT_MAX;
    for (const auto* series : allSeries())
        smallest = std::min(smallest, series->data ? int(series->data->size()) : 0);
    return smallest;
}

int MLineGraphChart::maxCount() const
{
    int largest = 0;
    for (const auto* series : allSeries())
        largest = std::max(largest, series->data ? int(series->data->size()) : 0);
    return largest;
}

double MLineGraphChart::minGraphPrecision() const
{
    double smallest = 0;
    bool first = true;
    for (const auto* series : allSeries()) {
        // Missing data counts as -1, and the first negative precision ends the search, so one such
        // series decides the answer for the whole chart.
        const double precision = series->data ? series->data->minGraphPrecision() : -1;
        if (precision < 0)
            return precision;
        smallest = first ? precision : std::min(smallest, precision);
        first = false;
    }
    return smallest;
}

bool MLineGraphChart::allValuesIntegers() const
{
    // Unlike in minGraphPrecision, a series without data does not count against the result.
    const auto list = allSeries();
    return std::all_of(list.cbegin(), list.cend(), [](const MLineGraphChartDataSeries* s) {
        return !s->data || s->data->allValuesIntegers();
    });
}

bool MLineGraphChart::drawable() const
{
    const auto list = allSeries();
    return std::all_of(list.cbegin(), list.cend(),
                       [](const MLineGraphChartDataSeries* s) { return drawableValues(s->data, 2); });
}

MRidorevaGraph* MLineGraphChart::makeLineGraph(const CString& name) const
{
    const int n = maxCount();
    // Five values with five categories need x from 0 to 4; without categories the first value
    // stands at 1, so the axis runs from 0 to 5.
    const int end = categories.size() >= n ? n - 1 : n;
    const int lo = int(std::floor(minMinimum()));
    const int hi = int(std::ceil(maxMaximum()));
    // Zero is kept in the vertical range: values from 3.2 to 7.8 give 0 to 8, and values from -2.5
    // to -1 give -3 to 0.
    return makeGraph(name, 0, end, std::min(lo, 0), std::max(hi, 0), showGrid, squareGrid, wholeNumberTicks);
}

// Needs graph to be set already, since the points are converted with its scale and the shapes are
// added to it.
void MLineGraphChart::drawSeries(const MLineGraphChartDataSeries& series, int number)
{
    if (!series.data || series.data->size() < 2)
        return;
    auto* curve = new MSimplePolyLine(formatString("Line Plot Curve %i", number));
    // Held here until the graph takes the group over through release; null when dots are switched
    // off.
    std::unique_ptr<MShape> dots(showDots ? new MShape(formatString("Line Plot %i Dots", number)) : nullptr);
    const int shift = categories.size() != series.data->size() ? 1 : 0;
    for (int j = 0; j < series.data->size(); ++j) {
        MPoint p(j + shift, series.data->at(j));
        graph->convertToRidorevaCoordinates(&p);
        curve->addPoint(p);
        if (dots)
            dots->addElement(new MPointElement(p, formatString("Dot %i", j + 1)));
    }
    curve->m_style = series.lineStyle;
    graph->addElement(curve);
    if (dots) {
        // Comes after the loop, when all the dots are in the group to receive the style.
        dots->passDownStyle(series.pointStyle);
        graph->addElement(dots.release());
    }
}

bool MLineGraphChart::draw()
{
    if (!drawable())
        return false;
    const int n = maxCount();
    const bool atCategories = categories.size() >= n;
    if (atCategories)
        dataXOffset = 1;
    // Everything below works through graph, so it must be in place before the grid lines are
    // trimmed or a series is drawn.
    setGeoGraphPtr(makeLineGraph("Line Graph"));
    graph->removeAxisArrowheads();
    if (wholeVerticalGridLines)
        graph->removeNonIntegerVerticalGridLines();
    else
        graph->removeVerticalGridLines(nullptr);
    int number = 1;
    for (const auto* series : allSeries())
        drawSeries(*series, number++);
    addTitlesAndCategories(0, n, nullptr);
    alignToBaseline();
    // An ugly chart is still drawn and still returns true; only the flag records the verdict.
    ugly = willBeUgly();

    CString text = vnChartLead("A line graph") + ": connected points ";
    // The dereference relies on the drawable check at the top. With categories the text reads like
    // "A: 3; B: 5".
    const MStatisticalData& first = *mainSeries.data;
    for (int j = 0; j < first.size(); ++j) {
        if (j)
            text += "; ";
        if (atCategories && j < categories.size())
            text += CString(categories[j]) + ": ";
        text += vnChartNum(first[j]);
    }
    for (const MLineGraphChartDataSeries& series : extraSeries) {
        if (!series.data || series.data->isEmpty())
            continue;
        text += ".  A second line connects ";
        for (int j = 0; j < series.data->size(); ++j)
            text += (j ? "; " : "") + vnChartNum(series.data->at(j));
    }
    text += ".";
    setChartDescription(text);
    return true;
}

bool MLineGraphChart::willBeUgly() const
{
    const int n = maxCount();
    if (n < 1 || !mainSeries.data || mainSeries.data->isEmpty())
        return true;
    // Room per value along the axis. With an axisLength of 5 and 72 values it is 100, too tight
    // for categories (120) but enough without them (60).
    const double spacing = axisLength * 1440 / n;
    const bool atCategories = categories.size() >= n;
    if ((atCategories && spacing < 120) || (!atCategories && spacing < 60))
        return true;
    const MStatisticalData& first = *mainSeries.data;
    // Judges the main series only. Values from 90 to 100 give 10 / 100 = 0.1, a line too flat to
    // be worth drawing.
    return first.range() / first.maximum() < 0.25 || first.proportionValueChanges() < 0.25;
}

double MLineGraphChart::idealWidth() const
{
    const int n = maxCount();
    // Allows 200 or 100 per value, above the limits of 120 and 60 in willBeUgly. Ten values with
    // categories give 2000 / 1440, about 1.39.
    return n * (categories.size() >= n ? 200 : 100) / 1440.0;
}

double MLineGraphChart::idealHeight() const
{
    double p = minGraphPrecision();
    // Whole-number data gets a step of at least 2, which also replaces a negative precision; other
    // data without a usable step gets height 0.
    if (allValuesIntegers())
        p = std::max(2.0, p);
    if (p <= 0)
        return 0;
    // A maximum of 7.3 with a step of 0.5 gives 8 / 0.5 = 16 steps, and 16 * 171 / 1440 = 1.9.
    return std::trunc(std::ceil(maxMaximum()) / p) * 171 / 1440;
}

bool MLineGraphChart::willBeAbleToReadEachValueExactly() const
{
    if (!drawable())
        return false;
    // A throwaway graph with the same axes as in draw, so the answer fits the drawn chart while
    // the chart itself stays unchanged.
    const std::unique_ptr<MRidorevaGraph> scratch(makeLineGraph(CString()));
    const auto list = allSeries();
    return std::all_of(list.cbegin(), list.cend(), [&scratch](const MLineGraphChartDataSeries* s) {
        return canReadExactValuesOnGraph(scratch.get(), s->data);
    });
}
