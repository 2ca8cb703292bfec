/*
 * Checks that two summands are rewritten as their common factor times the sum of what remains, or
 * refused with the output untouched.
 */
#include "FactoringTestSupport.h"

#include <gtest/gtest.h>

TEST(MExpressionGrouping, TwoPartsWithACommonFactor)
{
    struct Row
    {
        const char* name;
        const char* a;
        const char* b;
        bool grouped;
        const char* shape;
    };
    // In 2xy+4x the common factor is 2x, which leaves y and 2.
    const Row rows[] = {
        {"letter in common", "xy", "x", true, "product(x,sum(y,1))"},
        {"number and letter in common", "2xy", "4x", true, "product(2x,sum(y,2))"},
        {"sum in common", "x*(y+1)", "2*(y+1)", true, "product(sum(y,1),sum(x,2))"},
        {"nothing in common", "x", "y", false, nullptr},
        {"a part equal to 1", "1", "xy", false, nullptr},
    };
    // The call works on its arguments, so one empty object serves every row.
    MExpression unused;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression a = typed(row.a);
        MExpression b = typed(row.b);
        // The preset 5 reveals any write to the output on refusal.
        MExpression out(5L);
        EXPECT_EQ(unused.tryGrouping(a, b, out), row.grouped);
        if (row.grouped) {
            EXPECT_EQ(shape(out), row.shape);
            EXPECT_TRUE(sameValues(a + b, out));
        } else {
            EXPECT_EQ(shape(out), "5");
        }
    }
}
