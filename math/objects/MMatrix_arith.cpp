/*
 * Combines matrices entry by entry as expressions: sums, differences, products with a matrix or a
 * single factor, and the identity. multiply, add and subtract check dimensions first, build the
 * result in a local matrix and move it into out last, so a false return leaves out untouched and
 * out may be the same object as a or b. Their results are not passed to simplify, which is a
 * separate step.
 */
#include "math/engine/MExpression.h"
#include "math/objects/MMatrix.h"

namespace {

// A matrix product is built only up to this many entry products; larger ones (typed text allows 100 by 100)
// would only exhaust memory, so they are refused and stay unmultiplied.
constexpr long maxEntryProducts = 20000;

} // namespace

void MMatrix::simplify(int mode)
{
    for (MExpression& entry : m_entries)
        entry.simplifyExpression(mode, nullptr, 0);
}

bool canMultiply(const MMatrix& a, const MMatrix& b)
{
    return a.isValid() && b.isValid() && a.getColumns() == b.getRows();
}

bool multiply(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    // canMultiply comes first because the entries below are dereferenced without a null check. The
    // cast makes the count a long before multiplying: two 27 by 27 matrices need 19683 entry
    // products and pass, two 28 by 28 ones need 21952 and are refused.
    if (!canMultiply(a, b) ||
        static_cast<long>(a.getRows()) * a.getColumns() * b.getColumns() > maxEntryProducts)
        return false;
    MMatrix product(a.getRows(), b.getColumns());
    for (int row = 0; row < a.getRows(); ++row) {
        for (int column = 0; column < b.getColumns(); ++column) {
            MExpression entry = *a.getEntry(row, 0) * *b.getEntry(0, column);
            // With one inner column the entry stays a bare product instead of a sum with a single
            // term. A 2 by 3 times a 3 by 2 matrix gives four sums of three terms each.
            if (a.getColumns() > 1) {
                MExpression sum(ETSUM, new MExpression(std::move(entry)));
                for (int k = 1; k < a.getColumns(); ++k)
                    sum.children.append(new MExpression(*a.getEntry(row, k) * *b.getEntry(k, column)));
                entry = std::move(sum);
            }
            product.setEntry(row, column, entry);
        }
    }
    out = std::move(product);
    return true;
}

bool haveEqualDimensions(const MMatrix& a, const MMatrix& b)
{
    return a.isValid() && b.isValid() && a.getRows() == b.getRows() && a.getColumns() == b.getColumns();
}

namespace {

template <typename Combine>
bool combineEntries(const MMatrix& a, const MMatrix& b, MMatrix& out, Combine combine)
{
    // Compares sizes only, without the isValid test that haveEqualDimensions makes.
    if (a.getRows() != b.getRows() || a.getColumns() != b.getColumns())
        return false;
    MMatrix result(a.getRows(), a.getColumns());
    for (int row = 0; row < a.getRows(); ++row) {
        for (int column = 0; column < a.getColumns(); ++column)
            result.setEntry(row, column, combine(*a.getEntry(row, column), *b.getEntry(row, column)));
    }
    out = std::move(result);
    return true;
}

} // namespace

bool add(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    return combineEntries(a, b, out, [](const MExpression& x, const MExpression& y) { return x + y; });
}

bool subtract(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    return combineEntries(a, b, out, [](const MExpression& x, const MExpression& y) { return x - y; });
}

MMatrix MMatrix::operator*(const MExpression& factor) const
{
    MMatrix product(*this);
    product *= factor;
    return product;
}

MMatrix& MMatrix::operator*=(const MExpression& factor)
{
    for (MExpression& entry : m_entries)
        entry *= factor;
    return *this;
}

MMatrix operator*(const MExpression& factor, const MMatrix& m)
{
    // The copy supplies the dimensions; each entry is then overwritten with factor on the left,
    // where operator*= puts it on the right.
    MMatrix product(m);
    for (int row = 0; row < m.getRows(); ++row) {
        for (int column = 0; column < m.getColumns(); ++column)
            product.setEntry(row, column, factor * *m.getEntry(row, column));
    }
    return product;
}

MMatrix identityMatrix(int n)
{
    MMatrix identity(n, n);
    // Only the diagonal is written; the other entries keep what the constructor gave them.
    for (int i = 0; i < identity.getRows(); ++i)
        identity.setEntry(i, i, MExpression(1L));
    return identity;
}
