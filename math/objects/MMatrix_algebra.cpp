// Exact linear algebra over expression entries: row operations, minors, determinants, echelon forms and
// inverses. Nothing is simplified unless a mode is given.

#include "math/engine/MExpression.h"
#include "math/objects/MMatrix.h"

#include <utility>

namespace {

// Cofactor expansion costs n! products: beyond this size determinant answers false.
constexpr int maxDeterminantSize = 8;
// Elimination builds ever larger unsimplified entries; beyond this size the echelon forms are empty.
constexpr int maxEliminationSize = 10;

// Pivot search and the singularity tests rest on this comparison, whether or not the entry was
// simplified before.
bool isZero(const MExpression& e)
{
    return e == MExpression(0L);
}

bool isOne(const MExpression& e)
{
    return e == MExpression(1L);
}

// Mode 0 leaves the expression as it was built; the row operations pass their mode through here.
void simplifyWith(MExpression& e, int mode)
{
    if (mode != 0)
        e.simplifyExpression(mode, nullptr, 0);
}

} // namespace

void MMatrix::rowSwap(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows || b >= m_rows || a == b)
        return;
    for (int column = 0; column < m_columns; ++column)
        std::swap(*getEntry(a, column), *getEntry(b, column));
}

// The factor comes by value, so a caller may pass an entry of this same row and it stays constant
// while the row is overwritten.
void MMatrix::rowMultiply(int row, MExpression k, int mode)
{
    if (row < 0 || row >= m_rows || m_columns < 1)
        return;
    for (int column = 0; column < m_columns; ++column) {
        MExpression& entry = *getEntry(row, column);
        entry *= k;
        simplifyWith(entry, mode);
    }
}

void MMatrix::rowDivide(int row, MExpression k, int mode)
{
    if (row < 0 || row >= m_rows || m_columns < 1)
        return;
    for (int column = 0; column < m_columns; ++column) {
        MExpression& entry = *getEntry(row, column);
        entry /= k;
        simplifyWith(entry, mode);
    }
}

void MMatrix::rowCombine(int target, int source, MExpression targetFactor, MExpression sourceFactor, int mode)
{
    if (target < 0 || source < 0 || target >= m_rows || source >= m_rows || m_columns <= 0)
        return;
    // Testing for one up front keeps useless factors out of entries that may never be simplified.
    const bool targetOne = isOne(targetFactor);
    const bool sourceOne = isOne(sourceFactor);
    for (int column = 0; column < m_columns; ++column) {
        const MExpression& t = *getEntry(target, column);
        const MExpression& s = *getEntry(source, column);
        // Built completely before it is stored, since t refers to the entry about to be replaced.
        // With target [3, 4], source [1, 2] and factors 1 and -3, the new target is [3 - 3, 4 - 6]
        // = [0, -2].
        MExpression combined = (targetOne ? t : t * targetFactor) + (sourceOne ? s : s * sourceFactor);
        simplifyWith(combined, mode);
        *getEntry(target, column) = std::move(combined);
    }
}

void MMatrix::columnSwap(int a, int b)
{
    if (a < 0 || b < 0 || a == b || a >= m_columns || b >= m_columns || m_rows <= 0)
        return;
    for (int row = 0; row < m_rows; ++row)
        std::swap(*getEntry(row, a), *getEntry(row, b));
}

MExpression MMatrix::rowGCF(int row) const
{
    if (row < 0 || row >= m_rows || !isValid())
        return MExpression(0L);
    if (m_columns == 1)
        return *getEntry(row, 0);
    // Zeros are passed over, as they put no limit on a common factor. For [0, 4, 6] the search
    // starts with 4, and 6 then lowers it to 2.
    int column = 0;
    while (column < m_columns && isZero(*getEntry(row, column)))
        ++column;
    if (column == m_columns)
        return MExpression(0L);
    MExpression g = *getEntry(row, column);
    // Once the factor is one it cannot shrink further, so the rest of the row is not examined.
    for (; column < m_columns && !isOne(g); ++column) {
        const MExpression& entry = *getEntry(row, column);
        if (!isZero(entry))
            g = GCF(g, entry);
    }
    return g;
}

bool MMatrix::getSubMatrix(int row, int column, MMatrix& out) const
{
    if (m_rows < 2 || m_columns < 2 || row < 1 || row > m_rows || column < 1 || column > m_columns)
        return false;
    // out must be a different matrix from this one, because its entries are discarded here before
    // the copying starts.
    out.setSize(m_rows - 1, m_columns - 1);
    int index = 0;
    for (int r = 0; r < m_rows; ++r) {
        if (r == row - 1)
            continue;
        for (int c = 0; c < m_columns; ++c) {
            if (c != column - 1) {
                // The running index counts the kept entries and is turned back into a position.
                // Taking row 2 and column 1 out of a 3 x 3 matrix keeps four entries, and the
                // third, index 2, lands at row 2 / 2 = 1 and column 2 % 2 = 0.
                out.setEntry(index / (m_columns - 1), index % (m_columns - 1), *getEntry(r, c));
                ++index;
            }
        }
    }
    return true;
}

bool MMatrix::determinant(MExpression& out, int column) const
{
    if (!isValid() || m_rows != m_columns || m_rows > maxDeterminantSize)
        return false;
    const int n = m_rows;
    auto a = [this](int i, int j) -> const MExpression& { return *getAt(i, j); };
    if (n == 1) {
        out = a(1, 1);
        return true;
    }
    if (n == 2) {
        out = a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2);
        return true;
    }
    if (n == 3) {
        out = a(1, 1) * a(2, 2) * a(3, 3) + a(1, 2) * a(2, 3) * a(3, 1) + a(1, 3) * a(2, 1) * a(3, 2) -
              a(3, 1) * a(2, 2) * a(1, 3) - a(3, 2) * a(2, 3) * a(1, 1) - a(3, 3) * a(2, 1) * a(1, 2);
        return true;
    }
    // A column out of range falls back to the first. The choice affects the form of the
    // unsimplified result, not its value.
    const int c = column >= 1 && column <= n ? column : 1;
    MExpression result(0L);
    for (int i = 1; i <= n; ++i) {
        MMatrix minor;
        MExpression minorValue;
        // Recursion ends at the 3 x 3 formula above. An 8 x 8 matrix reaches it 8 * 7 * 6 * 5 * 4
        // = 6720 times, which is why the size is limited.
        if (!getSubMatrix(i, c, minor) || !minor.determinant(minorValue, 1))
            return false;
        // Signs alternate down the column: for the first column they run +, -, +, -.
        const MExpression sign(long((i + c) % 2 == 0 ? 1 : -1));
        result += (sign * a(i, c)) * minorValue;
    }
    out = std::move(result);
    return true;
}

bool MMatrix::hasInverse() const
{
    MExpression d;
    // Also false where determinant gives no result, as for an empty or non-square matrix.
    return determinant(d, 1) && !isZero(d);
}

bool MMatrix::rightAugment(const MMatrix& right, MMatrix& out) const
{
    if (!isValid() || !right.isValid() || m_rows != right.m_rows)
        return false;
    // out must be neither this matrix nor right, since both are still read after its entries are
    // discarded.
    out.setSize(m_rows, m_columns + right.m_columns);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            out.setEntry(row, column, *getEntry(row, column));
        for (int column = 0; column < right.m_columns; ++column)
            out.setEntry(row, m_columns + column, *right.getEntry(row, column));
    }
    return true;
}

MMatrix MMatrix::getEchelonForm(int mode) const
{
    // Twice the width is allowed because getInverse reduces a matrix with an identity attached to
    // its right.
    if (m_rows > maxEliminationSize || m_columns > 2 * maxEliminationSize)
        return MMatrix();
    MMatrix e(*this);
    int p = 0;
    for (int c = 0; c < m_columns && p < m_rows; ++c) {
        int r = p;
        while (r < m_rows && isZero(*e.getEntry(r, c)))
            ++r;
        // No pivot in this column: p stays, and the next column is tried for the same row.
        if (r == m_rows)
            continue;
        if (r > p)
            e.rowSwap(p, r);
        // Rows between p and r need no work: they were zero in this column, and the swap put one
        // more such row at r.
        for (int k = r + 1; k < m_rows; ++k) {
            if (isZero(*e.getEntry(k, c)))
                continue;
            const MExpression pivot = *e.getEntry(p, c);
            const MExpression negated = -*e.getEntry(k, c);
            // Cross-multiplying avoids fractions. With rows [2, 1] and [3, 5] the second becomes 2
            // * [3, 5] - 3 * [2, 1] = [0, 7], and dividing by its common factor 7 then leaves [0,
            // 1].
            e.rowCombine(k, p, pivot, negated, mode);
            const MExpression g = e.rowGCF(k);
            if (!isZero(g) && !isOne(g))
                e.rowDivide(k, g, mode);
        }
        ++p;
    }
    return e;
}

MMatrix MMatrix::getReducedEchelonForm(int mode) const
{
    MMatrix r = getEchelonForm(mode);
    // Going upwards means that a row is already zero in the pivot columns of the rows below, so
    // adding it to those above does not refill them.
    for (int row = r.m_rows - 1; row >= 0; --row) {
        int e = 0;
        while (e < r.m_columns && isZero(*r.getEntry(row, e)))
            ++e;
        if (e == r.m_columns)
            continue;
        for (int i = 0; i < row; ++i) {
            if (!isZero(*r.getEntry(i, e))) {
                const MExpression pivot = *r.getEntry(row, e);
                const MExpression negated = -*r.getEntry(i, e);
                r.rowCombine(i, row, pivot, negated, mode);
            }
        }
        // Division waits until the rows above are cleared. The pivot is copied, as it is itself
        // among the entries being divided.
        r.rowDivide(row, MExpression(*r.getEntry(row, e)), mode);
    }
    return r;
}

bool MMatrix::getInverse(MMatrix& out) const
{
    if (m_rows != m_columns || m_rows > maxEliminationSize)
        return false;
    // The empty matrix counts as its own inverse.
    if (!isValid()) {
        out = MMatrix();
        return true;
    }
    MMatrix augmented;
    rightAugment(identityMatrix(m_rows), augmented);
    // Row operations that turn the left half into the identity turn the attached identity into the
    // inverse.
    const MMatrix r = augmented.getReducedEchelonForm(SIQUOTIENTOFPRODUCTS);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            const MExpression& entry = *r.getEntry(i, j);
            // A singular matrix cannot reach the identity: [1, 2], [2, 4] leaves a second row of
            // zeros on the left, so the diagonal test fails at i = j = 1 and out stays untouched.
            if (i == j ? !isOne(entry) : !isZero(entry))
                return false;
        }
    }
    out.setSize(m_rows, m_columns);
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j)
            out.setEntry(i, j, *r.getEntry(i, j + m_columns));
    return true;
}
