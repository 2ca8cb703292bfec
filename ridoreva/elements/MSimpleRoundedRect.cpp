/*
 * Turns a rectangle's edges and a corner radius into a curve outline at construction; from then on
 * the object behaves and is saved as that curve.
 */
#include "ridoreva/elements/MSimpleRoundedRect.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleRoundedRect, MSimpleBezierFigure, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MSimpleRoundedRect::MSimpleRoundedRect(const CString& name)
    : MSimpleBezierFigure(name)
{
}

// The size becomes edges with the lower left corner at zero: height 300 and width 500 give left 0,
// right 500, top 300, bottom 0.
MSimpleRoundedRect::MSimpleRoundedRect(double height, double width, double radius, const CString& name)
    : MSimpleRoundedRect(0, width, height, 0, radius, name)
{
}

MSimpleRoundedRect::MSimpleRoundedRect(double left, double right, double top, double bottom, double radius,
                                       const CString& name)
    : MSimpleBezierFigure(name)
{
    createRoundedRect(left, right, top, bottom, radius);
}

void MSimpleRoundedRect::Serialize(CArchive& ar)
{
    MSimpleBezierFigure::Serialize(ar);
    if (ar.IsStoring())
        ar << 1u;
    else
        readRecordVersion(ar, 1);
}
