#pragma once

#include "ExpressionShape.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A term whose coefficient is the fraction p/q (typed "p/q" is a quotient node).
inline MExpression fraction(long p, long q)
{
    return MExpression(MTerm(MNumber(p, q, 0, 0)));
}

// One row of an in-place rewrite: the tree, the flag the rewrite returns and the shape it leaves.
struct RewriteRow
{
    const char* name;
    MExpression e;
    bool result;
    const char* shape;
};

// Runs the rewrite on a copy of each row's tree.
template <typename Rewrite>
void expectRewrites(std::initializer_list<RewriteRow> rows, Rewrite rewrite)
{
    for (const RewriteRow& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.e);
        EXPECT_EQ(static_cast<bool>(rewrite(e)), row.result);
        EXPECT_EQ(shape(e), row.shape);
    }
}
