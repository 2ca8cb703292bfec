/*
 * Fits once, in the constructor, and answers all later calls from the stored coefficients. When
 * the fit fails, the value, rSquared and the expression are all 0.
 */
#include "statistics/MLogarithmicRegression.h"

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include <cmath>

MLogarithmicRegression::MLogarithmicRegression(const MStatisticalData* dependent,
                                               const MStatisticalData* independent)
    : MRegression(dependent, independent)
{
    m_valid = fitLineThroughLogarithms(true, false, m_a, m_b, m_rSquared);
}

double MLogarithmicRegression::modelledValue(double x, bool* defined) const
{
    // No logarithm exists for x at or below 0, so such x gives 0 with *defined false; defined
    // itself may be null.
    const bool inside = m_valid && x > 0;
    if (defined)
        *defined = inside;
    return inside ? m_a + m_b * std::log(x) : 0;
}

double MLogarithmicRegression::rSquared() const
{
    return m_valid ? m_rSquared : 0;
}

MExpression MLogarithmicRegression::asFunctionOfX() const
{
    if (!m_valid)
        return MExpression(0);
    return MExpression(m_a) + MExpression(m_b) * ln(MExpression("x"));
}
