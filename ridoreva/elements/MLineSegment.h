#pragma once

#include "ridoreva/elements/MShape.h"

class MPointElement;
class MSimplePolygon;

// The segment as a figure: child 0 is the simple segment holding the two endpoints, and the decorations
// (dots, arrowheads, marks, labels, extensions, constructions) follow it. A figure built for the name N is
// the shape "N Group" and its parts take that name as prefix. A ray or a line is a segment figure with an
// outward arrowhead at one or both ends.
class MLineSegment : public MShape
{
    VN_DECLARE_PERSISTENT(MLineSegment)

public:
    // No child: the segment comes from the archive.
    explicit MLineSegment(const CString& name = CString());
    MLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MLineSegment(const MPoint& a, const MPoint& b, const CString& name);
    // Named after s, holding a copy of it.
    explicit MLineSegment(const MSimpleLineSegment& s);
    MLineSegment(const MLineSegment& other);
    MLineSegment& operator=(const MLineSegment& other);

    // The shape record, then version 1. Child 0 of a loaded figure must be a simple segment.
    void Serialize(CArchive& ar) override;

    // Without a segment: points (0, 0), length 0, and setters do nothing.
    MPoint getPoint1() const;
    MPoint getPoint2() const;
    void setPoint1(const MPoint& p);
    void setPoint2(const MPoint& p);
    MPoint getMidpoint() const;
    MPoint getPointAt(double t) const;
    double getLength() const;
    MVector asUnitVector() const;
    void extendEnd1(double d);
    void extendEnd2(double d);
    void swapEndpoints();
    // Child 0 when it is the segment; null when none is (a construction's work took it away, leaving the
    // marks). Looked up each time, so removing children never leaves it dangling.
    MSimpleLineSegment* getBasicShape() const;

    double getDistanceFromLineTo(MPoint p) const;
    MPoint reflectPoint(const MPoint& p) const;
    MPoint getPointOnLineClosestTo(MPoint p) const;
    bool containsThePoint(MPoint p) const;
    bool isOnLeftSide(MPoint p) const;

    // A dot at the point t of the way from endpoint 1; a non-zero thickness is its diameter.
    MPointElement* addPointAt(double t, int thickness, CString name);
    MPointElement* addPointAtP1(int thickness);
    MPointElement* addPointAtP2(int thickness);
    // Endpoint 1 first; the second dot.
    MPointElement* addPointAtBothEnds(int thickness);
    // Pointing away from the other end; with shorten the line first ends under the arrowhead. Null without
    // a segment.
    MSimplePolygon* addOutwardArrowAtP1(double size, int shorten);
    MSimplePolygon* addOutwardArrowAtP2(double size, int shorten);
    MSimplePolygon* addOutwardArrowAtBothEnds(double size, int shorten);
    // A separate piece continuing beyond the end, overlapping it by 10, in the same styles.
    MLineSegment* extendEnd1WithNewSegment(double length);
    MLineSegment* extendEnd2WithNewSegment(double length);
    // Reaches the target (on the line) plus overshoot beyond it: a new piece, or the end moved with inPlace
    // (null then, and when the segment already reaches).
    MLineSegment* extendTo(MPoint target, double overshoot, int inPlace);

    // Marks and labels (MLineSegment_marks.cpp). Without a segment the marks add nothing and labels sit as if
    // both ends were at (0, 0). Modes: '-' centres the box beyond the point, '2' keeps the label's alignment,
    // anything else flows.
    // count ticks across the segment centred on the point t (along a zero direction: the segment's).
    void addTickMarks(int count, double t, double size, unsigned int colour, MVector direction);
    // The rotation loop at the point at fraction t, turned to the segment's direction.
    using MShape::addRotateLoop;
    MSpiral* addRotateLoop(double t, double size, const CString& name);
    // count small arrowheads near the point t; a zero direction points the same way whichever way the
    // segment runs.
    void addParallelMarks(int count, double t, double size, MVector direction, unsigned int colour);
    // Beside the point t, on the left (side non-zero) or the right; an empty name becomes the figure name
    // and " Label".
    MLabel* labelSide(const MLabel& label, int side, double t, double distance, int mode, CString name,
                      int addDot);
    // Just beyond the end on the line; the distance is not used, the gap is fixed.
    MLabel* labelEndpointP1(const MLabel& label, double distance, int mode, CString name);
    MLabel* labelEndpointP2(const MLabel& label, double distance, int mode, CString name);
    // Lengthens the segment and labels where the end was.
    MLabel* labelThenExtendEnd1(double extension, const MLabel& label, int side, int arrow, double distance,
                                int mode, CString name);
    MLabel* labelThenExtendEnd2(double extension, const MLabel& label, int side, int arrow, double distance,
                                int mode, CString name);
    // Adds a continuation, labels the end and returns the continuation.
    MLineSegment* labelThenAddExtensionToEnd1(double length, const MLabel& label, int side, int arrow,
                                              double distance, int mode, CString name);
    MLineSegment* labelThenAddExtensionToEnd2(double length, const MLabel& label, int side, int arrow,
                                              double distance, int mode, CString name);
    // The length (or value, over scale when scale is not 0) rounded to the step, at the midpoint.
    MLabel* labelSideWithMeasure(int side, double value, double step, double scale);
    // A binomial in the variable worth that measure at variableValue.
    MLabel* labelSideWithExpression(MExpression variable, int variableValue, int side, int spread,
                                    int nonZeroCoefficient, int value, int step, double scale);

    // A blue dimension line parallel to the part t1..t2, set off to one side by offset + 100.
    MLabel* labelFromAfar(const MLabel& label, double t1, double t2, int side, double labelT, double offset,
                          double labelGap, int mode);

    // Perpendiculars and compass constructions (MLineSegment_constructions.cpp); each returns the line it
    // made, appended after the construction marks, or null without a segment.
    // From the point to the line, red and dashed, with a bracket and a base extension when the foot lies
    // beyond an end.
    MLineSegment* addPerpSegmentToPoint(MPoint point, int bracket, CString name, double bracketSize);
    // Across the segment at the point t, reaching leftLength to the left and rightLength to the right.
    MLineSegment* addPerpBisector(double leftLength, double rightLength, double t, int bracket, CString name);
    MLineSegment* constructPerpendicularBisector(int showArcs);
    MLineSegment* constructPerpLineThroughPoint(const MPoint& point, int reachArcs);
    MLineSegment* constructPerpLineThroughPointOnLine(const MPoint& point, int showArcs);
    // At endpoint 1 (end 1) or 2, by a circle through the endpoint.
    MLineSegment* constructPerpLineThroughEndpoint(int end, int showConstruction);
    // By copying the angle at a transversal.
    MLineSegment* constructParallelThroughPoint(const MPoint& point, int showConstruction);

private:
    MSimplePolygon* addOutwardArrow(bool atP2, double size, int shorten);
    MLineSegment* continuation(bool atP2, double length);
    MLabel* labelEndpoint(bool atP2, const MLabel& label, int mode, const CString& name);
    MLabel* labelThenExtend(bool atP2, double extension, const MLabel& label, int side, int arrow,
                            double distance, int mode, const CString& name);
    MLineSegment* labelThenAddExtension(bool atP2, double length, const MLabel& label, int side, int arrow,
                                        double distance, int mode, const CString& name);
    // The length (or the value given), over the scale unless it is 0.
    double measuredValue(double value, double scale) const;
};

// False when either figure has no segment.
bool doIntersect(const MLineSegment& s1, const MLineSegment& s2, MPoint& out);
