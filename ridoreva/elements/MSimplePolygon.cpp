#include "ridoreva/elements/MSimplePolygon.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <QPointF>

#include <algorithm>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimplePolygon, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int polygonRecordVersion = 1;

} // namespace

MSimplePolygon::MSimplePolygon(int fill, const CString& name)
    : MRidorevaElement(name)
    , m_fill(fill)
{
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << polygonRecordVersion;
        ar.WriteCount(unsigned(m_points.size()));
        for (MPoint& point : m_points)
            point.Serialize(ar);
        ar.writeInts({m_fill});
        return;
    }
    readRecordVersion(ar, polygonRecordVersion);
    const unsigned int vertices = ar.ReadCount();
    for (unsigned int i = 0; i < vertices && !ar.HasRunOut(); ++i) {
        MPoint point;
        point.Serialize(ar);
        m_points.push_back(point);
    }
    ar.readInts({&m_fill});
}

template <class Map>
void MSimplePolygon::mapPoints(Map map)
{
    for (MPoint& point : m_points)
        point = map(point);
}

void MSimplePolygon::scale(double factor)
{
    for (MPoint& point : m_points)
        point.scale(factor);
}

void MSimplePolygon::rotate(MPoint centre, double degrees)
{
    mapPoints([&](const MPoint& p) { return rotatePointAbout(p, centre, degrees); });
}

void MSimplePolygon::translate(double dx, double dy)
{
    mapPoints([&](const MPoint& p) { return p + MVector(dx, dy); });
}

void MSimplePolygon::reflectAcross(const MSimpleLineSegment& mirror)
{
    mapPoints([&](const MPoint& p) { return mirror.reflectPoint(p); });
}

void MSimplePolygon::apply3DTransform(double depth, double angleX, double angleY)
{
    mapPoints([&](const MPoint& p) { return do3DTransform(p, depth, angleX, angleY); });
}

void MSimplePolygon::applyAffineTransformation(const MVector& u, const MVector& v)
{
    mapPoints([&](const MPoint& p) { return doAffineTransformation(p, u, v); });
}

CSize MSimplePolygon::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter && !m_points.empty()) {
        std::vector<QPointF> corners;
        for (const MPoint& point : m_points)
            corners.emplace_back(point.x + origin.x, point.y + origin.y);
        painter->save();
        if (m_style.getThickness() > 0)
            painter->setPen(m_style.getPen(0));
        else
            painter->setPen(Qt::NoPen);
        painter->setBrush(m_fill ? m_style.getBrush() : QBrush(Qt::NoBrush));
        painter->drawPolygon(corners.data(), int(corners.size()));
        painter->restore();
    }
    return getSize();
}

bool MSimplePolygon::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int) const
{
    if (m_points.empty())
        return false;
    double left = m_points[0].x;
    double right = left;
    double bottom = m_points[0].y;
    double top = bottom;
    for (const MPoint& point : m_points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    minX = truncateToInt(left + origin.x);
    maxX = truncateToInt(right + origin.x);
    minY = truncateToInt(bottom + origin.y);
    maxY = truncateToInt(top + origin.y);
    return true;
}

bool MSimplePolygon::operator==(const MSimplePolygon& other) const
{
    return m_fill == other.m_fill && m_points == other.m_points;
}
