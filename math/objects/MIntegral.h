#pragma once

#include "math/objects/MExpressionPartsObject.h"

// An integral of an integrand with respect to a variable, indefinite or between a lower and an upper
// bound. It is valid when integrand and variable are present and the bounds are both present or both not.
class MIntegral : public MExpressionPartsObject
{
public:
    MIntegral();
    // Typed text "integral of [f] with respect to [x] from [a] to [b]" (the variable and the bounds
    // optional, outer brackets optional); text of another form leaves the integral empty.
    explicit MIntegral(const char* text);
    // The variable is the integrand's first variable, x when it has none.
    explicit MIntegral(const MExpression& integrand);
    MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper);
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
              const MExpression& upper);

    // Takes ownership of both nodes.
    void set(MExpression* integrand, MExpression* variable);

    bool isValid() const;
    bool isCompletelyValid() const;
    bool isDefinite() const { return part(2) != nullptr; }
    const MExpression* getIntegrand() const { return part(0); }
    const MExpression* getVariable() const { return part(1); }
    const MExpression* getLower() const { return part(2); }
    const MExpression* getUpper() const { return part(3); }
    CString print() const { return getManualEditFormat(); }
    // "integral(f)", "integral(f, x)", "integral(f, a, b)" or "integral(f, x, a, b)"; the variable is
    // written only when it is not the one the integrand would give.
    CString getManualEditFormat() const;
    bool operator==(const MIntegral& other) const;
    // integrand x 10000 + variable x 100 + lower x 10 + upper, wrapping; a missing part adds 0.
    int getSignature() const;
    // Integrand and limits; the variable too only with withVariable set.
    bool containsTerm(const MTerm& t, int withVariable) const
    {
        return MExpressionPartsObject::containsTerm(t, withVariable ? -1 : 1);
    }
    // The typed text as one run, until integrals get a layout of their own.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    bool treeEqualExact(const MIntegral& other) const;

private:
    void setDetectedVariable();
    bool variableIsDefault() const;
};
