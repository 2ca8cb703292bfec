#pragma once

#include "ridoreva/elements/MPointListElement.h"

// A closed outline through its vertices (drawn last back to first), filled with its style colour when m_fill
// is set. Arrowheads, shaded regions and the helper polygon of regular polygons are made of it.
class MSimplePolygon : public MPointListElement
{
    VN_DECLARE_PERSISTENT(MSimplePolygon)

public:
    explicit MSimplePolygon(int fill = 0, const CString& name = CString());
    // A regular polygon with its first vertex at the origin, running clockwise (y up); count of 0 or less
    // gives an empty polygon.
    MSimplePolygon(int count, double side, int fill, const CString& name);
    MSimplePolygon(const MSimplePolygon& other) = default;
    MSimplePolygon& operator=(const MSimplePolygon& other) = default;

    void addPoint(const MPoint& point) { m_points.push_back(point); }
    bool hasPoint(const MPoint& point) const;

    // Element part, version 1, the vertex count and point records, the filled flag.
    void Serialize(CArchive& ar) override;
    // Fewer than three vertices draw nothing.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // From the vertices rounded to whole units (the vertices themselves are left alone): the count times
    // 110117, each vertex's x·214700 + y XORed in; all bits inverted when filled.
    unsigned int getSignature() const override;

    // The same number of vertices and every vertex of each found among the other's, in any order; filling,
    // name and style are not compared.
    bool operator==(const MSimplePolygon& other) const;
    bool operator!=(const MSimplePolygon& other) const { return !(*this == other); }

    int m_fill;
};
