#include "FactoringTestSupport.h"

#include <gtest/gtest.h>

// Sums through factor, the whole pipeline: which of its methods a sum reaches depends on cheap tests of
// its shape (how many summands, how many letters), and each row is a sum that one of them must still take.
TEST(MFactorSumPipeline, SumsReachTheirMethods)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* factored;
    };
    const Row rows[] = {
        {"difference of squares in two letters", "4x^2-9y^2", "(2x - 3y) (2x + 3y)"},
        {"sum of cubes in two letters", "x^3+8y^3", "(x + 2y) (xx - 2xy + 4yy)"},
        {"square of a binomial in two letters", "x^2+2x*y+y^2", "(x + y) (x + y)"},
        {"decimal quartic of three terms", "0.5x^4-2.5x^2+2", "0.5 (x - 1) (x - 2) (x + 1) (x + 2)"},
        {"decimal quintic of six terms in one letter", "0.5x^5-0.5x^4-2.5x^3+2.5x^2+2x-2",
         "0.5 ((x - 1) ^ 2) (x - 2) (x + 1) (x + 2)"},
        {"quartic times pi", "x^4*pi-5x^2*pi+4pi", "PI (x - 2) (x + 2) (x - 1) (x + 1)"},
        {"grouping of four terms", "a*x+a*y+b*x+b*y", "(x + y) (a + b)"},
        {"grouping of six terms", "2a*x+2a*y+b*x+b*y+c*x+c*y", "(2a + b + c) (x + y)"},
        {"common binomial of two letters", "x^3*y-x*y+x^2-1", "(x - 1) (x + 1) (xy + 1)"},
        {"common factor beside an absolute value", "x*abs(y)+x", "x (|y| + 1)"},
        {"nothing to factor", "x*abs(y)+z^2+1", "(x * |y|) + zz + 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = typed(row.text);
        const MExpression before(e);
        e.factor(nullptr);
        EXPECT_EQ(printed(e), row.factored);
        EXPECT_TRUE(sameValues(before, e));
    }
}

// The factor list takes the parts of the factored node apart: powers to small integers as copies of their
// base, quotients by their numerator, each part factored on its own.
TEST(MFactorSumPipeline, FactorListsOfNestedParts)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* factors;
    };
    const Row rows[] = {
        {"square of a sum with a common factor", "(2x+2)^2*(x+3)", "[4][x + 1][x + 1][x + 3]"},
        {"quotient of a difference of squares", "(4x^2-4)/(x+5)", "[4][x - 1][x + 1]"},
        {"powers of factorable sums", "3*(x^2-1)^2*(y+1)^3",
         "[3][x - 1][x + 1][x - 1][x + 1][y + 1][y + 1][y + 1]"},
        {"a root stays whole", "(x+1)^(1/2)*(x-1)", "[root(2, (x + 1))][x - 1]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MChildList list = typed(row.text).getFactorList();
        std::string factors;
        for (int i = 0; i < list.count(); ++i)
            factors += "[" + printed(*list[i]) + "]";
        list.deleteAll();
        EXPECT_EQ(factors, row.factors);
    }
}
