#pragma once

#include "statistics/MChart.h"

class MRegression;
class MRidorevaGraph;
class MRidorevaElement;

// A chart drawn on a coordinate graph (line graphs, bar graphs, histograms, scatter plots). draw makes the
// graph, draws on it and moves its children into the chart; the emptied graph stays, with its window and
// scale, for addRegression and the exact-reading test.
class MTwoAxisChart : public MChart
{
public:
    MTwoAxisChart(const MStatisticalData* data, const CString& name);
    // Titles, axis titles and categories from the set.
    MTwoAxisChart(const MRealWorldData& set, const CString& name);
    MTwoAxisChart(const MTwoAxisChart& other);
    MTwoAxisChart& operator=(const MTwoAxisChart&) = delete;
    ~MTwoAxisChart() override;

    // Takes ownership; the graph held before is deleted.
    void setGeoGraphPtr(MRidorevaGraph* graph);
    // count category labels under the x axis from firstX (the texts given, else the categories); nothing
    // when there are fewer texts. Too wide labels are all turned upright.
    void addCategories(int firstX, int count, const QList<QString>* texts);
    void addTitlesAndCategories(int firstX, int count, const QList<QString>* texts);
    void addTitles();
    // The model's curve over the drawn chart, null without a graph or a curve; owned by the chart.
    MRidorevaElement* addRegression(const MRegression* regression, unsigned int color);
    bool canReadExactDataValuesFromGraph() const;

    // Owned.
    MRidorevaGraph* graph = nullptr;
    double graphHeight = 2.0;
    double dataXOffset = 0;
    double dataXScale = 1;
    double dataYOffset = 0;
    double dataYScale = 1;

protected:
    // A plain coordinate graph of the chart's size, drawn without axis labels, with tick labels and plain
    // units.
    MRidorevaGraph* makeGraph(const CString& name, int xMin, int xMax, int yMin, int yMax, bool grid,
                              bool square, bool wholeTicks) const;
};

// Whether every value can be read exactly from the graph: it lies on a horizontal gridline, or all values
// are whole and the gridlines are at most 2 apart.
bool canReadExactValuesOnGraph(const MRidorevaGraph* graph, const MStatisticalData* data);
