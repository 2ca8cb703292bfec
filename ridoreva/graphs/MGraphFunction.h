#pragma once

#include "math/engine/MExpression.h"
#include "ridoreva/graphs/MGraphFeature.h"

// y = f(v) on the painter-drawn graph for an expression in at most one variable v, or with a relation other
// than 90 the boundary of y (rel) f(v).
class MGraphFunction : public MGraphFeature
{
    VN_DECLARE_PERSISTENT(MGraphFunction)

public:
    // The constant 1.
    MGraphFunction();
    // The relation is taken even when the function was refused; a strict one does not change the style.
    MGraphFunction(const MExpression& function, unsigned int colour, int thickness, int style, int relation);
    MGraphFunction(const MGraphFunction& other) = default;
    MGraphFunction& operator=(const MGraphFunction& other) = default;

    // Function 1, no letter, relation 90; the drawing fields stay.
    void setDefaultValues();
    // False for two or more variables (e and pi do not count), which leaves the defaults.
    bool setFunction(const MExpression& function);
    // Only 40, 50, 60, 70 and 90.
    bool setInequality(int relation);
    // f at x; false where it is undefined.
    bool asDecimal(double x, double& value) const;
    // Same relation and the same function once both variables are called x.
    bool operator==(const MGraphFunction& other) const;

    // The base record, version 1, the expression record, the letter, the relation.
    void Serialize(CArchive& ar) override;

    MExpression m_function;
    char m_variable = 0;
    int m_relation = plain;
};
