#pragma once

#include "ridoreva/solids/MCircularSolid.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// The drawn right circular cylinder: child 0 the base ellipse ("<name> Base", the circle tilted in
// perspective), child 1 the same ellipse raised by the height ("<name> Top"), children 2 and 3 the vertical
// outlines ("<name> Left Side" up from the base's leftmost point, "<name> Right Side" down on the mirror
// side). Measures and labels are appended after them. A cylinder without those children (name-only
// constructor, factory, damaged record) measures nothing: its operations answer null or false.
class MCylinder : public MCircularSolid
{
    VN_DECLARE_PERSISTENT(MCylinder)

public:
    explicit MCylinder(const CString& name = CString());
    // A tilt of 0 draws one from 50 to 80.
    MCylinder(double height, double radius, double tiltX, const CString& name);
    MCylinder(const MCylinder& other) = default;
    MCylinder& operator=(const MCylinder& other) = default;

    MSimpleEllipse* getTop() const;
    // Side 0 the left outline, any other the right one.
    MLineSegment* getOutline(int side) const;

    // Outside the left (side 0) or right outline at its middle, named "<name> Height Label".
    MLabel* labelHeight(const MLabel& label, int side, double offset, int mode);
    // The top's lowest axis point comes within 80 of the base's highest one (or sinks below it).
    bool hasAwkwardShape() const;

    // A new net the caller owns: the 2 pi r by height rectangle lying along x (-2 pi r..0, 0..height) with a
    // circle below (carrying the radius or, failing that, the diameter label) and one above, a quarter of
    // the way from its right end (placement 0) or at random places (placement 1); null above 1. outline,
    // when given, receives an unlabelled copy. Empty labels are not drawn.
    MShape* drawNet(MLabel radiusLabel, MLabel diameterLabel, MLabel heightLabel, int placement,
                    MShape** outline) const;
};
