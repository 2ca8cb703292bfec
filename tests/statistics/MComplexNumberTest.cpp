/*
 * Checks complex numbers in rectangular, polar and exponential form: conversion, arithmetic,
 * powers, roots and their diagrams. Small cases are compared with results worked out by hand, and
 * random ones with std::complex through numeric, which reads the real and imaginary components
 * whatever the form. Angles are in degrees, and one found from rectangular parts is rounded to a
 * tenth, which is why some comparisons are looser than others.
 */
#include "ChartSheet.h"

#include "core/VnRandom.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MComplexNumber.h"
#include "statistics/MPolarGraph.h"

#include <gtest/gtest.h>

#include <QString>

#include <complex>
#include <memory>

namespace {

using Cf = ComplexNumberForm::Type;

MComplexNumber rect(int a, int b)
{
    return MComplexNumber(MExpression(a), MExpression(b), ComplexNumberForm::rectangular);
}

MComplexNumber polar(int r, int degrees)
{
    return MComplexNumber(MExpression(r), MExpression(degrees), ComplexNumberForm::polar);
}

double value(const MExpression& e)
{
    // A failed conversion marks the test as failed but doesn't stop it, so v starts at 0 to give
    // the caller a defined number.
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << QString(e.print()).toStdString();
    return v;
}

std::complex<double> numeric(const MComplexNumber& z)
{
    return {value(z.realComponent()), value(z.imagComponent())};
}

std::string printed(const MExpression& e)
{
    return QString(e.print()).toStdString();
}

} // namespace

TEST(ComplexNumber, PartsFormsAndAngles)
{
    const MComplexNumber z = rect(3, 4);
    EXPECT_DOUBLE_EQ(value(z.radius()), 5);
    // The exact angle is about 53.13 degrees, so this pins the rounding to one decimal.
    EXPECT_DOUBLE_EQ(value(z.angle(90)), 53.1);
    const MComplexNumber p = z.inPolarForm();
    EXPECT_EQ(p.form, ComplexNumberForm::polar);
    EXPECT_DOUBLE_EQ(value(p.radiusPart), 5);

    const MComplexNumber up = polar(2, 90);
    // Compared as expressions and not as decimals, so the cosine of 90 degrees has to come out as
    // exactly 0.
    EXPECT_TRUE(up.realComponent() == MExpression(0));
    EXPECT_TRUE(up.imagComponent() == MExpression(2));
    EXPECT_EQ(printed(up.rectangularForm()), "2i");
    EXPECT_TRUE(up == rect(0, 2));
    EXPECT_TRUE(up.isPureImaginary());
    EXPECT_FALSE(up.isReal());
    // Zero counts as both real and pure imaginary.
    EXPECT_TRUE(rect(0, 0).isReal() && rect(0, 0).isPureImaginary());
    EXPECT_TRUE(rect(3, 4).hasTwoParts());

    MComplexNumber exponential(MExpression(3), MExpression(60), ComplexNumberForm::exponential);
    EXPECT_DOUBLE_EQ(value(exponential.radius()), 3);
    EXPECT_DOUBLE_EQ(value(exponential.angle(90)), 60);
    EXPECT_EQ(exponential.inPolarForm().form, ComplexNumberForm::polar);

    struct Row
    {
        const char* name;
        int angle;
        double standard;
    };
    // Whole turns are added or removed until the angle lies from 0 up to but not including 360:
    // 400 - 360 = 40, -30 + 360 = 330, and 720 becomes 0.
    const Row rows[] = {{"400", 400, 40}, {"-30", -30, 330}, {"720", 720, 0}, {"30", 30, 30}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MComplexNumber turned = polar(1, row.angle);
        turned.standardizeAngle360();
        EXPECT_DOUBLE_EQ(value(turned.anglePart), row.standard);
    }
    // The difference is 1 - i, whose length is the square root of 2. The two numbers are in
    // different forms on purpose.
    EXPECT_NEAR(dist(rect(1, 1), polar(2, 90)), std::sqrt(2.0), 1e-12);
}

TEST(ComplexNumber, PowersRootsAndProducts)
{
    const MComplexNumber onePlusI = rect(1, 1);
    // Called by name because ^ binds more loosely than == in C++, so the infix form would compare
    // first.
    EXPECT_TRUE(onePlusI.operator^(2) == rect(0, 2));
    const MComplexNumber zeroth = onePlusI.operator^(0);
    EXPECT_TRUE(zeroth == rect(1, 0)) << printed(zeroth.realPart) << " | " << printed(zeroth.imagPart);
    const MComplexNumber inverse = onePlusI.operator^(-1);
    // 1 / (1 + i) = (1 - i) / 2, kept as exact fractions.
    EXPECT_TRUE(inverse == MComplexNumber(MExpression("1/2"), MExpression("-1/2"), ComplexNumberForm::rectangular))
        << printed(inverse.rectangularForm());
    const std::complex<double> big = numeric(onePlusI.operator^(64));
    // (1 + i)^2 is 2i, so the 64th power is (2i)^32 = 2^32, with no imaginary part.
    EXPECT_NEAR(big.real(), 4294967296.0, 1e-3);
    EXPECT_NEAR(big.imag(), 0, 1e-3);

    const QList<MComplexNumber> cube = polar(8, 90).roots(3);
    // Stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(cube.size(), 3);
    const int angles[] = {30, 150, 270};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The radius is the cube root of 8, and the angles are (90 + 360k) / 3, listed in rising
        // order.
        EXPECT_DOUBLE_EQ(value(cube[k].radiusPart), 2);
        EXPECT_DOUBLE_EQ(value(cube[k].anglePart), angles[k]);
    }
    // Zero roots and more than 360 give an empty list; 360 is the largest count accepted.
    EXPECT_TRUE(polar(8, 90).roots(0).isEmpty());
    EXPECT_TRUE(polar(8, 90).roots(361).isEmpty());
    EXPECT_EQ(polar(1, 0).roots(360).size(), 360);

    const MComplexNumber turned = polar(2, 30) * rect(0, 1);
    EXPECT_EQ(turned.form, ComplexNumberForm::polar);
    EXPECT_DOUBLE_EQ(value(turned.radiusPart), 2);
    // i is 1 at 90 degrees, so the radii multiply to 2 and the angles add up to 120.
    EXPECT_DOUBLE_EQ(value(turned.anglePart), 120);
}

TEST(ComplexNumber, ArithmeticAgreesWithStdComplex)
{
    vnSrand(119);
    for (int trial = 0; trial < 40; ++trial) {
        MComplexNumber a;
        MComplexNumber b;
        a.createRandomRectangularForm(9);
        b.createRandomRectangularForm(9);
        const std::complex<double> x = numeric(a);
        const std::complex<double> y = numeric(b);
        SCOPED_TRACE(printed(a.rectangularForm()) + " and " + printed(b.rectangularForm()));
        auto near = [](std::complex<double> got, std::complex<double> want) {
            // The 1 in the tolerance keeps it from shrinking to nothing when the expected value is
            // near zero.
            EXPECT_NEAR(got.real(), want.real(), 1e-6 * (1 + std::abs(want)));
            EXPECT_NEAR(got.imag(), want.imag(), 1e-6 * (1 + std::abs(want)));
        };
        // A rectangular number turned polar keeps its angle to a tenth of a degree.
        auto nearTurned = [](std::complex<double> got, std::complex<double> want) {
            // Rounding can put the angle off by 0.05 degrees, about 8.7e-4 radians, which moves
            // the point by that share of its length. The factor 2e-3 leaves about twice that.
            EXPECT_NEAR(got.real(), want.real(), 2e-3 * (1 + std::abs(want)));
            EXPECT_NEAR(got.imag(), want.imag(), 2e-3 * (1 + std::abs(want)));
        };
        near(numeric(a * b), x * y);
        if (std::abs(y) > 0)
            near(numeric(a / b), x / y);
        // Zero has no negative powers, so it is left out here, as it is as a divisor above.
        if (std::abs(x) > 0) {
            for (int n : {-3, -1, 2, 3, 5}) {
                SCOPED_TRACE(n);
                near(numeric(a.operator^(n)), std::pow(x, n));
            }
            const QList<MComplexNumber> roots = a.roots(4);
            ASSERT_EQ(roots.size(), 4);
            // Raising each root back to the fourth power avoids relying on the order of the roots.
            for (const MComplexNumber& root : roots)
                nearTurned(std::pow(numeric(root), 4), x);
        }
        MComplexNumber p;
        p.createRandomPolarForm(6);
        const std::complex<double> q = std::polar(value(p.radiusPart), value(p.anglePart) * M_PI / 180);
        near(numeric(p), q);
        // The polar factor makes the product polar, so a's rounded angle enters and the looser
        // check applies.
        nearTurned(numeric(p * a), q * x);
    }
}

TEST(ComplexNumber, ArgandDiagrams)
{
    std::unique_ptr<MRidorevaGraph> wide(rect(2, 7).graphRectangular(3));
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    wide->getLogicalSize(xMin, xMax, yMin, yMax);
    // The window is square and symmetric, reaching to the larger of the two parts, here 7.
    EXPECT_EQ(xMin, -7);
    EXPECT_EQ(xMax, 7);
    EXPECT_EQ(yMin, -7);
    EXPECT_EQ(yMax, 7);
    double height = 0;
    double width = 0;
    wide->getPhysicalSize(height, width);
    EXPECT_DOUBLE_EQ(width, 4320);
    std::unique_ptr<MRidorevaGraph> small(rect(1, 1).graphRectangular(2));
    small->getLogicalSize(xMin, xMax, yMin, yMax);
    // Small numbers still get a window reaching 4, so the point 1 + i doesn't fill it.
    EXPECT_EQ(xMax, 4);
    std::unique_ptr<MRidorevaGraph> huge(
        MComplexNumber(MExpression(1e12), MExpression(1), ComplexNumberForm::rectangular).graphRectangular(1));
    huge->getLogicalSize(xMin, xMax, yMin, yMax);
    // A part as large as 1e12 is held at the window's upper limit.
    EXPECT_EQ(xMax, MComplexNumber::maxWindow);

    std::unique_ptr<MPolarGraph> round(polar(3, 60).graphPolar(2, 90));
    EXPECT_EQ(round->range, 10);
    EXPECT_NE(round->getElement("Complex Point", 0), nullptr);

    ChartSheet sheet(600, 320, false);
    sheet.drawAt(*wide, 10, 10);
    std::unique_ptr<MPolarGraph> shown(polar(3, 60).graphPolar(3, 91));
    sheet.drawAt(*shown, 310, 10);
    // Saving ends the sheet's painter, so both graphs have to be drawn before it.
    EXPECT_TRUE(sheet.save("complex-argand.png"));
}
