#pragma once

#include "ridoreva/elements/MBezierFigure.h"

// A rectangle with quarter-circle corners as a curve figure (a group whose child 0 is the outline).
class MRoundedRect : public MBezierFigure
{
    VN_DECLARE_PERSISTENT(MRoundedRect)

public:
    explicit MRoundedRect(const CString& name = CString());
    // Lower left corner at the origin; the height comes first.
    MRoundedRect(double height, double width, double radius, const CString& name);
    MRoundedRect(double left, double right, double top, double bottom, double radius, const CString& name);
    MRoundedRect(const MRoundedRect& other) = default;
    MRoundedRect& operator=(const MRoundedRect& other) = default;

    // The curve figure's record, then version 1.
    void Serialize(CArchive& ar) override;
};
