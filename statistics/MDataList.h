#pragma once

#include "core/CRect.h"
#include "statistics/MChart.h"

// The values themselves as a table: a grid of numbers wrapped into columns, or, when every value has a
// category label, label-value pairs in groups side by side (orientation 1) or stacked, under a shaded
// header when there are axis titles.
class MDataList : public MChart
{
public:
    explicit MDataList(const MStatisticalData* data);
    // Labels from the set; with one label per value its title and axis titles, else its title for charts
    // without axes.
    explicit MDataList(const MRealWorldData& set);
    MDataList(const MDataList& other) = default;

    bool useCategories() const;
    // New shapes owned by the caller, or null.
    MShape* getShape(int columns) const;
    MShape* getShapeWithCategories(int groups) const;
    bool draw(int columns);
    // As many columns as stay narrower than the width (at most one per value); false when not even one
    // column can be made.
    bool draw(double maxWidthInches);
    void addAppropriateTitle();
    void vnStampDataList();

    int valueAlignment = 3;
    int labelAlignment = 1;
    int entryPointSize = 10;
    bool valuesAsText = true;
    int orientation = 1;
    CRect cellPadding = CRect(36, 36, 36, 36);
    // The size of the header texts.
    int labelPointSize = 10;

private:
    MMathList valueText(double value) const;
    bool place(MShape* shape);
};
