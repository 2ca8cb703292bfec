#pragma once

#include "ridoreva/elements/MShape.h"

class MExpression;
class MOrderedPair;
class MPoint;
class MPointElement;
class MRealInterval;

// The coordinate plane as a figure: a shape whose children are its axes and the elements placed on it, in
// drawing units, over an integer window of graph units. The graph point (0, 0) is the drawing point
// (0, 0); sx and sy, the physical size over the window's spans, are the only mapping.
//
// So far the least that piecewise functions draw on: the window, the two axes, points, open dots and
// function graphs sampled over a domain. It is not registered: it archives and copies as its shape.
class MRidorevaGraph : public MShape
{
public:
    explicit MRidorevaGraph(const CString& name = CString());
    // Window and physical size (height first); draws nothing. The last int is not used.
    MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, const CString& name, int);
    // The same, then drawGraph with the flags.
    MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int labelAxes,
                   int drawGrid, int squareAspectRatio, int labelScale, const CString& name, int xUnits,
                   int yUnits, int noFractionalGridlines);

    void getLogicalSize(int& xMin, int& xMax, int& yMin, int& yMax) const;
    // Graph units to drawing units; a degenerate window maps everything to the origin.
    MPoint convertToRidorevaCoordinates(const MPoint& point) const;
    bool isVisibleOnGraph(double x, double y) const;

    // The axes through the origin, where it lies in the window.
    void drawGraph(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale, int xUnits, int yUnits,
                   int noFractionalGridlines);
    // Graphs y = f(x) (or x = f(y) when notSwapped is 0) as polylines through samples step graph units
    // apart, broken where f is undefined or leaves the window, over the domain or the whole window.
    void addGraphElement(const MExpression& f, unsigned colour, unsigned fillColour, int notSwapped, int, int,
                         int, double step, MRealInterval* domain);
    // A filled point at the pair, when both coordinates have numeric values; the graph owns it.
    MPointElement* addGraphElement(const MOrderedPair& pair, bool swapped);
    // An open circle at the pair, when both coordinates have numeric values.
    void addOpenDot(const MOrderedPair& pair, unsigned colour, bool swapped);

private:
    bool pairToPoint(const MOrderedPair& pair, bool swapped, MPoint& out) const;
    double scaleX() const;
    double scaleY() const;

    double m_physicalWidth = 0;
    double m_physicalHeight = 0;
    int m_xMin = 0;
    int m_xMax = 0;
    int m_yMin = 0;
    int m_yMax = 0;
};
