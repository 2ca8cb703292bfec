#pragma once

#include "statistics/MRegression.h"

#include <QList>

// y = c0 + c1 x + ... + c_d x^d by least squares through the normal equations. A degree below 1 makes an
// invalid model.
class MPolynomialRegression : public MRegression
{
public:
    MPolynomialRegression(int degree, const MStatisticalData* dependent, const MStatisticalData* independent);

    double modelledValue(double x, bool* defined) const override;
    MExpression asFunctionOfX() const override;
    // Each coefficient first rounded to the nearest 1 / partsPerUnit.
    virtual MExpression asFunctionOfXRounded(int partsPerUnit) const;
    virtual MExpression asFunctionOfXRoundedToSignificantFigures(int figures) const;

    int degree() const { return m_degree; }
    // Entry k multiplies x^k.
    const QList<double>& coefficients() const { return m_coefficients; }

private:
    MExpression equationFrom(const QList<double>& coefficients) const;

    int m_degree = 1;
    QList<double> m_coefficients;
};
