#pragma once

#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MShape.h"

class MAngle;
class MExpression;
class MLabel;
class MLineSegment;
class MMathList;
class MPointElement;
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

    // Marks and labels by vertex and side number (MPolygon_marks.cpp). Out-of-range numbers add nothing and
    // answer null or false. Side labels go on the left of each side, which is the outside.
    MLabel* labelSide(int side, const MLabel& label, double distance, int mode, int lock);
    MLabel* labelSideWithMeasure(int side, double value, double step, double scale);
    void labelAllSidesWithMeasures(double step, double scale);
    MLabel* labelSideWithExpression(int side, MExpression variable, int variableValue, int spread,
                                    int nonZeroCoefficient, int value, int step, double scale);
    bool labelSidesWithExpressions(int side1, int side2, MExpression variable, int variableValue, int spread,
                                   int unused, MExpression relation, int value1, int value2, int step,
                                   double scale, int numericPart);
    // Outside beyond the vertex, 60 further out at a reflex vertex.
    using MShape::labelPoint;
    MLabel* labelPoint(int vertex, const MLabel& label, double distance, int mode, int lock);
    // One italic letter (and the suffix) per vertex.
    void labelAllPoints(const char* letters, CString suffix, int pointSize, int distance);
    // Each letter of labelAllPoints that lies over ink or another label of the figure (which holds this
    // polygon, or lies under it) turns about its vertex to the first clear place (turnLabelClear); answers
    // how many stay over ink. With a keep-off, also those nearer than it to an axis' arrowhead or name or to
    // a side turn, and count when they find no place clear of them.
    int turnPointLabelsClear(const MShape& figure, const LetterKeepOff& keepOff = LetterKeepOff());
    MLabel* labelAngle(int vertex, const MLabel& label, int arcRadius, double distance, int mode, int lock);
    using MShape::labelAngleWithMeasure;
    MLabel* labelAngleWithMeasure(int vertex, double measure, double step, int bracketIfRight);
    void labelAllAnglesWithMeasures(double step, int bracketIfRight);
    using MShape::labelAngleWithExpression;
    MLabel* labelAngleWithExpression(int vertex, MExpression variable, int value, int spread,
                                     int positiveOnly, int measure, int step);
    // The vertices must be in range and all different.
    using MShape::labelAnglesWithExpressions;
    bool labelAnglesWithExpressions(int v1, int v2, MExpression variable, int value, int spread, int extra,
                                    MExpression relation, int m1, int m2, int step, int numericPart);
    bool labelAnglesWithExpressions(int v1, int v2, int v3, MExpression variable, int value, int spread,
                                    int extra, MExpression relation, int m1, int m2, int m3, int step,
                                    int numeric1, int numeric2);
    bool labelAnglesWithExpressions(int v1, int v2, int v3, int v4, MExpression variable, int value,
                                    int spread, int extra, MExpression relation, int m1, int m2, int m3,
                                    int m4, int step, int numeric1, int numeric2, int numeric3);
    void addArcsToAngle(int vertex, int count, double scale, unsigned int colour);
    // Each listed vertex once; repeats and out-of-range numbers are skipped.
    void addArcsToAngles(int count, int vertex1, double scale, unsigned int colour);
    void addArcsToAngles(int count, int vertex1, int vertex2, double scale, unsigned int colour);
    void addArcsToAngles(int count, int vertex1, int vertex2, int vertex3, double scale, unsigned int colour);
    void addArcsToAngles(int count, int vertex1, int vertex2, int vertex3, int vertex4, double scale,
                         unsigned int colour);
    MShape* addRightAngleBracketToAngle(int vertex, double size, unsigned int colour);
    // Equal angles (within the tolerance) share a number of arcs, group by group; right angles get
    // brackets; equal sides share a number of ticks.
    void markAnglesAsAppropriate(double size, unsigned int colour, double tolerance);
    void addRightAngleBracketsAsAppropriate(double size, unsigned int colour, double tolerance);
    void tickSides(int count, int s1, double size, unsigned int colour);
    void tickSides(int count, int s1, int s2, double size, unsigned int colour);
    void tickSides(int count, int s1, int s2, int s3, double size, unsigned int colour);
    void tickSides(int count, int s1, int s2, int s3, int s4, double size, unsigned int colour);
    void tickSidesAsAppropriate(double size, unsigned int colour, double tolerance);
    // The end of the side at the vertex is lengthened and labelled, or given a separate extension.
    MLabel* labelPointThenExtendSide(int vertex, int side, double extension, const MLabel& label,
                                     double distance, int arrow, int mode, int lock);
    MLineSegment* addExtensionAndLabelSide(int vertex, int side, double extension, const MLabel& label,
                                           double distance, int arrow, int mode);
    MLineSegment* addPerpBisectorToSide(int side, double left, double right, double t, int bracket);
    MLineSegment* constructPerpBisector(int side, int arcs, CString name);
    using MShape::constructAngleBisector;
    MLineSegment* constructAngleBisector(int vertex, int arcs, CString name);
    using MShape::addConstructionPoint;
    MPointElement* addConstructionPoint(int vertex);
    MPointElement* addPointElementToPoint(int vertex, int thickness);
    MPointElement* addPointElementsToAllPoints(int thickness);
    MLineSegment* addApothemToSide(int side, int withCentre);
    // Each vertex's letter (italic) and coordinates, separated by ", ".
    MMathList namePolygonByVertices(const char* letters, CString suffix, int integers) const;
    // A 2 x n matrix of the vertices, its columns shifted by one when asked.
    MExpression namePolygonWithVertexMatrix(int integers, int rotate, int direction) const;

protected:
    int m_vertexCount = 0;

private:
    // A different in-range number for each listed entry, in order, repeats dropped.
    std::vector<int> distinctIndices(std::initializer_list<int> indices) const;
    template <class Mark>
    void markEqualGroups(std::vector<double> values, double tolerance, Mark mark);
    bool labelAnglesAt(std::initializer_list<int> vertices, const MExpression& variable, int value,
                       int spread, const MExpression& relation, const std::vector<int>& measures, int step,
                       const std::vector<int>& numericParts);
    // The end of a side at a vertex: 1 or 2, or 0 when they do not meet.
    int endOfSideAt(int vertex, int side) const;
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
