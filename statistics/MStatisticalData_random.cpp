/*
 * Appends random values and disturbs those already stored. The uniform, normal and Gumbel fills
 * each build a density expression and hand it to addDataGivenProbabilityDistribution, which weighs
 * the multiples of step in the range and draws from that table. addDataFastNormal skips the table
 * and takes deviates straight from fastGetRandomNormal, as do the noise functions and
 * randomlyAlter. No fill clears the list first, so several can be combined into one data set.
 */
#include "statistics/MStatisticalData.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "problemkit/MRandomPicks.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr double statisticalDataRootTwoPi = 2.5066282746310002;
constexpr double statisticalDataRootSix = 2.449489742783178;

// The multiples of step within [low, high] as first index and point count; false when there is no point,
// too many, or an index beyond 32 bits.
bool statisticalDataGrid(double low, double high, double step, long& first, long& points)
{
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high) || low > high)
        return false;
    const double lowIndex = low / step;
    const double highIndex = high / step;
    if (std::fabs(lowIndex) >= INT_MAX - 1 || std::fabs(highIndex) >= INT_MAX - 1)
        return false;
    // Rounding can land just outside the range, so the end moves one step back in; areEqual spares
    // an end that is off by rounding error only. With step 0.5, low 0.7 rounds to 0.5 and becomes
    // 1, and high 2.2 becomes 2: first is 2 and points is 3. A range between two multiples, such
    // as 0.6 to 0.9, yields 0 points and is refused.
    double lo = roundToNearestMultiple(low, step);
    if (lo < low && !areEqual(lo, low, 4))
        lo += step;
    double hi = roundToNearestMultiple(high, step);
    if (hi > high && !areEqual(hi, high, 4))
        hi -= step;
    first = roundToLong(lo / step);
    points = roundToLong(hi / step) - first + 1;
    return points >= 1 && points <= MStatisticalData::maxGridPoints;
}

} // namespace

void MStatisticalData::addDataGivenProbabilityDistribution(int count, const MExpression& density, double low,
                                                           double high, double step)
{
    long first = 0;
    long points = 0;
    if (count <= 0 || !statisticalDataGrid(low, high, step, first, points))
        return;
    const char letter = density.getVar();
    std::vector<double> weights(size_t(points), 0.0);
    double total = 0;
    for (long k = 0; k < points; ++k) {
        double w = 0;
        // Where the density is undefined or infinite the point gets weight 0. A negative weight
        // ends the call, and since appending starts only after the table is complete, the data is
        // then unchanged.
        if (!density.asDecimal(w, letter, double(first + k) * step) || !std::isfinite(w))
            w = 0;
        if (w < 0)
            return;
        weights[size_t(k)] = w;
        total += w;
    }
    if (!(total > 0) || !std::isfinite(total))
        return;
    // Scales the weights to nearly fill an int. Rounding can add up to half a unit per point, and
    // subtracting points - 1 leaves room for that, so the table's sum stays below 2147483647.
    const double scale = (2147483631.0 - double(points - 1)) / total;
    std::vector<unsigned> table(static_cast<size_t>(points));
    for (long k = 0; k < points; ++k)
        table[size_t(k)] = unsigned(roundToInt(weights[size_t(k)] * scale));
    for (int i = 0; i < count; ++i) {
        const int k = getRandWithWeights(table.data(), int(points));
        // Computed from the index rather than by repeated addition, so no rounding error builds up
        // along the grid.
        append(double(first + k) * step);
    }
}

void MStatisticalData::addDataUniform(int count, double low, double high, double step)
{
    // The height 1 does not matter, as the weights are rescaled by their total; equal weights are
    // what make the fill uniform.
    addDataGivenProbabilityDistribution(count, MExpression(1), low, high, step);
}

void MStatisticalData::addDataNormal(int count, double mean, double sd, double step)
{
    if (!(sd > 0))
        return;
    const MExpression x("x");
    const MExpression e("e");
    const MExpression exponent = MExpression(-1 / (2 * sd * sd)) * ((x - MExpression(mean)) ^ MExpression(2));
    const MExpression density = MExpression(1 / (statisticalDataRootTwoPi * sd)) * (e ^ exponent);
    // Ten standard deviations on each side must fit the grid limit: sd 15 with step 0.0001 would
    // need about 3000000 points, so nothing would be appended.
    addDataGivenProbabilityDistribution(count, density, mean - 10 * sd, mean + 10 * sd, step);
}

void MStatisticalData::addDataFastNormal(int count, double mean, double sd, double step)
{
    for (int i = 0; i < count; ++i)
        append(fastGetRandomNormal(sd, mean, step));
}

// The density is e^-(z + e^-z) / scale, which peaks at location, so location is the mode and not
// the mean. The long tail points to high values, or to low ones when inverted.
void MStatisticalData::addDataGumbelDensity(int count, double location, double scale, double step,
                                            bool inverted)
{
    if (!(scale > 0))
        return;
    const MExpression x("x");
    const MExpression e("e");
    // z = (x - location) / scale, or for the mirrored form ((-x) - (-location)) / scale.
    const MExpression shifted =
        inverted ? (MExpression(-1) * x) - MExpression(-location) : x - MExpression(location);
    const MExpression z = shifted / MExpression(scale);
    const MExpression density =
        MExpression(1 / scale) * (e ^ (MExpression(-1) * (z + (e ^ (MExpression(-1) * z)))));
    // The standard deviation of a Gumbel distribution is scale times pi over root 6. Scale 10
    // gives about 12.83, so the grid reaches about 38.5 to either side and the tails beyond are
    // cut off.
    const double spread = scale * vnPi / statisticalDataRootSix;
    addDataGivenProbabilityDistribution(count, density, location - 3 * spread, location + 3 * spread, step);
}

void MStatisticalData::addDataGumbel(int count, double location, double scale, double step)
{
    addDataGumbelDensity(count, location, scale, step, false);
}

void MStatisticalData::addDataGumbelWithStd(int count, double location, double sd, double step)
{
    // Inverts the spread formula of addDataGumbelDensity: sd 12.83 leads back to a scale of about
    // 10.
    addDataGumbel(count, location, sd * statisticalDataRootSix / vnPi, step);
}

void MStatisticalData::addDataInvertedGumbel(int count, double location, double scale, double step)
{
    addDataGumbelDensity(count, location, scale, step, true);
}

void MStatisticalData::addDataInvertedGumbelWithStd(int count, double location, double sd, double step)
{
    addDataInvertedGumbel(count, location, sd * statisticalDataRootSix / vnPi, step);
}

void MStatisticalData::randomlyAlter(double sd, double step, double minimum, int percentChance)
{
    if (sd <= 0)
        sd = standardDeviationOfPopulation();
    if (step <= 0) {
        // One hundredth of the first threshold the spread exceeds.
        static const double thresholds[] = {1000000, 100000, 10000, 1000, 100, 10, 1, 0.1, 0.01};
        // Stays in force when sd is 0.01 or less. An sd of 15 first exceeds 10, so step becomes
        // 0.1.
        step = 0.00001;
        for (double threshold : thresholds) {
            if (sd > threshold) {
                step = threshold / 100;
                break;
            }
        }
    }
    if (isEmpty())
        return;
    QList<double> deviates;
    deviates.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        deviates.append(fastGetRandomNormal(sd, 0, step));
    for (qsizetype i = 0; i < size(); ++i) {
        if (!meetsChance(percentChance))
            continue;
        double& value = (*this)[i];
        value += deviates[i];
        // Only values that were picked are raised to the minimum; one left alone may stay below
        // it.
        if (value < minimum)
            value = minimum;
    }
}

void MStatisticalData::randomlyAlterByPercent(double fraction, double step)
{
    // Kept within a range whose width still fits an int draw.
    constexpr int largest = 1000000000;
    for (double& value : *this) {
        // Works in thousandths: value 50 with fraction 0.1 gives e = 5000, a change between -5 and
        // 5. The fraction is thus 0.1 for ten percent.
        const double reach = std::fabs(value * fraction * 1000);
        const int e = reach >= largest ? largest : std::abs(roundDown(value * fraction * 1000));
        value += getRandom(-e, e, 0) / 1000.0;
        if (step > 0)
            value = roundToNearestMultiple(value, step);
    }
}

void MStatisticalData::addNoiseFastNormal(double mean, double sd)
{
    for (double& value : *this)
        value += fastGetRandomNormal(sd, mean, 0.1);
}

void MStatisticalData::addNoiseByPercent(double percent)
{
    // The factor varies around 1, so noise grows with the size of the value and a 0 stays 0;
    // percent 5 means a deviation of 0.05 in the factor.
    for (double& value : *this)
        value *= fastGetRandomNormal(percent / 100, 1, 0.00001);
}
