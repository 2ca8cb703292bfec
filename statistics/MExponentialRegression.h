#pragma once

#include "statistics/MRegression.h"

// y = a b^x, fitted as a line through (x, ln y); r² is that line's (of ln y). Needs every y above 0.
class MExponentialRegression : public MRegression
{
public:
    MExponentialRegression(const MStatisticalData* dependent, const MStatisticalData* independent);

    double modelledValue(double x, bool* defined) const override;
    double rSquared() const override;
    MExpression asFunctionOfX() const override;
    virtual MExpression asFunctionOfXRoundedToSignificantFigures(int figures) const;

    double a() const { return m_a; }
    double b() const { return m_b; }

private:
    double m_a = 0;
    double m_b = 0;
    double m_rSquared = 0;
};
