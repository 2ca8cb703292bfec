#pragma once

#include "core/CString.h"
#include "ridoreva/elements/MLabel.h"

class MExpression;
class MMeasurementData;

// Ready diagram labels at (0, 0), centred on the anchor (flags 68), unnamed. Sizes in points; colours
// 0x00BBGGRR.

// A caption: plain black text in the caller's font.
MLabel createTextLabel(CString text, int pointSize, CString fontFamily);
// Point letters and short names: italic "Times New Roman".
MLabel geoLabel(CString text, int pointSize, unsigned int colour);
MLabel geoLabel(char letter, int pointSize, unsigned int colour);
MLabel geoLabel(const char* text, int pointSize, unsigned int colour);
// A measure: the expression, then the units as plain text (a blank in front of units other than the degree
// sign that lack one), at base font size pointSize x 20 twips.
MLabel geoLabel(MExpression value, CString units, int pointSize, unsigned int colour);
// The number as an expression (a whole value becomes an integer).
MLabel geoLabel(double value, CString units, int pointSize, unsigned int colour);

// A measure's value as a figure label at a point size: the number and "°" for a numeric angle, the
// expression alone for one in the variable; at (0, 0), flags 68.
MLabel getMeasurementAsLabel(const MMeasurementData& measure, int pointSize);
