#pragma once

#include "ridoreva/elements/MPolygon.h"

class MLineSegment;

// A trapezoid in the quadrilateral layout whose top (side 2) and bottom (side 4) are horizontal: vertex 1
// at the origin, vertex 2 (x2, height), vertex 3 (x2 + top, height), vertex 4 (bottom, 0). The legs are
// sides 1 and 3; angles 1 and 4 are the base angles at the bottom.
class MTrapezoid : public MPolygon
{
    VN_DECLARE_PERSISTENT(MTrapezoid)

public:
    explicit MTrapezoid(const CString& name = CString());
    // Bottom, angle at vertex 1, left leg, top; nothing checked.
    MTrapezoid(double bottom, double angle1, double leg, double top, const CString& name);
    // Bottom, height, left leg, top; the int only selects this form. A height above the leg leaves the
    // trapezoid empty.
    MTrapezoid(double bottom, double height, double leg, double top, int, const CString& name);
    // Top, the bottom angles at vertices 1 and 4, height; the fifth number only selects this form (write it
    // as a double, 0.0, or the height form is chosen). An angle outside (0, 180) leaves it empty.
    MTrapezoid(double top, double angle1, double angle4, double height, double, const CString& name);
    // Left leg, top, right leg, bottom; the ints only select this form. Lengths that cannot close (equal
    // bases, or legs that do not meet over the difference of the bases) leave it empty.
    MTrapezoid(double leg1, double top, double leg2, double bottom, int, int, const CString& name);
    MTrapezoid(const MTrapezoid& other) = default;
    MTrapezoid& operator=(const MTrapezoid& other) = default;

    // One parallel mark on the top and one on the bottom.
    void markAsAppropriate(unsigned int colour);
    // The altitude from the point at fraction t of the top down to the bottom's line, named "<name> Altitude
    // 2-4"; at a right angle on the end of the top, the leg itself with a red bracket.
    MLineSegment* addAltitudeFromSide2ToSide4(double t, int bracket, double size);
    double getAltitudeLength() const;
    // Both bottom angles within percent of 90 degrees: looks like a rectangle.
    bool looksLikeOtherQuadrilateral(double percent) const;
    // The legs differ by less than percent of the longer.
    bool looksLikeIsoscelesTrapezoid(double percent) const;
    // Unnamed segment figures appended: the midsegment between the legs' midpoints; the diagonals 1-3 and
    // 2-4.
    MLineSegment* addMidsegment();
    void addDiagonals();

    // Version 1, then the polygon part.
    void Serialize(CArchive& ar) override;

private:
    void build(double bottom, double angle1, double leg, double top);
};

// The bottom angle of an isosceles trapezoid: 90 for equal bases, above 90 when the top is longer.
double getIsoscelesTrapezoidAngle(double bottom, double height, double top);
// Whether the construction from base angles gives a trapezoid (vertex 4 right of vertex 1).
bool canFormTrapezoid(double top, double angle1, double angle4, double height);
// Trapezoids named "" within the inclusive limits, owned by the caller; null when none turned up (logged).
MTrapezoid* createRandomTrapezoidByAngles(int minAngle, int maxAngle, int minSide, int maxSide);
MTrapezoid* createRandomIsoscelesTrapezoidByAngles(int minAngle, int maxAngle, int minSide, int maxSide);
// Bases and leg multiples of step with both bottom angles at most 90 (the lengths drawn again while the
// bases differ by more than the leg); null when no such lengths turned up (logged).
MTrapezoid* createRandomTrapezoidBySides(int min, int max, int step, const CString& name);
