/*
 * Measures and edits a list of numbers directly on the inherited QList<double>. Statistics that
 * depend on order work on the copy from sorted(): the run finder turns it into frequencies and
 * modes, and optimized_quartile turns it into medians, quartiles and outlier fences. Values match
 * when areEqual with 4 says so, which keeps counting, removal and comparison consistent, while
 * ordering goes through vnStatisticsLess. No result is stored, so quartile(1) followed by
 * quartile(3) sorts twice; the optimized_ functions take a sorted list or known quartiles instead.
 */
#include "statistics/MStatisticalData.h"

#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

// The test of a has to come first: two NaNs then give false both ways and count as equivalent.
// With b tested first, NaN would be less than NaN and the sort would lose its strict ordering.
bool vnStatisticsLess(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

namespace {

// The ascending runs of equal values of a sorted list: (first index, length).
QList<QPair<int, int>> statisticalDataRuns(const QList<double>& sortedValues)
{
    QList<QPair<int, int>> runs;
    const int n = int(sortedValues.size());
    int start = 0;
    // Runs one index past the end so that the last run gets closed; i == n is tested before
    // sortedValues[i] is read. [1, 1, 2] gives (0, 2) and (2, 1), and an empty list gives no runs.
    for (int i = 1; i <= n; ++i) {
        if (i == n || !areEqual(sortedValues[i], sortedValues[i - 1], 4)) {
            runs.append({start, i - start});
            start = i;
        }
    }
    return runs;
}

// Sum of squared distances from the mean.
double statisticalDataSquares(const MStatisticalData& data)
{
    const double average = data.mean();
    double total = 0;
    for (double value : data)
        total += (average - value) * (average - value);
    return total;
}

} // namespace

MStatisticalData::MStatisticalData(QList<double> values)
    : QList<double>(std::move(values))
{
}

bool MStatisticalData::operator==(const MStatisticalData& other) const
{
    if (size() != other.size())
        return false;
    const MStatisticalData a = sorted();
    const MStatisticalData b = other.sorted();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!areEqual(a[i], b[i], 4))
            return false;
    }
    return true;
}

MStatisticalData MStatisticalData::sorted() const
{
    MStatisticalData copy(*this);
    copy.sort();
    return copy;
}

MStatisticalData& MStatisticalData::operator<<(double value)
{
    append(value);
    return *this;
}

MStatisticalData& MStatisticalData::operator<<(const MStatisticalData& other)
{
    append(static_cast<const QList<double>&>(other));
    return *this;
}

double* MStatisticalData::asArray() const
{
    if (isEmpty())
        return nullptr;
    auto* values = new double[size_t(size())];
    std::copy(cbegin(), cend(), values);
    return values;
}

bool MStatisticalData::fromArray(double* values, int count)
{
    // A null array with count 0 is accepted and empties the set. The checks precede clear(), so a
    // refused call keeps the old data.
    if (count < 0 || (count > 0 && !values))
        return false;
    clear();
    reserve(count);
    for (int i = 0; i < count; ++i)
        append(values[i]);
    return true;
}

bool MStatisticalData::contains(double value) const
{
    return std::any_of(cbegin(), cend(), [value](double v) { return areEqual(v, value, 4); });
}

int MStatisticalData::count(double value) const
{
    if (isEmpty())
        return -99;
    return int(std::count_if(cbegin(), cend(), [value](double v) { return areEqual(v, value, 4); }));
}

bool MStatisticalData::allValuesIntegers() const
{
    // An empty set counts as all integers, since std::all_of is true for no elements.
    return std::all_of(cbegin(), cend(), [](double v) { return isLong(v, 400); });
}

QList<QPair<double, int>> MStatisticalData::frequencyCount() const
{
    // [2, 1, 2] is sorted to [1, 2, 2] and yields (1, 1) and (2, 2).
    const MStatisticalData s = sorted();
    QList<QPair<double, int>> pairs;
    if (s.isEmpty())
        return pairs;
    for (const auto& run : statisticalDataRuns(s))
        pairs.append({s[run.first], run.second});
    return pairs;
}

void MStatisticalData::sort()
{
    std::stable_sort(begin(), end(), vnStatisticsLess);
}

void MStatisticalData::scramble()
{
    const int n = int(size());
    // Fisher-Yates shuffle: position i receives one of the values not yet placed and is not
    // touched again. Drawing from the whole list at each step would favour some orders. The last
    // position has no choice left, so the loop stops before it.
    for (int i = 0; i + 1 < n; ++i) {
        const int j = getRandom(i, n - 1, 0);
        if (j != i)
            swapItemsAt(i, j);
    }
}

int MStatisticalData::removeByValue(double value)
{
    return int(removeIf([value](double v) { return areEqual(v, value, 4); }));
}

int MStatisticalData::removeByValue(const QList<double>& values)
{
    // A value listed twice is counted once: removing [3, 3] from [3, 3, 5] takes out two elements
    // in the first pass and none in the second. removeOutliers relies on this, as its list may
    // hold repeats.
    int removed = 0;
    for (double value : values)
        removed += removeByValue(value);
    return removed;
}

int MStatisticalData::removeDuplicates()
{
    if (size() < 2)
        return 0;
    // The first of several equal values survives, and the survivors keep their stored order. Each
    // value is compared with those kept so far, so the time grows with the square of the number of
    // distinct values.
    MStatisticalData kept;
    for (double value : *this) {
        if (!kept.contains(value))
            kept.append(value);
    }
    // Must be computed before the assignment, after which both sizes are the same.
    const int removed = int(size() - kept.size());
    *this = kept;
    return removed;
}

void MStatisticalData::roundToNearest(double step)
{
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(step))
        return;
    for (double& value : *this)
        value = roundToNearestMultiple(value, step);
}

void MStatisticalData::roundToSignificantFigures(int figures)
{
    // The leading :: reaches the free function; without it the name would find this member and not
    // compile.
    for (double& value : *this)
        value = ::roundToSignificantFigures(value, figures);
}

void MStatisticalData::multiplyBy(double factor)
{
    for (double& value : *this)
        value *= factor;
}

void MStatisticalData::divideBy(double divisor)
{
    if (divisor == 0)
        return;
    for (double& value : *this)
        value /= divisor;
}

void MStatisticalData::addTo(double amount)
{
    for (double& value : *this)
        value += amount;
}

MStatisticalData MStatisticalData::eval(const MExpression& f) const
{
    // The results line up with the stored values by index only if f was defined at every one of
    // them, because a failed value leaves no gap. A constant f passes the variable check.
    MStatisticalData results;
    if (f.countVars(1, 1) > 1)
        return results;
    const char letter = f.getVar();
    for (double value : *this) {
        double out = 0;
        if (f.asDecimal(out, letter, value))
            results.append(out);
    }
    return results;
}

void MStatisticalData::dump(int valuesPerLine) const
{
    const int perLine = std::max(1, valuesPerLine);
    QStringList line;
    for (qsizetype i = 0; i < size(); ++i) {
        line << QString::number(at(i), 'g', QLocale::FloatingPointShortest);
        // The second condition flushes an incomplete last line: five values at two per line are
        // logged as 2, 2 and 1.
        if (line.size() == perLine || i + 1 == size()) {
            vnLog(MLogDebug, "%s", line.join("   ").toUtf8().constData());
            line.clear();
        }
    }
}

double MStatisticalData::sum() const
{
    if (isEmpty())
        return -99;
    double total = 0;
    for (double value : *this)
        total += value;
    return total;
}

double MStatisticalData::mean() const
{
    // Without this test an empty set would divide the -99 from sum() by 0.
    if (isEmpty())
        return -99;
    return sum() / double(size());
}

double MStatisticalData::minimum() const
{
    if (isEmpty())
        return -99;
    return *std::min_element(cbegin(), cend(), vnStatisticsLess);
}

double MStatisticalData::maximum() const
{
    if (isEmpty())
        return -99;
    // The last of the total order, but a NaN never wins over numbers.
    double best = first();
    // A NaN in best is replaced by whatever follows; once best is a number, NaN loses each
    // comparison. [NaN, 2, NaN] gives 2, and only data made up of NaN gives NaN.
    for (double value : *this) {
        if (std::isnan(best) || value > best)
            best = value;
    }
    return best;
}

double MStatisticalData::range() const
{
    if (isEmpty())
        return -99;
    return maximum() - minimum();
}

double MStatisticalData::median() const
{
    if (isEmpty())
        return -99;
    return optimized_quartile(2, sorted());
}

double MStatisticalData::quartile(int which) const
{
    if (which == 2)
        return median();
    if ((which != 1 && which != 3) || size() < 2)
        return -99;
    return optimized_quartile(which, sorted());
}

// The list must already ascend; this is not checked. Quartiles are the medians of the lower and
// upper halves, and an odd count leaves the middle value out of both. For n = 7, h is 3 and q is
// 1, giving s[1] and s[5]. For n = 8, h is 4 and q is 2, giving the averages of s[1], s[2] and of
// s[5], s[6].
double MStatisticalData::optimized_quartile(int which, QList<double> s)
{
    const int n = int(s.size());
    if (which == 2) {
        if (n < 1)
            return -99;
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) * 0.5;
    }
    if ((which != 1 && which != 3) || n < 2)
        return -99;
    const int h = n / 2;
    const int q = n / 4;
    const int k = which == 1 ? q : q + (n - h);
    return h % 2 ? s[k] : (s[k - 1] + s[k]) * 0.5;
}

double MStatisticalData::interquartileRange() const
{
    // Too few values give 0 here, not -99.
    if (size() < 2)
        return 0;
    return quartile(3) - quartile(1);
}

MStatisticalData MStatisticalData::mode() const
{
    if (isEmpty())
        return MStatisticalData({-99});
    const MStatisticalData s = sorted();
    const auto runs = statisticalDataRuns(s);
    int most = 0;
    for (const auto& run : runs)
        most = std::max(most, run.second);
    MStatisticalData modes;
    // Each run tied for the longest contributes a mode, so [1, 2, 3] returns all three values. A
    // run is represented by its last, largest value, while frequencyCount reports the first.
    for (const auto& run : runs) {
        if (run.second == most)
            modes.append(s[run.first + run.second - 1]);
    }
    return modes;
}

double MStatisticalData::meanAbsoluteDeviation() const
{
    if (isEmpty())
        return -99;
    const double average = mean();
    double total = 0;
    for (double value : *this)
        total += std::fabs(average - value);
    return total / double(size());
}

double MStatisticalData::varianceOfSample() const
{
    // A single value would make the divisor 0. For [2, 4, 6] the squares sum to 8, so the sample
    // variance is 4 and the population variance 8/3.
    if (size() < 2)
        return -99;
    return statisticalDataSquares(*this) / double(size() - 1);
}

double MStatisticalData::standardDeviationOfSample() const
{
    // Has to stop here, because the root of the -99 that varianceOfSample returns would be NaN.
    if (size() < 2)
        return -99;
    return std::sqrt(varianceOfSample());
}

double MStatisticalData::varianceOfPopulation() const
{
    if (isEmpty())
        return -99;
    return statisticalDataSquares(*this) / double(size());
}

double MStatisticalData::standardDeviationOfPopulation() const
{
    if (isEmpty())
        return -99;
    return std::sqrt(varianceOfPopulation());
}

int MStatisticalData::numValueChanges() const
{
    // Compares neighbours in stored order, so sorting or scrambling changes the answer: [1, 1, 2,
    // 1] has 2 changes, a proportion of 2/3 of its three neighbouring pairs.
    int changes = 0;
    for (qsizetype i = 1; i < size(); ++i) {
        if (!areEqual(at(i), at(i - 1), 4))
            ++changes;
    }
    return changes;
}

double MStatisticalData::proportionValueChanges() const
{
    if (size() < 2)
        return 0;
    return numValueChanges() / double(size() - 1);
}

MStatisticalData MStatisticalData::outliers(MOutlierBehavior behavior) const
{
    if (behavior == NoOutliers || size() < 3)
        return MStatisticalData();
    const MStatisticalData s = sorted();
    return optimized_outliers(behavior, optimized_quartile(1, s), optimized_quartile(3, s));
}

MStatisticalData MStatisticalData::optimized_outliers(MOutlierBehavior behavior, double lowerQuartile,
                                                      double upperQuartile) const
{
    MStatisticalData found;
    if (behavior == NoOutliers || size() < 3)
        return found;
    // Quartiles 4 and 8 give a spread of 4 and fences at -2 and 14. A value exactly on a fence is
    // not an outlier. Outliers are returned in stored order, repeats included.
    const double spread = upperQuartile - lowerQuartile;
    const double lowerFence = lowerQuartile - 1.5 * spread;
    const double upperFence = upperQuartile + 1.5 * spread;
    for (double value : *this) {
        if (value < lowerFence || value > upperFence)
            found.append(value);
    }
    return found;
}

int MStatisticalData::removeOutliers(MOutlierBehavior behavior)
{
    // One pass only: the remaining data has its own quartiles, so a second call may remove more.
    return removeByValue(outliers(behavior));
}

MStatisticalData MStatisticalData::outliersRemoved(MOutlierBehavior behavior) const
{
    MStatisticalData copy(*this);
    copy.removeOutliers(behavior);
    return copy;
}

double MStatisticalData::minGraphPrecision() const
{
    if (isEmpty())
        return -1;
    double smallest = 0;
    // Needed because smallest starts at 0, which no real precision could undercut.
    bool first = true;
    for (double value : *this) {
        const double precision = getGraphPrecision(value);
        if (precision < 0)
            return -1;
        if (first || precision < smallest)
            smallest = precision;
        first = false;
    }
    return smallest;
}
