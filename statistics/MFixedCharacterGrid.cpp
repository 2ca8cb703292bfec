/*
 * Places characters, boxes and lines by turning a row and column into a point, and turns points
 * back into cells to find what was placed. The adding methods build an element at a cell, add it
 * to the figure and return a pointer that the figure still owns. The replacing methods look an
 * element up by name, take its labels out and box the cells their anchors fall in, while charAt
 * searches by distance among the labels' drawn rectangles. Both directions share the pitches and
 * margins, so changing those after something has been placed makes later lookups compute other
 * cells.
 */
#include "statistics/MFixedCharacterGrid.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimpleRoundedRect.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MFixedCharacterGrid, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int fixedGridRecordVersion = 1;
// Labels anchored on the baseline, centred horizontally.
constexpr int fixedGridCharAlignment = 20;

MElementStyle fixedGridBoxStyle()
{
    return MElementStyle(0x323232u, 10, 0);
}

CString fixedGridName(const char* format, int a, int b)
{
    CString name;
    name.Format(format, a, b);
    return name;
}

// Deletes child shapes left without children, deepest first.
void fixedGridPruneEmpty(MShape* shape, int depth)
{
    // Ends the recursion on very deep nesting; shapes below this depth are left as they are.
    if (depth > 64)
        return;
    // Runs backwards so that deleting child i does not shift the children still to be visited.
    for (int i = shape->count() - 1; i >= 0; --i) {
        if (auto* child = dynamic_cast<MShape*>(shape->getElement(i))) {
            fixedGridPruneEmpty(child, depth + 1);
            // Tested after the recursive call, so a shape that held nothing but empty shapes goes
            // too. The outermost shape is never deleted here; the caller has to do that.
            if (child->count() == 0)
                shape->deleteElementSafe(i);
        }
    }
}

// trunc rounds toward zero, which would put the points on both sides of 0 into cell 0, so a
// negative coordinate moves one cell further down. With pitch 258 the baseline of row -1 is at
// -218: the quotient truncates to 0 and the result is -1.
int fixedGridTruncatedCell(double v, int pitch)
{
    const int cell = int(std::trunc(v / pitch));
    return v < 0 ? cell - 1 : cell;
}

} // namespace

MFixedCharacterGrid::MFixedCharacterGrid(const CString& name)
    : MShape(name)
{
}

// A pitch is the cell plus its margin on both sides: 178 high with margin 40 gives 258, and 121
// wide with margin 15 gives 151.
MFixedCharacterGrid::MFixedCharacterGrid(int cellWidth, int cellHeight, int horizontalMargin, int verticalMargin,
                                         int characterSize, int smallCharacterSize, const CString& name)
    : MShape(name)
    , cellWidth(cellWidth)
    , cellHeight(cellHeight)
    , margins(horizontalMargin, verticalMargin, horizontalMargin, verticalMargin)
    , rowPitch(cellHeight + 2 * verticalMargin)
    , columnPitch(cellWidth + 2 * horizontalMargin)
    , characterSize(characterSize)
    , smallCharacterSize(smallCharacterSize)
    , fontFamily("Symbol")
{
    // The cell arithmetic divides by the pitches.
    rowPitch = std::max(rowPitch, 1);
    // Both pitches are public fields, so code that assigns them later has to keep them at 1 or
    // more itself.
    columnPitch = std::max(columnPitch, 1);
}

MFixedCharacterGrid::~MFixedCharacterGrid() = default;

MPoint MFixedCharacterGrid::rowColToBottomLeft(int row, int col) const
{
    return MPoint(col * columnPitch, row * rowPitch);
}

MPoint MFixedCharacterGrid::rowColToLeftBaseline(int row, int col) const
{
    return MPoint(col * columnPitch, row * rowPitch + margins.bottom);
}

// With the default geometry, row -1 and col 2 give x = 302 + 15 + 60 = 377 and y = -258 + 40 =
// -218. Character labels are anchored here, and cellOf leads from this point back to the same
// cell.
MPoint MFixedCharacterGrid::rowColToCenterBaseline(int row, int col) const
{
    return MPoint(col * columnPitch + margins.left + cellWidth / 2, row * rowPitch + margins.bottom);
}

MPoint MFixedCharacterGrid::rowColToCenterMiddle(int row, int col) const
{
    return MPoint(col * columnPitch + columnPitch / 2, row * rowPitch + rowPitch / 2);
}

void MFixedCharacterGrid::cellOf(const MPoint& p, int& row, int& col) const
{
    col = fixedGridTruncatedCell(p.x, columnPitch);
    row = fixedGridTruncatedCell(p.y, rowPitch);
}

// Common source of the character and number labels. It only builds the label; the name it gives
// holds the cell, and callers may replace that name before adding the label.
MLabel* MFixedCharacterGrid::textLabel(int row, int col, const CString& text, const CString& font, int bold,
                                       int size) const
{
    const MFancyText run(text, bold ? MFancyText::bold : 0u, size, font.IsEmpty() ? fontFamily : font, 0);
    return new MLabel(MMathObject(run), rowColToCenterBaseline(row, col), fixedGridCharAlignment,
                      fixedGridName("Char at %i, %i", row, col));
}

MLabel* MFixedCharacterGrid::labelForChar(int row, int col, const QChar& ch, const CString& font, int bold) const
{
    return textLabel(row, col, CString(QString(ch)), font, bold, characterSize);
}

// Starts from an ordinary character label and changes only its name and anchor. The centred
// alignment stays, so the character straddles the boundary between col - 1 and col.
MLabel* MFixedCharacterGrid::labelForCharBetweenCells(int row, int col, const QChar& ch, const CString& font,
                                                      int bold) const
{
    MLabel* label = labelForChar(row, col, ch, font, bold);
    label->setName(fixedGridName("Char before %i, %i", row, col));
    label->m_anchor = rowColToLeftBaseline(row, col);
    return label;
}

MLabel* MFixedCharacterGrid::addCharacter(int row, int col, const QChar& ch, const CString& font)
{
    MLabel* label = labelForChar(row, col, ch, font, 0);
    addElement(label);
    return label;
}

MLabel* MFixedCharacterGrid::addDecimalPointBeforeCol(int row, int col, const CString& font)
{
    MLabel* label = labelForCharBetweenCells(row, col, QChar('.'), font, 1);
    addElement(label);
    return label;
}

// The whole number becomes one label centred in one cell, not a label per digit. Reading that cell
// with charAt therefore gives only its first character, while intValueOf on the label's name gives
// the full number.
MLabel* MFixedCharacterGrid::addInt(int row, int col, int value, int kind, const CString& font)
{
    CString text;
    text.Format("%i", value);
    MLabel* label = textLabel(row, col, text, font, 0, kind == 2 ? smallCharacterSize : characterSize);
    static const char* const formats[] = {"FirstAddend at %i, %i", "SecondAddend at %i, %i",
                                          "Regrouping at %i, %i", "Sum at %i, %i"};
    // Maps a kind outside 0 to 2, negative ones included, to the last format, so the array index
    // stays in range.
    label->setName(fixedGridName(formats[kind >= 0 && kind <= 2 ? kind : 3], row, col));
    addElement(label);
    return label;
}

// Without oneCellPerCharacter, "12.5" at col 4 puts 1 in col 4, 2 in col 5, the point on the
// boundary before col 6 and 5 in col 6. With it, the point takes col 6 itself and 5 goes to col 7.
// Children are added in text order, which is the order concatLabels reads them back in.
MShape* MFixedCharacterGrid::addString(int row, int col, const CString& text, bool oneCellPerCharacter)
{
    CString name;
    name.Format("'%s' at %i, %i", static_cast<const char*>(text), row, col);
    auto* group = new MShape(name);
    addElement(group);
    int column = col;
    for (int i = 0; i < text.GetLength(); ++i) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        const QChar ch = QChar(static_cast<unsigned char>(text[i]));
        if (oneCellPerCharacter) {
            group->addElement(labelForChar(row, col + i, ch, CString(), 0));
        } else if (ch == QChar('.')) {
            // column does not advance here: the point uses no cell, and the next digit goes to the
            // cell right after the boundary.
            group->addElement(labelForCharBetweenCells(row, column, ch, CString(), 1));
        } else {
            group->addElement(labelForChar(row, column, ch, CString(), 0));
            ++column;
        }
    }
    return group;
}

// The box is inset from the cell's edges, so boxes in neighbouring cells do not touch. With the
// default pitch, cell 0, 0 gives x from 12 to 139 and y from 21 to 234; a range widens only the
// right edge, by one column pitch per extra column.
MSimpleRoundedRect* MFixedCharacterGrid::boxForCell(int row, int col, int lastCol) const
{
    if (lastCol == -999)
        lastCol = col;
    if (lastCol < col)
        std::swap(col, lastCol);
    const double left = col * columnPitch + 12;
    const double right = col * columnPitch + (lastCol - col + 1) * columnPitch - 12;
    const double bottom = row * rowPitch + 21;
    const double top = row * rowPitch + rowPitch - 24;
    auto* box = new MSimpleRoundedRect(left, right, top, bottom, 20,
                                       lastCol == col ? fixedGridName("Box at %i, %i", row, col) : CString());
    if (lastCol != col) {
        CString name;
        name.Format("Box in row %i from col %i to %i", row, col, lastCol);
        box->setName(name);
    }
    box->m_style = fixedGridBoxStyle();
    return box;
}

MSimpleRoundedRect* MFixedCharacterGrid::addBox(int row, int col)
{
    MSimpleRoundedRect* box = boxForCell(row, col);
    addElement(box);
    return box;
}

MSimpleRoundedRect* MFixedCharacterGrid::addBox(const MLabel* label)
{
    MSimpleRoundedRect* box = boxForLabel(label);
    addElement(box);
    return box;
}

// Uses the same side insets and bottom height as boxForCell, so a line matches the lower edge of a
// box over the same columns. Cols 1 to 3 at pitch 151 run from x = 163 to 592.
MSimpleLineSegment* MFixedCharacterGrid::addLineBelow(int row, int col, int lastCol)
{
    if (lastCol == -999)
        lastCol = col;
    if (lastCol < col)
        std::swap(col, lastCol);
    CString name;
    name.Format("Line in row %i from col %i to %i", row, col, lastCol);
    const double y = row * rowPitch + 21;
    auto* line = new MSimpleLineSegment(col * columnPitch + 12, y,
                                        col * columnPitch + (lastCol - col + 1) * columnPitch - 12, y, name);
    line->m_style = fixedGridBoxStyle();
    addElement(line);
    return line;
}

// Draws the diagonal from the lower left to the upper right corner of the area boxForCell would
// use. The crossed-out label stays in place and can still be read.
MSimpleLineSegment* MFixedCharacterGrid::crossOut(int row, int col)
{
    CString name;
    name.Format("Cross out in row %i and col %i", row, col);
    auto* line = new MSimpleLineSegment(col * columnPitch + 12, row * rowPitch + 21,
                                        col * columnPitch + columnPitch - 12, row * rowPitch + rowPitch - 24,
                                        name);
    line->m_style = fixedGridBoxStyle();
    addElement(line);
    return line;
}

MShape* MFixedCharacterGrid::addDebugGrid(int firstRow, int lastRow, int firstCol, int lastCol)
{
    if (lastRow < firstRow)
        std::swap(firstRow, lastRow);
    if (lastCol < firstCol)
        std::swap(firstCol, lastCol);
    // A debug aid: a runaway range draws at most this many lines each way.
    lastRow = std::min(lastRow, firstRow + 1000);
    lastCol = std::min(lastCol, firstCol + 1000);
    auto* group = new MShape("Debug Grid");
    const MElementStyle style(0xD2D2D2u, 15, 256);
    // Lines lie on the lower edges of rows, so rows 0 to 3 give four lines that enclose three
    // rows; the columns below work the same way.
    for (int r = firstRow; r <= lastRow; ++r) {
        auto* line = new MSimpleLineSegment(firstCol * columnPitch, r * rowPitch, lastCol * columnPitch,
                                            r * rowPitch, CString());
        line->m_style = style;
        group->addElement(line);
    }
    for (int c = firstCol; c <= lastCol; ++c) {
        auto* line = new MSimpleLineSegment(c * columnPitch, firstRow * rowPitch, c * columnPitch,
                                            lastRow * rowPitch, CString());
        line->m_style = style;
        group->addElement(line);
    }
    addElement(group);
    return group;
}

bool MFixedCharacterGrid::takeLabels(const CString& name, MShape& taken, int& replaced)
{
    replaced = 0;
    MRidorevaElement* element = getElement(name, 1);
    if (auto* label = dynamic_cast<MLabel*>(element)) {
        // The box is worked out from the label's anchor, so it has to be added before the label is
        // deleted.
        addElement(boxForLabel(label));
        deleteElementSafe(label);
        replaced = 1;
        // False tells the callers that nothing is left to box; they only pass on the count of 1.
        return false;
    }
    auto* group = dynamic_cast<MShape*>(element);
    if (!group)
        return false;
    group->removeElementsByType<MLabel>(&taken);
    fixedGridPruneEmpty(group, 0);
    // The name may lead to the grid itself, which must not delete itself; any other group goes
    // once its last child is gone.
    if (group != this && group->count() == 0)
        deleteElementSafe(group);
    replaced = taken.count();
    return replaced > 0;
}

// Goes by the anchor, not by the label's name or drawn size. A point label anchored at x = 302
// with pitch 151 falls in col 2, the cell to its right. Without a label the box stands at cell 0,
// 0.
MSimpleRoundedRect* MFixedCharacterGrid::boxForLabel(const MLabel* label) const
{
    int row = 0;
    int col = 0;
    if (label)
        cellOf(label->m_anchor, row, col);
    return boxForCell(row, col);
}

int MFixedCharacterGrid::replaceWithBoxes(const CString& name)
{
    MShape taken;
    int replaced = 0;
    if (takeLabels(name, taken, replaced)) {
        // The cast holds because takeLabels moves nothing but MLabel elements into taken.
        for (int i = 0; i < taken.count(); ++i)
            addElement(boxForLabel(static_cast<MLabel*>(taken.getElement(i))));
    }
    return replaced;
}

// The row comes from the first label taken, and the columns run from the smallest to the largest
// found. Labels in cols 3, 1 and 2 give one box over cols 1 to 3, yet the result is 3, the number
// of labels.
int MFixedCharacterGrid::replaceWithOneBox(const CString& name)
{
    MShape taken;
    int replaced = 0;
    if (!takeLabels(name, taken, replaced))
        return replaced;
    int firstRow = 0;
    int smallest = 0;
    int largest = 0;
    for (int i = 0; i < taken.count(); ++i) {
        int row = 0;
        int col = 0;
        cellOf(static_cast<MLabel*>(taken.getElement(i))->m_anchor, row, col);
        if (i == 0) {
            firstRow = row;
            smallest = largest = col;
        }
        smallest = std::min(smallest, col);
        largest = std::max(largest, col);
    }
    addElement(boxForCell(firstRow, smallest, largest));
    return replaced;
}

bool MFixedCharacterGrid::positionOf(const MLabel* label, int& row, int& col) const
{
    row = 0;
    col = 0;
    if (label)
        cellOf(label->m_anchor, row, col);
    return true;
}

// Compares the centres of the labels' drawn rectangles with the probe point, so names and anchors
// play no part. Labels inside nested groups count as far as findElementsByType returns them; on
// equal distances the first one found wins.
QChar MFixedCharacterGrid::charAt(int row, int col, int dx) const
{
    const QList<MLabel*> labels = findElementsByType<MLabel>();
    if (labels.isEmpty())
        return QChar(0);
    MPoint probe = rowColToCenterMiddle(row, col);
    probe.x += dx;
    const MLabel* winner = nullptr;
    double best = 0;
    for (const MLabel* label : labels) {
        const CRect box = label->getOutputRect(CPoint(0, 0));
        const double d = std::hypot(box.xCenter() - probe.x, box.yCenter() - probe.y);
        if (!winner || d < best) {
            winner = label;
            best = d;
        }
    }
    // The limit is 0.8 of the distance from the cell's middle to its baseline point. With the
    // default geometry these are (75, 129) and (75, 40), so a label must lie closer than 0.8 x 89
    // = 71.2. Both points move by dx, which leaves the limit unchanged.
    MPoint baseline = rowColToCenterBaseline(row, col);
    baseline.x += dx;
    const double reference = std::hypot(baseline.x - probe.x, baseline.y - probe.y);
    if (best >= 0.8 * reference)
        return QChar(0);
    const CString text = winner->m_content.print();
    return text.IsEmpty() ? QChar(0) : QChar(static_cast<unsigned char>(text[0]));
}

// An empty cell becomes a space, so that later characters keep their positions, but an empty
// boundary adds nothing. The boundary after the last cell is not read.
CString MFixedCharacterGrid::charsAt(int row, int firstCol, int count, int withBetween, int dx) const
{
    QString text;
    for (int i = 0; i < count; ++i) {
        const QChar ch = charAt(row, firstCol + i, dx);
        text += ch.isNull() ? QChar(' ') : ch;
        if (withBetween && i + 1 < count) {
            // Half a pitch moves the probe from the cell's middle to its right boundary. By
            // default that is 75 sideways, beyond the limit of 71.2 in charAt, so a digit centred
            // in its cell is not read a second time.
            const QChar between = charAt(row, firstCol + i, dx + columnPitch / 2);
            if (!between.isNull())
                text += between;
        }
    }
    return CString(text);
}

// A minus sign or a point is not a digit, so "-5" and "1.5" give -99. No negative number is ever
// returned as a value, which keeps -99 distinct.
int MFixedCharacterGrid::intValueOf(const CString& name) const
{
    MRidorevaElement* element = getElement(name, 1);
    if (!element)
        return -99;
    const CString text = concatLabels(element);
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -99;
        // Checking after each digit also keeps the long long itself from overflowing, however long
        // the text is.
        value = value * 10 + (c - '0');
        // A run of digits that no int holds spells no value either.
        if (value > 2147483647LL)
            return -99;
    }
    return int(value);
}

CString MFixedCharacterGrid::stringValueOf(const CString& name) const
{
    MRidorevaElement* element = getElement(name, 1);
    return element ? concatLabels(element) : CString();
}

// Reading must follow the order of writing: the shape part first, then the version word.
void MFixedCharacterGrid::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << fixedGridRecordVersion;
        return;
    }
    readRecordVersion(ar, fixedGridRecordVersion);
}

// Recurses through nested shapes in child order. A box or line inside a group adds "?", which
// makes intValueOf give -99 for that group; a null element also reads as "?".
CString concatLabels(MRidorevaElement* element)
{
    if (auto* label = dynamic_cast<MLabel*>(element))
        return label->m_content.print();
    auto* shape = dynamic_cast<MShape*>(element);
    if (!shape)
        return "?";
    CString text;
    for (int i = 0; i < shape->count(); ++i)
        text += concatLabels(shape->getElement(i));
    return text;
}
