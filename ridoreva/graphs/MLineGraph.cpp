#include "ridoreva/graphs/MLineGraph.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "output/VnPainter.h"

#include <QBrush>
#include <QLineF>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLineGraph, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned lineGraphRecordVersion = 2;
constexpr int endDotRadius = 50;
constexpr int lineGraphMargin = 200;
constexpr int tickHeight = 80;
// Lengths beyond this are damaged data, not number lines.
constexpr double maxLineInches = 100;
// More ticks than this are not drawn one by one.
constexpr double maxTicks = 200;

} // namespace

MTextSize MLineGraph::PDOutputGraph(VnPainter* painter, CPoint& point, int measureOnly)
{
    const double inches =
        std::isfinite(m_lengthInches) && m_lengthInches > 0 && m_lengthInches <= maxLineInches
            ? m_lengthInches
            : 2;
    const int length = int(inches * 1440);
    const MTextSize box(length + 2 * lineGraphMargin, 2 * tickHeight, tickHeight);
    if (measureOnly)
        return box;
    painter->save();
    QPen pen(m_answerMode == 1 || m_answerMode == 2 ? Qt::red : Qt::black);
    pen.setWidth(10);
    painter->setPen(pen);
    const double left = point.x + lineGraphMargin;
    painter->drawLine(QLineF(left, point.y, left + length, point.y));
    const double span = m_max - m_min;
    if (std::isfinite(span) && span > 0 && span <= maxTicks) {
        for (double v = std::ceil(m_min); v <= m_max; v += 1) {
            const double x = left + length * (v - m_min) / span;
            painter->drawLine(QLineF(x, point.y + tickHeight, x, point.y - tickHeight));
        }
    }
    if (std::isfinite(span) && span > 0) {
        auto position = [&](double v) {
            return left + length * (std::clamp(v, m_min, m_max) - m_min) / span;
        };
        QPen thick(m_answerMode == 1 || m_answerMode == 2 ? Qt::red : Qt::blue);
        thick.setWidth(40);
        for (const MInterval& interval : m_intervals) {
            if (interval.isEmpty())
                continue;
            painter->setPen(thick);
            painter->drawLine(QLineF(position(interval.m_low), point.y, position(interval.m_high), point.y));
            // Ends inside the range get a dot: filled when closed.
            for (const auto& [value, closed] : {std::pair<double, int>{interval.m_low, interval.m_lowClosed},
                                                {interval.m_high, interval.m_highClosed}}) {
                if (value < m_min || value > m_max)
                    continue;
                painter->setBrush(closed ? QBrush(thick.color()) : QBrush(Qt::white));
                QPen outline(thick.color());
                outline.setWidth(15);
                painter->setPen(outline);
                painter->drawEllipse(QRectF(position(value) - endDotRadius, point.y - endDotRadius,
                                            2 * endDotRadius, 2 * endDotRadius));
            }
        }
    }
    painter->restore();
    return box;
}

bool MLineGraph::setSize(int min, int max)
{
    if (min >= max)
        return false;
    m_min = std::clamp(min, -maxRange, maxRange - 1);
    m_max = std::clamp(max, int(m_min) + 1, maxRange);
    return true;
}

bool MLineGraph::operator==(const MLineGraph& other) const
{
    if (m_min != other.m_min || m_max != other.m_max || m_lengthInches != other.m_lengthInches ||
        m_intervals.size() != other.m_intervals.size())
        return false;
    std::vector<bool> matched(other.m_intervals.size(), false);
    for (const MInterval& interval : m_intervals) {
        std::size_t j = 0;
        while (j < matched.size() && (matched[j] || interval != other.m_intervals[j]))
            ++j;
        if (j == matched.size())
            return false;
        matched[j] = true;
    }
    return true;
}

bool MLineGraph::equalsFigure(const MMathFigure& other) const
{
    const auto* line = dynamic_cast<const MLineGraph*>(&other);
    return line && *this == *line;
}

MTextSize MLineGraph::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputGraph(painter, origin, measureOnly);
}

void MLineGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << lineGraphRecordVersion << m_min << m_max << m_lengthInches << static_cast<long>(m_answerMode);
        ar << static_cast<unsigned>(m_intervals.size());
        for (MInterval& interval : m_intervals)
            interval.Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > lineGraphRecordVersion)
        throwLoadingFutureVersionException();
    long mode = 0;
    ar >> m_min >> m_max >> m_lengthInches >> mode;
    m_answerMode = int(mode);
    m_intervals.clear();
    if (version < 2)
        return;
    unsigned count = 0;
    ar >> count;
    // The count never sizes anything: the loop ends where the data does.
    for (unsigned i = 0; i < count && !ar.HasRunOut(); ++i) {
        MInterval interval;
        interval.Serialize(ar);
        if (!ar.HasRunOut())
            m_intervals.push_back(interval);
    }
}
