#pragma once

#include "ridoreva/elements/MRectangle.h"

// A rectangle with four equal sides.
class MSquare : public MRectangle
{
    VN_DECLARE_PERSISTENT(MSquare)

public:
    explicit MSquare(const CString& name = CString());
    MSquare(double side, const CString& name);
    MSquare(const MSquare& other) = default;
    MSquare& operator=(const MSquare& other) = default;

    double getSideLength() const { return getHeight(); }
    // n ticks on every side.
    void tickSides(int n, unsigned int colour);
    // Four brackets and one tick on every side.
    void markAsAppropriate(unsigned int colour);

    // Version 1, then the rectangle's record.
    void Serialize(CArchive& ar) override;
};
