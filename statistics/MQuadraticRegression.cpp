/*
 * Fixes the degree at 2 and leaves all the fitting to MPolynomialRegression.
 */
#include "statistics/MQuadraticRegression.h"

MQuadraticRegression::MQuadraticRegression(const MStatisticalData* dependent,
                                           const MStatisticalData* independent)
    : MPolynomialRegression(2, dependent, independent)
{
}
