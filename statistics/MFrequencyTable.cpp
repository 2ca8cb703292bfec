/*
 * Turns a data set into a two-column table of values and counts, together with a text description
 * of it. draw chooses between one row per category, including those that never occur, and one row
 * per distinct value. It keeps the rows it has put in the table, because the description is built
 * from them at the end. willBeUgly works from the counts alone and needs no drawn table.
 */
#include "statistics/MFrequencyTable.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableHelper.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <QCoreApplication>

namespace {

// An empty title gives an empty list, so the header cell stays blank.
MMathList frequencyTableText(const CString& text)
{
    return text.IsEmpty() ? MMathList() : MMathList(MMathObject(text));
}

MMathList frequencyTableNumber(double value)
{
    return MMathList(MMathObject(MExpression(value), 0));
}

} // namespace

MFrequencyTable::MFrequencyTable(const MStatisticalData* data)
    : MChart(data, "Frequency Table")
{
    titleGap = 140;
}

MFrequencyTable::MFrequencyTable(const MRealWorldData& set)
    : MFrequencyTable(&set.values)
{
    title = set.titleWhenNoHorzAxis();
    horzAxisTitle = set.valuesTitle;
}

bool MFrequencyTable::draw()
{
    if (!drawableValues(data, 1))
        return false;
    const int lo = roundToInt(data->minimum());
    const int hi = roundToInt(data->maximum());
    // Categories are used only if there is exactly one for each whole number from lowest to
    // highest: values from 1 to 5 need five. Without categories this is false, as the range holds
    // at least one number.
    const bool byCategory = long(hi) - lo + 1 == categories.size() && data->allValuesIntegers();
    const CString frequency(QCoreApplication::translate("MFrequencyTable", "Frequency"));
    // Rows after the header: (first column text or value, count).
    QList<QPair<QString, int>> categoryRows;
    QList<QPair<double, int>> valueRows;
    MTableHelper table;
    if (byCategory) {
        // Indexed by value minus lo, so numbers that never occur keep a count of 0 and still get a
        // row. With lo = 3, the value 5 is counted in counts[2] and shown in table row 3 beside
        // categories[2].
        QList<int> counts(hi - lo + 1, 0);
        for (const auto& pair : data->frequencyCount())
            counts[roundToInt(pair.first) - lo] += pair.second;
        table.setSize(hi - lo + 2, 2);
        table.setEntry(0, 0, frequencyTableText(horzAxisTitle));
        table.setEntry(0, 1, frequencyTableText(vertAxisTitle.IsEmpty() ? frequency : vertAxisTitle));
        for (int r = 1; r <= hi - lo + 1; ++r) {
            table.setEntry(r, 0, frequencyTableText(CString(categories[r - 1])));
            table.setEntry(r, 1, frequencyTableNumber(counts[r - 1]));
            categoryRows << qMakePair(categories[r - 1], counts[r - 1]);
        }
    } else {
        valueRows = data->frequencyCount();
        table.setSize(int(valueRows.size()) + 1, 2);
        table.setEntry(0, 0, frequencyTableText(horzAxisTitle));
        table.setEntry(0, 1, frequencyTableText(frequency));
        for (int r = 1; r <= valueRows.size(); ++r) {
            table.setEntry(r, 0, frequencyTableNumber(valueRows[r - 1].first));
            table.setEntry(r, 1, frequencyTableNumber(valueRows[r - 1].second));
        }
    }
    const int rows = table.getNumRows();
    table.getColumn(0).setPaddingRight(144);
    MTableColumn counts = table.getColumn(1);
    counts.setPaddingLeft(144);
    counts.setHorizontalAlign(2);
    table.drawBorderHorz(0, 1, 2, tableRule(0, 15));
    table.drawBorderVert(1, 0, rows, tableRule(0, 15));
    // Starts at 2 so that the rule under the header, at 1, is not drawn over, and ends at rows,
    // the table's lower edge.
    for (int r = 2; r <= rows; ++r)
        table.drawBorderHorz(0, r, 2, tableRule(0x969696, 7));
    // On failure the title, ugly and the description are left untouched.
    if (!addTable(table))
        return false;
    addTitle(nullptr);
    alignToBaseline();
    ugly = willBeUgly();

    CString text = vnChartLead("A frequency table") + ": ";
    if (byCategory) {
        for (int i = 0; i < categoryRows.size(); ++i)
            text +=
                (i ? "; " : "") + CString(categoryRows[i].first) + ": " + vnChartNum(categoryRows[i].second);
    } else {
        for (int i = 0; i < valueRows.size(); ++i)
            text += (i ? "; " : "") + vnChartNum(valueRows[i].first) + ": " + vnChartNum(valueRows[i].second);
    }
    text += ".";
    setChartDescription(text);
    return true;
}

bool MFrequencyTable::willBeUgly() const
{
    if (!data || data->isEmpty())
        return true;
    MStatisticalData counts;
    int ones = 0;
    for (const auto& pair : data->frequencyCount()) {
        counts << pair.second;
        ones += pair.second == 1;
    }
    // The last test compares values that occur once with all distinct values. Counts of 1, 1, 1
    // and 4 deviate by about 1.3, which passes the first test, but 2 x 3 > 4 makes the table ugly.
    return counts.standardDeviationOfPopulation() < 0.8 || counts.proportionValueChanges() < 0.25 ||
           2 * ones > counts.size();
}
