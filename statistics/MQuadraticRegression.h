#pragma once

#include "statistics/MPolynomialRegression.h"

// The quadratic least-squares model (degree 2).
class MQuadraticRegression : public MPolynomialRegression
{
public:
    MQuadraticRegression(const MStatisticalData* dependent, const MStatisticalData* independent);
};
