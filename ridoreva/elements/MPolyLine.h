#pragma once

#include "ridoreva/elements/MShape.h"

#include <QList>

class MSimplePolyLine;
class MSimplePolygon;

// The polyline as a figure: a shape named "<name> Group" whose child 0 is the MSimplePolyLine named
// <name>, with arrowheads and dots as further children. The point operations forward to child 0 and do
// nothing (or answer false, 0 or the origin) when it is not a polyline.
class MPolyLine : public MShape
{
    VN_DECLARE_PERSISTENT(MPolyLine)

public:
    explicit MPolyLine(const CString& name = CString());
    MPolyLine(const QList<MPoint>& points, const CString& name);
    // A copy of the line as child 0, named after it.
    explicit MPolyLine(const MSimplePolyLine& line);
    MPolyLine(const MPolyLine& other) = default;
    MPolyLine& operator=(const MPolyLine& other) = default;

    // Child 0 when it is a polyline, else null; found afresh each time.
    MSimplePolyLine* simplePolyLine() const;
    // True when there is a polyline.
    bool isValid() const { return simplePolyLine() != nullptr; }

    void addPoint(double x, double y);
    void addPoint(const MPoint& point);
    // Takes the point over; without a polyline it stays the caller's.
    void addPoint(MPoint* point);
    bool setPoint(int index, const MPoint& point);
    bool setPoint(int index, double x, double y);
    bool getPoint(int index, MPoint& point) const;
    // The origin when there is no such point.
    MPoint getPoint(int index) const;
    bool getFirstPoint(MPoint& point) const;
    bool getLastPoint(MPoint& point) const;
    // The number of points (not of children, unlike the shape's count).
    int count() const;
    double getLength() const;
    bool removePoint(int index);
    // Deletes the points; unlike the shape's removeAll, the children stay.
    void removeAll();
    void simplify(double toleranceDegrees);

    // Arrowheads at the ends, their tips 1.75 line thicknesses beyond the line so that they cover its end;
    // null for fewer than two points.
    MSimplePolygon* addOutwardArrowAtStart(double size);
    MSimplePolygon* addOutwardArrowAtEnd(double size);
    // Both; the end arrow is returned.
    MSimplePolygon* addOutwardArrowAtBothEnds(double size);
    // An unnamed dot of that thickness and colour (0x00BBGGRR) on every point.
    void drawDotsAtPoint(int thickness, unsigned int colour);

    // Duplicate-check sums over the points of 2x + y, x - 2y and xy, each rounded; the outputs are set, or
    // left alone without a polyline.
    using MShape::getSignature;
    void getSignature(int& first) const;
    void getSignature(int& first, int& second) const;
    void getSignature(int& first, int& second, int& third) const;

    // Shape part, then version 1.
    void Serialize(CArchive& ar) override;

private:
    MSimplePolygon* addOutwardArrow(bool atEnd, double size);
};
