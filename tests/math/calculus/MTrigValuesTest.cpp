/*
 * Checks trigonometric values in both directions, from an angle to a ratio and from a ratio back
 * to its principal angle, in exact and in approximate form. Exact values are compared with the C
 * library over two turns on either side of 0, and tables cover known forms, edge angles and
 * refusals. The codes 0 to 5 mean sin, cos, tan, csc, sec and cot throughout. An undefined ratio
 * shows in two ways: the exact function succeeds with an ETILLEGAL expression, while the
 * approximate one returns false and leaves its output alone.
 */
#include "math/calculus/MTrigValues.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;

// The ratio of a code at an angle in degrees from the C library; false where it is undefined.
bool approximateRatio(int ratio, double degrees, double& out)
{
    const double a = degrees * pi / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    // With a rounded pi the sine of 180 degrees comes out near 1e-16, not 0, so zeros need a
    // tolerance. At the angles tested here the smallest other sine is about 0.26, far above 1e-9.
    const bool sineZero = std::fabs(s) < 1e-9;
    const bool cosineZero = std::fabs(c) < 1e-9;
    switch (ratio) {
    case 0:
        out = s;
        return true;
    case 1:
        out = c;
        return true;
    case 2:
        // The quotient is stored even when the cosine counts as zero, so a caller must look at the
        // result before using out.
        out = s / c;
        return !cosineZero;
    case 3:
        out = 1 / s;
        return !sineZero;
    case 4:
        out = 1 / c;
        return !cosineZero;
    // Every code other than 0 to 4 ends up here as cot, so callers must keep to the range 0 to 5.
    default:
        out = c / s;
        return !sineZero;
    }
}

// Every angle with an exact value from two turns back to two turns on.
std::vector<double> exactAngles()
{
    std::vector<double> angles;
    // Steps of 15 are exact in a double, so the sum does not drift and 720 itself is reached.
    for (double a = -720; a <= 720; a += 15)
        angles.push_back(a);
    // Starts at 22.5 - 720 and adds the odd multiples of 22.5, which the steps of 15 miss.
    for (double a = -697.5; a <= 720; a += 45)
        angles.push_back(a);
    return angles;
}

// Without the check for trigonometric functions, an unevaluated sin(15) would pass the decimal
// comparison as well.
bool isExactNumber(const MExpression& e)
{
    return e.countVars(0, 0) == 0 && !e.containsTrigFunction();
}

} // namespace

TEST(MTrigValues, ExactValuesMatchTheNumericRatioEverywhere)
{
    for (const double angle : exactAngles()) {
        for (int ratio = 0; ratio < 6; ++ratio) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " at " << angle);
            MExpression value;
            ASSERT_TRUE(getExactTrigRatioValue(ratio, value, angle, 1));
            double expected = 0;
            if (!approximateRatio(ratio, angle, expected)) {
                EXPECT_EQ(value.getType(), ETILLEGAL);
                continue;
            }
            EXPECT_TRUE(isExactNumber(value));
            double actual = 0;
            ASSERT_TRUE(value.asDecimal(actual, 0, 0));
            EXPECT_NEAR(actual, expected, 1e-9);
        }
    }
}

TEST(MTrigValues, RadianAnglesAreConvertedFirst)
{
    struct Row
    {
        const char* name;
        int ratio;
        double radians;
        double expected;
    };
    // pi / 12 is a rounded double, so the converted angle has to be recognised as 15 degrees in
    // spite of a tiny error.
    const Row rows[] = {
        {"sin pi/12", 0, pi / 12, (std::sqrt(6.0) - std::sqrt(2.0)) / 4},
        {"cos pi/8", 1, pi / 8, std::sqrt(2 + std::sqrt(2.0)) / 2},
        {"tan -pi/3", 2, -pi / 3, -std::sqrt(3.0)},
        {"sec 2pi", 4, 2 * pi, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression value;
        ASSERT_TRUE(getExactTrigRatioValue(row.ratio, value, row.radians, 0));
        double actual = 0;
        ASSERT_TRUE(value.asDecimal(actual, 0, 0));
        EXPECT_NEAR(actual, row.expected, 1e-9);
    }
}

TEST(MTrigValues, AnglesWithoutClosedFormsAndBadCodesAreRefused)
{
    struct Row
    {
        const char* name;
        int ratio;
        double angle;
        int inDegrees;
    };
    // 22.5000001 is only 1e-7 away from an exact angle and must still be refused, so an allowance
    // for rounding has to be narrower than that. The codes 6 and -1 lie just outside the valid
    // range.
    const Row rows[] = {
        {"20 degrees", 0, 20, 1},
        {"22.5000001 degrees", 1, 22.5000001, 1},
        {"one radian", 0, 1, 0},
        {"ratio code 6", 6, 30, 1},
        {"ratio code -1", -1, 30, 1},
        {"not a number", 0, std::nan(""), 1},
        {"infinite angle", 2, INFINITY, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A refusal must leave the output as it was, which the 7 makes visible.
        MExpression value(7L);
        EXPECT_FALSE(getExactTrigRatioValue(row.ratio, value, row.angle, row.inDegrees));
        EXPECT_TRUE(value == MExpression(7L));
    }
}

TEST(MTrigValues, NormalisingReferenceAngleAndQuadrant)
{
    struct Row
    {
        double angle;
        double normalised;
        double reference;
        int quadrant;
    };
    // Whole turns are added or removed until the angle lies from 0 to below 360: -390 + 720 = 330.
    // The reference angle is the distance to the nearest horizontal half-axis, 360 - 330 = 30. An
    // angle on an axis belongs to the quadrant it closes, so 90 is in 1, 180 in 2 and 270 in 3,
    // while 0 is in 1.
    const Row rows[] = {
        {-30, 330, 30, 4},     {-390, 330, 30, 4}, {-360, 0, 0, 1},   {720, 0, 0, 1},    {90, 90, 90, 1},
        {90.5, 90.5, 89.5, 2}, {180, 180, 0, 2},   {200, 200, 20, 3}, {270, 270, 90, 3}, {359, 359, 1, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        EXPECT_DOUBLE_EQ(normalizeAngle(row.angle), row.normalised);
        EXPECT_DOUBLE_EQ(getReferenceAngle(row.angle), row.reference);
        EXPECT_EQ(getQuadrant(row.angle), row.quadrant);
    }
}

TEST(MTrigValues, ExactInverseValues)
{
    struct Row
    {
        int ratio;
        const char* value;
        double angle;
    };
    // Values need not be simplified: sqrt(1/4) is recognised as 1/2. For negative values arcsin
    // and arctan give negative angles, such as -60, while arccos, arcsec and arccot give obtuse
    // ones, such as 135.
    const Row rows[] = {
        {0, "1/2", 30},
        {0, "sqrt(1/4)", 30},
        {0, "-sqrt(3)/2", -60},
        {1, "-sqrt(2)/2", 135},
        {1, "-1", 180},
        {2, "-sqrt(3)/3", -30},
        {2, "0", 0},
        {3, "2*sqrt(3)/3", 60},
        {4, "-sqrt(2)", 135},
        {5, "0", 90},
        {5, "-1", 135},
        {5, "-sqrt(3)", 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.ratio << " of " << row.value);
        double angle = 0;
        bool error = true;
        ASSERT_TRUE(getExactInverseTrigRatioValue(row.ratio, angle, MExpression(row.value), &error));
        EXPECT_DOUBLE_EQ(angle, row.angle);
        EXPECT_FALSE(error);
    }
}

TEST(MTrigValues, InverseOfEveryExactValueIsItsPrincipalAngle)
{
    // Principal ranges: [-90, 90] for arcsin, arctan, arccsc and [0, 180] for the others.
    for (int ratio = 0; ratio < 6; ++ratio) {
        const bool symmetric = ratio == 0 || ratio == 2 || ratio == 3;
        for (int angle = symmetric ? -90 : 0; angle <= (symmetric ? 90 : 180); angle += 15) {
            // Skips 15, 75, 105 and 165 and the negative ones among them, so the inverse is asked
            // only for multiples of 30 and 45.
            if (angle % 30 != 0 && angle % 45 != 0)
                continue;
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " at " << angle);
            MExpression value;
            ASSERT_TRUE(getExactTrigRatioValue(ratio, value, angle, 1));
            double found = 0;
            if (value.getType() == ETILLEGAL) {
                // tan 90 or csc 0 has no value, and the inverse must refuse the illegal expression
                // instead of finding an angle for it.
                EXPECT_FALSE(getExactInverseTrigRatioValue(ratio, found, value, nullptr));
                continue;
            }
            ASSERT_TRUE(getExactInverseTrigRatioValue(ratio, found, value, nullptr));
            EXPECT_DOUBLE_EQ(found, angle);
        }
    }
}

TEST(MTrigValues, InverseRefusals)
{
    // The odd starting value shows that the refusals up to the check for 42 do not write the
    // angle.
    double angle = 42;
    bool error = true;
    // No secant lies between -1 and 1, so 1/2 is a value without an angle and the error flag is
    // cleared. The unknown code further down sets it instead.
    EXPECT_FALSE(getExactInverseTrigRatioValue(4, angle, MExpression("1/2"), &error));
    EXPECT_FALSE(error);
    EXPECT_FALSE(getExactInverseTrigRatioValue(0, angle, MExpression("x"), &error));
    EXPECT_FALSE(getExactInverseTrigRatioValue(0, angle, MExpression("2"), nullptr));
    EXPECT_DOUBLE_EQ(angle, 42);
    EXPECT_FALSE(getExactInverseTrigRatioValue(6, angle, MExpression("1/2"), &error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(getExactInverseTrigRatioValue(-1, angle, MExpression("1/2"), nullptr));
}

TEST(MTrigValues, DegreesToRadians)
{
    // Fractions of a degree such as 0.5 and 1e-3 must convert as closely as whole angles, and so
    // must negative ones.
    const double rows[] = {30, 45, -120, 0.5, 1e-3, 720};
    for (const double degrees : rows) {
        SCOPED_TRACE(degrees);
        const MExpression radians = degreesToRadiansExp(degrees);
        EXPECT_EQ(radians.countVars(0, 1), 0);
        double value = 0;
        ASSERT_TRUE(radians.asDecimal(value, 0, 0));
        EXPECT_NEAR(value, degrees * pi / 180, 1e-12);
    }
    // The function returns an expression and no flag, so the type is where a failed conversion
    // shows.
    EXPECT_EQ(degreesToRadiansExp(std::nan("")).getType(), ETILLEGAL);
}

TEST(MTrigValues, ExactFormsAsWritten)
{
    struct Row
    {
        const char* name;
        int ratio;
        double angle;
        int inDegrees;
        const char* expected;
    };
    // sin -15 is the negative of sin 15, which swaps the two roots. cos 22.5 follows from the
    // half-angle rule: sqrt((1 + sqrt(2)/2) / 2) = sqrt(2 + sqrt(2))/2.
    const Row rows[] = {
        {"sin 210", 0, 210, 1, "-1/2"},
        {"cos 135", 1, 135, 1, "-sqrt(2)/2"},
        {"tan 240", 2, 240, 1, "sqrt(3)"},
        {"csc 30", 3, 30, 1, "2"},
        {"sin pi/12", 0, pi / 12, 0, "(sqrt(6) - sqrt(2))/4"},
        {"sin -15", 0, -15, 1, "(sqrt(2) - sqrt(6))/4"},
        {"cos 22.5", 1, 22.5, 1, "sqrt(2 + sqrt(2))/2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression value;
        ASSERT_TRUE(getExactTrigRatioValue(row.ratio, value, row.angle, row.inDegrees));
        MExpression expected(row.expected);
        expected.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_TRUE(value == expected) << text(value.print());
    }
}

TEST(MTrigValues, HugeAnglesKeepTheirPlaceOnTheCircle)
{
    // 1e17 is exact in a double and leaves 280 when divided by 360, so it lies in the fourth
    // quadrant with the reference angle 360 - 280 = 80.
    EXPECT_DOUBLE_EQ(getReferenceAngle(1e17), 80);
    EXPECT_EQ(getQuadrant(1e17), 4);
    // The tiny negative angles are the hard case: -4.9e-324 + 360 rounds to 360 itself, which is
    // outside the allowed range and must not be returned.
    for (double angle : {1e300, -1e300, 1.7976931348623157e308, -4.9e-324, 1e17 + 15, -1e-300}) {
        SCOPED_TRACE(angle);
        const double n = normalizeAngle(angle);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 360);
        const double reference = getReferenceAngle(angle);
        EXPECT_GE(reference, 0);
        EXPECT_LE(reference, 90);
        MExpression value;
        // Neither result is looked at; the two calls only have to return for angles this large or
        // this small.
        getExactTrigRatioValue(0, value, angle, 1);
        double approx = 0;
        getApproxTrigRatioValue(2, approx, angle, 1);
    }
    // Infinity has no place on the circle and is mapped to 0.
    EXPECT_DOUBLE_EQ(normalizeAngle(INFINITY), 0);
    MExpression sine;
    // Doubles near 1e17 lie 16 apart: 1e17 + 16 is at 296 degrees, 1e17 + 560 at 120.
    EXPECT_FALSE(getExactTrigRatioValue(0, sine, 1e17 + 16, 1));
    // Code 1 asks for the cosine, and cos 120 degrees is -1/2.
    ASSERT_TRUE(getExactTrigRatioValue(1, sine, 1e17 + 560, 1));
    EXPECT_TRUE(sine == MExpression("-1/2"));
}

TEST(MTrigValues, ApproximateValuesAndSides)
{
    struct Row
    {
        const char* name;
        int ratio;
        double angle;
        int inDegrees;
        bool defined;
        double value;
    };
    // cot 90 must be 0 although tan 90 is undefined, so it cannot be taken as 1 / tan. For the
    // undefined rows the comparison below expects the starting -7.
    const Row rows[] = {
        {"tan 90 is undefined", 2, 90, 1, false, 0},
        {"cot 90 is 0", 5, 90, 1, true, 0},
        {"cot 180 is undefined", 5, 180, 1, false, 0},
        {"sec 270 is undefined", 4, 270, 1, false, 0},
        {"csc 30", 3, 30, 1, true, 2},
        {"sin pi/6 in radians", 0, pi / 6, 0, true, 0.5},
        {"code 6", 6, 30, 1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double out = -7;
        EXPECT_EQ(getApproxTrigRatioValue(row.ratio, out, row.angle, row.inDegrees), row.defined);
        EXPECT_NEAR(out, row.defined ? row.value : -7, 1e-12);
    }
    MExpression angle("pi/4");
    double out = 0;
    EXPECT_TRUE(getApproxTrigRatioValue(2, out, angle, 0));
    EXPECT_NEAR(out, 1, 1e-12);
    MExpression variable("x");
    EXPECT_FALSE(getApproxTrigRatioValue(0, out, variable, 1));

    const MExpression o(3L), a(4L), h(5L);
    // Ordered by code for a triangle with sides 3, 4 and 5: sin, cos and tan first, then csc 5/3,
    // sec 5/4 and cot 4/3.
    const char* sides[] = {"3/5", "4/5", "3/4", "5/3", "5/4", "4/3"};
    for (int ratio = 0; ratio < 6; ++ratio) {
        SCOPED_TRACE(ratio);
        EXPECT_TRUE(getTrigRatioValue(ratio, o, a, h) == MExpression(sides[ratio]));
        double numeric = 0;
        EXPECT_TRUE(getApproxTrigRatioValue(ratio, numeric, 3.0, 4.0, 5.0));
        EXPECT_TRUE(getApproxTrigRatioValue(ratio, numeric, o, a, h));
    }
    EXPECT_EQ(getTrigRatioValue(6, o, a, h).getType(), ETILLEGAL);
    // The tangent divides by the second side, so a 0 there is refused in the numeric and in the
    // expression form.
    EXPECT_FALSE(getApproxTrigRatioValue(2, out, 3.0, 0.0, 5.0));
    EXPECT_FALSE(getApproxTrigRatioValue(2, out, o, MExpression(0L), h));

    MExpression ratio;
    // The first code is the outer ratio and the second one the inverse: sin(arccos(3/5)) = sqrt(1
    // - 9/25) = 4/5, and below cos(arctan(1)) = cos 45 degrees = sqrt(2)/2.
    ASSERT_TRUE(getTrigRatioOfArcFunction(0, ratio, 1, MExpression("3/5")));
    EXPECT_TRUE(ratio == MExpression("4/5"));
    ASSERT_TRUE(getTrigRatioOfArcFunction(1, ratio, 2, MExpression("1")));
    EXPECT_TRUE(ratio == MExpression("sqrt(2)/2"));
    EXPECT_TRUE(degreesToRadiansExp(MExpression("45")) == MExpression("pi/4"));
}

TEST(MTrigValues, CoterminalAnglesAndRandomWellKnownValues)
{
    // Coterminal angles differ by whole turns, as 370 - 10 = 360 does; 10 and 190 are only half a
    // turn apart.
    EXPECT_TRUE(anglesAreCoterminal(10, 370));
    EXPECT_TRUE(anglesAreCoterminal(-90, 270));
    EXPECT_FALSE(anglesAreCoterminal(10, 190));
    // The sign and the quadrant do not matter, only the reference angle: -150 gives 30, which
    // counts as well known, and 100 gives 80, which does not.
    EXPECT_TRUE(referenceAngleIsWellKnownAngle(-150));
    EXPECT_FALSE(referenceAngleIsWellKnownAngle(100));
    // The fixed seed comes before the loop so that a draw number in a failure message can be
    // reproduced.
    vnSrand(1015);
    for (int draw = 0; draw < 200; ++draw) {
        SCOPED_TRACE(draw);
        const double upToHalf = getWellKnownTrigAngle(1);
        EXPECT_LE(upToHalf, 180);
        EXPECT_TRUE(referenceAngleIsWellKnownAngle(int(getWellKnownTrigAngle(0))));
        // As 6 is even, the code and the draw are both odd or both even. The last argument of the
        // call below is therefore 1 just for codes 1, 3 and 5, and an illegal value can pass only
        // for csc and cot.
        const int ratio = draw % 6;
        const MExpression value = getWellKnownTrigRatioValue(ratio, 50, draw % 2);
        if (value.getType() == ETILLEGAL) {
            EXPECT_TRUE(draw % 2 == 1 && ratio >= 2);
            continue;
        }
        double angle = 0;
        // Whatever value is drawn, the exact inverse has to find an angle for it.
        EXPECT_TRUE(getExactInverseTrigRatioValue(ratio, angle, value, nullptr)) << text(value.print());
    }
    // An unknown code gives 0 here, whereas getTrigRatioValue answers one with an ETILLEGAL
    // expression.
    EXPECT_TRUE(getWellKnownTrigRatioValue(7, 0, 0) == MExpression(0L));
}
