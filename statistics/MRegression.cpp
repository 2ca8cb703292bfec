/*
 * Answers how a fitted curve behaves: its value at an x, how well it matches the data, and whether
 * the data can be fitted at all. Derived models supply the curve through asFunctionOfX;
 * modelledValue evaluates it, and rSquared runs modelledValue over the points. xAt and yAt leave
 * length checks to hasPairedData, which therefore comes first in a fit.
 */
#include "statistics/MRegression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MStatisticalData.h"

#include <cmath>

MRegression::MRegression(const MStatisticalData* dependent, const MStatisticalData* independent)
    : m_independent(independent)
    , m_dependent(dependent)
{
}

MRegression::~MRegression() = default;

int MRegression::pointCount() const
{
    return m_dependent ? int(m_dependent->size()) : 0;
}

double MRegression::xAt(int i) const
{
    return m_independent ? m_independent->at(i) : double(i + 1);
}

double MRegression::yAt(int i) const
{
    return m_dependent->at(i);
}

bool MRegression::hasPairedData(int minimum) const
{
    if (!m_dependent || m_dependent->size() <= minimum)
        return false;
    if (m_independent && m_independent->size() != m_dependent->size())
        return false;
    for (int i = 0; i < pointCount(); ++i) {
        if (!std::isfinite(xAt(i)) || !std::isfinite(yAt(i)))
            return false;
    }
    return true;
}

double MRegression::modelledValue(double x, bool* defined) const
{
    if (defined)
        *defined = false;
    if (!m_valid)
        return 0;
    double value = 0;
    if (!asFunctionOfX().evaluateAt(x, value, 'x'))
        return -99;
    if (defined)
        *defined = true;
    return value;
}

double MRegression::rSquared() const
{
    if (!m_valid)
        return 0;
    const double average = m_dependent->mean();
    double residual = 0;
    double total = 0;
    for (int i = 0; i < pointCount(); ++i) {
        bool defined = false;
        const double model = modelledValue(xAt(i), &defined);
        if (!defined)
            continue;
        residual += (yAt(i) - model) * (yAt(i) - model);
        total += (yAt(i) - average) * (yAt(i) - average);
    }
    // Flat data that the model hits exactly would divide 0 by 0, so that case is settled first as
    // a full match. Otherwise y = 1, 2, 3 against model values 1, 2, 4 gives residual 1, total 2
    // and a result of 0.5.
    if (areEqual(residual, 0, 4) && areEqual(total, 0, 4))
        return 1;
    if (areEqual(total, 0, 4))
        return -99;
    return 1 - residual / total;
}

// For y = a * x^b, taking both logarithms yields intercept ln a and slope b, so a caller must
// exponentiate the intercept. The rSquared handed back measures the line on the transformed
// values, and the outputs stay untouched on failure.
bool MRegression::fitLineThroughLogarithms(bool logOfX, bool logOfY, double& intercept, double& slope,
                                           double& rSquared) const
{
    if (!hasPairedData(1))
        return false;
    MStatisticalData xs;
    MStatisticalData ys;
    for (int i = 0; i < pointCount(); ++i) {
        const double x = xAt(i);
        const double y = yAt(i);
        if ((logOfX && x <= 0) || (logOfY && y <= 0))
            return false;
        xs << (logOfX ? std::log(x) : x);
        ys << (logOfY ? std::log(y) : y);
    }
    const MLinearRegression line(&ys, &xs);
    if (!line.isValid())
        return false;
    intercept = line.coefficients().at(0);
    slope = line.coefficients().at(1);
    rSquared = line.rSquared();
    return true;
}
