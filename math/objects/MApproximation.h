#pragma once

#include "math/objects/MBinaryRelation.h"

// left ~= right.
class MApproximation : public MBinaryRelation
{
public:
    MApproximation() = default;
    MApproximation(const MExpression& left, const MExpression& right)
        : MBinaryRelation(left, right)
    {
    }
    CString relationText() const override { return "~="; }
    QString relationSymbol() const override;
    int getSignature() const override { return MBinaryRelation::getSignature() + 11; }
    bool operator==(const MApproximation& other) const { return sidesEqual(other); }
};

CArchive& operator<<(CArchive& ar, MApproximation& approximation);
CArchive& operator>>(CArchive& ar, MApproximation& approximation);
