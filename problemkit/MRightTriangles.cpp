/*
 * Solves triangles from three known parts, picks whole-number right triangles from a table and
 * scales the altitude figure to exact lengths. The solvers work in degrees through local
 * trigonometric wrappers and round as they go, so a later value may rest on an already rounded
 * one. solveTriangleSAS and solveTriangleSSS also compute angles in several ways and return the
 * widest spread, which tells a caller how far rounding has made the figures disagree.
 */
#include "problemkit/MRightTriangles.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

const double kPi = 3.141592653589793;

double sinDegrees(double x)
{
    return std::sin(x * kPi / 180);
}

double cosDegrees(double x)
{
    return std::cos(x * kPi / 180);
}

// Inverse sine and cosine in degrees; rounding can push a ratio just past 1.
double asinDegrees(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0)) * 180 / kPi;
}

double acosDegrees(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0)) * 180 / kPi;
}

double largestMinusSmallest(std::initializer_list<double> values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

double finiteOrZero(double x)
{
    return std::isfinite(x) ? x : 0;
}

// The angle opposite side `opposite` from another angle and its opposite side, by the law of sines; obtuse
// when the opposite side squared exceeds the other two squared.
double angleBySines(double opposite, double otherAngle, double otherSide, double sideB, double sideC, int v)
{
    // The inverse sine never exceeds 90, so the comparison of squares picks the obtuse answer:
    // opposite 7 with sides 4 and 5 has 49 > 41, and 78.46 becomes 101.54.
    double angle = asinDegrees(opposite * sinDegrees(otherAngle) / otherSide);
    if (opposite * opposite > sideB * sideB + sideC * sideC)
        angle = 180 - angle;
    return round(angle, v);
}

} // namespace

MExpression MAltitudeOnHypotenuse::hypotenuse() const
{
    MExpression sum = piece1 + piece2;
    sum.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return sum;
}

// Legs 3 and 4 with hypotenuse 5 give legs 15 and 20, pieces 9 and 16 and altitude 12. The
// products are computed as long, so they must fit that type.
MAltitudeOnHypotenuse altitudeOnHypotenuse(long a, long b, long c)
{
    return {MExpression(a * c), MExpression(b * c), MExpression(a * a), MExpression(b * b), MExpression(a * b)};
}

MAltitudeOnHypotenuse altitudeOnHypotenuse(const MExpression& a, const MExpression& b, const MExpression& c)
{
    MAltitudeOnHypotenuse out{a * c, b * c, a * a, b * b, a * b};
    for (MExpression* length : {&out.leg1, &out.leg2, &out.piece1, &out.piece2, &out.altitude})
        length->simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return out;
}

void getClosestPythagoreanTriple(double ratio, int& shorterLeg, int& longerLeg, int& hypotenuse, int limit)
{
    double x = std::fabs(ratio);
    if (x < 1)
        x = 1 / x;
    int best = 0;
    // The search starts from row 0 with its leg ratio written out as 4 to 3, so that row must keep
    // this ratio; it is also the result when no other row is nearer within the limit.
    double bestDistance = std::fabs(4.0 / 3.0 - x);
    for (int i = 1; i < kPythagoreanTripleCount; ++i) {
        const int* row = kPythagoreanTriples[i];
        if (limit > 4 && row[2] > limit)
            continue;
        const double distance = std::fabs(static_cast<double>(row[1]) / row[0] - x);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const int* row = kPythagoreanTriples[best];
    int scale = 1;
    // With limit 20 and a hypotenuse of 5 the factor is 1 to 4; a limit below twice the hypotenuse
    // leaves the row unscaled, without a draw.
    if (limit >= 6 && limit / row[2] >= 2)
        scale = vnRand() % (limit / row[2]) + 1;
    shorterLeg = row[0] * scale;
    longerLeg = row[1] * scale;
    hypotenuse = row[2] * scale;
}

bool solveTriangleASS(double alpha, double b, double a, double& gamma, double& beta, double& c, int v)
{
    if (alpha >= 90 && b >= a)
        return false;
    const double height = b * sinDegrees(alpha);
    // For an acute alpha, side a can fall short of the third side's line or, between the height
    // and b, meet it twice. With alpha 30 and b 10, an a of 4 gives no triangle and 7 gives two;
    // 12 gives one.
    if (alpha < 90 && (a < height || (height < a && a < b)))
        return false;
    // Gamma comes from the rounded beta, so the three angles still add up to 180: alpha 30, b 10,
    // a 12 and v 1 give beta 25, gamma 125 and c 20.
    const double solvedBeta = round(asinDegrees(b * sinDegrees(alpha) / a), v);
    const double solvedGamma = 180 - alpha - solvedBeta;
    c = round(sinDegrees(solvedGamma) * a / sinDegrees(alpha), v);
    beta = solvedBeta;
    gamma = solvedGamma;
    return true;
}

void solveTriangleASA(double alpha, double c, double beta, double& a, double& gamma, double& b, int v)
{
    // Both sides divide by the sine of the rounded gamma, so alpha and beta must leave it above 0.
    gamma = round(180 - alpha - beta, v);
    a = round(sinDegrees(alpha) * c / sinDegrees(gamma), v);
    b = round(sinDegrees(beta) * c / sinDegrees(gamma), v);
}

void solveTriangleAAS(double alpha, double beta, double a, double& c, double& b, double& gamma, int v)
{
    gamma = 180 - alpha - beta;
    b = round(sinDegrees(beta) * a / sinDegrees(alpha), v);
    c = round(sinDegrees(gamma) * a / sinDegrees(alpha), v);
}

double solveTriangleSAS(double p, double angle, double q, double& oppositeP, double& t, double& oppositeQ,
                        int v)
{
    // The rounded t feeds every later angle. For p 2, q 3, angle 50 and v 1, t is 2; the angle
    // opposite p is then 41 by cosines, 50 by sines and 40 as the remainder, so 10 is returned.
    t = round(std::sqrt(p * p + q * q - 2 * p * q * cosDegrees(angle)), v);
    const double byCosines = round(acosDegrees((t * t + q * q - p * p) / (2 * t * q)), v);
    double qBySines = asinDegrees(q * sinDegrees(angle) / t);
    if (t * t + p * p < q * q)
        qBySines = 180 - qBySines;
    qBySines = round(qBySines, v);
    double pBySines = asinDegrees(p * sinDegrees(angle) / t);
    if (t * t + q * q < p * p)
        pBySines = 180 - pBySines;
    pBySines = round(pBySines, v);
    // The law-of-sines angle is preferred; the cosine result steps in when that angle is not
    // finite or practically 0. Either way the other angle is the remainder to 180.
    if (std::isfinite(qBySines) && std::fabs(qBySines) >= 1e-13) {
        oppositeP = 180 - angle - qBySines;
        oppositeQ = qBySines;
    } else {
        oppositeP = byCosines;
        oppositeQ = 180 - angle - byCosines;
    }
    const double q0 = finiteOrZero(qBySines), p0 = finiteOrZero(pBySines);
    const double forP = largestMinusSmallest({byCosines, std::isfinite(qBySines) ? 180 - angle - q0 : 0, p0});
    const double forQ =
        largestMinusSmallest({180 - angle - byCosines, q0, std::isfinite(pBySines) ? 180 - angle - p0 : 0});
    return std::max(forP, forQ);
}

double solveTriangleSSS(double s1, double s2, double s3, double& oppositeS2, double& oppositeS3,
                        double& oppositeS1, int v)
{
    const double angle1 = round(acosDegrees((s2 * s2 + s3 * s3 - s1 * s1) / (2 * s2 * s3)), v);
    const double angle3 = round(acosDegrees((s2 * s2 + s1 * s1 - s3 * s3) / (2 * s2 * s1)), v);
    const double angle2 = 180 - angle3 - angle1;
    oppositeS1 = angle1;
    oppositeS3 = angle3;
    oppositeS2 = angle2;
    const double sides[3] = {s1, s2, s3};
    const double angles[3] = {angle1, angle2, angle3};
    double largest = 0;
    // Each angle is compared with two law-of-sines values and the remainder of the other two.
    // Sides 3, 4 and 5 with v 1 give 37, 53 and 90, but 5 * sin 53 / 4 leads to 87, so 3 is
    // returned.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const double fromJ = angleBySines(sides[i], angles[j], sides[j], sides[j], sides[k], v);
        const double fromK = angleBySines(sides[i], angles[k], sides[k], sides[j], sides[k], v);
        largest =
            std::max(largest, largestMinusSmallest({angles[i], fromJ, fromK, 180 - angles[j] - angles[k]}));
    }
    return largest;
}

bool trigRatioIsUndefined(int ratio, double angle, int inDegrees)
{
    if (!inDegrees)
        angle *= 180 / kPi;
    angle = std::fmod(angle, 360.0);
    if (angle < 0)
        angle += 360;
    if (ratio == 0 || ratio == 1 || !std::isfinite(angle))
        return false;
    const double k = std::trunc(angle + 0.5);
    // An angle converted from radians may miss a whole degree by rounding noise, so nearness to
    // one is enough, with a tolerance that grows with the angle.
    if (!(std::fabs(angle - k) < std::fmax(1e-13, 400 * 2.220446049250313e-16 * std::fabs(angle + k))))
        return false;
    // A whole turn just below 360 is the angle 0.
    const double whole = k == 360 ? 0 : k;
    if (ratio == 2 || ratio == 4)
        return whole == 90 || whole == 270;
    if (ratio == 3 || ratio == 5)
        return whole == 0 || whole == 180;
    return false;
}
