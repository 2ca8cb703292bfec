// Putting things on the plane in graph units: elements, points, linear equations, conics and slope fields.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MConicSection.h"

#include <cmath>
#include <vector>

namespace {

// Places elements given in graph units on the plane, and turns linear equations, conics and slope
// fields into elements. The addGraphElement overloads mark the plane as non-empty, convert the
// element in place and add it, so an element must not be passed in twice. Phrases that quote
// coordinates are worded from graph units. Code that builds its marks from converted coordinates
// calls addElement directly, which avoids a second conversion.
constexpr double planeDegreesPerRadian = 57.29577951308232;

// Adds the element and returns it under its own type, so each overload can convert, add and return
// without a cast.
template <class T>
T* planeAdopt(MRidorevaGraph& graph, T* element)
{
    graph.addElement(element);
    return element;
}

} // namespace

MRidorevaElement* MRidorevaGraph::addGraphElement(MLabel* label)
{
    vnMarkNonEmpty();
    if (!label)
        return nullptr;
    // The cast to a const reference selects the conversion that returns a new point; the polygon
    // overload below uses the one that changes its argument. Only the anchor is converted.
    label->m_anchor = convertToRidorevaCoordinates(static_cast<const MPoint&>(label->m_anchor));
    return planeAdopt(*this, label);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MPointElement* dot)
{
    vnMarkNonEmpty();
    if (!dot)
        return nullptr;
    // Must come before the conversion, because the phrase quotes graph coordinates. It is forced,
    // so it is recorded even while m_contentDepth is above zero.
    vnAppendContentSentence("a point at " + vnGGPoint(dot->m_point.x, dot->m_point.y), 1);
    dot->m_point = convertToRidorevaCoordinates(static_cast<const MPoint&>(dot->m_point));
    return planeAdopt(*this, dot);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MSimpleLineSegment* segment)
{
    vnMarkNonEmpty();
    if (!segment)
        return nullptr;
    segment->m_p1 = convertToRidorevaCoordinates(static_cast<const MPoint&>(segment->m_p1));
    segment->m_p2 = convertToRidorevaCoordinates(static_cast<const MPoint&>(segment->m_p2));
    return planeAdopt(*this, segment);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MSimplePolyLine* line)
{
    vnMarkNonEmpty();
    if (!line)
        return nullptr;
    convertToRidorevaCoordinatesFixed(line);
    return planeAdopt(*this, line);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MSimpleArc* arc)
{
    vnMarkNonEmpty();
    if (!arc)
        return nullptr;
    arc->m_center = convertToRidorevaCoordinates(static_cast<const MPoint&>(arc->m_center));
    // The radius is the x coordinate of the converted point (radius, 0), so it follows the x scale
    // alone. That equals the scaled length when graph x = 0 maps to 0.
    arc->m_radius = convertToRidorevaCoordinates(MPoint(arc->m_radius, 0)).x;
    return planeAdopt(*this, arc);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MSimpleCircle* circle)
{
    vnMarkNonEmpty();
    if (!circle)
        return nullptr;
    circle->m_center = convertToRidorevaCoordinates(static_cast<const MPoint&>(circle->m_center));
    circle->m_radius = convertToRidorevaCoordinates(MPoint(circle->m_radius, 0)).x;
    return planeAdopt(*this, circle);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MSimplePolygon* polygon)
{
    vnMarkNonEmpty();
    if (!polygon)
        return nullptr;
    for (MPoint& vertex : polygon->m_points)
        convertToRidorevaCoordinates(vertex);
    return planeAdopt(*this, polygon);
}

// Adds no phrase of its own, so a caller that wants the shape described has to append one, as
// addAxisOfRotation does.
MRidorevaElement* MRidorevaGraph::addGraphElement(MShape* shape)
{
    vnMarkNonEmpty();
    if (!shape)
        return nullptr;
    convertToRidorevaCoordinatesFixed(shape);
    return planeAdopt(*this, shape);
}

MPointElement* MRidorevaGraph::addGraphElement(MPoint p)
{
    vnMarkNonEmpty();
    // A point outside the window is neither drawn nor described, though the plane already counts
    // as non-empty by then.
    if (!isVisibleOnGraph(p))
        return nullptr;
    vnAppendContentSentence("a point at " + vnGGPoint(p.x, p.y), 1);
    auto* dot = new MPointElement(p, CString());
    convertToRidorevaCoordinatesFixed(dot);
    return planeAdopt(*this, dot);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(MConicSection& conic)
{
    vnMarkNonEmpty();
    // The conic draws on a copy, so whatever else its drawing puts on a plane stays off this one.
    MRidorevaGraph scratch(*this);
    MShape* drawn = conic.drawOnGraph(&scratch);
    if (!drawn)
        return nullptr;
    // Detached before scratch is destroyed at the end of this method, so the shape belongs to one
    // plane only when it is added here.
    scratch.removeElement(drawn);
    CString name = conic.getConicSectionName();
    name.MakeLower();
    // Chooses the article by the start of the lowercase name: "an ellipse", but "a " before any
    // other.
    const bool vowel = name.Left(7) == CString("ellipse");
    vnAppendContentSentence(CString(vowel ? "an " : "a ") + name, 0);
    return planeAdopt(*this, drawn);
}

MPointElement* MRidorevaGraph::addGraphElement(CPoint p)
{
    return addGraphElement(MPoint(double(p.x), double(p.y)));
}

// Takes a line in graph units and does the conversion itself, so callers must not convert it
// first. The style is set on the line before passDownStyle hands it on.
MLineSegment* MRidorevaGraph::finishLine(MLineSegment* line)
{
    convertToRidorevaCoordinatesFixed(line);
    line->m_style.setThickness(20);
    line->m_style.setStyle(0);
    line->passDownStyle();
    line->addOutwardArrowAtBothEnds(1, 0);
    return planeAdopt(*this, line);
}

// Draws an equation of degree at most one on each side, in x, y or both. Anything else, or a line
// that does not cross the window, returns null. One variable gives a line across the full window,
// and two give the stretch between two window edges.
MLineSegment* MRidorevaGraph::addGraphElement(MEquation e)
{
    vnMarkNonEmpty();
    const int count = e.countVars(1, 1);
    if (count < 1 || count > 2)
        return nullptr;
    const int leftDegree = e.m_left.getDegree(0, 0);
    const int rightDegree = e.m_right.getDegree(0, 0);
    if (leftDegree < 0 || leftDegree > 1 || rightDegree < 0 || rightDegree > 1)
        return nullptr;
    char letters[8] = {};
    int found = 0;
    e.getVars(found, letters, 1, 1);
    for (char& letter : letters) {
        // Uppercase letters become lowercase by adding 32, so 'X' (88) becomes 'x' (120); zeros
        // are unused slots and stay as they are.
        if (letter != 0 && letter < 'a')
            letter = char(letter + 32);
    }
    if (count == 1) {
        const char letter = letters[0];
        if (letter != 'x' && letter != 'y')
            return nullptr;
        MEquation solved;
        double v = 0;
        // The solved side has to reduce to a number: 2x = 6 gives v = 3, drawn from m_yMin to
        // m_yMax at x = 3.
        if (!e.solveFor(letter, solved, SIQUOTIENTOFSUMS) || !solved.m_right.asDecimal(v, 0, 0))
            return nullptr;
        MLineSegment* line = nullptr;
        if (letter == 'x') {
            if (!(m_xMin <= v && v <= m_xMax))
                return nullptr;
            line = new MLineSegment(v, m_yMin, v, m_yMax, CString());
        } else {
            if (!(m_yMin <= v && v <= m_yMax))
                return nullptr;
            line = new MLineSegment(m_xMin, v, m_xMax, v, CString());
        }
        finishLine(line);
        vnAppendContentSentence(CString(letter == 'x' ? "a vertical line at x = " : "a horizontal line at y = ") +
                                    vnGGNum(v),
                                0);
        return line;
    }
    const bool xy = (letters[0] == 'x' && letters[1] == 'y') || (letters[0] == 'y' && letters[1] == 'x');
    if (!xy)
        return nullptr;
    MEquation forY;
    MEquation forX;
    // Solved both ways because f gives the crossings with the left and right edges and g those
    // with the bottom and top.
    if (!e.solveFor('y', forY, SIQUOTIENTOFSUMS) || !e.solveFor('x', forX, SIQUOTIENTOFSUMS))
        return nullptr;
    const MExpression& f = forY.m_right;
    const MExpression& g = forX.m_right;
    // Each solution must still depend on the other variable, which the edge evaluations below rely
    // on.
    if (f.countVarAppearances('x') == 0 || g.countVarAppearances('y') == 0)
        return nullptr;
    double y1 = 0, y2 = 0, x3 = 0, x4 = 0;
    if (!f.asDecimal(y1, 'x', m_xMin) || !f.asDecimal(y2, 'x', m_xMax) || !g.asDecimal(x3, 'y', m_yMin) ||
        !g.asDecimal(x4, 'y', m_yMax))
        return nullptr;
    // In a window from -10 to 10, y = 2x meets the side edges at (-10, -20) and (10, 20), which
    // are not visible, and the bottom and top at (-5, -10) and (5, 10), which are picked.
    const MPoint p1(m_xMin, y1), p2(m_xMax, y2), p3(x3, m_yMin), p4(x4, m_yMax);
    std::vector<MPoint> picked;
    if (isVisibleOnGraph(p1))
        picked.push_back(p1);
    if (isVisibleOnGraph(p2))
        picked.push_back(p2);
    for (const MPoint& p : {p3, p4}) {
        // A line through a corner meets two edges at one point, as y = x does at (-10, -10), so
        // points equal to p1 or p2 are not taken again.
        if (isVisibleOnGraph(p) && p != p1 && p != p2 && picked.size() < 2)
            picked.push_back(p);
    }
    // Fewer than two distinct points means that the line misses the window or only touches it at a
    // corner.
    if (picked.size() != 2)
        return nullptr;
    // Orders the ends from left to right; for y = -2x the bottom crossing (5, -10) is picked first
    // and has to be swapped.
    if (picked[1].x < picked[0].x)
        std::swap(picked[0], picked[1]);
    MLineSegment* line = finishLine(new MLineSegment(picked[0], picked[1], CString()));
    vnAppendContentSentence(vnFunctionSentence(f, 1, nullptr, nullptr), 0);
    return line;
}

void MRidorevaGraph::addSlopeFieldDots(double dx, double dy)
{
    vnMarkNonEmpty();
    vnAppendContentSentence("a grid of dots marking the lattice points", 0);
    if (!(dx > 0) || !(dy > 0))
        return;
    int added = 0;
    // Counting in whole multiples of dx keeps the lattice aligned with the origin. With m_xMin =
    // -5 and dx = 2 the first column is i = -2, at x = -4. The cap on marks applies to both loops
    // together.
    for (double i = std::trunc(m_xMin / dx); i <= m_xMax / dx && added < maxMarksPerCall; i += 1) {
        for (double j = std::trunc(m_yMin / dy); j <= m_yMax / dy && added < maxMarksPerCall; j += 1) {
            auto* dot = new MSimpleCircle(convertXToRidorevaCoordinates(i * dx),
                                          convertYToRidorevaCoordinates(j * dy), 6, CString());
            dot->m_style = MElementStyle(0u, 12, 0);
            dot->m_style.setColor(0, 255);
            addElement(dot);
            ++added;
        }
    }
}

// Substitutes each lattice point into the slope and draws a short segment at that angle. A zero
// denominator under a nonzero numerator is marked with a dot, provided the expression still passes
// the validity test, and 0/0 is left blank.
void MRidorevaGraph::addSlopeField(const MExpression& slope, const MExpression& xVariable, unsigned int colour,
                                   double dx, double dy, double xLow, double xHigh, double yLow, double yHigh)
{
    vnMarkNonEmpty();
    vnAppendContentSentence("a slope field of short line segments", 0);
    if (!(dx > 0) || !(dy > 0))
        return;
    // Half the segment length, tied to the column spacing: dx = 1 gives 80 and dx = 0.25 gives 40.
    const double h = 80 * std::sqrt(dx);
    int visited = 0;
    for (double i = std::trunc(m_xMin / dx); i <= m_xMax / dx && visited < maxMarksPerCall; i += 1) {
        for (double j = std::trunc(m_yMin / dy); j <= m_yMax / dy && visited < maxMarksPerCall; j += 1) {
            // Counts skipped points as well, so the cap limits the symbolic work and not just the
            // number of marks.
            ++visited;
            const double x = i * dx;
            const double y = j * dy;
            MExpression s(slope);
            s.substitute(xVariable, MExpression(x));
            s.substitute('y', MExpression(y), 0);
            MExpression numerator;
            MExpression denominator(1);
            const MExpression& whole = s;
            // The two parts are copied before s is simplified, while they can still be told apart.
            // For x/y the point (2, 0) gives n = 2 and d = 0, while (0, 0) gives zero for both.
            // Any other expression keeps the denominator 1.
            if (s.getType() == ETQUOTIENT && whole.getChild(0) && whole.getChild(1)) {
                numerator = *whole.getChild(0);
                denominator = *whole.getChild(1);
                numerator.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
                denominator.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            } else {
                numerator = s;
                numerator.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            }
            s.simplifyExpression(SISIMPLEARITHMETIC, nullptr, 0);
            if (!s.isCompletelyValid() || s.isImaginary())
                continue;
            double n = 0, d = 0;
            const bool nZero = numerator.asDecimal(n, 0, 0) && n == 0;
            const bool dZero = denominator.asDecimal(d, 0, 0) && d == 0;
            if (nZero && dZero)
                continue;
            // The limits are exclusive, so a point lying exactly on xLow or yHigh gets no mark.
            if (!(xLow < x && x < xHigh && yLow < y && y < yHigh))
                continue;
            const double X = convertXToRidorevaCoordinates(x);
            const double Y = convertYToRidorevaCoordinates(y);
            MRidorevaElement* mark = nullptr;
            if (dZero) {
                mark = new MSimpleCircle(X, Y, 6, CString());
                mark->m_style = MElementStyle(colour, 12, 0);
            } else {
                double value = 0;
                if (!s.asDecimal(value, 0, 0))
                    continue;
                auto* segment = new MSimpleLineSegment(X - h, Y, X + h, Y, CString());
                // Turning a horizontal segment about its middle gives all segments the same
                // length, however steep. A slope of 1 turns it by 45 degrees.
                segment->rotate(MPoint(X, Y), std::atan(value) * planeDegreesPerRadian);
                segment->m_style = MElementStyle(colour, 20, 0);
                mark = segment;
            }
            // Has to follow the assignments to m_style above, which replace the whole style.
            mark->m_style.setColor(int(colour), 255);
            mark->m_style.setStyle(0);
            addElement(mark);
        }
    }
}
