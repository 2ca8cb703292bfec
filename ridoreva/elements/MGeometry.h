#pragma once

class CSize;
class MPoint;
class MRidorevaElement;
class MVector;

// The plane-geometry functions of the figures: degrees counter-clockwise, y up. No state.

MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double degrees);
double degreesToRadians(double degrees);
double radiansToDegrees(double radians);
// [0, 360); the count of whole turns is a 32-bit integer, so angles must stay within about ±2e9 degrees.
double standardizeAngle360(double degrees);
// (-180, 180].
double standardizeAngle180(double degrees);
// The unsigned smaller angle between two directions, [0, 180]; symmetric.
double angleDifference(double a, double b);
// start in (-180, 180], end in [start, start + 360): an arc whose end equals its start keeps a sweep of 0.
void standardizeArcAngles(double& start, double& end);
// The angle a-vertex-c in [0, 180]; reflex angles are not reported.
double getAngleMeasurement(const MPoint& a, const MPoint& vertex, const MPoint& c);
// x·u + y·v.
MPoint doAffineTransformation(const double& x, const double& y, const MVector& u, const MVector& v);
MPoint doAffineTransformation(const MPoint& p, const MVector& u, const MVector& v);
// The fixed camera: turn about x, then about y (degrees), then the perspective divide with the viewer at
// distance 9000 on the z axis. A point that lands on the viewer's plane is not divided.
MPoint do3DTransform(MPoint p, double depth, double angleX, double angleY);
MPoint do3DTransform(double x, double y, double z, double dz, double angleX, double angleY);
MPoint projectBackToScreen(double x, double y, double z);
// Each coordinate to the nearest multiple of its step; a value halfway goes to the larger multiple.
MPoint snapToGrid(MPoint p, double gx, double gy);

// Truncation toward zero to an int that saturates at the limits and gives 0 for not a number, so that a
// damaged coordinate can never make a box conversion undefined.
int truncateToInt(double value);
// The same, bounded to the extent of typeset material (over 11,000 inches): figure boxes are added and
// subtracted in int arithmetic, and a damaged coordinate must leave that arithmetic room.
int truncateToDrawingInt(double value);
// The one rule by which element signatures turn a double into 32 bits: rounded half away from zero to a
// 64-bit integer (saturating, not a number gives 0), then its low 32 bits. Values within the int range give
// what roundToInt gives, so equal figures give equal numbers.
unsigned int signatureBits(double value);

// Cubic Bezier curves given by four control points, t in [0, 1].
void getBezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& x, double& y);
// The first derivative, both components.
void getBezierSlope(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& dx, double& dy);
void getBezierAcceleration(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                           const double& t, double& ddx, double& ddy);
// The box of the curve sampled at n steps (fewer than 1 count as 1), both end points always inside.
void getBezierExtents(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double& minX,
                      double& maxX, double& minY, double& maxY, double n);
// Where a tangent from q touches the curve, searched at 500 samples; on failure out and error describe the
// best candidate (error 100000 and out untouched when there was none).
bool getBezierTangencyPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MPoint& out, double& error);
// x·a + y·b = c for two-element arrays; false, x and y untouched, when the system is singular.
bool solveSystem(double* a, double* b, double* c, double& x, double& y);

// The radius that makes the arc marking an angle 200 units long, kept within 170..600.
double getAngleArcRadius(double angle);
// The centre of a box of that size wedged into the angle a-b-c (vertex b) as near the vertex as it fits, or
// just beyond the vertex on the reflex side; each half of the size truncated. A zero angle puts the box's
// touching corner on the vertex.
MPoint getClosestCenter(MPoint a, MPoint b, MPoint c, CSize size, int reflex);
// Whether the two element boxes, each grown by the margin, overlap or touch. An element without a box
// overlaps nothing.
bool doOverlap(const MRidorevaElement* e1, const MRidorevaElement* e2, int margin, int inked);
// A random primitive triple of the shared table with hypotenuse at most the limit: shorter leg, longer leg,
// hypotenuse. Untouched when none fits; with one fitting triple nothing is drawn.
void getRandomPythagoreanTriple(int& a, int& b, int& c, int limit);
// A repeatable value in [0, 1] computed from x.
double nonRand(double x);
