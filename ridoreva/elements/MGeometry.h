#pragma once

class MPoint;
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
// The one rule by which element signatures turn a double into 32 bits: rounded half away from zero to a
// 64-bit integer (saturating, not a number gives 0), then its low 32 bits. Values within the int range give
// what roundToInt gives, so equal figures give equal numbers.
unsigned int signatureBits(double value);
