#pragma once

#include "ridoreva/elements/MPolygon.h"

class MLabel;

// The upright rectangle, a polygon (not a parallelogram). Built from height and width it has the
// quadrilateral layout (side 1 the left side, 2 the top); built from edges it runs clockwise from the upper
// left corner (side 1 the top).
class MRectangle : public MPolygon
{
    VN_DECLARE_PERSISTENT(MRectangle)

public:
    explicit MRectangle(const CString& name = CString());
    // Vertices (0, 0), (0, height), (width, height), (width, 0); height first.
    MRectangle(double height, double width, const CString& name);
    // Vertices (left, top), (right, top), (right, bottom), (left, bottom).
    MRectangle(double left, double right, double top, double bottom, const CString& name);
    MRectangle(const MRectangle& other) = default;
    MRectangle& operator=(const MRectangle& other) = default;

    // The lengths of sides 1 and 2.
    double getHeight() const;
    double getWidth() const;
    // Label i beside side i at its middle, on the segment's left.
    void labelSides(const MLabel& l1, const MLabel& l2, const MLabel& l3, const MLabel& l4);
    // Brackets named "<name> Angle k Right Angle Bracket" at the four vertices.
    void addRightAngleBracketsToAll(double size, unsigned int colour);
    // countA ticks on sides 1 and 3, countB on sides 2 and 4.
    void tickOppositeSides(int countA, int countB, unsigned int colour);
    // Four brackets; one tick on sides 1 and 3 and two on sides 2 and 4 (one on all when a square).
    void markAsAppropriate(unsigned int colour);
    // Nearly a square: the sides differ by less than percent of the longer.
    bool looksLikeOtherQuadrilateral(double percent) const;

    // Version 1, then the polygon part.
    void Serialize(CArchive& ar) override;
};
