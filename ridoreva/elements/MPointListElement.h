#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <vector>

// What the simple polygon and polyline share: an ordered list of points that every transform maps in place,
// boxed by the truncated extremes of the points. Not registered; the two classes archive themselves.
class MPointListElement : public MRidorevaElement
{
public:
    explicit MPointListElement(const CString& name = CString());

    int count() const { return int(m_points.size()); }
    // Zero-based; false and nothing changed out of range.
    bool getPoint(int index, MPoint& point) const;
    bool setPoint(int index, const MPoint& point);
    void removeAll() { m_points.clear(); }

    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    // Each coordinate moved by the origin and truncated toward zero; false without points.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;

    std::vector<MPoint> m_points;

protected:
    // The point count and point records after the element part and the version word.
    void serializePoints(CArchive& ar);

private:
    template <class Map>
    void mapPoints(Map map);
};
