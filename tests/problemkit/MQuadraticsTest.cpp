#include "problemkit/MQuadratics.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include "KitValues.h"
#include "TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>

TEST(MQuadratics, NumericRoots)
{
    struct Row
    {
        const char* name;
        double a, b, c;
        int count;
        double root1, root2;
    };
    const Row rows[] = {
        {"not quadratic", 0, 2, 1, 0, 7, 7}, {"tiny a", 1e-14, 2, 1, 0, 7, 7},
        {"no real roots", 1, 0, 1, 0, 7, 7}, {"double root", 1, -2, 1, 1, 1, 1},
        {"two roots", 1, 0, -4, 2, 2, -2},   {"opening down", -1, 0, 4, 2, -2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double r1 = 7, r2 = 7;
        EXPECT_EQ(solveQuadratic(r1, r2, row.a, row.b, row.c), row.count);
        EXPECT_DOUBLE_EQ(r1, row.root1);
        EXPECT_DOUBLE_EQ(r2, row.root2);
    }
}

TEST(MQuadratics, ExactRootsAndConversions)
{
    MExpression r1, r2;
    solveQuadratic(r1, r2, MExpression(1), MExpression(-3), MExpression(2));
    EXPECT_NEAR(valueOf(r1), 2, 1e-12);
    EXPECT_NEAR(valueOf(r2), 1, 1e-12);

    // Only a root in the first result triggers the approximation of both.
    MExpression first("sqrt(2)"), second("1/3");
    convertSolutions(first, second, 1, 0, 0);
    EXPECT_EQ(first, MExpression("1.414"));
    EXPECT_EQ(second, MExpression("0.333"));
    MExpression third("1/3"), fourth("sqrt(2)");
    convertSolutions(third, fourth, 1, 0, 0);
    EXPECT_EQ(third, MExpression("1/3"));
    EXPECT_TRUE(fourth.containsRoot());

    struct Row
    {
        const char* value;
        const char* rounded;
    };
    const Row rows[] = {{"2.0004", "2"}, {"2.0005", "2.001"}, {"-2.0005", "-2.001"}};
    for (const Row& row : rows) {
        MExpression a(row.value), b(row.value);
        convertSolutions(a, b, 0, 1, 0);
        EXPECT_EQ(a, MExpression(row.rounded)) << row.value;
    }
    MExpression improper("7/2"), other(3);
    convertSolutions(improper, other, 0, 0, 1);
    MExpression expectedMixed("7/2");
    expectedMixed.changeAllFractionsToMixedNumbers(100);
    EXPECT_EQ(improper, expectedMixed);
}

// left - right stays the quadratic: terms are only ever moved or added on both sides.
TEST(MQuadratics, ScrambledEquationsKeepTheirSolutions)
{
    const MExpression x("x"), a(2), b(-3), c(-5);
    for (int type : {0, 1, 2, 3, 7}) {
        for (int keepLeading : {0, 1}) {
            SCOPED_TRACE("type " + std::to_string(type) + " keep " + std::to_string(keepLeading));
            for (unsigned seed = 1; seed <= 40; ++seed) {
                vnSrand(seed);
                seedStdRandom(seed);
                MExpression left("2x^2-3x-5"), right(11);
                scrambleQuadraticEquation(left, right, x, a, b, c, type, 4, keepLeading);
                for (double point : {-2.0, 0.5, 3.0})
                    ASSERT_NEAR(at(left, point) - at(right, point), 2 * point * point - 3 * point - 5, 1e-9);
                if (type == 0) {
                    ASSERT_EQ(right, MExpression(0));
                    ASSERT_EQ(left, MExpression("2x^2-3x-5"));
                }
                if (keepLeading) {
                    ASSERT_EQ(left.getDegree(0, 0), 2);
                }
            }
        }
    }
    // Type 1 without room for a constant other than 0, 1 and -1 adds nothing and returns.
    MExpression left("x^2-1"), right(5);
    scrambleQuadraticEquation(left, right, x, MExpression(1), MExpression(0), MExpression(-1), 1, 1, 0);
    EXPECT_EQ(right, MExpression(0));
}

TEST(MQuadratics, DistancesAndWindows)
{
    const MOrderedPair p(MExpression(1), MExpression(2)), q(MExpression(4), MExpression(6));
    EXPECT_NEAR(valueOf(distance(p, q)), 5, 1e-12);
    EXPECT_TRUE(distance(p, q).containsRoot());
    EXPECT_NEAR(valueOf(distanceSquared(p, q)), 25, 1e-12);

    struct Row
    {
        int x0, x1, y0, y1;
        int ex0, ex1, ey0, ey1;
    };
    const Row rows[] = {{2, 5, 1, 3, -1, 5, -2, 4},
                        {-10, 10, -1, 1, -10, 10, -10, 10},
                        {-3, 3, -3, 4, -3, 3, -3, 4},
                        {-2147483647, 2147483647, 0, 0, -2147483647, 2147483647, -2147483647, 2147483647}};
    for (const Row& row : rows) {
        int x0 = row.x0, x1 = row.x1, y0 = row.y0, y1 = row.y1;
        adjustGraphExtents(x0, x1, y0, y1);
        EXPECT_EQ(x0, row.ex0);
        EXPECT_EQ(x1, row.ex1);
        EXPECT_EQ(y0, row.ey0);
        EXPECT_EQ(y1, row.ey1);
    }
}

TEST(MQuadratics, FunctionNotation)
{
    const MEquation line(MExpression("y"), MExpression("2x+3"));
    const MMathList plain = convertToFunctionNotation(line, 0, 'f', 0);
    ASSERT_EQ(plain.count(), 1);
    EXPECT_EQ(plain[0]->getType(), MMathObject::equationType);
    EXPECT_TRUE(static_cast<MEquation*>(plain[0]->getRelation())->sidesEqual(line));

    const MMathList named =
        convertToFunctionNotation(MEquation(MExpression("y"), MExpression("t^2+1")), 1, 'f', 0);
    ASSERT_EQ(named.count(), 1);
    const MBinaryRelation* result = named[0]->getRelation();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_left.getType(), ETEVALUATION);
    EXPECT_EQ(result->m_right, MExpression("t^2+1"));
    MExpression left = result->m_left;
    EXPECT_EQ(left.getManualEditFormat(0, 0), CString("eval(f, t)"));
    const MMathList constant =
        convertToFunctionNotation(MEquation(MExpression("y"), MExpression(4)), 1, 'g', 0);
    MExpression constantLeft = constant[0]->getRelation()->m_left;
    EXPECT_EQ(constantLeft.getManualEditFormat(0, 0), CString("eval(g, x)"));
}

TEST(MQuadratics, FunctionNotationDraws)
{
    MMathList list = convertToFunctionNotation(MEquation(MExpression("y"), MExpression("t^2+1")), 1, 'f', 0);
    const QImage image = list.getAsImage(96, 0.1);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(vnArtefactFolder() + QStringLiteral("/function-notation.png")));
}
