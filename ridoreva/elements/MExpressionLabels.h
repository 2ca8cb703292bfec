#pragma once

#include "core/CString.h"
#include "ridoreva/elements/MLabel.h"

class MExpression;

// Diagram labels of expressions: typeset, at the origin, centred on it (alignment flags 68).

// The expression, with a degree sign after it when withDegrees is set, at pointSize points.
MLabel convertToLabel2(const MExpression& expression, int withDegrees, int pointSize);
// The expression followed by its unit: a space goes before any unit but the degree sign. size in points.
MLabel convertToLabelMeasurement(const MExpression& expression, CString unit, int size);

// The degree sign in the system's UTF-8 text.
inline const char* degreeSign()
{
    return "\xC2\xB0";
}
