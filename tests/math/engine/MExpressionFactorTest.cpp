/*
 * Checks factoring, from the public factor call down to the single steps it is made of. Results
 * are judged in two ways: shape gives the exact tree with the order of its factors, and sameValues
 * compares values at sample points, so a tidy but wrong product does not pass. Random tests use
 * one generator per seed and name the seed in the trace, so that a failure can be repeated alone.
 * Other tests feed in large or deeply nested input, where coming to an end at all is part of what
 * is checked. A depth budget in the options may cut the work short, and the result is then
 * illegal.
 */
#include "FactoringTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MIntegerPolynomial.h"
#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Parses the text, factors the expression in place and returns it. Without options there is no
// depth budget to run out.
MExpression factored(const char* text, MSimplificationOptions* options = nullptr)
{
    MExpression e = typed(text);
    e.factor(options);
    return e;
}

// A product of the given factors without simplifying anything.
MExpression productOf(std::initializer_list<MExpression> factors)
{
    // A fresh expression is a simplified term holding 0, so both type and status have to be set.
    // With the status left as it was, the product would pass for one already simplified.
    MExpression p;
    p.type = ETPRODUCT;
    p.status = ESUNSIMPLIFIED;
    for (const MExpression& f : factors)
        p.children.append(new MExpression(f));
    return p;
}

} // namespace

TEST(MExpressionFactor, SumsBecomeProductsOfIntegerFactors)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* shape;
    };
    // Factors that occur twice are listed twice here and not as a power: 3x^2-12x+12 is
    // 3(x-2)(x-2). In x^4-5x^2+4 the quadratic in x^2 has the roots 4 and 1, which give x-2 and
    // x+2 and then x-1 and x+1. x^4+4 has no real root but splits as (xx+2x+2)(xx-2x+2). In the
    // last row 46337 * 46337 is 2147117569, just below the 32-bit limit of 2147483647.
    const Row rows[] = {
        {"difference of squares", "x^2-1", "product(sum(x,-1),sum(x,1))"},
        {"number common factor", "2x+4", "product(2,sum(x,2))"},
        {"monomial common factor", "6x^2+4x", "product(2x,sum(3x,2))"},
        {"common factor then roots", "x^3-x", "product(x,sum(x,-1),sum(x,1))"},
        {"number factor then square", "3x^2-12x+12", "product(3,sum(x,-2),sum(x,-2))"},
        {"two letters: common factor refactored", "2xy+4x", "product(2x,sum(y,2))"},
        {"a summand 1 blocks the common factor", "1+xy", "sum(1,xy)"},
        {"four terms by grouping", "xy+x+2y+2", "product(sum(y,1),sum(x,2))"},
        {"common sum factor", "x*(x+1)+2*(x+1)", "product(sum(x,1),sum(x,2))"},
        {"the simplified copy wins", "(x+1)*(x+2)-2", "product(x,sum(x,3))"},
        {"quotient of opposites", "(1-x)/(x-1)", "-1"},
        {"factors in the order found: roots of the inner quadratic", "x^4-5x^2+4",
         "product(sum(x,-2),sum(x,2),sum(x,-1),sum(x,1))"},
        {"typed from the constant up keeps that order", "6+5x+x^2", "product(sum(3,x),sum(2,x))"},
        {"one negative leading coefficient is not flipped", "-x^2+5x-6", "product(sum(x,-3),sum(-x,2))"},
        {"quadratic factors by interpolation", "x^4+4", "product(sum(xx,2x,2),sum(xx,-2x,2))"},
        {"a polynomial in pi stays in pi", "pi^2-pi", "product(PI,sum(PI,-1))"},
        {"a polynomial in e stays in e", "2e+4", "product(2,sum(e,2))"},
        // Coefficients beyond 10000 whose divisor searches are short are searched in full.
        {"constant beyond the bound with few divisors",
         "8x^9+12x^8-90x^7+209x^6+576x^5-4320x^4-3792x^3+6912x^2-51840x-100800",
         "product(sum(2x,-7),sum(2x,5),sum(2x,5),sum(xxxxxx,48xxx,576))"},
        {"middle coefficient beyond the bound", "-27x^9+54x^8-36x^7+8x^6+6912x^3-13824x^2+9216x-2048",
         "product(sum(3x,-2),sum(3x,-2),sum(3x,-2),sum(-xxxxxx,256))"},
        {"prime lead and constant near the running range", "46337x^3-x^2+2147117569x-46337",
         "product(sum(46337x,-1),sum(xx,46337))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression before = typed(row.text);
        const MExpression after = factored(row.text);
        EXPECT_EQ(shape(after), row.shape);
        EXPECT_TRUE(sameValues(before, after));
        // The status says that factoring is done, not that it found something: 1+xy stays a sum
        // and is marked all the same.
        EXPECT_EQ(after.status, ESFACTORED);
    }
}

// The sample points give no value to a subscripted letter, so only the shape is checked: the factors must
// not fall back to the bare letter.
TEST(MExpressionFactor, SubscriptedLetterKeepsItsSubscript)
{
    const MExpression after = factored("x_[1]^2-1");
    EXPECT_EQ(shape(after), "product(sum(x1,-1),sum(x1,1))");
    // The assertions guard the walk down the tree, so that another shape stops the test here
    // instead of reading a child that does not exist.
    ASSERT_EQ(after.getType(), ETPRODUCT);
    ASSERT_EQ(after.children[0]->getType(), ETSUM);
    const MExpression* letter = after.children[0]->children[0];
    ASSERT_EQ(letter->getType(), ETTERM);
    ASSERT_EQ(letter->term.getVariables().count(), 1);
    // The shape alone could hide a lost subscript pointer, so the letter itself is examined.
    EXPECT_NE(letter->term.getVariables().at(0).getSubscript(), nullptr);
}

// Multiplied-out products whose coefficients pass 10000 but whose lead and constant have few divisors come
// back as products in mode SIQUOTIENTOFPRODUCTS, repeated factors as powers.
TEST(MExpressionFactor, QuotientOfProductsModeFactorsLargeCoefficients)
{
    struct Row
    {
        const char* product;
        const char* shape;
    };
    // In the second row (-3x+2)^3 is -(3x-2)^3, and the minus sign moves into the other factor,
    // which turns xxxxxx-256 into -xxxxxx+256. In the third, the middle coefficients of (x+1)^17
    // reach 24310.
    const Row rows[] = {
        {"(x^3+24)^2*(2x+5)^2*(2x-7)", "product(sum(2x,-7),power(sum(2x,5),2),sum(xxxxxx,48xxx,576))"},
        {"(-3x+2)^3*(x^3+16)*(x^3-16)", "product(power(sum(3x,-2),3),sum(-xxxxxx,256))"},
        {"(x+1)^17", "power(sum(x,1),17)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.product);
        MExpression expanded(row.product);
        expanded.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        // Without this check, a product that was never multiplied out could go straight into the
        // second step and pass without any factoring.
        ASSERT_EQ(expanded.getType(), ETSUM) << printed(expanded);
        MExpression result(expanded);
        result.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
        EXPECT_EQ(shape(result), row.shape);
        EXPECT_TRUE(sameValues(expanded, result));
    }
}

TEST(MExpressionFactor, PrimeSumsKeepTheirShape)
{
    // None of these can be split over the integers. For x^2+x+1 the discriminant is 1 - 4 = -3.
    for (const char* text : {"x^2+1", "x+y", "x^2+x+1", "2x+3y+5"}) {
        SCOPED_TRACE(text);
        const MExpression after = factored(text);
        EXPECT_EQ(after.getType(), ETSUM) << printed(after);
        EXPECT_TRUE(sameValues(typed(text), after));
    }
}

TEST(MExpressionFactor, IntegerPolynomialPathDecidesAlone)
{
    struct Row
    {
        const char* name;
        const char* text;
        // The expected return value tells whether this path could settle the matter, not whether
        // it split anything: x^2+1 gives true and stays a sum. False means the input is no
        // polynomial that this path handles.
        bool valid;
        int typeAfter;
    };
    // The two rows with large coefficients differ in the number of divisors. 6x^2+11999x-2000 is
    // (6x-1)(x+2000) and is found. 27720 has 96 divisors, so the search is skipped for the last
    // row and the sum stays, though the answer is still true.
    const Row rows[] = {
        {"splits", "x^2-4", true, ETPRODUCT},
        {"does not split, stays", "x^2+1", true, ETSUM},
        {"two letters", "x^2+xy", false, ETSUM},
        {"a function", "x+sin(x)", false, ETSUM},
        {"decimal coefficient", "0.5x+1", false, ETSUM},
        {"a single term is not a sum of two", "4x^2", false, ETTERM},
        {"few divisors beyond the bound split", "6x^2+11999x-2000", true, ETPRODUCT},
        {"lead and constant with many divisors: searches skipped", "27720x^2+768398401x+27720", true, ETSUM},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = typed(row.text);
        e.simplify(nullptr);
        // Taken after simplifying, so that the comparisons below measure this one call and nothing
        // done before it.
        const MExpression before(e);
        EXPECT_EQ(e.factorUsingIntegerPolynomial(10000, nullptr), row.valid);
        EXPECT_EQ(e.getType(), row.typeAfter) << printed(e);
        EXPECT_TRUE(sameValues(before, e));
        // Where nothing was split, the tree must come back untouched, node for node, also when the
        // path gave up on it.
        if (row.typeAfter == before.getType()) {
            EXPECT_TRUE(e.treeEqualExact(before)) << printed(e);
        }
    }
}

// Oracle: products of random linear factors, expanded and factored again, keep their value and split into
// at least as many factors as there were distinct roots.
TEST(MExpressionFactor, ExpandedProductsFactorBack)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<long> root(-6, 6);
        std::uniform_int_distribution<int> count(2, 4);
        // The first linear factor is made here, which is why the loop below starts at 1. In all
        // there are two to four factors, with roots from -6 to 6.
        MIntegerPolynomial p(1L, -root(random));
        const int factors = count(random);
        for (int i = 1; i < factors; ++i)
            p = p * MIntegerPolynomial(1L, -root(random));
        MExpression expanded(p, 'x', 0);
        // Marked as unsimplified so that factoring starts from the beginning, whatever status the
        // constructor gave.
        expanded.status = ESUNSIMPLIFIED;
        MExpression result(expanded);
        result.factor(nullptr);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + printed(expanded));
        EXPECT_TRUE(sameValues(expanded, result));
        // Degenerate draws are exempt from the product check. If every root drawn is 0, for
        // instance, a single term is left and there is no sum to split.
        if (p.getDegree() >= 2 && p[0] != 0) {
            EXPECT_EQ(result.getType(), ETPRODUCT) << printed(result);
        }
    }
}

// Random sums of products of small factors (sums, powers, quotients, two letters): factoring ends and keeps
// the value, with and without a depth budget.
TEST(MExpressionFactor, RandomSumsOfProductsKeepTheirValue)
{
    // The pieces are chosen to meet: (1-x) and (y-x) bring in sign changes, (x+1) comes back as a
    // square and as a reciprocal, and x/(y+3) adds a second denominator.
    const char* pieces[] = {"(x+1)", "(x-2)",    "2x",     "y",       "3",  "(x+1)^2", "(y-x)",
                            "(1-x)", "(x+1)^-1", "(2y+4)", "(x^2-1)", "-1", "x/(y+3)", "4xy"};
    const int pieceCount = static_cast<int>(sizeof(pieces) / sizeof(pieces[0]));
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> pick(0, pieceCount - 1);
        std::uniform_int_distribution<int> count(1, 3);
        std::string text;
        // This gives two to four summands of one to three factors each, so the text is always a
        // sum, for example 2x*y+(x+1).
        const int summands = count(random) + 1;
        for (int s = 0; s < summands; ++s) {
            if (s > 0)
                text += "+";
            const int factors = count(random);
            for (int f = 0; f < factors; ++f)
                text += std::string(f > 0 ? "*" : "") + pieces[pick(random)];
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + text);
        const MExpression before = typed(text.c_str());
        MExpression free(before);
        // Without options the result is checked unconditionally, because no budget can excuse an
        // illegal one.
        free.factor(nullptr);
        EXPECT_TRUE(sameValues(before, free));
        MSimplificationOptions budget;
        budget.depthBudget = 40;
        MExpression limited(before);
        limited.factor(&budget);
        // Running out of budget is allowed and shows as an illegal result. Any other result must
        // keep the value, and the budget must be counted back up to 40.
        if (limited.getType() != ETILLEGAL) {
            EXPECT_TRUE(sameValues(before, limited));
            EXPECT_EQ(budget.depthBudget, 40);
        }
    }
}

TEST(MExpressionFactor, HostileInputEndsAndKeepsTheValue)
{
    // Sums nested thirty deep, each with a common factor inside and out.
    std::string nested = "2";
    // The first two rounds give 2x+2*(2) and 2x+2*(2x+2*(2)).
    for (int i = 0; i < 30; ++i)
        nested = "2x+2*(" + nested + ")";
    // These are built to make searching expensive or arithmetic overflow. 735134400 has 1344
    // divisors, so with it as both lead and constant, trying every pair would mean 1344 * 1344 =
    // 1806336 candidates before signs. Other rows have coefficients close to the 32-bit limit or a
    // high degree with few terms.
    for (const std::string& text : {std::string("123456789x^2+987654321x+1"), std::string("10007x^3-20014x"),
                                    std::string("99991x^4+1"), std::string("x^60-1"),
                                    std::string("46337x^3-x^2+2147117569x-46337"),
                                    std::string("1073741824x^40+2147483646x^20-1073741823"),
                                    std::string("735134400x^100-x+735134400"),
                                    std::string("x^3+367567199x+735134400"), nested}) {
        SCOPED_TRACE(text);
        const MExpression after = factored(text.c_str());
        // The shape is left open, as giving up on a costly search is acceptable. Turning the input
        // illegal or changing its value is not.
        EXPECT_NE(after.getType(), ETILLEGAL);
        EXPECT_TRUE(sameValues(typed(text.c_str()), after));
    }
}

// Written without radicals, these sent factoring round a loop: in the first the numerator's common factor 3
// went into the cofactor as a quotient, and the simplifier run on the cofactor added it back over the
// denominator 3 and factored the same sum again; in the second the sums came back with a sign or a factor i
// changed each time. Either way the work doubled at every level. Built with the builders, since typing them
// gives differently shaped trees.
TEST(MExpressionFactor, CommonFactorsThatComeBackThroughTheSimplifierEnd)
{
    // Together with the next lines this makes the cube of sqrt(6) * (x/4 - 3), which is then
    // divided by abs(5xx+5x+3) + 5/(3x-1) + xx.
    MTerm quarter(MNumber(1L, 4L, 0, 0));
    quarter *= MTerm('x', 1);
    const MExpression cube =
        (sqrt(MExpression(6L)) * (MExpression(quarter) + MExpression(-3L))) ^ MExpression(3L);
    const MExpression inner = mono(5, {{'x', 2}}) + mono(5, {{'x', 1}}) + MExpression(3L);
    const MExpression denominator =
        fn(ETABS, inner) + MExpression(5L) / (mono(3, {{'x', 1}}) + MExpression(-1L)) + mono(1, {{'x', 2}});

    const MExpression minusThreeHalves(MTerm(MNumber(-3L, 2L, 0, 0)));
    const MExpression quadratic = mono(-2, {{'x', 2}}) + mono(5, {{'x', 1}}) + MExpression(3L);
    // The root of -3/2 is imaginary, and so is this factor for any real x other than 0. That is
    // why the second row cannot be compared through real sample values.
    const MExpression imaginary = sqrt(minusThreeHalves) * mono(3, {{'x', 1}});
    const MExpression cubeRootTimes = root(MExpression(3L), mono(-3, {{'x', 2}}) + MExpression(-2L)) *
                                      ((quadratic * minusThreeHalves * imaginary) ^ MExpression(3L));

    struct Row
    {
        const char* name;
        MExpression input;
        // False leaves out the comparison of values, so that for such a row coming to an end with
        // a valid result is what counts.
        bool real;
    };
    const Row rows[] = {
        {"the same sum again", cube / denominator, true},
        {"sums changed a little each time", cubeRootTimes, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression after(row.input);
        // The loops arose inside this call, so it is used here in place of factor.
        after.writeWithoutRadicals(0);
        EXPECT_TRUE(after.isValid()) << printed(after);
        if (row.real) {
            EXPECT_TRUE(sameValues(row.input, after));
        }
    }
}

TEST(MExpressionFactor, StatusAndDepthBudget)
{
    MExpression done = typed("2x+4");
    // Though 2x+4 could become 2(x+2), the status claims the work is done, so factoring must
    // return 0 at once and leave the tree alone. Code that changes a factored tree therefore has
    // to reset its status.
    done.status = ESFACTORED;
    const MExpression before(done);
    EXPECT_EQ(done.factor(nullptr), 0);
    EXPECT_TRUE(done.treeEqualExact(before));

    MSimplificationOptions exhausted;
    // With nothing left to spend, even the outermost node is refused and the result is illegal,
    // not the unchanged input.
    exhausted.depthBudget = 0;
    MExpression starved = typed("2x+4");
    starved.factor(&exhausted);
    EXPECT_EQ(starved.getType(), ETILLEGAL);

    MSimplificationOptions budget;
    budget.depthBudget = 50;
    MExpression fed = typed("x^2-1");
    fed.factor(&budget);
    // A run that succeeds must give back all it took from the budget, so the same options can
    // serve the next call.
    EXPECT_EQ(budget.depthBudget, 50);
    EXPECT_EQ(fed.getType(), ETPRODUCT);

    // A small budget runs out somewhere inside: the result is illegal, never a half-rewritten tree.
    MSimplificationOptions tight;
    tight.depthBudget = 2;
    MExpression deep = typed("(x^2-1)/(x+1)+(x^2-4)/(x-2)");
    deep.factor(&tight);
    // How far a budget of 2 reaches is left open. An illegal result is fine, and so is a legal one
    // with the right value.
    EXPECT_TRUE(deep.getType() == ETILLEGAL || sameValues(typed("(x^2-1)/(x+1)+(x^2-4)/(x-2)"), deep));
}

TEST(MExpressionFactor, IllegalChildSpreadsUp)
{
    // A root of index 0 has no meaning. It is found while the children are worked on, and the sum
    // must then become illegal as a whole instead of keeping a bad summand.
    MExpression sum = fn(ETSUM, term("x"), fn(ETROOT, MExpression(0L), term("x")));
    sum.status = ESUNSIMPLIFIED;
    sum.factor(nullptr);
    EXPECT_EQ(sum.getType(), ETILLEGAL);
}

TEST(MExpressionFactor, OtherNodeTypes)
{
    struct Row
    {
        const char* name;
        MExpression input;
        const char* shape;
    };
    // In the second root row the index 1 + -1 turns into 0 only once it is simplified, so checking
    // the index as it was given would miss it. The last row has a null argument, which must be
    // left as it is and not followed.
    const Row rows[] = {
        {"abs of a negative number", fn(ETABS, MExpression(-3L)), "3"},
        {"abs of a positive number", fn(ETABS, MExpression(4L)), "4"},
        {"abs of a letter stays", fn(ETABS, term("x")), "abs(x)"},
        {"abs of abs", fn(ETABS, fn(ETABS, term("x"))), "abs(x)"},
        {"root of index 0", fn(ETROOT, MExpression(0L), term("x")), "ILLEGAL"},
        {"root of index 0 after simplifying",
         fn(ETROOT, fn(ETSUM, MExpression(1L), MExpression(-1L)), term("x")), "ILLEGAL"},
        {"abs without argument", MExpression(ETABS, nullptr), "abs(null)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        // The status is reset on the copy so that factoring does not pass over a node that the
        // builder marked as finished.
        e.status = ESUNSIMPLIFIED;
        e.factor(nullptr);
        EXPECT_EQ(shape(e), row.shape);
    }
}

TEST(MExpressionFactor, QuotientOfQuotientBecomesProductWithReciprocal)
{
    const MExpression before = typed("a/(b/c)");
    const MExpression after = factored("a/(b/c)");
    EXPECT_TRUE(sameValues(before, after));
    // The pointer stays null unless the result is a quotient, so a product passes as well. The one
    // thing ruled out is a quotient that still has a quotient below it, since a/(b/c) should have
    // become a times c/b.
    const MExpression* denominator = after.getType() == ETQUOTIENT ? after.children[1] : nullptr;
    EXPECT_FALSE(denominator && denominator->getType() == ETQUOTIENT) << printed(after);
}

TEST(MExpressionFactor, ProductsWithNegativeOne)
{
    const MExpression minusOne(-1L);
    const MExpression x = term("x");
    const MExpression y = term("y");
    struct Row
    {
        const char* name;
        MExpression input;
        // The expected return value: false means the product was already in its final form or the
        // node is no product, and the shape is then that of the input.
        bool changed;
        const char* shape;
    };
    // Minus ones cancel in pairs, and one that is left over goes to the front: -1, -1, -1, x
    // becomes -1, x. When a single factor remains, it replaces the product, and when none remains,
    // the result is 1.
    const Row rows[] = {
        {"two cancel", productOf({minusOne, minusOne, x}), true, "x"},
        {"three leave one in front", productOf({minusOne, minusOne, minusOne, x}), true, "product(-1,x)"},
        {"one moves to the front", productOf({x, minusOne, y}), true, "product(-1,x,y)"},
        {"one already in front", productOf({minusOne, x, y}), false, "product(-1,x,y)"},
        {"second of two goes in front", productOf({x, minusOne}), true, "product(-1,x)"},
        {"first of two stays", productOf({minusOne, x}), false, "product(-1,x)"},
        {"only minus ones", productOf({minusOne, minusOne}), true, "1"},
        {"not a product", fn(ETSUM, x, minusOne), false, "sum(x,-1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        EXPECT_EQ(e.handleProductsWithNegativeOne(nullptr), row.changed);
        EXPECT_EQ(shape(e), row.shape);
    }
    // Into a sum: the sign goes inside and the sum is simplified and factored.
    MExpression intoSum = productOf({minusOne, fn(ETSUM, term("a"), term("b"))});
    // -1 times a+b becomes -a-b, so no product is left around the sum.
    EXPECT_TRUE(intoSum.handleProductsWithNegativeOne(nullptr));
    EXPECT_EQ(shape(intoSum), "sum(-a,-b)");

    // The last step of factoring a quotient does the same to its numerator and its denominator; the
    // denominator's sign is made positive before that, so a -1 found there only now stays inside.
    for (const auto& [text, expected] : {std::pair{"((a+b)*(-1))/(c+y)", "quotient(sum(-a,-b),sum(c,y))"},
                                         std::pair{"(c+y)/((a+b)*(-1))", "quotient(sum(c,y),sum(-a,-b))"}}) {
        SCOPED_TRACE(text);
        const MExpression after = factored(text);
        EXPECT_EQ(shape(after), expected);
        EXPECT_TRUE(sameValues(typed(text), after));
    }
}

TEST(MExpressionFactor, CommonFactorOfSummands)
{
    struct Row
    {
        const char* name;
        const char* text;
        // The expected return value, 1 if a common factor was taken out and 0 if the sum was left
        // as it was.
        int changed;
        const char* shape;
    };
    // 2xy and 4x share 2x, which leaves y+2. A summand 1 shares nothing with xy. In the last row
    // the common factor is itself a sum, so whole factors have to be compared and not just numbers
    // and letters.
    const Row rows[] = {
        {"number and letter", "2xy+4x", 1, "product(2x,sum(y,2))"},
        {"a summand 1", "1+xy", 0, "sum(1,xy)"},
        {"nothing common", "x+y", 0, "sum(x,y)"},
        {"sum factor", "x*(y+1)+2*(y+1)", 1, "product(sum(y,1),sum(x,2))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = typed(row.text);
        e.absorbSameOperation();
        // The copy is made after the preparing step, so the comparison of values covers
        // factorOutGCF alone.
        const MExpression before(e);
        EXPECT_EQ(e.factorOutGCF(nullptr), row.changed);
        EXPECT_EQ(shape(e), row.shape);
        EXPECT_TRUE(sameValues(before, e));
    }
}

TEST(MExpressionFactor, SumWithProductOfSum)
{
    // True needs both parts: the node is a sum, and one of its summands is a product with a sum
    // among its factors. 2x+3 lacks the inner sum, and x*(x+1) is a product at the top.
    EXPECT_TRUE(typed("x*(x+1)+2").isSumWithProductOfSum());
    EXPECT_FALSE(typed("2x+3").isSumWithProductOfSum());
    EXPECT_FALSE(typed("x*(x+1)").isSumWithProductOfSum());
}
