/*
 * Fits a power curve as a straight line through logarithms, and gives 0 as value, r² and
 * expression when the fit failed.
 */
#include "statistics/MPowerRegression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"

#include <cmath>

MPowerRegression::MPowerRegression(const MStatisticalData* dependent, const MStatisticalData* independent)
    : MRegression(dependent, independent)
{
    double intercept = 0;
    if (!fitLineThroughLogarithms(true, true, intercept, m_b, m_rSquared))
        return;
    // The line is ln y = intercept + b ln x, so a = e^intercept, about 2 for 0.693. An overflow to
    // infinity leaves the model invalid.
    m_a = std::exp(intercept);
    m_valid = std::isfinite(m_a);
}

double MPowerRegression::modelledValue(double x, bool* defined) const
{
    // At x = 0 a negative b would mean dividing by zero.
    const bool inside = m_valid && x >= 0 && !(areEqual(x, 0, 4) && m_b <= 0);
    if (defined)
        *defined = inside;
    return inside ? m_a * std::pow(x, m_b) : 0;
}

double MPowerRegression::rSquared() const
{
    return m_valid ? m_rSquared : 0;
}

MExpression MPowerRegression::asFunctionOfX() const
{
    if (!m_valid)
        return MExpression(0);
    return MExpression(m_a) * (MExpression("x") ^ MExpression(m_b));
}
