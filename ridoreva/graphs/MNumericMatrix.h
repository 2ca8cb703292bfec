#pragma once

// Determinants of small matrices of doubles given entry by entry, without building a matrix object.
class MNumericMatrix
{
public:
    // Rows (a, b) and (c, d).
    static double det(const double& a, const double& b, const double& c, const double& d);
    // Rows (a, b, c), (d, e, f), (g, h, i), expanded along the first column.
    static double det(const double& a, const double& b, const double& c, const double& d, const double& e,
                      const double& f, const double& g, const double& h, const double& i);
};
