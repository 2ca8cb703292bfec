/*
 * Fills a record with one data set and reshapes it. The create methods clear the record, let a
 * catalogue creator append rows and cut the result down to the wanted count, trying again when too
 * few rows came. values and labels run in parallel: the methods that remove or reorder rows treat
 * the set as labelled only when both lists have the same length, and then change both alike.
 */
#include "statistics/MRealWorldData.h"

#include "core/VnRandom.h"
#include "problemkit/MRandomPicks.h"
#include "problemkit/MUnits.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

CString vnDataText(const char* text)
{
    return CString(QCoreApplication::translate("MAbsValueEquationsGenerator", text));
}

MRealWorldData::~MRealWorldData() = default;

void MRealWorldData::resetAll()
{
    values.clear();
    labels.clear();
    title = labelsTitle = valuesTitle = titleNoHorzAxis = titleNoAxes = CString();
    dataSetId = 0;
}

// count must not be negative, as even an empty list would be longer than that; the callers clamp
// it first. The rows that remain keep their order.
bool MRealWorldData::trimTo(int count)
{
    const bool labelled = labels.size() == values.size();
    while (values.size() > count) {
        const int i = getRandom(0, int(values.size()) - 1, 0);
        values.removeAt(i);
        if (labelled)
            labels.removeAt(i);
    }
    return values.size() >= count;
}

void MRealWorldData::create(int count, int tableChance, int id)
{
    count = std::max(0, count);
    // Decided once, so each retry draws from the same kind of set.
    const bool table = meetsChance(tableChance);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        resetAll();
        int chosen = id;
        if (chosen < 1) {
            if (table) {
                chosen = getRandom(2, 23, 0);
                // The two tables in degrees Celsius are left out for imperial units (bounded redraws).
                for (int redraw = 0;
                     redraw < maxAttempts && isUnitsImperialOnly() && (chosen == 20 || chosen == 21);
                     ++redraw)
                    chosen = getRandom(2, 23, 0);
            } else {
                chosen = getRandom(101, 116, 0);
            }
        }
        const bool filled = fillById(chosen, count);
        // A set named by id is accepted even when short; one drawn at random is dropped and
        // another drawn. When every attempt fails, the rows of the last one remain.
        if (trimTo(count) || (id >= 1 && filled))
            return;
    }
}

void MRealWorldData::keepEvery(int stride)
{
    const bool labelled = labels.size() == values.size();
    MStatisticalData kept;
    QList<QString> keptLabels;
    for (qsizetype i = 0; i < values.size(); i += stride) {
        kept << values[i];
        if (labelled)
            keptLabels << labels[i];
    }
    values = kept;
    if (labelled)
        labels = keptLabels;
}

void MRealWorldData::keepWindow(int first, int count)
{
    const bool labelled = labels.size() == values.size();
    values = MStatisticalData(values.mid(first, count));
    if (labelled)
        labels = labels.mid(first, count);
}

void MRealWorldData::createTimeSeries(int count, int id)
{
    count = std::max(0, count);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        resetAll();
        const bool filled = fillTimeSeriesById(id >= 1 ? id : getRandom(201, 218, 0));
        const int n = int(values.size());
        // The stride rule needs two points at least; a shorter run is one window.
        if (n > count && count >= 2) {
            // g is the largest stride that still leaves count points: 50 points and a count of 10
            // give 49 / 9 = 5, and every 5th point leaves exactly 10. The strides offered below
            // never exceed g.
            const int g = (n - 1) / (count - 1);
            if (g >= 2 && meetsChance(50)) {
                int stride = 2;
                if (g >= 20)
                    stride = getRandWithWeights4(1, 1, 1, 1, 2, 5, 10, 20);
                else if (g >= 10)
                    stride = getRandWithWeights3(1, 1, 1, 2, 5, 10);
                else if (g >= 5)
                    stride = getRandWithWeights2(1, 1, 2, 5);
                keepEvery(stride);
            }
        }
        const int points = int(values.size());
        // The last possible start is points - count, which keeps the window inside the series: 12
        // points and a count of 10 allow starts 0 to 2.
        if (points > count)
            keepWindow(int(getRandWithLinearIncreasingDistribution(0, points - count)), count);
        if (values.size() >= count || (id >= 1 && filled))
            return;
    }
}

void MRealWorldData::createForMiddleSchoolBoxPlot(int count, int id)
{
    count = std::max(0, count);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // Because of this reset, an id other than 300 to 302 leaves the record empty.
        resetAll();
        if (id == 300)
            createBooksRead(count);
        else if (id == 301)
            createPushUps(count);
        else if (id == 302)
            createCupsOfWater(count);
        else
            return;
        if (trimTo(count))
            return;
    }
}

void MRealWorldData::recreate()
{
    // Both are copied first because the create methods clear the record before filling it.
    const int n = int(values.size());
    const int id = dataSetId;
    if ((id >= 2 && id <= 23) || (id >= 101 && id <= 116))
        create(n, 0, id);
    else if (id >= 201 && id <= 218)
        createTimeSeries(n, id);
}

void MRealWorldData::sortByValues()
{
    if (labels.size() != values.size()) {
        values.sort();
        return;
    }
    // Sorting positions instead of values lets both lists follow one order: values 5, 2, 9 give
    // positions 1, 0, 2.
    QList<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return vnStatisticsLess(values[a], values[b]); });
    MStatisticalData sortedValues;
    QList<QString> sortedLabels;
    for (int i : order) {
        sortedValues << values[i];
        sortedLabels << labels[i];
    }
    values = sortedValues;
    labels = sortedLabels;
}

void MRealWorldData::scramble()
{
    const int n = int(values.size());
    const bool labelled = labels.size() == values.size();
    for (int i = 0; i + 1 < n; ++i) {
        // j starts at i, so a row may stay in place, and positions before i are already settled.
        const int j = getRandom(i, n - 1, 0);
        if (j == i)
            continue;
        values.swapItemsAt(i, j);
        if (labelled)
            labels.swapItemsAt(i, j);
    }
}

CString MRealWorldData::titleWhenNoHorzAxis() const
{
    return titleNoHorzAxis.IsEmpty() ? title : titleNoHorzAxis;
}

// Falls back in two steps, first to titleNoHorzAxis and then to title.
CString MRealWorldData::titleWhenNoAxes() const
{
    return titleNoAxes.IsEmpty() ? titleWhenNoHorzAxis() : titleNoAxes;
}

// Appending to both lists keeps their lengths equal, which is what marks the set as labelled.
void MRealWorldData::addDatum(double value, const QString& label)
{
    values << value;
    labels << label;
}
