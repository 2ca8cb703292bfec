// What the value objects held by expression leaves give the drawing: the expressions they hold. Each object
// draws itself in its own source file.

#include "math/engine/MExpression.h"
#include "math/objects/MExpressionPartsObject.h"

QList<MExpression*> MExpressionPartsObject::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const std::unique_ptr<MExpression>& part : m_parts) {
        if (part)
            expressions.append(part.get());
    }
    return expressions;
}
