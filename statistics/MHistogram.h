#pragma once

#include "statistics/MTwoAxisChart.h"

#include <QColor>
#include <QList>
#include <QPair>

// Values sorted into buckets of a width from 1, 2, 5, 10, 20, 50, ... chosen from their range (or set),
// one bar per bucket as high as its count, or its running total when cumulative. Needs two values; at most
// maxBuckets buckets are drawn.
class MHistogram : public MTwoAxisChart
{
public:
    static constexpr int maxBuckets = 1000;

    MHistogram(const MStatisticalData* data, const QColor& color);
    // The x axis shows the values: titled with the set's values title, the chart with its title for charts
    // without a label axis, and the vertical axis "Count".
    MHistogram(const MRealWorldData& set, const QColor& color);

    double chooseBucketSize(double min, double max) const;
    // (bucket start, count) for each bucket; chooses and keeps the bucket size when it is not set.
    QList<QPair<int, int>> getFrequencyCountForBuckets();
    bool draw();
    bool willBeUgly() const;

    double bucketSize = -1;
    bool cumulative = false;
    bool showGrid = true;
    bool squareGrid = false;
    bool labelBucketEdges = true;
    QColor color;

private:
    // The first bucket index and the bucket counts for the width; false when there would be too many.
    bool buckets(double width, long& first, QList<int>& counts) const;
};
