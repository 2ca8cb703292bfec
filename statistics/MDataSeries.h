#pragma once

#include <QColor>

class MStatisticalData;

// The values of one series (not owned) and its colour.
class MDataSeries
{
public:
    MDataSeries(const MStatisticalData* data, const QColor& color);

    const MStatisticalData* data = nullptr;
    QColor color;
};
