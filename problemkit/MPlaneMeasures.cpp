/*
 * Computes plane-figure measures with short closed formulas; the functions are independent and
 * share no state.
 */
#include "problemkit/MPlaneMeasures.h"

#include "core/CSize.h"
#include "ridoreva/elements/MGeometry.h"

#include <cmath>

MVector getAngleBisector(MPoint a, MPoint vertex, MPoint c, int reflex)
{
    const double d1 = standardizeAngle180(MVector(vertex, a).getAngle());
    const double d2 = standardizeAngle180(MVector(vertex, c).getAngle());
    double start = d1;
    // Adding 360 makes the sweep run upward from start: 170 and -170 become 170 to 190, bisected
    // at 180. With reflex set, that sweep of 20 is swapped for -170 to 170, bisected at 0.
    double end = d2 < d1 ? d2 + 360 : d2;
    const double sweep = end - start;
    if (reflex ? sweep < 180 : sweep > 180) {
        start = d2;
        end = d2 > d1 ? d1 + 360 : d1;
    }
    return MVector((start + end) / 2);
}

int triangleIsPossible(double a, double b, double c)
{
    return c < a + b && b < a + c && a < b + c ? 1 : 0;
}

MPoint getMidpoint(MPoint p, MPoint q)
{
    return MPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
}

double getMaxDistanceToCenter(CSize size)
{
    return std::sqrt(double(size.cx) * size.cx + double(size.cy) * size.cy) / 2;
}

double getRegularPolygonInteriorAngleMeasure(int sides)
{
    return sides < 3 ? 0 : (sides - 2) * 180.0 / sides;
}

double getRegularPolygonInteriorAngleSum(int sides)
{
    return sides < 3 ? 0 : (sides - 2) * 180.0;
}

double getApothemLength(int sides, double side)
{
    // For a square of side 2 this is tan(45) * 2 / 2 = 1.
    return std::tan(degreesToRadians(90 - 180.0 / sides)) * side / 2;
}
