#pragma once

#include "ridoreva/elements/MPolygon.h"

// A four-vertex polygon in the quadrilateral layout: vertex 1 at the origin, the bottom (side 4) along the
// positive x axis to vertex 4, the vertices clockwise, so side 1 is the left side, 2 the top, 3 the right
// side and 4 the bottom. Angle i is the interior angle at vertex i.
class MQuadrilateral : public MPolygon
{
    VN_DECLARE_PERSISTENT(MQuadrilateral)

public:
    explicit MQuadrilateral(const CString& name = CString());
    // From the bottom and left sides and the angles at vertices 1, 2 and 4; vertex 3 is where the top and
    // the right side meet. Any of the four angles outside (0, 180), or a length that is not finite, leaves
    // the quadrilateral empty.
    MQuadrilateral(double bottom, double left, double angle1, double angle2, double angle4,
                   const CString& name);
    MQuadrilateral(const MQuadrilateral& other) = default;
    MQuadrilateral& operator=(const MQuadrilateral& other) = default;

    // Version 1, then the polygon part.
    void Serialize(CArchive& ar) override;
    // Two consecutive angles nearly supplementary or two consecutive sides nearly equal, within percent.
    bool looksLikeOtherQuadrilateral(double percent) const;
};

// The version word every quadrilateral class writes before its base's record: 1; a newer one raises the
// future-version exception before anything behind it is read.
void serializeLeadingVersion(CArchive& ar);

// Strictly between 0 and 180 degrees (not a number is not): an angle a quadrilateral can have.
inline bool isProperQuadrilateralAngle(double angle)
{
    return angle > 0 && angle < 180;
}

// A right-angle bracket at the vertex between its neighbours, named "<polygon> Angle <vertex> Right Angle
// Bracket"; null when the polygon has no such angle.
MShape* addAngleBracketAtVertex(MPolygon& polygon, int vertex, double size, unsigned int colour);

// The random creators of the quadrilateral figures give up after this many rounds (limits that no figure
// meets would otherwise never end): they return null and log it.
constexpr int quadrilateralDrawRounds = 2000;

// Whether the five values give a convex quadrilateral with more than 5 degrees to spare at both ends of the
// diagonal from vertex 2 to vertex 4.
bool canFormQuadrilateral(double bottom, double left, double angle1, double angle2, double angle4);
// Four angles summing to 360 (the first three drawn, often rounded to multiples of 5 or 2, the fourth within
// the limits) and four sides, multiples of 50; the arrays belong to the caller. False when no fourth angle
// within the limits turned up in quadrilateralDrawRounds draws: the arrays then hold the last draw.
bool setPotentialQuadrilateralMeasures(int* angles, int* sides, int minAngle, int maxAngle, int minSide,
                                       int maxSide);
// A quadrilateral named "" with every angle and side within the inclusive limits, owned by the caller; null
// when none turned up.
MQuadrilateral* createRandomQuadrilateralByAngles(int minAngle, int maxAngle, int minSide, int maxSide);
