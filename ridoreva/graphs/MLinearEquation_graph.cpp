// The line drawn on a coordinate plane of its own.

#include "ridoreva/graphs/MLinearEquation.h"

#include "ridoreva/graphs/MRidorevaGraph.h"

namespace {

// Colour the line is added with; getGraphEx then passes the caller's colour down to the new
// element.
constexpr unsigned int lineFirstColour = 0xAA0000;
constexpr double lineGraphStep = 0.01;

} // namespace

MRidorevaGraph* MLinearEquation::getGraphEx(double height, double width, unsigned int colour, int xMin, int xMax,
                                            int yMin, int yMax, int labelAxes, int drawGrid,
                                            int squareAspectRatio, int labelScale, CString name) const
{
    auto* graph = new MRidorevaGraph(xMin, xMax, yMin, yMax, height, width, labelAxes, drawGrid,
                                     squareAspectRatio, labelScale, name, 1, 1, 0);
    // The cast gives null both when no element comes back and when it is not an MShape; the colour
    // step is then skipped and the plane is still returned.
    if (auto* drawn = dynamic_cast<MShape*>(graph->addGraphElement(*this, lineFirstColour, lineGraphStep, nullptr)))
        drawn->passDownColor(colour, nullptr, 1);
    return graph;
}
