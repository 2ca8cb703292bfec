/*
 * Draws three-dimensional axes as a flat oblique picture and places points, segments and planes in
 * it. createGraph comes first: it sets the three step vectors that turn tick units into picture
 * coordinates, makes the named containers and draws the axes into them. The adding methods then
 * derive an octant from the signs of the coordinates, look up its container by name and add the
 * projected element there. If the container cannot be found, they add nothing.
 */
#include "ridoreva/solids/M3DGraph.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(M3DGraph, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int graph3DMaxTicks = 100;
// The half-axes reach this far beyond the last tick: the double just above 374.
const double graph3DOvershoot = std::nextafter(374.0, 1000.0);

// createGraph adds the containers in this order. They are later found by exactly these texts, so a
// changed name must also change in addAxes or in the "Octant %i" format.
const char* const graph3DContainers[12] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis",
                                           "Octant 6", "Octant 8",      "Octant 5", "+Y-axis",
                                           "+X-axis",  "Octant 2",      "Octant 4", "Octant 1"};

// The octant choice and the plane test share this comparison, so they agree on which coordinates
// count as zero.
bool graph3DZero(double v)
{
    return areEqual(v, 0, 4);
}

void graph3DStyle(MRidorevaElement& element, int lineStyle, int thickness, unsigned int colour)
{
    element.m_style.setStyle(lineStyle);
    element.m_style.setThickness(thickness);
    element.m_style.setColor(int(colour), 255);
}

bool graph3DOnPlane(double x, double y, double z)
{
    // One zero coordinate is enough, so points on an axis and the origin count as well.
    return graph3DZero(x) || graph3DZero(y) || graph3DZero(z);
}

} // namespace

M3DGraph::M3DGraph(const CString& name)
    : MShape(name)
{
}

M3DGraph::M3DGraph(double axisLength, int tickCount, int axisLetters, const CString& name)
    : MShape(name)
{
    createGraph(axisLength, tickCount, axisLetters);
}

M3DGraph::M3DGraph(const M3DGraph& other)
    : MShape(CString())
{
    *this = other;
}

M3DGraph& M3DGraph::operator=(const M3DGraph& other)
{
    if (&other == this)
        return *this;
    MShape::operator=(other);
    m_axisLength = other.m_axisLength;
    m_tickCount = other.m_tickCount;
    m_xStep = other.m_xStep;
    m_yStep = other.m_yStep;
    m_zStep = other.m_zStep;
    return *this;
}

M3DGraph::~M3DGraph() = default;

void M3DGraph::initObject()
{
    // Resets only the scale; elements already added are not touched here.
    m_axisLength = 0;
    m_tickCount = 0;
    m_xStep = MVector();
    m_yStep = MVector();
    m_zStep = MVector();
}

void M3DGraph::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    if (ar.IsStoring()) {
        ar << m_axisLength << static_cast<unsigned int>(m_tickCount);
    } else {
        unsigned int ticks = 0;
        readFigureLength(ar, m_axisLength);
        ar >> ticks;
        // The limit is applied while the value is still unsigned, so a huge stored count becomes
        // 100 and not a negative int.
        m_tickCount = static_cast<int>(std::min<unsigned int>(ticks, graph3DMaxTicks));
    }
    m_xStep.Serialize(ar);
    m_yStep.Serialize(ar);
    m_zStep.Serialize(ar);
}

void M3DGraph::createGraph(double axisLength, int tickCount, int axisLetters)
{
    // Millions of ticks would hang the drawing; a length that is not a number places nothing.
    if (!(axisLength > 0) || !std::isfinite(axisLength) || tickCount <= 0 || tickCount > graph3DMaxTicks)
        return;
    // Reached only with usable arguments, so a rejected call leaves the former graph and its scale
    // as they were.
    removeAll();
    m_axisLength = axisLength;
    m_tickCount = tickCount;
    const double half = axisLength / 2;
    // An axis length of 4000 with 5 ticks gives half = 2000 and a step of 400.
    const double step = half / tickCount;
    m_yStep = MVector(step, 0);
    m_zStep = MVector(0, step);
    // The x axis is drawn slanted and shortened: a y step of 400 gives an x step 260 long.
    m_xStep = m_yStep.rotate(-140) * 0.65;
    // The containers must exist before addAxes, which uses the looked-up pointers without testing
    // them.
    for (const char* name : graph3DContainers)
        addElement(new MShape(CString(name)));
    addAxes(half + graph3DOvershoot, step, axisLetters);
}

void M3DGraph::addAxes(double drawn, double step, int axisLetters)
{
    // The three negative half-axes share one container, while each positive one has its own.
    MShape* negative = container("Negative Axes");
    MShape* plusZ = container("+Z-axis");
    MShape* plusY = container("+Y-axis");
    MShape* plusX = container("+X-axis");
    const MPoint origin(0, 0);
    // Ticks start at k = 1, so the origin has none. Each reaches a quarter of across to both
    // sides: with a step of 400 it is 200 long.
    const auto addTicks = [&](MShape* into, const MVector& along, const MVector& across) {
        for (int k = 1; k <= m_tickCount; ++k) {
            const MPoint centre = origin + along * k;
            auto* tick = new MSimpleLineSegment(centre - across / 4, centre + across / 4, CString());
            graph3DStyle(*tick, 0, 8, 0);
            into->addElement(tick);
        }
    };
    for (int sign : {-1, 1}) {
        auto* zAxis = new MLineSegment(origin, MPoint(0, sign * drawn), CString());
        zAxis->addOutwardArrowAtP2(1.6, 0);
        graph3DStyle(*zAxis, 0, 14, 0);
        // Called after the arrow is added and the style is set, so that there is an arrow and a
        // style to pass down.
        zAxis->passDownStyle();
        MShape* into = sign < 0 ? negative : plusZ;
        into->addElement(zAxis);
        addTicks(into, m_zStep * sign, m_yStep);
    }
    const auto addFlatAxis = [&](MShape* into, const MVector& reach, const MVector& arrow, const MVector& along,
                                 const MVector& across) {
        auto* axis = new MSimpleLineSegment(origin, origin + reach, CString());
        graph3DStyle(*axis, 0, 14, 0);
        into->addElement(axis);
        MSimplePolygon* head = getXYArrowHead(arrow);
        // The head is built at the origin and already skewed, so it only has to be moved to the
        // tip.
        head->translate(reach.x, reach.y);
        into->addElement(head);
        addTicks(into, along, across);
    };
    // drawn is a length at full scale, so it takes the same 0.65 as m_xStep: 2374 becomes 1543.1.
    const MVector xReach = m_xStep.asUnitVector() * (0.65 * drawn);
    // The arrow directions are given in the unskewed xy plane, where y runs to the right and x
    // downwards; hence (0, -1) for +x.
    addFlatAxis(negative, MVector(-drawn, 0), MVector(-1, 0), m_yStep * -1, m_xStep);
    addFlatAxis(plusY, MVector(drawn, 0), MVector(1, 0), m_yStep, m_xStep);
    addFlatAxis(negative, xReach * -1, MVector(0, 1), m_xStep * -1, m_yStep);
    addFlatAxis(plusX, xReach, MVector(0, -1), m_xStep, m_yStep);
    if (!axisLetters)
        return;
    const auto letter = [](const char* text) {
        return MLabel(MMathObject(MFancyText(text, 2, 10, "Times New Roman", 0)), MPoint(0, 0), 68, CString());
    };
    plusZ->labelPoint(letter("z"), MPoint(70, drawn), m_yStep, 0, 40, CString());
    plusY->labelPoint(letter("y"), MPoint(drawn, -50), m_xStep, 0, 40, CString());
    plusX->labelPoint(letter("x"), origin + xReach + MVector(120, 0), m_yStep, 0, 40, CString());
}

MShape* M3DGraph::container(const char* name) const
{
    return dynamic_cast<MShape*>(getElement(CString(name), 1));
}

MSimplePolygon* M3DGraph::getXYArrowHead(const MVector& direction)
{
    MShape holder{CString()};
    MSimplePolygon* head = holder.addFancyArrowhead(MPoint(0, 0), direction, 1.6, CString());
    // An empty polygon stands in for a missing head, so callers can translate and add the result
    // without a null test.
    if (!head)
        return new MSimplePolygon(1, CString());
    // The head must leave the local holder before that goes out of scope; from here on the caller
    // has to place it in a shape.
    holder.removeElement(head);
    head->skewLeftRight(50);
    return head;
}

void M3DGraph::putIntoXYPerspective(MRidorevaElement* element)
{
    if (element)
        element->skewLeftRight(50);
}

int M3DGraph::getOutputOctant(const double& x, const double& y, const double& z)
{
    // Octants 1 to 4 lie above the xy plane with (x, y) signs ++, -+, --, +-, and 5 to 8 repeat
    // that order below it. For example (-2, 3, 0) has z counted as positive and gives 2. The
    // result 0 means undecided.
    const bool zx = graph3DZero(x);
    const bool zy = graph3DZero(y);
    const bool zz = graph3DZero(z);
    if (zx && zy && zz)
        return 1;
    // On an axis the two zero coordinates count as positive, so negative x gives 2, negative y
    // gives 4 and negative z gives 5.
    if (zy && zz)
        return x > 0 ? 1 : x < 0 ? 2 : 0;
    if (zx && zz)
        return y > 0 ? 1 : y < 0 ? 4 : 0;
    if (zx && zy)
        return z > 0 ? 1 : z < 0 ? 5 : 0;
    // On one coordinate plane that coordinate counts as positive.
    const double px = zx ? 1 : x;
    const double py = zy ? 1 : y;
    const double pz = zz ? 1 : z;
    // A value that is not a number would pass the != 0 tests and then be taken as negative below,
    // so it is caught here.
    if (!(px != 0 && py != 0 && pz != 0) || std::isnan(px) || std::isnan(py) || std::isnan(pz))
        return 0;
    if (pz > 0) {
        if (px > 0)
            return py > 0 ? 1 : 4;
        return py > 0 ? 2 : 3;
    }
    if (px > 0)
        return py > 0 ? 5 : 8;
    return py > 0 ? 6 : 7;
}

bool M3DGraph::isOnAxisOrPlane(const double& x, const double& y, const double& z)
{
    return graph3DOnPlane(x, y, z);
}

MShape* M3DGraph::getOutputOctant(int octant, int fallback) const
{
    int n = octant;
    // Only 0 uses the fallback, and an unusable fallback becomes 1. Other numbers outside 1 to 8
    // give null.
    if (n == 0)
        n = fallback >= 1 && fallback <= 8 ? fallback : 1;
    if (n < 1 || n > 8)
        return nullptr;
    CString name;
    name.Format("Octant %i", n);
    return dynamic_cast<MShape*>(getElement(name, 1));
}

MPoint M3DGraph::convertToRidorevaSpace(const double& x, const double& y, const double& z) const
{
    // Coordinates count ticks: with a step of 400, (0, 2, 3) lands at (800, 1200).
    return MPoint(0, 0) + m_xStep * x + m_yStep * y + m_zStep * z;
}

MPointElement* M3DGraph::addPoint(const double& x, const double& y, const double& z, unsigned int colour)
{
    // A point whose octant is undecided goes into octant 1; null comes back only when the
    // container is not found.
    MShape* into = getOutputOctant(getOutputOctant(x, y, z), 1);
    if (!into)
        return nullptr;
    auto* dot = new MPointElement(convertToRidorevaSpace(x, y, z), CString());
    dot->m_style.setThickness(100);
    dot->m_style.setColor(int(colour), 255);
    into->addElement(dot);
    return dot;
}

void M3DGraph::addLineSegment(const double& x1, const double& y1, const double& z1, const double& x2,
                              const double& y2, const double& z2, int arrowAtStart, int arrowAtEnd, int lineStyle,
                              unsigned int colour, int octant)
{
    // An octant from 1 to 8 is taken as given, even if the ends lie elsewhere; any other number
    // has it worked out from the ends.
    int number = octant;
    if (number < 1 || number > 8) {
        const bool onPlane1 = graph3DOnPlane(x1, y1, z1);
        const bool onPlane2 = graph3DOnPlane(x2, y2, z2);
        if (!onPlane1 && !onPlane2) {
            const int first = getOutputOctant(x1, y1, z1);
            const int second = getOutputOctant(x2, y2, z2);
            // A segment between two octants belongs to neither container.
            if (first != 0 && second != 0 && first != second)
                return;
            number = first != 0 ? first : second;
        } else if (!onPlane1) {
            // The end on a plane borders on several octants, so the other end decides.
            number = getOutputOctant(x1, y1, z1);
        } else if (!onPlane2) {
            number = getOutputOctant(x2, y2, z2);
        } else {
            // Each coordinate comes from the start unless it is zero there. From (-3, 0, 0) to (0,
            // -2, 0) this tests (-3, -2, 0) and gives octant 3.
            number = getOutputOctant(graph3DZero(x1) ? x2 : x1, graph3DZero(y1) ? y2 : y1, graph3DZero(z1) ? z2 : z1);
        }
    }
    // An undecided 0 is no valid fallback either, so it ends up in octant 1.
    MShape* into = getOutputOctant(number, number);
    if (!into)
        return;
    const MPoint p1 = convertToRidorevaSpace(x1, y1, z1);
    const MPoint p2 = convertToRidorevaSpace(x2, y2, z2);
    MSimpleLineSegment* segment = into->addElement(MSimpleLineSegment(p1, p2, CString()));
    // The argument was a temporary, so the style is set through the returned pointer to the
    // segment in the container.
    graph3DStyle(*segment, lineStyle, 16, colour);
    // Only a segment parallel to the z axis gets an upright head; all others get one lying in the
    // xy plane.
    const bool alongZ = areEqual(x1, x2, 4) && areEqual(y1, y2, 4);
    const auto addArrow = [&](const MPoint& tip, const MPoint& from, const MVector& flat) {
        MSimplePolygon* head = nullptr;
        if (alongZ) {
            head = into->addFancyArrowhead(tip, MVector(from, tip), 1.6, CString());
        } else {
            head = getXYArrowHead(flat);
            head->translate(tip.x, tip.y);
            into->addElement(head);
        }
        if (head)
            head->m_style.setColor(int(colour), 255);
    };
    if (arrowAtStart)
        addArrow(p1, p2, MVector(y1 - y2, x2 - x1));
    // The change in x and y is turned into the unskewed plane's directions: a segment along +x
    // from 0 to 2 gives (0, -2), the same way as the +X-axis arrow.
    if (arrowAtEnd)
        addArrow(p2, p1, MVector(y2 - y1, x1 - x2));
}

MSimplePolygon* M3DGraph::addPlane(const double& a, const double& b, const double& c, unsigned int colour)
{
    MShape* into = getOutputOctant(getOutputOctant(a, b, c), 1);
    if (!into)
        return nullptr;
    auto* plane = new MSimplePolygon(1, CString());
    // The arguments are the intercepts on the axes, and the triangle joins them. Intercepts (2,
    // -1, 3) put it in octant 4.
    for (const MVector& corner : {m_xStep * a, m_yStep * b, m_zStep * c})
        plane->addPoint(MPoint(0, 0) + corner);
    plane->m_style.setColor(int(colour), 255);
    into->addElement(plane);
    return plane;
}

MPointElement* M3DGraph::addPointWithGuides(const double& x, const double& y, const double& z, int kind,
                                            unsigned int colour)
{
    // Kinds 1 and 3 force their lines into the point's own octant. For (1, 1, -2) that is 5,
    // whereas the lines at z = 0 would choose octant 1 by themselves.
    const int o = getOutputOctant(x, y, z);
    if (kind == 1) {
        addLineSegment(x, 0, 0, x, y, 0, 0, 0, 1, colour, o);
        addLineSegment(0, y, 0, x, y, 0, 0, 0, 1, colour, o);
        addLineSegment(x, y, 0, x, y, z, 0, 0, 1, colour, o);
    } else if (kind == 2) {
        // The last arrow stops short of the dot.
        const double shortBy = z > 0 ? -0.15 : z < 0 ? 0.15 : 0;
        // The path runs along x, then y, then z. With -1 each leg picks its own octant: for (1, 1,
        // -2) the first two go into 1 and the last into 5.
        addLineSegment(0, 0, 0, x, 0, 0, 0, 1, 0, colour, -1);
        addLineSegment(x, 0, 0, x, y, 0, 0, 1, 0, colour, -1);
        addLineSegment(x, y, 0, x, y, z + shortBy, 0, 1, 0, colour, -1);
    } else if (kind == 3) {
        // The box spans from the origin to the point whatever the signs: x = -2 gives lx = -2 and
        // hx = 0.
        const double lx = std::min(x, 0.0), ly = std::min(y, 0.0), lz = std::min(z, 0.0);
        const double hx = std::max(x, 0.0), hy = std::max(y, 0.0), hz = std::max(z, 0.0);
        // The three edges from the low corner have style 1 in any case. The other nine are in
        // style 0, unless the point is on a coordinate plane and the box is flat.
        const int far = graph3DOnPlane(x, y, z) ? 1 : 0;
        const struct
        {
            double a[3];
            double b[3];
            int style;
        } edges[12] = {
            {{lx, ly, lz}, {hx, ly, lz}, 1},  {{lx, ly, lz}, {lx, hy, lz}, 1},  {{lx, ly, lz}, {lx, ly, hz}, 1},
            {{hx, ly, lz}, {hx, hy, lz}, far}, {{hx, ly, lz}, {hx, ly, hz}, far}, {{lx, hy, lz}, {hx, hy, lz}, far},
            {{lx, hy, lz}, {lx, hy, hz}, far}, {{lx, ly, hz}, {hx, ly, hz}, far}, {{lx, ly, hz}, {lx, hy, hz}, far},
            {{hx, hy, hz}, {lx, hy, hz}, far}, {{hx, hy, hz}, {hx, ly, hz}, far}, {{hx, hy, hz}, {hx, hy, lz}, far},
        };
        for (const auto& edge : edges)
            addLineSegment(edge.a[0], edge.a[1], edge.a[2], edge.b[0], edge.b[1], edge.b[2], 0, 0, edge.style, colour,
                           o);
    }
    // The dot is added after its guides, and a kind other than 1, 2 or 3 adds the dot alone.
    return addPoint(x, y, z, colour);
}
