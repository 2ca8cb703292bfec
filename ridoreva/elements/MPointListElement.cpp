/*
 * Holds the ordered points and applies each transform to them one by one, so their count and order
 * survive. Most transforms hand a small function to mapPoints, which overwrites each point with
 * its image; scale works on the points directly. Derived classes call serializePoints at their own
 * place in the record.
 */
#include "ridoreva/elements/MPointListElement.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>

MPointListElement::MPointListElement(const CString& name)
    : MRidorevaElement(name)
{
}

bool MPointListElement::getPoint(int index, MPoint& point) const
{
    // The negative test must come before the cast to std::size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= count())
        return false;
    point = m_points[std::size_t(index)];
    return true;
}

bool MPointListElement::setPoint(int index, const MPoint& point)
{
    if (index < 0 || index >= count())
        return false;
    m_points[std::size_t(index)] = point;
    return true;
}

void MPointListElement::serializePoints(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(unsigned(m_points.size()));
        for (MPoint& point : m_points)
            point.Serialize(ar);
        return;
    }
    const unsigned int points = ar.ReadCount();
    // A damaged count may claim billions of points: stop where the data ends.
    for (unsigned int i = 0; i < points && !ar.HasRunOut(); ++i) {
        MPoint point;
        point.Serialize(ar);
        // Points are appended to those already held, so the list has to be empty before a read for
        // the count to match the record.
        m_points.push_back(point);
    }
}

template <class Map>
void MPointListElement::mapPoints(Map map)
{
    // Each image depends on its own old point alone, so overwriting during the walk is harmless.
    for (MPoint& point : m_points)
        point = map(point);
}

void MPointListElement::scale(double factor)
{
    for (MPoint& point : m_points)
        point.scale(factor);
}

void MPointListElement::rotate(MPoint centre, double degrees)
{
    mapPoints([&](const MPoint& p) { return rotatePointAbout(p, centre, degrees); });
}

void MPointListElement::translate(double dx, double dy)
{
    mapPoints([&](const MPoint& p) { return p + MVector(dx, dy); });
}

void MPointListElement::reflectAcross(const MSimpleLineSegment& mirror)
{
    mapPoints([&](const MPoint& p) { return mirror.reflectPoint(p); });
}

void MPointListElement::apply3DTransform(double depth, double angleX, double angleY)
{
    mapPoints([&](const MPoint& p) { return do3DTransform(p, depth, angleX, angleY); });
}

void MPointListElement::applyAffineTransformation(const MVector& u, const MVector& v)
{
    mapPoints([&](const MPoint& p) { return doAffineTransformation(p, u, v); });
}

bool MPointListElement::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int) const
{
    if (m_points.empty())
        return false;
    bool first = true;
    for (const MPoint& point : m_points) {
        // The origin is added before truncation, so the fraction is dropped from the sum: -0.5
        // with origin 10 gives 9.
        const int x = truncateToDrawingInt(point.x + origin.x);
        const int y = truncateToDrawingInt(point.y + origin.y);
        // The first point replaces whatever the caller passed in, so the outputs need no initial
        // values.
        minX = first ? x : std::min(minX, x);
        maxX = first ? x : std::max(maxX, x);
        minY = first ? y : std::min(minY, y);
        maxY = first ? y : std::max(maxY, y);
        first = false;
    }
    return true;
}
