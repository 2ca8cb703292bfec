#pragma once

#include "ridoreva/solids/MPyramid.h"

// The rectangular pyramid: a pyramid on a rectangle of sides a (sides 1 and 3) and b (sides 2 and 4),
// centred on the origin and turned before the pyramid is built. Its record puts a version of its own before
// the pyramid's.
class MRectangularPyramid : public MPyramid
{
    VN_DECLARE_PERSISTENT(MRectangularPyramid)

public:
    explicit MRectangularPyramid(const CString& name = CString());
    // A tilt of 0 draws one from 20 to 65.
    MRectangularPyramid(double a, double b, double height, double turn, double tiltX, const CString& name);
    MRectangularPyramid(const MRectangularPyramid& other) = default;
    MRectangularPyramid& operator=(const MRectangularPyramid& other) = default;

    void Serialize(CArchive& ar) override;

    // As the box's: brackets at the drawn base's corners, ticks on its opposite sides.
    MShape* addRightAngleBracketsToBase(double size, unsigned int colour);
    void tickOppositeSidesOfBase(int firstCount, int secondCount, double size, unsigned int colour);
};
