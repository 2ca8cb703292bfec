#pragma once

#include "statistics/MDataSeries.h"
#include "statistics/MTwoAxisChart.h"

// One bar per value, in the order of the values, centred on the whole positions 1 to N and labelled with
// its category when there is one. Needs two values.
class MBarGraph : public MTwoAxisChart
{
public:
    MBarGraph(const MStatisticalData* data, const QColor& color);
    MBarGraph(const MRealWorldData& set, const QColor& color);
    explicit MBarGraph(const MDataSeries& series);

    bool draw();
    double idealWidth() const;
    double idealHeight() const;
    bool willBeUgly() const;
    bool willBeAbleToReadEachValueExactly() const;
    bool canReadExactValues() const { return true; }

    bool showGrid = true;
    bool squareGrid = false;
    bool wholeNumberTicks = false;
    MDataSeries series;

private:
    MRidorevaGraph* makeBarGraph(const CString& name) const;
    bool crowded(double barWidth) const;
};
