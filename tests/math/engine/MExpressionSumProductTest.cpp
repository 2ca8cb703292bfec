/*
 * Checks how sums and products are simplified, from the complete pipelines down to single rules.
 * Typed text goes through simplify and is compared in its printed form, while nodes built with
 * sumOf and productOf reach one rule directly, with their operands neither flattened nor reordered
 * beforehand. The rules rewrite the node in place and return an int, 0 for a node they leave
 * alone; some also take a context number, and 800 or 801 decides how far the result is finished
 * and which status it gets. Random trees from fixed seeds then check that simplifying keeps the
 * value and that the rules cope with matrices, vectors and undefined parts mixed together.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Sum and product nodes over copies of the operands, built without the parser or any flattening.
MExpression sumOf(std::initializer_list<MExpression> operands)
{
    return nodeOf(ETSUM, operands);
}

MExpression productOf(std::initializer_list<MExpression> operands)
{
    return nodeOf(ETPRODUCT, operands);
}

MExpression matrix(const char* typed)
{
    return MExpression(MMatrix(typed));
}

// The printed form after the rule-based simplification, which runs the sum and product pipelines.
TEST(MExpressionSumProduct, Pipelines)
{
    struct Row
    {
        const char* typed;
        // Powers of a letter in a term print as repeated letters, so xx is x squared and 2xx + 6x
        // is 2x^2 + 6x.
        const char* printed;
    };
    // x/2 + 1/3 goes over the common denominator 6 as 3x + 2. Roots of different index meet at the
    // least common multiple: root(3, x) * sqrt(x) is root(6, x^2 * x^3), hence five x under the
    // sixth root. abs(x) three times gives x^2 * |x|, since only pairs lose their bars.
    const Row rows[] = {
        // Sums: like terms, zero summands, like function terms, quotient summands.
        {"3x + 2 + 5x - 2", "8x"},
        {"2 + 3i + 4 + i", "6 + 4i"},
        {"x + 2y + 3x", "4x + 2y"},
        {"(a + b) + (c + a)", "2a + b + c"},
        {"3sin(x) + 5sin(x)", "8 * sin(x)"},
        {"2abs(x) + 3abs(x)", "5 * |x|"},
        {"abs(x) + abs(y)", "|x| + |y|"},
        {"2sqrt(3) - 2sqrt(3)", "0"},
        {"x/2 + 1/3", "(3x + 2) / 6"},
        {"x + x/2", "3x / 2"},
        // Products: term factors, distribution, roots, absolute values, quotient factors, order.
        {"2 * x * 3 * y", "6xy"},
        {"(2 + x) * 3", "6 + 3x"},
        {"2x(x + 3)", "2xx + 6x"},
        {"(a + b)(c + d)", "ac + ad + bc + bd"},
        {"0 * x", "0"},
        {"x * 1", "x"},
        {"sqrt(2) * sqrt(8)", "4"},
        {"sqrt(3) * sqrt(3)", "3"},
        {"root(3, x) * sqrt(x)", "root(6, xxxxx)"},
        {"sqrt(x) * y * sqrt(z)", "y * root(2, xz)"},
        {"abs(x) * abs(x) * abs(x)", "xx * |x|"},
        {"abs(x) * abs(x)", "xx"},
        {"3 * (x / 2)", "3x / 2"},
        {"log(2, x) * sqrt(x) * y * 2", "2y * root(2, x) * log(2, x)"},
        {"vector(1,2) * ln(x) * sqrt(x) * 2 * sin(x) * y", "2y * sin(x) * root(2, x) * log(e, x) * <1, 2>"},
        // Matrices and vectors.
        {"[[1,2],[3,4]] * [[5],[6]]", "[[17], [39]]"},
        {"2 * [[1,2],[3,4]]", "[[2, 4], [6, 8]]"},
        {"[[1,2]] + [[3,4]]", "[[4, 6]]"},
        {"3 * vector(1,2)", "<3, 6>"},
        {"vector(1,2) + vector(3,4)", "<4, 6>"},
        {"vector(1,2) + vector(1,2,3)", "<1, 2> + <1, 2, 3>"},
        // An illegal part makes the whole sum or product illegal.
        {"x + 1/0", "Illegal expression 62.7"},
        {"x * (1/0)", "Illegal expression 62.7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        e.simplify(nullptr);
        EXPECT_EQ(printed(e), row.printed) << shape(e);
        // The rows with 1/0 end as illegal expressions; for them only the printed text is
        // compared.
        if (e.isValid()) {
            EXPECT_EQ(e.status, ESSIMPLIFIED);
        }
    }
}

TEST(MExpressionSumProduct, NonConformableMatricesStayAProduct)
{
    // Both matrices are 1 by 2, so the two columns of the first do not match the single row of the
    // second. The shape names no entries, which is enough to show that two factors remain.
    MExpression e = matrix("[[1,2]]") * matrix("[[3,4]]");
    e.simplify(nullptr);
    EXPECT_EQ(shape(e), "product(matrix(),matrix())");
}

// Simplifying never changes the value: random sums and products compared at random points.
MExpression randomTree(std::mt19937& random, int depth)
{
    // Zeros, ones, negative numbers and a decimal are among the leaves so that the cancelling and
    // unit rules get work to do.
    const MExpression leaves[] = {MExpression("x"),  MExpression(0),   MExpression(1),    MExpression(-2),
                                  MExpression("3x"), MExpression(0.5), MExpression("-x"), MExpression(4)};
    // At depth 0 the choice is 9, which has no case of its own and falls to the default, a leaf;
    // this is what ends the recursion.
    const int choice = depth <= 0 ? 9 : std::uniform_int_distribution<int>(0, 9)(random);
    // Each call draws from the shared generator. The order in which C++ evaluates the operands of
    // + or * is unspecified, so another compiler may build other trees from the same seed.
    auto sub = [&] { return randomTree(random, depth - 1); };
    switch (choice) {
    case 0:
    case 1:
        return sub() + sub() + sub();
    case 2:
        return sub() - sub();
    case 3:
    case 4:
        return sub() * sub();
    case 5:
        // x + 5 is at least 5.25 for the points used below, so this quotient never divides by
        // zero.
        return sub() / (MExpression("x") + MExpression(5));
    case 6:
        return fn(ETABS, sub());
    case 7:
        // The absolute value plus 1 keeps the radicand at 1 or more, so the root stays real at
        // each point.
        return sqrt(fn(ETABS, sub()) + MExpression(1));
    case 8:
        return sub() ^ MExpression(2);
    default:
        return leaves[std::uniform_int_distribution<int>(0, 7)(random)];
    }
}

TEST(MExpressionSumProduct, SimplifyKeepsTheValue)
{
    std::mt19937 random(4177);
    // Only positive points are drawn, and together with the choices in randomTree they give each
    // generated tree a real value. A case added there must keep this true, or the evaluation
    // asserts below fail for a reason that has nothing to do with simplifying.
    std::uniform_real_distribution<double> point(0.25, 3.0);
    for (int round = 0; round < 150; ++round) {
        const MExpression original = randomTree(random, 3);
        MExpression simplified(original);
        simplified.simplify(nullptr);
        // Both forms go into the trace, because a failing random tree is hard to find again from
        // its round number alone.
        SCOPED_TRACE(text(original.print()) + "  ->  " + printed(simplified));
        ASSERT_TRUE(simplified.isValid());
        for (int k = 0; k < 4; ++k) {
            const double x = point(random);
            double before = 0;
            double after = 0;
            ASSERT_TRUE(original.asDecimal(before, 'x', x));
            ASSERT_TRUE(simplified.asDecimal(after, 'x', x));
            // The tolerance is absolute near zero and relative for large values: 1e-7 when before
            // is 0, about 0.1 when it is 1e6. Nested squares and products can grow large enough to
            // need this.
            EXPECT_NEAR(before, after, 1e-7 * (1 + std::abs(before)));
        }
    }
}

// One rule applied once to a node built by hand: the result flag and the printed shape afterwards.
TEST(MExpressionSumProduct, RulesOneAtATime)
{
    using Rule = std::function<int(MExpression&)>;
    struct Row
    {
        const char* name;
        MExpression e;
        Rule rule;
        // Not always a plain flag: merging x^a, x^b and x^c takes two merges, and the rule for
        // powers of one base returns 2 for it.
        int result;
        const char* shape;
    };
    const MExpression x = term("x");
    const MExpression y = term("y");
    const MExpression zero(0);
    const MExpression one(1);
    const MExpression a = matrix("[[1,2]]");
    const Rule absorb = [](MExpression& e) { return e.absorbSameOperation(); };
    // Removes one zero summand per call, but a zero factor or a zero numerator replaces the whole
    // node. Next to a matrix the zero factor stays, because the product would be a zero matrix and
    // not the number 0.
    const Rule zeroChild = [](MExpression& e) { return e.checkForZeroChild(); };
    const Rule unitChild = [](MExpression& e) { return e.checkForUnitChild(); };
    // Adds x and 3x into 4x at the place of x, and 2 and -2 into a 0 that stays in the sum;
    // dropping that zero is the work of checkForZeroChild.
    const Rule likeTerms = [](MExpression& e) { return e.addLikeChildren(); };
    const Rule multiplyTerms = [](MExpression& e) { return e.multiplyTermChildren(); };
    const Rule rootsLast = [](MExpression& e) { return e.putRootLast(); };
    const Rule termFirst = [](MExpression& e) { return e.putTermFirst(); };
    // Context 0 leaves the result unfinished, so the row can show the bare step: 3 * (x/2) becomes
    // quotient(product(x,3),2) without multiplying x by 3. A product with no quotient factor also
    // answers 1, although its shape stays the same.
    const Rule intoNumerator = [](MExpression& e) { return e.forceFactorsIntoNumerator(0, nullptr); };
    // Only the first sum is opened. In (a + b)(c + d) the factor c + d goes whole to a and to b,
    // and multiplying it out takes another application.
    const Rule expand = [](MExpression& e) { return e.distribute(0, nullptr, 0); };
    const Rule exponents = [](MExpression& e) { return e.checkMultExponentBases(nullptr); };
    // With 1 as the last argument the factors beside the sum are simplified first: x and 2 become
    // 2x before they multiply a and b. With 0, as in expand, they are used as they stand.
    const Rule expandSimplifiedRest = [](MExpression& e) { return e.distribute(0, nullptr, 1); };
    const Rule roots = [](MExpression& e) { return e.checkMultOfRoot(801, nullptr); };
    const Rule sameAbs = [](MExpression& e) { return e.checkForSameAbs(801, nullptr); };
    // For real u, |u|^2 equals u^2, but not for imaginary u: |2i|^2 is 4 while (2i)^2 is -4. So
    // three equal factors of this kind must become a power of the absolute value and keep their
    // bars.
    const MExpression absTwoI = fn(ETABS, term("2i"));
    // The expected shapes fix the order of the operands as well as their content, since several
    // rules promise to keep it. The absorbing rows depend on the position of matrices: a product
    // starting with a matrix is spliced in after plain factors but keeps its grouping once another
    // matrix stands before it, even one that was spliced in during the same call.
    const Row rows[] = {
        {"nested sums spliced in place", sumOf({sumOf({term("a"), term("b")}), term("c"), sumOf({x, y})}),
         absorb, 1, "sum(a,b,c,x,y)"},
        {"nothing to absorb", sumOf({x, y}), absorb, 0, "sum(x,y)"},
        {"a matrix product keeps its grouping behind another matrix",
         productOf({a, productOf({matrix("[[3],[4]]"), x})}), absorb, 1,
         "product(matrix(),product(matrix(),x))"},
        {"a matrix product after plain factors is spliced", productOf({x, productOf({a, y})}), absorb, 1,
         "product(x,matrix(),y)"},
        {"a matrix product behind one spliced before it keeps its grouping",
         productOf({productOf({a, x}), y, productOf({matrix("[[3],[4]]"), x})}), absorb, 1,
         "product(matrix(),x,y,product(matrix(),x))"},
        {"the last zero summand goes first", sumOf({x, zero, y, zero}), zeroChild, 1, "sum(x,0,y)"},
        {"a zero factor", productOf({x, zero, y}), zeroChild, 1, "0"},
        {"a zero factor next to a matrix", productOf({x, zero, a}), zeroChild, 0, "product(x,0,matrix())"},
        {"zero denominator", x / zero, zeroChild, 1, "ILLEGAL"},
        {"zero numerator", zero / x, zeroChild, 1, "0"},
        {"a power is no product", zero ^ x, zeroChild, 0, "power(0,x)"},
        {"the last unit factor goes first", productOf({one, x, one}), unitChild, 1, "product(1,x)"},
        {"a quotient by one", x / one, unitChild, 1, "x"},
        {"one over x stays", one / x, unitChild, 0, "quotient(1,x)"},
        {"a lone unit factor stays", productOf({one}), unitChild, 0, "product(1)"},
        {"like terms at their first place", sumOf({x, MExpression(2), term("3x"), MExpression(-2)}),
         likeTerms, 1, "sum(4x,0)"},
        {"real and imaginary numbers apart", sumOf({MExpression(2), term("3i"), MExpression(4)}), likeTerms,
         1, "sum(6,3i)"},
        {"like matrices first", sumOf({a, x, matrix("[[3,4]]")}), likeTerms, 1, "sum(matrix(),x)"},
        {"term factors into the first", productOf({MExpression("x + 1"), MExpression(2), term("3y")}),
         multiplyTerms, 1, "product(sum(x,1),6y)"},
        {"a term only in last place", productOf({MExpression("x + 1"), MExpression(2)}), multiplyTerms, 0,
         "product(sum(x,1),2)"},
        {"roots, sums, logarithms to the end",
         productOf({log(MExpression(2), x), MExpression("x + 1"), sqrt(x), y, sqrt(y)}), rootsLast, 1,
         "product(y,root(2,x),root(2,y),sum(x,1),log(2,x))"},
        {"first term to the front", productOf({sqrt(x), y, MExpression(2)}), termFirst, 1,
         "product(y,root(2,x),2)"},
        {"factors into the numerator, left unfinished", productOf({MExpression(3), x / MExpression(2)}),
         intoNumerator, 1, "quotient(product(x,3),2)"},
        {"no quotient factor", productOf({MExpression(3), x}), intoNumerator, 1, "product(3,x)"},
        {"only products", x / MExpression(2), intoNumerator, 0, "quotient(x,2)"},
        {"distribute over the first sum", productOf({term("2x"), MExpression("x + 3")}), expand, 1,
         "sum(product(2x,x),product(2x,3))"},
        {"the rest multiplies each summand", productOf({MExpression("a + b"), MExpression("c + d")}), expand,
         1, "sum(product(sum(c,d),a),product(sum(c,d),b))"},
        {"nothing to distribute", productOf({x, y}), expand, 0, "product(x,y)"},
        {"the rest simplified before it multiplies", productOf({x, MExpression(2), MExpression("a + b")}),
         expandSimplifiedRest, 1, "sum(product(2x,a),product(2x,b))"},
        {"a lone root", productOf({sqrt(x)}), roots, 1, "product(root(2,x))"},
        {"imaginary absolute values stay under the power", productOf({absTwoI, absTwoI, absTwoI}), sameAbs, 1,
         "power(abs(2i),3)"},
        // Each argument is simplified for comparing at most once, and forgotten with its factor.
        {"arguments equal once simplified",
         productOf({fn(ETABS, x + x), y, fn(ETABS, MExpression(2) * x), fn(ETABS, term("2x"))}), sameAbs, 1,
         "product(4xxy,abs(2x))"},
        {"two groups of equal absolute values",
         productOf({fn(ETABS, x), fn(ETABS, y), fn(ETABS, x + MExpression(0)), fn(ETABS, y)}), sameAbs, 1,
         "xxyy"},
        {"a lone absolute value", productOf({fn(ETABS, x), y, fn(ETABS, y + x)}), sameAbs, 0,
         "product(abs(x),y,abs(sum(y,x)))"},
        {"powers of one base", productOf({x ^ term("a"), y, x ^ term("b")}), exponents, 1,
         "product(power(x,sum(a,b)),y)"},
        {"a bare base is no power", productOf({x ^ term("a"), x}), exponents, 0, "product(power(x,a),x)"},
        {"merges are counted", productOf({x ^ term("a"), x ^ term("b"), y, x ^ term("c")}), exponents, 2,
         "product(power(x,sum(a,b,c)),y)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share operands and are const, so the rule gets a copy to rewrite.
        MExpression e(row.e);
        EXPECT_EQ(row.rule(e), row.result);
        EXPECT_EQ(shape(e), row.shape);
    }
}

TEST(MExpressionSumProduct, ZeroAndUnitRulesActOncePerCall)
{
    MExpression sum = sumOf({MExpression(0), term("x"), MExpression(0)});
    // sum(0,x,0) loses its last zero, then the first, and then sum(x) answers 0. A caller that
    // wants every zero gone has to repeat the call until then.
    EXPECT_EQ(sum.checkForZeroChild(), 1);
    EXPECT_EQ(sum.checkForZeroChild(), 1);
    EXPECT_EQ(sum.checkForZeroChild(), 0) << "a sum of one child is left to checkForOnlyChild";
    EXPECT_EQ(shape(sum), "sum(x)");
    // Unwrapping a lone operand is a separate rule, so the zero and unit rules may leave sum(x) or
    // product(1) behind.
    EXPECT_EQ(sum.checkForOnlyChild(), 1);
    EXPECT_EQ(shape(sum), "x");

    MExpression product = productOf({MExpression(1), MExpression(1)});
    EXPECT_EQ(product.checkForUnitChild(), 1);
    // The last remaining 1 is kept, because a product without factors would have no value to stand
    // for.
    EXPECT_EQ(product.checkForUnitChild(), 0);
    EXPECT_EQ(shape(product), "product(1)");
}

struct SumRuleRow
{
    const char* name;
    MExpression e;
    // What the rule returns, 1 when at least two summands were joined or cancelled and 0 when the
    // sum stays as it is.
    int result;
    const char* printed;
};

// The rule on each row's sum: its answer, and what is left with a lone summand unwrapped.
void expectSumRule(const std::vector<SumRuleRow>& rows, int (MExpression::*rule)())
{
    for (const SumRuleRow& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.e);
        // Called through a member pointer, so only rules without arguments fit this helper.
        EXPECT_EQ((e.*rule)(), row.result);
        // Joining may leave a single summand inside the sum node. Unwrapping it here lets the rows
        // give the plain result, such as 3 * |x|; with several summands left the call changes
        // nothing, so its answer is not checked.
        e.checkForOnlyChild();
        EXPECT_EQ(printed(e), row.printed) << shape(e);
    }
}

TEST(MExpressionSumProduct, LikeFunctionTerms)
{
    // Arguments count as equal when their simplified forms are, so |x + x| joins 3 * |2x| into 4 *
    // |2x|. A summand that finds no partner keeps its own argument, which is why |(y + y)| prints
    // unsimplified in one row.
    const MExpression absX = fn(ETABS, term("x"));
    const MExpression absY = fn(ETABS, term("y"));
    const MExpression sinQ = fn(ETSIN, term("q"));
    // Several rows guard the stepping through the summands. In |x| + |x| - 2|x| + 4|y| the first
    // summand grows to 2|x|, is cancelled by -2|x| and disappears; 4|y| then moves into its place
    // and must be examined there, not stepped over. The huge decimal row expects -15 * 2.5e21 =
    // -3.75e22, and with -6.25e20 added that makes -3.8125e22.
    const std::vector<SumRuleRow> rows = {
        {"multiples added into the first", sumOf({MExpression(3) * absX, term("x"), MExpression(5) * absX}),
         1, "(8 * |x|) + x"},
        {"a bare function counts once", sumOf({absX, MExpression(2) * absX}), 1, "3 * |x|"},
        {"cancelling leaves the rest", sumOf({MExpression(2) * absX, term("y"), MExpression(-2) * absX}), 1,
         "y"},
        {"cancelling everything", sumOf({MExpression(2) * absX, MExpression(-2) * absX}), 1, "0"},
        {"different arguments", sumOf({absX, fn(ETABS, term("y"))}), 0, "|x| + |y|"},
        {"a quotient never takes part", sumOf({absX / MExpression(2), absX / MExpression(2)}), 0,
         "(|x| / 2) + (|x| / 2)"},
        {"a variable multiple is not a number", sumOf({term("y") * absX, absX}), 0, "(y * |x|) + |x|"},
        {"the summand moving into a cancelled place is examined next",
         sumOf({MExpression(2) * absX, MExpression(-2) * absX, MExpression(3) * absY, MExpression(4) * absY}),
         1, "7 * |y|"},
        {"a grown summand can still cancel",
         sumOf({absX, absX, MExpression(-2) * absX, MExpression(4) * absY}), 1, "4 * |y|"},
        // Each summand is compared with every later one; what a comparison simplifies is kept between them
        // and must be forgotten when the summand grows or moves.
        {"arguments compared once simplified",
         sumOf({fn(ETABS, term("x") + term("x")), MExpression(3) * fn(ETABS, MExpression(2) * term("x"))}), 1,
         "4 * |2x|"},
        {"one summand against many, in turns",
         sumOf({absX, absY, MExpression(2) * absX, MExpression(3) * absY, MExpression(-3) * absX, term("x"),
                MExpression(5) * absY}),
         1, "(9 * |y|) + x"},
        {"a summand moved into a cancelled place meets the later ones",
         sumOf({MExpression(2) * absX, MExpression(-2) * absX, absY, fn(ETABS, term("y") + term("y")),
                MExpression(2) * absY}),
         1, "(3 * |y|) + |(y + y)|"},
        // Multiplying out leaves many products of a term and the same functions; they are added without
        // going through their common factor, with the same result.
        {"terms times the same functions",
         sumOf({productOf({term("2x"), absX, sinQ}), term("y"), productOf({term("3x"), absX, sinQ})}), 1,
         "(5x * |x| * sin(q)) + y"},
        {"copies of one function, letters in another order",
         sumOf({productOf({mono(2, {{'x', 1}, {'y', 2}}), sinQ, sinQ}),
                productOf({mono(1, {{'y', 2}, {'x', 1}}), sinQ, sinQ})}),
         1, "3xyy * sin(q) * sin(q)"},
        {"identical products", sumOf({productOf({term("3x"), sinQ, sinQ}), productOf({term("3x"), sinQ, sinQ})}),
         1, "6x * sin(q) * sin(q)"},
        {"numbers without a common factor",
         sumOf({productOf({MExpression(-96), absX, sinQ}), productOf({MExpression(-97), absX, sinQ})}), 1,
         "-193 * |x| * sin(q)"},
        {"other letters beside the same function", sumOf({productOf({term("2x"), absX}), productOf({term("3y"), absX})}),
         0, "(2x * |x|) + (3y * |x|)"},
        {"products cancelling",
         sumOf({productOf({term("2x"), absX, sinQ}), term("y"), productOf({term("-2x"), absX, sinQ})}), 1, "y"},
        {"a product without a term", sumOf({productOf({absX, sinQ}), productOf({MExpression(2), absX, sinQ})}), 1,
         "3 * |x| * sin(q)"},
        {"the functions in another order",
         sumOf({productOf({term("2x"), absX, sinQ}), productOf({term("3x"), sinQ, absX})}), 1, "5x * |x| * sin(q)"},
        {"decimal multiples",
         sumOf({productOf({MExpression(2.5), absX, sinQ}), productOf({MExpression(0.75), absX, sinQ})}), 1,
         "3.25 * |x| * sin(q)"},
        // The grown summand's 15 and the other's 6.25e20 have a ratio within the tolerance of 0; the common
        // factor route once cancelled the 15 to 0 and lost the first summand.
        {"a huge decimal multiple grown before",
         sumOf({productOf({MExpression(-15L), productOf({MExpression(2.5e21), absX})}),
                productOf({MExpression(-6.25e20), absX})}),
         1, "-3.8125e+22 * |x|"},
        {"a power of a function beside", sumOf({productOf({term("2x"), absX, sinQ ^ MExpression(2)}),
                                                 productOf({term("5x"), absX, sinQ ^ MExpression(2)})}),
         1, "7x * |x| * sin(q) * sin(q)"},
    };
    expectSumRule(rows, &MExpression::addLikeFunctions);
}

TEST(MExpressionSumProduct, LikePowerMultiples)
{
    // A letter as exponent keeps this a power node; a whole number such as 2 could be multiplied
    // out to xx and would no longer reach the rule as a power.
    const MExpression xM = MExpression("x") ^ MExpression("M");
    const MExpression yM = MExpression("y") ^ MExpression("M");
    // Summands join when they have the same powers and their multiples are like terms: 2x and 4x
    // times x^M give 6x, 3y and y times x^M give 4y, and y^M with 2y^M gives 3y^M. Joined summands
    // stand where the first of their group stood. Matching by shape alone is not enough, since
    // x^(M+1) and x^(M+2) have the same shape with different numbers and must stay apart.
    const std::vector<SumRuleRow> rows = {
        {"number multiples", sumOf({MExpression(2) * xM, term("y"), MExpression(3) * xM}), 1,
         "(5 ((x) ^ M)) + y"},
        {"a bare power counts once", sumOf({xM, MExpression(2) * xM}), 1, "3 ((x) ^ M)"},
        {"after a summand of no power", sumOf({term("y"), MExpression(2) * xM, MExpression(3) * xM}), 1,
         "y + (5 ((x) ^ M))"},
        {"like term multiples", sumOf({term("2x") * xM, term("3x") * xM}), 1, "5x ((x) ^ M)"},
        {"cancelling leaves zero", sumOf({xM, MExpression(-1) * xM}), 1, "0"},
        {"unlike terms stay", sumOf({term("2x") * xM, term("3y") * xM}), 0,
         "(2x ((x) ^ M)) + (3y ((x) ^ M))"},
        {"other powers stay", sumOf({xM, yM}), 0, "((x) ^ M) + ((y) ^ M)"},
        {"like multiples among unlike ones",
         sumOf({term("2x") * xM, term("3y") * xM, term("4x") * xM, yM, term("y") * xM, MExpression(2) * yM}),
         1, "(6x ((x) ^ M)) + (4y ((x) ^ M)) + (3 ((y) ^ M))"},
        {"letters in another order",
         sumOf({mono(2, {{'x', 1}, {'y', 2}}) * xM, mono(3, {{'y', 2}, {'x', 1}}) * xM}), 1,
         "5xyy ((x) ^ M)"},
        {"same letters, other powers of the letter", sumOf({term("2x") * xM, mono(3, {{'x', 2}}) * xM}), 0,
         "(2x ((x) ^ M)) + (3xx ((x) ^ M))"},
        {"powers of another shape stay",
         sumOf({MExpression(2) * xM,
                MExpression(3) * (MExpression("x") ^ (MExpression("M") + MExpression(1)))}),
         0, "(2 ((x) ^ M)) + (3 ((x) ^ (M + 1)))"},
        {"powers of one shape, other numbers",
         sumOf({MExpression(2) * (MExpression("x") ^ (MExpression("M") + MExpression(1))),
                MExpression(3) * (MExpression("x") ^ (MExpression("M") + MExpression(2))),
                MExpression(4) * (MExpression("x") ^ (MExpression("M") + MExpression(1)))}),
         1, "(6 ((x) ^ (M + 1))) + (3 ((x) ^ (M + 2)))"},
        {"multiples of a product of powers", sumOf({productOf({xM, yM}), productOf({MExpression(2), xM, yM})}), 1,
         "3 ((x) ^ M) ((y) ^ M)"},
        {"the powers in another order", sumOf({productOf({term("2x"), xM, yM}), productOf({term("x"), yM, xM})}), 1,
         "3x ((x) ^ M) ((y) ^ M)"},
        {"a product of powers cancelling", sumOf({productOf({xM, yM}), productOf({MExpression(-1), xM, yM})}), 1,
         "0"},
        {"a power missing stays", sumOf({productOf({xM, yM}), MExpression(2) * xM}), 0,
         "(((x) ^ M) ((y) ^ M)) + (2 ((x) ^ M))"},
    };
    expectSumRule(rows, &MExpression::addLikePowerMultiples);
}

TEST(MExpressionSumProduct, MatrixAndVectorFactors)
{
    // The first two matrices give [[3], [7]], and multiplying that by [[2]] gives [[6], [14]]. The
    // order of the factors must not change, because matrix products do not commute.
    MExpression chain = productOf({matrix("[[1,2],[3,4]]"), matrix("[[1],[1]]"), matrix("[[2]]")});
    EXPECT_EQ(chain.multiplyMatrixChildren(801), 1);
    EXPECT_EQ(printed(chain), "[[6], [14]]") << "neighbours multiply left to right";

    MExpression scaledRight = productOf({matrix("[[1,2]]"), term("x")});
    EXPECT_EQ(scaledRight.multiplyMatrixChildren(801), 1);
    // The product node itself remains, now with the scaled matrix as its only child; unwrapping it
    // is left to checkForOnlyChild.
    ASSERT_EQ(scaledRight.children.count(), 1);
    EXPECT_EQ(printed(scaledRight), "[[x, 2x]]");

    MExpression three = productOf({term("x"), matrix("[[1,2]]"), term("y")});
    EXPECT_EQ(three.multiplyMatrixChildren(801), 0) << "a term scales a matrix only in a product of two";

    MExpression vector2 = productOf({term("x"), vector(MExpression(1), MExpression(2))});
    EXPECT_EQ(vector2.multiplyTermAndVector(801), 1);
    EXPECT_EQ(printed(vector2), "<x, 2x>");

    // The factor x + 1 is a sum and not a term, so the vector is not scaled and the rule answers
    // 0.
    MExpression notATerm = productOf({MExpression("x + 1"), vector(MExpression(1), MExpression(2))});
    EXPECT_EQ(notATerm.multiplyTermAndVector(801), 0);

    MExpression vectorsLast = productOf({vector(term("a"), term("b"), term("c")), sqrt(term("x")),
                                         vector('v'), term("y"), vector(term("a"), term("b"))});
    EXPECT_EQ(vectorsLast.putVectorsLast(), 1);
    EXPECT_EQ(shape(vectorsLast), "product(root(2,x),y,vector3d(),vectorvar(),vector2d())")
        << "all kinds of vector in their previous order";

    // The vectors add by component, 1 + 3 = 4 and 2 + y, and the result takes the place of the
    // first one, ahead of x.
    MExpression sum =
        sumOf({vector(MExpression(1), MExpression(2)), term("x"), vector(MExpression(3), term("y"))});
    EXPECT_EQ(sum.addLikeVectors(801), 1);
    EXPECT_EQ(printed(sum), "<4, 2 + y> + x");
    EXPECT_TRUE(sum.children[0]->isVector());
    EXPECT_FALSE(sum.children[1]->isVector());
    // For a child that is no vector the accessor gives a null pointer, so callers have to test the
    // kind or the pointer before using it.
    EXPECT_EQ(sum.children[1]->getVector(), nullptr);
    // One matrix among the factors is enough, wherever it stands.
    EXPECT_TRUE(productOf({term("x"), matrix("[[1]]")}).containsMatrix());
}

// Typed text can ask for products far beyond any worksheet; they stay unexpanded instead of exhausting
// memory.
TEST(MExpressionSumProduct, HugeExpansionsAreRefused)
{
    // Fourteen binomials, chosen so that few of their products are like terms, and nothing
    // combines to keep the expansion small. The letter i does not occur because it is read as the
    // imaginary unit, as in 2 + 3i.
    MExpression distinct("(a+b)(c+d)(e+f)(g+h)(j+k)(l+m)(n+o)(p+q)(r+s)(t+u)(v+w)(y+z)(a+c)(b+d)");
    distinct.simplify(nullptr);
    EXPECT_EQ(distinct.type, ETPRODUCT);
    EXPECT_LT(distinct.getTreeSize(), 50000) << "2^14 products would be far more";
    // No factor may itself be a product: a refusal part of the way through must not leave the
    // remaining factors nested in the node.
    EXPECT_EQ(distinct.children.countType(ETPRODUCT), 0)
        << "the refused rest stays flat: " << shape(distinct);

    // The limit must not catch ordinary work. Here the coefficients are 1 + 2 + 3 = 6, then 2 + 3
    // + 6 = 11, and 1 * 2 * 3 = 6.
    MExpression cubic("(x+1)(x+2)(x+3)");
    cubic.simplify(nullptr);
    EXPECT_EQ(printed(cubic), "xxx + 6xx + 11x + 6");

    // Like terms combine level by level, so twelve binomials in one letter still multiply out.
    const MExpression twelve("(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x+7)(x+8)(x+9)(x+10)(x+11)(x+12)");
    // Simplifies a copy, because the typed product is still needed for the comparison of values
    // below.
    MExpression expanded(twelve);
    expanded.simplify(nullptr);
    EXPECT_EQ(expanded.type, ETSUM);
    // One summand for each power of x from 12 down to 0; without combining on the way there would
    // be 2^12 = 4096.
    EXPECT_EQ(expanded.children.count(), 13);
    double before = 0;
    double after = 0;
    ASSERT_TRUE(twelve.asDecimal(before, 'x', 0.5));
    ASSERT_TRUE(expanded.asDecimal(after, 'x', 0.5));
    // At x = 0.5 every factor is positive, so before is too and can serve directly as the scale of
    // the tolerance.
    EXPECT_NEAR(before, after, 1e-9 * before);

    // Beside powers that stay, like multiples combine too, or each factor would double the summands.
    struct Beside
    {
        const char* typed;
        int numeratorSummands;
        const char* why;
    };
    // In the first row the 5 goes over the denominator 3 as 15 and joins the 23 summands for k = 0
    // to 22, which makes 24. In the second, the powers of x from 0 to 21 give 22 summands, and the
    // 5 over the common denominator adds one more, which makes 23.
    const Beside besides[] = {
        {"x^M(x+2)^22/3+5", 24, "15 and x^(M+k) for k = 0..22"},
        {"(x/v^z+3^f)^21+5", 23, "5 v^21z and one summand per power of x"},
    };
    for (const Beside& row : besides) {
        SCOPED_TRACE(row.typed);
        MExpression combined(row.typed);
        combined.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        ASSERT_EQ(combined.type, ETQUOTIENT) << shape(combined);
        // Stops the test before the numerator pointer is used below if the quotient has none.
        ASSERT_TRUE(combined.children[0]);
        EXPECT_EQ(combined.children[0]->children.count(), row.numeratorSummands) << row.why;
    }

    // The sizes do match here, so the refusal rests on the amount of work alone: the result would
    // have 900 entries, each a sum of 30 products, 27000 products in all.
    MExpression big = MExpression(MMatrix(30, 30)) * MExpression(MMatrix(30, 30));
    EXPECT_EQ(big.multiplyMatrixChildren(801), 0);
    EXPECT_EQ(big.children.count(), 2);
}

MExpression randomMixedTree(std::mt19937& random, int depth)
{
    // Unlike the leaves of randomTree, these include a matrix and a vector, so sums and products
    // arise that have no meaning, such as a number plus a matrix.
    const MExpression leaves[] = {
        term("x"),  MExpression(0),    MExpression(1),    MExpression(-3),
        term("2y"), MExpression(0.25), matrix("[[1,x]]"), vector(term("x"), MExpression(2))};
    // Depth 0 gives 10, which reaches the default and ends the recursion with a leaf.
    const int choice = depth <= 0 ? 10 : std::uniform_int_distribution<int>(0, 10)(random);
    auto sub = [&] { return randomMixedTree(random, depth - 1); };
    switch (choice) {
    case 0:
    case 1:
        // In a braced list the calls run from left to right, so the generator is used in a fixed
        // order here, unlike in the quotient below.
        return sumOf({sub(), sub(), sub()});
    case 2:
    case 3:
        return productOf({sub(), sub(), sub()});
    case 4:
        // The divisor may be zero and the roots and logarithms below may have no real value. That
        // is allowed here, because the test using these trees compares no values.
        return sub() / sub();
    case 5:
        return fn(ETABS, sub());
    case 6:
        return sqrt(sub());
    case 7:
        return sub() ^ MExpression(2);
    case 8:
        return log(MExpression(2), sub());
    case 9:
        return fn(ETSIN, sub());
    default:
        return leaves[std::uniform_int_distribution<int>(0, 7)(random)];
    }
}

// Every rule on random mixed trees, in every context: answers only, never a crash, a hang or a leak.
TEST(MExpressionSumProduct, RandomTreesSurviveEveryRule)
{
    using Rule = std::function<void(MExpression&)>;
    std::vector<Rule> rules = {
        [](MExpression& e) { e.simplifyAddition(nullptr); },
        [](MExpression& e) { e.simplifyMultiplication(nullptr); },
        [](MExpression& e) { e.addLikeFunctions(); },
        [](MExpression& e) { e.addLikePowerMultiples(); },
        [](MExpression& e) { e.combineLikeSummands(); },
        [](MExpression& e) { e.putTermFirst(); },
        [](MExpression& e) { e.putRootLast(); },
        [](MExpression& e) { e.putVectorsLast(); },
        [](MExpression& e) { e.checkMultExponentBases(nullptr); },
        [](MExpression& e) { e.scrambleSumTerms(); },
        [](MExpression& e) { e.factorDenominator(); },
        [](MExpression& e) { (void)e.removeCommmonFactor(); },
    };
    for (int context : {0, 800, 801}) {
        // The context is captured by value, because the rules run only after this loop has ended
        // and a reference to its variable would dangle.
        rules.push_back([context](MExpression& e) { e.forceAddAllTerms(context, nullptr); });
        rules.push_back([context](MExpression& e) { e.checkMultOfRoot(context, nullptr); });
        rules.push_back([context](MExpression& e) { e.checkForSameAbs(context, nullptr); });
        rules.push_back([context](MExpression& e) { e.multiplyMatrixChildren(context); });
        rules.push_back([context](MExpression& e) { e.multiplyTermAndVector(context); });
        rules.push_back([context](MExpression& e) { e.forceFactorsIntoNumerator(context, nullptr); });
        // The last argument follows the context, so the factors beside the sum are simplified
        // first only in context 801.
        rules.push_back([context](MExpression& e) { e.distribute(context, nullptr, context == 801); });
        rules.push_back([context](MExpression& e) { e.addLikeMatrices(context); });
        rules.push_back([context](MExpression& e) { e.addLikeVectors(context); });
    }
    // The fixed seed makes a failing round come back on the same build. With 12 plain rules and 9
    // rules in 3 contexts, 39 rules run on each of the 80 trees, 3120 applications in all.
    std::mt19937 random(8123);
    for (int round = 0; round < 80; ++round) {
        const MExpression original = randomMixedTree(random, 3);
        SCOPED_TRACE(text(original.print()));
        for (const Rule& rule : rules) {
            // A fresh copy for each rule, so a rule meets the generated tree and not what the rule
            // before it left.
            MExpression e(original);
            rule(e);
        }
        (void)original.canFactor();
        (void)areProbablyLikeExpressions(original, original * MExpression(3));
        (void)original.evaluateAt(MExpression(2)).getVarSafe('x');
    }
}

// The 801-only rule finishes in context 801 with simplify and leaves any other context unfinished.
TEST(MExpressionSumProduct, ContextDecidesTheFinish)
{
    // All factors go over the 2 as 3 * x * 2, and finishing with simplify cancels that 2 to leave
    // 3x.
    MExpression simplified = productOf({MExpression(3), term("x") / MExpression(2), MExpression(2)});
    simplified.forceFactorsIntoNumerator(801, nullptr);
    EXPECT_EQ(printed(simplified), "3x");

    // Context 800 also multiplies x by 3, which context 0 leaves undone, but the result is marked
    // ESFACTORED and not ESSIMPLIFIED.
    MExpression factored = productOf({MExpression(3), term("x") / MExpression(2)});
    factored.forceFactorsIntoNumerator(800, nullptr);
    EXPECT_EQ(printed(factored), "3x / 2");
    EXPECT_EQ(factored.status, ESFACTORED);

    const MExpression absX = fn(ETABS, term("x"));
    // The equal factors need not be neighbours: |x| stands at places 0, 2 and 3 around y. Two of
    // them become xx and join y, and one keeps its bars.
    MExpression absolute = productOf({absX, term("y"), absX, absX});
    EXPECT_EQ(absolute.checkForSameAbs(800, nullptr), 1);
    EXPECT_EQ(printed(absolute), "xxy * |x|");
    EXPECT_EQ(absolute.status, ESFACTORED);

    MExpression expanded = productOf({term("2x"), MExpression("x + 3")});
    expanded.distribute(801, nullptr, 1);
    EXPECT_EQ(printed(expanded), "2xx + 6x");
    EXPECT_EQ(expanded.status, ESSIMPLIFIED);

    // x goes over the denominator of 1/x as xx/x, so the numerators add to xx + 1. This sum and
    // the next one give the same text, so only the status tells the two contexts apart.
    MExpression sum = sumOf({term("x"), MExpression(1) / term("x")});
    EXPECT_EQ(sum.forceAddAllTerms(801, nullptr), 1);
    EXPECT_EQ(printed(sum), "(xx + 1) / x");
    EXPECT_EQ(sum.status, ESSIMPLIFIED);
    MExpression factoredSum = sumOf({term("x"), MExpression(1) / term("x")});
    EXPECT_EQ(factoredSum.forceAddAllTerms(800, nullptr), 1);
    EXPECT_EQ(printed(factoredSum), "(xx + 1) / x");
    EXPECT_EQ(factoredSum.status, ESFACTORED);

    // sqrt(2) * sqrt(8) is sqrt(16), and the whole number 4 is expected in context 800 too, not a
    // root left standing.
    MExpression roots = productOf({sqrt(MExpression(2)), sqrt(MExpression(8))});
    EXPECT_EQ(roots.checkMultOfRoot(800, nullptr), 1);
    EXPECT_EQ(printed(roots), "4");
    EXPECT_EQ(roots.status, ESFACTORED);
    MExpression alone = sumOf({term("x") / MExpression(2)});
    EXPECT_EQ(alone.forceAddAllTerms(801, nullptr), 1);
    EXPECT_EQ(printed(alone), "x / 2") << "a sum of one quotient is that quotient";
    MExpression plain = sumOf({term("x"), MExpression(1)});
    EXPECT_EQ(plain.forceAddAllTerms(801, nullptr), 0) << "only sums with a quotient summand";
}

} // namespace
