#pragma once

class CString;
class MLabel;
class MLineSegment;
class MShape;
class MSimpleEllipse;
class MPoint;
class MRidorevaElement;
class MPolygon;
class MVector;

// What the drawn solids share: the two line styles, the zero test of their angle arguments, the measured
// segments of an ellipse, the label placed beside a measurement or hung on a curved leader, and the spoken
// description of a flattened net.

// Dashed grey, passed down to the element's parts: an edge or face the solid hides.
void applyHiddenLineStyle(MRidorevaElement& element);
// Dashed red, passed down: a radius, diameter, altitude or height drawn into a solid.
void applyMeasurementStyle(MRidorevaElement& element);
// "<solid> Edge i", the name of a prism's or pyramid's lateral edge.
CString solidEdgeName(const CString& solidName, int i);
// A tilt argument this close to 0 asks for a random tilt.
bool solidAngleIsZero(double degrees);

// The base of the rectangular solids: the rectangle a (sides 1 and 3) by b named "<name> Intial Base", its
// vertex mean on the origin, turned about it. The caller owns it.
MPolygon* newTurnedRectangle(double a, double b, double turn, const CString& name);

// The marks of a four-cornered base face: a right-angle bracket at each corner (the last one returned), and
// ticks on opposite sides drawn along the neighbouring sides, so that they lie in the base's plane. A face
// of another vertex count gets nothing.
MShape* bracketFourCorners(MPolygon* face, double size, unsigned int colour);
void tickOppositeSidesInPlane(MPolygon* face, int firstCount, int secondCount, double size,
                              unsigned int colour);

// A segment in the measurement style from the ellipse's centre to its right axis end (radius) or from its
// left axis end to its right one (diameter), appended to the solid and named name, or the solid's name
// and the suffix when name is empty.
MLineSegment* addEllipseMeasure(MShape& solid, const MSimpleEllipse& ellipse, bool diameter, CString name,
                                const char* defaultSuffix);

// How a measurement label is tried inside a reference ellipse and, when it does not fit, led away from
// the segment: the fit box adds extraX and extraY to the label's half size (and half the segment's length
// with addHalfLength); the leader's steps v1..v3 are scaled by factor times the larger of the scale measure
// and 180.
struct MeasurementLeader
{
    bool addHalfLength;
    double extraX;
    double extraY;
    double factor;
    double v1x, v1y, v2x, v2y, v3x, v3y;
};

// The sphere measures inside its ring and scales by half its width; the cylinder and the cone measure
// inside their base and scale by half its height.
constexpr MeasurementLeader sphereRadiusLeader{true, 25, 145, 0.004, 0, -50, 50, -25, 100, 0};
constexpr MeasurementLeader sphereDiameterLeader{false, 45, 150, 0.0047, 0, -50, 75, -25, 150, 0};
constexpr MeasurementLeader baseRadiusLeader{true, 25, 145, 0.004, 0, -200, 50, -100, 100, 0};
constexpr MeasurementLeader baseDiameterLeader{false, 45, 150, 0.0047, 0, -250, 50, -100, 100, 0};

// The label beside the segment when its box fits inside the ellipse (a, b its half axes), else at the end of
// a curved arrow starting 25 right of the segment's midpoint; the curve is appended to the solid. Returns the
// placed copy.
MLabel* placeMeasurementLabel(MShape& solid, MLineSegment& segment, const MLabel& label, double a, double b,
                              double scaleMeasure, const MeasurementLeader& leader);

// A copy of the label at the end of a one-piece curve from start through start + s1, + s2 to + s3, with an
// arrowhead at its start; the curve is appended to the solid. Returns the copy.
MLabel* hangLabelOnLeader(MShape& solid, const MPoint& start, const MVector& s1, const MVector& s2,
                          const MVector& s3, const MLabel& label);

// A label is given to a net when it holds math that prints something.
bool netLabelIsGiven(const MLabel& label);
// The sentence, then "  Labeled measurements: " and the spoken labels joined by ", " when any speaks.
CString netDescription(const char* sentence, const MLabel& first, const MLabel& second, const MLabel& third);
