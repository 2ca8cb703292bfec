#include "ridoreva/graphs/MRidorevaGraph.h"

#include "math/engine/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MRealInterval.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"

#include <algorithm>
#include <cmath>

namespace {

// One call never samples more than this, whatever the step and the window.
constexpr double maxSamples = 20000;
// The radius of an open dot and the diameter of a point, in twips.
constexpr double openDotRadius = 40;
constexpr int pointDiameter = 90;

int colourOf(unsigned colour)
{
    return int(colour & 0xFFFFFF);
}

} // namespace

MRidorevaGraph::MRidorevaGraph(const CString& name)
    : MShape(name)
{
}

MRidorevaGraph::MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                               const CString& name, int)
    : MShape(name)
    , m_physicalWidth(width)
    , m_physicalHeight(height)
    , m_xMin(xMin)
    , m_xMax(xMax)
    , m_yMin(yMin)
    , m_yMax(yMax)
{
}

MRidorevaGraph::MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int labelAxes,
                               int drawGrid, int squareAspectRatio, int labelScale, const CString& name, int xUnits,
                               int yUnits, int noFractionalGridlines)
    : MRidorevaGraph(xMin, xMax, yMin, yMax, height, width, name, 0)
{
    drawGraph(labelAxes, drawGrid, squareAspectRatio, labelScale, xUnits, yUnits, noFractionalGridlines);
}

void MRidorevaGraph::getLogicalSize(int& xMin, int& xMax, int& yMin, int& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

double MRidorevaGraph::scaleX() const
{
    const double span = double(m_xMax) - double(m_xMin);
    return span > 0 && std::isfinite(m_physicalWidth) ? m_physicalWidth / span : 0;
}

double MRidorevaGraph::scaleY() const
{
    const double span = double(m_yMax) - double(m_yMin);
    return span > 0 && std::isfinite(m_physicalHeight) ? m_physicalHeight / span : 0;
}

MPoint MRidorevaGraph::convertToRidorevaCoordinates(const MPoint& point) const
{
    return MPoint(point.x * scaleX(), point.y * scaleY());
}

bool MRidorevaGraph::isVisibleOnGraph(double x, double y) const
{
    return x >= m_xMin && x <= m_xMax && y >= m_yMin && y <= m_yMax;
}

void MRidorevaGraph::drawGraph(int, int, int, int, int, int, int)
{
    if (scaleX() <= 0 || scaleY() <= 0)
        return;
    if (m_yMin <= 0 && m_yMax >= 0) {
        auto* axis = new MSimpleLineSegment(convertToRidorevaCoordinates(MPoint(m_xMin, 0)),
                                            convertToRidorevaCoordinates(MPoint(m_xMax, 0)), getName() + " x-axis");
        addElement(axis);
    }
    if (m_xMin <= 0 && m_xMax >= 0) {
        auto* axis = new MSimpleLineSegment(convertToRidorevaCoordinates(MPoint(0, m_yMin)),
                                            convertToRidorevaCoordinates(MPoint(0, m_yMax)), getName() + " y-axis");
        addElement(axis);
    }
}

void MRidorevaGraph::addGraphElement(const MExpression& f, unsigned colour, unsigned, int notSwapped, int, int, int,
                                     double step, MRealInterval* domain)
{
    if (scaleX() <= 0 || scaleY() <= 0)
        return;
    const bool swapped = notSwapped == 0;
    double low = swapped ? m_yMin : m_xMin;
    double high = swapped ? m_yMax : m_xMax;
    if (domain) {
        low = std::max(low, domain->low);
        high = std::min(high, domain->high);
    }
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high))
        return;
    if (!(step > 0) || (high - low) / step > maxSamples)
        step = (high - low) / maxSamples;
    const char letter = f.getVarSafe(swapped ? 'y' : 'x');
    // Samples outside the window's other span break the graph.
    const double otherLow = swapped ? m_xMin : m_yMin;
    const double otherHigh = swapped ? m_xMax : m_yMax;
    MSimplePolyLine* piece = nullptr;
    auto finishPiece = [this, &piece, colour] {
        if (piece && piece->count() >= 2) {
            piece->m_style.setColor(colourOf(colour), 255);
            addElement(piece);
        } else {
            delete piece;
        }
        piece = nullptr;
    };
    const long samples = long(std::ceil((high - low) / step));
    for (long i = 0; i <= samples; ++i) {
        const double input = std::min(high, low + double(i) * step);
        double output = 0;
        const bool defined = f.evaluateAt(input, output, letter) && std::isfinite(output) && output >= otherLow &&
                             output <= otherHigh;
        if (!defined) {
            finishPiece();
            continue;
        }
        if (!piece)
            piece = new MSimplePolyLine(getName() + " function");
        piece->addPoint(convertToRidorevaCoordinates(swapped ? MPoint(output, input) : MPoint(input, output)));
    }
    finishPiece();
}

bool MRidorevaGraph::pairToPoint(const MOrderedPair& pair, bool swapped, MPoint& out) const
{
    double x = 0;
    double y = 0;
    if (!pair.m_x.asDecimal(x, 0, 0) || !pair.m_y.asDecimal(y, 0, 0) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    out = convertToRidorevaCoordinates(swapped ? MPoint(y, x) : MPoint(x, y));
    return true;
}

MPointElement* MRidorevaGraph::addGraphElement(const MOrderedPair& pair, bool swapped)
{
    MPoint at;
    if (!pairToPoint(pair, swapped, at))
        return nullptr;
    auto* point = new MPointElement(at, getName() + " point");
    point->m_style.setThickness(pointDiameter);
    addElement(point);
    return point;
}

void MRidorevaGraph::addOpenDot(const MOrderedPair& pair, unsigned colour, bool swapped)
{
    MPoint at;
    if (!pairToPoint(pair, swapped, at))
        return;
    auto* dot = new MSimpleCircle(at, openDotRadius, getName() + " open dot");
    dot->m_style.setColor(colourOf(colour), 255);
    addElement(dot);
}
