/*
 * Builds the mean, variances and standard deviations as MExpression values and packs summary
 * statistics into integers. The variances are quotients of a decimal sum of squares and a whole
 * divisor, and the standard deviations take the root of those. Among the signatures, the
 * six-argument form computes the statistics; the five-argument form packs two of them, and the
 * forms with four and three arguments pack its results further. The forms with two and one
 * arguments start again from all six.
 */
#include "statistics/MStatisticalData.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include <cstdint>

namespace {

// The divisor must not be 0, which the callers ensure by checking the size first. For [2, 4, 6] as
// a sample the result is 8 over 2.
MExpression statisticalDataSquaresExp(const MStatisticalData& data, int divisor)
{
    const double average = data.mean();
    double squares = 0;
    for (double value : data)
        squares += (average - value) * (average - value);
    return MExpression(squares) / MExpression(divisor);
}

// 32-bit packing that wraps instead of overflowing.
int statisticalDataPack(std::uint32_t a, std::uint32_t factor, std::uint32_t b)
{
    return int(std::uint32_t(a * factor + b));
}

} // namespace

MExpression MStatisticalData::meanExp() const
{
    if (isEmpty())
        return MExpression(-99);
    const double average = mean();
    // A mean with at most one decimal place is given as a decimal, others as sum over count: [1,
    // 2] gives 1.5, and [1, 2, 2] gives 5 over 3.
    if (isLong(average * 10, 400))
        return MExpression(average);
    return MExpression(sum()) / MExpression(int(size()));
}

MExpression MStatisticalData::varianceOfSampleExp() const
{
    if (size() < 2)
        return MExpression(-99);
    return statisticalDataSquaresExp(*this, int(size() - 1));
}

MExpression MStatisticalData::varianceOfPopulationExp() const
{
    if (isEmpty())
        return MExpression(-99);
    return statisticalDataSquaresExp(*this, int(size()));
}

MExpression MStatisticalData::standardDeviationOfSampleExp() const
{
    if (size() < 2)
        return MExpression(-99);
    return sqrt(varianceOfSampleExp());
}

MExpression MStatisticalData::standardDeviationOfPopulationExp() const
{
    if (isEmpty())
        return MExpression(-99);
    return sqrt(varianceOfPopulationExp());
}

void MStatisticalData::getSignature(int& n, int& min100, int& max100, int& median100, int& mean100,
                                    int& sd100) const
{
    n = int(size());
    if (isEmpty()) {
        // 100 times the -99 that these statistics return for an empty set.
        min100 = max100 = median100 = mean100 = sd100 = -9900;
        return;
    }
    min100 = roundToInt(minimum() * 100);
    max100 = roundToInt(maximum() * 100);
    median100 = roundToInt(median() * 100);
    mean100 = roundToInt(mean() * 100);
    sd100 = roundToInt(standardDeviationOfPopulation() * 100);
}

void MStatisticalData::getSignature(int& a, int& b, int& c, int& d, int& e) const
{
    int n = 0;
    int min100 = 0;
    getSignature(n, min100, b, c, d, e);
    // A negative minimum is handled by the wrap-around: 3 values with minimum -5 pack as 30000 -
    // 500 = 29500.
    a = statisticalDataPack(std::uint32_t(n), 10000, std::uint32_t(min100));
}

void MStatisticalData::getSignature(int& a, int& b, int& c, int& d) const
{
    int mean100 = 0;
    int sd100 = 0;
    getSignature(a, b, c, mean100, sd100);
    d = statisticalDataPack(std::uint32_t(mean100), 10000, std::uint32_t(sd100));
}

void MStatisticalData::getSignature(int& a, int& b, int& c) const
{
    int max100 = 0;
    int median100 = 0;
    int mean100 = 0;
    int sd100 = 0;
    getSignature(a, max100, median100, mean100, sd100);
    b = statisticalDataPack(std::uint32_t(max100), 10000, std::uint32_t(median100));
    c = statisticalDataPack(std::uint32_t(mean100), 10000, std::uint32_t(sd100));
}

void MStatisticalData::getSignature(int& a, int& b) const
{
    int part[6] = {0, 0, 0, 0, 0, 0};
    getSignature(part[0], part[1], part[2], part[3], part[4], part[5]);
    const auto u = [&part](int i) { return std::uint32_t(part[i]); };
    // The factor 1 makes the helper a plain wrapping sum. For [1, 2] the parts 2, 100 and 200 give
    // 2000000 + 100000 + 200 = 2100200.
    a = statisticalDataPack(u(0) * 1000000u + u(1) * 1000u, 1, u(2));
    b = statisticalDataPack(u(3) * 1000000u + u(4) * 1000u, 1, u(5));
}

int MStatisticalData::getSignature() const
{
    int part[6] = {0, 0, 0, 0, 0, 0};
    getSignature(part[0], part[1], part[2], part[3], part[4], part[5]);
    const auto u = [&part](int i) { return std::uint32_t(part[i]); };
    // The weights overlap, so equal results do not prove equal data. For [1, 2] the parts 2, 100,
    // 200, 150, 150 and 50 add up to 1416550.
    return statisticalDataPack(u(0) * 100000u + u(1) * 10000u + u(2) * 1000u + u(3) * 100u + u(4) * 10u, 1,
                               u(5));
}
