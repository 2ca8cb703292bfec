/*
 * Does exact arithmetic on complex numbers held either as real and imaginary expressions or as a
 * radius with an angle in degrees. The field form decides which pair is live, and the component
 * and polar getters derive the other view on demand without storing it. Products, quotients,
 * powers and roots stay in the operands' own representation where they can and otherwise go
 * through inPolarForm. Equality, signatures, distances and the rectangular graph read both
 * components, so they work for each form.
 */
#include "statistics/MComplexNumber.h"

#include "core/CString.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/calculus/MTrigValues.h"
#include "math/engine/MExpressionArithmetic.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "statistics/MPolarGraph.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double complexPi = 3.141592653589793;

// Takes its argument by value, so the caller's expression stays as it is and only the copy is
// simplified.
MExpression complexSimplified(MExpression e)
{
    e.simplifyExpression(600, nullptr, 0);
    return e;
}

// The value of e, or 0 with a warning naming the operation.
double complexValue(const MExpression& e, const char* operation, const char* what)
{
    double value = 0;
    if (e.asDecimal(value, 0, 0))
        return value;
    vnLog(MLogWarning, "%s - Failed to approximate %s %s", operation, what,
          static_cast<const char*>(e.print()));
    return 0;
}

MPointElement* complexPoint(double x, double y)
{
    auto* point = new MPointElement(x, y, "Complex Point");
    point->m_style.setThickness(80);
    point->m_style.setColor(0xFF0000, 255);
    return point;
}

} // namespace

MComplexNumber::MComplexNumber() = default;

// Fills only the pair that belongs to form; the other pair keeps the 0 of its member initialisers
// and is not read while form stays the same.
MComplexNumber::MComplexNumber(const MExpression& first, const MExpression& second, ComplexNumberForm::Type form)
    : form(form)
{
    if (form == ComplexNumberForm::rectangular) {
        realPart = first;
        imagPart = second;
    } else {
        radiusPart = first;
        anglePart = second;
    }
}

// The radius and angle keep their old values, which does no harm because a rectangular number
// never reads them.
void MComplexNumber::resetAll()
{
    realPart = MExpression(0);
    imagPart = MExpression(0);
    form = ComplexNumberForm::rectangular;
}

// Ratio 1 takes the cosine and anything else the sine. An exact trigonometric value is preferred,
// so radius 2 at 60 degrees gives 1/2 * 2 = 1; only angles without one fall back to floating
// point, which makes the result approximate.
MExpression MComplexNumber::component(int ratio) const
{
    double degrees = 0;
    if (!anglePart.asDecimal(degrees, 0, 0))
        return MExpression(-99);
    MExpression c;
    if (!getExactTrigRatioValue(ratio, c, degrees, 1)) {
        const double radians = degrees * complexPi / 180;
        c = MExpression(ratio == 1 ? std::cos(radians) : std::sin(radians));
    }
    return complexSimplified(c * radiusPart);
}

MExpression MComplexNumber::realComponent() const
{
    return isAnAngleRadiusForm() ? component(1) : realPart;
}

MExpression MComplexNumber::imagComponent() const
{
    return isAnAngleRadiusForm() ? component(0) : imagPart;
}

MExpression MComplexNumber::radius() const
{
    if (isAnAngleRadiusForm())
        return radiusPart;
    return complexSimplified(sqrt((realPart ^ MExpression(2)) + (imagPart ^ MExpression(2))));
}

// Units 90 asks for degrees and other codes for radians. A stored angle is returned as it is,
// possibly outside [0, 360), while an angle worked out from the parts is a decimal in that range.
MExpression MComplexNumber::angle(int units) const
{
    if (isAnAngleRadiusForm())
        return units == 90 ? anglePart : degreesToRadiansExp(anglePart);
    double x = 0;
    double y = 0;
    // The origin has no direction, so it gets angle 0, as does a number whose parts cannot be
    // evaluated.
    if (!realPart.asDecimal(x, 0, 0) || !imagPart.asDecimal(y, 0, 0) || (areEqual(x, 0, 4) && areEqual(y, 0, 4)))
        return MExpression(0);
    // atan2 covers all four quadrants and a zero real part. Rounding removes the noise of the
    // conversion from radians, so that a diagonal comes out as a plain 45.
    double theta = round(std::atan2(y, x) * 180 / complexPi, 10);
    // Shifts the atan2 range of -180 to 180 into one positive turn: -1 - i gives -135, the floor
    // is -1, and -135 + 360 = 225.
    theta -= 360 * std::floor(theta / 360);
    // Keeps the upper end open should floating-point addition land exactly on 360.
    if (theta >= 360)
        theta -= 360;
    return units == 90 ? MExpression(theta) : degreesToRadiansExp(theta);
}

MComplexNumber MComplexNumber::inPolarForm() const
{
    // Exponential numbers pass this test too, but they only change their tag, since radius() and
    // angle(90) hand back the stored pair.
    if (form == ComplexNumberForm::polar)
        return *this;
    MComplexNumber polar = *this;
    polar.radiusPart = radius();
    polar.anglePart = angle(90);
    polar.form = ComplexNumberForm::polar;
    return polar;
}

void MComplexNumber::standardizeAngle360()
{
    double x = 0;
    if (!isAnAngleRadiusForm() || !anglePart.asDecimal(x, 0, 0))
        return;
    // Counts the whole turns to take off: 750 gives k = 2 and ends at 30, and -90 gives k = -1 and
    // ends at 270. The shift is made on the expression, so an exact angle stays exact.
    const int k = roundDown(x / 360);
    if (k == 0)
        return;
    anglePart += MExpression(-360 * k);
    anglePart.simplifyExpression(600, nullptr, 0);
}

MExpression MComplexNumber::rectangularForm() const
{
    const MExpression re = realComponent();
    MExpression im = imagComponent();
    const int type = im.getType();
    // The type must be read before the factor i goes in, because the multiplication changes it.
    // Only terms, roots and products containing a root are simplified together with i; other
    // imaginary parts keep the plain product.
    const bool tidy = type == ETTERM || type == ETROOT || (type == ETPRODUCT && im.hasFunction(ETROOT, 0));
    im *= MExpression("i");
    if (tidy)
        im.simplifyExpression(600, nullptr, 0);
    return minimalAdd(re, im);
}

MExpression MComplexNumber::polarForm(int units) const
{
    const MExpression theta = angle(units);
    // The angle is written in the requested units, so the result must carry the same units code or
    // its cos and sin would be evaluated on the wrong scale.
    MExpression result = minimalMultiply(radius(), cos(theta) + MExpression("i") * sin(theta));
    result.setTrigUnits(units);
    return result;
}

// The exponent of e needs radians, hence code 91 both for the angle and for the result.
MExpression MComplexNumber::exponentialForm() const
{
    const MExpression p = complexSimplified(MExpression("i") * angle(91));
    MExpression result = minimalMultiply(radius(), MExpression("e") ^ p);
    result.setTrigUnits(91);
    return result;
}

// The units matter for the polar form only; the rectangular form shows no angle and the
// exponential form is fixed to radians.
MExpression MComplexNumber::inForm(ComplexNumberForm::Type form, int units) const
{
    if (form == ComplexNumberForm::rectangular)
        return rectangularForm();
    return form == ComplexNumberForm::polar ? polarForm(units) : exponentialForm();
}

// Rounds each component to a multiple of step, so 1.3 with step 0.5 becomes 1.5. A component
// without a numeric value is logged and counts as 0.
MComplexNumber MComplexNumber::approxRectangularForm(double step) const
{
    const double x = roundToNearestMultiple(complexValue(realComponent(), "approxRectangularForm", "real component"),
                                            step);
    const double y = roundToNearestMultiple(complexValue(imagComponent(), "approxRectangularForm", "imag. component"),
                                            step);
    return MComplexNumber(MExpression(x), MExpression(y), ComplexNumberForm::rectangular);
}

MComplexNumber MComplexNumber::operator*(const MComplexNumber& other) const
{
    // Uses (a + bi)(c + di) = (ac - bd) + (ad + bc)i: (1 + 2i)(3 + 4i) gives 3 - 8 = -5 and 4 + 6
    // = 10.
    if (!isAnAngleRadiusForm() && !other.isAnAngleRadiusForm()) {
        return MComplexNumber(complexSimplified(realPart * other.realPart - imagPart * other.imagPart),
                              complexSimplified(realPart * other.imagPart + imagPart * other.realPart),
                              ComplexNumberForm::rectangular);
    }
    // Radii multiply and angles add. The angle is not reduced, so 200 + 200 stays 400, and two
    // exponential operands give a result tagged polar.
    if (isAnAngleRadiusForm() && other.isAnAngleRadiusForm()) {
        return MComplexNumber(complexSimplified(radiusPart * other.radiusPart),
                              complexSimplified(anglePart + other.anglePart), ComplexNumberForm::polar);
    }
    // Mixed operands are both turned polar, so the nested call ends in the branch above and does
    // not recurse again.
    return inPolarForm() * other.inPolarForm();
}

MComplexNumber MComplexNumber::operator/(const MComplexNumber& other) const
{
    if (!isAnAngleRadiusForm() && !other.isAnAngleRadiusForm()) {
        // Multiplying by the conjugate makes the divisor the real number c² + d². For (1 + 2i) /
        // (3 + 4i) that is 25, and the parts become 11/25 and 2/25.
        const MExpression d =
            complexSimplified((other.realPart ^ MExpression(2)) + (other.imagPart ^ MExpression(2)));
        return MComplexNumber(complexSimplified((realPart * other.realPart + imagPart * other.imagPart) / d),
                              complexSimplified((imagPart * other.realPart - realPart * other.imagPart) / d),
                              ComplexNumberForm::rectangular);
    }
    if (isAnAngleRadiusForm() && other.isAnAngleRadiusForm()) {
        return MComplexNumber(complexSimplified(radiusPart / other.radiusPart),
                              complexSimplified(anglePart - other.anglePart), ComplexNumberForm::polar);
    }
    return inPolarForm() / other.inPolarForm();
}

MComplexNumber MComplexNumber::operator^(int n) const
{
    // Returns the number untouched, so its form survives, whereas other powers of an exponential
    // number come back as polar.
    if (n == 1)
        return *this;
    // Handles negative and zero powers as well, so the cases below see rectangular numbers only.
    if (isAnAngleRadiusForm()) {
        return MComplexNumber(complexSimplified(radiusPart ^ MExpression(n)),
                              complexSimplified(anglePart * MExpression(n)), ComplexNumberForm::polar);
    }
    if (n < 0) {
        // The power of the reciprocal; n = INT_MIN has no positive counterpart and is taken one step closer.
        const MComplexNumber one(MExpression(1), MExpression(0), ComplexNumberForm::rectangular);
        return (one / *this) ^ (n == -2147483647 - 1 ? 2147483647 : -n);
    }
    if (n > maxBinomialPower)
        return inPolarForm() ^ n;
    // Expands (a + bi)^n by the binomial theorem. Term i carries the i-th power of the imaginary
    // unit, so even terms go to the real part and odd ones to the imaginary part. For (2 + 3i)^2
    // the terms 4, 12 and -9 give -5 + 12i.
    MComplexNumber result;
    for (int i = 0; i <= n; ++i) {
        // The end coefficients are 1 also for n = 0, and a factor to the power 0 is 1 (never 0^0).
        MExpression term = MExpression(i == 0 || i == n ? 1L : long(numberCombinations(n, i)));
        // Powers of the imaginary unit repeat as 1, i, -1, -i, so the third and fourth of each
        // group of four are negative.
        if (i % 4 == 2 || i % 4 == 3)
            term = -term;
        if (n - i > 0)
            term = term * (realPart ^ MExpression(n - i));
        if (i > 0)
            term = term * (imagPart ^ MExpression(i));
        if (i == 0)
            result.realPart = term;
        else if (i == 1)
            result.imagPart = term;
        else if (i % 2 == 0)
            result.realPart += term;
        else
            result.imagPart += term;
    }
    result.realPart.simplifyExpression(600, nullptr, 0);
    result.imagPart.simplifyExpression(600, nullptr, 0);
    return result;
}

// All roots share one radius and lie 360/n degrees apart. The cube roots of radius 8 at 90 degrees
// have radius 2 and angles 30, 150 and 270, in order of k. The results are polar even for a
// rectangular number.
QList<MComplexNumber> MComplexNumber::roots(int n) const
{
    QList<MComplexNumber> list;
    if (n <= 0 || n > maxRoots)
        return list;
    if (!isAnAngleRadiusForm())
        return inPolarForm().roots(n);
    const MExpression r = complexSimplified(root(MExpression(n), radiusPart));
    for (int k = 0; k < n; ++k) {
        MComplexNumber z(r, complexSimplified((anglePart + MExpression(360 * k)) / MExpression(n)),
                         ComplexNumberForm::polar);
        z.standardizeAngle360();
        list.append(z);
    }
    return list;
}

// Compares derived components instead of stored fields, so a polar and a rectangular number can be
// equal.
bool MComplexNumber::operator==(const MComplexNumber& other) const
{
    return realComponent() == other.realComponent() && imagComponent() == other.imagComponent();
}

bool MComplexNumber::operator!=(const MComplexNumber& other) const
{
    return realComponent() != other.realComponent() || imagComponent() != other.imagComponent();
}

bool MComplexNumber::isReal() const
{
    return imagComponent() == MExpression(0);
}

// Zero passes this test and isReal alike, so it counts as having one part.
bool MComplexNumber::isPureImaginary() const
{
    return realComponent() == MExpression(0);
}

bool MComplexNumber::hasOnePart() const
{
    return isReal() || isPureImaginary();
}

bool MComplexNumber::hasTwoParts() const
{
    return !isReal() && !isPureImaginary();
}

// Built from the same components as equality. The weight 51 keeps a + bi and b + ai apart:
// component signatures 2 and 3 give 155 one way and 105 the other. Unsigned overflow simply wraps.
unsigned MComplexNumber::getSignature() const
{
    return realComponent().getSignature() + 51u * imagComponent().getSignature();
}

MRidorevaGraph* MComplexNumber::graphRectangular(double size) const
{
    const double x = complexValue(realComponent(), "graphRectangular", "real component");
    const double y = complexValue(imagComponent(), "graphRectangular", "imag. component");
    // The window is a square around the origin that reaches the larger coordinate, so 3 - 7.2i
    // spans -8 to 8. The cap is applied while the value is still a double, because converting one
    // too large for int is undefined.
    int l = int(std::min(std::max(std::ceil(std::fabs(x)), std::ceil(std::fabs(y))), double(maxWindow)));
    if (l < 5)
        l = 4;
    auto* graph =
        new MRidorevaGraph(-l, l, -l, l, size * 1440, size * 1440, "Complex Number Rectangular Graph", 0);
    graph->setXAxisLabel(" Real");
    graph->setYAxisLabel("Imaginary");
    graph->drawGraph(1, 1, 1, 1, 1, 1, 0);
    graph->addGraphElement(complexPoint(x, y));
    return graph;
}

MPolarGraph* MComplexNumber::graphPolar(double size, int units) const
{
    const double theta = complexValue(angle(90), "graphPolar", "angle");
    const double r = complexValue(radius(), "graphPolar", "radius");
    // Leaves half a radius of room beyond the point: radius 6 gives extent 9 and range 18, while
    // small radii share the extent 4.
    int extent = int(std::min(std::ceil(std::fabs(1.5 * r)), double(maxWindow)));
    if (extent < 5)
        extent = 4;
    auto* graph = new MPolarGraph("Complex Number Polar Graph");
    graph->size = size * 1440;
    graph->range = 2 * extent;
    graph->angleUnits = units;
    graph->drawGraph();
    // Here the two coordinates are radius and angle. The angle stays in degrees whatever units
    // says, as that code goes only to the graph.
    graph->addGraphElement(complexPoint(r, theta));
    return graph;
}

// Exponential numbers share the polar diagram, and units has no effect on the rectangular one.
MRidorevaElement* MComplexNumber::graph(ComplexNumberForm::Type form, double size, int units) const
{
    if (form == ComplexNumberForm::rectangular)
        return graphRectangular(size);
    return graphPolar(size, units);
}

void MComplexNumber::createRandomRectangularForm(int max)
{
    form = ComplexNumberForm::rectangular;
    realPart = MExpression(getRandom(-max, max, 0));
    imagPart = MExpression(getRandom(-max, max, 0));
}

void MComplexNumber::createRandomPolarForm(int max)
{
    // Rounded to whole degrees so that the angle is stored as an integer expression.
    anglePart = MExpression(int(std::lround(getWellKnownTrigAngle(0))));
    radiusPart = MExpression(getRandom(2, max, 0));
    form = ComplexNumberForm::polar;
    if (meetsChance(30)) {
        // 46340 is the largest integer whose square, 2147395600, fits an int, so a larger max uses
        // that square. The root then stays within max and may be irrational, as 18 gives 3√2.
        const int top = max > 46340 ? 2147395600 : max * max;
        radiusPart = complexSimplified(sqrt(MExpression(getRandom(2, top, 0))));
    }
}

// Asking for the exponential form also yields a number tagged polar.
void MComplexNumber::createRandom(ComplexNumberForm::Type form, int max)
{
    if (form == ComplexNumberForm::rectangular)
        createRandomRectangularForm(max);
    else
        createRandomPolarForm(max);
}

// Works across forms, since it reads components: 1 + i and 4 + 5i differ by 3 and 4 and are 5
// apart. Failures are silent here, without the log entry of complexValue.
double dist(const MComplexNumber& a, const MComplexNumber& b)
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    if (!a.realComponent().asDecimal(x1, 0, 0))
        x1 = 0;
    if (!a.imagComponent().asDecimal(y1, 0, 0))
        y1 = 0;
    if (!b.realComponent().asDecimal(x2, 0, 0))
        x2 = 0;
    if (!b.imagComponent().asDecimal(y2, 0, 0))
        y2 = 0;
    return std::hypot(x1 - x2, y1 - y2);
}
