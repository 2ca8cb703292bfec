#pragma once

#include "math/engine/MExpression.h"

#include <QList>

class MPolarGraph;
class MRidorevaGraph;

namespace ComplexNumberForm {
enum Type : int
{
    rectangular = 0,
    polar = 1,
    exponential = 2
};
}

// An exact complex number, in rectangular form a + bi or as a radius and an angle in degrees (polar form
// r(cos θ + i sin θ) or exponential form r·e^(iθ)); the parts are expressions, so 3√2 or π/4 stay exact.
// Converts between the forms, multiplies, divides, raises to integer powers, takes roots and draws itself
// on an Argand diagram. A plain value; angle units are the engine's codes (90 degrees, anything else radians).
class MComplexNumber
{
public:
    // Rectangular powers beyond this go through the polar form, where nothing overflows.
    static constexpr int maxBinomialPower = 60;
    static constexpr int maxRoots = 360;
    // Argand windows reach at most this far.
    static constexpr int maxWindow = 1000000;

    MComplexNumber();
    // Form 0: real and imaginary part; any other form: radius and angle in degrees.
    MComplexNumber(const MExpression& first, const MExpression& second, ComplexNumberForm::Type form);

    void resetAll();
    bool isAnAngleRadiusForm() const { return form != ComplexNumberForm::rectangular; }
    // -99 when an angle has no numeric value.
    MExpression realComponent() const;
    MExpression imagComponent() const;
    MExpression radius() const;
    MExpression angle(int units) const;
    MComplexNumber inPolarForm() const;
    // Brings a numeric angle into [0, 360).
    void standardizeAngle360();

    MExpression rectangularForm() const;
    MExpression polarForm(int units) const;
    MExpression exponentialForm() const;
    MExpression inForm(ComplexNumberForm::Type form, int units) const;
    MComplexNumber approxRectangularForm(double step) const;

    MComplexNumber operator*(const MComplexNumber& other) const;
    MComplexNumber operator/(const MComplexNumber& other) const;
    // A negative power is the power of the reciprocal.
    MComplexNumber operator^(int n) const;
    // Empty for n of 0 or less and above maxRoots.
    QList<MComplexNumber> roots(int n) const;
    bool operator==(const MComplexNumber& other) const;
    bool operator!=(const MComplexNumber& other) const;
    bool isReal() const;
    bool isPureImaginary() const;
    bool hasOnePart() const;
    bool hasTwoParts() const;
    unsigned getSignature() const;

    // Argand diagrams size inches wide, which the caller owns.
    MRidorevaGraph* graphRectangular(double size) const;
    MPolarGraph* graphPolar(double size, int units) const;
    MRidorevaElement* graph(ComplexNumberForm::Type form, double size, int units) const;

    void createRandomRectangularForm(int max);
    void createRandomPolarForm(int max);
    void createRandom(ComplexNumberForm::Type form, int max);

    MExpression radiusPart{0};
    MExpression anglePart{0};
    MExpression realPart{0};
    MExpression imagPart{0};
    ComplexNumberForm::Type form = ComplexNumberForm::rectangular;

private:
    MExpression component(int ratio) const;
};

// The distance of the two numbers in the plane (a component without a value counts as 0).
double dist(const MComplexNumber& a, const MComplexNumber& b);
