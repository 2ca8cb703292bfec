#pragma once

#include "ridoreva/elements/MShape.h"

class MAngle;
class MLineSegment;
class MSimplePolygon;

// The closed polygon figure: its first n children are the sides, side i (from 1) a segment figure named
// "<polygon> Side i" running from vertex i to vertex i + 1, and whatever is added later follows them.
// Vertex i is endpoint 1 of side i. Figures are built clockwise (y up), so the inside lies to the right of
// every side. Base of the triangle, the quadrilaterals and the kite.
class MPolygon : public MShape
{
    VN_DECLARE_PERSISTENT(MPolygon)

public:
    explicit MPolygon(const CString& name = CString());
    // Regular, standing on its last side with vertex 1 at the origin, clockwise.
    MPolygon(int n, double side, const CString& name);
    explicit MPolygon(MSimplePolygon& polygon);
    MPolygon(const MPolygon& other);
    virtual MPolygon& operator=(const MPolygon& other);
    void initialize() { m_vertexCount = 0; }

    // The shape record, version 1, the vertex count. The count must not exceed the children, and the first
    // count children must be segment figures.
    void Serialize(CArchive& ar) override;

    // Replaces the sides by the points of the simple polygon; later children stay behind them.
    void constructFrom(MSimplePolygon& polygon);
    int getVertexCount() const { return m_vertexCount; }
    // 1-based; (0, 0), false or null out of range.
    MPoint getPoint(int i) const;
    bool getPoint(int i, MPoint& out) const;
    MLineSegment* getSide(int i) const;
    void setPoint(int i, const MPoint& p);
    // A vertex after the last one.
    void addPoint(const MPoint& p);
    // Deletes the sides only.
    void removeAll();

    // The angle at vertex i between its neighbours; false below 3 vertices or out of range.
    bool getAngle(int i, MPoint& prev, MPoint& vertex, MPoint& next) const;
    bool getAngle(int i, MAngle& angle) const;
    // 0..180, a reflex angle as its complement.
    double getAngleMeasure(int i) const;
    bool angleIsReflex(int i) const;
    bool isConcave() const;
    // Into the interior angle; zero without one.
    MVector getAngleBisector(int i) const;

    virtual double getPerimeter() const;
    // The fan from vertex 1 (more than the enclosed area for some concave polygons).
    virtual double getArea() const;
    // The mean of the vertices; MShape::getCenter is the middle of the box.
    virtual MPoint getCenter() const;

    int getLeftmostPoint() const;
    int getRightmostPoint() const;
    int getHighestPoint() const;
    int getLowestPoint() const;
    int getLargestAngle() const;
    int getLongestSide() const;
    int getShortestSide() const;
    double getLongestSideLength() const;
    double getShortestSideLength() const;
    double getMaxAngleMeasure() const;
    double getMinAngleMeasure() const;
    // Reflex-aware.
    double getMaxAngleMeasure2() const;
    double getMeasureOfAngleClosestTo(double x) const;
    bool hasExtremeAngles(double min, double margin) const;
    bool hasExtremeAngles2(double min, double margin) const;
    bool appearsNormal(double percent) const;
    bool measuresAreWithinLimits(double minAngle, double maxAngle, double minSide, double maxSide) const;
    // Two sides sharing no vertex intersect.
    bool sidesCross() const;
    // On the left of no side.
    bool pointIsInside(MPoint p) const;
    double getMinDistToAnotherSide(int i) const;
    double getMinDistFromPointToSide() const;
    // Vertices 1, 2, 3 as round(x)·100 + round(y), written only where the vertex exists.
    using MShape::getSignature;
    void getSignature(int& a) const;
    void getSignature(int& a, int& b) const;
    void getSignature(int& a, int& b, int& c) const;

    // Orientation and placement (MPolygon_placement.cpp), through the shape's transforms so that labels and
    // marks move along. Out-of-range indices do nothing.
    // Side i horizontal at the bottom (polygon above) or at the top (polygon below), turned about its
    // endpoint 1.
    void rotateSideToBottom(int i);
    void rotateSideToTop(int i);
    // A random side to the top with percent chance, else to the bottom.
    void rotateRandomlyToSide(int percent);
    void recenterAtOrigin();
    void translatePointToOrigin(int i);
    void resizeLongestSideTo(double length);
    // Every vertex to the nearest grid point; false when two vertices then coincide (they stay snapped).
    bool snapToGrid(double xStep, double yStep);
    // Mirrors vertex i across the line through its neighbours; not for triangles.
    void bendInwardAt(int i);
    // Mirrors, then reverses every side so that the inside stays on the right of each.
    using MShape::reflectAcross;
    void reflectAcross(const MSimpleLineSegment& line) override;
    // An odd number of reflections: the sides chain backwards.
    bool hasBeenReflected() const;
    // The integer box around the vertices that also holds the origin.
    void getMinimumGraphExtents(int& left, int& right, int& bottom, int& top) const;
    // The same with each non-zero edge one unit further out.
    void getDesiredGraphExtents(int& left, int& right, int& bottom, int& top) const;

protected:
    int m_vertexCount = 0;

private:
    // The reflex-aware measure of every vertex.
    std::vector<double> interiorMeasures() const;
    // First index of the extreme value by a strict comparison.
    template <class Value, class Better>
    int firstBest(Value value, Better better) const;
};

// Moves and turns inner so that its vertex b lies on outer's vertex a with the angle bisectors there aligned,
// and returns a new shape owning both (outer first). Null when an index is out of range: the caller then
// keeps both polygons, unchanged.
MShape* embedAtAngle(MPolygon* outer, int a, MPolygon* inner, int b, int checkAngles);
