#pragma once

#include "ridoreva/elements/MParallelogram.h"

class MExpression;

// A parallelogram with four equal sides.
class MRhombus : public MParallelogram
{
    VN_DECLARE_PERSISTENT(MRhombus)

public:
    explicit MRhombus(const CString& name = CString());
    MRhombus(double side, double angle1, const CString& name);
    MRhombus(const MRhombus& other) = default;
    MRhombus& operator=(const MRhombus& other) = default;

    double getSideLength() const;
    // n ticks at the middle of every side.
    using MParallelogram::tickSides;
    void tickSides(int n, unsigned int colour);
    // One tick and one parallel mark on every side, apart so that they do not overlap, the parallel marks on
    // opposite sides pointing the same way.
    using MParallelogram::markAsAppropriate;
    void markAsAppropriate(unsigned int colour);
    // Nearly a square: the angle at vertex 1 within percent of 90 degrees.
    bool looksLikeOtherQuadrilateral(double percent) const;

    // Version 1, then the parallelogram's record.
    void Serialize(CArchive& ar) override;
};

// A rhombus named "" within the inclusive limits (an even angle at vertex 1, and not within 86 to 94, when
// asked), owned by the caller; null when none turned up (logged).
MRhombus* createRandomRhombus(int minAngle, int maxAngle, int minSide, int maxSide, bool evenAngle,
                              bool avoidRightAngle);
// A rhombus whose diagonals cut it into four right triangles similar to a whole triple with hypotenuse at
// most 30 (the outputs, unscaled), its side the smallest multiple of the hypotenuse reaching minSide.
MRhombus* createRandomRhombusWithPerfectRightTriangles(int& leg1, int& leg2, int& hypotenuse,
                                                       double& halfAngle, int minSide);
// A rhombus with angles 60 and 120 whose diagonals cut it into four 30-60-90 triangles; the outputs give the
// triangle exactly (n, n√3, 2n for a random n from 3 to 15) and its smallest angle, the side is the smallest
// multiple of 2n reaching minSide.
MRhombus* createRandomRhombusWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                                  MExpression& hypotenuse, int& angle, int minSide);
