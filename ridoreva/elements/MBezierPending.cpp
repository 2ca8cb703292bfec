/*
 * Evaluates a plane cubic Bezier curve and its first two derivatives in closed form, and builds
 * two sampled searches on them: a bounding box, and the point where a line through a given point
 * touches the curve. The searches step the parameter from 0 towards 1, so their answers are only
 * as fine as the step. The two-by-two linear solver stands apart; nothing here keeps state between
 * calls.
 */
#include "ridoreva/elements/MBezierPending.h"

#include "core/VnNumeric.h"
#include "ridoreva/elements/MPoint.h"

#include <algorithm>
#include <cmath>

void getBezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& x, double& y)
{
    const double s = 1 - t;
    const double a = s * s * s;
    const double b = 3 * t * s * s;
    const double c = 3 * t * t * s;
    const double d = t * t * t;
    x = a * p0.x + b * p1.x + c * p2.x + d * p3.x;
    y = a * p0.y + b * p1.y + c * p2.y + d * p3.y;
}

void getBezierSlope(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                    double& dx, double& dy)
{
    const double s = 1 - t;
    dx = 3 * s * s * (p1.x - p0.x) + 6 * t * s * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x);
    dy = 3 * s * s * (p1.y - p0.y) + 6 * t * s * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y);
}

void getBezierAcceleration(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                           const double& t, double& ddx, double& ddy)
{
    // The second derivative is linear in t, so it is written as its value at t = 0 plus a change
    // proportional to t.
    ddx = 6 * (p0.x - 2 * p1.x + p2.x) - 6 * t * (3 * p2.x - 3 * p1.x + p0.x - p3.x);
    ddy = 6 * (p0.y - 2 * p1.y + p2.y) - 6 * t * (3 * p2.y - 3 * p1.y + p0.y - p3.y);
}

void getBezierExtents(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double& minX,
                      double& maxX, double& minY, double& maxY, double n)
{
    // Negated so that NaN, which fails every comparison, also falls back to one step.
    if (!(n >= 1))
        n = 1;
    minX = maxX = p0.x;
    minY = maxY = p0.y;
    const auto widen = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    const double step = 1 / n;
    // Sampling starts one step in because p0 already opened the box. The summed steps can drift
    // past 1 before the last sample, so p3 is added after the loop.
    for (double t = step; t <= 1; t += step) {
        double x = 0;
        double y = 0;
        getBezierPoint(p0, p1, p2, p3, t, x, y);
        widen(x, y);
    }
    widen(p3.x, p3.y);
}

bool getBezierTangencyPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MPoint& out, double& error)
{
    const auto small = [](double v) { return v > -0.01 && v < 0.01; };
    error = 100000;
    for (double t = 0; t <= 1; t += 0.002) {
        double x = 0;
        double y = 0;
        double dx = 0;
        double dy = 0;
        getBezierPoint(p0, p1, p2, p3, t, x, y);
        getBezierSlope(p0, p1, p2, p3, t, dx, dy);
        const double h = q.x - x;
        bool touches = false;
        // With q almost straight above or below the sample, the slope towards q would divide by
        // nearly zero; the line touches there if the curve is vertical too.
        if (small(h)) {
            touches = small(dx);
        } else if (!small(dx)) {
            const double v = dy / dx - (q.y - y) / h;
            touches = small(v);
            // Without a hit, out and error keep the sample whose slope came closest, although the
            // result is false.
            if (!touches && std::fabs(v) < error) {
                error = std::fabs(v);
                out = MPoint(x, y);
            }
        }
        if (touches) {
            error = 0;
            out = MPoint(x, y);
            return true;
        }
    }
    return false;
}

bool solveSystem(double* a, double* b, double* c, double& x, double& y)
{
    const double det = a[0] * b[1] - a[1] * b[0];
    if (areEqual(det, 0, 4))
        return false;
    // Cramer's rule; the determinant test above keeps the division away from zero.
    x = (b[1] * c[0] - b[0] * c[1]) / det;
    y = (a[0] * c[1] - a[1] * c[0]) / det;
    return true;
}
