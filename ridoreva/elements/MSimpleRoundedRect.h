#pragma once

#include "ridoreva/elements/MSimpleBezierFigure.h"

// A rectangle with quarter-circle corners as a primitive curve. Only the outline is stored: a loaded one is
// its points, whatever radius made them.
class MSimpleRoundedRect : public MSimpleBezierFigure
{
    VN_DECLARE_PERSISTENT(MSimpleRoundedRect)

public:
    // An empty outline.
    explicit MSimpleRoundedRect(const CString& name = CString());
    // Lower left corner at the origin; the height comes first.
    MSimpleRoundedRect(double height, double width, double radius, const CString& name);
    MSimpleRoundedRect(double left, double right, double top, double bottom, double radius,
                       const CString& name);
    MSimpleRoundedRect(const MSimpleRoundedRect& other) = default;
    MSimpleRoundedRect& operator=(const MSimpleRoundedRect& other) = default;

    // The curve's record, then version 1.
    void Serialize(CArchive& ar) override;
};
