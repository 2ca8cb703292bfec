#pragma once

#include "ridoreva/elements/MElementStyle.h"
#include "statistics/MTwoAxisChart.h"

// Paired values as dots on a coordinate graph, optionally joined in data order; an axis can be re-centred
// on data far from zero. The chart's data are the x values. Needs two pairs.
class MScatterPlot : public MTwoAxisChart
{
public:
    MScatterPlot(const MStatisticalData* xData, const MStatisticalData* yData, const QColor& color);
    MScatterPlot(const MScatterPlot& other) = default;

    bool draw();

    // Not owned.
    const MStatisticalData* yData = nullptr;
    MElementStyle dotStyle;
    MElementStyle lineStyle;
    bool showGrid = true;
    bool squareGrid = false;
    bool wholeNumberTicks = false;
    bool connectPoints = false;
    bool recenterX = false;
    bool recenterY = false;
};
