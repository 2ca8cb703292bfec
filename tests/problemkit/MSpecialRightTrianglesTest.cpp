/*
 * Completes 45-45-90 and 30-60-90 triangles from one known side. A zero expression marks a side as
 * unknown, and the call fills it in through the same reference argument. Whole-number results are
 * compared exactly, roots by their decimal value.
 */
#include "problemkit/MSpecialRightTriangles.h"

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cmath>

namespace {

// An expression with no decimal value becomes NaN, which fails any EXPECT_NEAR, so a failed
// conversion can't pass as a number.
double specialKitValue(const MExpression& e)
{
    double value = std::nan("");
    if (!e.asDecimal(value, 0, 0))
        return std::nan("");
    return value;
}

MExpression root(int n)
{
    return sqrt(MExpression(n));
}

} // namespace

TEST(MSpecialRightTriangles, CompletesEachKindFromAnySide)
{
    const MExpression zero(0);
    {
        MExpression hypotenuse = MExpression(12) * root(2);
        MExpression leg = zero;
        MExpression otherLeg = zero;
        complete454590Triangle(hypotenuse, leg, otherLeg);
        EXPECT_TRUE(leg == MExpression(12));
        EXPECT_TRUE(otherLeg == MExpression(12));
    }
    {
        MExpression hypotenuse = zero;
        MExpression leg = zero;
        MExpression otherLeg = MExpression(5);
        complete454590Triangle(hypotenuse, leg, otherLeg);
        EXPECT_NEAR(specialKitValue(hypotenuse), 5 * std::sqrt(2.0), 1e-12);
        EXPECT_TRUE(leg == MExpression(5));
    }
    for (int g : {3, 7}) {
        SCOPED_TRACE(g);
        MExpression hypotenuse = zero;
        MExpression longLeg = zero;
        MExpression shortLeg = MExpression(g);
        complete306090Triangle(hypotenuse, longLeg, shortLeg);
        EXPECT_TRUE(hypotenuse == MExpression(2 * g));
        EXPECT_NEAR(specialKitValue(longLeg), g * std::sqrt(3.0), 1e-12);

        // Joined on the first hypotenuse and the second long leg: (2√3 / 3) g.
        MExpression second[3] = {zero, hypotenuse, zero};
        // The first hypotenuse, 2g, is now the long leg, so the short leg is 2g / √3. For g = 3
        // that is 6 / √3 = 2√3, about 3.46.
        complete306090Triangle(second[0], second[1], second[2]);
        EXPECT_NEAR(specialKitValue(second[2]), 2 * std::sqrt(3.0) / 3 * g, 1e-12);
        // U+221A is the root sign; the printed result must not have a root directly under the
        // fraction bar.
        EXPECT_FALSE(QString(MMathObject(second[2], 0).print()).contains("/\u221A"));
    }
    MExpression none[3] = {zero, zero, zero};
    // With no side known there is nothing to work from, and the three zeros must stay.
    complete306090Triangle(none[0], none[1], none[2]);
    EXPECT_TRUE(none[0] == zero && none[1] == zero && none[2] == zero);
}
