#pragma once

// Measures written out for questions and answers: angle measures in degrees or radians, named measures
// (m∠ABC = 35°, AB = 4, the measure or length of an arc), a value with its units, a value exact or rounded,
// and the word that classifies an angle. Sizes are in points (a list given one gets base font size
// points x 20 twips). The equals sign between a name and its value is a " = " run in the symbol family
// (svgAwareSymbolFamily); the segment form uses plain text instead.

#include "core/CString.h"
#include "math/typeset/MMathList.h"

class MExpression;
class MMathObject;

// "%g" or "%i", then "°" when degreeSign is set.
CString formatAngleMeasure(double value, int degreeSign);
CString formatAngleMeasure(int value, int degreeSign);
CString formatAngleMeasure(long value, int degreeSign);

// A value within 4000 epsilons of a whole number is written as that integer.
MMathList formatAngleMeasureExp(double value, int degreeSign, int pointSize);
MMathList formatAngleMeasureExp(long value, int degreeSign, int pointSize);
// Spares callers with an int the choice between the long and double forms.
MMathList formatAngleMeasureExp(int value, int degreeSign, int pointSize);
// At 12 points.
MMathList formatAngleMeasureExp(int value, int degreeSign);
// No base font size is set.
MMathList formatAngleMeasureExp(MExpression value, int degreeSign);

// "acute", "right", "obtuse", "straight"; "Error 773" outside 1 to 180.
CString classifyAngle(long degrees);

// An angle given in degrees (valueInDegrees set) or radians, written in degrees with the degree sign or in
// radians as an exact multiple of pi where the degrees allow. An expression without a decimal value that
// needs converting gives an empty list.
MMathList convertAndFormatAngleMeasure(long value, int valueInDegrees, int showInDegrees);
MMathList convertAndFormatAngleMeasure(int value, int valueInDegrees, int showInDegrees);
MMathList convertAndFormatAngleMeasure(double value, int valueInDegrees, int showInDegrees);
MMathList convertAndFormatAngleMeasure(MExpression value, int valueInDegrees, int showInDegrees);

// The angle's notation, " = " and the value ("%g", "%g°" with the degree sign).
MMathList formatAngleNameWithMeasurement(CString letters, double value, int measure, int degreeSign);
MMathList formatAngleNameWithMeasurement(char letter, double value, int measure, int degreeSign);
// With the degree sign the expression is always bracketed: m∠ABC = (35)°.
MMathList formatAngleNameWithMeasurement(CString letters, const MExpression& value, int measure,
                                         int degreeSign);

// The bare letters, a plain " = ", the value, and " " + units when there are units.
MMathList formatSegmentMeasureWithMeasurement(CString letters, MExpression value, CString units);
MMathList formatSegmentMeasureWithMeasurement(CString letters, double value, CString units);

// The arc's notation after an italic "m" (measure) or "l" (length).
MMathList formatArcMeasure(CString letters);
MMathList formatArcMeasure(char letter);
MMathList formatArcLength(CString letters);
MMathList formatArcLength(char letter);

// The notation, " = ", the value, then the units: "°" directly after it, any other units after a blank.
MMathList formatArcMeasureWithMeasurement(CString letters, MExpression value, CString units);
MMathList formatArcMeasureWithMeasurement(CString letters, double value, CString units);
MMathList formatArcMeasureWithMeasurement(char letter, double value, CString units);
MMathList formatArcMeasureWithMeasurement(char letter, MExpression value, CString units);
// As above, but every unit, "°" included, follows a blank.
MMathList formatArcLengthWithMeasurement(CString letters, MExpression value, CString units);
MMathList formatArcLengthWithMeasurement(CString letters, double value, CString units);
MMathList formatArcLengthWithMeasurement(char letter, double value, CString units);
MMathList formatArcLengthWithMeasurement(char letter, MExpression value, CString units);

// The name, " = ", then one text: "%g", or "%g %s" with the units.
MMathList formatMeasurement(MMathObject name, double value, CString units);
// The letter in italic 12-point "Times New Roman".
MMathList formatMeasurement(char letter, double value, CString units);
// The value, then " " + units when there are units; no name.
MMathList formatMeasurement(MExpression value, CString units);

// The value alone (an integer without percent), value = v when v is exact to 1/denominator, else
// value ≈ v rounded to 1/denominator; with percent v is a percentage and "%" follows. "Expression not
// numeric" when the value has no decimal. A denominator below 1 is taken as 1.
MMathList formatApproximatingAsNecessary(MExpression value, int denominator, int percent);
