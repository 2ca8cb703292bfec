#pragma once

class MPoint;

// The Bezier helpers of the plane-geometry functions, until they arrive in MGeometry; same names and
// contracts, so callers switch by changing the include.

// B(t) of the cubic p0..p3.
void getBezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& x, double& y);
// The first derivative, both components.
void getBezierSlope(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& dx, double& dy);
void getBezierAcceleration(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                           const double& t, double& ddx, double& ddy);
// The box of the curve sampled at n steps, both end points always inside.
void getBezierExtents(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double& minX,
                      double& maxX, double& minY, double& maxY, double n);
// Where a tangent from q touches the curve, searched at 500 samples.
bool getBezierTangencyPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MPoint& out, double& error);
// x·a + y·b = c; false, x and y untouched, when singular.
bool solveSystem(double* a, double* b, double* c, double& x, double& y);
