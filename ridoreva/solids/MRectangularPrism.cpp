/*
 * Makes a box by turning a flat rectangle and passing it to createPrism, which projects it and
 * draws the edges. Both constructors that take sizes end in build; they differ in how they choose
 * turn and tilt. Brackets and ticks work on the drawn base face, so they come after building.
 */
#include "ridoreva/solids/MRectangularPrism.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRectangularPrism, MPrism, 1, CRuntimeClass::Ownership::ownsDeclared)

MRectangularPrism::MRectangularPrism(const CString& name)
    : MPrism(name)
{
}

MRectangularPrism::MRectangularPrism(double a, double b, double height, double turn, double tiltX,
                                     double tiltY, const CString& name, int randomTilt)
    : MPrism(name)
{
    // tiltY is cleared because createPrism lets a given tiltY win over tiltX, which would lay the
    // box down.
    if (randomTilt) {
        tiltX = getRandom(30, 80);
        tiltY = 0;
    }
    build(a, b, height, turn, tiltX, tiltY);
}

MRectangularPrism::MRectangularPrism(const CString& name, double a, double b, double height)
    : MPrism(name)
{
    const double turn = meetsChance(50) ? getRand(10, 20) : getRand(70, 80);
    build(a, b, height, turn, 50, 0);
}

void MRectangularPrism::build(double a, double b, double height, double turn, double tiltX, double tiltY)
{
    // A temporary: createPrism only reads the base, and the pointer frees it on return.
    const std::unique_ptr<MPolygon> rectangle(newTurnedRectangle(a, b, turn, getName()));
    createPrism(*rectangle, height, tiltX, tiltY, getName(), 0);
}

void MRectangularPrism::Serialize(CArchive& ar)
{
    // Must stay ahead of the prism's record in both directions, or reading would start at the
    // wrong field.
    serializeLeadingVersion(ar);
    MPrism::Serialize(ar);
}

MShape* MRectangularPrism::addRightAngleBracketsToBase(double size, unsigned int colour)
{
    return bracketFourCorners(getBaseFace(), size, colour);
}

void MRectangularPrism::tickOppositeSidesOfBase(int firstCount, int secondCount, double size,
                                                unsigned int colour)
{
    tickOppositeSidesInPlane(getBaseFace(), firstCount, secondCount, size, colour);
}
