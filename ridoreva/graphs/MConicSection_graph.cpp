// Conics drawn as axis-aligned ellipses: fitting a window, a plane around them, the curve and marked points.

#include "ridoreva/graphs/MConicSection.h"

#include "core/VnNumeric.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MQuadratics.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <climits>
#include <cmath>

namespace {

constexpr unsigned int conicCurveColour = 0xFF0000;
constexpr int conicCurveThickness = 20;
// Window ends beyond this would overflow the spans that planes and adjustGraphExtents compute.
constexpr double conicLargestWindowEnd = INT_MAX / 4;

// A NaN or infinite value fails here, before arithmetic or window tests use it. A semi-axis of 0
// passes.
bool conicBoxIsNumeric(double h, double k, double rx, double ry)
{
    return std::isfinite(h) && std::isfinite(k) && std::isfinite(rx) && std::isfinite(ry) && rx >= 0 &&
           ry >= 0;
}

} // namespace

bool MConicSection::boxFitsWindow(double h, double k, double rx, double ry, int n)
{
    if (!conicBoxIsNumeric(h, k, rx, ry))
        return false;
    const double width = rx + 1;
    const double height = ry + 1;
    // Held as a double so that negating it cannot overflow. With h = 2 and rx = 3 the right end
    // including the margin is 6, so n = 6 fits and n = 5 does not.
    const double edge = n;
    return h - width >= -edge && h + width <= edge && k - height >= -edge && k + height <= edge;
}

MRidorevaGraph* MConicSection::drawAroundBox(double h, double k, double rx, double ry, double size)
{
    if (!conicBoxIsNumeric(h, k, rx, ry))
        return nullptr;
    const double width = rx + 1;
    const double height = ry + 1;
    return drawOnWindowAround(h - width, h + width, k - height, k + height, size);
}

MRidorevaGraph* MConicSection::drawOnWindowAround(double xLow, double xHigh, double yLow, double yHigh,
                                                  double size)
{
    // This check must come before the rounding below, which produces int values. It is applied to
    // the ends with any margin already included.
    for (double end : {xLow, xHigh, yLow, yHigh}) {
        if (!std::isfinite(end) || std::fabs(end) > conicLargestWindowEnd)
            return nullptr;
    }
    // Rounding goes outwards so the window cannot cut into the requested range: -2.5 to 3.5
    // becomes -3 to 4.
    int xMin = roundDown(xLow);
    int xMax = roundUp(xHigh);
    int yMin = roundDown(yLow);
    int yMax = roundUp(yHigh);
    adjustGraphExtents(xMin, xMax, yMin, yMax);
    // The plane is square: spans one unit apart would tick one axis in halves and the other in whole units.
    if (long(xMax) - xMin < long(yMax) - yMin && xMax < INT_MAX)
        ++xMax;
    else if (long(yMax) - yMin < long(xMax) - xMin && yMax < INT_MAX)
        ++yMax;
    // The overload called here makes the plane and has the conic draw itself on it, so the result
    // can still be null after every check above has passed.
    return drawOnGraph(xMin, xMax, yMin, yMax, size, size, 1, 1, 1, 1);
}

MShape* MConicSection::addEllipseCurve(MRidorevaGraph* graph, double h, double k, double rx, double ry)
{
    if (!graph || !conicBoxIsNumeric(h, k, rx, ry))
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    // Unlike boxFitsWindow, this asks for no margin: a curve that just touches the edge is
    // accepted. The test comes before anything is allocated, so a refusal leaves the graph as it
    // was.
    if (h + rx > xMax || h - rx < xMin || k + ry > yMax || k - ry < yMin)
        return nullptr;
    // Full diameters are passed, the vertical one first: rx = 3 and ry = 2 give 4, then 6.
    auto* curve = new MSimpleEllipse(MPoint(h, k), 2 * ry, 2 * rx, CString());
    curve->m_style.setColor(int(conicCurveColour), 255);
    curve->m_style.setThickness(conicCurveThickness);
    auto* shape = new MShape(CString());
    // The curve goes into the shape and the shape into the graph, so the pointer returned is for
    // further use and is not the caller's to delete.
    shape->addElement(curve);
    graph->addGraphElement(shape);
    return shape;
}

MPointElement* MConicSection::addDot(MRidorevaGraph* graph, const MOrderedPair& point, unsigned int colour)
{
    double x = 0;
    double y = 0;
    // Both coordinates are converted before the dot is created, so a failure adds nothing to the
    // graph.
    if (!graph || !point.m_x.asDecimal(x, 0, 0) || !point.m_y.asDecimal(y, 0, 0))
        return nullptr;
    auto* dot = new MPointElement(MPoint(x, y), CString());
    dot->m_style.setColor(int(colour), 255);
    graph->addGraphElement(dot);
    return dot;
}
