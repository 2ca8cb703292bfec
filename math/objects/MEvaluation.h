#pragma once

#include "math/objects/MExpressionPartsObject.h"

// An evaluation bar: a function evaluated at a point (style 1) or from a lower to an upper bound
// (style 2). An evaluation missing a part compares equal to any other.
class MEvaluation : public MExpressionPartsObject
{
public:
    enum Style
    {
        atPoint = 1,
        betweenBounds = 2
    };

    MEvaluation();
    // Typed text "eval [f] at [a]" or "eval [f] from [a] to [b]" (outer brackets optional); text of
    // another form leaves the evaluation empty.
    explicit MEvaluation(const char* text);
    MEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper);
    MEvaluation(const MExpression& function, const MExpression& point, int style);

    void Serialize(CArchive& ar) override;

    int getStyle() const { return m_style; }
    bool isValid() const;
    bool isCompletelyValid() const;
    const MExpression* getFunction() const { return part(0); }
    const MExpression* getLower() const { return part(1); }
    const MExpression* getUpper() const { return part(2); }
    CString print() const { return getManualEditFormat(); }
    // "eval(f, a)" or "eval(f, a, b)".
    CString getManualEditFormat() const;
    bool operator==(const MEvaluation& other) const;
    // 0 when invalid; else 30000 x the lower limit's signature + the function's (+ 200 x the upper limit's
    // when present), wrapping.
    int getSignature() const;
    // The typed text as one run, until evaluations get a layout of their own.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);

    // A from-to evaluation with both bounds can be worked out as F(upper) - F(lower).
    bool canEvaluate() const;
    // The unsimplified difference F(upper) - F(lower) (0 for a constant F); false, result untouched, when
    // it cannot be evaluated or the variable does not occur.
    bool evaluate(MExpression& result) const;
    // The value of the evaluated difference with letter set to value; false when undefined.
    bool asDecimal(double& out, char letter, double value) const;

private:
    int m_style = atPoint;
};
