#pragma once

#include <QList>
#include <QPair>

class MExpression;

// A data set: real numbers in insertion order with the statistics worksheet questions about data need.
// Two values count as equal within areEqual(a, b, 4). A statistic that needs more values than there are
// answers -99 (the integer -99 for the expression forms, [-99] for the mode). Order statistics sort a fresh
// copy on every call, so nothing goes stale when the values change. Sorting puts NaN last.
// Random fills and disturbances are in MStatisticalData_random.cpp.
class MStatisticalData : public QList<double>
{
public:
    enum MOutlierBehavior : int
    {
        NoOutliers = 0,
        OutsideIQRFences = 1
    };

    MStatisticalData() = default;
    MStatisticalData(QList<double> values);

    // Same count and equal ascending copies; the stored order does not matter.
    bool operator==(const MStatisticalData& other) const;
    bool operator!=(const MStatisticalData& other) const { return !(*this == other); }
    MStatisticalData sorted() const;
    MStatisticalData& operator<<(double value);
    MStatisticalData& operator<<(const MStatisticalData& other);
    // A new array the caller deletes with delete[]; null when empty.
    double* asArray() const;
    // False, nothing changed, for a negative count (or a null array with values wanted).
    bool fromArray(double* values, int count);

    bool contains(double value) const;
    // -99 for an empty set.
    int count(double value) const;
    qsizetype count() const { return size(); }
    bool allValuesIntegers() const;
    // (smallest value of a run of equal values, run length), ascending.
    QList<QPair<double, int>> frequencyCount() const;
    void sort();
    void scramble();
    int removeByValue(double value);
    int removeByValue(const QList<double>& values);
    int removeDuplicates();
    // A step of 0 or less, or not finite, leaves the data unchanged.
    void roundToNearest(double step);
    void roundToSignificantFigures(int figures);
    void multiplyBy(double factor);
    // Dividing by 0 leaves the data unchanged.
    void divideBy(double divisor);
    void addTo(double amount);
    // f at every value for its one variable; undefined results are skipped; empty for two variables.
    MStatisticalData eval(const MExpression& f) const;
    void dump(int valuesPerLine) const;

    double sum() const;
    double mean() const;
    double minimum() const;
    double maximum() const;
    double range() const;
    double median() const;
    double quartile(int which) const;
    double interquartileRange() const;
    MStatisticalData mode() const;
    double meanAbsoluteDeviation() const;
    double varianceOfSample() const;
    double standardDeviationOfSample() const;
    double varianceOfPopulation() const;
    double standardDeviationOfPopulation() const;
    int numValueChanges() const;
    double proportionValueChanges() const;
    MStatisticalData outliers(MOutlierBehavior behavior) const;
    int removeOutliers(MOutlierBehavior behavior);
    MStatisticalData outliersRemoved(MOutlierBehavior behavior) const;
    // The smallest getGraphPrecision over the values; -1 when one has none, or for no values.
    double minGraphPrecision() const;

    // The quartile rule on an ascending list; -99 for a list too short for it or which outside 1 to 3.
    static double optimized_quartile(int which, QList<double> sortedValues);
    MStatisticalData optimized_outliers(MOutlierBehavior behavior, double lowerQuartile,
                                        double upperQuartile) const;

    // Exact forms, unsimplified (MStatisticalData_expressions.cpp).
    MExpression meanExp() const;
    MExpression varianceOfSampleExp() const;
    MExpression varianceOfPopulationExp() const;
    MExpression standardDeviationOfSampleExp() const;
    MExpression standardDeviationOfPopulationExp() const;

    // Fingerprints that tell data sets apart: the count and 100 times the minimum, maximum, median, mean and
    // population standard deviation, packed with 32-bit wrap-around.
    void getSignature(int& n, int& min100, int& max100, int& median100, int& mean100, int& sd100) const;
    void getSignature(int& a, int& b, int& c, int& d, int& e) const;
    void getSignature(int& a, int& b, int& c, int& d) const;
    void getSignature(int& a, int& b, int& c) const;
    void getSignature(int& a, int& b) const;
    int getSignature() const;

    // Random data (MStatisticalData_random.cpp). The addData operations append values on the grid of
    // multiples of step within [low, high]; a grid without points or of more than maxGridPoints points, a
    // density negative somewhere or zero everywhere appends nothing.
    static constexpr long maxGridPoints = 1000000;
    void addDataGivenProbabilityDistribution(int count, const MExpression& density, double low, double high,
                                             double step);
    void addDataUniform(int count, double low, double high, double step);
    void addDataNormal(int count, double mean, double sd, double step);
    void addDataFastNormal(int count, double mean, double sd, double step);
    void addDataGumbel(int count, double location, double scale, double step);
    void addDataGumbelWithStd(int count, double location, double sd, double step);
    void addDataInvertedGumbel(int count, double location, double scale, double step);
    void addDataInvertedGumbelWithStd(int count, double location, double sd, double step);
    // Adds a normal deviate to each value with the chance given; sd or step 0 or less: chosen from the data.
    void randomlyAlter(double sd, double step, double minimum, int percentChance);
    void randomlyAlterByPercent(double fraction, double step);
    void addNoiseFastNormal(double mean, double sd);
    void addNoiseByPercent(double percent);

private:
    void addDataGumbelDensity(int count, double location, double scale, double step, bool inverted);
};

// Ascending with NaN last: a total order, so sorting never meets an inconsistent comparison.
bool vnStatisticsLess(double a, double b);
