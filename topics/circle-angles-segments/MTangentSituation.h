#pragma once

class MPoint;

// The points of two tangents drawn to a circle about the origin from a point on the positive x axis, the
// tangents meeting at `angle` degrees (strictly between 0 and 180): 0 and 2 the points of tangency (upper,
// lower), 1 the outside point, 3 the centre, 4 where the line from the centre to point 1 crosses the
// circle, 5 and 6 the far ends of the diameters through points 0 and 2, 7 the second crossing of the line
// from point 5 toward point 1 with the circle. All eight are written; nothing is read from them.
void createTangentSituation(MPoint* points, double radius, double angle);
