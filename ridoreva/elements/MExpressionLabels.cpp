#include "ridoreva/elements/MExpressionLabels.h"

#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

namespace {

constexpr int centredOnAnchor = 68;

// Labels pass the size negated; the math objects keep its magnitude.
MLabel labelOfList(MMathList& list, int pointSize)
{
    list.setBaseFontSize(pointSize * -20);
    return MLabel(list, MPoint(0, 0), centredOnAnchor, "");
}

} // namespace

MLabel convertToLabel2(const MExpression& expression, int withDegrees, int pointSize)
{
    MMathList list{MMathObject(expression, 0)};
    if (withDegrees)
        list.append(MMathObject(CString(degreeSign())));
    return labelOfList(list, pointSize);
}

MLabel convertToLabelMeasurement(const MExpression& expression, CString unit, int size)
{
    MMathList list{MMathObject(expression, 0)};
    if (!unit.IsEmpty()) {
        if (unit != degreeSign())
            unit = " " + unit;
        list.append(MMathObject(unit));
    }
    return labelOfList(list, size);
}
