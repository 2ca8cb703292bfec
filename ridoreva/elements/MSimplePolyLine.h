#pragma once

#include "ridoreva/elements/MPointListElement.h"

#include <QList>
#include <QPointF>

#include <vector>

class MSimplePolygon;

// An open chain of straight pieces through its points: graph curves, chart lines, traced outlines.
class MSimplePolyLine : public MPointListElement
{
    VN_DECLARE_PERSISTENT(MSimplePolyLine)

public:
    explicit MSimplePolyLine(const CString& name = CString());
    MSimplePolyLine(const QList<MPoint>& points, const CString& name);
    // The drawing cache is not copied.
    MSimplePolyLine(const MSimplePolyLine& other);
    MSimplePolyLine& operator=(const MSimplePolyLine& other);

    void addPoint(const MPoint& point) { m_points.push_back(point); }
    // Takes the point over.
    void addPoint(MPoint* point);
    // False when empty.
    bool getFirstPoint(MPoint& point) const;
    bool getLastPoint(MPoint& point) const;
    bool removePoint(int index);
    double getLength() const;
    // Removes interior points whose angle between their neighbours exceeds the tolerance (degrees); the ends
    // stay.
    void simplify(double toleranceDegrees);
    // Appends the points to the polygon (last to first when reversed) and is left empty.
    void moveToPolygon(MSimplePolygon& polygon, int reversed);

    // Element part, version 1, the point count and point records.
    void Serialize(CArchive& ar) override;
    // Fewer than two points draw nothing.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;

    // The same points in the same or the reversed order.
    bool operator==(const MSimplePolyLine& other) const;
    bool operator!=(const MSimplePolyLine& other) const { return !(*this == other); }

private:
    // Reused between drawings (graph curves are long and drawn often); grows, never shrinks.
    std::vector<QPointF> m_drawingCache;
};
