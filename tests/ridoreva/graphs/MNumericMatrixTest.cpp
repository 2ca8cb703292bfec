// The numeric matrix: products, transposes and inverses against hand-worked and recomputed values.

#include "ridoreva/graphs/MNumericMatrix.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

namespace {

// Rows go through addRow, whose result is ignored here. A row of another length would be refused
// silently, so the lists passed in must be equally long.
MNumericMatrix matrix(std::initializer_list<QList<double>> rows)
{
    MNumericMatrix m;
    for (const QList<double>& row : rows)
        m.addRow(row);
    return m;
}

} // namespace

TEST(MNumericMatrix, InversesOfWorkedExamples)
{
    EXPECT_EQ(matrix({{2, 0}, {0, 4}}).inverse(), matrix({{0.5, 0}, {0, 0.25}}));
    // A row exchange is needed for the first pivot.
    EXPECT_EQ(matrix({{0, 1}, {1, 0}}).inverse(), matrix({{0, 1}, {1, 0}}));
    EXPECT_EQ(matrix({{4}}).inverse(), matrix({{0.25}}));
    // The determinant is -1, so the inverse has whole entries. The first row of the matrix times
    // the inverse gives 0 - 2 + 3 = 1, 0 + 1 - 1 = 0 and 2 + 3 - 5 = 0.
    EXPECT_EQ(matrix({{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}).inverse(),
              matrix({{0, 0, 1}, {-2, 1, 3}, {3, -1, -5}}));
    struct Row
    {
        const char* name;
        MNumericMatrix m;
    };
    // An empty result is how inverse() reports failure. The 1e-14 diagonal has an inverse on
    // paper, but pivots this small must count as zero.
    const Row singular[] = {
        {"dependent rows", matrix({{1, 2}, {2, 4}})},
        {"zero", matrix({{0}})},
        {"not square", matrix({{1, 2, 3}, {4, 5, 6}})},
        {"tiny pivots", matrix({{1e-14, 0}, {0, 1e-14}})},
        {"empty", MNumericMatrix()},
    };
    for (const Row& row : singular) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.m.inverse().isEmpty());
    }
}

TEST(MNumericMatrix, RandomMatricesTimesTheirInversesAreTheIdentity)
{
    vnSrand(7);
    int inverted = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int n = getRandom(2, 6, 0);
        MNumericMatrix m(n, n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                m.at(i, j) = getRandom(-9, 9, 0);
        }
        const MNumericMatrix inverse = m.inverse();
        // Singular draws come back empty and are skipped. The final count of inverted matrices
        // keeps the test from passing on skips alone.
        if (inverse.isEmpty())
            continue;
        ++inverted;
        EXPECT_TRUE((m * inverse).isIdentity()) << trial;
        EXPECT_TRUE((inverse * m).isIdentity()) << trial;
    }
    EXPECT_GT(inverted, 250);
}

TEST(MNumericMatrix, ShapesRowsAndIndicesOutside)
{
    MNumericMatrix m;
    EXPECT_TRUE(m.addRow(1, 2));
    // The first row fixed the width at two, so a single value is refused and the row count stays
    // 1.
    EXPECT_FALSE(m.addRow(3));
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_TRUE(m.addRow(3, 4));
    EXPECT_EQ(m.transpose(), matrix({{1, 3}, {2, 4}}));

    const MNumericMatrix wide = matrix({{1, 2, 3}, {4, 5, 6}});
    EXPECT_TRUE((wide * wide).isEmpty());
    EXPECT_EQ(wide * matrix({{1}, {0}, {-1}}), matrix({{-2}, {-2}}));

    // Outside the matrix: reads give 0, writes go nowhere, swaps do nothing.
    EXPECT_EQ(m.at(5, 0), 0);
    m.at(-1, 3) = 42;
    EXPECT_EQ(m.at(-1, 3), 0);
    m.swapRows(0, 9);
    EXPECT_EQ(m, matrix({{1, 2}, {3, 4}}));
    MNumericMatrix::MRow row(1, 2, 3);
    row[7] = 5;
    // Adds 2 * (1, 1) to (1, 2, 3): the first two entries become 3 and 4, while the third has no
    // partner and stays 3. The negative last argument must not disturb this.
    row.addMultipleOf(2, MNumericMatrix::MRow(1, 1), -4);
    EXPECT_EQ(row, MNumericMatrix::MRow(3, 4, 3));

    // Setting the size drops the old entries even though the matrix was already 2 by 2.
    m.setSize(2, 2);
    EXPECT_EQ(m, MNumericMatrix(2, 2));
    EXPECT_TRUE(MNumericMatrix().transpose().isEmpty());
}

TEST(MNumericMatrix, PrintsAsExactNumbers)
{
    const MMatrix printed = matrix({{1.5, 2}}).toMMatrix();
    MMatrix copy(printed);
    // getAt counts from 1, so (2, 1) lies below the single row and gives null.
    ASSERT_NE(copy.getAt(1, 1), nullptr);
    EXPECT_TRUE(copy.getAt(1, 1)->isRealDecimal());
    EXPECT_TRUE(copy.getAt(1, 2)->isInteger());
    EXPECT_EQ(copy.getAt(2, 1), nullptr);

    MNumericMatrix empty;
    const MTextSize invalid = empty.getSize();
    EXPECT_GT(invalid.width(), 0);
    MNumericMatrix filled = matrix({{1, 2}, {3, 4}});
    EXPECT_GT(filled.getSize().height(), invalid.height());
}
