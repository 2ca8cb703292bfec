#include "ridoreva/graphs/MGraph.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "output/VnPainter.h"

#include <QLineF>
#include <QPen>
#include <QRectF>

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGraph, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned graphRecordVersion = 1;
constexpr int graphMargin = 250;
// Physical sizes beyond this are damaged data, not planes.
constexpr double maxInches = 100;

double saneInches(double inches)
{
    return std::isfinite(inches) && inches > 0 && inches <= maxInches ? inches : 3;
}

} // namespace

CSize MGraph::PDOutputGraph(VnPainter* painter, CPoint& point, int measureOnly)
{
    const int width = int(saneInches(m_widthInches) * 1440);
    const int height = int(saneInches(m_heightInches) * 1440);
    const CSize size(width + 2 * graphMargin, height + 2 * graphMargin);
    if (measureOnly)
        return size;
    painter->save();
    QPen pen(m_answer ? Qt::red : Qt::black);
    pen.setWidth(10);
    painter->setPen(pen);
    const double left = point.x + graphMargin;
    const double top = point.y - graphMargin;
    painter->drawRect(QRectF(left, top, width, -height));
    // The axes where zero lies inside the window.
    if (m_xMin < 0 && m_xMax > 0) {
        const double x = left + width * (-m_xMin) / (m_xMax - m_xMin);
        painter->drawLine(QLineF(x, top, x, top - height));
    }
    if (m_yMin < 0 && m_yMax > 0) {
        const double y = top - height * m_yMax / (m_yMax - m_yMin);
        painter->drawLine(QLineF(left, y, left + width, y));
    }
    painter->restore();
    return size;
}

bool MGraph::operator==(const MGraph& other) const
{
    return m_xMin == other.m_xMin && m_xMax == other.m_xMax && m_yMin == other.m_yMin &&
           m_yMax == other.m_yMax && m_widthInches == other.m_widthInches &&
           m_heightInches == other.m_heightInches;
}

bool MGraph::equalsFigure(const MMathFigure& other) const
{
    const auto* graph = dynamic_cast<const MGraph*>(&other);
    return graph && *this == *graph;
}

MTextSize MGraph::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    const CSize size = PDOutputGraph(painter, origin, measureOnly);
    return MTextSize(size.cx, size.cy, size.cy);
}

void MGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << graphRecordVersion << m_xMin << m_xMax << m_yMin << m_yMax << m_widthInches << m_heightInches
           << static_cast<long>(m_answer);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > graphRecordVersion)
        throwLoadingFutureVersionException();
    long answer = 0;
    ar >> m_xMin >> m_xMax >> m_yMin >> m_yMax >> m_widthInches >> m_heightInches >> answer;
    m_answer = int(answer);
}
