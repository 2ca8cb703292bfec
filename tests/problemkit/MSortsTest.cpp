/*
 * Exercises the in-place sorts, the index sort and the small sign, parity and cyclic helpers over
 * several value types. Plain values, characters and strings are put in ascending order through
 * reference arguments. Expression sorts also return whether they could order their arguments, and
 * leave them alone if not. The floating-point cases fix where a tiny difference counts as a tie or
 * as zero, which an exact comparison would change.
 */
#include "problemkit/MSorts.h"

#include "core/CString.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

// Every arrangement of three and four values, ties included, ends ascending.
TEST(MSorts, SmallSortsOrderEveryArrangement)
{
    const std::vector<std::array<int, 4>> inputs = {
        {1, 2, 3, 4}, {1, 1, 2, 2}, {2, 2, 2, 1}, {1, 1, 1, 1}, {4, 3, 2, 1}};
    for (std::array<int, 4> values : inputs) {
        // next_permutation climbs from the current arrangement to the last one, so starting
        // anywhere but in ascending order would skip some. Ties shorten the walk: {1, 1, 2, 2} has
        // 6 arrangements, not 24.
        std::sort(values.begin(), values.end());
        do {
            int a = values[0], b = values[1], c = values[2];
            sort(a, b, c);
            std::array<int, 3> three = {values[0], values[1], values[2]};
            std::sort(three.begin(), three.end());
            ASSERT_EQ((std::array<int, 3>{a, b, c}), three);
            long w = values[0], x = values[1], y = values[2], z = values[3];
            sort(w, x, y, z);
            std::array<int, 4> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ((std::array<long, 4>{w, x, y, z}),
                      (std::array<long, 4>{sorted[0], sorted[1], sorted[2], sorted[3]}));
            double p = values[3], q = values[1], r = values[0];
            sort(p, q, r);
            ASSERT_TRUE(p <= q && q <= r);
        } while (std::next_permutation(values.begin(), values.end()));
    }
}

TEST(MSorts, CharactersAndStrings)
{
    char high = static_cast<char>(200), letter = 'A';
    sort(letter, high);
    // Where char is signed, 200 is held as -56 and so sorts before 'A', which is 65. The cast is
    // needed because -56 would not compare equal to 200.
    EXPECT_EQ(static_cast<unsigned char>(letter), 200);
    EXPECT_EQ(high, 'A');

    CString text("CbA");
    text += static_cast<char>(200);
    sort(text);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 200);
    // Characters are ordered by code, so capitals come before small letters: A, C, b.
    EXPECT_EQ(text.Mid(1), CString("ACb"));

    struct Row
    {
        const char* name;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
    };
    const Row rows[] = {{"reversed", "pear", "fig", "date", "apple"},
                        {"nearly sorted", "date", "apple", "fig", "pear"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString a(row.a), b(row.b), c(row.c), d(row.d);
        sort(a, b, c, d);
        EXPECT_EQ(a, CString("apple"));
        EXPECT_EQ(b, CString("date"));
        EXPECT_EQ(c, CString("fig"));
        EXPECT_EQ(d, CString("pear"));
    }
}

TEST(MSorts, ExpressionSorts)
{
    MExpression two(2), five(5), x("x");
    // The sort of two expressions puts the larger first, whereas the sort of three further down
    // ends ascending.
    EXPECT_TRUE(sort(two, five));
    EXPECT_EQ(two, MExpression(5));
    EXPECT_EQ(five, MExpression(2));
    MExpression nine(9);
    // A variable can't be ranked against a number, so the call reports false and both arguments
    // keep their places.
    EXPECT_FALSE(sort(nine, x));
    EXPECT_EQ(nine, MExpression(9));
    EXPECT_EQ(x, MExpression("x"));

    // Fractions and decimals are compared by value: -3, then 0.25, then 1/2.
    MExpression a("1/2"), b(-3), c("0.25");
    EXPECT_TRUE(sort(a, b, c));
    EXPECT_EQ(a, MExpression(-3));
    EXPECT_EQ(b, MExpression("0.25"));
    EXPECT_EQ(c, MExpression("1/2"));
    MExpression d(4), e("y"), f(1);
    // One variable among three stops the whole sort; 4 stays first although 1 is smaller.
    EXPECT_FALSE(sort(d, e, f));
    EXPECT_EQ(d, MExpression(4));
}

TEST(MSorts, SortedIndicesKeepTiesInIndexOrder)
{
    long values[] = {5, 3, 5, 1};
    int indices[4] = {-1, -1, -1, -1};
    getSortedIndices(indices, values, 4);
    // The smallest value, 1, is at index 3, then 3 at index 1; the two fives follow as 0, 2, in
    // index order.
    EXPECT_EQ((std::array<int, 4>{indices[0], indices[1], indices[2], indices[3]}),
              (std::array<int, 4>{3, 1, 0, 2}));

    long many[] = {2, 2, 2, 2, 2, 1, 1, 1};
    int manyIndices[8];
    getSortedIndices(manyIndices, many, 8);
    EXPECT_EQ((std::vector<int>(manyIndices, manyIndices + 8)), (std::vector<int>{5, 6, 7, 0, 1, 2, 3, 4}));

    // In doubles 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would put index 1
    // first. The expected order treats them as a tie.
    double close[] = {0.1 + 0.2, 0.3};
    int closeIndices[2];
    getSortedIndices(closeIndices, close, 2);
    EXPECT_EQ(closeIndices[0], 0);
    EXPECT_EQ(closeIndices[1], 1);

    int untouched = 7;
    getSortedIndices(&untouched, values, 0);
    EXPECT_EQ(untouched, 7);
}

TEST(MSorts, SortednessCyclesSignsParities)
{
    int flat[] = {3, 3, 2}, wavy[] = {1, 3, 2}, one[] = {9};
    // Either direction counts as sorted here: {3, 3, 2} passes by descending, while {1, 3, 2}
    // turns and fails.
    EXPECT_TRUE(isSorted(flat, 3));
    EXPECT_FALSE(isSorted(wavy, 3));
    EXPECT_TRUE(isSorted(one, 1));
    EXPECT_TRUE(isSortedDescending(flat, 3));
    EXPECT_FALSE(isSortedAscending(flat, 3));

    struct Row
    {
        int a, b, n, expected;
    };
    // A sum of 0 with n = 5 wraps to 5, not 0, as positions counted from 1 need, and -11 wraps to
    // 4. In the last row the plain int sum would overflow; 2147483648 leaves 2 when divided by 7.
    const Row rows[] = {{1, -1, 5, 5}, {5, 1, 5, 1},   {3, 7, 4, 2},
                        {2, 0, 1, 0},  {1, -12, 5, 4}, {2147483647, 1, 7, 2}};
    for (const Row& row : rows)
        EXPECT_EQ(modAdd(row.a, row.b, row.n), row.expected) << row.a << " " << row.b << " " << row.n;

    EXPECT_EQ(sign(1e-14), 0);
    EXPECT_EQ(sign(-2.0), -1);
    EXPECT_EQ(sign(-7L), -1);
    EXPECT_TRUE(haveSameSign(0.0, 1e-15));
    // sign gives 0 for the larger 1e-14, yet 1e-15 must match 3.0 here, so comparing two sign
    // results is no substitute for this function.
    EXPECT_TRUE(haveSameSign(1e-15, 3.0));
    EXPECT_FALSE(haveSameSign(0L, -2L));
    EXPECT_FALSE(haveSameSign(0, -2));
    EXPECT_TRUE(haveSameSign(-1, -2));
    EXPECT_TRUE(haveSameSign(0L, 0L));
    EXPECT_TRUE(haveSameSign(MExpression(-2), MExpression("-1/3")));
    EXPECT_FALSE(haveSameSign(MExpression(2), MExpression("x")));
    // In C++ -3 % 2 is -1 and 5 % 2 is 1, so comparing raw remainders would wrongly tell these two
    // odd numbers apart.
    EXPECT_TRUE(paritiesMatch(-3, 5));
    EXPECT_FALSE(paritiesMatch(2L, 7L));
}
