#pragma once

#include "math/objects/MEquation.h"

// left ~= right: an equation shown with the approximately-equal sign.
class MApproximation : public MEquation
{
public:
    MApproximation() = default;
    MApproximation(const MExpression& left, const MExpression& right)
        : MEquation(left, right)
    {
    }
    // Typed 'a ~= b' or 'a =~ b'; text without a marker after its first character is 0 ~= 0.
    explicit MApproximation(const char* text);
    CString relationText() const override { return "~="; }
    QString relationSymbol() const override;
    // The same with the sides exchanged.
    int getSignature() const override;
    bool operator==(const MApproximation& other) const { return sidesEqual(other); }
    bool operator!=(const MApproximation& other) const { return !sidesEqual(other); }
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
};

// Version 1, then the equation's record.
CArchive& operator<<(CArchive& ar, MApproximation& approximation);
CArchive& operator>>(CArchive& ar, MApproximation& approximation);
