/*
 * Passes one side length as both rectangle dimensions and marks the sides by giving both opposite
 * pairs the same number of ticks.
 */
#include "ridoreva/elements/MSquare.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MQuadrilateral.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSquare, MRectangle, 1, CRuntimeClass::Ownership::ownsDeclared)

MSquare::MSquare(const CString& name)
    : MRectangle(name)
{
}

MSquare::MSquare(double side, const CString& name)
    : MRectangle(side, side, name)
{
}

void MSquare::tickSides(int n, unsigned int colour)
{
    tickOppositeSides(n, n, colour);
}

void MSquare::markAsAppropriate(unsigned int colour)
{
    addRightAngleBracketsToAll(1, colour);
    tickSides(1, colour);
}

void MSquare::Serialize(CArchive& ar)
{
    // The version precedes the rectangle's record here, so saving and loading both depend on this
    // call coming first.
    serializeLeadingVersion(ar);
    MRectangle::Serialize(ar);
}
