/*
 * Keeps an ordered chain of points and measures, thins, draws, compares and saves it. Points enter
 * through a constructor, addPoint or loading, and neighbours in the inherited m_points form the
 * straight pieces, so their order is the shape. Drawing leaves the points alone, while
 * moveToPolygon hands them on and empties the line.
 */
#include "ridoreva/elements/MSimplePolyLine.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimplePolyLine, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int polyLineRecordVersion = 1;

} // namespace

MSimplePolyLine::MSimplePolyLine(const CString& name)
    : MPointListElement(name)
{
}

MSimplePolyLine::MSimplePolyLine(const QList<MPoint>& points, const CString& name)
    : MPointListElement(name)
{
    m_points.assign(points.begin(), points.end());
}

MSimplePolyLine::MSimplePolyLine(const MSimplePolyLine& other)
    : MPointListElement(other)
{
}

MSimplePolyLine& MSimplePolyLine::operator=(const MSimplePolyLine& other)
{
    // The target keeps its own drawing cache; that is harmless, because drawing rewrites every
    // entry it is about to use.
    MPointListElement::operator=(other);
    return *this;
}

void MSimplePolyLine::addPoint(MPoint* point)
{
    // Owned before anything else happens, so the point is freed even if push_back throws; a null
    // pointer adds nothing.
    std::unique_ptr<MPoint> owned(point);
    if (owned)
        m_points.push_back(*owned);
}

bool MSimplePolyLine::getFirstPoint(MPoint& point) const
{
    return getPoint(0, point);
}

bool MSimplePolyLine::getLastPoint(MPoint& point) const
{
    // On an empty line the index is -1, and the false result relies on getPoint refusing it.
    return getPoint(count() - 1, point);
}

bool MSimplePolyLine::removePoint(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_points.erase(m_points.begin() + index);
    return true;
}

double MSimplePolyLine::getLength() const
{
    double length = 0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        length += dist(m_points[i - 1], m_points[i]);
    return length;
}

void MSimplePolyLine::simplify(double toleranceDegrees)
{
    if (m_points.size() < 3)
        return;
    // Each inner point is tested once, against the last point kept and the next point, and kept points
    // move down over the dropped ones in the same pass: a curve sampled thousands of times loses most of
    // its points here, and erasing them one by one moved the rest each time.
    std::size_t kept = 1;
    // With tolerance 170, the points (0,0), (1,0), (2,0), (2,1) lose (1,0), whose angle is 180.
    // Then (2,0) is measured from (0,0), not from the dropped point, gives 90 and moves to index
    // 1. The last point follows at index 2 and the list is cut to 3.
    for (std::size_t next = 1; next + 1 < m_points.size(); ++next) {
        if (getAngleMeasurement(m_points[kept - 1], m_points[next], m_points[next + 1]) > toleranceDegrees)
            continue;
        if (kept != next)
            m_points[kept] = m_points[next];
        ++kept;
    }
    m_points[kept++] = m_points.back();
    m_points.resize(kept);
}

void MSimplePolyLine::moveToPolygon(MSimplePolygon& polygon, int reversed)
{
    if (reversed)
        polygon.m_points.insert(polygon.m_points.end(), m_points.rbegin(), m_points.rend());
    else
        polygon.m_points.insert(polygon.m_points.end(), m_points.begin(), m_points.end());
    m_points.clear();
}

void MSimplePolyLine::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring())
        ar << polyLineRecordVersion;
    else
        readRecordVersion(ar, polyLineRecordVersion);
    serializePoints(ar);
}

CSize MSimplePolyLine::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter && m_points.size() >= 2) {
        // The cache may be longer than the line and hold old points at its tail, so the draw call
        // below passes the count of m_points and not the cache size.
        if (m_drawingCache.size() < m_points.size())
            m_drawingCache.resize(m_points.size());
        for (std::size_t i = 0; i < m_points.size(); ++i)
            m_drawingCache[i] = QPointF(m_points[i].x + origin.x, m_points[i].y + origin.y);
        painter->save();
        painter->setPen(m_style.getPen(0));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(m_drawingCache.data(), int(m_points.size()));
        painter->restore();
    }
    return getSize();
}

bool MSimplePolyLine::operator==(const MSimplePolyLine& other) const
{
    // The size test must come first: std::equal with three iterators would otherwise read past the
    // end of a shorter other line.
    return m_points.size() == other.m_points.size() &&
           (std::equal(m_points.begin(), m_points.end(), other.m_points.begin()) ||
            std::equal(m_points.begin(), m_points.end(), other.m_points.rbegin()));
}
