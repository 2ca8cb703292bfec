/*
 * Writes angle, segment and arc measures, plain measurements and rounded values as text or typeset
 * lists. Overloads for chars, ints and doubles mostly convert their argument and forward to one
 * that does the work, so a change there reaches several callers. Angle conversion between degrees
 * and radians goes through a decimal value, while a value shown in its own unit is passed on
 * unconverted. A notation, where there is one, comes first, followed by the equals sign, the value
 * and the unit.
 */
#include "problemkit/MMeasureFormatting.h"

#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MExpressionLabels.h"

#include <cmath>

namespace {

constexpr double measurePi = 3.141592653589793;

// Wraps a double as a one-term expression, so that the double overloads can share the expression
// path.
MExpression measureNumber(double value)
{
    return MExpression(MTerm(MNumber(value, 0)));
}

// r is x rounded half away from zero; x counts as whole within 4000 epsilons of it. Values beyond the
// range of long are never whole here, so that no out-of-range conversion happens.
bool isWholeMeasure(double x, long& r)
{
    // On this early return r is not written, so callers may use it only after a true result.
    if (!std::isfinite(x) || std::fabs(x) >= 9.0e18)
        return false;
    r = x >= 0 ? long(x + 0.5) : long(x - 0.5);
    return areEqual(x, double(r), 4000);
}

MMathObject equalsRun()
{
    return MMathObject(MFancyText(" = ", 0, 12, CString(svgAwareSymbolFamily()), 0));
}

MMathList withDegreeSign(MMathList list, int degreeFlag)
{
    if (degreeFlag)
        list.append(MMathObject(degreeSign()));
    return list;
}

// The base size is passed as a negative number of twentieths of a point: 12 points become -240.
MMathList atPointSize(MMathList list, int pointSize)
{
    list.setBaseFontSize(-20 * pointSize);
    return list;
}

// The notation, the equals run and the value.
MMathList namedValue(const MMathList& name, const MExpression& value)
{
    MMathList list(name);
    list.append(equalsRun());
    list.append(MMathObject(value, 1));
    return list;
}

} // namespace

// The format %g keeps six significant digits and drops trailing zeros: 35.0 gives "35" and
// 123.4567 gives "123.457". The two bytes after it are the degree sign in UTF-8.
CString formatAngleMeasure(double value, int degreeFlag)
{
    return formatString(degreeFlag ? "%g\xC2\xB0" : "%g", value);
}

CString formatAngleMeasure(int value, int degreeFlag)
{
    return formatAngleMeasure(long(value), degreeFlag);
}

// Whole numbers have their own format because %g would turn 1234567 into "1.23457e+06".
CString formatAngleMeasure(long value, int degreeFlag)
{
    return formatString(degreeFlag ? "%li\xC2\xB0" : "%li", value);
}

MMathList formatAngleMeasureExp(double value, int degreeFlag, int pointSize)
{
    long whole = 0;
    // Takes out floating-point residue: 60.00000000000001 is close enough to 60 to be written
    // through the long overload.
    if (isWholeMeasure(value, whole))
        return formatAngleMeasureExp(whole, degreeFlag, pointSize);
    return atPointSize(withDegreeSign(MMathList(MMathObject(measureNumber(value), 1)), degreeFlag), pointSize);
}

MMathList formatAngleMeasureExp(long value, int degreeFlag, int pointSize)
{
    return atPointSize(withDegreeSign(MMathList(MMathObject(MExpression(value), 1)), degreeFlag), pointSize);
}

MMathList formatAngleMeasureExp(int value, int degreeFlag, int pointSize)
{
    return formatAngleMeasureExp(long(value), degreeFlag, pointSize);
}

MMathList formatAngleMeasureExp(int value, int degreeFlag)
{
    return formatAngleMeasureExp(long(value), degreeFlag, 12);
}

// Unlike the numeric overloads, this one sets no base font size.
MMathList formatAngleMeasureExp(MExpression value, int degreeFlag)
{
    return withDegreeSign(MMathList(MMathObject(value, 1)), degreeFlag);
}

// Takes whole degrees, so the ranges meet without a gap: 89 is acute, 90 right, 91 obtuse. Zero,
// negative values and values above 180 get the error text.
CString classifyAngle(long degrees)
{
    if (degrees >= 1 && degrees <= 89)
        return "acute";
    if (degrees == 90)
        return "right";
    if (degrees >= 91 && degrees <= 179)
        return "obtuse";
    if (degrees == 180)
        return "straight";
    return "Error 773";
}

// The first flag tells the unit of the value, the second the unit to show. Only results in degrees
// carry the sign; radians are written bare.
MMathList convertAndFormatAngleMeasure(double value, int valueInDegrees, int showInDegrees)
{
    if (valueInDegrees && showInDegrees)
        return formatAngleMeasureExp(value, 1, 12);
    if (valueInDegrees)
        return MMathList(MMathObject(degreesToRadiansExp(value), 1));
    // For pi / 2 this gives 90 up to rounding, which the whole-number test in
    // formatAngleMeasureExp then writes as 90.
    if (showInDegrees)
        return formatAngleMeasureExp(value * 180 / measurePi, 1, 12);
    return MMathList(MMathObject(measureNumber(value), 1));
}

MMathList convertAndFormatAngleMeasure(long value, int valueInDegrees, int showInDegrees)
{
    if (valueInDegrees && showInDegrees)
        return formatAngleMeasureExp(value, 1, 12);
    if (!valueInDegrees && !showInDegrees)
        return MMathList(MMathObject(MExpression(value), 1));
    // Only the two converting cases get here, so a value shown in its own unit never passes
    // through a double.
    return convertAndFormatAngleMeasure(double(value), valueInDegrees, showInDegrees);
}

MMathList convertAndFormatAngleMeasure(int value, int valueInDegrees, int showInDegrees)
{
    return convertAndFormatAngleMeasure(long(value), valueInDegrees, showInDegrees);
}

MMathList convertAndFormatAngleMeasure(MExpression value, int valueInDegrees, int showInDegrees)
{
    if (valueInDegrees && showInDegrees)
        return formatAngleMeasureExp(value, 1);
    if (!valueInDegrees && !showInDegrees)
        return MMathList(MMathObject(value, 1));
    // Converting needs a decimal value. An expression without one, such as one with a free
    // variable, gives an empty list, which callers must expect.
    double decimal = 0;
    if (!value.asDecimal(decimal, 0, 0))
        return MMathList();
    if (valueInDegrees)
        return MMathList(MMathObject(degreesToRadiansExp(decimal), 1));
    return formatAngleMeasureExp(decimal * 180 / measurePi, 1, 12);
}

// The value is written as text with %g, so at six significant digits, not as an expression like in
// the overload below.
MMathList formatAngleNameWithMeasurement(CString letters, double value, int measure, int degreeFlag)
{
    MMathList list = formatAngleName(letters, measure);
    list.append(equalsRun());
    list.append(MMathObject(formatString(degreeFlag ? "%g\xC2\xB0" : "%g", value)));
    return list;
}

MMathList formatAngleNameWithMeasurement(char letter, double value, int measure, int degreeFlag)
{
    return formatAngleNameWithMeasurement(CString(letter), value, measure, degreeFlag);
}

MMathList formatAngleNameWithMeasurement(CString letters, const MExpression& value, int measure,
                                         int degreeFlag)
{
    MMathList list = formatAngleName(letters, measure);
    list.append(equalsRun());
    // Without the degree sign the value is written bare, with no brackets.
    if (!degreeFlag) {
        list.append(MMathObject(value, 1));
        return list;
    }
    // Bracketed even when it is one number: "(35)°" is what the question texts built on it expect.
    list.append(MMathObject("("));
    list.append(MMathObject(value, 1));
    list.append(MMathObject(")"));
    list.append(MMathObject(degreeSign()));
    return list;
}

MMathList formatSegmentMeasureWithMeasurement(CString letters, MExpression value, CString units)
{
    MMathList list(formatSegmentMeasure(letters));
    list.append(MMathObject(" = "));
    list.append(MMathObject(value, 1));
    // The space belongs to the unit, so an empty unit leaves no trailing blank.
    if (!units.IsEmpty())
        list.append(MMathObject(" " + units));
    return list;
}

MMathList formatSegmentMeasureWithMeasurement(CString letters, double value, CString units)
{
    return formatSegmentMeasureWithMeasurement(letters, measureNumber(value), units);
}

// Measure and length share one arc notation and differ in the prefix handed to formatArcName: "m"
// here, "l" for the length.
MMathList formatArcMeasure(CString letters)
{
    return formatArcName(letters, "m");
}

MMathList formatArcMeasure(char letter)
{
    return formatArcMeasure(CString(letter));
}

MMathList formatArcLength(CString letters)
{
    return formatArcName(letters, "l");
}

MMathList formatArcLength(char letter)
{
    return formatArcLength(CString(letter));
}

MMathList formatArcMeasureWithMeasurement(CString letters, MExpression value, CString units)
{
    MMathList list = namedValue(formatArcMeasure(letters), value);
    // A degree sign sits directly against the number, as in 80°, while other units get a space, as
    // in 5 cm.
    if (units == degreeSign())
        list.append(MMathObject(units));
    else if (!units.IsEmpty())
        list.append(MMathObject(" " + units));
    return list;
}

MMathList formatArcMeasureWithMeasurement(CString letters, double value, CString units)
{
    return formatArcMeasureWithMeasurement(letters, measureNumber(value), units);
}

MMathList formatArcMeasureWithMeasurement(char letter, double value, CString units)
{
    return formatArcMeasureWithMeasurement(CString(letter), measureNumber(value), units);
}

MMathList formatArcMeasureWithMeasurement(char letter, MExpression value, CString units)
{
    return formatArcMeasureWithMeasurement(CString(letter), value, units);
}

// A length has no special case for the degree sign: whatever unit is passed follows a space.
MMathList formatArcLengthWithMeasurement(CString letters, MExpression value, CString units)
{
    MMathList list = namedValue(formatArcLength(letters), value);
    if (!units.IsEmpty())
        list.append(MMathObject(" " + units));
    return list;
}

MMathList formatArcLengthWithMeasurement(CString letters, double value, CString units)
{
    return formatArcLengthWithMeasurement(letters, measureNumber(value), units);
}

MMathList formatArcLengthWithMeasurement(char letter, double value, CString units)
{
    return formatArcLengthWithMeasurement(CString(letter), measureNumber(value), units);
}

MMathList formatArcLengthWithMeasurement(char letter, MExpression value, CString units)
{
    return formatArcLengthWithMeasurement(CString(letter), value, units);
}

MMathList formatMeasurement(MMathObject name, double value, CString units)
{
    MMathList list(name);
    list.append(equalsRun());
    // Value and unit form a single text object. The cast hands %s the plain character pointer it
    // needs.
    list.append(MMathObject(units.IsEmpty() ? formatString("%g", value)
                                            : formatString("%g %s", value, static_cast<const char*>(units))));
    return list;
}

// Sets the letter in italics as the name and leaves the rest to the overload above.
MMathList formatMeasurement(char letter, double value, CString units)
{
    const MMathObject name(MFancyText(CString(letter), MFancyText::italic, 12, "Times New Roman", 0));
    return formatMeasurement(name, value, units);
}

MMathList formatMeasurement(MExpression value, CString units)
{
    MMathList list(MMathObject(value, 1));
    if (!units.IsEmpty())
        list.append(MMathObject(" " + units));
    return list;
}

// Writes value = decimal when rounding changes nothing, otherwise value and rounded decimal as an
// approximation. 2/3 with denominator 100 scales to 66.67, rounds to 67 and shows 0.67.
MMathList formatApproximatingAsNecessary(MExpression value, int denominator, int percent)
{
    // An integer needs no decimal beside it. With percent set it still goes on, because the number
    // shown is then 100 times the value.
    if (!percent && value.isInteger())
        return MMathList(MMathObject(value, 1));
    double v = 0;
    if (!value.asDecimal(v, 0, 0) || !std::isfinite(v))
        return MMathList(MMathObject("Expression not numeric"));
    if (percent)
        v *= 100;
    // Rounding to a multiple of 1/denominator; a denominator below 1 would divide by zero or flip signs.
    const double a = denominator < 1 ? 1.0 : double(denominator);
    // Only the fractional part is scaled, so a large whole part costs the rounding no precision.
    const double whole = std::trunc(v);
    const double scaled = (v - whole) * a;
    // The excess over 0.5 sends halves away from zero even when they fall slightly short in
    // binary: 1.005 with denominator 100 scales to just under 0.5 and still becomes 1.01.
    const double rounded = v >= 0 ? std::floor(scaled + 0.500001) : std::ceil(scaled - 0.500001);
    const double r = whole + rounded / a;
    MMathList list;
    // With percent, 1/8 and denominator 10, v is 12.5 and r is 12.5 too, so the list reads 1/8 =
    // 12.5 followed by the percent sign.
    if (areEqual(v, r, 4))
        list.append(MMathObject(MEquation(value, measureNumber(v))));
    else
        list.append(MMathObject(MApproximation(value, measureNumber(r))));
    if (percent)
        list.append(MMathObject("%"));
    return list;
}
