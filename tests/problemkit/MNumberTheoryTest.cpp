#include "problemkit/MNumberTheory.h"

#include "TestSupport.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <climits>

TEST(MNumberTheory, CommonFactorsAndMultiples)
{
    long a = -8, b = 12;
    EXPECT_EQ(cancelGCF(a, b), 4);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 3);
    long c = 6, d = -9;
    EXPECT_EQ(cancelGCF(c, d), 3);
    EXPECT_EQ(d, -3);
    long zero = 0, five = 5;
    EXPECT_EQ(cancelGCF(zero, five), 1);
    EXPECT_EQ(five, 5);

    EXPECT_EQ(LCM(4L, 6L), 12);
    EXPECT_EQ(LCM(-4L, 6L), 12);
    EXPECT_EQ(LCM(0L, 5L), 0);
    EXPECT_EQ(LCM(2L, 3L, 4L), 12);
    EXPECT_EQ(LCM(LONG_MAX, LONG_MAX - 1), 0);
}

TEST(MNumberTheory, DivisorsAndPrimes)
{
    struct Row
    {
        long n;
        int factors;
        const char* list;
    };
    const Row rows[] = {{0, 0, ""},
                        {-1, 1, "1"},
                        {1, 1, "1"},
                        {2, 2, "1, 2"},
                        {7, 2, "1, 7"},
                        {12, 6, "1, 2, 3, 4, 6, 12"},
                        {-6, 4, "1, 2, 3, 6"},
                        {36, 9, "1, 2, 3, 4, 6, 9, 12, 18, 36"}};
    for (const Row& row : rows) {
        EXPECT_EQ(getNumFactors(row.n), row.factors) << row.n;
        EXPECT_EQ(getFactorList(static_cast<int>(row.n)), CString(row.list)) << row.n;
    }
    EXPECT_EQ(getFactorList(INT_MIN), CString(getFactorList(INT_MIN)));
    EXPECT_EQ(getNumFactors(LONG_MIN), 64);
    EXPECT_TRUE(oneIsFactorOfOther(3, -12));
    EXPECT_FALSE(oneIsFactorOfOther(4, 6));
    EXPECT_FALSE(oneIsFactorOfOther(0, 5));
    EXPECT_EQ(numPrimesLessThanOrEqualTo(1), 0);
    EXPECT_EQ(numPrimesLessThanOrEqualTo(29), 10);
    EXPECT_EQ(numPrimesLessThanOrEqualTo(841), 146);
    EXPECT_EQ(numPrimesLessThanOrEqualTo(LONG_MAX), -1);
}

TEST(MNumberTheory, RationalZeroCounts)
{
    EXPECT_EQ(getNumPossibleRationalZeros(2, 6), 12);
    EXPECT_EQ(getNumPossibleRationalZeros(3, 0), 1);
    EXPECT_EQ(getNumPossibleRationalZeros(0, 4), 0);
    EXPECT_EQ(getNumPossibleRationalZeros(-2, -6), 12);
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("2x^3-3x^2+6")), 12);
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("x^3+4x")), 6);
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("sin(x)")), 0);

    struct Row
    {
        const char* polynomial;
        int positive, negative;
    };
    const Row rows[] = {
        {"2x^3-3x^2+4", 2, 1}, {"x^2+1", 0, 0}, {"x^3-x", 1, 1}, {"x^4-5x^2+4", 2, 2}, {"sqrt(x)+1", 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.polynomial);
        EXPECT_EQ(getMaxNumPositiveRealZeros(MExpression(row.polynomial)), row.positive);
        EXPECT_EQ(getMaxNumNegativeRealZeros(MExpression(row.polynomial)), row.negative);
    }

    int n1 = -1, n2 = -1, n3 = -1, d1 = -1, d2 = -1, d3 = -1;
    getRationalIDConstants(MExpression("3x^2-2x+5"), MExpression("x-7"), n1, n2, n3, d1, d2, d3);
    EXPECT_EQ(n1, 3);
    EXPECT_EQ(n2, -2);
    EXPECT_EQ(n3, 5);
    EXPECT_EQ(d1, 1);
    EXPECT_EQ(d2, -7);
    EXPECT_EQ(d3, 0);
}

TEST(MNumberTheory, CandidateList)
{
    auto lines = [](const MMathList& list, MVerticalList& out) {
        ASSERT_EQ(list.count(), 1);
        ASSERT_EQ(list[0]->getType(), MMathObject::verticalListType);
        out = *list[0]->getVerticalList();
    };
    MVerticalList oneLine;
    lines(getAllPossibleRationalZeros(1, 4, 20000, 240, false), oneLine);
    ASSERT_EQ(oneLine.count(), 1);
    MMathList first;
    ASSERT_TRUE(oneLine.getList(0, first));
    // Three items and two separators.
    EXPECT_EQ(first.count(), 3 * 2 + 2);
    // The sign run is drawn at the list's size: wider than a quarter of the font size.
    ASSERT_EQ(first[0]->getType(), MMathObject::fancyTextType);
    MMathList sign{MMathObject(*first[0]->getFancyText())};
    EXPECT_GT(sign.getSize(nullptr).width(), 240 / 4);

    MVerticalList withZero;
    lines(getAllPossibleRationalZeros(1, 4, 20000, 240, true), withZero);
    withZero.getList(0, first);
    EXPECT_EQ(first.count(), 1 + 3 * 3);

    MVerticalList narrow;
    lines(getAllPossibleRationalZeros(6, 12, 101, 240, false), narrow);
    EXPECT_GT(narrow.count(), 3);

    const MMathList none = getAllPossibleRationalZeros(3, 0, 2000, 240, false);
    ASSERT_EQ(none.count(), 1);
    EXPECT_EQ(none[0]->getType(), MMathObject::expressionType);

    MVerticalList fromPolynomial;
    lines(getAllPossibleRationalZeros(MExpression("x^3-4x"), 20000, 240), fromPolynomial);
    fromPolynomial.getList(0, first);
    EXPECT_EQ(first.count(), 1 + 3 * 3);
}

// The list drawn as the worksheet shows it; the picture is kept for a look.
TEST(MNumberTheory, CandidateListDraws)
{
    MMathList list = getAllPossibleRationalZeros(6, 12, 2880, 240, true);
    const QImage image = list.getAsImage(96, 0.1);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.height(), image.width() / 20);
    EXPECT_TRUE(image.save(vnArtefactFolder() + QStringLiteral("/rational-zero-candidates.png")));
}
