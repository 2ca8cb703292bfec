/*
 * Exercises the helpers that build random matrices, altered copies of a matrix, complex numbers,
 * proper fractions and mixed numbers. Random results are checked over many seeds by the properties
 * they must keep, such as range, shape or lowest terms, while some tests also collect what was
 * seen to show that the whole spread is reached. Cases with a single possible result are compared
 * directly.
 */
#include "problemkit/MMatrixKit.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/objects/MMatrix.h"

#include "KitDraws.h"
#include "KitValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

TEST(MMatrixKit, RandomMatrices)
{
    // A row or column count of zero or less gives an invalid matrix, so callers can test isValid()
    // before reading entries.
    EXPECT_FALSE(getRandomMatrix(0, 3, 5, 3).isValid());
    EXPECT_FALSE(getRandomMatrix(2, -1, MExpression("x"), 5, 3, 50).isValid());
    std::set<long> numbers;
    bool sawVariable = false;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        vnSrand(seed);
        const MMatrix numeric = getRandomMatrix(2, 3, 5, 3);
        ASSERT_EQ(numeric.getRows(), 2);
        ASSERT_EQ(numeric.getColumns(), 3);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                // The entry must be whole before the cast below, which would otherwise hide a
                // fraction: 4.5 would be stored as 4.
                const double v = valueOf(*numeric.getEntry(r, c));
                ASSERT_EQ(v, std::trunc(v));
                ASSERT_LE(std::fabs(v), 5);
                numbers.insert(static_cast<long>(v));
            }
        const MExpression one(1);
        const MMatrix ones = getRandomMatrix(3, 3, one, one, one, 4, 3, 100);
        // With the constant 1 passed in all three expression places no entry may hold a variable,
        // even at the last argument of 100.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(ones.getEntry(r, c)->countVars(1, 1), 0);
        const MExpression x("x");
        const MMatrix withX = getRandomMatrix(3, 3, x, 4, 3, 30);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                // Entries may be plain numbers or contain x, but no other variable. The flag
                // records that x turned up at least once, as the per-entry check would also pass
                // on purely numeric matrices.
                const MExpression& entry = *withX.getEntry(r, c);
                sawVariable = sawVariable || entry.countVars(1, 1) > 0;
                ASSERT_FALSE(entry.countVars(1, 1) > 0 && entry.getVars(1, 0) != CString("x"));
            }
    }
    // Whole numbers from -5 to 5 make 11 values. The 100 matrices give 600 entries, enough for
    // both ends and zero to appear.
    EXPECT_EQ(numbers.size(), 11u);
    EXPECT_TRUE(sawVariable);
}

TEST(MMatrixKit, AlteredCopies)
{
    // A single entry has no second row or column to swap with and none to spare, so with both
    // changes switched on the copy equals the original.
    MMatrix single(1, 1);
    single.setEntry(0, 0, MExpression(7));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vnSrand(seed);
        EXPECT_EQ(randomlyAlterMatrix(single, 0, 1, 0, 1), single);
    }

    MMatrix grid(3, 3);
    // Fills row by row with 1 to 9, so the entry at index i is i + 1 and a moved entry can be told
    // by its value.
    for (int i = 0; i < 9; ++i)
        grid.setEntry(i / 3, i % 3, MExpression(i + 1));
    std::set<std::pair<int, int>> shapes;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        const MMatrix swapped = randomlyAlterMatrix(grid, 0, 1, 0, 0);
        std::multiset<long> entries;
        int moved = 0;
        for (int i = 0; i < 9; ++i) {
            const long v = std::lround(valueOf(*swapped.getEntry(i / 3, i % 3)));
            entries.insert(v);
            moved += v != i + 1;
        }
        // Comparing as a multiset ignores position: the swap may move entries but not lose, repeat
        // or change one.
        ASSERT_EQ(entries, (std::multiset<long>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // Swapping two rows or two columns of a 3 by 3 grid moves 2 * 3 = 6 entries, so more than
        // 6 would mean more than one swap.
        ASSERT_LE(moved, 6);
        MMatrix square(2, 2);
        for (int i = 0; i < 4; ++i)
            square.setEntry(i / 2, i % 2, MExpression(i));
        const MMatrix smaller = randomlyAlterMatrix(square, 0, 0, 0, 1);
        shapes.insert({smaller.getRows(), smaller.getColumns()});
    }
    // A 2 by 2 matrix can lose a row, a column or both. The set shows that each outcome occurs and
    // that no copy keeps its full size.
    EXPECT_EQ(shapes, (std::set<std::pair<int, int>>{{1, 2}, {2, 1}, {1, 1}}));

    MMatrix wide(2, 3);
    for (int i = 0; i < 6; ++i)
        wide.setEntry(i / 3, i % 3, MExpression(i));
    const MMatrix turned = randomlyAlterMatrix(wide, 0, 0, 1, 0);
    EXPECT_EQ(turned.getRows(), 3);
    EXPECT_EQ(turned.getColumns(), 2);
    // Transposing swaps the indexes: 5 sat at row 1, column 2 and is now at row 2, column 1, and 1
    // went from (0, 1) to (1, 0).
    EXPECT_EQ(*turned.getEntry(2, 1), MExpression(5));
    EXPECT_EQ(*turned.getEntry(1, 0), MExpression(1));
}

TEST(MMatrixKit, ComplexNumbers)
{
    EXPECT_EQ(formatComplexNumber(3, -2, 600), MExpression("3-2i"));
    EXPECT_EQ(formatComplexNumber(MExpression(4), MExpression("1/2"), 600), MExpression("4+(1/2)i"));
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        // With 0 as the second argument the real part is left out, giving one imaginary term; with
        // 1 there are two terms, so neither part may come out as zero.
        const MExpression pure = getRandomComplexNumber(5, 0, 1, 600);
        ASSERT_TRUE(pure.isImaginary());
        ASSERT_EQ(pure.getNumTerms(), 1);
        const MExpression both = getRandomComplexNumber(5, 1, 1, 600);
        ASSERT_EQ(both.getNumTerms(), 2);
    }
    EXPECT_EQ(addParenIfImaginary(MExpression(3)), MExpression(3));
    const MExpression bracketed = addParenIfImaginary(MExpression("2i"));
    // Brackets change the type but not the value, so the result still equals 2i while its type
    // tells it from the bare expression.
    EXPECT_EQ(bracketed.getType(), ETTERM);
    EXPECT_EQ(bracketed, MExpression("2i"));
    EXPECT_EQ(addParenIfImaginary(MExpression("3+2i")).getType(), ETPRODUCT);
}

TEST(MMatrixKit, ProperFractionsAndMixedNumbers)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        const MExpression f = createProperFraction(8, 1, 0, 0.5);
        ASSERT_EQ(f.getType(), ETQUOTIENT);
        long numerator = 0, denominator = 0;
        ASSERT_TRUE(f.getChild(0)->getCoefficient(numerator));
        ASSERT_TRUE(f.getChild(1)->getCoefficient(denominator));
        ASSERT_LE(denominator, 8);
        // Lowest terms are required: 4/8 would have to come as 1/2.
        ASSERT_EQ(GCF(numerator, denominator), 1);
        ASSERT_GE(double(numerator) / denominator, 0.5);
        ASSERT_LT(numerator, denominator);
        // A negative limit gives a negative fraction.
        ASSERT_LT(valueOf(createProperFraction(-6, 0, 100, 0)), 0);
    }
    // No proper fraction has a denominator of 1, and the result for that limit is 1/2.
    EXPECT_NEAR(valueOf(createProperFraction(1, 0, 0, 0)), 0.5, 1e-12);
    // Beyond the largest reachable value the largest fraction comes at once.
    EXPECT_NEAR(valueOf(createProperFraction(8, 1, 0, 0.95)), 7.0 / 8, 1e-12);
    // With denominators up to 2 the one positive proper fraction is 1/2, so it is returned
    // although 0.75 was asked for.
    EXPECT_NEAR(valueOf(createProperFraction(2, 1, 0, 0.75)), 0.5, 1e-12);

    const MExpression sevenHalves = MExpression(7) / MExpression(2);
    // The call rewrites its argument in place, so each setting needs its own copy of 7/2.
    MExpression mixed = sevenHalves, kept = sevenHalves;
    changeToMixedNumberIfNeeded(mixed, 4);
    changeToMixedNumberIfNeeded(kept, 505);
    MExpression expected;
    // The expected type comes from the expression's own conversion, so the test need not name the
    // type used for mixed numbers.
    ASSERT_TRUE(sevenHalves.changeToMixedNumber(expected));
    EXPECT_EQ(mixed.getType(), expected.getType());
    EXPECT_NE(kept.getType(), expected.getType());
    EXPECT_EQ(kept.getType(), ETQUOTIENT);
    EXPECT_NEAR(valueOf(mixed), 3.5, 1e-12);
}
