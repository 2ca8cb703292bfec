/*
 * Sets the spacing and titles of charts over a single number line, and sizes and labels that line.
 * numberLine picks the range, numberLineShape draws it, and addCategoryLabels can then swap the
 * tick labels for category names.
 */
#include "statistics/MOneAxisChart.h"

#include "ridoreva/elements/MLabel.h"
#include "ridoreva/graphs/MLineGraph.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <cmath>

MOneAxisChart::MOneAxisChart(const MStatisticalData* data, const CString& name)
    : MChart(data, name)
{
    titleGap = 160;
    horzAxisTitleGap = 72;
    vertAxisTitleGap = 72;
}

MOneAxisChart::MOneAxisChart(const MRealWorldData& set, const CString& name)
    : MOneAxisChart(&set.values, name)
{
    title = set.titleWhenNoHorzAxis();
    horzAxisTitle = set.valuesTitle;
}

void MOneAxisChart::addCategoryLabels(const MLineGraph& line)
{
    // A line from 1 to 5 has five positions, so it takes exactly five categories.
    if (categories.isEmpty() || !data || !data->allValuesIntegers() ||
        line.m_xMax - line.m_xMin + 1 != categories.size())
        return;
    removeElementsByType<MLabel>(nullptr);
    for (int k = 0; k < categories.size(); ++k) {
        addElement(textLabel(CString(categories[k]),
                             MPoint(line.graphToRidorevaCoordinates(line.m_xMin + k), -categoryGap), 12,
                             CString(), categoryFontSize));
    }
}

MLineGraph MOneAxisChart::numberLine(const MStatisticalData& values) const
{
    const int lo = int(std::floor(values.minimum()));
    int hi = int(std::ceil(values.maximum()));
    // Equal whole values would give a line without length: if all are 5, it runs from 5 to 6.
    if (hi == lo)
        ++hi;
    return MLineGraph(lo, hi, axisLength);
}

MShape* MOneAxisChart::numberLineShape(const MLineGraph& line, int extension)
{
    return line.getEmptyLineAsShape(0, 255, 10, extension);
}
