/*
 * Computes the points in index order, because the later ones are mirrored or rotated from the
 * earlier.
 */
#include "topics/circle-angles-segments/MTangentSituation.h"

#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>

void createTangentSituation(MPoint* points, double radius, double angle)
{
    const double half = angle * 0.5;
    const double toRadians = M_PI / 180;
    // The radius meets the tangent at a right angle, so sin(half) is radius over distance: radius
    // 600 and angle 60 put the outside point at 1200.
    const double distance = radius / std::sin(half * toRadians);
    MPoint* p = points;
    p[0] = MPoint(std::cos((90 - half) * toRadians) * radius, std::sin((90 - half) * toRadians) * radius);
    p[1] = MPoint(distance, 0);
    p[2] = MPoint(p[0].x, -p[0].y);
    p[3] = MPoint(0, 0);
    p[4] = MPoint(radius, 0);
    p[5] = MPoint(-p[0].x, -p[0].y);
    p[6] = MPoint(-p[2].x, -p[2].y);
    // The triangle centre, point 5, point 7 is isosceles with base angle g.
    const double g = getAngleMeasurement(p[3], p[5], p[1]);
    const MVector toFar = MVector(p[3], p[5]).rotate(180 - 2 * g);
    p[7] = MPoint(p[3].x + toFar.x, p[3].y + toFar.y);
}
