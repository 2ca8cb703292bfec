/*
 * Stores a grid as rows of cells and turns it into a layout of positioned cells, border segments
 * and a spoken description. Borders live on the cells themselves, and a grid line between two
 * cells is resolved from both neighbours when it is read. layout() first pads short rows and takes
 * column widths, then stacks the rows downwards, collects the lines and finally sets the vertical
 * placement. asShape() passes that layout to a builder shared by all tables, which must have been
 * installed beforehand, and asList() wraps the resulting figure.
 */
#include "math/typeset/MTableHelper.h"

#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"

#include <algorithm>

namespace {

// Shared by all tables and null until setShapeBuilder() is called; until then asShape() returns
// null.
MTableHelper::ShapeBuilder g_shapeBuilder = nullptr;

// The text colour that marks a cell described on its own.
constexpr unsigned describedCellColour = 200;

// A single object in the marking colour is enough to mark the whole cell.
bool holdsDescribedObject(const MMathList& content)
{
    for (int i = 0; i < content.count(); ++i) {
        if (content[i]->getTextColor() == describedCellColour)
            return true;
    }
    return false;
}

// The thicker of two borders meeting on a grid line; ties and a missing b go to a.
MTableLineStyle sharedLine(const MTableLineStyle* a, const MTableLineStyle* b)
{
    if (!a && !b)
        return MTableLineStyle();
    if (!a)
        return *b;
    if (!b)
        return *a;
    return b->m_thickness > a->m_thickness ? *b : *a;
}

} // namespace

void MTableHelper::setShapeBuilder(ShapeBuilder builder)
{
    g_shapeBuilder = builder;
}

MTableHelper::~MTableHelper()
{
    for (MTableRow* row : m_rows)
        delete row;
}

// Grows the grid and never shrinks it. Rows may still differ in length: setSize(2, 3) on one row
// of 4 cells leaves rows of 4 and 3.
void MTableHelper::setSize(int rows, int columns)
{
    while (getNumRows() < rows)
        m_rows.push_back(new MTableRow());
    for (MTableRow* row : m_rows)
        row->lengthenTo(columns);
}

// The grid is enlarged to hold the cell, so a non-negative position yields a cell. Cells are
// allocated singly, so the returned pointer survives later growth of the table.
MTableEntry* MTableHelper::setEntry(int row, int column, const MMathList& content)
{
    if (row < 0 || column < 0)
        return nullptr;
    setSize(row + 1, column + 1);
    m_rows[std::size_t(row)]->setEntry(column, content);
    return getEntry(row, column);
}

MTableEntry* MTableHelper::getEntry(int row, int column) const
{
    return row >= 0 && row < getNumRows() ? m_rows[std::size_t(row)]->getEntry(column) : nullptr;
}

// Copying a row gives a view, so the table's cells are not deleted when the returned row goes
// away. A row out of range gives an empty one.
MTableRow MTableHelper::getRow(int row) const
{
    if (row < 0 || row >= getNumRows())
        return MTableRow(MTableRow());
    return MTableRow(*m_rows[std::size_t(row)]);
}

// Not a pure read, since asking for a column past a row's end adds cells to that row. The padding
// keeps index r in the result equal to row r, because append() would skip a null cell.
MTableColumn MTableHelper::getColumn(int column)
{
    MTableColumn cells;
    if (column < 0)
        return cells;
    for (MTableRow* row : m_rows) {
        row->lengthenTo(column + 1);
        cells.append(row->getEntry(column));
    }
    return cells;
}

// The longest row decides, as rows can have different lengths.
int MTableHelper::getNumColumns() const
{
    int columns = 0;
    for (const MTableRow* row : m_rows)
        columns = std::max(columns, row->count());
    return columns;
}

void MTableHelper::setBgColor(unsigned colour)
{
    for (MTableRow* row : m_rows)
        row->setBgColor(colour);
}

void MTableHelper::setVerticalAlign(int align)
{
    for (MTableRow* row : m_rows)
        row->setVerticalAlign(align);
}

void MTableHelper::setHorizontalAlign(int align)
{
    for (MTableRow* row : m_rows)
        row->setHorizontalAlign(align);
}

void MTableHelper::setPadding(const CRect& padding)
{
    for (MTableRow* row : m_rows)
        row->setPadding(padding);
}

void MTableHelper::setPaddingTop(int padding)
{
    for (MTableRow* row : m_rows)
        row->setPaddingTop(padding);
}

void MTableHelper::setPaddingBottom(int padding)
{
    for (MTableRow* row : m_rows)
        row->setPaddingBottom(padding);
}

void MTableHelper::setPaddingLeft(int padding)
{
    for (MTableRow* row : m_rows)
        row->setPaddingLeft(padding);
}

void MTableHelper::setPaddingRight(int padding)
{
    for (MTableRow* row : m_rows)
        row->setPaddingRight(padding);
}

void MTableHelper::setTextColor(unsigned colour)
{
    for (MTableRow* row : m_rows)
        row->setTextColor(colour);
}

void MTableHelper::drawBorderHorz(int column, int gridRow, int count, const MTableLineStyle& style)
{
    m_bordered = true;
    if (column < 0 || gridRow < 0 || count <= 0 || gridRow > getNumRows())
        return;
    // Clips the run at the last column: with 4 columns, starting at 3 with a count of 5 leaves 1.
    count = std::min(count, getNumColumns() - column);
    const bool bottom = gridRow == getNumRows();
    MTableRow* row = m_rows[std::size_t(bottom ? gridRow - 1 : gridRow)];
    for (int i = column; i < column + count; ++i) {
        if (MTableEntry* entry = row->getEntry(i))
            (bottom ? entry->m_border.m_bottom : entry->m_border.m_top) = style;
    }
}

// The counterpart of drawBorderHorz: a line goes to the left border of the cell after it, and the
// rightmost line to the right border of the last column. getColumn() pads short rows here, so they
// receive the line too.
void MTableHelper::drawBorderVert(int gridColumn, int row, int count, const MTableLineStyle& style)
{
    m_bordered = true;
    if (gridColumn < 0 || row < 0 || count <= 0 || row >= getNumRows())
        return;
    count = std::min(count, getNumRows() - row);
    const bool right = gridColumn == getNumColumns() && gridColumn > 0;
    MTableColumn cells = getColumn(right ? gridColumn - 1 : gridColumn);
    for (int r = row; r < row + count; ++r) {
        if (MTableEntry* entry = cells.getEntry(r))
            (right ? entry->m_border.m_right : entry->m_border.m_left) = style;
    }
}

// The arguments are grid lines, not cells, so c2 and r2 lie one past the last cell enclosed. The
// box 0, 0, 2, 1 surrounds the first two cells of row 0.
void MTableHelper::drawBorderBox(int c1, int r1, int c2, int r2, const MTableLineStyle& style)
{
    drawBorderHorz(c1, r1, c2 - c1, style);
    drawBorderHorz(c1, r2, c2 - c1, style);
    drawBorderVert(c1, r1, r2 - r1, style);
    drawBorderVert(c2, r1, r2 - r1, style);
}

void MTableHelper::drawBordersAll(const MTableLineStyle& style)
{
    const int rows = getNumRows();
    const int columns = getNumColumns();
    // The loops include the upper bound because n rows or columns have n + 1 grid lines.
    for (int i = 0; i <= rows; ++i)
        drawBorderHorz(0, i, columns, style);
    for (int i = 0; i <= columns; ++i)
        drawBorderVert(i, 0, rows, style);
}

// At the table's edges one neighbour is missing and the other decides alone; with both missing the
// line has thickness 0. A left border of 20 against a neighbour's right border of 30 yields 30, so
// a thinner line does not replace a thicker one already on the adjoining cell.
MTableLineStyle MTableHelper::getBorderStyleDownFrom(int row, int column) const
{
    const MTableEntry* a = getEntry(row, column);
    const MTableEntry* b = getEntry(row, column - 1);
    return sharedLine(a ? &a->m_border.m_left : nullptr, b ? &b->m_border.m_right : nullptr);
}

MTableLineStyle MTableHelper::getBorderStyleToRightOf(int row, int column) const
{
    const MTableEntry* a = getEntry(row, column);
    const MTableEntry* b = getEntry(row - 1, column);
    return sharedLine(a ? &a->m_border.m_top : nullptr, b ? &b->m_border.m_bottom : nullptr);
}

// Places the content inside a box of column width by row height whose top-left corner is at. y
// grows upwards, so moving down subtracts.
MTableLayout::Cell MTableHelper::drawCell(const MTableEntry& entry, const CPoint& at,
                                          const MTextSize& box) const
{
    MTableLayout::Cell cell;
    cell.topLeft = at;
    cell.box = box;
    cell.background = entry.m_background;
    cell.content = entry.m_content;
    const CRect& pad = entry.m_padding;
    const MTextSize& content = entry.m_contentSize;
    const long width = box.width();
    const long height = box.height();
    long x = at.x + pad.left;
    // Centring uses the space left between the paddings. Width 500, padding 36 on both sides and
    // content of 200 give an offset of 36 + 228 / 2 = 150; right alignment gives 264.
    if (entry.m_horizontalAlign == MTableEntry::centre)
        x = at.x + pad.left + (width - pad.left - pad.right - content.width()) / 2;
    else if (entry.m_horizontalAlign == MTableEntry::right)
        x = at.x + width - pad.right - content.width();
    // The default puts the content's baseline on the row's. With a box ascent of 186 and a content
    // ascent of 100, the content's top lies 86 below the row's top.
    long y = at.y + content.ascent() - box.ascent();
    if (entry.m_verticalAlign == MTableEntry::top)
        y = at.y - pad.top;
    else if (entry.m_verticalAlign == MTableEntry::middle)
        y = at.y - pad.top - (height - pad.top - pad.bottom - content.height()) / 2;
    else if (entry.m_verticalAlign == MTableEntry::bottom)
        y = at.y + content.height() + pad.bottom - height;
    cell.contentTopLeft = CPoint(int(x), int(y));
    return cell;
}

// Reads the cells' stored sizes, so content changed in place must be remeasured first. Short rows
// are padded as a side effect.
MTableLayout MTableHelper::layout()
{
    MTableLayout table;
    if (m_rows.empty())
        return table;
    const int rows = getNumRows();
    const int n = getNumColumns();
    table.rows = rows;
    table.columns = n;
    std::vector<long> widths;
    // Must come before the cells are visited: getColumn() lengthens short rows to n cells, which
    // lets the loops below and describe() dereference getEntry() without a null check.
    for (int i = 0; i < n; ++i)
        widths.push_back(getColumn(i).getWidth().width());
    std::vector<MTextSize> rowBoxes;
    std::vector<long> rowTops;
    long top = 0;
    for (int r = 0; r < rows; ++r) {
        const MTextSize box = m_rows[std::size_t(r)]->getHeight();
        rowBoxes.push_back(box);
        rowTops.push_back(top);
        long x = 0;
        for (int i = 0; i < n; ++i) {
            // The cell gets the column's width but the row's height and descent, so backgrounds
            // fill the grid and baselines line up across the row.
            MTableLayout::Cell cell =
                drawCell(*getEntry(r, i), CPoint(int(x), int(-top)),
                         MTextSize(widths[std::size_t(i)], box.height(), box.descent()));
            cell.row = r;
            cell.column = i;
            if (m_bordered && holdsDescribedObject(cell.content))
                cell.description = formatString("Row %i, column %i: ", r + 1, i + 1) +
                                   cell.content.vnAccessibleText(1) + ".";
            table.cells.push_back(std::move(cell));
            x += widths[std::size_t(i)];
        }
        top += box.height();
    }
    const long totalHeight = top;
    // One extra entry marks the table's bottom edge, which the horizontal pass reads when r equals
    // rows. Row heights of 272 and 372 give 0, 272 and 644.
    rowTops.push_back(totalHeight);

    // Half the thicker of the two horizontal lines meeting at a grid corner, as a vertical line
    // must reach that far to fill the corner. Thicknesses of 20 and 30 give 15.
    auto halfThicker = [this](int row, int column) {
        return std::max(getBorderStyleToRightOf(row, column).m_thickness,
                        getBorderStyleToRightOf(row, column - 1).m_thickness) /
               2;
    };
    for (int r = 0; r <= rows; ++r) {
        long x = 0;
        // One segment per cell, so neighbouring stretches of a grid line may differ in style or be
        // absent.
        for (int i = 0; i < n; ++i) {
            const MTableLineStyle style = getBorderStyleToRightOf(r, i);
            const int y = int(-rowTops[std::size_t(r)]);
            if (style.m_thickness > 0)
                table.horizontal.push_back(
                    {CPoint(int(x), y), CPoint(int(x + widths[std::size_t(i)]), y), style});
            x += widths[std::size_t(i)];
        }
    }
    for (int r = 0; r < rows; ++r) {
        long x = 0;
        for (int i = 0; i <= n; ++i) {
            const MTableLineStyle style = getBorderStyleDownFrom(r, i);
            if (style.m_thickness > 0) {
                long y1 = -rowTops[std::size_t(r)];
                long y2 = y1 - rowBoxes[std::size_t(r)].height();
                // Ends reach into the corners where the grid line has no segment beyond.
                if (getBorderStyleDownFrom(r - 1, i).m_thickness <= 0)
                    y1 += halfThicker(r, i);
                // Below the last row no cell is found, so the thickness is 0 and the line extends
                // into the bottom corner.
                if (getBorderStyleDownFrom(r + 1, i).m_thickness <= 0)
                    y2 -= halfThicker(r + 1, i);
                table.vertical.push_back({CPoint(int(x), int(y1)), CPoint(int(x), int(y2)), style});
            }
            if (i < n)
                x += widths[std::size_t(i)];
        }
    }

    // dy lifts the finished table, whose top is at 0. The first row's ascent brings its baseline
    // to 0, the full height brings the bottom there, and half the height the middle. An unknown
    // placement leaves the top on the line.
    switch (m_verticalPlacement) {
    case firstBaseline:
        table.dy = int(rowBoxes.front().ascent());
        break;
    case standing:
        table.dy = int(totalHeight);
        break;
    case centred:
        table.dy = int(totalHeight / 2);
        break;
    case mathAxis: {
        // The axis is taken as 11/30 of the ascent of an x above the line. An ascent of 300 puts
        // it at 110, so a table 644 high moves up by 110 + 322 = 432.
        MMathList x(MMathObject(MExpression("x"), 0));
        table.dy = int(11 * x.getSize(nullptr).ascent() / 30 + totalHeight / 2);
        break;
    }
    default:
        break;
    }
    if (m_bordered)
        describe(table);
    return table;
}

// Relies on layout() having padded the rows. Empty cells are read as blank, and so are cells with
// their own description, whose text would otherwise be spoken twice.
void MTableHelper::describe(MTableLayout& table) const
{
    table.description = formatString("A table with %i rows and %i columns.", table.rows, table.columns);
    for (int r = 0; r < table.rows; ++r) {
        table.description += formatString("  Row %i: ", r + 1);
        for (int i = 0; i < table.columns; ++i) {
            const MMathList& content = getEntry(r, i)->m_content;
            CString cellText = content.vnAccessibleText(1);
            if (cellText.IsEmpty() || holdsDescribedObject(content))
                cellText = "blank";
            table.description += (i > 0 ? ", " : "") + cellText;
        }
        table.description += ".";
    }
}

// Lays the table out afresh on each call, so later changes to the table do not reach a figure
// already built.
MMathFigure* MTableHelper::asShape()
{
    if (m_rows.empty() || !g_shapeBuilder)
        return nullptr;
    return g_shapeBuilder(layout());
}

MMathList MTableHelper::asList()
{
    MMathList list;
    if (m_rows.empty()) {
        list.append(MMathObject("<Table Empty>"));
        return list;
    }
    list.append(asShape());
    return list;
}
