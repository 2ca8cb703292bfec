#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <vector>

// A closed polygon through its vertices, filled with its style colour when m_fill is set.
class MSimplePolygon : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSimplePolygon)

public:
    explicit MSimplePolygon(int fill = 0, const CString& name = CString());
    MSimplePolygon(const MSimplePolygon& other) = default;
    MSimplePolygon& operator=(const MSimplePolygon& other) = default;

    void addPoint(const MPoint& point) { m_points.push_back(point); }
    int count() const { return int(m_points.size()); }

    // Element part, version 1, the vertex count and point records, the filled flag.
    void Serialize(CArchive& ar) override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // The same vertices in the same order, and the same filling.
    bool operator==(const MSimplePolygon& other) const;

    int m_fill;
    std::vector<MPoint> m_points;

private:
    template <class Map>
    void mapPoints(Map map);
};
