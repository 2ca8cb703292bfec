#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"

#include <QChar>

class MLabel;
class MSimpleLineSegment;
class MSimpleRoundedRect;

// A figure on which written arithmetic is laid out one character per cell of a fixed-pitch grid (twips, rows
// upwards: row r at r x row pitch, so work that grows down the page has negative rows). Every character is a
// label named after its cell ("Char at r, c"), so that it can later be found by name, boxed, crossed out,
// replaced by empty boxes or read back. The grid owns everything added to it; it archives as its shape part
// and a version word, and a grid read back has the default geometry.
class MFixedCharacterGrid : public MShape
{
    VN_DECLARE_PERSISTENT(MFixedCharacterGrid)

public:
    // Cells 121 x 178 inside margins 15 and 40 (pitch 151 x 258), 12 and 8 points, Times New Roman.
    explicit MFixedCharacterGrid(const CString& name = CString());
    // The given geometry in the Symbol family.
    MFixedCharacterGrid(int cellWidth, int cellHeight, int horizontalMargin, int verticalMargin,
                        int characterSize, int smallCharacterSize, const CString& name);
    ~MFixedCharacterGrid() override;

    // Cell points; halvings truncate toward zero.
    MPoint rowColToBottomLeft(int row, int col) const;
    MPoint rowColToLeftBaseline(int row, int col) const;
    MPoint rowColToCenterBaseline(int row, int col) const;
    MPoint rowColToCenterMiddle(int row, int col) const;
    // The cell that holds the point.
    void cellOf(const MPoint& p, int& row, int& col) const;

    // New labels the caller owns (not added); an empty font means the grid's family.
    MLabel* labelForChar(int row, int col, const QChar& ch, const CString& font, int bold) const;
    MLabel* labelForCharBetweenCells(int row, int col, const QChar& ch, const CString& font, int bold) const;
    // Added to the grid, which owns them.
    MLabel* addCharacter(int row, int col, const QChar& ch, const CString& font);
    MLabel* addDecimalPointBeforeCol(int row, int col, const CString& font);
    // kind 0 first addend, 1 second addend, 2 regrouping (small size), anything else sum.
    MLabel* addInt(int row, int col, int value, int kind, const CString& font);
    // A group named "'text' at r, c", added first and then filled; one byte per character. Without
    // oneCellPerCharacter a "." stands bold on the boundary before the current column.
    MShape* addString(int row, int col, const CString& text, bool oneCellPerCharacter);

    // lastCol -999 means col; reversed bounds are swapped.
    MSimpleRoundedRect* boxForCell(int row, int col, int lastCol = -999) const;
    MSimpleRoundedRect* addBox(int row, int col);
    MSimpleRoundedRect* addBox(const MLabel* label);
    MSimpleLineSegment* addLineBelow(int row, int col, int lastCol = -999);
    MSimpleLineSegment* crossOut(int row, int col);
    MShape* addDebugGrid(int firstRow, int lastRow, int firstCol, int lastCol);

    // The number of labels replaced by boxes (one per label, or one over the labels' columns).
    int replaceWithBoxes(const CString& name);
    int replaceWithOneBox(const CString& name);
    bool positionOf(const MLabel* label, int& row, int& col) const;
    // The character whose label lies nearest the cell's middle (moved dx to the right), 0 when none is near.
    QChar charAt(int row, int col, int dx) const;
    // count cells of a row; withBetween also reads the boundaries between them.
    CString charsAt(int row, int firstCol, int count, int withBetween, int dx) const;
    // The digits of the named element as a number; -99 without the element or for any other character.
    int intValueOf(const CString& name) const;
    CString stringValueOf(const CString& name) const;

    // The shape part, then version 1; the geometry is not stored.
    void Serialize(CArchive& ar) override;

    int cellWidth = 121;
    int cellHeight = 178;
    CRect margins{15, 40, 15, 40};
    int rowPitch = 258;
    int columnPitch = 151;
    int characterSize = 12;
    int smallCharacterSize = 8;
    CString fontFamily = "Times New Roman";

private:
    MLabel* textLabel(int row, int col, const CString& text, const CString& font, int bold, int size) const;
    // A named label is replaced by its box at once (replaced 1, false). A named group's labels move into
    // taken and what is left empty is deleted; true when there are labels to box.
    bool takeLabels(const CString& name, MShape& taken, int& replaced);
    MSimpleRoundedRect* boxForLabel(const MLabel* label) const;
};

// The text of an element: a label's plain text, a shape's children's texts joined, "?" for anything else.
CString concatLabels(MRidorevaElement* element);
