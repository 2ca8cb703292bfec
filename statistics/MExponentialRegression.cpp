/*
 * Fits the curve once, in the constructor, and answers later queries from the stored coefficients.
 * The fitted line's intercept and slope are ln a and ln b, so exponentiating them gives a and b.
 * Values, r² and formulas depend on m_valid and come out as 0 without it.
 */
#include "statistics/MExponentialRegression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"

#include <cmath>

MExponentialRegression::MExponentialRegression(const MStatisticalData* dependent,
                                               const MStatisticalData* independent)
    : MRegression(dependent, independent)
{
    double intercept = 0;
    double slope = 0;
    double r2 = 0;
    if (!fitLineThroughLogarithms(false, true, intercept, slope, r2))
        return;
    m_a = std::exp(intercept);
    m_b = std::exp(slope);
    m_rSquared = r2;
    // exp overflows to infinity for an argument above about 709, so a line that was fitted can
    // still be rejected here.
    m_valid = std::isfinite(m_a) && std::isfinite(m_b);
}

double MExponentialRegression::modelledValue(double x, bool* defined) const
{
    if (defined)
        *defined = m_valid;
    return m_valid ? m_a * std::pow(m_b, x) : 0;
}

double MExponentialRegression::rSquared() const
{
    return m_valid ? m_rSquared : 0;
}

MExpression MExponentialRegression::asFunctionOfX() const
{
    if (!m_valid)
        return MExpression(0);
    return MExpression(m_a) * (MExpression(m_b) ^ MExpression("x"));
}

MExpression MExponentialRegression::asFunctionOfXRoundedToSignificantFigures(int figures) const
{
    if (!m_valid)
        return MExpression(0);
    return MExpression(roundToSignificantFigures(m_a, figures)) *
           (MExpression(roundToSignificantFigures(m_b, figures)) ^ MExpression("x"));
}
