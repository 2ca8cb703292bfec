#pragma once

#include "statistics/MRegression.h"

// y = a + b ln x, fitted as a line through (ln x, y). Needs every x above 0; defined for x above 0.
class MLogarithmicRegression : public MRegression
{
public:
    MLogarithmicRegression(const MStatisticalData* dependent, const MStatisticalData* independent);

    double modelledValue(double x, bool* defined) const override;
    double rSquared() const override;
    MExpression asFunctionOfX() const override;

    double a() const { return m_a; }
    double b() const { return m_b; }

private:
    double m_a = 0;
    double m_b = 0;
    double m_rSquared = 0;
};
