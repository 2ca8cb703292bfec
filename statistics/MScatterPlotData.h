#pragma once

#include "statistics/MStatisticalData.h"

class MRegression;

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

// Paired random data whose scatter plot shows a chosen relationship: none, or a linear, quadratic or
// exponential trend that rises or falls. The generators draw in raw units (about 0 to 100000), check by the
// r² of several regressions that the result looks as asked, and only then scale to the chosen size. The
// fields are public: callers set the settings and read the data directly.
class MScatterPlotData
{
public:
    // create gives up (false, data emptied) after this many rejected attempts.
    static constexpr int maxAttempts = 10000;

    MScatterPlotData();
    virtual ~MScatterPlotData();

    // Empty data, new random scales (0.1 to 1000) and digit counts, 10 points, rising linear trend.
    void reset();
    // Data by the current settings; false when no attempt was accepted. A model outside 0 to 2 counts as 0
    // and fewer points than fewestPoints as that many.
    bool create();
    // The fewest points with which data of the trend can be accepted at all.
    static int fewestPoints(int correlation, int model);
    void createNoCorrelationData();
    void createLinearData();
    void createQuadraticData();
    void createExponentialData();
    void createXData();
    void scaleAndRoundXValues();
    void scaleAndRoundYValues();

    // Pairs of equal points among the first min(x, y count) points.
    int numDuplicates() const;
    bool showsNoCorrelation() const;
    bool fitsLinearModelBest() const;
    bool fitsQuadraticModelBest() const;
    bool fitsExponentialModelBest() const;
    bool fitsLogarithmicModelBest() const;
    // Ascending by x, equal x by y; false (nothing changed) when the counts differ or there is no point.
    bool sortByX();

    MStatisticalData xData;
    MStatisticalData yData;
    double xScale = 1;
    double yScale = 1;
    int xDigits = 1;
    int yDigits = 1;
    int numPoints = 10;
    int correlation = 1;
    int model = 0;
    bool ignoreLogarithmicModel = true;
    bool needsRetry = false;

private:
    enum class Model
    {
        linear,
        quadratic,
        exponential,
        logarithmic
    };
    std::unique_ptr<MRegression> fit(Model kind) const;
    // Every other model (the logarithmic one last when asked) is valid and its r² acceptable.
    bool othersStayBelow(std::initializer_list<Model> others, bool withLogarithmic,
                         const std::function<bool(double)>& acceptable) const;
    bool fitsBest(Model own, double threshold, std::initializer_list<Model> others, bool withLogarithmic) const;
    // Adds x values until numPoints, where the two fitted models differ most; then jitters every x.
    void growAnchorsWhereModelsDiffer(const std::function<double(double)>& f, bool exponential);
    void scaleAndRound(MStatisticalData& data, double scale, int digits);
};

bool lessThanSortByX(const std::pair<double, double>& a, const std::pair<double, double>& b);
