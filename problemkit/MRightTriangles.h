#pragma once

#include "math/engine/MExpression.h"

// Whole-number right triangles and the solving of triangles from three parts. Angles are in degrees; in a
// triangle the angles alpha, beta and gamma lie opposite the sides a, b and c. A rounding count v rounds
// results to 1/v (10: tenths, 1: whole numbers; halves away from zero), 0 leaves them as they are.
// getRandomRightTriangleSides (math/engine/MRandomExpression.h) draws from the same table of triples.

// The table row whose longer-to-shorter leg ratio is nearest |ratio| (or its inverse), among rows whose
// hypotenuse is at most limit when limit > 4, scaled at random while it still fits the limit.
void getClosestPythagoreanTriple(double ratio, int& shorterLeg, int& longerLeg, int& hypotenuse, int limit);

// A right triangle cut by the altitude to its hypotenuse, scaled so that every length is exact: from legs a
// and b and hypotenuse c, the legs a·c and b·c, the pieces of the hypotenuse a² (beside the first leg) and
// b², and the altitude a·b, so that the whole hypotenuse is c². Then the altitude is the geometric mean of
// the pieces and each leg that of the hypotenuse and the piece beside it.
struct MAltitudeOnHypotenuse
{
    MExpression leg1;
    MExpression leg2;
    MExpression piece1;
    MExpression piece2;
    MExpression altitude;

    // piece1 + piece2, simplified.
    MExpression hypotenuse() const;
};
// Whole-number sides: the products as whole numbers.
MAltitudeOnHypotenuse altitudeOnHypotenuse(long a, long b, long c);
// Exact sides (whole numbers or radicals): each product simplified.
MAltitudeOnHypotenuse altitudeOnHypotenuse(const MExpression& a, const MExpression& b, const MExpression& c);

// Angle alpha, its adjacent side b and its opposite side a: false, outputs untouched, for no triangle or
// two (the ambiguous case is refused).
bool solveTriangleASS(double alpha, double b, double a, double& gamma, double& beta, double& c, int v);
// Angle alpha, the side c between the angles, angle beta.
void solveTriangleASA(double alpha, double c, double beta, double& a, double& gamma, double& b, int v);
// Angles alpha and beta and the side a opposite alpha.
void solveTriangleAAS(double alpha, double beta, double a, double& c, double& b, double& gamma, int v);
// Sides p and q and the angle between them; returns the largest disagreement, in degrees, between the ways
// of computing an angle.
double solveTriangleSAS(double p, double angle, double q, double& oppositeP, double& t, double& oppositeQ,
                        int v);
// Outputs the angles opposite s2, s3 and s1; returns the largest disagreement as above.
double solveTriangleSSS(double s1, double s2, double s3, double& oppositeS2, double& oppositeS3,
                        double& oppositeS1, int v);

// Ratio codes 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot; the angle in radians unless inDegrees is set.
bool trigRatioIsUndefined(int ratio, double angle, int inDegrees);
