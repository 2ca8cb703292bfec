// The number line of a compound inequality's solution: the math value's drawing that needs the graphs.

#include "math/objects/MCompoundInequality.h"

#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MInterval.h"
#include "ridoreva/graphs/MLineGraph.h"

#include <algorithm>
#include <cmath>

namespace {

// The integer part of a value, clamped to what a number line can show.
int integerPart(double value)
{
    // Converting NaN or an infinity to int is undefined, so they become 0. Finite values are cut
    // toward zero, 3.7 to 3 and -3.7 to -3, and clamped before the cast so that it cannot
    // overflow.
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(-MLineGraph::maxRange), double(MLineGraph::maxRange)));
}

double decimalOf(const MExpression& e)
{
    double value = 0;
    e.asDecimal(value, 0, 0);
    return value;
}

} // namespace

bool MCompoundInequality::getSolutionAsGraph(MLineGraph& graph, MMathObject& result) const
{
    // Clearing comes before solving, so a result of an unhandled type returns false with an empty
    // graph.
    graph.deleteAllFeatures();
    solve(result);
    switch (result.getType()) {
    case MMathObject::inequalityType: {
        const auto* inequality = static_cast<const MInequality*>(result.getObject());
        const int v = integerPart(decimalOf(inequality->m_right));
        // Drawn in a statement of its own because the order in which arguments are evaluated is
        // unspecified; this fixes which random number goes to which end. A bound of 5 with draws 3
        // and 2 shows 2 to 7.
        const int below = getRand(2, 4);
        graph.setSize(v - below, v + getRand(2, 4));
        graph.addInterval(MInterval(*inequality));
        return true;
    }
    case MMathObject::equationType: {
        const auto* equation = static_cast<const MEquation*>(result.getObject());
        const double value = decimalOf(equation->m_right);
        const int v = integerPart(value);
        const int below = getRand(2, 4);
        graph.setSize(v - below, v + getRand(2, 4));
        // A single solution is an interval whose two ends coincide and are both included.
        graph.addInterval(MInterval(1, value, value, 1));
        return true;
    }
    case MMathObject::solutionSetType: {
        const auto* set = static_cast<const MSolutionSet*>(result.getObject());
        const int low = getRand(-8, -4);
        graph.setSize(low, getRand(4, 8));
        // Any other meaning leaves the line bare, yet still counts as drawn.
        if (set->getMeaning() == MSolutionSet::allReals)
            graph.addInterval(MInterval(0, -MInterval::infinity, MInterval::infinity, 0));
        return true;
    }
    case MMathObject::compoundInequalityType: {
        const auto* compound = static_cast<const MCompoundInequality*>(result.getObject());
        // In the short form, as in 2 < x < 5, the first bound stands left of the variable;
        // otherwise, as in x > 2, it is on the right.
        const double a =
            decimalOf(compound->canPrintInShortForm() ? compound->m_first.m_left : compound->m_first.m_right);
        const double b = decimalOf(compound->m_second.m_right);
        const bool isOr = compound->m_junction == disjunction;
        const int lowReach = isOr ? getRand(3, 5) : getRand(1, 3);
        const int highReach = isOr ? getRand(3, 5) : getRand(1, 3);
        // The bounds may come in either order, so the window is built from the smaller and the
        // larger: 5 and -2 with reaches of 3 show -5 to 8.
        graph.setSize(std::min(integerPart(a), integerPart(b)) - lowReach,
                      std::max(integerPart(a), integerPart(b)) + highReach);
        const MInterval first(compound->m_first);
        const MInterval second(compound->m_second);
        if (isOr) {
            graph.addInterval(first);
            graph.addInterval(second);
        } else {
            // An "and" draws just the overlap of the two intervals, while an "or" adds each
            // separately.
            graph.addInterval(first && second);
        }
        return true;
    }
    default:
        return false;
    }
}

bool MCompoundInequality::getSolutionAsGraph(MLineGraph& graph) const
{
    MMathObject result;
    return getSolutionAsGraph(graph, result);
}
