#pragma once

#include "statistics/MChart.h"

// A ruled table of how often each value (or each whole-number category) occurs, under a header
// "Frequency".
class MFrequencyTable : public MChart
{
public:
    explicit MFrequencyTable(const MStatisticalData* data);
    explicit MFrequencyTable(const MRealWorldData& set);

    bool draw();
    // Whether the counts make a dull table: they hardly vary, or most values occur once.
    bool willBeUgly() const;
};
