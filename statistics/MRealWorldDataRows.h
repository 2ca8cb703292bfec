#pragma once

// Internal to the data-set catalogue: the row type of the constant tables and the helpers that every
// creator file (MRealWorldData_*.cpp) shares.

#include "statistics/MRealWorldData.h"

#include <QCoreApplication>

#include <cstddef>

struct RealWorldRow
{
    double value;
    const char* label;
};

template <size_t N>
void realWorldAppendRows(MRealWorldData& set, const RealWorldRow (&rows)[N])
{
    for (const RealWorldRow& row : rows)
        set.addDatum(row.value, QCoreApplication::translate("MAbsValueEquationsGenerator", row.label));
}

// Values labelled with consecutive years from firstYear.
template <size_t N>
void realWorldAppendYears(MRealWorldData& set, int firstYear, const double (&values)[N])
{
    for (size_t i = 0; i < N; ++i)
        set.addDatum(values[i], QString::number(firstYear + int(i)));
}

// count draws of offset + scale x a weighted index (weights of index 0 first).
void realWorldAppendWeighted(MRealWorldData& set, int count, unsigned* weights, int weightCount, double offset,
                             double scale);
// count draws over the weights of the small whole counts 0 to 24, plus offset.
void realWorldAppendSmallCounts(MRealWorldData& set, int count, int offset);
void realWorldSetTitles(MRealWorldData& set, int id, const char* title, const char* labelsTitle,
                        const char* valuesTitle, const char* titleNoHorzAxis, const char* titleNoAxes);
