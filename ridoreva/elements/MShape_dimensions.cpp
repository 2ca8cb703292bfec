// Distances shown with dimension lines, and angles pointed into by an arrow that carries the label.

#include "ridoreva/elements/MShape.h"

#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

namespace {

// How far the dimension line stops short of each end, and how far its extension lines reach across.
constexpr double dimensionInset = 40;
// Measured to each side of the end point, so a whole extension line is 120 long.
constexpr double extensionReach = 60;

} // namespace

MLabel* MShape::labelInsideAngleWithArrow(const MLabel& label, int arcCount, const MAngle& angle,
                                          MVector direction, double length, double distance, int mode,
                                          unsigned int colour, CString name)
{
    // With arcCount 0 no arcs are drawn, but the tip below is still placed by the arc radius.
    if (arcCount > 0)
        addAngleArcs(arcCount, angle, 0, 1, CString(), colour);
    // The tip lies on the bisector, halfway between the vertex and where an arc of that angle
    // would run.
    const MPoint tip =
        angle.vertex + angle.getBisector().asUnitVector() * (getAngleArcRadius(angle.getMeasure()) / 2);
    // The direction leads from the tip out to the tail. The tail is P1, so the label attached
    // there stands at the far end, length away from the tip.
    auto* arrow = new MLineSegment(tip + direction.asUnitVector() * length, tip, CString());
    arrow->addOutwardArrowAtP2(1, 1);
    addElement(arrow);
    return arrow->labelEndpointP1(label, distance, mode, name);
}

MLabel* MShape::labelInsideAngleWithArrow(const MLabel& label, int arcCount, MPoint a, MPoint vertex,
                                          MPoint c, MVector direction, double length, double distance,
                                          int mode, unsigned int colour, CString name, int reflex)
{
    // Builds the angle from its three points, with reflex handed to MAngle, and leaves the drawing
    // to the overload above.
    return labelInsideAngleWithArrow(label, arcCount, MAngle(a, vertex, c, reflex), direction, length,
                                     distance, mode, colour, name);
}

MLabel* MShape::labelDistance(const MLabel& label, MPoint p, MPoint q, unsigned int colour, int side,
                              double t, double offset, int mode)
{
    const MVector u = MVector(p, q).asUnitVector();
    // Both ends are drawn in by 40, so points 500 apart get a line of 420. The points must be more
    // than 80 apart for the line to keep its direction.
    auto* line = new MLineSegment(p + u * dimensionInset, q - u * dimensionInset, CString());
    line->addOutwardArrowAtBothEnds(1, 0);
    // The extension lines cross at p and q themselves, so they mark the true ends although the
    // arrows stop short of them.
    const MVector across = u.rotate(90) * extensionReach;
    line->addElement(new MSimpleLineSegment(p + across, p - across, CString()));
    line->addElement(new MSimpleLineSegment(q + across, q - across, CString()));
    // The colour is passed down after the extension lines have joined the line and before the
    // label exists, so this call reaches the former and not the latter.
    line->passDownColor(colour, nullptr, 1);
    addElement(line);
    return line->labelSide(label, side, t, offset, mode, CString(), 0);
}
