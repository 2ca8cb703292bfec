/*
 * Checks the looser ways of comparing expressions: equal in another order, equal up to order and
 * cancelling signs, opposite, or equal apart from added zeros. Term search, substitution,
 * divisibility and numeric equivalence are covered too. Trees are mostly put together node by
 * node, which allows shapes such as an empty sum and keeps the expression parser from changing
 * them. A table runs three comparisons on its pairs, and a seeded loop at the end runs the
 * operations on random trees and checks that the source tree is unchanged.
 */
#include "ExpressionTestSupport.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionCompare.h"
#include "math/objects/MMatrix.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Shared by the tests and never changed; nodeOf copies it, so a tree never holds this object
// itself.
const MExpression x = term("x");

MExpression sum(std::initializer_list<MExpression> c)
{
    return nodeOf(ETSUM, c);
}

MExpression product(std::initializer_list<MExpression> c)
{
    return nodeOf(ETPRODUCT, c);
}

MExpression power(const MExpression& base, long n)
{
    return nodeOf(ETPOWER, {base, MExpression(n)});
}

} // namespace

TEST(MExpressionAnswerForms, OrderAndSignComparisons)
{
    const MExpression xMinus3 = sum({x, MExpression(-3)});
    const MExpression threeMinusX = sum({MExpression(3), term("-x")});
    struct Row
    {
        const char* name;
        MExpression a, b;
        // The expected results, in the order in which the loop below makes the three comparisons.
        bool differentOrder, orderAndSigns, opposite;
    };
    // Signs may differ only where they cancel. With x = 5, (x - 3)^2 and (3 - x)^2 are both 4, but
    // the cubes are 8 and -8, so the cubes are opposite. Likewise (-a)(-b) matches ab, while (-a)b
    // is its opposite. An exponent y has no known parity, so x^y and (-x)^y match in none of the
    // three ways. Empty sums count as opposite as well as equal; empty products do not.
    const Row rows[] = {
        {"x + 2 / 2 + x", sum({x, MExpression(2)}), sum({MExpression(2), x}), true, true, false},
        {"(x - 3)^2 / (3 - x)^2", power(xMinus3, 2), power(threeMinusX, 2), false, true, false},
        {"(x - 3)^3 / (3 - x)^3", power(xMinus3, 3), power(threeMinusX, 3), false, false, true},
        {"(x - 3)^2 / (x - 3)^3", power(xMinus3, 2), power(xMinus3, 3), false, false, false},
        {"(-a)/(-b) / a/b", nodeOf(ETQUOTIENT, {term("-a"), term("-b")}),
         nodeOf(ETQUOTIENT, {term("a"), term("b")}), false, true, false},
        {"(-a)/b / a/b", nodeOf(ETQUOTIENT, {term("-a"), term("b")}),
         nodeOf(ETQUOTIENT, {term("a"), term("b")}), false, false, true},
        {"(-a)(-b) / ab", product({term("-a"), term("-b")}), product({term("a"), term("b")}), false, true,
         false},
        {"(-a)b / ab", product({term("-a"), term("b")}), product({term("a"), term("b")}), false, false, true},
        {"b(-a) / ab", product({term("b"), term("-a")}), product({term("a"), term("b")}), false, false, true},
        {"x - 3 / 3 - x", xMinus3, threeMinusX, false, false, true},
        {"sum / product", sum({x, MExpression(2)}), product({x, MExpression(2)}), false, false, false},
        {"empty sums", sum({}), sum({}), true, true, true},
        {"empty products", product({}), product({}), true, true, false},
        {"sums of different size", sum({x, MExpression(2)}), sum({x, MExpression(2), MExpression(0)}), false,
         false, false},
        {"sin x / sin x", nodeOf(ETSIN, {x}), nodeOf(ETSIN, {x}), true, true, false},
        {"sin(x + 1) / sin(1 + x)", nodeOf(ETSIN, {sum({x, MExpression(1)})}),
         nodeOf(ETSIN, {sum({MExpression(1), x})}), true, true, false},
        {"x^y / (-x)^y", nodeOf(ETPOWER, {x, term("y")}), nodeOf(ETPOWER, {term("-x"), term("y")}), false,
         false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.a.equalButDifferentOrder(row.b), row.differentOrder);
        EXPECT_EQ(row.a.equalButOrderAndSigns(row.b), row.orderAndSigns);
        EXPECT_EQ(row.a.isOppositeAnyOrder(row.b), row.opposite);
    }
}

TEST(MExpressionAnswerForms, IllegalTreesAreEqualToNothing)
{
    MExpression illegal;
    illegal.type = ETILLEGAL;
    // An illegal tree does not even equal itself, so a false result here does not prove that two
    // trees differ.
    EXPECT_FALSE(illegal.equalButDifferentOrder(illegal));
    EXPECT_FALSE(illegal.equalButOrderAndSigns(illegal));
    EXPECT_FALSE(illegal.isOppositeAnyOrder(illegal));
    EXPECT_FALSE(illegal.equalButMissingPlusZero(illegal));
    EXPECT_FALSE(x.equalButOrderAndSigns(illegal));
}

TEST(MExpressionAnswerForms, MissingPlusZeroCleansOnlyTheOther)
{
    const MExpression xPlus0 = sum({x, MExpression(0)});
    // Zeros are dropped from the argument but not from the object the method is called on, so
    // swapping the two sides changes the answer.
    EXPECT_TRUE(x.equalButMissingPlusZero(xPlus0));
    EXPECT_FALSE(xPlus0.equalButMissingPlusZero(x));
    // A 0 that stands alone is a value and not an added zero, so it is not dropped.
    EXPECT_FALSE(MExpression(5).equalButMissingPlusZero(MExpression(0)));
    // Zeros deeper in the tree are found through the pairwise walk.
    EXPECT_TRUE(nodeOf(ETSIN, {x}).equalButMissingPlusZero(nodeOf(ETSIN, {xPlus0})));
    // Order is ignored as well: without its two zeros the other side is 2 + x, which matches x +
    // 2.
    EXPECT_TRUE(sum({x, MExpression(2)})
                    .equalButMissingPlusZero(sum({MExpression(0), MExpression(2), x, MExpression(0)})));
    // A sum of zeros only keeps one child and compares with that.
    EXPECT_TRUE(MExpression(0).equalButMissingPlusZero(sum({MExpression(0), MExpression(0)})));
}

TEST(MExpressionAnswerForms, ContainsTermSearchesLeafObjects)
{
    const MTerm two(2);
    EXPECT_TRUE(sum({x, MExpression(2)}).containsTerm(two));
    EXPECT_FALSE(sum({x, MExpression(3)}).containsTerm(two));
    // The entries live in the MMatrix object and not among the children, so the search has to look
    // there too.
    EXPECT_TRUE(MExpression(MMatrix("[[1,x],[2,3]]")).containsTerm(two));
    EXPECT_FALSE(MExpression(MMatrix("[[1,x],[4,3]]")).containsTerm(two));
    // Has the matrix type but was never given an MMatrix; the search must cope with that and
    // answer false.
    MExpression bareMatrix;
    bareMatrix.type = ETMATRIX;
    EXPECT_FALSE(bareMatrix.containsTerm(two));
}

TEST(MExpressionAnswerForms, SubstitutionAndDivisibility)
{
    const MExpression sixXSquared = mono(6, {{'x', 2}});
    // 2x goes into 6x^2, leaving 3x, so it can be replaced there. The 1 below is refused although
    // it divides everything.
    EXPECT_TRUE(sixXSquared.fastCanSubstitute(mono(2, {{'x', 1}})));
    EXPECT_FALSE(sixXSquared.fastCanSubstitute(MExpression(1)));
    EXPECT_FALSE(sixXSquared.fastCanSubstitute(nodeOf(ETSIN, {x})));
    EXPECT_TRUE(nodeOf(ETSIN, {sum({x, MExpression(1)})}).fastCanSubstitute(sum({x, MExpression(1)})));
    EXPECT_TRUE(nodeOf(ETSIN, {x}).canSubstitute(x));
    EXPECT_FALSE(nodeOf(ETSIN, {x}).canSubstitute(term("y")));

    // The object is the divisor: 2 goes into 6 three times, while 4 does not go into 6.
    EXPECT_TRUE(MExpression(2).divides(MExpression(6)));
    EXPECT_FALSE(MExpression(4).divides(MExpression(6)));
    EXPECT_TRUE(x.divides(sixXSquared));
    // The results for fractions follow numerator and denominator separately: 1 divides 2 and 3
    // divides 9, although 2/9 over 1/3 is 2/3 and not whole. With 1/2 below, 2 does not divide 9.
    EXPECT_TRUE(nodeOf(ETQUOTIENT, {MExpression(1), MExpression(3)})
                    .divides(nodeOf(ETQUOTIENT, {MExpression(2), MExpression(9)})));
    EXPECT_FALSE(nodeOf(ETQUOTIENT, {MExpression(1), MExpression(2)})
                     .divides(nodeOf(ETQUOTIENT, {MExpression(2), MExpression(9)})));
}

TEST(MExpressionAnswerForms, NumericEquivalence)
{
    // A fixed seed keeps the numeric comparison repeatable from run to run.
    vnSrand(5);
    const MExpression twoX1 = product({MExpression(2), sum({x, MExpression(1)})});
    const MExpression expanded = sum({term("2x"), MExpression(2)});
    EXPECT_TRUE(areFunctionallyEquivalent(twoX1, expanded));
    EXPECT_FALSE(areFunctionallyEquivalent(twoX1, sum({term("2x"), MExpression(1)})));
    // Several variables never evaluate: every point is skipped.
    EXPECT_TRUE(areFunctionallyEquivalent(sum({x, term("y")}), MExpression(3)));

    EXPECT_TRUE(MExpression(7).isConstant());
    // 2x / x is constant although it contains a letter, so the test is about the value and not
    // about which letters occur.
    EXPECT_TRUE(nodeOf(ETQUOTIENT, {term("2x"), x}).isConstant());
    EXPECT_FALSE(sum({x, MExpression(1)}).isConstant());
    MExpression illegal;
    illegal.type = ETILLEGAL;
    EXPECT_FALSE(illegal.isConstant());
}

namespace {

// A random small tree of any kind, children counts included that no builder makes (empty sums, one-child
// quotients, illegal nodes).
MExpression randomAnswerFormTree(std::mt19937& random, int depth)
{
    // Drawn before the branch, so a number is used up even when no leaf is made. Moving this line
    // would change the trees that a seed gives.
    const int leaf = int(random() % 5);
    // Depth 0 always gives a leaf, which ends the recursion; above that one call in three stops
    // early.
    if (depth == 0 || random() % 3 == 0) {
        switch (leaf) {
        case 0:
            return MExpression(int(random() % 7) - 3);
        case 1:
            return term(random() % 2 ? "x" : "-x");
        case 2:
            return MExpression(2.5);
        case 3: {
            MExpression illegal;
            illegal.type = ETILLEGAL;
            return illegal;
        }
        default:
            return MExpression(MMatrix("[[1,x]]"));
        }
    }
    static const int kinds[] = {ETSUM,  ETPRODUCT, ETQUOTIENT, ETPOWER,    ETABS,
                                ETROOT, ETLOG,     ETSIN,      ETFACTORIAL};
    MExpression node;
    // The type is set directly, because the child count drawn below, 0 to 3, often does not suit
    // the kind.
    node.type = kinds[random() % (sizeof(kinds) / sizeof(kinds[0]))];
    node.status = ESUNSIMPLIFIED;
    for (int i = int(random() % 4); i > 0; --i)
        node.children.append(new MExpression(randomAnswerFormTree(random, depth - 1)));
    return node;
}

} // namespace

// Every operation gives a defined answer on odd trees, and the comparisons agree with themselves.
TEST(MExpressionAnswerForms, RandomTreesNeverBreakTheOperations)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const MExpression a = randomAnswerFormTree(random, 3);
        const MExpression b = randomAnswerFormTree(random, 3);
        const MExpression copy(a);
        const std::string before = printed(a);
        EXPECT_EQ(copy.getSignature(), a.getSignature());
        EXPECT_EQ(copy.getSignatureOrderMatters(), a.getSignatureOrderMatters());
        EXPECT_EQ(copy.getEvalSignature(), a.getEvalSignature());
        // The implication holds in one direction only: (x - 3)^2 and (3 - x)^2 pass the second
        // comparison but not the first.
        if (a.equalButDifferentOrder(b)) {
            EXPECT_TRUE(a.equalButOrderAndSigns(b));
        }
        // The results of these calls are ignored; they only have to return on malformed trees.
        a.isOppositeAnyOrder(b);
        a.equalButMissingPlusZero(b);
        a.containsTerm(MTerm(0));
        a.fastCanSubstitute(b);
        a.canSubstitute(b);
        vnSrand(seed);
        // The altering calls work on copies, so the final check on a also shows that a copy shares
        // no nodes with its source.
        MExpression changed(a);
        changed.randomlyChangeSigns(50);
        changed.randomlyAlterValues(3, 50, 0, 1);
        changed.randomlyAlterValuesByPercent(10, 1, 50, 0);
        MExpression left(a), right(b);
        swapAbsoluteValuesKeepSigns(left, right, SIQUOTIENTOFSUMS);
        // Illegal nodes equal nothing, so the printed form is the witness.
        EXPECT_EQ(printed(a), before) << "the read-only operations leave it alone";
    }
}
