#include "problemkit/MExpressionTextLabel.h"

#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MExpressionLabels.h"


MLabel convertToLabel(const MExpression& expression, int withDegrees, int pointSize)
{
    CString text = expression.print();
    // Only a pair that really encloses the whole text comes off: "(a)(b)" keeps its parentheses.
    while (text.GetLength() >= 2 && hasGlobalParen_correct(text))
        text = text.Mid(1, text.GetLength() - 2);
    if (withDegrees) {
        if (expression.getType() != ETTERM)
            text = "(" + text + ")";
        text += degreeSign();
    }
    return createTextLabel(text, pointSize, "Arial");
}
