/*
 * Checks how basicSimplify and its single rules tidy a tree, and how predicates and status edits
 * read or mark nodes. Tables compare the resulting type and printed text, while a second test
 * compares asDecimal before and after tidying. The last two tests send trees from randomTree
 * through queries, rewrites, simplification modes and factoring. Those trees have no expected
 * result, so the calls mainly have to finish and report finite values.
 */
#include "math/engine/MExpression.h"

#include "ExpressionTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(MExpressionBasic, BasicSimplify)
{
    struct Row
    {
        const char* name;
        MExpression e;
        int type;
        const char* printed;
    };
    // Integer quotients stay exact while decimal ones are divided out: 6 / 3 is kept, 7.5 / 2.5
    // becomes 3. A base such as |0| is not written as a zero but has that value, so its powers 0
    // and -1 are illegal, while its square is defined and stays as it is. One illegal part makes
    // the whole tree illegal.
    const Row rows[] = {
        {"like terms and a zero", MExpression("x") + MExpression(0) + MExpression("2x"), ETTERM, "3x"},
        {"unit factor", MExpression(1) * MExpression("x"), ETTERM, "x"},
        {"zero factor", MExpression(2) * MExpression(0) * MExpression("x"), ETTERM, "0"},
        {"decimal quotient", MExpression(7.5) / MExpression(2.5), ETTERM, "3"},
        {"integer quotient stays", MExpression(6) / MExpression(3), ETQUOTIENT, "6 / 3"},
        {"quotient by one", MExpression("x + 1") / MExpression(1), ETSUM, "x + 1"},
        {"zero over x", MExpression(0) / MExpression("x"), ETTERM, "0"},
        {"x over zero", MExpression("x") / MExpression(0), ETILLEGAL, "Illegal expression 62.7"},
        {"power zero", MExpression("x") ^ MExpression(0), ETTERM, "1"},
        {"power one", MExpression("x + 1") ^ MExpression(1), ETSUM, "x + 1"},
        {"zero base", MExpression(0) ^ MExpression("x"), ETTERM, "0"},
        {"one base", MExpression(1) ^ MExpression("x"), ETTERM, "1"},
        {"zero to the zero", MExpression(0) ^ MExpression(0), ETILLEGAL, "Illegal expression 62.7"},
        {"a hidden zero to the zero", fn(ETABS, MExpression(0)) ^ MExpression(0), ETILLEGAL,
         "Illegal expression 62.7"},
        {"a hidden zero to a negative power", fn(ETSIN, MExpression(0)) ^ MExpression(-1), ETILLEGAL,
         "Illegal expression 62.7"},
        {"a hidden zero to a positive power stays", fn(ETABS, MExpression(0)) ^ MExpression(2), ETPOWER,
         "(|0|) ^ 2"},
        {"an impossible part spreads", (MExpression(0) ^ MExpression(0)) + MExpression("x"), ETILLEGAL,
         "Illegal expression 62.7"},
        {"an impossible exponent spreads", MExpression("x") ^ (MExpression(1) / MExpression(0)), ETILLEGAL,
         "Illegal expression 62.7"},
        {"nested sums flatten", (MExpression("a") + MExpression("b")) + MExpression("c"), ETSUM, "a + b + c"},
        {"term factors multiply", MExpression(2) * MExpression("x + 1") * MExpression("3y"), ETPRODUCT,
         "6y (x + 1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // basicSimplify edits the tree in place, so it gets a copy of the const row.
        MExpression e(row.e);
        EXPECT_EQ(e.basicSimplify(), 1);
        EXPECT_EQ(e.type, row.type);
        EXPECT_EQ(printed(e), row.printed);
    }
    MExpression sine = fn(ETSIN, MExpression("x") + MExpression("x"));
    sine.basicSimplify();
    EXPECT_EQ(sine.type, ETSIN) << "only the argument is tidied";
    EXPECT_EQ(printed(*sine.children[0]), "2x");

    MExpression illegal("((");
    EXPECT_EQ(illegal.basicSimplify(), 0);
}

// Tidying must never change a value: compare before and after at random points.
TEST(MExpressionBasic, BasicSimplifyKeepsTheValue)
{
    const char* texts[] = {"x + 0 + 2x",    "(x + 1)(x - 1) + 3x",      "2x * 3x * x",
                           "(x^2 + 1) / 1", "((x + 2) + (3x - 4)) * 1", "x^1 + x^0"};
    std::mt19937 random(99);
    std::uniform_real_distribution<double> point(-4.0, 4.0);
    for (const char* typed : texts) {
        SCOPED_TRACE(typed);
        const MExpression original(typed);
        MExpression tidied(original);
        tidied.basicSimplify();
        // The texts are polynomials of degree three at most. Two different ones agree at no more
        // than three points, so eight random points tell them apart.
        for (int k = 0; k < 8; ++k) {
            const double x = point(random);
            double before = 0;
            double after = 0;
            ASSERT_TRUE(original.asDecimal(before, 'x', x));
            ASSERT_TRUE(tidied.asDecimal(after, 'x', x)) << printed(tidied);
            // The tolerance grows with the value: 2x * 3x * x reaches 384 at x = 4, where about
            // 3.9e-7 is allowed.
            EXPECT_NEAR(before, after, 1e-9 * (1 + std::abs(before)));
        }
    }
}

// A quotient of numbers is divided out here once a decimal is involved. 6 / 4 stays an exact
// fraction, and a variable on top also stops the rule; both calls return 0.
TEST(MExpressionBasic, NumberDivision)
{
    // Division by zero gives a term with an undefined coefficient here, not the illegal node that
    // basicSimplify makes of x / 0.
    MExpression byZero = MExpression(1.5) / MExpression(0);
    EXPECT_EQ(byZero.checkForNumberDivision(), 1);
    ASSERT_EQ(byZero.type, ETTERM);
    EXPECT_EQ(byZero.term.getCoef().getType(), MNumber::Undefined);

    MExpression byPi = MExpression(3.5) / MExpression("pi");
    EXPECT_EQ(byPi.checkForNumberDivision(), 1);
    ASSERT_EQ(byPi.type, ETTERM);
    double value = 0;
    ASSERT_TRUE(byPi.asDecimal(value, 0, 0));
    EXPECT_NEAR(value, 3.5 / M_PI, 1e-12);

    MExpression piOverDecimal = MExpression("2pi") / MExpression(0.5);
    EXPECT_EQ(piOverDecimal.checkForNumberDivision(), 1);
    EXPECT_EQ(piOverDecimal.status, ESUNSIMPLIFIED);
    ASSERT_TRUE(piOverDecimal.asDecimal(value, 0, 0));
    EXPECT_NEAR(value, 4 * M_PI, 1e-12);

    MExpression integers = MExpression(6) / MExpression(4);
    EXPECT_EQ(integers.checkForNumberDivision(), 0);
    MExpression withVariable = MExpression("x") / MExpression(0.5);
    EXPECT_EQ(withVariable.checkForNumberDivision(), 0);
}

TEST(MExpressionBasic, NodePredicates)
{
    // The number is 1, but the term still carries a variable part, so it does not pass as the
    // value 1. The sum 1 + 0 fails too, because the predicate does not add up children.
    const MTerm heldPower(MNumber(1L, 0), MVar('x', 0, nullptr));
    EXPECT_FALSE(MExpression(heldPower).isValueUnsimplified(1));
    EXPECT_TRUE(MExpression(1).isValueUnsimplified(1));
    EXPECT_FALSE((MExpression(1) + MExpression(0)).isValueUnsimplified(1));

    long value = 0;
    EXPECT_FALSE(MExpression("2pi").isInteger(value));
    EXPECT_TRUE(MExpression("2pi").isNumber(1, 1));
    EXPECT_FALSE(MExpression("2pi").isNumber(0, 0));
    EXPECT_TRUE(MExpression(-7).isInteger(value));
    EXPECT_EQ(value, -7);
    EXPECT_FALSE(MExpression(MTerm(MNumber(3L, 1))).isInteger(value));

    EXPECT_TRUE(MExpression("2 + y").hasAnyVars(0));
    // The flag decides whether the term built from MNumber(3L, 1), which has no ordinary variable,
    // counts as having one.
    EXPECT_FALSE(MExpression(MTerm(MNumber(3L, 1))).hasAnyVars(0));
    EXPECT_TRUE(MExpression(MTerm(MNumber(3L, 1))).hasAnyVars(1));
    MExpression childless;
    childless.type = ETMATRIX;
    EXPECT_FALSE(childless.hasAnyVars(1));

    // Only direct children are examined: in x + 2 * |x| the absolute value sits inside a product,
    // so it is not found.
    EXPECT_TRUE((MExpression("x") + fn(ETABS, MExpression("x"))).hasChildWithType(ETABS));
    EXPECT_FALSE((MExpression("x") + MExpression(2) * fn(ETABS, MExpression("x"))).hasChildWithType(ETABS));
}

TEST(MExpressionBasic, BeginsWithMinus)
{
    struct Row
    {
        const char* name;
        MExpression e;
        bool minus;
    };
    // The sign is looked up along the leading part, through a numerator and the first factor of a
    // product, so -2 * y over z begins with a minus. A sum stops the search, even when its first
    // term is negative.
    const Row rows[] = {
        {"negative term", MExpression("-x"), true},
        {"negative product over z", (MExpression(-2) * MExpression("y")) / MExpression("z"), true},
        {"sum", MExpression("-x") + MExpression(1), false},
        {"product led by a sum", (MExpression("x") - MExpression(1)) * MExpression(2), false},
        {"positive", MExpression("x"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.beginsWithMinus(), row.minus);
    }
    MExpression empty;
    // Without factors there is no first child to follow, so the answer has to be false.
    empty.type = ETPRODUCT;
    EXPECT_FALSE(empty.beginsWithMinus());
}

TEST(MExpressionBasic, FunctionSearch)
{
    // With the flag set, a match counts only if a variable lies inside the function's own
    // argument. |3| is passed over and |x| inside the sine is found, while in |3| * x below the
    // variable is outside.
    const MExpression e = fn(ETABS, MExpression(3)) + fn(ETSIN, fn(ETABS, MExpression("x")));
    EXPECT_TRUE(e.hasFunction(ETABS, 0));
    EXPECT_TRUE(e.hasFunction(ETABS, 1)) << "the search goes on past a match without a variable";
    const MExpression hidden = fn(ETABS, MExpression(3) + fn(ETABS, MExpression("x")));
    EXPECT_TRUE(hidden.hasFunction(ETABS, 1));
    EXPECT_FALSE((fn(ETABS, MExpression(3)) * MExpression("x")).hasFunction(ETABS, 1));
    EXPECT_TRUE(fn(ETSIN, fn(ETABS, MExpression("x"))).hasFunction(ETABS, 1));
    EXPECT_FALSE(e.hasFunction(ETCOS, 0));
}

TEST(MExpressionBasic, StatusEdits)
{
    MExpression e(5);
    // Setting the type that a node already has returns false and leaves the status alone.
    EXPECT_FALSE(e.changeType(ETTERM));
    EXPECT_EQ(e.status, ESSIMPLIFIED);
    e.resetStatuses();
    EXPECT_EQ(e.status, ESUNSIMPLIFIED);

    MExpression sum = MExpression("x") + MExpression(1);
    sum.status = ESSIMPLIFIED;
    sum.children[0]->status = ESSIMPLIFIED;
    sum.resetStatuses();
    EXPECT_EQ(sum.children[0]->status, ESSIMPLIFIED) << "children untouched";
    EXPECT_TRUE(sum.changeType(ETPRODUCT));
    EXPECT_EQ(sum.status, ESUNSIMPLIFIED);

    // Putting 2 for x turns a node marked simplified into 2 * 3, so the old status no longer holds
    // and has to be reset.
    MExpression substituted = MExpression("x") * MExpression(3);
    substituted.status = ESSIMPLIFIED;
    substituted.substitute('x', MExpression(2), 1);
    EXPECT_EQ(substituted.status, ESUNSIMPLIFIED);
    double value = 0;
    ASSERT_TRUE(substituted.asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 6);
}

TEST(MExpressionBasic, RuleStepsOneAtATime)
{
    // One call takes out one zero and returns 1, so clearing a longer sum takes repeated calls.
    // The sum may be left with a single child.
    MExpression sum = MExpression(0) + MExpression(0);
    EXPECT_EQ(sum.checkForZeroChild(), 1);
    EXPECT_EQ(sum.children.count(), 1) << "one zero per call";

    MExpression product = MExpression(1) * MExpression(1);
    EXPECT_EQ(product.checkForUnitChild(), 1);
    EXPECT_EQ(product.children.count(), 1);
    EXPECT_EQ(product.checkForUnitChild(), 0) << "a product keeps its last factor";

    // The 1 on top must stay; without it 1 / x would turn into x.
    MExpression unitOverX = MExpression(1) / MExpression("x");
    EXPECT_EQ(unitOverX.checkForUnitChild(), 0);

    // Flattening comes first, so that 2 and 3x are children of the same product and can merge into
    // 6x. The sum keeps its place in front, whereas basicSimplify puts the term first.
    MExpression terms = MExpression("x + 1") * MExpression(2) * MExpression("3x");
    terms.absorbSameOperation();
    EXPECT_EQ(terms.multiplyTermChildren(), 1);
    EXPECT_EQ(printed(terms), "(x + 1) * 6x");
}

// The term x^2 times x is combined into x^3 without touching the status of the sum above it.
TEST(MExpressionBasic, TermSimplifyLeavesStatuses)
{
    MExpression e = MExpression(MTerm('x', 2) * MTerm('x', 1)) + MExpression(1);
    const int status = e.status;
    EXPECT_EQ(e.termSimplify(), 1);
    EXPECT_EQ(e.status, status);
    EXPECT_TRUE(e.children[0]->term.isSimplified());
    EXPECT_TRUE(e.children[0]->term == MTerm('x', 3));
}

} // namespace

namespace {

// Draws one of twelve operations or a leaf. At depth 0 the choice is fixed to a leaf, which ends
// the recursion, so a start depth of 4 draws at most 2^4 = 16 leaves.
MExpression randomTree(std::mt19937& random, int depth)
{
    // With 0, 1, -2 and 0.5 among the leaves, divisions by zero, zero powers and roots of negative
    // numbers can arise.
    const MExpression leaves[] = {MExpression("x"), MExpression(0),    MExpression(1),   MExpression(-2),
                                  MExpression(0.5), MExpression("pi"), MExpression("3y")};
    std::uniform_int_distribution<int> pick(0, 12);
    const int choice = depth <= 0 ? 12 : pick(random);
    auto sub = [&] { return randomTree(random, depth - 1); };
    switch (choice) {
    case 0:
        // C++ leaves open which operand is built first, and both draw from the same generator, so
        // one seed can give different trees under different compilers.
        return sub() + sub();
    case 1:
        return sub() - sub();
    case 2:
        return sub() * sub();
    case 3:
        return sub() / sub();
    case 4:
        return sub() ^ sub();
    case 5:
        return fn(ETSIN, sub());
    case 6:
        return root(sub(), sub());
    case 7:
        return log(sub(), sub());
    case 8:
        return fn(ETABS, sub());
    case 9:
        return fn(ETFACTORIAL, sub());
    case 10:
        return fn(ETCOMBINATION, sub(), sub());
    case 11:
        return -sub();
    default:
        return leaves[std::uniform_int_distribution<int>(0, 6)(random)];
    }
}

// Random trees through every query and rewrite: only answers come out, never a crash or a hang.
TEST(MExpressionBasic, RandomTreesSurviveEveryOperation)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const MExpression a = randomTree(random, 4);
        const MExpression b = randomTree(random, 3);
        double value = 0;
        if (a.asDecimal(value, 'x', 1.5)) {
            EXPECT_TRUE(std::isfinite(value));
        }
        (void)(a == b);
        (void)a.treeEqualExact(b);
        (void)a.isPolynomial();
        (void)a.getNumTerms();
        (void)a.getDegree(0, 0);
        (void)a.getVar();
        // Rewrites work on copies, so a and b stay as drawn for the steps that follow.
        MExpression tidied(a);
        tidied.basicSimplify();
        double key = 0;
        (void)a.getTermDegree(key, 1, '0');
        MExpression sum = a + b + a;
        sum.absorbSameOperation();
        sum.orderByDegree2();
        sum.orderSumNicely();
        MExpression substituted(a);
        // b may itself contain x, so the replacement must not go over the parts it has just
        // inserted, or it would never end.
        substituted.substitute(MExpression("x"), b);
        MExpression out;
        (void)minByLikeParts(a, b, out);
    }
}

// The same random trees through every simplification mode and through factoring: each run ends with a
// tree that prints and, where it still has a value, a finite one.
TEST(MExpressionBasic, RandomTreesSurviveEveryModeAndFactoring)
{
    const int modes[] = {600, 601, 603, 604, 605, 606, 607, 610, 630, 631, 632, 641,
                         642, 643, 644, 646, 647, 660, 670, 671, 672, 700, 710, 650};
    std::mt19937 random(77);
    for (int round = 0; round < 500; ++round) {
        const MExpression tree = randomTree(random, 4);
        // Printing the starting tree lets a failure be rebuilt without the random generator.
        SCOPED_TRACE(printed(tree));
        for (int mode : modes) {
            SCOPED_TRACE(mode);
            // A new copy for each of the 24 modes keeps the result of one mode from feeding the
            // next.
            MExpression result(tree);
            result.simplifyExpression(mode, nullptr, 0);
            double value = 0;
            if (result.asDecimal(value, 'x', 1.5)) {
                // The value is not compared with that of the starting tree; it only has to be
                // finite.
                EXPECT_TRUE(std::isfinite(value)) << printed(result);
            }
        }
        MExpression factored(tree);
        factored.factor(nullptr);
        EXPECT_FALSE(printed(factored).empty());
    }
}

} // namespace
