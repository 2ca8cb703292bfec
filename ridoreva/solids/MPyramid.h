#pragma once

#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MShape.h"

class MLineSegment;

// The right pyramid of the diagrams, always upright: child 0 is the projected base ("<base name> Base"),
// children 1..n the lateral edges "<name> Edge i" from base vertex i to the apex over the mean of the flat
// base's vertices; an altitude and its bracket may follow. A base side is dashed grey when the apex is drawn
// beyond it (its face is seen from behind), an edge when both faces meeting in it are.
class MPyramid : public MShape
{
    VN_DECLARE_PERSISTENT(MPyramid)

public:
    explicit MPyramid(const CString& name = CString());
    // The base is only read; a tilt of 0 draws one from 20 to 65.
    MPyramid(const MPolygon& base, double height, double tiltX, const CString& name);
    MPyramid(const MPyramid& other);
    MPyramid& operator=(const MPyramid& other);
    ~MPyramid() override;

    // Builds an unbuilt pyramid; the name names the base face, the shape's own name the edges.
    void createPyramid(const MPolygon& base, double height, double tiltX, const CString& name);

    // The shape record, version 1, height, tiltX, then the flat base's record in place.
    void Serialize(CArchive& ar) override;

    double getHeight() const { return m_height; }
    double getTiltX() const { return m_tiltX; }
    const MPolygon& getFlatBase() const { return m_flatBase; }
    // Child 0; null when missing.
    MPolygon* getBaseFace() const;

    // The drawn apex: the end of edge 1, the origin without it.
    virtual MPoint getTop() const;
    // The mean of the drawn base vertices, the origin without a base.
    MPoint getFoot() const;
    // Lateral edge i, 1..n; null outside.
    MLineSegment* getEdge(int i) const;
    bool edgeIsHidden(int i) const;
    bool baseEdgeIsHidden(int i) const;
    // The apex is drawn on the base or inside it.
    bool topIsVisible() const;
    // At some vertex an edge is drawn within the tolerance (degrees, inclusive) of a neighbouring side.
    bool hasAwkwardPerspective(double tolerance) const;
    double getVolume() const;
    // The real length of edge i from the flat base and the height.
    double getTrueEdgeLength(int i) const;
    double getSurfaceArea() const;

    // A dashed red segment from the foot to the apex ("<name> Altitude" when the name is empty), with a
    // right-angle bracket ("<altitude name> Bracket") when asked.
    MLineSegment* addAltitude(int bracket, CString name);
    void swapEdgeEndpoints();

protected:
    int flatVertexCount() const { return m_flatBase.getVertexCount(); }
    // The apex lies strictly left of side i of the drawn base (beyond it, for a clockwise base).
    bool apexBeyondSide(int i) const;

    double m_height = 0;
    double m_tiltX = 0;
    MPolygon m_flatBase;
};
