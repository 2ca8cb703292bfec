/*
 * Builds the transpose, or a copy lacking one row or column, and leaves the source matrix
 * unchanged.
 */
#include "math/objects/MMatrix.h"

MMatrix MMatrix::transpose() const
{
    MMatrix result(m_columns, m_rows);
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            result.setEntry(column, row, *getEntry(row, column));
    return result;
}

MMatrix MMatrix::deleteRow(int row) const
{
    // The row number is 1-based, unlike getEntry's indices; one out of range yields a plain copy.
    if (row < 1 || row > m_rows)
        return *this;
    MMatrix result(m_rows - 1, m_columns);
    for (int r = 0, target = 0; r < m_rows; ++r) {
        if (r == row - 1)
            continue;
        for (int column = 0; column < m_columns; ++column)
            result.setEntry(target, column, *getEntry(r, column));
        ++target;
    }
    return result;
}

MMatrix MMatrix::deleteColumn(int column) const
{
    if (column < 1 || column > m_columns)
        return *this;
    // Column n is row n of the transpose, so the number passes through unchanged.
    return transpose().deleteRow(column).transpose();
}
