/*
 * Fits a polynomial by least squares and offers it as a number or as an expression. The
 * constructor does all the fitting and sets m_valid only when every coefficient is finite;
 * evaluation and the expression builders read that flag and give 0 for an invalid model. The
 * rounded forms work on copies, so modelledValue keeps full precision.
 */
#include "statistics/MPolynomialRegression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "ridoreva/graphs/MNumericMatrix.h"
#include "statistics/MStatisticalData.h"

#include <algorithm>
#include <cmath>

MPolynomialRegression::MPolynomialRegression(int degree, const MStatisticalData* dependent,
                                             const MStatisticalData* independent)
    : MRegression(dependent, independent)
    , m_degree(degree)
{
    m_coefficients = QList<double>(degree < 1 ? 1 : degree + 1, 0.0);
    if (degree < 1 || !hasPairedData(degree))
        return;
    const int n = pointCount();
    // The normal equations are solved in u = (x - centre) / spread: in raw x far from 0 (calendar years) they
    // are too ill-conditioned for doubles and the curve comes out visibly off the least-squares one.
    double low = xAt(0);
    double high = xAt(0);
    for (int i = 1; i < n; ++i) {
        low = std::min(low, xAt(i));
        high = std::max(high, xAt(i));
    }
    // Maps the x range onto -1 to 1: for 2000 to 2020 the centre is 2010, the spread 10, and 2020
    // becomes u = 1. If all x are equal the spread is 1, which avoids dividing by zero.
    const double centre = (low + high) / 2;
    const double spread = high > low ? (high - low) / 2 : 1;
    MNumericMatrix design(n, degree + 1);
    MNumericMatrix column(n, 1);
    for (int i = 0; i < n; ++i) {
        const double u = (xAt(i) - centre) / spread;
        design.at(i, 0) = 1;
        for (int j = 1; j <= degree; ++j)
            design.at(i, j) = design.at(i, j - 1) * u;
        column.at(i, 0) = yAt(i);
    }
    const MNumericMatrix transposed = design.transpose();
    const MNumericMatrix solution = (transposed * design).inverse() * transposed * column;
    if (solution.isEmpty())
        return;
    // Back to powers of x: d_j u^j = d_j / spread^j (x - centre)^j, expanded binomially.
    QList<double> coefficients(degree + 1, 0.0);
    for (int j = 0; j <= degree; ++j) {
        const double d = solution.at(j, 0) / std::pow(spread, j);
        // binomial runs through C(j, k) from k = j down, for j = 2 as 1, 2, 1. With d = 1 and
        // centre 3 that adds x^2 - 6x + 9.
        double binomial = 1;
        for (int k = j; k >= 0; --k) {
            coefficients[k] += d * binomial * std::pow(-centre, j - k);
            binomial = binomial * k / (j - k + 1);
        }
    }
    for (int k = 0; k <= degree; ++k) {
        if (!std::isfinite(coefficients[k]))
            return;
        m_coefficients[k] = coefficients[k];
    }
    m_valid = true;
}

double MPolynomialRegression::modelledValue(double x, bool* defined) const
{
    if (defined)
        *defined = m_valid;
    if (!m_valid)
        return 0;
    // Horner's scheme from the highest power down: 1 + 2x + 3x^2 at x = 2 goes 3, 8, 17.
    double value = m_coefficients.last();
    for (int k = m_degree - 1; k >= 0; --k)
        value = value * x + m_coefficients[k];
    return value;
}

MExpression MPolynomialRegression::equationFrom(const QList<double>& coefficients) const
{
    // Must come before any indexing by m_degree: a model of degree below 1 holds a single
    // coefficient.
    if (!m_valid)
        return MExpression(0);
    const MExpression x("x");
    const auto term = [&](int k) {
        if (k == 0)
            return MExpression(coefficients[0]);
        return MExpression(coefficients[k]) * (k == 1 ? x : (x ^ MExpression(k)));
    };
    MExpression sum = term(m_degree);
    for (int k = m_degree - 1; k >= 0; --k)
        sum = sum + term(k);
    sum.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return sum;
}

MExpression MPolynomialRegression::asFunctionOfX() const
{
    return equationFrom(m_coefficients);
}

MExpression MPolynomialRegression::asFunctionOfXRounded(int partsPerUnit) const
{
    QList<double> rounded = m_coefficients;
    // With 100 parts per unit, 1.2345 becomes 1.23.
    for (double& c : rounded)
        c = round(c, partsPerUnit);
    return equationFrom(rounded);
}

MExpression MPolynomialRegression::asFunctionOfXRoundedToSignificantFigures(int figures) const
{
    QList<double> rounded = m_coefficients;
    for (double& c : rounded)
        c = roundToSignificantFigures(c, figures);
    return equationFrom(rounded);
}
