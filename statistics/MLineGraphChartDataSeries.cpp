/*
 * Fills in the two styles of a series so that line and dots share one colour, given directly or
 * read from the line style. The data pointer is stored as it is, without a check.
 */
#include "statistics/MLineGraphChartDataSeries.h"

MLineGraphChartDataSeries::MLineGraphChartDataSeries(const MStatisticalData* data, const QColor& color,
                                                     int lineThickness, int lineStyleCode, int pointThickness)
    : data(data)
    , lineStyle(color, lineThickness, lineStyleCode)
    , pointStyle(color, pointThickness, 0)
{
}

MLineGraphChartDataSeries::MLineGraphChartDataSeries(const MStatisticalData* data,
                                                     const MElementStyle& lineStyle, int pointThickness)
    : data(data)
    , lineStyle(lineStyle)
    , pointStyle(lineStyle.getColor(), pointThickness, 0)
{
}
