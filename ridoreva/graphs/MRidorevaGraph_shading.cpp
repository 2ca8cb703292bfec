// Inequalities and shaded regions: boundaries drawn by the plotter, regions as filled strips.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "ridoreva/graphs/MGraphContentScope.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/objects/MInequality.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Draws inequalities and shaded regions by combining plotted boundary curves with filled polygons.
// An inequality is first brought into the form letter, relation, boundary, which yields an
// orientation and a side. The public shading calls clip their range, prepare the functions and
// hand shadeStrips a callback that gives the top and bottom of the region at one input.
// shadeStrips samples that callback and adds the polygons to the graph. Calls that build a larger
// figure take the curve and the shading off the graph again, regroup them and add one combined
// shape. They append their description last, after the scope around the partial drawings has
// ended.
constexpr double planeShadingStep = 0.01;

bool planeIsBareLetter(const MExpression& side, const char* letter)
{
    return side == MExpression(letter);
}

bool planeHasLetter(const MExpression& e, char letter)
{
    return e.getVars(1, 1).Find(letter) >= 0;
}

// A polyline through the points, thinned as curves are, for one edge of a strip.
std::vector<MPoint> planeThinned(const std::vector<MPoint>& points)
{
    // Two points or fewer have nothing between their ends to thin out.
    if (points.size() < 3)
        return points;
    MSimplePolyLine line(QList<MPoint>(points.begin(), points.end()), CString());
    line.simplify(179.5);
    return line.m_points;
}

} // namespace

int getInequalityInfo(MInequality inequality, MExpression& boundary, MShadingRegion::Type& side, int& orientation)
{
    // References into the local copy, so they show the exchanged sides after a flip while the
    // caller's inequality stays as it was.
    MExpression& left = inequality.m_left;
    MExpression& right = inequality.m_right;
    // Brings the solved letter to the left: 3 > y becomes y < 3. y has priority over x, so x < y
    // is turned into y > x, while y < x is left alone by the test for a bare y in the second
    // branch.
    if ((planeIsBareLetter(right, "y") && !planeHasLetter(left, 'y')) ||
        (planeIsBareLetter(right, "Y") && !planeHasLetter(left, 'Y'))) {
        inequality.flipInequality();
    } else if (!planeIsBareLetter(left, "y") && ((planeIsBareLetter(right, "x") && !planeHasLetter(left, 'x')) ||
                                                 (planeIsBareLetter(right, "X") && !planeHasLetter(left, 'X')))) {
        inequality.flipInequality();
    }
    if ((planeIsBareLetter(left, "y") && !planeHasLetter(right, 'y')) ||
        (planeIsBareLetter(left, "Y") && !planeHasLetter(right, 'Y'))) {
        orientation = 1;
    } else if ((planeIsBareLetter(left, "x") && !planeHasLetter(right, 'x')) ||
               (planeIsBareLetter(left, "X") && !planeHasLetter(right, 'X'))) {
        orientation = 0;
    } else {
        // Neither letter stands alone, as in x + y < 3, so there is no boundary function to plot.
        return 0;
    }
    boundary = right;
    // The boundary and orientation are already written at this point, so a caller must go by the
    // return value and not by the outputs.
    return getShadingRegion(inequality, side) ? 1 : 0;
}

void setStyleForInequality(MShape* arrowheads, MShape* curves, int strict)
{
    if (arrowheads) {
        // The group first takes over the style of its first member. Without that, passing the
        // style down would replace the plotted colour with the group's own. An empty group yields
        // null and keeps its style.
        if (MRidorevaElement* first = arrowheads->findElementsByType<MSimplePolygon>().value(0))
            arrowheads->m_style = first->m_style;
        arrowheads->m_style.setThickness(25);
        arrowheads->passDownStyle();
    }
    if (curves) {
        if (MRidorevaElement* first = curves->findElementsByType<MSimplePolyLine>().value(0))
            curves->m_style = first->m_style;
        curves->m_style.setThickness(30);
        // A strict inequality excludes its boundary, which is drawn with the line style described
        // as dashed; the others keep the style of the plotted curve.
        if (strict)
            curves->m_style.setStyle(7);
        curves->passDownStyle();
    }
}

void MRidorevaGraph::separateCurveShapes(MShape* source, MShape* arrowheads, MShape* curves, MShape* points)
{
    if (!source)
        return;
    // Sorts the plotted parts by type, moving lines, arrowheads and dots out of the source. What
    // is none of these stays behind for the caller to deal with.
    source->removeElementsByType<MSimplePolyLine>(curves);
    source->removeElementsByType<MSimplePolygon>(arrowheads);
    source->removeElementsByType<MPointElement>(points);
}

bool MRidorevaGraph::validateRangeForShading(double& low, double& high, double& outMin, double& outMax,
                                             int orientation) const
{
    const double windowLow = orientation ? m_xMin : m_yMin;
    const double windowHigh = orientation ? m_xMax : m_yMax;
    // The output limits are filled in before any check, so they are set even when the range is
    // refused.
    outMin = orientation ? m_yMin : m_xMin;
    outMax = orientation ? m_yMax : m_xMax;
    // An infinite end on the outer side becomes the window edge here, so minus infinity to plus
    // infinity means the whole window. What is still not finite after this is refused below.
    if (low < windowLow)
        low = windowLow;
    if (high > windowHigh)
        high = windowHigh;
    if (!std::isfinite(low) || !std::isfinite(high) || areEqual(low, high, 4))
        return false;
    // Ends given in reverse are accepted: 5 to -5 is shaded as -5 to 5.
    if (low > high)
        std::swap(low, high);
    return true;
}

CString MRidorevaGraph::shadingRangeSuffix(double low, double high, int orientation) const
{
    const double windowLow = orientation ? m_xMin : m_yMin;
    const double windowHigh = orientation ? m_xMax : m_yMax;
    // The suffix is left out when the range covers the whole window, give or take rounding. In a
    // window of -10 to 10, shading 0 to 10 reads " from x = 0 to 10".
    if (!(low > windowLow + 1e-9 || high < windowHigh - 1e-9))
        return CString();
    return CString(" from ") + (orientation ? "x" : "y") + " = " + vnGGNum(low) + " to " + vnGGNum(high);
}

template <class Bounds>
MShape* MRidorevaGraph::shadeStrips(double low, double high, int orientation, unsigned int colour, int alpha,
                                    Bounds bounds)
{
    if (!hasDrawableWindow())
        return nullptr;
    const double outMin = orientation ? m_yMin : m_xMin;
    const double outMax = orientation ? m_yMax : m_xMax;
    MShape* result = nullptr;
    std::vector<MPoint> top;
    std::vector<MPoint> bottom;
    // The callback works in input and output; this turns a pair into a point of the plane and then
    // into drawing units.
    auto drawing = [&](double t, double v) {
        return convertToRidorevaCoordinates(orientation ? MPoint(t, v) : MPoint(v, t));
    };
    // Finishes the current strip as one polygon: along the top edge, then back along the bottom in
    // reverse. Appending the bottom in its own order would make the outline cross itself. Clearing
    // both lists readies them for the next strip, and with nothing collected the call does
    // nothing.
    auto close = [&]() {
        if (top.empty())
            return;
        std::vector<MPoint> outline = planeThinned(top);
        const std::vector<MPoint> under = planeThinned(bottom);
        outline.insert(outline.end(), under.rbegin(), under.rend());
        auto* polygon = new MSimplePolygon(1, CString());
        polygon->m_points = outline;
        polygon->m_style.setThickness(0);
        polygon->m_style.setColor(int(colour), alpha);
        if (!result)
            result = new MShape(CString());
        result->addElement(polygon);
        top.clear();
        bottom.clear();
    };
    // A range too wide for the sample cap takes a coarser step; sampling by index keeps the count exact.
    const double step = std::max(planeShadingStep, (high - low) / maxPlotSamples);
    // The small addition keeps the last sample when rounding leaves the quotient a hair below a
    // whole number. A range of 1 at step 0.01 gives last = 100, hence 101 samples.
    const long last = long(std::floor((high - low) / step + 1e-9));
    for (long i = 0; i <= last; ++i) {
        const double t = low + double(i) * step;
        double upper = 0, lower = 0;
        // An input without a region ends the strip, so the areas on both sides of a gap become
        // separate polygons.
        if (!bounds(t, upper, lower)) {
            close();
            continue;
        }
        // Cuts the strip to the window, which lets the callbacks return values beyond it. They
        // need to refuse only strips lying wholly outside.
        upper = std::min(upper, outMax);
        lower = std::max(lower, outMin);
        top.push_back(drawing(t, upper));
        bottom.push_back(drawing(t, lower));
        if (i == last)
            close();
    }
    close();
    // The shape is added to the graph as well as returned, so a caller that regroups it must first
    // remove it. With nothing shaded the result is null and the graph is unchanged.
    if (result)
        addElement(result);
    return result;
}

MShape* MRidorevaGraph::addShading(const MExpression& f, MShadingRegion::Type side, int orientation,
                                   unsigned int colour, int alpha)
{
    // No range given means the whole window along the input axis.
    return addShading(MExpression(f), side, orientation ? double(m_xMin) : double(m_yMin),
                      orientation ? double(m_xMax) : double(m_yMax), orientation, colour, alpha);
}

MShape* MRidorevaGraph::addShading(MExpression f, MShadingRegion::Type side, double low, double high,
                                   int orientation, unsigned int colour, int alpha)
{
    vnMarkNonEmpty();
    double outMin = 0, outMax = 0;
    if (!validateRangeForShading(low, high, outMin, outMax, orientation))
        return nullptr;
    if (m_contentDepth == 0) {
        const char* phrase = side == MShadingRegion::betweenCurveAndXAxis ? "a shaded region between the curve and the x-axis"
                             : side == MShadingRegion::aboveOrRight
                                 ? (orientation ? "a shaded region above the curve" : "a shaded region to the right of the curve")
                                 : (orientation ? "a shaded region below the curve" : "a shaded region to the left of the curve");
        vnAppendContentSentence(phrase + shadingRangeSuffix(low, high, orientation), 0);
    }
    f.prepareForEvaluation();
    const char letter = f.getVarSafe('x');
    // Zero means there is no single letter to evaluate by.
    if (letter == 0)
        return nullptr;
    return shadeStrips(low, high, orientation, colour, alpha, [&](double t, double& top, double& bottom) {
        double v = 0;
        if (!f.evaluateAt(t, v, letter) || !std::isfinite(v))
            return false;
        // Each case reports the strip at t and whether any of it can show. With a window top of 10
        // and the region above the curve, v = 4 gives the strip 4 to 10, and v = 12 gives none.
        switch (side) {
        case MShadingRegion::aboveOrRight:
            top = outMax;
            bottom = v;
            return v <= outMax;
        case MShadingRegion::belowOrLeft:
            top = v;
            bottom = outMin;
            return v >= outMin;
        case MShadingRegion::betweenCurveAndXAxis:
            // Works for curves on both sides of the axis: v = -3 gives the strip -3 to 0, v = 3
            // gives 0 to 3. The axis itself has to lie strictly inside the output range, or
            // nothing is shaded.
            top = std::max(v, 0.0);
            bottom = std::min(v, 0.0);
            return outMin < 0 && 0 < outMax;
        }
        return false;
    });
}

MShape* MRidorevaGraph::addShading(const MExpression& f, MShadingRegion::Type side, MExpression low,
                                   MExpression high, int orientation, unsigned int colour, int alpha)
{
    double a = 0, b = 0;
    // Both ends must come out as numbers; otherwise nothing is drawn and no sentence is written.
    if (!low.asDecimal(a, 0, 0) || !high.asDecimal(b, 0, 0))
        return nullptr;
    return addShading(MExpression(f), side, a, b, orientation, colour, alpha);
}

MShape* MRidorevaGraph::addShadingBetween(const MExpression& f1, const MExpression& f2, int orientation,
                                          unsigned int colour, int alpha)
{
    return addShadingBetween(MExpression(f1), MExpression(f2), orientation ? double(m_xMin) : double(m_yMin),
                             orientation ? double(m_xMax) : double(m_yMax), orientation, colour, alpha);
}

MShape* MRidorevaGraph::addShadingBetween(MExpression f1, MExpression f2, double low, double high, int orientation,
                                          unsigned int colour, int alpha)
{
    vnMarkNonEmpty();
    double outMin = 0, outMax = 0;
    if (!validateRangeForShading(low, high, outMin, outMax, orientation))
        return nullptr;
    if (m_contentDepth == 0)
        vnAppendContentSentence("a shaded region between two curves" + shadingRangeSuffix(low, high, orientation), 0);
    f1.prepareForEvaluation();
    f2.prepareForEvaluation();
    const char letter1 = f1.getVarSafe('x');
    const char letter2 = f2.getVarSafe('x');
    if (letter1 == 0 || letter2 == 0)
        return nullptr;
    return shadeStrips(low, high, orientation, colour, alpha, [&](double t, double& top, double& bottom) {
        double v1 = 0, v2 = 0;
        if (!f1.evaluateAt(t, v1, letter1) || !f2.evaluateAt(t, v2, letter2) || !std::isfinite(v1) ||
            !std::isfinite(v2))
            return false;
        // Ordering the values afresh at each input lets the curves cross. With outputs 4 and 1 the
        // strip is 1 to 4, whichever function gave which.
        bottom = std::min(v1, v2);
        top = std::max(v1, v2);
        // False when both curves are above the window or both below it; a strip partly outside is
        // cut later.
        return bottom < outMax && top > outMin;
    });
}

MShape* MRidorevaGraph::addShadingBetween(const MExpression& f1, const MExpression& f2, MExpression low,
                                          MExpression high, int orientation, unsigned int colour, int alpha)
{
    double a = 0, b = 0;
    if (!low.asDecimal(a, 0, 0) || !high.asDecimal(b, 0, 0))
        return nullptr;
    return addShadingBetween(MExpression(f1), MExpression(f2), a, b, orientation, colour, alpha);
}

MShape* MRidorevaGraph::addShadingSystem(MExpression* functions, MShadingRegion::Type* sides, int count,
                                         int orientation, unsigned int colour, int alpha)
{
    return addShadingSystem(functions, sides, count, orientation ? double(m_xMin) : double(m_yMin),
                            orientation ? double(m_xMax) : double(m_yMax), orientation, colour, alpha);
}

MShape* MRidorevaGraph::addShadingSystem(MExpression* functions, MShadingRegion::Type* sides, int count,
                                         double low, double high, int orientation, unsigned int colour, int alpha)
{
    vnMarkNonEmpty();
    double outMin = 0, outMax = 0;
    if (!validateRangeForShading(low, high, outMin, outMax, orientation))
        return nullptr;
    // A negative count is treated as zero. With no functions no limit applies, and the full height
    // of the window is shaded over the range, which the inequality version relies on when it has
    // only limits on x.
    count = std::max(count, 0);
    if (count > 0 && (!functions || !sides))
        return nullptr;
    for (int i = 0; i < count; ++i) {
        // Only a side above or below a curve can be combined with others, so the region towards
        // the axis is refused.
        if (sides[i] != MShadingRegion::aboveOrRight && sides[i] != MShadingRegion::belowOrLeft)
            return nullptr;
    }
    if (m_contentDepth == 0) {
        CString phrase;
        if (count == 1)
            phrase = "a shaded region bounded by a curve";
        else
            phrase.Format("a shaded region bounded by %i curves", count);
        vnAppendContentSentence(phrase + shadingRangeSuffix(low, high, orientation), 0);
    }
    // Prepares copies, leaving the caller's functions as they are.
    std::vector<MExpression> prepared(functions, functions + count);
    std::vector<char> letters;
    for (MExpression& f : prepared) {
        f.prepareForEvaluation();
        letters.push_back(f.getVarSafe('x'));
        if (letters.back() == 0)
            return nullptr;
    }
    return shadeStrips(low, high, orientation, colour, alpha, [&](double t, double& top, double& bottom) {
        // Starts with the full window height and lets each function narrow it. With limits -10 and
        // 10, above 1 and below 4 leave 1 to 4. Adding above 6 finds the top at 4, under 6, so
        // this input has no region.
        top = outMax;
        bottom = outMin;
        for (int i = 0; i < count; ++i) {
            double v = 0;
            if (!prepared[std::size_t(i)].evaluateAt(t, v, letters[std::size_t(i)]) || !std::isfinite(v))
                return false;
            if (sides[i] == MShadingRegion::belowOrLeft) {
                if (bottom > v)
                    return false;
                top = std::min(top, v);
            } else {
                if (top < v)
                    return false;
                bottom = std::max(bottom, v);
            }
        }
        return true;
    });
}

namespace {

CString planeSideWords(MShadingRegion::Type side, int orientation)
{
    if (orientation)
        return side == MShadingRegion::aboveOrRight ? "above" : "below";
    return side == MShadingRegion::aboveOrRight ? "to the right of" : "to the left of";
}

} // namespace

MShape* MRidorevaGraph::addGraphElement(const MInequality& inequality, unsigned int boundaryColour,
                                        unsigned int markColour, unsigned int shadingColour, int alpha, int showHoles,
                                        int showVerticalAsymptotes, int showHorizontalAsymptote, double step)
{
    vnMarkNonEmpty();
    MExpression boundary;
    MShadingRegion::Type side = MShadingRegion::aboveOrRight;
    int orientation = 1;
    if (!getInequalityInfo(inequality, boundary, side, orientation))
        return nullptr;
    helpSetTrigUnits(boundary, orientation);
    const int strict = inequality.hasAnyEqualTo() ? 0 : 1;
    // Put together before the drawing but appended at the end, so a boundary that yields no curve
    // leaves no description behind.
    CString sentence = vnFunctionSentence(boundary, orientation, nullptr, strict ? "dashed" : "solid");
    if (!sentence.IsEmpty())
        sentence += ", with the region " + planeSideWords(side, orientation) + " it shaded";
    MShape* curve = nullptr;
    MShape* shading = nullptr;
    {
        MGraphContentScope quiet(*this);
        curve = dynamic_cast<MShape*>(addGraphElement(boundary, boundaryColour, markColour, orientation, showHoles,
                                                      showVerticalAsymptotes, showHorizontalAsymptote, step,
                                                      nullptr));
        if (!curve)
            return nullptr;
        shading = addShading(boundary, side, orientation, shadingColour, alpha);
    }
    // The shading moves from the graph into the group. If there was none, an empty shape takes its
    // place, so the group has a boundary and a shading part in either case.
    if (shading)
        removeElement(static_cast<MRidorevaElement*>(shading));
    else
        shading = new MShape(CString());
    auto* curves = new MShape("Curve Group");
    auto* arrowheads = new MShape("Arrowhead Group");
    auto* points = new MShape("Point Elements Group");
    // Regroups the plotted curve under itself. The parts must be moved out before removeAll, which
    // clears what is left, and styled before they are put back. The dots get no inequality style.
    separateCurveShapes(curve, arrowheads, curves, points);
    curve->removeAll();
    setStyleForInequality(arrowheads, curves, strict);
    curve->addElement(curves);
    curve->addElement(arrowheads);
    curve->addElement(points);
    // The graph must give up the curve before the group takes it, so that it does not sit in both.
    removeElement(static_cast<MRidorevaElement*>(curve));
    curve->setName("Boundary");
    shading->setName("Shading");
    auto* group = new MShape("Inequality");
    group->addElement(curve);
    group->addElement(shading);
    addElement(group);
    vnAppendContentSentence(sentence, 0);
    return group;
}

MShape* MRidorevaGraph::addShadingSystem(MInequality* inequalities, int count, unsigned int boundaryColour,
                                         unsigned int markColour, unsigned int shadingColour, int alpha,
                                         int showHoles, int showVerticalAsymptotes, int showHorizontalAsymptote,
                                         double step, int followAxisUnits)
{
    vnMarkNonEmpty();
    if (count < 0 || (count > 0 && !inequalities))
        return nullptr;
    // Range of x that all the limits on x leave open; it starts as the window and narrows below.
    double low = m_xMin;
    double high = m_xMax;
    struct Boundary
    {
        MExpression f;
        MShadingRegion::Type side;
        int orientation;
    };
    std::vector<Boundary> boundaries;
    std::vector<MExpression> functions;
    std::vector<MShadingRegion::Type> sides;
    for (int i = 0; i < count; ++i) {
        Boundary b{MExpression(), MShadingRegion::aboveOrRight, 1};
        if (!getInequalityInfo(inequalities[i], b.f, b.side, b.orientation))
            return nullptr;
        if (followAxisUnits)
            helpSetTrigUnits(b.f, b.orientation);
        // Limits on y become functions for the shading, while limits on x only narrow the range. x
        // > 2 raises low to 2 and x < 5 lowers high to 5.
        if (b.orientation) {
            functions.push_back(b.f);
            sides.push_back(b.side);
        } else {
            double c = 0;
            // A boundary such as x < y^2 is no single number and cannot narrow the range, so the
            // whole system is refused. Nothing has been drawn by then.
            if (!b.f.asDecimal(c, 0, 0))
                return nullptr;
            if (b.side == MShadingRegion::belowOrLeft && c < high)
                high = c;
            if (b.side == MShadingRegion::aboveOrRight && c > low)
                low = c;
        }
        // One entry per inequality, so the index matches the caller's array. functions and sides
        // hold only the limits on y and must not be indexed that way.
        boundaries.push_back(b);
    }
    CString sentence = "a system of inequalities with boundaries: ";
    for (int i = 0; i < count; ++i) {
        const Boundary& b = boundaries[std::size_t(i)];
        CString phrase = vnFunctionSentence(b.f, b.orientation, nullptr,
                                            inequalities[i].hasAnyEqualTo() ? "solid" : "dashed");
        // Keeps the list complete when a boundary has no sentence of its own.
        if (phrase.IsEmpty())
            phrase = "a boundary curve";
        if (i > 0)
            sentence += "; ";
        sentence += phrase;
    }
    sentence += "; with the region satisfying all of them shaded";

    auto* curveGroup = new MShape("Curve Group");
    auto* arrowheadGroup = new MShape("Arrowhead Group");
    MShape* shading = nullptr;
    {
        MGraphContentScope quiet(*this);
        // Receives the dots of the plotted curves, which this figure leaves out; they go away with
        // it when the block ends.
        MShape discarded;
        for (int i = 0; i < count; ++i) {
            const Boundary& b = boundaries[std::size_t(i)];
            auto* curve = dynamic_cast<MShape*>(addGraphElement(b.f, boundaryColour, markColour, b.orientation,
                                                                showHoles, showVerticalAsymptotes,
                                                                showHorizontalAsymptote, step, nullptr));
            // A boundary with no curve in the window gets no groups, though it still limits the
            // shading. The names keep the number of the inequality, so they may skip one.
            if (!curve)
                continue;
            CString name;
            name.Format("Boundary %i Curve", i + 1);
            auto* lines = new MShape(name);
            name.Format("Boundary %i Arrowheads", i + 1);
            auto* heads = new MShape(name);
            separateCurveShapes(curve, heads, lines, &discarded);
            setStyleForInequality(heads, lines, inequalities[i].hasAnyEqualTo() ? 0 : 1);
            curveGroup->addElement(lines);
            arrowheadGroup->addElement(heads);
            // The lines and arrowheads have been moved out by now, so only the emptied shape is
            // deleted. Doing this before separateCurveShapes would lose them.
            deleteElementSafe(static_cast<MRidorevaElement*>(curve));
        }
        // Contradictory limits such as x > 5 and x < 2 leave low = 5 and high = 2. Without this
        // test validateRangeForShading would swap them and shade 2 to 5, where neither inequality
        // holds.
        if (high > low) {
            shading = addShadingSystem(functions.data(), sides.data(), int(functions.size()), low, high, 1,
                                       shadingColour, alpha);
            if (shading)
                removeElement(static_cast<MRidorevaElement*>(shading));
        }
    }
    if (!shading)
        shading = new MShape(CString());
    shading->setName("Shading");
    auto* system = new MShape("System of Inequalities");
    system->addElement(curveGroup);
    system->addElement(arrowheadGroup);
    system->addElement(shading);
    addElement(system);
    vnAppendContentSentence(sentence, 0);
    return system;
}
