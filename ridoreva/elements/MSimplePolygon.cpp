/*
 * Holds a closed outline as a vertex list with a fill flag, and can generate a regular one from a
 * count and a side. Drawing, saving and the signature take both into account, whereas comparison
 * looks at the vertices alone. Vertex order shapes what is drawn but affects neither the signature
 * nor equality.
 */
#include "ridoreva/elements/MSimplePolygon.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"

#include <QPointF>

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimplePolygon, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int polygonRecordVersion = 1;

// Every vertex of a has an equal one in b.
bool allVerticesFoundIn(const std::vector<MPoint>& a, const std::vector<MPoint>& b)
{
    return std::all_of(a.begin(), a.end(),
                       [&b](const MPoint& p) { return std::find(b.begin(), b.end(), p) != b.end(); });
}

} // namespace

MSimplePolygon::MSimplePolygon(int fill, const CString& name)
    : MPointListElement(name)
    , m_fill(fill)
{
}

MSimplePolygon::MSimplePolygon(int count, double side, int fill, const CString& name)
    : MPointListElement(name)
    , m_fill(fill)
{
    MPoint current(0, 0);
    MVector step(-side, 0);
    // The step is turned before it is added, so it starts a turn early, pointing left. For count 4
    // and side 10 it becomes (0,10), (10,0), (0,-10), giving the vertices (0,0), (0,10), (10,10),
    // (10,0). With a count of 0 or less the loop never runs, so the division is not reached.
    for (int i = 0; i < count; ++i) {
        m_points.push_back(current);
        step = step.rotate(-360.0 / count);
        current += step;
    }
}

bool MSimplePolygon::hasPoint(const MPoint& point) const
{
    return std::find(m_points.begin(), m_points.end(), point) != m_points.end();
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring())
        ar << polygonRecordVersion;
    else
        readRecordVersion(ar, polygonRecordVersion);
    serializePoints(ar);
    // The flag follows the points in the record, and loading has to read it in that same place.
    if (ar.IsStoring())
        ar.writeInts({m_fill});
    else
        ar.readInts({&m_fill});
}

CSize MSimplePolygon::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter && m_points.size() >= 3) {
        std::vector<QPointF> corners;
        corners.reserve(m_points.size());
        for (const MPoint& point : m_points)
            corners.emplace_back(point.x + origin.x, point.y + origin.y);
        painter->save();
        painter->setPen(m_style.getPen(0));
        painter->setBrush(m_fill ? m_style.getBrush() : QBrush(Qt::NoBrush));
        painter->drawPolygon(corners.data(), int(corners.size()));
        painter->restore();
    }
    return getSize();
}

unsigned int MSimplePolygon::getSignature() const
{
    unsigned int signature = unsigned(m_points.size()) * 110117u;
    // XOR makes the result independent of vertex order, in keeping with operator==. The fill flag
    // does change it, so polygons that compare equal may still have different signatures.
    for (const MPoint& point : m_points) {
        const MPoint snapped = snapToGrid(point, 1, 1);
        signature ^= signatureBits(snapped.x * 214700 + snapped.y);
    }
    return m_fill ? ~signature : signature;
}

bool MSimplePolygon::operator==(const MSimplePolygon& other) const
{
    // Both ways: a one-way test would call a polygon with a repeated vertex equal to one without it.
    return m_points.size() == other.m_points.size() && allVerticesFoundIn(m_points, other.m_points) &&
           allVerticesFoundIn(other.m_points, m_points);
}
