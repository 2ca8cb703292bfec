// A parabola on a plane: the arc as one cubic, the window around it, fitting and the marked features.

#include "ridoreva/graphs/MParabola.h"

#include "core/VnNumeric.h"
#include "math/objects/MEquation.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned int parabolaCurveColour = 0xFF0000;
constexpr int parabolaCurveThickness = 20;
constexpr int parabolaLabelFontSize = 160;
constexpr int parabolaLabelFlags = 68;
constexpr int parabolaLabelMode = 40;

// Unlike the one-argument helper of the same name in MParabola.cpp, this one reports a failed
// conversion, and it refuses infinities and NaN as well.
bool parabolaValue(const MExpression& e, double& v)
{
    return e.asDecimal(v, 0, 0) && std::isfinite(v);
}

MLabel parabolaLabelOf(MMathObject object, unsigned int colour)
{
    object.setBaseFontSize(parabolaLabelFontSize);
    object.setTextColor(colour);
    return MLabel(object, MPoint(0, 0), parabolaLabelFlags, CString());
}

} // namespace

bool MParabola::numericShape(double& h, double& k, double& a)
{
    if (!isValid())
        return false;
    // E = 0 (vertical) or D = 0 (horizontal) leaves two lines or none: no finite curve to draw.
    if (opensUpDown() ? m_e == g_ExpNum_0 : m_d == g_ExpNum_0)
        return false;
    const MOrderedPair vertex = getVertex();
    // The conversions stop at the first failure, so after false some of h, k and a may already be
    // written; callers use them only after true.
    return parabolaValue(vertex.m_x, h) && parabolaValue(vertex.m_y, k) &&
           parabolaValue(getLeadingCoefficient(), a);
}

MShape* MParabola::drawOnGraph(MRidorevaGraph* graph)
{
    double h = 0;
    double k = 0;
    double a = 0;
    if (!graph || !numericShape(h, k, a))
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    // With the vertex inside the window, the curve can be followed from it to the edge it opens
    // towards, which is where the ends of the arc are looked for next.
    if (h < xMin || h > xMax || k < yMin || k > yMax)
        return nullptr;
    MPoint points[4];
    const bool vertical = opensUpDown();
    double t1 = 0;
    double t2 = 0;
    if (vertical)
        calculateXValues(opensUp() ? yMax : yMin, t1, t2);
    else
        calculateYValues(opensRight() ? xMax : xMin, t1, t2);
    if (t1 > t2)
        std::swap(t1, t2);
    // A wide curve leaves through the sides before it reaches the far edge. In the window -5..5, y
    // = 0.1x^2 meets y = 5 at about -7.07 and 7.07, so the ends are pulled in to -5 and 5.
    t1 = std::max(t1, double(vertical ? xMin : yMin));
    t2 = std::min(t2, double(vertical ? xMax : yMax));
    // The fractions 0.35 and 0.65 must match the last two arguments of computeBezierSpline below.
    // Ends -2 and 2 give -2, -0.6, 0.6, 2. One coordinate is linear and the other quadratic along
    // this span, so a single cubic can follow the arc exactly.
    const double across[4] = {t1, 0.65 * t1 + 0.35 * t2, 0.35 * t1 + 0.65 * t2, t2};
    for (int i = 0; i < 4; ++i)
        points[i] = vertical ? MPoint(across[i], computeYValue(across[i]))
                             : MPoint(computeXValue(across[i]), across[i]);
    // numericShape tests E or D as an expression, but computeYValue and computeXValue divide by
    // its decimal value, which reads as 0 when the conversion fails.
    for (const MPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return nullptr;
    }
    MPoint p0;
    MPoint c1;
    MPoint c2;
    MPoint p3;
    if (!computeBezierSpline(points[0], points[1], points[2], points[3], p0, c1, c2, p3, 0.35, 0.65))
        return nullptr;
    // Created only after the last early return, so no failure path has a figure to free. The
    // arrowheads are added after the conversion of coordinates and before passDownStyle, which
    // comes once colour and thickness are set.
    auto* figure = new MBezierFigure(CString("Parabola"));
    figure->addSpline(p0, c1, c2, p3);
    graph->convertToRidorevaCoordinatesFixed(figure);
    figure->addOutwardArrowAtBothEnds(1.0);
    figure->m_style.setColor(int(parabolaCurveColour), 255);
    figure->m_style.setThickness(parabolaCurveThickness);
    figure->passDownStyle();
    graph->addElement(figure);
    return figure;
}

MRidorevaGraph* MParabola::drawOnGraph(double size)
{
    double h = 0;
    double k = 0;
    double a = 0;
    if (!numericShape(h, k, a))
        return nullptr;
    double xLow = 0;
    double xHigh = 0;
    double yLow = 0;
    double yHigh = 0;
    // The window reaches at least two units to either side of the axis of symmetry, and the
    // curve's value at one of its edges sets the far end. For y = (x - 0.5)^2 that is x from -2 to
    // 3, a value of 6.25 at -2, and y from -1 to 8.
    if (opensUpDown()) {
        xLow = std::floor(h - 2);
        xHigh = std::ceil(h + 2);
        const double yt = computeYValue(xLow);
        if (opensUp()) {
            yHigh = std::ceil(yt) + 1;
            yLow = std::floor(k - 1);
        } else {
            yLow = std::floor(yt) - 1;
            yHigh = std::ceil(k + 1);
        }
    } else {
        yLow = std::floor(k - 2);
        yHigh = std::ceil(k + 2);
        const double xt = computeXValue(yHigh);
        if (opensRight()) {
            xHigh = std::ceil(xt) + 1;
            xLow = std::floor(h - 1);
        } else {
            xLow = std::floor(xt) - 1;
            xHigh = std::ceil(h + 1);
        }
    }
    return drawOnWindowAround(xLow, xHigh, yLow, yHigh, size);
}

int MParabola::willFitOnGraph(int n)
{
    double h = 0;
    double k = 0;
    double a = 0;
    if (!numericShape(h, k, a))
        return 0;
    // The window must allow two units on both sides of the vertex, so an n below 2 fits no
    // parabola, and n = 2 only one with its axis of symmetry at 0.
    const double edge = n;
    if (h < -edge || h > edge || k < -edge || k > edge)
        return 0;
    // The curve two units to either side of the axis, for every opening.
    double far = 0;
    if (opensUpDown()) {
        if (h + 2 > edge || h - 2 < -edge)
            return 0;
        // Two units from the axis the curve has moved by a * 2^2, and the sign of a carries the
        // direction. With n = 10 and k = 3, a = 1.5 reaches 9 and fits, while a = 2 reaches 11 and
        // does not.
        far = k + 4 * a;
    } else {
        if (k + 2 > edge || k - 2 < -edge)
            return 0;
        far = h + 4 * a;
    }
    return far >= -edge && far <= edge;
}

// graph is used without a null test, so callers check it first, as addVertexToGraph and
// addFocusToGraph do.
MPointElement* MParabola::addMarkedPoint(MRidorevaGraph* graph, const MOrderedPair& point, bool isVertex,
                                         int label, unsigned int colour)
{
    double x = 0;
    double y = 0;
    if (!parabolaValue(point.m_x, x) || !parabolaValue(point.m_y, y))
        return nullptr;
    MPointElement* dot = graph->addGraphElement(MPoint(x, y));
    if (!dot)
        return nullptr;
    dot->m_style.setColor(int(colour), 255);
    if (label) {
        // The vertex label sits away from the opening, the focus label on its side.
        MVector direction(0, 0);
        if (opensUp())
            direction = isVertex ? MVector(0, -1) : MVector(0, 1);
        if (opensDown())
            direction = isVertex ? MVector(0, 1) : MVector(0, -1);
        if (opensLeft())
            direction = isVertex ? MVector(1, 0) : MVector(-1, 0);
        if (opensRight())
            direction = isVertex ? MVector(-1, 0) : MVector(1, 0);
        graph->labelPoint(parabolaLabelOf(MMathObject(point), colour), dot->m_point, direction, 0,
                          parabolaLabelMode, CString());
    }
    return dot;
}

MPointElement* MParabola::addVertexToGraph(MRidorevaGraph* graph, int label, unsigned int colour)
{
    if (!graph || !isValid())
        return nullptr;
    return addMarkedPoint(graph, getVertex(), true, label, colour);
}

MPointElement* MParabola::addFocusToGraph(MRidorevaGraph* graph, int label, unsigned int colour)
{
    if (!graph || !isValid())
        return nullptr;
    return addMarkedPoint(graph, getFocus(), false, label, colour);
}

MLineSegment* MParabola::addMarkedLine(MRidorevaGraph* graph, const MEquation& line, bool isAxis, int label,
                                       unsigned int colour)
{
    MLineSegment* segment = graph->addGraphElement(line);
    if (!segment)
        return nullptr;
    // The arrowheads come before passDownStyle, as in drawOnGraph, so the style is handed down
    // once they exist.
    segment->addOutwardArrowAtBothEnds(1.0, 0);
    segment->m_style.setColor(int(colour), 255);
    segment->m_style.setStyle(1);
    segment->passDownStyle();
    if (label) {
        bool atSecond = false;
        MVector direction(0, 0);
        // The axis label goes to the end behind the vertex, away from the opening: below for a
        // curve opening up, above for one opening down. This counts on getPoint1 being the lower
        // or left end of the segment and getPoint2 the upper or right one.
        if (isAxis) {
            if (opensUp())
                direction = MVector(0, -1);
            if (opensDown()) {
                direction = MVector(0, 1);
                atSecond = true;
            }
            if (opensLeft()) {
                direction = MVector(1, 0);
                atSecond = true;
            }
            if (opensRight()) {
                direction = MVector(-1, 0);
                atSecond = false;
            }
        } else {
            // The directrix runs across the axis, so its label goes past the left end for a
            // vertical parabola and below the lower end for a horizontal one, both at getPoint1.
            direction = opensUpDown() ? MVector(-1, 0) : MVector(0, -1);
        }
        const MPoint anchor = atSecond ? segment->getPoint2() : segment->getPoint1();
        graph->labelPoint(parabolaLabelOf(MMathObject(line), colour), anchor, direction, isAxis ? 60 : 50,
                          parabolaLabelMode, CString());
    }
    return segment;
}

MLineSegment* MParabola::addLineOfSymmetryToGraph(MRidorevaGraph* graph, int label, unsigned int colour)
{
    if (!graph || !isValid())
        return nullptr;
    return addMarkedLine(graph, getAxisOfSymmetry(), true, label, colour);
}

MLineSegment* MParabola::addDirectrixToGraph(MRidorevaGraph* graph, int label, unsigned int colour)
{
    if (!graph || !isValid())
        return nullptr;
    return addMarkedLine(graph, getDirectrix(), false, label, colour);
}
