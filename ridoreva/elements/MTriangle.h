#pragma once

#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MVector.h"

class MLabel;
class MLineSegment;

// The triangle: a polygon of exactly three vertices. Built from measures it stands with vertex 1 at the
// origin, vertex 3 at (a, 0) and the apex (vertex 2) above, clockwise. Side 1 runs from vertex 1 to 2; the
// side opposite angle k is side (k mod 3) + 1.
class MTriangle : public MPolygon
{
    VN_DECLARE_PERSISTENT(MTriangle)

public:
    explicit MTriangle(const CString& name = CString());
    MTriangle(MPoint p1, MPoint p2, MPoint p3, CString name);
    MTriangle(double x1, double y1, double x2, double y2, double x3, double y3, CString name);
    // Three sides: a the base (side 3), b side 1, c side 2. Sides that make no triangle give the fixed right
    // triangle (0, 0), (0, 100), (100, 0). The int is not used.
    MTriangle(double a, double b, double c, int, CString name);
    // Two sides and the included angle at vertex 1 (degrees).
    MTriangle(double a, double beta, double c, CString name);
    // A side and the angles at vertices 1 and 2 (degrees); angles that make no triangle give the fixed one.
    // The fourth number is not used.
    MTriangle(double a, double beta, double gamma, double, CString name);
    MTriangle(const MTriangle& other);
    MTriangle& operator=(const MTriangle& other);

    // Version 1 first, then the polygon record.
    void Serialize(CArchive& ar) override;

    void constructTriangle(MPoint p1, MPoint p2, MPoint p3, CString name);
    bool isValid() const { return m_vertexCount == 3; }
    int getSideOppositeAngle(int k) const { return k % 3 + 1; }
    double getMaxSideLength() const;
    // Half the base (side 3) times the height of vertex 2; 0 unless complete.
    double getArea() const override;
    // Vertices 1 to 3 outside their angles, distance 0, flowing; the third label.
    MLabel* labelPoints(const MLabel& l1, const MLabel& l2, const MLabel& l3);
    // Each side outside at its midpoint, flowing; nothing unless complete.
    void labelSides(const MLabel& l1, const MLabel& l2, const MLabel& l3);

    // Per-vertex and per-side shortcuts over the polygon operations.
    MPoint getPoint1() const { return getPoint(1); }
    MPoint getPoint2() const { return getPoint(2); }
    MPoint getPoint3() const { return getPoint(3); }
    void setPoint1(MPoint p) { setPoint(1, p); }
    void setPoint2(MPoint p) { setPoint(2, p); }
    void setPoint3(MPoint p) { setPoint(3, p); }
    MLineSegment* getSide1() const { return getSide(1); }
    MLineSegment* getSide2() const { return getSide(2); }
    MLineSegment* getSide3() const { return getSide(3); }
    double getMeasureAngle1() const { return getAngleMeasure(1); }
    double getMeasureAngle2() const { return getAngleMeasure(2); }
    double getMeasureAngle3() const { return getAngleMeasure(3); }
    double getLengthSide1() const { return sideLength(1); }
    double getLengthSide2() const { return sideLength(2); }
    double getLengthSide3() const { return sideLength(3); }
    MLabel* labelPoint1(const MLabel& l, double distance, int mode, int lock)
    {
        return labelPoint(1, l, distance, mode, lock);
    }
    MLabel* labelPoint2(const MLabel& l, double distance, int mode, int lock)
    {
        return labelPoint(2, l, distance, mode, lock);
    }
    MLabel* labelPoint3(const MLabel& l, double distance, int mode, int lock)
    {
        return labelPoint(3, l, distance, mode, lock);
    }
    MLabel* labelAngle1(const MLabel& l, int arcRadius, double distance, int mode, int lock)
    {
        return labelAngle(1, l, arcRadius, distance, mode, lock);
    }
    MLabel* labelAngle2(const MLabel& l, int arcRadius, double distance, int mode, int lock)
    {
        return labelAngle(2, l, arcRadius, distance, mode, lock);
    }
    MLabel* labelAngle3(const MLabel& l, int arcRadius, double distance, int mode, int lock)
    {
        return labelAngle(3, l, arcRadius, distance, mode, lock);
    }
    void addArcsToAngle1(int count, double size) { addArcsToAngle(1, count, size, 0); }
    void addArcsToAngle2(int count, double size) { addArcsToAngle(2, count, size, 0); }
    void addArcsToAngle3(int count, double size) { addArcsToAngle(3, count, size, 0); }
    void rotateSide1ToBottom() { rotateSideToBottom(1); }
    void rotateSide2ToBottom() { rotateSideToBottom(2); }
    void rotateSide3ToBottom() { rotateSideToBottom(3); }
    MLineSegment* addPerpBisectorToSide1(double left, double right, double t, int bracket)
    {
        return addPerpBisectorToSide(1, left, right, t, bracket);
    }
    MLineSegment* addPerpBisectorToSide2(double left, double right, double t, int bracket)
    {
        return addPerpBisectorToSide(2, left, right, t, bracket);
    }
    MLineSegment* addPerpBisectorToSide3(double left, double right, double t, int bracket)
    {
        return addPerpBisectorToSide(3, left, right, t, bracket);
    }

    // Centres and special segments (MTriangle_centres.cpp). Incomplete triangles and numbers outside 1..3
    // give the origin, the zero vector, 0 or null.
    MVector getAngle1Bisector() const { return getAngleBisector(1); }
    MVector getAngle2Bisector() const { return getAngleBisector(2); }
    MVector getAngle3Bisector() const { return getAngleBisector(3); }
    MPoint getCentroid() const;
    MPoint getCircumcenter() const;
    MPoint getIncenter() const;
    MPoint getOrthocenter() const;
    double getRadiusOfCircumscribedCircle() const;
    double getRadiusOfInscribedCircle() const;
    MPoint getIntersectionOfBisectorAndFarSide(int k) const;
    // The foot of the altitude from vertex k on the opposite side, as t of P1 + t (P2 - P1).
    double getFootOfAltitudeAsPercent(int k) const;
    // A side that already is the altitude is returned (bracketed on request); otherwise the perpendicular
    // is added to the opposite side's figure.
    MLineSegment* addAltitudeFromPoint(int k, int bracket);
    MLineSegment* addAltitudeFromPoint1(int bracket) { return addAltitudeFromPoint(1, bracket); }
    MLineSegment* addAltitudeFromPoint2(int bracket) { return addAltitudeFromPoint(2, bracket); }
    MLineSegment* addAltitudeFromPoint3(int bracket) { return addAltitudeFromPoint(3, bracket); }
    MLineSegment* addMedianFromPoint(int k);
    MLineSegment* addMedianFromPoint1() { return addMedianFromPoint(1); }
    MLineSegment* addMedianFromPoint2() { return addMedianFromPoint(2); }
    MLineSegment* addMedianFromPoint3() { return addMedianFromPoint(3); }
    MLineSegment* addAngleBisector(int k);
    MLineSegment* addAngleBisectorFromAngle1() { return addAngleBisector(1); }
    MLineSegment* addAngleBisectorFromAngle2() { return addAngleBisector(2); }
    MLineSegment* addAngleBisectorFromAngle3() { return addAngleBisector(3); }
    MLineSegment* constructMedianFromPoint(int k, int showConstruction);
    MLineSegment* constructAltitudeFromPoint(int k, int reachArcs);
    using MPolygon::constructAngleBisector;
    MLineSegment* constructAngleBisector(int k, int showArcs);

private:
    // 0 unless complete.
    double sideLength(int k) const;
    // The fixed right triangle that stands in for measures that make none.
    void constructStandIn();
};

// Lays second against a side of first (sharing the side, on its other side) or puts its vertex on first's
// so that the two angles are vertical angles. Returns a new shape owning both (first unmoved), or null
// without taking either when a number is outside 1..3.
MShape* conjoin(MTriangle* first, int sideOfFirst, MTriangle* second, int sideOfSecond);
MShape* conjoinAtAngle(MTriangle* first, int vertexOfFirst, MTriangle* second, int vertexOfSecond,
                       int checkAngles);
