#pragma once

#include "ridoreva/elements/MPoint.h"

class MVector;

// One angle of a diagram: a point on each ray, the vertex, and whether the reflex side is meant. Only the
// directions of the rays count. A plain value, never archived.
class MAngle
{
public:
    MAngle() = default;
    MAngle(const MPoint& a, const MPoint& vertex, const MPoint& b, int reflex);

    void setAngle(const MPoint& a, const MPoint& vertex, const MPoint& b, int reflex);
    // The angle swept clockwise from the ray through a to the ray through b.
    void setAngleClockwise(const MPoint& a, const MPoint& vertex, MPoint b);
    // The angle swept counter-clockwise from a to b: b becomes the first ray.
    void setAngleCounterclockwise(const MPoint& a, const MPoint& vertex, MPoint b);

    // Degrees, 0 to 360.
    double getMeasure() const;
    // Unit vector from the vertex into the angle meant.
    MVector getBisector() const;
    bool isValid() const;

    // Same vertex, same flag and the same two ray directions in either order. Directions compare by their
    // difference, so rays just either side of the negative x axis are the same ray.
    bool operator==(const MAngle& other) const;
    bool operator!=(const MAngle& other) const { return !(*this == other); }

    MPoint pointOnRay1;
    MPoint vertex;
    MPoint pointOnRay2;
    int reflex = 0;
};

void swap(MAngle& a, MAngle& b);
