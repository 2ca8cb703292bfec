#pragma once

#include "statistics/MLineGraphChartDataSeries.h"
#include "statistics/MTwoAxisChart.h"

#include <QList>

// One or more series as broken lines with a dot at each value: the first value at x = 1, or at x = 0
// under the first category when there are categories for every position. Needs two values in every series.
class MLineGraphChart : public MTwoAxisChart
{
public:
    MLineGraphChart(const MStatisticalData* data, const QColor& color);
    MLineGraphChart(const MRealWorldData& set, const QColor& color);
    explicit MLineGraphChart(const MLineGraphChartDataSeries& series);

    void addDataSeries(const MStatisticalData* data, const QColor& color);
    void addDataSeries(const MLineGraphChartDataSeries& series);
    double minMinimum() const;
    double maxMaximum() const;
    int minCount() const;
    int maxCount() const;
    double minGraphPrecision() const;
    bool allValuesIntegers() const;

    bool draw();
    bool willBeUgly() const;
    double idealWidth() const;
    double idealHeight() const;
    bool willBeAbleToReadEachValueExactly() const;

    bool showGrid = true;
    bool showDots = true;
    bool wholeVerticalGridLines = true;
    bool squareGrid = false;
    bool wholeNumberTicks = false;
    MLineGraphChartDataSeries mainSeries;
    QList<MLineGraphChartDataSeries> extraSeries;

private:
    QList<const MLineGraphChartDataSeries*> allSeries() const;
    // The smallest minimum or largest maximum over the series with values; 0 without any.
    double extremum(bool largest) const;
    // Every series has values, at least two, all drawable.
    bool drawable() const;
    // The graph of draw, not yet drawn on.
    MRidorevaGraph* makeLineGraph(const CString& name) const;
    void drawSeries(const MLineGraphChartDataSeries& series, int number);
};
