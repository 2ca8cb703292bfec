#pragma once

#include "statistics/MChart.h"

#include <QPair>

// A two-column table of stems and leaves, one row per stem from the smallest to the largest, with a key
// that explains one value. The place value of the leaves is chosen for about seven stems unless set.
// Needs two values.
class MStemAndLeafPlot : public MChart
{
public:
    explicit MStemAndLeafPlot(const MStatisticalData* data);
    explicit MStemAndLeafPlot(const MRealWorldData& set);

    // The value rounded to the leaf place as k leaf units: stem k / 10 (toward zero), leaf |k| mod 10.
    static int stem(double value, double leafPlace);
    static int leaf(double value, double leafPlace);
    // (number of stems, leaf place) that draw would choose.
    QPair<int, double> pickLeafPlace() const;
    bool draw();
    bool willBeUgly() const;

    double leafPlace = -1;

private:
    static int leafUnits(double value, double leafPlace);
    // Span of the stems and number of zero leaves at a leaf place.
    void measure(double place, int& span, int& zeros) const;
};
