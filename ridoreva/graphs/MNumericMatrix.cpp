#include "ridoreva/graphs/MNumericMatrix.h"

double MNumericMatrix::det(const double& a, const double& b, const double& c, const double& d)
{
    return a * d - b * c;
}

double MNumericMatrix::det(const double& a, const double& b, const double& c, const double& d,
                           const double& e, const double& f, const double& g, const double& h,
                           const double& i)
{
    const double firstTwo = a * (e * i - f * h) - d * (b * i - c * h);
    return firstTwo + g * (b * f - c * e);
}
