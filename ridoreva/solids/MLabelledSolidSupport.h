#pragma once

#include <initializer_list>

class CArchive;
class CString;
class MLabel;
class MLineSegment;
class MPoint;
class MPointElement;
class MPolygon;
class MPyramid;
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

// An apothem of the face from its vertex mean to the midpoint of the side, with a red bracket at the
// midpoint toward the given vertex; appended to the face with a dot at the centre when dotThickness is
// above 0. Returns the apothem; null when the face has no such side.
MLineSegment* addApothemToFace(MPolygon& face, int side, int towardVertex, double dotThickness);

// A copy of the label at the end of one cubic piece p0..p3 with an outward arrowhead at p0; the curve is
// appended to the owner. Returns the copy.
MLabel* hangLabelOnCurve(MShape& owner, const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                         const MLabel& label, double distance);

// The apothem of the drawn base to its last side with its bracket and a dot, the label at the end of a
// leader that starts beside the apothem's middle and ends outside that side. Null without a base of 3 or
// more sides.
MLabel* drawBaseApothemWithLeader(MPolygon* base, const MLabel& label, double dotThickness);

// A dimension line 80 out on the left of the face's side, 30 shorter at each end, with arrowheads at both
// ends, appended to the face; or, with the flag 0, the side itself. The label goes on its left at the
// middle. Null, nothing added, when the face has no such side.
MLabel* labelFaceSide(MPolygon* face, int side, const MLabel& label, int withDimensionLine);

// The pyramid's height from the apex to the vertex mean of its drawn base, dashed red with a bracket at
// the foot toward the given point, appended to the pyramid. The label hangs on a leader from 0.4 of the way
// down that bends to the left of the height's direction for turn +1, to the right for -1 (the leader is
// appended to the base). Null without a drawn base.
MLabel* drawPyramidHeight(MPyramid& pyramid, const MLabel& label, const MPoint& bracketToward, int turn);
// The slant height from the apex to the midpoint of base side i, dashed red with a bracket toward the side's
// first endpoint, appended to the pyramid. Null without such a side.
MLineSegment* addPyramidSlantHeight(MPyramid& pyramid, int side);
// The label of a slant height on a leader from 0.6 of the way down, starting on the left of the segment's
// direction for turn +1 (right for -1) and running up and outward by fixed steps toward that side of the
// page; appended to the base.
MLabel* hangSlantHeightLabel(MPyramid& pyramid, const MLineSegment& slant, const MLabel& label, int turn);

// The three lengths close a triangle (each positive, finite and shorter than the other two together).
bool sidesFormTriangle(double a, double b, double c);
// A count of base vertices a net can be drawn for.
bool netVertexCountIsUsable(int n);

// Turns the net and its outline copy, if any, a quarter turn counter-clockwise about the origin.
void turnNetUpright(MShape& net, MShape* outline);

// The sentence, then "  Labeled measurements: " and the spoken labels joined by ", " when any speaks.
CString netDescriptionOf(const CString& sentence, std::initializer_list<const MLabel*> labels);
