#include "ridoreva/graphs/MLineGraph.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "output/VnPainter.h"

#include <QLineF>
#include <QPen>

#include <cmath>

namespace {

constexpr unsigned lineGraphRecordVersion = 1;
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
    painter->restore();
    return box;
}

bool MLineGraph::operator==(const MLineGraph& other) const
{
    return m_min == other.m_min && m_max == other.m_max && m_lengthInches == other.m_lengthInches;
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
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > lineGraphRecordVersion)
        throwLoadingFutureVersionException();
    long mode = 0;
    ar >> m_min >> m_max >> m_lengthInches >> mode;
    m_answerMode = int(mode);
}
