/*
 * Only stores the pointer and colour; the data must outlive it.
 */
#include "statistics/MDataSeries.h"

MDataSeries::MDataSeries(const MStatisticalData* data, const QColor& color)
    : data(data)
    , color(color)
{
}
