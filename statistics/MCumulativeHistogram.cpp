/*
 * Reuses MHistogram as it is except for its cumulative flag and name.
 */
#include "statistics/MCumulativeHistogram.h"

MCumulativeHistogram::MCumulativeHistogram(const MStatisticalData* data, const QColor& color)
    : MHistogram(data, color)
{
    cumulative = true;
    setName("Cumulative Histogram");
}
