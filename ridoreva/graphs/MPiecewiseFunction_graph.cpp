// Piecewise functions drawn on a coordinate plane: each piece over its part of the window, with open dots
// at excluded ends and filled points at included ones.

#include "math/objects/MPiecewiseFunction.h"

#include "math/engine/MExpression.h"
#include "math/engine/MTerm.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MRealInterval.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <cmath>
#include <memory>

namespace {

constexpr double plotStep = 0.01;
// These codes are compared with the result of getRelationCode and must stay equal to the values it
// returns.
constexpr int lessThan = 40;
constexpr int greaterThan = 50;
constexpr int atMost = 60;
constexpr int atLeast = 70;
constexpr int notEqual = 100;

// evaluateFunctionAt returns these as a plain int, and the switches below depend on the
// distinction between a hole and a defined point.
enum PointKind
{
    noPoint = 0,
    hole = 1,
    defined = 2
};

// Rejects infinities and NaN as well as expressions without a decimal value, so bounds that pass
// can be compared with the window.
bool decimalOf(const MExpression& e, double& out)
{
    return e.asDecimal(out, 0, 0) && std::isfinite(out);
}

// A copy with the lone variable on the left; false when neither side is one.
bool variableOnLeft(const MInequality& inequality, MInequality& out)
{
    out = inequality;
    if (out.m_left.isLoneVariable(0, 0))
        return true;
    if (!out.m_right.isLoneVariable(0, 0))
        return false;
    // 3 > x has to become x < 3: callers read the relation code and the bound from the turned
    // copy, not from the original condition.
    out.flipInequality();
    return true;
}

void addPointTo(MMathSet& set, const MPoint& point)
{
    set.addObject(MMathObject(MOrderedPair(point)));
}

// The end point at a: a hole goes to the open points, a defined point to closed or open as the end is
// included; false when there is no point.
bool addEnd(const MExpression& f, const MExpression& a, bool included, MMathSet& open, MMathSet& closed)
{
    MPoint point;
    switch (evaluateFunctionAt(f, a, point)) {
    case hole:
        addPointTo(open, point);
        return true;
    case defined:
        addPointTo(included ? closed : open, point);
        return true;
    default:
        return false;
    }
}

// Draws f over the part of the window that one inequality allows and records the dot at its bound.
// The dots aren't drawn here, because a neighbouring piece may still cancel them.
bool addInequalitySection(MRidorevaGraph* graph, const MExpression& f, const MInequality& condition,
                          MMathSet& open, MMathSet& closed, unsigned colour, bool swapped)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    MInequality inequality;
    if (!variableOnLeft(condition, inequality))
        return false;
    const int relation = inequality.getRelationCode();
    const int notSwapped = swapped ? 0 : 1;
    switch (relation) {
    case lessThan:
    case greaterThan:
    case atMost:
    case atLeast: {
        double c = 0;
        if (!decimalOf(inequality.m_right, c))
            return false;
        // The interval starts as the full window and the bound replaces one end. In a window from
        // -10 to 10, x < 3 gives -10 to 3 with an open dot at 3.
        MRealInterval domain(xMin, 1, xMax, 1);
        if (relation == lessThan || relation == atMost) {
            domain.high = c;
            // The piece lies outside the window: nothing is drawn and no dot recorded, yet this
            // counts as handled. The same test is made for the right edge below.
            if (xMin >= c)
                return true;
        } else {
            domain.low = c;
            if (c >= xMax)
                return true;
        }
        graph->addGraphElement(f, colour, colour, notSwapped, 1, 1, 0, plotStep, &domain);
        // The curve is already on the graph here, so false means only that the bound has no point
        // to mark, as at an asymptote.
        return addEnd(f, inequality.m_right, relation == atMost || relation == atLeast, open, closed);
    }
    case notEqual: {
        // The curve is drawn without a limiting interval, and the excluded value is marked by an
        // open dot whether f is defined there or merely has a hole. For x + 2 with x not equal to
        // 1 the dot is at (1, 3).
        graph->addGraphElement(f, colour, colour, notSwapped, 1, 1, 0, plotStep, nullptr);
        MPoint point;
        if (evaluateFunctionAt(f, inequality.m_right, point) == noPoint)
            return false;
        addPointTo(open, point);
        return true;
    }
    default:
        return false;
    }
}

// Draws f between two bounds joined by "and". The halves may come in either order, and each may
// have its variable on either side.
bool addConjunctionSection(MRidorevaGraph* graph, const MExpression& f, const MCompoundInequality& compound,
                           MMathSet& open, MMathSet& closed, unsigned colour, bool swapped)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    MInequality lower;
    MInequality upper;
    if (!variableOnLeft(compound.m_first, lower) || !variableOnLeft(compound.m_second, upper))
        return false;
    // For x < 5 and x > 1 the halves change places, so lower holds x > 1. The check after the swap
    // turns away pairs that point the same way, such as x > 1 and x > 3.
    if (!lower.hasAnyGreaterThan())
        std::swap(lower, upper);
    if (!lower.hasAnyGreaterThan() || !upper.hasAnyLessThan())
        return false;
    double lo = 0;
    double hi = 0;
    // Equal or crossed bounds leave no stretch to plot, so even 1 <= x <= 1 is refused here.
    if (!decimalOf(lower.m_right, lo) || !decimalOf(upper.m_right, hi) || lo >= hi)
        return false;
    if (hi < xMin || lo > xMax)
        return true;
    // Only the plotted stretch is cut to the window: bounds -20 and 4 in a window from -10 to 10
    // plot from -10 to 4. The end points below are evaluated at the original bounds.
    MRealInterval domain(std::max(lo, double(xMin)), 0, std::min(hi, double(xMax)), 0);
    graph->addGraphElement(f, colour, colour, swapped ? 0 : 1, 1, 1, 0, plotStep, &domain);
    MPoint point;
    for (const MInequality* end : {&lower, &upper}) {
        // Each end is judged by its own relation, so 1 <= x < 4 yields a filled point at 1 and an
        // open one at 4. An end without a point is passed over and doesn't make the section fail.
        switch (evaluateFunctionAt(f, end->m_right, point)) {
        case hole:
            addPointTo(open, point);
            break;
        case defined:
            addPointTo(end->hasAnyEqualTo() ? closed : open, point);
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

// Classifies f at a and gives the point to mark. The point is written only for a defined value or
// a hole, so callers must check the result before using it.
int evaluateFunctionAt(MExpression f, MExpression a, MPoint& point)
{
    double x = 0;
    if (!decimalOf(a, x))
        return noPoint;
    double y = 0;
    if (f.evaluateAt(x, y, 0) && std::isfinite(y)) {
        point = MPoint(x, y);
        return defined;
    }
    // Undefined at a: a hole when the simplified function is defined there (the common factor cancels),
    // no point at an asymptote or outside the domain.
    MExpression simplified(f);
    // (x^2 - 1)/(x - 1) has no value at 1, but its simplified form x + 1 gives 2, hence a hole at
    // (1, 2). 1/x at 0 has nothing to cancel and stays without a point.
    simplified.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (!simplified.evaluateAt(x, y, 0) || !std::isfinite(y))
        return noPoint;
    point = MPoint(x, y);
    return hole;
}

// Dispatches one piece by the type of its condition. Both sets are emptied first, so afterwards
// they hold the dots of this piece alone; a condition that isn't exactly one object is refused.
bool MPiecewiseFunction::addSection(MRidorevaGraph* graph, const MExpression& f, const MMathList& condition,
                                    MMathSet& open, MMathSet& closed, unsigned colour, bool swapped)
{
    open.removeAll();
    closed.removeAll();
    const MMathObject* object = condition.count() == 1 ? condition[0] : nullptr;
    if (!graph || !object || !object->getObject())
        return false;
    switch (object->getType()) {
    case MMathObject::equationType: {
        // A condition such as x = 3 yields one included point and no curve. The variable must be
        // on the left here; unlike inequalities, equations aren't turned round.
        const auto* equation = static_cast<const MEquation*>(object->getObject());
        if (!equation->m_left.isLoneVariable(0, 0))
            return false;
        return addEnd(f, equation->m_right, true, open, closed);
    }
    case MMathObject::inequalityType:
        return addInequalitySection(graph, f, *static_cast<const MInequality*>(object->getObject()), open, closed,
                                    colour, swapped);
    case MMathObject::compoundInequalityType: {
        const auto* compound = static_cast<const MCompoundInequality*>(object->getObject());
        if (compound->m_junction == MCompoundInequality::disjunction) {
            // The two halves of an "or" are drawn independently and their results ignored, so a
            // half that can't be drawn doesn't stop the other.
            for (const MInequality* part : {&compound->m_first, &compound->m_second}) {
                MMathSet partOpen;
                MMathSet partClosed;
                addInequalitySection(graph, f, *part, partOpen, partClosed, colour, swapped);
                open += partOpen;
                closed += partClosed;
            }
            return true;
        }
        if (compound->m_junction == MCompoundInequality::conjunction)
            return addConjunctionSection(graph, f, *compound, open, closed, colour, swapped);
        return false;
    }
    default:
        return false;
    }
}

// Collects the dots of all pieces before drawing any, because whether an end stays open depends on
// the other pieces. The curves themselves go onto the graph during the first loop.
void MPiecewiseFunction::drawOnGraph(MRidorevaGraph* graph, unsigned colour, bool swapped) const
{
    if (!graph)
        return;
    MMathSet open;
    MMathSet closed;
    for (int i = 0; i < count(); ++i) {
        MMathSet pieceOpen;
        MMathSet pieceClosed;
        // The result is dropped on purpose of the loop: a piece that fails adds what it could, and
        // the remaining pieces are still drawn.
        addSection(graph, *getFunction(i), *getCondition(i), pieceOpen, pieceClosed, colour, swapped);
        open += pieceOpen;
        closed += pieceClosed;
    }
    // An end that one piece includes and another excludes is no hole; where the pieces also meet, no
    // point is marked at all.
    const MMathSet both = intersect(open, closed);
    const MExpression x(MTerm('x', 1));
    for (int i = 0; i < both.count(); ++i) {
        const MMathObject* member = both.getObject(i);
        // Take x^2 for x < 1 and 2x - 1 for x >= 1: both give (1, 1), so the open dot goes, and
        // the filled one too if the function is continuous there. With x + 3 on the left the open
        // dot is at (1, 4), a different point, and both marks remain.
        open.deleteObjectSafe(*member);
        if (member->getType() != MMathObject::orderedPairType)
            continue;
        const auto* pair = static_cast<const MOrderedPair*>(member->getObject());
        if (continuousAt(pair->m_x, x))
            closed.deleteObjectSafe(*member);
    }
    for (int i = 0; i < open.count(); ++i) {
        const MMathObject* member = open.getObject(i);
        if (member->getType() == MMathObject::orderedPairType)
            graph->addOpenDot(*static_cast<const MOrderedPair*>(member->getObject()), colour, swapped);
    }
    for (int i = 0; i < closed.count(); ++i) {
        const MMathObject* member = closed.getObject(i);
        if (member->getType() != MMathObject::orderedPairType)
            continue;
        // The returned element is checked for null before it is coloured. The mask keeps the low
        // 24 bits of the colour, and 255 is passed separately.
        if (MPointElement* point =
                graph->addGraphElement(*static_cast<const MOrderedPair*>(member->getObject()), swapped))
            point->m_style.setColor(int(colour & 0xFFFFFF), 255);
    }
}

// Builds a new graph for the function and hands it to the caller, who owns it. The axes aren't
// swapped on this path.
MRidorevaGraph* MPiecewiseFunction::drawOnGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                                                int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                                                unsigned colour) const
{
    auto* graph = new MRidorevaGraph(xMin, xMax, yMin, yMax, height, width, labelAxes, drawGrid, squareAspectRatio,
                                     labelScale, CString(), 1, 1, 0);
    drawOnGraph(graph, colour, false);
    return graph;
}

// Shorthand for a square picture centred on the origin: n = 10 gives -10 to 10 on both axes, and
// size serves as both height and width.
MRidorevaGraph* MPiecewiseFunction::drawOnGraph(int n, double size, unsigned colour) const
{
    return drawOnGraph(-n, n, -n, n, size, size, 1, 1, 1, 1, colour);
}
