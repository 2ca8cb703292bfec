/*
 * Runs the polynomial fit with its degree fixed at 1.
 */
#include "statistics/MLinearRegression.h"

MLinearRegression::MLinearRegression(const MStatisticalData* dependent, const MStatisticalData* independent)
    : MPolynomialRegression(1, dependent, independent)
{
}
