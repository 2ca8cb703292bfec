/*
 * Runs whole expressions through factor and getFactorList and checks MFactoringMemo, the static
 * store in which factoring steps keep their results. Factored expressions are compared as printed
 * text, and by value against the input. A memo entry is found by the step, the input tree and the
 * options before the step, and it brings back the result with the options after it. The memo
 * outlives the expressions, so the memo tests clear it before they use it and when they finish.
 */
#include "FactoringTestSupport.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/sums/MFactoringMemo.h"
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

#include <functional>

// Sums through factor, the whole pipeline: which of its methods a sum reaches depends on cheap tests of
// its shape (how many summands, how many letters), and each row is a sum that one of them must still take.
TEST(MFactorSumPipeline, SumsReachTheirMethods)
{
    struct Row
    {
        const char* name;
        const char* text;
        // Powers print as repeated letters: xx is x^2.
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
        // factor rewrites e in place; the copy keeps the typed sum for the comparison of values.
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
    // (2x+2)^2 shows how number and sum come apart: 2x + 2 is 2 (x + 1), so the square gives the
    // number 4 and x + 1 twice.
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
        // The text is complete before the list's elements are deleted, so the comparison needs
        // nothing from them.
        list.deleteAll();
        EXPECT_EQ(factors, row.factors);
    }
}

namespace {

using MemoStep = MFactoringMemo::Step;

// Tells whether the memo has an entry, dropping the result itself. Null options look for a step
// that was kept without options.
bool memoHas(MemoStep step, const MExpression& input, MSimplificationOptions* options = nullptr)
{
    const MExpression* result = nullptr;
    return MFactoringMemo::find(step, input, options, result);
}

} // namespace

// Only an input identical in every stored detail finds a kept result: equal values in another form, another
// status or other output options are worked afresh, since the steps read those details.
TEST(MFactoringMemo, KeepsIdenticalInputsApartFromLookalikes)
{
    struct Row
    {
        const char* name;
        std::function<void(MExpression&)> change;
        bool found;
    };
    const Row rows[] = {
        {"an identical copy", [](MExpression&) {}, true},
        {"another node status", [](MExpression& e) { e.status = ESSIMPLIFIED; }, false},
        {"another multiplication sign", [](MExpression& e) { e.multiplicationSign = MSCROSS; }, false},
        {"a summand's status", [](MExpression& e) { e.children[1]->status = ESFACTORED; }, false},
        {"an equal coefficient stored as a fraction",
         [](MExpression& e) { e.children[0]->term.setCoef(MNumber(2L, 2L, 0, 0)); }, false},
        {"a term in its other state",
         [](MExpression& e) {
             // Setting the coefficient to its own value is done for its effect on the simplified
             // state, not on the number.
             MTerm& t = e.children[2]->term;
             if (t.isSimplified())
                 t.setCoef(t.getCoef());
             else
                 t.simplify(SIMINIMIZE);
         },
         false},
        {"summands in another order", [](MExpression& e) { e.children.promoteToHead(3); }, false},
        {"a measured size kept on a summand",
         [](MExpression& e) {
             // Even a cached text size, which has no bearing on the algebra, makes the input a
             // different one.
             e.children[1]->sizeValid = 1;
             e.children[1]->cachedSize = MTextSize(300, 200, 50);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The memo is shared by all rows, so an entry left from the row before could answer this
        // row's lookup.
        MFactoringMemo::clear();
        const MExpression kept = typed("ax+ay+bx+by");
        // The changes above write to children[i]->term and move child 3, so the sum has to consist
        // of plain terms.
        ASSERT_TRUE(kept.allChildrenAreTerms());
        const MExpression result = typed("(a+b)*(x+y)");
        MFactoringMemo::keep(MemoStep::grouping, kept, nullptr, nullptr, &result);
        // Changing a copy leaves kept as the exact key for the last check.
        MExpression probe(kept);
        row.change(probe);
        EXPECT_EQ(memoHas(MemoStep::grouping, probe), row.found);
        // The other step keeps its own results.
        EXPECT_FALSE(memoHas(MemoStep::sum, kept));
    }
    MFactoringMemo::clear();
}

// The options enter the memo twice: as they were before the step they are part of the key, and as
// they were after it they are part of the answer. A caller who gets a kept result must end up with
// the options the step itself would have left.
TEST(MFactoringMemo, OptionsArePartOfTheKeyAndComeBackAsTheStepLeftThem)
{
    MFactoringMemo::clear();
    const MExpression sum = typed("x^2-1");
    const MExpression result = typed("(x-1)*(x+1)");
    MSimplificationOptions before;
    MSimplificationOptions after;
    after.expandPowersOfSums = 0;
    MFactoringMemo::keep(MemoStep::sum, sum, &before, &after, &result);

    // The entry was kept with options, so a lookup without them misses.
    EXPECT_FALSE(memoHas(MemoStep::sum, sum));
    MSimplificationOptions other;
    other.polynomialFactorMode = 0;
    EXPECT_FALSE(memoHas(MemoStep::sum, sum, &other));
    EXPECT_EQ(other.polynomialFactorMode, 0);

    MSimplificationOptions same;
    const MExpression* found = nullptr;
    ASSERT_TRUE(MFactoringMemo::find(MemoStep::sum, sum, &same, found));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(printed(*found), printed(result));
    // same began equal to before; the hit has overwritten it with the options kept as after.
    EXPECT_EQ(same, after);
    MFactoringMemo::clear();
}

TEST(MFactoringMemo, KeepsOnlyPlainInputs)
{
    MExpression matrixSum(ETSUM, new MExpression(MMatrix()), new MExpression(1L));
    MExpression subscripted(ETSUM, new MExpression('a', MExpression("n"), 1), new MExpression(1L));
    const MExpression plain = typed("x+1");
    MExpression large = typed("x+1");
    // Adds y^2 to y^501, which makes 502 summands together with x and 1.
    for (int i = 0; i < 500; ++i)
        large.children.append(new MExpression(MTerm('y', i + 2)));
    struct Row
    {
        const char* name;
        const MExpression& input;
        bool kept;
    };
    const Row rows[] = {
        {"plain sum", plain, true},
        {"with a matrix", matrixSum, false},
        {"with a subscripted letter", subscripted, false},
        {"over the node limit", large, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MFactoringMemo::clear();
        EXPECT_EQ(MFactoringMemo::keepable(row.input), row.kept);
        // The input serves as its own result, since the row asks just whether an entry exists.
        // keep must quietly store nothing for an input that keepable refuses.
        MFactoringMemo::keep(MemoStep::sum, row.input, nullptr, nullptr, &row.input);
        EXPECT_EQ(memoHas(MemoStep::sum, row.input), row.kept);
    }
    MFactoringMemo::clear();
}

// A grouping found again from the memo is the grouping found afresh, for sums that group and sums that do not.
TEST(MFactoringMemo, KeptGroupingsAreTheFreshOnes)
{
    const char* const sums[] = {
        "a*x+a*y+b*x+b*y",
        "2a*x+2a*y+b*x+b*y+c*x+c*y",
        "a*x+b*y+a*y+b*x",
        "a+b+a^3+b*a^2",
        "a*x+b*y+c*x+x*y",
        "a^2+18a-8a*x+81-72x+16x^2",
    };
    for (const char* text : sums) {
        SCOPED_TRACE(text);
        MFactoringMemo::clear();
        MExpression fresh = typed(text);
        // Simplifying turns typed products such as b*a^2 into single terms, which the assertion
        // below requires.
        fresh.simplify(nullptr);
        ASSERT_TRUE(fresh.allChildrenAreTerms());
        // factorByGrouping changes fresh in place, so the input that serves as the key has to be
        // copied first.
        const MExpression input(fresh);
        const bool grouped = fresh.factorByGrouping();
        // The entry must exist even when nothing was grouped, so that a failed attempt is not
        // repeated either.
        ASSERT_TRUE(memoHas(MemoStep::grouping, input));
        MExpression again(input);
        EXPECT_EQ(again.factorByGrouping(), grouped);
        EXPECT_EQ(printed(again), printed(fresh));
        EXPECT_EQ(shape(again), shape(fresh));
        if (grouped) {
            EXPECT_TRUE(sameValues(input, again));
        }
    }
    MFactoringMemo::clear();
}

// A sum factored again is taken from the memo: it must come out as it did the first time, and a sum under
// other options must not take the first one's result.
TEST(MFactoringMemo, SumsFactoredAgainComeOutAsBefore)
{
    const char* const sums[] = {
        "ax+ay+bx+by",
        "4x^2-9y^2",
        "x^3+8y^3",
        "2x*(x+1)+4*(x+1)",
        "(x+1)/(x-1)+(x+1)^2",
        "x*abs(y)+x+(x+y)^2-(x-y)^2",
        "0.5x^5-0.5x^4-2.5x^3+2.5x^2+2x-2",
    };
    for (const char* text : sums) {
        SCOPED_TRACE(text);
        MFactoringMemo::clear();
        MExpression fresh = typed(text);
        fresh.factor(nullptr);
        // Typed anew, so that nothing but the memo carries over from the first run.
        MExpression again = typed(text);
        again.factor(nullptr);
        EXPECT_EQ(printed(again), printed(fresh));
        EXPECT_EQ(shape(again), shape(fresh));
        EXPECT_EQ(again.status, fresh.status);
        EXPECT_TRUE(sameValues(typed(text), again));
    }

    MFactoringMemo::clear();
    MSimplificationOptions factorQuartics;
    MSimplificationOptions keepQuartics;
    keepQuartics.polynomialFactorMode = 0;
    // x^4 + 4 is factored three times without clearing in between. Mode 0 leaves the quartic
    // whole, and the third run must get the first answer back, not the second one's.
    const char* const expected[] = {"(xx + 2x + 2) (xx - 2x + 2)", "xxxx + 4", "(xx + 2x + 2) (xx - 2x + 2)"};
    MSimplificationOptions* const options[] = {&factorQuartics, &keepQuartics, &factorQuartics};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MExpression e = typed("x^4+4");
        e.factor(options[i]);
        EXPECT_EQ(printed(e), expected[i]);
    }
    MFactoringMemo::clear();
}
