#pragma once

#include "statistics/MHistogram.h"

// The histogram whose bars show running totals.
class MCumulativeHistogram : public MHistogram
{
public:
    MCumulativeHistogram(const MStatisticalData* data, const QColor& color);
};
