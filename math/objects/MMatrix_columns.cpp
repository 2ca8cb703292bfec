// Sizing a matrix and filling it row by row or column by column, as figures list their vertices.

#include "math/objects/MMatrix.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Copies the values into consecutive 1-based positions from (row, column), stepping by (dRow, dColumn);
// nothing when the line is out of range or too short.
bool setLine(MMatrix& m, int row, int column, int dRow, int dColumn,
             std::initializer_list<const MExpression*> values)
{
    const int count = int(values.size());
    // Testing the two ends is enough, since the positions between them lie on the same row or
    // column. It happens before the first write, so a refused line changes nothing: three values
    // for row 2 of a two-column matrix reach for (2, 3) and return false. A line longer than the
    // values keeps its remaining entries.
    if (!m.getAt(row, column) || !m.getAt(row + dRow * (count - 1), column + dColumn * (count - 1)))
        return false;
    for (const MExpression* value : values) {
        *m.getAt(row, column) = *value;
        row += dRow;
        column += dColumn;
    }
    return true;
}

} // namespace

void MMatrix::setSize(int rows, int columns)
{
    // The assignment replaces the whole object, old entries included, so the flag is saved before
    // it and put back after.
    const bool determinant = m_determinant;
    *this = MMatrix(rows, columns);
    m_determinant = determinant;
}

// Rows start at column 1 and step by (0, 1); the setColumn overloads start at row 1 and step by
// (1, 0).
bool MMatrix::setRow(int row, const MExpression& first, const MExpression& second)
{
    return setLine(*this, row, 1, 0, 1, {&first, &second});
}

bool MMatrix::setRow(int row, const MExpression& first, const MExpression& second, const MExpression& third)
{
    return setLine(*this, row, 1, 0, 1, {&first, &second, &third});
}

bool MMatrix::setRow(int row, const MExpression& first, const MExpression& second, const MExpression& third,
                     const MExpression& fourth)
{
    return setLine(*this, row, 1, 0, 1, {&first, &second, &third, &fourth});
}

bool MMatrix::setColumn(int column, const MExpression& first, const MExpression& second)
{
    return setLine(*this, 1, column, 1, 0, {&first, &second});
}

bool MMatrix::setColumn(int column, const MExpression& first, const MExpression& second,
                        const MExpression& third)
{
    return setLine(*this, 1, column, 1, 0, {&first, &second, &third});
}

bool MMatrix::setColumn(int column, const MExpression& first, const MExpression& second,
                        const MExpression& third, const MExpression& fourth)
{
    return setLine(*this, 1, column, 1, 0, {&first, &second, &third, &fourth});
}

void MMatrix::rotateColumns(int lastToFront)
{
    // Without this, last - 1 and first + 1 would leave the range of a row that has no columns.
    if (m_columns < 2)
        return;
    for (int row = 0; row < m_rows; ++row) {
        // Rows lie one after another in m_entries, so each is rotated within its own slice: a, b,
        // c becomes c, a, b with lastToFront set and b, c, a without.
        const auto first = m_entries.begin() + std::ptrdiff_t(row) * m_columns;
        const auto last = first + m_columns;
        if (lastToFront)
            std::rotate(first, last - 1, last);
        else
            std::rotate(first, first + 1, last);
    }
}
