// Building a matrix column by column, as figures list their vertices.

#include "math/objects/MMatrix.h"

#include <algorithm>

void MMatrix::setSize(int rows, int columns)
{
    const bool determinant = m_determinant;
    *this = MMatrix(rows, columns);
    m_determinant = determinant;
}

bool MMatrix::setColumn(int column, const MExpression& first, const MExpression& second)
{
    if (column < 1 || column > m_columns || m_rows < 2)
        return false;
    return setEntry(0, column - 1, first) && setEntry(1, column - 1, second);
}

void MMatrix::rotateColumns(int direction)
{
    if (m_columns < 2)
        return;
    for (int row = 0; row < m_rows; ++row) {
        const auto first = m_entries.begin() + std::ptrdiff_t(row) * m_columns;
        const auto last = first + m_columns;
        if (direction)
            std::rotate(first, last - 1, last);
        else
            std::rotate(first, first + 1, last);
    }
}
