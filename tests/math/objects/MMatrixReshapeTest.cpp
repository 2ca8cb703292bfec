/*
 * Transposes a 2 by 3 matrix and deletes rows and columns from it, checking that each call returns
 * a new matrix with the right entries. Deletion counts rows and columns from 1, while getEntry
 * counts from 0.
 */
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

namespace {

// 0 1 2
// 3 4 5
MMatrix twoByThree()
{
    MMatrix m(2, 3);
    for (int i = 0; i < 6; ++i)
        m.setEntry(i / 3, i % 3, MExpression(i));
    return m;
}

} // namespace

TEST(MMatrixReshape, TransposeAndDeletions)
{
    const MMatrix m = twoByThree();
    const MMatrix t = m.transpose();
    ASSERT_EQ(t.getRows(), 3);
    ASSERT_EQ(t.getColumns(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(*t.getEntry(c, r), *m.getEntry(r, c));
    EXPECT_EQ(t.transpose(), m);

    const MMatrix noFirstRow = m.deleteRow(1);
    ASSERT_EQ(noFirstRow.getRows(), 1);
    EXPECT_EQ(*noFirstRow.getEntry(0, 2), MExpression(5));
    const MMatrix noMiddle = m.deleteColumn(2);
    ASSERT_EQ(noMiddle.getColumns(), 2);
    EXPECT_EQ(*noMiddle.getEntry(1, 1), MExpression(5));
    EXPECT_EQ(*noMiddle.getEntry(0, 0), MExpression(0));

    // Only columns 1 to 3 exist, so these numbers must return an equal matrix.
    for (int outside : {0, -1, 4})
        EXPECT_EQ(m.deleteColumn(outside), m);
    EXPECT_EQ(m.deleteRow(3), m);
    // Deleting the last remaining row leaves nothing, which counts as invalid.
    EXPECT_FALSE(m.deleteRow(1).deleteRow(1).isValid());
    EXPECT_FALSE(MMatrix().transpose().isValid());
}
