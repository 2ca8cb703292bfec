/*
 * Makes a pyramid on a turned rectangle: the constructor builds the flat base and createPyramid
 * projects it and adds the edges. Brackets and ticks then work on the drawn base face.
 */
#include "ridoreva/solids/MRectangularPyramid.h"

#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRectangularPyramid, MPyramid, 1, CRuntimeClass::Ownership::ownsDeclared)

MRectangularPyramid::MRectangularPyramid(const CString& name)
    : MPyramid(name)
{
}

MRectangularPyramid::MRectangularPyramid(double a, double b, double height, double turn, double tiltX,
                                         const CString& name)
    : MPyramid(name)
{
    // Only needed during the call, since createPyramid keeps copies of its own.
    const std::unique_ptr<MPolygon> rectangle(newTurnedRectangle(a, b, turn, getName()));
    createPyramid(*rectangle, height, tiltX, getName());
}

void MRectangularPyramid::Serialize(CArchive& ar)
{
    // Goes before the pyramid's record when storing and when reading, so both sides stay in step.
    serializeLeadingVersion(ar);
    MPyramid::Serialize(ar);
}

MShape* MRectangularPyramid::addRightAngleBracketsToBase(double size, unsigned int colour)
{
    return bracketFourCorners(getBaseFace(), size, colour);
}

void MRectangularPyramid::tickOppositeSidesOfBase(int firstCount, int secondCount, double size,
                                                  unsigned int colour)
{
    tickOppositeSidesInPlane(getBaseFace(), firstCount, secondCount, size, colour);
}
