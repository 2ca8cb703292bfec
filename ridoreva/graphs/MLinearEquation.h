#pragma once

#include "core/CObject.h"

class MEquation;
class MExpression;
class MOrderedPair;

// The line Ax + By = C with integer coefficients.
class MLinearEquation : public CObject
{
    VN_DECLARE_PERSISTENT(MLinearEquation)

public:
    // 0x + 0y = 0.
    MLinearEquation();
    // With standardize set, the coefficients are divided by the greatest common factor of their absolute
    // values, and all three negated when A is negative.
    MLinearEquation(long a, long b, long c, int standardize);
    void setDefaultValues();
    bool operator==(const MLinearEquation& other) const;
    bool operator!=(const MLinearEquation& other) const { return !(*this == other); }
    // Ax + By = C.
    MEquation getStandardForm() const;
    // y = mx + b in the variable (null: x); a vertical line gives x = C/A.
    MEquation getSlopeInterceptForm(MExpression* variable) const;
    // Version 1, A, B, C.
    void Serialize(CArchive& ar) override;

    long m_a = 0;
    long m_b = 0;
    long m_c = 0;

protected:
    // True when the coefficients were negated.
    bool standardize();
};

// A random line through two different random integer points with coordinates from low to high, the
// points returned through p and q; vertical only when allowVertical is set or the range has one x. A range
// too small for two points gives the same point twice and the line 0x + 0y = 0.
MLinearEquation createRandomLine(MOrderedPair& p, MOrderedPair& q, int low, int high, int allowVertical);
