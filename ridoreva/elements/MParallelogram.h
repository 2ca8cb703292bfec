#pragma once

#include "ridoreva/elements/MPolygon.h"

class MExpression;
class MLineSegment;

// A parallelogram in the quadrilateral layout: sides 2 and 4 (top and bottom) have the base's length, sides
// 1 and 3 the side's, and the angle at vertex 1 is angle1.
class MParallelogram : public MPolygon
{
    VN_DECLARE_PERSISTENT(MParallelogram)

public:
    explicit MParallelogram(const CString& name = CString());
    // Nothing checked: an angle of 0 or 180 gives a flat figure.
    MParallelogram(double base, double angle1, double side, const CString& name);
    // The angle at vertex 1 from the height (at most 90); the int only selects this form. A height above the
    // side leaves the parallelogram empty.
    MParallelogram(double base, double height, double side, int, const CString& name);
    MParallelogram(const MParallelogram& other) = default;
    MParallelogram& operator=(const MParallelogram& other) = default;

    // With parallelMarks: one parallel mark on sides 1 and 3, two on 2 and 4. Without: one arc at vertices 1
    // and 3, two at 2 and 4, then ticks (one on every side when sides 1 and 2 are equal, else one on 1 and 3
    // and two on 2 and 4).
    void markAsAppropriate(int parallelMarks, unsigned int colour);
    // n ticks on sides 2 and 4; on sides 1 and 3 n, or n + 1 unless sameCount.
    void tickSides(int n, unsigned int colour, bool sameCount);
    // The altitude from the point at fraction t of side 2 (side 1) onto the line of side 4 (side 3), named
    // "<name> Altitude 2-4" ("<name> Altitude 1-3").
    MLineSegment* addAltitudeFromSide2ToSide4(double t, int bracket);
    MLineSegment* addAltitudeFromSide1ToSide3(double t, int bracket);
    // From an end of side 1 or 2 (3 counts as 1, 4 as 2) chosen so that the foot falls on the opposite side
    // where it can.
    MLineSegment* addSmartAltitude(int side, int bracket);
    // Adjacent sides within percent (a rhombus) or the angle at vertex 1 within 7 degrees of 90 (a
    // rectangle).
    bool looksLikeOtherQuadrilateral(double percent) const;

    // Version 1, then the polygon part.
    void Serialize(CArchive& ar) override;

protected:
    void build(double base, double angle1, double side);
};

// A parallelogram named "" within the inclusive limits, owned by the caller; null when none turned up
// (logged), as for a largest angle below 90.
MParallelogram* createRandomParallelogram(int minAngle, int maxAngle, int minSide, int maxSide);
// A parallelogram named name with base and side multiples of sideStep and angle1 a multiple of angleStep
// (positive), without a limit test.
MParallelogram* createRandomParallelogram(int minSide, int maxSide, int sideStep, int minAngle, int maxAngle,
                                          int angleStep, const CString& name);
