#pragma once

#include "statistics/MStatisticalData.h"

#include <QtCore/QList>

#include <initializer_list>

// A data set from a list of values, as the statistics suites write them.
inline MStatisticalData data(std::initializer_list<double> values)
{
    return MStatisticalData(QList<double>(values));
}
