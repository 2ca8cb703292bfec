/*
 * Places a coordinate graph's drawing inside a chart: the graph turns axis values into positions,
 * its elements are moved into the chart, and titles are set around them by measured rectangles.
 * Without a graph, the category and regression methods do nothing. A regression curve comes after
 * the drawing, since it is shifted to axes that must already be the chart's own children.
 */
#include "statistics/MTwoAxisChart.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MRegression.h"
#include "statistics/MStatisticalData.h"

MTwoAxisChart::MTwoAxisChart(const MStatisticalData* data, const CString& name)
    : MChart(data, name)
{
}

MTwoAxisChart::MTwoAxisChart(const MRealWorldData& set, const CString& name)
    : MChart(set, name)
{
    title = set.title;
    horzAxisTitle = set.labelsTitle;
    vertAxisTitle = set.valuesTitle;
    categories = set.labels;
}

// Copies the graph itself, since each chart deletes its own. A field added to the class but not
// listed here would start at its default in the copy.
MTwoAxisChart::MTwoAxisChart(const MTwoAxisChart& other)
    : MChart(other)
    , graph(other.graph ? new MRidorevaGraph(*other.graph) : nullptr)
    , graphHeight(other.graphHeight)
    , dataXOffset(other.dataXOffset)
    , dataXScale(other.dataXScale)
    , dataYOffset(other.dataYOffset)
    , dataYScale(other.dataYScale)
{
}

MTwoAxisChart::~MTwoAxisChart()
{
    delete graph;
}

void MTwoAxisChart::setGeoGraphPtr(MRidorevaGraph* newGraph)
{
    // Handing back the graph already held must not delete it.
    if (newGraph == graph)
        return;
    delete graph;
    graph = newGraph;
}

// The caller owns the result; the graph member is not set here. A graphHeight of 2.0 passes a
// height of 2880.
MRidorevaGraph* MTwoAxisChart::makeGraph(const CString& name, int xMin, int xMax, int yMin, int yMax,
                                         bool grid, bool square, bool wholeTicks) const
{
    return new MRidorevaGraph(xMin, xMax, yMin, yMax, graphHeight * 1440, axisLength * 1440, 0, grid, square,
                              1, name, 1, 1, wholeTicks);
}

void MTwoAxisChart::addCategories(int firstX, int count, const QList<QString>* texts)
{
    if (!graph)
        return;
    const QList<QString>& list = texts ? *texts : categories;
    // Checked before the tick labels are removed, so a list that is too short leaves the axis as
    // it was.
    if (list.size() < count)
        return;
    graph->removeXAxisTickLabels(nullptr);
    // The distance between neighbouring labels, one unit of x, less a margin.
    const double room =
        graph->convertXToRidorevaCoordinates(1) - graph->convertXToRidorevaCoordinates(0) - 170;
    auto* shape = new MShape("Category Labels");
    bool tooWide = false;
    for (int k = 0; k < count; ++k) {
        MPoint p(firstX + k, 0);
        graph->convertToRidorevaCoordinates(&p);
        p.y -= categoryGap;
        MLabel* label =
            textLabel(CString(list[k]), p, 12, formatString("Category %i", k + 1), categoryFontSize);
        shape->addElement(label);
        if (label->getSize().cx > room)
            tooWide = true;
    }
    graph->addElement(shape);
    // Waits until every label is measured, so that one wide label turns the earlier ones too.
    if (tooWide) {
        for (MLabel* label : shape->findElementsByType<MLabel>()) {
            label->setTextAlign(66);
            label->m_rotation = 90;
        }
    }
}

void MTwoAxisChart::addTitlesAndCategories(int firstX, int count, const QList<QString>* texts)
{
    if (!graph)
        return;
    // Measured before the categories are added and the elements leave the graph, so the vertical
    // title is placed by the graph alone; the horizontal one takes box2's bottom to clear the
    // labels.
    CRect box1 = graph->getOutputRect(CPoint(0, 0));
    addCategories(firstX, count, texts);
    inheritElements(graph);
    const CRect box2 = getOutputRect(CPoint(0, 0));
    addVertAxisTitle(&box1, true);
    CRect under(box1.left, box1.top, box1.right, box2.bottom);
    addHorzAxisTitle(&under);
    addTitle(nullptr);
}

void MTwoAxisChart::addTitles()
{
    CRect box = getOutputRect(CPoint(0, 0));
    addVertAxisTitle(&box, true);
    addHorzAxisTitle(&box);
    addTitle(&box);
}

MRidorevaElement* MTwoAxisChart::addRegression(const MRegression* regression, unsigned int color)
{
    if (!graph || !regression)
        return nullptr;
    MExpression f = regression->asFunctionOfX();
    // Turns the graph's x back into the data's: with scale 10 and offset 1990, x = 2 evaluates the
    // model at 2010.
    if (!(areEqual(dataXScale, 1, 4) && areEqual(dataXOffset, 0, 4)))
        f.substitute('x', MExpression("x") * MExpression(dataXScale) + MExpression(dataXOffset), 0);
    if (!(areEqual(dataYScale, 1, 4) && areEqual(dataYOffset, 0, 4)))
        f = f / MExpression(dataYScale) + MExpression(dataYOffset);
    MRidorevaElement* curve = graph->addGraphElement(f, color, color, 1, 1, 1, 1, 0.01, nullptr);
    if (curve) {
        // Relies on the axes being the chart's first two children; otherwise the curve is not
        // shifted.
        const auto* xAxis = dynamic_cast<const MLineSegment*>(getElement(0));
        const auto* yAxis = dynamic_cast<const MLineSegment*>(getElement(1));
        if (xAxis && yAxis)
            curve->translate(yAxis->getPoint1().x, xAxis->getPoint1().y);
    }
    inheritElements(graph);
    if (curve) {
        graph->setDescription(CString());
        const int degree = f.getDegree(0, 0);
        appendVnDescription(degree == 0 || degree == 1 ? "A line of best fit is drawn through the points."
                                                       : "A curve of best fit is drawn through the points.");
    }
    return curve;
}

bool MTwoAxisChart::canReadExactDataValuesFromGraph() const
{
    return canReadExactValuesOnGraph(graph, data);
}

bool canReadExactValuesOnGraph(const MRidorevaGraph* graph, const MStatisticalData* data)
{
    if (!graph || !data)
        return true;
    for (double value : *data) {
        if (graph->isOnYGridline(value))
            continue;
        // The first value off the gridlines decides for all: whole values pass at a spacing of 2,
        // where an odd one lies midway between even lines, but not at 5.
        if (!data->allValuesIntegers())
            return false;
        const double spacing = graph->getHorzGridlineRes();
        return spacing > 0 && spacing <= 2;
    }
    return true;
}
