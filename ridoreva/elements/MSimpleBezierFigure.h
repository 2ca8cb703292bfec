#pragma once

#include "ridoreva/elements/MPointListElement.h"

#include <memory>
#include <vector>

class MVector;

// A chain of cubic Bezier pieces: point 0 starts the curve and piece i runs through points 3i to 3i + 3, so
// neighbouring pieces share their joint. Built piece by piece (addSpline: 1 + 3n points) or knot by knot
// (addToFigure: every knot with its incoming and outgoing controls, 3n - 1 points). A trailing outgoing
// control without a piece after it (a count leaving remainder 2 by 3) is ignored by everything that reads the
// curve; transforms and the archive keep it. Stroked in the style, or filled in its colour when filled.
class MSimpleBezierFigure : public MPointListElement
{
    VN_DECLARE_PERSISTENT(MSimpleBezierFigure)

public:
    explicit MSimpleBezierFigure(const CString& name = CString());
    MSimpleBezierFigure(const MSimpleBezierFigure& other) = default;
    MSimpleBezierFigure& operator=(const MSimpleBezierFigure& other) = default;

    // On an empty figure start is appended first; otherwise the piece continues from the last point.
    void addSpline(const MPoint& start, const MPoint& c1, const MPoint& c2, const MPoint& end);
    // Does nothing on an empty figure.
    void addSpline(const MPoint& c1, const MPoint& c2, const MPoint& end);
    // A corner knot: its controls lie on it.
    void addToFigure(const MPoint& knot);
    // The incoming control is appended only when the figure is not empty.
    void addToFigure(const MPoint& in, const MPoint& knot, const MPoint& out);
    // The controls as offsets from the knot.
    void addToFigure(const MVector& in, const MPoint& knot, const MVector& out);
    // The closed outline of a rectangle with quarter-circle corners, eight pieces from (left + radius,
    // bottom) clockwise (with top above bottom) back to it; the radius is not checked against the sides.
    void createRoundedRect(double left, double right, double top, double bottom, double radius);

    bool ignoreLastPoint() const;
    bool ignoreFirstPoint() const { return false; }
    // The active points.
    int countControlPoints() const;
    // Knots.
    int countCurvePoints() const;
    // Complete pieces.
    int countSplines() const;
    // (0, 0) without active points.
    MPoint getStartPoint() const;
    MPoint getEndPoint() const;
    // Index n (the active count) still reaches an ignored trailing control; anything else out of range gives
    // (0, 0).
    MPoint getControlPoint(int i) const;
    // False, nothing written, for a piece that does not exist.
    bool getSpline(int i, MPoint& start, MPoint& c1, MPoint& c2, MPoint& end) const;
    // Copies of the active points.
    void getActivePointArray(std::vector<MPoint>& points) const;

    // Element part, version (2 when filled), the points as an object list, the fill flag in version 2.
    void Serialize(CArchive& ar) override;
    // Draws the complete pieces; nothing, and size (0, 0), without active points.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // The sampled box of the complete pieces (of the start point alone when there is none); false when the
    // figure is empty. The inked flag is not looked at.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // Twice the box signature plus the number of active points.
    unsigned int getSignature() const override;
    // The same active points in the same or in reversed order.
    bool operator==(const MSimpleBezierFigure& other) const;
    bool operator!=(const MSimpleBezierFigure& other) const { return !(*this == other); }

    int m_filled = 0;

private:
    // The point objects a load made. The archive that made them may still hand out references to them
    // while it reads on, so they live as long as a figure holding their values; copies share them.
    std::vector<std::shared_ptr<const CObject>> m_readPoints;
};

// The box of a chain of cubic pieces (points 0 to 3, 3 to 6, ... while a whole piece remains), each piece
// sampled at 100 steps, every edge rounded to an integer and moved by the origin; false for fewer than four
// points.
bool getBezierChainExtents(const MPoint* points, int count, CPoint origin, int& minX, int& maxX, int& minY,
                           int& maxY);

// The cubic from start to end that leaves start along startDirection, arrives moving along endDirection and
// passes through `through` at parameter t (t outside (0, 1): the chord-length parameter). False, outputs
// untouched, when the directions are parallel, a control would have to point backwards, or the input is
// degenerate.
bool computeBezierSpline(MPoint start, MVector startDirection, MPoint through, MVector endDirection,
                         MPoint end, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p3, double t);
// The cubic from a to d through b at parameter tb and c at tc (each outside (0, 1): chord-length). False,
// outputs untouched, when no such cubic exists.
bool computeBezierSpline(MPoint a, MPoint b, MPoint c, MPoint d, MPoint& p0, MPoint& c1, MPoint& c2,
                         MPoint& p3, double tb, double tc);
