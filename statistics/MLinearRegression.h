#pragma once

#include "statistics/MPolynomialRegression.h"

// The linear least-squares model (degree 1).
class MLinearRegression : public MPolynomialRegression
{
public:
    MLinearRegression(const MStatisticalData* dependent, const MStatisticalData* independent);
};
