// Math objects on the plane: what to draw is chosen by the object's type.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/graphs/MLinearEquation.h"

#include <cmath>
#include <memory>

namespace {

// Turns math objects into graph elements by reducing each to something the plane can already draw.
// A typed object is unpacked by its type and sent on as a curve, an inequality, a dot or a copied
// figure, and the shape that comes back gets the requested colour and thickness. A set is drawn by
// passing its members one at a time through that same path. Pairs and linear equations are turned
// into plain numbers or a one-variable function first. A null or zero result tells the caller that
// no shape came back.
constexpr double planeObjectStep = 0.01;
constexpr unsigned int planeLineMarkColour = 0xFF0000;

// Whether the side is exactly the one letter and the other side does not hold it.
bool planeSolvedFor(const MBinaryRelation& relation, const char* letter)
{
    // Both conditions matter: y = x + 1 counts as solved for y, while y = y + 1 does not, because
    // its right side is no function of the other letter.
    return relation.m_left == MExpression(letter) && relation.m_right.countVarAppearances(letter[0]) == 0;
}

} // namespace

MShape* MRidorevaGraph::addGraphElement(const MMathObject& object, unsigned int colour, double thicknessFactor)
{
    vnMarkNonEmpty();
    MRidorevaElement* drawn = nullptr;
    // Takes the expression by value, so setting the trig units changes the copy and not the object
    // being drawn.
    auto plot = [&](MExpression f, int orientation) {
        helpSetTrigUnits(f, orientation);
        return addGraphElement(f, colour, colour, orientation, 1, 1, 1, planeObjectStep, nullptr);
    };
    const void* held = object.getObject();
    switch (object.getType()) {
    case MMathObject::expressionType:
        if (held) {
            const MExpression& f = *static_cast<const MExpression*>(held);
            // Orientation 1 runs the input along x and 0 along y, so an expression in y is drawn
            // sideways.
            drawn = plot(f, f.getVar() == 'y' ? 0 : 1);
        }
        break;
    case MMathObject::equationType:
        if (held) {
            const MEquation& e = *static_cast<const MEquation*>(held);
            // For y = g the right side is plotted over x; for x = g it is plotted over y, so x = 3
            // becomes a vertical line. Other equations go to the equation overload.
            if (planeSolvedFor(e, "y") || planeSolvedFor(e, "Y"))
                drawn = plot(e.m_right, 1);
            else if (planeSolvedFor(e, "x") || planeSolvedFor(e, "X"))
                drawn = plot(e.m_right, 0);
            else
                drawn = addGraphElement(MEquation(e));
        }
        break;
    case MMathObject::inequalityType:
        if (held)
            drawn = addGraphElement(*static_cast<const MInequality*>(held), colour, colour, colour, 50, 1, 1, 1,
                                    planeObjectStep);
        break;
    case MMathObject::orderedPairType:
    case MMathObject::orderedNTupleType: {
        MOrderedPair pair;
        if (!held)
            break;
        if (object.getType() == MMathObject::orderedPairType)
            pair = *static_cast<const MOrderedPair*>(held);
        else if (!static_cast<const MOrderedNTuple*>(held)->convertToOrderedPair(pair))
            break;
        // The pair overload has already put the dot on the graph. It is taken off and wrapped in a
        // shape, because the cast below accepts nothing but an MShape.
        if (MPointElement* dot = addGraphElement(pair, false)) {
            removeElement(static_cast<MRidorevaElement*>(dot));
            drawn = addElement(new MShape(dot, CString()));
        }
        break;
    }
    case MMathObject::shapeType:
        if (auto* shape = dynamic_cast<MShape*>(object.getFigure()))
            drawn = addGraphElement(new MShape(*shape));
        break;
    default:
        break;
    }
    auto* result = dynamic_cast<MShape*>(drawn);
    if (!result)
        return nullptr;
    result->passDownColor(colour, nullptr, 1);
    result->scaleThickness(thicknessFactor);
    return result;
}

int MRidorevaGraph::addGraphElement(MMathSet& set, unsigned int colour)
{
    vnMarkNonEmpty();
    int drawn = 0;
    for (int i = 0; i < set.count(); ++i) {
        MMathObject member;
        if (set.getObject(i, member) && addGraphElement(member, colour, 1.0))
            ++drawn;
    }
    return drawn;
}

MPointElement* MRidorevaGraph::addGraphElement(const MOrderedPair& pair, bool swap)
{
    vnMarkNonEmpty();
    MExpression first(pair.m_x);
    MExpression second(pair.m_y);
    // The x axis units govern both coordinates, and they are set on copies.
    const int units = m_xAxisUnits == 3 ? TURADIANS : TUDEGREES;
    first.setTrigUnits(units);
    second.setTrigUnits(units);
    double a = 0, b = 0;
    if (!first.asDecimal(a, 0, 0) || !second.asDecimal(b, 0, 0))
        return nullptr;
    // With swap, the pair (2, 5) lands at (5, 2).
    return addGraphElement(swap ? MPoint(b, a) : MPoint(a, b));
}

MShape* MRidorevaGraph::addOpenDot(MOrderedPair pair, unsigned int colour, bool swap)
{
    vnMarkNonEmpty();
    double a = 0, b = 0;
    if (!pair.m_x.asDecimal(a, 0, 0) || !pair.m_y.asDecimal(b, 0, 0))
        return nullptr;
    return addOpenDot(swap ? MPoint(b, a) : MPoint(a, b), colour);
}

MRidorevaElement* MRidorevaGraph::addGraphElement(const MLinearEquation& line, unsigned int colour, double step,
                                                  MRealInterval* domain)
{
    vnMarkNonEmpty();
    if (line.m_a == 0 && line.m_b == 0)
        return nullptr;
    if (line.m_b != 0) {
        const MExpression rightSide = line.getSlopeInterceptForm(nullptr).m_right;
        return addGraphElement(rightSide, colour, planeLineMarkColour, 1, 0, 0, 0, step, domain);
    }
    // With b zero the line is vertical: a = 2 and c = 6 give the constant 3, plotted over y. A
    // domain then limits y, not x.
    const MExpression constant = MExpression(line.m_c) / MExpression(line.m_a);
    return addGraphElement(constant, colour, planeLineMarkColour, 0, 0, 0, 0, step, domain);
}
