/*
 * Checks matrices of expressions: parsing and printing, setters and flags, arithmetic,
 * determinants, row operations, echelon forms, inverses, and the archive record. The algebra is
 * compared with independent arithmetic in plain doubles, for which values turns a matrix into
 * numbers and plainDeterminant works out a reference determinant. Random matrices come from fixed
 * seeds and hold small integers, so products can be compared exactly, while determinants and
 * inverses get a tolerance of 1e-9. Two index bases are in use: getAt, setRow, setColumn,
 * deleteRow and getSubMatrix count from 1, whereas getEntry, setEntry and the row operations count
 * from 0.
 */
#include "math/objects/MMatrix.h"

#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The value of an entry without variables.
double matrixValueOf(const MExpression& e)
{
    double value = 0;
    // An ASSERT macro returns without a value and cannot be used in a function that returns
    // double, so a failure is recorded and the function goes on.
    EXPECT_TRUE(e.asDecimal(value, 'x', 0)) << e.print();
    return value;
}

MExpression simplified(MExpression e)
{
    // The argument is a copy, so a caller can still compare the unsimplified tree afterwards.
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

using Doubles = std::vector<std::vector<double>>;

MMatrix fromInts(const std::vector<std::vector<long>>& rows)
{
    MMatrix m(int(rows.size()), int(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m.setEntry(int(r), int(c), MExpression(rows[r][c]));
    return m;
}

Doubles values(const MMatrix& m)
{
    Doubles d(std::size_t(m.getRows()), std::vector<double>(std::size_t(m.getColumns())));
    for (int r = 0; r < m.getRows(); ++r)
        for (int c = 0; c < m.getColumns(); ++c)
            d[std::size_t(r)][std::size_t(c)] = matrixValueOf(*m.getEntry(r, c));
    return d;
}

// Gaussian elimination with partial pivoting in plain doubles.
double plainDeterminant(Doubles a)
{
    const std::size_t n = a.size();
    double det = 1;
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        // The pivot is the largest value left in the column, so zero means the whole rest is zero.
        // Returning here also avoids a division by zero below.
        if (a[pivot][c] == 0)
            return 0;
        if (pivot != c) {
            // Each row swap changes the sign of the determinant.
            std::swap(a[pivot], a[c]);
            det = -det;
        }
        det *= a[c][c];
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    return det;
}

MMatrix randomMatrix(std::mt19937& random, int rows, int columns)
{
    // The seed fixes the generator's numbers, but the standard leaves the distribution's method
    // open, so another standard library may produce other matrices.
    std::uniform_int_distribution<long> entry(-6, 6);
    MMatrix m(rows, columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m.setEntry(r, c, MExpression(entry(random)));
    return m;
}

} // namespace

TEST(MMatrixText, TypedFormsAndPrint)
{
    struct Row
    {
        const char* name;
        const char* typed;
        int rows;
        int columns;
    };
    // Text that cannot be read as a whole gives a 0 x 0 matrix rather than a partial one. The
    // shortest readable form has five characters, as in [[5]], and a comma inside parentheses
    // belongs to its entry.
    const Row rows[] = {
        {"spaces", "[[1, 2], [3, 4]]", 2, 2},
        {"no spaces", "[[1,2],[3,4]]", 2, 2},
        {"one by one", "[[5]]", 1, 1},
        {"entry with a comma inside parentheses", "[[log(2, x), 1]]", 1, 2},
        {"single brackets", "[1, 2]", 0, 0},
        {"rows of unequal length", "[[1, 2], [3]]", 0, 0},
        {"missing closing bracket", "[[1, 2], [3, 4]", 0, 0},
        {"under five characters", "[[]]", 0, 0},
        {"unreadable entry", "[[1, )(], [3, 4]]", 0, 0},
        {"empty entry", "[[1, ], [3, 4]]", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MMatrix m(row.typed);
        EXPECT_EQ(m.getRows(), row.rows);
        EXPECT_EQ(m.getColumns(), row.columns);
        EXPECT_FALSE(m.isDeterminant() || m.isAugmented());
    }
    EXPECT_TRUE(MMatrix("[[1, 2], [3, 4]]") == MMatrix("[[1,2],[3,4]]"));
    EXPECT_EQ(text(MMatrix("[[1,2],[3,4]]").print()), "[[1, 2], [3, 4]]");
    EXPECT_EQ(text(MMatrix().print()), "[Empty Matrix]");
    MMatrix empty;
    empty.setDeterminant(true);
    EXPECT_EQ(text(empty.print()), "det([Empty Matrix])");
}

TEST(MMatrixText, ConstructionAndSetters)
{
    const MMatrix two(MExpression(1), MExpression(2), MExpression(3), MExpression(4));
    EXPECT_TRUE(two == MMatrix("[[1, 2], [3, 4]]"));
    const MMatrix three(MExpression(1), MExpression(2), MExpression(3), MExpression(4), MExpression(5),
                        MExpression(6), MExpression(7), MExpression(8), MExpression(9));
    // Counting from 1, row 3 and column 1 hold 7. Row 0 and column 4 lie outside and give a null
    // pointer.
    EXPECT_EQ(*three.getAt(3, 1), MExpression(7));
    EXPECT_EQ(three.getAt(0, 1), nullptr);
    EXPECT_EQ(three.getAt(1, 4), nullptr);

    MMatrix m(3, 4);
    EXPECT_EQ(*m.getAt(2, 2), MExpression(0));
    EXPECT_TRUE(m.setRow(2, MExpression(1), MExpression(2), MExpression(3), MExpression(4)));
    // This comes after setRow and overwrites the 4 at the end of row 2 with 8, as the printed
    // result below shows.
    EXPECT_TRUE(m.setColumn(4, MExpression(7), MExpression(8), MExpression(9)));
    // The printed matrix also shows that the refused calls changed no entry.
    EXPECT_FALSE(m.setColumn(1, MExpression(1), MExpression(1), MExpression(1), MExpression(1)))
        << "three rows cannot take four values";
    EXPECT_FALSE(m.setRow(4, MExpression(1), MExpression(1)));
    EXPECT_EQ(text(m.print()), "[[0, 0, 0, 7], [1, 2, 3, 8], [0, 0, 0, 9]]");

    m.setDeterminant(true);
    m.setAugmented(true);
    // One zero dimension empties both, so 0 x 5 becomes 0 x 0. The determinant flag survives this
    // resize, whereas the augmented flag is cleared by the later one to 2 x 2.
    m.setSize(0, 5);
    EXPECT_EQ(m.getRows(), 0);
    EXPECT_EQ(m.getColumns(), 0);
    EXPECT_TRUE(m.isDeterminant());
    m.setAugmented(true);
    m.setSize(2, 2);
    EXPECT_FALSE(m.isAugmented());

    MMatrix flagged("[[1, 2], [3, 4]]");
    flagged.setDeterminant(true);
    flagged.setAugmented(true);
    // A result with a new shape or order starts with both flags clear. For a row number out of
    // range, deleteRow returns a copy that keeps them.
    EXPECT_FALSE(flagged.transpose().isDeterminant() || flagged.transpose().isAugmented());
    EXPECT_FALSE(flagged.deleteRow(1).isDeterminant() || flagged.deleteRow(1).isAugmented());
    EXPECT_TRUE(flagged.deleteRow(0).isAugmented()) << "an unchanged copy keeps its flags";
    EXPECT_TRUE(flagged.deleteRow(3) == flagged);

    // The augmented flag takes no part in equality; the determinant flag does.
    MMatrix plain("[[1, 2], [3, 4]]");
    MMatrix augmented = plain;
    augmented.setAugmented(true);
    EXPECT_TRUE(plain == augmented);
    augmented.setDeterminant(true);
    EXPECT_TRUE(plain != augmented);

    MMatrix self("[[1, 2]]");
    // Going through the reference makes the next line a self-assignment, which must not lose the
    // entries.
    const MMatrix& alias = self;
    self = alias;
    EXPECT_EQ(text(self.print()), "[[1, 2]]");
}

TEST(MMatrixText, Arithmetic)
{
    const MMatrix a("[[1, 2], [3, 4]]");
    const MMatrix b("[[5, 6], [7, 8]]");
    MMatrix out;
    ASSERT_TRUE(subtract(a, b, out));
    EXPECT_EQ(values(out), (Doubles{{-4, -4}, {-4, -4}}));
    // Adding two empty matrices succeeds with an empty result, even though haveEqualDimensions is
    // false for the same pair.
    ASSERT_TRUE(add(MMatrix(), MMatrix(), out));
    EXPECT_FALSE(out.isValid());
    EXPECT_FALSE(subtract(a, MMatrix("[[1, 2]]"), out));
    EXPECT_FALSE(haveEqualDimensions(MMatrix(), MMatrix()));

    MMatrix scaled = a;
    scaled *= MExpression(3);
    EXPECT_EQ(values(scaled), (Doubles{{3, 6}, {9, 12}}));
    // The entry stays on the left of the factor, so the text must match that of 2 * 3 built in
    // this order.
    EXPECT_EQ(text(scaled.getEntry(0, 1)->print()), text((MExpression(2) * MExpression(3)).print()));
    EXPECT_EQ(values(a * MExpression(-1)), (Doubles{{-1, -2}, {-3, -4}}));

    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The inner dimension is 3 in each round, while the result varies from 2 to 4 rows and
        // from 1 to 4 columns.
        const MMatrix x = randomMatrix(random, 2 + round % 3, 3);
        const MMatrix y = randomMatrix(random, 3, 1 + round % 4);
        ASSERT_TRUE(multiply(x, y, out));
        const Doubles dx = values(x), dy = values(y), product = values(out);
        for (std::size_t i = 0; i < dx.size(); ++i)
            for (std::size_t j = 0; j < dy[0].size(); ++j) {
                double expected = 0;
                for (std::size_t k = 0; k < dy.size(); ++k)
                    expected += dx[i][k] * dy[k][j];
                // Entries lie between -6 and 6, so a sum of three products is at most 108 in size
                // and exact in a double.
                EXPECT_EQ(product[i][j], expected);
            }
    }
}

TEST(MMatrixAlgebra, Determinants)
{
    const MMatrix a("[[1, 2], [3, 4]]");
    MExpression det;
    ASSERT_TRUE(a.determinant(det, 1));
    // The expansion runs down column 1 and is left unsimplified: 1 * 4 - 3 * 2. The exact tree
    // comparison fixes the order of the factors, and the next check covers the value -2.
    EXPECT_TRUE(det.treeEqualExact(MExpression(1) * MExpression(4) - MExpression(3) * MExpression(2)));
    EXPECT_EQ(simplified(det), MExpression(-2));

    MExpression untouched(42);
    // A refused determinant must not write to its output, which is why 42 is checked afterwards.
    EXPECT_FALSE(MMatrix("[[1, 2, 3], [4, 5, 6]]").determinant(untouched, 1));
    EXPECT_EQ(untouched, MExpression(42));
    EXPECT_FALSE(MMatrix().determinant(untouched, 1));
    EXPECT_FALSE(MMatrix(9, 9).determinant(untouched, 1)) << "factorial expansion is refused";

    // The determinant 1 * 4 - 2 * 2 is zero, so there is no inverse.
    EXPECT_FALSE(MMatrix("[[1, 2], [2, 4]]").hasInverse());
    EXPECT_TRUE(a.hasInverse());

    std::mt19937 random(3);
    for (int n = 1; n <= 5; ++n) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << n << " x " << n << " round " << round);
            const MMatrix m = randomMatrix(random, n, n);
            const double expected = plainDeterminant(values(m));
            // The range goes one past both ends on purpose: columns 0 and n + 1 must still succeed
            // and give the same value as a valid column.
            for (int column = 0; column <= n + 1; ++column) {
                ASSERT_TRUE(m.determinant(det, column));
                EXPECT_NEAR(matrixValueOf(simplified(det)), expected, 1e-9) << "column " << column;
            }
        }
    }
}

TEST(MMatrixAlgebra, RowOperations)
{
    MMatrix m("[[1, 2, 3], [4, 5, 6]]");
    // An argument of 1 moves the last column to the front, giving 3 1 2. Two calls with 0 then
    // move the first column to the end: 1 2 3, then 2 3 1.
    m.rotateColumns(1);
    EXPECT_EQ(values(m)[0], (std::vector<double>{3, 1, 2}));
    m.rotateColumns(0);
    m.rotateColumns(0);
    EXPECT_EQ(values(m)[0], (std::vector<double>{2, 3, 1}));

    m = MMatrix("[[1, 2], [3, 4], [5, 6]]");
    m.rowSwap(0, 2);
    // Row 3 does not exist, and neither does column -1 below; such calls change nothing.
    m.rowSwap(0, 3);
    m.columnSwap(0, 1);
    m.columnSwap(1, -1);
    EXPECT_EQ(values(m), (Doubles{{6, 5}, {4, 3}, {2, 1}}));
    m.rowMultiply(1, MExpression(2), SIQUOTIENTOFSUMS);
    m.rowDivide(2, MExpression(2), SIQUOTIENTOFSUMS);
    EXPECT_EQ(values(m), (Doubles{{6, 5}, {8, 6}, {1, 0.5}}));
    // Row 0 becomes 1 times itself plus -6 times row 2: 6 - 6 * 1 is 0, and 5 - 6 * 0.5 is 2.
    m.rowCombine(0, 2, MExpression(1), MExpression(-6), 0);
    EXPECT_EQ(values(m)[0], (std::vector<double>{0, 2}));

    struct GcfRow
    {
        const char* name;
        const char* matrix;
        long gcf;
    };
    // Zeros are skipped, and a row of zeros gives 0. In 4, 9, 6 the ends share 2 but the 9 brings
    // the result to 1. A single entry is returned with its sign.
    const GcfRow gcfRows[] = {
        {"6, 9, 0", "[[6, 9, 0]]", 3},
        {"zeros", "[[0, 0]]", 0},
        {"leading zero", "[[0, 4, 10]]", 2},
        {"coprime", "[[4, 9, 6]]", 1},
        {"one column", "[[-8]]", -8},
    };
    for (const GcfRow& row : gcfRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(simplified(MMatrix(row.matrix).rowGCF(0)), MExpression(row.gcf));
    }
    EXPECT_EQ(MMatrix("[[6, 9]]").rowGCF(1), MExpression(0));

    MMatrix minor;
    // Row 2 and column 3 are left out, so the corners 1, 2, 7 and 8 remain.
    ASSERT_TRUE(MMatrix("[[1, 2, 3], [4, 5, 6], [7, 8, 9]]").getSubMatrix(2, 3, minor));
    EXPECT_EQ(values(minor), (Doubles{{1, 2}, {7, 8}}));
    EXPECT_FALSE(MMatrix("[[1, 2]]").getSubMatrix(1, 1, minor));

    MMatrix joined;
    // The rows must match in number. Joining does not set the augmented flag, so a caller that
    // wants it must set it.
    ASSERT_TRUE(MMatrix("[[1], [2]]").rightAugment(identityMatrix(2), joined));
    EXPECT_EQ(values(joined), (Doubles{{1, 1, 0}, {2, 0, 1}}));
    EXPECT_FALSE(joined.isAugmented());
    EXPECT_FALSE(MMatrix("[[1]]").rightAugment(identityMatrix(2), joined));
    EXPECT_FALSE(identityMatrix(0).isValid());
}

TEST(MMatrixAlgebra, EchelonFormsAndInverses)
{
    MMatrix inverse;
    ASSERT_TRUE(MMatrix("[[2, 0], [0, 4]]").getInverse(inverse));
    const MMatrix expected("[[1/2, 0], [0, 1/4]]");
    // Both sides are simplified first, so that 1/2 as typed and 1/2 as computed reach the same
    // form before the comparison.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(simplified(*inverse.getEntry(r, c)), simplified(*expected.getEntry(r, c)));
    MMatrix untouched("[[7]]");
    EXPECT_FALSE(MMatrix("[[1, 2], [2, 4]]").getInverse(untouched));
    EXPECT_FALSE(MMatrix("[[1, 2, 3]]").getInverse(untouched));
    EXPECT_EQ(values(untouched), (Doubles{{7}}));
    EXPECT_FALSE(MMatrix(11, 11).getEchelonForm(0).isValid());

    std::mt19937 random(5);
    int inverted = 0;
    // Sizes run from 2 to 4, and odd rounds add a column, which tests the echelon form on matrices
    // that have no inverse by shape.
    for (int round = 0; round < 24; ++round) {
        const int n = 2 + round % 3;
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " x " << n);
        const MMatrix m = randomMatrix(random, n, n + round % 2);
        const Doubles echelon = values(m.getEchelonForm(SIQUOTIENTOFSUMS));
        // Below each row's first non-zero entry, the column is zero.
        int lastPivot = -1;
        for (const std::vector<double>& row : echelon) {
            int pivot = 0;
            while (pivot < int(row.size()) && row[std::size_t(pivot)] == 0)
                ++pivot;
            // A row of zeros moves lastPivot past the last column, so a non-zero row after it
            // fails the check. This forces zero rows to the bottom, while several in a row are
            // allowed.
            if (pivot == int(row.size()))
                lastPivot = int(row.size());
            else
                EXPECT_GT(pivot, lastPivot);
            lastPivot = std::max(lastPivot, pivot);
        }
        // The order of the two tests matters, since getInverse is then asked only for square
        // matrices. If it refuses a square one, the reference determinant has to be zero.
        if (m.getRows() != m.getColumns() || !m.getInverse(inverse)) {
            if (m.getRows() == m.getColumns())
                EXPECT_NEAR(plainDeterminant(values(m)), 0, 1e-9);
            continue;
        }
        ++inverted;
        MMatrix product;
        // A true inverse must give the identity matrix when multiplied by the original.
        ASSERT_TRUE(multiply(m, inverse, product));
        const Doubles identity = values(product);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                EXPECT_NEAR(identity[std::size_t(i)][std::size_t(j)], i == j ? 1 : 0, 1e-9);
    }
    // Without this check the test could pass with no inverse ever multiplied out.
    EXPECT_GT(inverted, 0);
}

TEST(MMatrixRecord, VersionsAndRoundTrip)
{
    MMatrix m("[[1, x], [y^2, 4], [5, 6]]");
    m.setDeterminant(true);
    m.setAugmented(true);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { m.Serialize(ar); });
    // The first four integers are version 2, three rows, two columns and the determinant flag,
    // each with the low byte first.
    EXPECT_EQ(bytes.left(16), hexBytes("02000000 03000000 02000000 01000000"));
    MMatrix back;
    loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back == m);
    // Equality leaves the augmented flag out, so it needs its own check after loading.
    EXPECT_TRUE(back.isAugmented());
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    // A version-1 record has no keyed record and leaves the augmented flag clear.
    MMatrix one("[[3]]");
    QByteArray old = storeBytes([&](CArchive& ar) {
        ar << 1u << 1u << 1u << 0u;
        ar << *one.getEntry(0, 0);
    });
    // Setting the flag beforehand shows that the load clears it, rather than just leaving it
    // alone. The target also still holds the 3 x 2 matrix, which has to be replaced.
    back.setAugmented(true);
    loadBytes(old, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back == one);
    EXPECT_FALSE(back.isAugmented());

    const QByteArray future = storeBytes([](CArchive& ar) { ar << 3u << 1u << 1u << 0u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);

    // A non-positive count reads as an empty matrix without entries.
    const QByteArray negative = storeBytes([](CArchive& ar) {
        // Read as a signed 32-bit count, 0xFFFFFFFF is -1, so the three columns lead to no entries
        // being read.
        ar << 1u << 0xFFFFFFFFu << 3u << 0u;
    });
    EXPECT_EQ(loadBytes(negative, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_FALSE(back.isValid());
}
