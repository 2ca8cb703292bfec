// The conventional marks of school geometry appended to a shape: arrowheads, ticks, angle arcs, right-angle
// brackets, construction arcs and points, holding points, and a grid for looking at a figure.

#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <algorithm>

namespace {

// Arrowheads: black, filled, square caps and miter joins.
MElementStyle arrowheadStyle()
{
    return MElementStyle(0x000000u, 10, 0x2100);
}

// Builds the polygon on the heap without attaching it to a shape, so each caller has to pass the
// result to addElement.
MSimplePolygon* filledPolygon(const std::vector<MPoint>& points, const CString& name)
{
    auto* polygon = new MSimplePolygon(1, name);
    polygon->m_points = points;
    polygon->m_style = arrowheadStyle();
    return polygon;
}

} // namespace

// The back edge is concave. With size 1 the notch sits 64 units behind the tip, while the barbs
// reach about 88 units back and 31 to either side. Only the heading of direction counts, as it is
// reduced to a unit vector. The shape keeps the polygon among its children, where methods such as
// deleteElementSafe delete it, so the returned pointer is for adjustments and not for the caller
// to free.
MSimplePolygon* MShape::addFancyArrowhead(MPoint tip, MVector direction, double size, CString name)
{
    const MVector u = direction.asUnitVector();
    const MPoint wing1 = tip + u.rotate(164) * (55 * size);
    const MPoint barb1 = wing1 + u.rotate(156) * (38 * size);
    const MPoint notch = tip - u * (64 * size);
    const MPoint wing2 = tip + u.rotate(-164) * (55 * size);
    const MPoint barb2 = wing2 + u.rotate(-156) * (38 * size);
    auto* arrowhead = filledPolygon({tip, wing2, barb2, notch, barb1, wing1}, name);
    addElement(arrowhead);
    return arrowhead;
}

MSimplePolygon* MShape::addSimpleArrowhead(MPoint tip, MVector direction, double size, CString name)
{
    const MVector u = direction.asUnitVector();
    const MPoint wing1 = tip + u.rotate(145) * (70 * size);
    // 215 degrees is the mirror of 145 about the axis, so the triangle is symmetric: about 57
    // units long and 80 wide at size 1.
    const MPoint wing2 = tip + u.rotate(215) * (70 * size);
    auto* arrowhead = filledPolygon({tip, wing2, wing1}, name);
    addElement(arrowhead);
    return arrowhead;
}

// Direction is that of the line being marked. The tick crosses it at right angles and extends 65 *
// size to both sides of centre.
MSimpleLineSegment* MShape::addTickMark(MPoint centre, MVector direction, double size, CString name)
{
    const MVector across = direction.rotate(90).asUnitVector() * (65 * size);
    auto* tick = new MSimpleLineSegment(centre + across, centre - across, name);
    addElement(tick);
    return tick;
}

double MShape::addAngleArcs(int count, MPoint a, MPoint vertex, MPoint c, double radius, int reflex,
                            double scale, CString name, unsigned int colour)
{
    if (count < 1)
        return 0;
    // Serves as a pattern on the stack: each ring is a heap copy of it, and the radius of 20 is
    // replaced in every copy.
    MSimpleArc arc(vertex, 20, MVector(vertex, a).getAngle(), MVector(vertex, c).getAngle(), name, 0);
    arc.m_style.setColor(int(colour), 255);
    const double sweep = arc.m_endAngle - arc.m_startAngle;
    // The two rays bound two arcs, and this picks the one asked for. It has to come before the
    // radius is chosen, which depends on the final sweep. A sweep of exactly 180 is left as it is.
    if (reflex ? sweep < 180 : sweep > 180)
        arc.swapStartAndEnd();
    // A positive radius is used as given, without scale; zero or less asks for one derived from
    // the sweep.
    const double outer = radius > 0 ? radius : getAngleArcRadius(arc.m_endAngle - arc.m_startAngle) * scale;
    // The cap by outer / (count + 1) keeps the innermost radius above zero. With outer 300 and
    // count 3 the spacing is 75 and the radii are 150, 225 and 300; with outer 600 and count 2 it
    // stays at 90, giving 510 and 600.
    const double spacing = std::min(90.0, outer / (count + 1));
    for (int i = 1; i <= count; ++i) {
        auto* ring = new MSimpleArc(arc);
        ring->m_radius = outer - (count - i) * spacing;
        if (count > 1) {
            CString ringName;
            ringName.Format("%s %i", static_cast<const char*>(name), i);
            ring->setName(ringName);
        }
        addElement(ring);
    }
    return outer;
}

double MShape::addAngleArcs(int count, const MAngle& angle, double radius, double scale, CString name,
                            unsigned int colour)
{
    return addAngleArcs(count, angle.pointOnRay1, angle.vertex, angle.pointOnRay2, radius, angle.reflex,
                        scale, name, colour);
}

MShape* MShape::addRightAngleBracket(MPoint a, MPoint vertex, MPoint c, double size, unsigned int colour,
                                     CString name)
{
    const MVector leg1 = MVector(vertex, a).asUnitVector() * (140 * size);
    const MVector leg2 = MVector(vertex, c).asUnitVector() * (140 * size);
    // Completes the parallelogram on the two legs, which is a square only if the rays are
    // perpendicular; the angle is not checked here.
    const MPoint corner = vertex + leg1 + leg2;
    auto* bracket = new MShape(name);
    bracket->addElement(new MSimpleLineSegment(vertex + leg1, corner, name + " Part 1"));
    bracket->addElement(new MSimpleLineSegment(vertex + leg2, corner, name + " Part 2"));
    bracket->m_style.setColor(int(colour), 255);
    // Has to follow both addElement calls, since the colour is set on the bracket and reaches the
    // segments from there.
    bracket->passDownStyle();
    addElement(bracket);
    return bracket;
}

MShape* MShape::addRightAngleBracket(const MAngle& angle, double size, unsigned int colour, CString name)
{
    return addRightAngleBracket(angle.pointOnRay1, angle.vertex, angle.pointOnRay2, size, colour, name);
}

MSimpleArc* MShape::addConstructionArc(const MPoint& centre, const MPoint& through, CString name)
{
    const MVector v(centre, through);
    // Separate statements fix the order of the two random draws; as arguments of one call their
    // order would be unspecified.
    const int before = getRand(6, 8, 0);
    const int after = getRand(-8, -6, 0);
    auto* arc =
        new MSimpleArc(centre, v.norm(), v.rotate(before).getAngle(), v.rotate(after).getAngle(), name, 1);
    arc->m_style = MElementStyle::arcElement();
    addElement(arc);
    return arc;
}

MPointElement* MShape::addConstructionPoint(const MPoint& point)
{
    auto* dot = new MPointElement(point, CString());
    dot->m_style.setThickness(60);
    addElement(dot);
    return dot;
}

MPointElement* MShape::addHoldingPoint(MPoint point, unsigned int colour)
{
    auto* dot = new MPointElement(point, CString());
    dot->m_style.scaleThickness(0.01);
    dot->m_style.setColor(int(colour), 255);
    addElement(dot);
    return dot;
}

MShape* MShape::addDebugGrid(int step, int behind)
{
    if (step <= 0)
        return nullptr;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // Measured before the grid is attached, so the grid does not count itself. A second call does
    // measure the first grid and comes out larger.
    getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
    // Division truncates toward zero, so two extra steps leave at least one whole step of margin:
    // with step 100, a minX of -250 gives -400. Clamping to 0 keeps the origin inside, and the
    // bounds are multiples of step, so the loops land exactly on 0 and can leave it to the axes.
    const long long x0 = (std::min(minX, 0) / step - 2) * (long long)step;
    const long long x1 = (std::max(maxX, 0) / step + 2) * (long long)step;
    const long long y0 = (std::min(minY, 0) / step - 2) * (long long)step;
    const long long y1 = (std::max(maxY, 0) / step + 2) * (long long)step;
    auto* grid = new MShape("Debug Grid");
    const MElementStyle lineStyle(0xD2D2D2u, 10, 256);
    const MElementStyle axisStyle(0xB4B4B4u, 20, 256);
    auto addLine = [grid](double xa, double ya, double xb, double yb, const MElementStyle& style,
                          bool front) {
        auto* line = new MSimpleLineSegment(xa, ya, xb, yb, CString());
        line->m_style = style;
        // Front means the start of the child list, so the axes come before the grid lines in
        // drawing order.
        if (front)
            grid->insertElement(0, line);
        else
            grid->addElement(line);
    };
    for (long long y = y0; y <= y1; y += step) {
        if (y != 0)
            addLine(double(x0), double(y), double(x1), double(y), lineStyle, false);
    }
    for (long long x = x0; x <= x1; x += step) {
        if (x != 0)
            addLine(double(x), double(y0), double(x), double(y1), lineStyle, false);
    }
    addLine(0, double(y0), 0, double(y1), axisStyle, true);
    addLine(double(x0), 0, double(x1), 0, axisStyle, true);
    if (behind)
        insertElement(0, grid);
    else
        addElement(grid);
    return grid;
}

// The parameters come as y, then x, the reverse of the MPoint built from them.
MShape::MShape(const MExpression& expression, int y, int x)
    : MShape(CString())
{
    addElement(new MLabel(MMathObject(expression, 0), MPoint(0, 0), 33, CString()));
    addHoldingPoint(MPoint(x, y), 0xFFFFFF);
    // The width is read once the label and the holding point are in place, so both can affect the
    // length of the rule.
    auto* rule = new MSimpleLineSegment(MPoint(0, 0), MPoint(getSize().cx, 0), CString());
    rule->m_style.setColor(0x00AA00, 255);
    addElement(rule);
}
