#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

class MVector;

// The primitive straight segment, directed from m_p1 (A) to m_p2 (B); also the carrier of line geometry
// and the mirror line of every reflection.
class MSimpleLineSegment : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSimpleLineSegment)

public:
    explicit MSimpleLineSegment(const CString& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MSimpleLineSegment(const MPoint& a, const MPoint& b, const CString& name);
    MSimpleLineSegment(const MPoint& a, const MVector& v, const CString& name);
    MSimpleLineSegment(const MSimpleLineSegment& other) = default;
    MSimpleLineSegment& operator=(const MSimpleLineSegment& other) = default;

    // Element part, version 1, A, B.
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
    // The ends snapped to the unit grid, 100000·x + y of both summed: the same for the reversed segment.
    unsigned int getSignature() const override;

    MPoint getMidpoint() const;
    double getLength() const;
    MVector asUnitVector() const;
    // A + t·(B - A).
    MPoint getPointAt(double t) const;
    // Lengthen beyond A (B) by d; negative shortens.
    void extendEnd1(double d);
    void extendEnd2(double d);
    void swapEndpoints();
    MPoint reflectPoint(const MPoint& p) const;
    double getDistanceFromLineTo(const MPoint& p) const;
    // Strictly left of the directed line A to B.
    bool isOnLeftSide(const MPoint& p) const;
    bool containsThePoint(const MPoint& p) const;
    // The foot of the perpendicular on the whole line; (0, 0) for a segment of length 0.
    MPoint getPointOnLineClosestTo(const MPoint& p) const;
    // Ends equal within tolerance, in either order.
    bool operator==(const MSimpleLineSegment& other) const;
    bool operator!=(const MSimpleLineSegment& other) const { return !(*this == other); }

    MPoint m_p1;
    MPoint m_p2;
};

// Whether the segments cross; out receives the crossing of the two full lines whenever they are neither
// parallel nor both vertical, also when the answer is false.
bool doIntersect(const MSimpleLineSegment& s1, const MSimpleLineSegment& s2, MPoint& out);
// The same for the segments a1-a2 and b1-b2, for callers that test many without making elements.
bool doIntersect(const MPoint& a1, const MPoint& a2, const MPoint& b1, const MPoint& b2, MPoint& out);
// The crossing when doIntersect is true, else (0, 0).
MPoint getIntersection(const MSimpleLineSegment& s1, const MSimpleLineSegment& s2);
bool areParallel(const MSimpleLineSegment& s1, const MSimpleLineSegment& s2);
