#pragma once

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "output/VnPainter.h"

#include <QFont>
#include <QPen>
#include <QString>

#include <memory>

// Small helpers that the node layouts in MExpression_draw*.cpp share; not for use outside them.
namespace MExpressionDraw {

inline bool isTrigKind(int kind)
{
    return kind >= ETSIN && kind <= ETCOT;
}

inline bool isInverseTrigKind(int kind)
{
    return (kind >= ETASIN && kind <= ETATAN) || (kind >= ETASEC && kind <= ETACOT);
}

// The kind of a node, 0 for a missing one.
inline int kindOf(const MExpression* node)
{
    return node ? node->type : 0;
}

// The first child of a power (its base), or null.
inline const MExpression* baseOf(const MExpression* node)
{
    return node && node->type == ETPOWER ? node->children[0] : nullptr;
}

// A term holding a real integer above 0; its value in n.
bool isPositiveIntegerTerm(const MExpression* node, long& n);

// Where a quotient (both children present) puts its minus and its parentheses; the drawing and the
// TeX and AsciiMath text follow the same decisions.
struct QuotientLayout
{
    bool stacked = false;
    // The numerator's leading minus stands before the fraction bar.
    bool pullMinus = false;
    int numeratorUnsigned = 0;
    bool wrapNumerator = false;
    bool wrapDenominator = false;
};
QuotientLayout getQuotientLayout(const MExpression& quotient, int unsignedForm);

// A term holding a real whole number (no variables, not even pi or e); its value in n.
bool isRealIntegerTerm(const MExpression* node, long& n);

// The single terms that a Leibniz derivative of whole order k writes as its numerator (d^k y, when the
// function is a lone variable) and denominator (d x^k, when the variable is one); null where there is none.
void getLeibnizSingleTerms(const MExpression& node, std::unique_ptr<MExpression>& numerator,
                           std::unique_ptr<MExpression>& denominator);

// The node at the origin with measureOnly set: nothing drawn, no point moved.
MTextSize measure(MExpression* node, VnPainter* painter, QFont* font, int wrapInParens = 0,
                  int unsignedForm = 0, int omitUnitCoefficient = 0, int noNegativeParens = 0);
MTextSize measureText(VnPainter* painter, const QFont& font, const QString& text);

// A length of n units at 12 points, scaled with the font.
int scaled(int n, const QFont* font);

inline void advance(CPoint& point, long by, int measureOnly)
{
    if (!measureOnly)
        point.x += int(by);
}

// Strokes with the pen and fills nothing for the life of the object; the previous pen and brush come
// back afterwards.
class StrokeScope
{
public:
    StrokeScope(VnPainter* painter, const QPen& pen)
        : m_painter(painter)
        , m_previousPen(painter->pen())
        , m_previousBrush(painter->brush())
    {
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
    }
    ~StrokeScope()
    {
        m_painter->setPen(m_previousPen);
        m_painter->setBrush(m_previousBrush);
    }
    StrokeScope(const StrokeScope&) = delete;
    StrokeScope& operator=(const StrokeScope&) = delete;

private:
    VnPainter* m_painter;
    QPen m_previousPen;
    QBrush m_previousBrush;
};

} // namespace MExpressionDraw
