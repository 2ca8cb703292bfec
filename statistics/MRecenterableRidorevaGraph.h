#pragma once

#include "ridoreva/graphs/MRidorevaGraph.h"

// A coordinate graph for data far from the origin. A range that lies on one side of zero is widened by a
// tenth each side, snapped to the gridlines the graph chooses for it, and drawn in a window that starts at
// zero inside but is labelled with the data values. Callers keep working in data coordinates: every
// conversion, the visibility test and function graphing apply the shift. Archived as a plain coordinate
// graph. The choice of gridline spacing ends after maxSpacingRounds rounds; a range without width is
// widened by one gridline each side.
class MRecenterableRidorevaGraph : public MRidorevaGraph
{
public:
    static constexpr int maxSpacingRounds = 50;

    explicit MRecenterableRidorevaGraph(const CString& name = CString());
    MRecenterableRidorevaGraph(double minX, double maxX, double minY, double maxY, double height,
                               double width, const CString& name);
    MRecenterableRidorevaGraph(double minX, double maxX, double minY, double maxY, double height,
                               double width, int axisLabels, int grid, int square, int tickLabels,
                               const CString& name, int xUnits, int yUnits, int wholeTicks);
    MRecenterableRidorevaGraph(const MRecenterableRidorevaGraph& other) = default;
    MRecenterableRidorevaGraph& operator=(const MRecenterableRidorevaGraph& other) = default;
    ~MRecenterableRidorevaGraph() override;

    void setMinimumRange(double minX, double maxX, double minY, double maxY);
    // Chooses the window and shifts, then draws; hides the plain graph's drawGraph.
    void drawGraph(int axisLabels, int grid, int square, int tickLabels, int xUnits, int yUnits,
                   int wholeTicks);
    // Relabel a shifted axis with the data values from c to d.
    void specialRescaleXAxis(double c, double d);
    void specialRescaleYAxis(double c, double d);

    void convertToGraphCoordinatesFixed(MRidorevaElement* element) const override;
    void convertToRidorevaCoordinatesFixed(MRidorevaElement* element) const override;
    MPoint convertToGraphCoordinates(MPoint& p) const override;
    void convertToGraphCoordinates(MPoint* p) const override;
    MPoint convertToRidorevaCoordinates(MPoint& p) const override;
    MPoint convertToRidorevaCoordinates(const MPoint& p) const override;
    void convertToRidorevaCoordinates(MPoint* p) const override;
    double convertXToRidorevaCoordinates(double x) const override;
    double convertYToRidorevaCoordinates(double y) const override;
    bool isVisibleOnGraph(const MPoint& p) const override;
    bool isVisibleOnGraph(const double& x, const double& y) const override;
    // Only a function of exactly one variable is graphed, shifted into the window.
    MRidorevaElement* addGraphElement(const MExpression& f, unsigned int curveColour, unsigned int markColour,
                                      int orientation, int showHoles, int showVerticalAsymptotes,
                                      int showHorizontalAsymptote, double step,
                                      MRealInterval* domain) override;
    using MRidorevaGraph::addGraphElement;

    double rangeMinX = 0;
    double rangeMaxX = 0;
    double rangeMinY = 0;
    double rangeMaxY = 0;
    double xShift = 0;
    double yShift = 0;

private:
    // The window of one axis: [lo, hi] inside, the data values c to d it shows, and the shift.
    struct AxisWindow
    {
        int lo = 0;
        int hi = 0;
        double c = 0;
        double d = 0;
        double shift = 0;
    };
    AxisWindow chooseWindow(bool xAxis, const AxisWindow& xWindow, int grid, int square,
                            int wholeTicks) const;
    void specialRescaleAxis(bool xAxis, double c, double d);
};
