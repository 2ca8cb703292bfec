// What the value objects held by expression leaves give the drawing: the expressions they hold, and a
// plain drawing of their typed text as one run in the expression's font, which stands in until each
// object has a layout of its own.

#include "math/engine/MExpression.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>

namespace {

MTextSize drawTypedText(VnPainter* painter, CPoint& point, QFont* font, const CString& text, int measureOnly)
{
    const QString run = text;
    return appendToPD(painter, *font, run, point, measureOnly);
}

} // namespace

QList<MExpression*> MMatrix::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MExpression& entry : m_entries)
        expressions.append(const_cast<MExpression*>(&entry));
    return expressions;
}

MTextSize MMatrix::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawTypedText(painter, point, font, print(), measureOnly);
}

QList<MExpression*> MExpressionPartsObject::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const std::unique_ptr<MExpression>& part : m_parts) {
        if (part)
            expressions.append(part.get());
    }
    return expressions;
}

MTextSize MSummation::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawTypedText(painter, point, font, getManualEditFormat(), measureOnly);
}

MTextSize MEvaluation::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawTypedText(painter, point, font, getManualEditFormat(), measureOnly);
}

MTextSize MIntegral::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawTypedText(painter, point, font, getManualEditFormat(), measureOnly);
}
