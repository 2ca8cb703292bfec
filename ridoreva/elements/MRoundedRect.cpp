/*
 * Makes a rounded rectangle by having the curve figure build the outline from four edges and a
 * radius, and archives it as the curve figure's record with a version behind it.
 */
#include "ridoreva/elements/MRoundedRect.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRoundedRect, MBezierFigure, 1, CRuntimeClass::Ownership::ownsDeclared)

MRoundedRect::MRoundedRect(const CString& name)
    : MBezierFigure(name)
{
}

// Mind the changed order: height becomes top and width becomes right, with left and bottom at 0.
MRoundedRect::MRoundedRect(double height, double width, double radius, const CString& name)
    : MRoundedRect(0, width, height, 0, radius, name)
{
}

MRoundedRect::MRoundedRect(double left, double right, double top, double bottom, double radius,
                           const CString& name)
    : MBezierFigure(name)
{
    createRoundedRect(left, right, top, bottom, radius);
}

void MRoundedRect::Serialize(CArchive& ar)
{
    // The base record comes first here, and reading must keep to that.
    MBezierFigure::Serialize(ar);
    if (ar.IsStoring())
        ar << 1u;
    else
        readRecordVersion(ar, 1);
}
