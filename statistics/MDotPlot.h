#pragma once

#include "statistics/MOneAxisChart.h"

// One dot per value stacked above its place on a number line.
class MDotPlot : public MOneAxisChart
{
public:
    explicit MDotPlot(const MStatisticalData* data);
    explicit MDotPlot(const MRealWorldData& set);

    bool draw();
    bool willBeUgly() const;
    // Inches at which the dots just fit side by side.
    double idealWidth() const;

    int dotBase = 72;
    int dotSize = 180;
    int dotGap = 45;
    int axisExtension = 185;
};
