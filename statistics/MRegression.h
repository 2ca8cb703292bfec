#pragma once

class MExpression;
class MStatisticalData;

// A model fitted at construction to paired data: the i-th point is (x_i, y_i), y from the dependent values
// and x from the independent ones, or i + 1 when there are none. The data are not owned and must outlive
// the model. A failed fit leaves an invalid model that answers 0 everywhere (the expression 0).
class MRegression
{
public:
    MRegression(const MStatisticalData* dependent, const MStatisticalData* independent);
    virtual ~MRegression();

    // defined, when given, is set on every path: true exactly when a model value comes back.
    virtual double modelledValue(double x, bool* defined) const;
    // The coefficient of determination; 0 for an invalid model, -99 for dependent values without spread
    // that the model does not match.
    virtual double rSquared() const;
    virtual MExpression asFunctionOfX() const = 0;

    bool isValid() const { return m_valid; }
    int pointCount() const;
    double xAt(int i) const;
    double yAt(int i) const;

protected:
    // The dependent values are there, there are more than minimum of them, and independent values, when
    // given, are as many and all finite values.
    bool hasPairedData(int minimum) const;
    // The least-squares line through the points with ln x and/or ln y taken: false when there are not two
    // points, a logarithm would meet a value not above 0, or the line cannot be fitted.
    bool fitLineThroughLogarithms(bool logOfX, bool logOfY, double& intercept, double& slope,
                                  double& rSquared) const;

    const MStatisticalData* m_independent = nullptr;
    const MStatisticalData* m_dependent = nullptr;
    bool m_valid = false;
};
