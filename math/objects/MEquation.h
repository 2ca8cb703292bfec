#pragma once

#include "math/objects/MBinaryRelation.h"

class MRealInterval;
class MSolutionSet;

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
    // Typed text with one "=" outside brackets and quotes; any other text is 0 = 0. Both sides are
    // simplified to constant form.
    explicit MEquation(const char* text);
    bool operator==(const MEquation& other) const { return sidesEqual(other); }
    bool operator!=(const MEquation& other) const { return !sidesEqual(other); }
    // left = right in the syntax.
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // The same for an equation and its mirror image.
    int getSignature() const override;
    // Rewrites this as letter^k = expression (that side simplified with the mode code); false, out
    // untouched, when the letter cannot be isolated.
    bool solveFor(char letter, MEquation& out, int mode) const;

    // Exact real solving for the one variable: left - right is factored and each factor goes to the solver
    // for its form. True when every factor was solved; an empty listed set then means no solution. False
    // for no variable or several, and for forms without a solver. The interval is for periodic solutions.
    bool solve(MSolutionSet& solutions, MRealInterval* interval, int removeExcluded) const;
    bool realSolve(MSolutionSet& solutions, MRealInterval* interval, int removeExcluded) const;
    // True only for exactly one listed solution, copied out.
    bool solve(MExpression& solution, MRealInterval* interval, int removeExcluded) const;
    // The candidates that do not satisfy the equation go to rejected; false when the candidates are not a
    // list or the equation has not exactly one variable.
    bool checkSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const;
    // The values where either side is undefined.
    MSolutionSet getExcludedValues() const;
};

CArchive& operator<<(CArchive& ar, MEquation& equation);
CArchive& operator>>(CArchive& ar, MEquation& equation);
