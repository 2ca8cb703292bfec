// The matrix layout (brackets or determinant bars around entries centred in their columns, a dotted
// divider for an augmented matrix) and its TeX and AsciiMath text.

#include "math/objects/MMatrix.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/VnPainter.h"

#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace {

// Sizes, draws and writes out a matrix, with lengths given for a font pixel size of 240 and scaled
// to the actual font: 110 stays 110 at 240 and becomes 55 at 120. PDOutput measures the entries
// first, derives column widths, row boxes and the baseline from them, and only then draws, so
// measuring and drawing agree on the size. The text side works in two steps: canGetForMathJax
// checks validity and the entries, and getForMathJaxInsideMathOnly writes the text without
// repeating those checks.
int scaledLength(int k, const QFont* font)
{
    return MulDiv(k, std::abs(font->pixelSize()), 240);
}

// The divider stands before the last column, so it needs at least one column to its left.
bool writesDivider(const MMatrix& m)
{
    return m.isAugmented() && m.getColumns() >= 2;
}

} // namespace

// The pointers lead into m_entries and stay owned by the matrix. They must not be deleted, and
// they go stale when the entries are replaced or moved. The cast lets callers change entries even
// through a const matrix.
QList<MExpression*> MMatrix::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MExpression& entry : m_entries)
        expressions.append(const_cast<MExpression*>(&entry));
    return expressions;
}

bool MMatrix::canGetForMathJax(MMathJax::Type type)
{
    if (!isValid())
        return false;
    if (writesDivider(*this)) {
        if (type == MMathJax::AsciiMath)
            return false;
        // With a divider only TeX is written, so the entries need only a TeX form. The writer
        // narrows the type for its entries in the same way.
        if (type == MMathJax::Both)
            type = MMathJax::TeX;
    }
    for (MExpression& entry : m_entries) {
        if (!entry.canGetForMathJax(type))
            return false;
    }
    return true;
}

CString MMatrix::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    // Rows 1 2 and 3 4 give [[1,2],[3,4]], or abs([1,2],[3,4]) for a determinant. A divider has no
    // mark in this form, which is why canGetForMathJax refuses it.
    if (type == MMathJax::AsciiMath) {
        CString text = m_determinant ? "abs(" : "[";
        for (int row = 0; row < m_rows; ++row) {
            text += row == 0 ? "[" : ",[";
            for (int column = 0; column < m_columns; ++column) {
                if (column > 0)
                    text += ",";
                text += getEntry(row, column)->getForMathJaxInsideMathOnly(type);
            }
            text += "]";
        }
        text += m_determinant ? ")" : "]";
        return text;
    }
    const bool divider = writesDivider(*this);
    const MMathJax::Type entryType = divider && type == MMathJax::Both ? MMathJax::TeX : type;
    // The loop starts at 1 and so writes one r fewer than there are columns; the last follows the
    // colon that draws the divider. Three columns give {rr:r}. Only the two array forms use it, as
    // bmatrix and vmatrix take no column specification.
    CString columnSpec = "{";
    for (int column = 1; column < m_columns; ++column)
        columnSpec += "r";
    columnSpec += ":r}";
    CString text;
    CString closing;
    if (divider && m_determinant) {
        text = "\\left|\\begin{array}" + columnSpec;
        closing = "\\end{array}\\right|";
    } else if (divider) {
        text = "\\left[\\begin{array}" + columnSpec;
        closing = "\\end{array}\\right]";
    } else if (m_determinant) {
        text = "\\begin{vmatrix}";
        closing = "\\end{vmatrix}";
    } else {
        text = "\\begin{bmatrix}";
        closing = "\\end{bmatrix}";
    }
    for (int row = 0; row < m_rows; ++row) {
        if (row > 0)
            text += "\\\\";
        for (int column = 0; column < m_columns; ++column) {
            if (column > 0)
                text += "&";
            text += getEntry(row, column)->getForMathJaxInsideMathOnly(entryType);
        }
    }
    return text + closing;
}

// The colour follows the painter's current pen. Miter joins keep the bracket corners sharp, and
// square caps lengthen open ends by half the pen width, which PDOutput counts on when it insets
// the path.
QPen MMatrix::getBracketPen(VnPainter* painter, QFont* font)
{
    QPen pen(painter->pen().color());
    pen.setWidth(scaledLength(12, font));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

MTextSize MMatrix::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MMatrix::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    if (!isValid()) {
        // The placeholder goes through this same method, so its text must always parse to a valid
        // matrix or the call would never end.
        MMatrix placeholder("[[Invalid], [Matrix]]");
        return placeholder.PDOutput(painter, point, font, measureOnly);
    }
    const int margin = scaledLength(110, font);
    const int verticalMargin = scaledLength(20, font);
    const int rowGap = scaledLength(30, font);
    const int columnGap = scaledLength(260, font);
    const int serif = scaledLength(90, font);
    const int pen = scaledLength(12, font);

    std::vector<MTextSize> rowBoxes(static_cast<std::size_t>(m_rows));
    std::vector<long> columnWidths(static_cast<std::size_t>(m_columns), 0);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Measuring gets a copy of the point, so the caller's position stays put until the
            // drawing is done.
            CPoint scratch = point;
            const MTextSize size = getEntry(row, column)->PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
            // Only the heights, ascents and descents of the row boxes are used later; widths are
            // kept per column.
            rowBoxes[std::size_t(row)] += size;
            columnWidths[std::size_t(column)] = std::max(columnWidths[std::size_t(column)], size.width());
        }
    }
    // At pixel size 240, columns 100 and 150 wide give 2 * (110 + 12) + 260 + 250 = 754.
    long width = 2 * (margin + pen) + long(m_columns - 1) * columnGap;
    for (long w : columnWidths)
        width += w;
    long height = 2 * (verticalMargin + pen) + long(m_rows - 1) * rowGap;
    for (const MTextSize& box : rowBoxes)
        height += box.height();
    long descent = 0;
    // With an odd number of rows the middle row's baseline becomes that of the matrix, so the
    // descent is all that lies below it. For three rows 240 high with descent 50, at size 240,
    // that is 20 + 12 + 50 + 240 + 30 = 352.
    if (m_rows % 2 == 1) {
        const int middle = m_rows / 2;
        descent = verticalMargin + pen + rowBoxes[std::size_t(middle)].descent();
        for (int row = middle + 1; row < m_rows; ++row)
            descent += rowBoxes[std::size_t(row)].height() + rowGap;
    } else {
        // The middle sits 3/5 of a line height above the baseline, on the math axis.
        descent = height / 2 - (3 * getLineHeight(font)) / 5;
    }
    const MTextSize size(width, height, descent);
    // Measuring ends here, with nothing drawn and point unchanged.
    if (measureOnly)
        return size;

    const long ascent = height - descent;
    // y grows upwards. It starts at the inner top edge, drops by a row's ascent to reach the
    // baseline, then by its descent and the gap to reach the next row.
    long y = point.y + ascent - (verticalMargin + pen);
    for (int row = 0; row < m_rows; ++row) {
        const MTextSize& box = rowBoxes[std::size_t(row)];
        long x = point.x + margin + pen;
        y -= box.ascent();
        for (int column = 0; column < m_columns; ++column) {
            MExpression* entry = getEntry(row, column);
            CPoint scratch{int(x), int(y)};
            const MTextSize entrySize = entry->PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
            // Half of the spare width goes to the left: an entry 100 wide in a column of 150
            // starts 25 in.
            CPoint at{int(x + (columnWidths[std::size_t(column)] - entrySize.width()) / 2), int(y)};
            entry->PDOutput(painter, at, font, 0, 0, 0, 0, 0);
            x += columnWidths[std::size_t(column)] + columnGap;
        }
        y -= box.descent() + rowGap;
    }

    const QPen bracketPen = getBracketPen(painter, font);
    // The path runs along the middle of the stroke, so it is moved in by half the pen width to
    // keep the outer edge within the measured box.
    const long p = pen / 2;
    const double top = point.y + ascent - p;
    const double bottom = top - height + pen;
    const double left = point.x + p;
    const double right = point.x + width - pen + p;
    QPainterPath brackets;
    if (m_determinant) {
        brackets.moveTo(left, top);
        brackets.lineTo(left, bottom);
        brackets.moveTo(right, top);
        brackets.lineTo(right, bottom);
    } else {
        brackets.moveTo(left + serif, top);
        brackets.lineTo(left, top);
        brackets.lineTo(left, bottom);
        brackets.lineTo(left + serif, bottom);
        brackets.moveTo(right - serif, top);
        brackets.lineTo(right, top);
        brackets.lineTo(right, bottom);
        brackets.lineTo(right - serif, bottom);
    }
    painter->strokePath(brackets, bracketPen);

    if (m_augmented) {
        // Starts half a gap left of the first column and steps over all columns but the last,
        // ending midway in the last gap. With the widths 100 and 150 above, that is 122 - 130 +
        // 360 = 352, and the last column starts at 482.
        long x = point.x + margin + pen - columnGap / 2;
        for (int column = 0; column + 1 < m_columns; ++column)
            x += columnWidths[std::size_t(column)] + columnGap;
        painter->save();
        QPen dotted = bracketPen;
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(QLineF(x, point.y + ascent - 40, x, point.y - descent + 40));
        painter->restore();
    }
    // Only drawing moves the point on, by the full width, so that what follows starts to the right
    // of the matrix.
    point.x += int(width);
    return size;
}
