/*
 * Typesets the values of a data set as a table and takes the resulting shape over as the chart's
 * content. The shape builders choose between a plain grid and label-value groups, depending on
 * whether each value has a label. Both draw methods hand the shape they want to place, which adds
 * the title, aligns the chart and writes its text description. DataListGrid lets the grouped
 * layout be written once for both orientations.
 */
#include "statistics/MDataList.h"

#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"
#include "math/typeset/MTableHelper.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <memory>

namespace {

// Cells and rules of a categorised list laid out along rows (orientation 1) or along columns.
class DataListGrid
{
public:
    DataListGrid(MTableHelper& table, bool byRows)
        : m_table(table)
        , m_byRows(byRows)
    {
    }
    void setSize(int rows, int columns)
    {
        // Callers think in rows and columns of the untransposed layout, and the swap happens only
        // in this class.
        m_byRows ? m_table.setSize(rows, columns) : m_table.setSize(columns, rows);
    }
    MTableEntry* set(int row, int column, const MMathList& content)
    {
        return m_byRows ? m_table.setEntry(row, column, content) : m_table.setEntry(column, row, content);
    }
    MTableEntry* get(int row, int column) const
    {
        return m_byRows ? m_table.getEntry(row, column) : m_table.getEntry(column, row);
    }
    // A rule across the columns from column, above the row gridRow (or its transpose).
    void ruleAcross(int column, int gridRow, int count, const MTableLineStyle& style)
    {
        // The horizontal call takes column before row, so the transposed call passes gridRow first
        // to keep the rule at the same logical place.
        m_byRows ? m_table.drawBorderHorz(column, gridRow, count, style)
                 : m_table.drawBorderVert(gridRow, column, count, style);
    }
    // A rule down the rows from row, left of the column gridColumn (or its transpose).
    void ruleDown(int gridColumn, int row, int count, const MTableLineStyle& style)
    {
        m_byRows ? m_table.drawBorderVert(gridColumn, row, count, style)
                 : m_table.drawBorderHorz(row, gridColumn, count, style);
    }
    void setLeadingPadding(int column, int padding)
    {
        if (m_byRows)
            m_table.getColumn(column).setPaddingLeft(padding);
        else
            m_table.getRow(column).setPaddingTop(padding);
    }
    void setAlignment(int column, int alignment)
    {
        if (m_byRows)
            m_table.getColumn(column).setHorizontalAlign(alignment);
        else
            m_table.getRow(column).setHorizontalAlign(alignment);
    }

private:
    // Held by reference, so the table must outlive the grid.
    MTableHelper& m_table;
    bool m_byRows;
};

} // namespace

MDataList::MDataList(const MStatisticalData* data)
    : MChart(data, "Data List")
{
    titleGap = 140;
    labelPointSize = entryPointSize;
}

MDataList::MDataList(const MRealWorldData& set)
    : MDataList(&set.values)
{
    categories = set.labels;
    // Axis titles become the header of label-value pairs, so they are taken only when the pairs
    // can be formed.
    if (set.labels.size() == set.values.size()) {
        title = set.title;
        horzAxisTitle = set.labelsTitle;
        vertAxisTitle = set.valuesTitle;
    } else {
        title = set.titleWhenNoAxes();
    }
}

// An empty data set without labels counts as matched; getShapeWithCategories still returns null
// for it, since it has fewer values than groups.
bool MDataList::useCategories() const
{
    return data && data->size() == categories.size();
}

MMathList MDataList::valueText(double value) const
{
    MMathList list = valuesAsText ? MMathList(MMathObject(addCommasToNumber(value, 0)))
                                  : MMathList(MMathObject(MExpression(value), 0));
    // Sizes are in units of 1440 to the inch, 20 to a point, so 10 points become 200.
    list.setBaseFontSize(20 * entryPointSize);
    return list;
}

MShape* MDataList::getShape(int columns) const
{
    if (useCategories())
        return getShapeWithCategories(columns);
    if (!drawableValues(data, 1) || columns < 1)
        return nullptr;
    const int n = int(data->size());
    // Rounds up so that a partly filled last row gets its place: 10 values in 4 columns need 3
    // rows, the last with 2 entries.
    const int rows = (n + columns - 1) / columns;
    MTableHelper table;
    table.setSize(rows, columns);
    for (int i = 0; i < n; ++i)
        table.setEntry(i / columns, i % columns, valueText(data->at(i)));
    table.setHorizontalAlign(valueAlignment);
    // The last column and row get no extra padding, so the gaps lie only between entries and do
    // not widen the outer edge.
    for (int c = 0; c + 1 < columns; ++c)
        table.getColumn(c).setPaddingRight(360);
    for (int r = 0; r + 1 < rows; ++r)
        table.getRow(r).setPaddingBottom(72);
    MMathFigure* figure = table.asShape();
    auto* shape = dynamic_cast<MShape*>(figure);
    // A figure of another type cannot be returned and would leak unless deleted here.
    if (!shape)
        delete figure;
    return shape;
}

MShape* MDataList::getShapeWithCategories(int groups) const
{
    // Requiring at least one value per group keeps m at 1 or more, so the divisions by m below are
    // defined.
    if (groups < 1 || !drawableValues(data, 1) || data->size() < groups || data->size() != categories.size())
        return nullptr;
    const int n = int(data->size());
    const int h = vertAxisTitle.IsEmpty() && horzAxisTitle.IsEmpty() ? 0 : 1;
    const int m = n / groups;
    const int rest = n % groups;
    MTableHelper table;
    DataListGrid grid(table, orientation == 1);
    // Each group takes a label, a value and a gap column, without a gap after the last: 3 groups
    // need 8 columns.
    grid.setSize(m + (rest > 0 ? 1 : 0) + h, 3 * groups - 1);
    if (h) {
        for (int g = 0; g < groups; ++g) {
            const CString texts[2] = {horzAxisTitle, vertAxisTitle};
            for (int side = 0; side < 2; ++side) {
                MMathList header{MMathObject(texts[side])};
                header.setBaseFontSize(20 * labelPointSize);
                if (MTableEntry* cell = grid.set(0, 3 * g + side, header))
                    cell->m_background = 0xFAE6E6;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        // The first rest groups hold one entry more. With 11 values in 3 groups, m is 3 and rest
        // is 2, so the sizes are 4, 4 and 3. Value 9 lies past the first 8 and lands in group 2 at
        // row 1.
        const int g = i < rest * (m + 1) ? i / (m + 1) : (i - rest * (m + 1)) / m + rest;
        const int u = i < rest * (m + 1) ? i % (m + 1) : (i - rest * (m + 1)) % m;
        MMathList label{MMathObject(CString(categories[i]))};
        label.setBaseFontSize(20 * entryPointSize);
        grid.set(u + h, 3 * g, label);
        grid.set(u + h, 3 * g + 1, valueText(data->at(i)));
        grid.ruleAcross(3 * g, u + h + 1, 2, tableRule(0xC8C8C8, 16));
    }
    for (int g = 0; g + 1 < groups; ++g)
        grid.setLeadingPadding(3 * g + 2, 300);
    // The rules under the entries start one row below the first of them, so the line above the
    // first entry is drawn here, dark below a header and light without one.
    for (int g = 0; g < groups; ++g) {
        if (h)
            grid.ruleAcross(3 * g, 1, 2, tableRule(0, 24));
        else
            grid.ruleAcross(3 * g, 0, 2, tableRule(0xC8C8C8, 16));
        // Shorter groups end their dividing rule with their own last entry, not with the table.
        const int size = g < rest ? m + 1 : m;
        grid.ruleDown(3 * g + 1, 0, size + h, tableRule(0, 16));
        grid.setAlignment(3 * g, labelAlignment);
        grid.setAlignment(3 * g + 1, valueAlignment);
    }
    // With the default padding no call is made, so the table keeps its own padding and the gaps
    // set above.
    if (cellPadding != CRect(36, 36, 36, 36))
        table.setPadding(cellPadding);
    MMathFigure* figure = table.asShape();
    auto* shape = dynamic_cast<MShape*>(figure);
    if (!shape)
        delete figure;
    return shape;
}

// Consumes the shape: its elements are taken over before the empty holder is deleted, so the
// caller must not use it afterwards. The alignment comes after the title so that it covers the
// finished chart.
bool MDataList::place(MShape* shape)
{
    if (!shape)
        return false;
    inheritElements(shape);
    delete shape;
    addAppropriateTitle();
    alignToBaseline();
    vnStampDataList();
    return true;
}

bool MDataList::draw(int columns)
{
    return place(getShape(columns));
}

// Widens the table one column, or one group, at a time and stops at the first that fails or
// reaches the limit; 6.5 inches allow widths below 9360. A single column is accepted even when it
// is too wide. The title is not part of the measured width.
bool MDataList::draw(double maxWidthInches)
{
    if (!data || data->isEmpty())
        return false;
    const int limit = roundToInt(maxWidthInches * 1440);
    std::unique_ptr<MShape> chosen(getShape(1));
    if (!chosen)
        return false;
    const int n = int(data->size());
    for (int k = 2; k <= n; ++k) {
        std::unique_ptr<MShape> wider(getShape(k));
        if (!wider || wider->getSize().cx >= limit)
            break;
        chosen = std::move(wider);
    }
    return place(chosen.release());
}

void MDataList::addAppropriateTitle()
{
    addTitle(nullptr);
}

void MDataList::vnStampDataList()
{
    if (!data)
        return;
    const bool labelled = useCategories();
    CString text = vnChartLead("A data list") + formatString(" of %i values: ", int(data->size()));
    for (int i = 0; i < data->size(); ++i) {
        if (i)
            text += ", ";
        if (labelled)
            text += CString(categories[i]) + " ";
        // A labelled list reads like "of 2 values: Mon 4, Tue 7."
        text += vnChartNum(data->at(i));
    }
    text += ".";
    setChartDescription(text);
}
