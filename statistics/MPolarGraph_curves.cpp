/*
 * Turns a polar function r = f(theta), with theta in degrees, into shapes on the graph. A walk in
 * one-degree steps finds where the function evaluates within maxRadius, halving sharpens the
 * boundaries, and MPolarGraphApproximator draws a polyline for each stretch found. When that route
 * gives null, addGraphElement falls back to plotting a plain point per degree. The equation
 * overload picks the route from the left side: an angle becomes a straight line through the pole,
 * r or r^2 becomes a curve. Both addGraphElement overloads return null unless isDrawn() holds.
 */
#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MRealInterval.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "statistics/MPolarGraph.h"
#include "statistics/MPolarGraphApproximator.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Boundaries are found to this many degrees.
constexpr double polarCurvePrecision = 0.0001;
// Walks over a domain of at most 3600 degrees in steps of one take fewer steps than this.
constexpr int polarCurveWalkCap = 100000;
constexpr double polarCurveDegrees = 180 / 3.141592653589793;

CString polarSectionName(int number)
{
    CString name;
    name.Format("Section %i", number);
    return name;
}

} // namespace

// A NaN radius also counts as not graphable, because its comparison with maxRadius is false.
bool MPolarGraph::isGraphable(const MExpression& f, char variable, double theta) const
{
    double r = 0;
    return f.asDecimal(r, variable, theta) && std::fabs(r) <= maxRadius;
}

// Bisection: candidate must already have the wanted state and moves only to tested points that
// have it too, so the result lies on the wanted side of the boundary. A length of 1 takes 14
// halvings, ending at about 0.00006.
double MPolarGraph::narrow(double candidate, double length, double direction, const MExpression& f,
                           char variable, bool wantGraphable) const
{
    for (int round = 0; length > polarCurvePrecision && round < 64; ++round) {
        length /= 2;
        const double test = candidate + direction * length;
        if (isGraphable(f, variable, test) == wantGraphable)
            candidate = test;
    }
    return candidate;
}

bool MPolarGraph::nextValueWhere(bool wantGraphable, double& out, const MExpression& f, char variable,
                                 double from, double to, double step) const
{
    if (isGraphable(f, variable, from) == wantGraphable) {
        out = from;
        return true;
    }
    // previous has been tested and lacks the wanted state, so the boundary lies within the last
    // step. A stretch that fits between two samples goes unnoticed.
    double previous = from;
    for (int i = 0; i < polarCurveWalkCap && step > 0; ++i) {
        const double x = previous + step;
        if (x >= to)
            break;
        if (isGraphable(f, variable, x) == wantGraphable) {
            out = narrow(x, step, -1, f, variable, wantGraphable);
            return true;
        }
        previous = x;
    }
    // The walk stops short of the end, so the end gets its own test: 0 to 2.5 in steps of 1
    // samples 0, 1, 2 and then 2.5, and narrows over the remaining 0.5. out stays untouched on
    // failure.
    if (isGraphable(f, variable, to) != wantGraphable)
        return false;
    out = narrow(to, to - previous, -1, f, variable, wantGraphable);
    return true;
}

bool MPolarGraph::nextGraphableValue(double& out, MExpression& f, char variable, double from, double to,
                                     double step)
{
    return nextValueWhere(true, out, f, variable, from, to, step);
}

bool MPolarGraph::nextUngraphableValue(double& out, MExpression& f, char variable, double from, double to,
                                       double step)
{
    return nextValueWhere(false, out, f, variable, from, to, step);
}

// Expects from to be graphable and does not check it; every path returns true.
bool MPolarGraph::lastGraphableValue(double& out, MExpression& f, char variable, double from, double to,
                                     double step)
{
    double x = from;
    for (int i = 0; i < polarCurveWalkCap && step > 0 && x + step < to && isGraphable(f, variable, x + step); ++i)
        x += step;
    if (x + step >= to && isGraphable(f, variable, to)) {
        out = to;
        return true;
    }
    // The walk stopped at the last good sample, so narrowing goes forward from x, and the smaller
    // length keeps it from passing to.
    out = narrow(x, std::min(step, to - x), 1, f, variable, true);
    return true;
}

MSimplePolyLine* MPolarGraph::adaptiveDrawCurveMinErrorBuild(MExpression f, char variable, double start,
                                                             double end)
{
    MPolarGraphApproximator approximator(this, f, variable, start, end);
    return approximator.approximate();
}

MShape* MPolarGraph::createGraphElementTovik(MExpression f, const MRealInterval& domain)
{
    auto shape = std::make_unique<MShape>("Curve");
    f.prepareForEvaluation();
    const char variable = f.getVar();
    const double low = domain.low;
    const double high = std::min(domain.high, domain.low + MPolarGraphApproximator::maxSpan);
    double s = 0;
    // With nothing to draw the shape comes back empty rather than null, so the caller does not try
    // the fallback.
    if (!isDrawn() || !nextGraphableValue(s, f, variable, low, high, 1))
        return shape.release();
    for (int section = 1; section < polarCurveWalkCap; ++section) {
        double e = s;
        lastGraphableValue(e, f, variable, s, high, 1);
        MSimplePolyLine* line = adaptiveDrawCurveMinErrorBuild(f, variable, s, e);
        // Null here or below makes addGraphElement use the degree-by-degree version; the
        // unique_ptr frees the unfinished shape on that way out.
        if (!line)
            return nullptr;
        line->setName(polarSectionName(section));
        shape->addElement(line);
        if (!(high > e))
            break;
        // e is itself graphable, being on the inner side of the boundary, so the search must pass
        // an ungraphable value first; otherwise the next start found would be e again.
        double u = 0;
        if (!nextUngraphableValue(u, f, variable, e, high, 1))
            return nullptr;
        if (!nextGraphableValue(s, f, variable, u, high, 1))
            break;
    }
    return shape.release();
}

MShape* MPolarGraph::createGraphElementRenik(MExpression f, const MRealInterval& domain)
{
    auto* shape = new MShape("Curve");
    f.prepareForEvaluation();
    const char variable = f.getVar();
    const double high = std::min(domain.high, domain.low + MPolarGraphApproximator::maxSpan);
    double theta = domain.low;
    double r = 0;
    int section = 1;
    std::unique_ptr<MSimplePolyLine> open;
    while (isDrawn() && theta <= high) {
        if (!open)
            open = std::make_unique<MSimplePolyLine>(polarSectionName(section));
        while (theta <= high) {
            double value = 0;
            const bool evaluates = f.asDecimal(value, variable, theta);
            // r keeps the last radius that evaluated, which the test further down needs when a
            // degree fails.
            if (evaluates)
                r = value;
            if (evaluates && std::fabs(r) <= maxRadius) {
                open->addPoint(convertToRidorevaCoordinates(MPoint(r, theta)));
                theta += 1;
                continue;
            }
            theta += 1;
            // A single failed degree next to a modest radius does not break the section.
            if (evaluates || std::fabs(r) >= 4)
                break;
        }
        // One point makes no line. The emptied polyline is reused for the next stretch, so section
        // numbers have no gaps.
        if (open->count() == 1)
            open->removeAll();
        if (open->count() >= 2) {
            open->simplify(179.5);
            open->m_style = MElementStyle(0u, 20, 0);
            shape->addElement(open.release());
            ++section;
        }
    }
    return shape;
}

MShape* MPolarGraph::addPoleLine(double theta, unsigned int colour)
{
    auto* shape = new MShape("Curve");
    auto* line = new MSimplePolyLine();
    // Opposite radii at one angle give a line through the pole across the whole graph.
    line->addPoint(convertToRidorevaCoordinates(MPoint(maxRadius, theta)));
    line->addPoint(convertToRidorevaCoordinates(MPoint(-maxRadius, theta)));
    line->m_style = MElementStyle(0u, 20, 0);
    shape->addElement(line);
    shape->passDownColor(colour, nullptr, 1);
    addElement(shape);
    return shape;
}

MShape* MPolarGraph::addGraphElement(const MExpression& f, const MRealInterval& domain, bool angleLine,
                                     unsigned int colour)
{
    if (!isDrawn())
        return nullptr;
    MExpression copy(f);
    copy.prepareForEvaluation();
    if (angleLine) {
        double theta = 0;
        if (!copy.asDecimal(theta, 0, 0))
            theta = 0;
        return addPoleLine(theta, colour);
    }
    MShape* result = createGraphElementTovik(f, domain);
    if (!result)
        result = createGraphElementRenik(f, domain);
    auto* shape = new MShape("Curve");
    shape->inheritElements(result);
    delete result;
    shape->passDownColor(colour, nullptr, 1);
    addElement(shape);
    return shape;
}

MShape* MPolarGraph::addGraphElement(const MEquation& equation, unsigned int colour)
{
    if (!isDrawn())
        return nullptr;
    const MExpression& left = equation.m_left;
    double value = 0;
    const bool known = equation.m_right.asDecimal(value, 0, 0);
    // atan2 copes with a cotangent of 0, giving 90 degrees without a division. A value of -1 gives
    // 135 here and -45 in the tangent branch, which is the same line through the pole.
    if (left == MExpression("cot(theta)"))
        return addPoleLine(known ? std::atan2(1.0, value) * polarCurveDegrees : 0, colour);
    if (left == MExpression("tan(theta)"))
        return addPoleLine(known ? std::atan(value) * polarCurveDegrees : 0, colour);
    if (left == MExpression("theta"))
        return addPoleLine(known ? value : 0, colour);
    const MRealInterval turn(1, 1, 360, 1);
    if (left == MExpression("r^2")) {
        MExpression root = equation.m_right;
        root ^= MExpression("1/2");
        // Not null here: isDrawn() was checked above and the call asks for a curve. The colour
        // passed in is replaced at once.
        MShape* shape = addGraphElement(root, turn, false, 0xff0000u);
        shape->passDownColor(colour, nullptr, 1);
        return shape;
    }
    if (left == MExpression("r"))
        return addGraphElement(equation.m_right, turn, false, colour);
    return nullptr;
}
