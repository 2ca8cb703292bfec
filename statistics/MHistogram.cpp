/*
 * Sorts the data into buckets of equal width and draws one bar for each, as counts or as running
 * totals. draw and getFrequencyCountForBuckets first settle bucketSize and then let buckets do the
 * counting. On the graph the x axis runs in bucket numbers from 0 to n, not in data units; the
 * real edges appear only in the labels and the description. willBeUgly repeats the calculation
 * without changing the chart.
 */
#include "statistics/MHistogram.h"

#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <algorithm>
#include <climits>
#include <cmath>

MHistogram::MHistogram(const MStatisticalData* data, const QColor& color)
    : MTwoAxisChart(data, "Histogram")
    , color(color)
{
}

MHistogram::MHistogram(const MRealWorldData& set, const QColor& color)
    : MTwoAxisChart(set, "Histogram")
    , color(color)
{
    title = set.titleWhenNoHorzAxis();
    horzAxisTitle = set.valuesTitle;
    // The vertical axis counts values; the set's values title belongs to the horizontal one.
    vertAxisTitle = vnDataText("Count");
}

// Takes a tenth of the range, cut to a whole number, and picks the width of the first row whose
// limit is not below it. A range of 0 to 87 gives q = 8, which passes 3 and 7 and stops at 15, so
// the width is 10. Ranges under 20 give 1.
double MHistogram::chooseBucketSize(double min, double max) const
{
    const double tenth = (max - min) / 10;
    // Converting a double too large for int is undefined, hence the clamp.
    const int q = tenth >= INT_MAX ? INT_MAX : int(tenth);
    if (q < 2)
        return 1;
    static const int bounds[][2] = {
        {3, 2},           {7, 5},           {15, 10},           {35, 20},           {75, 50},
        {150, 100},       {350, 200},       {750, 500},         {1500, 1000},       {3500, 2000},
        {7500, 5000},     {15000, 10000},   {35000, 20000},     {75000, 50000},     {150000, 100000},
        {350000, 200000}, {750000, 500000}, {1500000, 1000000}, {3500000, 2000000},
    };
    for (const auto& row : bounds) {
        if (q <= row[0])
            return row[1];
    }
    return 5000000;
}

// Bucket k holds values from its lower edge up to, but not including, the next edge. Callers test
// drawableValues first, since data is used here without a check.
bool MHistogram::buckets(double width, long& first, QList<int>& counts) const
{
    counts.clear();
    const double smallest = data->minimum();
    const double largest = data->maximum();
    // Bucket numbers beyond this many are no histogram.
    constexpr double furthest = 1e15;
    // Written as a negated comparison so that a NaN width is refused too.
    if (!(width > 0) || !std::isfinite(width) || std::fabs(smallest / width) > furthest ||
        std::fabs(largest / width) > furthest)
        return false;
    first = long(std::floor(smallest / width));
    const long last = long(std::ceil(largest / width));
    // A largest value exactly on an edge belongs to the bucket that starts there, which ceil does
    // not include. For 0 to 20 with width 10, first is 0, last is 2 and the extra one makes n = 3;
    // otherwise 20 would go uncounted.
    const long extra = isInteger(largest / width, 400) ? 1 : 0;
    const long n = last + extra - first;
    if (n < 1 || n > maxBuckets)
        return false;
    counts = QList<int>(n, 0);
    for (double v : *data) {
        const long k = long(std::floor(v / width)) - first;
        if (k >= 0 && k < n)
            ++counts[k];
    }
    return true;
}

QList<QPair<int, int>> MHistogram::getFrequencyCountForBuckets()
{
    QList<QPair<int, int>> pairs;
    if (!drawableValues(data, 1))
        return pairs;
    // The chosen width is stored, so later calls keep it even if the data has changed since.
    if (!(bucketSize > 0) || !std::isfinite(bucketSize))
        bucketSize = chooseBucketSize(data->minimum(), data->maximum());
    long first = 0;
    QList<int> counts;
    if (!buckets(bucketSize, first, counts))
        return pairs;
    // Pairs each bucket's lower edge, cut toward zero, with its count: first = 2 and width 5 give
    // 10, 15, 20 and so on.
    for (int k = 0; k < counts.size(); ++k)
        pairs.append({truncateToInt((first + k) * bucketSize), counts[k]});
    return pairs;
}

bool MHistogram::draw()
{
    if (!drawableValues(data, 2))
        return false;
    if (!(bucketSize > 0) || !std::isfinite(bucketSize))
        bucketSize = chooseBucketSize(data->minimum(), data->maximum());
    const double w = bucketSize;
    long first = 0;
    QList<int> counts;
    if (!buckets(w, first, counts))
        return false;
    const int n = int(counts.size());
    QList<int> heights = counts;
    // Ends at once unless cumulative is set; then counts of 2, 3 and 1 become heights of 2, 5 and
    // 6.
    for (int k = 1; cumulative && k < n; ++k)
        heights[k] += heights[k - 1];
    const int tallest = cumulative ? int(data->size()) : *std::max_element(counts.cbegin(), counts.cend());

    setGeoGraphPtr(makeGraph("Histogram", 0, n, 0, tallest, showGrid, squareGrid, true));
    graph->removeAxisArrowheads();
    graph->removeVerticalGridLines(nullptr);
    graph->removeNonIntegerXAxisTickLabels();
    graph->extendHorzLines(0, 170);
    // One step on the x axis is one bucket, so this is the drawn width of a bar.
    const double unit = graph->convertXToRidorevaCoordinates(1) - graph->convertXToRidorevaCoordinates(0);
    const double base = graph->convertYToRidorevaCoordinates(0);
    auto* bars = new MShape("Bars");
    for (int k = 0; k < n; ++k) {
        const double left = graph->convertXToRidorevaCoordinates(k);
        const double top = graph->convertYToRidorevaCoordinates(heights[k]);
        // The corners run up the left side, across the top and down the right. The outline gets no
        // fifth point, so it has no line of its own along the base.
        const MPoint corners[] = {MPoint(left, base), MPoint(left, top), MPoint(left + unit, top),
                                  MPoint(left + unit, base)};
        auto* bar = new MSimplePolygon(1, formatString("Bar %i", k + 1));
        auto* outline = new MSimplePolyLine(formatString("Bar Outline %i", k + 1));
        for (const MPoint& corner : corners) {
            bar->addPoint(corner);
            outline->addPoint(corner);
        }
        bar->m_style.setColor(color.lighter(150));
        outline->m_style.setColor(color);
        bars->addElement(bar);
        bars->addElement(outline);
    }
    graph->addElement(bars);
    if (labelBucketEdges) {
        QList<QString> edges;
        // n bars have n + 1 edges, hence k <= n.
        for (int k = 0; k <= n; ++k)
            edges << addCommasToNumber(double(first + k) * w, 0).toUnicode("UTF-8");
        addCategories(0, n + 1, &edges);
    } else {
        graph->removeXAxisTickLabels(nullptr);
    }
    inheritElements(graph);
    addTitles();
    alignToBaseline();
    // buckets returns at least one bucket, so n is not 0. With axisLength 3, 16 bars get 270 each
    // and pass, while 17 get about 254 and do not.
    ugly = axisLength * 1440 / n < 265;

    CString text = vnChartLead(cumulative ? "A cumulative histogram" : "A histogram") + ": bars ";
    for (int k = 0; k < n; ++k) {
        if (k)
            text += "; ";
        text += vnChartNum(double(first + k) * w) + " to " + vnChartNum(double(first + k + 1) * w) + ": ";
        // Gives the bar's drawn height; for the first bar, count and running total are the same.
        const int value = cumulative && k > 0 ? heights[k] : counts[k];
        text += value == 0 ? CString("no bar") : vnChartNum(value);
    }
    text += ".";
    setChartDescription(text);
    return true;
}

bool MHistogram::willBeUgly() const
{
    if (!drawableValues(data, 2))
        return true;
    // Judges with a whole-number width, so 2.7 counts as 2, and anything below 1 or too large for
    // int is replaced by a chosen width. The range test comes before the conversion, which would
    // otherwise be undefined.
    double w = std::isfinite(bucketSize) && std::fabs(bucketSize) < INT_MAX ? double(int(bucketSize)) : 0;
    if (w < 1)
        w = chooseBucketSize(data->minimum(), data->maximum());
    long first = 0;
    QList<int> counts;
    if (!buckets(w, first, counts))
        return true;
    return axisLength * 1440 / double(counts.size()) < 265;
}
