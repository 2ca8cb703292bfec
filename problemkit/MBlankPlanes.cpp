/*
 * Keeps up to maxKept finished planes, finds one by comparing looks, and returns a fresh copy of
 * it, drawing and measuring the plane first when no kept one matches.
 */
#include "problemkit/MBlankPlanes.h"

#include "core/CPoint.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <algorithm>

// A field added to Look must be compared here too, or planes that differ in it would share one
// drawing. The doubles are compared exactly; a tiny difference merely costs another drawing.
bool MBlankPlanes::Look::operator==(const Look& other) const
{
    return xMin == other.xMin && xMax == other.xMax && yMin == other.yMin && yMax == other.yMax &&
           height == other.height && width == other.width && labelAxes == other.labelAxes &&
           drawGrid == other.drawGrid && squareAspectRatio == other.squareAspectRatio &&
           labelScale == other.labelScale && name == other.name && xUnits == other.xUnits &&
           yUnits == other.yUnits && noFractionalGridlines == other.noFractionalGridlines;
}

MBlankPlanes::MBlankPlanes() = default;

MBlankPlanes::~MBlankPlanes() = default;

MRidorevaGraph* MBlankPlanes::make(const Look& look, Measured measured)
{
    auto kept = std::find_if(m_drawn.begin(), m_drawn.end(), [&](const Drawn& d) { return d.look == look; });
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (kept == m_drawn.end()) {
        // Planes are appended as they are drawn and a hit does not move them, so the front is the
        // one drawn longest ago, however often it was used.
        if (m_drawn.size() >= maxKept)
            m_drawn.erase(m_drawn.begin());
        auto plane = std::make_unique<MRidorevaGraph>(look.xMin, look.xMax, look.yMin, look.yMax, look.height,
                                                      look.width, look.labelAxes, look.drawGrid,
                                                      look.squareAspectRatio, look.labelScale, look.name,
                                                      look.xUnits, look.yUnits, look.noFractionalGridlines);
        // Copies keep the measures their labels hold: the numbers and axis names are typeset once here,
        // not again in every copy.
        plane->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
        m_drawn.push_back({look, std::move(plane), false});
        kept = m_drawn.end() - 1;
    }
    // Ink is measured on the kept plane the first time it is asked for, even if the plane was
    // drawn earlier for sizes alone.
    if (measured == Measured::sizesAndInk && !kept->inked) {
        kept->plane->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1);
        kept->inked = true;
    }
    return new MRidorevaGraph(*kept->plane);
}
