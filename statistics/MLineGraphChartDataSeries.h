#pragma once

#include "ridoreva/elements/MElementStyle.h"

class MStatisticalData;

// One series of a line graph: the values (not owned), the style of its broken line and of its dots, whose
// thickness is their diameter.
class MLineGraphChartDataSeries
{
public:
    MLineGraphChartDataSeries(const MStatisticalData* data, const QColor& color, int lineThickness,
                              int lineStyleCode, int pointThickness);
    MLineGraphChartDataSeries(const MStatisticalData* data, const MElementStyle& lineStyle,
                              int pointThickness);

    const MStatisticalData* data = nullptr;
    MElementStyle lineStyle;
    MElementStyle pointStyle;
};
