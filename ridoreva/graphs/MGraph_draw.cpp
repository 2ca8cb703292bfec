// Painting the graph: the shading of its inequalities, the grid, the axes with their numbers and the
// features, all in twips with y up, inside a margin around the plotting area.

#include "ridoreva/graphs/MGraph.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "document/MLineThicknessFactor.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/graphs/MGraphFunction.h"
#include "ridoreva/graphs/MGraphPoint.h"
#include "ridoreva/graphs/MVerticalLine.h"
#include "ridoreva/graphs/VnRectRegion.h"
#include "ridoreva/graphs/VnTickStep.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A tick step is at least this long.
constexpr double graphTickInches = 0.12;
// Sets the sampling step in drawFunctions: a graph 5 inches wide is sampled at about 480 steps,
// whatever span of x it shows.
constexpr int graphSamplesPerInch = 96;
// Caps on the loops, far above what a graph of at most 100 inches needs.
constexpr int graphMaxSamples = 20000;
// Bounds the tick loops of drawGrid and numberAxes, so a tiny step over a huge window still ends.
constexpr int graphMaxTicks = 10000;

// Twips computed in doubles and cut toward zero, kept inside the int range so that far points stay finite.
int graphToTwips(double value)
{
    // NaN is the one value unequal to itself. It would pass through the clamp below, and
    // converting it to int is undefined.
    if (!(value == value))
        return 0;
    // The clamp must come before the cast, because converting a double outside the int range is
    // undefined. One thousand million still fits in an int.
    return int(std::clamp(value, -1.0e9, 1.0e9));
}

QColor graphColour(unsigned int colour)
{
    // Red sits in the lowest byte and blue in the third, so 0x0A0AF0 becomes red 240, green 10,
    // blue 10. Bits above the third byte are ignored.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

double graphThicknessFactor()
{
    // getGridPen divides by this factor, so zero, negative and non-finite settings are replaced by
    // 1.
    const double factor = getLineThicknessFactor();
    return std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

// The plotting area of a drawable graph at an origin: sizes and window spans as doubles, edges in twips.
struct GraphPlotFrame
{
    // drawFunctions unpacks this struct by position in a structured binding. Reordering the fields
    // would compile there and quietly swap values.
    double widthTw;
    double heightTw;
    double xRange;
    double yRange;
    int left;
    int right;
    int top;
    int bottom;
};

GraphPlotFrame graphPlotFrame(const MGraph& graph, const CPoint& origin)
{
    // Callers test isDrawable first. With y up, top is the larger y: for origin.y 0 and a height
    // of 7200 twips, top is -margin and bottom is -7200 - margin.
    GraphPlotFrame frame{};
    frame.widthTw = graph.m_widthInches * 1440;
    frame.heightTw = graph.m_heightInches * 1440;
    // The subtraction runs in long long because the difference of two ints can overflow an int.
    frame.xRange = double((long long)graph.m_xMax - graph.m_xMin);
    frame.yRange = double((long long)graph.m_yMax - graph.m_yMin);
    frame.left = origin.x + MGraph::margin;
    frame.right = origin.x + int(frame.widthTw) + MGraph::margin;
    frame.top = origin.y - MGraph::margin;
    frame.bottom = origin.y - int(frame.heightTw) - MGraph::margin;
    return frame;
}

} // namespace

MTextSize MGraph::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    const CSize size = PDOutputGraph(painter, origin, measureOnly);
    return MTextSize(size.cx, size.cy, size.cy);
}

CSize MGraph::PDOutputGraph(VnPainter* painter, CPoint& origin, int measureOnly)
{
    if (!isDrawable())
        return CSize(0, 0);
    // The size covers the plotting area plus a margin on both sides. It is known before anything
    // is painted, so a measuring call or a null painter can return here.
    const CSize size(int(m_widthInches * 1440 + 2 * margin), int(m_heightInches * 1440 + 2 * margin));
    if (measureOnly || !painter)
        return size;
    // Both lists are first walked in collecting mode, which paints nothing and gathers the shaded
    // areas. The shading has to go down before the grid, axes and curves, or it would cover them.
    VnRectRegion functionRegion;
    VnRectRegion lineRegion;
    const int functionsShade = drawFunctions(painter, origin, functionRegion, 1);
    const int linesShade = drawVerticalLines(painter, origin, lineRegion, 1);
    VnRectRegion fill;
    // A point is shaded when it satisfies the function inequalities and the line inequalities
    // together. The returned flags tell "no inequality of this kind" from "inequalities with no
    // common area": the first leaves the other region alone, the second correctly empties the
    // fill.
    if (functionsShade && linesShade)
        fill = functionRegion.intersected(lineRegion);
    else if (functionsShade)
        fill = functionRegion;
    else if (linesShade)
        fill = lineRegion;
    if (!fill.isEmpty())
        painter->fillPath(fill.toPath(), QBrush(graphColour(m_shadingColor)));
    if (m_showGrid)
        drawGrid(painter, origin);
    drawAxes(painter, origin);
    if (m_showAxisNumbers)
        numberAxes(painter, origin);
    // The second walk strokes the curves and lines over shading, grid and numbers. Points come
    // last so that their dots stay visible on a curve.
    drawFunctions(painter, origin);
    drawVerticalLines(painter, origin);
    drawPoints(painter, origin);
    return size;
}

void MGraph::getTickRes(int& xRes, int& yRes) const
{
    // The step comes back as a long long and is capped before narrowing, so it cannot wrap to a
    // negative int. The modulo in getTickMetrics needs a step other than zero.
    xRes = int(
        std::min<long long>(vnTickStep(m_widthInches, (long long)m_xMax - m_xMin, graphTickInches), INT_MAX));
    yRes = int(std::min<long long>(vnTickStep(m_heightInches, (long long)m_yMax - m_yMin, graphTickInches),
                                   INT_MAX));
}

void MGraph::getTickMetrics(const CPoint& origin, int& heightTw, int& widthTw, int& xFirst, int& xLast,
                            int& yFirst, int& yLast, int& top, int& bottom, int& left, int& right) const
{
    int xRes = 1;
    int yRes = 1;
    getTickRes(xRes, yRes);
    heightTw = graphToTwips(m_heightInches * 1440);
    widthTw = graphToTwips(m_widthInches * 1440);
    // The C++ remainder takes the sign of the dividend, so these four lines round toward zero to a
    // multiple of the step. With step 2, -7 becomes -6 and 9 becomes 8. Ticks therefore fall on
    // multiples of the step, and 0 is among them when the window spans it.
    xFirst = m_xMin - m_xMin % xRes;
    xLast = m_xMax - m_xMax % xRes;
    yFirst = m_yMin - m_yMin % yRes;
    yLast = m_yMax - m_yMax % yRes;
    top = origin.y - margin;
    bottom = origin.y - heightTw - margin;
    left = origin.x + margin;
    right = origin.x + widthTw + margin;
}

QPen MGraph::getGridPen() const
{
    // A larger factor makes the grid wider and darker together: factor 1 gives width 8 and grey
    // 130, factor 2 gives width 16 and grey 65. The clamps matter for small factors, since 130 /
    // 0.5 is 260 and QColor accepts at most 255.
    const double factor = graphThicknessFactor();
    QPen pen;
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setWidth(roundToInt(factor * 8));
    if (m_answerMode) {
        pen.setColor(QColor(std::clamp(roundToInt(180 / factor), 0, 255), 4, 4));
    } else {
        const int grey = std::clamp(roundToInt(130 / factor), 0, 255);
        pen.setColor(QColor(grey, grey, grey));
    }
    return pen;
}

void MGraph::makeDashed(QPen* pen)
{
    if (pen)
        pen->setStyle(Qt::DashLine);
}

void MGraph::drawGrid(VnPainter* painter, const CPoint& origin)
{
    if (!isDrawable())
        return;
    int heightTw, widthTw, xFirst, xLast, yFirst, yLast, top, bottom, left, right;
    getTickMetrics(origin, heightTw, widthTw, xFirst, xLast, yFirst, yLast, top, bottom, left, right);
    int xRes = 1;
    int yRes = 1;
    getTickRes(xRes, yRes);
    const long long xRange = (long long)m_xMax - m_xMin;
    const long long yRange = (long long)m_yMax - m_yMin;
    // The painter's pen is put back at the end, so the caller's pen survives the grid.
    const QPen saved = painter->pen();
    painter->setPen(getGridPen());
    int ticks = 0;
    // The counter is long long, so adding the step near INT_MAX cannot overflow and restart the
    // loop from negative values.
    for (long long x = xFirst; x <= xLast && ticks < graphMaxTicks; x += xRes, ++ticks) {
        // The line at 0 is left to drawAxes, which draws the axis itself there.
        if (x == 0)
            continue;
        // Multiplying before dividing keeps the precision of the integer arithmetic. In a window
        // from -10 to 10 that is 7200 twips wide, x = -4 lands 6 * 7200 / 20 = 2160 twips from the
        // left edge.
        const long long X = (x - m_xMin) * widthTw / xRange + left;
        painter->drawLine(QLineF(double(X), bottom, double(X), top));
    }
    ticks = 0;
    for (long long y = yFirst; y <= yLast && ticks < graphMaxTicks; y += yRes, ++ticks) {
        if (y == 0)
            continue;
        const long long Y = (y - m_yMin) * heightTw / yRange + bottom;
        painter->drawLine(QLineF(left, double(Y), right, double(Y)));
    }
    painter->setPen(saved);
}

void MGraph::drawAxes(VnPainter* painter, const CPoint& origin)
{
    if (!isDrawable())
        return;
    const long long heightTw = (long long)(m_heightInches * 1440);
    const long long widthTw = (long long)(m_widthInches * 1440);
    const long long xRange = (long long)m_xMax - m_xMin;
    const long long yRange = (long long)m_yMax - m_yMin;
    const unsigned int colour = m_answerMode ? 0x0A0AF0u : 0u;
    // The height of y = 0, measured down from the top edge. With y from -5 to 5 and 7200 twips of
    // height, it lies 5 * 7200 / 10 = 3600 below that edge.
    const long long Y = origin.y - m_yMax * heightTw / yRange - margin;
    // For a window starting at or left of 0, the absolute value is the distance from the left edge
    // to x = 0. A window from -4 to 6 over 7200 twips puts the y-axis 2880 twips in.
    const long long X = origin.x + widthTw * std::llabs(m_xMin) / xRange + margin;
    // The axes run over the margins as well, so their arrowheads lie outside the plotting area.
    MLineSegment xAxis(origin.x, double(Y), origin.x + int(m_widthInches * 1440 + 2 * margin), double(Y),
                       CString());
    MLineSegment yAxis(double(X), origin.y, double(X), origin.y - int(m_heightInches * 1440 + 2 * margin),
                       CString());
    for (MLineSegment* axis : {&xAxis, &yAxis}) {
        axis->m_style.setThickness(14);
        axis->passDownStyle();
        axis->addOutwardArrowAtBothEnds(1.4, 0);
        axis->passDownColor(colour, nullptr, 1);
        axis->PDOutputOrigin(painter, CPoint(0, 0), 0);
    }
}

int MGraph::drawFunctions(VnPainter* painter, const CPoint& origin)
{
    // In the drawing mode chosen by the final 0 the region is not touched, so a throwaway one will
    // do.
    VnRectRegion scratch;
    return drawFunctions(painter, origin, scratch, 0);
}

// Walks the function list in one of two modes. Drawing strokes a path for each function and
// returns 0. Collecting skips plain functions, builds the shaded area of each inequality from
// strips one sample wide, leaves the intersection in region and returns 1 if it met an inequality.
int MGraph::drawFunctions(VnPainter* painter, const CPoint& origin, VnRectRegion& region, int collectOnly)
{
    if (!isDrawable())
        return 0;
    const auto [widthTw, heightTw, xRange, yRange, left, right, top, bottom] = graphPlotFrame(*this, origin);
    (void)right;
    const double step = xRange / (m_widthInches * graphSamplesPerInch);
    const int ext = graphToTwips(widthTw * step);
    int collected = 0;
    for (CPtrList::Position position = m_functions.headPosition(); position;) {
        // The list hands back untyped pointers and the cast is unchecked, so m_functions must hold
        // nothing but MGraphFunction objects.
        const auto* function = static_cast<const MGraphFunction*>(m_functions.GetNext(position));
        const int relation = function->m_relation;
        if (collectOnly && relation == MGraphFeature::plain)
            continue;
        QPainterPath path;
        QPointF prev(left, 0);
        bool started = false;
        VnRectRegion own;
        double x = m_xMin;
        // The sample cap also ends the loop when the step is so small beside x that adding it no
        // longer changes x.
        for (int sample = 0; x <= m_xMax && sample < graphMaxSamples; ++sample, x += step) {
            double y = 0;
            QPointF cur(left + graphToTwips((x - m_xMin) * widthTw / xRange), prev.y());
            if (!function->asDecimal(x, y)) {
                // The run ends here; the sample keeps the last height it had, so no unset value is used.
                started = false;
                prev = cur;
                continue;
            }
            // A value outside the window is moved to the nearer edge, while inside remembers that
            // it was out. A curve that leaves is drawn up to the edge and then broken, so no line
            // runs along the border or jumps across a pole such as that of 1/x.
            const bool inside = y >= m_yMin && y <= m_yMax;
            const double clamped = std::clamp(y, double(m_yMin), double(m_yMax));
            // Measured down from the top edge: with y from -5 to 5 over 7200 twips, y = 2 lies 3 *
            // 7200 / 10 = 2160 below it.
            cur.setY(top - graphToTwips((m_yMax - clamped) * heightTw / yRange));
            if (!collectOnly) {
                if (started)
                    path.lineTo(cur);
                else
                    path.moveTo(cur);
            } else if (inside) {
                if (!started && x > m_xMin)
                    prev.setX(prev.x() - ext);
                // The strip reaches from the curve to the top edge for the greater relations and
                // from the bottom edge to the curve for the lesser ones. Its height is taken at
                // the previous sample, so the shaded border is a fine staircase.
                if (relation == MGraphFeature::greaterThan || relation == MGraphFeature::atLeast)
                    own.addRect(QRectF(prev.x(), prev.y(), cur.x() - prev.x(), top - prev.y()));
                else if (relation == MGraphFeature::lessThan || relation == MGraphFeature::atMost)
                    own.addRect(QRectF(prev.x(), bottom, cur.x() - prev.x(), prev.y() - bottom));
            } else {
                // With the curve outside the window, a column is shaded completely or not at all.
                // Where f(x) is above the top, y < f(x) holds for the whole visible column, while
                // y > f(x) holds nowhere in it. Comparing clamped with the limit exactly works
                // because clamp returns the limit itself.
                const bool aboveShaded = clamped == m_yMax && (relation == MGraphFeature::lessThan ||
                                                               relation == MGraphFeature::atMost);
                const bool belowShaded = clamped == m_yMin && (relation == MGraphFeature::atLeast ||
                                                               relation == MGraphFeature::greaterThan);
                if (aboveShaded || belowShaded)
                    own.addRect(QRectF(prev.x(), top, cur.x() - prev.x(), bottom - top));
            }
            // Also breaks the path after an outside sample, so the next sample begins a new piece.
            started = inside;
            prev = cur;
        }
        if (!collectOnly) {
            // The curve of a strict inequality is dashed because its points do not belong to the
            // solution.
            QPen pen = function->getPen();
            if (MGraphFeature::isStrict(relation))
                makeDashed(&pen);
            painter->strokePath(path, pen);
        } else {
            // The first area is taken as it is, because intersecting it with the initially empty
            // region would leave nothing.
            region = collected ? region.intersected(own) : own;
            collected = 1;
        }
    }
    return collected;
}

int MGraph::drawVerticalLines(VnPainter* painter, const CPoint& origin)
{
    VnRectRegion scratch;
    return drawVerticalLines(painter, origin, scratch, 0);
}

// Follows the same two modes and return value as drawFunctions, with one rectangle per inequality
// instead of sampled strips.
int MGraph::drawVerticalLines(VnPainter* painter, const CPoint& origin, VnRectRegion& region, int collectOnly)
{
    if (!isDrawable())
        return 0;
    const GraphPlotFrame frame = graphPlotFrame(*this, origin);
    const double widthTw = frame.widthTw;
    const int heightTw = int(frame.heightTw);
    const double xRange = frame.xRange;
    const int left = frame.left;
    const int right = frame.right;
    const int top = frame.top;
    const int bottom = frame.bottom;
    int collected = 0;
    for (CPtrList::Position position = m_verticalLines.headPosition(); position;) {
        const auto* line = static_cast<const MVerticalLine*>(m_verticalLines.GetNext(position));
        const int X = origin.x + graphToTwips((line->m_x - m_xMin) * widthTw / xRange) + margin;
        if (!collectOnly) {
            painter->save();
            painter->setPen(line->getPen());
            painter->drawLine(QLineF(X, top, X, bottom));
            painter->restore();
            continue;
        }
        if (line->m_relation == MGraphFeature::plain)
            continue;
        VnRectRegion own;
        // Less-than relations shade from the left edge to the line, the others from the line to
        // the right edge. The first rectangle starts at top and has a negative height, so it
        // covers the same vertical span as the second, which starts at bottom.
        if (line->m_relation == MGraphFeature::atMost || line->m_relation == MGraphFeature::lessThan)
            own.addRect(QRectF(left, top, double(X) - left, -heightTw));
        else
            own.addRect(QRectF(X, bottom, double(right) - X, heightTw));
        region = collected ? region.intersected(own) : own;
        collected = 1;
    }
    return collected;
}

void MGraph::drawPoints(VnPainter* painter, const CPoint& origin)
{
    if (m_points.isEmpty() || !isDrawable())
        return;
    const double widthTw = m_widthInches * 1440;
    const double heightTw = m_heightInches * 1440;
    const long long xRange = (long long)m_xMax - m_xMin;
    const long long yRange = (long long)m_yMax - m_yMin;
    painter->save();
    for (CPtrList::Position position = m_points.headPosition(); position;) {
        const auto* point = static_cast<const MGraphPoint*>(m_points.GetNext(position));
        double x = 0;
        double y = 0;
        // A point with a coordinate that has no decimal value is skipped, and the remaining points
        // are still drawn.
        if (!point->m_point.m_x.asDecimal(x, 0, 0) || !point->m_point.m_y.asDecimal(y, 0, 0))
            continue;
        const long long dx = graphToTwips((x - m_xMin) * widthTw) / xRange;
        const long long dy = graphToTwips((m_yMax - y) * heightTw) / yRange;
        painter->setPen(point->getPen());
        painter->setBrush(point->getBrush());
        // Subtracting 50 from both coordinates centres the dot, which is 100 twips across.
        painter->drawEllipse(
            QRectF(double(origin.x + dx + 251 - 50), double(origin.y - dy - 251 - 50), 100, 100));
    }
    painter->restore();
}

void MGraph::numberAxes(VnPainter* painter, const CPoint& origin)
{
    if (!isDrawable())
        return;
    int heightTw, widthTw, xFirst, xLast, yFirst, yLast, top, bottom, left, right;
    getTickMetrics(origin, heightTw, widthTw, xFirst, xLast, yFirst, yLast, top, bottom, left, right);
    int xResInt = 1;
    int yResInt = 1;
    getTickRes(xResInt, yResInt);
    const long long xRes = xResInt;
    const long long yRes = yResInt;
    const long long xRange = (long long)m_xMax - m_xMin;
    const long long yRange = (long long)m_yMax - m_yMin;
    // Distance from the top edge down to the x-axis. yAxisOff is the matching distance from the
    // left edge to the y-axis, and xTick and yTick are the gaps between neighbouring ticks in
    // twips.
    const long long xAxisOff = (long long)heightTw * m_yMax / yRange;
    const long long yAxisOff = std::llabs(m_xMin) * widthTw / xRange;
    const long long xTick = widthTw * xRes / xRange;
    const long long yTick = heightTw * yRes / yRange;

    painter->save();
    const QFont font = getScaleFont();
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setPen(m_answerMode ? QColor(200, 10, 10) : QColor(60, 60, 60));
    auto measure = [&](long long value) {
        CPoint scratch(0, 0);
        return appendToPD(painter, font, QString::number(value), scratch, 1);
    };

    const MTextSize maxText = measure(m_xMax);
    const MTextSize minText = measure(m_xMin);
    // Either end can have the wider number, as with -10 against 9, so both are measured.
    const long long wider = std::max(maxText.width(), minText.width());
    long long xSkip = 1;
    // Doubles the labelling interval until a number plus a third of its width fits. With a width
    // of 300 and ticks 150 apart, 400 is needed, so xSkip goes 1, 2, 4. A tick gap truncated to 0
    // could never satisfy this, hence the test on xTick.
    for (int i = 0; i < 40 && xTick > 0 && (wider * 8) / 6 > xSkip * xTick; ++i)
        xSkip *= 2;
    int ticks = 0;
    for (long long x = xFirst; x <= xLast && ticks < graphMaxTicks; x += xRes, ++ticks) {
        // Ticks are counted from 0, not from the window's edge, so 0 keeps its number. With step 5
        // and xSkip 2 the labels are -10, 0, 10.
        if ((x / xRes) % xSkip != 0)
            continue;
        const MTextSize text = measure(x);
        long long px = (x - m_xMin) * widthTw / xRange - text.width() / 2;
        // Numbers are centred on their tick, but 0 would sit on the y-axis. The extra shift puts
        // its right end 35 twips to the left of that axis.
        if (x == 0)
            px -= text.width() / 2 + 35;
        CPoint at(int(left + px), int(origin.y - 270 - xAxisOff - text.ascent()));
        appendToPD(painter, font, QString::number(x), at, 0);
    }

    const long long height = measure(m_yMax).height();
    long long ySkip = 1;
    for (int i = 0; i < 40 && yTick > 0 && (height * 8) / 6 > ySkip * yTick; ++i)
        ySkip *= 2;
    ticks = 0;
    for (long long y = yFirst; y <= yLast && ticks < graphMaxTicks; y += yRes, ++ticks) {
        // The 0 was already written with the x-axis numbers.
        if (y == 0 || (y / yRes) % ySkip != 0)
            continue;
        // The first number below the origin would crowd the x-axis's "0".
        if (y == -yRes && !(height * 3 / 2 < ySkip * yTick))
            continue;
        const MTextSize text = measure(y);
        // Subtracting the text width aligns the right ends of the numbers, whatever their digit
        // count or sign.
        CPoint at(int(origin.x + yAxisOff + 200 - text.width()),
                  int(bottom + height / 2 - text.ascent() + (y - m_yMin) * heightTw / yRange));
        appendToPD(painter, font, QString::number(y), at, 0);
    }
    painter->restore();
}

void MGraph::forceSquareGrid()
{
    if (!isValid())
        return;
    // Compares inches per unit on both axes and shrinks the looser side, so the graph never grows.
    // At 6 by 6 inches for 20 units of x and 10 of y, the scales are 0.3 and 0.6, and the height
    // drops to 0.3 * 10 = 3 inches.
    const double sx = m_widthInches / double((long long)m_xMax - m_xMin);
    const double sy = m_heightInches / double((long long)m_yMax - m_yMin);
    if (sx > sy)
        m_widthInches = sy * double((long long)m_xMax - m_xMin);
    else
        m_heightInches = sx * double((long long)m_yMax - m_yMin);
}
