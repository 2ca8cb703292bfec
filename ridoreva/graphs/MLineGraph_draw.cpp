// Painting the number line: the axis with open arrowheads, ticks with numbers under them, and each
// interval as a thick stretch ending in dots or over the arrowheads.

#include "ridoreva/graphs/MLineGraph.h"

#include "core/CPoint.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"
#include "ridoreva/graphs/MInterval.h"
#include "ridoreva/graphs/VnTickStep.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <climits>

namespace {

// The default line gives a unit 2 / 20 = 0.1 inch, too tight for either spacing, so its ticks
// stand 2 units or 0.2 inch apart.
constexpr double lineGraphTickInches = 0.12;
constexpr double lineGraphTickInches6thGrade = 0.18;
constexpr int lineGraphMaxTicks = 10000;
constexpr int lineGraphMaxSkips = 40;

// The range may be as wide as 4294967295 and the step is returned as an int by the callers, hence
// 64-bit arithmetic with a cap at INT_MAX.
long long lineGraphClampedStep(double inches, long long range, double threshold)
{
    return std::min<long long>(vnTickStep(inches, range, threshold), INT_MAX);
}

QPainterPath lineGraphChevron(double x1, double y1, double x2, double y2, double x3, double y3)
{
    QPainterPath path;
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    path.lineTo(x3, y3);
    return path;
}

} // namespace

int MLineGraph::getTickRes() const
{
    return int(lineGraphClampedStep(m_lengthInches, (long long)m_xMax - m_xMin, lineGraphTickInches));
}

int MLineGraph::getTickRes6thGrade(int) const
{
    return int(lineGraphClampedStep(m_lengthInches, (long long)m_xMax - m_xMin, lineGraphTickInches6thGrade));
}

MTextSize MLineGraph::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputGraph(painter, origin, measureOnly);
}

// Measuring and painting share this method so that the reported width equals the distance the
// origin moves: length plus 250 units of margin on each side, 2880 + 500 = 3380 for 2 inches.
MTextSize MLineGraph::PDOutputGraph(VnPainter* painter, CPoint& origin, int measureOnly)
{
    if (!isDrawable())
        return MTextSize(0, 0, 0);
    const long long L = (long long)(m_lengthInches * 1440);
    const long long R = (long long)m_xMax - m_xMin;
    const long long res = getTickRes();
    // Distance between ticks, cut to a whole number: 2 * 2880 / 20 = 288 on the default line.
    const long long tickTw = res * L / R;
    const QFont font = getScaleFont();
    const long long first = m_xMin - m_xMin % res;
    const long long last = m_xMax - m_xMax % res;
    auto measure = [&](long long value) {
        CPoint scratch(0, 0);
        return appendToPD(painter, font, QString::number(value), scratch, 1);
    };
    const MTextSize firstText = measure(first);
    const MTextSize lastText = measure(last);
    const long h = lastText.height();
    const MTextSize size(long(L + 500), h + 104, (3 * h) / 4);
    // Leaves before anything is painted and before the origin moves, so measuring has no effect on
    // the caller's point.
    if (measureOnly || !painter)
        return size;

    const long long ox = origin.x;
    const long long oy = origin.y;
    const long long E = ox + L + 500;
    painter->save();
    const long long wider = std::max(firstText.width(), lastText.width());
    long long skip = 1;
    // Doubles the label interval until the wider end label plus a third of its width fits. With
    // labels 300 wide and ticks 288 apart, 400 exceeds 288 but not 576, so every second multiple
    // is labelled. A tick distance of 0 would never fit, so it is excluded.
    for (int i = 0; i < lineGraphMaxSkips && tickTw > 0 && (wider * 4) / 3 > skip * tickTw; ++i)
        skip *= 2;
    painter->setPen(getAxisPen());
    painter->drawLine(QLineF(double(ox), double(oy - 72), double(E), double(oy - 72)));
    // The tips reach 20 units past both ends of the axis. drawIntervals shifts its own arrowheads
    // by 20 to land exactly on these.
    QPainterPath arrows = lineGraphChevron(double(ox + L + 440), double(oy), double(ox + L + 520),
                                           double(oy - 72), double(ox + L + 440), double(oy - 144));
    arrows.addPath(lineGraphChevron(double(ox + 60), double(oy), double(ox - 20), double(oy - 72),
                                    double(ox + 60), double(oy - 144)));
    painter->strokePath(arrows, getAxisPen());
    int ticks = 0;
    for (long long v = first; v <= last && ticks < lineGraphMaxTicks; v += res, ++ticks) {
        // Multiplying before dividing keeps the precision: the value 4 on the default line gives
        // 14 * 2880 / 20 + 250 = 2266.
        const long long X = (v - m_xMin) * L / R + ox + 250;
        painter->drawLine(QLineF(double(X), double(oy - 24), double(X), double(oy - 120)));
        // Counts multiples of the step from zero, not from the first tick, so 0 keeps its label
        // whenever it has a tick. With a step of 2 and a skip of 2 the labels are -8, -4, 0, 4 and
        // 8.
        if ((v / res) % skip != 0)
            continue;
        const MTextSize text = measure(v);
        CPoint at(int(X - text.width() / 2), int(oy - 136 - text.ascent()));
        appendToPD(painter, font, QString::number(v), at, 0);
    }
    painter->restore();
    // Comes after the axis and ticks so that the intervals cover them, and before the origin
    // moves, since the intervals are placed from the same origin.
    drawIntervals(painter, origin);
    origin.x += int(L + 500);
    return size;
}

void MLineGraph::drawIntervals(VnPainter* painter, CPoint& origin)
{
    if (m_intervals.isEmpty() || !isDrawable())
        return;
    const long long L = (long long)(m_lengthInches * 1440);
    const long long R = (long long)m_xMax - m_xMin;
    const long long ox = origin.x;
    const long long oy = origin.y;
    const long long E = ox + L + 500;
    auto screen = [&](double value) -> long long {
        // Also a value that is not a number, so that no cast below meets one.
        if (!(value >= m_xMin))
            return ox;
        if (value > m_xMax)
            return E;
        return (long long)((value - m_xMin) * double(L)) / R + ox + 250;
    };
    auto dot = [&](long long x, int closed) {
        painter->setBrush(closed ? getClosedIntervalBrush() : getOpenIntervalBrush());
        painter->setPen(getDotPen());
        painter->drawEllipse(QRectF(double(x - 72), double(oy - 144), 144, 144));
    };
    painter->save();
    for (CPtrList::Position position = m_intervals.headPosition(); position;) {
        const auto* interval = static_cast<const MInterval*>(m_intervals.GetNext(position));
        const long long x1 = screen(interval->m_lower);
        const long long x2 = screen(interval->m_upper);
        // Both ends off the same side means no part of the interval is on the line, such as 12 to
        // 15 on a line ending at 10. An arrowhead there would claim shading that does not exist.
        if (x1 == x2 && (x1 == ox || x1 == E))
            continue;
        painter->setPen(getIntervalPen());
        painter->drawLine(QLineF(double(x1), double(oy - 72), double(x2), double(oy - 72)));
        // A finite end below the range gets an arrowhead just like an infinite one, because only
        // the position is tested.
        if (x1 == ox) {
            QPainterPath arrow = lineGraphChevron(double(ox + 80), double(oy), double(ox), double(oy - 72),
                                                  double(ox + 80), double(oy - 144));
            painter->strokePath(arrow.translated(-20, 0), getIntervalPen());
        } else {
            dot(x1, interval->m_lowerClosed);
        }
        if (x2 == E) {
            QPainterPath arrow = lineGraphChevron(double(ox + L + 420), double(oy), double(ox + L + 500),
                                                  double(oy - 72), double(ox + L + 420), double(oy - 144));
            painter->strokePath(arrow.translated(20, 0), getIntervalPen());
        } else {
            dot(x2, interval->m_upperClosed);
        }
    }
    painter->restore();
}
