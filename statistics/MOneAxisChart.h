#pragma once

#include "ridoreva/graphs/MLineGraph.h"
#include "statistics/MChart.h"

// A chart drawn above one number line (box-and-whisker and dot plots).
class MOneAxisChart : public MChart
{
public:
    MOneAxisChart(const MStatisticalData* data, const CString& name);
    // Over the set's values; the title is its title for charts without a label axis, and the axis shows
    // the values.
    MOneAxisChart(const MRealWorldData& set, const CString& name);

    // Replaces the number line's tick labels by the categories when the values are whole and the line has
    // one position per category; otherwise nothing changes.
    void addCategoryLabels(const MLineGraph& line);

protected:
    // The number line from floor(smallest) to ceil(largest), one unit at least, on the axis length.
    MLineGraph numberLine(const MStatisticalData& values) const;
    // Its picture as a new shape, in black with 10-point tick labels.
    static MShape* numberLineShape(const MLineGraph& line, int extension);
};
