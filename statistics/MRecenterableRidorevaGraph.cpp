/*
 * Draws a graph whose axes may start far from zero, such as years from 1998 to 2016, by letting
 * the plain graph work in a window that starts at 0. chooseWindow picks the window and shift of an
 * axis, drawGraph stores the shifts and runs the base drawing with them paused, and
 * specialRescaleAxis then writes labels with the true values. The rule throughout is window value
 * = true value + shift, so conversions add the shift before calling the base class and subtract it
 * afterwards on the way back.
 */
#include "statistics/MRecenterableRidorevaGraph.h"

#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "document/MLineThicknessFactor.h"
#include "math/engine/MExpression.h"
#include "math/objects/MRealInterval.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <cmath>
#include <memory>

namespace {

// The shifts are zero while the plain graph works in its own window.
class RecenterableShiftPause
{
public:
    // Keeps references to the graph's own shifts, so it must not outlive the graph. The old values
    // are saved in the initialiser list, before the body sets both shifts to zero.
    RecenterableShiftPause(double& x, double& y)
        : m_x(x)
        , m_y(y)
        , m_savedX(x)
        , m_savedY(y)
    {
        m_x = m_y = 0;
    }
    // Runs however the scope is left, an exception included, so the graph is not left with zeroed
    // shifts.
    ~RecenterableShiftPause()
    {
        m_x = m_savedX;
        m_y = m_savedY;
    }

private:
    double& m_x;
    double& m_y;
    double m_savedX;
    double m_savedY;
};

// The number as a scale label: hundredths, or fractions for multiples of pi, degrees marked.
MMathList recenterableScaleText(MExpression value, int units, unsigned colour)
{
    // The value is a copy, so the rounding does not reach the caller's expression.
    value.makeFractionsIntoCoefficients(0);
    if (units != 3)
        value.round(100);
    MMathList list{MMathObject(value, 0)};
    if (units == 2)
        list.append(MMathObject("°"));
    list.setBaseFontSize(-140);
    list.setTextColor(colour);
    return list;
}

unsigned recenterableGrey(double level)
{
    // One byte is repeated in three channels: level 100 gives 0x646464 at a thickness factor of 1
    // and 0x323232 at a factor of 2. The mask stops a large level from spilling into the next
    // channel.
    const unsigned g = unsigned(roundToInt(level / getLineThicknessFactor())) & 0xFFu;
    return g | (g << 8) | (g << 16);
}

} // namespace

MRecenterableRidorevaGraph::MRecenterableRidorevaGraph(const CString& name)
    : MRidorevaGraph(name)
{
}

MRecenterableRidorevaGraph::MRecenterableRidorevaGraph(double minX, double maxX, double minY, double maxY,
                                                       double height, double width, const CString& name)
    : MRidorevaGraph(name)
    , rangeMinX(minX)
    , rangeMaxX(maxX)
    , rangeMinY(minY)
    , rangeMaxY(maxY)
{
    // This overload sets the physical size; the one with four arguments, used in drawGraph, sets
    // the coordinate window.
    setSize(height, width);
}

MRecenterableRidorevaGraph::MRecenterableRidorevaGraph(double minX, double maxX, double minY, double maxY,
                                                       double height, double width, int axisLabels, int grid,
                                                       int square, int tickLabels, const CString& name,
                                                       int xUnits, int yUnits, int wholeTicks)
    : MRecenterableRidorevaGraph(minX, maxX, minY, maxY, height, width, name)
{
    // The delegated constructor has already stored the ranges and the size, which drawGraph reads.
    drawGraph(axisLabels, grid, square, tickLabels, xUnits, yUnits, wholeTicks);
}

MRecenterableRidorevaGraph::~MRecenterableRidorevaGraph() = default;

// Stores the ranges and nothing more, so a graph already drawn keeps its window until drawGraph
// runs again.
void MRecenterableRidorevaGraph::setMinimumRange(double minX, double maxX, double minY, double maxY)
{
    rangeMinX = minX;
    rangeMaxX = maxX;
    rangeMinY = minY;
    rangeMaxY = maxY;
}

// Works out whole-number bounds for one axis and leaves the graph itself unchanged. The y axis
// needs the finished x window, while the x axis ignores that argument.
MRecenterableRidorevaGraph::AxisWindow MRecenterableRidorevaGraph::chooseWindow(bool xAxis,
                                                                                const AxisWindow& xWindow,
                                                                                int grid, int square,
                                                                                int wholeTicks) const
{
    const double rangeMin = xAxis ? rangeMinX : rangeMinY;
    const double rangeMax = xAxis ? rangeMaxX : rangeMaxY;
    const long lo0 = long(std::floor(rangeMin));
    const long hi0 = long(std::ceil(rangeMax));
    AxisWindow window;
    // A range that touches or crosses zero after rounding outward needs no shift. For example, 0.4
    // to 7.2 rounds to 0 and 8 and is used as it is.
    if (!((lo0 > 0 && hi0 > 0) || (lo0 < 0 && hi0 < 0))) {
        window.lo = int(std::min(lo0, 0L));
        window.hi = int(std::max(hi0, 0L));
        window.c = window.lo;
        window.d = window.hi;
        return window;
    }
    // Ten percent is added on each side but never across zero: 5 to 105 would start at -5 and is
    // held at 0.
    const double margin = 0.1 * (rangeMax - rangeMin);
    double lo = rangeMin - margin;
    if (lo0 > 0 && lo < 0)
        lo = 0;
    double hi = rangeMax + margin;
    if (hi0 < 0 && hi > 0)
        hi = 0;
    double height = 0;
    double width = 0;
    getPhysicalSize(height, width);
    // The spacing a plain graph of this size chooses for an axis width units wide.
    const auto spacingFor = [&](double units) {
        // The spacing comes from a temporary plain graph that is drawn and then dropped. For the x
        // axis the y window is not chosen yet, so the y range stretched to zero stands in for it.
        const int span = int(std::max(1.0, units));
        std::unique_ptr<MRidorevaGraph> scratch;
        if (xAxis) {
            scratch = std::make_unique<MRidorevaGraph>(
                0, span, int(std::min(std::floor(rangeMinY), 0.0)), int(std::max(std::ceil(rangeMaxY), 0.0)),
                height, width, 0, grid, square, 1, CString(), 1, 1, wholeTicks);
            return scratch->getVertGridlineRes();
        }
        scratch = std::make_unique<MRidorevaGraph>(xWindow.lo, xWindow.hi, 0, span, height, width, 0, grid,
                                                   square, 1, CString(), 1, 1, wholeTicks);
        return scratch->getHorzGridlineRes();
    };
    double res = spacingFor(std::ceil(hi) - std::floor(lo));
    if (!(res > 0))
        res = 1;
    double c = 0;
    double d = 0;
    // Bounds and spacing depend on each other, so they are refined in turn, with a limit on the
    // rounds in case they never settle. a and b are the bounds with margin, c and d those without,
    // all snapped outward to gridlines and whole numbers.
    for (int round = 0; round < maxSpacingRounds; ++round) {
        double a = std::floor(std::floor(lo / res) * res);
        double b = std::ceil(std::ceil(hi / res) * res);
        c = std::floor(std::floor(rangeMin / res) * res);
        d = std::ceil(std::ceil(rangeMax / res) * res);
        if (d <= c) {
            // All values equal and on a gridline: one gridline each side.
            c = std::floor(c - res);
            d = std::ceil(d + res);
            a = std::min(a, c);
            b = std::max(b, d);
        }
        // The margin is kept unless it would at least double the axis. With spacing 2, 2000 to
        // 2014 widens to 1998 to 2016; with spacing 10, 10 to 18 stays at 10 to 20, since starting
        // at 0 would double it. Here d > c and b >= d, all whole, so neither divisor can be zero.
        if (long(b - a) / long(b - c) < 2)
            c = a;
        if (long(b - c) / long(d - c) < 2)
            d = b;
        const double next = spacingFor(d - c);
        if (!(next > 0) || areEqual(next, res, 4))
            break;
        res = next;
    }
    if (c <= 0 && 0 <= d) {
        window.lo = int(c);
        window.hi = int(d);
    } else {
        // For 1998 to 2016 the window is 0 to 18 with shift -1998, so the year 2000 is drawn at 2.
        window.lo = 0;
        window.hi = int(d - c);
        window.shift = -c;
    }
    window.c = c;
    window.d = d;
    return window;
}

void MRecenterableRidorevaGraph::drawGraph(int axisLabels, int grid, int square, int tickLabels, int xUnits,
                                           int yUnits, int wholeTicks)
{
    // x has to come first, because the spacing of the y axis is measured with the finished x
    // window.
    const AxisWindow x = chooseWindow(true, AxisWindow(), grid, square, wholeTicks);
    const AxisWindow y = chooseWindow(false, x, grid, square, wholeTicks);
    xShift = x.shift;
    yShift = y.shift;
    setSize(x.lo, x.hi, y.lo, y.hi);
    {
        // The base class draws in window values. With the shifts active, its calls to the
        // overridden conversions would move everything a second time.
        RecenterableShiftPause pause(xShift, yShift);
        MRidorevaGraph::drawGraph(axisLabels, grid, square, tickLabels, xUnits, yUnits, wholeTicks);
    }
    if (!tickLabels)
        return;
    // The base labels show window values, so a shifted axis needs new ones; an axis without a
    // shift keeps its own.
    if (!areEqual(xShift, 0, 4))
        specialRescaleXAxis(x.c, x.d);
    if (!areEqual(yShift, 0, 4))
        specialRescaleYAxis(y.c, y.d);
}

void MRecenterableRidorevaGraph::specialRescaleXAxis(double c, double d)
{
    specialRescaleAxis(true, c, d);
}

void MRecenterableRidorevaGraph::specialRescaleYAxis(double c, double d)
{
    specialRescaleAxis(false, c, d);
}

void MRecenterableRidorevaGraph::specialRescaleAxis(bool xAxis, double c, double d)
{
    if (!(d > c))
        return;
    if (xAxis)
        removeXAxisTickLabels(nullptr);
    else
        removeYAxisTickLabels(nullptr);
    // Taking the shift off turns the window bounds back into true values, which decide whether
    // zero lies on the axis.
    const double shift = xAxis ? xShift : yShift;
    const double low = (xAxis ? m_xMin : m_yMin) - shift;
    const double high = (xAxis ? m_xMax : m_yMax) - shift;
    // An axis whose data range does not reach zero is no axis: a thin grey line without arrowheads.
    if (!(areEqual(low, 0, 4) || areEqual(high, 0, 4) || (low < 0 && high > 0))) {
        if (MLineSegment* axis = xAxis ? getXAxis() : getYAxis()) {
            const MElementStyle style(recenterableGrey(100), 8, 0x2000);
            axis->passDownStyle(style);
            axis->removeElementsByType<MSimplePolygon>(nullptr);
        }
    }
    const unsigned colour = recenterableGrey(60);
    const double res = xAxis ? getVertGridlineRes() : getHorzGridlineRes();
    if (!(res > 0))
        return;
    // Common fractions are set exactly so that multiples stay exact: five steps of 0.5 become 5/2
    // and not a rounded decimal.
    MExpression resExp(res);
    if (res < 1) {
        if (areEqual(res, 0.5, 4))
            resExp = MExpression(1) / MExpression(2);
        else if (areEqual(res, 0.25, 4))
            resExp = MExpression(1) / MExpression(4);
        else if (areEqual(res, 0.1, 4))
            resExp = MExpression(1) / MExpression(10);
        else
            resExp.decimalToFraction();
    }
    const int units = xAxis ? m_xAxisUnits : m_yAxisUnits;
    const double length = xAxis ? m_physicalWidth : m_physicalHeight;
    const double windowSpan = xAxis ? m_xMax - m_xMin : m_yMax - m_yMin;
    double m = 0;
    // Labels on the x axis compete for width, so the wider of the two near the ends is measured.
    // On the y axis they compete for height, and one near the middle is enough.
    if (xAxis) {
        MMathList first = recenterableScaleText(MExpression(c + res), units, colour);
        MMathList last = recenterableScaleText(MExpression(d - res), units, colour);
        m = std::max(first.getSize(nullptr).width(), last.getSize(nullptr).width());
    } else {
        const int n = roundToInt(windowSpan / res);
        const double middle = n > 0 ? ((n + 1) / 2) * (d - c) / n + c : c;
        m = recenterableScaleText(MExpression(middle), units, colour).getSize(nullptr).height();
    }
    // The gap is the physical distance between gridlines, and r labels every line, every second or
    // every fourth. A label size of 100 gives 1 at a gap of 200, 2 at 150 and 4 at 80.
    const double gap = res * length / (d - c);
    const int r = m + 80 > 2 * gap ? 4 : (m + 60 > gap ? 2 : 1);
    // Labels sit on multiples of r * res, not at steps counted from c. For 1998 to 2016 with
    // spacing 2 and r = 2, t is 500 and u is 504, which labels 2000, 2004 and so on up to 2016.
    const long t = long(std::ceil(c / (res * r)));
    const long u = long(std::floor(d / (r * res)));
    const long k0 = long(std::ceil(c / res));
    // Bounded like every other run of marks on a graph.
    for (long v = r * t, made = 0; v <= r * u && made < maxMarksPerCall; v += r, ++made) {
        // The gridline at the start of the axis gets no label.
        if (v == k0)
            continue;
        MExpression value = resExp * MExpression(v);
        value.simplifyExpression(600, nullptr, 0);
        const MMathList text = recenterableScaleText(value, units, colour);
        // The element's name repeats the rounding of the visible label, so both show the same
        // number.
        MExpression printed = value;
        printed.makeFractionsIntoCoefficients(0);
        if (units != 3)
            printed.round(100);
        // Counts gridlines from k0, the start of the axis, and scales them to physical length.
        // With k0 = 999 and spacing 2, the label 2000 (v = 1000) lies 2/18 of the way along.
        const double along = windowSpan > 0 ? (v - k0) * res * length / windowSpan : 0;
        const CString name = formatString("%s %s = %s Label", static_cast<const char*>(getName()),
                                          xAxis ? "x" : "y", static_cast<const char*>(printed.print()));
        if (xAxis)
            addElement(new MLabel(text, MPoint(along, -7), 12, name));
        else
            addElement(new MLabel(text, MPoint(-20, along + 18), 66, name));
    }
}

void MRecenterableRidorevaGraph::convertToGraphCoordinatesFixed(MRidorevaElement* element) const
{
    if (!element)
        return;
    // The base conversion must run first, because the shift is measured in graph units. The
    // opposite conversion adds the shift first for the same reason.
    MRidorevaGraph::convertToGraphCoordinatesFixed(element);
    element->translate(-xShift, -yShift);
}

void MRecenterableRidorevaGraph::convertToRidorevaCoordinatesFixed(MRidorevaElement* element) const
{
    if (!element)
        return;
    element->translate(xShift, yShift);
    MRidorevaGraph::convertToRidorevaCoordinatesFixed(element);
}

MPoint MRecenterableRidorevaGraph::convertToGraphCoordinates(MPoint& p) const
{
    // Changes the caller's point in place and also returns it.
    MRidorevaGraph::convertToGraphCoordinates(p);
    p.x -= xShift;
    p.y -= yShift;
    return p;
}

void MRecenterableRidorevaGraph::convertToGraphCoordinates(MPoint* p) const
{
    if (p)
        convertToGraphCoordinates(*p);
}

MPoint MRecenterableRidorevaGraph::convertToRidorevaCoordinates(MPoint& p) const
{
    p.x += xShift;
    p.y += yShift;
    return MRidorevaGraph::convertToRidorevaCoordinates(p);
}

MPoint MRecenterableRidorevaGraph::convertToRidorevaCoordinates(const MPoint& p) const
{
    // Works on a temporary, so the const point stays as it was.
    return MRidorevaGraph::convertToRidorevaCoordinates(MPoint(p.x + xShift, p.y + yShift));
}

void MRecenterableRidorevaGraph::convertToRidorevaCoordinates(MPoint* p) const
{
    if (p)
        convertToRidorevaCoordinates(*p);
}

double MRecenterableRidorevaGraph::convertXToRidorevaCoordinates(double x) const
{
    return MRidorevaGraph::convertXToRidorevaCoordinates(x + xShift);
}

double MRecenterableRidorevaGraph::convertYToRidorevaCoordinates(double y) const
{
    return MRidorevaGraph::convertYToRidorevaCoordinates(y + yShift);
}

bool MRecenterableRidorevaGraph::isVisibleOnGraph(const MPoint& p) const
{
    // Goes through the two-number overload of this class, so the shift is added exactly once.
    return isVisibleOnGraph(p.x, p.y);
}

bool MRecenterableRidorevaGraph::isVisibleOnGraph(const double& x, const double& y) const
{
    return MRidorevaGraph::isVisibleOnGraph(x + xShift, y + yShift);
}

MRidorevaElement* MRecenterableRidorevaGraph::addGraphElement(const MExpression& f, unsigned int curveColour,
                                                              unsigned int markColour, int orientation,
                                                              int showHoles, int showVerticalAsymptotes,
                                                              int showHorizontalAsymptote, double step,
                                                              MRealInterval* domain)
{
    MExpression shifted(f);
    const char v = shifted.getVar();
    // An expression without a variable, or with more than one, yields nullptr, so callers must
    // check the result.
    if (!v || shifted.countVars(1, 1) != 1)
        return nullptr;
    // The curve is rewritten for the window as f(x - xShift) + yShift. With xShift = -1998 and no
    // y shift, 2x - 3990 becomes 2(x + 1998) - 3990 = 2x + 6, which gives 10 at window 2, just as
    // f does at 2000.
    if (!areEqual(xShift, 0, 4)) {
        const char letter[2] = {v, 0};
        shifted.substitute(v, MExpression(letter) + MExpression(-xShift), 0);
    }
    if (!areEqual(yShift, 0, 4))
        shifted = shifted + MExpression(yShift);
    // The domain moves with the curve, 2000 to 2014 becoming 2 to 16, in a copy so that the
    // caller's interval is unchanged. The starting values go unused when no domain is given.
    MRealInterval moved(0, 1, 0, 1);
    if (domain) {
        moved = *domain;
        moved.low += xShift;
        moved.high += xShift;
    }
    // Curve and domain are already in window values, so the shifts must be zero during the base
    // call or they would count twice.
    RecenterableShiftPause pause(xShift, yShift);
    return MRidorevaGraph::addGraphElement(shifted, curveColour, markColour, orientation, showHoles,
                                           showVerticalAsymptotes, showHorizontalAsymptote, step,
                                           domain ? &moved : nullptr);
}
