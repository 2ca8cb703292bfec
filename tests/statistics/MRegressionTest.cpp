// Regressions against exact textbook fits and against least squares solved here by Cramer's rule.

#include "statistics/MExponentialRegression.h"
#include "statistics/MLinearRegression.h"
#include "statistics/MLogarithmicRegression.h"
#include "statistics/MPowerRegression.h"
#include "statistics/MQuadraticRegression.h"
#include "statistics/MStatisticalData.h"
#include "StatisticsTestData.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The least-squares line by the closed-form sums.
void naiveLine(const MStatisticalData& x, const MStatisticalData& y, double& a, double& b, double& r2)
{
    // Held as a double so that the products and divisions below are done in floating point.
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    // For x = 2, 2, 2 the denominator is 3 * 12 - 6 * 6 = 0, so b is not finite, and neither are a
    // and r2, which build on it. Callers have to look at b before they use the results.
    b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    a = (sy - b * sx) / n;
    double res = 0, tot = 0;
    for (int i = 0; i < x.size(); ++i) {
        res += std::pow(y[i] - (a + b * x[i]), 2);
        tot += std::pow(y[i] - sy / n, 2);
    }
    // Share of the spread around the mean of y that the line explains. With constant y, tot is 0
    // and this is no usable number, so flat data needs a check of its own.
    r2 = 1 - res / tot;
}

// Determinant of the matrix with rows a b c, d e f and g h i, expanded along the first row.
double det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

} // namespace

// The regressions take the dependent values first and x second. With a null x the points sit at x
// = 1, 2, 3 and so on, which is what the expected coefficients below rest on.
TEST(MRegression, ExactFitsOfWorkedExamples)
{
    // 3, 5, 7 at x = 1, 2, 3 is 1 + 2x, so the value at 4 is 9. Coefficients are ordered by rising
    // power, the constant first.
    const MStatisticalData odd = data({3, 5, 7});
    const MLinearRegression line(&odd, nullptr);
    ASSERT_TRUE(line.isValid());
    EXPECT_NEAR(line.coefficients()[0], 1, 1e-9);
    EXPECT_NEAR(line.coefficients()[1], 2, 1e-9);
    EXPECT_NEAR(line.rSquared(), 1, 1e-12);
    // Starts as false, so the true expected below must have been written by modelledValue.
    bool defined = false;
    EXPECT_NEAR(line.modelledValue(4, &defined), 9, 1e-9);
    EXPECT_TRUE(defined);
    double at4 = 0;
    ASSERT_TRUE(line.asFunctionOfX().evaluateAt(4, at4, 'x'));
    EXPECT_NEAR(at4, 9, 1e-9);

    const MStatisticalData squares = data({1, 4, 9, 16});
    const MQuadraticRegression parabola(&squares, nullptr);
    EXPECT_NEAR(parabola.coefficients()[2], 1, 1e-9);
    EXPECT_NEAR(parabola.coefficients()[1], 0, 1e-9);
    EXPECT_NEAR(parabola.rSquared(), 1, 1e-12);

    // All the y are equal, so the usual quotient would be 0 / 0. The class has to answer exactly 1
    // here, hence EXPECT_EQ and no tolerance.
    const MStatisticalData flat = data({4, 4, 4});
    EXPECT_EQ(MLinearRegression(&flat, nullptr).rSquared(), 1);

    // The model is a * b^x: 1 * 2^x gives 2, 4, 8 and then 16 at x = 4.
    const MStatisticalData doubling = data({2, 4, 8});
    const MExponentialRegression growth(&doubling, nullptr);
    EXPECT_NEAR(growth.a(), 1, 1e-9);
    EXPECT_NEAR(growth.b(), 2, 1e-9);
    EXPECT_NEAR(growth.modelledValue(4, nullptr), 16, 1e-9);

    const double e = std::exp(1.0);
    // The logarithms of these x are 0, 1 and 2, so 1 + 2 ln x gives exactly 1, 3, 5.
    const MStatisticalData powersOfE = data({1, e, e * e});
    const MStatisticalData odds = data({1, 3, 5});
    const MLogarithmicRegression logarithm(&odds, &powersOfE);
    EXPECT_NEAR(logarithm.a(), 1, 1e-9);
    EXPECT_NEAR(logarithm.b(), 2, 1e-9);
    // ln(-1) does not exist, which is reported as 0 together with a cleared flag. The flag still
    // holds true from the line fit, so it must be actively reset.
    EXPECT_EQ(logarithm.modelledValue(-1, &defined), 0);
    EXPECT_FALSE(defined);

    const MStatisticalData counting = data({1, 2, 3});
    const MStatisticalData squared = data({1, 4, 9});
    const MPowerRegression power(&squared, &counting);
    EXPECT_NEAR(power.a(), 1, 1e-9);
    EXPECT_NEAR(power.b(), 2, 1e-9);
    // Here 0 is a real result, 1 * 0^2, and the flag must say so. Only the flag tells it apart
    // from the 0 of an undefined value.
    EXPECT_EQ(power.modelledValue(0, &defined), 0);
    EXPECT_TRUE(defined);
    power.modelledValue(-1, &defined);
    EXPECT_FALSE(defined);

    const MStatisticalData messy = data({1, 2, 3});
    // The points lie on -1.005 + 2.345678x. Rounded to hundredths the slope is 2.35 and the
    // intercept -1.01, so x = 10 gives 22.49, while the unrounded line would give about 22.452.
    MStatisticalData slopes = data({-1.005 + 2.345678, -1.005 + 2 * 2.345678, -1.005 + 3 * 2.345678});
    const MLinearRegression rounded(&slopes, &messy);
    double value = 0;
    ASSERT_TRUE(rounded.asFunctionOfXRounded(100).evaluateAt(10, value, 'x'));
    EXPECT_NEAR(value, 2.35 * 10 - 1.01, 1e-9);
}

TEST(MRegression, InvalidFitsAnswerZeroEverywhere)
{
    const MStatisticalData one = data({5});
    const MStatisticalData two = data({5, 6});
    const MStatisticalData three = data({1, 2, 3});
    const MStatisticalData same = data({2, 2, 2});
    const MStatisticalData withZero = data({0, 1, 2});
    const MStatisticalData withNan = data({1, std::nan(""), 3});
    // Holds each model through the base class, so one loop can put the same questions to all kinds
    // of regression. The data sets are declared before the rows and therefore outlive the models
    // that were given their addresses.
    struct Row
    {
        const char* name;
        std::unique_ptr<MRegression> model;
    };
    // Each row breaks one precondition: too few points for the degree (a parabola needs three), no
    // spread in x, unequal counts, a degree below 1, missing or non-finite values, or a zero whose
    // logarithm is needed.
    Row rows[] = {
        {"line through one point", std::make_unique<MLinearRegression>(&one, nullptr)},
        {"quadratic through two", std::make_unique<MQuadraticRegression>(&two, nullptr)},
        {"all x equal", std::make_unique<MLinearRegression>(&three, &same)},
        {"counts differ", std::make_unique<MLinearRegression>(&three, &two)},
        {"degree 0", std::make_unique<MPolynomialRegression>(0, &three, nullptr)},
        {"no dependent values", std::make_unique<MLinearRegression>(nullptr, nullptr)},
        {"not finite", std::make_unique<MLinearRegression>(&withNan, nullptr)},
        {"exponential of a zero", std::make_unique<MExponentialRegression>(&withZero, nullptr)},
        {"logarithm of a zero", std::make_unique<MLogarithmicRegression>(&three, &withZero)},
        {"power counts differ", std::make_unique<MPowerRegression>(&three, &two)},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as true, the opposite of what is expected, so a model that leaves the flag
        // untouched fails.
        bool defined = true;
        EXPECT_FALSE(row.model->isValid());
        EXPECT_EQ(row.model->modelledValue(2, &defined), 0);
        EXPECT_FALSE(defined);
        EXPECT_EQ(row.model->rSquared(), 0);
        EXPECT_EQ(row.model->asFunctionOfX(), MExpression(0));
    }
}

TEST(MRegression, FitsAgreeWithLeastSquaresSolvedByHand)
{
    // A fixed seed makes all trials draw the same data in every run, so a failing trial number can
    // be reproduced.
    vnSrand(99);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        const int n = getRandom(4, 25, 0);
        MStatisticalData x;
        MStatisticalData y;
        for (int i = 0; i < n; ++i) {
            // The lower bound of 1 keeps x and y above zero, which the logarithms further down
            // need.
            x << getRandom(1, 400, 0) / 10.0;
            y << getRandom(1, 900, 0) / 7.0;
        }
        double a = 0, b = 0, r2 = 0;
        naiveLine(x, y, a, b, r2);
        const MLinearRegression line(&y, &x);
        // When b is not finite there is no line to compare with. The class must then call itself
        // invalid, and the other models are skipped for this trial.
        if (!std::isfinite(b)) {
            EXPECT_FALSE(line.isValid());
            continue;
        }
        // The added 1 makes the tolerance relative for large values and absolute near zero: 1e-7
        // for a = 0, but 1.01e-5 for a = 100.
        EXPECT_NEAR(line.coefficients()[0], a, 1e-7 * (1 + std::fabs(a)));
        EXPECT_NEAR(line.coefficients()[1], b, 1e-7 * (1 + std::fabs(b)));
        EXPECT_NEAR(line.rSquared(), r2, 1e-7);

        // Exponential, logarithmic and power fits are lines through the logarithms.
        MStatisticalData lnX;
        MStatisticalData lnY;
        for (int i = 0; i < n; ++i) {
            lnX << std::log(x[i]);
            lnY << std::log(y[i]);
        }
        // y = A * B^x turns into ln y = ln A + x ln B, so exp of the line's intercept and slope
        // gives A and B. The r squared compared is that of the line through ln y, not of the curve
        // through y.
        naiveLine(x, lnY, a, b, r2);
        const MExponentialRegression growth(&y, &x);
        EXPECT_NEAR(growth.a(), std::exp(a), 1e-6 * std::exp(a));
        EXPECT_NEAR(growth.b(), std::exp(b), 1e-6 * std::exp(b));
        EXPECT_NEAR(growth.rSquared(), r2, 1e-7);
        // Only x is transformed here, so the slope is the coefficient itself and needs no exp.
        naiveLine(lnX, y, a, b, r2);
        const MLogarithmicRegression logarithm(&y, &x);
        EXPECT_NEAR(logarithm.b(), b, 1e-6 * (1 + std::fabs(b)));
        EXPECT_NEAR(logarithm.rSquared(), r2, 1e-7);
        // ln y = ln A + B ln x: the slope is already the exponent.
        naiveLine(lnX, lnY, a, b, r2);
        const MPowerRegression power(&y, &x);
        EXPECT_NEAR(power.b(), b, 1e-6 * (1 + std::fabs(b)));

        // The quadratic by Cramer's rule on the normal equations.
        double s[5] = {0, 0, 0, 0, 0};
        // s[k] sums x^k and t[k] sums y * x^k. The powers run up to 4 because the normal equations
        // multiply x^2 by x^2; s[0] is simply n.
        double t[3] = {0, 0, 0};
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < 5; ++k)
                s[k] += std::pow(x[i], k);
            for (int k = 0; k < 3; ++k)
                t[k] += y[i] * std::pow(x[i], k);
        }
        const double d = det3(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
        // Cramer's rule for the x^2 coefficient: the third column of the matrix is replaced by the
        // right-hand side t.
        const double c2 = det3(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
        const MQuadraticRegression parabola(&y, &x);
        ASSERT_TRUE(parabola.isValid());
        EXPECT_NEAR(parabola.coefficients()[2], c2, 1e-6 * (1 + std::fabs(c2)));
        // The expression and modelledValue are two routes to the same curve and must agree at a
        // point of the data.
        double viaExpression = 0;
        ASSERT_TRUE(parabola.asFunctionOfX().evaluateAt(x[0], viaExpression, 'x'));
        EXPECT_NEAR(viaExpression, parabola.modelledValue(x[0], nullptr),
                    1e-6 * (1 + std::fabs(viaExpression)));
    }
}
