#pragma once

#include "ridoreva/elements/MShape.h"

class MLabel;
class MPointElement;
class MSimpleBezierFigure;
class MSimplePolygon;

// The curve as a figure: a shape named "<name> Group" whose child 0 is the MSimpleBezierFigure named
// <name>, with arrowheads, dots, labels and a display of the control points as further children. The curve
// operations forward to child 0 and do nothing (or answer (0, 0), 0 or false) when it is not a curve.
class MBezierFigure : public MShape
{
    VN_DECLARE_PERSISTENT(MBezierFigure)

public:
    explicit MBezierFigure(const CString& name = CString());
    // A copy of the curve as child 0, named after it.
    explicit MBezierFigure(const MSimpleBezierFigure& simple);
    MBezierFigure(const MBezierFigure& other) = default;
    MBezierFigure& operator=(const MBezierFigure& other) = default;

    // Child 0 when it is a curve, else null; found afresh each time, so copies, loads and removals never
    // leave it pointing elsewhere.
    MSimpleBezierFigure* simpleBezierFigure() const;

    // Forwarded to the curve.
    void addToFigure(const MPoint& knot);
    void addToFigure(const MPoint& in, const MPoint& knot, const MPoint& out);
    void addToFigure(const MVector& in, const MPoint& knot, const MVector& out);
    void addSpline(const MPoint& start, const MPoint& c1, const MPoint& c2, const MPoint& end);
    void addSpline(const MPoint& c1, const MPoint& c2, const MPoint& end);
    // Deletes the curve's points; unlike the shape's removeAll, the children stay.
    void removeAll();
    MPoint getStartPoint() const;
    MPoint getEndPoint() const;
    MPoint getControlPoint(int i) const;
    bool getSpline(int i, MPoint& start, MPoint& c1, MPoint& c2, MPoint& end) const;
    int countSplines() const;
    int countCurvePoints() const;
    int countControlPoints() const;
    void createRoundedRect(double left, double right, double top, double bottom, double radius);

    // Arrowheads named "<shape name> Start Arrow" and "... End Arrow", pointing out of the curve; null
    // without a curve. The end direction is the last piece's derivative at 0.8.
    MSimplePolygon* addOutwardArrowAtStart(double size);
    MSimplePolygon* addOutwardArrowAtEnd(double size);
    // Both; the end arrow is returned.
    MSimplePolygon* addOutwardArrowAtBothEnds(double size);

    // Unnamed dots on a knot (0 to countCurvePoints() - 1) or on piece at t (0 to 1); a thickness of 0 keeps
    // the dot's own. Null where there is no such position.
    MPointElement* addPointElementAtCurvePoint(int knot, int thickness);
    MPointElement* addPointElementAtStart(int thickness);
    MPointElement* addPointElementAtEnd(int thickness);
    MPointElement* addPointElementAtPosition(int piece, double t, int thickness);

    // A copy of the label placed outside the curve at a knot (away from both tangents at a corner, to the
    // left of the travel where the curve runs straight through) or at piece and t (away from the bend).
    // Null where there is no such position.
    MLabel* labelCurvePoint(int knot, const MLabel& label, double distance, int mode, const CString& name);
    MLabel* labelStartPoint(const MLabel& label, double distance, int mode, const CString& name);
    MLabel* labelEndPoint(const MLabel& label, double distance, int mode, const CString& name);
    MLabel* labelCurvePoint(int piece, double t, const MLabel& label, double distance, int mode,
                            const CString& name);

    // Dots on the knots and green dots and dashed lines for the controls; nothing for three points or
    // fewer.
    void illustrateInfluencePoints();

    // Shape part, then version 1.
    void Serialize(CArchive& ar) override;
};
