/*
 * Redraws two grid points until a distance and direction test passes, moves the second point when
 * the draws run out, and builds a graph showing the segment between such points.
 */
#include "problemkit/MSegmentPlanes.h"

#include "core/VnRandom.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

namespace {

bool acceptable(int x1, int y1, int x2, int y2, bool sharedCoordinate)
{
    // Squared grid distances of 0 and 1 fail; diagonal neighbours give 2 and pass.
    const int squared = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return squared > 1 && (sharedCoordinate || (x1 != x2 && y1 != y2));
}

} // namespace

void drawSegmentPlanePoints(int& x1, int& y1, int& x2, int& y2, bool sharedCoordinate, int maxDraws)
{
    // With maxDraws 0 nothing is drawn and the fallback reads x1 and y1 as passed in, so the
    // caller must have set them.
    for (int draw = 0; draw < maxDraws; ++draw) {
        x1 = getRandom(-5, 5, 0);
        y1 = getRandom(-5, 5, 0);
        x2 = getRandom(-5, 5, 0);
        y2 = getRandom(-5, 5, 0);
        if (acceptable(x1, y1, x2, y2, sharedCoordinate))
            return;
    }
    // Three units along both axes stays inside the window from any start.
    x2 = x1 <= 0 ? x1 + 3 : x1 - 3;
    y2 = y1 <= 0 ? y1 + 3 : y1 - 3;
}

MRidorevaGraph* createSegmentPlane(int x1, int y1, int x2, int y2)
{
    auto* plane = new MRidorevaGraph(-5, 5, -5, 5, 1800, 1800, 1, 1, 1, 1, "", 1, 1, 0);
    plane->addGraphElement(new MPointElement(x1, y1, ""));
    plane->addGraphElement(new MPointElement(x2, y2, ""));
    auto* segment = new MSimpleLineSegment(x1, y1, x2, y2, "");
    segment->m_style.setThickness(24);
    plane->addGraphElement(segment);
    // Stays after the last addGraphElement, so that the plane passed in already holds the dots and
    // the segment.
    plane->moveTickNumbersOffInk(*plane);
    return plane;
}
