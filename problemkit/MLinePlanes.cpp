/*
 * Builds a coordinate plane, adds one line to it and then colours what was drawn, returning the
 * plane to the caller.
 */
#include "problemkit/MLinePlanes.h"

#include "ridoreva/elements/MShape.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

MRidorevaGraph* createLinePlane(const MLinearEquation& line, double height, double width, unsigned int colour,
                                int xMin, int xMax, int yMin, int yMax, int labelAxes, int drawGrid,
                                int squareAspectRatio, int labelScale, const CString& name)
{
    auto* plane = new MRidorevaGraph(xMin, xMax, yMin, yMax, height, width, labelAxes, drawGrid,
                                     squareAspectRatio, labelScale, name, 1, 1, 0);
    MRidorevaElement* drawn = plane->addGraphElement(line, colour, 0.01, nullptr);
    // A composite shape hands the colour down to its parts; a plain element is recoloured directly
    // with its own alpha put back. Nothing is coloured if no element came back.
    if (auto* shape = dynamic_cast<MShape*>(drawn))
        shape->passDownColor(colour, nullptr, 1);
    else if (drawn)
        drawn->m_style.setColor(int(colour), drawn->m_style.getColor().alpha());
    return plane;
}
