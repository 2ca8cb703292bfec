#pragma once

#include "statistics/MOneAxisChart.h"
#include "statistics/MStatisticalData.h"

// The five-number summary above a number line: a box from the lower to the upper quartile with the median
// line, whiskers to the smallest and largest values that are not outliers, and outliers as separate dots.
// Needs four values.
class MBoxWhiskersPlot : public MOneAxisChart
{
public:
    explicit MBoxWhiskersPlot(const MStatisticalData* data);

    bool draw();

    MStatisticalData::MOutlierBehavior outlierBehavior = MStatisticalData::OutsideIQRFences;
    int boxGap = 72;
    int boxHeight = 360;
};
