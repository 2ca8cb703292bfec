/*
 * Exercises the operations that walk a whole expression: adding and stripping degree marks, and
 * finding the longest number and the most decimal places. The cases follow the walk into child
 * nodes, subscripts, matrices and summations. They also check that the marking calls report
 * whether they changed anything, and that a changed tree is measured afresh.
 */
#include "math/engine/MExpression.h"

#include "math/engine/MVar.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSummation.h"
#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace draw;

// Accepts null and gives false for it, and for every node that is not a term.
bool hasDegrees(const MExpression* e)
{
    return e && e->type == ETTERM && e->term.hasVarUnsimplified(MVar::DEGREES);
}

TEST(MExpressionStatistics, DegreeMarksGoOnPlainNumbersOnly)
{
    // The children are, in order, x, 30, 3i and the product 2y. Just 30 and the 2 inside the
    // product are plain numbers; 3i has a coefficient but also carries i.
    MExpression e = take(sum({var('x'), num(30), term("3i"), product({num(2), var('y')})}));
    ASSERT_TRUE(e.addDegreesToAllNumericTerms());
    EXPECT_FALSE(hasDegrees(e.children[0]));
    EXPECT_TRUE(hasDegrees(e.children[1]));
    EXPECT_FALSE(hasDegrees(e.children[2]));
    EXPECT_TRUE(hasDegrees(e.children[3]->children[0]));
    EXPECT_FALSE(hasDegrees(e.children[3]->children[1]));
    EXPECT_EQ(e.children[1]->term.getPower(MVar::DEGREES), 1);

    // A marked number has a variable now and is not marked twice.
    EXPECT_FALSE(e.addDegreesToAllNumericTerms());
    EXPECT_EQ(e.children[1]->term.getPower(MVar::DEGREES), 1);

    // Stripping undoes the marks at every level and returns true; the second call finds nothing
    // left and returns false.
    ASSERT_TRUE(e.stripDegreesSymbolFromEverywhere());
    EXPECT_FALSE(hasDegrees(e.children[1]));
    EXPECT_FALSE(hasDegrees(e.children[3]->children[0]));
    EXPECT_FALSE(e.stripDegreesSymbolFromEverywhere());

    MExpression letters = take(sum({var('x'), var('y')}));
    EXPECT_FALSE(letters.addDegreesToAllNumericTerms());
    EXPECT_FALSE(letters.stripDegreesSymbolFromEverywhere());
}

TEST(MExpressionStatistics, DegreeMarksReachIntoSubscriptsAndLeafObjects)
{
    // This is x with the subscript 2. The mark lands on the subscript, which is reached through
    // collectExpressionsFromLeafNode, while the term x itself stays unmarked.
    MExpression subscripted('x', MExpression(2L), 1);
    ASSERT_TRUE(subscripted.addDegreesToAllNumericTerms());
    ASSERT_EQ(subscripted.collectExpressionsFromLeafNode().size(), 1);
    EXPECT_TRUE(hasDegrees(subscripted.collectExpressionsFromLeafNode()[0]));
    EXPECT_FALSE(subscripted.term.hasVarUnsimplified(MVar::DEGREES));

    MMatrix matrix(1, 2);
    matrix.setEntry(0, 0, MExpression(45L));
    matrix.setEntry(0, 1, MExpression(MTerm('x', 1)));
    MExpression node(matrix);
    // Works on a copy: the 45 in the original matrix stays unmarked, the one in the copy gets the
    // mark, and x gets none in either.
    const MExpression copy = node.withDegreesOnAllNumericTerms();
    EXPECT_FALSE(hasDegrees(node.matrix->getEntry(0, 0)));
    EXPECT_TRUE(hasDegrees(copy.matrix->getEntry(0, 0)));
    EXPECT_FALSE(hasDegrees(copy.matrix->getEntry(0, 1)));
}

TEST(MExpressionStatistics, MarkingClearsTheCachedSize)
{
    ImageDrawing drawing;
    QFont font = twelvePoint();
    MExpression e = take(sum({var('x'), num(30)}));
    // Measuring first gives the tree a chance to cache its size. If marking did not clear that,
    // the next measurement would return the old width and miss the added degree sign.
    const long before = drawing.measure(e, font).width();
    ASSERT_TRUE(e.addDegreesToAllNumericTerms());
    EXPECT_GT(drawing.measure(e, font).width(), before);
    ASSERT_TRUE(e.stripDegreesSymbolFromEverywhere());
    EXPECT_EQ(drawing.measure(e, font).width(), before);
}

TEST(MExpressionStatistics, DigitsAndDecimalPlacesOfLeavesAndInnerNodes)
{
    MMatrix matrix(2, 1);
    matrix.setEntry(0, 0, MExpression(12345L));
    matrix.setEntry(1, 0, MExpression(1.25));
    MExpression matrixNode(matrix);
    EXPECT_EQ(matrixNode.collectExpressionsFromLeafNode().size(), 2);
    // The two results come from different entries: five digits from 12345, two decimal places from
    // 1.25.
    EXPECT_EQ(matrixNode.digitsInLongestNumber(), 5);
    EXPECT_EQ(matrixNode.maxNumDecimalPlaces(), 2);

    MExpression summation(
        MSummation(MEquation(MExpression(MTerm('n', 1)), MExpression(1L)), MExpression(100L), MExpression(0.125)));
    // The four expressions are n, 1, 100 and 0.125, so both sides of the equation count
    // separately.
    EXPECT_EQ(summation.collectExpressionsFromLeafNode().size(), 4);
    EXPECT_EQ(summation.digitsInLongestNumber(), 3);
    EXPECT_EQ(summation.maxNumDecimalPlaces(), 3);

    MExpression inner = take(sum({num(7), quotient(num(123), num(4))}));
    // The longest number is 123, found inside the quotient. An inner node has children but no leaf
    // expressions of its own, so the collected list is empty.
    EXPECT_EQ(inner.digitsInLongestNumber(), 3);
    EXPECT_TRUE(inner.collectExpressionsFromLeafNode().isEmpty());

    // With no children, and for the matrix kind below with no matrix supplied, there is nothing to
    // count and the answer is 0 instead of a failure.
    MExpression childless = take(node(ETABS, {}));
    EXPECT_EQ(childless.digitsInLongestNumber(), 0);
    EXPECT_EQ(childless.maxNumDecimalPlaces(), 0);
    MExpression emptyMatrixNode = take(node(ETMATRIX, {}));
    EXPECT_EQ(emptyMatrixNode.digitsInLongestNumber(), 0);
}

} // namespace
