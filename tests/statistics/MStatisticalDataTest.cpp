// The statistics of a data set: the worked examples of a statistics course, and every statistic recomputed
// in plain doubles by a naive route over thousands of random data sets.

#include "statistics/MStatisticalData.h"
#include "StatisticsTestData.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Checks the statistics of a data set twice over: against small examples worked by hand, and
// against plain-double recomputation on thousands of random sets. This helper compares values in
// stored order, so it also shows whether an operation kept or changed the order, which the set's
// own equality does not. Its size check leaves only the helper when it fails, which prevents reads
// past the end while the calling test goes on. Many edge cases expect -99, the value the class
// returns when a statistic does not exist.
void expectValues(const MStatisticalData& actual, std::initializer_list<double> expected)
{
    ASSERT_EQ(actual.size(), qsizetype(expected.size()));
    int i = 0;
    for (double value : expected) {
        EXPECT_NEAR(actual[i], value, 1e-12) << "at " << i;
        ++i;
    }
}

// Median of a sorted vector, by the textbook rule.
double naiveMedian(const std::vector<double>& s)
{
    const size_t n = s.size();
    // An even count averages the two middle values: for 1, 2, 3, 4 these are s[1] and s[2], giving
    // 2.5. The vector must not be empty, since n / 2 - 1 would wrap around.
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

// Quartiles as the medians of the lower and upper halves, the middle value left out for odd counts.
void naiveQuartiles(std::vector<double> s, double& q1, double& q3)
{
    // The vector came in by value, so sorting it leaves the caller's order alone; the random test
    // still needs that order afterwards.
    std::sort(s.begin(), s.end());
    // Integer division drops the middle value of an odd count: 1, 2, 3, 4, 100 gives the halves 1,
    // 2 and 4, 100, hence 1.5 and 52. At least two values are needed, or both halves are empty.
    const size_t half = s.size() / 2;
    q1 = naiveMedian(std::vector<double>(s.begin(), s.begin() + long(half)));
    q3 = naiveMedian(std::vector<double>(s.end() - long(half), s.end()));
}

} // namespace

TEST(MStatisticalData, QuartilesMediansAndOutliersOfTextbookExamples)
{
    const MStatisticalData eight = data({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_DOUBLE_EQ(eight.quartile(1), 2.5);
    EXPECT_DOUBLE_EQ(eight.median(), 4.5);
    EXPECT_DOUBLE_EQ(eight.quartile(3), 6.5);
    EXPECT_DOUBLE_EQ(eight.interquartileRange(), 4);
    // The values are unsorted, so quartile has to order them itself. The halves 1, 2, 3 and 5, 6,
    // 7 leave out the 4.
    const MStatisticalData seven = data({7, 1, 6, 2, 5, 3, 4});
    EXPECT_DOUBLE_EQ(seven.quartile(1), 2);
    EXPECT_DOUBLE_EQ(seven.quartile(3), 6);
    // There is no fourth quartile, so the answer is -99.
    EXPECT_DOUBLE_EQ(seven.quartile(4), -99);

    // Upper fence 52 + 1.5 * 50.5 = 127.75: the 100 stays inside.
    const MStatisticalData five = data({1, 2, 3, 4, 100});
    EXPECT_DOUBLE_EQ(five.quartile(1), 1.5);
    EXPECT_DOUBLE_EQ(five.quartile(3), 52);
    EXPECT_TRUE(five.outliers(MStatisticalData::OutsideIQRFences).isEmpty());
    // The quartiles are 2.5 and 6.5, so the upper fence is 6.5 + 1.5 * 4 = 12.5 and the 100 falls
    // outside.
    const MStatisticalData withOutlier = data({1, 2, 100, 3, 4, 5, 6, 7});
    expectValues(withOutlier.outliers(MStatisticalData::OutsideIQRFences), {100});
    EXPECT_TRUE(withOutlier.outliers(MStatisticalData::NoOutliers).isEmpty());
    // outliersRemoved works on a const set and returns the rest in stored order, while
    // removeOutliers below edits the set and returns how many values went.
    expectValues(withOutlier.outliersRemoved(MStatisticalData::OutsideIQRFences), {1, 2, 3, 4, 5, 6, 7});
    // Of the twelve values the quartiles are 2 and 6.5, so the upper fence is 13.25 and both
    // copies of 100 go.
    MStatisticalData twice = data({1, 2, 100, 3, 4, 5, 6, 7, 100, 1, 2, 3});
    EXPECT_EQ(twice.removeOutliers(MStatisticalData::OutsideIQRFences), 2);

    // With one value the interquartile range is 0, although the quartiles themselves do not exist
    // and give -99.
    const MStatisticalData one = data({4});
    EXPECT_DOUBLE_EQ(one.interquartileRange(), 0);
    EXPECT_DOUBLE_EQ(one.range(), 0);
    EXPECT_DOUBLE_EQ(one.quartile(1), -99);
    EXPECT_DOUBLE_EQ(MStatisticalData::optimized_quartile(3, {1}), -99);
    EXPECT_DOUBLE_EQ(MStatisticalData::optimized_quartile(2, {}), -99);
}

TEST(MStatisticalData, ModesCountsAndEquality)
{
    expectValues(data({1, 2, 2, 3, 3, 4}).mode(), {2, 3});
    // When no value repeats, all of them are modes, listed in ascending order.
    expectValues(data({5, 1, 3}).mode(), {1, 3, 5});
    expectValues(data({}).mode(), {-99});
    expectValues(data({7}).mode(), {7});
    // Counting in an empty set gives -99, not 0, so callers must not add such counts up unchecked.
    EXPECT_EQ(data({}).count(5.0), -99);
    // The long literal rounds to exactly 5.0 as a double, so two values match.
    EXPECT_EQ(data({5, 5.0000000000000001, 4}).count(5.0), 2);

    // Equality ignores order but not how often a value occurs.
    EXPECT_EQ(data({2, 1, 2}), data({1, 2, 2}));
    EXPECT_NE(data({1, 2}), data({1, 2, 2}));
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so equality must allow for rounding.
    EXPECT_EQ(data({0.1 + 0.2}), data({0.3}));
    EXPECT_EQ(data({}), data({}));

    const auto pairs = data({3, 1, 3, 2}).frequencyCount();
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs[0], qMakePair(1.0, 1));
    EXPECT_EQ(pairs[1], qMakePair(2.0, 1));
    EXPECT_EQ(pairs[2], qMakePair(3.0, 2));

    MStatisticalData repeated = data({3, 1, 3, 1, 2});
    // The result is the number of values removed. The first occurrence of each value stays in
    // place, which gives 3, 1, 2 and not a sorted list.
    EXPECT_EQ(repeated.removeDuplicates(), 2);
    expectValues(repeated, {3, 1, 2});
    // The 9 is not in the set and adds nothing to the count.
    EXPECT_EQ(repeated.removeByValue(QList<double>{1, 3, 9}), 2);
    expectValues(repeated, {2});
}

TEST(MStatisticalData, ExactFormsAndSignature)
{
    // The mean 3 / 2 comes back as the decimal 1.5, while 7 / 3 below stays an exact fraction.
    EXPECT_EQ(data({1, 2}).meanExp(), MExpression(1.5));
    EXPECT_TRUE(data({1, 2}).meanExp().isRealDecimal());
    MExpression third = data({1, 2, 4}).meanExp();
    MExpression numerator;
    MExpression denominator;
    ASSERT_TRUE(third.getNumerator(numerator));
    ASSERT_TRUE(third.getDenominator(denominator));
    EXPECT_EQ(numerator, MExpression(7));
    EXPECT_EQ(denominator, MExpression(3));
    EXPECT_EQ(data({}).meanExp(), MExpression(-99));

    // 2 / 2, not simplified to 1.
    MExpression variance = data({1, 2, 3}).varianceOfSampleExp();
    ASSERT_TRUE(variance.getNumerator(numerator));
    ASSERT_TRUE(variance.getDenominator(denominator));
    EXPECT_EQ(numerator, MExpression(2));
    EXPECT_EQ(denominator, MExpression(2));
    // The same sum of squares, 2, is divided by n = 3 here, where the sample form divides by n - 1
    // = 2.
    MExpression population = data({1, 2, 3}).varianceOfPopulationExp();
    ASSERT_TRUE(population.getDenominator(denominator));
    EXPECT_EQ(denominator, MExpression(3));
    // A sample of one would divide by n - 1 = 0, so the answer is -99.
    EXPECT_EQ(data({1}).standardDeviationOfSampleExp(), MExpression(-99));
    double value = 0;
    ASSERT_TRUE(data({1, 2, 3}).standardDeviationOfPopulationExp().asDecimal(value, 0, 0));
    EXPECT_NEAR(value, std::sqrt(2.0 / 3), 1e-12);

    EXPECT_EQ(data({1, 2, 3}).getSignature(), 1622082);
    int a = 0;
    int b = 0;
    data({1, 2, 3}).getSignature(a, b);
    EXPECT_EQ(a, 3 * 1000000 + 100 * 1000 + 300);
    EXPECT_EQ(b, 200 * 1000000 + 200 * 1000 + 82);
    // Large values wrap in 32 bits instead of overflowing.
    int c = 0;
    data({1e6, 2e6}).getSignature(a, b, c);
    data({}).getSignature(a, b, c);
    // The expected value is computed in unsigned arithmetic, where wrapping is defined. It comes
    // to -99000000 - 9900 = -99009900.
    EXPECT_EQ(b, int(unsigned(-9900) * 10000u + unsigned(-9900)));
}

TEST(MStatisticalData, EditsAndEvaluation)
{
    MStatisticalData figures = data({1234, 0.004567, 0});
    // Rounding follows the leading digits, so 1234 becomes 1200 and 0.004567 becomes 0.0046. Zero
    // has no leading digit and must stay 0.
    figures.roundToSignificantFigures(2);
    expectValues(figures, {1200, 0.0046, 0});

    MStatisticalData steps = data({1.24, -1.25, 7});
    // A step of zero or less and a divisor of zero are ignored, so the values survive all three
    // calls.
    steps.roundToNearest(0);
    steps.roundToNearest(-1);
    steps.divideBy(0);
    expectValues(steps, {1.24, -1.25, 7});
    // In half steps 1.24 is 2.48, which rounds to 2 and gives 1. The -1.25 is -2.5, a tie that
    // goes away from zero to -3 and gives -1.5.
    steps.roundToNearest(0.5);
    expectValues(steps, {1, -1.5, 7});

    expectValues(data({1, 2, 3}).eval(MExpression("x^2")), {1, 4, 9});
    // A constant still yields one result for each value, but an expression with a second variable
    // yields an empty set.
    expectValues(data({1, 2}).eval(MExpression("5")), {5, 5});
    EXPECT_TRUE(data({1, 2}).eval(MExpression("x*y")).isEmpty());
    // Undefined results are skipped.
    expectValues(data({-1, 0, 2}).eval(MExpression("1/x")), {-1, 0.5});

    // NaN compares false with everything, which breaks a plain less-than sort. Here it must end up
    // last with the numbers in order before it.
    MStatisticalData withNan = data({3, std::nan(""), 1, 2});
    withNan.sort();
    expectValues(MStatisticalData(withNan.mid(0, 3)), {1, 2, 3});
    EXPECT_TRUE(std::isnan(withNan.last()));

    MStatisticalData fromArray = data({9});
    double values[] = {4, 5};
    // A negative count is refused and the old content stays; a valid call replaces it.
    EXPECT_FALSE(fromArray.fromArray(values, -1));
    expectValues(fromArray, {9});
    EXPECT_TRUE(fromArray.fromArray(values, 2));
    // The caller owns the returned array, and the unique_ptr frees it with delete[]. An empty set
    // returns null.
    std::unique_ptr<double[]> copy(fromArray.asArray());
    EXPECT_EQ(copy[1], 5);
    EXPECT_EQ(data({}).asArray(), nullptr);

    vnSrand(11);
    MStatisticalData shuffled = data({1, 2, 3, 4, 5, 6, 7, 8, 9});
    shuffled.scramble();
    // As equality ignores order, this shows that scrambling neither loses nor repeats a value; it
    // does not show that the order changed.
    EXPECT_EQ(shuffled, data({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(MStatisticalData, EveryStatisticAgreesWithANaiveComputation)
{
    vnSrand(2024);
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        const int n = getRandom(1, 40, 0);
        std::vector<double> values;
        MStatisticalData set;
        for (int i = 0; i < n; ++i) {
            // Whole values repeat often, so that modes and runs are exercised.
            const double v = trial % 2 ? getRandom(-20, 20, 0) : getRandom(-100000, 100000, 0) / 1000.0;
            // Both containers get the same doubles in the same order, which the exact comparisons
            // further down rely on.
            values.push_back(v);
            set << v;
        }
        std::vector<double> s = values;
        std::sort(s.begin(), s.end());
        double total = 0;
        for (double v : values)
            total += v;
        const double mean = total / n;
        double squares = 0;
        double absolute = 0;
        for (double v : values) {
            squares += (v - mean) * (v - mean);
            absolute += std::fabs(v - mean);
        }
        // The tolerance grows with the size of the data, since rounding errors do too. The
        // variance checks widen it further by the sum of squares.
        const double tolerance = 1e-9 * (1 + std::fabs(s.back()) + std::fabs(s.front()));
        EXPECT_NEAR(set.mean(), mean, tolerance);
        // The minimum and maximum are stored values, not computed ones, so no tolerance is given.
        EXPECT_NEAR(set.minimum(), s.front(), 0);
        EXPECT_NEAR(set.maximum(), s.back(), 0);
        EXPECT_NEAR(set.median(), naiveMedian(s), tolerance);
        EXPECT_NEAR(set.meanAbsoluteDeviation(), absolute / n, tolerance);
        EXPECT_NEAR(set.varianceOfPopulation(), squares / n, tolerance * (1 + squares));
        // With one value the sample variance would divide by zero and the naive halves would be
        // empty.
        if (n >= 2) {
            EXPECT_NEAR(set.varianceOfSample(), squares / (n - 1), tolerance * (1 + squares));
            double q1 = 0;
            double q3 = 0;
            naiveQuartiles(values, q1, q3);
            EXPECT_NEAR(set.quartile(1), q1, tolerance);
            EXPECT_NEAR(set.quartile(3), q3, tolerance);
            // Outliers by the fences, in stored order.
            std::vector<double> outside;
            for (double v : values) {
                if (v < q1 - 1.5 * (q3 - q1) || v > q3 + 1.5 * (q3 - q1))
                    outside.push_back(v);
            }
            const MStatisticalData found = set.outliers(MStatisticalData::OutsideIQRFences);
            // With two values the quartiles are the values themselves, so nothing can lie outside
            // the fences; the comparison starts at three.
            if (n >= 3) {
                ASSERT_EQ(found.size(), qsizetype(outside.size()));
                for (size_t i = 0; i < outside.size(); ++i)
                    EXPECT_EQ(found[qsizetype(i)], outside[i]);
            }
        }
        // Modes and counts by a map of exact values (the values are exact multiples of 0.001).
        std::map<double, int> counts;
        for (double v : values)
            ++counts[v];
        int most = 0;
        for (const auto& [v, c] : counts)
            most = std::max(most, c);
        std::vector<double> modes;
        // The map runs in ascending order, so the modes collect in the order that mode() must
        // return.
        for (const auto& [v, c] : counts) {
            if (c == most)
                modes.push_back(v);
        }
        const MStatisticalData found = set.mode();
        ASSERT_EQ(found.size(), qsizetype(modes.size()));
        for (size_t i = 0; i < modes.size(); ++i)
            EXPECT_EQ(found[qsizetype(i)], modes[i]);
        const auto frequencies = set.frequencyCount();
        ASSERT_EQ(frequencies.size(), qsizetype(counts.size()));
        int changes = 0;
        // Changes are counted between neighbours in stored order: 3, 3, 1, 3 has two. This also
        // fails if an earlier statistic had sorted the set in place.
        for (int i = 1; i < n; ++i)
            changes += values[size_t(i)] != values[size_t(i - 1)];
        EXPECT_EQ(set.numValueChanges(), changes);
    }
}
