// The graph of a one-variable function on the plane: samples joined into pieces that stop where the
// function is undefined or leaves the window, clipped to the edges, with arrowheads where they leave.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "ridoreva/graphs/MGraphContentScope.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/engine/MFunctionPoints.h"
#include "math/engine/MTerm.h"
#include "math/engine/MVar.h"
#include "math/engine/MVariableList.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MRealInterval.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MSimpleCircle.h"

#include <algorithm>
#include <cmath>

namespace {

// A bracket below the spacing of doubles never shrinks under its tolerance: the halvings stop here.
constexpr int planeMaxEntryHalvings = 64;
// Function kind the plotter looks for in order to leave arrowheads off the pieces.
constexpr int planeGreatestIntegerKind = 38;

// Units from the coarsest to the finest; the finest whose bound (0.9 of the unit) the step is below wins.
const double planePlainUnits[] = {5, 2, 1, 0.5, 1.0 / 3, 0.25, 0.2, 0.1, 1.0 / 12};
const double planeDegreeUnits[] = {360, 180, 90, 60, 45, 30, 15};
const double planePiUnits[] = {2 * MRidorevaGraph::pi, MRidorevaGraph::pi, MRidorevaGraph::pi / 2, MRidorevaGraph::pi / 3, MRidorevaGraph::pi / 4, MRidorevaGraph::pi / 12};

// Whether f is built of sums, products and quotients by nonzero constants of terms with whole
// non-negative powers: defined and continuous everywhere, so that no step of its graph crosses a break and
// the search for one can be left out.
bool planeHasNoBreaks(const MExpression& f)
{
    // The denominator has to be free of variables, break-free itself and evaluate to a finite
    // nonzero number. So x / 4 passes, while 4 / x goes through the search for breaks.
    if (f.type == ETQUOTIENT) {
        const MExpression* numerator = f.children.count() == 2 ? f.children[0] : nullptr;
        const MExpression* denominator = f.children.count() == 2 ? f.children[1] : nullptr;
        double value = 0;
        return numerator && denominator && denominator->countVars(1, 1) == 0 &&
               planeHasNoBreaks(*denominator) && denominator->asDecimal(value, 0, 0) && std::isfinite(value) &&
               !areEqual(value, 0, 4) && planeHasNoBreaks(*numerator);
    }
    if (f.type == ETTERM) {
        if (f.term.isImaginary())
            return false;
        const MVariableList& variables = f.term.getVariables();
        for (int i = 0; i < variables.count(); ++i) {
            const MVar& variable = variables.at(i);
            if (variable.getPower() < 0 || variable.getSubscript())
                return false;
        }
        return true;
    }
    // Any other kind of expression answers false. That costs only time, since the plotter then
    // looks for a break at each step; a wrong true would join the curve across a gap.
    if (f.type != ETSUM && f.type != ETPRODUCT)
        return false;
    for (int i = 0; i < f.children.count(); ++i) {
        if (!f.children[i] || !planeHasNoBreaks(*f.children[i]))
            return false;
    }
    return true;
}

// The last match wins, so the arrays must stay sorted from coarse to fine. With the degree units,
// a step of 20 is below 27 (0.9 of 30) but not below 13.5 (0.9 of 15), so 30 is chosen. A step too
// coarse for the whole list gives 0, which switches snapping off.
template <std::size_t N>
double planeFinestUnitFor(double step, const double (&units)[N])
{
    double chosen = 0;
    for (double unit : units) {
        if (step < 0.9 * unit)
            chosen = unit;
    }
    return chosen;
}

} // namespace

double MRidorevaGraph::snapUnit(double step, int orientation) const
{
    // The units come from the axis the input runs along, which is x for orientation 1 and y for 0.
    switch (orientation ? m_xAxisUnits : m_yAxisUnits) {
    case 1:
        return planeFinestUnitFor(step, planePlainUnits);
    case 2:
        return planeFinestUnitFor(step, planeDegreeUnits);
    case 3:
        return planeFinestUnitFor(step, planePiUnits);
    default:
        return 0;
    }
}

void MRidorevaGraph::snapToMultiple(double& x, double previous, double unit)
{
    // Written as a negation so that a NaN unit is turned away along with zero and negative ones.
    if (!(unit > 0))
        return;
    const double r = roundToNearestMultiple(x, unit);
    // Both comparisons are strict, so a snapped input still moves forward and never passes the
    // plain step. From 0.95 to 1.02 with unit 1/12 the nearest multiple is 1, and x becomes 1. If
    // r could equal previous, the sampling would stand still.
    if (previous < r && r < x)
        x = r;
}

void MRidorevaGraph::getNextInput(double& x, double& previous, double step, int orientation) const
{
    previous = x;
    x += step;
    snapToMultiple(x, previous, snapUnit(step, orientation));
}

void MRidorevaGraph::inputRange(int orientation, MRealInterval* domain, double& low, double& high) const
{
    low = orientation ? m_xMin : m_yMin;
    high = orientation ? m_xMax : m_yMax;
    // Intersects the window with the domain: a window of -10 to 10 and a domain of 0 to 20 give 0
    // to 10. Without overlap low ends up above high, and callers have to cope with that; the
    // plotter returns null then.
    if (domain) {
        low = std::max(low, domain->low);
        high = std::min(high, domain->high);
    }
}

void MRidorevaGraph::helpSetTrigUnits(MExpression& f, int orientation) const
{
    const int units = orientation ? m_xAxisUnits : m_yAxisUnits;
    f.setTrigUnits(units == 3 ? TURADIANS : TUDEGREES);
}

bool MRidorevaGraph::getGraphDeparturePoint(double ax, double ay, double bx, double by, double& outX,
                                            double& outY) const
{
    // The strict tests mean that an end lying exactly on an edge does not count as crossing it.
    // They also keep the divisions below away from zero, since the two ends must differ in the
    // coordinate tested.
    auto opposite = [](double a, double b, double e) { return (a < e && b > e) || (a > e && b < e); };
    // The x edges are tried before the y edges and the first crossing found is returned. With the
    // right edge at 10, going from (9, 3) to (11, 7) gives (10, 5).
    for (double e : {double(m_xMin), double(m_xMax)}) {
        if (opposite(ax, bx, e)) {
            outX = e;
            outY = ay + (e - ax) * (by - ay) / (bx - ax);
            return true;
        }
    }
    for (double e : {double(m_yMax), double(m_yMin)}) {
        if (opposite(ay, by, e)) {
            outX = ax + (e - ay) * (bx - ax) / (by - ay);
            outY = e;
            return true;
        }
    }
    return false;
}

int MRidorevaGraph::refineGraphEntryPoint(MExpression f, double x0, double y0, double& outX, double& outY,
                                          double back, int orientation) const
{
    const double outMin = orientation ? m_yMin : m_xMin;
    const double outMax = orientation ? m_yMax : m_xMax;
    // Bisects the step before x0, the first sample that was both defined and in the window. hi
    // stays on a drawable input and lo on one that is undefined or outside. x0 and y0 are passed
    // by value, which lets the plotter hand in the same variables as outputs.
    double lo = x0 - back;
    double hi = x0;
    double best = x0;
    double bestY = y0;
    // Twenty halvings bring the bracket under a millionth of its first width, so the cap on
    // halvings is not reached in the ordinary case.
    const double tolerance = back / 1000000;
    for (int i = 0; i < planeMaxEntryHalvings && hi - lo >= tolerance; ++i) {
        const double mid = (lo + hi) / 2;
        double value = 0;
        if (!f.evaluateAt(mid, value, 0)) {
            lo = mid;
        } else if (value < outMin || value > outMax) {
            lo = mid;
            // A defined value outside the window replaces an inside one, and later ones replace it
            // as they get closer to the entry. best then lies just beyond the edge, and the
            // crossing can be interpolated below.
            if (mid > best || (outMin <= bestY && bestY <= outMax)) {
                best = mid;
                bestY = value;
            }
        } else {
            hi = mid;
            // Taken when the function starts inside the window. For the square root of x - 0.004
            // with x0 = 0.01 and back = 0.01, best moves to 0.005 and then closes in on 0.004 from
            // above.
            if (mid < best) {
                best = mid;
                bestY = value;
            }
        }
    }
    // No earlier point was found; the outputs keep what the caller had in them.
    if (areEqual(best, x0, 4))
        return 0;
    outX = best;
    outY = bestY;
    const MPoint a = orientation ? MPoint(x0, y0) : MPoint(y0, x0);
    const MPoint b = orientation ? MPoint(best, bestY) : MPoint(bestY, best);
    double cx = 0, cy = 0;
    if (getGraphDeparturePoint(a.x, a.y, b.x, b.y, cx, cy)) {
        // The crossing is in plane coordinates, while the outputs are input and output of the
        // function, so orientation 0 swaps them back.
        outX = orientation ? cx : cy;
        outY = orientation ? cy : cx;
    }
    return 1;
}

MShape* MRidorevaGraph::addOpenDot(MPoint p, unsigned int colour)
{
    vnMarkNonEmpty();
    // The negated form also refuses NaN coordinates.
    if (!(m_xMin <= p.x && p.x <= m_xMax && m_yMin <= p.y && p.y <= m_yMax))
        return nullptr;
    vnAppendContentSentence("an open circle at " + vnGGPoint(p.x, p.y), 1);
    const MPoint at = convertToRidorevaCoordinates(static_cast<const MPoint&>(p));
    auto* shape = new MShape(CString());
    // The fill goes in before the ring, so that it covers the curve underneath while the ring
    // stays visible on top. The finished shape is already on the graph when it is returned; a
    // caller that wants it elsewhere must remove it first.
    auto* fill = new MPointElement(at, CString());
    fill->m_style = MElementStyle(0xFFFEFEu, 80, 0);
    fill->m_style.setColor(0xFFFEFE, 255);
    shape->addElement(fill);
    auto* ring = new MSimpleCircle(at, 40, CString());
    ring->m_style = MElementStyle(colour, 20, 0);
    ring->m_style.setColor(int(colour), 255);
    shape->addElement(ring);
    addElement(shape);
    return shape;
}

MRidorevaElement* MRidorevaGraph::addGraphElement(const MExpression& f, unsigned int curveColour,
                                                  unsigned int markColour, int orientation, int showHoles,
                                                  int showVerticalAsymptotes, int showHorizontalAsymptote,
                                                  double step, MRealInterval* domain)
{
    vnMarkNonEmpty();
    // Written only at depth zero, so a curve drawn as part of a larger figure, such as an
    // inequality, leaves the description to that figure.
    if (m_contentDepth == 0)
        vnAppendContentSentence(vnFunctionSentence(f, orientation, domain, nullptr), 0);
    MGraphContentScope quiet(*this);
    const int n = count();
    MShape* curve =
        graphFunctionLinearInterpolation(f, curveColour, 14, orientation, step, domain, showHoles, markColour);
    // In front of the hole dots the sampling appended, so the dots are drawn over the curve.
    if (curve)
        insertElement(n, curve);
    if (MShape* breaks = getDiscontinuities(f, markColour, orientation, showHoles, showVerticalAsymptotes, domain))
        addElement(breaks);
    if (showHorizontalAsymptote) {
        if (MLineSegment* asymptote = getHorizontalAsymptote(f, markColour, orientation))
            addElement(asymptote);
    }
    // Only the curve is returned. Hole marks and asymptotes are separate elements of the graph,
    // and they may have been added even when this is null.
    return curve;
}

void MRidorevaGraph::helpAddOpenAndClosedHoles(MExpression& f, int orientation, char letter, double x,
                                               double previous, unsigned int colour, int showHoles, int broken,
                                               MPointType leftEnd, MPointType rightEnd, double upper)
{
    // Without a break the end types say nothing about this step, so no mark is drawn.
    if (!showHoles || !broken)
        return;
    auto mark = [&](double input, MPointType type, bool openAllowed) {
        if (type == MPointNone)
            return;
        double output = 0;
        if (!f.evaluateAt(input, output, letter) || !std::isfinite(output))
            return;
        const MPoint p = orientation ? MPoint(input, output) : MPoint(output, input);
        if (!isVisibleOnGraph(p))
            return;
        if (type == MPointOpen) {
            if (openAllowed)
                addOpenDot(p, colour);
        } else if (MPointElement* dot = addGraphElement(p)) {
            dot->m_style.setColor(int(colour), 255);
        }
    };
    // The marks sit at the two samples around the break, not at the break itself. With previous =
    // 0.99 and x = 1, an open left end and a closed right end give an open circle at 0.99 and a
    // dot at 1. An open right end is dropped once x has reached the end of the range, as no curve
    // follows it.
    mark(previous, leftEnd, true);
    mark(x, rightEnd, upper > x);
}

namespace {

// A dashed line across the window with arrowheads at both ends, in drawing units already.
MLineSegment* planeDashedLine(const MPoint& a, const MPoint& b, const CString& name, unsigned int colour)
{
    auto* line = new MLineSegment(a, b, name);
    line->addOutwardArrowAtBothEnds(1.0, 0);
    line->m_style.setThickness(16);
    line->m_style.setColor(int(colour), 255);
    line->m_style.setStyle(1);
    // Comes last, so that the thickness, colour and line style set above are all passed down.
    line->passDownStyle();
    return line;
}

} // namespace

MShape* MRidorevaGraph::getDiscontinuities(MExpression f, unsigned int colour, int orientation, int showHoles,
                                           int showVerticalAsymptotes, MRealInterval* domain)
{
    if ((!showHoles && !showVerticalAsymptotes) || !hasDrawableWindow())
        return nullptr;
    double lo = 0, hi = 0;
    inputRange(orientation, domain, lo, hi);
    MSolutionSet holes;
    MSolutionSet asymptotes;
    // The engine is asked about one unit more on each side of the range; valuesOf then keeps what
    // lies within the range, ends included.
    MRealInterval around(lo - 1, 0, hi + 1, 0);
    if (!f.getDiscontinuities(holes, asymptotes, &around))
        return nullptr;
    // Holes are evaluated on a simplified copy. Where simplifying cancels the factor behind the
    // hole, as in (x^2 - 1) / (x - 1), the copy has a value there: 2 at x = 1, where the open
    // circle goes.
    MExpression g(f);
    g.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    g.prepareForEvaluation();
    const char letter = g.countVars(1, 1) == 1 ? g.getVar() : 'x';

    MShape* result = nullptr;
    // The shape is created with the first mark, so a function without marks yields null and not an
    // empty shape.
    auto adopt = [&](MRidorevaElement* element) {
        if (!result)
            result = new MShape("Discontinuities");
        result->addElement(element);
    };
    // Listed values as decimals within [lo, hi]; the engine's lists are short, the cap guards odd sets.
    auto valuesOf = [&](const MSolutionSet& set) {
        std::vector<double> values;
        for (int i = 0; i < set.count() && i < maxMarksPerCall; ++i) {
            MExpression number;
            double v = 0;
            if (set.getNumber(i, number) && number.asDecimal(v, 0, 0) && std::isfinite(v) && lo <= v && v <= hi)
                values.push_back(v);
        }
        return values;
    };
    if (showVerticalAsymptotes && asymptotes.getMeaning() == MSolutionSet::listed) {
        for (double a : valuesOf(asymptotes)) {
            // The line stands at a fixed input and spans the output range of the window; for
            // orientation 0 that makes it horizontal.
            const MPoint from = orientation ? MPoint(a, m_yMin) : MPoint(m_xMin, a);
            const MPoint to = orientation ? MPoint(a, m_yMax) : MPoint(m_xMax, a);
            adopt(planeDashedLine(convertToRidorevaCoordinates(from), convertToRidorevaCoordinates(to), CString(),
                                  colour));
        }
    }
    if (showHoles && holes.getMeaning() == MSolutionSet::listed) {
        for (double h : valuesOf(holes)) {
            double out = 0;
            MPoint at;
            if (g.evaluateAt(h, out, letter) && std::isfinite(out)) {
                at = MPoint(h, out);
            } else {
                double left = 0, right = 0;
                // When even the simplified form has no value, the hole is placed midway between
                // two close samples. For h = 1 with outputs 1.99 and 2.01 the circle goes to (1,
                // 2). Samples more than 0.5 apart are taken as a jump and get no mark.
                if (!g.evaluateAt(h - 0.01, left, letter) || !g.evaluateAt(h + 0.01, right, letter) ||
                    !std::isfinite(left) || !std::isfinite(right))
                    continue;
                const MPoint a(h - 0.01, left);
                const MPoint b(h + 0.01, right);
                if (std::hypot(b.x - a.x, b.y - a.y) > 0.5)
                    continue;
                at = MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
            }
            // Up to here the point is input first, output second; the swap turns it into plane
            // coordinates.
            if (!orientation)
                at = MPoint(at.y, at.x);
            MShape* dot = addOpenDot(at, colour);
            if (!dot)
                continue;
            // The order matters: the dot leaves the graph, its fill and ring move into the result,
            // and only then is the emptied wrapper deleted. Deleting it earlier would leave the
            // graph or the result with dead elements.
            removeElement(static_cast<MRidorevaElement*>(dot));
            if (!result)
                result = new MShape("Discontinuities");
            result->inheritElements(dot);
            delete dot;
        }
    }
    return result;
}

MLineSegment* MRidorevaGraph::getHorizontalAsymptote(MExpression f, unsigned int colour, int orientation) const
{
    if (!hasDrawableWindow())
        return nullptr;
    MExpression value;
    double c = 0;
    // An answer below 1 is taken as no asymptote, and one that does not evaluate to a finite
    // number cannot be placed.
    if (f.getHorizontalAsymptote(value) < 1 || !value.asDecimal(c, 0, 0) || !std::isfinite(c))
        return nullptr;
    const MPoint from = orientation ? MPoint(m_xMin, c) : MPoint(c, m_yMin);
    const MPoint to = orientation ? MPoint(m_xMax, c) : MPoint(c, m_yMax);
    if (!isVisibleOnGraph(from) || !isVisibleOnGraph(to))
        return nullptr;
    // The line is not added to the graph here; the caller takes it over.
    return planeDashedLine(convertToRidorevaCoordinates(from), convertToRidorevaCoordinates(to),
                           "Horizontal Asymptote", colour);
}

MShape* MRidorevaGraph::graphFunctionLinearInterpolation(MExpression f, unsigned int colour,
                                                         double minStepTwips, int orientation, double step,
                                                         MRealInterval* domain, int showHoles,
                                                         unsigned int holeColour)
{
    if (!hasDrawableWindow())
        return nullptr;
    f.prepareForEvaluation();
    const int variables = f.countVars(1, 1);
    // A constant has no variable and is plotted with the letter x, while two or more variables
    // cannot be drawn as one curve.
    if (variables > 1)
        return nullptr;
    char letter = 'x';
    if (variables == 1) {
        letter = f.getVar();
        if (letter == 0)
            return nullptr;
    }
    double lower = 0, upper = 0;
    inputRange(orientation, domain, lower, upper);
    // Covers a domain outside the window as well as one shrunk to a single point.
    if (!(upper > lower))
        return nullptr;
    const double length = orientation ? m_physicalWidth : m_physicalHeight;
    double s = step > 0 ? step : 0.01;
    // Keeps neighbouring samples at least minStepTwips apart along the input axis. With a range of
    // 20 over a length of 7000 and a minimum of 14, a step of 0.01 is raised to 0.04.
    s = std::max(s, (upper - lower) * minStepTwips / length);
    // One call never takes more samples than the cap, however fine the step asked for.
    s = std::max(s, (upper - lower) / maxPlotSamples);
    // Has to follow the adjustments above, because the unit is picked by the final step.
    const double unit = snapUnit(s, orientation);

    auto pointOf = [orientation](double input, double output) {
        return orientation ? MPoint(input, output) : MPoint(output, input);
    };
    double x = lower;
    double previous = lower;
    double y = 0;
    bool defined = false;
    bool visible = false;
    bool broken = false;
    MPointType leftEnd = MPointNone;
    MPointType rightEnd = MPointNone;
    // What f.evaluateAt checks of the variables once, rather than at every sample.
    const bool readable = variables == 0 || f.hasVarUnsimplified(letter);
    const bool noBreaks = planeHasNoBreaks(f);
    auto evaluate = [&]() {
        defined = readable && f.asDecimal(y, letter, x) && std::isfinite(y);
        visible = defined && isVisibleOnGraph(pointOf(x, y));
    };
    // Moves one sample on and refreshes all the shared state: previous, x, y, defined, visible,
    // broken and the end types. The snap must come before the evaluation, or y would belong to a
    // different input.
    auto advance = [&]() {
        previous = x;
        x += s;
        snapToMultiple(x, previous, unit);
        evaluate();
        broken = !noBreaks && f.isDiscontinuousBetween(previous, x, letter, leftEnd, rightEnd);
    };
    auto markBreak = [&]() {
        helpAddOpenAndClosedHoles(f, orientation, letter, x, previous, holeColour, showHoles, broken, leftEnd,
                                  rightEnd, upper);
    };
    // The margin is 180 drawing units turned into graph units: at 360 drawing units per graph unit
    // it is 0.5. A piece ending within it gets an arrowhead.
    const double marginX = 180 / getXScaleFactorFromGraphToRidoreva();
    const double marginY = 180 / getYScaleFactorFromGraphToRidoreva();
    auto nearEdge = [&](const MPoint& p) {
        return p.x < m_xMin + marginX || p.x > m_xMax - marginX || p.y < m_yMin + marginY ||
               p.y > m_yMax - marginY;
    };
    const bool staircase = f.hasFunction(planeGreatestIntegerKind, 1);

    MShape* curve = nullptr;
    bool lastOk = false;
    bool drewPiece = false;
    MPoint last = pointOf(x, 0);
    // Snapping shortens some steps, so a range can take more samples than the cap alone allows;
    // the extra count leaves room for that and still guarantees that the loops end.
    const int maxSteps = maxPlotSamples + 4096;
    int steps = 0;
    evaluate();
    while (steps < maxSteps) {
        // Skips to the next drawable sample, remembering the one before it. lastOk says whether
        // that one was defined, which decides how the entry point is found.
        while (!(defined && visible) && x < upper && steps < maxSteps) {
            lastOk = defined;
            last = pointOf(x, y);
            advance();
            ++steps;
            if (showHoles && broken)
                markBreak();
        }
        if (x >= upper)
            break;
        // If the sample before was defined but outside, the start is moved back to where the
        // joining segment crosses the edge. If it was undefined, there is nothing to interpolate
        // from, so the first piece bisects for its start. The limit on the search keeps it from
        // going below the lower end of the range.
        if (!areEqual(x, lower, 4)) {
            if (lastOk) {
                const MPoint here = pointOf(x, y);
                double cx = 0, cy = 0;
                if (getGraphDeparturePoint(last.x, last.y, here.x, here.y, cx, cy)) {
                    x = orientation ? cx : cy;
                    y = orientation ? cy : cx;
                }
            } else if (!drewPiece) {
                refineGraphEntryPoint(f, x, y, x, y, std::min(x - lower, s), orientation);
            }
        }
        if (areEqual(x, upper, 4) && !lastOk)
            break;
        if (!curve)
            curve = new MShape("Curve");
        auto* piece = new MPolyLine(CString());
        const MPoint first = pointOf(x, y);
        piece->addPoint(convertToRidorevaCoordinates(first));
        MPoint end = first;
        bool pastUpper = false;
        while (steps < maxSteps) {
            advance();
            ++steps;
            // The sample that ends the piece is not added: joining it would draw a line over a gap
            // or out of the window.
            if (!(defined && visible) || broken)
                break;
            end = pointOf(x, y);
            piece->addPoint(convertToRidorevaCoordinates(static_cast<const MPoint&>(end)));
            if (x > upper) {
                pastUpper = true;
                broken = false;
                break;
            }
        }
        // The curve left through an edge, so the crossing is added as the last point. end moves
        // there too, which is what earns the piece its arrowhead.
        if (defined && !visible && !broken) {
            double cx = 0, cy = 0;
            const MPoint outside = pointOf(x, y);
            if (getGraphDeparturePoint(end.x, end.y, outside.x, outside.y, cx, cy)) {
                end = MPoint(cx, cy);
                piece->addPoint(convertToRidorevaCoordinates(static_cast<const MPoint&>(end)));
            }
        }
        piece->m_style.setThickness(20);
        piece->m_style.setStyle(0);
        piece->passDownStyle();
        // A piece that never got a second point is no line. It is deleted, as nothing owns it yet,
        // and a single dot stands in for it.
        if (piece->count() >= 2) {
            if (!staircase && nearEdge(first))
                piece->addOutwardArrowAtStart(1.0);
            if (!staircase && nearEdge(end))
                piece->addOutwardArrowAtEnd(1.0);
            piece->simplify(179.5);
            curve->addElement(piece);
        } else {
            delete piece;
            if (isVisibleOnGraph(first))
                curve->addElement(new MPointElement(convertToRidorevaCoordinates(first), CString()));
        }
        if (showHoles && broken)
            markBreak();
        drewPiece = true;
        // When a break ended the piece, the next one starts at the current sample. These two lines
        // keep it from being treated as coming out of an undefined stretch.
        lastOk = true;
        last = end;
        if (pastUpper || x >= upper)
            break;
    }
    if (curve)
        curve->passDownColor(colour, nullptr, 1);
    return curve;
}
