/*
 * Keeps a matrix of doubles as a list of rows with separate row and column counts, and offers
 * products, inverse, transpose and output. Operations that have no result, such as unfit sizes or
 * a singular matrix, answer with an empty matrix, so callers check isEmpty. Element access goes
 * through validIndex, while inverse also works on whole rows for its elimination steps. For
 * drawing, the values are converted to an MMatrix, which does the layout.
 */
#include "ridoreva/graphs/MNumericMatrix.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MMatrix.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <cmath>

double MNumericMatrix::det(const double& a, const double& b, const double& c, const double& d)
{
    return a * d - b * c;
}

double MNumericMatrix::det(const double& a, const double& b, const double& c, const double& d,
                           const double& e, const double& f, const double& g, const double& h,
                           const double& i)
{
    // Expands down the first column a, d, g, with the nine values given row by row; the middle
    // cofactor takes the minus sign.
    const double firstTwo = a * (e * i - f * h) - d * (b * i - c * h);
    return firstTwo + g * (b * f - c * e);
}

MNumericMatrix::MNumericMatrix(int rows, int columns)
{
    setSize(rows, columns);
}

void MNumericMatrix::setSize(int rows, int columns)
{
    // Old contents are dropped, not resized. The new rows have to start at zero, since inverse
    // fills in only the diagonal of its identity matrix.
    m_rows.clear();
    if (rows <= 0 || columns <= 0) {
        m_rowCount = m_columnCount = 0;
        return;
    }
    m_rowCount = rows;
    m_columnCount = columns;
    for (int r = 0; r < rows; ++r)
        m_rows.append(MRow(columns));
}

bool MNumericMatrix::validIndex(int row, int column) const
{
    return row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount;
}

bool MNumericMatrix::operator==(const MNumericMatrix& other) const
{
    return m_rowCount == other.m_rowCount && m_rows == other.m_rows;
}

MNumericMatrix MNumericMatrix::operator*(const MNumericMatrix& other) const
{
    // Each row on the left is paired with a column on the right, so the inner sizes must match: 2
    // by 3 times 3 by 4 gives 2 by 4.
    if (isEmpty() || other.isEmpty() || m_columnCount != other.m_rowCount)
        return MNumericMatrix();
    MNumericMatrix product(m_rowCount, other.m_columnCount);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < other.m_columnCount; ++j) {
            double total = 0;
            for (int k = 0; k < m_columnCount; ++k)
                total += at(i, k) * other.at(k, j);
            product.at(i, j) = total;
        }
    }
    return product;
}

MNumericMatrix& MNumericMatrix::operator*=(double factor)
{
    for (MRow& row : m_rows)
        row *= factor;
    return *this;
}

MNumericMatrix& MNumericMatrix::operator/=(double divisor)
{
    for (MRow& row : m_rows)
        row /= divisor;
    return *this;
}

double MNumericMatrix::at(int row, int column) const
{
    return validIndex(row, column) ? m_rows.at(row).at(column) : 0;
}

double& MNumericMatrix::at(int row, int column)
{
    if (!validIndex(row, column)) {
        // A write outside the matrix lands in this spare cell and is lost. It is reset on each
        // such access, so an earlier stray value is not read back.
        m_scratch = 0;
        return m_scratch;
    }
    return m_rows[row][column];
}

bool MNumericMatrix::addRow(double a)
{
    return addRow(QList<double>{a});
}

bool MNumericMatrix::addRow(double a, double b)
{
    return addRow(QList<double>{a, b});
}

bool MNumericMatrix::addRow(double a, double b, double c)
{
    return addRow(QList<double>{a, b, c});
}

bool MNumericMatrix::addRow(double a, double b, double c, double d)
{
    return addRow(QList<double>{a, b, c, d});
}

bool MNumericMatrix::addRow(const QList<double>& values)
{
    if (values.isEmpty())
        return false;
    // The first row fixes the column count; later rows of another length are refused and leave the
    // matrix unchanged.
    if (isEmpty())
        m_columnCount = int(values.size());
    else if (values.size() != m_columnCount)
        return false;
    m_rows.append(MRow(values));
    ++m_rowCount;
    return true;
}

void MNumericMatrix::swapRows(int a, int b)
{
    // swapItemsAt needs valid indexes, so a bad pair is ignored here.
    if (a == b || a < 0 || b < 0 || a >= m_rowCount || b >= m_rowCount)
        return;
    m_rows.swapItemsAt(a, b);
}

MNumericMatrix MNumericMatrix::transpose() const
{
    if (isEmpty())
        return MNumericMatrix();
    MNumericMatrix result(m_columnCount, m_rowCount);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j)
            result.at(j, i) = at(i, j);
    }
    return result;
}

// Gauss-Jordan elimination: the row steps that turn a copy of the matrix into the identity turn an
// identity matrix into the inverse. For rows 2, 1 and 4, 3 the result is 1.5, -0.5 and -2, 1.
MNumericMatrix MNumericMatrix::inverse() const
{
    if (isEmpty() || m_rowCount != m_columnCount)
        return MNumericMatrix();
    const int n = m_rowCount;
    if (n == 1) {
        if (areEqual(at(0, 0), 0, 4))
            return MNumericMatrix();
        MNumericMatrix result(1, 1);
        result.at(0, 0) = 1 / at(0, 0);
        return result;
    }
    MNumericMatrix a(*this);
    MNumericMatrix identity(n, n);
    for (int i = 0; i < n; ++i)
        identity.at(i, i) = 1;
    for (int c = 0; c < n; ++c) {
        // Choosing the largest entry of the column as pivot keeps the multipliers at most 1 in
        // size, which limits rounding errors.
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::fabs(a.at(r, c)) > std::fabs(a.at(pivot, c)))
                pivot = r;
        }
        // If even the largest entry is practically zero, the matrix is singular and has no
        // inverse.
        if (areEqual(std::fabs(a.at(pivot, c)), 0, 4))
            return MNumericMatrix();
        if (pivot != c) {
            a.swapRows(pivot, c);
            identity.swapRows(pivot, c);
        }
        for (int r = c + 1; r < n; ++r) {
            // Chosen so that the entry under the pivot cancels: pivot 4 above a 2 gives f = -0.5,
            // and 2 - 0.5 * 4 = 0.
            const double f = a.at(r, c) / -a.at(c, c);
            // Columns before c are already zero and column c is set to an exact 0 next, so the
            // work starts at c + 1. The other matrix needs its whole row changed.
            a.m_rows[r].addMultipleOf(f, a.m_rows.at(c), c + 1);
            a.at(r, c) = 0;
            identity.m_rows[r].addMultipleOf(f, identity.m_rows.at(c), 0);
        }
    }
    // Clears the entries above the diagonal from the last column back. The copy itself need not be
    // updated: row c is zero left of its pivot, so the columns still to come would not change.
    for (int c = n - 1; c >= 0; --c) {
        for (int r = 0; r < c; ++r) {
            const double f = a.at(r, c) / -a.at(c, c);
            identity.m_rows[r].addMultipleOf(f, identity.m_rows.at(c), 0);
        }
        // Scaled only after the loop, because f already divides by the pivot; scaling first would
        // divide twice.
        identity.m_rows[c] *= 1 / a.at(c, c);
    }
    return identity;
}

bool MNumericMatrix::isIdentity() const
{
    if (isEmpty() || m_rowCount != m_columnCount)
        return false;
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j) {
            // Compared with a tolerance, so a matrix times its computed inverse can pass despite
            // rounding.
            if (!areEqual(at(i, j), i == j ? 1 : 0, 4))
                return false;
        }
    }
    return true;
}

MMatrix MNumericMatrix::toMMatrix() const
{
    if (isEmpty())
        return MMatrix();
    MMatrix result(m_rowCount, m_columnCount);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j) {
            // MMatrix counts rows and columns from 1, hence the shift.
            if (MExpression* entry = result.getAt(i + 1, j + 1))
                *entry = MExpression(MTerm(MNumber(at(i, j), 0)));
        }
    }
    return result;
}

MTextSize MNumericMatrix::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    // An empty matrix shows a message in its place; measureOnly is handed on in both cases.
    if (isEmpty())
        return appendToPD(painter, *setBaseFont(), QStringLiteral("Invalid Matrix"), origin, measureOnly);
    MMatrix matrix = toMMatrix();
    return matrix.PDOutput(painter, origin, measureOnly);
}
