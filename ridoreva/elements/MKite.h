#pragma once

#include "ridoreva/elements/MPolygon.h"

class MExpression;
class MLineSegment;

// A kite in the quadrilateral layout with vertex 1 as the apex between the two equal sides: sides 1 and 4
// have one length, sides 2 and 3 another, the angles at vertices 2 and 4 are equal and the diagonal from
// vertex 1 to 3 is the axis of symmetry.
class MKite : public MPolygon
{
    VN_DECLARE_PERSISTENT(MKite)

public:
    explicit MKite(const CString& name = CString());
    // The apex angle, the length of sides 1 and 4 and the angle at vertices 2 and 4. An angle at vertex 3
    // outside (0, 180) leaves the kite empty.
    MKite(double apex, double side, double angle2, const CString& name);
    // The apex angle and both side lengths; the int only selects this form. Sides that cannot close leave the
    // kite empty.
    MKite(double apex, double side, double otherSide, int, const CString& name);
    // The diagonals 1-3 and 2-4 and the distance from the apex to their crossing; the ints only select this
    // form.
    MKite(double diagonal13, double diagonal24, double apexToCrossing, int, int, const CString& name);
    MKite(const MKite& other) = default;
    MKite& operator=(const MKite& other) = default;

    // n ticks on sides 2 and 3; on sides 1 and 4 n, or n + 1 unless sameCount.
    void tickSides(int n, unsigned int colour, bool sameCount);
    // The dashed red diagonal from vertex i to i + 2 (i 1 or 2, else null), named "<name> First Diagonal" or
    // "<name> Second Diagonal".
    MLineSegment* addDiagonal(int i);
    // 1: the diagonal from vertex 1 to 3, 2: from 2 to 4; 0 otherwise.
    double getDiagonalLength(int which) const;
    // Nearly a rhombus: sides 1 and 2 differ by less than percent of the longer.
    bool looksLikeOtherQuadrilateral(double percent) const;

    // Version 1, then the polygon part.
    void Serialize(CArchive& ar) override;

private:
    void build(double apex, double side, double angle2);
};

// apex, angle2 and the angle at vertex 3 all strictly between 0 and 180; the middle number is not used.
bool canFormKite(double apex, double, double angle2);
// A kite named "" within the inclusive limits (an even apex when asked), owned by the caller; null when none
// turned up (logged).
MKite* createRandomKiteByAngles(int minAngle, int maxAngle, int minSide, int maxSide, bool evenApex);
// A kite named name with the sides at the apex longer than the others, both multiples of step, and a random
// apex that lets them close; null when no two lengths in the range qualify (logged).
MKite* createRandomKiteBySides(int min, int max, int step, const CString& name);
// A kite whose diagonals cut off, at the apex, two right triangles with whole sides (a triple with
// hypotenuse at most 30, scaled to reach minSize); the outputs hold the unscaled triple, half the apex angle
// and the part of the long diagonal beyond the crossing.
MKite* createRandomKiteWithPerfectRightTriangles(int& leg1, int& leg2, int& hypotenuse, double& halfApex,
                                                 int& farPart, int minSize);
// A kite with a 60-degree apex whose diagonals cut off two 30-60-90 triangles there: the outputs give them
// exactly (n, n√3, 2n for a random n from 3 to 15), the angle 30 and the part of the long diagonal beyond
// the crossing, √3(n + g) for a random g from 1 to 5; scaled by the smallest whole m with 2mn reaching
// minSize.
MKite* createRandomKiteWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                            MExpression& hypotenuse, int& angle, MExpression& farPart,
                                            int minSize);
