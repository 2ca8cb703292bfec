#pragma once

#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MShape.h"

class MLabel;
class MLineSegment;

// The right prism of the diagrams, built once from a flat clockwise base: child 0 is the projected base
// ("<base name> Base"), child 1 the top face (the projected base moved up by the projected height, "<base
// name> Top"), children 2..n+1 the lateral edges "<name> Edge i" from base vertex i to top vertex i. The
// prism stands upright (tiltX, edges vertical, top above) or lies (tiltY, top to the left, the whole drawing
// turned 8 degrees); the far side of the base and the edges behind the body are dashed grey. Height, tilts
// and the unprojected base are kept beside the drawing, and volume and surface come from them.
class MPrism : public MShape
{
    VN_DECLARE_PERSISTENT(MPrism)

public:
    explicit MPrism(const CString& name = CString());
    // The trailing int has no effect. The base is only read.
    MPrism(const MPolygon& base, double height, double tiltX, double tiltY, const CString& name, int unused);
    MPrism(const MPrism& other);
    MPrism& operator=(const MPrism& other);
    ~MPrism() override;

    // Builds an unbuilt prism. Both tilts 0: an even chance of upright (tiltX 20..65) or lying (tiltY
    // -50..-20); a tiltY given wins over a tiltX. The name names the faces, the shape's own name the edges.
    void createPrism(const MPolygon& base, double height, double tiltX, double tiltY, const CString& name,
                     int unused);

    // The shape record, version 1, height, tiltX, tiltY, then the flat base's record in place.
    void Serialize(CArchive& ar) override;

    double getHeight() const { return m_height; }
    double getTiltX() const { return m_tiltX; }
    double getTiltY() const { return m_tiltY; }
    const MPolygon& getFlatBase() const { return m_flatBase; }
    // Children 0 and 1; null when missing.
    MPolygon* getBaseFace() const;
    MPolygon* getTopFace() const;

    // Lateral edge i, 1..n; null outside.
    MLineSegment* getEdge(int i) const;
    // On the current drawing: the chain of base sides from the leftmost to the rightmost vertex (upright) or
    // from the lowest to the highest (lying) lies behind the body, with the edges inside that chain.
    bool edgeIsHidden(int i) const;
    bool baseSideIsHidden(int i) const;
    // A visible edge beside a hidden one, else the leftmost edge.
    MLineSegment* getEdgeOnBorder() const;
    // By the x of the base end, the lower number on ties; edge 1 below two vertices.
    MLineSegment* getLeftmostEdge() const;
    MLineSegment* getRightmostEdge() const;
    // Some drawn base side runs within the tolerance (degrees) of the direction of the lateral edges.
    bool hasAwkwardPerspective(double tolerance) const;
    double getVolume() const;
    double getSurfaceArea() const;

    // Face codes for labelSide: the base always, or the base unless that side is hidden (then the top).
    static constexpr int labelBaseFace = 2007;
    static constexpr int labelVisibleFace = 2005;
    // Side i of the chosen face, outside it; any other code labels the top.
    MLabel* labelSide(int i, const MLabel& label, double distance, int faceCode);
    // On the outline edge at the extreme base vertex, away from the body: upper picks the right (upright) or
    // upper (lying) edge, else the left or lower one.
    MLabel* labelHeight(const MLabel& label, double fraction, double distance, int upper);

    void swapEdgeEndpoints();

protected:
    // The extreme base vertices that bound the hidden chain, by the current view.
    bool hiddenChainEnds(int& lo, int& hi) const;
    int flatVertexCount() const { return m_flatBase.getVertexCount(); }

    double m_height = 0;
    double m_tiltX = 0;
    double m_tiltY = 0;
    MPolygon m_flatBase;
};
