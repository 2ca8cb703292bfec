// Approximation bars under a curve and dashed axes of rotation with their loop.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Draws the bars that approximate the area under a curve, and dashed axes of rotation with their
// loop, and words a phrase about each for the plane's spoken description. addBars works in graph
// units, converts every corner itself and passes the finished group to addElement.
// addAxisOfRotation lets addGraphElement convert its line, so whatever it does to the axis
// afterwards is in converted units. A null result from either means that no shape was added.
const char* planeBarTypeName(MBarType::Type type)
{
    switch (type) {
    case MBarType::leftEndpoint:
        return "left-endpoint rectangles";
    case MBarType::rightEndpoint:
        return "right-endpoint rectangles";
    case MBarType::midpoint:
        return "midpoint rectangles";
    case MBarType::trapezoid:
        return "trapezoids";
    case MBarType::inscribed:
        return "inscribed rectangles";
    case MBarType::circumscribed:
        return "circumscribed rectangles";
    }
    return "rectangles";
}

} // namespace

// The range is cut to the window and then filled with bars from low upwards. A bar is left out
// when its height cannot be evaluated or lies outside the window, so the row may have gaps.
MShape* MRidorevaGraph::addBars(MExpression f, MBarType::Type type, double low, double high, double width,
                                unsigned int strokeColour, int strokeAlpha, unsigned int fillColour, int fillAlpha)
{
    vnMarkNonEmpty();
    if (low < m_xMin)
        low = m_xMin;
    if (high > m_xMax)
        high = m_xMax;
    if (areEqual(low, high, 4))
        return nullptr;
    if (low > high)
        std::swap(low, high);
    CString sentence;
    // From 0 to 4 with width 0.5 this gives 8 bars. A width that is not positive gives 0, and the
    // test in the next statement keeps infinite or huge quotients out of the conversion to int.
    const double count = width > 0 ? (high - low) / width : 0;
    sentence.Format("%i %s under the curve from x = ", std::isfinite(count) && std::fabs(count) < 2e9 ? roundToInt(count) : 0,
                    planeBarTypeName(type));
    vnAppendContentSentence(sentence + vnGGNum(low) + " to " + vnGGNum(high), 0);
    f.prepareForEvaluation();
    const char letter = f.getVarSafe('x');
    // Written as a negation so that a NaN width is turned away along with zero and negative ones.
    if (letter == 0 || !(width > 0))
        return nullptr;

    MShape* fill = nullptr;
    MShape* stroke = nullptr;
    int bars = 0;
    for (int k = 1; k <= maxMarksPerCall; ++k) {
        // Each edge is computed from low, not from the previous edge, so rounding errors do not
        // pile up. No partial bar is drawn: from 0 to 1 with width 0.3 the bars end at 0.9,
        // because the next edge, 1.2, is past high.
        const double right = low + k * width;
        if (right > high)
            break;
        const double left = right - width;
        double a = 0, b = 0, m = 0;
        const bool ends = f.evaluateAt(left, a, letter) && f.evaluateAt(right, b, letter);
        double leftHeight = 0, rightHeight = 0;
        bool defined = ends;
        switch (type) {
        case MBarType::leftEndpoint:
            // The endpoint and midpoint rules replace the two-ended result with a test of their
            // own single point, so a bar survives when f fails at an edge that its height does not
            // use.
            defined = f.evaluateAt(left, a, letter);
            leftHeight = rightHeight = a;
            break;
        case MBarType::rightEndpoint:
            defined = f.evaluateAt(right, b, letter);
            leftHeight = rightHeight = b;
            break;
        case MBarType::midpoint:
            defined = f.evaluateAt((left + right) / 2, m, letter);
            leftHeight = rightHeight = m;
            break;
        case MBarType::trapezoid:
            leftHeight = a;
            rightHeight = b;
            break;
        case MBarType::inscribed:
            // Only the two edge values are compared, so this is the lowest value over the bar when
            // f is monotonic there; the same holds for the maximum below.
            leftHeight = rightHeight = std::min(a, b);
            break;
        case MBarType::circumscribed:
            leftHeight = rightHeight = std::max(a, b);
            break;
        default:
            defined = false;
        }
        if (!defined || !(m_yMin <= leftHeight && leftHeight <= m_yMax) ||
            !(m_yMin <= rightHeight && rightHeight <= m_yMax))
            continue;
        QList<MPoint> points;
        for (const MPoint& p : {MPoint(left, 0), MPoint(left, leftHeight), MPoint(right, rightHeight),
                                MPoint(right, 0)})
            points.append(convertToRidorevaCoordinates(p));
        // Both groups are created with the first drawable bar, so the early return for zero bars
        // has nothing to free, and a nonzero count guarantees that both exist.
        if (!fill) {
            fill = new MShape(CString());
            stroke = new MShape(CString());
        }
        stroke->addElement(new MSimplePolyLine(points, CString()));
        auto* polygon = new MSimplePolygon(1, CString());
        polygon->m_points.assign(points.begin(), points.end());
        fill->addElement(polygon);
        ++bars;
    }
    if (bars == 0)
        return nullptr;
    stroke->setName("Stroke");
    stroke->m_style.setColor(int(strokeColour), strokeAlpha);
    stroke->m_style.setStyle(0);
    stroke->passDownStyle();
    fill->setName("Fill");
    fill->m_style.setColor(int(fillColour), fillAlpha);
    fill->passDownStyle();
    auto* shape = new MShape("Bars");
    shape->addElement(fill);
    shape->addElement(stroke);
    // The corners are already converted, so the group goes to addElement; addGraphElement would
    // convert them a second time.
    addElement(shape);
    return shape;
}

MLineSegment* MRidorevaGraph::addAxisOfRotation(bool vertical, double value, double loopScale)
{
    const double low = vertical ? m_xMin : m_yMin;
    const double high = vertical ? m_xMax : m_yMax;
    // A value outside the window, or NaN, returns before the plane is marked or described.
    if (!(low <= value && value <= high))
        return nullptr;
    CString name;
    name.Format(vertical ? "Axis of rotation x=%g" : "Axis of rotation y=%g", value);
    auto* axis = vertical ? new MLineSegment(value, m_yMin, value, m_yMax, name)
                          : new MLineSegment(m_xMin, value, m_xMax, value, name);
    axis->getBasicShape()->m_style.setStyle(1);
    axis->getBasicShape()->m_style.setThickness(20);
    // The cast selects the MShape overload, which converts the ends and adds the line. The
    // extensions below must come after it, since their lengths are not in graph units.
    addGraphElement(static_cast<MShape*>(axis));
    MExpression tick;
    const double t = vertical ? getTickRes(m_physicalWidth, xSpan(), tick, m_xAxisUnits, 0)
                              : getTickRes(m_physicalHeight, ySpan(), tick, m_yAxisUnits, 0);
    const double below = vertical ? -1.5 : -2.4;
    const double above = vertical ? 2.4 : 1.5;
    // An axis near the origin is extended further. With loopScale 1 and a tick step of 1, a
    // vertical axis at x = 2 lies within -1.5 to 2.4 and gets 382.5, while one at x = 3 gets 170.
    // The limits are mirrored for a horizontal axis.
    const double extra = below * loopScale * t <= value && value <= above * loopScale * t ? 382.5 : 170;
    axis->extendEnd1(extra);
    axis->extendEnd2(extra);
    axis->addRotateLoop(0.98, 0.8 * loopScale, "Rotate Loop");
    vnAppendContentSentence(CString(vertical ? "a dashed vertical line at x = " : "a dashed horizontal line at y = ") +
                                vnGGNum(value) + " marking the axis of rotation",
                            0);
    return axis;
}

MLineSegment* MRidorevaGraph::addVerticalAxisOfRotation(double x, double loopScale)
{
    return addAxisOfRotation(true, x, loopScale);
}

MLineSegment* MRidorevaGraph::addHorizontalAxisOfRotation(double y, double loopScale)
{
    return addAxisOfRotation(false, y, loopScale);
}
