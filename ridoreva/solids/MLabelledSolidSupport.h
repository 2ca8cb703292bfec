#pragma once

#include <initializer_list>

class CArchive;
class CString;
class MLabel;
class MLineSegment;
class MPoint;
class MPointElement;
class MPolygon;
class MShape;

// What the labelled prisms and pyramids share: their measurement record, the label placed beside a segment,
// the dashed red segments, brackets and dots drawn into faces, and the finishing of a net.

// The version word of a labelled solid's measurements (1); a newer one raises the future-version exception.
void serializeLabelledSolidVersion(CArchive& ar);

// A copy of the label beside the segment at fraction t, on its left (side 1) or right (side 0), at the
// usual distance; null without a segment.
MLabel* labelBesideSegment(MLineSegment* segment, const MLabel& label, int side, double t);

// A new segment named "" in the measurement style.
MLineSegment* newMeasurementSegment(const MPoint& from, const MPoint& to);
// A red dot named "" with its thickness scaled by the factor.
MPointElement* newMeasurementDot(const MPoint& at, double thicknessFactor);

// The apothem of the face from its vertex mean to the midpoint of side n (its last side), with a red
// bracket at the midpoint toward vertex n, appended to the face with a dot at the centre. Returns the
// apothem; null for a face without sides.
MLineSegment* addApothemToFace(MPolygon& face, double dotThickness);

// The three lengths close a triangle (each positive, finite and shorter than the other two together).
bool sidesFormTriangle(double a, double b, double c);
// A count of base vertices a net can be drawn for.
bool netVertexCountIsUsable(int n);

// Turns the net and its outline copy, if any, a quarter turn counter-clockwise about the origin.
void turnNetUpright(MShape& net, MShape* outline);

// The sentence, then "  Labeled measurements: " and the spoken labels joined by ", " when any speaks.
CString netDescriptionOf(const CString& sentence, std::initializer_list<const MLabel*> labels);
