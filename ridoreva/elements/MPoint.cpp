#include "ridoreva/elements/MPoint.h"

#include <cmath>

double dist(const MPoint& p, const MPoint& q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

double getTriangleArea(const MPoint& p, const MPoint& q, const MPoint& r)
{
    const double a = dist(p, q);
    const double b = dist(q, r);
    const double c = dist(r, p);
    const double s = (a + b + c) / 2;
    const double product = s * (s - a) * (s - b) * (s - c);
    return product > 0 ? std::sqrt(product) : 0;
}
