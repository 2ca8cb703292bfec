#pragma once

#include "statistics/MRegression.h"

// y = a x^b, fitted as a line through (ln x, ln y); r² is that line's. Needs every x and y above 0; defined
// for x above 0, and at 0 when b is above 0.
class MPowerRegression : public MRegression
{
public:
    MPowerRegression(const MStatisticalData* dependent, const MStatisticalData* independent);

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
