#pragma once

#include "core/CPoint.h"
#include "core/CString.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTableEntryBorder.h"
#include "math/typeset/MTableEntryList.h"
#include "output/MTextSize.h"

#include <vector>

class MMathFigure;
class MTableEntry;

// A table laid out as a figure: what the figure builder makes into figure elements. Lengths are twips
// with y up; the top-left corner of the table is (0, 0) before the vertical placement dy, which moves
// the whole figure up.
struct MTableLayout
{
    struct Cell
    {
        int row = 0;
        int column = 0;
        // The cell's box, column width by row height, from its top-left corner.
        CPoint topLeft;
        MTextSize box;
        // Filled when not MTableEntry::noBackground.
        unsigned background = 0xFFFFFF;
        // Where the content's top-left corner goes.
        CPoint contentTopLeft;
        MMathList content;
        // Set for a cell the table describes on its own (text colour 200).
        CString description;
    };
    struct Segment
    {
        CPoint from;
        CPoint to;
        MTableLineStyle style;
    };

    int rows = 0;
    int columns = 0;
    std::vector<Cell> cells;
    std::vector<Segment> horizontal;
    std::vector<Segment> vertical;
    int dy = 0;
    CString description;
};

// A grid of cells, each a math list, laid out as a figure with padding, alignments, backgrounds and
// borders between the cells. The table owns its rows; the views getRow and getColumn hand out must not
// outlive it.
class MTableHelper
{
public:
    // Vertical placements: the first row's baseline on the line, standing on the line, centred on the
    // line, centred on the math axis.
    static constexpr int firstBaseline = -40;
    static constexpr int standing = -30;
    static constexpr int centred = -20;
    static constexpr int mathAxis = -50;

    MTableHelper() = default;
    MTableHelper(const MTableHelper&) = delete;
    MTableHelper& operator=(const MTableHelper&) = delete;
    ~MTableHelper();

    void setSize(int rows, int columns);
    // Negative row or column: nothing, null.
    MTableEntry* setEntry(int row, int column, const MMathList& content);
    MTableEntry* getEntry(int row, int column) const;
    MTableRow getRow(int row) const;
    // Lengthens shorter rows to column + 1 cells first.
    MTableColumn getColumn(int column);
    int getNumRows() const { return int(m_rows.size()); }
    int getNumColumns() const;

    void setBgColor(unsigned colour);
    void setVerticalAlign(int align);
    void setHorizontalAlign(int align);
    void setPadding(const CRect& padding);
    void setPaddingTop(int padding);
    void setPaddingBottom(int padding);
    void setPaddingLeft(int padding);
    void setPaddingRight(int padding);
    void setTextColor(unsigned colour);

    void drawBorderHorz(int column, int gridRow, int count, const MTableLineStyle& style);
    void drawBorderVert(int gridColumn, int row, int count, const MTableLineStyle& style);
    void drawBorderBox(int c1, int r1, int c2, int r2, const MTableLineStyle& style);
    void drawBordersAll(const MTableLineStyle& style);
    // The vertical grid line at the left of the cell, and the horizontal one above it: the thicker of
    // the two cells' borders that meet there, ties going to this cell.
    MTableLineStyle getBorderStyleDownFrom(int row, int column) const;
    MTableLineStyle getBorderStyleToRightOf(int row, int column) const;

    // The laid-out table (no cells when there are no rows).
    MTableLayout layout();
    // The figure, owned by the caller; null without rows or without a builder.
    MMathFigure* asShape();
    // One object holding the figure; "<Table Empty>" without rows.
    MMathList asList();

    // The figures' layer makes figures of layouts and installs its builder at start-up.
    using ShapeBuilder = MMathFigure* (*)(const MTableLayout& layout);
    static void setShapeBuilder(ShapeBuilder builder);

    int m_verticalPlacement = firstBaseline;
    bool m_bordered = false;

private:
    MTableLayout::Cell drawCell(const MTableEntry& entry, const CPoint& at, const MTextSize& box) const;
    void describe(MTableLayout& layout) const;

    std::vector<MTableRow*> m_rows;
};
