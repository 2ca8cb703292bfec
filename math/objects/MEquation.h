#pragma once

#include "math/objects/MBinaryRelation.h"

// left = right.
class MEquation : public MBinaryRelation
{
public:
    MEquation() = default;
    MEquation(const MExpression& left, const MExpression& right)
        : MBinaryRelation(left, right)
    {
    }
    CString relationText() const override { return "="; }
    bool operator==(const MEquation& other) const { return sidesEqual(other); }
};

CArchive& operator<<(CArchive& ar, MEquation& equation);
CArchive& operator>>(CArchive& ar, MEquation& equation);
