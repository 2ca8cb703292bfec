#pragma once

#include "ridoreva/solids/MPrism.h"

// The box: a prism on a rectangle of sides a (sides 1 and 3) and b (sides 2 and 4), centred on the origin
// and turned before the prism is built. Its record puts a version of its own before the prism's.
class MRectangularPrism : public MPrism
{
    VN_DECLARE_PERSISTENT(MRectangularPrism)

public:
    explicit MRectangularPrism(const CString& name = CString());
    // With randomTilt set the prism stands upright at a tilt of 30 to 80, whatever tilts are given.
    MRectangularPrism(double a, double b, double height, double turn, double tiltX, double tiltY,
                      const CString& name, int randomTilt);
    // Upright at tilt 50, the rectangle turned 10 to 20 or 70 to 80 degrees.
    MRectangularPrism(const CString& name, double a, double b, double height);
    MRectangularPrism(const MRectangularPrism& other) = default;
    MRectangularPrism& operator=(const MRectangularPrism& other) = default;

    void Serialize(CArchive& ar) override;

    // Brackets at the four corners of the drawn base; the one at corner 4, null without such a base.
    MShape* addRightAngleBracketsToBase(double size, unsigned int colour);
    // firstCount ticks on base sides 1 and 3, secondCount on 2 and 4, lying in the base's plane.
    void tickOppositeSidesOfBase(int firstCount, int secondCount, double size, unsigned int colour);

private:
    void build(double a, double b, double height, double turn, double tiltX, double tiltY);
};
