/*
 * Turns expressions into diagram labels by handing geoLabel the expression with its trailing text,
 * a degree sign, nothing or the caller's unit.
 */
#include "ridoreva/elements/MExpressionLabels.h"

#include "math/engine/MExpression.h"
#include "problemkit/MDiagramLabels.h"

MLabel convertToLabel2(const MExpression& expression, int withDegrees, int pointSize)
{
    return geoLabel(expression, withDegrees ? CString(degreeSign()) : CString(), pointSize, 0);
}

MLabel convertToLabelMeasurement(const MExpression& expression, CString unit, int size)
{
    return geoLabel(expression, unit, size, 0);
}
