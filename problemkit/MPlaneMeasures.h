#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MVector.h"

class CSize;

// Small measures of plane figures that generators and figures ask for.

// The unit vector halfway between the rays from the vertex to a and to c: of the side whose sweep is at most
// 180 degrees, or of the other (reflex) side when reflex is non-zero.
MVector getAngleBisector(MPoint a, MPoint vertex, MPoint c, int reflex);
// Each length strictly below the sum of the other two: a flat triangle is impossible.
int triangleIsPossible(double a, double b, double c);
MPoint getMidpoint(MPoint p, MPoint q);
// Half the diagonal of a box: the farthest a corner lies from its centre.
double getMaxDistanceToCenter(CSize size);
// (n - 2) * 180 / n degrees; 0 below 3 sides.
double getRegularPolygonInteriorAngleMeasure(int sides);
// (n - 2) * 180 degrees; 0 below 3 sides.
double getRegularPolygonInteriorAngleSum(int sides);
// tan(90 - 180 / n degrees) * side / 2.
double getApothemLength(int sides, double side);
